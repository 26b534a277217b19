/*
 * Drives whole print runs through the print fixture. Each test builds a calendar, confirms the
 * print dialog after chosen clicks and runs the month, week, book or booklet routine. It then
 * inspects the recorded jobs, their page texts and rendered images, and the Gemalt log of painted
 * pages. Jobs pile up within a test, so later checks index past the earlier ones. Pixel probes
 * take positions in tenths of a millimetre and compare colours with the marker colours of the
 * title, special and month pages.
 */
#include "print_fixture.h"

#include "controls/info_label.h"
#include "controls/my_button_controls.h"
#include "decoration/fill_info.h"
#include "document/document_state.h"
#include "output/print/ausgabe_zustand.h"

#include <QListWidget>

namespace {

using DruckRoutinenTest = DruckTest;

// Expected month captions for 2021 with both ends included, walking forward or backward, so
// Monate(12, 1) yields December down to January.
QStringList Monate(int Von, int Bis)
{
    QStringList monate;
    const int schritt = Von <= Bis ? 1 : -1;
    for (int m = Von;; m += schritt) {
        monate.append(QStringLiteral("%1 2021").arg(MonatsnameDeutsch(m, false)));
        if (m == Bis)
            break;
    }
    return monate;
}

// Something printed in the rectangle (tenths of a millimetre) of a 20 dpi page.
bool Bedruckt(const QImage& Bild, float X, float Y, float W, float H)
{
    // Samples every 10 tenths of a millimetre and maps each sample to a pixel by / 254 * 20, so X
    // = 400 lands on pixel 31. A grey value below 200 counts as ink.
    for (float y = Y; y < Y + H; y += 10)
        for (float x = X; x < X + W; x += 10)
            if (qGray(Bild.pixel(int(x / 254 * 20), int(y / 254 * 20))) < 200)
                return true;
    return false;
}

TEST_F(DruckRoutinenTest, MonthPagesInOneJobForwardAndBackward)
{
    // A fold-over calendar with title and special page gives 14 pages: the title, twelve months
    // and the special page.
    NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    Bestaetigen();
    DruckeMonatsKalender(*P);
    ASSERT_EQ(Jobs->size(), 1u);
    const QString vorwaerts = Jobs->at(0).Datei;
    EXPECT_EQ(Titel(vorwaerts), QStringLiteral("Klappkalender"));
    EXPECT_EQ(Seiten(vorwaerts), 14);
    EXPECT_EQ(Texte(vorwaerts),
              QStringList{QStringLiteral("Titelseite")} + Monate(1, 12) + QStringList{QStringLiteral("Sonderseite")});

    // Reversed order keeps a single job but paints the special page first, so Gemalt[1] is page 12
    // and the title comes last at index 13.
    Gemalt.clear();
    Bestaetigen([](TDlgDrucken& D) { D.RBUmgekehrt->click(); });
    DruckeMonatsKalender(*P);
    ASSERT_EQ(Jobs->size(), 2u);
    EXPECT_EQ(Texte(Jobs->at(1).Datei),
              QStringList{QStringLiteral("Sonderseite")} + Monate(12, 1) + QStringList{QStringLiteral("Titelseite")});
    ASSERT_EQ(Gemalt.size(), 14u);
    EXPECT_EQ(Gemalt[1].Status, QStringLiteral("Drucke \"Seite 12\"..."));
    EXPECT_EQ(Gemalt[12].Status, QStringLiteral("Drucke \"Seite 1\"..."));
    EXPECT_EQ(Gemalt[13].Status, QStringLiteral("Drucke \"Titelseite\"..."));

    // One job per page: the 14 pages add jobs 2 to 15 after the two earlier jobs, each job titled
    // by its page and holding one page.
    Bestaetigen([](TDlgDrucken& D) {
        D.RBNormal->click();
        D.RBEinzelAuftrag->click();
    });
    DruckeMonatsKalender(*P);
    ASSERT_EQ(Jobs->size(), 16u);
    EXPECT_EQ(Jobs->at(2).Titel, QStringLiteral("Titelseite"));
    EXPECT_EQ(Jobs->at(3).Titel, QStringLiteral("Seite 1"));
    EXPECT_EQ(Jobs->at(15).Titel, QStringLiteral("Sonderseite"));
    EXPECT_EQ(Seiten(Jobs->at(15).Datei), 1);
    EXPECT_FALSE(P->Printing());
}

TEST_F(DruckRoutinenTest, GridCellsAndPagesOverTwoSheets)
{
    // Two A5 pages side by side on an A4 landscape sheet.
    NeuerKalender(kaUebersicht, kfDIN_A5_Hochformat, ssDIN_A4, poLandscape);
    // An A5 portrait page fits twice across an A4 landscape sheet, so the fourteen pages fill
    // seven sheets, but only six images are expected here.
    ASSERT_EQ(Kalender->SeitenProBlatt(), 2.0f);
    constexpr QRgb hintergrund = 0xFFC0E0FF;
    // Every page gets the same fill, so a probe deep inside either cell shows whether that page's
    // background stayed in its own cell.
    for (int32_t i = 0; i < Kalender->GetBlatt(0)->AnzSeiten(); ++i)
        Kalender->GetKalenderSeite(i)->Fuellung().Reset(hintergrund, true);
    Bestaetigen();
    DruckeMonatsKalender(*P);
    ASSERT_EQ(Jobs->size(), 1u);
    EXPECT_EQ(Titel(Jobs->at(0).Datei), QStringLiteral("Übersicht"));
    auto bilder = Bilder(Jobs->at(0).Datei);
    ASSERT_EQ(bilder.size(), 6u);
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 150, 150), MonatsFarbe(1)));
    // The second cell starts at 1485, half the 2970 sheet width, so its probes are shifted by that
    // amount.
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 1485 + 150, 150), MonatsFarbe(2)));
    EXPECT_TRUE(Gleich(Farbe(bilder[5], 1485 + 150, 150), MonatsFarbe(12)));
    // Each page's background fills its own cell.
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 700, 1500), hintergrund));
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 1485 + 700, 1500), hintergrund));
    // The run must leave Druckliste empty.
    EXPECT_TRUE(Druckliste.empty());

    // An A3 portrait page over two A4 landscape sheets: the second shows
    // its lower half.
    NeuerKalender(kaKlappKalender, kfDIN_A3_Hochformat, ssDIN_A4, poLandscape);
    // An A3 page on A4 is half a page per sheet, so the dialog about several sheets appears, and
    // Antworte gives it answer 0.
    ASSERT_EQ(Kalender->SeitenProBlatt(), 0.5f);
    QString frage;
    Bestaetigen([&](TDlgDrucken& D) {
        // Title and special page are switched off, so twelve months over two sheets each give 24
        // images.
        D.CBTitelseite->click();
        D.CBSonderseite->click();
        Antworte(*D.DlgMehrereBlaetter, 0, &frage);
    });
    DruckeMonatsKalender(*P);
    ASSERT_EQ(Jobs->size(), 2u);
    bilder = Bilder(Jobs->at(1).Datei);
    ASSERT_EQ(bilder.size(), 24u);
    // The upper half with its text, then the lower half's marker.
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 150, 150), MonatsFarbe(1)));
    // The text band near the top is printed on the upper half, while the lower half shows only the
    // month's marker colour.
    EXPECT_TRUE(Bedruckt(bilder[0], 400, 150, 1000, 80));
    EXPECT_TRUE(Gleich(Farbe(bilder[1], 150, 150), MonatsFarbe(1)));
    EXPECT_FALSE(Bedruckt(bilder[1], 400, 150, 1000, 80));
    EXPECT_TRUE(Gleich(Farbe(bilder[2], 150, 150), MonatsFarbe(2)));
}

