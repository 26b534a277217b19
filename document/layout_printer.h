#pragma once

// What the layout needs of the program's printer: its name, the sheet and
// the unprintable margins, in the logical units of the current scaling
// (tenths of a millimetre while a page is painted), the sheet format of its
// paper, the sheet formats it offers and its orientation. The printer of
// the output subsystem implements the interface and registers itself at
// start-up. While none is registered the name is empty, the margins are 0,
// the printable rectangle is the whole sheet, no sheet format is known or
// offered and the orientation stays portrait.

#include "document/sheet_sizes.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <cstdint>

enum TPrinterOrientation { poPortrait, poLandscape };

class TLayoutPrinter {
public:
    virtual ~TLayoutPrinter() = default;

    virtual QString PrinterName() const = 0;
    virtual int32_t SheetWidth() const = 0;
    virtual int32_t SheetHeight() const = 0;
    virtual int32_t LogOffsetLeft() const = 0;
    virtual int32_t LogOffsetTop() const = 0;
    virtual int32_t LogOffsetRight() const = 0;
    virtual int32_t LogOffsetBottom() const = 0;
    // The printable part of the sheet.
    virtual TRect PrintableRect() const = 0;
    // The sheet format of the current paper; ssUnknown when it is none.
    virtual TSheetSize SheetSize() const { return ssUnknown; }
    // A paper of the printer maps to that sheet format.
    virtual bool SheetSizeAvailable(TSheetSize) const { return false; }
    virtual TPrinterOrientation Orientation() const { return poPortrait; }
    // Sheet size, margins and printable rectangle follow the orientation.
    virtual void SetOrientation(TPrinterOrientation) {}
};

// Registers the printer (null removes it); the caller keeps it.
void SetLayoutPrinter(TLayoutPrinter* Printer);
// The registered printer, or the values of no printer.
TLayoutPrinter& LayoutPrinter();
