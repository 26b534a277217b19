/*
 * Keeps one layer's objects in paint order, bottom one first, with a list model that shows them
 * top first, a list of selected objects and an optional frame made by a settable factory. The
 * objects live in the store from GetFelder(); the layer holds pointers, and each object names its
 * layer back through SetLayer, which adding, moving, releasing and destruction keep in step. A
 * record holds the layer's settings and its objects' IDs, looked up in the store on reading. The
 * single-object moves and the in-layer list move record an undo step before changing and rebuild
 * the model afterwards. Hit tests, painting and align lines walk the same order.
 */
#include "document/layer.h"

#include "base/filer.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/preview_base.h"
#include "document/undo_redo.h"
#include "drawing/my_graphics.h"

#include <QStandardItem>

#include <algorithm>

namespace {

// Empty until SetLayerFrameFactory is called; a layer made without a factory has no frame, and
// each frame notice below is skipped for it.
TLayerFrameFactory LayerFrameFactory;

// The tallest row the layer panel gives a layer, in pixels.
constexpr int32_t MaxFrameHeight = 10000;

// Dereferences without a check; every caller tests GetFelder() first.
TFelder& Store() { return *GetFelder(); }

// An undo step of the layer's object order before it changes.
void RecordOrder(const TLayer& Layer)
{
    // Without undo nothing is recorded; with no current layers the page ID is 0.
    if (UndoRedo)
        UndoRedo->AddUndoLayerFields(AktLayers ? AktLayers->SeitenID() : 0, Layer, true);
}

}  // namespace

// Only layers created afterwards use the new factory; existing layers keep the frame they got.
void SetLayerFrameFactory(TLayerFrameFactory Factory) { LayerFrameFactory = std::move(Factory); }

TFeldBasis* LayerLineFeld(const QStandardItemModel& ListBox, int32_t Line)
{
    // The row's object pointer, stored as void*; Line must be an existing row of ListBox.
    return static_cast<TFeldBasis*>(ListBox.item(Line)->data(LayerFeldRole).value<void*>());
}

bool LayerLineSelected(const QStandardItemModel& ListBox, int32_t Line)
{
    return ListBox.item(Line)->data(LayerSelectedRole).toBool();
}

// Writes only the model's flag; the object's own selection is not changed.
void SetLayerLineSelected(QStandardItemModel& ListBox, int32_t Line, bool Selected)
{
    ListBox.item(Line)->setData(Selected, LayerSelectedRole);
}

// ---------------------------------------------------------- construction

TLayer::TLayer(TPreviewBase* Preview, const QString& Name) : FName(Name), FPreview(Preview) { CreateFrame(); }

TLayer::TLayer(TPreviewBase* Preview, TReader& Reader) : FPreview(Preview)
{
    // Field order matches Write after its leading true, which is not read here.
    FLayerID = Reader.ReadInteger();
    FName = Reader.ReadString();
    FSichtbar = Reader.ReadBoolean();
    FDruckbar = Reader.ReadBoolean();
    FFrameHeight = Reader.ReadInteger();
    // Only reading limits the height; SetFrameHeight takes any value.
    if (FFrameHeight < 0 || FFrameHeight > MaxFrameHeight)
        RaiseReadError();
    FFrameClosed = Reader.ReadBoolean();
    // Object IDs follow, each behind a true, until a false; IDs the store does not know are
    // dropped.
    while (Reader.ReadBoolean()) {
        TFeldBasis* feld = GetFelder() ? Store().Find(Reader.ReadInteger()) : nullptr;
        // An object already placed would be freed twice by two layers.
        if (!feld || feld->Layer() || feld->Gruppe())
            continue;
        FFelder.push_back(feld);
        feld->SetLayer(this);
    }
    CreateFrame();
    // The rows are built from the objects just read; FSelFelder starts empty.
    FillListBox();
}

