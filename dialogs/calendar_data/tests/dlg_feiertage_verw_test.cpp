/*
 * Drives the holiday-management dialog against the built-in holidays of a per-test data folder. It
 * checks how each country choice's controls react, and that edits reach the layout only through
 * GetInfos. Each test fills a TLayoutFeiertage, loads it with SetInfos, works the controls much as
 * a user would, and reads the dialog's holiday list model, whose rows carry their TFeiertagInfo
 * pointer. The fixture sets the year, home country and region globals before InitFeiertage and
 * Read, and calls DoneFeiertage on teardown, so each test starts from freshly read holidays.
 */
#include "dialogs/calendar_data/dlg_feiertage_verw.h"

#include "base/program_identity.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "decoration/tests/stream_fixture.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "decoration/fill_info.h"
#include "dialogs/editors/fill/fra_fuellung3.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QStandardItemModel>

namespace {

// The built-in holidays in a data folder of the test's own and a layout
// choice of its own, loaded into the dialog.
class FeiertageVerwTest : public ::testing::Test {
protected:
    FeiertageVerwTest() : FOrdner(QStringLiteral("feiertage_verw"))
    {
        AktJahr = 2024;
        FeierStaat = st_DE;
        FeierOEinh = OE_XY;
        // The year, home country and region are set first; then the store is created and filled
        // from the data folder.
        InitFeiertage();
        Feiertage->Read();
    }
    ~FeiertageVerwTest() override { DoneFeiertage(); }

    void Laden() { Dialog.SetInfos(Layout); }
    void Land(int Auswahl, TStaat Staat)
    {
        // OnChange is called by hand after SetValue so the choice reacts as it would to a user's
        // pick. The size_t cast indexes the choice array.
        TDataComboBox* box = Dialog.Auswahl[size_t(Auswahl)].CBAnzStaat;
        box->SetValue(Staat);
        box->OnChange(box);
    }
    // The row of the list whose text contains Name.
    int Zeile(const QStandardItemModel& Liste, const QString& Name) const
    {
        // Linear search that returns the first matching row, or -1 when none matches. Callers
        // assert that a row was found.
        for (int i = 0; i < Liste.rowCount(); ++i)
            if (Liste.item(i)->text().contains(Name))
                return i;
        return -1;
    }
    TFeiertagInfo* Info(const QStandardItemModel& Liste, int Zeile) const
    {
        // Each row keeps its holiday's TFeiertagInfo pointer as a void* under Qt::UserRole, and
        // the cast recovers it.
        return static_cast<TFeiertagInfo*>(Liste.item(Zeile)->data(Qt::UserRole).value<void*>());
    }

