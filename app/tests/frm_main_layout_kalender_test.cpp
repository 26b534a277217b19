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
#include "document/layout_window.h"
#include "document/preview.h"
#include "document/undo_redo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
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
    // The hook came after the window, so the new-calendar command is
    // enabled when the user opens the file menu.
    void DateiMenueOeffnen()
    {
        for (QMenu* menu : Form->findChildren<QMenu*>())
            if (menu->title() == QStringLiteral("&Datei"))
                emit menu->aboutToShow();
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
    // Nothing to save: the command goes straight to the dialog.
    LayoutGeaendert = false;
    DateiMenueOeffnen();
    ASSERT_TRUE(Form->AcDateiNeu->isEnabled());
    Form->AcDateiNeu->trigger();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(kalender->KalenderFormat(), format);
    EXPECT_EQ(kalender->KalenderArt(), art);
    EXPECT_EQ(kalender->SeitenZeitraum(), zeitraum);
    EXPECT_EQ(kalender->KalenderSeiten(), seiten);
}

TEST_F(FrmMainLayoutKalenderTest, DiscardingTheDialogLeavesThePageViewAsItWas)
{
    // The user holds a modifier for the command's shortcut (or clicks the
    // command with it held) and lets go of it while the dialog is active.
    struct TFall {
        const char* Name;
        QAction* Befehl;
        Qt::Key Taste;
        Qt::KeyboardModifier Modifier;
    };
    const TFall faelle[] = {
        {"Strg+N", Form->AcDateiNeu, Qt::Key_Control, Qt::ControlModifier},
        {"Strg, Kalender-Layout", Form->AcLayoutKalender, Qt::Key_Control, Qt::ControlModifier},
        {"Umschalt, Kalender-Layout", Form->AcLayoutKalender, Qt::Key_Shift, Qt::ShiftModifier},
    };
    const auto verwerfen = [](const Qt::Key* Los) {
        WhenModal<TDlgLayoutKalender>([Los](TDlgLayoutKalender& Dlg) {
            QApplication::setActiveWindow(&Dlg);
            if (Los) {
                QKeyEvent los(QEvent::KeyRelease, *Los, Qt::NoModifier);
                QCoreApplication::sendEvent(&Dlg, &los);
            }
            Dlg.BtnVerwerfen->click();
        });
    };
    DateiMenueOeffnen();
    // The calendar of the start is still a stand-in that a discarded new
    // calendar replaces; the user works on one made with "Neu ...".
    verwerfen(nullptr);
    Form->AcDateiNeu->trigger();
    ASSERT_FALSE(Form->AutoNew());

    // On the page view the object paints itself and, chosen, its handles.
    TPreview& ansicht = *Form->Preview()->Preview();
    auto neu = std::make_unique<TFeldFlaeche>(Form->AktBereich1(), &ansicht, 300, 300);
    neu->SetWidth(800);
    neu->SetHeight(500);
    neu->SetIstNeu(false);
    neu->EndChanging();
    Waehle(GetAktLayer()->AddFeld(std::move(neu), nullptr));
    LayoutGeaendert = false;
    const QImage vorher = ansicht.grab().toImage();
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // The key goes where the focus is, as a typed key does.
        QApplication::setActiveWindow(Form.get());
        QWidget* fokus = QApplication::focusWidget();
        QKeyEvent druck(QEvent::KeyPress, fall.Taste, fall.Modifier);
        QCoreApplication::sendEvent(fokus ? fokus : Form.get(), &druck);
        // The held key shows: the view is not the same while it is down.
        ASSERT_NE(ansicht.grab().toImage(), vorher);
        verwerfen(&fall.Taste);
        fall.Befehl->trigger();
        QApplication::setActiveWindow(Form.get());
        EXPECT_EQ(ansicht.grab().toImage(), vorher);
    }
}

}  // namespace
