#include "dialogs/common/tests/dialog_test_util.h"
#include "app/frm_main.h"
#include "app/layout_datei.h"
#include "app/layout_kalender_hooks.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/calendar/dlg_layout_kalender.h"
#include "document/document_state.h"
#include "document/undo_redo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

namespace {

using dialog_test::WhenModal;

// The main window with the whole-calendar dialog connected.
struct FrmMainLayoutKalenderTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        InitLayoutKalenderHooks();
        Form->CheckItems();
        LayoutGeaendert = false;
    }
};

TEST_F(FrmMainLayoutKalenderTest, TheLayoutCommandChangesTheOpenCalendarWithoutAnUndoStep)
{
    ASSERT_TRUE(Form->AcLayoutKalender->isEnabled());
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgLayoutKalender>([](TDlgLayoutKalender& Dlg) {
        Dlg.IIProzHoehe1->SetValue(30);
        Dlg.IIProzHoehe1->OnChangeValue(Dlg.IIProzHoehe1);
        Dlg.BtnUebernehmen->click();
    });
    Form->AcLayoutKalender->trigger();
    TLayoutKalender* kalender = Form->LayoutKalender();
    EXPECT_FLOAT_EQ(kalender->ProzHoehe1(), 0.3f);
    EXPECT_TRUE(LayoutGeaendert);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);

    // The share is part of the layout file.
    QTemporaryDir ordner;
    AktLayoutName = QStringLiteral("Bereiche");
    AktLayoutFile = ordner.filePath(QStringLiteral("Bereiche"));
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    kalender->SetProzHoehe1(1.0f);
    ASSERT_TRUE(Form->LayoutDatei().LayoutLaden(ordner.filePath(QStringLiteral("Bereiche.zkl")), true));
    EXPECT_FLOAT_EQ(Form->LayoutKalender()->ProzHoehe1(), 0.3f);
}

TEST_F(FrmMainLayoutKalenderTest, DiscardingANewCalendarKeepsTheOpenOne)
{
    TLayoutKalender* kalender = Form->LayoutKalender();
    const TKalenderFormat format = kalender->KalenderFormat();
    const TKalenderArt art = kalender->KalenderArt();
    const TSeitenZeitraum zeitraum = kalender->SeitenZeitraum();
    const int32_t seiten = kalender->KalenderSeiten();
    bool gezeigt = false;
    WhenModal<TDlgLayoutKalender>([&gezeigt](TDlgLayoutKalender& Dlg) {
        gezeigt = true;
        EXPECT_EQ(Dlg.KalenderFormat(), kfUnbekannt);
        Dlg.BtnVerwerfen->click();
    });
    // Nothing to save: the command goes straight to the dialog. The hook
    // came after the window, so the command is enabled when the user opens
    // the file menu.
    LayoutGeaendert = false;
    for (QMenu* menu : Form->findChildren<QMenu*>())
        if (menu->title() == QStringLiteral("&Datei"))
            emit menu->aboutToShow();
    ASSERT_TRUE(Form->AcDateiNeu->isEnabled());
    Form->AcDateiNeu->trigger();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(kalender->KalenderFormat(), format);
    EXPECT_EQ(kalender->KalenderArt(), art);
    EXPECT_EQ(kalender->SeitenZeitraum(), zeitraum);
    EXPECT_EQ(kalender->KalenderSeiten(), seiten);
}

}  // namespace
