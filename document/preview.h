#pragma once

// The page view: one sheet of paper at a zoom, drawn through an off-screen
// buffer, converting between window pixels and layout units (millimetres
// times PrintScale). The owner draws the sheet's contents in OnPaint on a
// painter whose transform is already in layout units; mouse events leave
// in layout units too. Sheet sizes, borders and offsets are whole
// millimetres. The layout window owns it and gives it bounds and offsets.

#include "controls/control_events.h"
#include "document/preview_base.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class QFont;
class QMimeData;
class QPainter;

using TAcceptFilesEvent = std::function<void(TObject* Sender, const QStringList& Files, bool& Accept)>;
using TDropFilesEvent = std::function<void(TObject* Sender, const QStringList& Files, const TPoint& DropPos)>;

class TPreview : public QWidget, public TPreviewBase, public TObject {
public:
    explicit TPreview(QWidget* Parent = nullptr);
    ~TPreview() override;

    // Moves and sizes the control and recomputes the geometry at once.
    void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    // Recomputes the geometry from the control's size; repaints.
    void Resize();

    // Conversions; 0 while a scale is 0 (before the first geometry).
    int32_t PixelsToUnitsX(int32_t A) const;
    int32_t PixelsToUnitsY(int32_t A) const;
    // Window pixels to layout units (despite the names).
    int32_t MouseXToMM(int32_t X) const;
    int32_t MouseYToMM(int32_t Y) const;
    // Layout units to pixels as a distance, without offsets.
    TPoint SheetPosToWinPos(const TPoint& P) const;
    TRect SheetRectToWinRect(const TRect& R) const;
    // The scroll offsets in layout units.
    float GetOffsetH() const;
    float GetOffsetV() const;
    // SheetRect shifted by the scroll offsets, in layout units (no user offset).
    TRect VisibleSheetRect() const;
    // SheetRect and PrintRect in layout units.
    TRect PageRect() const;
    TRect VisibleRect() const;

    // The transform of layout units to device pixels; with RotRect (layout
    // units) turned by 180 degrees so that the rectangle from the window
    // origin to RotRect's bottom right maps onto itself.
    QTransform Mapping(const TRect* RotRect) const;
    // Puts a painter in layout units, clipped to SheetRect plus one pixel.
    void SetMapping(QPainter& Canvas, const TRect* RotRect);
    void ResetMapping(QPainter& Canvas);
    // Opens the control's canvas (the buffer) in layout units for direct
    // drawing; RestoreCanvas closes it and shows what was drawn.
    QPainter* PrepareCanvas(const TRect* RotRect);
    void RestoreCanvas();
    // The rubber band of a selection drag (layout units), black and dotted;
    // drawing it again removes it.
    void DrawSelectRect(const TRect& R);
    void DrawSelectRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    // Measures Text in TextFont (points at paper size) with Qt's alignment
    // Flags within TextRect; TextRect comes back in layout units.
    void GetTextRect(const QString& Text, const QFont& TextFont, TRect& TextRect, int Flags);

    // Sizes of 0 or less become 1. The two-argument form does nothing when
    // both are unchanged.
    void SetUserSize(int32_t Height, int32_t Width);
    void SetUserSize(int32_t Height, int32_t Width, int32_t BorderX, int32_t BorderY);
    // Millimetres: the part of the sheet from (OffsetX, OffsetY) on.
    void SetViewport(double Width, double Height, double OffsetX, double OffsetY);

    // Files dropped from the shell at Pos (pixels): offered to
    // OnAcceptFiles, then handed to OnDropFiles in layout units (in pixels
    // with RawMousePos). Nothing happens without OnDropFiles.
    void DropFiles(const QStringList& Files, const QPoint& Pos);
    // The local files of dropped data.
    static QStringList LocalFiles(const QMimeData* Data);

    // Renders the sheet into the buffer (OnPaint included) and shows it; a
    // call while painting is merged into one repaint afterwards.
    void Paint();
    // Asks for a sheet repaint.
    void Invalidate();

    // TPreviewBase
    double PixelsPerUnit() const override;
    QTransform AreaToDevice(const TRect* RotRect) const override { return Mapping(RotRect); }
    void InvalidateRect(const TGPRectF& Rect) override;
    void OverlayChanged() override { update(); }