TLayer::~TLayer()
{
    ReleaseFelder();
    // Objects can name this layer without being listed here: a new object
    // names the current layer before it is placed, an object read from a
    // file before the layer records place it. None may keep naming it.
    if (const TFelder* felder = GetFelder())
        for (int32_t i = 0; i < felder->Count(); ++i)
            if (felder->Items(i)->Layer() == this)
                felder->Items(i)->SetLayer(nullptr);
}

void TLayer::ReleaseFelder()
{
    // An object that already names another layer keeps it; only back-references to this layer are
    // cleared.
    for (TFeldBasis* feld : FFelder)
        if (feld->Layer() == this)
            feld->SetLayer(nullptr);
    FFelder.clear();
}

void TLayer::CreateFrame()
{
    if (LayerFrameFactory)
        FFrame = LayerFrameFactory(*this);
}

void TLayer::Write(TWriter& Writer) const
{
    // The leading true marks one more layer record; the object list ends with false.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FLayerID);
    Writer.WriteString(FName);
    Writer.WriteBoolean(FSichtbar);
    Writer.WriteBoolean(FDruckbar);
    Writer.WriteInteger(FFrameHeight);
    Writer.WriteBoolean(FFrameClosed);
    for (const TFeldBasis* feld : FFelder) {
        Writer.WriteBoolean(true);
        Writer.WriteInteger(feld->ID());
    }
    Writer.WriteBoolean(false);
}

// ------------------------------------------------------------ properties

void TLayer::SetName(const QString& Value)
{
    // The frame hears of every name set, even an unchanged one, while visibility and printability
    // notify only on a change.
    FName = Value;
    if (FFrame)
        FFrame->LayerChanged();
}

void TLayer::SetSichtbar(bool Value)
{
    if (Value == FSichtbar)
        return;
    FSichtbar = Value;
    // Invalidates each object so the change shows.
    Repaint();
    if (FFrame)
        FFrame->LayerChanged();
}

void TLayer::SetDruckbar(bool Value)
{
    if (Value == FDruckbar)
        return;
    FDruckbar = Value;
    Repaint();
    if (FFrame)
        FFrame->LayerChanged();
}

void TLayer::SetFrameHeight(int32_t Value)
{
    FFrameHeight = Value;
    if (FFrame)
        FFrame->LayerChanged();
}

// Goes only to the frame; without one, nothing changes.
void TLayer::SetActive(bool Value)
{
    if (FFrame)
        FFrame->SetActive(Value);
}

void TLayer::Repaint()
{
    for (TFeldBasis* feld : FFelder)
        feld->Invalidate();
}

// -------------------------------------------------------------- objects

int32_t TLayer::IndexOfFeld(const TFeldBasis* Feld) const
{
    if (!Feld)
        return -1;
    const auto it = std::find(FFelder.begin(), FFelder.end(), Feld);
    return it == FFelder.end() ? -1 : int32_t(it - FFelder.begin());
}

int32_t TLayer::GetFeldIndex(const TFeldBasis* Feld) const
{
    if (!Feld)
        return -1;
    // Matches by ID, unlike IndexOfFeld's pointer identity, so another object with the same ID
    // counts as found.
    const auto it = std::find_if(FFelder.begin(), FFelder.end(),
                                 [&](const TFeldBasis* f) { return f->ID() == Feld->ID(); });
    return it == FFelder.end() ? -1 : int32_t(it - FFelder.begin());
}

void TLayer::InsertLine(int32_t Line, TFeldBasis* Feld)
{
    auto* item = new QStandardItem(QStringLiteral("X"));
    item->setData(QVariant::fromValue(static_cast<void*>(Feld)), LayerFeldRole);
    item->setData(Feld->Selected(), LayerSelectedRole);
    // Line is a row, top first, clamped to the existing rows, so an out-of-range row lands at one
    // end.
    FListBox.insertRow(std::clamp(Line, 0, FListBox.rowCount()), item);
}

int32_t TLayer::FindLine(const TFeldBasis* Feld) const
{
    for (int32_t line = 0; line < FListBox.rowCount(); ++line)
        if (LayerLineFeld(FListBox, line) == Feld)
            return line;
    return -1;
}

