#include "document/felder.h"

#include "base/filer.h"
#include "document/feld_basis.h"
#include "document/document_state.h"
#include "document/feld_kinds_registry.h"
#include "document/layer.h"
#include "document/layout_progress.h"
#include "platform/vcl/exceptions.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <array>
#include <limits>

bool ClearingFelder = false;

namespace {

TFelder* TheFelder = nullptr;

// The roots of the overview, one per kind (kind 0 unused).
std::array<QStandardItem*, FeldTypeCount> InspektorTypeNodes{};

struct TTypeNodeRow {
    TFeldType Kind;
    const char16_t* Caption;
    int32_t SortKey;
    int32_t ImageIndex;
};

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
    if (Feld->Layer())
        Feld->Layer()->DelFeld(Feld);
    if (AktFeld == Feld)
        AktFeld = nullptr;
    if (LastHitFeld == Feld)
        LastHitFeld = nullptr;
}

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
    const auto it = std::lower_bound(FObjekte.begin(), FObjekte.end(), ID,
                                     [](const std::unique_ptr<TFeldBasis>& f, int32_t id) { return f->ID() < id; });
    return size_t(it - FObjekte.begin());
}

int32_t TFelder::GetNextID() const
{
    if (FObjekte.empty())
        return 1;
    if (FObjekte.back()->ID() < std::numeric_limits<int32_t>::max())
        return FObjekte.back()->ID() + 1;
    // A damaged file used the highest ID: the lowest free positive one
    // instead of an overflow.
    int32_t next = 1;
    for (size_t i = LowerBound(1); i < FObjekte.size() && FObjekte[i]->ID() <= next; ++i)
        if (FObjekte[i]->ID() == next)
            ++next;
    return next;
}

TFeldBasis* TFelder::Add(std::unique_ptr<TFeldBasis> Feld)
{
    if (Feld && Feld->ID() <= 0)
        Feld->SetID(GetNextID());
    return Insert(std::move(Feld));
}

TFeldBasis* TFelder::Insert(std::unique_ptr<TFeldBasis> Feld)
{
    if (!Feld)
        return nullptr;
    TFeldBasis* feld = Feld.get();
    FObjekte.insert(FObjekte.begin() + std::ptrdiff_t(LowerBound(feld->ID())), std::move(Feld));
    return feld;
}

TFeldBasis* TFelder::Find(int32_t ID) const
{
    const size_t i = LowerBound(ID);
    return i < FObjekte.size() && FObjekte[i]->ID() == ID ? FObjekte[i].get() : nullptr;
}

std::unique_ptr<TFeldBasis> TFelder::FindAndRemove(int32_t ID)
{
    const size_t i = LowerBound(ID);
    if (i >= FObjekte.size() || FObjekte[i]->ID() != ID)
        return nullptr;
    std::unique_ptr<TFeldBasis> feld = std::move(FObjekte[i]);
    FObjekte.erase(FObjekte.begin() + std::ptrdiff_t(i));
    return feld;
}

std::unique_ptr<TFeldBasis> TFelder::Remove(TFeldBasis* Feld)
{
    if (!Feld)
        return nullptr;
    const auto it = std::find_if(FObjekte.begin() + std::ptrdiff_t(LowerBound(Feld->ID())), FObjekte.end(),
                                 [&](const std::unique_ptr<TFeldBasis>& f) { return f.get() == Feld; });
    if (it == FObjekte.end())
        return nullptr;
    RemoveInspektorNode(Feld);
    std::unique_ptr<TFeldBasis> feld = std::move(*it);
    FObjekte.erase(it);
    return feld;
}

void TFelder::Delete(TFeldBasis* Feld)
{
    std::unique_ptr<TFeldBasis> feld = Remove(Feld);
    if (!feld)
        return;
    feld->BeforeDelete();
    Forget(feld.get());
}

TFeldBasis* TFelder::CloneAndAddFeld(const TFeldBasis* Feld) { return Add(CloneFeld(Feld)); }

void TFelder::ClearList()
{
    TClearingScope scope;
    for (const auto& feld : FObjekte)
        RemoveInspektorNode(feld.get());
    std::vector<std::unique_ptr<TFeldBasis>> objekte;
    objekte.swap(FObjekte);
    for (const auto& feld : objekte)
        Forget(feld.get());
    objekte.clear();
}

// --------------------------------------------------------------- factory

void TFelder::ConvertOldText(std::unique_ptr<TFeldBasis>&) {}

void TFelder::AddToLayer(TFeldBasis*) {}

std::unique_ptr<TFeldBasis> TFelder::CloneFeld(const TFeldBasis* Feld) const
{
    const TFeldKindEntry* entry = Feld ? FindFeldKind(Feld->FeldType()) : nullptr;
    return entry ? entry->Clone(*Feld) : nullptr;
}

std::unique_ptr<TFeldBasis> TFelder::CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY) const
{
    const TFeldKindEntry* entry = Feld ? FindFeldKind(Feld->FeldType()) : nullptr;
    return entry ? entry->Copy(*Feld, DeltaX, DeltaY) : nullptr;
}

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
    Writer.WriteBoolean(false);
}

void TFelder::_Read(TReader& Reader)
{
    ClearList();
    while (Reader.ReadBoolean()) {
        LayoutSchritt();
        std::unique_ptr<TFeldBasis> feld = CreateFeld(Reader.ReadInteger());
        feld->_Read(Reader);
        Insert(std::move(feld));
    }
    for (const auto& feld : FObjekte)
        feld->UpdateGruppenFelder();
}

// -------------------------------------------------------------- overview

QStandardItem* TFelder::GetTypeNode(TFeldType FeldType)
{
    if (FeldType <= ftKeins || FeldType >= FeldTypeCount)
        return nullptr;
    if (InspektorTypeNodes[FeldType])
        return InspektorTypeNodes[FeldType];
    const auto row = std::find_if(TypeNodeRows.begin(), TypeNodeRows.end(),
                                  [&](const TTypeNodeRow& r) { return r.Kind == FeldType; });
    if (row == TypeNodeRows.end())
        return nullptr;
    InspektorTypeNodes[FeldType] =
        AddInspektorTypeNode(QString::fromUtf16(row->Caption), row->SortKey, row->ImageIndex);
    return InspektorTypeNodes[FeldType];
}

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
            std::replace(InspektorTypeNodes.begin(), InspektorTypeNodes.end(), parent,
                         static_cast<QStandardItem*>(nullptr));
            model->invisibleRootItem()->removeRow(parent->row());
        }
    } catch (...) {
        // The overview is a view; a failure there never stops the deletion.
    }
}

void ClearInspektorTypeNodes() { InspektorTypeNodes.fill(nullptr); }
