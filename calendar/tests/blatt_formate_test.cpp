/*
 * Checks how a calendar page is matched to a printing sheet: how many pages fit on a sheet and in
 * which orientation, which sheet is chosen by format or by fit, how the printable-area path splits
 * a page over smaller paper, and the pixel sizes of pictures. Each test creates a printer object
 * first. The code under test reads the offered sheets, margin, paper and orientation from it, so
 * it must exist while the calendar is asked.
 */
#include "calendar/blatt_formate.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"

#include <gtest/gtest.h>

namespace {

TEST(BlattFormateTest, PagesPerSheetAndOrientation)
{
    const TStandInPrinter printer;
    // Code is the raw result of SeitenProBlattCode, and Seiten is the pages per sheet the calendar
    // reports. Positive codes equal the page count, and 0 and 1 both mean one page. -1 and -2 give
    // 0.5 and 0.25, a page spread over two or four sheets.
    struct Case {
        TKalenderFormat Format;
        float Breite, Hoehe;  // kfSonder only
        TSheetSize Blatt;
        int32_t Code;
        float Seiten;
        TPrinterOrientation Ausrichtung;
    };
    const Case cases[] = {
        {kfDIN_A4_Querformat, 0, 0, ssDIN_A3, 2, 2, poPortrait},
        {kfDIN_A4_Hochformat, 0, 0, ssDIN_A2, 4, 4, poPortrait},
        {kfDIN_A3_Hochformat, 0, 0, ssDIN_A4, -1, 0.5f, poLandscape},
        {kfDIN_A3_Hochformat, 0, 0, ssDIN_A5, -2, 0.25f, poPortrait},
        {kfDIN_A3_Querformat, 0, 0, ssDIN_SRA3, 1, 1, poLandscape},
        {kfKuechenkalender1, 0, 0, ssDIN_A4, 0, 1, poLandscape},
        {kfTischkalender1, 0, 0, ssDIN_RA2, 12, 12, poLandscape},
        {kfDIN_A5_Querformat, 0, 0, ssDIN_A3P, 0, 1, poPortrait},
        {kfSonder, 1000, 1000, ssDIN_A4, 4, 4, poLandscape},
        {kfSonder, 1000, 1500, ssDIN_A4, 2, 2, poLandscape},
    };
    for (const Case& c : cases) {
        // Labels a failing case as format times 100 plus sheet, so format 3 on sheet 5 reads 305.
        SCOPED_TRACE(int(c.Format) * 100 + int(c.Blatt));
        auto kalender = NeuerKalender(c.Format);
        // The size columns are used only for kfSonder; other formats keep the size NeuerKalender
        // gave them.
        if (c.Format == kfSonder)
            kalender->SetSize(c.Breite, c.Hoehe);
        kalender->SetSelBlattFormat(c.Blatt);
        EXPECT_EQ(kalender->AktBlattFormat(), c.Blatt);
        // The code is computed from the calendar's own size cut to whole units, so any fraction is
        // dropped before the lookup.
        EXPECT_EQ(SeitenProBlattCode(c.Format, int32_t(kalender->Breite()), int32_t(kalender->Hoehe()), c.Blatt, false),
                  c.Code);
        EXPECT_EQ(kalender->SeitenProBlatt(), c.Seiten);
        // The orientation is that of the sheet: two landscape A4 pages on A3 expect a portrait
        // sheet.
        EXPECT_EQ(kalender->GetPageOrientation(), c.Ausrichtung);
    }
}

TEST(BlattFormateTest, DefaultSheetByFormatOrByFit)
{
    TStandInPrinter printer;
    // Here the sheet follows the format alone, whatever size is passed; kfUnbekannt has none and
    // yields ssUnknown.
    EXPECT_EQ(DefaultBlattFormat(kfKuechenkalender2, 990, 4200, true, false), ssDIN_A3);
    EXPECT_EQ(DefaultBlattFormat(kfDIN_A6_Querformat, 1480, 1050, true, false), ssDIN_A5);
    EXPECT_EQ(DefaultBlattFormat(kfUnbekannt, 1480, 1050, true, false), ssUnknown);

    struct Case {
        int32_t Breite, Hoehe;
        bool NurVerfuegbare;
        TSheetSize Blatt;
    };
    // With the last argument true the sheet is chosen by fit. RA4 holds 2150 x 3020 in either
    // orientation, and a slightly larger page needs SRA4. The available-only search falls back to
    // A3 while RA4 is not offered, and nothing holds 20000 x 3000.
    const Case cases[] = {
        {2150, 3020, false, ssDIN_RA4},
        {3020, 2150, false, ssDIN_RA4},
        {2200, 3070, false, ssDIN_SRA4},
        {2150, 3020, true, ssDIN_A3},
        {20000, 3000, false, ssUnknown},
    };
    for (const Case& c : cases) {
        // Labels a case as width times 10 plus the flag, so 2150 with true reads 21501.
        SCOPED_TRACE(c.Breite * 10 + c.NurVerfuegbare);
        EXPECT_EQ(DefaultBlattFormat(kfDIN_A4_Hochformat, c.Breite, c.Hoehe, c.NurVerfuegbare, true), c.Blatt);
    }
    // Offering RA4 on the printer makes the available-only search return it instead of A3.
    printer.Angeboten.insert(ssDIN_RA4);
    EXPECT_EQ(DefaultBlattFormat(kfDIN_A4_Hochformat, 2150, 3020, true, true), ssDIN_RA4);

    // The document: bleed added to the sheet picks the sheet by fit.
    auto kalender = NeuerKalender(kfDIN_A4_Hochformat);
    kalender->SetAnschnitte(true);
    kalender->SetSize(2150, 3020);
    kalender->SetSelBlattFormat(ssDIN_A3);
    // Selecting ssUnknown hands the choice to the fit, which with bleed on lands on RA4 for this
    // size.
    kalender->SetSelBlattFormat(ssUnknown);
    EXPECT_EQ(kalender->AktBlattFormat(), ssDIN_RA4);
    EXPECT_EQ(kalender->GetPageOrientation(), poPortrait);
    EXPECT_EQ(kalender->SeitenProBlatt(), 1.0f);

    // No sheet holds it: one page per sheet, never zero.
    kalender->SetSize(20000, 3000);
    kalender->SetSelBlattFormat(ssDIN_A3);
    kalender->SetSelBlattFormat(ssUnknown);
    EXPECT_EQ(kalender->AktBlattFormat(), ssUnknown);
    EXPECT_EQ(kalender->SeitenProBlatt(), 1.0f);
}

// The rectangles of the printable-area path after the page rectangle.
std::vector<TGPRectF> DruckRechtecke(const TLayoutKalender& Kalender)
{
    // The first four points are the page rectangle, and each later group of four is a printable
    // rectangle whose first and third points are opposite corners. The loop takes only full
    // groups, so 12 points give rectangles from points 4 and 8, and a partial tail is dropped.
    const std::vector<TGPPointF>& punkte = Kalender.Raender().Points();
    std::vector<TGPRectF> rechtecke;
    for (size_t i = 4; i + 3 < punkte.size(); i += 4)
        rechtecke.push_back(MakeRectF(punkte[i].X, punkte[i].Y, punkte[i + 2].X - punkte[i].X,
                                      punkte[i + 2].Y - punkte[i].Y));
    return rechtecke;
}

TEST(BlattFormateTest, PrintableAreaPathSpreadsAPageOverSmallerPaper)
{
    TStandInPrinter printer;
    // A 50-unit printer margin, which is why every expected rectangle starts at 50.
    printer.Rand = 50;
    struct Case {
        TKalenderFormat Format;
        TSheetSize Papier;
        TPrinterOrientation Ausrichtung;
        std::vector<std::pair<float, float>> Ecken;
        float Breite, Hoehe;
    };
    // Ecken lists each expected rectangle's top-left corner, and Breite and Hoehe give the size
    // all of them share. An A3 page on A5 gives a 2 x 2 grid; on A4 it gives two rectangles.
    const Case cases[] = {
        {kfDIN_A3_Hochformat, ssDIN_A5, poPortrait,
         {{50, 50}, {1535, 50}, {50, 2150}, {1535, 2150}}, 1380, 2000},
        {kfDIN_A3_Querformat, ssDIN_A5, poLandscape,
         {{50, 50}, {2150, 50}, {50, 1535}, {2150, 1535}}, 2000, 1380},
        {kfDIN_A3_Hochformat, ssDIN_A4, poLandscape, {{50, 50}, {50, 2150}}, 2870, 2000},
        {kfDIN_A4_Querformat, ssDIN_A5, poPortrait, {{50, 50}, {1530, 50}}, 1380, 2000},
        {kfDIN_A4_Hochformat, ssUnknown, poLandscape, {{50, 50}, {50, 1530}}, 0, 0},
        // The paper is the sheet: its printable rectangle.
        {kfDIN_A4_Querformat, ssDIN_A4, poPortrait, {{50, 50}}, 2000, 2870},
        // A larger paper: the page inside the printer's margins.
        {kfDIN_A5_Hochformat, ssDIN_A4, poPortrait, {{50, 50}}, 1380, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Format) * 100 + int(c.Papier));
        printer.Papier = c.Papier;
        // The orientation is reset before and after creating the calendar, so the one checked
        // afterwards is what the print-area call set.
        printer.SetOrientation(poPortrait);
        auto kalender = NeuerKalender(c.Format);
        printer.SetOrientation(poPortrait);
        kalender->GetDruckbereich();
        const std::vector<TGPRectF> rechtecke = DruckRechtecke(*kalender);
        ASSERT_EQ(rechtecke.size(), c.Ecken.size());
        // The orientation is checked for every case except A4 paper with a single rectangle.
        if (c.Papier != ssDIN_A4 || c.Ecken.size() > 1) {
            EXPECT_EQ(printer.Orientation(), c.Ausrichtung);
        }
        // Paper of no listed format has no printable rectangle to check.
        for (size_t i = 0; i < rechtecke.size() && c.Breite > 0; ++i) {
            EXPECT_FLOAT_EQ(rechtecke[i].X, c.Ecken[i].first);
            EXPECT_FLOAT_EQ(rechtecke[i].Y, c.Ecken[i].second);
            EXPECT_FLOAT_EQ(rechtecke[i].Width, c.Breite);
            EXPECT_FLOAT_EQ(rechtecke[i].Height, c.Hoehe);
        }
    }
}

