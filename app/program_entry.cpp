#include "app/program_entry.h"

#include "app/application.h"
#include "dialogs/common/frm_willkommen.h"
#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "base/program_identity.h"
#include "base/status.h"

#include <QGuiApplication>

int RunProgram()
{
    TMainHooks& hooks = MainHooks();
    // The start-up's message boxes show before the main window; the last of
    // them closing must not end the program. The main window lets the
    // program end with its last window again once it shows.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ShowFrmWillkommen();
    QCoreApplication::processEvents();
    TApplication::setApplicationDisplayName(ProgTitle);

    // The main form shows itself at the end of its start-up.
    auto frmMain = std::make_unique<TFrmMain>();
    TDMZentral dmZentral;
    auto frmStatus = std::make_unique<TFrmStatus>();
    FrmStatus = frmStatus.get();
    if (hooks.FormulareErzeugen)
        hooks.FormulareErzeugen();
    const int result = TApplication::exec();
    FrmStatus = nullptr;
    return result;
}
