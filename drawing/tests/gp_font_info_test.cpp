/*
 * Tests font descriptions: their metrics, copies and change events, the free font routines and the
 * font name lists. Metrics are in layout units of tenths of a millimetre, taken from the family's
 * design metrics and scaled by the em height. Several checks depend on the faces installed and
 * skip themselves when a needed family or font file is missing. The private collection test shows
 * that availability is looked up when a description is built or copied. So the collection's
 * lifetime bounds what new descriptions see.
 */
#include "drawing/gp_font_info.h"

#include "platform/gdiplus/gp_path.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(GPFontInfo, DefaultsAndMetricsInLayoutUnits)
{
    TGPFontInfo info;
    EXPECT_EQ(info.Name(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(info.Size(), 10);
    EXPECT_EQ(info.Color(), 0xFF000000u);
    EXPECT_TRUE(info.Style().IsEmpty());
    ASSERT_TRUE(info.FontFamily()->IsAvailable());

    const TGPFontDesignMetrics m = info.FontFamily()->DesignMetrics(FontStyleRegular);
    // 10 pt is 10 / 72 inch, about 35.28 tenths of a millimetre.
    const float s = 10.0f * 254 / 72;
    EXPECT_FLOAT_EQ(info.EmHeight(), s);
    // Each metric is the design value's share of the design em height, times s.
    EXPECT_FLOAT_EQ(info.Ascent(), s * m.CellAscent / m.EmHeight);
    EXPECT_FLOAT_EQ(info.Descent(), s * m.CellDescent / m.EmHeight);
    EXPECT_FLOAT_EQ(info.LineSpacing(), s * m.LineSpacing / m.EmHeight);
    // Internal leading is the part of ascent plus descent that lies beyond the em height.
    EXPECT_FLOAT_EQ(info.IntLeading(), info.Ascent() + info.Descent() - s);
    EXPECT_FLOAT_EQ(info.ExtLeading(), info.LineSpacing() - info.Ascent() - info.Descent());
    EXPECT_FLOAT_EQ(info.CellHeight(), info.IntLeading() + info.Ascent() + info.Descent());
    // The x of a sans-serif face is about half the em high.
    EXPECT_GT(info.xHeight(), s * 0.04f);
    EXPECT_LT(info.xHeight(), s * 0.07f);
    EXPECT_EQ(info.FontClass(), ffSwiss);
}

TEST(GPFontInfo, MetricsFollowSizeButNotUnderline)
{
    TGPFontInfo info(QStringLiteral("Arial"), 20, 0xFF00FF00);
    const float ascent = info.Ascent();
    info.SetUnderline(true);
    info.SetStrikeOut(true);
    // Underline and strikeout change neither the metrics nor the style value.
    EXPECT_EQ(info.Ascent(), ascent);
    EXPECT_EQ(info.GPStyle(), 0);
    info.SetSize(10);
    EXPECT_FLOAT_EQ(info.Ascent(), ascent / 2);
    info.SetBold(true);
    info.SetItalic(true);
    // In GDI+ font style, bold is 1 and italic is 2, so both give 3.
    EXPECT_EQ(info.GPStyle(), 3);
}

TEST(GPFontInfo, ColorChangeIsReportedButAssignIsSilent)
{
    TGPFontInfo info;
    int changes = 0;
    info.OnColorChanged = [&](TObject* sender) {
        EXPECT_EQ(sender, &info);
        ++changes;
    };
    // The new colour equals the default black, so no event fires.
    info.SetColor(0xFF000000);
    EXPECT_EQ(changes, 0);
    info.SetColor(0xFFFF0000);
    EXPECT_EQ(changes, 1);

    TGPFontInfo other(14, TFontStyles(fsBold), 0xFF0000FF);
    // Assign copies colour, style and size without firing the colour event.
    info.Assign(other);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(info.Color(), 0xFF0000FFu);
    EXPECT_TRUE(info.Bold());
    EXPECT_FLOAT_EQ(info.EmHeight(), other.EmHeight());

    info.SetDefault();
    EXPECT_FLOAT_EQ(info.Size(), 10);
    EXPECT_FALSE(info.Bold());
}

TEST(GPFontInfo, StyleFollowsTheFacesOfTheFamily)
{
    // A family with a regular face only.
    const QString regularOnly = QStringLiteral("DejaVu Math TeX Gyre");
    // The test runs only if that family exists and has no bold face.
    if (!TGPFontFamily(regularOnly).IsAvailable() || TGPFontFamily(regularOnly).IsStyleAvailable(FontStyleBold))
        GTEST_SKIP() << "no family with a regular face only";
    TGPFontInfo info(12, TFontStyles(fsBold) + fsItalic + fsUnderline, 0xFF000000);
    ASSERT_EQ(info.GPStyle(), 3);
    // Choosing the family drops the bold and italic it lacks, but keeps underline.
    info.SetName(regularOnly);
    EXPECT_FALSE(info.HasBold());
    EXPECT_FALSE(info.HasBoldItalic());
    EXPECT_TRUE(info.HasRegular());
    EXPECT_EQ(info.GPStyle(), 0);
    EXPECT_TRUE(info.Underline());
}

TEST(GPFontInfo, CopyTakesOverOrRebuildsWhatTheFieldsGive)
{
    TGPFontInfo original(QStringLiteral("Times New Roman"), 17, 0xFF123456);
    original.SetItalic(true);
    const TGPFontInfo copy(original);
    EXPECT_EQ(copy.Name(), original.Name());
    EXPECT_EQ(copy.GPStyle(), FontStyleItalic);
    EXPECT_EQ(copy.FontFamily()->FamilyName(), original.FontFamily()->FamilyName());
    // The copy holds its own family object with the same family name.
    EXPECT_NE(copy.FontFamily(), original.FontFamily());
    EXPECT_EQ(copy.Ascent(), original.Ascent());
    EXPECT_EQ(copy.LineSpacing(), original.LineSpacing());
    EXPECT_EQ(copy.xHeight(), original.xHeight());
    EXPECT_EQ(copy.FontClass(), original.FontClass());

    // A style set after the family was chosen keeps faces the family lacks;
    // a copy drops them as choosing the family does.
    const QString regularOnly = QStringLiteral("DejaVu Math TeX Gyre");
    if (!TGPFontFamily(regularOnly).IsAvailable() || TGPFontFamily(regularOnly).IsStyleAvailable(FontStyleBold))
        GTEST_SKIP() << "no family with a regular face only";
    TGPFontInfo lacking(regularOnly, 12, 0xFF000000);
    // Bold set after the family was chosen stays set, even though the family lacks it.
    lacking.SetBold(true);
    ASSERT_TRUE(lacking.Bold());
    // The copy rebuilds the style from the family, so bold is dropped.
    TGPFontInfo rebuilt(lacking);
    EXPECT_FALSE(rebuilt.Bold());
    EXPECT_TRUE(rebuilt.HasRegular());
    EXPECT_FALSE(rebuilt.HasBold());
}

TEST(GPFontInfo, FontsAddedAndRemovedShowInNewAndCopiedDescriptions)
{
    // A font file that the installed fonts do not hold.
    const QString file = QStringLiteral("/usr/share/qt6/doc/global/template/style/icomoon.ttf");
    if (!QFile::exists(file))
        GTEST_SKIP() << "no font file outside the installed fonts";
    const QString name = QStringLiteral("icomoon");
    const TGPFontInfo before(name, 12, 0xFF000000);
    // Before the file is loaded, the family is not found.
    ASSERT_FALSE(before.FontFamily()->IsAvailable());
    ASSERT_FALSE(before.HasRegular());
    {
        TGPPrivateFontCollection collection;
        ASSERT_EQ(collection.AddFontFile(file), Ok);
        const TGPFontInfo added(name, 12, 0xFF000000);
        EXPECT_TRUE(added.FontFamily()->IsAvailable());
        EXPECT_TRUE(added.HasRegular());
        EXPECT_GT(added.LineSpacing(), 0);
        // A copy of a description built before loading looks the family up again and finds it.
        const TGPFontInfo copied(before);
        EXPECT_TRUE(copied.FontFamily()->IsAvailable());
        EXPECT_TRUE(copied.HasRegular());
        EXPECT_EQ(copied.LineSpacing(), added.LineSpacing());
    }
    // Once the collection is destroyed, new descriptions no longer find the family.
    const TGPFontInfo removed(name, 12, 0xFF000000);
    EXPECT_FALSE(removed.FontFamily()->IsAvailable());
    EXPECT_FALSE(removed.HasRegular());
}

TEST(GPFontInfo, RealHeightRoundsUpToWholeLines)
{
    const TGPFontInfo info;
    const float ls = info.LineSpacing();
    // A height of exactly two lines gives three, half a line gives one, and 1.5 lines give two.
    // Each result is less the last line's external leading.
    EXPECT_FLOAT_EQ(info.RealHeight(TGPRectF(0, 0, 10, 2 * ls)), 3 * ls - info.ExtLeading());
    EXPECT_FLOAT_EQ(info.RealHeight(TGPRectF(0, 0, 10, 0.5f * ls)), ls - info.ExtLeading());

    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF(5, 5, 10, 1.5f * ls));
    EXPECT_FLOAT_EQ(info.RealHeight(path), 2 * ls - info.ExtLeading());
}

TEST(GPFontInfo, LogFontInLayoutUnits)
{
    TGPFontInfo info(QStringLiteral("Arial"), 12, 0xFF000000);
    info.SetBold(true);
    info.SetUnderline(true);
    const TGPLogFont lf = info.GetLogFont();
    EXPECT_EQ(lf.lfHeight, -42);  // 12 pt = 42.33 tenths of a millimetre
    EXPECT_EQ(lf.lfWeight, 700);
    // The log font leaves underline off even though the description has it.
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfFaceName, QStringLiteral("Arial"));
}

