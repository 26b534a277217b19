// Playing the newest step back: what undo restores, the mirror it puts on
// the redo list, and what redo does. Before a step changes anything it
// looks up every page, layer and object it names; a step naming one that
// is gone (pages can go without a step, when the calendar is shortened) is
// dropped and nothing else changes.

#include "document/undo_redo.h"

#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/feld_gruppe.h"
#include "document/felder.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_seiten.h"

#include <algorithm>

namespace {

// The layer list of the page of an object step's clone.
TLayers* LayersOf(const TUndoField& Step)
{
    // A page ID of 0 sends the step to the current layer list, AktLayers, and not to a page in
    // SeitenPool.
    if (Step.SeitenID() == 0)
        return AktLayers;
    // Null when there is no pool, or when the page is gone or is not a TLayoutSeite; callers then
    // drop the step.
    auto* seite = SeitenPool ? dynamic_cast<TLayoutSeite*>(SeitenPool->FindSeite(Step.SeitenID())) : nullptr;
    return seite ? seite->Layers() : nullptr;
}

TLayer* LayerOf(const TUndoField& Step)
{
    TLayers* layers = LayersOf(Step);
    return layers ? layers->Find(Step.LayerID()) : nullptr;
}

// Finds the layer of that ID in the list, not the top one for a missing ID.
TLayer* FindLayer(TLayers* Layers, int32_t ID)
{
    if (!Layers)
        return nullptr;
    TLayer* layer = Layers->Find(ID);
    // Rejects whatever Find returns for an ID it does not hold.
    return layer && layer->LayerID() == ID ? layer : nullptr;
}

TFeldBasis* Live(const TUndoField& Entry)
{
    // The live object with the same ID as the step's clone; null when there is no clone, no object
    // list or no such object.
    return Entry.Feld() && GetFelder() ? GetFelder()->Find(Entry.Feld()->ID()) : nullptr;
}

// Off its layer and out of the object list.
void DeleteLive(TFeldBasis* Feld)
{
    // A null object is a no-op. The object leaves its layer first, because the pointer is not used
    // after Delete.
    if (!Feld || !GetFelder())
        return;
    if (Feld->Layer())
        Feld->Layer()->DelFeld(Feld);
    GetFelder()->Delete(Feld);
}

void Select(TFeldBasis* Feld, std::vector<TFeldBasis*>& SelBuffer)
{
    // Marks the object selected, refreshes its inspector node and hands it back through the
    // caller's buffer.
    Feld->SetSelected(true);
    Feld->UpdateInspektorNode();
    SelBuffer.push_back(Feld);
}

TLayoutSeite* Seite(int32_t SeitenID)
{
    return SeitenPool ? dynamic_cast<TLayoutSeite*>(SeitenPool->FindSeite(SeitenID)) : nullptr;
}

std::unique_ptr<TUndoItem> ObjectStep(TUndoAction Single, TUndoAction Group, const QString& Text, const TFeldBasis& Feld)
{
    // A group is recorded as a TUndoFieldGroup with the Group action; any other object is recorded
    // as a clone with the Single action. The result is null when there is no object list or
    // cloning fails.
    if (Feld.FeldType() == ftGruppe)
        return std::make_unique<TUndoFieldGroup>(Group, Text, Feld);
    std::unique_ptr<TFeldBasis> clone = GetFelder() ? GetFelder()->CloneFeld(&Feld) : nullptr;
    if (!clone)
        return nullptr;
    return std::make_unique<TUndoField>(Single, Text, std::move(clone));
}

bool AllPresent(const TUndoEntries& Entries)
{
    // True for an empty list, as std::all_of is.
    return std::all_of(Entries.begin(), Entries.end(), [](const auto& e) { return e->Present(); });
}

bool AllLayers(const TUndoEntries& Entries)
{
    return std::all_of(Entries.begin(), Entries.end(), [](const auto& e) { return LayerOf(*e) != nullptr; });
}

}  // namespace

template <class T>
T* TUndoRedo::Top(const TList& List) const
{
    // The newest step, or null when the list is empty or the newest step is of another type; each
    // replay checks its kind this way.
    return List.empty() ? nullptr : dynamic_cast<T*>(List.back().get());
}

// Every replay path ends here, even on failure, so a broken or finished step is never met again.
void TUndoRedo::Drop(TList& List)
{
    if (!List.empty())
        List.pop_back();
    UpdateActions();
}

void TUndoRedo::Mirror(bool Undo, std::unique_ptr<TUndoItem> Item)
{
    // Undoing puts the opposite step on the redo list; redoing puts it back on the undo list, with
    // false as AddUndo's second argument on every replay.
    if (Undo)
        AddRedo(std::move(Item));
    else
        AddUndo(std::move(Item), false);
}

// ------------------------------------------------------------ one object

