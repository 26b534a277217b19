/*
 * Lists installed faces by style and character set, finds a face's file through fontconfig, and
 * builds a GDI-style font object over a Qt raw font. TGdiFont turns a logical font description
 * into a family, a bold/italic style and an em height, then gives text metrics, glyph outlines,
 * advances and kerning from that raw font and the face's OpenType tables. Kerning loads once, on
 * first request: from the kern table when it has usable pairs, else by measuring shaped ASCII
 * pairs. Both ways fill one pair list and a lookup keyed by the character pair.
 */
#include "platform/gdi/gdi_fonts.h"

#include "platform/vcl/math_utils.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <QTextLayout>
#include <QtEndian>

#include <cmath>

namespace {

quint16 Be16(const QByteArray& table, qsizetype offset)
{
    // Out-of-range reads give 0 rather than failing, so callers can walk truncated tables and see
    // zero counts or lengths.
    if (offset < 0 || offset + 2 > table.size())
        return 0;
    return qFromBigEndian<quint16>(table.constData() + offset);
}

// One row per character set a face can be reported under; Probe narrows Latin faces to those that
// really hold the set's letters.
struct TScriptCharSet {
    QFontDatabase::WritingSystem System;
    uint8_t CharSet;
    const char* Script;
    char16_t Probe;  // a character the script needs beyond plain Latin; 0: none
};

// Latin faces report the Western set, and the Central European, Turkish and
// Baltic sets when they hold those letters.
constexpr TScriptCharSet kScripts[] = {
    {QFontDatabase::Latin, ANSI_CHARSET, "Western", 0},
    {QFontDatabase::Latin, EASTEUROPE_CHARSET, "Central European", u'\u0151'},
    {QFontDatabase::Latin, TURKISH_CHARSET, "Turkish", u'\u015F'},
    {QFontDatabase::Latin, BALTIC_CHARSET, "Baltic", u'\u0173'},
    {QFontDatabase::Greek, GREEK_CHARSET, "Greek", 0},
    {QFontDatabase::Cyrillic, RUSSIAN_CHARSET, "Cyrillic", 0},
    {QFontDatabase::Vietnamese, VIETNAMESE_CHARSET, "Vietnamese", 0},
    {QFontDatabase::Hebrew, HEBREW_CHARSET, "Hebrew", 0},
    {QFontDatabase::Arabic, ARABIC_CHARSET, "Arabic", 0},
    {QFontDatabase::Thai, THAI_CHARSET, "Thai", 0},
    {QFontDatabase::SimplifiedChinese, GB2312_CHARSET, "CHINESE_GB2312", 0},
    {QFontDatabase::TraditionalChinese, CHINESEBIG5_CHARSET, "CHINESE_BIG5", 0},
    {QFontDatabase::Japanese, SHIFTJIS_CHARSET, "Japanese", 0},
    {QFontDatabase::Korean, HANGUL_CHARSET, "Hangul", 0},
    {QFontDatabase::Symbol, SYMBOL_CHARSET, "Symbol", 0},
};

// The family class from the face's PANOSE classification.
uint8_t PitchAndFamily(const QString& family, const QRawFont& raw)
{
    if (QFontDatabase::isFixedPitch(family))
        return FIXED_PITCH | FF_MODERN;
    const QByteArray os2 = raw.fontTable("OS/2");
    // The PANOSE bytes sit at offsets 32 and 33, so a table too short to hold them counts as
    // unclassified.
    if (os2.size() < 42)
        return VARIABLE_PITCH | FF_DONTCARE;
    const auto familyType = uint8_t(os2[32]);
    const auto serifStyle = uint8_t(os2[33]);
    switch (familyType) {
    // For example, family type 2 with serif style 12 gives VARIABLE_PITCH | FF_SWISS, and with
    // style 5 gives VARIABLE_PITCH | FF_ROMAN.
    case 2: return VARIABLE_PITCH | (serifStyle >= 11 && serifStyle <= 13 ? FF_SWISS : FF_ROMAN);
    case 3: return VARIABLE_PITCH | FF_SCRIPT;
    case 4:
    case 5: return VARIABLE_PITCH | FF_DECORATIVE;
    default: return VARIABLE_PITCH | FF_DONTCARE;
    }
}

QString FullNameOf(const QString& family, const QString& style)
{
    // "Regular" and "Book" are dropped case-insensitively, so ("Foo", "book") gives "Foo" and
    // ("Foo", "Bold") gives "Foo Bold".
    if (style.isEmpty() || style.compare(QLatin1String("Regular"), Qt::CaseInsensitive) == 0
        || style.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0)
        return family;
    return family + QLatin1Char(' ') + style;
}

}  // namespace

