#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "dialogs/open_file/dlg_open_file_zoom.h"
#include "platform/gdiplus/gp_image.h"

void TFrmMain::DateiDialogEinrichten()
{
    TMainHooks& hooks = MainHooks();
    // Entries set before, by whoever stands in for the dialog, are kept.
    // At the start every recently used layout is offered, the open one too.
    if (!hooks.DateiOeffnenStart)
        hooks.DateiOeffnenStart = [](const QString& Folder, QString& FileName) {
            const int32_t ergebnis = TDlgOpenFile::Execute(true, true, Folder, nullptr);
            FileName = TDlgOpenFile::Instance().Filename();
            return ergebnis;
        };
    if (!hooks.VorlageWaehlen)
        hooks.VorlageWaehlen = [](const QString& Folder, bool AlleDateien, QString& FileName) {
            const int32_t ergebnis = TDlgOpenFile::Execute(AlleDateien, false, Folder, nullptr);
            FileName = TDlgOpenFile::Instance().Filename();
            return ergebnis;
        };
    LayoutVorschauHook = LayoutVorschauLesen;
}

int32_t TFrmMain::DlgOpenFile(bool Alle, QString& FileName)
{
    const int32_t ergebnis = TDlgOpenFile::Execute(Alle, false, QString(), nullptr);
    FileName = TDlgOpenFile::Instance().Filename();
    return ergebnis;
}
