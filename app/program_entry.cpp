#include "app/program_entry.h"

#include "app/application.h"
#include "dialogs/common/frm_willkommen.h"
#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "base/program_identity.h"
#include "base/status.h"

#include <QGuiApplication>

TProgramForms::TProgramForms()
{
    // The start-up's message boxes show before the main window; the last of
    // them closing must not end the program. The main window lets the
    // program end with its last window again once it shows.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ShowFrmWillkommen();
    QCoreApplication::processEvents();
    TApplication::setApplicationDisplayName(ProgTitle);

    // The main form shows itself at the end of its start-up.
    FFrmMain = std::make_unique<TFrmMain>();
    FDMZentral = std::make_unique<TDMZentral>();
    FFrmStatus = std::make_unique<TFrmStatus>();
    FrmStatus = FFrmStatus.get();
    if (MainHooks().FormulareErzeugen)
        MainHooks().FormulareErzeugen();
}

TProgramForms::~TProgramForms()
{
    // The members go in the reverse order of their making.
    FrmStatus = nullptr;
}

int RunProgram()
{
    const TProgramForms forms;
    return TApplication::exec();
}