void TLayer::AddFeld(TFeldBasis* Feld, TFeldBasis* Before)
{
    if (!Feld)
        return;
    // Before is found by ID; the new object goes just below it in paint order, or on top when
    // Before is null or not on the layer.
    const int32_t before = GetFeldIndex(Before);
    int32_t index = Count();
    if (Before && before >= 0)
        index = before;
    FFelder.insert(FFelder.begin() + index, Feld);
    Feld->SetLayer(this);
    AddInspektorNode(Feld);
    // Rows are the reverse of FFelder: with four objects after an insert at index 1, the row is 4
    // - 1 - 1 = 2.
    InsertLine(Count() - 1 - index, Feld);
}

TFeldBasis* TLayer::AddFeld(std::unique_ptr<TFeldBasis> Feld, TFeldBasis* Before)
{
    // Without a store the unique_ptr frees the object on return and nullptr comes back.
    if (!Feld || !GetFelder())
        return nullptr;
    TFeldBasis* feld = Store().Add(std::move(Feld));
    AddFeld(feld, Before);
    return feld;
}

void TLayer::InsertFeld(TFeldBasis* Feld, int32_t Index)
{
    if (!Feld)
        return;
    Feld->SetLayer(this);
    // An index outside the list puts the object on top.
    if (Index < 0 || Index >= Count())
        Index = Count();
    FFelder.insert(FFelder.begin() + Index, Feld);
    AddInspektorNode(Feld);
    // Unlike AddFeld, a selected object is also entered in FSelFelder.
    if (Feld->Selected())
        FSelFelder.push_back(Feld);
    InsertLine(Count() - 1 - Index, Feld);
}

void TLayer::PutFeld(TFeldBasis* Feld, bool ToTop)
{
    if (!Feld)
        return;
    Feld->SetLayer(this);
    // The top of paint order is row 0 of the model and the bottom is the last row; no inspector
    // node is added here.
    if (ToTop) {
        FFelder.push_back(Feld);
        InsertLine(0, Feld);
    } else {
        FFelder.insert(FFelder.begin(), Feld);
        InsertLine(FListBox.rowCount(), Feld);
    }
}

void TLayer::DelFeld(TFeldBasis* Feld)
{
    if (!Feld)
        return;
    // Only unlinks; the object stays in the store.
    Feld->SetLayer(nullptr);
    const int32_t index = IndexOfFeld(Feld);
    if (index >= 0)
        FFelder.erase(FFelder.begin() + index);
    std::erase(FSelFelder, Feld);
    const int32_t line = FindLine(Feld);
    if (line >= 0)
        FListBox.removeRow(line);
}

void TLayer::DelFelder()
{
    FListBox.clear();
    // The lists are emptied before any object is deleted, so the layer never holds a pointer to a
    // freed object.
    std::vector<TFeldBasis*> felder;
    felder.swap(FFelder);
    FSelFelder.clear();
    for (TFeldBasis* feld : felder) {
        feld->SetLayer(nullptr);
        if (GetFelder())
            Store().Delete(feld);
    }
}

void TLayer::CopyFields(const TLayer& FromLayer)
{
    if (!GetFelder())
        return;
    // Copies go on top one by one in source order, so their stacking matches the source's.
    for (const TFeldBasis* feld : FromLayer.FFelder)
        AddFeld(Store().CopyFeld(feld, -1.0f, -1.0f), nullptr);
}

void TLayer::CopySelFields(const TLayer& FromLayer)
{
    if (!GetFelder())
        return;
    // Copies follow the order of FromLayer's selection list, not its paint order.
    for (const TFeldBasis* feld : FromLayer.FSelFelder)
        AddFeld(Store().CopyFeld(feld, -1.0f, -1.0f), nullptr);
}

