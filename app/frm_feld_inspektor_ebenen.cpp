// The layer commands of the object overview's bar, each on the current
// layer of the page shown.

#include "app/dlg_layer_loeschen.h"
#include "app/dm_zentral.h"
#include "app/fra_layer.h"
#include "app/frm_feld_inspektor.h"
#include "controls/ext_dlg.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/undo_redo.h"
#include "platform/vcl/format.h"
#include "platform/vcl/modal_result.h"

void TFrmFeldInspektor::BtnLayerNewClick()
{
    if (!AktLayers)
        return;
    // The previous current layer is read before the new one is added and is recorded with the undo
    // step. AddLayer with no source gives the layer an empty row.
    TLayer* alt = AktLayers->AktLayer();
    TLayer* neu = AktLayers->AddNewLayer();
    AddLayer(neu, nullptr);
    if (UndoRedo)
        UndoRedo->AddUndoLayerNew(AktSeitenID(), *neu, alt, true);
    // LayoutGeaendert marks the layout as changed after every command in this file that succeeds.
    LayoutGeaendert = true;
}

// The new layer and its copies are two undo steps, so that undoing both
// gives back the page as it was; the copies change the document.
void TFrmFeldInspektor::BtnLayerDupClick()
{
    TLayer* alt = GetAktLayer();
    if (!alt)
        return;
    // The "new layer" undo step is recorded before AddLayer fills the layer from alt. The copy
    // step is recorded only if something was copied, and it carries the number of copied objects.
    TLayer* neu = AktLayers->AddNewLayer();
    if (UndoRedo)
        UndoRedo->AddUndoLayerNew(AktSeitenID(), *neu, alt, true);
    AddLayer(neu, alt);
    if (UndoRedo && neu->Count() > 0)
        UndoRedo->AddUndoLayerFldCopied(AktSeitenID(), *alt, *neu, neu->Count(), true);
    LayoutGeaendert = true;
}

void TFrmFeldInspektor::BtnLayerEditClick()
{
    TLayer* layer = GetAktLayer();
    if (!layer)
        return;
    // The name survives failed attempts, so the input dialog reopens with the rejected name.
    QString name = layer->Name();
    for (;;) {
        if (!InputQueryDlg(QStringLiteral("Ebenenname ändern"), QStringLiteral("Geben Sie einen neuen Namen ein:"),
                           name, 300, 255))
            return;
        // The layer itself is excluded from the check, so keeping the same name is accepted. The
        // undo step is recorded before RenameLayer, while the layer still has its old name.
        if (!AktLayers->NameExists(name, layer)) {
            if (UndoRedo)
                UndoRedo->AddUndoLayerChanged(QStringLiteral("Name geändert"), AktSeitenID(), *layer, true);
            AktLayers->RenameLayer(layer, name);
            LayoutGeaendert = true;
            return;
        }
        // The info lines are rebuilt on every attempt so they quote the name just entered. Any
        // answer other than OK ends the command without renaming.
        DlgDoppelterName->Info.Clear();
        for (const QString& zeile : {QStringLiteral("Es gibt bereits eine andere Ebene"),
                                     Format(QStringLiteral("mit dem Namen \"%s\"."), {name}), QString(),
                                     QStringLiteral("Die Ebenennamen müssen eindeutig sein."),
                                     QStringLiteral("Geben Sie einen anderen Namen ein.")})
            DlgDoppelterName->Info.Add(zeile);
        if (DialogAusfuehren(*DlgDoppelterName) != mrOk)
            return;
    }
}

// The four move buttons share this method through a pointer to a TLayers member. The undo step
// records the position before the move. The list then scrolls to the moved layer, and the button
// states are recomputed for its new position.
void TFrmFeldInspektor::MoveLayer(void (TLayers::*Move)(TLayer*))
{
    TLayer* layer = GetAktLayer();
    if (!layer)
        return;
    if (UndoRedo)
        UndoRedo->AddUndoLayerMoved(*AktLayers, *layer, true);
    (AktLayers->*Move)(layer);
    LayoutGeaendert = true;
    ScrollAktLayer();
    CheckLayerBtns();
}

void TFrmFeldInspektor::BtnLayerTopClick() { MoveLayer(&TLayers::MoveTop); }
void TFrmFeldInspektor::BtnLayerUpClick() { MoveLayer(&TLayers::MoveUp); }
void TFrmFeldInspektor::BtnLayerDownClick() { MoveLayer(&TLayers::MoveDown); }
void TFrmFeldInspektor::BtnLayerBottomClick() { MoveLayer(&TLayers::MoveBottom); }

void TFrmFeldInspektor::BtnLayerDelClick()
{
    TLayer* layer = GetAktLayer();
    // The last remaining layer cannot be deleted.
    if (!layer || AktLayers->Count() < 2)
        return;
    TLayer* ziel = nullptr;
    // If the dialog returns a target layer, the objects move onto that layer; if it returns none,
    // they are deleted together with the layer.
    if (!TDlgLayerLoeschen::Execute(layer, ziel))
        return;
    if (ziel) {
        if (UndoRedo)
            UndoRedo->AddUndoLayerDelMoved(*AktLayers, *layer, *ziel, true);
        // The selection buffer is emptied before any object leaves the layer.
        if (EditHelper)
            EditHelper->ClearSelBuffer();
        // Below the deleted layer the objects go on top of the target's,
        // above it below them: their place in the painting order stays.
        ziel->MoveFelder(*layer, AktLayers->IndexOfLayer(ziel) < AktLayers->IndexOfLayer(layer));
    } else {
        if (UndoRedo)
            UndoRedo->AddUndoLayerDeleted(*AktLayers, *layer, true);
        if (EditHelper)
            EditHelper->ClearSelBuffer();
        layer->DelFelder();
    }
    // Removes the layer from the list and the overview, with the target passed along.
    DeleteLayer(layer, ziel);
    LayoutGeaendert = true;
}
