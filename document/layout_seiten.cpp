/*
 * Implements the editor page and the page pool. A page made through the public constructor joins
 * the pool, if one exists, and takes its ID from it. It then builds its layers (through
 * LayersClass when set), grid and guide lines. The destructor takes the page out of the pool and
 * clears any global current pointer that points at it or its parts. Clones come from a separate
 * constructor without pool entry or sub-objects, so the member functions check those for null. The
 * pool sorts pages by ID and finds one through a reusable key page. InitLayoutSeiten must have run
 * before pages are made, or they stay outside the pool.
 */
#include "document/layout_seiten.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "document/document_state.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/zoom_thread.h"

namespace {

// The pool's search key: a page that only carries an ID.
class TSchluesselSeite : public TLayoutBasisSeite {
public:
    // The key has no layout and no sheet; FindSeite only ever sets its ID. The empty overrides
    // make it a complete page type.
    TSchluesselSeite() : TLayoutBasisSeite(nullptr, nullptr, 0, QString()) {}
    std::unique_ptr<TLayoutBasisSeite> Clone() const override { return nullptr; }
    void DelFelder() override {}
    void EmptyLayer() override {}
    void MoveFelderTo(TLayer*) override {}
    void ReadLayer(TReader&) override {}
    void WriteLayer(TWriter&) const override {}
};

int CompareSeitenID(TLayoutBasisSeite* Item1, TLayoutBasisSeite* Item2)
{
    // Three-way comparison by ID using < and >. IDs far apart still give the right sign, where a
    // subtraction could overflow.
    return Item1->SeitenID() < Item2->SeitenID() ? -1 : Item1->SeitenID() > Item2->SeitenID() ? 1 : 0;
}

}  // namespace

// ------------------------------------------------------------------- page

TLayoutSeite::TLayoutSeite(TLayoutWindow* Preview, TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index,
                           const QString& Name)
    : TLayoutBasisSeite(Layout, Blatt, Index, Name)
{
    // FInPool records the entry, so the destructor only removes pages that were actually added.
    if (SeitenPool) {
        SeitenPool->AddSeite(this);
        FInPool = true;
    }
    FPreview = Preview ? Preview->Preview() : nullptr;
    // This runs after AddSeite, so the layers receive the ID the pool just assigned.
    FLayers = LayersClass ? LayersClass(this, SeitenID(), FPreview)
                          : std::make_unique<TLayers>(this, SeitenID(), FPreview);
    // A new page starts with one empty layer active.
    FLayers->ActivateLayer(FLayers->Empty());
    FGitter = std::make_unique<TGitter>(GitterSichtbar());
    FFLinien = std::make_unique<TFuehrungslinien>(Preview);
}

// Leaves layers, grid and guide lines null and skips the pool, so nothing unregisters or clears
// global pointers for a clone.
TLayoutSeite::TLayoutSeite(TCloneTag, TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index,
                           const QString& Name)
    : TLayoutBasisSeite(Layout, Blatt, Index, Name)
{
}

TLayoutSeite::~TLayoutSeite()
{
    // If DoneLayoutSeiten already freed the pool, nothing is removed.
    if (FInPool && SeitenPool)
        SeitenPool->DelSeite(this);
    // Global current pointers are cleared so they do not point at the freed page, grid or guide
    // lines.
    if (AktSeite == this)
        AktSeite = nullptr;
    if (FGitter && AktGitter == FGitter.get())
        AktGitter = nullptr;
    if (FFLinien && AktFLinien == FFLinien.get())
        AktFLinien = nullptr;
}

void TLayoutSeite::_Read(TReader& Reader)
{
    // Grid and guide records exist only from version 28 on. Reader and writer stay in step only
    // when both pages have, or both lack, grid and guide lines.
    if (LayoutVersion > 27 && FGitter && FFLinien) {
        FGitter->Read(Reader);
        FFLinien->Read(Reader);
    }
    TLayoutBasisSeite::_Read(Reader);
}

void TLayoutSeite::_Write(TWriter& Writer) const
{
    if (FGitter && FFLinien) {
        FGitter->Write(Writer);
        FFLinien->Write(Writer);
    }
    TLayoutBasisSeite::_Write(Writer);
}

int32_t TLayoutSeite::AnzLayer() const { return FLayers ? FLayers->Count() : 0; }

std::unique_ptr<TLayoutBasisSeite> TLayoutSeite::Clone() const
{
    // Built with new because make_unique cannot reach the protected clone constructor.
    auto clone = std::unique_ptr<TLayoutSeite>(new TLayoutSeite(TCloneTag{}, Layout(), Blatt(), Index(), Name()));
    clone->Assign(*this);
    // Clones stand for this page in undo steps, so they keep its ID.
    clone->SetSeitenID(SeitenID());
    return clone;
}