TEST_F(DruckRoutinenTest, WeekPagesInReverseCountUp)
{
    // Four weeks starting at week 10 instead of the year's start, plus the title and special page,
    // make six pages.
    NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait, [](TLayoutKalender& K) {
        K.SetSeitenZeitraum(sz1Woche);
        K.SetJahresanfang(false);
        K.SetAnfangWoche(10);
        K.SetZeitraumWochen(4);
    });
    ASSERT_FALSE(Kalender->BasisIstMonat());
    Bestaetigen([](TDlgDrucken& D) { D.RBUmgekehrt->click(); });
    DruckeWochenKalender(*P);
    ASSERT_EQ(Jobs->size(), 1u);
    EXPECT_EQ(Seiten(Jobs->at(0).Datei), 6);
    ASSERT_EQ(Gemalt.size(), 6u);
    const QStringList status{QStringLiteral("Sonderseite"), QStringLiteral("Seite 1"), QStringLiteral("Seite 2"),
                             QStringLiteral("Seite 3"), QStringLiteral("Seite 4"), QStringLiteral("Titelseite")};
    for (size_t i = 0; i < Gemalt.size(); ++i)
        EXPECT_EQ(Gemalt[i].Status, QStringLiteral("Drucke \"%1\"...").arg(status[qsizetype(i)])) << i;
    // In reverse the weeks run 13, 12, 11, 10 at Gemalt positions 1 to 4, which is 14 - i.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Gemalt[size_t(i)].Woche, 14 - i);

    // With marked pages only the marked weeks.
    Gemalt.clear();
    // With a selection only the checked rows print; checking row 2 paints week 11 alone, without
    // the title or special page.
    Bestaetigen([](TDlgDrucken& D) {
        D.RBAuswahl->click();
        D.LVSeiten->item(2)->setCheckState(Qt::Checked);
    });
    DruckeWochenKalender(*P);
    ASSERT_EQ(Gemalt.size(), 1u);
    EXPECT_EQ(Gemalt[0].Woche, 11);
}

