/*
 * Tests the calendar field dialog by choosing arrangements in its arrangement list and checking
 * which tabs, frames and list entries follow. Bytes serialises a field, so a test can prove that
 * an edit touched nothing besides the arrangement. Waehle sets the list and fires its change
 * handler as a user's choice would, and Sichtbar collects the indices of visible tabs. The tests
 * cover every arrangement's tabs, accepting a switch to the month planner, which page opens when a
 * requested one is hidden, and the help topic of the first page.
 */
#include "dialogs/calendar/dlg_feld_kalender.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/filer.h"
#include "calendar/feld_kalender.h"
#include "calendar/tag_inhalte.h"
#include "controls/data_combo_box.h"
#include "controls/app_help.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/calendar/fra_kal_datum_texte.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "dialogs/calendar/fra_kal_gitter.h"
#include "dialogs/calendar/fra_kal_leere_zellen.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "dialogs/calendar/tests/kalender_feld_fixture.h"

#include <QLayout>
#include <QStandardItemModel>

#include <functional>
#include <set>

using dialog_test::WhenModal;

namespace {

using S = TDlgFeldKalender;

// The writer lives in its own scope, so it is finished before the stream's bytes are taken.
QByteArray Bytes(const TFeldBasis& Feld)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        Feld._Write(writer);
    }
    return stream.Bytes();
}

struct DlgFeldKalenderTest : KalenderFeldFixture<TFeldKalender> {
    void TearDown() override
    {
        TDlgFeldKalender::FreeInstance();
        KalenderFeldFixture<TFeldKalender>::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldKalender&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldKalender>(std::move(Act));
        return TDlgFeldKalender::Execute(*Feld, nullptr, PageIndex);
    }
    // SetValue is followed by a direct OnChange call, so the dialog reacts as it would to a user's
    // choice.
    static void Waehle(TDlgFeldKalender& Dialog, TKalenderType Typ)
    {
        TDataComboBox* liste = Dialog.FraObjKalender->CBDarstArt;
        liste->SetValue(Typ);
        liste->OnChange(liste);
    }
    // Returns the page indices from 0 up to SeitenAnzahl whose tabs are shown; being a set, they
    // iterate in ascending order.
    static std::set<int32_t> Sichtbar(const TDlgFeldKalender& Dialog)
    {
        std::set<int32_t> seiten;
        for (int32_t i = 0; i < S::SeitenAnzahl; ++i)
            if (Dialog.Pages[i]->TabVisible())
                seiten.insert(i);
        return seiten;
    }
};

