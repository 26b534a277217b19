/*
 * Keeps the program's single TPrinter, which Printer() creates on first use. It is built from a
 * printer system factory (TCupsPrinterSystem unless SetSystemDrucker supplied another), wrapped in
 * TMitPdfDateiSystem while PdfDateiDrucker is set. Both setters free the current printer, so the
 * next Printer() call builds it with the new choice. TLayoutPrinterOfPrinter forwards the layout's
 * questions to that printer. InitLumPrinters registers it together with the printer services, and
 * DoneLumPrinters undoes this and restores the defaults.
 */
#include "output/printer/lum_printers.h"

#include "base/program_environment.h"
#include "controls/data_combo_box.h"
#include "document/layout_printer.h"
#include "output/printer/printer_drivers.h"
#include "platform/vcl/exceptions.h"

namespace {

std::unique_ptr<TPrinter> ThePrinter;
std::function<std::unique_ptr<TPrinterSystem>()> SystemDrucker;
bool PdfDateiDrucker = true;

// The layout reads the sheet and the printable area of the program's
// printer; without any printer it sees no name.
class TLayoutPrinterOfPrinter : public TLayoutPrinter {
public:
    QString PrinterName() const override
    {
        // An EPrinter from the printer gives an empty name here instead of leaving the call.
        try {
            return Printer().PrinterName();
        } catch (const EPrinter&) {
            return QString();
        }
    }
    // Unlike the name, orientation and sheet size, these getters let an EPrinter pass to the
    // caller.
    int32_t SheetWidth() const override { return Printer().SheetWidth(); }
    int32_t SheetHeight() const override { return Printer().SheetHeight(); }
    int32_t LogOffsetLeft() const override { return Printer().LogOffsetLeft(); }
    int32_t LogOffsetTop() const override { return Printer().LogOffsetTop(); }
    int32_t LogOffsetRight() const override { return Printer().LogOffsetRight(); }
    int32_t LogOffsetBottom() const override { return Printer().LogOffsetBottom(); }
    TRect PrintableRect() const override { return Printer().PrintableRect(); }
    // A printer without device settings has no paper and no orientation:
    // the layout then sees the values of no printer.
    TSheetSize SheetSize() const override
    {
        try {
            return Printer().SheetSize();
        } catch (const EPrinter&) {
            return ssUnknown;
        }
    }
    bool SheetSizeAvailable(TSheetSize Size) const override { return Printer().SheetSizeAvailable(Size); }
    TPrinterOrientation Orientation() const override
    {
        try {
            return Printer().Orientation();
        } catch (const EPrinter&) {
            return poPortrait;
        }
    }
    void SetOrientation(TPrinterOrientation Value) override
    {
        try {
            Printer().SetOrientation(Value);
        } catch (const EPrinter&) {
        }
    }
};

TLayoutPrinterOfPrinter LayoutPrinterOfPrinter;

}  // namespace

TPrinter& Printer()
{
    if (!ThePrinter) {
        std::unique_ptr<TPrinterSystem> system =
            SystemDrucker ? SystemDrucker() : std::make_unique<TCupsPrinterSystem>();
        // The PDF-file system wraps whatever system was made, including one from a factory set
        // through SetSystemDrucker.
        if (PdfDateiDrucker)
            system = std::make_unique<TMitPdfDateiSystem>(std::move(system));
        ThePrinter = std::make_unique<TPrinter>(true, std::move(system));
    }
    return *ThePrinter;
}

void FreePrinter()
{
    ThePrinter.reset();
}

void SetSystemDrucker(std::function<std::unique_ptr<TPrinterSystem>()> System)
{
    // The printer is freed before the factory is replaced, so no printer built on the old system
    // remains in use.
    FreePrinter();
    SystemDrucker = std::move(System);
}

void SetPdfDateiDrucker(bool Anbieten)
{
    FreePrinter();
    PdfDateiDrucker = Anbieten;
}

bool PrinterValid(TPrinter& APrinter)
{
    try {
        // If PrinterIndex throws an EPrinter, the printer counts as invalid; otherwise the answer
        // is whether it has device settings.
        APrinter.PrinterIndex();
    } catch (const EPrinter&) {
        return false;
    }
    return APrinter.HasDeviceSettings();
}

bool PrinterValid()
{
    return PrinterValid(Printer());
}

bool SelectFirstUsablePrinter(TPrinter& APrinter)
{
    const int count = APrinter.Printers().Count();
    for (int i = 0; i < count; ++i) {
        APrinter.SetPrinterIndex(i);
        // Names are lowercased first, so "Fax" and "FAX" are skipped too; if no printer qualifies,
        // the last one tried stays selected, and with no printers nothing is selected.
        if (APrinter.HasDeviceSettings() && !APrinter.Printers()[i].toLower().contains(QStringLiteral("fax")))
            return true;
    }
    return false;
}

bool SelectFirstUsablePrinter()
{
    return SelectFirstUsablePrinter(Printer());
}

void TPrinter::FillPaperSizes(TDataComboBox& ComboBox)
{
    TSheetSize selected = ssUnknown;
    if (FDriver)
        selected = SheetSize();
    ComboBox.Items().Clear();
    // Papers without a known sheet size are left out, and each item carries its TPaperSize pointer
    // as its data.
    for (TPaperSize* paper : FPaperSizes) {
        if (paper->psSheetSize != ssUnknown)
            ComboBox.Items().AddObject(paper->psPaperName, ItemValue(paper));
    }
    // The handlers are installed only when none is set, so a combo box that is filled again keeps
    // its own; the value is psPaperSize, or -1 for an item without data.
    if (!ComboBox.OnGetValue) {
        ComboBox.OnGetValue = [](QWidget*, intptr_t Data, int32_t& Value) {
            Value = Data ? reinterpret_cast<TPaperSize*>(Data)->psPaperSize : -1;
        };
        ComboBox.OnSetValue = [](QWidget*, intptr_t Data, int32_t Value, bool& Match) {
            Match = Data && reinterpret_cast<TPaperSize*>(Data)->psPaperSize == Value;
        };
    }
    int index = 0;
    // The first item with the current sheet size is chosen; without a driver or a match it falls
    // back to item 0, and an empty list gets -1.
    for (int i = 0; i < ComboBox.Items().Count(); ++i) {
        if (reinterpret_cast<TPaperSize*>(ComboBox.Items().GetObject(i))->psSheetSize == selected &&
            selected != ssUnknown) {
            index = i;
            break;
        }
    }
    ComboBox.SetItemIndex(ComboBox.Items().Count() > 0 ? index : -1);
}

void InitLumPrinters()
{
    SetLayoutPrinter(&LayoutPrinterOfPrinter);
    // The validity and selection services turn an EPrinter into false instead of letting it leave
    // the lambda.
    SetPrinterServices({[] { return LayoutPrinterOfPrinter.PrinterName(); },
                        [] {
                            try {
                                return PrinterValid();
                            } catch (const EPrinter&) {
                                return false;
                            }
                        },
                        [] {
                            try {
                                return SelectFirstUsablePrinter();
                            } catch (const EPrinter&) {
                                return false;
                            }
                        }});
}

void DoneLumPrinters()
{
    // Services and layout are unregistered before the printer is freed, and then the factory and
    // the PDF option go back to their defaults.
    SetPrinterServices({});
    SetLayoutPrinter(nullptr);
    FreePrinter();
    SystemDrucker = nullptr;
    PdfDateiDrucker = true;
}