TFeldBasis* TUndoRedo::FieldStep(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    TUndoField* s = Top<TUndoField>(list);
    TLayer* layer = s ? LayerOf(*s) : nullptr;
    // Without a step, kind is uaNoAction, and the check below drops the list top.
    const TUndoAction kind = s ? s->Action() : uaNoAction;
    // Undo of a creation and redo of a deletion need the live object.
    const bool away = (kind == uaFieldNew) == Undo;
    const bool needsLive = kind == uaFieldChanged || away;
    // Dropped when the clone or layer is missing, or when the live object that is needed is gone.
    if (!s || !s->Feld() || !layer || (needsLive && !s->Present())) {
        Drop(list);
        return nullptr;
    }
    TFeldBasis* result = nullptr;
    if (kind == uaFieldChanged) {
        TFeldBasis* feld = Live(*s);
        // The mirror is taken from the live object before CopyValues, so it holds the state being
        // replaced.
        Mirror(Undo, ObjectStep(uaFieldChanged, uaFldGroupChanged, s->Text(), *feld));
        feld->CopyValues(*s->Feld());
        feld->SetLayer(layer);
        feld->UpdateInspektorNode();
        result = feld;
    } else if (away) {
        TFeldBasis* feld = Live(*s);
        // The mirror keeps the step's kind; replaying it from the other list then takes the
        // recreate branch.
        Mirror(Undo, ObjectStep(kind, kind == uaFieldNew ? uaFldGroupNew : uaFldGroupDeleted, s->Text(), *feld));
        DeleteLive(feld);
        layer->FillListBox();
    } else {
        // Recreated from the stored clone at its old index in the layer. If cloning fails, nothing
        // is mirrored, null is returned and the step is still dropped.
        TFeldBasis* feld = s->CloneField();
        if (feld) {
            layer->InsertFeld(feld, s->LayerIdx());
            Mirror(Undo, ObjectStep(kind, kind == uaFieldNew ? uaFldGroupNew : uaFldGroupDeleted, s->Text(), *feld));
            feld->UpdateInspektorNode();
            layer->FillListBox();
        }
        result = feld;
    }
    Drop(list);
    return result;
}

// All six entry points share FieldStep; the branch is chosen by the stored step's kind, not by
// which entry point is called.
TFeldBasis* TUndoRedo::GetUndoFieldNew() { return FieldStep(true); }
TFeldBasis* TUndoRedo::GetRedoFieldNew() { return FieldStep(false); }
TFeldBasis* TUndoRedo::GetUndoFieldChanged() { return FieldStep(true); }
TFeldBasis* TUndoRedo::GetRedoFieldChanged() { return FieldStep(false); }
TFeldBasis* TUndoRedo::GetUndoFieldDeleted() { return FieldStep(true); }
TFeldBasis* TUndoRedo::GetRedoFieldDeleted() { return FieldStep(false); }

// --------------------------------------------------------- group objects

TFeldBasis* TUndoRedo::FldGroupStep(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoFieldGroup>(list);
    TLayer* layer = s ? LayerOf(*s) : nullptr;
    const TUndoAction kind = s ? s->Action() : uaNoAction;
    // The same direction test as in FieldStep, with the group actions.
    const bool away = (kind == uaFldGroupNew) == Undo;
    const bool needsLive = kind == uaFldGroupChanged || away;
    if (!s || !s->Feld() || !layer || (needsLive && !s->Present())) {
        Drop(list);
        return nullptr;
    }
    TFeldBasis* result = nullptr;
    if (kind == uaFldGroupChanged) {
        TFeldBasis* gruppe = s->GetField();
        // The mirror records the live group before ChangeField restores it from the step onto the
        // layer.
        Mirror(Undo, std::make_unique<TUndoFieldGroup>(kind, s->Text(), *gruppe));
        s->ChangeField(layer);
        gruppe->UpdateInspektorNode();
        result = gruppe;
    } else if (away) {
        TFeldBasis* gruppe = s->GetField();
        Mirror(Undo, std::make_unique<TUndoFieldGroup>(kind, s->Text(), *gruppe));
        // The group leaves its layer before the step deletes it.
        if (gruppe->Layer())
            gruppe->Layer()->DelFeld(gruppe);
        s->DeleteField();
        layer->FillListBox();
    } else {
        // A failed clone mirrors nothing and returns null.
        TFeldBasis* gruppe = s->CloneField();
        if (gruppe) {
            layer->InsertFeld(gruppe, s->LayerIdx());
            gruppe->UpdateInspektorNode();
            Mirror(Undo, std::make_unique<TUndoFieldGroup>(kind, s->Text(), *gruppe));
            layer->FillListBox();
        }
        result = gruppe;
    }
    Drop(list);
    return result;
}

TFeldBasis* TUndoRedo::GetUndoFldGroupNew() { return FldGroupStep(true); }
TFeldBasis* TUndoRedo::GetRedoFldGroupNew() { return FldGroupStep(false); }
TFeldBasis* TUndoRedo::GetUndoFldGroupChanged() { return FldGroupStep(true); }
TFeldBasis* TUndoRedo::GetRedoFldGroupChanged() { return FldGroupStep(false); }
TFeldBasis* TUndoRedo::GetUndoFldGroupDeleted() { return FldGroupStep(true); }
TFeldBasis* TUndoRedo::GetRedoFldGroupDeleted() { return FldGroupStep(false); }

