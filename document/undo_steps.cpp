/*
 * Builds undo steps that keep detached copies or ID snapshots of objects, layers, the layout,
 * pages, regions, grids and guide lines. An object step holds a clone and finds its live object by
 * the shared ID through GetFelder(), so it can write old values back (ChangeField), recreate the
 * object (CloneField) or delete it. MakeUndoEntry picks the entry type: a group becomes a
 * TUndoFieldGroup holding one nested entry per member, built recursively, which rebuilds the
 * group's member list on undo. Layer steps record names, flags, positions and ordered ID lists,
 * and some also keep object clones made by MakeUndoEntry.
 */
#include "document/undo_redo.h"

#include "document/feld_basis.h"
#include "document/feld_gruppe.h"
#include "document/felder.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"

#include <algorithm>

namespace {

// Wraps a name for the step texts, e.g. Ebene "A" neu.
QString Quoted(const QString& Name) { return QLatin1Char('"') + Name + QLatin1Char('"'); }

// Returns null when there is no object store, so every caller must cope with a missing clone.
std::unique_ptr<TFeldBasis> CloneOf(const TFeldBasis& Feld)
{
    return GetFelder() ? GetFelder()->CloneFeld(&Feld) : nullptr;
}

// Null when there is no clone, no object store, or no live object with the clone's ID any more.
TFeldBasis* Live(const TFeldBasis* Clone) { return Clone && GetFelder() ? GetFelder()->Find(Clone->ID()) : nullptr; }

// Keeps the list's order, which is what the layer steps use to restore object order.
TIDList IDsOf(const std::vector<TFeldBasis*>& Felder)
{
    TIDList ids;
    for (const TFeldBasis* feld : Felder)
        ids.push_back(feld->ID());
    return ids;
}

}  // namespace

// ------------------------------------------------------------ object steps

TUndoField::TUndoField(TUndoAction Aktion, const QString& Text, std::unique_ptr<TFeldBasis> Feld)
    : TUndoItem(Aktion, Text), FFeld(std::move(Feld))
{
    // Page ID and layer data are read from the clone; when it has no page or layer these members
    // keep their defaults.
    if (FFeld && FFeld->Seite())
        FSeitenID = FFeld->Seite()->SeitenID();
    if (FFeld && FFeld->Layer()) {
        FLayerID = FFeld->Layer()->LayerID();
        // The object's position in its layer; TUndoGroup sorts its entries by it.
        FLayerIdx = FFeld->Layer()->GetFeldIndex(FFeld.get());
    }
}

TUndoField::~TUndoField() = default;

// Does nothing when the live object is gone; otherwise it gets the recorded values and is put on
// AktLayer.
void TUndoField::ChangeField(TLayer* AktLayer)
{
    if (TFeldBasis* live = Live(FFeld.get())) {
        live->CopyValues(*FFeld);
        live->SetLayer(AktLayer);
    }
}

// Makes a new live object from the clone and adds it to the store; null without a clone or store.
TFeldBasis* TUndoField::CloneField() { return FFeld && GetFelder() ? GetFelder()->CloneAndAddFeld(FFeld.get()) : nullptr; }

// Nothing to do for a single object; TUndoFieldGroup overrides this and CopyFields for its
// members.
void TUndoField::CloneFields(TFeldBasis*) {}

void TUndoField::CopyFields(TLayer*) {}

void TUndoField::DeleteField()
{
    if (TFeldBasis* live = Live(FFeld.get()))
        GetFelder()->Delete(live);
}

TFeldBasis* TUndoField::GetField() { return Live(FFeld.get()); }

bool TUndoField::Present() const { return Live(FFeld.get()) != nullptr; }

// Entries are made with an empty text; a null result means the object could not be cloned and
// callers skip it.
std::unique_ptr<TUndoField> MakeUndoEntry(TUndoAction Aktion, const TFeldBasis& Feld)
{
    if (Feld.FeldType() == ftGruppe)
        return std::make_unique<TUndoFieldGroup>(Aktion, QString(), Feld);
    std::unique_ptr<TFeldBasis> clone = CloneOf(Feld);
    if (!clone)
        return nullptr;
    return std::make_unique<TUndoField>(Aktion, QString(), std::move(clone));
}

TUndoFieldGroup::TUndoFieldGroup(TUndoAction Aktion, const QString& Text, const TFeldBasis& Gruppe)
    : TUndoField(Aktion, Text, CloneOf(Gruppe))
{
    // An object typed ftGruppe that is not a TFeldGruppe records no members.
    if (const auto* gruppe = dynamic_cast<const TFeldGruppe*>(&Gruppe))
        for (const TFeldBasis* member : gruppe->Felder())
            AddField(*member);
}

