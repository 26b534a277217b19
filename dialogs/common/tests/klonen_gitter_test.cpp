/*
 * Tests the clone dialog and the grid dialog. TDlgKlonen keeps its choices in the static fields
 * Kopien, Horizontal and Abstand; OK publishes them and a later Execute shows them again. Its
 * instance lives on between calls until FreeInstance. TDlgGitterlinien shows grid values in
 * millimetres and stores tenths into a TGitter, recording one uaGridChanged undo step on
 * Übernehmen and nothing on Verwerfen. Entries outside a field's range raise the "Fehlerhafter
 * Wert!" message, answered through AnswerMessage, and keep either dialog open.
 */
#include "dialogs/common/dlg_gitterlinien.h"
#include "dialogs/common/dlg_klonen.h"

#include "dialog_test_util.h"

#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "document/gitter.h"
#include "document/undo_redo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

class KlonenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Frees any instance left by an earlier test and resets the statics, so every test starts
        // at one copy, horizontal, zero distance.
        TDlgKlonen::FreeInstance();
        TDlgKlonen::Kopien = 1;
        TDlgKlonen::Horizontal = true;
        TDlgKlonen::Abstand = 0;
    }
    void TearDown() override { TDlgKlonen::FreeInstance(); }
};

TEST_F(KlonenTest, OkPublishesTheChoiceAndTheNextCallShowsIt)
{
    WhenModal<TDlgKlonen>([](TDlgKlonen& Dialog) {
        EXPECT_TRUE(Dialog.RBHorizontal->isChecked());
        Dialog.IIKopien->SetValue(3);
        Dialog.RBVertikal->setChecked(true);
        // 12.3 mm is published as 123 tenths in Abstand.
        Dialog.FIAbstand->SetValue(12.3);
        Dialog.BtnOK->click();
    });
    ASSERT_TRUE(TDlgKlonen::Execute());
    EXPECT_EQ(TDlgKlonen::Kopien, 3);
    EXPECT_FALSE(TDlgKlonen::Horizontal);
    EXPECT_EQ(TDlgKlonen::Abstand, 123);

    // Shown again; cancelling after changes leaves the three fields.
    WhenModal<TDlgKlonen>([](TDlgKlonen& Dialog) {
        EXPECT_EQ(Dialog.IIKopien->Value(), 3);
        EXPECT_TRUE(Dialog.RBVertikal->isChecked());
        EXPECT_DOUBLE_EQ(Dialog.FIAbstand->Value(), 12.3);
        Dialog.IIKopien->SetValue(7);
        Dialog.RBHorizontal->setChecked(true);
        Dialog.FIAbstand->SetValue(1);
        Dialog.BtnAbbrechen->click();
    });
    EXPECT_FALSE(TDlgKlonen::Execute());
    EXPECT_EQ(TDlgKlonen::Kopien, 3);
    EXPECT_FALSE(TDlgKlonen::Horizontal);
    EXPECT_EQ(TDlgKlonen::Abstand, 123);
}

TEST_F(KlonenTest, ValuesOutOfRangeShowTheRangeMessageAndAreNotTaken)
{
    struct Case {
        const char* Name;
        std::function<void(TDlgKlonen&)> Enter;
        const char* Bounds;
    };
    // Text is typed straight into the edit fields so the range check runs on OK. Copies must lie
    // in 1..9 and the distance in 0.0..50.0 mm, written with a decimal comma.
    const Case cases[] = {
        {"10 copies", [](TDlgKlonen& d) { d.IIKopien->Edit()->setText(QStringLiteral("10")); },
         "zwischen 1 und 9 liegen!"},
        {"50.1 mm", [](TDlgKlonen& d) { d.FIAbstand->Edit()->setText(QStringLiteral("50,1")); },
         "zwischen 0,0 und 50,0 liegen!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::shared_ptr<dialog_test::TShownMessage> shown;
        bool stayedOpen = false;
        WhenModal<TDlgKlonen>([&](TDlgKlonen& Dialog) {
            c.Enter(Dialog);
            shown = AnswerMessage(1);
            Dialog.BtnOK->click();
            stayedOpen = Dialog.isVisible();
            Dialog.BtnAbbrechen->click();
        });
        EXPECT_FALSE(TDlgKlonen::Execute());
        EXPECT_TRUE(stayedOpen);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->Title, QStringLiteral("Fehlerhafter Wert!"));
        EXPECT_TRUE(shown->Text.startsWith(QStringLiteral("Der eingegebene Wert muss"))) << shown->Text.toStdString();
        EXPECT_TRUE(shown->Text.contains(QString::fromUtf8(c.Bounds))) << shown->Text.toStdString();
        // The refused value reaches neither static field.
        EXPECT_EQ(TDlgKlonen::Kopien, 1);
        EXPECT_EQ(TDlgKlonen::Abstand, 0);
        // Freed per case so the next case gets a new dialog, not the previous case's entries.
        TDlgKlonen::FreeInstance();
    }
}