// ---------------------------------------------------- grouping, dissolving

namespace {

// The group made anew from the step without members, placed on Layer at
// the step's place, takes the live member objects off Layer.
TFeldGruppe* Regroup(TUndoFieldGroup& Step, TLayer& Layer, std::unique_ptr<TUndoFieldGroup>& NewStep)
{
    // The explicit base-class call clones the group itself, without its members.
    auto* gruppe = dynamic_cast<TFeldGruppe*>(Step.TUndoField::CloneField());
    // If the clone is not a TFeldGruppe, NewStep stays null and nothing is placed.
    if (!gruppe)
        return nullptr;
    gruppe->SetLayer(&Layer);
    // The new step has empty text and lists only the members found live.
    NewStep = std::make_unique<TUndoFieldGroup>(Step.Action(), QString(), *gruppe);
    Layer.InsertFeld(gruppe, Step.LayerIdx());
    for (const auto& entry : Step.Felder()) {
        TFeldBasis* feld = entry->GetField();
        if (!feld)
            continue;
        NewStep->AddField(*feld);
        gruppe->AddFeld(feld);
        feld->SetGruppe(gruppe);
        if (feld->Layer())
            feld->Layer()->DelFeld(feld);
        // Each member now lives inside the group: it leaves its layer and its own inspector node.
        RemoveInspektorNode(feld);
    }
    Layer.FillListBox();
    return gruppe;
}

}  // namespace

void TUndoRedo::GetUndoFldGroupGrouped(std::vector<TFeldBasis*>& SelBuffer)
{
    auto* s = Top<TUndoFieldGroup>(FUndoList);
    TLayer* layer = s ? LayerOf(*s) : nullptr;
    // The group must still be live; the members, by contrast, come from the step's clones.
    auto* gruppe = s ? dynamic_cast<TFeldGruppe*>(s->TUndoField::GetField()) : nullptr;
    if (!s || !layer || !gruppe) {
        Drop(FUndoList);
        return;
    }
    // The redo step records the live group as it is before it is deleted.
    AddRedo(std::make_unique<TUndoFieldGroup>(uaFldGroupGrouped, QString(), *gruppe));
    // The group goes with the members it holds; the objects come back as
    // they were before the grouping.
    DeleteLive(gruppe);
    for (const auto& entry : s->Felder())
        if (TFeldBasis* feld = entry->CloneField()) {
            feld->SetGruppe(nullptr);
            layer->AddFeld(feld, nullptr);
            // The ungrouped objects are selected and returned through SelBuffer.
            Select(feld, SelBuffer);
        }
    layer->FillListBox();
    Drop(FUndoList);
}

TFeldBasis* TUndoRedo::GetRedoFldGroupGrouped()
{
    auto* s = Top<TUndoFieldGroup>(FRedoList);
    TLayer* layer = s ? LayerOf(*s) : nullptr;
    // Grouping again needs every recorded member to be live.
    if (!s || !s->Feld() || !layer || !AllPresent(s->Felder())) {
        Drop(FRedoList);
        return nullptr;
    }
    std::unique_ptr<TUndoFieldGroup> step;
    TFeldGruppe* gruppe = Regroup(*s, *layer, step);
    if (step)
        AddUndo(std::move(step), false);
    Drop(FRedoList);
    return gruppe;
}

TFeldBasis* TUndoRedo::GetUndoFldGroupRemoved()
{
    auto* s = Top<TUndoFieldGroup>(FUndoList);
    TLayer* layer = s ? LayerOf(*s) : nullptr;
    // The same checks as redoing a grouping, since restoring a dissolved group rebuilds it the
    // same way.
    if (!s || !s->Feld() || !layer || !AllPresent(s->Felder())) {
        Drop(FUndoList);
        return nullptr;
    }
    std::unique_ptr<TUndoFieldGroup> step;
    TFeldGruppe* gruppe = Regroup(*s, *layer, step);
    if (step)
        AddRedo(std::move(step));
    Drop(FUndoList);
    return gruppe;
}

void TUndoRedo::GetRedoFldGroupRemoved(std::vector<TFeldBasis*>& SelBuffer)
{
    auto* s = Top<TUndoFieldGroup>(FRedoList);
    TLayer* layer = s ? LayerOf(*s) : nullptr;
    auto* gruppe = s ? dynamic_cast<TFeldGruppe*>(s->TUndoField::GetField()) : nullptr;
    if (!s || !layer || !gruppe || !AllPresent(s->Felder())) {
        Drop(FRedoList);
        return;
    }
    // Recorded before the members leave the group, so the undo step still lists them.
    AddUndo(std::make_unique<TUndoFieldGroup>(uaFldGroupRemoved, QString(), *gruppe), false);
    for (const auto& entry : s->Felder())
        if (TFeldBasis* feld = entry->GetField()) {
            feld->SetGruppe(nullptr);
            layer->AddFeld(feld, nullptr);
            Select(feld, SelBuffer);
        }
    // The members stay: the group is emptied before it goes.
    gruppe->ClearFelder();
    DeleteLive(gruppe);
    layer->FillListBox();
    Drop(FRedoList);
}

