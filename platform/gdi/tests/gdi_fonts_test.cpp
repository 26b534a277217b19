/*
 * Tests the font layer against the fonts installed on the machine: family enumeration by character
 * set, text metrics scaled from design units, glyph outlines and advances, kerning taken from a
 * kern table or from shaping, fonts loaded from memory, and finding a font file by its full name.
 * The tests rely on the Liberation and DejaVu families being installed and on the face Arial
 * resolving to Liberation Sans.
 */
#include "platform/gdi/gdi_fonts.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {
// Builds a logical font request from only face, height, weight and italic; every other field keeps
// the TGPLogFont default.
TGPLogFont LogFont(const char* face, int32_t height, int32_t weight = 400, bool italic = false)
{
    TGPLogFont lf;
    lf.lfFaceName = QString::fromLatin1(face);
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    return lf;
}
}  // namespace

TEST(GdiFontsTest, EnumerationListsFacesWithStyleAndScript)
{
    const std::vector<TEnumFontEntry> all = EnumFontFamilies();
    ASSERT_FALSE(all.empty());
    // The face is asked for in lower case, yet each entry must report the installed
    // capitalisation, so matching is case-insensitive.
    const std::vector<TEnumFontEntry> liberation = EnumFontFamilies(QStringLiteral("liberation sans"), ANSI_CHARSET);
    ASSERT_FALSE(liberation.empty());
    bool boldItalic = false;
    for (const TEnumFontEntry& e : liberation) {
        EXPECT_EQ(e.FaceName, QStringLiteral("Liberation Sans"));
        EXPECT_EQ(e.CharSet, ANSI_CHARSET);
        EXPECT_EQ(e.Script, QStringLiteral("Western"));
        EXPECT_TRUE(e.TrueType);
        EXPECT_EQ(e.PitchAndFamily, VARIABLE_PITCH | FF_SWISS);
        // Weight 700 is bold, so this entry is the bold italic style of the family.
        if (e.Weight == 700 && e.Italic) {
            boldItalic = true;
            EXPECT_EQ(e.FullName, QStringLiteral("Liberation Sans Bold Italic"));
        }
    }
    EXPECT_TRUE(boldItalic);

    // Scripts beyond Latin are reported separately.
    bool cyrillic = false;
    // Without a character set every supported script is listed, each as its own entry.
    for (const TEnumFontEntry& e : EnumFontFamilies(QStringLiteral("DejaVu Sans")))
        cyrillic |= e.CharSet == RUSSIAN_CHARSET && e.Script == QStringLiteral("Cyrillic");
    EXPECT_TRUE(cyrillic);

    const std::vector<TEnumFontEntry> mono = EnumFontFamilies(QStringLiteral("Liberation Mono"), ANSI_CHARSET);
    ASSERT_FALSE(mono.empty());
    EXPECT_EQ(mono.front().PitchAndFamily, FIXED_PITCH | FF_MODERN);
    const std::vector<TEnumFontEntry> serif = EnumFontFamilies(QStringLiteral("Liberation Serif"), ANSI_CHARSET);
    ASSERT_FALSE(serif.empty());
    EXPECT_EQ(serif.front().PitchAndFamily, VARIABLE_PITCH | FF_ROMAN);
    // Enumeration of an unknown face yields nothing, whereas constructing a TGdiFont for one falls
    // back to a substitute further down.
    EXPECT_TRUE(EnumFontFamilies(QStringLiteral("Qwzxv Nonsense")).empty());
}

