/*
 * Exercises the main window's arrange commands: the keyboard step entries, grouping and
 * dissolving, the grid and guide-line entries, stacking order and alignment. Each test places
 * objects with Lege, chooses them with Waehle, then triggers a QAction or sends a key through
 * Taste. It then reads the shared document state: AktFeld, the selection in EditHelper, the
 * current layer, the undo stack, and the globals MoveSizeStep and LayoutGeaendert, which TearDown
 * puts back to 10 and false.
 */
#include "app/tests/frm_main_anordnen_fixture.h"

#include "calendar/layout_kalender.h"
#include "document/feld_gruppe.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layout_seiten.h"
#include "document/undo_redo.h"

#include <QMenu>

namespace {

using FrmMainAnordnenTest = FrmMainBefehleTest;

}  // namespace

// The checked entry sets MoveSizeStep to 0.1 or 1; with neither checked it is 10.
TEST_F(FrmMainAnordnenTest, TheKeyboardStepEntriesExcludeEachOtherAndSetTheStep)
{
    QAction* hundertstel = Form->AcWZHundertstel;
    QAction* zehntel = Form->AcWZZehntel;
    ASSERT_FALSE(hundertstel->isChecked());
    ASSERT_FALSE(zehntel->isChecked());

    hundertstel->trigger();
    EXPECT_TRUE(hundertstel->isChecked());
    EXPECT_FLOAT_EQ(MoveSizeStep, 0.1f);
    zehntel->trigger();
    EXPECT_TRUE(zehntel->isChecked());
    EXPECT_FALSE(hundertstel->isChecked());
    EXPECT_FLOAT_EQ(MoveSizeStep, 1);

    // Twice the same entry: neither is checked, the step is 1 mm again.
    hundertstel->trigger();
    // The first trigger checks Hundertstel and unchecks Zehntel, the second unchecks it again, so
    // both end unchecked.
    hundertstel->trigger();
    EXPECT_FALSE(hundertstel->isChecked());
    EXPECT_FALSE(zehntel->isChecked());
    EXPECT_FLOAT_EQ(MoveSizeStep, 10);

    // Ctrl+Right moves the selection by the step.
    zehntel->trigger();
    // Zehntel is checked again, so the step is 1 and one Ctrl+Right adds exactly 1 to PosX.
    TFeldBasis* feld = Lege(100, 100);
    Waehle(feld);
    const float x = feld->PosX();
    Taste(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(feld->PosX(), x + 1);
}

TEST_F(FrmMainAnordnenTest, GroupingAndDissolvingSelectTheGroupOrItsMembers)
{
    ASSERT_NE(UndoRedo, nullptr);
    TFeldBasis* a = Lege(100, 100);
    TFeldBasis* b = Lege(700, 100);
    TFeldBasis* c = Lege(100, 500);
    Waehle(a);
    Waehle(b, false);
    Waehle(c, false);
    // Cleared here so the check after grouping shows that the grouping itself set it.
    LayoutGeaendert = false;

    Form->AcGruppeGruppiert->trigger();
    // The new group becomes the current object and the only selected one, replacing the three in
    // the layer.
    auto* gruppe = dynamic_cast<TFeldGruppe*>(AktFeld);
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->Count(), 3);
    EXPECT_EQ(EditHelper->SelCount(), 1);
    EXPECT_EQ(EditHelper->GetSelItem(0), gruppe);
    EXPECT_TRUE(Form->AcGruppeGruppiert->isChecked());
    EXPECT_TRUE(LayoutGeaendert);
    EXPECT_EQ(GetAktLayer()->Count(), 1);
    // Kept to find the group again after dissolving and to count the undo steps the dissolve adds.
    const int32_t id = gruppe->ID();
    const int32_t schritte = UndoRedo->UndoCount();

    // Dissolving: the three selected, the first current, one undo step.
    Form->AcGruppeGruppiert->trigger();
    EXPECT_EQ(EditHelper->SelCount(), 3);
    EXPECT_EQ(AktFeld, a);
    for (TFeldBasis* feld : {a, b, c})
        EXPECT_TRUE(feld->Selected());
    EXPECT_FALSE(Form->AcGruppeGruppiert->isChecked());
    EXPECT_EQ(GetAktLayer()->Count(), 3);
    EXPECT_EQ(GetFelder()->Find(id), nullptr);
    ASSERT_EQ(UndoRedo->UndoCount(), schritte + 1);

    // Taking back the dissolve returns the group with its former ID and three members, and the
    // layer holds one object again.
    TFeldBasis* zurueck = UndoRedo->GetUndoFldGroupRemoved();
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->ID(), id);
    EXPECT_EQ(static_cast<TFeldGruppe*>(zurueck)->Count(), 3);
    EXPECT_EQ(GetAktLayer()->Count(), 1);
}

