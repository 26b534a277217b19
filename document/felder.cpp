/*
 * Owns the document's layout objects in FObjekte, kept in ascending ID order, with FIDs as a
 * parallel vector of the same IDs that LowerBound binary-searches. Add numbers unnumbered objects
 * and Insert places them; Take is the one place that erases, so both vectors stay aligned index
 * for index. Creating, cloning, copying and kind-specific writing all go through the kind registry
 * (FeldTypeOfTag, FindFeldKind). _Read clears the list, then reads either the old count-prefixed
 * format or a sequence of true-prefixed records ended by false. The overview keeps one root item
 * per kind in InspektorTypeNodes; a root is made on first use and dropped with its last child.
 */
#include "document/felder.h"

#include "base/filer.h"
#include "document/feld_basis.h"
#include "document/document_state.h"
#include "document/feld_kinds_registry.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "base/layout_version.h"
#include "document/layout_progress.h"
#include "platform/vcl/exceptions.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <array>
#include <limits>

// Set to true only by TClearingScope, for the length of ClearList.
bool ClearingFelder = false;
// Called by _Read before the list is cleared, so it runs once per object-list record read.
std::function<void()> OnBeginReadFelder;

namespace {

// The destructor resets this when it points at the list being destroyed, so GetFelder never
// returns a freed list.
TFelder* TheFelder = nullptr;

// The roots of the overview, one per kind (kind 0 unused).
std::array<QStandardItem*, FeldTypeCount> InspektorTypeNodes{};

// The caption, ordering key and image index that GetTypeNode uses to make a kind's overview root.
struct TTypeNodeRow {
    TFeldType Kind;
    const char16_t* Caption;
    int32_t SortKey;
    int32_t ImageIndex;
};

// Flächen and Shapes share sort key 6, so whichever of the two roots is made later goes below the
// other.
constexpr std::array<TTypeNodeRow, 13> TypeNodeRows = {{
    {ftGruppe, u"Gruppen", 13, 23},
    {ftText, u"Texte", 1, 19},
    {ftBild, u"Bilder", 4, 1},
    {ftFlaeche, u"Flächen", 6, 3},
    {ftForm, u"Formen", 9, 4},
    {ftLinie, u"Linien", 10, 9},
    {ftGrafik, u"Grafiken", 5, 5},
    {ftObjekt, u"Objekte", 11, 12},
    {ftDynRahmen, u"Rahmen", 7, 13},
    {ftMengenText, u"Mengentexte", 12, 10},
    {ftShape, u"Shapes", 6, 15},
    {ftGrafikText, u"Grafiktexte", 2, 6},
    {ftPassepartout, u"Passepartout", 8, 54},
}};

// A freed object leaves its layer and the editing state, which would
// otherwise refer to freed memory.
void Forget(TFeldBasis* Feld)
{
    // Group members lie on no layer's list.
    if (Feld->Layer() && !Feld->Gruppe())
        Feld->Layer()->DelFeld(Feld);
    // Clears the editing state's pointers to this object as well, so none of them is left pointing
    // at it once it is freed.
    if (AktFeld == Feld)
        AktFeld = nullptr;
    if (LastHitFeld == Feld)
        LastHitFeld = nullptr;
}

// Resets ClearingFelder in its destructor, so the flag is cleared even when freeing an object
// throws; copying is forbidden so only one scope resets it.
class TClearingScope {
public:
    TClearingScope() { ClearingFelder = true; }
    ~TClearingScope() { ClearingFelder = false; }
    TClearingScope(const TClearingScope&) = delete;
    TClearingScope& operator=(const TClearingScope&) = delete;
};

}  // namespace

void SetFelder(TFelder* Felder) { TheFelder = Felder; }
TFelder* GetFelder() { return TheFelder; }

TFelder::TFelder(TPreviewBase* Preview) : FPreview(Preview) {}

// ClearList runs here too, so every object leaves its layer and the editing state before the list
// is gone.
TFelder::~TFelder()
{
    if (TheFelder == this)
        TheFelder = nullptr;
    ClearList();
}