void TLayer::MoveFelder(TLayer& FromLayer, bool ToTop)
{
    // Moving a layer onto itself would empty it through the swap below.
    if (&FromLayer == this)
        return;
    std::vector<TFeldBasis*> felder;
    felder.swap(FromLayer.FFelder);
    FromLayer.FSelFelder.clear();
    FromLayer.FListBox.clear();
    // On top, each object is appended in order; below, they are put at the front from the top one
    // down, so either way their order is kept: existing [a] and moved [x, y] give [a, x, y] or [x,
    // y, a].
    if (ToTop) {
        for (TFeldBasis* feld : felder)
            PutFeld(feld, true);
    } else {
        for (auto it = felder.rbegin(); it != felder.rend(); ++it)
            PutFeld(*it, false);
    }
}

void TLayer::MoveFelder(QStandardItemModel& Source, int32_t InsertIdx)
{
    // Selected rows of Source are taken in row order, top first; InsertIdx, an index into FFelder,
    // drops by one for each taken object below it, so it still points at the same neighbour.
    RecordOrder(*this);
    std::vector<TFeldBasis*> moved;
    for (int32_t line = 0; line < Source.rowCount(); ++line) {
        if (!LayerLineSelected(Source, line))
            continue;
        TFeldBasis* feld = LayerLineFeld(Source, line);
        const int32_t index = IndexOfFeld(feld);
        if (index < 0)
            continue;
        FFelder.erase(FFelder.begin() + index);
        if (index < InsertIdx)
            --InsertIdx;
        moved.push_back(feld);
    }
    // Re-inserted so the taken objects keep their relative order: FFelder [a, b, c, d] with rows d
    // and b selected and InsertIdx 1 leaves [a, c], then inserting d and b at 1 gives [a, b, d,
    // c]. A negative InsertIdx puts them on top.
    if (InsertIdx < 0) {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            FFelder.push_back(*it);
    } else {
        InsertIdx = std::min(InsertIdx, Count());
        for (TFeldBasis* feld : moved)
            FFelder.insert(FFelder.begin() + InsertIdx, feld);
    }
    FillListBox();
}

void TLayer::MoveFelder(TLayer& FromLayer, QStandardItemModel& Source, int32_t InsertIdx)
{
    // Taken from FromLayer's lists in Source's row order, top first, and put in bottom first, so
    // the lowest of them lands at InsertIdx, or on top with a negative InsertIdx; the order among
    // them is kept. No undo step is recorded here.
    std::vector<TFeldBasis*> moved;
    for (int32_t line = 0; line < Source.rowCount(); ++line) {
        if (!LayerLineSelected(Source, line))
            continue;
        TFeldBasis* feld = LayerLineFeld(Source, line);
        const int32_t index = FromLayer.IndexOfFeld(feld);
        if (index < 0)
            continue;
        FromLayer.FFelder.erase(FromLayer.FFelder.begin() + index);
        std::erase(FromLayer.FSelFelder, feld);
        moved.push_back(feld);
    }
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        (*it)->SetLayer(this);
        if (InsertIdx < 0) {
            FFelder.push_back(*it);
        } else {
            // std::min turns an InsertIdx past the end into an append.
            FFelder.insert(FFelder.begin() + std::min(InsertIdx, Count()), *it);
            ++InsertIdx;
        }
    }
    // When FromLayer is this layer, the one refill below covers both.
    if (&FromLayer != this)
        FromLayer.FillListBox();
    FillListBox();
}

void TLayer::UpdateFelder(const std::vector<int32_t>& Felder)
{
    // Replaces the whole list from IDs, bottom first; IDs the store does not know are dropped and
    // the selection list is left as it is.
    ReleaseFelder();
    for (const int32_t id : Felder) {
        TFeldBasis* feld = GetFelder() ? Store().Find(id) : nullptr;
        if (!feld)
            continue;
        feld->SetLayer(this);
        FFelder.push_back(feld);
    }
    FillListBox();
    Repaint();
}

