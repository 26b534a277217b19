/*
 * Checks that changes made in the picture-source dialog, opened from the picture popup entry, are
 * applied and recorded only when confirmed. The fixture writes a 20×10 red PNG into a temporary
 * folder, puts a picture object made from it on the current layer, selects it and clears the
 * changed flag, so each test starts from an unchanged layout. Each test registers a lambda with
 * WhenModal to act on the dialog, then triggers the popup entry that opens it.
 */
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"
#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/dragable_panel_groups.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "dialogs/pictures/fra_bf_frames.h"
#include "document/document_state.h"
#include "document/layer.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "pictures/bild_effekte.h"
#include "pictures/bild_infos.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

// A picture object on the current layer, chosen as the current object.
struct FrmMainBildQuelleTest : FrmMainFormTest {
    // Creates the picture object, makes it the only selection and leaves LayoutGeaendert false, so
    // any later change of the flag comes from the test's own steps.
    TFeldBild* NeuesBild()
    {
        const QString datei = Ordner.filePath(QStringLiteral("bild.png"));
        QImage bild(20, 10, QImage::Format_RGB32);
        bild.fill(Qt::red);
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // returns a pointer.
        EXPECT_TRUE(bild.save(datei));
        auto feld = std::make_unique<TFeldBild>(datei, Form->AktBereich1(), Form->Preview()->Preview(), 1000.0f,
                                                500.0f);
        // The static_cast relies on AddFeld returning the object it was handed, which is a
        // TFeldBild.
        auto* bildFeld = static_cast<TFeldBild*>(GetAktLayer()->AddFeld(std::move(feld), nullptr));
        Waehle(bildFeld);
        LayoutGeaendert = false;
        return bildFeld;
    }
    // Text of the newest undo step, or an empty string when the undo list is empty.
    static QString LetzterSchritt()
    {
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
    QTemporaryDir Ordner;
};

TEST_F(FrmMainBildQuelleTest, ConfirmedBrightnessIsOneUndoStepAndChangesTheLayout)
{
    ASSERT_TRUE(MainHooks().BildQuelleBearbeiten);
    ASSERT_TRUE(EditorHooks().BildQuelle);
    TFeldBild* bild = NeuesBild();
    // Counting before the dialog opens means the later check sees only the steps the dialog added.
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgBildQuelle>([](TDlgBildQuelle& Dialog) {
        Dialog.AddEffekt(bft_Helligkeit);
        // The new brightness effect's settings frame is expected at panel index 1.
        auto* frame = dynamic_cast<TFraBFHelligkeit*>(Dialog.DPGEffekte->Panels(1)->Client());
        ASSERT_NE(frame, nullptr);
        frame->TBHelligkeit.Input->SetValue(50);
        // The change handler is called directly after SetValue, as a user edit would have
        // triggered it.
        frame->TBHelligkeit.Input->OnChangeValue(frame->TBHelligkeit.Input);
        Dialog.BtnUebernehmen->click();
    });
    Form->PMBildEigenschaften->trigger();
    ASSERT_EQ(bild->BildInfos().Count(), 1);
    // The stored brightness is checked on its own scale, which is not the value typed into the
    // input.
    EXPECT_EQ(static_cast<TBF_Helligkeit*>(bild->BildInfos().GetEffekt(0))->Helligkeit(), 128);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    EXPECT_TRUE(LayoutGeaendert);
}

TEST_F(FrmMainBildQuelleTest, DiscardedChangesLeaveTheObjectAndRecordNothing)
{
    TFeldBild* bild = NeuesBild();
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgBildQuelle>([](TDlgBildQuelle& Dialog) {
        Dialog.AddEffekt(bft_Mosaik);
        // AnswerMessage(1) answers the question asked when the changes are discarded. It is held
        // in a variable until after the click.
        auto yes = AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
    });
    Form->PMBildEigenschaften->trigger();
    EXPECT_EQ(bild->BildInfos().Count(), 0);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
    EXPECT_FALSE(LayoutGeaendert);
}

}  // namespace