// ------------------------------------------------------------- the store

size_t TFelder::LowerBound(int32_t ID) const
{
    // IDs are compared, never subtracted: extreme IDs of a damaged file
    // would overflow the difference.
    return size_t(std::lower_bound(FIDs.begin(), FIDs.end(), ID) - FIDs.begin());
}

// FObjekte is in ID order, so back() holds the highest ID; for IDs 1, 2 and 5 the result is 6.
int32_t TFelder::GetNextID() const
{
    if (FObjekte.empty())
        return 1;
    if (FObjekte.back()->ID() < std::numeric_limits<int32_t>::max())
        return FObjekte.back()->ID() + 1;
    // A damaged file used the highest ID: the lowest free positive one
    // instead of an overflow.
    int32_t next = 1;
    // Skips IDs below 1 and counts up while the IDs close the gap: for IDs 1, 2, 4 and the
    // maximum, next goes 1, 2, 3 and stops at 4, giving 3. Duplicate IDs only repeat a check.
    for (size_t i = LowerBound(1); i < FObjekte.size() && FObjekte[i]->ID() <= next; ++i)
        if (FObjekte[i]->ID() == next)
            ++next;
    return next;
}

TFeldBasis* TFelder::Add(std::unique_ptr<TFeldBasis> Feld)
{
    // IDs of zero or below count as unnumbered; a positive ID is kept even if another object
    // already has it, and Find then returns the newer object.
    if (Feld && Feld->ID() <= 0)
        Feld->SetID(GetNextID());
    return Insert(std::move(Feld));
}

TFeldBasis* TFelder::Insert(std::unique_ptr<TFeldBasis> Feld)
{
    if (!Feld)
        return nullptr;
    TFeldBasis* feld = Feld.get();
    // Both vectors are inserted at the same index, keeping FIDs[i] equal to FObjekte[i]->ID().
    const std::ptrdiff_t at = std::ptrdiff_t(LowerBound(feld->ID()));
    FObjekte.insert(FObjekte.begin() + at, std::move(Feld));
    FIDs.insert(FIDs.begin() + at, feld->ID());
    return feld;
}

// No bounds check: Index has to be below Count(). The slot may already be empty, as ReadOld leaves
// it, and a null pointer is then returned.
std::unique_ptr<TFeldBasis> TFelder::Take(size_t Index)
{
    std::unique_ptr<TFeldBasis> feld = std::move(FObjekte[Index]);
    FObjekte.erase(FObjekte.begin() + std::ptrdiff_t(Index));
    FIDs.erase(FIDs.begin() + std::ptrdiff_t(Index));
    return feld;
}

TFeldBasis* TFelder::Find(int32_t ID) const
{
    const size_t i = LowerBound(ID);
    // LowerBound alone returns the insertion point, so the ID is compared before the object is
    // returned.
    return i < FIDs.size() && FIDs[i] == ID ? FObjekte[i].get() : nullptr;
}

std::unique_ptr<TFeldBasis> TFelder::FindAndRemove(int32_t ID)
{
    const size_t i = LowerBound(ID);
    if (i >= FIDs.size() || FIDs[i] != ID)
        return nullptr;
    return Take(i);
}

std::unique_ptr<TFeldBasis> TFelder::Remove(TFeldBasis* Feld)
{
    if (!Feld)
        return nullptr;
    // Several objects can share an ID, so the search compares pointers and starts at the first
    // object with that ID.
    const auto it = std::find_if(FObjekte.begin() + std::ptrdiff_t(LowerBound(Feld->ID())), FObjekte.end(),
                                 [&](const std::unique_ptr<TFeldBasis>& f) { return f.get() == Feld; });
    if (it == FObjekte.end())
        return nullptr;
    // The overview node is removed only once the object is known to be in this list; an unknown
    // pointer gives null and changes nothing.
    RemoveInspektorNode(Feld);
    return Take(size_t(it - FObjekte.begin()));
}

