/*
 * Builds undo steps for the layout's editing commands and keeps them on the manager's two lists.
 * Each recording method clones the affected object, area, page, grid or guide lines, or takes IDs,
 * through a step constructor, and hands the step to AddUndo. AddUndo appends the step, trims the
 * oldest ones beyond the limit, can empty the redo list and then re-enables the two QActions. The
 * text helpers read the newest step of either list, and GetItemText builds its description from
 * the step's action.
 */
#include "document/undo_redo.h"

#include "document/feld_basis.h"
#include "document/feld_types.h"
#include "document/felder.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "platform/vcl/string_list.h"

#include <QAction>

// Null until InitUndoRedo and again after DoneUndoRedo.
TUndoRedo* UndoRedo = nullptr;

// Empty until assigned; calling an empty std::function throws std::bad_function_call.
std::function<void(TLayoutBasisSeite* Seite)> OnAktLayers;
std::function<void(TLayoutBasisSeite* Seite)> OnAktSeite;
std::function<void(TLayer* Layer, TLayer* NewAktLayer)> OnDeleteLayer;
std::function<void(TLayer* Layer, TLayer* FromLayer)> OnAddLayer;

namespace {

// Chooses the step for one object: a group gets a group step with the Group action, anything else
// a clone with the Single action. Returns null when there is no object list or no clone.
std::unique_ptr<TUndoItem> ObjectStep(TUndoAction Single, TUndoAction Group, const QString& Text,
                                      const TFeldBasis& Feld)
{
    if (Feld.FeldType() == ftGruppe)
        return std::make_unique<TUndoFieldGroup>(Group, Text, Feld);
    // GetFelder may be null, and then no clone is made.
    std::unique_ptr<TFeldBasis> clone = GetFelder() ? GetFelder()->CloneFeld(&Feld) : nullptr;
    // A null step is still passed to AddUndo, which records nothing but can still empty the redo
    // list.
    if (!clone)
        return nullptr;
    return std::make_unique<TUndoField>(Single, Text, std::move(clone));
}

}  // namespace

// A second call keeps the existing manager and its steps.
void InitUndoRedo()
{
    if (UndoRedo)
        return;
    UndoRedo = new TUndoRedo(100);
    SetEditUndo(UndoRedo);
}

void DoneUndoRedo()
{
    // Unregisters only if the edit helper still points at this manager, so a manager registered
    // later stays in place.
    if (GetEditUndo() == UndoRedo)
        SetEditUndo(nullptr);
    // Deleting a null pointer does nothing, so a second call is harmless.
    delete UndoRedo;
    UndoRedo = nullptr;
}

TUndoRedo::TUndoRedo(int32_t MaxUndo) : FMaxUndo(MaxUndo) {}

TUndoRedo::~TUndoRedo() = default;

// ---------------------------------------------------------------- lists

void TUndoRedo::AddUndo(std::unique_ptr<TUndoItem> Item, bool ClearRedo)
{
    // A null item adds nothing, but the trimming, the redo clearing and the action update below
    // still run.
    if (Item)
        FUndoList.push_back(std::move(Item));
    // Drops the oldest steps from the front. With the limit of 100, a hundred-and-first step
    // removes the first one and leaves 100.
    while (int32_t(FUndoList.size()) > FMaxUndo)
        FUndoList.erase(FUndoList.begin());
    // A new edit makes the redo steps meaningless; passing false keeps them.
    if (ClearRedo)
        FRedoList.clear();
    UpdateActions();
}

// The redo list has no limit, and the actions are not updated here, so the caller must call
// UpdateActions.
void TUndoRedo::AddRedo(std::unique_ptr<TUndoItem> Item)
{
    if (Item)
        FRedoList.push_back(std::move(Item));
}

void TUndoRedo::UpdateActions()
{
    // Either action may still be unset; a null one is skipped.
    if (FUndoAction)
        FUndoAction->setEnabled(!FUndoList.empty());
    if (FRedoAction)
        FRedoAction->setEnabled(!FRedoList.empty());
}

