/*
 * Checks calendar arrangements by painting them and reading days, fills, text and cell corners
 * back from the image. Each case sets the shown month with TMalUmgebung, makes an arrangement with
 * Anordnung, applies its setters, and only then paints it through TGemalt. The painted object
 * answers TagIn for the day in a cell (0 when the cell is empty), Pixel for a colour, HatText for
 * text in a rectangle, and Ecke for a day's corner (X of -1 when the day is not painted). Most of
 * the expected numbers follow from the weekday of the 1st and the length of the month.
 */
#include "calendar/tests/kal_mal_hilfen.h"

#include <gtest/gtest.h>

namespace {

// ------------------------------------------------- month block, 5 rows

TEST(KalMonatBlock, DoubledDaysByRule)
{
    // One table row: a month, a doubling rule and a row count, with the expected day in chosen
    // cells and the days that must not get a cell of their own.
    struct TFall {
        const char* Name;
        uint16_t Monat, Jahr;
        TTageDoppelt Regel;
        int Zeilen;
        // Expected day in cells (c, r); 0 for a cell without a day.
        std::vector<std::tuple<int, int, int>> Zellen;
        // Days no cell holds.
        std::vector<int> Fehlen;
    };
    // March 2025 starts on a Saturday (column 5) and has 31 days, so 5 + 31 = 36 cells do not fit
    // in 35. One day therefore shares a cell. With tdEnde, 31 shares with 24 in (0,4). With
    // tdAnfang, 1 and 2 share with 8 and 9, so row 0 runs from 3 to 9. June 2025 starts on a
    // Sunday with 30 days, so one day doubles. The auto rules pick the 1st with the 8th or the
    // 30th with the 23rd. Six rows hold all 36 cells, so nothing doubles.
    const TFall faelle[] = {
        {"March, end", 3, 2025, tdEnde, 5, {{5, 0, 1}, {0, 4, 24}, {6, 4, 30}, {0, 0, 0}}, {31}},
        {"March, start", 3, 2025, tdAnfang, 5, {{0, 0, 3}, {5, 0, 8}, {6, 0, 9}, {0, 4, 31}, {1, 4, 0}}, {1, 2}},
        {"June, auto start", 6, 2025, tdAutoA, 5, {{0, 0, 2}, {6, 0, 8}, {0, 4, 30}}, {1}},
        {"June, auto end", 6, 2025, tdAutoE, 5, {{6, 0, 1}, {0, 4, 23}, {1, 4, 24}, {6, 4, 29}}, {30}},
        {"June, end", 6, 2025, tdEnde, 5, {{0, 4, 23}, {1, 4, 24}}, {30}},
        {"six rows never double", 3, 2025, tdEnde, 6, {{5, 0, 1}, {0, 5, 31}}, {}},
    };
    // SCOPED_TRACE tags every failure with the case name, since all cases share one test.
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TMalUmgebung umgebung(f.Monat, f.Jahr);
        auto k = Anordnung(ktMonatBlock1);
        k->SetTageDoppelt(f.Regel);
        k->SetZeilen(f.Zeilen);
        // The sixth row gets 300 extra pixels, the same height as each of the five rows in the
        // other cases.
        const TGemalt bild(*k, 2804, 1804 + (f.Zeilen == 6 ? 300 : 0));
        for (const auto& [c, r, tag] : f.Zellen)
            EXPECT_EQ(bild.TagIn(c, r), tag) << c << "," << r;
        // A doubled day may only show inside another day's cell, so every cell of every row is
        // scanned for it.
        for (int fehlt : f.Fehlen)
            for (int r = 0; r < f.Zeilen; ++r)
                for (int c = 0; c < 7; ++c)
                    EXPECT_NE(bild.TagIn(c, r), fehlt);
    }
}

// Two days in one cell are written with the smaller first, as in 1/8 for the pair (8, 1). A second
// day of 0 means the cell holds one day.
TEST(KalMonatBlock, TwoDaysShowBothNumbers)
{
    auto k = Anordnung(ktMonatBlock1);
    EXPECT_EQ(k->GetDatumText(24, 31), QStringLiteral("24/31"));
    EXPECT_EQ(k->GetDatumText(8, 1), QStringLiteral("1/8"));
    EXPECT_EQ(k->GetDatumText(9, 2), QStringLiteral("2/9"));
    EXPECT_EQ(k->GetDatumText(23, 30), QStringLiteral("23/30"));
    EXPECT_EQ(k->GetDatumText(5, 0), QStringLiteral("5"));
    // With tfZahl0, days get two digits, and a cell without a day shows question marks.
    k->SetTagDaFormat(tfZahl0);
    EXPECT_EQ(k->GetDatumText(8, 1), QStringLiteral("01/08"));
    EXPECT_EQ(k->GetDatumText(0, 0), QStringLiteral("??"));
}

