/*
 * Sets up the texture check at start and the dialog hook for the texture download, which shows the
 * dialog over the active window and passes true when Modus is 1; DoneTextureHooks undoes both in
 * reverse order.
 */
#include "app/texture_hooks.h"

#include "app/frm_main_einfuegen.h"
#include "output/online/texture_download_dlg.h"

#include <QApplication>

void InitTextureHooks()
{
    InitTextureCheck();
    DialogHooks().TexturDownload = [](int32_t Modus) {
        TDlgTextureDownload dialog(QApplication::activeWindow());
        dialog.Execute(Modus == 1);
    };
}

void DoneTextureHooks()
{
    DialogHooks().TexturDownload = nullptr;
    DoneTextureCheck();
}