void TLayer::UpdateFelderSort(const std::vector<int32_t>& FelderIDs)
{
    // Unknown IDs are skipped and the list closes up; an empty place
    // would be painted.
    std::vector<TFeldBasis*> felder;
    for (const int32_t id : FelderIDs)
        if (TFeldBasis* feld = GetFelder() ? Store().Find(id) : nullptr)
            felder.push_back(feld);
    ReleaseFelder();
    FFelder.swap(felder);
    // ReleaseFelder cleared the back-references of the old list, including objects kept in the new
    // one, so every back-reference is set again.
    for (TFeldBasis* feld : FFelder)
        feld->SetLayer(this);
    FillListBox();
    Repaint();
}

void TLayer::UpdateSelFelder(const std::vector<int32_t>& FelderIDs)
{
    // Only the selection list changes; the objects need not be on this layer, and the model's
    // flags are not touched.
    FSelFelder.clear();
    for (const int32_t id : FelderIDs)
        if (TFeldBasis* feld = GetFelder() ? Store().Find(id) : nullptr)
            FSelFelder.push_back(feld);
}

void TLayer::SelectFeld(TFeldBasis* Feld)
{
    // Copies the object's current selected state into its row; an object without a row is ignored.
    const int32_t line = FindLine(Feld);
    if (line >= 0)
        SetLayerLineSelected(FListBox, line, Feld->Selected());
}

// ---------------------------------------------------------------- order

void TLayer::MoveToFirst(TFeldBasis* Feld)
{
    // Index 0 is the bottom of paint order; an object already there, or not on the layer, records
    // no undo step.
    const int32_t index = IndexOfFeld(Feld);
    if (index <= 0)
        return;
    RecordOrder(*this);
    TFeldBasis* bottom = FFelder.front();
    FFelder.erase(FFelder.begin() + index);
    FFelder.insert(FFelder.begin(), Feld);
    FillListBox();
    // Both the moved object and the former bottom one are invalidated, so the area where they
    // overlap is repainted.
    Feld->Invalidate();
    bottom->Invalidate();
}

void TLayer::MoveToLast(TFeldBasis* Feld)
{
    // Only an object not on the layer is refused; the undo step is recorded before the list
    // changes.
    const int32_t index = IndexOfFeld(Feld);
    if (index < 0)
        return;
    RecordOrder(*this);
    TFeldBasis* top = FFelder.back();
    FFelder.erase(FFelder.begin() + index);
    FFelder.push_back(Feld);
    FillListBox();
    Feld->Invalidate();
    top->Invalidate();
}

void TLayer::MoveToPrev(TFeldBasis* Feld)
{
    const int32_t index = IndexOfFeld(Feld);
    // One step down in paint order, none below the bottom.
    if (index <= 0)
        return;
    RecordOrder(*this);
    std::swap(FFelder[size_t(index)], FFelder[size_t(index - 1)]);
    FillListBox();
    Feld->Invalidate();
}

void TLayer::MoveToNext(TFeldBasis* Feld)
{
    const int32_t index = IndexOfFeld(Feld);
    // One step up; the top object stays.
    if (index < 0 || index >= Count() - 1)
        return;
    RecordOrder(*this);
    std::swap(FFelder[size_t(index)], FFelder[size_t(index + 1)]);
    FillListBox();
    Feld->Invalidate();
}

namespace {

// The objects of the lines selected in ListBox.
std::vector<const TFeldBasis*> SelectedLines(const QStandardItemModel& ListBox)
{
    std::vector<const TFeldBasis*> selected;
    for (int32_t line = 0; line < ListBox.rowCount(); ++line)
        if (LayerLineSelected(ListBox, line))
            selected.push_back(LayerLineFeld(ListBox, line));
    return selected;
}

bool Contains(const std::vector<const TFeldBasis*>& List, const TFeldBasis* Feld)
{
    return std::find(List.begin(), List.end(), Feld) != List.end();
}

}  // namespace

void TLayer::MoveDown(QStandardItemModel& ListBox)
{
    // Each selected object swaps one step down, except a run of selected objects already at the
    // bottom, which cannot move: [a, b, c] with b and c selected becomes [b, c, a]. Only FFelder
    // changes; no undo step is recorded and the model is not refilled.
    const auto selected = SelectedLines(ListBox);
    int32_t lowest = 0;
    while (lowest < Count() && Contains(selected, FFelder[size_t(lowest)]))
        ++lowest;
    for (int32_t i = lowest + 1; i < Count(); ++i)
        if (Contains(selected, FFelder[size_t(i)]))
            std::swap(FFelder[size_t(i)], FFelder[size_t(i - 1)]);
}