TEST(KalMonatBlock, DynamicRowsAndRowHeaders)
{
    {
        // February 2027 starts on a Monday and has 28 days, so it needs exactly four rows.
        TMalUmgebung umgebung(2, 2027);
        auto k = Anordnung(ktMonatBlock1);
        // With dynamic row height, the days area holds only the rows the month needs, here 4 ×
        // 360.
        k->SetDynZeilenHoehe(true);
        const TGemalt bild(*k, 2804, 1804);
        EXPECT_FLOAT_EQ(k->TageRect().Height, 4 * 360.0f);
        EXPECT_EQ(bild.TagIn(0, 0), 1);
        EXPECT_EQ(bild.TagIn(6, 3), 28);
    }
    {
        // December 2024 starts with the 2nd; the week numbers of the rows
        // come from their Mondays.
        TMalUmgebung umgebung(12, 2024);
        // With tdAutoA, the Sunday 1st doubles with the 8th, so the Mondays 2, 9, 16, 23 and 30
        // open the five rows. 30 December 2024 already falls in week 1 of 2025.
        auto k = Anordnung(ktMonatBlock1);
        k->SetZeKopf(true);
        k->SetTageDoppelt(tdAutoA);
        const TGemalt bild(*k, 2804, 1804);
        const int wochen[] = {49, 50, 51, 52, 1};
        for (int r = 0; r < 5; ++r) {
            const int tag = bild.TagIn(0, r);
            EXPECT_EQ(tag, 2 + 7 * r);
            EXPECT_EQ(KalenderWoche(uint16_t(tag), 12, 2024), wochen[r]);
            const TGPRectF& b = k->TageRect();
            // Looks for the row's week number in the header strip left of the days area. The strip
            // is inset by 4 pixels on each side and is one cell high.
            EXPECT_TRUE(bild.HatText(2, int(b.Y + float(r) * k->ZeilenHoehe()) + 4, int(b.X) - 4,
                                     int(k->ZellenHoehe()) - 8, Weiss))
                << r;
        }
    }
}

TEST(KalMonatBlock, HolidayFillsByKindOfDay)
{
    // May 2024 starts on a Wednesday (column 2). Cells are 400 × 300, below a 300-pixel header and
    // a 2-pixel border.
    TMalUmgebung umgebung(5, 2024);
    auto k = Anordnung(ktMonatBlock1);
    // The four fills are taken here as weekday green, Saturday yellow, Sunday blue and holiday
    // red, as the probes below expect.
    KomplettFuellungen(*k, Gruen, Gelb, Blau, Rot);
    const TGemalt bild(*k, 2804, 1804);
    struct TProbe {
        int C, R;
        ARGB Farbe;
    };
    // A holiday on a Sunday (19 May) takes the holiday fill instead of the Sunday fill. Cells
    // without a day stay white.
    const TProbe proben[] = {
        {2, 0, Rot},   {3, 1, Rot},   {6, 2, Rot},   {0, 3, Rot},   // 1, 9, 19 (Sunday), 20 May
        {3, 0, Gruen}, {3, 4, Gruen},                                // 2 and 30 May
        {5, 0, Gelb},  {6, 0, Blau},                                 // 4 and 5 May
        {0, 0, Weiss}, {1, 0, Weiss}, {5, 4, Weiss},                 // no day
    };
    // Each probe reads 40 pixels right of and 30 pixels below the cell's top-left corner, well
    // inside the fill.
    for (const TProbe& p : proben)
        EXPECT_EQ(bild.Pixel(2 + 400 * p.C + 40, 302 + 300 * p.R + 30), p.Farbe) << p.C << "," << p.R;
    // The point (1002, 452) is the middle of column 2, row 0, which holds 1 May. There is one cell
    // entry per day of the month.
    EXPECT_EQ(k->ZellInfos().FindZelle({2 + 800 + 200, 302 + 150}), EncodeDate(2024, 5, 1));
    EXPECT_EQ(k->ZellInfos().Count(), 31);
}

