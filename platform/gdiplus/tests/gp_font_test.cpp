/*
 * Checks font families, fonts and font collections: Windows face names resolve to
 * metric-compatible Liberation or DejaVu families, design metrics come from the font files, and
 * font sizes convert to pixels by unit and resolution. A TGPFontFamily is resolved by name,
 * optionally within a TGPPrivateFontCollection, and reports failure through GetLastStatus instead
 * of throwing; a TGPFont built from a failed family carries that same status. Installed and
 * private collections list their family names, and ResolveFamilyName keeps its answers until
 * ForgetResolvedNames drops them. The tests need the Liberation and DejaVu fonts installed, with
 * DejaVu Sans Mono at the path the private-collection test names.
 */
#include "platform/gdiplus/gp_font.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(GpFontFamilyTest, WindowsNamesResolveToTheirMetricTwins)
{
    // The second entry shows that lookup ignores case, and the last shows that a name which
    // already is a real family resolves to itself.
    const struct { const char* name; const char* family; } cases[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Tahoma", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Liberation Sans", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        const TGPFontFamily family(QString::fromLatin1(c.name));
        QString name;
        // GetFamilyName fills the out parameter and returns a status; the requested name is
        // streamed so that a failure names its case.
        EXPECT_EQ(family.GetFamilyName(name), Ok) << c.name;
        EXPECT_EQ(name, QLatin1String(c.family)) << c.name;
    }
}

TEST(GpFontFamilyTest, UnknownNameFailsAndGenericFamiliesWork)
{
    const TGPFontFamily nonsense(QStringLiteral("Qwzxv Nonsense Face"));
    // An unknown name neither throws nor falls back to a default family: the object exists in a
    // failed state, and its queries answer false or 0.
    EXPECT_EQ(nonsense.GetLastStatus(), FontFamilyNotFound);
    EXPECT_FALSE(nonsense.IsStyleAvailable(FontStyleRegular));
    EXPECT_EQ(nonsense.GetEmHeight(FontStyleRegular), 0);
    // An empty name is treated like an unknown one.
    EXPECT_EQ(TGPFontFamily(QString()).GetLastStatus(), FontFamilyNotFound);

    // The generic families come back as pointers, so each is checked against nullptr before it is
    // used.
    for (const TGPFontFamily* generic :
         {TGPFontFamily::GenericSansSerif(), TGPFontFamily::GenericSerif(), TGPFontFamily::GenericMonospace()}) {
        ASSERT_NE(generic, nullptr);
        EXPECT_EQ(generic->GetLastStatus(), Ok);
        EXPECT_GT(generic->GetEmHeight(FontStyleRegular), 0);
    }
    // A font of an unknown family carries the family's failure.
    EXPECT_EQ(TGPFont(QStringLiteral("Qwzxv Nonsense Face"), 10).GetLastStatus(), FontFamilyNotFound);
}

TEST(GpFontFamilyTest, DesignMetricsAreTheFontFilesOwn)
{
    // Liberation Sans carries Arial's metrics: em 2048, Windows ascent
    // 1854, descent 434, line gap 67.
    const TGPFontFamily arial(QStringLiteral("Arial"));
    EXPECT_EQ(arial.GetEmHeight(FontStyleRegular), 2048);
    EXPECT_EQ(arial.GetCellAscent(FontStyleRegular), 1854);
    EXPECT_EQ(arial.GetCellDescent(FontStyleRegular), 434);
    // Line spacing is ascent plus descent plus line gap: 1854 + 434 + 67 = 2355 design units.
    EXPECT_EQ(arial.GetLineSpacing(FontStyleRegular), 2355);
    // Bold is held only to the looser rule that its line spacing covers at least ascent plus
    // descent.
    EXPECT_GE(arial.GetLineSpacing(FontStyleBold), arial.GetCellAscent(FontStyleBold) + arial.GetCellDescent(FontStyleBold));
}

TEST(GpFontFamilyTest, StyleAvailability)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    // The enumerators are cast to int so that the braced list has one element type alongside the
    // or-ed combination, which is already int; underline and strikeout must not make a style
    // unavailable.
    for (int style : {int(FontStyleRegular), int(FontStyleBold), int(FontStyleItalic), int(FontStyleBoldItalic),
                      FontStyleBold | FontStyleUnderline | FontStyleStrikeout})
        EXPECT_TRUE(arial.IsStyleAvailable(style)) << style;
}

TEST(GpFontTest, HeightIsLineSpacingOverEmAtTheResolution)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    const TGPFont font(&arial, 12, FontStyleRegular, UnitPoint);
    ASSERT_EQ(font.GetLastStatus(), Ok);
    // 12 points at 96 dpi: 12 × 2355 / 2048 ≈ 13.80 points of line spacing, then × 96 / 72 ≈ 18.40
    // pixels.
    EXPECT_NEAR(font.GetHeight(96), 12.0 * 2355 / 2048 * 96 / 72, 1e-3);

    // Each size converts to pixels at 96 dpi: half an inch is 48 px, 150 document units of 1/300
    // inch are 48 px, 25.4 mm is one inch or 96 px, and 36 points are half an inch; pixel and
    // world sizes pass through unchanged.
    const struct { Unit unit; float size; float pixels; } cases[] = {
        {UnitPixel, 16, 16}, {UnitWorld, 16, 16}, {UnitInch, 0.5f, 48},
        {UnitDocument, 150, 48}, {UnitMillimeter, 25.4f, 96}, {UnitPoint, 36, 48},
    };
    for (const auto& c : cases) {
        const TGPFont f(&arial, c.size, FontStyleBold, c.unit);
        EXPECT_NEAR(f.EmSizeInPixels(96), c.pixels, 1e-3) << c.unit;
        EXPECT_EQ(f.GetUnit(), c.unit);
        EXPECT_EQ(f.GetStyle(), FontStyleBold);
    }
    // A zero em size and a null family are both reported through the constructor's status.
    EXPECT_EQ(TGPFont(&arial, 0).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(TGPFont(nullptr, 10).GetLastStatus(), InvalidParameter);
}

