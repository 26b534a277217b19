/*
 * Connects the picture source dialog to three entries: the main window's picture-properties
 * command, the editor hooks' picture source, and the picture hooks' gallery chooser. The
 * main-window command edits a clone of the current picture object's infos and copies it back only
 * when the dialog is confirmed. Shutdown clears the entries in the reverse order and frees the
 * gallery.
 */
#include "app/picture_dialog_hooks.h"

#include "app/main_hooks.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/pictures/bilder_galerie_dlg.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "dialogs/pictures/picture_hooks.h"
#include "document/document_state.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"

#include <vector>

namespace {

// The dialog on the current picture object's chain. A confirmed change is
// one undo step with the object's old copy and marks the layout changed.
void BildQuelleBearbeiten(TFrmMain&)
{
    // Nothing happens when there is no current object or it is not a picture object.
    auto* feld = dynamic_cast<TFeldBild*>(AktFeld);
    if (!feld)
        return;
    const std::unique_ptr<TImageInfos> kopie = feld->BildInfos().Clone();
    if (!TDlgBildQuelle::Execute(*kopie, true, false))
        return;
    // The undo step is recorded before Assign, so it still holds the object's old infos.
    if (UndoRedo)
        UndoRedo->AddUndoChanged(QStringLiteral("geändert"), std::vector<TFeldBasis*>{feld}, true);
    feld->BildInfos().Assign(*kopie);
    feld->FreeShowBitmap();
    LayoutGeaendert = true;
}

}  // namespace

void InitPictureDialogHooks()
{
    MainHooks().BildQuelleBearbeiten = BildQuelleBearbeiten;
    EditorHooks().BildQuelle = [](TImageInfos& ImageInfos, bool InCache, bool Seriendruck) {
        return TDlgBildQuelle::Execute(ImageInfos, InCache, Seriendruck);
    };
    PictureHooks().GalerieBildWaehlen = WaehleGalerieBild;
}

void DonePictureDialogHooks()
{
    PictureHooks().GalerieBildWaehlen = nullptr;
    DoneBilderGalerie();
    EditorHooks().BildQuelle = nullptr;
    MainHooks().BildQuelleBearbeiten = nullptr;
}