TEST_F(DruckRoutinenTest, BookSheetsPairFrontsAndBacks)
{
    // An A4 book calendar prints as one duplex job holding all 14 pages in order.
    NeuerKalender(kaBuchKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    Bestaetigen();
    DruckeBuchkalender(*P);
    ASSERT_EQ(Jobs->size(), 1u);
    EXPECT_EQ(Jobs->at(0).Titel, QStringLiteral("Buchkalender"));
    EXPECT_TRUE(Jobs->at(0).Duplex);
    const QStringList alle =
        QStringList{QStringLiteral("Titelseite")} + Monate(1, 12) + QStringList{QStringLiteral("Sonderseite")};
    EXPECT_EQ(Texte(Jobs->at(0).Datei), alle);
    EXPECT_TRUE(Druckliste.empty());

    // Without the title the period ends on a back: no special page.
    Bestaetigen([](TDlgDrucken& D) { D.CBTitelseite->click(); });
    DruckeBuchkalender(*P);
    EXPECT_EQ(Texte(Jobs->at(1).Datei), Monate(1, 12));

    // The sheet of February and March left out; the rest as before.
    Bestaetigen([](TDlgDrucken& D) {
        D.CBTitelseite->click();
        D.RBAuswahl->click();
        // Rows 0 and 2 to 6 are checked and row 1 is left out; the expected texts lack February
        // and March.
        for (int zeile : {0, 2, 3, 4, 5, 6})
            D.LVSeiten->item(zeile)->setCheckState(Qt::Checked);
    });
    DruckeBuchkalender(*P);
    QStringList ohne = alle;
    // Removing at index 2 twice drops February, then March, which has moved up into index 2.
    ohne.removeAt(2);
    ohne.removeAt(2);
    EXPECT_EQ(Texte(Jobs->at(2).Datei), ohne);
}

TEST_F(DruckRoutinenTest, BookBacksMirrorTwoPagesASheet)
{
    // Two A5 pages per A4 landscape sheet with manual duplex make fronts and backs into separate
    // jobs of four sheets each, and the backs job is not marked duplex.
    NeuerKalender(kaBuchKalender, kfDIN_A5_Hochformat, ssDIN_A4, poLandscape);
    Bestaetigen([](TDlgDrucken& D) { D.CBDuplexDruck->click(); });
    DruckeBuchkalender(*P);
    ASSERT_EQ(Jobs->size(), 2u);
    EXPECT_EQ(Jobs->at(0).Titel, QStringLiteral("Buchkalender: Vorderseiten"));
    EXPECT_EQ(Jobs->at(1).Titel, QStringLiteral("Buchkalender: Rückseiten"));
    EXPECT_FALSE(Jobs->at(1).Duplex);
    const auto vorne = Bilder(Jobs->at(0).Datei);
    const auto hinten = Bilder(Jobs->at(1).Datei);
    ASSERT_EQ(vorne.size(), 4u);
    ASSERT_EQ(hinten.size(), 4u);
    // Title | February in front, March | January behind.
    EXPECT_TRUE(Gleich(Farbe(vorne[0], 5 + 150, 150), TitelFarbe));
    EXPECT_TRUE(Gleich(Farbe(vorne[0], 1485 + 150, 150), MonatsFarbe(2)));
    EXPECT_TRUE(Gleich(Farbe(hinten[0], 5 + 150, 150), MonatsFarbe(3)));
    EXPECT_TRUE(Gleich(Farbe(hinten[0], 1485 + 150, 150), MonatsFarbe(1)));
}

TEST_F(DruckRoutinenTest, CancelledBacksEndTheRun)
{
    bool gefragt = false;
    // The hook is called before the backs; returning true cancels them, so only the fronts job is
    // recorded.
    OnDruckeRueckseiten = [&gefragt](bool) {
        gefragt = true;
        return true;
    };
    NeuerKalender(kaBuchKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    Bestaetigen([](TDlgDrucken& D) { D.CBDuplexDruck->click(); });
    DruckeBuchkalender(*P);
    EXPECT_TRUE(gefragt);
    ASSERT_EQ(Jobs->size(), 1u);
    EXPECT_EQ(Jobs->at(0).Titel, QStringLiteral("Buchkalender: Vorderseiten"));
    EXPECT_TRUE(Druckliste.empty());

    // The booklet behaves the same: one fronts job of 7 sheets joins the earlier job, and no backs
    // job follows.
    NeuerKalender(kaHeftKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    Bestaetigen([](TDlgDrucken& D) { D.CBDuplexDruck->click(); });
    DruckeHeftkalender(*P);
    ASSERT_EQ(Jobs->size(), 2u);
    EXPECT_EQ(Jobs->at(1).Titel, QStringLiteral("Heftkalender: Vorderseiten"));
    EXPECT_EQ(Seiten(Jobs->at(1).Datei), 7);
}

TEST_F(DruckRoutinenTest, BookletSheetsOfPageHalves)
{
    // Fourteen pages on booklet sheets give one duplex job of 14 sides, the front and back of 7
    // sheets.
    NeuerKalender(kaHeftKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    Bestaetigen();
    DruckeHeftkalender(*P);
    ASSERT_EQ(Jobs->size(), 1u);
    EXPECT_EQ(Jobs->at(0).Titel, QStringLiteral("Heftkalender"));
    EXPECT_TRUE(Jobs->at(0).Duplex);
    EXPECT_EQ(Gemalt.front().Status, QStringLiteral("Drucke \"Seite 1\" ..."));
    auto bilder = Bilder(Jobs->at(0).Datei);
    ASSERT_EQ(bilder.size(), 14u);
    // Sheet 0 in front: the back cover on its head above the title.
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 1950, 1335), TitelFarbe));
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 150, 1635), TitelFarbe));
    // White at the top-left shows the upper page is turned, with its marker at the opposite corner
    // near 1950, 1335.
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 150, 150), 0xFFFFFFFF));
    // Behind: the special page above December, the side turned.
    EXPECT_TRUE(Gleich(Farbe(bilder[1], 1950, 2820), SonderFarbe));
    EXPECT_TRUE(Gleich(Farbe(bilder[1], 1950, 1335), MonatsFarbe(12)));
    EXPECT_TRUE(Gleich(Farbe(bilder[1], 150, 150), 0xFFFFFFFF));

    // By hand in reverse: fronts, then backs, of sheets 7, 8 … 12, 0.
    Bestaetigen([](TDlgDrucken& D) {
        D.CBDuplexDruck->click();
        D.RBUmgekehrt->click();
    });
    DruckeHeftkalender(*P);
    ASSERT_EQ(Jobs->size(), 3u);
    const auto vorne = Bilder(Jobs->at(1).Datei);
    const auto hinten = Bilder(Jobs->at(2).Datei);
    ASSERT_EQ(vorne.size(), 7u);
    ASSERT_EQ(hinten.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Gleich(Farbe(vorne[size_t(i)], 150, 150), MonatsFarbe(7 + i))) << i;
        EXPECT_TRUE(Gleich(Farbe(hinten[size_t(i)], 150, 150), MonatsFarbe(6 - i))) << i;
    }
    EXPECT_TRUE(Gleich(Farbe(vorne[6], 1950, 1335), TitelFarbe));
    EXPECT_TRUE(Gleich(Farbe(hinten[6], 150, 150), SonderFarbe));

    // Every side a job of its own.
    Bestaetigen([](TDlgDrucken& D) {
        D.RBNormal->click();
        D.RBEinzelAuftrag->click();
    });
    DruckeHeftkalender(*P);
    ASSERT_EQ(Jobs->size(), 17u);
    EXPECT_EQ(Jobs->at(3).Titel, QStringLiteral("Seite 1"));
    EXPECT_EQ(Jobs->at(4).Titel, QStringLiteral("Seite 2"));
    EXPECT_EQ(Jobs->at(16).Titel, QStringLiteral("Seite 14"));
}

