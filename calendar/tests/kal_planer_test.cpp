/*
 * Checks the month planner's layout and content. UpdateSizes on a bare TKalPlanerInfos splits a
 * rectangle into the row header column, day columns, date row, an optional month band and the
 * rows, for months side by side or stacked below each other. The painting tests confirm this by
 * where each date's cell starts, by fill colours, and by comparing text against a reference paint.
 * Other tests cover row header texts taken from the row's state, person or resource, row colours
 * that replace the entries' colours, and holidays that follow each month's own year. Tests using
 * the global person, resource or school holiday lists initialise them first and release them at
 * the end.
 */
#include "calendar/tests/kal_mal_hilfen.h"

#include "calendar/kal_planer_infos.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/termin_gruppen.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

namespace {

// Ecke scans the cell map every 8 units and then walks left and up to the cell's edge, so the
// expected corner is exact even between the grid points.
void PruefeEcke(const TGemalt& Bild, TDateTime Datum, int X, int Y)
{
    const TPoint ecke = Bild.Ecke(Datum);
    EXPECT_EQ(ecke.X, X);
    EXPECT_EQ(ecke.Y, Y);
}

TEST(KalPlaner, Sizes)
{
    struct TFall {
        const char* Name;
        int32_t Monate, Monat;
        bool Vert, Band;
        TSpZeGroesse ZeK, Dat, Mon;
        float HTL, W, H;
        float Spa, ZeKW, Zei, DatH, MonH, BlkW;
    };
    // Side by side, the row header of 100 and the 90 days of January to March fill 9100, and a
    // January block is 31 × 100. Stacked below, every block is 31 columns wide (3400 = 300 +
    // 3100), so April's block still measures 3100, while a single month keeps its 30 days (300 +
    // 3000). Two blocks of 600 fill 1200, and the own separator adds 10. With all sizes fixed, the
    // band takes 50 and the date row 100, leaving 1000 for rows of 250.
    const TFall faelle[] = {
        {"side by side, equal header", 3, 1, false, false, szgGleich, szgGleich, szgGleich, 0, 9100, 500, 100, 100,
         100, 100, 0, 3100},
        {"below, band and date equal", 2, 4, true, true, szgFest, szgGleich, szgGleich, 0, 3400, 1200, 100, 300, 100,
         100, 100, 3100},
        {"single month below", 1, 4, true, false, szgFest, szgGleich, szgGleich, 0, 3300, 500, 100, 300, 100, 100, 0,
         3000},
        {"own separator", 2, 4, true, true, szgFest, szgGleich, szgGleich, 10, 3400, 1210, 100, 300, 100, 100, 100,
         3100},
        {"band and date set", 1, 1, false, true, szgFest, szgFest, szgFest, 0, 3400, 1150, 100, 300, 250, 100, 50,
         3100},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TKalPlanerInfos p;
        p.SetMonate(f.Monate);
        p.SetMonateVert(f.Vert);
        p.SetZeigeMonat(f.Band);
        p.SetZeKGroesse(f.ZeK);
        p.SetDatGroesse(f.Dat);
        p.SetMonGroesse(f.Mon);
        // The fixed month height of 50 only shows in the last case, the only one whose band size
        // is szgFest.
        p.SetMonFest(50);
        p.SetHTLVwDicke(f.HTL > 0);
        p.SetHTLDicke(f.HTL);
        p.UpdateSizes({0, 0, f.W, f.H}, f.Monat, 2025);
        EXPECT_FLOAT_EQ(p.AktSpaWidth(), f.Spa);
        EXPECT_FLOAT_EQ(p.AktZeKWidth(), f.ZeKW);
        EXPECT_FLOAT_EQ(p.AktZeiHeight(), f.Zei);
        EXPECT_FLOAT_EQ(p.AktDatHeight(), f.DatH);
        EXPECT_FLOAT_EQ(p.AktMonHeight(), f.MonH);
        EXPECT_FLOAT_EQ(p.MonBlkWidth(f.Monat, 2025), f.BlkW);
    }
}

TEST(KalPlaner, MonthsSideBySideRunOneAfterTheOther)
{
    TMalUmgebung umgebung(1, 2025);
    auto k = Anordnung(ktMonPlaner);
    k->KalPlaInfos().SetMonate(3);
    k->KalPlaInfos().SetZeKGroesse(szgGleich);
    const TGemalt bild(*k, 9100 + 2 * Rand, 1000 + 2 * Rand);
    EXPECT_FLOAT_EQ(k->KalPlaInfos().AktSpaWidth(), 100);
    // The row header takes the first 100. February starts after January's 31 columns, at 100 +
    // 3100, and 31 March, the 90th day, at 100 + 89 × 100.
    PruefeEcke(bild, EncodeDate(2025, 1, 1), Rand + 100, Rand);
    PruefeEcke(bild, EncodeDate(2025, 2, 1), Rand + 3200, Rand);
    PruefeEcke(bild, EncodeDate(2025, 3, 31), Rand + 9000, Rand);
}

TEST(KalPlaner, MonthsBelowHaveThirtyOneColumns)
{
    for (const int monate : {1, 2}) {
        SCOPED_TRACE(monate);
        TMalUmgebung umgebung(4, 2025);
        auto k = Anordnung(ktMonPlaner);
        TKalPlanerInfos& p = k->KalPlaInfos();
        p.SetMonate(monate);
        p.SetMonateVert(true);
        p.SetDatGroesse(szgGleich);
        p.SetHTLVwDicke(true);
        p.SetHTLDicke(10);
        p.SetHTLVwFarbe(true);
        p.SetHTLFarbe(Blau);
        k->HGitter().SetAnzeigen(false);
        // Empty cells are filled red in every case, which marks cells that hold no day.
        k->SetLZFuellen(true);
        k->LZFuellung().SetFuellArt(zfaImmer);
        k->LZFuellung().Fuellung().Reset(Rot, true);
        // Each block is 600 high, five rows of 120 with the date row sized like the others, and
        // the separator of 10 lies between two blocks.
        const int hoehe = 600 * monate + 10 * (monate - 1);
        const TGemalt bild(*k, 3400 + 2 * Rand, hoehe + 2 * Rand);
        if (monate == 1) {
            // Only April's 30 days, and no separator above it.
            EXPECT_FLOAT_EQ(p.AktSpaWidth(), 3100.0f / 30);
            for (const int x : {50, 150, 250})
                EXPECT_NE(bild.Pixel(Rand + x, Rand + 4), Blau);
            continue;
        }
        EXPECT_FLOAT_EQ(p.AktSpaWidth(), 100);
        EXPECT_FLOAT_EQ(p.AktZeiHeight(), 120);
        // April's day 31 is an empty cell in the date row and every row.
        for (int z = 0; z < 5; ++z)
            EXPECT_EQ(bild.Pixel(Rand + 300 + 3050, Rand + 120 * z + 60), Rot) << z;
        // x 3250 is the 30th column, which April fills.
        EXPECT_NE(bild.Pixel(Rand + 300 + 2950, Rand + 180), Rot);
        // May's day 31 holds a day.
        EXPECT_NE(bild.Pixel(Rand + 300 + 3050, Rand + 610 + 180), Rot);
        // May's block starts at 610, after April's 600 and the separator of 10.
        PruefeEcke(bild, EncodeDate(2025, 5, 31), Rand + 3300, Rand + 610);
        // The separator above May, across the header column too.
        EXPECT_EQ(bild.Pixel(Rand + 150, Rand + 605), Blau);
        EXPECT_EQ(bild.Pixel(Rand + 2000, Rand + 605), Blau);
    }
}

TEST(KalPlaner, RowHeaderTexts)
{
    // The person and the resource go into the global lists, created here and released at the end.
    InitPersonen();
    InitRessourcen();
    auto person = std::make_unique<TPersonInfo>(TerminGruppen->Standard());
    person->SetAnzeige(QStringLiteral("Eva Muster"));
    person->SetKuerzel(QStringLiteral("EM"));
    TPersonInfo* eva = Personen->AddPerson(std::move(person));
    auto ressource = std::make_unique<TRessource>(TerminGruppen->Standard());
    ressource->SetName(QStringLiteral("Beamer"));
    ressource->SetKuerzel(QStringLiteral("BM"));
    TRessource* beamer = Ressourcen->AddInfo(std::move(ressource));
    struct TFall {
        TKalPlanerInh Inhalt;
        bool Kuerzel;
        const char* Text;
        const char* Erwartet;
    };
    const TFall faelle[] = {
        {kpiSchulfereien, true, "", "BY"},
        {kpiSchulfereien, false, "", "Bayern"},
        {kpiSchulfereien, true, "Süden", "Süden"},
        {kpiPersZeitplan, true, "", "EM"},
        {kpiPersResBeleg, false, "", "Eva Muster"},
        {kpiResBelgung, true, "", "BM"},
        {kpiResBelgung, false, "", "Beamer"},
        {kpiLeer, false, "", ""},
    };
    TKalPlanerInfos p;
    TKalPlaZeile& zeile = p.Zeile(0);
    // One row holds a state, a person and a resource at once; the content type picks which of them
    // the header reads.
    zeile.SetBundesland(DE_BY);
    zeile.SetPersonInfo(eva);
    zeile.SetRessource(beamer);
    // SetZekText runs in every case, so one case's own text is cleared before the next. An own
    // text wins over the short form.
    for (const TFall& f : faelle) {
        p.SetKalPlanerInh(f.Inhalt);
        p.SetZeigeKuerzel(f.Kuerzel);
        zeile.SetZekText(QString::fromUtf8(f.Text));
        EXPECT_EQ(p.ZeKopfText(zeile), QString::fromUtf8(f.Erwartet)) << f.Inhalt << f.Kuerzel;
    }
    DoneRessourcen();
    DonePersonen();
}

TEST(KalPlaner, EachBlockBelowHasItsOwnMonthAndYear)
{
    TMalUmgebung umgebung(12, 2024);
    auto k = Anordnung(ktMonPlaner);
    TKalPlanerInfos& p = k->KalPlaInfos();
    // DaKText joins the month's name and the year with a space.
    EXPECT_EQ(p.DaKText(QStringLiteral("Dezember"), 2024), QStringLiteral("Dezember 2024"));
    p.SetMonate(2);
    p.SetMonateVert(true);
    p.SetDatGroesse(szgGleich);
    k->HGitter().SetAnzeigen(false);
    k->VGitter().SetAnzeigen(false);
    const int w = 3400 + 2 * Rand;
    const int h = 1200 + 2 * Rand;
    const TGemalt bild(*k, w, h);
    // The corner beside January, drawn alone for comparison.
    const TGPRectF ecke{Rand, Rand + 600, p.AktZeKWidth(), p.AktDatHeight()};
    const auto vergleich = [&](const QString& Text) {
        // The reference is as large as the painting, so both share coordinates; the count skips 4
        // units at each edge of the corner.
        TGPBitmap ref(w, h);
        TMyGraphics g(&ref);
        g.Clear(Weiss);
        p.DrawInfoText(g, TFontInfo(k->MonatFontInfo(), k->TextFontInfo()), Text, ecke, p.DaKHorzAusr(),
                       p.DaKVertAusr(), 0);
        int anders = 0;
        for (int y = int(ecke.Y) + 4; y < int(ecke.Y + ecke.Height) - 4; ++y)
            for (int x = int(ecke.X) + 4; x < int(ecke.X + ecke.Width) - 4; ++x) {
                ARGB c = 0;
                ref.GetPixel(x, y, c);
                anders += c != bild.Pixel(x, y);
            }
        return anders;
    };
    // The January block below the December 2024 one must show 2025, not the first month's year.
    EXPECT_EQ(vergleich(QStringLiteral("Januar 2025")), 0);
    EXPECT_GT(vergleich(QStringLiteral("Januar 2024")), 0);
}

TEST(KalPlaner, RowColourReplacesTheEntriesColours)
{
    TMalUmgebung umgebung(3, 2025);
    // A school holiday from 3 to 5 March 2025 in green is entered for DE_BW into the global list.
    InitSchulferien();
    auto ferien = std::make_unique<TFerienInfo>(DE_BW);
    ferien->SetStartDate(EncodeDate(2025, 3, 3));
    ferien->SetEndeDate(EncodeDate(2025, 3, 5));
    ferien->SetBrutto(false);
    ferien->SetFarbe(Gruen);
    ferien->UpdateStartEnde();
    Schulferien->AddInfo(std::move(ferien));
    for (const bool fuellen : {true, false}) {
        auto k = Anordnung(ktSchulferien);
        // The property pages choose the content for the arrangement.
        k->KalPlaInfos().SetKalPlanerInh(kpiSchulfereien);
        TKalPlaZeile& zeile = k->KalPlaInfos().Zeile(0);
        // The holidays are entered for DE_BW, so the test stops unless the arrangement's first row
        // is set to that state.
        ASSERT_EQ(zeile.Bundesland(), DE_BW);
        zeile.SetFuellen(fuellen);
        zeile.SetFuellFarbe(Rot);
        k->HGitter().SetAnzeigen(false);
        const TGemalt bild(*k, 3400 + 2 * Rand, 1700 + 2 * Rand);
        // Row 0 below the date row; the 4th is the fourth day column.
        EXPECT_EQ(bild.Pixel(Rand + 300 + 350, Rand + 150), fuellen ? Rot : Gruen);
        EXPECT_EQ(bild.Pixel(Rand + 300 + 550, Rand + 150), Weiss);
    }
    DoneSchulferien();
}

TEST(KalPlaner, MonthsOfTheNextYearHaveItsHolidays)
{
    TMalUmgebung umgebung(12, 2024);
    auto k = Anordnung(ktMonPlaner);
    k->KalPlaInfos().SetMonate(5);
    // Normal days are green, Saturdays yellow, Sundays blue and holidays red.
    KomplettFuellungen(*k, Gruen, Gelb, Blau, Rot);
    // Five months from December 2024 make 31 + 31 + 28 + 31 + 30 = 151 day columns of 20 after the
    // row header of 300.
    const TGemalt bild(*k, 300 + 151 * 20 + 2 * Rand, 500 + 2 * Rand);
    const auto tag = [&](int Index) { return bild.Pixel(Rand + 300 + 20 * Index + 10, Rand + 6); };
    EXPECT_EQ(tag(24), Rot);                    // 25 December 2024
    EXPECT_EQ(tag(31 + 31 + 28 + 31 + 20), Rot);  // Easter Monday, 21 April 2025
    // 1 April was Easter Monday in 2024 but is an ordinary Tuesday in 2025. Green here shows the
    // holidays come from 2025, though the environment was set up for 2024.
    EXPECT_EQ(tag(31 + 31 + 28 + 31), Gruen);     // 1 April 2025, Easter Monday 2024
}

}  // namespace
