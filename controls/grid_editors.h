#pragma once

// What the data-entry grid asks of the editor shown in its current cell.

#include "platform/vcl/geometry_types.h"

class QWidget;

class TGridEditor {
public:
    virtual ~TGridEditor() = default;
    virtual QWidget* Control() = 0;
    // Stores a changed value; false keeps the editor open.
    virtual bool CanLeave() = 0;
    // Runs CanLeave first and hides only when leaving is allowed.
    virtual bool Hide() = 0;
    // Places the editor on the cell's rectangle and shows it.
    virtual void Move(const TRect& Bounds) = 0;
};