TEST_F(DlgFeldKalenderTest, TheTabsFollowTheArrangementOverAllTwenty)
{
    // Per arrangement: day pages, empty cells, row heads, column heads,
    // family-planner columns, planner-row caption (empty: hidden),
    // calendar weeks, month names, weekdays.
    struct Fall {
        bool Tag, Leer, ZeK, SpK, FamPla;
        const char* Zeilen;
        bool KW, Monat, WoTag;
    };
    // There is one row per TKalenderType value, indexed by the type; an empty Zeilen string means
    // the planner-row page is hidden, and any other string is that page's expected caption.
    const Fall faelle[KalenderTypeCount] = {
        {true, true, true, true, false, "", true, false, true},
        {true, true, true, true, false, "", true, false, true},
        {true, true, false, true, false, "", false, true, true},
        {true, true, false, true, false, "", false, true, true},
        {true, true, false, false, false, "", false, false, true},
        {true, true, false, true, false, "", false, false, true},
        {true, true, false, true, false, "", false, false, true},
        {true, true, true, true, false, "", false, true, true},
        {true, true, true, true, false, "", false, true, true},
        {true, true, true, true, false, "", false, true, true},
        {true, true, true, true, false, "", false, true, true},
        {true, true, true, true, false, "", true, true, true},
        {true, true, false, false, false, "", false, false, true},
        {true, false, false, false, true, "", false, true, true},
        {true, true, false, false, false, "Monatsplaner: Zeilen", false, true, true},
        {true, true, false, false, false, "Zeit-/Einsatzplan: Zeilen", false, true, true},
        {true, true, false, false, false, "Ressourcenplan: Zeilen", false, true, true},
        {true, true, false, false, false, "Ressourcenplan: Zeilen", false, true, true},
        {true, true, false, false, false, "Ferienübersicht: Zeilen", false, false, false},
        {false, true, false, false, false, "", false, true, true},
    };
    Oeffne([&](TDlgFeldKalender& Dialog) {
        for (int32_t typ = 0; typ < KalenderTypeCount; ++typ) {
            SCOPED_TRACE(typ);
            Waehle(Dialog, TKalenderType(typ));
            const Fall& f = faelle[typ];
            const QString zeilen = QString::fromUtf8(f.Zeilen);
            // These seven pages stay visible for every arrangement; each rule below adds its pages
            // only when its flag is on.
            std::set<int32_t> erwartet = {S::sKalenderInfos, S::sTagesfeld,     S::sSchrift,     S::sRahmenFuellung,
                                          S::sSchatten,      S::sLageGroesse,   S::sEinrastpunkt};
            const std::pair<bool, std::vector<int32_t>> regeln[] = {
                {f.Tag, {S::sFerien, S::sPersonen, S::sRessourcen, S::sNotizen, S::sTagDa, S::sTagBilder,
                         S::sTagGitter, S::sGitter}},
                {f.Leer, {S::sLeereZellen}},
                {f.ZeK, {S::sZeilenkoepfe}},
                {f.SpK, {S::sSpaltenKoepfe}},
                {f.FamPla, {S::sFamPlaSpalte}},
                {!zeilen.isEmpty(), {S::sKalPlaZeile}},
                {f.KW, {S::sKalWoche}},
                {f.Monat, {S::sMonat}},
                {f.WoTag, {S::sWoTag}},
            };
            // For example, a row with Leer false and FamPla true drops sLeereZellen and adds
            // sFamPlaSpalte.
            for (const auto& [an, seiten] : regeln)
                if (an)
                    erwartet.insert(seiten.begin(), seiten.end());
            EXPECT_EQ(Sichtbar(Dialog), erwartet);
            if (!zeilen.isEmpty()) {
                EXPECT_EQ(Dialog.Pages[S::sKalPlaZeile]->Caption(), zeilen);
            }
            // Seiten, computed from the field alone, must list the same pages as the visible tabs
            // in ascending index order, since it is compared with the set's iteration; the field
            // thus follows each choice while the dialog is open.
            EXPECT_EQ(TDlgFeldKalender::Seiten(*Feld), std::vector<int32_t>(erwartet.begin(), erwartet.end()));

            // The further switches of the same step.
            EXPECT_EQ(Dialog.FraKalLeereZellen->CBLZFuelleKopf->isVisibleTo(Dialog.FraKalLeereZellen),
                      f.ZeK && f.SpK);
            // The fill-head option shows only where both row and column heads do; arrangements
            // from ktFamPlaner to ktSchulferien disable the grid gaps and the month-name
            // direction.
            const bool planer = typ >= ktFamPlaner && typ <= ktSchulferien;
            EXPECT_EQ(Dialog.FraKalGitter->PnAbstaende->Enabled(), !planer);
            EXPECT_EQ(Dialog.FraKalMonatsnamen->GBRichtung->Enabled(), !planer);
            // For ktMonateBlock1 and ktDesign, only the tiKomplett, tiDatum and tiZTermin entries
            // stay enabled; row i of the content list holds TagInhaltReihenfolge[i].
            const bool eingeschraenkt = typ == ktMonateBlock1 || typ == ktDesign;
            const QStandardItemModel* inhalte = Dialog.FraKalFeldInhalt->Inhaltsliste;
            for (int32_t i = 0; i < TagInhaltCount; ++i) {
                const TTagInhalt inhalt = TagInhaltReihenfolge[size_t(i)];
                const bool immer = inhalt == tiKomplett || inhalt == tiDatum || inhalt == tiZTermin;
                EXPECT_EQ(inhalte->item(i)->isEnabled(), immer || !eingeschraenkt) << i;
            }
        }
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    // All twenty choices reached the field, so discarding must bring it back to ktMonatBlock1.
    EXPECT_EQ(Feld->KalenderType(), ktMonatBlock1);
}

TEST_F(DlgFeldKalenderTest, ASwitchToTheMonthPlannerChangesTheTabsAndNothingElse)
{
    Feld->SetKalenderType(ktMonatBlock1);
    // The field serialised before the dialog is the baseline for the final comparison.
    const QByteArray vorher = Bytes(*Feld);
    QStringList gezeigt;
    QStringList verborgen;
    EXPECT_TRUE(Oeffne([&](TDlgFeldKalender& Dialog) {
        Waehle(Dialog, ktMonPlaner);
        for (int32_t i = 0; i < S::SeitenAnzahl; ++i)
            (Dialog.Pages[i]->TabVisible() ? gezeigt : verborgen) << Dialog.Pages[i]->Caption();
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    for (const char* seite : {"Monatsplaner: Zeilen", "Monatsnamen"})
        EXPECT_TRUE(gezeigt.contains(QString::fromUtf8(seite))) << seite;
    for (const char* seite : {"Zeilenköpfe", "Spaltenköpfe", "Kalenderwochen"})
        EXPECT_TRUE(verborgen.contains(QString::fromUtf8(seite))) << seite;
    EXPECT_EQ(Feld->KalenderType(), ktMonPlaner);
    // Leaving the dialog clears DK5x5EmptyNames again.
    EXPECT_FALSE(Feld->DK5x5EmptyNames());
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    // With the type set back, equal bytes show that accepting changed the arrangement and nothing
    // else.
    Feld->SetKalenderType(ktMonatBlock1);
    EXPECT_EQ(Bytes(*Feld), vorher);
}

TEST_F(DlgFeldKalenderTest, ARequestedPageHiddenForTheArrangementOpensTheFirstAndOnlyTheShownDayPageIsLoaded)
{
    struct Fall {
        TKalenderType Typ;
        int32_t Seite;
        int32_t Erwartet;
    };
    // Each case gives the arrangement, the requested page and the expected opening page;
    // ktMonatBlock1 keeps sTagGitter but hides sKalPlaZeile, so that request falls back to
    // sKalenderInfos.
    const Fall faelle[] = {
        {ktDesign, S::sTagGitter, S::sKalenderInfos},
        {ktMonatBlock1, S::sTagGitter, S::sTagGitter},
        {ktMonatBlock1, S::sKalPlaZeile, S::sKalenderInfos},
        {ktMonPlaner, S::sKalPlaZeile, S::sKalPlaZeile},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Seite);
        Feld->SetKalenderType(fall.Typ);
        int32_t seite = -1;
        bool namen = false;
        std::vector<bool> geladen;
        EXPECT_FALSE(Oeffne(
            [&](TDlgFeldKalender& Dialog) {
                seite = Dialog.PageControl1->currentIndex();
                // DK5x5EmptyNames is read while the dialog is open; each case expects it on then
                // and off after closing.
                namen = Feld->DK5x5EmptyNames();
                // Among sFamPlaSpalte to sSpaltenKoepfe, only the current page may have its first
                // layout widget visible, so a page is loaded only when shown.
                for (int32_t i = S::sFamPlaSpalte; i <= S::sSpaltenKoepfe; ++i)
                    geladen.push_back(Dialog.Pages[i]->layout()->itemAt(0)->widget()->isVisibleTo(Dialog.Pages[i]));
                Dialog.FraDlgButtons->BtnVerwerfen->Click();
            },
            fall.Seite));
        EXPECT_EQ(seite, fall.Erwartet);
        EXPECT_TRUE(namen);
        EXPECT_FALSE(Feld->DK5x5EmptyNames());
        for (size_t i = 0; i < geladen.size(); ++i)
            EXPECT_EQ(geladen[i], S::sFamPlaSpalte + int32_t(i) == fall.Erwartet) << i;
    }
    // The remembered page is the one last shown.
    Feld->SetKalenderType(ktMonPlaner);
    int32_t seite = -1;
    // A PageIndex of -1 opens the remembered page, which is sKalPlaZeile, shown by the last loop
    // case.
    Oeffne(
        [&](TDlgFeldKalender& Dialog) {
            seite = Dialog.PageControl1->currentIndex();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        -1);
    EXPECT_EQ(seite, S::sKalPlaZeile);
}

TEST_F(DlgFeldKalenderTest, HelpOnTheFirstPageIsTheShownArrangementPagesTopic)
{
    int32_t erste = 0;
    int32_t erwartet = -1;
    int32_t schrift = 0;
    Oeffne([&](TDlgFeldKalender& Dialog) {
        // The expected topic comes from the arrangement frame and is read before the dialog's own
        // context is taken.
        erwartet = Dialog.FraObjKalender->AktHelpContext();
        erste = WidgetHelpContext(&Dialog);
        Dialog.PageControl1->setCurrentIndex(S::sSchrift);
        schrift = WidgetHelpContext(&Dialog);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_EQ(erste, erwartet);
    // The font page has its own fixed help context, 8.
    EXPECT_EQ(schrift, 8);
}

}  // namespace
