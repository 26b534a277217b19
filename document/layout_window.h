#pragma once

// The editing window of the layout: a page view framed by optional bevels,
// optional rulers along the top and left edge with centimetre labels and a
// mark following the mouse, and two scroll bars whose positions are the
// page view's scroll offsets. It re-publishes the page view's events with
// coordinates measured from a movable origin (millimetres).

#include "controls/control_events.h"
#include "controls/lum_panel.h"
#include "controls/scroll_bar95.h"
#include "document/preview.h"

#include <QWidget>

#include <cstdint>
#include <limits>

class TLayoutWindow : public QWidget, public TObject {
public:
    explicit TLayoutWindow(QWidget* Parent = nullptr);
    ~TLayoutWindow() override;

    // Places the bevels, rulers, bars and the page view.
    void ArrangeControls();
    void UpdateScrollBars();
    void HorzScrollBarScroll(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos);
    void VertScrollBarScroll(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos);
    void MouseWheelDown(TShiftState Shift);
    void MouseWheelUp(TShiftState Shift);

    // Asks for a repaint of the sheet.
    void LayoutUpdate();
    void SetUserSize(int32_t Height, int32_t Width, int32_t BorderX, int32_t BorderY);
    void SetViewport(double Width, double Height, double OffsetX, double OffsetY);
    // The page view's user size from the inner rectangle (pixels / 10).
    void UpdateUserSize();
    TRect VisibleSheetRect() const { return FPreview->VisibleSheetRect(); }
    // The page view's visible rectangle from the origin.
    TRect VisibleRect() const;
    void DrawSelectRect(const TRect& R) { FPreview->DrawSelectRect(R); }
    void DrawSelectRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
    {
        FPreview->DrawSelectRect(Left, Top, Right, Bottom);
    }
    // The zoom at which a Breite × Hoehe rectangle fills the printable area.
    int32_t OptimalZoom(double Breite, double Hoehe) const;
    bool PtInLayoutRect(int32_t X, int32_t Y) const;