std::vector<TEnumFontEntry> EnumFontFamilies(const QString& faceName, uint8_t charSet)
{
    std::vector<TEnumFontEntry> result;
    QStringList families = QFontDatabase::families();
    // Sorting makes the result order stable: by family, then style, then the row order of
    // kScripts.
    families.sort(Qt::CaseInsensitive);
    for (const QString& family : families) {
        if (!faceName.isEmpty() && family.compare(faceName, Qt::CaseInsensitive) != 0)
            continue;
        const TGPFontFamily gpFamily(family);
        // Only the regular face is probed, at 64 pixels; every style of the family shares its
        // probe results and pitch class.
        const QRawFont raw = gpFamily.RawFont(FontStyleRegular, 64);
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        const uint8_t pitchAndFamily = PitchAndFamily(family, raw);
        for (const QString& style : QFontDatabase::styles(family)) {
            for (const TScriptCharSet& s : kScripts) {
                if (!systems.contains(s.System))
                    continue;
                // DEFAULT_CHARSET matches every row, so a Latin face holding all probe letters
                // yields four entries per style.
                if (charSet != DEFAULT_CHARSET && charSet != s.CharSet)
                    continue;
                if (s.Probe && !(raw.isValid() && raw.supportsCharacter(QChar(s.Probe))))
                    continue;
                TEnumFontEntry e;
                e.FaceName = family;
                e.Style = style;
                e.FullName = FullNameOf(family, style);
                e.Weight = QFontDatabase::weight(family, style);
                e.Italic = QFontDatabase::italic(family, style);
                e.CharSet = s.CharSet;
                e.Script = QString::fromLatin1(s.Script);
                e.TrueType = QFontDatabase::isScalable(family);
                e.PitchAndFamily = pitchAndFamily;
                result.push_back(e);
            }
        }
    }
    return result;
}

QString FontFileOfFullName(const QString& fullName)
{
    if (fullName.isEmpty())
        return {};
    const QByteArray name = fullName.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FULLNAME, reinterpret_cast<const FcChar8*>(name.constData()));
    // fontconfig's object-set builder takes a null-terminated variadic list, hence the typed null
    // pointer.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr));
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    // Fonts the program registered stay listed after their file is gone.
    QString file;
    // The loop stops at the first listed file that still exists on disk; an empty result means no
    // match.
    for (int i = 0; fonts && i < fonts->nfont && file.isEmpty(); ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) != FcResultMatch)
            continue;
        const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(path));
        if (QFileInfo::exists(candidate))
            file = candidate;
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return file;
}

// --- TGdiFont ---