void TLayer::MoveUp(QStandardItemModel& ListBox)
{
    // The mirror of MoveDown from the top: a run of selected objects already on top stays, and
    // each other selected object swaps one step up.
    const auto selected = SelectedLines(ListBox);
    int32_t highest = Count() - 1;
    while (highest >= 0 && Contains(selected, FFelder[size_t(highest)]))
        --highest;
    for (int32_t i = highest - 1; i >= 0; --i)
        if (Contains(selected, FFelder[size_t(i)]))
            std::swap(FFelder[size_t(i)], FFelder[size_t(i + 1)]);
}

TFeldBasis* TLayer::Next(TFeldBasis* Feld) const
{
    if (FFelder.empty())
        return nullptr;
    const int32_t index = IndexOfFeld(Feld);
    // Cycles upward: an unknown object or the top one gives the bottom one.
    return index < 0 || index >= Count() - 1 ? FFelder.front() : FFelder[size_t(index + 1)];
}

TFeldBasis* TLayer::Prev(TFeldBasis* Feld) const
{
    if (FFelder.empty())
        return nullptr;
    const int32_t index = IndexOfFeld(Feld);
    // Cycles downward: an unknown object or the bottom one gives the top one.
    return index <= 0 ? FFelder.back() : FFelder[size_t(index - 1)];
}

// ----------------------------------------------------------------- hits

TFeldBasis* TLayer::Hit(TFeldBasis* Feld, bool Remember,
                        const std::function<bool(const TFeldBasis&)>& IsHitFeld) const
{
    // When the last hit object is still hit, the search goes on below it and then wraps from the
    // top down to it. Repeated clicks thus step through stacked objects and return Feld itself
    // when it is the only hit: with [a, b, c] all hit, Feld b gives a and Feld a gives c.
    if (Feld && IsHitFeld(*Feld)) {
        // LastHitFeld is set to the object passed in, not to the one returned.
        if (Remember)
            LastHitFeld = Feld;
        const int32_t index = IndexOfFeld(Feld);
        for (int32_t i = index - 1; i >= 0; --i)
            if (IsHitFeld(*FFelder[size_t(i)]))
                return FFelder[size_t(i)];
        // std::max covers a Feld not on this layer, whose index is -1: the whole layer is then
        // searched from the top.
        for (int32_t i = Count() - 1; i >= std::max(index, 0); --i)
            if (IsHitFeld(*FFelder[size_t(i)]))
                return FFelder[size_t(i)];
        return nullptr;
    }
    if (Remember)
        LastHitFeld = nullptr;
    // Without a hit Feld, the topmost hit object wins.
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (IsHitFeld(*FFelder[size_t(i)]))
            return FFelder[size_t(i)];
    return nullptr;
}

TFeldBasis* TLayer::IsHit(int32_t X, int32_t Y, TFeldBasis* Feld) const
{
    return Hit(Feld, true, [&](const TFeldBasis& f) { return f.IsHit(TPoint{X, Y}); });
}

TFeldBasis* TLayer::IsHit(int32_t X, int32_t Y, const TLayoutBereich* Bereich, TFeldBasis* Feld) const
{
    return Hit(Feld, true, [&](const TFeldBasis& f) { return f.IsHit(X, Y, Bereich); });
}

TFeldBasis* TLayer::IsHit(int32_t X, int32_t Y, const TLayoutBereich* Bereich1, const TLayoutBereich* Bereich2,
                          TFeldBasis* Feld) const
{
    return Hit(Feld, true, [&](const TFeldBasis& f) { return f.IsHit(X, Y, Bereich1, Bereich2); });
}