TEST(GdiFontsTest, TextMetricsScaleTheDesignMetrics)
{
    // Em 2048, Windows ascent 1854 and descent 434, line gap 67.
    const TGdiFont font(LogFont("Arial", -2048));
    // A negative height asks for the em height, so at 2048 one design unit maps to one unit and
    // the metrics equal the design values.
    ASSERT_TRUE(font.IsValid());
    EXPECT_EQ(font.FaceName(), QStringLiteral("Liberation Sans"));
    const TTextMetric tm = font.TextMetrics();
    EXPECT_FLOAT_EQ(tm.tmAscent, 1854);
    EXPECT_FLOAT_EQ(tm.tmDescent, 434);
    // The cell height is ascent plus descent: 1854 + 434 = 2288.
    EXPECT_FLOAT_EQ(tm.tmHeight, 2288);
    // Internal leading is the cell height minus the em: 2288 - 2048 = 240.
    EXPECT_FLOAT_EQ(tm.tmInternalLeading, 240);
    EXPECT_FLOAT_EQ(tm.tmExternalLeading, 67);
    EXPECT_GT(tm.tmAveCharWidth, 500);
    EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_GT(tm.xHeight, 900);
    EXPECT_LT(tm.xHeight, 1200);
    EXPECT_EQ(tm.tmWeight, 400);

    // A positive height is the cell height.
    const TGdiFont cell(LogFont("Arial", 2288, 700, true));
    // With a cell height of 2288 the em works out to 2288 × 2048 / 2288 = 2048.
    EXPECT_NEAR(cell.EmHeight(), 2048, 0.01);
    EXPECT_EQ(cell.TextMetrics().tmWeight, 700);
    EXPECT_TRUE(cell.TextMetrics().tmItalic);
    EXPECT_EQ(cell.FullName(), QStringLiteral("Liberation Sans Bold Italic"));

    // An unknown face falls back to the generic sans-serif family.
    EXPECT_TRUE(TGdiFont(LogFont("Qwzxv Nonsense", -20)).IsValid());
}

TEST(GdiFontsTest, GlyphOutlinesPointDownwardsWhenFlipped)
{
    const TGdiFont font(LogFont("Arial", -100));
    QPainterPath down, up;
    TGlyphMetrics m, mUp;
    // The second argument picks the y direction; true gives device-style coordinates with y
    // growing downwards.
    ASSERT_TRUE(font.GetGlyphOutline(QLatin1Char('T'), true, down, m));
    ASSERT_TRUE(font.GetGlyphOutline(QLatin1Char('T'), false, up, mUp));
    // The bar of the T is above the baseline: negative y downwards.
    EXPECT_LT(down.boundingRect().top(), -60);
    EXPECT_NEAR(down.boundingRect().bottom(), 0, 0.5);
    EXPECT_GT(up.boundingRect().bottom(), 60);
    // The black box spans the outline's height, and the glyph origin Y is the distance from the
    // baseline up to the outline's top.
    EXPECT_NEAR(m.gmBlackBoxY, down.boundingRect().height(), 0.01);
    EXPECT_NEAR(m.gmptGlyphOriginY, -down.boundingRect().top(), 0.01);
    EXPECT_GT(m.gmCellIncX, m.gmBlackBoxX);
    EXPECT_FLOAT_EQ(m.gmCellIncY, 0);

    QPainterPath blank;
    // A blank glyph has no outline, but the call still succeeds and reports a positive advance.
    ASSERT_TRUE(font.GetGlyphOutline(QLatin1Char(' '), true, blank, m));
    EXPECT_TRUE(blank.isEmpty());
    EXPECT_GT(m.gmCellIncX, 0);
    // The space advance is 569 of 2048 design units, scaled to a 100-unit em: 100 × 569 / 2048 ≈
    // 27.78.
    EXPECT_NEAR(font.GlyphAdvance(QLatin1Char(' ')), 100 * 569.0 / 2048, 0.05);
}