TEST_F(FrmMainAnordnenTest, HidingTheGridDisablesItsCatchEntriesAndKeepsTheirMarks)
{
    ASSERT_NE(AktGitter, nullptr);
    AktGitter->SetSichtbar(true);
    AktGitter->SetEinfangen(true);
    AktGitter->SetEinrasten(false);
    // The grid's flags were set directly, so CheckGitterItems is needed to bring the entries in
    // line with them.
    Form->CheckGitterItems();
    EXPECT_TRUE(Form->AcGitterAnzeigen->isChecked());
    EXPECT_TRUE(Form->AcGitterEinfangen->isEnabled());
    EXPECT_TRUE(Form->AcGitterEinfangen->isChecked());

    // Hiding disables both catch entries but leaves their marks as the grid's flags stand.
    Form->AcGitterAnzeigen->trigger();
    EXPECT_FALSE(AktGitter->Sichtbar());
    EXPECT_FALSE(Form->AcGitterAnzeigen->isChecked());
    EXPECT_FALSE(Form->AcGitterEinfangen->isEnabled());
    EXPECT_FALSE(Form->AcGitterEinrasten->isEnabled());
    EXPECT_TRUE(Form->AcGitterEinfangen->isChecked());
    EXPECT_FALSE(Form->AcGitterEinrasten->isChecked());

    // The catch entries toggle the grid's flags.
    Form->AcGitterAnzeigen->trigger();
    // The grid is shown again first, so the snap entry is enabled when triggered.
    Form->AcGitterEinrasten->trigger();
    EXPECT_TRUE(AktGitter->Einrasten());
    EXPECT_TRUE(Form->AcGitterEinrasten->isChecked());
}

TEST_F(FrmMainAnordnenTest, ANewGuideLineFromTheSheetPopupIsCurrentAndDeleteTakesOnlyIt)
{
    ASSERT_NE(AktFLinien, nullptr);
    ASSERT_FALSE(AktFLinien->HatLinien());
    Form->CheckFLinienItems();
    // With no guide lines yet, the show entry is disabled.
    EXPECT_FALSE(Form->AcFLinienAnzeigen->isEnabled());

    TFeldBasis* a = Lege(100, 100);
    TFeldBasis* b = Lege(700, 100);
    Waehle(a);
    Waehle(b, false);
    const int32_t schritte = UndoRedo->UndoCount();
    // The last mouse position, 1000 by 500, becomes the new line's pivot, as the DrehPos checks
    // show.
    Form->SetLastMouse(1000, 500);
    Form->PMNeueFLinie45->trigger();

    ASSERT_EQ(AktFLinien->Count(), 1);
    TFuehrungslinie* linie = AktFLinien->Linie(0);
    EXPECT_EQ(AktFLinien->AktLinie(), linie);
    EXPECT_TRUE(AktFLinien->Sichtbar());
    EXPECT_FLOAT_EQ(linie->Drehung(), 45);
    EXPECT_FLOAT_EQ(linie->DrehPosX(), 1000);
    EXPECT_FLOAT_EQ(linie->DrehPosY(), 500);
    // Adding a line clears the object selection; both objects stay in the layer.
    EXPECT_EQ(EditHelper->SelCount(), 0);
    EXPECT_EQ(AktFeld, nullptr);
    EXPECT_TRUE(Form->AcFLinienAnzeigen->isEnabled());
    EXPECT_TRUE(Form->AcFLinienAnzeigen->isChecked());
    EXPECT_TRUE(Form->AcFLinienEinfangen->isEnabled());
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);

    // Delete on the preview removes only the current guide line: the line count drops to 0 while
    // the layer keeps both objects.
    Taste(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, Form->LWPreview->Preview());
    Taste(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, Form->LWPreview->Preview());
    EXPECT_EQ(AktFLinien->Count(), 0);
    EXPECT_EQ(GetAktLayer()->Count(), 2);
}

