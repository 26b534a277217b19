/*
 * Keeps a page's layers in an owning list in painting order, plus two pointer indexes sorted by ID
 * and by name, along with the editor-wide state: the shown layer list, the layer panel and the
 * status-bar callback. Every layer enters through AddLayer, which files it in both indexes.
 * Deleting and renaming must take it out of or re-sort it in the indexes, and Clear empties all
 * three. Only the list set by SetAktLayers touches the panel, the status bar and the view when a
 * layer is activated. Painting walks the list from index 0 upwards; the background and foreground
 * passes split that walk at the active layer.
 */
#include "document/layers.h"

#include "base/filer.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/feld_resources.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layout_lengths.h"
#include "document/layout_progress.h"
#include "document/preview_base.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <QAction>
#include <QMenu>
#include <QStandardItemModel>

#include <algorithm>

std::function<void(const QString& Text)> OnStatusText;

TLayersClass LayersClass = [](TObject* Parent, int32_t SeitenID, TPreviewBase* Preview) {
    return std::make_unique<TLayers>(Parent, SeitenID, Preview);
};

TLayers* AktLayers = nullptr;

namespace {

TLayerPanel* LayerPanel = nullptr;

// The orderings FLayerIDs and FNamen are kept sorted by; names compare through AnsiCompareText, so
// case is not regarded.
bool IDLess(const TLayer* a, const TLayer* b) { return a->LayerID() < b->LayerID(); }
bool NameLess(const TLayer* a, const TLayer* b) { return AnsiCompareText(a->Name(), b->Name()) < 0; }

// The rectangle runs from -MaxLayoutLength with twice that size, so it covers every layout
// position on either side of the origin; without a preview nothing happens.
void RepaintView(TPreviewBase* Preview)
{
    if (Preview)
        Preview->InvalidateRect({-MaxLayoutLength, -MaxLayoutLength, 2 * MaxLayoutLength, 2 * MaxLayoutLength});
}

}  // namespace

void SetLayerPanel(TLayerPanel* Panel) { LayerPanel = Panel; }

void SetAktLayers(TLayers* Layers)
{
    // Returning early keeps the shown list's rows from being taken out and placed again; the old
    // list's rows leave the panel before the new one's are placed.
    if (Layers == AktLayers)
        return;
    if (AktLayers)
        AktLayers->HideLayers();
    AktLayers = Layers;
    if (Layers)
        Layers->ShowLayers();
}

TLayer* GetAktLayer() { return AktLayers ? AktLayers->AktLayer() : nullptr; }

TLayers::TLayers(TObject* Parent, int32_t SeitenID, TPreviewBase* Preview)
    : FParent(Parent), FSeitenID(SeitenID), FPreview(Preview)
{
}

TLayers::~TLayers()
{
    // Clears the global so GetAktLayer never reaches a freed list.
    if (AktLayers == this)
        AktLayers = nullptr;
    Clear();
}

// ------------------------------------------------------------ the pools

void TLayers::AddToIndexes(TLayer* Layer)
{
    // upper_bound puts a new layer after those that compare equal, so duplicate IDs or names are
    // all kept. With IDs 1, 3, 3, a further 3 goes last, and Find's lower_bound returns the first
    // 3.
    FLayerIDs.insert(std::upper_bound(FLayerIDs.begin(), FLayerIDs.end(), Layer, IDLess), Layer);
    FNamen.insert(std::upper_bound(FNamen.begin(), FNamen.end(), Layer, NameLess), Layer);
}

void TLayers::RemoveFromIndexes(TLayer* Layer)
{
    // Erases by pointer, so other layers with the same ID or name stay indexed.
    std::erase(FLayerIDs, Layer);
    std::erase(FNamen, Layer);
}

TLayer* TLayers::AddLayer(std::unique_ptr<TLayer> Layer, int32_t Index)
{
    TLayer* layer = Layer.get();
    // Any index outside 0..Count appends on top; with 3 layers, -1 or 5 both become 3.
    if (Index < 0 || Index > Count())
        Index = Count();
    FLayers.insert(FLayers.begin() + Index, std::move(Layer));
    AddToIndexes(layer);
    return layer;
}

void TLayers::Clear()
{
    // The active pointer and the panel rows go before the layers are freed, so neither refers to a
    // destroyed layer.
    FAktLayer = nullptr;
    if (LayerPanel)
        for (const auto& layer : FLayers)
            if (layer->Frame())
                LayerPanel->TakeOut(*layer->Frame());
    FLayerIDs.clear();
    FNamen.clear();
    FLayers.clear();
}