TFeldBasis* TLayer::IsHit(int32_t X, int32_t Y, TFeldTypes FeldTypes, TFeldBasis* Feld) const
{
    // This variant leaves LastHitFeld untouched.
    return Hit(Feld, false, [&](const TFeldBasis& f) { return f.IsHit(X, Y, FeldTypes); });
}

// ------------------------------------------------------------- painting

bool TLayer::Paints() const { return FSichtbar && (!DruckAktiv || FDruckbar); }

// Paints() needs the layer visible and, while DruckAktiv is set, also printable; objects go bottom
// first, so later ones cover earlier ones.
void TLayer::Paint(TMyGraphics& Graphics)
{
    if (!Paints())
        return;
    for (TFeldBasis* feld : FFelder)
        feld->Paint(Graphics);
}

void TLayer::Paint(TMyGraphics& Graphics, const TLayoutBereich* Bereich)
{
    if (!Paints())
        return;
    // A null Bereich paints every object; otherwise the area decides through InBereich.
    for (TFeldBasis* feld : FFelder)
        if (!Bereich || Bereich->InBereich(feld->Bereich()))
            feld->Paint(Graphics);
}

void TLayer::Paint(TMyGraphics& Graphics, const TLayoutBereich* Bereich, TFeldTypes NurFeldTypes)
{
    if (!Paints())
        return;
    // Here the object's area must equal Bereich exactly, so a null Bereich matches only objects
    // without an area.
    for (TFeldBasis* feld : FFelder)
        if (feld->Bereich() == Bereich && NurFeldTypes.Contains(feld->FeldType()))
            feld->Paint(Graphics);
}

void TLayer::Paint(TMyGraphics& Graphics, const TLayoutBasisSeite* Seite)
{
    if (!Paints())
        return;
    // Objects without an area are skipped, even when Seite is null.
    for (TFeldBasis* feld : FFelder)
        if (feld->Bereich() && feld->Seite() == Seite)
            feld->Paint(Graphics);
}

void TLayer::PaintFliped(TMyGraphics& Graphics, TFeldBasis& Feld)
{
    // The area wraps the paint call so its flip applies; objects without an area paint directly.
    if (Feld.Bereich())
        Feld.Bereich()->PaintFliped(Graphics, [&](TMyGraphics& g) { Feld.Paint(g); });
    else
        Feld.Paint(Graphics);
}

void TLayer::PaintBackground(TMyGraphics& Graphics, const TLayoutBereich* Bereich)
{
    if (!Paints())
        return;
    // Paints the unselected objects below AktFeld, or all of them when there is none; an AktFeld
    // not on this layer gives index -1, clamped to 0, so nothing is painted.
    const int32_t end = AktFeld ? std::max(IndexOfFeld(AktFeld), 0) : Count();
    for (int32_t i = 0; i < end; ++i) {
        TFeldBasis* feld = FFelder[size_t(i)];
        if (!feld->Selected() && (!Bereich || Bereich->InBereich(feld->Bereich())))
            PaintFliped(Graphics, *feld);
    }
}

void TLayer::PaintForeground(TMyGraphics& Graphics, const TLayoutBereich* Bereich)
{
    if (!Paints() || !AktFeld)
        return;
    const int32_t index = IndexOfFeld(AktFeld);
    // Paints the unselected objects above AktFeld; AktFeld itself is painted by neither this nor
    // PaintBackground.
    if (index < 0)
        return;
    for (int32_t i = index + 1; i < Count(); ++i) {
        TFeldBasis* feld = FFelder[size_t(i)];
        if (!feld->Selected() && (!Bereich || Bereich->InBereich(feld->Bereich())))
            PaintFliped(Graphics, *feld);
    }
}

void TLayer::PaintMarks(bool Drehen)
{
    // Marks depend on visibility alone, not on Paints(), so printability does not affect them.
    if (!FSichtbar)
        return;
    for (TFeldBasis* feld : FFelder)
        if (feld->Selected())
            feld->PaintMarks(Drehen);
}

