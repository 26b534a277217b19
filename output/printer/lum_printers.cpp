/*
 * Implements the program's printer on top of a TPrinterSystem, which is CUPS unless another is
 * passed in. The printer list is built once from the system's names; each entry points to a
 * TPrinterDevice owned by FDevices. Selecting a printer opens a driver whose QPrinter settings
 * hold orientation, paper, copies and duplex. ReadCapabilities collects the driver's papers into
 * the sorted FPaperSizes and ends in ReadMetrics, which derives pixel sizes, unprintable borders
 * and their values in the current scaling unit. Each setting change first passes
 * BeforeSettingChange and then, where geometry may move, calls ReadMetrics, so the metrics follow
 * the settings. Margins and the print rectangle are kept in scaling units and are converted when
 * the scaling changes.
 */
#include "output/printer/lum_printers.h"

#include "output/printer/printer_drivers.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/math_utils.h"

#include <QFontDatabase>
#include <QPageLayout>

#include <algorithm>
#include <cstdlib>

namespace {

const char* const MsgPrinting = "Druckvorgang läuft";
const char* const MsgNotPrinting = "Der Drucker druckt aktuell nicht";
const char* const MsgIndexRange = "Druckerindex außerhalb des zulässigen Bereichs";
const char* const MsgNoDefault = "Aktuell ist kein Standarddrucker ausgewählt";
const char* const MsgNoDeviceSettings = "Operation auf ausgewähltem Drucker nicht verfügbar";

// The messages hold umlauts, so they are read as UTF-8.
[[noreturn]] void RaisePrinter(const char* Message)
{
    throw EPrinter(QString::fromUtf8(Message));
}

// The sort order of FPaperSizes, by paper code, which lets FindPaperSize search by code. Both
// codes are 16-bit values, so their difference always fits in an int.
int ComparePaperCodes(TPaperSize* Item1, TPaperSize* Item2, uint32_t)
{
    return int(Item1->psPaperSize) - int(Item2->psPaperSize);
}

QString PaperName(TPaperSize* Item)
{
    return Item->psPaperName;
}

uint16_t PaperCodeOf(const QPageSize& Size)
{
    // Custom sizes and sizes without a Windows code both end up as PaperCodeUser. For example, A4
    // has the Windows code 9 and so gives 9.
    const int code = Size.id() == QPageSize::Custom ? 0 : Size.windowsId();
    return code > 0 && code < 0x10000 ? uint16_t(code) : PaperCodeUser;
}

// The size in tenths of a millimetre, as the page size defines it.
QSize PaperSizeMM10(const QPageSize& Size)
{
    const QSizeF mm = Size.size(QPageSize::Millimeter);
    // For example, A4 is 210 × 297 mm and gives 2100 × 2970.
    return QSize(int(Round(mm.width() * 10)), int(Round(mm.height() * 10)));
}

// A known code maps back to Qt's standard size. A user code, or a code Qt does not know, is built
// from the stored tenths of a millimetre instead: 2100 gives 210.0 mm. ExactMatch keeps Qt from
// snapping the size to a nearby standard size.
QPageSize PageSizeOf(const TPaperSize& Paper)
{
    if (Paper.psPaperSize != PaperCodeUser) {
        const QPageSize::PageSizeId id = QPageSize::id(Paper.psPaperSize);
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    return QPageSize(QSizeF(Paper.psPaperWidth / 10.0, Paper.psPaperLength / 10.0), QPageSize::Millimeter,
                     Paper.psPaperName, QPageSize::ExactMatch);
}

}  // namespace

QString PrinterOrientationName(TPrinterOrientation Orientation)
{
    // Every value other than poPortrait is named "Querformat".
    return Orientation == poPortrait ? QStringLiteral("Hochformat") : QStringLiteral("Querformat");
}

// ---------------------------------------------------------------- life

TPrinter::TPrinter(bool Default, std::unique_ptr<TPrinterSystem> System)
    : FSystem(System ? std::move(System) : std::make_unique<TCupsPrinterSystem>()),
      FPaperSizes(ComparePaperCodes, PaperName, nullptr, true)
{
    // With no printers at all nothing is selected here, because SelectDefaultPrinter would raise
    // MsgNoDefault.
    if (Default && Printers().Count() > 0)
        SelectDefaultPrinter();
}

TPrinter::~TPrinter()
{
    if (FPrinting) {
        // An exception must not leave a destructor, which is implicitly noexcept, or the program
        // would terminate; so errors from EndDoc are caught here.
        try {
            EndDoc();
        } catch (const Exception&) {
            // The job is gone with the printer either way.
        }
    }
    if (FCanvas.isActive())
        FCanvas.end();
}

void TPrinter::CheckPrinting(bool Value) const
{
    // Value is the state the caller requires. For example, CheckPrinting(false) during a job
    // raises "Druckvorgang läuft".
    if (FPrinting != Value)
        RaisePrinter(Value ? MsgNotPrinting : MsgPrinting);
}

// ---------------------------------------------------------------- printers

const TStringList& TPrinter::Printers()
{
    // The list is built on first use only; later calls return the same list. Its objects are raw
    // pointers into FDevices and stay valid as long as this printer exists.
    if (!FPrinters) {
        FPrinters = std::make_unique<TStringList>();
        for (const QString& name : FSystem->PrinterNames()) {
            auto device = std::make_unique<TPrinterDevice>();
            device->Device = name;
            FPrinters->AddObject(name, device.get());
            FDevices.push_back(std::move(device));
        }
    }
    return *FPrinters;
}

void TPrinter::SelectDefaultPrinter()
{
    const TStringList& list = Printers();
    const QString name = FSystem->DefaultPrinterName();
    int index = -1;
    if (!name.isEmpty()) {
        // The system's default name is compared with each entry's device name, ignoring case.
        for (int i = 0; i < list.Count() && index < 0; ++i) {
            if (static_cast<TPrinterDevice*>(list.Objects(i))->Device.compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        }
    }
    if (index < 0) {
        if (list.Count() == 0)
            RaisePrinter(MsgNoDefault);
        // When the system names no default, or its default is not listed, the last entry of the
        // list is used.
        index = list.Count() - 1;
    }
    // SelectIndex does not check the range itself; its callers pass only indexes that are in the
    // list.
    SelectIndex(index);
}

void TPrinter::SelectIndex(int32_t Index)
{
    // The font list belongs to the previous printer, so it is read again on the next Fonts call.
    FFonts.clear();
    FFontsRead = false;
    const auto* device = static_cast<TPrinterDevice*>(Printers().Objects(Index));
    // Dropping the driver makes SetPrinter open it again, even when the index does not change.
    FDriver.reset();
    SetPrinter(device->Device, device->Driver, device->Port);
    FState = psNoHandle;
    // This is called even when SetPrinter did not re-read the papers, so every selection gets a
    // fresh paper list and fresh metrics.
    ReadCapabilities();
}

int32_t TPrinter::PrinterIndex()
{
    // The printer is selected lazily; with no printers at all this raises.
    if (FPrinterIndex == -1)
        SelectDefaultPrinter();
    return FPrinterIndex;
}

void TPrinter::SetPrinterIndex(int32_t Value)
{
    CheckPrinting(false);
    // -1 stands for the default printer. When no printer is selected yet, the default one is also
    // opened first: with Value 2 the default is selected, then entry 2.
    if (Value == -1 || FPrinterIndex == -1)
        SelectDefaultPrinter();
    if (Value == -1)
        return;
    if (Value < 0 || Value >= Printers().Count())
        RaisePrinter(MsgIndexRange);
    SelectIndex(Value);
}

QString TPrinter::PrinterName()
{
    const int32_t index = PrinterIndex();
    return Printers()[index];
}

void TPrinter::SetPrinterName(const QString& Value)
{
    // An unknown name gives -1 from IndexOf, which selects the default printer.
    SetPrinterIndex(Printers().IndexOf(Value));
}

bool TPrinter::PrinterFound(const QString& Name)
{
    return Printers().IndexOf(Name) >= 0;
}

void TPrinter::GetPrinter(QString& ADevice, QString& ADriver, QString& APort)
{
    const auto* device = static_cast<TPrinterDevice*>(Printers().Objects(PrinterIndex()));
    ADevice = device->Device;
    ADriver = device->Driver;
    APort = device->Port;
}

void TPrinter::SetPrinter(const QString& ADevice, const QString& ADriver, const QString& APort)
{
    CheckPrinting(false);
    FFonts.clear();
    FFontsRead = false;
    FState = psNoHandle;
    const TStringList& list = Printers();
    int index = -1;
    for (int i = 0; i < list.Count() && index < 0; ++i) {
        const auto* device = static_cast<TPrinterDevice*>(list.Objects(i));
        // Entries read from the system have an empty port, so they match whatever port is asked
        // for.
        if (device->Device == ADevice && (device->Port.isEmpty() || device->Port == APort))
            index = i;
    }
    if (index < 0) {
        auto device = std::make_unique<TPrinterDevice>();
        device->Device = ADevice;
        device->Driver = ADriver;
        device->Port = APort;
        // Printers() was called above, so FPrinters exists here. A device that is not in the list
        // is appended under a name such as "X an Y" for device "X" on port "Y".
        index = FPrinters->AddObject(QStringLiteral("%1 an %2").arg(ADevice, APort), device.get());
        FDevices.push_back(std::move(device));
    }
    const bool changed = index != FPrinterIndex;
    FPrinterIndex = index;
    // The driver is opened again only for another printer, or when none is open; the same printer
    // keeps its current settings.
    if (!FDriver || changed)
        FDriver = FSystem->OpenPrinter(ADevice);
    FCapabilities = FDriver ? TPrinterCapabilities(pcCopies | pcOrientation | pcCollation) : 0;
    // The papers are re-read only when they had been read before; SelectIndex reads them either
    // way.
    if (changed && FPaperSizes.Count() > 0)
        ReadCapabilities();
}

const QStringList& TPrinter::Fonts()
{
    if (!FFontsRead) {
        // The font families come from the application's font database, not from the printer. They
        // are read once per printer selection.
        FFonts = QFontDatabase::families();
        FFontsRead = true;
    }
    return FFonts;
}

// ---------------------------------------------------------------- capabilities

void TPrinter::ReadCapabilities()
{
    // The bin and media lists are emptied but not filled again here.
    FDCOrientation = 90;
    FBinNames.Clear();
    FMediaTypes.Clear();
    FPaperSizes.Clear();
    // Without a driver the paper list stays empty, and the metrics from before are kept.
    if (!FDriver)
        return;
    for (const QPageSize& size : FDriver->SupportedPageSizes()) {
        auto paper = std::make_unique<TPaperSize>();
        const QSize mm10 = PaperSizeMM10(size);
        paper->psPaperSize = PaperCodeOf(size);
        // Paper names are cut to 64 characters.
        paper->psPaperName = size.name().left(64);
        paper->psPaperWidth = mm10.width();
        paper->psPaperLength = mm10.height();
        paper->psSheetSize = SheetSizeOfPaper(paper->psPaperWidth, paper->psPaperLength);
        FPaperSizes.Add(paper.release());
    }
    // A raster printer; CUPS knows colour or black and white only.
    FTechnology = 2;
    const bool colour = FDriver->Settings().colorMode() == QPrinter::Color;
    // Colour gives 24 bits per pixel and -1 colours; black and white gives 1 bit and 2 colours.
    FBitsPerPixel = colour ? 24 : 1;
    FNumColors = colour ? -1 : 2;
    ReadMetrics();
}

int32_t TPrinter::ToScaling(int32_t Pixels, int32_t Dpi) const
{
    // Device pixels, or a resolution that is not positive, pass through unchanged.
    if (FScaling == cscDot || Dpi <= 0)
        return Pixels;
    // Pixels ÷ dpi × scale. For example, 300 px at 300 dpi with FScale 254 (tenths of a
    // millimetre) gives 254.
    return int32_t(Round(double(Pixels) / Dpi * FScale));
}

void TPrinter::ReadMetrics()
{
    if (FDriver) {
        const QPrinter& settings = FDriver->Settings();
        // When the driver reports no positive resolution, 300 dpi is assumed.
        const int dpi = settings.resolution() > 0 ? settings.resolution() : 300;
        const QPageLayout layout = settings.pageLayout();
        // Jobs draw on the full sheet; the printer's margins still tell
        // which part of it the printer reaches.
        const QSize full = FDriver->SheetPixels();
        // From millimetres: Qt's own pixel margins pass through whole
        // points and lose up to half a millimetre.
        const QMarginsF mm = layout.margins(QPageLayout::Millimeter);
        // For example, 4.23 mm at 600 dpi is 4.23 / 25.4 × 600 = 99.9, rounded to 100 px.
        const auto px = [dpi](qreal Millimetres) { return int(Round(Millimetres / 25.4 * dpi)); };
        const QMargins margins(px(mm.left()), px(mm.top()), px(mm.right()), px(mm.bottom()));
        FLogPixelsX = dpi;
        FLogPixelsY = dpi;
        FPhysWidth = full.width();
        FPhysHeight = full.height();
        FPhysOffsetX = margins.left();
        FPhysOffsetY = margins.top();
        // The result is clamped to 0, so margins larger than the sheet never give a negative
        // printable width.
        FHorzRes = std::max(0, full.width() - margins.left() - margins.right());
        FVertRes = std::max(0, full.height() - margins.top() - margins.bottom());
        // For example, 4800 px at 600 dpi is 203.2 mm, stored as 203.
        FHorzSize = int32_t(Round(FHorzRes * 25.4 / dpi));
        FVertSize = int32_t(Round(FVertRes * 25.4 / dpi));
    }
    // This part also runs without a driver, from the stored values. The sheet size is always in
    // tenths of a millimetre: 4960 px at 600 dpi gives 2099.7, rounded to 2100.
    FSheetWidth = int32_t(Round(double(FPhysWidth) / FLogPixelsX * 254));
    FSheetHeight = int32_t(Round(double(FPhysHeight) / FLogPixelsY * 254));
    FPhysOffsetLeft = FPhysOffsetX;
    // The right border is whatever remains beside the left offset and the printable width; the
    // bottom border is found the same way.
    FPhysOffsetRight = FPhysWidth - FPhysOffsetX - FHorzRes;
    FPhysOffsetTop = FPhysOffsetY;
    FPhysOffsetBottom = FPhysHeight - FPhysOffsetY - FVertRes;
    FLogOffsetLeft = ToScaling(FPhysOffsetLeft, FLogPixelsX);
    FLogOffsetRight = ToScaling(FPhysOffsetRight, FLogPixelsX);
    FLogOffsetTop = ToScaling(FPhysOffsetTop, FLogPixelsY);
    FLogOffsetBottom = ToScaling(FPhysOffsetBottom, FLogPixelsY);
    FPrintableRect = TRect{FLogOffsetLeft, FLogOffsetTop, FSheetWidth - FLogOffsetRight,
                           FSheetHeight - FLogOffsetBottom};
    // Device pixels per millimetre, used by PosXInPx and PosYInPx.
    FPixelX = FLogPixelsX / 25.4;
    FPixelY = FLogPixelsY / 25.4;
    // The right and bottom edges are taken again from the stored margins, so the print rectangle
    // follows changes of orientation or paper.
    FRect.Right = PageWidth() - FMarginRight;
    FRect.Bottom = PageHeight() - FMarginBottom;
}

TPixelFormat TPrinter::PixelFormat() const
{
    switch (FBitsPerPixel) {
    case 1:
        return pf1bit;
    case 4:
        return pf4bit;
    case 8:
        return pf8bit;
    case 16:
        return pf16bit;
    case 24:
        return pf24bit;
    default:
        // Bit depths not listed here are reported as pfDevice.
        return pfDevice;
    }
}

// ---------------------------------------------------------------- device settings

void TPrinter::NeedDeviceSettings()
{
    if (FPrinterIndex == -1)
        SelectDefaultPrinter();
    // A printer whose driver could not be opened has no device settings to read or change.
    if (!FDriver)
        RaisePrinter(MsgNoDeviceSettings);
}

void TPrinter::BeforeSettingChange()
{
    // The order matters: no job may be running, a printer with a driver must exist, and only then
    // is the state reset.
    CheckPrinting(false);
    NeedDeviceSettings();
    FState = psNoHandle;
}

TPrinterOrientation TPrinter::Orientation()
{
    NeedDeviceSettings();
    // Every orientation other than portrait is reported as landscape.
    return FDriver->Settings().pageLayout().orientation() == QPageLayout::Portrait ? poPortrait : poLandscape;
}

void TPrinter::SetOrientation(TPrinterOrientation Value)
{
    BeforeSettingChange();
    FDriver->Settings().setPageOrientation(Value == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    ReadMetrics();
}

int32_t TPrinter::PaperSize()
{
    NeedDeviceSettings();
    return PaperCodeOf(FDriver->Settings().pageLayout().pageSize());
}

bool TPrinter::ApplyPageSize(const QPageSize& Size)
{
    // A size can be applied when the driver takes custom sizes or lists an equivalent size. The
    // result is what setPageSize returns.
    bool offered = FDriver->SupportsCustomPageSizes();
    for (const QPageSize& size : FDriver->SupportedPageSizes())
        offered = offered || size.isEquivalentTo(Size);
    return offered && FDriver->Settings().setPageSize(Size);
}

void TPrinter::SetPaperSize(int32_t Value)
{
    BeforeSettingChange();
    // An unknown code leaves the paper unchanged, but the metrics are still read again.
    if (const TPaperSize* paper = FindPaperSize(Value))
        ApplyPageSize(PageSizeOf(*paper));
    ReadMetrics();
}

uint32_t TPrinter::PaperSource()
{
    NeedDeviceSettings();
    return FPaperSource;
}

void TPrinter::SetPaperSource(uint32_t Value)
{
    BeforeSettingChange();
    // The value is only stored and returned by PaperSource; the driver settings are not changed
    // here.
    FPaperSource = Value;
    ReadMetrics();
}

uint32_t TPrinter::MediaType()
{
    NeedDeviceSettings();
    return FMediaType;
}

void TPrinter::SetMediaType(uint32_t Value)
{
    BeforeSettingChange();
    FMediaType = Value;
    ReadMetrics();
}

int32_t TPrinter::Copies()
{
    NeedDeviceSettings();
    return FDriver->Settings().copyCount();
}

void TPrinter::SetCopies(int32_t Value)
{
    BeforeSettingChange();
    // Copies do not change the page geometry, so no ReadMetrics follows.
    FDriver->Settings().setCopyCount(Value);
}

TSheetSize TPrinter::SheetSize()
{
    // PaperSize makes sure a driver exists, so the default branch can use FDriver. The four DIN
    // codes map directly; every other paper is classified by its measured size.
    switch (PaperSize()) {
    case PaperCodeA5:
        return ssDIN_A5;
    case PaperCodeA4:
        return ssDIN_A4;
    case PaperCodeA3:
        return ssDIN_A3;
    case PaperCodeA2:
        return ssDIN_A2;
    default: {
        const QSize mm10 = PaperSizeMM10(FDriver->Settings().pageLayout().pageSize());
        return SheetSizeOfPaper(mm10.width(), mm10.height());
    }
    }
}

void TPrinter::SetSheetSize(TSheetSize Value)
{
    switch (Value) {
    case ssDIN_A5:
        SetPaperSize(PaperCodeA5);
        break;
    case ssDIN_A4:
        SetPaperSize(PaperCodeA4);
        break;
    case ssDIN_A3:
        SetPaperSize(PaperCodeA3);
        break;
    case ssDIN_A2:
        SetPaperSize(PaperCodeA2);
        break;
    default: {
        // Values past the end of the table use the ssUnknown entry.
        const TSheetSizeInfo& info = SheetSizes[Value < SheetSizeCount ? Value : ssUnknown];
        ChangePaperSize(info.Width, info.Height);
        break;
    }
    }
}

void TPrinter::ChangePaperSize(int32_t Width, int32_t Height)
{
    BeforeSettingChange();
    // The paper must match exactly in tenths of a millimetre, for example 2100 × 2970. When
    // nothing matches, a custom size is tried, but only when both sides are positive.
    if (const TPaperSize* paper = FindPaperSize(Width, Height)) {
        ApplyPageSize(PageSizeOf(*paper));
    } else {
        TPaperSize custom;
        custom.psPaperSize = PaperCodeUser;
        custom.psPaperWidth = Width;
        custom.psPaperLength = Height;
        if (Width > 0 && Height > 0)
            ApplyPageSize(PageSizeOf(custom));
    }
    ReadMetrics();
}

void TPrinter::ChangePaperSize(const TPaperSize& Paper)
{
    // Known sheet sizes go through SetSheetSize, so the four DIN formats are chosen by their
    // codes; every other paper is chosen by its dimensions.
    if (Paper.psSheetSize != ssUnknown)
        SetSheetSize(Paper.psSheetSize);
    else
        ChangePaperSize(Paper.psPaperWidth, Paper.psPaperLength);
}

bool TPrinter::SheetSizeAvailable(TSheetSize Size) const
{
    for (const TPaperSize* paper : FPaperSizes) {
        if (paper->psSheetSize == Size)
            return true;
    }
    return false;
}

TPaperSize* TPrinter::FindPaperSize(int32_t PaperCode) const
{
    TPaperSize key;
    key.psPaperSize = uint16_t(PaperCode);
    // The key is searched in the list sorted by code. A code outside 0…65535, such as 70000, gives
    // null.
    return PaperCode >= 0 && PaperCode < 0x10000 ? FPaperSizes.FindItem(&key) : nullptr;
}

TPaperSize* TPrinter::FindPaperSize(int32_t Width, int32_t Height) const
{
    // The first paper in code order with exactly these tenths of a millimetre wins.
    for (TPaperSize* paper : FPaperSizes) {
        if (paper->psPaperWidth == Width && paper->psPaperLength == Height)
            return paper;
    }
    return nullptr;
}

void TPrinter::FillPaperSizes(TStringList& Strings, bool NurDINFormate) const
{
    Strings.Clear();
    for (TPaperSize* paper : FPaperSizes) {
        if (!NurDINFormate || paper->psSheetSize != ssUnknown)
            Strings.AddObject(paper->psPaperName, reinterpret_cast<TObject*>(paper));
    }
}

// The duplex field as the driver takes it: a mode it does not offer falls
// back to one-sided printing. True when the mode was kept.
bool TPrinter::ValidateDuplex(QPrinter::DuplexMode Mode)
{
    // This call leaves the driver set to the tried mode; CanDuplex puts back the previous mode
    // afterwards.
    const bool offered = Mode == QPrinter::DuplexNone || FDriver->SupportedDuplexModes().contains(Mode);
    FDriver->SetDuplex(offered ? Mode : QPrinter::DuplexNone);
    return FDriver->Duplex() == Mode;
}

TPrinterDuplex TPrinter::Duplex()
{
    NeedDeviceSettings();
    switch (FDriver->Duplex()) {
    case QPrinter::DuplexNone:
        // One-sided printing is reported as pdCanDuplex. Auto and long side both count as
        // vertical; any mode not listed gives pdNoDuplex.
        return pdCanDuplex;
    case QPrinter::DuplexShortSide:
        return pdDuplexHorizontal;
    case QPrinter::DuplexAuto:
    case QPrinter::DuplexLongSide:
        return pdDuplexVertical;
    }
    return pdNoDuplex;
}

bool TPrinter::CanDuplex()
{
    NeedDeviceSettings();
    const QPrinter::DuplexMode old = FDriver->Duplex();
    // A mode that is already two-sided answers without probing.
    if (old == QPrinter::DuplexLongSide || old == QPrinter::DuplexShortSide)
        return true;
    // Short side is tried only when long side was not kept.
    const bool result = ValidateDuplex(QPrinter::DuplexLongSide) || ValidateDuplex(QPrinter::DuplexShortSide);
    if (FDriver->Duplex() != old)
        FDriver->SetDuplex(old);
    return result;
}

// ---------------------------------------------------------------- units

int32_t TPrinter::PageWidth() const
{
    return ToScaling(FPhysWidth, FLogPixelsX);
}

int32_t TPrinter::PageHeight() const
{
    return ToScaling(FPhysHeight, FLogPixelsY);
}

int32_t TPrinter::MinMarginLeft() const
{
    return ToScaling(FPhysOffsetX, FLogPixelsX);
}

int32_t TPrinter::MinMarginTop() const
{
    return ToScaling(FPhysOffsetY, FLogPixelsY);
}

int32_t TPrinter::MinMarginRight() const
{
    // The right unprintable border, the same value as FPhysOffsetRight, converted to scaling
    // units.
    return ToScaling(FPhysWidth - FHorzRes - FPhysOffsetX, FLogPixelsX);
}

int32_t TPrinter::MinMarginBottom() const
{
    return ToScaling(FPhysHeight - FVertRes - FPhysOffsetY, FLogPixelsY);
}

double TPrinter::DotValX(double ScaledVal) const
{
    // The inverse of ToScaling. For example, 254 in tenths of a millimetre at 300 dpi gives 300
    // device pixels.
    return FScaling == cscDot ? ScaledVal : ScaledVal * FLogPixelsX / FScale;
}

double TPrinter::DotValY(double ScaledVal) const
{
    return FScaling == cscDot ? ScaledVal : ScaledVal * FLogPixelsY / FScale;
}

int32_t TPrinter::PosXInPx(double MM) const
{
    // Millimetres to device pixels, whatever the scaling is.
    return int32_t(Round(MM * FPixelX));
}

int32_t TPrinter::PosYInPx(double MM) const
{
    return int32_t(Round(MM * FPixelY));
}

void TPrinter::SetPrintLeft(int32_t Value)
{
    FRect.Left = Value;
    FMarginLeft = Value;
}

void TPrinter::SetPrintTop(int32_t Value)
{
    FRect.Top = Value;
    FMarginTop = Value;
}

void TPrinter::SetPrintRight(int32_t Value)
{
    FRect.Right = Value;
    // The margin is the distance from the page's right edge. For example, page width 2100 and
    // right edge 2000 give a margin of 100.
    FMarginRight = PageWidth() - Value;
}

void TPrinter::SetPrintBottom(int32_t Value)
{
    FRect.Bottom = Value;
    FMarginBottom = PageHeight() - Value;
}

void TPrinter::SetPrintBounds(int32_t Links, int32_t Oben, int32_t Rechts, int32_t Unten)
{
    // ReadMetrics runs first, so PageWidth and PageHeight match the current paper. With a 2100 ×
    // 2970 page and margins of 100, the rectangle is 100, 100, 2000, 2870.
    ReadMetrics();
    FMarginLeft = Links;
    FMarginTop = Oben;
    FMarginRight = Rechts;
    FMarginBottom = Unten;
    FRect = TRect{Links, Oben, PageWidth() - Rechts, PageHeight() - Unten};
}

void TPrinter::SetPrintBounds(double Links, double Oben, double Rechts, double Unten)
{
    SetPrintBounds(PosXInPx(Links), PosYInPx(Oben), PosXInPx(Rechts), PosYInPx(Unten));
}

void TPrinter::SetScaling(TCanvasScaling Value)
{
    // The scaling is not changed during a job, and setting the same value does nothing.
    if (FPrinting || Value == FScaling)
        return;
    // The margins are taken into device pixels with the old scale, before FScale changes.
    const int32_t left = int32_t(Round(DotValX(FMarginLeft)));
    const int32_t top = int32_t(Round(DotValY(FMarginTop)));
    const int32_t right = int32_t(Round(DotValX(FMarginRight)));
    const int32_t bottom = int32_t(Round(DotValY(FMarginBottom)));
    FScaling = Value;
    switch (Value) {
    case cscMil:
        FScale = 1000;
        break;
    case cscMM10:
        FScale = 254;
        break;
    case cscMM100:
        FScale = 2540;
        break;
    case cscDot:
        FScale = 1;
        break;
    }
    ReadMetrics();
    // Pixels back into the new unit; device pixels stay as they are.
    const auto back = [this](int32_t pixels, int32_t dpi) {
        // The integer division truncates. For example, going from device pixels to tenths of a
        // millimetre at 300 dpi, 300 px × 254 / 300 gives 254.
        return FScaling == cscDot || dpi <= 0 ? pixels : pixels * FScale / dpi;
    };
    SetPrintBounds(back(left, FLogPixelsX), back(top, FLogPixelsY), back(right, FLogPixelsX),
                   back(bottom, FLogPixelsY));
}

// ---------------------------------------------------------------- set-up

void TPrinter::TakeOverSettings(const QPrinter& From)
{
    CheckPrinting(false);
    // All values are copied before SelectIndex, because From may be the driver's own settings, and
    // SelectIndex destroys that driver.
    const QPageLayout layout = From.pageLayout();
    const int copies = From.copyCount();
    // When From belongs to the driver, the duplex mode is read through the driver.
    const QPrinter::DuplexMode duplex = FDriver && &FDriver->Settings() == &From ? FDriver->Duplex() : From.duplex();
    const QPrinter::ColorMode colour = From.colorMode();
    const bool collate = From.collateCopies();
    FState = psNoHandle;
    // An empty or unknown printer name keeps the current printer.
    const int index = From.printerName().isEmpty() ? -1 : Printers().IndexOf(From.printerName());
    if (index >= 0 && index != FPrinterIndex)
        SelectIndex(index);
    if (!FDriver)
        return;
    QPrinter& settings = FDriver->Settings();
    // Settings are copied only from a different QPrinter, never onto themselves.
    if (&settings != &From) {
        settings.setPageLayout(layout);
        settings.setCopyCount(copies);
        FDriver->SetDuplex(duplex);
        settings.setColorMode(colour);
        settings.setCollateCopies(collate);
    }
    // The paper list and the metrics are read again to match the new settings.
    ReadCapabilities();
}