TLayer* TLayers::Empty()
{
    Clear();
    // The new layer is not activated; the caller must call ActivateLayer.
    auto layer = std::make_unique<TLayer>(FPreview, QStringLiteral("Standard"));
    layer->SetLayerID(GetNextID());
    return AddLayer(std::move(layer), -1);
}

// FLayerIDs is sorted, so its last entry holds the highest ID. IDs 2 and 7 give 8, an empty list
// gives 1, and gaps are never reused.
int32_t TLayers::GetNextID() const { return FLayerIDs.empty() ? 1 : FLayerIDs.back()->LayerID() + 1; }

TLayer* TLayers::Find(int32_t ID) const
{
    // Finds the first layer whose ID is not less than ID, then checks for an exact match.
    const auto it = std::lower_bound(FLayerIDs.begin(), FLayerIDs.end(), ID,
                                     [](const TLayer* l, int32_t id) { return l->LayerID() < id; });
    return it != FLayerIDs.end() && (*it)->LayerID() == ID ? *it : nullptr;
}

TLayer* TLayers::Find(const QString& Name) const
{
    const auto it = std::lower_bound(FNamen.begin(), FNamen.end(), Name, [](const TLayer* l, const QString& n) {
        return AnsiCompareText(l->Name(), n) < 0;
    });
    return it != FNamen.end() && AnsiCompareText((*it)->Name(), Name) == 0 ? *it : nullptr;
}

// Compares pointers in painting order; -1 for a layer not in this list.
int32_t TLayers::IndexOfLayer(const TLayer* Layer) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (FLayers[size_t(i)].get() == Layer)
            return i;
    return -1;
}

bool TLayers::IsTopLayer(const TLayer* Layer) const { return !FLayers.empty() && FLayers.back().get() == Layer; }
bool TLayers::IsBottomLayer(const TLayer* Layer) const
{
    return !FLayers.empty() && FLayers.front().get() == Layer;
}

bool TLayers::NameExists(const QString& Name, const TLayer* AktLayer) const
{
    // Skips AktLayer, so a layer keeping its own name while being renamed does not count as a
    // clash.
    return std::any_of(FLayers.begin(), FLayers.end(), [&](const auto& l) {
        return l.get() != AktLayer && AnsiCompareText(l->Name(), Name) == 0;
    });
}

// ------------------------------------------------------- adding, deleting

TLayer* TLayers::AddNewLayer()
{
    // Takes the smallest free number; with "Ebene 1" and "Ebene 3" in use, n ends at 2.
    int32_t n = 1;
    while (Find(QStringLiteral("Ebene %1").arg(n)))
        ++n;
    return AddNewLayer(GetNextID(), QStringLiteral("Ebene %1").arg(n));
}

TLayer* TLayers::AddNewLayer(int32_t LayerID, const QString& Name) { return InsertNewLayer(LayerID, -1, Name); }

TLayer* TLayers::InsertNewLayer(int32_t LayerID, int32_t LayerIdx, const QString& Name)
{
    auto layer = std::make_unique<TLayer>(FPreview, Name);
    layer->SetLayerID(LayerID);
    return AddLayer(std::move(layer), LayerIdx);
}

void TLayers::DeleteLayer(TLayer* Layer, TLayer* NewAktLayer)
{
    const int32_t index = IndexOfLayer(Layer);
    // The only layer stays: there would be none left to activate.
    if (index < 0 || Count() < 2)
        return;
    // With layers 0..2, deleting 2 (the top one) activates 1, and deleting 0 activates 1 as well.
    if (!NewAktLayer || NewAktLayer == Layer)
        NewAktLayer = IsTopLayer(Layer) ? GetLayer(index - 1) : GetLayer(index + 1);
    // Activation comes before the erase, so FAktLayer never points to the freed layer.
    ActivateLayer(NewAktLayer);
    RemoveFromIndexes(Layer);
    if (LayerPanel && Layer->Frame())
        LayerPanel->TakeOut(*Layer->Frame());
    FLayers.erase(FLayers.begin() + index);
    LayoutGeaendert = true;
}

void TLayers::RenameLayer(TLayer* Layer, const QString& Name)
{
    if (IndexOfLayer(Layer) < 0)
        return;
    // The name index is sorted, so the layer leaves it before its name changes and is reinserted
    // after. Renaming in place would break the binary search in Find.
    std::erase(FNamen, Layer);
    Layer->SetName(Name);
    FNamen.insert(std::upper_bound(FNamen.begin(), FNamen.end(), Layer, NameLess), Layer);
}

// ------------------------------------------------------------ activation

