#pragma once

// The rows of the appointment filter's check list. A store can hold a
// hundred thousand imported appointments; the list keeps only pointers to
// the ones that pass and makes a row's text when the view asks for it, so
// filling it costs no item per row. A row's tick is the appointment's
// selection.

#include "dialogs/calendar_data/termin_filter.h"

#include <QAbstractListModel>

#include <functional>
#include <vector>

class TETerminInfo;

class TTerminListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows; the appointments must outlive them or be replaced
    // before their store frees them.
    void Setzen(std::vector<TETerminInfo*> Zeilen);
    TETerminInfo* Termin(int Zeile) const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

    // Called after a tick was set or cleared.
    std::function<void()> OnAngehakt;

private:
    std::vector<TETerminInfo*> FZeilen;
    mutable TFilterTexte FTexte;
};