void TUndoRedo::Clear()
{
    FUndoList.clear();
    FRedoList.clear();
    UpdateActions();
}

void TUndoRedo::SetUndoAction(QAction* Value)
{
    // Setting an action syncs its enabled state at once.
    FUndoAction = Value;
    UpdateActions();
}

void TUndoRedo::SetRedoAction(QAction* Value)
{
    FRedoAction = Value;
    UpdateActions();
}

// The newest step is the back of the list.
TUndoAction TUndoRedo::GetUndoAction() const { return FUndoList.empty() ? uaNoAction : FUndoList.back()->Action(); }

TUndoAction TUndoRedo::GetRedoAction() const { return FRedoList.empty() ? uaNoAction : FRedoList.back()->Action(); }

QString TUndoRedo::GetUndoText() const
{
    // The fixed command name is used when there is nothing to undo.
    return FUndoList.empty() ? QStringLiteral("Rückgängig") : GetItemText(*FUndoList.back());
}

QString TUndoRedo::GetRedoText() const
{
    return FRedoList.empty() ? QStringLiteral("Wiederholen") : GetItemText(*FRedoList.back());
}

void TUndoRedo::FillUndoSteps(TStringList& Strings) const
{
    // Anything already in Strings is discarded.
    Strings.Clear();
    // Walking in reverse lists the newest step first.
    for (auto it = FUndoList.rbegin(); it != FUndoList.rend(); ++it)
        Strings.Add(GetItemText(**it));
}

void TUndoRedo::FillRedoSteps(TStringList& Strings) const
{
    Strings.Clear();
    for (auto it = FRedoList.rbegin(); it != FRedoList.rend(); ++it)
        Strings.Add(GetItemText(**it));
}

// The static_casts rely on each action being recorded only with its matching step class, as the
// recording methods below do.
QString TUndoRedo::GetItemText(const TUndoItem& Item)
{
    const QString& text = Item.Text();
    switch (Item.Action()) {
    case uaFieldNew:
    case uaFieldChanged:
    case uaFieldDeleted: {
        const auto& step = static_cast<const TUndoField&>(Item);
        // A changed object called "Text1" with the text "verschoben" gives "Text1 verschoben". A
        // step without a clone starts with a bare space.
        return (step.Feld() ? step.Feld()->FeldName() : QString()) + QLatin1Char(' ') + text;
    }
    case uaFldGroupNew:
    case uaFldGroupChanged:
    case uaFldGroupDeleted:
        // Counts only the direct member entries. Three members and the text "gelöscht" give
        // "Gruppe (3 Objekte) gelöscht".
        return QStringLiteral("Gruppe (%1 Objekte) ").arg(static_cast<const TUndoFieldGroup&>(Item).Felder().size()) +
               text;
    // Grouping and ungrouping steps are recorded without text, so both get fixed wording.
    case uaFldGroupGrouped: return QStringLiteral("Neues Gruppenobjekt");
    case uaFldGroupRemoved: return QStringLiteral("Gruppenobjekt aufgelöst");
    case uaSelGroupNew:
    case uaSelGroupChanged:
    case uaSelGroupDeleted: return QStringLiteral("Gruppe ") + text;
    case uaPageChanged: return QStringLiteral("Änderungen ") + static_cast<const TUndoPage&>(Item).Seite().Name();
    case uaRegionChanged:
        return QStringLiteral("Änderungen ") + static_cast<const TUndoRegion&>(Item).Bereich().Name();
    case uaGridChanged: return QStringLiteral("Gitterlinien/Raster verändert");
    case uaGuidelinesChanged: return QStringLiteral("Führungslinien verändert");
    case uaGuidelineNew: return QStringLiteral("Neue Führungslinie");
    case uaGuidelineChanged: return QStringLiteral("Führungslinie geändert (") + text + QLatin1Char(')');
    case uaGuidelineDeleted: return QStringLiteral("Führungslinie gelöscht");
    // The layer, layout and multi-object steps show their stored text unchanged.
    default: return text;
    }
}

