/*
 * Tests the marking page of a calendar day field against a fresh TFeldKalender. The fixture wires
 * both notice callbacks before showing and binding the page, so any notice raised while loading
 * would be counted; each test then expects zero after binding. Ticking a row writes that
 * category's Anzeigen and makes the row current, and the embedded position frame then edits the
 * current category's Zelle. Unticking disables the colour and grid controls but leaves the stored
 * values in place. Rebinding to another object keeps the current row index.
 */
#include "calendar/feld_kalender.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/urlaub.h"
#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListView>
#include <QStandardItemModel>

#include <memory>

namespace {

// The marking page of a calendar object's day field, counting its notices.
struct FraKalFeldFerienTest : ::testing::Test {
    // Both callbacks are assigned before SetInfos, so a notice raised by the first load would
    // already show up in Meldungen or Einheiten.
    FraKalFeldFerienTest()
    {
        Frame.InitFrame(kfttFerien, QStringLiteral("Tagesfeld"));
        Frame.OnChanged = [this](TObject*) { ++Meldungen; };
        Frame.OnEinhChanged = [this](TObject*) { ++Einheiten; };
        Frame.show();
        Frame.SetInfos(Feld.get());
    }
    // Changes the model item's check state directly, which is what the page reacts to here; no
    // click event is involved.
    void Markiere(int Row, bool An)
    {
        Frame.Zeilenliste->item(Row)->setCheckState(An ? Qt::Checked : Qt::Unchecked);
    }
    TTagFerienInfo& Kategorie(TUKategorie K) const { return Feld->TagFerienInfos().GetItems(K); }