TEST_F(FrmMainAnordnenTest, TheGuideLineAnglesOfTheSheetPopup)
{
    // Each popup entry with the angle it gives; the 315 entry yields -45, and each new line
    // becomes the current one.
    const std::vector<std::pair<QAction*, float>> tabelle = {
        {Form->PMNeueFLinieH, 0}, {Form->PMNeueFLinieV, 90}, {Form->PMNeueFLinie315, -45}};
    for (const auto& [eintrag, drehung] : tabelle) {
        eintrag->trigger();
        ASSERT_NE(AktFLinien->AktLinie(), nullptr);
        EXPECT_FLOAT_EQ(AktFLinien->AktLinie()->Drehung(), drehung) << eintrag->text().toStdString();
    }
    EXPECT_EQ(AktFLinien->Count(), 3);
    // Hiding the lines disables their catch entry.
    Form->AcFLinienAnzeigen->trigger();
    // The lines were visible after being added, so the single trigger above hides them.
    EXPECT_FALSE(AktFLinien->Sichtbar());
    EXPECT_FALSE(Form->AcFLinienEinfangen->isEnabled());
}

TEST_F(FrmMainAnordnenTest, TheOrderCommandsMoveTheCurrentObjectInItsLayer)
{
    // Placed in this order, the layer holds a, b, c with Last in front: Vorne gives b, c, a;
    // 1Hinten gives b, a, c; Hinten on c gives c, b, a; 1Vorne gives b, c, a.
    TFeldBasis* a = Lege(100, 100);
    TFeldBasis* b = Lege(700, 100);
    TFeldBasis* c = Lege(100, 500);
    TLayer* layer = GetAktLayer();
    Waehle(a);
    Form->AcAnordnenVorne->trigger();
    EXPECT_EQ(layer->Last(), a);
    Form->AcAnordnen1Hinten->trigger();
    EXPECT_EQ(layer->IndexOfFeld(a), 1);
    Waehle(c);
    Form->AcAnordnenHinten->trigger();
    EXPECT_EQ(layer->First(), c);
    Form->AcAnordnen1Vorne->trigger();
    EXPECT_EQ(layer->IndexOfFeld(c), 1);
    EXPECT_EQ(layer->First(), b);
}

TEST_F(FrmMainAnordnenTest, AligningToTheCurrentObjectAndToTheArea)
{
    TFeldBasis* a = Lege(100, 100);
    TFeldBasis* b = Lege(700, 300);
    Waehle(a);
    Waehle(b, false);
    // b takes a's top edge, so a, chosen first and current, is the reference.
    Form->AcGruppeVTop->trigger();
    EXPECT_FLOAT_EQ(b->AbsPosY(), a->AbsPosY());
    Waehle(b);
    // With b alone chosen, its left edge goes to the inner left edge of the current area.
    Form->AcPosBereichLeft->trigger();
    EXPECT_FLOAT_EQ(b->AbsPosX(), Form->AktBereich1()->GetInnerRect().X);
}
