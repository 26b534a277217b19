/*
 * Tests the week calendar field dialog, whose date pages are named and shown according to the
 * arrangement and the date-field settings. Tabs gathers the captions of the visible tabs from
 * sDatumsZeileO to sGitter in page order. One test opens the dialog after each of four field
 * setups and checks the tabs and the tab popup menu. The other switches a horizontal week to
 * vertical on the layout page and checks the tabs, the line and gap controls, and the current
 * page.
 */
#include "dialogs/calendar/dlg_feld_wochen_kal.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/feld_wo_kal.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/calendar/fra_obj_wochen_kal.h"
#include "dialogs/calendar/fra_wo_kal_gitter.h"
#include "dialogs/calendar/fra_wo_kal_linien_tag.h"
#include "dialogs/calendar/tests/kalender_feld_fixture.h"

#include <QAction>
#include <QMenu>

#include <functional>

using dialog_test::WhenModal;

namespace {

struct DlgFeldWochenKalTest : KalenderFeldFixture<TFeldWochenKal> {
    void TearDown() override
    {
        TDlgFeldWochenKal::FreeInstance();
        KalenderFeldFixture<TFeldWochenKal>::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldWochenKal&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldWochenKal>(std::move(Act));
        return TDlgFeldWochenKal::Execute(*Feld, nullptr, PageIndex);
    }
    // The captions of the visible tabs from the date pages to the grid.
    static QStringList Tabs(const TDlgFeldWochenKal& Dialog)
    {
        QStringList tabs;
        for (int32_t i = TDlgFeldWochenKal::sDatumsZeileO; i <= TDlgFeldWochenKal::sGitter; ++i)
            if (Dialog.Pages[i]->TabVisible())
                tabs << Dialog.Pages[i]->Caption();
        return tabs;
    }
};

TEST_F(DlgFeldWochenKalTest, TheDatePagesAreNamedAndOfferedAfterTheArrangementAndItsDateFields)
{
    struct Fall {
        const char* Name;
        std::function<void(TFeldWochenKal&)> Setzen;
        QStringList Tabs;
    };
    // The cases reuse one field, so settings a case does not name carry over from the cases
    // before; the last case keeps SetDatLinksRechts(false) from the third.
    const std::vector<Fall> faelle = {
        {"horizontal, lower row off",
         [](TFeldWochenKal& F) {
             F.SetKalenderType(wktWocheHorz);
             F.SetZeigeDatOZeile(true);
             F.SetZeigeDatUZeile(false);
         },
         {"Datumszeile (oben)", "Ferien / Urlaub (oben)", "Uhrzeiten", "Linien in Tagesfeld", "Termine",
          "Gitterlinien / Abstände"}},
        {"vertical, date field only",
         [](TFeldWochenKal& F) {
             F.SetKalenderType(wktWocheVert);
             F.SetNurDatumsfeld(true);
         },
         {"Datumsfeld", "Ferien / Urlaub", "Linien in Datumsfeld", "Termine", "Gitterlinien / Abstände"}},
        {"vertical, two columns outside and inside",
         [](TFeldWochenKal& F) {
             F.SetKalenderType(wktWocheVert);
             F.SetNurDatumsfeld(false);
             F.SetZweiSpalten(true);
             F.SetDatLinksRechts(false);
             F.SetDatLSpalte1(true);
             F.SetDatRSpalte1(true);
         },
         {"Datumsspalte (außen)", "Datumsspalte (innen)", "Ferien / Urlaub (außen)", "Ferien / Urlaub (innen)",
          "Uhrzeiten", "Linien in Tagesfeld", "Termine", "Gitterlinien / Abstände"}},
        {"vertical, one column, right one off",
         [](TFeldWochenKal& F) {
             F.SetKalenderType(wktHWocheVert);
             F.SetNurDatumsfeld(false);
             F.SetZweiSpalten(false);
             F.SetDatLSpalte1(true);
             F.SetDatRSpalte1(false);
         },
         {"Datumsspalte (links)", "Ferien / Urlaub (links)", "Uhrzeiten", "Linien in Tagesfeld", "Termine",
          "Gitterlinien / Abstände"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        fall.Setzen(*Feld);
        QStringList tabs;
        QStringList menue;
        Oeffne([&](TDlgFeldWochenKal& Dialog) {
            // Tabs are compared in order, while the popup menu need only contain each visible tab
            // among its visible entries.
            tabs = Tabs(Dialog);
            for (QAction* eintrag : Dialog.PMTabSheets->actions())
                if (eintrag->isVisible())
                    menue << eintrag->text();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        });
        EXPECT_EQ(tabs, fall.Tabs);
        for (const QString& tab : fall.Tabs)
            EXPECT_TRUE(menue.contains(tab)) << tab.toStdString();
    }
}

TEST_F(DlgFeldWochenKalTest, MakingTheWeekVerticalOnTheLayoutPageSwitchesTabsLinesAndGaps)
{
    Feld->SetKalenderType(wktWocheHorz);
    Feld->SetNurDatumsfeld(true);
    QStringList vorher;
    QStringList nachher;
    bool inDatZeile = false;
    bool zeilen = false;
    bool spalten = false;
    int32_t seite = -1;
    EXPECT_TRUE(Oeffne(
        [&](TDlgFeldWochenKal& Dialog) {
            vorher = Tabs(Dialog);
            // The arrangement list is set and its change handler fired directly, as a user's
            // choice would do.
            TDataComboBox* liste = Dialog.FraObjWochenKal->CBDarstArt;
            liste->SetValue(wktWocheVert);
            liste->OnChange(liste);
            nachher = Tabs(Dialog);
            // After the switch, the option for lines in the upper date row is hidden.
            inDatZeile = Dialog.FraWoKalLinienTag->CBInDatZeileOben->isVisibleTo(Dialog.FraWoKalLinienTag);
            // The row gap stays enabled and the column gap is disabled in the vertical
            // arrangement.
            zeilen = Dialog.FraWoKalGitter->PnZeAbstand->Enabled();
            spalten = Dialog.FraWoKalGitter->PnSpAbstand->Enabled();
            seite = Dialog.PageControl1->currentIndex();
            Dialog.FraDlgButtons->BtnUebernehmen->Click();
        },
        TDlgFeldWochenKal::sUhrzeiten));
    EXPECT_TRUE(vorher.contains(QStringLiteral("Uhrzeiten")));
    EXPECT_EQ(nachher, (QStringList{"Datumsfeld", "Ferien / Urlaub", "Linien in Datumsfeld", "Termine",
                                    "Gitterlinien / Abstände"}));
    EXPECT_FALSE(inDatZeile);
    EXPECT_TRUE(zeilen);
    EXPECT_FALSE(spalten);
    // The hours page went away under the user: the first page shows.
    EXPECT_EQ(seite, TDlgFeldWochenKal::sKalenderInfos);
    // Accepting keeps the vertical arrangement and records the step as "geändert".
    EXPECT_EQ(Feld->KalenderType(), wktWocheVert);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
}

}  // namespace