TEST_F(DruckRoutinenTest, BookletPagesOverTwoSheetsShowOneHalfASide)
{
    // An A4 booklet page on A5 landscape needs two sheets per page, so 14 sides become 28 images,
    // each showing one half.
    NeuerKalender(kaHeftKalender, kfDIN_A4_Hochformat, ssDIN_A5, poLandscape);
    ASSERT_EQ(Kalender->BlaetterProSeite(), 2.0f);
    QString frage;
    Bestaetigen([&](TDlgDrucken& D) { Antworte(*D.DlgMehrereBlaetter, 0, &frage); });
    DruckeHeftkalender(*P);
    ASSERT_EQ(Jobs->size(), 1u);
    const auto bilder = Bilder(Jobs->at(0).Datei);
    ASSERT_EQ(bilder.size(), 28u);
    // The title's lower half, then the special page's upper half behind it.
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 150, 150), TitelFarbe));
    EXPECT_TRUE(Gleich(Farbe(bilder[1], 150, 150), SonderFarbe));
    EXPECT_TRUE(Gleich(Farbe(bilder[2], 150, 150), SonderFarbe));
    EXPECT_TRUE(Gleich(Farbe(bilder[3], 150, 150), MonatsFarbe(1)));
    // Last, December's lower half and the back cover on its head.
    EXPECT_TRUE(Gleich(Farbe(bilder[26], 150, 150), MonatsFarbe(12)));
    EXPECT_TRUE(Gleich(Farbe(bilder[27], 1950, 1330), TitelFarbe));
    EXPECT_TRUE(Gleich(Farbe(bilder[27], 150, 150), 0xFFFFFFFF));
}