TGdiFont::TGdiFont(const TGPLogFont& logFont)
    : FStyle((logFont.lfWeight >= 600 ? FontStyleBold : 0) | (logFont.lfItalic ? FontStyleItalic : 0)),
      FUnderline(logFont.lfUnderline != 0),
      FStrikeOut(logFont.lfStrikeOut != 0),
      FFamily(logFont.lfFaceName)
{
    // An unknown face name falls back to the generic sans-serif family, so the face name reported
    // afterwards can differ from lfFaceName.
    if (!FFamily.IsAvailable())
        FFamily = *TGPFontFamily::GenericSansSerif();
    FFaceName = FFamily.FamilyName();
    const TGPFontDesignMetrics m = FFamily.DesignMetrics(FStyle);
    // A negative height is the em height itself; a positive one is the cell height, scaled by em /
    // (ascent + descent). With em 2048, ascent 1854 and descent 434, a height of 20 gives 20 *
    // 2048 / 2288 ≈ 17.9. Zero takes a 12-unit cell.
    if (logFont.lfHeight < 0) {
        FEmHeight = float(-logFont.lfHeight);
    } else {
        const float cell = logFont.lfHeight > 0 ? float(logFont.lfHeight) : 12.0f;
        const int designCell = m.CellAscent + m.CellDescent;
        FEmHeight = designCell > 0 ? cell * m.EmHeight / designCell : cell;
    }
    FRaw = FFamily.RawFont(FStyle, FEmHeight);
}

QString TGdiFont::FullName() const
{
    // Without a valid raw font the style is empty, so the name is the face name alone.
    return FullNameOf(FFaceName, FRaw.isValid() ? FRaw.styleName() : QString());
}

TTextMetric TGdiFont::TextMetrics() const
{
    TTextMetric tm;
    const TGPFontDesignMetrics m = FFamily.DesignMetrics(FStyle);
    // An invalid raw font or a zero em leaves every metric at its default rather than dividing by
    // zero.
    if (!FRaw.isValid() || m.EmHeight == 0)
        return tm;
    const float scale = FEmHeight / m.EmHeight;
    tm.tmAscent = m.CellAscent * scale;
    tm.tmDescent = m.CellDescent * scale;
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Internal leading is the part of the cell above the em; external leading is the line gap
    // beyond the cell, never negative.
    tm.tmInternalLeading = tm.tmHeight - FEmHeight;
    tm.tmExternalLeading = std::max(0.0f, m.LineSpacing * scale - tm.tmHeight);
    const QByteArray os2 = FRaw.fontTable("OS/2");
    const QByteArray hhea = FRaw.fontTable("hhea");
    // xAvgCharWidth is a signed field at offset 2 of OS/2, and advanceWidthMax sits at offset 10
    // of hhea; both are in design units and scaled like the cell.
    tm.tmAveCharWidth = os2.size() >= 4 ? qint16(Be16(os2, 2)) * scale : float(FRaw.averageCharWidth());
    tm.tmMaxCharWidth = hhea.size() >= 12 ? Be16(hhea, 10) * scale : float(FRaw.maxCharWidth());
    // The x-height of the OS/2 table from version 2 on, else the font
    // engine's measure.
    tm.xHeight = os2.size() >= 90 && Be16(os2, 0) >= 2 ? qint16(Be16(os2, 86)) * scale : float(FRaw.xHeight());
    // Weight and italic come from the style chosen in the constructor, so any lfWeight of 600 or
    // more reports 700.
    tm.tmWeight = (FStyle & FontStyleBold) ? 700 : 400;
    tm.tmItalic = FStyle & FontStyleItalic;
    tm.tmUnderlined = FUnderline;
    tm.tmStruckOut = FStrikeOut;
    tm.tmPitchAndFamily = PitchAndFamily(FFaceName, FRaw);
    tm.tmCharSet = FRaw.supportedWritingSystems().contains(QFontDatabase::Symbol) ? SYMBOL_CHARSET : ANSI_CHARSET;
    return tm;
}

quint32 TGdiFont::GlyphIndex(QChar ch) const
{
    if (!FRaw.isValid())
        return 0;
    quint32 index = 0;
    int count = 1;
    // Glyph 0 is the font's missing glyph, so 0 doubles as "no glyph" for HasGlyph and the kerning
    // code.
    if (!FRaw.glyphIndexesForChars(&ch, 1, &index, &count) || count != 1)
        return 0;
    return index;
}