void TUndoFieldGroup::AddField(const TFeldBasis& Feld)
{
    if (std::unique_ptr<TUndoField> entry = MakeUndoEntry(Action(), Feld))
        FFelder.push_back(std::move(entry));
}

void TUndoFieldGroup::ChangeField(TLayer* AktLayer)
{
    // The group's own values are written first, then each member's, all onto the same layer.
    TUndoField::ChangeField(AktLayer);
    CopyFields(AktLayer);
}

TFeldBasis* TUndoFieldGroup::CloneField()
{
    // When the group cannot be recreated, CloneFields gets null and returns at once, so no members
    // are recreated either.
    TFeldBasis* gruppe = TUndoField::CloneField();
    CloneFields(gruppe);
    return gruppe;
}

void TUndoFieldGroup::CloneFields(TFeldBasis* Feld)
{
    auto* gruppe = dynamic_cast<TFeldGruppe*>(Feld);
    if (!gruppe)
        return;
    for (const auto& entry : FFelder)
        if (TFeldBasis* member = entry->CloneField()) {
            // Each recreated member is linked both ways: listed in the group and pointing back at
            // it.
            gruppe->AddFeld(member);
            member->SetGruppe(gruppe);
        }
}

void TUndoFieldGroup::CopyFields(TLayer* AktLayer)
{
    for (const auto& entry : FFelder)
        entry->ChangeField(AktLayer);
}

void TUndoFieldGroup::DeleteField()
{
    for (const auto& entry : FFelder)
        entry->DeleteField();
    // The members are gone: the group must not delete them once more.
    if (auto* gruppe = dynamic_cast<TFeldGruppe*>(TUndoField::GetField()))
        gruppe->ClearFelder();
    // The group itself goes last, after its member list has been emptied.
    TUndoField::DeleteField();
}

// Replaces the live group's member list with the live objects found for the entries, in entry
// order.
TFeldBasis* TUndoFieldGroup::GetField()
{
    auto* gruppe = dynamic_cast<TFeldGruppe*>(TUndoField::GetField());
    if (!gruppe)
        return nullptr;
    gruppe->ClearFelder();
    for (const auto& entry : FFelder)
        gruppe->AddFeld(entry->GetField());
    return gruppe;
}

// True only when the group and, recursively, every recorded member still exist.
bool TUndoFieldGroup::Present() const
{
    if (!TUndoField::Present())
        return false;
    for (const auto& entry : FFelder)
        if (!entry->Present())
            return false;
    return true;
}

TUndoGroup::TUndoGroup(TUndoAction Aktion, const QString& Text, const std::vector<TFeldBasis*>& Gruppe)
    : TUndoItem(Aktion, Text)
{
    for (const TFeldBasis* feld : Gruppe)
        AddField(*feld);
}

void TUndoGroup::AddField(const TFeldBasis& Feld)
{
    std::unique_ptr<TUndoField> entry = MakeUndoEntry(Action(), Feld);
    if (!entry)
        return;
    // Inserts before the first entry whose layer index is not smaller, keeping ascending order;
    // e.g. indexes 2,5 plus 3 give 2,3,5, and a second 3 lands before the first one.
    auto at = FGruppe.begin();
    while (at != FGruppe.end() && (*at)->LayerIdx() < entry->LayerIdx())
        ++at;
    FGruppe.insert(at, std::move(entry));
}

TUndoFields::TUndoFields(TUndoAction Aktion, const QString& Text, const std::vector<TFeldBasis*>& Felder)
    : TUndoItem(Aktion, Text)
{
    for (const TFeldBasis* feld : Felder)
        AddField(*feld);
}

void TUndoFields::AddField(const TFeldBasis& Feld)
{
    if (std::unique_ptr<TUndoField> entry = MakeUndoEntry(Action(), Feld))
        FFelder.push_back(std::move(entry));
}

// ------------------------------------------------------------- layer steps

TUndoLayerNew::TUndoLayerNew(int32_t SeitenID, const TLayer& Layer, const TLayer* OldAktLayer)
    : TUndoLayer(uaLayerNew, QStringLiteral("Ebene ") + Quoted(Layer.Name()) + QStringLiteral(" neu"), SeitenID,
                 Layer.LayerID()),
      FLayerName(Layer.Name()),
      FOldAktLayer(OldAktLayer ? OldAktLayer->LayerID() : 0)
{
}

