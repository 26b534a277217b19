#pragma once

#include "platform/vcl/exceptions.h"

#include <QString>

// The two index errors of the program's lists: the owning and sorted lists
// check Insert and Delete themselves; every other index goes through the
// check of the inner list.
[[noreturn]] inline void RaiseIndexOutOfBounds(int index)
{
    throw EListError(QStringLiteral("Der Index %1 liegt außerhalb der Grenzen").arg(index));
}

[[noreturn]] inline void RaiseListIndexError(int index)
{
    throw EListError(QStringLiteral("Listenindex außerhalb des gültigen Bereichs (%1)").arg(index));
}

[[noreturn]] inline void RaiseListCountError(int count)
{
    throw EListError(QStringLiteral("Listenanzahl außerhalb des gültigen Bereichs (%1)").arg(count));
}

// Two owning lists holding the same items would free them twice.
[[noreturn]] inline void RaiseSharedOwnership()
{
    throw EListError(QStringLiteral("Zwei besitzende Listen können ihre Einträge nicht teilen"));
}