TEST_F(DruckRoutinenTest, AnErrorInAPageAbortsTheJob)
{
    NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    Bestaetigen();
    // FehlerImMonat makes the month 3 page throw. The exception leaves the routine without the
    // printer staying in a printing state. Setting -1 switches the failure off, and the next run
    // prints all 14 pages.
    TMarkeFeld::FehlerImMonat = 3;
    EXPECT_THROW(DruckeMonatsKalender(*P), Exception);
    EXPECT_FALSE(P->Printing());
    TMarkeFeld::FehlerImMonat = -1;
    DruckeMonatsKalender(*P);
    ASSERT_EQ(Jobs->size(), 2u);
    EXPECT_EQ(Seiten(Jobs->at(1).Datei), 14);
}

// A run moves the current week, month and year from page to page; the
// screen paints its page from them, so they come back afterwards, also
// when a page fails. The shown period lies apart from every page printed.
TEST_F(DruckRoutinenTest, AfterARunTheShownWeekMonthAndYearComeBackAlsoAfterAFailure)
{
    struct TFall {
        bool Wochen;
        // The month whose page fails, -1 for none.
        int Fehler;
    };
    // Saved here and restored at the end so later tests see the original values.
    const uint16_t woche = AktWoche, monat = AktMonat, jahr = AktJahr;
    // Weeks 11 to 14 of 2021 run from March into April; the failing month
    // lies after the first pages either way.
    for (const TFall fall : {TFall{true, -1}, TFall{true, 4}, TFall{false, -1}, TFall{false, 3}}) {
        SCOPED_TRACE(testing::Message() << (fall.Wochen ? "Wochen" : "Monate") << " Fehler " << fall.Fehler);
        NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait, [&fall](TLayoutKalender& K) {
            if (!fall.Wochen)
                return;
            K.SetSeitenZeitraum(sz1Woche);
            K.SetJahresanfang(false);
            K.SetAnfangWoche(11);
            K.SetZeitraumWochen(4);
        });
        Bestaetigen();
        // Values far from 2021, so anything the run leaves behind would show in the checks below.
        AktWoche = 40;
        AktMonat = 9;
        AktJahr = 2030;
        Gemalt.clear();
        TMarkeFeld::FehlerImMonat = fall.Fehler;
        bool fehler = false;
        try {
            // The state object is scoped to the try block, so it is destroyed even when the
            // exception leaves the block.
            const TAusgabeZustand zustand(*Kalender);
            if (fall.Wochen)
                DruckeWochenKalender(*P);
            else
                DruckeMonatsKalender(*P);
        } catch (const Exception&) {
            fehler = true;
        }
        TMarkeFeld::FehlerImMonat = -1;
        // Fehler values 3 and 4 are positive and fail the run, while -1 means no failure.
        EXPECT_EQ(fehler, fall.Fehler > 0);
        // Gemalt[1], the first page after the title, is painted before either failure and shows
        // the first period: week 11 or January 2021.
        ASSERT_GE(Gemalt.size(), 2u);
        if (fall.Wochen)
            EXPECT_EQ(Gemalt[1].Woche, 11);
        else
            EXPECT_EQ(Gemalt[1].Text, QStringLiteral("Januar 2021"));
        EXPECT_EQ(AktWoche, 40);
        EXPECT_EQ(AktMonat, 9);
        EXPECT_EQ(AktJahr, 2030);
        // DruckAktiv must be false after either outcome.
        EXPECT_FALSE(DruckAktiv);
    }
    AktWoche = woche;
    AktMonat = monat;
    AktJahr = jahr;
}

}  // namespace