// ------------------------------------------------------ selected objects

namespace {

// Takes every entry's live object into Mirror and deletes it.
void DeleteEntries(const TUndoEntries& Entries, TUndoGroup& Mirror)
{
    // Entries whose object is already gone are skipped and left out of the mirror.
    for (const auto& entry : Entries)
        if (TFeldBasis* feld = Live(*entry)) {
            Mirror.AddField(*feld);
            DeleteLive(feld);
        }
}

// Makes every entry's object anew at its place on its own layer, selected.
void RestoreEntries(const TUndoEntries& Entries, TUndoGroup& Mirror, std::vector<TFeldBasis*>& SelBuffer)
{
    // Each touched layer is collected once, so its list box is refilled once after all inserts.
    std::vector<TLayer*> layers;
    for (const auto& entry : Entries) {
        TLayer* layer = LayerOf(*entry);
        TFeldBasis* feld = entry->CloneField();
        // An entry without a clone or a resolvable layer is skipped.
        if (!feld || !layer)
            continue;
        layer->InsertFeld(feld, entry->LayerIdx());
        Select(feld, SelBuffer);
        Mirror.AddField(*feld);
        if (std::find(layers.begin(), layers.end(), layer) == layers.end())
            layers.push_back(layer);
    }
    for (TLayer* layer : layers)
        layer->FillListBox();
}

}  // namespace

void TUndoRedo::UndoGroupNew(std::vector<TFeldBasis*>& SelBuffer)
{
    (void)SelBuffer;
    auto* s = Top<TUndoGroup>(FUndoList);
    // Removing the objects needs all of them live; restoring them (RedoGroupNew) needs only their
    // layers.
    if (!s || !AllPresent(s->Gruppe())) {
        Drop(FUndoList);
        return;
    }
    auto mirror = std::make_unique<TUndoGroup>(s->Action(), s->Text());
    DeleteEntries(s->Gruppe(), *mirror);
    AddRedo(std::move(mirror));
    Drop(FUndoList);
}

void TUndoRedo::RedoGroupDeleted(std::vector<TFeldBasis*>& SelBuffer)
{
    (void)SelBuffer;
    auto* s = Top<TUndoGroup>(FRedoList);
    if (!s || !AllPresent(s->Gruppe())) {
        Drop(FRedoList);
        return;
    }
    auto mirror = std::make_unique<TUndoGroup>(s->Action(), s->Text());
    DeleteEntries(s->Gruppe(), *mirror);
    AddUndo(std::move(mirror), false);
    Drop(FRedoList);
}

void TUndoRedo::RedoGroupNew(std::vector<TFeldBasis*>& SelBuffer)
{
    auto* s = Top<TUndoGroup>(FRedoList);
    if (!s || !AllLayers(s->Gruppe())) {
        Drop(FRedoList);
        return;
    }
    auto mirror = std::make_unique<TUndoGroup>(s->Action(), s->Text());
    RestoreEntries(s->Gruppe(), *mirror, SelBuffer);
    AddUndo(std::move(mirror), false);
    Drop(FRedoList);
}

void TUndoRedo::UndoGroupDeleted(std::vector<TFeldBasis*>& SelBuffer)
{
    auto* s = Top<TUndoGroup>(FUndoList);
    if (!s || !AllLayers(s->Gruppe())) {
        Drop(FUndoList);
        return;
    }
    // The first entry's layer is made active before the objects come back.
    if (!s->Gruppe().empty())
        if (TLayers* layers = LayersOf(*s->Gruppe().front()))
            layers->ActivateLayer(LayerOf(*s->Gruppe().front()));
    auto mirror = std::make_unique<TUndoGroup>(s->Action(), s->Text());
    RestoreEntries(s->Gruppe(), *mirror, SelBuffer);
    AddRedo(std::move(mirror));
    Drop(FUndoList);
}

void TUndoRedo::SelGroupChanged(bool Undo, std::vector<TFeldBasis*>& SelBuffer)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoGroup>(list);
    // Needs every object to be live and every layer to resolve before anything changes, so a step
    // is applied completely or not at all.
    if (!s || !AllPresent(s->Gruppe()) || !AllLayers(s->Gruppe())) {
        Drop(list);
        return;
    }
    auto mirror = std::make_unique<TUndoGroup>(s->Action(), s->Text());
    for (const auto& entry : s->Gruppe()) {
        TLayer* layer = LayerOf(*entry);
        TFeldBasis* feld = Live(*entry);
        // Each object's mirror entry is taken before its values are overwritten.
        mirror->AddField(*feld);
        feld->CopyValues(*entry->Feld());
        feld->SetLayer(layer);
        Select(feld, SelBuffer);
        // The entry is updated after the object it belongs to.
        entry->CopyFields(layer);
    }
    Mirror(Undo, std::move(mirror));
    Drop(list);
}