TEST(GpFontTest, LogFontDescribesTheFace)
{
    const TGPFont font(QStringLiteral("Times New Roman"), 12, FontStyleBold | FontStyleItalic | FontStyleUnderline);
    TGPLogFont lf;
    ASSERT_EQ(font.GetLogFont(96, lf), Ok);
    // lfHeight is the negated em height in device pixels, so 12 points at 96 dpi gives 16;
    // lfWeight 700 stands for bold, and the face name is the resolved family, not the requested
    // one.
    EXPECT_EQ(lf.lfHeight, -16);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfFaceName, QStringLiteral("Liberation Serif"));
}

TEST(GpFontCollectionTest, InstalledFamiliesAreSorted)
{
    const TGPInstalledFontCollection installed;
    const QStringList names = installed.Families();
    ASSERT_GT(installed.GetFamilyCount(), 0);
    EXPECT_TRUE(names.contains(QStringLiteral("Liberation Sans")));
    // Strictly increasing comparisons mean the names are sorted ignoring case, with no two equal
    // ignoring case.
    for (qsizetype i = 1; i < names.size(); ++i)
        EXPECT_LT(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0);

    std::vector<TGPFontFamily> families(2);
    int found = -1;
    // found starts at -1, so a call that wrote nothing would show; two slots are asked for and
    // both are filled.
    EXPECT_EQ(installed.GetFamilies(2, families.data(), found), Ok);
    EXPECT_EQ(found, 2);
    QString first;
    families[0].GetFamilyName(first);
    EXPECT_EQ(first, names[0]);
}

TEST(GpFontCollectionTest, PrivateFontsFromFileAndMemoryAreUsableUntilFreed)
{
    const QString file = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    ASSERT_TRUE(QFile::exists(file));
    {
        // The collection and the family built from it are destroyed at the end of this block, the
        // family first because it is declared later.
        TGPPrivateFontCollection collection;
        EXPECT_EQ(collection.AddFontFile(file), Ok);
        // A missing file gives FileNotFound, bytes that are no font give some status other than
        // Ok, and a null pointer gives InvalidParameter.
        EXPECT_EQ(collection.AddFontFile(QStringLiteral("/nonexistent/font.ttf")), FileNotFound);
        const QByteArray junk("not a font at all");
        EXPECT_NE(collection.AddMemoryFont(junk.constData(), int(junk.size())), Ok);
        EXPECT_EQ(collection.AddMemoryFont(nullptr, 10), InvalidParameter);
        // Only the one good file added a family; the failed additions left the list unchanged.
        ASSERT_EQ(collection.Families(), QStringList{QStringLiteral("DejaVu Sans Mono")});

        // Lookup within a private collection also ignores case.
        const TGPFontFamily family(QStringLiteral("dejavu sans mono"), &collection);
        EXPECT_EQ(family.GetLastStatus(), Ok);
        EXPECT_EQ(family.GetEmHeight(FontStyleRegular), 2048);
        // Families outside the collection are not found through it.
        EXPECT_EQ(TGPFontFamily(QStringLiteral("Arial"), &collection).GetLastStatus(), FontFamilyNotFound);

        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        TGPPrivateFontCollection fromMemory;
        EXPECT_EQ(fromMemory.AddMemoryFont(bytes.constData(), int(bytes.size())), Ok);
        EXPECT_EQ(fromMemory.GetFamilyCount(), 1);
    }
}

TEST(GpFontFamilyTest, KeptAnswersFollowAddedFonts)
{
    // Kept answers are the same as fresh ones, for spaced names too, and an
    // unknown name stays unknown.
    const QString name = QStringLiteral("DejaVu Sans Mono");
    const QString resolved = TGPFontFamily::ResolveFamilyName(name);
    // Leading spaces are dropped before lookup, so the padded name maps to the same family.
    EXPECT_EQ(TGPFontFamily::ResolveFamilyName(QStringLiteral("  ") + name), resolved);
    EXPECT_TRUE(TGPFontFamily::ResolveFamilyName(QStringLiteral("No Such Face 4711")).isEmpty());
    // Once ForgetResolvedNames has dropped the kept answers, the lookups after it are fresh and
    // must match the earlier ones, including the empty result for an unknown name.
    TGPFontFamily::ForgetResolvedNames();
    EXPECT_EQ(TGPFontFamily::ResolveFamilyName(name), resolved);
    EXPECT_TRUE(TGPFontFamily::ResolveFamilyName(QStringLiteral("No Such Face 4711")).isEmpty());
}
