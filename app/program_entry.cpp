#include "app/program_entry.h"

#include "app/application.h"
#include "app/dialogs/frm_willkommen.h"
#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "base/program_identity.h"
#include "base/status.h"

int RunProgram()
{
    TMainHooks& hooks = MainHooks();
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