bool TGdiFont::HasGlyph(QChar ch) const
{
    return FRaw.isValid() && FRaw.supportsCharacter(ch) && GlyphIndex(ch) != 0;
}

float TGdiFont::GlyphAdvance(QChar ch) const
{
    const quint32 index = GlyphIndex(ch);
    if (!FRaw.isValid())
        return 0;
    // Design metrics keep the advance unhinted, at the raw font's em height.
    const QList<QPointF> advances = FRaw.advancesForGlyphIndexes(QList<quint32>{index}, QRawFont::UseDesignMetrics);
    return advances.isEmpty() ? 0.0f : float(advances.first().x());
}

bool TGdiFont::GetGlyphOutline(QChar ch, bool flipY, QPainterPath& path, TGlyphMetrics& metrics) const
{
    path = QPainterPath();
    metrics = TGlyphMetrics();
    if (!FRaw.isValid())
        return false;
    const quint32 index = GlyphIndex(ch);
    // Qt gives outlines with y downwards.
    path = FRaw.pathForGlyph(index);
    // flipY true keeps Qt's y-downward outline; false turns it to y upwards.
    if (!flipY)
        path = QTransform::fromScale(1, -1).map(path);
    // Metrics come from the unflipped outline: a box whose top is at -14 gives an origin Y of 14
    // above the baseline.
    const QRectF box = FRaw.pathForGlyph(index).boundingRect();
    metrics.gmBlackBoxX = float(box.width());
    metrics.gmBlackBoxY = float(box.height());
    metrics.gmptGlyphOriginX = float(box.left());
    metrics.gmptGlyphOriginY = float(-box.top());
    metrics.gmCellIncX = GlyphAdvance(ch);
    metrics.gmCellIncY = 0;
    return true;
}

int32_t TGdiFont::ToLogical(qreal designUnits) const
{
    const qreal em = FRaw.unitsPerEm();
    // For example, -150 design units at 2048 units per em and an em height of 16 give about -1.17,
    // rounded to -1.
    return em > 0 ? int32_t(Round(designUnits * FEmHeight / em)) : 0;
}

const std::vector<TKerningPair>& TGdiFont::GetKerningPairs() const
{
    // The returned list is filled on the first call and lives as long as the font.
    LoadKerning();
    return FKerningPairs;
}

int32_t TGdiFont::KerningAmount(QChar first, QChar second) const
{
    LoadKerning();
    // The key puts the second character in the high half and the first in the low half, as
    // LoadKerning stores it; absent pairs kern by 0.
    const auto it = FKerningIndex.find(uint32_t(second.unicode()) << 16 | first.unicode());
    return it == FKerningIndex.end() ? 0 : it->second;
}

void TGdiFont::LoadKerning() const
{
    if (FKerningLoaded)
        return;
    // The flag is set before any work, so an invalid font or one with no pairs is not probed
    // again.
    FKerningLoaded = true;
    if (!FRaw.isValid())
        return;
    if (!LoadKernTable())
        LoadShapedKerning();
    // When several pairs share a character pair, the last one listed wins.
    for (const TKerningPair& p : FKerningPairs)
        FKerningIndex[uint32_t(p.wSecond) << 16 | p.wFirst] = p.iKernAmount;
}