void TFelder::Delete(TFeldBasis* Feld)
{
    std::unique_ptr<TFeldBasis> feld = Remove(Feld);
    if (!feld)
        return;
    // BeforeDelete runs after the object has left the list but before it leaves its layer; the
    // object is freed when feld goes out of scope.
    feld->BeforeDelete();
    Forget(feld.get());
}

// Add renumbers the clone only when it carries no positive ID.
TFeldBasis* TFelder::CloneAndAddFeld(const TFeldBasis* Feld) { return Add(CloneFeld(Feld)); }

void TFelder::ClearList()
{
    // Overview nodes go first, while the objects are still alive. The swap leaves FObjekte and
    // FIDs empty before any object is forgotten or freed, so code reached from a destructor sees
    // an empty list.
    TClearingScope scope;
    for (const auto& feld : FObjekte)
        RemoveInspektorNode(feld.get());
    std::vector<std::unique_ptr<TFeldBasis>> objekte;
    objekte.swap(FObjekte);
    FIDs.clear();
    for (const auto& feld : objekte)
        Forget(feld.get());
    // The objects are freed here, while ClearingFelder is still set.
    objekte.clear();
}

// --------------------------------------------------------------- factory

void TFelder::ConvertOldText(std::unique_ptr<TFeldBasis>&) {}

// Without an active layer the object stays on no layer.
void TFelder::AddToLayer(TFeldBasis* Feld)
{
    if (TLayer* layer = GetAktLayer())
        layer->AddFeld(Feld, nullptr);
}

std::unique_ptr<TFeldBasis> TFelder::CloneFeld(const TFeldBasis* Feld) const
{
    // Null for a null object and for a kind that is not registered.
    const TFeldKindEntry* entry = Feld ? FindFeldKind(Feld->FeldType()) : nullptr;
    return entry ? entry->Clone(*Feld) : nullptr;
}

std::unique_ptr<TFeldBasis> TFelder::CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY) const
{
    const TFeldKindEntry* entry = Feld ? FindFeldKind(Feld->FeldType()) : nullptr;
    return entry ? entry->Copy(*Feld, DeltaX, DeltaY) : nullptr;
}

// FeldTypeOfTag maps the file's tag to a kind; an unknown tag and an unregistered kind both raise
// EReadError.
std::unique_ptr<TFeldBasis> TFelder::CreateFeld(int32_t FldID) const
{
    TFeldType kind = ftKeins;
    const TFeldKindEntry* entry = FeldTypeOfTag(FldID, kind) ? FindFeldKind(kind) : nullptr;
    if (!entry)
        throw EReadError(QStringLiteral("Unbekannter Feldtyp!"));
    return entry->Create(FPreview);
}

// ---------------------------------------------------------------- record

void TFelder::_Write(TWriter& Writer) const
{
    for (const auto& feld : FObjekte)
        feld->_Write(Writer);
    // The closing false ends the ReadBoolean loop in _Read.
    Writer.WriteBoolean(false);
}

void TFelder::_WriteLayout(TWriter& Writer) const
{
    for (const auto& feld : FObjekte) {
        // Kinds without a WriteLayout handler write their ordinary record.
        const TFeldKindEntry* entry = FindFeldKind(feld->FeldType());
        if (entry && entry->WriteLayout)
            entry->WriteLayout(*feld, Writer);
        else
            feld->_Write(Writer);
    }
    Writer.WriteBoolean(false);
}

// Kinds without a WriteExtended handler add nothing, and no terminator is written, so a reader has
// to walk the same list in the same order.
void TFelder::_WriteExtended(TStream& Stream) const
{
    for (const auto& feld : FObjekte) {
        const TFeldKindEntry* entry = FindFeldKind(feld->FeldType());
        if (entry && entry->WriteExtended)
            entry->WriteExtended(*feld, Stream);
    }
}