void TLayer::PaintMarks(const TLayoutBereich* Bereich, bool Drehen)
{
    if (!FSichtbar)
        return;
    for (TFeldBasis* feld : FFelder)
        if (feld->Selected() && (!Bereich || Bereich->InBereich(feld->Bereich())))
            feld->PaintMarks(Drehen);
}

void TLayer::CreateMoveBitmaps(TMyGraphics& Graphics)
{
    // Hidden layers make and free no move bitmaps; PaintMoveBitmaps asks each object regardless.
    if (!FSichtbar)
        return;
    for (TFeldBasis* feld : FFelder)
        feld->CreateMoveBitmap(Graphics, false);
}

void TLayer::FreeMoveBitmaps()
{
    if (!FSichtbar)
        return;
    for (TFeldBasis* feld : FFelder)
        feld->FreeMoveBitmap();
}

void TLayer::PaintMoveBitmaps(TMyGraphics& Graphics, int32_t Zoom)
{
    for (TFeldBasis* feld : FFelder)
        feld->PaintMoveBitmap(Graphics, Zoom);
}

void TLayer::PaintMoveBitmaps(TMyGraphics& Graphics, const TLayoutBereich* Bereich, int32_t Zoom)
{
    for (TFeldBasis* feld : FFelder)
        if (!Bereich || Bereich->InBereich(feld->Bereich()))
            feld->PaintMoveBitmap(Graphics, Zoom);
}

void TLayer::FillZoomList(std::vector<TFeldBasis*>& ZoomList) const
{
    // Appends in paint order, after whatever ZoomList already holds.
    ZoomList.insert(ZoomList.end(), FFelder.begin(), FFelder.end());
}

// ---------------------------------------------------------------- other

void TLayer::GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                           float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                           float& BottomE) const
{
    if (!FSichtbar)
        return;
    // The eight start and end values are in-out, so calls over several layers accumulate; AktFeld
    // is skipped so it does not align to itself.
    for (const TFeldBasis* feld : FFelder)
        if (feld != AktFeld)
            feld->GetAlignLines(AktLeft, AktTop, AktRight, AktBottom, LeftS, LeftE, TopS, TopE, RightS, RightE,
                                BottomS, BottomE);
}

void TLayer::AddInspektorNode(TFeldBasis* Feld)
{
    QStandardItem* typeNode = GetFelder() ? Store().GetTypeNode(Feld->FeldType()) : nullptr;
    // Without a store, or without a node for the object's type, no node is made.
    if (!typeNode)
        return;
    auto* node = new QStandardItem(Feld->GetFeldName());
    typeNode->appendRow(node);
    Feld->SetInspektorNode(node);
    if (Feld->Selected())
        Feld->Select(false);
    Feld->UpdateInspektorNode();
}

void TLayer::FillInspektorTree()
{
    // Top first, the same order as the list model.
    for (auto it = FFelder.rbegin(); it != FFelder.rend(); ++it)
        AddInspektorNode(*it);
}

void TLayer::FillListBox() { FillListBox(FListBox); }

void TLayer::FillListBox(QStandardItemModel& ListBox) const
{
    // Rebuilt from scratch with the top object in row 0, each row holding the object pointer and
    // its selected flag; this overload can fill another model with the same rows.
    ListBox.clear();
    for (auto it = FFelder.rbegin(); it != FFelder.rend(); ++it) {
        auto* item = new QStandardItem(QStringLiteral("X"));
        item->setData(QVariant::fromValue(static_cast<void*>(*it)), LayerFeldRole);
        item->setData((*it)->Selected(), LayerSelectedRole);
        ListBox.appendRow(item);
    }
}

void TLayer::UpdateFrame()
{
    if (FFrame)
        FFrame->UpdateList();
}

QString TLayer::StatusText() const
{
    // Names the layer and its object count: a layer A with 3 objects gives "Layer ~A~ mit 3
    // Objekten ausgewählt."
    return QStringLiteral("Layer ~") + FName + QStringLiteral("~ mit ") + QString::number(Count()) +
           QStringLiteral(" Objekten ausgewählt.");
}