// The horizontal kerning subtables (format 0) of the font's 'kern' table,
// with glyphs mapped back to the characters of the basic plane.
bool TGdiFont::LoadKernTable() const
{
    const QByteArray kern = FRaw.fontTable("kern");
    // Only the kern header with version 0 is read; any other version goes to the shaping fallback.
    if (kern.size() < 4 || Be16(kern, 0) != 0)
        return false;
    const int tables = Be16(kern, 2);
    std::map<uint32_t, int32_t> designPairs;
    qsizetype offset = 4;
    for (int t = 0; t < tables && offset + 6 <= kern.size(); ++t) {
        const quint16 length = Be16(kern, offset + 2);
        const quint16 coverage = Be16(kern, offset + 4);
        // Coverage bit 0 marks horizontal kerning, bit 1 minimum values, bit 2 cross-stream and
        // bit 3 override; the high byte is the subtable format.
        const bool horizontal = coverage & 1, minimum = coverage & 2, crossStream = coverage & 4;
        const bool override = coverage & 8;
        if ((coverage >> 8) == 0 && horizontal && !minimum && !crossStream && offset + 14 <= kern.size()) {
            const int pairs = Be16(kern, offset + 6);
            for (int i = 0; i < pairs; ++i) {
                // Format 0 pairs start 14 bytes into the subtable, six bytes each: left glyph,
                // right glyph and a signed value.
                const qsizetype p = offset + 14 + qsizetype(i) * 6;
                if (p + 6 > kern.size())
                    break;
                const uint32_t key = uint32_t(Be16(kern, p)) << 16 | Be16(kern, p + 2);
                const int32_t value = qint16(Be16(kern, p + 4));
                // Designated override subtables replace the value gathered so far for the pair;
                // the rest add to it.
                designPairs[key] = override ? value : designPairs[key] + value;
            }
        }
        // A length under 6 would stop the offset from advancing past this subtable's header, so
        // the walk ends there.
        if (length < 6)
            break;
        offset += length;
    }
    if (designPairs.empty())
        return false;

    std::map<quint32, std::vector<char16_t>> charsOfGlyph;
    QString all;
    // Every basic-plane character from space up, surrogates left out, is mapped in one call to
    // find which characters share each glyph.
    for (char32_t c = 0x20; c <= 0xFFFF; ++c)
        if (!(c >= 0xD800 && c <= 0xDFFF))
            all += QChar(char16_t(c));
    QList<quint32> indexes(all.size());
    int count = int(all.size());
    FRaw.glyphIndexesForChars(all.constData(), int(all.size()), indexes.data(), &count);
    for (int i = 0; i < count; ++i)
        if (indexes[i] != 0)
            charsOfGlyph[indexes[i]].push_back(all[i].unicode());

    for (const auto& [key, value] : designPairs) {
        const int32_t amount = ToLogical(value);
        const auto left = charsOfGlyph.find(key >> 16);
        const auto right = charsOfGlyph.find(key & 0xFFFF);
        // Pairs that round to 0 at this size or use glyphs no character reaches are left out.
        if (amount == 0 || left == charsOfGlyph.end() || right == charsOfGlyph.end())
            continue;
        // A glyph shared by several characters gives one pair for each combination; two left and
        // three right characters give six pairs.
        for (char16_t a : left->second)
            for (char16_t b : right->second)
                FKerningPairs.push_back({a, b, amount});
    }
    return true;
}

// Without a kerning table, the pairs of printable ASCII that Qt's shaping
// moves closer or apart.
void TGdiFont::LoadShapedKerning() const
{
    // The font is sized at the face's units per em so that ToLogical can scale the measured widths
    // as design units.
    QFont font = FFamily.MakeQFont(FStyle, FRaw.unitsPerEm());
    // No font merging keeps missing glyphs from being measured in another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    auto width = [&font](const QString& s) {
        QTextLayout layout(s, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        return line.naturalTextWidth();
    };
    // Indexed by character code, so 0x7F slots cover 0x21 to 0x7E.
    std::vector<qreal> single(0x7F);
    for (char16_t c = 0x21; c < 0x7F; ++c)
        single[c] = width(QString(QChar(c)));
    for (char16_t a = 0x21; a < 0x7F; ++a)
        for (char16_t b = 0x21; b < 0x7F; ++b) {
            // The pair's kerning is what shaping adds beyond the two single widths: "AV" measuring
            // 1200 against 700 and 650 gives -150.
            const qreal kerned = width(QString(QChar(a)) + QChar(b)) - single[a] - single[b];
            const int32_t amount = ToLogical(kerned);
            if (amount != 0)
                FKerningPairs.push_back({a, b, amount});
        }
}
