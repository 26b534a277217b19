/*
 * Runs a print job on TPrinter and keeps its painter ready for drawing. BeginDoc opens the
 * driver's job on FCanvas, and EndDoc or Abort closes it. In between, NewPage only records a page
 * break, and StartPendingPage carries it out the next time Canvas or BeforeDraw is called;
 * FPrinting, FWantNewPage, FPageNumber and FPageIsEmpty are the state these methods share. After
 * each page break, SetupCanvas and UpdateFont set the scale and font again, and SelectClipRect and
 * RestoreClipRect keep a stack of clip regions in device pixels.
 */
#include "output/printer/lum_printers.h"

#include "output/printer/printer_drivers.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/math_utils.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

[[noreturn]] void RaiseInvalidPrinter()
{
    throw EPrinter(QStringLiteral("Ausgewählter Drucker ist ungültig"));
}

}  // namespace

// ---------------------------------------------------------------- jobs

void TPrinter::BeginDoc()
{
    ReadMetrics();
    CheckPrinting(false);
    if (FPrinterIndex == -1)
        SelectDefaultPrinter();
    if (!FDriver)
        RaiseInvalidPrinter();
    QPrinter& settings = FDriver->Settings();
    settings.setDocName(FTitle);
    // Full-page mode puts Qt's painter origin at the paper's corner rather than the printable
    // area's, which is the origin the canvas mapping in SetupCanvas starts from.
    settings.setFullPage(true);
    if (!FDriver->BeginJob(FCanvas))
        RaiseInvalidPrinter();
    FState = psHandleDC;
    FPrinting = true;
    FAborted = false;
    FPageNumber = 1;
    FPageIsEmpty = true;
    FWantNewPage = false;
    SetupCanvas();
    // FRect's right and bottom edges lie the margins inside the page's width and height; its left
    // and top are not changed here.
    FRect.Right = PageWidth() - FMarginRight;
    FRect.Bottom = PageHeight() - FMarginBottom;
}

void TPrinter::BeginDoc(const QString& ATitle, bool ADuplex)
{
    CheckPrinting(false);
    NeedDeviceSettings();
    FTitle = ATitle;
    if (ADuplex) {
        if (!ValidateDuplex(QPrinter::DuplexLongSide))
            ValidateDuplex(QPrinter::DuplexShortSide);
    } else if (FDriver->Duplex() != QPrinter::DuplexNone) {
        ValidateDuplex(QPrinter::DuplexNone);
    }
    BeginDoc();
}

void TPrinter::NewPage(bool Allways)
{
    CheckPrinting(true);
    // A pending break has already counted the next page, so repeated NewPage(false) calls raise
    // FPageNumber only once: on page 1, two calls leave it at 2 with one break pending.
    if (!FWantNewPage) {
        ++FPageNumber;
        FPageIsEmpty = true;
    }
    // Without Allways the break waits until something is drawn, and EndDoc clears the request, so
    // a final NewPage(false) produces no blank page.
    if (Allways) {
        FWantNewPage = false;
        BreakPage();
    } else {
        FWantNewPage = true;
    }
}

void TPrinter::EndDoc()
{
    CheckPrinting(true);
    // After Abort the driver's job is already cancelled, so EndJob is skipped; the flags are reset
    // either way, and FAborted is false again once this returns.
    if (!FAborted)
        FDriver->EndJob(FCanvas);
    FPrinting = false;
    FAborted = false;
    FPageNumber = 0;
    FWantNewPage = false;
}

void TPrinter::Abort()
{
    CheckPrinting(true);
    FDriver->AbortJob(FCanvas);
    FAborted = true;
    EndDoc();
}

void TPrinter::BreakPage()
{
    LetMessagesThrough();
    if (!FDriver->NewPage(FCanvas))
        RaiseInvalidPrinter();
    SetupCanvas();
}