    // Properties.
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    int32_t BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t Value);
    int32_t BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int32_t Value);
    int32_t RulerWidth() const { return FRulerWidth; }
    void SetRulerWidth(int32_t Value);
    // The width the vertical ruler takes: RulerWidth, or more where the
    // window's font needs it for the widest centimetre label of the page.
    int32_t VRulerWidth() const;
    int32_t RulerHeight() const { return FRulerHeight; }
    void SetRulerHeight(int32_t Value);
    // The height the horizontal ruler takes: RulerHeight, or more where the
    // window's font needs it for a centimetre label above the ticks.
    int32_t HRulerHeight() const;
    bool ShowRuler() const { return FShowRuler; }
    void SetShowRuler(bool Value);
    bool ShowScrollBars() const { return FShowScrollBars; }
    void SetShowScrollBars(bool Value);
    const QString& UnitText() const { return FUnitText; }
    void SetUnitText(const QString& Value);
    bool UpdateRuler() const { return FUpdateRuler; }
    void SetUpdateRuler(bool Value) { FUpdateRuler = Value; }
    int32_t Zoom() const { return FZoom; }
    void SetZoom(int32_t Value);
    int32_t OriginX() const { return FOriginX; }
    void SetOriginX(int32_t Value) { FOriginX = Value; }
    int32_t OriginY() const { return FOriginY; }
    void SetOriginY(int32_t Value) { FOriginY = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // The page view's settings.
    bool AcceptFiles() const { return FPreview->AcceptFiles(); }
    void SetAcceptFiles(bool Value) { FPreview->SetAcceptFiles(Value); }
    bool Centered() const { return FPreview->Centered(); }
    void SetCentered(bool Value);
    bool PrinterPage() const { return FPreview->PrinterPage(); }
    void SetPrinterPage(bool Value) { FPreview->SetPrinterPage(Value); }
    TColor SheetColor() const { return FPreview->SheetColor(); }
    void SetSheetColor(TColor Value) { FPreview->SetSheetColor(Value); }
    bool ShowPrintRect() const { return FPreview->ShowPrintRect(); }
    void SetShowPrintRect(bool Value) { FPreview->SetShowPrintRect(Value); }
    bool Transparent() const { return FPreview->Transparent(); }
    void SetTransparent(bool Value) { FPreview->SetTransparent(Value); }
    int32_t UserBorderX() const { return FPreview->UserBorderX(); }
    void SetUserBorderX(int32_t Value);
    int32_t UserBorderY() const { return FPreview->UserBorderY(); }
    void SetUserBorderY(int32_t Value);
    int32_t UserHeight() const { return FPreview->UserHeight(); }
    void SetUserHeight(int32_t Value);
    int32_t UserWidth() const { return FPreview->UserWidth(); }
    void SetUserWidth(int32_t Value);
    int32_t PrintScale() const { return FPreview->PrintScale(); }
    void SetPrintScale(int32_t Value) { FPreview->SetPrintScale(Value); }
    // The page view's cursor.
    void SetLayoutCursor(const QCursor& Value) { FPreview->setCursor(Value); }

    TScrollBar95* HorzScrollBar() const { return FHorzScrollBar; }
    TScrollBar95* VertScrollBar() const { return FVertScrollBar; }
    TPreview* Preview() const { return FPreview; }
    TPreview* Layout() const { return FPreview; }
    QPainter* LayoutCanvas() const { return FPreview->PaintCanvas(); }
    // The inner rectangle holding the page view, and the ruler areas.
    const TRect& InnerRect() const { return FClientRect; }
    const TRect& HRulerRect() const { return FHRulerRect; }
    const TRect& VRulerRect() const { return FVRulerRect; }

    // Where the ruler marks stand (pixels of this window); NoMark when none.
    static constexpr int32_t NoMark = std::numeric_limits<int32_t>::max();
    int32_t RulerMarkX() const { return FOldMousePosX; }
    int32_t RulerMarkY() const { return FOldMousePosY; }

    TNotifyEvent OnClick;
    TNotifyEvent OnLayoutDblClick;
    TMouseEvent OnLayoutMouseDown;
    TNotifyEvent OnLayoutMouseLeaving;
    TMouseMoveEvent OnLayoutMouseMove;
    TMouseEvent OnLayoutMouseUp;
    TAcceptFilesEvent OnAcceptFiles;
    TDropFilesEvent OnDropFiles;
    TNotifyEvent OnPaint;
    TScrollEvent OnHorzScroll;
    TScrollEvent OnVertScroll;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    void PreviewMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void PreviewMouseLeaving(TObject* Sender);
    // Pixel of a millimetre position relative to the page view.
    int32_t MMToWinX(double MM) const;
    int32_t MMToWinY(double MM) const;
    void PaintFrame(QPainter& Painter, const TRect& R, bool Lowered) const;
    void PaintHRuler(QPainter& Painter) const;
    void PaintVRuler(QPainter& Painter) const;
    void PaintMarks(QPainter& Painter) const;
    void UpdateHRuler();
    void UpdateVRuler();
    void WheelStep(TShiftState Shift, int32_t Sign);

    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int32_t FBevelWidth = 1;
    int32_t FBorderWidth = 0;
    int32_t FRulerWidth = 24;
    int32_t FRulerHeight = 24;
    bool FShowRuler = true;
    bool FShowScrollBars = true;
    TRect FClientRect;
    TScrollBar95* FHorzScrollBar;
    TScrollBar95* FVertScrollBar;
    TPreview* FPreview;
    int32_t FZoom = 100;
    QString FUnitText = QStringLiteral("cm");
    bool FUpdateRuler = false;
    TRect FHRulerRect;
    TRect FVRulerRect;
    int32_t FOriginX = 0;
    int32_t FOriginY = 0;
    int32_t FOldMousePosX = NoMark;
    int32_t FOldMousePosY = NoMark;
    TColor FColor = clBtnFace;
};