TEST(BlattFormateTest, PicturePixelSizes)
{
    struct Case {
        TKalenderFormat Format;
        TGPSize Druck, Gross, Klein;
    };
    // Druck is the page in print pixels. Gross and Klein scale it so the longer side is 2048 and
    // 400 in every case, with the shorter side following the aspect: 4961 against 7016 becomes
    // 1448 and 283.
    const Case cases[] = {
        {kfDIN_A1_Hochformat, {7016, 9934}, {1447, 2048}, {283, 400}},
        {kfDIN_A4_Querformat, {7016, 4961}, {2048, 1448}, {400, 283}},
        {kfDIN_A6_Hochformat, {2481, 3497}, {1453, 2048}, {284, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Format));
        auto kalender = NeuerKalender(c.Format);
        const TGPSize druck = kalender->GetBmpPrintSize();
        EXPECT_EQ(druck.Width, c.Druck.Width);
        EXPECT_EQ(druck.Height, c.Druck.Height);
        EXPECT_EQ(kalender->GetBmpLargeSize().Width, c.Gross.Width);
        EXPECT_EQ(kalender->GetBmpLargeSize().Height, c.Gross.Height);
        EXPECT_EQ(kalender->GetBmpSmallSize().Width, c.Klein.Width);
        EXPECT_EQ(kalender->GetBmpSmallSize().Height, c.Klein.Height);
    }
}

}  // namespace
