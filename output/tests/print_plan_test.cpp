/*
 * Checks the print plan's layout arithmetic, with sizes in tenths of a millimetre. It covers how
 * many page cells fit on a sheet, where book pages sit on fronts and mirrored backs, and which
 * offsets split one page over several sheets. Each case compares the returned grid, positions or
 * offset list with hand-worked values.
 */
#include "output/print/druck_plan.h"

#include <gtest/gtest.h>

namespace {

TEST(DruckPlanTest, PagesPerSheetGrid)
{
    struct Fall {
        int32_t SheetWidth, SheetHeight;
        float Breite, Hoehe;
        int32_t Spalten, Zeilen, ZellBreite, ZellHoehe;
    };
    // Cell sizes split the sheet evenly by the counts and ignore the page size, so 2970 / 2 = 1485
    // beside a page of 1480. A page too wide gives zero columns and zero-sized cells.
    const Fall faelle[] = {
        {2970, 2100, 1480, 2100, 2, 1, 1485, 2100},  // A5 on A4 landscape
        {2970, 4200, 1480, 2100, 2, 2, 1485, 2100},  // A5 on A3 portrait
        {2100, 2970, 1050, 1480, 2, 2, 1050, 1485},  // A6 on A4 portrait
        {2100, 2970, 2970, 2100, 0, 1, 0, 0},        // wider than the sheet
        {2100, 2970, 0, 0, 0, 0, 0, 0},              // no size
    };
    for (const Fall& f : faelle) {
        const TSeitenRaster r = SeitenRaster(f.SheetWidth, f.SheetHeight, f.Breite, f.Hoehe);
        EXPECT_EQ(r.Spalten, f.Spalten);
        EXPECT_EQ(r.Zeilen, f.Zeilen);
        EXPECT_EQ(r.ZellBreite, f.ZellBreite);
        EXPECT_EQ(r.ZellHoehe, f.ZellHoehe);
        EXPECT_EQ(r.Passt(), f.Spalten > 0 && f.Zeilen > 0);
    }
    // Cells count row by row, so with 2 columns cell 3 is column 1, row 1, which puts it at 1485,
    // 2100.
    const TSeitenRaster r = SeitenRaster(2970, 4200, 1480, 2100);
    EXPECT_EQ(r.Zelle(3).X, 1485);
    EXPECT_EQ(r.Zelle(3).Y, 2100);
}

TEST(DruckPlanTest, BookBacksMirrorTheColumnsOfACentredBlock)
{
    // Two 1400-wide pages take 2800 of 2970; half the 170 left over, 85, is the left margin, and
    // (2100 - 2000) / 2 = 50 the top. On a back the two columns swap.
    const TBuchRaster r = BuchRaster(2970, 2100, 1400, 2000);
    ASSERT_EQ(r.ProSeite(), 2);
    EXPECT_FLOAT_EQ(r.Links, 85);
    EXPECT_FLOAT_EQ(r.Oben, 50);
    EXPECT_FLOAT_EQ(r.Seite(0, false).X, 85);
    EXPECT_FLOAT_EQ(r.Seite(1, false).X, 1485);
    EXPECT_FLOAT_EQ(r.Seite(0, true).X, 1485);
    EXPECT_FLOAT_EQ(r.Seite(1, true).X, 85);
    EXPECT_FALSE(BuchRaster(2100, 2970, 2970, 4200).Passt());
}

TEST(DruckPlanTest, PartsOfAPageOnSeveralSheets)
{
    // Half a page per sheet gives two parts, the second shifted up a sheet height when Quer is set
    // and left a sheet width otherwise. A quarter gives four parts, the last shifted both ways.
    const auto zwei = [](bool Quer) { return TeilVersaetze(0.5f, 2970, 2100, Quer); };
    ASSERT_EQ(zwei(true).size(), 2u);
    EXPECT_EQ(zwei(true)[1].Y, -2100);
    EXPECT_EQ(zwei(true)[1].X, 0);
    EXPECT_EQ(zwei(false)[1].X, -2970);
    const auto vier = TeilVersaetze(0.25f, 2100, 2970, false);
    ASSERT_EQ(vier.size(), 4u);
    EXPECT_EQ(vier[3].X, -2100);
    EXPECT_EQ(vier[3].Y, -2970);
}

}  // namespace
