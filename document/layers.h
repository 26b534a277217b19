#pragma once

// The layers of one page in painting order (index 0 the bottom layer),
// indexed by ID and by name, with the active layer on which new, pasted
// and ungrouped objects land. The unit keeps the layer list of the page
// shown in the editor.

#include "document/feld_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class TFeldBasis;
class TLayer;
class TLayerFrame;
class TLayoutBasisSeite;
class TLayoutBereich;
class TMyGraphics;
class TPreviewBase;
class TReader;
class TStringList;
class TWriter;

// The layer panel of the object overview, registered by the overview
// window at start-up; without it the layers show no rows.
class TLayerPanel {
public:
    virtual ~TLayerPanel() = default;
    // Puts a layer's row into the panel with its top at Top.
    virtual void PlaceFrame(TLayerFrame& Frame, int32_t Top) = 0;
    // Takes a layer's row out of the panel.
    virtual void TakeOut(TLayerFrame& Frame) = 0;
    virtual void ScrollIntoView(TLayerFrame& Frame) = 0;
    // Repaints the overview's object tree.
    virtual void RepaintTree() = 0;
};
void SetLayerPanel(TLayerPanel* Panel);

// Shows a status-bar text (tildes mark bold parts); start-up connects it.
extern std::function<void(const QString& Text)> OnStatusText;

class TLayers : public TObject {
public:
    TLayers(TObject* Parent, int32_t SeitenID, TPreviewBase* Preview);
    ~TLayers() override;
    TLayers(const TLayers&) = delete;
    TLayers& operator=(const TLayers&) = delete;

    // The replaceable operations, in their order.
    virtual void Clear();
    // Clears and adds the layer "Standard" with the next ID (not active).
    virtual TLayer* Empty();
    // The page below the active layer's objects that are moved, split at
    // the current object, and above them.
    virtual void PaintBackground(TMyGraphics& Graphics, const TLayoutBereich* AktBereich);
    virtual void PaintForeground(TMyGraphics& Graphics, const TLayoutBereich* AktBereich);
    virtual void Paint(TMyGraphics& Graphics);
    virtual void Paint(TMyGraphics& Graphics, const TLayoutBereich* AktBereich);
    virtual void Paint(TMyGraphics& Graphics, const TLayoutBereich* AktBereich, TFeldTypes NurFeldTypes);
    virtual void Paint(TMyGraphics& Graphics, const TLayoutBasisSeite* AktSeite);

    // The layer-list record; reading does not activate a layer.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    void ActivateLayer(TLayer* Layer);
    // The layer of that ID; the top layer when none bears it.
    void ActivateLayer(int32_t LayerID);
    TLayer* AktLayer() const { return FAktLayer; }
    // "Ebene n" with the smallest n not in use, with the next ID, on top.
    TLayer* AddNewLayer();
    TLayer* AddNewLayer(int32_t LayerID, const QString& Name);
    // At LayerIdx of the painting order; appended when out of range.
    TLayer* InsertNewLayer(int32_t LayerID, int32_t LayerIdx, const QString& Name);
    // Frees the layer (not its objects) after activating NewAktLayer, or
    // the layer above it (below it when it is the top one). A page's only
    // layer stays.
    void DeleteLayer(TLayer* Layer, TLayer* NewAktLayer);
    // Renames a layer and keeps the name index in order.
    void RenameLayer(TLayer* Layer, const QString& Name);
    TLayer* Find(int32_t ID) const;
    // Case is not regarded.
    TLayer* Find(const QString& Name) const;
    int32_t GetNextID() const;
    int32_t Count() const { return int32_t(FLayers.size()); }
    TLayer* GetLayer(int32_t Index) const { return FLayers[size_t(Index)].get(); }
    int32_t IndexOfLayer(const TLayer* Layer) const;
    bool IsTopLayer(const TLayer* Layer) const;
    bool IsBottomLayer(const TLayer* Layer) const;
    void MoveTop(TLayer* Layer);
    void MoveUp(TLayer* Layer);
    void MoveDown(TLayer* Layer);
    void MoveBottom(TLayer* Layer);
    bool NameExists(const QString& Name, const TLayer* AktLayer) const;
    // Every object of this page's layers onto Layer, in painting order.
    void MoveFelderTo(TLayer* Layer);
    void DelFelder();
    void GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS, float& LeftE,
                       float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                       float& BottomE) const;
    void FillZoomList(std::vector<TFeldBasis*>& ZoomList) const;
    // Every layer's name with the layer, in name order, but Exclude.
    void FillStrings(TStringList& Strings, const TLayer* Exclude) const;
    // One item per layer but the active one, in name order, the layer in
    // the item's data; the menu's own handler answers the clicks.
    void CreateMenuItems(QMenu& Menu) const;
    void FillInspektorTree();
    void AppendInspektorTree();
    void ShowLayers();
    void HideLayers();
    void UpdateLayerInfos();
    // The painting order of the IDs.
    void UpdateLayerPos(const std::vector<int32_t>& Layer);

    TObject* Parent() const { return FParent; }
    int32_t SeitenID() const { return FSeitenID; }
    TPreviewBase* Preview() const { return FPreview; }

private:
    TLayer* AddLayer(std::unique_ptr<TLayer> Layer, int32_t Index);
    void AddToIndexes(TLayer* Layer);
    void RemoveFromIndexes(TLayer* Layer);
    void SetEntwurf() const;
    void Moved();

    TObject* FParent;
    std::vector<std::unique_ptr<TLayer>> FLayers;
    std::vector<TLayer*> FLayerIDs;
    std::vector<TLayer*> FNamen;
    TLayer* FAktLayer = nullptr;
    int32_t FSeitenID;
    TPreviewBase* FPreview;
};

// How a page makes its layer list; TLayers unless replaced.
using TLayersClass = std::function<std::unique_ptr<TLayers>(TObject* Parent, int32_t SeitenID,
                                                           TPreviewBase* Preview)>;
extern TLayersClass LayersClass;

// The layer list of the page shown in the editor; null before the first.
extern TLayers* AktLayers;
// Takes the old list's rows out of the panel and shows the new one's.
void SetAktLayers(TLayers* Layers);
// The active layer of the page shown; null without one.
TLayer* GetAktLayer();