// Objects are created from their tag, read their own data and are inserted with the ID they read
// (Insert, not Add), so nothing is renumbered. If a read throws, the object being read is freed
// and those already inserted stay.
void TFelder::_Read(TReader& Reader)
{
    if (OnBeginReadFelder)
        OnBeginReadFelder();
    ClearList();
    // Layout version 32 and older use the count-prefixed format of ReadOld.
    if (LayoutVersion <= 32) {
        ReadOld(Reader);
        return;
    }
    while (Reader.ReadBoolean()) {
        // One progress step per object.
        LayoutSchritt();
        std::unique_ptr<TFeldBasis> feld = CreateFeld(Reader.ReadInteger());
        feld->_Read(Reader);
        Insert(std::move(feld));
    }
    // Runs once every object of the record is in the list.
    UpdateGruppen();
}

// The count is checked against the bytes left before anything is reserved, so a negative or
// oversized count fails without a huge allocation.
void TFelder::ReadOld(TReader& Reader)
{
    const int32_t count = Reader.ReadInteger();
    // Every object takes at least a tag and a few bytes of data.
    if (count < 0 || int64_t(count) > Reader.Remaining())
        RaiseReadError();
    FObjekte.reserve(size_t(count));
    FIDs.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        LayoutSchritt();
        std::unique_ptr<TFeldBasis> made = CreateFeld(Reader.ReadInteger());
        // Add numbers the new object if it has no ID yet and places it in ID order; that number is
        // kept in numbered.
        TFeldBasis* feld = Add(std::move(made));
        const int32_t numbered = feld->ID();
        feld->_Read(Reader);
        // Before version 28 the list's number replaces whatever ID _Read set, and FIDs keeps
        // matching.
        if (LayoutVersion < 28)
            feld->SetID(numbered);
        // The slot is found by pointer, and the object is moved out of it so ConvertOldText can
        // replace or drop it. A dropped object's empty slot is erased from both vectors and it is
        // put on no layer.
        if (LayoutVersion < 20 && feld->FeldType() == ftText) {
            // The replacement takes the old object's place and ID.
            const size_t at = size_t(std::find_if(FObjekte.begin(), FObjekte.end(),
                                                  [&](const auto& f) { return f.get() == feld; }) -
                                     FObjekte.begin());
            std::unique_ptr<TFeldBasis> converted = std::move(FObjekte[at]);
            ConvertOldText(converted);
            if (!converted) {
                Take(at);
                continue;
            }
            // FIDs at this index still holds numbered, so the replacement gets the same ID.
            if (converted.get() != feld)
                converted->SetID(numbered);
            feld = converted.get();
            FObjekte[at] = std::move(converted);
        }
        if (LayoutVersion < 28)
            AddToLayer(feld);
    }
    // The IDs read now differ from the numbers in FIDs, so the objects are re-sorted (stable_sort
    // keeps file order among equal IDs) and FIDs is rebuilt from them.
    if (LayoutVersion >= 28) {
        // The IDs read replace the numbers in place; a file not in
        // ascending order would leave Find missing objects.
        std::stable_sort(FObjekte.begin(), FObjekte.end(),
                         [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
        for (size_t i = 0; i < FObjekte.size(); ++i)
            FIDs[i] = FObjekte[i]->ID();
        UpdateGruppen();
    }
}

// Reads only for embedded objects and for graphics before version 13, in list order; every other
// kind is skipped without reading.
void TFelder::_ReadExtended(TStream& Stream)
{
    for (const auto& feld : FObjekte) {
        const bool grafik = feld->FeldType() == ftGrafik && LayoutVersion < 13;
        if (!grafik && feld->FeldType() != ftObjekt)
            continue;
        const TFeldKindEntry* entry = FindFeldKind(feld->FeldType());
        if (entry && entry->ReadExtended)
            entry->ReadExtended(*feld, Stream);
    }
}

// ----------------------------------------------------------------- walks

void TFelder::UpdateGruppen()
{
    for (const auto& feld : FObjekte)
        feld->UpdateGruppenFelder();
}

void TFelder::UpdateUsedResources()
{
    for (const auto& feld : FObjekte)
        feld->UpdateUsedResources();
}

void TFelder::RemoveImagePathInfos()
{
    for (const auto& feld : FObjekte)
        feld->RemoveImagePathInfos();
}

void TFelder::ResetTextChars()
{
    for (const auto& feld : FObjekte)
        feld->ResetTextChars();
}

bool TFelder::UseDatenquelle() const
{
    return std::any_of(FObjekte.begin(), FObjekte.end(), [](const auto& f) { return f->UseDatenquelle(); });
}

// ------------------------------------------------------- pages and areas

namespace {

// An object without a page is on no page.
bool AufSeite(const TFeldBasis& Feld, int32_t SeitenIndex)
{
    return Feld.Seite() && Feld.Seite()->Index() == SeitenIndex;
}

// The area type is compared as an integer; an object without an area matches no type.
bool AufBereich(const TFeldBasis& Feld, int32_t Bereich)
{
    return Feld.Bereich() && int32_t(Feld.Bereich()->BereichTyp()) == Bereich;
}

}  // namespace

bool TFelder::FelderAufSeite(int32_t SeitenIndex) const
{
    return std::any_of(FObjekte.begin(), FObjekte.end(), [&](const auto& f) { return AufSeite(*f, SeitenIndex); });
}

bool TFelder::FelderAufSeite(const TLayoutBasisSeite& Seite) const { return FelderAufSeite(Seite.Index()); }

std::vector<TFeldBasis*> TFelder::GetFelderAufSeite(int32_t SeitenIndex) const
{
    std::vector<TFeldBasis*> felder;
    for (const auto& feld : FObjekte)
        if (AufSeite(*feld, SeitenIndex))
            felder.push_back(feld.get());
    return felder;
}

std::vector<TFeldBasis*> TFelder::GetFelderAufSeite(const TLayoutBasisSeite& Seite) const
{
    return GetFelderAufSeite(Seite.Index());
}

void TFelder::DeleteWhere(const std::function<bool(const TFeldBasis&)>& Condition)
{
    // Walks backwards, so erasing at i never shifts an index not yet visited. The object is freed
    // when Take's temporary is destroyed, just after Forget returns.
    for (size_t i = FObjekte.size(); i-- > 0;) {
        if (!Condition(*FObjekte[i]))
            continue;
        RemoveInspektorNode(FObjekte[i].get());
        Forget(Take(i).get());
    }
}

void TFelder::DeleteAufSeite(int32_t SeitenIndex)
{
    DeleteWhere([&](const TFeldBasis& f) { return AufSeite(f, SeitenIndex); });
}

void TFelder::DeleteAufSeite(const TLayoutBasisSeite& Seite) { DeleteAufSeite(Seite.Index()); }

bool TFelder::FelderAufBereich(int32_t Bereich) const
{
    return std::any_of(FObjekte.begin(), FObjekte.end(), [&](const auto& f) { return AufBereich(*f, Bereich); });
}

std::vector<TFeldBasis*> TFelder::GetFelderAufBereich(int32_t Bereich) const
{
    std::vector<TFeldBasis*> felder;
    for (const auto& feld : FObjekte)
        if (AufBereich(*feld, Bereich))
            felder.push_back(feld.get());
    return felder;
}

void TFelder::DeleteAufBereich(int32_t Bereich)
{
    DeleteWhere([&](const TFeldBasis& f) { return AufBereich(f, Bereich); });
}

// Kinds other than these three, and kinds without a CopyBild handler, give null.
std::unique_ptr<TFeldBasis> CopyBildFeld(const TFeldBasis* Feld)
{
    if (!Feld || (Feld->FeldType() != ftBild && Feld->FeldType() != ftGrafik && Feld->FeldType() != ftObjekt))
        return nullptr;
    const TFeldKindEntry* entry = FindFeldKind(Feld->FeldType());
    return entry && entry->CopyBild ? entry->CopyBild(*Feld) : nullptr;
}

// -------------------------------------------------------------- overview

QStandardItem* TFelder::GetTypeNode(TFeldType FeldType)
{
    // Slot 0 (ftKeins) and out-of-range kinds never get a root.
    if (FeldType <= ftKeins || FeldType >= FeldTypeCount)
        return nullptr;
    if (InspektorTypeNodes[FeldType])
        return InspektorTypeNodes[FeldType];
    const auto row = std::find_if(TypeNodeRows.begin(), TypeNodeRows.end(),
                                  [&](const TTypeNodeRow& r) { return r.Kind == FeldType; });
    // A kind missing from TypeNodeRows gets no root. When AddInspektorTypeNode returns null,
    // nothing is cached and the next call tries again.
    if (row == TypeNodeRows.end())
        return nullptr;
    InspektorTypeNodes[FeldType] =
        AddInspektorTypeNode(QString::fromUtf16(row->Caption), row->SortKey, row->ImageIndex);
    return InspektorTypeNodes[FeldType];
}

// The scan stops at the first root with a higher key, so equal keys insert after the existing
// ones: with roots keyed 1, 6 and 13, a new key 6 goes to row 2. The model takes ownership of the
// new item.
QStandardItem* AddInspektorTypeNode(const QString& Caption, int32_t SortKey, int32_t ImageIndex)
{
    QStandardItemModel* model = InspektorModel();
    if (!model)
        return nullptr;
    QStandardItem* root = model->invisibleRootItem();
    int row = 0;
    while (row < root->rowCount() && SortKey >= root->child(row)->data(Qt::UserRole).toInt())
        ++row;
    auto* node = new QStandardItem(Caption);
    node->setData(SortKey, Qt::UserRole);
    node->setData(ImageIndex, Qt::UserRole + 2);
    node->setData(ImageIndex, Qt::UserRole + 3);
    root->insertRow(row, node);
    return node;
}

// The object's pointer is cleared before anything is removed, so it keeps no node even if the
// removal throws. A node that belongs to another model is only forgotten.
void RemoveInspektorNode(TFeldBasis* Feld)
{
    QStandardItemModel* model = InspektorModel();
    if (!model || !Feld || !Feld->InspektorNode() || model->rowCount() == 0)
        return;
    try {
        QStandardItem* node = Feld->InspektorNode();
        Feld->SetInspektorNode(nullptr);
        if (node->model() != model)
            return;
        QStandardItem* parent = node->parent() ? node->parent() : model->invisibleRootItem();
        parent->removeRow(node->row());
        if (parent != model->invisibleRootItem() && parent->rowCount() == 0) {
            // Any kind slot that caches the root is nulled before removeRow frees it;
            // parent->row() is read while the root still exists.
            std::replace(InspektorTypeNodes.begin(), InspektorTypeNodes.end(), parent,
                         static_cast<QStandardItem*>(nullptr));
            model->invisibleRootItem()->removeRow(parent->row());
        }
    } catch (...) {
        // The overview is a view; a failure there never stops the deletion.
    }
}

// Only forgets the cached roots; the model's items stay.
void ClearInspektorTypeNodes() { InspektorTypeNodes.fill(nullptr); }

namespace {

// Each node holds its object's pointer under UserRole + 1; an object is cleared only when its node
// is this one, and the walk goes depth-first through every level.
void ReleaseInspektorNodes(const QStandardItem& Parent)
{
    for (int row = 0; row < Parent.rowCount(); ++row) {
        QStandardItem* node = Parent.child(row);
        auto* feld = static_cast<TFeldBasis*>(node->data(Qt::UserRole + 1).value<void*>());
        if (feld && feld->InspektorNode() == node)
            feld->SetInspektorNode(nullptr);
        ReleaseInspektorNodes(*node);
    }
}

}  // namespace

// Objects forget their nodes before clear() frees them, and the cached roots are forgotten after.
void ClearInspektorTree(QStandardItemModel& Model)
{
    ReleaseInspektorNodes(*Model.invisibleRootItem());
    Model.clear();
    ClearInspektorTypeNodes();
}

QStandardItem* InspektorTypeNode(TFeldType Kind)
{
    return Kind < FeldTypeCount ? InspektorTypeNodes[Kind] : nullptr;
}

void SetInspektorTypeNode(TFeldType Kind, QStandardItem* Node)
{
    if (Kind < FeldTypeCount)
        InspektorTypeNodes[Kind] = Node;
}