class GitterTest : public ::testing::Test {
protected:
    void SetUp() override { InitUndoRedo(); }
    void TearDown() override { DoneUndoRedo(); }
};

TEST_F(GitterTest, CatchDistanceAndOffsetsFollowTheSpacings)
{
    TDlgGitterlinien dialog;
    TGitter gitter(true);
    gitter.SetGitterX(50);
    gitter.SetGitterY(200);
    gitter.SetRasterX(50);
    dialog.Fill(gitter);
    // Fill takes tenths: a spacing of 50 is 5 mm, and the catch distance may be at most half of
    // it, 2.5. A spacing of 200 gives 10.0 vertically.
    EXPECT_DOUBLE_EQ(dialog.FIFangDeltaX->Max(), 2.5);
    EXPECT_DOUBLE_EQ(dialog.FIFangDeltaY->Max(), 10.0);

    struct Case {
        double Spacing;
        double FangMax;
        double VersatzMax;
    };
    // The catch maximum is half the spacing, and the offset range is plus or minus the spacing
    // less 1 mm. So spacing 10 gives 5 and ±9, spacing 1 gives 0.5 and 0, and spacing 50 gives 25
    // and ±49.
    for (const Case c : {Case{10, 5, 9}, Case{1, 0.5, 0}, Case{50, 25, 49}}) {
        Change(dialog.FIGitterX, c.Spacing);
        EXPECT_DOUBLE_EQ(dialog.FIFangDeltaX->Max(), c.FangMax) << c.Spacing;
        EXPECT_DOUBLE_EQ(dialog.FIGVersatzX->Min(), -c.VersatzMax) << c.Spacing;
        EXPECT_DOUBLE_EQ(dialog.FIGVersatzX->Max(), c.VersatzMax) << c.Spacing;
    }
    // The vertical catch distance follows the vertical spacing alone.
    EXPECT_DOUBLE_EQ(dialog.FIFangDeltaY->Max(), 10.0);
    Change(dialog.FIGitterY, 8);
    EXPECT_DOUBLE_EQ(dialog.FIFangDeltaY->Max(), 4.0);
    // The horizontal maximum keeps 25 from the last case, spacing 50.
    EXPECT_DOUBLE_EQ(dialog.FIFangDeltaX->Max(), 25.0);

    Change(dialog.FIRasterY, 2.5);
    // A raster of 2.5 mm gives offsets of ±1.5, again 1 mm less than the raster.
    EXPECT_DOUBLE_EQ(dialog.FIRVersatzY->Min(), -1.5);
    EXPECT_DOUBLE_EQ(dialog.FIRVersatzY->Max(), 1.5);
    // Below 1 mm the designed range would be empty: no offset.
    Change(dialog.FIRasterY, 0.5);
    EXPECT_DOUBLE_EQ(dialog.FIRVersatzY->Min(), 0.0);
    EXPECT_DOUBLE_EQ(dialog.FIRVersatzY->Max(), 0.0);
}