TEST(KalMonatBlock, LeapFebruary)
{
    // February 2032 starts on a Sunday (column 6) and has 29 days: 6 + 29 = 35 cells, five full
    // rows with nothing doubled.
    TMalUmgebung umgebung(2, 2032);
    auto k = Anordnung(ktMonatBlock1);
    k->SetZeKopf(true);
    const TGemalt bild(*k, 2804, 1804);
    EXPECT_EQ(bild.TagIn(6, 0), 1);
    EXPECT_EQ(bild.TagIn(0, 1), 2);
    EXPECT_EQ(bild.TagIn(6, 4), 29);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(bild.TagIn(c, 0), 0) << c;
    // Row headers 5 to 9: the first from the 1st, the others from the
    // Mondays.
    EXPECT_EQ(KalenderWoche(1, 2, 2032), 5);
    // Rows 1 to 4 start on the Mondays 2, 9, 16 and 23, which are weeks 6 to 9.
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(KalenderWoche(uint16_t(bild.TagIn(0, r)), 2, 2032), 5 + r);
    k->SetKWPraefix(true);
    bool hat = false;
    // With the prefix on, only the first day of a row's week gives the week text. Tuesday 3 to
    // Sunday 8 give an empty string.
    EXPECT_EQ(k->GetInhaltText(tiKalWoche, 2, 2, 2032, 0, false, hat), QStringLiteral("KW 6"));
    for (uint16_t tag = 3; tag <= 8; ++tag)
        EXPECT_TRUE(k->GetInhaltText(tiKalWoche, tag, 2, 2032, 0, false, hat).isEmpty()) << tag;
}

// ------------------------------------------------------ other arrangements