void TLayers::ActivateLayer(TLayer* Layer)
{
    // Re-activating the active layer causes no panel, status or repaint work.
    if (Layer == FAktLayer)
        return;
    if (FAktLayer)
        FAktLayer->SetActive(false);
    FAktLayer = Layer;
    if (Layer)
        Layer->SetActive(true);
    // Only the list shown in the editor updates the panel, status bar and view. A null layer stops
    // here once the old one is deactivated.
    if (AktLayers != this || !Layer)
        return;
    if (LayerPanel) {
        if (Layer->Frame())
            LayerPanel->ScrollIntoView(*Layer->Frame());
        LayerPanel->RepaintTree();
    }
    if (OnStatusText)
        OnStatusText(Layer->StatusText());
    RepaintView(FPreview);
}

void TLayers::ActivateLayer(int32_t LayerID)
{
    TLayer* layer = Find(LayerID);
    // A record naming no layer of the page leaves the top one active.
    if (!layer && !FLayers.empty())
        layer = FLayers.back().get();
    ActivateLayer(layer);
}

// ----------------------------------------------------------------- order

void TLayers::Moved()
{
    ShowLayers();
    RepaintView(FPreview);
}

void TLayers::MoveTop(TLayer* Layer)
{
    const int32_t i = IndexOfLayer(Layer);
    // Moves element i to the end and shifts the ones above down: [A,B,C,D] with i=1 gives
    // [A,C,D,B].
    if (i >= 0)
        std::rotate(FLayers.begin() + i, FLayers.begin() + i + 1, FLayers.end());
    Moved();
}

void TLayers::MoveBottom(TLayer* Layer)
{
    const int32_t i = IndexOfLayer(Layer);
    // Moves element i to the front: [A,B,C,D] with i=2 gives [C,A,B,D].
    if (i >= 0)
        std::rotate(FLayers.begin(), FLayers.begin() + i, FLayers.begin() + i + 1);
    Moved();
}

void TLayers::MoveUp(TLayer* Layer)
{
    const int32_t i = IndexOfLayer(Layer);
    // The top layer cannot move up, but Moved still re-places the rows and repaints.
    if (i >= 0 && i < Count() - 1)
        std::swap(FLayers[size_t(i)], FLayers[size_t(i + 1)]);
    Moved();
}

void TLayers::MoveDown(TLayer* Layer)
{
    const int32_t i = IndexOfLayer(Layer);
    if (i > 0)
        std::swap(FLayers[size_t(i)], FLayers[size_t(i - 1)]);
    Moved();
}

void TLayers::UpdateLayerPos(const std::vector<int32_t>& Layer)
{
    // Entries moved out of FLayers become null, so find_if skips them. Repeated IDs therefore move
    // once, and unknown IDs are ignored. [A1,B2,C3] with {3,1} gives [C,A,B].
    std::vector<std::unique_ptr<TLayer>> ordered;
    for (const int32_t id : Layer) {
        const auto it = std::find_if(FLayers.begin(), FLayers.end(),
                                     [&](const auto& l) { return l && l->LayerID() == id; });
        if (it != FLayers.end())
            ordered.push_back(std::move(*it));
    }
    // Layers the list does not name keep their order above.
    for (auto& layer : FLayers)
        if (layer)
            ordered.push_back(std::move(layer));
    FLayers.swap(ordered);
    ShowLayers();
}

// --------------------------------------------------------------- objects

void TLayers::MoveFelderTo(TLayer* Layer)
{
    // A null target does nothing; the target's own objects stay, and the other layers' objects are
    // laid on top, bottom layer first.
    if (!Layer)
        return;
    for (const auto& layer : FLayers)
        if (layer.get() != Layer)
            Layer->MoveFelder(*layer, true);
}

void TLayers::DelFelder()
{
    for (const auto& layer : FLayers)
        layer->DelFelder();
}

void TLayers::GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                            float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                            float& BottomE) const
{
    for (const auto& layer : FLayers)
        layer->GetAlignLines(AktLeft, AktTop, AktRight, AktBottom, LeftS, LeftE, TopS, TopE, RightS, RightE,
                             BottomS, BottomE);
}

void TLayers::FillZoomList(std::vector<TFeldBasis*>& ZoomList) const
{
    for (const auto& layer : FLayers)
        layer->FillZoomList(ZoomList);
}

// ---------------------------------------------------------------- record

void TLayers::Read(TReader& Reader)
{
    Clear();
    // Old layers are cleared first. Each record follows a true boolean, and the false that Write
    // ends with stops the loop. No layer is active afterwards.
    while (Reader.ReadBoolean())
        AddLayer(std::make_unique<TLayer>(FPreview, Reader), -1);
}

void TLayers::Write(TWriter& Writer) const
{
    StatusSchritt();
    for (const auto& layer : FLayers)
        layer->Write(Writer);
    Writer.WriteBoolean(false);
}