// ------------------------------------------------------------- recording

void TUndoRedo::AddUndoNew(const QString& Text, const TFeldBasis& Feld, bool ClearRedo)
{
    // ObjectStep turns a group into a group step, so one method covers both cases.
    AddUndo(ObjectStep(uaFieldNew, uaFldGroupNew, Text, Feld), ClearRedo);
}

void TUndoRedo::AddUndoChanged(const QString& Text, const TFeldBasis& Feld, bool ClearRedo)
{
    AddUndo(ObjectStep(uaFieldChanged, uaFldGroupChanged, Text, Feld), ClearRedo);
}

void TUndoRedo::AddUndoDeleted(const QString& Text, const TFeldBasis& Feld, bool ClearRedo)
{
    AddUndo(ObjectStep(uaFieldDeleted, uaFldGroupDeleted, Text, Feld), ClearRedo);
}

void TUndoRedo::AddUndoNew(const QString& Text, const std::vector<TFeldBasis*>& Selected, bool ClearRedo)
{
    // Exactly one object takes the single-object path, so a lone group still becomes a group step.
    // No objects at all give a selection step with no entries.
    if (Selected.size() == 1)
        AddUndoNew(Text, *Selected.front(), ClearRedo);
    else
        AddUndo(std::make_unique<TUndoGroup>(uaSelGroupNew, Text, Selected), ClearRedo);
}

void TUndoRedo::AddUndoChanged(const QString& Text, const std::vector<TFeldBasis*>& Selected, bool ClearRedo)
{
    // Goes through the virtual AddUndoSelGroupChanged, so an override sees every multi-object
    // change.
    if (Selected.size() == 1)
        AddUndoChanged(Text, *Selected.front(), ClearRedo);
    else
        AddUndoSelGroupChanged(Text, Selected, ClearRedo);
}

void TUndoRedo::AddUndoDeleted(const QString& Text, const std::vector<TFeldBasis*>& Selected, bool ClearRedo)
{
    if (Selected.size() == 1)
        AddUndoDeleted(Text, *Selected.front(), ClearRedo);
    else
        AddUndo(std::make_unique<TUndoGroup>(uaSelGroupDeleted, Text, Selected), ClearRedo);
}

void TUndoRedo::AddUndoSelGroupChanged(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoGroup>(uaSelGroupChanged, Text, Felder), ClearRedo);
}

void TUndoRedo::AddUndoGrouped(const TFeldBasis& Gruppe, const std::vector<TFeldBasis*>& Selected, bool ClearRedo)
{
    // The group is cloned before it takes its members, and each selected object is then added as
    // an entry of its own.
    auto step = std::make_unique<TUndoFieldGroup>(uaFldGroupGrouped, QString(), Gruppe);
    for (const TFeldBasis* feld : Selected)
        step->AddField(*feld);
    AddUndo(std::move(step), ClearRedo);
}

void TUndoRedo::AddUndoRemoved(const TFeldBasis& Gruppe, bool ClearRedo)
{
    // No text is stored; GetItemText supplies the fixed wording.
    AddUndo(std::make_unique<TUndoFieldGroup>(uaFldGroupRemoved, QString(), Gruppe), ClearRedo);
}

void TUndoRedo::AddUndoFields(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool ClearRedo)
{
    // Keeps its text as given, because GetItemText falls through to the default for this action.
    AddUndo(std::make_unique<TUndoFields>(uaFieldsChanged, Text, Felder), ClearRedo);
}

void TUndoRedo::AddUndoLayerNew(int32_t SeitenID, const TLayer& Layer, const TLayer* OldAktLayer, bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoLayerNew>(SeitenID, Layer, OldAktLayer), ClearRedo);
}