// While the spooler takes the pages the program keeps answering; a page
// break caused by the messages themselves does not nest another round.
void TPrinter::LetMessagesThrough()
{
    if (FInAbortProc)
        return;
    FInAbortProc = true;
    QCoreApplication::processEvents();
    FInAbortProc = false;
}

// The canvas maps the scaling units from the physical corner of the sheet
// to device pixels; under the dot scaling the units are the pixels.
void TPrinter::SetupCanvas()
{
    FCanvas.resetTransform();
    // Example: FLogPixelsX 600 and FScale 300 give a factor of 2, so one scaling unit covers two
    // device pixels; cscDot keeps the identity transform.
    if (FScaling != cscDot)
        FCanvas.scale(double(FLogPixelsX) / FScale, double(FLogPixelsY) / FScale);
    FCanvas.setPen(QPen(Qt::black));
    FCanvas.setBrush(Qt::NoBrush);
    FAspektX = 1;
    FAspektY = 1;
    UpdateFont();
}

QPointF TPrinter::ToDevice(int32_t x, int32_t y) const
{
    return QPointF(DotValX(x), DotValY(y));
}

// ---------------------------------------------------------------- canvas

QPainter* TPrinter::Canvas()
{
    if (FPrinting) {
        StartPendingPage();
        FPageIsEmpty = false;
    }
    return &FCanvas;
}

void TPrinter::StartPendingPage()
{
    if (FWantNewPage) {
        FWantNewPage = false;
        BreakPage();
    }
}

void TPrinter::BeforeDraw()
{
    CheckPrinting(true);
    StartPendingPage();
    FPageIsEmpty = false;
}

void TPrinter::SetFontSize(int32_t FontSize)
{
    CheckPrinting(true);
    FFontSize = std::abs(FontSize);
    UpdateFont();
}

void TPrinter::ChangeFont(const QString& FontName, int32_t FontSize)
{
    CheckPrinting(true);
    FFontName = FontName;
    SetFontSize(FontSize);
}

int32_t TPrinter::GetFontHeight()
{
    CheckPrinting(true);
    const QFont font = FCanvas.font();
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return int32_t(Round(font.pointSizeF() * FLogPixelsY / 72));
}

// Points into the em height in scaling units; under the dot scaling the
// device's resolution turns the points into pixels.
void TPrinter::UpdateFont()
{
    QFont font(FFontName);
    if (FScaling != cscDot)
        font.setPixelSize(std::max(1, FFontSize * FScale / 72));
    else
        font.setPointSize(std::max(1, FFontSize));
    FCanvas.setFont(font);
}

// ---------------------------------------------------------------- clip stack

void TPrinter::SelectClipRect(const TRect& CRect)
{
    CheckPrinting(true);
    const QTransform transform = FCanvas.transform();
    FCanvas.resetTransform();
    // The previous clip is pushed even when there is none (as nullopt), so each RestoreClipRect
    // undoes exactly one SelectClipRect.
    if (FCanvas.hasClipping())
        FClipRgns.emplace_back(FCanvas.clipRegion());
    else
        FClipRgns.emplace_back(std::nullopt);
    const QRect device = QRectF(ToDevice(CRect.Left, CRect.Top), ToDevice(CRect.Right, CRect.Bottom))
                             .normalized()
                             .toRect();
    FCanvas.setClipRegion(QRegion(device));
    FCanvas.setTransform(transform);
}

void TPrinter::RestoreClipRect()
{
    if (FClipRgns.empty())
        return;
    std::optional<QRegion> saved = std::move(FClipRgns.back());
    FClipRgns.pop_back();
    // The entry is popped even when the painter is inactive, which keeps the stack balanced; only
    // the painter itself is left untouched.
    if (!FCanvas.isActive())
        return;
    const QTransform transform = FCanvas.transform();
    FCanvas.resetTransform();
    if (saved)
        FCanvas.setClipRegion(*saved);
    else
        FCanvas.setClipping(false);
    FCanvas.setTransform(transform);
}