// Prefixes the layer name, e.g. Ebene "A": Text, then hands the finished text to the TKeepText
// constructor, which uses it as is.
TUndoLayerChanged::TUndoLayerChanged(const QString& Text, int32_t SeitenID, const TLayer& Layer)
    : TUndoLayerChanged(TKeepText{}, QStringLiteral("Ebene ") + Quoted(Layer.Name()) + QStringLiteral(": ") + Text,
                        SeitenID, Layer)
{
}

TUndoLayerChanged::TUndoLayerChanged(TKeepText, const QString& FullText, int32_t SeitenID, const TLayer& Layer)
    : TUndoLayer(uaLayerChanged, FullText, SeitenID, Layer.LayerID()),
      FLayerName(Layer.Name()),
      FSichtbar(Layer.Sichtbar()),
      FDruckbar(Layer.Druckbar())
{
}

// The layer's object IDs in their current order.
TUndoLayerFields::TUndoLayerFields(int32_t SeitenID, const TLayer& Layer)
    : TUndoLayer(uaLayerFields, QStringLiteral("Ebene ") + Quoted(Layer.Name()) +
                                    QStringLiteral(": Objektreihenfolge geändert"),
                 SeitenID, Layer.LayerID()),
      FFelder(IDsOf(Layer.Felder()))
{
}

// The step belongs to the source layer; both layers' ID lists are taken before the move.
TUndoLayerFldMoved::TUndoLayerFldMoved(int32_t SeitenID, const TLayer& FromLayer, const TLayer& ToLayer)
    : TUndoLayer(uaLayerFldMoved, QStringLiteral("Ebene ") + Quoted(FromLayer.Name()) + QStringLiteral(": Objekte nach ") +
                                      Quoted(ToLayer.Name()) + QStringLiteral(" verschoben"),
                 SeitenID, FromLayer.LayerID()),
      FToLayerID(ToLayer.LayerID()),
      FSource(IDsOf(FromLayer.Felder())),
      FTarget(IDsOf(ToLayer.Felder()))
{
}

// The step belongs to the target layer, where the copies are.
TUndoLayerFldCopied::TUndoLayerFldCopied(int32_t SeitenID, const TLayer& FromLayer, const TLayer& ToLayer,
                                         int32_t Count)
    : TUndoLayer(uaLayerFldCopied, QStringLiteral("Ebene ") + Quoted(FromLayer.Name()) + QStringLiteral(": Objekte nach ") +
                                       Quoted(ToLayer.Name()) + QStringLiteral(" dupliziert"),
                 SeitenID, ToLayer.LayerID()),
      FFromLayerID(FromLayer.LayerID())
{
    // The copies are taken to be the last Count objects of the target; e.g. 7 objects and Count 3
    // give indexes 4 to 6, Count 10 gives 0 to 6, and Count 0 gives none.
    for (int32_t i = std::max(ToLayer.Count() - Count, 0); i < ToLayer.Count(); ++i)
        AddField(*ToLayer.GetFeld(i));
}

// Records only the text and layer IDs; entries can be added afterwards with AddField.
TUndoLayerFldCopied::TUndoLayerFldCopied(const QString& Text, int32_t SeitenID, int32_t FromLayerID,
                                         const TLayer& ToLayer)
    : TUndoLayer(uaLayerFldCopied, Text, SeitenID, ToLayer.LayerID()), FFromLayerID(FromLayerID)
{
}

void TUndoLayerFldCopied::AddField(const TFeldBasis& Feld)
{
    if (std::unique_ptr<TUndoField> entry = MakeUndoEntry(Action(), Feld))
        FNeuFelder.push_back(std::move(entry));
}

// The IDs of all layers of the page in their order, to restore the layer order.
TUndoLayerMoved::TUndoLayerMoved(const TLayers& Layers, const TLayer& MovedLayer)
    : TUndoLayer(uaLayerMoved, QStringLiteral("Layer ") + Quoted(MovedLayer.Name()) + QStringLiteral(" verschoben"),
                 Layers.SeitenID(), MovedLayer.LayerID())
{
    for (int32_t i = 0; i < Layers.Count(); ++i)
        FLayer.push_back(Layers.GetLayer(i)->LayerID());
}

TUndoLayerDeleted::TUndoLayerDeleted(const TLayers& Layers, const TLayer& Layer)
    : TUndoLayer(uaLayerDeleted, QStringLiteral("Layer ") + Quoted(Layer.Name()) + QStringLiteral(" inkl. Objekte gelöscht"),
                 Layers.SeitenID(), Layer.LayerID()),
      FName(Layer.Name()),
      FSichtbar(Layer.Sichtbar()),
      FDruckbar(Layer.Druckbar()),
      FLayerIdx(Layers.IndexOfLayer(&Layer))
{
    // Every object is cloned so the layer can be rebuilt; selected ones are also noted by ID so
    // the selection can be restored.
    for (const TFeldBasis* feld : Layer.Felder()) {
        AddField(*feld);
        if (feld->Selected())
            FSelFelder.push_back(feld->ID());
    }
}

