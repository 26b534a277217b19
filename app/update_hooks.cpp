/*
 * Connects the update search to the main window. The folder chooser and the settings dialog are
 * always installed; the first-run question, the search and the offer are installed only when
 * UpdateFolderURL is not empty. The search fills GefundeneVersion through CheckNewVersion, and the
 * offer dialog then shows that version. DoneUpdateHooks clears every hook and the stored version.
 */
#include "app/update_hooks.h"

#include "app/main_hooks.h"
#include "dialogs/common/dlg_select_directory.h"
#include "output/online/prog_update.h"
#include "output/online/prog_update_dlg.h"

#include <QApplication>

namespace {

// The version the last search found, which the offer shows.
QString GefundeneVersion;

}  // namespace

void InitUpdateHooks()
{
    OnDownloadVerzeichnis = [](const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath) {
        return TDlgSelectDirectory::Execute(Info, OldPath, CanCreate, NewPath);
    };
    TMainHooks& hooks = MainHooks();
    hooks.UpdateEinstellungen = [] {
        TDlgProgUpdateEinst dialog(QApplication::activeWindow());
        dialog.Execute();
    };
    if (UpdateFolderURL().isEmpty())
        return;
    hooks.UpdateIntervallFragen = [] {
        TDlgProgUpdateStart dialog(QApplication::activeWindow());
        dialog.Execute();
    };
    hooks.NeueVersionSuchen = [](int32_t Major, int32_t Minor) {
        // Cleared first, so a search that finds nothing leaves no version from an earlier search.
        GefundeneVersion.clear();
        return CheckNewVersion(Major, Minor, GefundeneVersion);
    };
    // Nothing downloaded is run, so the program never ends for an update.
    hooks.UpdateStarten = [] {
        TDlgProgUpdate dialog(QApplication::activeWindow());
        dialog.Execute(GefundeneVersion);
        return false;
    };
}

void DoneUpdateHooks()
{
    TMainHooks& hooks = MainHooks();
    hooks.UpdateStarten = nullptr;
    hooks.NeueVersionSuchen = nullptr;
    hooks.UpdateIntervallFragen = nullptr;
    hooks.UpdateEinstellungen = nullptr;
    GefundeneVersion.clear();
    OnDownloadVerzeichnis = nullptr;
}