TEST(KalAnordnungen, DaysInTheirCells)
{
    // One table row: an arrangement type, its setters, the number of columns expected across the
    // days area, and the day in chosen cells.
    struct TFall {
        const char* Name;
        TKalenderType Typ;
        uint16_t Monat, Jahr;
        std::function<void(TFeldKalender&)> Setzen;
        int Spalten;  // columns of the block, 0 not checked
        std::vector<std::tuple<int, int, int>> Zellen;
    };
    // Balanced two columns give the first column the odd extra day: 14/14 for 28 days, 16/15 for
    // 31 days, 15/14 for 29 days. Two right-aligned rows put 1 to 17 in the first row and push 18
    // to 31 to its right end, from column 3. The second half from the 17th has 15 days in 16
    // columns, so reversing it leaves column 0 empty. Weekday rows need 6 + 29 = 35 columns for
    // February 2032, 28 for February 2027, and 37 when forced.
    const TFall faelle[] = {
        {"two columns, February 2027", ktMonatSpalte2, 2, 2027, [](TFeldKalender& k) { k.SetM2SUmbruch(m2sAusgl); }, 2,
         {{0, 13, 14}, {1, 0, 15}, {1, 13, 28}, {0, 14, 0}}},
        {"two columns, March 2025", ktMonatSpalte2, 3, 2025, [](TFeldKalender& k) { k.SetM2SUmbruch(m2sAusgl); }, 2,
         {{0, 15, 16}, {1, 0, 17}, {1, 14, 31}, {1, 15, 0}}},
        {"two columns, February 2032", ktMonatSpalte2, 2, 2032, [](TFeldKalender& k) { k.SetM2SUmbruch(m2sAusgl); }, 2,
         {{0, 14, 15}, {1, 0, 16}, {1, 13, 29}, {1, 14, 0}}},
        {"two rows, right", ktMonatZeile2, 3, 2025, [](TFeldKalender& k) { k.SetM2ZAusr(m2zRechts); }, 17,
         {{16, 0, 17}, {3, 1, 18}, {2, 1, 0}, {16, 1, 31}}},
        {"second half from the 17th", ktHalberMonat, 3, 2025,
         [](TFeldKalender& k) {
             k.SetHMHaelfte2(true);
             k.SetHM2Ab17(true);
             k.SetHM2Immer16(true);
         },
         16, {{0, 0, 17}, {14, 0, 31}, {15, 0, 0}}},
        {"second half reversed", ktHalberMonat, 3, 2025,
         [](TFeldKalender& k) {
             k.SetHMHaelfte2(true);
             k.SetHM2Ab17(true);
             k.SetHM2Immer16(true);
             k.SetHMDrehen(true);
         },
         16, {{0, 0, 0}, {1, 0, 31}, {15, 0, 17}}},
        {"weekday rows, leap February", ktMonateHorz2, 2, 2032,
         [](TFeldKalender& k) {
             k.SetAnzMonate(1);
             k.SetMH2Immer37(false);
         },
         35, {}},
        {"weekday rows, February 2027", ktMonateHorz2, 2, 2027,
         [](TFeldKalender& k) {
             k.SetAnzMonate(1);
             k.SetMH2Immer37(false);
         },
         28, {}},
        {"weekday rows, always 37", ktMonateHorz2, 2, 2027, [](TFeldKalender& k) { k.SetAnzMonate(1); }, 37, {}},
        {"weekday columns", ktMonateVert2, 2, 2027,
         [](TFeldKalender& k) {
             k.SetAnzMonate(2);
             k.SetMV2Immer37(false);
         },
         2, {}},
        {"month block, weeks in columns", ktMonatBlock2, 2, 2027, [](TFeldKalender& k) { k.SetMB2Spalten(msNotwendig); },
         4, {{0, 0, 1}, {3, 6, 28}}},
        {"three rows", ktMonatZeile3, 3, 2025, [](TFeldKalender&) {}, 14, {{5, 0, 1}, {0, 1, 10}, {6, 2, 30}}},
        {"one column", ktMonatSpalte1, 2, 2027, [](TFeldKalender&) {}, 1, {{0, 0, 1}, {0, 27, 28}, {0, 28, 0}}},
        {"one row", ktMonatZeile1, 2, 2027, [](TFeldKalender&) {}, 31, {{0, 0, 1}, {27, 0, 28}, {28, 0, 0}}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TMalUmgebung umgebung(f.Monat, f.Jahr);
        auto k = Anordnung(f.Typ);
        f.Setzen(*k);
        const TGemalt bild(*k, 3704, 1804);
        if (f.Spalten > 0) {
            // Width of the days area divided by one column's width gives the column count,
            // allowing for rounding.
            EXPECT_NEAR(k->TageRect().Width / k->SpaltenBreite(), f.Spalten, 0.01);
        }
        for (const auto& [c, r, tag] : f.Zellen)
            EXPECT_EQ(bild.TagIn(c, r), tag) << c << "," << r;
    }
}

TEST(KalAnordnungen, MonthsCrossTheYearWithItsHolidays)
{
    TMalUmgebung umgebung(12, 2024);
    auto k = Anordnung(ktMonateHorz1);
    // Five months from December 2024 run to April 2025, one row each.
    k->SetAnzMonate(5);
    KomplettFuellungen(*k, Gruen, 0, 0, Rot);
    const TGemalt bild(*k, 3704, 1804);
    // December 2024 to April 2025, one row each.
    int oben = -1;
    // Each month's 1st must lie below the previous month's, so the rows go down in order.
    for (int r = 0; r < 5; ++r) {
        const TPoint ecke = bild.Ecke(EncodeDate(r == 0 ? 2024 : 2025, r == 0 ? 12 : r, 1));
        EXPECT_GT(ecke.Y, oben) << r;
        oben = ecke.Y;
    }
    // May 2025 is outside the five months and has no corner.
    EXPECT_EQ(bild.Ecke(EncodeDate(2025, 5, 1)).X, -1);
    // Easter Monday 2025 (21 April) is a holiday and is filled red. The 1st of April is a Tuesday,
    // a plain weekday.
    const TPoint ostermontag = bild.Ecke(EncodeDate(2025, 4, 21));
    const TPoint april = bild.Ecke(EncodeDate(2025, 4, 1));
    const TPoint weihnacht = bild.Ecke(EncodeDate(2024, 12, 25));
    EXPECT_EQ(bild.Pixel(ostermontag.X + 10, ostermontag.Y + 10), Rot);
    EXPECT_EQ(bild.Pixel(april.X + 10, april.Y + 10), Gruen);
    EXPECT_EQ(bild.Pixel(weihnacht.X + 10, weihnacht.Y + 10), Rot);
}

// ------------------------------------------------------------ year overview

TEST(KalJahresUebersicht, BlocksWeeksAndEmptyColumns)
{
    // January 2027 starts on a Friday. Weekday rows are 50 high from y = 102 (Monday), so Friday's
    // row starts at 302 and Thursday's at 252. Week columns are 200 wide from x = 102.
    TMalUmgebung umgebung(1, 2027);
    auto k = Anordnung(ktMonateBlock1);
    KomplettFuellungen(*k, Gruen, 0, 0, 0);
    const TGemalt bild(*k, 3304, 2104);
    // 1 January in the first week column, fifth row; the 31st of December
    // above it is not painted.
    EXPECT_EQ(bild.Pixel(102 + 100, 302 + 25), Gruen);
    EXPECT_EQ(bild.Pixel(102 + 100, 252 + 25), Weiss);
    EXPECT_EQ(k->ZellInfos().FindZelle({150, 320}), EncodeDate(2027, 1, 1));
    // February starts in its second column, its first and sixth empty.
    for (int y = 127; y < 450; y += 50) {
        EXPECT_EQ(bild.Pixel(1102 + 100, y), Weiss) << y;
        EXPECT_EQ(bild.Pixel(2102 + 100, y), Weiss) << y;
    }
    EXPECT_EQ(bild.Pixel(1302 + 100, 102 + 25), Gruen);
    EXPECT_EQ(k->ZellInfos().FindZelle({1350, 120}), EncodeDate(2027, 2, 1));
    // Block columns 1000, 1200 and 1000 wide; block rows 450 high, 100
    // apart: March in the third column, April in the second row.
    EXPECT_EQ(bild.Ecke(EncodeDate(2027, 3, 1)).X, 2302);
    // Block rows start 550 apart from y = 2: a 100-high head, then the days. 1 April 2027 is a
    // Thursday, three rows (150) down from the second block row's days. 1 December 2027 is a
    // Wednesday, 100 down in the fourth block row at 1652.
    EXPECT_EQ(bild.Ecke(EncodeDate(2027, 4, 1)).Y, 552 + 100 + 150);
    EXPECT_EQ(bild.Ecke(EncodeDate(2027, 12, 1)).Y, 1652 + 100 + 100);
    // January's five week numbers all show; February's first cell is empty.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(bild.HatText(102 + 200 * i + 4, 54, 192, 44, Weiss)) << i;
    EXPECT_FALSE(bild.HatText(1102 + 4, 54, 192, 44, Weiss));
    EXPECT_TRUE(bild.HatText(1302 + 4, 54, 192, 44, Weiss));
}

TEST(KalJahresUebersicht, MonthsRunIntoTheNextYear)
{
    // Starting in July 2024, the twelve blocks end with June 2025, so July 2025 has no corner.
    TMalUmgebung umgebung(7, 2024);
    auto k = Anordnung(ktMonateBlock1);
    KomplettFuellungen(*k, Gruen, 0, 0, Rot);
    const TGemalt bild(*k, 3304, 2104);
    EXPECT_GE(bild.Ecke(EncodeDate(2025, 6, 30)).X, 0);
    EXPECT_EQ(bild.Ecke(EncodeDate(2025, 7, 1)).X, -1);
    const TPoint ostermontag = bild.Ecke(EncodeDate(2025, 4, 21));
    const TPoint april = bild.Ecke(EncodeDate(2025, 4, 1));
    // April 2025 falls in the fourth block row (July–September, October–December, January–March,
    // April–June). Easter Monday is in its Monday row, the first, at 1652 + 100.
    EXPECT_EQ(ostermontag.Y, 1652 + 100);
    EXPECT_EQ(bild.Pixel(ostermontag.X + 20, ostermontag.Y + 20), Rot);
    EXPECT_EQ(bild.Pixel(april.X + 20, april.Y + 20), Gruen);
}

TEST(KalJahresUebersicht, OverlappingWeeksShareAColumn)
{
    TMalUmgebung umgebung(1, 2027);
    auto k = Anordnung(ktMonateBlock1);
    // With overlapping widths, a week that spans two months is drawn in one shared column. So
    // Friday 30 April and Saturday 1 May 2027 share an X value, one below the other.
    k->SetMB1SpaBreiten(sbUeberlappend);
    KomplettFuellungen(*k, Gruen, 0, 0, 0);
    const TGemalt bild(*k, 3304, 2104);
    const TPoint freitag = bild.Ecke(EncodeDate(2027, 4, 30));
    const TPoint samstag = bild.Ecke(EncodeDate(2027, 5, 1));
    ASSERT_GE(freitag.X, 0);
    EXPECT_EQ(freitag.X, samstag.X);
    EXPECT_GT(samstag.Y, freitag.Y);
    // The first row runs from 28 December 2026 to 31 March 2027: 14 week
    // columns, the first with 1 January in its fifth row.
    const TPoint neujahr = bild.Ecke(EncodeDate(2027, 1, 1));
    EXPECT_EQ(neujahr.X, 102);
    // 3200 pixels split over 14 week columns gives about 228.6 per column. Monday 4 January opens
    // the second column, near x 330.
    EXPECT_NEAR(bild.Ecke(EncodeDate(2027, 1, 4)).X, 102 + 3200 / 14, 1);
    EXPECT_EQ(bild.Pixel(neujahr.X + 20, neujahr.Y + 20), Gruen);
}

}  // namespace