TEST(GPFontRoutines, PointConversions)
{
    // 72 pt is one inch, which is 254 tenths of a millimetre.
    EXPECT_FLOAT_EQ(PtToMM(72), 254);
    EXPECT_FLOAT_EQ(PtToPixels(12), 16);  // at 96 dpi
}

TEST(GPFontRoutines, StyleNames)
{
    // Styles 0 to 3 and the single flags 4 and 8 each have a name. 5 and -1 fall back to the name
    // of 0.
    const struct {
        int Style;
        const char* Name;
    } cases[] = {{0, "Standard"}, {1, "Fett"},          {2, "Kursiv"},   {3, "Fett Kursiv"},
                 {4, "Unterstrichen"}, {8, "Durchgestrichen"}, {5, "Standard"}, {-1, "Standard"}};
    for (const auto& c : cases)
        EXPECT_EQ(FontStyleName(c.Style), QString::fromUtf8(c.Name)) << c.Style;

    TStringList names;
    names.Add(QStringLiteral("alt"));
    // Filling replaces the earlier entry and stores each style value as that entry's object.
    FillFontStyleNames(names);
    ASSERT_EQ(names.Count(), 4);
    EXPECT_EQ(names[3], QStringLiteral("Fett Kursiv"));
    EXPECT_EQ(reinterpret_cast<intptr_t>(names.Objects(2)), 2);
}