TEST_F(GitterTest, YesRecordsOneUndoStepAndStoresTenths)
{
    TGitter gitter(false);
    // Each millimetre entry is stored times ten: 10 becomes 100, -9 becomes -90 and 0.1 becomes 1.
    WhenModal<TDlgGitterlinien>([](TDlgGitterlinien& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Gitterlinien bearbeiten:"));
        Change(Dialog.FIGitterX, 10);
        Change(Dialog.FIGitterY, 12);
        Change(Dialog.FIGVersatzX, -9);
        Change(Dialog.FIGVersatzY, 3.5);
        Dialog.CBSichtbar->setChecked(true);
        Dialog.CPEinfangen->setChecked(true);
        Change(Dialog.FIFangDeltaX, 5);
        Change(Dialog.FIFangDeltaY, 0.1);
        Change(Dialog.FIRasterX, 2.5);
        Change(Dialog.FIRasterY, 10);
        Change(Dialog.FIRVersatzX, 1.5);
        Change(Dialog.FIRVersatzY, -9);
        Dialog.CBeinrasten->setChecked(true);
        Dialog.BtnUebernehmen->click();
    });
    ASSERT_TRUE(TDlgGitterlinien::Execute(gitter, 7));
    // One step covers all the changes made in the session.
    EXPECT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaGridChanged);
    EXPECT_FLOAT_EQ(gitter.GitterX(), 100);
    EXPECT_FLOAT_EQ(gitter.GitterY(), 120);
    EXPECT_FLOAT_EQ(gitter.GVersatzX(), -90);
    EXPECT_FLOAT_EQ(gitter.GVersatzY(), 35);
    EXPECT_TRUE(gitter.Sichtbar());
    EXPECT_TRUE(gitter.Einfangen());
    EXPECT_FLOAT_EQ(gitter.FangDeltaX(), 50);
    EXPECT_FLOAT_EQ(gitter.FangDeltaY(), 1);
    EXPECT_FLOAT_EQ(gitter.RasterX(), 25);
    EXPECT_FLOAT_EQ(gitter.RasterY(), 100);
    EXPECT_FLOAT_EQ(gitter.RVersatzX(), 15);
    EXPECT_FLOAT_EQ(gitter.RVersatzY(), -90);
    EXPECT_TRUE(gitter.Einrasten());
}

TEST_F(GitterTest, NoLeavesTheGridAndRecordsNothing)
{
    TGitter gitter(true);
    gitter.SetGitterX(80);
    WhenModal<TDlgGitterlinien>([](TDlgGitterlinien& Dialog) {
        // 80 tenths are shown as 8.0 mm.
        EXPECT_DOUBLE_EQ(Dialog.FIGitterX->Value(), 8.0);
        Change(Dialog.FIGitterX, 20);
        Dialog.CBSichtbar->setChecked(false);
        Dialog.BtnVerwerfen->click();
    });
    // Verwerfen makes Execute return false and leaves the grid's spacing and visibility as they
    // were.
    EXPECT_FALSE(TDlgGitterlinien::Execute(gitter, 7));
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
    EXPECT_FLOAT_EQ(gitter.GitterX(), 80);
    EXPECT_TRUE(gitter.Sichtbar());
}

TEST_F(GitterTest, CatchDistanceAboveHalfTheSpacingIsRefused)
{
    TGitter gitter(true);
    std::shared_ptr<dialog_test::TShownMessage> shown;
    WhenModal<TDlgGitterlinien>([&](TDlgGitterlinien& Dialog) {
        Change(Dialog.FIGitterX, 10);
        // With a 10 mm spacing the allowed catch distance is 0.1 to 5.0, so 5,1 is refused and the
        // dialog is then left with Verwerfen.
        Dialog.FIFangDeltaX->Edit()->setText(QStringLiteral("5,1"));
        shown = AnswerMessage(1);
        Dialog.BtnUebernehmen->click();
        Dialog.BtnVerwerfen->click();
    });
    EXPECT_FALSE(TDlgGitterlinien::Execute(gitter, 7));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("zwischen 0,1 und 5,0 liegen!"))) << shown->Text.toStdString();
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

}  // namespace
