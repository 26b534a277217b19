#pragma once

// The holidays the holiday-pictures dialog offers a new picture, as the
// main window's command opens it and the user looks and cancels.

#include "app/frm_main.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/dlg_feiertag_bilder.h"
#include "dialogs/common/tests/dialog_test_util.h"

#include <QAction>
#include <QStringList>

inline QStringList FeiertagBilderAngebot(TFrmMain& Form)
{
    QStringList angebot;
    dialog_test::WhenModal<TDlgFeiertagBilder>([&angebot](TDlgFeiertagBilder& Dialog) {
        Dialog.BtnNeu->click();
        for (int i = 0; i < Dialog.CBFeiertag->Items().Count(); ++i)
            angebot << Dialog.CBFeiertag->Items().Get(i);
        Dialog.BtnCancel->click();
        Dialog.BtnSchliessen->click();
    });
    Form.AcLayoutFBilder->trigger();
    return angebot;
}