TEST(GPFontRoutines, AvailableStyleFallsBackInOrder)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    for (int style = 0; style <= 3; ++style)
        EXPECT_EQ(AvailableFontStyle(arial, style), style);
    // A family without any face ends with the last choice of each order.
    const TGPFontFamily none;
    // For a family with no faces, each fallback order ends on its opposite. Regular ends on bold
    // italic, bold on italic, italic on bold, and bold italic on regular.
    const int last[4] = {FontStyleBoldItalic, FontStyleItalic, FontStyleBold, FontStyleRegular};
    for (int style = 0; style <= 3; ++style)
        EXPECT_EQ(AvailableFontStyle(none, style), last[style]) << style;
    // 7 adds the underline flag 4 to bold italic, and the result is regular.
    EXPECT_EQ(AvailableFontStyle(arial, 7), FontStyleRegular);
}

TEST(GPFontRoutines, AscentScaledSize)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    const float a = arial.GetCellAscent(0);
    const float d = arial.GetCellDescent(0);
    // The size is scaled by a / (a - d). An empty family leaves it at 12.
    EXPECT_FLOAT_EQ(AscentScaledSize(arial, 12, 0), 12 * a / (a - d));
    EXPECT_FLOAT_EQ(AscentScaledSize(TGPFontFamily(), 12, 0), 12);
}