// Records only text, page and layer ID; name, flags, position and objects stay unset.
TUndoLayerDeleted::TUndoLayerDeleted(const QString& Text, const TLayers& Layers, const TLayer& Layer)
    : TUndoLayer(uaLayerDeleted, Text, Layers.SeitenID(), Layer.LayerID())
{
}

void TUndoLayerDeleted::AddField(const TFeldBasis& Feld)
{
    if (std::unique_ptr<TUndoField> entry = MakeUndoEntry(Action(), Feld))
        FFelder.push_back(std::move(entry));
}

// No clones are kept, since the objects live on in ToLayer; the ID lists of both layers and the
// selection are enough to move them back.
TUndoLayerDelMoved::TUndoLayerDelMoved(const TLayers& Layers, const TLayer& DelLayer, const TLayer& ToLayer)
    : TUndoLayer(uaLayerDelMoved,
                 QStringLiteral("Layer ") + Quoted(DelLayer.Name()) + QStringLiteral(" gelöscht (Objekte verschoben)"),
                 Layers.SeitenID(), DelLayer.LayerID()),
      FName(DelLayer.Name()),
      FSichtbar(DelLayer.Sichtbar()),
      FDruckbar(DelLayer.Druckbar()),
      FLayerIdx(Layers.IndexOfLayer(&DelLayer)),
      FToLayerID(ToLayer.LayerID()),
      FSource(IDsOf(DelLayer.Felder())),
      FTarget(IDsOf(ToLayer.Felder()))
{
    for (const TFeldBasis* feld : DelLayer.Felder())
        if (feld->Selected())
            FSelFelder.push_back(feld->ID());
}

// ------------------------------------------------- layout, page and area

TUndoLayout::TUndoLayout(const QString& Text, const TLayoutBasis& Layout)
    : TUndoItem(uaLayoutChanged, Text), FLayout(Layout.Clone())
{
}

TUndoLayout::~TUndoLayout() = default;

TUndoPage::TUndoPage(TUndoAction Aktion, std::unique_ptr<TLayoutBasisSeite> Seite)
    : TUndoItem(Aktion, QString()), FSeite(std::move(Seite))
{
}

TUndoPage::~TUndoPage() = default;

TUndoRegion::TUndoRegion(TUndoAction Aktion, std::unique_ptr<TLayoutBereich> Bereich)
    : TUndoItem(Aktion, QString()), FBereich(std::move(Bereich))
{
    // FBereich is dereferenced, so a region must be passed; page index and sheet type are recorded
    // only when it has a page.
    if (const TLayoutBasisSeite* seite = FBereich->Seite()) {
        FSeitenIdx = seite->Index();
        FBlattArt = seite->BlattArt();
    }
}

TUndoRegion::~TUndoRegion() = default;

// ------------------------------------------------ grid and guide lines

TUndoGrid::TUndoGrid(int32_t SeitenID, std::unique_ptr<TGitter> Gitter)
    : TUndoItem(uaGridChanged, QString()), FGitter(std::move(Gitter)), FSeitenID(SeitenID)
{
}

TUndoGrid::~TUndoGrid() = default;

TUndoGuidelines::TUndoGuidelines(int32_t SeitenID, std::unique_ptr<TFuehrungslinien> Linien)
    : TUndoItem(uaGuidelinesChanged, QString()), FLinien(std::move(Linien)), FSeitenID(SeitenID)
{
}

TUndoGuidelines::~TUndoGuidelines() = default;

TUndoGline::TUndoGline(TUndoAction Aktion, int32_t SeitenID, int32_t OldAktID, std::unique_ptr<TFuehrungslinie> Linie)
    : TUndoItem(Aktion, QString()), FLinie(std::move(Linie)), FSeitenID(SeitenID), FOldAktID(OldAktID)
{
}

// This variant takes a text and records no previously current guide line (FOldAktID is 0).
TUndoGline::TUndoGline(TUndoAction Aktion, const QString& Text, int32_t SeitenID,
                       std::unique_ptr<TFuehrungslinie> Linie)
    : TUndoItem(Aktion, Text), FLinie(std::move(Linie)), FSeitenID(SeitenID), FOldAktID(0)
{
}

TUndoGline::~TUndoGline() = default;