    // Properties.
    bool AcceptFiles() const { return FAcceptFiles; }
    void SetAcceptFiles(bool Value);
    bool Centered() const { return FCentered; }
    void SetCentered(bool Value);
    bool PrinterPage() const { return FPrinterPage; }
    void SetPrinterPage(bool Value);
    bool RawMousePos() const { return FRawMousePos; }
    void SetRawMousePos(bool Value) { FRawMousePos = Value; }
    TColor SheetColor() const { return FSheetColor; }
    void SetSheetColor(TColor Value);
    bool ShowPrintRect() const { return FShowPrintRect; }
    void SetShowPrintRect(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    int32_t UserBorderX() const { return FUserBorderX; }
    void SetUserBorderX(int32_t Value);
    int32_t UserBorderY() const { return FUserBorderY; }
    void SetUserBorderY(int32_t Value);
    int32_t UserHeight() const { return FUserHeight; }
    void SetUserHeight(int32_t Value);
    int32_t UserWidth() const { return FUserWidth; }
    void SetUserWidth(int32_t Value);
    int32_t UserOffsetX() const { return FUserOffsetX; }
    void SetUserOffsetX(int32_t Value);
    int32_t UserOffsetY() const { return FUserOffsetY; }
    void SetUserOffsetY(int32_t Value);
    int32_t Zoom() const { return FZoom; }
    void SetZoom(int32_t Value);
    int32_t OffsetH() const { return FOffsetH; }
    void SetOffsetH(int32_t Value);
    int32_t OffsetV() const { return FOffsetV; }
    void SetOffsetV(int32_t Value);
    int32_t PrintScale() const { return FPrintScale; }
    void SetPrintScale(int32_t Value) { FPrintScale = Value; }
    // The control's colour (the bands around the sheet without a style).
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    bool MouseCapture() const { return FMouseCapture; }
    void SetMouseCapture(bool Value) { FMouseCapture = Value; }

    double Dx() const { return FDx; }
    double Dy() const { return FDy; }
    double Scale() const { return FScale; }
    double ScaleX() const { return FScaleX; }
    double ScaleY() const { return FScaleY; }
    double PixelsPerInch() const { return FPixelsPerInch; }
    const TRect& SheetRect() const { return FSheetRect; }
    const TRect& PrintRect() const { return FPrintRect; }
    int32_t PrintWidth() const { return FPrintWidth; }
    int32_t PrintHeight() const { return FPrintHeight; }
    int32_t PageWidth() const { return FPageWidth; }
    int32_t PageHeight() const { return FPageHeight; }
    // The buffer's painter while OnPaint runs or the canvas is prepared.
    QPainter* PaintCanvas() const { return FPaintCanvas; }
    const QImage& Buffer() const { return FBuffer; }

    TAcceptFilesEvent OnAcceptFiles;
    TDropFilesEvent OnDropFiles;
    TNotifyEvent OnMouseLeaving;
    TNotifyEvent OnPaint;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    // A press reported with the extra shift state.
    void Press(const QMouseEvent& Event, TShiftState Extra);
    // Page, offsets and printable area from the printer or the user size.
    void TakePageSize();
    void PaintBackground(QPainter& Canvas);
    void MouseLeaving();

    bool FTransparent = false;
    TColor FSheetColor = clWhite;
    bool FShowPrintRect = false;
    bool FPrinterPage = false;
    int32_t FUserHeight = 100;
    int32_t FUserWidth = 100;
    int32_t FUserBorderX = 0;
    int32_t FUserBorderY = 0;
    int32_t FUserOffsetX = 0;
    int32_t FUserOffsetY = 0;
    bool FCentered = true;
    int32_t FPageWidth = 0;
    int32_t FPageHeight = 0;
    double FOffsetX = 0;
    double FOffsetY = 0;
    int32_t FPrintWidth = 0;
    int32_t FPrintHeight = 0;
    int32_t FPrintScale = 100;
    bool FRawMousePos = false;
    TRect FSheetRect;
    TRect FPrintRect;
    double FScale = 0;
    double FScaleX = 0;
    double FScaleY = 0;
    int32_t FZoom = 100;
    double FDx = 0;
    double FDy = 0;
    double FFaktor = 1;
    int32_t FOffsetH = 0;
    int32_t FOffsetV = 0;
    double FPixelsPerInch = 0;
    bool FPainting = false;
    bool FMustRefresh = false;
    bool FAcceptFiles = false;
    QImage FBuffer;
    TColor FColor = clBtnFace;
    bool FMouseCapture = false;
    // A sheet repaint is due (an expose alone only copies the buffer).
    bool FSheetDirty = true;
    bool FInPaintEvent = false;
    bool FPressed = false;
    QPainter* FPaintCanvas = nullptr;
    std::unique_ptr<QPainter> FDirectCanvas;
};
