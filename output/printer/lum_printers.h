#pragma once

// The program's printer: the printer list, the selected printer with its
// device settings, its papers and metrics, the logical coordinates in
// which the program draws while printing (measured from the physical
// corner of the sheet) and the print jobs. There is one instance,
// Printer(), made on first use for the default printer.

#include "base/sort_list.h"
#include "document/layout_printer.h"
#include "document/sheet_sizes.h"
#include "drawing/canvas_fonts.h"
#include "drawing/printer_device.h"
#include "output/printer/printer_drivers.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTreeWidgetItem;
class TDataComboBox;

enum TPrinterState { psNoHandle, psHandleIC, psHandleDC };
enum TPrinterCapability : uint8_t { pcCopies = 1, pcOrientation = 2, pcCollation = 4 };
using TPrinterCapabilities = uint8_t;
enum TPrinterDuplex { pdNoDuplex, pdCanDuplex, pdDuplexVertical, pdDuplexHorizontal };
enum TPrintAlignment { paLeft, paCenter, paRight };

// Display texts of the orientations.
QString PrinterOrientationName(TPrinterOrientation Orientation);

// The Windows paper codes by which the DIN formats are chosen directly,
// and the code of a paper of its own size.
constexpr uint16_t PaperCodeA5 = 11;
constexpr uint16_t PaperCodeA4 = 9;
constexpr uint16_t PaperCodeA3 = 8;
constexpr uint16_t PaperCodeA2 = 66;
constexpr uint16_t PaperCodeUser = 256;

struct TPaperSize {
    uint16_t psPaperSize = 0;
    QString psPaperName;
    int32_t psPaperLength = 0;  // tenths of a millimetre
    int32_t psPaperWidth = 0;
    TSheetSize psSheetSize = ssUnknown;
};

class TPrinter : public ::TPrinterDevice {
public:
    // One entry of the printer list.
    struct TPrinterDevice : TObject {
        QString Driver;
        QString Device;
        QString Port;
    };

    // Default: select the default printer and read its capabilities now.
    // Without a system the printers come from CUPS.
    explicit TPrinter(bool Default, std::unique_ptr<TPrinterSystem> System = nullptr);
    ~TPrinter() override;

    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // --- what the drawing context needs
    // The canvas; during a job a pending page break is carried out first.
    QPainter* Canvas() override;
    int32_t LogPixelsX() const override { return FLogPixelsX; }

    // --- printers
    const TStringList& Printers();
    int32_t PrinterIndex();
    void SetPrinterIndex(int32_t Value);
    QString PrinterName();
    void SetPrinterName(const QString& Value);
    bool PrinterFound(const QString& Name);
    void GetPrinter(QString& ADevice, QString& ADriver, QString& APort);
    void SetPrinter(const QString& ADevice, const QString& ADriver, const QString& APort);
    // Whether the selected printer has device settings.
    bool HasDeviceSettings() const { return FDriver != nullptr; }
    // The device settings; null without them.
    TPrinterDriver* Driver() const { return FDriver.get(); }
    const QStringList& Fonts();
    // Takes the printer and the settings chosen in a print dialog.
    void TakeOverSettings(const QPrinter& From);
    TPrinterState State() const { return FState; }

    // --- device settings
    TPrinterOrientation Orientation();
    void SetOrientation(TPrinterOrientation Value);
    int32_t PaperSize();
    void SetPaperSize(int32_t Value);
    uint32_t PaperSource();
    void SetPaperSource(uint32_t Value);
    uint32_t MediaType();
    void SetMediaType(uint32_t Value);
    int32_t Copies();
    void SetCopies(int32_t Value);
    TSheetSize SheetSize();
    void SetSheetSize(TSheetSize Value);
    TPrinterDuplex Duplex();
    bool CanDuplex();
    bool SheetSizeAvailable(TSheetSize Size) const;
    QString SheetSizeName() { return ::SheetSizeName(SheetSize()); }
    TPaperSize* FindPaperSize(int32_t PaperCode) const;
    TPaperSize* FindPaperSize(int32_t Width, int32_t Height) const;
    void ChangePaperSize(int32_t Width, int32_t Height);
    void ChangePaperSize(const TPaperSize& Paper);
    void FillPaperSizes(TStringList& Strings, bool NurDINFormate) const;
    void FillPaperSizes(TDataComboBox& ComboBox);
    TPrinterCapabilities Capabilities() const { return FCapabilities; }
    const TSortList<TPaperSize>& PaperSizes() const { return FPaperSizes; }
    const TStringList& BinNames() const { return FBinNames; }
    const TStringList& MediaTypes() const { return FMediaTypes; }

