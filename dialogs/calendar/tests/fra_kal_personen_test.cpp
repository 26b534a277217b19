/*
 * Tests for the persons and resources pages. Each page lists the members of the layout's
 * appointment group as checkable rows and maps each row to an entry in the calendar's
 * TagPersonenInfos or TagResInfos. Checking a row sets the entry's Anzeigen flag. The
 * FraKalFeldLage grid is enabled only while the picked entry is shown, and it writes that entry's
 * cell. SetInfos on a hidden page only marks it for update, and the list is filled when the page
 * is shown. Entries for members of other groups are left alone.
 */
#include "calendar/feld_kalender.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "calendar_data/tests/planer_test_hilfen.h"
#include "dialogs/calendar/fra_kal_personen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>
#include <QStandardItemModel>

#include <memory>

namespace {

// The persons and resources pages of a calendar object in a layout whose
// appointment group is the fixture's, with one person of another group.
struct FraKalPersonenTest : kalender_test::PlanerTest {
    FraKalPersonenTest()
    {
        // The layout's group is set first; Fremd is put into a new group, so it is not listed.
        Layout->SetTerminGruppe(FGruppe);
        Anna = NeuePerson(QStringLiteral("Albers"), QStringLiteral("Anna"));
        Bernd = NeuePerson(QStringLiteral("Brandt"), QStringLiteral("Bernd"));
        Fremd = NeuePerson(QStringLiteral("Fremd"), QStringLiteral("Fritz"),
                           TerminGruppen->AddGruppe(QStringLiteral("Andere")));
        // Selects the persons variant of the shared frame.
        Personen.InitFrame(kfttPersonen);
        Personen.OnChanged = [this](TObject*) { ++Meldungen; };
    }

    std::unique_ptr<TLayoutKalender> Layout = NeuerKalender();
    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    TPersonInfo* Anna = nullptr;
    TPersonInfo* Bernd = nullptr;
    TPersonInfo* Fremd = nullptr;
    TFraKalPersonen Personen;
    int Meldungen = 0;
};

TEST_F(FraKalPersonenTest, TheGroupsPersonsAreListedWithEntriesMadeForThoseWithout)
{
    // Fremd's entry exists in advance with its own cell, so the test can check that listing leaves
    // it unchanged.
    auto fremd = std::make_unique<TTagPersonInfo>(Fremd);
    fremd->SetAnzeigen(true);
    fremd->SetZelle({1, 1, 2, 2});
    TTagPersonInfo* fremdInfo = Feld->TagPersonenInfos().Add(std::move(fremd));
    auto bernd = std::make_unique<TTagPersonInfo>(Bernd);
    bernd->SetAnzeigen(true);
    Feld->TagPersonenInfos().Add(std::move(bernd));

    // While hidden, binding fills no rows and only sets MustUpdate; showing then builds the list.
    Personen.SetInfos(Feld.get());
    EXPECT_EQ(Personen.Liste->rowCount(), 0);
    EXPECT_TRUE(Personen.MustUpdate());
    Personen.show();
    ASSERT_EQ(Personen.Liste->rowCount(), 2);
    // Row 0 is Anna, who had no entry, and row 1 is Bernd, whose entry is shown.
    EXPECT_EQ(Personen.Liste->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Personen.Liste->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(Personen.FraKalFeldLage->Enabled());
    EXPECT_EQ(Meldungen, 0);

    // Listing created Anna's missing entry, hidden, with cell {0,0,6,0}, which gives three entries
    // with Bernd's and Fremd's.
    TTagPersonInfo* anna = Feld->TagPersonenInfos().GetItem(Anna);
    ASSERT_NE(anna, nullptr);
    EXPECT_FALSE(anna->Anzeigen());
    EXPECT_EQ(anna->Zelle(), (TRect{0, 0, 6, 0}));
    EXPECT_EQ(Feld->TagPersonenInfos().Count(), 3);
    EXPECT_TRUE(fremdInfo->Anzeigen());
    EXPECT_EQ(fremdInfo->Zelle(), (TRect{1, 1, 2, 2}));
}

TEST_F(FraKalPersonenTest, UncheckingThePickedRowDisablesTheGridAndNotifiesOnce)
{
    Personen.show();
    Personen.SetInfos(Feld.get());
    // Checking Bernd's row shows his entry and enables the grid, which is one notice; the grid's
    // cell change stores the rectangle and raises a second.
    Personen.Liste->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Feld->TagPersonenInfos().GetItem(Bernd)->Anzeigen());
    EXPECT_TRUE(Personen.FraKalFeldLage->Enabled());
    Personen.FraKalFeldLage->OnLageChanged(Personen.FraKalFeldLage, {0, 3, 6, 3});
    EXPECT_EQ(Feld->TagPersonenInfos().GetItem(Bernd)->Zelle(), (TRect{0, 3, 6, 3}));
    EXPECT_EQ(Meldungen, 2);

    // Unchecking raises a third notice and disables the grid, because the picked entry is no
    // longer shown.
    Personen.Liste->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Feld->TagPersonenInfos().GetItem(Bernd)->Anzeigen());
    EXPECT_FALSE(Personen.FraKalFeldLage->Enabled());
    EXPECT_EQ(Meldungen, 3);

    // Rebinding forgets the picked entry.
    Personen.SetInfos(Feld.get());
    EXPECT_EQ(Personen.AktInfo(), nullptr);
    EXPECT_FALSE(Personen.FraKalFeldLage->Enabled());
}

TEST_F(FraKalPersonenTest, AnEmptyGroupGivesAnEmptyListAndADisabledGrid)
{
    // The layout is switched to a group without members before the resources page is built.
    Layout->SetTerminGruppe(TerminGruppen->AddGruppe(QStringLiteral("Leer")));
    TFraKalRessourcen ressourcen;
    ressourcen.InitFrame(kfttRessourcen);
    ressourcen.show();
    ressourcen.SetInfos(Feld.get());
    EXPECT_EQ(ressourcen.Liste->rowCount(), 0);
    EXPECT_FALSE(ressourcen.FraKalFeldLage->Enabled());
    EXPECT_EQ(ressourcen.Label8->text(), QStringLiteral("Ressourcen:"));

    // The units of the cell go to the object and are reported.
    int einheiten = 0;
    ressourcen.OnEinhChanged = [&](TObject*) { ++einheiten; };
    // A grid unit change writes 12 horizontal and 3 vertical units to the calendar and fires
    // OnEinhChanged exactly once.
    ressourcen.FraKalFeldLage->OnChanged(ressourcen.FraKalFeldLage, 12, 3);
    EXPECT_EQ(Feld->HorzEinheiten(), 12);
    EXPECT_EQ(Feld->VertEinheiten(), 3);
    EXPECT_EQ(einheiten, 1);
}

TEST_F(FraKalPersonenTest, TheResourcesPageListsTheGroupsResources)
{
    // A resource in the fixture's group is the only row and is labelled by its name.
    auto halle = std::make_unique<TRessource>(FGruppe);
    halle->SetName(QStringLiteral("Halle"));
    TRessource* r = Ressourcen->AddInfo(std::move(halle));
    TFraKalRessourcen ressourcen;
    ressourcen.InitFrame(kfttRessourcen);
    ressourcen.show();
    ressourcen.SetInfos(Feld.get());
    ASSERT_EQ(ressourcen.Liste->rowCount(), 1);
    EXPECT_EQ(ressourcen.Liste->item(0)->text(), QStringLiteral("Halle"));
    // Checking the row shows the matching TagResInfos entry.
    ressourcen.Liste->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Feld->TagResInfos().GetItem(r)->Anzeigen());
}

}  // namespace
