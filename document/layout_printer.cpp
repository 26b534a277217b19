/*
 * Gives drawing code one printer to ask for sheet size and margins. SetLayoutPrinter stores the
 * pointer as given, and passing null brings back the built-in fallback. The fallback reports no
 * name, zero sheet sizes, zero margins and an empty printable rectangle. LayoutPrinter therefore
 * always yields a usable reference.
 */
#include "document/layout_printer.h"

namespace {

// No printer: no name, no sheet, no margins.
class TNoPrinter : public TLayoutPrinter {
public:
    QString PrinterName() const override { return QString(); }
    int32_t SheetWidth() const override { return 0; }
    int32_t SheetHeight() const override { return 0; }
    int32_t LogOffsetLeft() const override { return 0; }
    int32_t LogOffsetTop() const override { return 0; }
    int32_t LogOffsetRight() const override { return 0; }
    int32_t LogOffsetBottom() const override { return 0; }
    TRect PrintableRect() const override { return TRect{0, 0, SheetWidth(), SheetHeight()}; }
};

TNoPrinter NoPrinter;
TLayoutPrinter* Registered = nullptr;

}  // namespace

void SetLayoutPrinter(TLayoutPrinter* Printer) { Registered = Printer; }

TLayoutPrinter& LayoutPrinter()
{
    if (Registered)
        return *Registered;
    return NoPrinter;
}