void TLayoutSeite::DelFelder()
{
    if (FLayers)
        FLayers->DelFelder();
}

void TLayoutSeite::EmptyLayer()
{
    if (!FLayers)
        return;
    FLayers->ActivateLayer(FLayers->Empty());
    // The layers are only shown again when this page's list is the one on screen.
    if (AktLayers == FLayers.get())
        FLayers->ShowLayers();
}

void TLayoutSeite::MoveFelderTo(TLayer* Layer)
{
    if (FLayers)
        FLayers->MoveFelderTo(Layer);
}

void TLayoutSeite::ReadLayer(TReader& Reader)
{
    if (!FLayers)
        return;
    FLayers->Read(Reader);
    // The active-layer ID is always read, even when it is not used, so the stream stays in step
    // with WriteLayer.
    const int32_t aktiv = Reader.ReadInteger();
    // A page keeps at least one layer to place objects on, also after a
    // record without layers.
    if (FLayers->Count() == 0)
        FLayers->ActivateLayer(FLayers->Empty());
    else
        FLayers->ActivateLayer(aktiv);
}

void TLayoutSeite::WriteLayer(TWriter& Writer) const
{
    if (!FLayers)
        return;
    FLayers->Write(Writer);
    // 0 is written when no layer is active.
    Writer.WriteInteger(FLayers->AktLayer() ? FLayers->AktLayer()->LayerID() : 0);
}

bool TLayoutSeite::GitterSichtbar() const { return true; }

void TLayoutSeite::ErneuereGitter()
{
    if (!FGitter)
        return;
    // Assigning a new grid frees the old one, so AktGitter is moved to the new grid if it pointed
    // at the old one.
    const bool aktuell = AktGitter == FGitter.get();
    FGitter = std::make_unique<TGitter>(GitterSichtbar());
    if (aktuell)
        AktGitter = FGitter.get();
}

void TLayoutSeite::Clear()
{
    EmptyLayer();
    if (FGitter)
        FGitter->Clear();
    if (FFLinien)
        FFLinien->Clear();
}

// ------------------------------------------------------------------- pool

TSeitenPool::TSeitenPool()
    : FSeiten(CompareSeitenID, nullptr, false, false), FKey(std::make_unique<TSchluesselSeite>())
{
}

TSeitenPool::~TSeitenPool() = default;

void TSeitenPool::AddSeite(TLayoutBasisSeite* Seite)
{
    if (!Seite)
        return;
    // The list is sorted by ID, so Last holds the highest. With pages 1, 2 and 3, removing 3 lets
    // the next page get 3 again. Clones keep their ID outside the pool.
    Seite->SetSeitenID(FSeiten.Count() == 0 ? 1 : FSeiten.Last()->SeitenID() + 1);
    FSeiten.Add(Seite);
}

void TSeitenPool::DelSeite(TLayoutBasisSeite* Seite)
{
    const int index = FSeiten.IndexOf(Seite);
    // A page that is not listed is ignored.
    if (index >= 0)
        FSeiten.Delete(index);
}

TLayoutBasisSeite* TSeitenPool::FindSeite(int32_t SeitenID) const
{
    // The shared key's ID is overwritten on every lookup, so lookups must not overlap.
    FKey->SetSeitenID(SeitenID);
    return FSeiten.FindItem(FKey.get());
}

// ------------------------------------------------------------- start-up

namespace {
// These own the objects; SeitenPool and ZoomThread are only views of them.
std::unique_ptr<TSeitenPool> ThePool;
std::unique_ptr<TZoomThread> TheZoomThread;
}  // namespace

void InitLayoutSeiten()
{
    // Repeated calls keep the existing pool and thread.
    if (!ThePool)
        ThePool = std::make_unique<TSeitenPool>();
    if (!TheZoomThread)
        TheZoomThread = std::make_unique<TZoomThread>();
    SeitenPool = ThePool.get();
    ZoomThread = TheZoomThread.get();
}

void DoneLayoutSeiten()
{
    // The zoom thread is told to stop before it is freed. Global pointers are cleared before their
    // objects are freed. Pages alive after this no longer leave a pool.
    if (TheZoomThread)
        TheZoomThread->Terminate();
    ZoomThread = nullptr;
    TheZoomThread.reset();
    SeitenPool = nullptr;
    ThePool.reset();
}