void TUndoRedo::AddUndoLayerChanged(const QString& Text, int32_t SeitenID, const TLayer& Layer, bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoLayerChanged>(Text, SeitenID, Layer), ClearRedo);
}

void TUndoRedo::AddUndoLayerFields(int32_t SeitenID, const TLayer& Layer, bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoLayerFields>(SeitenID, Layer), ClearRedo);
}

void TUndoRedo::AddUndoLayerFldMoved(int32_t SeitenID, const TLayer& FromLayer, const TLayer& ToLayer,
                                     bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoLayerFldMoved>(SeitenID, FromLayer, ToLayer), ClearRedo);
}

void TUndoRedo::AddUndoLayerFldCopied(int32_t SeitenID, const TLayer& FromLayer, const TLayer& ToLayer,
                                      int32_t Count, bool ClearRedo)
{
    // Count tells the step how many of ToLayer's top objects are the fresh copies.
    AddUndo(std::make_unique<TUndoLayerFldCopied>(SeitenID, FromLayer, ToLayer, Count), ClearRedo);
}

void TUndoRedo::AddUndoLayerMoved(const TLayers& Layers, const TLayer& MovedLayer, bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoLayerMoved>(Layers, MovedLayer), ClearRedo);
}

void TUndoRedo::AddUndoLayerDeleted(const TLayers& Layers, const TLayer& Layer, bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoLayerDeleted>(Layers, Layer), ClearRedo);
}

void TUndoRedo::AddUndoLayerDelMoved(const TLayers& Layers, const TLayer& DelLayer, const TLayer& ToLayer,
                                     bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoLayerDelMoved>(Layers, DelLayer, ToLayer), ClearRedo);
}

void TUndoRedo::AddUndoGrid(int32_t SeitenID, const TGitter& Gitter, bool ClearRedo)
{
    // The step owns its own clone, so later edits to the page's live grid do not change it.
    AddUndo(std::make_unique<TUndoGrid>(SeitenID, Gitter.Clone()), ClearRedo);
}

void TUndoRedo::AddUndoGuidelines(int32_t SeitenID, const TFuehrungslinien& Linien, bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoGuidelines>(SeitenID, Linien.Clone()), ClearRedo);
}

void TUndoRedo::AddUndoGuidelineNew(int32_t SeitenID, int32_t OldAktID, const TFuehrungslinie& Linie,
                                    bool ClearRedo)
{
    // New and deleted lines carry the previous active line ID and no text; a changed line carries
    // text, which GetItemText shows in parentheses.
    AddUndo(std::make_unique<TUndoGline>(uaGuidelineNew, SeitenID, OldAktID, Linie.Clone()), ClearRedo);
}

void TUndoRedo::AddUndoGuidelineChanged(const QString& Text, int32_t SeitenID, const TFuehrungslinie& Linie,
                                        bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoGline>(uaGuidelineChanged, Text, SeitenID, Linie.Clone()), ClearRedo);
}

void TUndoRedo::AddUndoGuidelineDeleted(int32_t SeitenID, int32_t OldAktID, const TFuehrungslinie& Linie,
                                        bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoGline>(uaGuidelineDeleted, SeitenID, OldAktID, Linie.Clone()), ClearRedo);
}

void TUndoRedo::AddUndoLayout(const QString& Text, const TLayoutBasis& Layout, bool ClearRedo)
{
    AddUndo(std::make_unique<TUndoLayout>(Text, Layout), ClearRedo);
}

void TUndoRedo::AddUndoPage(const TLayoutBasisSeite& Seite, bool ClearRedo)
{
    // The whole page is cloned, and its name later appears in the step's description.
    AddUndo(std::make_unique<TUndoPage>(uaPageChanged, Seite.Clone()), ClearRedo);
}

void TUndoRedo::AddUndoRegion(const TLayoutBereich& Bereich, bool ClearRedo)
{
    // The area's clone also names the step in its description.
    AddUndo(std::make_unique<TUndoRegion>(uaRegionChanged, Bereich.Clone()), ClearRedo);
}
