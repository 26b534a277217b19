/*
 * Drives the print dialog TDlgDrucken through the DruckTest fixture. Each test builds a calendar,
 * opens the dialog with Dialog or Bestaetigen, works its controls while it shows, and afterwards
 * checks sheet counts, whether OK is enabled, the messages for formats that cannot be printed, the
 * print range set by another start month, the period labels, and which marks survive. Dialog
 * returns whether the dialog was confirmed. Message boxes are answered ahead of time with
 * Antworte, which queues a click to run once the next step shows them.
 */
#include "print_fixture.h"

#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/my_button_controls.h"
#include "controls/data_combo_box.h"
#include "controls/num_input.h"

#include <QListWidget>

namespace {

using DruckDialogTest = DruckTest;

// Switches to the selection mode first, then checks the given list rows by index.
void Markiere(TDlgDrucken& D, std::initializer_list<int> Zeilen)
{
    D.RBAuswahl->click();
    for (int zeile : Zeilen)
        D.LVSeiten->item(zeile)->setCheckState(Qt::Checked);
}

TEST_F(DruckDialogTest, SheetCount)
{
    // Setup is optional. Blaetter is the expected sheet count and Drucken whether OK should be
    // enabled.
    struct Fall {
        const char* Name;
        TKalenderArt Art;
        TKalenderFormat Format;
        std::function<void(TDlgDrucken&)> Setup;
        int Blaetter;
        bool Drucken;
    };
    // A book printed by hand without fronts halves 14 sheets to 7. With neither side there are 0
    // sheets and OK is disabled. Three marked booklet rows give 6 sheets.
    const Fall faelle[] = {
        {"flip, both extra pages", kaKlappKalender, kfDIN_A4_Hochformat, {}, 14, true},
        {"book with title", kaBuchKalender, kfDIN_A4_Hochformat, {}, 14, true},
        {"book by hand, no fronts", kaBuchKalender, kfDIN_A4_Hochformat,
         [](TDlgDrucken& D) {
             D.CBDuplexDruck->click();
             D.CBVorderseiten->click();
         },
         7, true},
        {"book by hand, neither side", kaBuchKalender, kfDIN_A4_Hochformat,
         [](TDlgDrucken& D) {
             D.CBDuplexDruck->click();
             D.CBVorderseiten->click();
             D.CBRueckseiten->click();
         },
         0, false},
        {"booklet, three marked sheets", kaHeftKalender, kfDIN_A4_Hochformat,
         [](TDlgDrucken& D) { Markiere(D, {0, 2, 4}); }, 6, true},
        {"overview never counts title or special page", kaUebersicht, kfDIN_A4_Hochformat, {}, 12, true},
    };
    for (const Fall& fall : faelle) {
        // Names the case in any failure message from the loop.
        SCOPED_TRACE(fall.Name);
        NeuerKalender(fall.Art, fall.Format, ssDIN_A4, poPortrait);
        Dialog([&](TDlgDrucken& D) {
            if (fall.Setup)
                fall.Setup(D);
            // The sheet field and AnzBlaetter() must agree.
            EXPECT_EQ(D.TxtBlaetter->Value(), fall.Blaetter);
            EXPECT_EQ(D.AnzBlaetter(), fall.Blaetter);
            EXPECT_EQ(D.BtnOK->isEnabled(), fall.Drucken);
        });
        // The dialog object still answers page queries after it has closed.
        if (fall.Art == kaUebersicht) {
            EXPECT_FALSE(DlgDrucken->DruckeTitelseite());
            EXPECT_FALSE(DlgDrucken->DruckeSonderseite(13));
        }
        if (fall.Art == kaHeftKalender) {
            EXPECT_TRUE(DlgDrucken->DruckeSeite(0));
            EXPECT_FALSE(DlgDrucken->DruckeSeite(12));
        }
    }
}

TEST_F(DruckDialogTest, FormatsThatCannotBePrintedKeepTheDialogOpen)
{
    // A2 on A5.
    NeuerKalender(kaKlappKalender, kfDIN_A2_Hochformat, ssDIN_A5, poPortrait);
    // The current sheet format A2 is set against the printer's A5 paper.
    Kalender->SetAktBlattFormat(ssDIN_A2);
    QString text;
    bool offen = false;
    // Dialog returns false because OK does not close the dialog; button 0 dismisses the error
    // message. offen is read after the click.
    EXPECT_FALSE(Dialog([&](TDlgDrucken& D) {
        Antworte(*D.MsgFormatError, 0, &text);
        D.BtnOK->click();
        offen = D.isVisible();
    }));
    EXPECT_TRUE(offen);
    EXPECT_TRUE(text.contains(QStringLiteral("DIN A2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DIN A5"))) << text.toStdString();
    // The dialog is released before the next calendar is built.
    FreeDlgDrucken();

    // A book of A3 pages has no place on an A4 sheet.
    NeuerKalender(kaBuchKalender, kfDIN_A3_Hochformat, ssDIN_A4, poPortrait);
    text.clear();
    EXPECT_FALSE(Dialog([&](TDlgDrucken& D) {
        Antworte(*D.MsgFormatError, 0, &text);
        D.BtnOK->click();
    }));
    EXPECT_TRUE(text.contains(QStringLiteral("DIN A4"))) << text.toStdString();
    FreeDlgDrucken();

    // An A3 flip calendar on A4 asks; No keeps the dialog open, Yes prints.
    NeuerKalender(kaKlappKalender, kfDIN_A3_Hochformat, ssDIN_A4, poLandscape);
    // An A3 page needs two A4 sheets, and the message names "2 Blättern".
    ASSERT_EQ(Kalender->BlaetterProSeite(), 2.0f);
    EXPECT_FALSE(Dialog([&](TDlgDrucken& D) {
        // Button 1 answers No, so the dialog stays open. In the next run button 0 answers Yes and
        // Dialog returns true.
        Antworte(*D.DlgMehrereBlaetter, 1, &text);
        D.BtnOK->click();
        offen = D.isVisible();
    }));
    EXPECT_TRUE(offen);
    EXPECT_TRUE(text.contains(QStringLiteral("2 Blättern"))) << text.toStdString();
    EXPECT_TRUE(Dialog([&](TDlgDrucken& D) {
        Antworte(*D.DlgMehrereBlaetter, 0, &text);
        D.BtnOK->click();
    }));
}

TEST_F(DruckDialogTest, AnotherStartMonthSetsThePrintRange)
{
    NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    QString zeitraum;
    QString ersteSeite;
    Bestaetigen([&](TDlgDrucken& D) {
        EXPECT_TRUE(D.RBAndererStart->isEnabled());
        // Item index 2 is March. With the year 2021, the twelve-month range runs from March 2021
        // to February 2022.
        D.RBAndererStart->click();
        D.CBAnfangMonat->SetItemIndex(2);
        D.IIAnfangJahr->SetValue(2021);
        zeitraum = D.TxtDruZeitraum->Caption();
        // Row 1 holds the first calendar page, March 2021.
        ersteSeite = D.LVSeiten->item(1)->text();
    });
    EXPECT_EQ(zeitraum, QStringLiteral("März 2021 - Februar 2022"));
    EXPECT_EQ(ersteSeite, QStringLiteral("März 2021"));
    EXPECT_EQ(Kalender->DruStartMonat(), 3);
    EXPECT_EQ(Kalender->DruStartJahr(), 2021);
    EXPECT_EQ(Kalender->DruEndeMonat(), 2);
    EXPECT_EQ(Kalender->DruEndeJahr(), 2022);
    FreeDlgDrucken();

    // Other kinds print their own period only.
    NeuerKalender(kaBuchKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    // A book calendar cannot start elsewhere and keeps the layout's range.
    Dialog([](TDlgDrucken& D) {
        EXPECT_FALSE(D.RBAndererStart->isEnabled());
        EXPECT_TRUE(D.RBWieLayout->isChecked());
    });
}

TEST_F(DruckDialogTest, ThePeriodOfAWeekCalendarShowsWhole)
{
    NeuerKalender(kaKlappKalender, kfDIN_A4_Querformat, ssDIN_A4, poLandscape,
                  [](TLayoutKalender& K) { K.SetSeitenZeitraum(sz1Woche); });
    QStringList gezeigt;
    Dialog([&gezeigt](TDlgDrucken& D) {
        for (const TInfoLabel* feld : {D.TxtKalZeitraum, D.TxtDruZeitraum}) {
            // DisplayText equal to Caption means the label shows its text whole, not shortened.
            EXPECT_EQ(feld->DisplayText().toStdString(), feld->Caption().toStdString());
            gezeigt << feld->Caption();
        }
    });
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(gezeigt[0].contains(QStringLiteral(". KW - "))) << gezeigt[0].toStdString();
    // The print period matches the calendar's own period.
    EXPECT_EQ(gezeigt[1], gezeigt[0]);
}

TEST_F(DruckDialogTest, MarksStayForTheSameCalendarOnly)
{
    NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    // Rows 1 and 3 are January and March. DruckeSeite then takes the encoded first day of each
    // month.
    Bestaetigen([](TDlgDrucken& D) { Markiere(D, {1, 3}); });
    const int32_t januar = int32_t(EncodeDate(2021, 1, 1));
    const int32_t maerz = int32_t(EncodeDate(2021, 3, 1));
    EXPECT_TRUE(DlgDrucken->DruckeSeite(januar));
    EXPECT_FALSE(DlgDrucken->DruckeSeite(int32_t(EncodeDate(2021, 2, 1))));
    EXPECT_TRUE(DlgDrucken->DruckeSeite(maerz));
    EXPECT_FALSE(DlgDrucken->DruckeTitelseite());

    // Reopening the dialog for the same calendar keeps both marks, which give 2 sheets.
    Dialog([](TDlgDrucken& D) {
        EXPECT_EQ(D.LVSeiten->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(D.LVSeiten->item(2)->checkState(), Qt::Unchecked);
        EXPECT_EQ(D.AnzBlaetter(), 2);
    });

    // Another calendar alongside: nothing marked.
    auto erster = std::move(Kalender);
    NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat, ssDIN_A4, poPortrait);
    Dialog([](TDlgDrucken& D) {
        for (int i = 0; i < D.LVSeiten->count(); ++i)
            EXPECT_EQ(D.LVSeiten->item(i)->checkState(), Qt::Unchecked) << i;
    });
    EXPECT_FALSE(DlgDrucken->DruckeSeite(januar));
    // The second calendar's fields and object are cleared in the same order NeuerKalender uses,
    // then the first calendar is restored for TearDown to release.
    Felder.ClearList();
    Kalender.reset();
    Kalender = std::move(erster);
}

}  // namespace
