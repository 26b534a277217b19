#pragma once

// The class library's up-down types: which arrow was clicked and the query
// before a change.

#include "platform/vcl/vcl_object.h"

#include <functional>

class QWidget;

// btNext is the up (or right) arrow, btPrev the down (or left) one.
enum TUDBtnType { btNext, btPrev };
enum TUpDownDirection { updNone, updUp, updDown };
enum TUDAlignButton { udLeft, udRight };
enum TUDOrientation { udHorizontal, udVertical };

using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// Whether the control or one of its ancestor classes is a data-bound edit
// or memo ("TDBEdit", "TDBMemo"), which no up-down may take as associate.
bool IsDataBoundEdit(const QWidget* control);