    // --- metrics
    bool ColorDevice() const { return FBitsPerPixel >= 2 || FNumColors > 2; }
    TPixelFormat PixelFormat() const;
    int32_t BitsPerPixel() const { return FBitsPerPixel; }
    int32_t XResolution() const { return FLogPixelsX; }
    int32_t YResolution() const { return FLogPixelsY; }
    int32_t PhysWidth() const { return FPhysWidth; }
    int32_t PhysHeight() const { return FPhysHeight; }
    int32_t PhysOffsetX() const { return FPhysOffsetX; }
    int32_t PhysOffsetY() const { return FPhysOffsetY; }
    int32_t SheetWidth() const { return FSheetWidth; }
    int32_t SheetHeight() const { return FSheetHeight; }
    int32_t PhysOffsetLeft() const { return FPhysOffsetLeft; }
    int32_t PhysOffsetTop() const { return FPhysOffsetTop; }
    int32_t PhysOffsetRight() const { return FPhysOffsetRight; }
    int32_t PhysOffsetBottom() const { return FPhysOffsetBottom; }
    int32_t LogOffsetLeft() const { return FLogOffsetLeft; }
    int32_t LogOffsetTop() const { return FLogOffsetTop; }
    int32_t LogOffsetRight() const { return FLogOffsetRight; }
    int32_t LogOffsetBottom() const { return FLogOffsetBottom; }
    const TRect& PrintableRect() const { return FPrintableRect; }
    int32_t DCOrientation() const { return FDCOrientation; }
    double AspektX() const { return FAspektX; }
    double AspektY() const { return FAspektY; }
    int32_t Technology() const { return FTechnology; }
    // The printable width and height in millimetres.
    int32_t HorzSize() const { return FHorzSize; }
    int32_t VertSize() const { return FVertSize; }
    int32_t PageWidth() const;
    int32_t PageHeight() const;
    int32_t MinMarginLeft() const;
    int32_t MinMarginTop() const;
    int32_t MinMarginRight() const;
    int32_t MinMarginBottom() const;
    double DotValX(double ScaledVal) const;
    double DotValY(double ScaledVal) const;
    int32_t PosXInPx(double MM) const;
    int32_t PosYInPx(double MM) const;

    // --- margins and print rectangle (scaling units)
    int32_t MarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(int32_t Value) { FMarginLeft = Value; }
    int32_t MarginTop() const { return FMarginTop; }
    void SetMarginTop(int32_t Value) { FMarginTop = Value; }
    int32_t MarginRight() const { return FMarginRight; }
    void SetMarginRight(int32_t Value) { FMarginRight = Value; }
    int32_t MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(int32_t Value) { FMarginBottom = Value; }
    const TRect& PrintRect() const { return FRect; }
    void SetPrintRect(const TRect& Value) { FRect = Value; }
    int32_t PrintLeft() const { return FRect.Left; }
    void SetPrintLeft(int32_t Value);
    int32_t PrintTop() const { return FRect.Top; }
    void SetPrintTop(int32_t Value);
    int32_t PrintRight() const { return FRect.Right; }
    void SetPrintRight(int32_t Value);
    int32_t PrintBottom() const { return FRect.Bottom; }
    void SetPrintBottom(int32_t Value);
    int32_t PrintWidth() const { return FRect.Width(); }
    int32_t PrintHeight() const { return FRect.Height(); }
    int32_t PrintCenter() const { return (FRect.Left + FRect.Right) / 2; }
    void SetPrintBounds(int32_t Links, int32_t Oben, int32_t Rechts, int32_t Unten);
    void SetPrintBounds(double Links, double Oben, double Rechts, double Unten);
    TCanvasScaling Scaling() const { return FScaling; }
    void SetScaling(TCanvasScaling Value);

    // --- jobs
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    bool Printing() const { return FPrinting; }
    bool Aborted() const { return FAborted; }
    int32_t PageNumber() const { return FPageNumber; }
    bool PageIsEmpty() const { return FPageIsEmpty; }
    void SetPageIsEmpty(bool Value) { FPageIsEmpty = Value; }
    bool WantNewPage() const { return FWantNewPage; }
    void SetWantNewPage(bool Value) { FWantNewPage = Value; }
    void BeginDoc();
    void BeginDoc(const QString& ATitle, bool ADuplex);
    void NewPage(bool Allways);
    void EndDoc();
    void Abort();

    // --- canvas fonts (a running job is required)
    void ChangeFont(const QString& FontName, int32_t FontSize);
    void SetFontSize(int32_t FontSize);
    int32_t GetFontHeight();
    void UpdateFont();