void TUndoRedo::UndoGroupChanged(std::vector<TFeldBasis*>& SelBuffer) { SelGroupChanged(true, SelBuffer); }
void TUndoRedo::RedoGroupChanged(std::vector<TFeldBasis*>& SelBuffer) { SelGroupChanged(false, SelBuffer); }

void TUndoRedo::FieldsChanged(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoFields>(list);
    if (!s || !AllPresent(s->Felder()) || !AllLayers(s->Felder())) {
        Drop(list);
        return;
    }
    auto mirror = std::make_unique<TUndoFields>(s->Action(), s->Text());
    // The same as SelGroupChanged, except that nothing is selected.
    for (const auto& entry : s->Felder()) {
        TLayer* layer = LayerOf(*entry);
        TFeldBasis* feld = Live(*entry);
        mirror->AddField(*feld);
        feld->CopyValues(*entry->Feld());
        feld->SetLayer(layer);
        feld->UpdateInspektorNode();
    }
    Mirror(Undo, std::move(mirror));
    Drop(list);
}

void TUndoRedo::UndoFieldsChanged() { FieldsChanged(true); }
void TUndoRedo::RedoFieldsChanged() { FieldsChanged(false); }

// ----------------------------------------------------------------- layers

namespace {

// The layer list of the step's page, made the shown one first.
TLayers* ShownLayers(int32_t SeitenID)
{
    TLayoutSeite* seite = Seite(SeitenID);
    if (!seite)
        return nullptr;
    // When the hook is set, the editor is switched to the step's page before the step's layers
    // change.
    if (OnAktLayers)
        OnAktLayers(seite);
    return seite->Layers();
}

void DeleteLayer(TLayers& Layers, TLayer* Layer, TLayer* NewAktLayer)
{
    // The hook, when set, replaces the direct delete; the same pattern holds in AddLayer.
    if (OnDeleteLayer)
        OnDeleteLayer(Layer, NewAktLayer);
    else
        Layers.DeleteLayer(Layer, NewAktLayer);
}

void AddLayer(TLayers& Layers, TLayer* Layer)
{
    if (OnAddLayer)
        OnAddLayer(Layer, nullptr);
    else
        Layers.ActivateLayer(Layer);
}

bool IDsPresent(const TIDList& IDs)
{
    // True for an empty list; false for any ID when there is no object list.
    return std::all_of(IDs.begin(), IDs.end(), [](int32_t id) { return GetFelder() && GetFelder()->Find(id); });
}

}  // namespace

void TUndoRedo::LayerNew(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoLayerNew>(list);
    TLayers* layers = s && Seite(s->SeitenID()) ? Seite(s->SeitenID())->Layers() : nullptr;
    TLayer* layer = layers ? FindLayer(layers, s->LayerID()) : nullptr;
    // Undoing needs the layer to exist; redoing needs only the page, since the layer is made anew.
    if (!layers || (Undo && !layer)) {
        Drop(list);
        return;
    }
    layers = ShownLayers(s->SeitenID());
    TLayer* previous = FindLayer(layers, s->OldAktLayer());
    if (Undo) {
        // The mirror records the layer and the previously active layer before the layer is
        // deleted; that previous layer becomes the active one.
        AddRedo(std::make_unique<TUndoLayerNew>(s->SeitenID(), *layer, previous));
        DeleteLayer(*layers, layer, previous);
    } else {
        // The layer is recreated with its stored ID and name, so later steps that name that ID
        // find it again.
        layer = layers->AddNewLayer(s->LayerID(), s->LayerName());
        AddUndoLayerNew(s->SeitenID(), *layer, previous, false);
        AddLayer(*layers, layer);
    }
    Drop(list);
}

void TUndoRedo::UndoLayerNew() { LayerNew(true); }
void TUndoRedo::RedoLayerNew() { LayerNew(false); }

void TUndoRedo::LayerChanged(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoLayerChanged>(list);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* layer = seite ? FindLayer(seite->Layers(), s->LayerID()) : nullptr;
    if (!layer) {
        Drop(list);
        return;
    }
    TLayers* layers = ShownLayers(s->SeitenID());
    // Snapshots the layer's name and flags before they are overwritten; TKeepText passes the
    // step's text through.
    Mirror(Undo, std::make_unique<TUndoLayerChanged>(TUndoLayerChanged::TKeepText{}, s->Text(), s->SeitenID(), *layer));
    layers->RenameLayer(layer, s->LayerName());
    layer->SetSichtbar(s->LayerSichtbar());
    layer->SetDruckbar(s->LayerDruckbar());
    layer->UpdateFrame();
    Drop(list);
}

void TUndoRedo::UndoLayerChanged() { LayerChanged(true); }
void TUndoRedo::RedoLayerChanged() { LayerChanged(false); }

