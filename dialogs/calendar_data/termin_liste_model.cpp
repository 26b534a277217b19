/*
 * Shows appointments as rows of a check list, one pointer per row. Setzen swaps the whole row
 * vector inside a model reset. data, setData and flags all map a row through Termin, so an index
 * outside the rows yields nothing. A row's text comes from the cached FTexte formatter. Its check
 * state reads and writes the appointment's own selection, and a write then calls OnAngehakt.
 */
#include "dialogs/calendar_data/termin_liste_model.h"

#include "calendar_data/etermine.h"

void TTerminListModel::Setzen(std::vector<TETerminInfo*> Zeilen)
{
    beginResetModel();
    FZeilen = std::move(Zeilen);
    endResetModel();
}

TETerminInfo* TTerminListModel::Termin(int Zeile) const
{
    // Negative rows are tested before the size_t cast, which would otherwise turn -1 into a huge
    // index.
    return Zeile >= 0 && size_t(Zeile) < FZeilen.size() ? FZeilen[size_t(Zeile)] : nullptr;
}

int TTerminListModel::rowCount(const QModelIndex& Parent) const
{
    // A flat list: only the invisible root has children.
    return Parent.isValid() ? 0 : int(FZeilen.size());
}

QVariant TTerminListModel::data(const QModelIndex& Index, int Role) const
{
    const TETerminInfo* info = Termin(Index.row());
    if (!info)
        return {};
    if (Role == Qt::DisplayRole)
        return FTexte.Text(*info);
    if (Role == Qt::CheckStateRole)
        return int(info->Selected() ? Qt::Checked : Qt::Unchecked);
    return {};
}

bool TTerminListModel::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    TETerminInfo* info = Termin(Index.row());
    if (!info || Role != Qt::CheckStateRole)
        return false;
    info->SetSelected(Value.toInt() == Qt::Checked);
    // Only the check role is reported as changed, so views need not rebuild the row's text.
    emit dataChanged(Index, Index, {Qt::CheckStateRole});
    if (OnAngehakt)
        OnAngehakt();
    return true;
}

Qt::ItemFlags TTerminListModel::flags(const QModelIndex& Index) const
{
    return Termin(Index.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}