    // --- drawing routines (scaling units, a running job is required)
    void SelectClipRect(const TRect& CRect);
    void RestoreClipRect();
    int32_t PrintText(int32_t x, int32_t y, const QString& Text, TPrintAlignment Alignment);
    int32_t PrintTabbedText(int32_t x, int32_t y, const QStringList& Texte);
    int32_t PrintTabbedText(int32_t x, int32_t y, const QString& Line);
    int32_t PrintRectText(int32_t x, int32_t y, bool Ellipsis, const QStringList& Texte);
    int32_t PrintListItem(int32_t x, int32_t y, const QTreeWidgetItem& ListItem);
    void PrintLine(int32_t X1, int32_t X2, int32_t Y, int32_t Dicke, TColor Farbe = clBlack,
                   Qt::PenStyle PenStyle = Qt::SolidLine);
    void PrintVLine(int32_t X, int32_t Y1, int32_t Y2);
    void PrintVLine(int32_t X, int32_t Y1, int32_t Y2, int32_t Dicke, TColor Farbe);
    void PrintBitmap(const TRect& DestRect, const TBitmap& Bitmap, bool UseHalftone);
    void PrintBitmap(const TRect& DestRect, const TBitmap& Bitmap, const TRect& SrcRect, bool UseHalftone);

private:
    void CheckPrinting(bool Value) const;
    void SelectDefaultPrinter();
    void SelectIndex(int32_t Index);
    void NeedDeviceSettings();
    void BeforeSettingChange();
    bool ApplyPageSize(const QPageSize& Size);
    bool ValidateDuplex(QPrinter::DuplexMode Mode);
    void ReadCapabilities();
    void ReadMetrics();
    int32_t ToScaling(int32_t Pixels, int32_t Dpi) const;
    void BreakPage();
    void LetMessagesThrough();
    void SetupCanvas();
    void BeforeDraw();
    void StartPendingPage();
    QPointF ToDevice(int32_t x, int32_t y) const;
    int32_t TextWidth(const QString& Text);
    void DrawTextAt(double x, int32_t y, const QString& Text);
    int32_t PrintColumn(int32_t x, int32_t y, const QString& Text, qsizetype Index);
    int32_t PrintRectColumns(int32_t x, int32_t y, bool Ellipsis, const QStringList& Texte, bool FirstRight);

    std::unique_ptr<TPrinterSystem> FSystem;
    std::unique_ptr<TPrinterDriver> FDriver;
    QPainter FCanvas;
    QStringList FFonts;
    bool FFontsRead = false;
    int32_t FPageNumber = 0;
    std::unique_ptr<TStringList> FPrinters;
    std::vector<std::unique_ptr<TPrinterDevice>> FDevices;
    int32_t FPrinterIndex = -1;
    QString FTitle;
    bool FPrinting = false;
    bool FAborted = false;
    TPrinterCapabilities FCapabilities = 0;
    TPrinterState FState = psNoHandle;
    bool FPageIsEmpty = false;
    bool FWantNewPage = false;
    double FPixelX = 0;
    double FPixelY = 0;
    TRect FRect;
    TCanvasScaling FScaling = cscDot;
    double FAspektX = 1;
    double FAspektY = 1;
    int32_t FMarginLeft = 0;
    int32_t FMarginTop = 0;
    int32_t FMarginRight = 0;
    int32_t FMarginBottom = 0;
    int32_t FTechnology = 0;
    int32_t FLogPixelsX = 300;
    int32_t FLogPixelsY = 300;
    int32_t FPhysWidth = 0;
    int32_t FPhysHeight = 0;
    int32_t FHorzSize = 0;
    int32_t FVertSize = 0;
    int32_t FHorzRes = 0;
    int32_t FVertRes = 0;
    int32_t FPhysOffsetX = 0;
    int32_t FPhysOffsetY = 0;
    int32_t FScale = 1;
    int32_t FBitsPerPixel = 0;
    int16_t FNumColors = 0;
    // Saved clip regions in device pixels; none = no clipping.
    std::vector<std::optional<QRegion>> FClipRgns;
    int32_t FSheetWidth = 0;
    int32_t FSheetHeight = 0;
    int32_t FPhysOffsetLeft = 0;
    int32_t FPhysOffsetTop = 0;
    int32_t FPhysOffsetRight = 0;
    int32_t FPhysOffsetBottom = 0;
    int32_t FLogOffsetLeft = 0;
    int32_t FLogOffsetTop = 0;
    int32_t FLogOffsetRight = 0;
    int32_t FLogOffsetBottom = 0;
    TRect FPrintableRect;
    int32_t FDCOrientation = 90;
    TSortList<TPaperSize> FPaperSizes;
    TStringList FBinNames;
    TStringList FMediaTypes;
    uint32_t FPaperSource = 0;
    uint32_t FMediaType = 0;
    QString FFontName = QStringLiteral("Arial");
    int32_t FFontSize = 8;
    bool FInAbortProc = false;
};

// The program's printer, made on first use for the default printer: the
// system's printers and "PDF-Datei" after them.
TPrinter& Printer();
// Frees the program's printer (at shutdown).
void FreePrinter();
// Test switches: the printers the program's printer is made with instead
// of the system's (null: the system's), and whether "PDF-Datei" follows
// them. Each frees the printer made so far; shutting the printer unit
// down switches both back.
void SetSystemDrucker(std::function<std::unique_ptr<TPrinterSystem>()> System);
void SetPdfDateiDrucker(bool Anbieten);
// Whether the selected printer (the default one when none is) has device
// settings; false when there is no printer at all.
bool PrinterValid();
bool PrinterValid(TPrinter& APrinter);
// Selects the first printer of the list with device settings whose name
// does not contain "fax"; false when none qualifies.
bool SelectFirstUsablePrinter();
bool SelectFirstUsablePrinter(TPrinter& APrinter);

// The column widths of the tabbed print routines: positive stops are
// left-aligned columns, negative ones right-aligned.
void SetTabs(const std::vector<int32_t>& NewTabs);

// Start-up: registers the program's printer with the layout; shutdown:
// removes it and frees the printer.
void InitLumPrinters();
void DoneLumPrinters();