void TUndoRedo::LayerFields(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoLayerFields>(list);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* layer = seite ? FindLayer(seite->Layers(), s->LayerID()) : nullptr;
    if (!layer) {
        Drop(list);
        return;
    }
    ShownLayers(s->SeitenID());
    Mirror(Undo, std::make_unique<TUndoLayerFields>(s->SeitenID(), *layer));
    // Restores the order of the layer's objects as recorded.
    layer->UpdateFelderSort(s->Felder());
    Drop(list);
}

void TUndoRedo::UndoLayerFields() { LayerFields(true); }
void TUndoRedo::RedoLayerFields() { LayerFields(false); }

void TUndoRedo::LayerFldMoved(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoLayerFldMoved>(list);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* from = seite ? FindLayer(seite->Layers(), s->LayerID()) : nullptr;
    TLayer* to = seite ? FindLayer(seite->Layers(), s->ToLayerID()) : nullptr;
    if (!from || !to) {
        Drop(list);
        return;
    }
    ShownLayers(s->SeitenID());
    Mirror(Undo, std::make_unique<TUndoLayerFldMoved>(s->SeitenID(), *from, *to));
    // Both layers get back their recorded object lists: Target for the destination and Source for
    // the origin.
    to->UpdateFelder(s->Target());
    from->UpdateFelder(s->Source());
    Drop(list);
}

void TUndoRedo::UndoLayerFldMoved() { LayerFldMoved(true); }
void TUndoRedo::RedoLayerFldMoved() { LayerFldMoved(false); }

void TUndoRedo::UndoLayerFldCopied()
{
    auto* s = Top<TUndoLayerFldCopied>(FUndoList);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* to = seite ? FindLayer(seite->Layers(), s->LayerID()) : nullptr;
    // Undoing a copy removes the copies, so all of them must be live.
    if (!to || !AllPresent(s->NeuFelder())) {
        Drop(FUndoList);
        return;
    }
    TLayers* layers = ShownLayers(s->SeitenID());
    auto mirror = std::make_unique<TUndoLayerFldCopied>(s->Text(), s->SeitenID(), s->FromLayerID(), *to);
    for (const auto& entry : s->NeuFelder())
        if (TFeldBasis* feld = Live(*entry)) {
            mirror->AddField(*feld);
            DeleteLive(feld);
        }
    AddRedo(std::move(mirror));
    // The source layer is made active again if it still exists.
    if (TLayer* from = FindLayer(layers, s->FromLayerID()))
        layers->ActivateLayer(from);
    Drop(FUndoList);
}

void TUndoRedo::RedoLayerFldCopied()
{
    auto* s = Top<TUndoLayerFldCopied>(FRedoList);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* to = seite ? FindLayer(seite->Layers(), s->LayerID()) : nullptr;
    if (!to) {
        Drop(FRedoList);
        return;
    }
    TLayers* layers = ShownLayers(s->SeitenID());
    auto step = std::make_unique<TUndoLayerFldCopied>(s->Text(), s->SeitenID(), s->FromLayerID(), *to);
    for (const auto& entry : s->NeuFelder())
        if (TFeldBasis* feld = entry->CloneField()) {
            // Copies are appended to the end of the layer, not put back at recorded indices.
            to->AddFeld(feld, nullptr);
            step->AddField(*feld);
        }
    AddUndo(std::move(step), false);
    to->FillListBox();
    if (TLayer* from = FindLayer(layers, s->FromLayerID()))
        layers->ActivateLayer(from);
    Drop(FRedoList);
}

void TUndoRedo::LayerMoved(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoLayerMoved>(list);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* layer = seite ? FindLayer(seite->Layers(), s->LayerID()) : nullptr;
    if (!layer) {
        Drop(list);
        return;
    }
    TLayers* layers = ShownLayers(s->SeitenID());
    Mirror(Undo, std::make_unique<TUndoLayerMoved>(*layers, *layer));
    layers->UpdateLayerPos(s->Layer());
    layers->ActivateLayer(layer);
    Drop(list);
}

void TUndoRedo::UndoLayerMoved() { LayerMoved(true); }
void TUndoRedo::RedoLayerMoved() { LayerMoved(false); }

void TUndoRedo::UndoLayerDeleted()
{
    auto* s = Top<TUndoLayerDeleted>(FUndoList);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    // Dropped when the page is gone, or when a layer with that ID already exists.
    if (!seite || FindLayer(seite->Layers(), s->LayerID())) {
        Drop(FUndoList);
        return;
    }
    TLayers* layers = ShownLayers(s->SeitenID());
    // Rebuilt at its old index with its old name, visibility and print flag, before its objects
    // return.
    TLayer* layer = layers->InsertNewLayer(s->LayerID(), s->LayerIdx(), s->LayerName());
    layer->SetSichtbar(s->LayerSichtbar());
    layer->SetDruckbar(s->LayerDruckbar());
    // The mirror is built from the rebuilt layer, and the objects are added to it as they are
    // restored.
    auto mirror = std::make_unique<TUndoLayerDeleted>(s->Text(), *layers, *layer);
    for (const auto& entry : s->Felder())
        if (TFeldBasis* feld = entry->CloneField()) {
            layer->InsertFeld(feld, entry->LayerIdx());
            mirror->AddField(*feld);
        }
    // The recorded selection is restored after all objects are back.
    layer->UpdateSelFelder(s->SelFelder());
    layer->FillListBox();
    layers->ShowLayers();
    layers->ActivateLayer(layer);
    AddRedo(std::move(mirror));
    Drop(FUndoList);
}

