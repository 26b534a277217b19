#pragma once

// What the calendar tests share: a printer stand-in with DIN papers,
// turnable and with margins, and a calendar document registered as the
// program's document while it lives.

#include "calendar/layout_kalender.h"
#include "document/layout_printer.h"
#include "document/sheet_sizes.h"

#include <set>

class TStandInPrinter : public TLayoutPrinter {
public:
    TStandInPrinter() { SetLayoutPrinter(this); }
    ~TStandInPrinter() override { SetLayoutPrinter(nullptr); }
    TStandInPrinter(const TStandInPrinter&) = delete;
    TStandInPrinter& operator=(const TStandInPrinter&) = delete;

    QString PrinterName() const override { return QStringLiteral("Stand-in"); }
    int32_t SheetWidth() const override
    {
        return FOrientation == poPortrait ? SheetSizes[Papier].Width : SheetSizes[Papier].Height;
    }
    int32_t SheetHeight() const override
    {
        return FOrientation == poPortrait ? SheetSizes[Papier].Height : SheetSizes[Papier].Width;
    }
    int32_t LogOffsetLeft() const override { return Rand; }
    int32_t LogOffsetTop() const override { return Rand; }
    int32_t LogOffsetRight() const override { return Rand; }
    int32_t LogOffsetBottom() const override { return Rand; }
    TRect PrintableRect() const override
    {
        return TRect{Rand, Rand, SheetWidth() - Rand, SheetHeight() - Rand};
    }
    TSheetSize SheetSize() const override { return Papier; }
    bool SheetSizeAvailable(TSheetSize Size) const override { return Angeboten.count(Size) > 0; }
    TPrinterOrientation Orientation() const override { return FOrientation; }
    void SetOrientation(TPrinterOrientation Value) override { FOrientation = Value; }

    TSheetSize Papier = ssDIN_A4;
    std::set<TSheetSize> Angeboten{ssDIN_A5, ssDIN_A4, ssDIN_A3};
    int32_t Rand = 0;

private:
    TPrinterOrientation FOrientation = poPortrait;
};

// A flip calendar in the format, without a layout window.
inline std::unique_ptr<TLayoutKalender> NeuerKalender(TKalenderFormat Format = kfDIN_A4_Querformat)
{
    return std::make_unique<TLayoutKalender>(nullptr, Format);
}
