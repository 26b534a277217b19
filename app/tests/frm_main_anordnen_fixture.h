#pragma once

// The main window after its start-up, for its arrange, insert, navigation
// and view commands: objects placed on the page shown, keys sent through
// the application as the user types them.

#include "app/tests/frm_main_form_fixture.h"

#include "calendar/layout_kalender.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_flaeche.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/preview.h"

#include <QApplication>
#include <QKeyEvent>

struct FrmMainBefehleTest : FrmMainFormTest {
    void TearDown() override
    {
        FrmMainFormTest::TearDown();
        MoveSizeStep = 10;
        LayoutGeaendert = false;
    }

    // A key pressed or released while the main window is active, sent to
    // Ziel, which has the focus (the form when none is given).
    void Taste(QEvent::Type Typ, int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier, QWidget* Ziel = nullptr)
    {
        QApplication::setActiveWindow(Form.get());
        if (Ziel)
            Ziel->setFocus();
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        QKeyEvent ereignis(Typ, Key, Mods);
        QCoreApplication::sendEvent(Ziel ? Ziel : Form.get(), &ereignis);
    }
};