void TUndoRedo::RedoLayerDeleted()
{
    auto* s = Top<TUndoLayerDeleted>(FRedoList);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* layer = seite ? FindLayer(seite->Layers(), s->LayerID()) : nullptr;
    if (!layer) {
        Drop(FRedoList);
        return;
    }
    TLayers* layers = ShownLayers(s->SeitenID());
    // Recorded before DelFelder, so the undo step still holds the layer's objects.
    AddUndoLayerDeleted(*layers, *layer, false);
    layer->DelFelder();
    DeleteLayer(*layers, layer, nullptr);
    Drop(FRedoList);
}

void TUndoRedo::UndoLayerDelMoved()
{
    auto* s = Top<TUndoLayerDelMoved>(FUndoList);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* to = seite ? FindLayer(seite->Layers(), s->ToLayerID()) : nullptr;
    // Needs the destination layer, the absence of the deleted layer, and every recorded object ID
    // live.
    if (!to || FindLayer(seite->Layers(), s->LayerID()) || !IDsPresent(s->Source()) || !IDsPresent(s->Target())) {
        Drop(FUndoList);
        return;
    }
    TLayers* layers = ShownLayers(s->SeitenID());
    TLayer* layer = layers->InsertNewLayer(s->LayerID(), s->LayerIdx(), s->LayerName());
    layer->SetSichtbar(s->LayerSichtbar());
    layer->SetDruckbar(s->LayerDruckbar());
    AddRedo(std::make_unique<TUndoLayerDelMoved>(*layers, *layer, *to));
    // The moved objects are split again: Target stays on the destination and Source returns to the
    // rebuilt layer.
    to->UpdateFelder(s->Target());
    layer->UpdateFelder(s->Source());
    layer->UpdateSelFelder(s->SelFelder());
    layers->ShowLayers();
    layers->ActivateLayer(layer);
    Drop(FUndoList);
}

void TUndoRedo::RedoLayerDelMoved()
{
    auto* s = Top<TUndoLayerDelMoved>(FRedoList);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    TLayer* del = seite ? FindLayer(seite->Layers(), s->LayerID()) : nullptr;
    TLayer* to = seite ? FindLayer(seite->Layers(), s->ToLayerID()) : nullptr;
    if (!del || !to || !IDsPresent(s->Target())) {
        Drop(FRedoList);
        return;
    }
    TLayers* layers = ShownLayers(s->SeitenID());
    AddUndoLayerDelMoved(*layers, *del, *to, false);
    to->UpdateFelder(s->Target());
    // The deleted layer gets its Source list before it is removed, with the destination layer
    // becoming active.
    del->UpdateFelder(s->Source());
    DeleteLayer(*layers, del, to);
    layers->ActivateLayer(to);
    Drop(FRedoList);
}

// ------------------------------------------------------- layout and area

void TUndoRedo::LayoutStep(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoLayout>(list);
    TLayoutBasis* layout = GetLayout();
    if (!s || !layout) {
        Drop(list);
        return;
    }
    Mirror(Undo, std::make_unique<TUndoLayout>(s->Text(), *layout));
    // Assigns only the base-class part of the layout.
    layout->TLayoutBasis::Assign(s->Layout());
    Drop(list);
}

void TUndoRedo::UndoLayout() { LayoutStep(true); }
void TUndoRedo::RedoLayout() { LayoutStep(false); }

void TUndoRedo::RegionStep(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoRegion>(list);
    TLayoutBasis* layout = GetLayout();
    TLayoutBereich* bereich =
        s && layout ? layout->GetBereich(TBlattArt(s->BlattArt()), s->SeitenIdx(), s->Bereich().BereichTyp()) : nullptr;
    if (!bereich) {
        Drop(list);
        return;
    }
    // A Region step is always mirrored as uaRegionChanged, with a clone of the area's current
    // state.
    Mirror(Undo, std::make_unique<TUndoRegion>(uaRegionChanged, bereich->Clone()));
    bereich->Assign(s->Bereich());
    Drop(list);
}

void TUndoRedo::UndoRegion() { RegionStep(true); }
void TUndoRedo::RedoRegion() { RegionStep(false); }

// ------------------------------------------------- grid and guide lines

namespace {

// The page of a grid or guide-line step, shown in the editor first.
TLayoutSeite* ShownSeite(int32_t SeitenID)
{
    TLayoutSeite* seite = Seite(SeitenID);
    if (seite && OnAktSeite)
        OnAktSeite(seite);
    return seite;
}

}  // namespace