    kalender_test::TDatenOrdner FOrdner;
    TLayoutFeiertage Layout;
    TDlgFeiertageVerw Dialog;
};

TEST_F(FeiertageVerwTest, ACantonLimitShowsTheCantonAndHidesTheOtherCantonsBox)
{
    Layout.SetAnzStaat(0, st_CH);
    Layout.SetNurOrgEinh(0, true);
    Layout.SetAnzOrgEinh(0, CH_ZH);
    Laden();
    const auto& a = Dialog.Auswahl[0];
    EXPECT_EQ(a.CBNurOrgEinh->text(), QStringLiteral("Nur für Kanton:"));
    EXPECT_TRUE(a.CBNurOrgEinh->isChecked());
    EXPECT_TRUE(a.CBAnzOrgEinh->isEnabled());
    EXPECT_EQ(a.CBAnzOrgEinh->Text(), QStringLiteral("Zürich (ZH)"));
    EXPECT_EQ(a.CBAndereOE->text(), QStringLiteral("Bei nicht landesweiten Feiertagen Kantone anzeigen"));
    // With the canton limit on, the option to show other cantons is disabled, while the box
    // listing them stays visible.
    EXPECT_FALSE(a.CBAndereOE->isEnabled());
    EXPECT_TRUE(a.CBAnzAndere->isVisibleTo(a.Gruppe));
    EXPECT_EQ(Dialog.OrgEinheiten(), TOrgEinheiten({CH_ZH}));
}

TEST_F(FeiertageVerwTest, OnlyTheFirstChoiceOfACountryOffersItsRegions)
{
    Layout.SetAnzStaat(0, st_DE);
    Layout.SetAnzStaat(2, st_DE);
    Laden();
    EXPECT_TRUE(Dialog.Auswahl[0].CBAndereOE->isVisibleTo(Dialog.Auswahl[0].Gruppe));
    // Choice 2 repeats the country of choice 0, so only choice 0 offers other regions, while
    // choice 2 keeps its own enabled region group.
    EXPECT_FALSE(Dialog.Auswahl[2].CBAndereOE->isVisibleTo(Dialog.Auswahl[2].Gruppe));
    EXPECT_EQ(Dialog.Auswahl[2].CBNurOrgEinh->text(), QStringLiteral("Nur für Bundesland:"));
    EXPECT_TRUE(Dialog.Auswahl[2].GBOrgEinh->Enabled());
    // Choice 1 has no country, so its region group and fill frame are disabled and its label says
    // it has no meaning.
    EXPECT_FALSE(Dialog.Auswahl[1].GBOrgEinh->Enabled());
    EXPECT_EQ(Dialog.Auswahl[1].CBNurOrgEinh->text(), QStringLiteral("(Ohne Bedeutung)"));
    EXPECT_FALSE(Dialog.Auswahl[1].FraFuelStaat->isEnabled());
    EXPECT_TRUE(Dialog.Auswahl[2].FraFuelStaat->isEnabled());
}

TEST_F(FeiertageVerwTest, ASecondCountryNamesTheCountryOfEveryEntry)
{
    Layout.SetAnzStaat(0, st_DE);
    Laden();
    ASSERT_GT(Dialog.FeiertagListe().rowCount(), 0);
    // With one country, AnzStaaten is false and no row carries a country tag.
    EXPECT_FALSE(Dialog.AnzStaaten());
    for (int i = 0; i < Dialog.FeiertagListe().rowCount(); ++i)
        EXPECT_FALSE(Dialog.FeiertagListe().item(i)->text().contains(QStringLiteral(" [DE")));
    // A second country in choice 2 turns the tags on: every row then names its country in
    // brackets, and at least one row is French.
    Land(2, st_FR);
    EXPECT_TRUE(Dialog.AnzStaaten());
    ASSERT_GT(Dialog.FeiertagListe().rowCount(), 0);
    for (int i = 0; i < Dialog.FeiertagListe().rowCount(); ++i)
        EXPECT_TRUE(Dialog.FeiertagListe().item(i)->text().contains(QStringLiteral(" ["))) << i;
    EXPECT_GE(Zeile(Dialog.FeiertagListe(), QStringLiteral(" [FR")), 0);
}

TEST_F(FeiertageVerwTest, GermanyHasNoNationalNamesAndStoresItOff)
{
    Layout.SetAnzStaat(0, st_FR);
    Layout.SetNatName(0, true);
    Laden();
    EXPECT_TRUE(Dialog.Auswahl[0].CBNatName->isEnabled());
    Land(0, st_DE);
    // Switching to Germany disables the national-name option. GetInfos then stores it as off,
    // although the layout had it on.
    EXPECT_FALSE(Dialog.Auswahl[0].CBNatName->isEnabled());
    Dialog.GetInfos(Layout);
    EXPECT_EQ(Layout.AnzStaat(0), st_DE);
    EXPECT_FALSE(Layout.NatName(0));
}

TEST_F(FeiertageVerwTest, TheCheckMarksReachTheUsedFlagsOnlyWhenAccepted)
{
    Layout.SetAnzStaat(0, st_DE);
    Laden();
    const int zeile = Zeile(Dialog.FeiertagListe(), QStringLiteral("Neujahr"));
    ASSERT_GE(zeile, 0);
    TFeiertagInfo* neujahr = Info(Dialog.FeiertagListe(), zeile);
    ASSERT_TRUE(neujahr->Verwenden());
    // Unchecking the row changes only the model. Clicking CBFeiertage rebuilds the list, so the
    // row is looked up again, and it keeps its unchecked state.
    Dialog.FeiertagListe().item(zeile)->setCheckState(Qt::Unchecked);
    Dialog.CBFeiertage->click();
    const int neu = Zeile(Dialog.FeiertagListe(), QStringLiteral("Neujahr"));
    ASSERT_GE(neu, 0);
    EXPECT_EQ(Dialog.FeiertagListe().item(neu)->checkState(), Qt::Unchecked);
    // The holiday's own used flag is still set; the check mark has not reached it.
    EXPECT_TRUE(neujahr->Verwenden());

    // Loading the same layout into a second dialog that is never accepted leaves the flag alone.
    TDlgFeiertageVerw abgebrochen;
    abgebrochen.SetInfos(Layout);
    EXPECT_TRUE(neujahr->Verwenden());

    // Only GetInfos on the edited dialog copies the check marks into the used flags.
    Dialog.GetInfos(Layout);
    EXPECT_FALSE(neujahr->Verwenden());
}

TEST_F(FeiertageVerwTest, FillsAreWorkingCopiesTakenOnAccept)
{
    Layout.SetAnzStaat(0, st_AT);
    Layout.FuelStaat(0).SetBGColor(0xFF102030);
    // Written serializes through a TWriter, giving byte snapshots to compare fills by.
    const QByteArray vorher = Written([&](TWriter& W) { Layout.FuelStaat(0).Write(W); });
    Laden();
    // The dialog edits its own fill. The layout's bytes stay as they were until GetInfos copies
    // the edited fill back.
    Dialog.Auswahl[0].FuelStaat->SetBGColor(0xFF405060);
    const QByteArray bearbeitet = Written([&](TWriter& W) { Dialog.Auswahl[0].FuelStaat->Write(W); });
    ASSERT_NE(bearbeitet, vorher);
    EXPECT_EQ(Written([&](TWriter& W) { Layout.FuelStaat(0).Write(W); }), vorher);
    Dialog.GetInfos(Layout);
    EXPECT_EQ(Written([&](TWriter& W) { Layout.FuelStaat(0).Write(W); }), bearbeitet);
    // A country with regions whose stored region is not its own takes its first.
    EXPECT_EQ(Layout.AnzOrgEinh(0), AT_BL);
}

}  // namespace