TEST(GdiFontsTest, KerningPairsAndGlyphs)
{
    const TGdiFont font(LogFont("Liberation Sans", -2048));
    // A is followed by V, a pair with kerning, so the amount is negative; H followed by H has no
    // pair and gives zero.
    EXPECT_LT(font.KerningAmount(QLatin1Char('A'), QLatin1Char('V')), 0);
    EXPECT_EQ(font.KerningAmount(QLatin1Char('H'), QLatin1Char('H')), 0);
    // Order matters: the pair is (left, right).
    const std::vector<TKerningPair>& pairs = font.GetKerningPairs();
    ASSERT_FALSE(pairs.empty());
    bool av = false;
    // The listed A–V pair must carry the same amount that KerningAmount returns.
    for (const TKerningPair& p : pairs)
        if (p.wFirst == 'A' && p.wSecond == 'V') {
            av = true;
            EXPECT_EQ(p.iKernAmount, font.KerningAmount(QLatin1Char('A'), QLatin1Char('V')));
        }
    EXPECT_TRUE(av);

    EXPECT_TRUE(font.HasGlyph(QLatin1Char('A')));
    // Coverage is checked per character: the euro sign is in Liberation Sans, the Chinese
    // character is not.
    EXPECT_TRUE(font.HasGlyph(QChar(0x20AC)));   // euro sign
    EXPECT_FALSE(font.HasGlyph(QChar(0x4E2D)));  // a Chinese character
}

TEST(GdiFontsTest, WithoutAKerningTableTheShapedAdvancesGiveThePairs)
{
    // Liberation Sans under another name and with its 'kern' table hidden:
    // only the positioning table kerns it now.
    QFile file(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
    // The font is read from a fixed path, so the test needs the Liberation files at that location.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The table count is the big-endian 16-bit field at offset 4; the table records start at
    // offset 12, 16 bytes each, with the four-byte tag first.
    const int tables = qFromBigEndian<quint16>(bytes.constData() + 4);
    for (int i = 0; i < tables; ++i)
        if (bytes.mid(12 + 16 * i, 4) == "kern")
            bytes[12 + 16 * i + 3] = 'N';
    // The family name is replaced by one of the same length in both its one-byte and its two-byte
    // big-endian forms, so no offset or length in the file changes.
    bytes.replace(QByteArray("Liberation"), QByteArray("Kernlosxyz"));
    const QByteArray wide = QByteArray::fromRawData("\0L\0i\0b\0e\0r\0a\0t\0i\0o\0n", 20);
    bytes.replace(wide, QByteArray::fromRawData("\0K\0e\0r\0n\0l\0o\0s\0x\0y\0z", 20));

    // The modified bytes are registered from memory, and the face lookup must then find this font
    // by its new name instead of falling back.
    TGPPrivateFontCollection collection;
    ASSERT_EQ(collection.AddMemoryFont(bytes.constData(), int(bytes.size())), Ok);
    ASSERT_TRUE(collection.Contains(QStringLiteral("Kernlosxyz Sans")));
    const TGdiFont font(LogFont("Kernlosxyz Sans", -2048));
    ASSERT_EQ(font.FaceName(), QStringLiteral("Kernlosxyz Sans"));
    // With the kern table hidden, the A–V amount can only come from the advances the shaper
    // produces.
    EXPECT_LT(font.KerningAmount(QLatin1Char('A'), QLatin1Char('V')), 0);
    EXPECT_EQ(font.KerningAmount(QLatin1Char('H'), QLatin1Char('H')), 0);
    // Pairs come from printable ASCII alone.
    for (const TKerningPair& p : font.GetKerningPairs())
        EXPECT_LT(p.wFirst, 0x7F);
}

TEST(GdiFontsTest, FontFilesAreFoundByFullName)
{
    // Lookup goes by the full name, so a style word in it, as in Bold, selects that style's file.
    EXPECT_TRUE(FontFileOfFullName(QStringLiteral("DejaVu Sans")).endsWith(QStringLiteral("/DejaVuSans.ttf")));
    EXPECT_TRUE(FontFileOfFullName(QStringLiteral("Liberation Sans Bold"))
                    .endsWith(QStringLiteral("/LiberationSans-Bold.ttf")));
    // An unknown name and an empty name both yield an empty string.
    EXPECT_EQ(FontFileOfFullName(QStringLiteral("Keine Schrift dieses Namens")), QString());
    EXPECT_EQ(FontFileOfFullName(QString()), QString());
}