// Grid and guide-line steps share this through member pointers: Zustand reads the page's live
// state and Gespeichert reads the step's saved copy.
template <typename TStep, typename TZustand>
void TUndoRedo::SeitenZustandStep(bool Undo, TZustand* (TLayoutSeite::*Zustand)() const,
                                  const TZustand& (TStep::*Gespeichert)() const)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TStep>(list);
    TLayoutSeite* seite = s ? ShownSeite(s->SeitenID()) : nullptr;
    TZustand* zustand = seite ? (seite->*Zustand)() : nullptr;
    if (!zustand) {
        Drop(list);
        return;
    }
    // The mirror clones the live state before Assign overwrites it.
    Mirror(Undo, std::make_unique<TStep>(s->SeitenID(), zustand->Clone()));
    zustand->Assign((s->*Gespeichert)());
    Drop(list);
}

void TUndoRedo::UndoGrid() { SeitenZustandStep(true, &TLayoutSeite::Gitter, &TUndoGrid::Gitter); }
void TUndoRedo::RedoGrid() { SeitenZustandStep(false, &TLayoutSeite::Gitter, &TUndoGrid::Gitter); }

void TUndoRedo::UndoGuidelines()
{
    SeitenZustandStep(true, &TLayoutSeite::FLinien, &TUndoGuidelines::Linien);
}
void TUndoRedo::RedoGuidelines()
{
    SeitenZustandStep(false, &TLayoutSeite::FLinien, &TUndoGuidelines::Linien);
}

void TUndoRedo::GuidelineChanged(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoGline>(list);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    // Dropped unless the recorded line still exists on the page.
    if (!seite || !seite->FLinien() || !seite->FLinien()->FindLine(s->Linie().ID())) {
        Drop(list);
        return;
    }
    ShownSeite(s->SeitenID());
    TFuehrungslinien& linien = *seite->FLinien();
    // The line is made active first; the mirror then records its current state.
    TFuehrungslinie* linie = linien.ActivateLine(s->Linie().ID());
    Mirror(Undo, std::make_unique<TUndoGline>(uaGuidelineChanged, s->Text(), s->SeitenID(), linie->Clone()));
    linie->Assign(s->Linie());
    // Repositioned within the lines' outer rect after its values change.
    linie->UpdatePosition(linien.OutRect());
    linie->ShowHint();
    Drop(list);
}

void TUndoRedo::UndoGuidelineChanged() { GuidelineChanged(true); }
void TUndoRedo::RedoGuidelineChanged() { GuidelineChanged(false); }

void TUndoRedo::GuidelineAway(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoGline>(list);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    if (!seite || !seite->FLinien() || !seite->FLinien()->FindLine(s->Linie().ID())) {
        Drop(list);
        return;
    }
    ShownSeite(s->SeitenID());
    // Worked: undoing a new line mirrors it as New, and redo then adds it back through
    // GuidelineBack; redoing a deletion mirrors it as Deleted onto the undo list.
    const TUndoAction kind = Undo ? uaGuidelineNew : uaGuidelineDeleted;
    Mirror(Undo, std::make_unique<TUndoGline>(kind, s->SeitenID(), s->OldAktID(), s->Linie().Clone()));
    seite->FLinien()->DelLinie(s->Linie().ID());
    // The line that was active before the step becomes active again.
    seite->FLinien()->ActivateLine(s->OldAktID());
    Drop(list);
}

void TUndoRedo::GuidelineBack(bool Undo)
{
    TList& list = Undo ? FUndoList : FRedoList;
    auto* s = Top<TUndoGline>(list);
    TLayoutSeite* seite = s ? Seite(s->SeitenID()) : nullptr;
    // Dropped when a line with that ID is already there.
    if (!seite || !seite->FLinien() || seite->FLinien()->FindLine(s->Linie().ID())) {
        Drop(list);
        return;
    }
    ShownSeite(s->SeitenID());
    const TUndoAction kind = Undo ? uaGuidelineDeleted : uaGuidelineNew;
    Mirror(Undo, std::make_unique<TUndoGline>(kind, s->SeitenID(), s->OldAktID(), s->Linie().Clone()));
    // The added line is a fresh clone, and the step keeps its own copy.
    std::unique_ptr<TFuehrungslinie> linie = s->Linie().Clone();
    linie->SetOwner(seite->FLinien());
    linie->UpdatePosition(seite->FLinien()->OutRect());
    seite->FLinien()->AddActiveLine(std::move(linie), false);
    Drop(list);
}

// New and Deleted mirror each other: undo of New and redo of Deleted remove the line, while redo
// of New and undo of Deleted add it back.
void TUndoRedo::UndoGuidelineNew() { GuidelineAway(true); }
void TUndoRedo::RedoGuidelineNew() { GuidelineBack(false); }
void TUndoRedo::UndoGuidelineDeleted() { GuidelineBack(true); }
void TUndoRedo::RedoGuidelineDeleted() { GuidelineAway(false); }
