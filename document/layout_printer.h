#pragma once

// What the layout needs of the program's printer: its name, the sheet and
// the unprintable margins, in the logical units of the current scaling
// (tenths of a millimetre while a page is painted). The printer of the
// output subsystem implements the interface and registers itself at
// start-up. While none is registered the name is empty, the margins are 0
// and the printable rectangle is the whole sheet.

#include "document/sheet_sizes.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <cstdint>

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
};

// Registers the printer (null removes it); the caller keeps it.
void SetLayoutPrinter(TLayoutPrinter* Printer);
// The registered printer, or the values of no printer.
const TLayoutPrinter& LayoutPrinter();
