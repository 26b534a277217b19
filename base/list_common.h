#pragma once

#include "platform/vcl/exceptions.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>
#include <QVariant>

#include <memory>

// What the owning object list and the sorted list share.

// Their own index error of Insert and Delete; every other bad index raises
// the inner list's error.
[[noreturn]] inline void RaiseIndexOutOfBounds(int index)
{
    throw EListError(QStringLiteral("Der Index %1 liegt außerhalb der Grenzen").arg(index));
}

// Two owning lists holding the same items would free them twice.
[[noreturn]] inline void RaiseSharedOwnership()
{
    throw EListError(QStringLiteral("Zwei besitzende Listen können ihre Einträge nicht teilen"));
}

// A list-view item: the caption in the display role, the item itself as a
// pointer in the user role.
inline void AddListViewItem(QStandardItemModel& listItems, const QString& caption, void* item)
{
    auto entry = std::make_unique<QStandardItem>(caption);
    entry->setData(QVariant::fromValue(item), Qt::UserRole);
    listItems.appendRow(entry.release());
}