TEST(GPFontRoutines, FontOfAnUnknownFamilyIsSansSerif)
{
    // An unknown family name falls back to the generic sans-serif family, with status Ok and the
    // style and size kept.
    const auto font = CreateGPFont(QStringLiteral("Kein Solcher Zeichensatz"), 10, FontStyleBold, UnitPixel);
    EXPECT_EQ(font->GetLastStatus(), Ok);
    EXPECT_EQ(font->Family().FamilyName(), TGPFontFamily::GenericSansSerif()->FamilyName());
    EXPECT_EQ(font->GetStyle(), FontStyleBold);
    EXPECT_FLOAT_EQ(font->GetSize(), 10);
}

TEST(GPFontRoutines, WidgetFontAtFaktor)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    font.setUnderline(true);
    const auto px = CreateGPFont(font, 1);
    // Factor 1 gives pixels: 12 pt at 96 dpi is 16.
    EXPECT_FLOAT_EQ(px->GetSize(), 16);
    EXPECT_EQ(px->GetUnit(), UnitPixel);
    EXPECT_EQ(px->GetStyle(), FontStyleBold);
    const auto mm = CreateGPFont(font, 0.5f);
    // Factor 0.5 gives millimetre units with size 42.33 * 0.5, about 21.17.
    EXPECT_FLOAT_EQ(mm->GetSize(), 12.0f * 254 / 72 * 0.5f);
    EXPECT_EQ(mm->GetUnit(), UnitMillimeter);
}

TEST(GPFontLists, SortedTrueTypeNamesWithoutRepeats)
{
    const TStringList& names = TrueTypeFontNames();
    ASSERT_GT(names.Count(), 0);
    // Names must be strictly ascending, ignoring case, so no name appears twice.
    for (int i = 1; i < names.Count(); ++i)
        EXPECT_LT(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0) << names[i].toStdString();
    EXPECT_EQ(TrueTypeFontFamilies().Count(), names.Count());
}

TEST(GPFontLists, FillFontNamesByClass)
{
    const TStringList& families = TrueTypeFontFamilies();
    const QString current = families[0];
    TStringList list;
    list.Add(QStringLiteral("alt"));
    // An empty class set leaves only the current name and replaces the earlier entry.
    FillFontNames(list, TFontFamilies(), current);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], current);

    const TFontFamily kind = GetFontFamily(current);
    // Class lookup ignores case, and an unknown name gives ffDontCare.
    EXPECT_EQ(GetFontFamily(current.toUpper()), kind);
    EXPECT_EQ(GetFontFamily(QStringLiteral("Kein Solcher Zeichensatz")), ffDontCare);
    // Filtering by the current name's class lists only names of that class.
    FillFontNames(list, TFontFamilies{kind}, QString());
    EXPECT_GE(list.Count(), 1);
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(GetFontFamily(list[i]), kind);
}

// A layout may name a face that is not installed: it keeps its place in
// the list, sorted among the others, with the class of the face that
// stands in for it.
TEST(GPFontLists, NameNotInstalledStaysListedWithItsSubstitutesClass)
{
    // This guard checks the face that stands in for the listed name when that name is not
    // installed.
    ASSERT_EQ(GetFontFamily(QStringLiteral("Liberation Sans")), ffSwiss);
    EXPECT_EQ(GetFontFamily(QStringLiteral("Arial")), ffSwiss);

    TStringList list;
    FillFontNames(list, TFontFamilies{ffSwiss}, QStringLiteral("Arial"));
    const int arial = list.IndexOf(QStringLiteral("Arial"));
    ASSERT_GE(arial, 0);
    // Each entry's object holds its family class.
    EXPECT_EQ(TFontFamily(reinterpret_cast<intptr_t>(list.Objects(arial))), ffSwiss);
    for (int i = 1; i < list.Count(); ++i)
        EXPECT_LT(list[i - 1].compare(list[i], Qt::CaseInsensitive), 0) << list[i].toStdString();

    // With an empty class set, only the current name remains, even when it is not installed.
    FillFontNames(list, TFontFamilies(), QStringLiteral("Arial"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], QStringLiteral("Arial"));
}

}  // namespace