// -------------------------------------------------------------- painting

void TLayers::SetEntwurf() const { FelderEntwurf = EntwurfAktiv(); }

void TLayers::PaintBackground(TMyGraphics& Graphics, const TLayoutBereich* AktBereich)
{
    // With four layers and index 1 active, this pass paints layer 0 and then layer 1's background,
    // and PaintForeground paints layer 1's foreground, then 2 and 3. Without an active layer, this
    // pass paints every layer and the foreground pass paints none.
    SetEntwurf();
    for (const auto& layer : FLayers) {
        // Returning here leaves the layers above the active one to PaintForeground.
        if (layer.get() == FAktLayer) {
            layer->PaintBackground(Graphics, AktBereich);
            return;
        }
        layer->Paint(Graphics);
    }
}

void TLayers::PaintForeground(TMyGraphics& Graphics, const TLayoutBereich* AktBereich)
{
    SetEntwurf();
    const int32_t akt = IndexOfLayer(FAktLayer);
    if (akt < 0)
        return;
    FAktLayer->PaintForeground(Graphics, AktBereich);
    for (int32_t i = akt + 1; i < Count(); ++i)
        GetLayer(i)->Paint(Graphics);
}

void TLayers::Paint(TMyGraphics& Graphics)
{
    // SetEntwurf refreshes the shared FelderEntwurf flag from EntwurfAktiv() before each pass.
    SetEntwurf();
    for (const auto& layer : FLayers)
        layer->Paint(Graphics);
}

void TLayers::Paint(TMyGraphics& Graphics, const TLayoutBereich* AktBereich)
{
    SetEntwurf();
    for (const auto& layer : FLayers)
        layer->Paint(Graphics, AktBereich);
}

void TLayers::Paint(TMyGraphics& Graphics, const TLayoutBereich* AktBereich, TFeldTypes NurFeldTypes)
{
    // An empty type set means no filter, so every object of the area is painted.
    if (NurFeldTypes.IsEmpty()) {
        Paint(Graphics, AktBereich);
        return;
    }
    SetEntwurf();
    for (const auto& layer : FLayers)
        layer->Paint(Graphics, AktBereich, NurFeldTypes);
}

void TLayers::Paint(TMyGraphics& Graphics, const TLayoutBasisSeite* AktSeite)
{
    SetEntwurf();
    for (const auto& layer : FLayers)
        layer->Paint(Graphics, AktSeite);
}

// ------------------------------------------------------- panel and lists

void TLayers::FillStrings(TStringList& Strings, const TLayer* Exclude) const
{
    Strings.Clear();
    // Walking FNamen yields the names in case-insensitive name order.
    for (TLayer* layer : FNamen)
        if (layer != Exclude)
            Strings.AddObject(layer->Name(), layer);
}

void TLayers::CreateMenuItems(QMenu& Menu) const
{
    Menu.clear();
    for (TLayer* layer : FNamen) {
        if (layer == FAktLayer)
            continue;
        QAction* item = Menu.addAction(layer->Name());
        // The item carries the layer as a void pointer, so the menu's handler casts it back to
        // TLayer*.
        item->setData(QVariant::fromValue(static_cast<void*>(layer)));
    }
}

void TLayers::FillInspektorTree()
{
    QStandardItemModel* model = InspektorModel();
    if (!model)
        return;
    ClearInspektorTree(*model);
    AppendInspektorTree();
}

void TLayers::AppendInspektorTree()
{
    // Walks from the top layer down, so the tree lists layers in the panel's order.
    for (auto it = FLayers.rbegin(); it != FLayers.rend(); ++it)
        (*it)->FillInspektorTree();
}

void TLayers::HideLayers()
{
    if (!LayerPanel)
        return;
    for (const auto& layer : FLayers)
        if (layer->Frame())
            LayerPanel->TakeOut(*layer->Frame());
}

void TLayers::ShowLayers()
{
    if (!LayerPanel)
        return;
    // Taking every row out first means each row is placed once. Rows then stack from the top layer
    // down: two rows of height 160 land at 0 and 160. A layer without a frame takes no space.
    HideLayers();
    int32_t top = 0;
    for (auto it = FLayers.rbegin(); it != FLayers.rend(); ++it) {
        if (TLayerFrame* frame = (*it)->Frame()) {
            LayerPanel->PlaceFrame(*frame, top);
            top += frame->Height();
        }
    }
    LayerPanel->RepaintTree();
}

void TLayers::UpdateLayerInfos()
{
    // Lets each layer refresh its row from its current name and flags.
    for (const auto& layer : FLayers)
        layer->UpdateFrame();
}