    // Feld is declared before Frame, so it is built first and destroyed after Frame, which keeps
    // pointing into it after SetInfos.
    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    TFraKalFeldFerien Frame;
    int Meldungen = 0;
    int Einheiten = 0;
};

TEST_F(FraKalFeldFerienTest, RowsFollowTheCategoriesAfterTheSchoolHolidays)
{
    // Eleven rows: the school holidays row comes first, then the categories, with row 6 holding
    // Urlaub 4. Index 0 selects TagSchulFerien.
    EXPECT_EQ(Frame.Zeilenliste->rowCount(), 11);
    EXPECT_EQ(Frame.Zeilenliste->item(0)->text(), QStringLiteral("Schulferien (Deutschl.)"));
    EXPECT_EQ(Frame.Zeilenliste->item(6)->text(), QStringLiteral("Urlaub 4"));
    EXPECT_EQ(Frame.AktFerIndex(), 0);
    EXPECT_EQ(Frame.FerienInfo(), &Feld->TagSchulFerien());
    EXPECT_EQ(Meldungen, 0);

    // Ticking row 6 stores Anzeigen and makes the row current. The two notices expected below are
    // one for the tick and one for the rectangle reported through OnLageChanged.
    Markiere(6, true);
    EXPECT_TRUE(Kategorie(ukUrlaub4).Anzeigen());
    EXPECT_EQ(Frame.AktFerIndex(), 6);
    EXPECT_EQ(Frame.FerienInfo(), &Kategorie(ukUrlaub4));
    EXPECT_TRUE(Frame.FraKalFeldLage->Enabled());
    Frame.FraKalFeldLage->OnLageChanged(Frame.FraKalFeldLage, {1, 2, 3, 4});
    EXPECT_EQ(Kategorie(ukUrlaub4).Zelle(), (TRect{1, 2, 3, 4}));
    EXPECT_EQ(Meldungen, 2);
    // Only the ticked category changes; every other category stays hidden.
    for (TUKategorie k : {ukFerien1, ukUrlaub3, ukSonst1})
        EXPECT_FALSE(Kategorie(k).Anzeigen());
}

TEST_F(FraKalFeldFerienTest, UncheckingThePickedRowDisablesColourAndGridButKeepsThem)
{
    // The category is set up before binding again so that SetInfos loads its own colour and cell;
    // row 3 holds ukUrlaub1.
    Kategorie(ukUrlaub1).SetAnzeigen(true);
    Kategorie(ukUrlaub1).SetFarbeEigen(true);
    Kategorie(ukUrlaub1).SetFarbe(0xFF112233);
    Kategorie(ukUrlaub1).SetZelle({2, 2, 5, 3});
    Frame.SetInfos(Feld.get());
    Frame.CLBTagFerien->setCurrentIndex(Frame.Zeilenliste->index(3, 0));
    EXPECT_TRUE(Frame.PnTagFerien->Enabled());
    EXPECT_TRUE(Frame.CBxFerienFarbe->Enabled());
    EXPECT_EQ(Frame.CBxFerienFarbe->GPColor(), 0xFF112233u);
    EXPECT_EQ(Frame.FraKalFeldLage->EinhSelected(), (TRect{2, 2, 5, 3}));
    EXPECT_EQ(Meldungen, 0);

    // Unticking raises one notice and disables both panels, while the cell and colour values stay
    // stored.
    Markiere(3, false);
    EXPECT_FALSE(Kategorie(ukUrlaub1).Anzeigen());
    EXPECT_FALSE(Frame.PnTagFerien->Enabled());
    EXPECT_FALSE(Frame.FraKalFeldLage->Enabled());
    EXPECT_EQ(Kategorie(ukUrlaub1).Zelle(), (TRect{2, 2, 5, 3}));
    EXPECT_EQ(Kategorie(ukUrlaub1).Farbe(), 0xFF112233u);
    EXPECT_EQ(Meldungen, 1);

    // A checked row without its own colour leaves the colour box off.
    Markiere(4, true);
    // Row 4 is ukUrlaub2, which has no colour of its own, so only the own-colour checkbox turns
    // the colour box on.
    EXPECT_TRUE(Frame.PnTagFerien->Enabled());
    EXPECT_FALSE(Frame.CBxFerienFarbe->Enabled());
    Frame.CBFerienFarbe->setChecked(true);
    EXPECT_TRUE(Kategorie(ukUrlaub2).FarbeEigen());
    EXPECT_TRUE(Frame.CBxFerienFarbe->Enabled());
}

TEST_F(FraKalFeldFerienTest, NewCountsGoToTheObjectAndLeaveEveryRectangle)
{
    // A changed column count goes to the object's HorzEinheiten as a unit notice with no change
    // notice, and every category rectangle stays as it was, including the school holidays' initial
    // {0, 6, 6, 6}.
    Kategorie(ukFerien2).SetZelle({0, 1, 2, 3});
    Frame.FraKalFeldLage->IISpalten->SetValue(9);
    Frame.FraKalFeldLage->IISpalten->OnChangeValue(Frame.FraKalFeldLage->IISpalten);
    EXPECT_EQ(Feld->HorzEinheiten(), 9);
    EXPECT_EQ(Einheiten, 1);
    EXPECT_EQ(Meldungen, 0);
    EXPECT_EQ(Kategorie(ukFerien2).Zelle(), (TRect{0, 1, 2, 3}));
    EXPECT_EQ(Feld->TagSchulFerien().Zelle(), (TRect{0, 6, 6, 6}));

    // Another page changed the counts: shown again without a notice.
    Feld->SetVertEinheiten(4);
    // UpdateEinheiten reloads the counts from the object without raising another unit notice.
    Frame.UpdateEinheiten();
    EXPECT_EQ(Frame.FraKalFeldLage->IIZeilen->Value(), 4);
    EXPECT_EQ(Einheiten, 1);
}

TEST_F(FraKalFeldFerienTest, ThePickedRowSurvivesRebinding)
{
    // Row 8 is made current before rebinding. After SetInfos the same index points into the other
    // object, and the tick follows that object's Anzeigen.
    Frame.CLBTagFerien->setCurrentIndex(Frame.Zeilenliste->index(8, 0));
    TFeldKalender anderes(nullptr, nullptr, 0, 0);
    anderes.TagFerienInfos().GetItems(ukSonst2).SetAnzeigen(true);
    Frame.SetInfos(&anderes);
    EXPECT_EQ(Frame.AktFerIndex(), 8);
    EXPECT_EQ(Frame.FerienInfo(), &anderes.TagFerienInfos().GetItems(ukSonst2));
    EXPECT_EQ(Frame.Zeilenliste->item(8)->checkState(), Qt::Checked);
    EXPECT_TRUE(Frame.FraKalFeldLage->Enabled());
    EXPECT_EQ(Meldungen, 0);
}

}  // namespace
