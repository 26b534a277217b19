/*
 * Checks the family planner's layout and painting. UpdateSizes on a bare TFamPlanerInfos must
 * split a rectangle into the date column, the member columns, an optional month band or month
 * column, a header and one row per day. A column's info rectangle must stay inside its grid of 7 ×
 * 3 units per day. The painting tests run inside a TMalUmgebung, paint an arrangement without its
 * defaults from Anordnung into a TGemalt, and read pixels offset by Rand. The vacation test
 * registers a group and a vacation in the global lists and releases them at the end.
 */
#include "calendar/tests/kal_mal_hilfen.h"

#include "calendar/fam_planer_infos.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/urlaub.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(KalFamPlaner, Sizes)
{
    struct TFall {
        const char* Name;
        TFamPlaZeigeMonat Zeige;
        int32_t Monate, Monat, Jahr;
        bool EigeneTrenner;
        float W, H;
        float Spa, Dat, Mon, SpK, Zei, MonH;
    };
    // The totals add up from the parts. With the start values, 3500 across is the date column and
    // four columns of 700, and 3200 down is the header of 100 plus 31 January rows of 100. The
    // month band adds 100 down, and the month column turns 3600 into six widths of 600. December
    // to February takes 31 + 31 + 28 rows, 9000 plus the header, and the own separators add 10 in
    // each direction.
    const TFall faelle[] = {
        {"start values", fpzmNein, 1, 1, 2025, false, 3500, 3200, 700, 700, 0, 100, 100, 0},
        {"month band", fpzmZeile, 1, 1, 2025, false, 3500, 3300, 700, 700, 0, 100, 100, 100},
        {"month column", fpzmSpalte, 1, 1, 2025, false, 3600, 3200, 600, 600, 600, 100, 100, 0},
        {"December to February", fpzmNein, 3, 12, 2024, false, 3500, 9100, 700, 700, 0, 100, 100, 0},
        {"own separators", fpzmNein, 1, 1, 2025, true, 3510, 3210, 700, 700, 0, 100, 100, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TFamPlanerInfos p;
        p.SetZeigeMonat(f.Zeige);
        p.SetMonate(f.Monate);
        // Thickness 10 is set in every case but only counts when the own-thickness flags are on;
        // otherwise the expected separator size is 0.
        p.SetHTLVwDicke(f.EigeneTrenner);
        p.SetHTLDicke(10);
        p.SetVTLVwDicke(f.EigeneTrenner);
        p.SetVTLDicke(10);
        p.UpdateSizes({0, 0, f.W, f.H}, f.Monat, f.Jahr);
        EXPECT_FLOAT_EQ(p.AktSpaWidth(), f.Spa);
        EXPECT_FLOAT_EQ(p.AktDatWidth(), f.Dat);
        EXPECT_FLOAT_EQ(p.AktMonWidth(), f.Mon);
        EXPECT_FLOAT_EQ(p.AktSpKHeight(), f.SpK);
        EXPECT_FLOAT_EQ(p.AktZeiHeight(), f.Zei);
        EXPECT_FLOAT_EQ(p.AktMonHeight(), f.MonH);
        EXPECT_FLOAT_EQ(p.AktHTLSize(), f.EigeneTrenner ? 10 : 0);
        // A member column's unit grid is 7 units across and 3 per day row down: 700 / 7 and 100 /
        // 3 for the start values.
        EXPECT_FLOAT_EQ(p.Spalte(0).EinhBreite(), f.Spa / 7);
        EXPECT_FLOAT_EQ(p.Spalte(0).EinhHoehe(), f.Zei / 3);
    }
}

TEST(KalFamPlaner, InfoRectStaysInTheColumnsGrid)
{
    TFamPlaSpalte spalte;
    spalte.SetEinhBreite(100);
    spalte.SetEinhHoehe(10);
    struct TFall {
        TRect Zelle;
        TGPRectF R;
    };
    // The default place (6, 0, 6, 6) in a 7 x 3 grid: the last unit
    // column and the three unit rows of the day.
    const TFall faelle[] = {
        {{6, 0, 6, 6}, {1600, 500, 100, 30}},
        {{0, 1, 9, 1}, {1000, 510, 700, 10}},
        {{2, 0, 3, 2}, {1200, 500, 200, 30}},
    };
    // Cells are inclusive unit indices (left, top, right, bottom) clipped to the grid. (0, 1, 9,
    // 1) keeps row 1 at Y 510, but its right edge 9 is cut to 6, giving all seven units, 700 wide.
    // (6, 0, 6, 6) is cut to the three rows, 30 high.
    for (const TFall& f : faelle) {
        TGPRectF r;
        spalte.GetInfoRect(r, {1000, 500, 700, 30}, f.Zelle);
        EXPECT_FLOAT_EQ(r.X, f.R.X);
        EXPECT_FLOAT_EQ(r.Y, f.R.Y);
        EXPECT_FLOAT_EQ(r.Width, f.R.Width);
        EXPECT_FLOAT_EQ(r.Height, f.R.Height);
    }
}

TEST(KalFamPlaner, SeparatorsInTheGridsLook)
{
    TMalUmgebung umgebung(1, 2025);
    auto k = Anordnung(ktFamPlaner, false);
    // Both grids are hidden, yet their colour and thickness still style the separators: red
    // vertical, green horizontal.
    k->VGitter().SetAnzeigen(false);
    k->VGitter().SetFarbe(Rot);
    k->VGitter().SetDicke(6);
    k->HGitter().SetAnzeigen(false);
    k->HGitter().SetFarbe(Gruen);
    k->HGitter().SetDicke(6);
    const TGemalt bild(*k, 3500 + 2 * Rand, 3200 + 2 * Rand);
    // After the date column, through the header and the days.
    EXPECT_EQ(bild.Pixel(Rand + 700, Rand + 50), Rot);
    EXPECT_EQ(bild.Pixel(Rand + 700, Rand + 1600), Rot);
    // Above the month, across the member columns.
    EXPECT_EQ(bild.Pixel(Rand + 2000, Rand + 100), Gruen);
    // No grid between the members nor between the days.
    EXPECT_EQ(bild.Pixel(Rand + 1400, Rand + 1600), Weiss);
    // x 1400 is the border between the first two member columns of 700, and y 300 the border
    // between the second and third day rows.
    EXPECT_EQ(bild.Pixel(Rand + 2000, Rand + 300), Weiss);
}

TEST(KalFamPlaner, MonthColumnRunsUpwardsBesideTheMonth)
{
    TMalUmgebung umgebung(1, 2025);
    auto k = Anordnung(ktFamPlaner, false);
    TFamPlanerInfos& p = k->FamPlaInfos();
    p.SetZeigeMonat(fpzmSpalte);
    p.MonFuellung().Reset(Gelb, true);
    const TGemalt bild(*k, 3600 + 2 * Rand, 3200 + 2 * Rand);
    // The same 3600 wide split as the month column case of the sizes table.
    EXPECT_FLOAT_EQ(p.AktMonWidth(), 600);
    // The fill spans the month's rows below the header, not the header.
    EXPECT_EQ(bild.Pixel(Rand + 30, Rand + 120), Gelb);
    EXPECT_EQ(bild.Pixel(Rand + 30, Rand + 3180), Gelb);
    EXPECT_NE(bild.Pixel(Rand + 30, Rand + 50), Gelb);
    // The name stands turned: its pixels reach further down than across.
    int links = 600, rechts = 0, oben = 3200, unten = 0;
    // The scan stays 10 units inside the column and below the header, sampling every second unit;
    // any non-yellow pixel there widens the box.
    for (int y = 110; y < 3190; y += 2)
        for (int x = 10; x < 590; x += 2)
            if (bild.Pixel(Rand + x, Rand + y) != Gelb) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    ASSERT_LT(links, rechts);
    // An upright name makes its box more than twice as high as it is wide.
    EXPECT_GT(unten - oben, 2 * (rechts - links));
}

TEST(KalFamPlaner, VacationsInTheirPlaceOfTheColumnsCells)
{
    TMalUmgebung umgebung(1, 2025);
    // A vacation from 3 to 5 January 2025 in blue for the group goes into the global list, with
    // both dates set before UpdateStartEnde.
    InitUrlaube();
    TTerminGruppe* anna = TerminGruppen->AddGruppe(QStringLiteral("Anna"));
    auto info = std::make_unique<TUrlaubInfo>(anna, ukUrlaub1);
    info->SetStartDate(EncodeDate(2025, 1, 3));
    info->SetEndeDate(EncodeDate(2025, 1, 5));
    info->SetBrutto(false);
    info->SetFarbe(Blau);
    info->UpdateStartEnde();
    Urlaube->AddInfo(std::move(info));
    {
        auto k = Anordnung(ktFamPlaner, false);
        // Both columns hold the group, but only column 0 is told to use it.
        for (int i = 0; i < 2; ++i) {
            k->FamPlaInfos().Spalte(i).SetGruppe(anna);
            k->FamPlaInfos().Spalte(i).SetVerwGruppe(i == 0);
        }
        // Saturdays get a background in every column, under the vacations.
        k->FamPlaInfos().SetZeiFuellen(true);
        k->FamPlaInfos().ZeiFuellung().SetFuellArt(zfaWieAngegeben);
        k->FamPlaInfos().ZeiFuellung().FuellungSa().Reset(Rot, true);
        const TGemalt bild(*k, 3500 + 2 * Rand, 3200 + 2 * Rand);
        // Rows start below the header of 100, one per day, so y 450 is 4 January, a Saturday in
        // 2025. Columns of 700 follow the date column, so x 1250 lies in column 0, 1450 in column
        // 1 and 2150 in column 2.
        EXPECT_EQ(bild.Pixel(Rand + 1450, Rand + 450), Rot);
        EXPECT_EQ(bild.Pixel(Rand + 2150, Rand + 450), Rot);
        EXPECT_EQ(bild.Pixel(Rand + 1250, Rand + 450), Rot);
        EXPECT_NE(bild.Pixel(Rand + 2150, Rand + 650), Rot);
        // x 1350 is column 0's last unit, 1300 to 1400, which is the default info place. The y
        // values lie in the rows of the 3rd, 4th and 5th, and on the Saturday the blue covers the
        // red.
        for (const int y : {305, 450, 595})
            EXPECT_EQ(bild.Pixel(Rand + 1350, Rand + y), Blau) << y;
        // Not in the 6th's row, nor in the other unit columns, nor in a
        // column that does not show its group.
        for (const auto& [x, y] : {std::pair{1350, 620}, {1350, 250}, {1250, 450}, {2050, 450}})
            EXPECT_NE(bild.Pixel(Rand + x, Rand + y), Blau) << x << "," << y;
    }
    TerminGruppen->DelGruppe(anna);
    DoneUrlaube();
}

}  // namespace
