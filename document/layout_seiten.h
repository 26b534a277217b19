#pragma once

// The pages of the editor: a page of the layout tree with its layers, its
// grid and its guide lines, and the program-wide pool that numbers every
// such page and finds it again by its ID (undo and redo find the live page
// of a stored step through it).

#include "base/obj_pool.h"
#include "document/layout_basis.h"

#include <memory>

class TFuehrungslinien;
class TGitter;
class TLayers;
class TLayoutWindow;
class TPreview;

class TLayoutSeite : public TLayoutBasisSeite {
public:
    // Preview is the layout window the page is shown in (may be null). The
    // page enters the pool, which gives it its ID, and starts with one
    // empty active layer, a cleared grid and no guide lines.
    TLayoutSeite(TLayoutWindow* Preview, TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index,
                 const QString& Name);
    ~TLayoutSeite() override;

    // Grid and guide-line records first (from layout version 28 on when
    // reading), then the base page record.
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    int32_t AnzLayer() const override;
    // A copy for undo: the base page data and the page ID only, with no
    // layers, grid or guide lines, and not in the pool.
    std::unique_ptr<TLayoutBasisSeite> Clone() const override;
    void DelFelder() override;
    // Empties the layer list and activates its remaining empty layer.
    void EmptyLayer() override;
    void MoveFelderTo(TLayer* Layer) override;
    // The layer list, then the ID of the active layer (unknown: the top).
    void ReadLayer(TReader& Reader) override;
    void WriteLayer(TWriter& Writer) const override;
    bool GitterSichtbar() const override;

    // Empties the layers, clears grid and guide lines.
    void Clear();

    TPreview* Preview() const { return FPreview; }
    TLayers* Layers() const { return FLayers.get(); }
    TGitter* Gitter() const { return FGitter.get(); }
    TFuehrungslinien* FLinien() const { return FFLinien.get(); }

protected:
    // Makes the grid anew with this page's GitterSichtbar. The constructor
    // can only ask the layout page's own answer, so a derived page whose
    // answer differs calls this at the end of its constructor.
    void ErneuereGitter();

    // The bare page of a clone: base constructor only, outside the pool.
    struct TCloneTag {};
    TLayoutSeite(TCloneTag, TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index, const QString& Name);

private:
    TPreview* FPreview = nullptr;
    std::unique_ptr<TLayers> FLayers;
    std::unique_ptr<TGitter> FGitter;
    std::unique_ptr<TFuehrungslinien> FFLinien;
    bool FInPool = false;
};

// Every live layout page, sorted by page ID; UI thread only.
class TSeitenPool : public TObject {
public:
    TSeitenPool();
    ~TSeitenPool() override;
    TSeitenPool(const TSeitenPool&) = delete;
    TSeitenPool& operator=(const TSeitenPool&) = delete;

    // Gives the page the highest ID in the pool + 1 (1 in an empty pool)
    // and lists it.
    void AddSeite(TLayoutBasisSeite* Seite);
    // Takes that very page out when it is listed; it is not freed.
    void DelSeite(TLayoutBasisSeite* Seite);
    // Null when no page bears the ID.
    TLayoutBasisSeite* FindSeite(int32_t SeitenID) const;
    int32_t Count() const { return FSeiten.Count(); }
    // The page at Index, in ID order.
    TLayoutBasisSeite* GetSeite(int32_t Index) const { return FSeiten.Items(Index); }

private:
    TObjPool<TLayoutBasisSeite> FSeiten;
    std::unique_ptr<TLayoutBasisSeite> FKey;
};

// Makes the page pool and the zoom thread, and frees them (the zoom thread
// first); the program's start-up runs them.
void InitLayoutSeiten();
void DoneLayoutSeiten();
