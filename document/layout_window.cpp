/*
 * Implements the layout window. It creates the scroll bars and page view as child widgets and
 * passes the page view's events on. Their coordinates are reduced by ten times the origin.
 * ArrangeControls places the children from border, bevels, rulers and a fixed 17-pixel room for
 * the bars. The bar positions are fed to the page view as offsets, and UpdateScrollBars sizes the
 * bars from the print rectangle. Mouse moves keep the ruler mark positions and repaint the rulers
 * only when marks appear, move or vanish. Most setters re-run ArrangeControls and repaint.
 */
#include "document/layout_window.h"

#include "platform/vcl/math_utils.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Limits for SetRulerWidth and SetRulerHeight; for example, 80 is stored as 64.
constexpr int32_t MinRuler = 12;
constexpr int32_t MaxRuler = 64;

// Moves every side inward: {0,0,100,100} shrunk by 2 becomes {2,2,98,98}.
TRect Shrunk(const TRect& R, int32_t By) { return {R.Left + By, R.Top + By, R.Right - By, R.Bottom - By}; }

}  // namespace

TLayoutWindow::TLayoutWindow(QWidget* Parent)
    : QWidget(Parent),
      FHorzScrollBar(new TScrollBar95(this)),
      FVertScrollBar(new TScrollBar95(this)),
      FPreview(new TPreview(this))
{
    // The window paints its whole area itself, so Qt does not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FHorzScrollBar->SetKind(sbHorizontal);
    FVertScrollBar->SetKind(sbVertical);
    FHorzScrollBar->OnScroll = [this](TObject* Sender, TScrollCode Code, int32_t& Pos) {
        HorzScrollBarScroll(Sender, Code, Pos);
    };
    FVertScrollBar->OnScroll = [this](TObject* Sender, TScrollCode Code, int32_t& Pos) {
        VertScrollBarScroll(Sender, Code, Pos);
    };
    FPreview->setObjectName(objectName());
    // Offsets start at 0 before the bars carry any position.
    FPreview->SetOffsetH(0);
    FPreview->SetOffsetV(0);
    FPreview->OnClick = [this](TObject*) {
        if (OnClick)
            OnClick(this);
    };
    FPreview->OnDblClick = [this](TObject*) {
        if (OnLayoutDblClick)
            OnLayoutDblClick(this);
    };
    FPreview->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
        // With origin X 5, 50 is subtracted, so a press at 120 is reported as 70.
        if (OnLayoutMouseDown)
            OnLayoutMouseDown(this, Button, Shift, X - FOriginX * 10, Y - FOriginY * 10);
    };
    FPreview->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
        if (OnLayoutMouseUp)
            OnLayoutMouseUp(this, Button, Shift, X - FOriginX * 10, Y - FOriginY * 10);
    };
    // Moves go through PreviewMouseMove so the ruler marks are updated before handlers run.
    FPreview->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
        PreviewMouseMove(Sender, Shift, X, Y);
    };
    FPreview->OnMouseLeaving = [this](TObject* Sender) { PreviewMouseLeaving(Sender); };
    FPreview->OnAcceptFiles = [this](TObject*, const QStringList& Files, bool& Accept) {
        if (OnAcceptFiles)
            OnAcceptFiles(this, Files, Accept);
    };
    FPreview->OnDropFiles = [this](TObject*, const QStringList& Files, const TPoint& DropPos) {
        if (OnDropFiles)
            OnDropFiles(this, Files, TPoint{DropPos.X - FOriginX * 10, DropPos.Y - FOriginY * 10});
    };
    FPreview->OnPaint = [this](TObject*) {
        if (OnPaint)
            OnPaint(this);
    };
    // Gives ArrangeControls a real size to lay out before the window is shown.
    QWidget::resize(100, 100);
    ArrangeControls();
}

TLayoutWindow::~TLayoutWindow() = default;

// ------------------------------------------------------------------- layout

void TLayoutWindow::ArrangeControls()
{
    TRect inner{0, 0, width(), height()};
    // The outer bevel width counts only when an outer bevel is set; the border counts on every
    // side.
    inner = Shrunk(inner, FBorderWidth + (FBevelOuter != bvNone ? FBevelWidth : 0));
    const int32_t rulerHeight = HRulerHeight();
    FHRulerRect.Top = inner.Top + 1;
    // The rulers sit one pixel inside the top and left edges. With inner.Top 1 and height 24, the
    // ruler spans 2 to 23. Both ruler rectangles are computed even when rulers are hidden.
    FHRulerRect.Bottom = inner.Top + rulerHeight - 2;
    const int32_t rulerWidth = VRulerWidth();
    FVRulerRect.Left = inner.Left + 1;
    FVRulerRect.Right = inner.Left + rulerWidth - 2;

    // cx and cy mark where the bars start, past the rulers and the inner bevel.
    int32_t cx = inner.Left;
    int32_t cy = inner.Top;
    if (FShowRuler) {
        cx += rulerWidth;
        cy += rulerHeight;
    }
    if (FBevelInner != bvNone) {
        cx += FBevelWidth;
        cy += FBevelWidth;
    }
    // Bars are 13 pixels thick, 15 in from the inner edge; lengths are clamped at 0 for very small
    // windows.
    FHorzScrollBar->setGeometry(cx, inner.Bottom - 15, std::max(0, inner.Right - cx - 2), 13);
    FVertScrollBar->setGeometry(inner.Right - 15, cy, 13, std::max(0, inner.Bottom - cy - 15));

    if (FShowRuler) {
        inner.Left += rulerWidth;
        inner.Top += rulerHeight;
    }
    // The bar room is reserved even when the bars are hidden.
    inner.Right -= 17;
    inner.Bottom -= 17;
    if (FBevelInner != bvNone)
        inner = Shrunk(inner, FBevelWidth);
    FClientRect = inner;

    // The page view sits one pixel inside the inner rectangle. The ruler extents are taken from
    // its actual geometry so the ticks line up with it.
    FPreview->SetBounds(inner.Left + 1, inner.Top + 1, inner.Width() - 2, inner.Height() - 2);
    const QRect view = FPreview->geometry();
    FHRulerRect.Left = view.left();
    FHRulerRect.Right = view.left() + view.width();
    FVRulerRect.Top = view.top();
    FVRulerRect.Bottom = view.top() + view.height();

    // Offsets are re-applied from the bar positions after each layout.
    FPreview->SetOffsetH(FHorzScrollBar->Position());
    FPreview->SetOffsetV(FVertScrollBar->Position());
}

void TLayoutWindow::UpdateScrollBars()
{
    const auto update = [](TScrollBar95* Bar, int32_t Max, int32_t PageSize) {
        Bar->SetMax(Max);
        Bar->SetPageSize(PageSize);
        // A bar is enabled only when the content exceeds the view. A 200-pixel view gives steps of
        // 20 and 100.
        Bar->setEnabled(Max > PageSize);
        Bar->SetSmallChange(PageSize / 10);
        Bar->SetLargeChange(PageSize / 2);
    };
    update(FHorzScrollBar, FPreview->PrintRect().Width(), FPreview->width());
    update(FVertScrollBar, FPreview->PrintRect().Height(), FPreview->height());
}

void TLayoutWindow::HorzScrollBarScroll(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos)
{
    // While FUpdateRuler is off, intermediate drag codes leave the offset alone until the end or a
    // set position. The handler sees every code. Because the offset is applied first, a handler
    // that changes ScrollPos does not move the page view here.
    if (FUpdateRuler || ScrollCode == scEndScroll || ScrollCode == scPosition) {
        FPreview->SetOffsetH(ScrollPos);
        UpdateHRuler();
    }
    if (OnHorzScroll)
        OnHorzScroll(Sender, ScrollCode, ScrollPos);
}

void TLayoutWindow::VertScrollBarScroll(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos)
{
    if (FUpdateRuler || ScrollCode == scEndScroll || ScrollCode == scPosition) {
        FPreview->SetOffsetV(ScrollPos);
        UpdateVRuler();
    }
    if (OnVertScroll)
        OnVertScroll(Sender, ScrollCode, ScrollPos);
}

void TLayoutWindow::WheelStep(TShiftState Shift, int32_t Sign)
{
    // Shift turns the wheel into horizontal scrolling.
    TScrollBar95* bar = (Shift & ssShift) ? FHorzScrollBar : FVertScrollBar;
    bar->SetPosition(bar->Position() + Sign * bar->SmallChange());
    // The position is read back from the bar so the offset follows the bar's own value.
    int32_t pos = bar->Position();
    // scEndScroll makes the offset apply whatever FUpdateRuler says.
    if (bar == FHorzScrollBar)
        HorzScrollBarScroll(bar, scEndScroll, pos);
    else
        VertScrollBarScroll(bar, scEndScroll, pos);
}

void TLayoutWindow::MouseWheelDown(TShiftState Shift) { WheelStep(Shift, 1); }

void TLayoutWindow::MouseWheelUp(TShiftState Shift) { WheelStep(Shift, -1); }

void TLayoutWindow::wheelEvent(QWheelEvent* Event)
{
    const QPoint delta = Event->angleDelta();
    // The vertical delta is preferred; the horizontal one is used when there is no vertical one. A
    // delta of 0 scrolls nothing, but the event is still accepted.
    const int32_t d = delta.y() != 0 ? delta.y() : delta.x();
    if (d < 0)
        MouseWheelDown(ShiftStateOf(*Event));
    else if (d > 0)
        MouseWheelUp(ShiftStateOf(*Event));
    Event->accept();
}

// --------------------------------------------------------------- operations

void TLayoutWindow::LayoutUpdate() { FPreview->Invalidate(); }

void TLayoutWindow::SetZoom(int32_t Value)
{
    // Zoom has a floor of 50 and no ceiling.
    Value = std::max(50, Value);
    if (Value == FZoom)
        return;
    FZoom = Value;
    update();
    // Order matters: the bar ranges depend on the new print rectangle, the offsets on the bar
    // positions afterwards, and the rulers on both.
    FPreview->SetZoom(Value);
    UpdateScrollBars();
    FPreview->SetOffsetH(FHorzScrollBar->Position());
    FPreview->SetOffsetV(FVertScrollBar->Position());
    UpdateHRuler();
    UpdateVRuler();
}

void TLayoutWindow::SetUserSize(int32_t Height, int32_t Width, int32_t BorderX, int32_t BorderY)
{
    FPreview->SetUserSize(Height, Width, BorderX, BorderY);
    UpdateScrollBars();
}

void TLayoutWindow::SetViewport(double Width, double Height, double OffsetX, double OffsetY)
{
    FPreview->SetViewport(Width, Height, OffsetX, OffsetY);
}

void TLayoutWindow::UpdateUserSize()
{
    // Ten pixels make one user unit: a 400-pixel-wide inner rectangle gives a width of 40.
    FPreview->SetUserSize(FClientRect.Height() / 10, FClientRect.Width() / 10);
    UpdateScrollBars();
}

TRect TLayoutWindow::VisibleRect() const
{
    const TRect r = FPreview->VisibleRect();
    return {r.Left - FOriginX * 10, r.Top - FOriginY * 10, r.Right - FOriginX * 10, r.Bottom - FOriginY * 10};
}

int32_t TLayoutWindow::OptimalZoom(double Breite, double Hoehe) const
{
    // A non-positive or NaN size keeps the current zoom. Otherwise the smaller ratio wins: print
    // 800×600 for 400×400 gives min(200, 150) = 150.
    if (!(Breite > 0) || !(Hoehe > 0))
        return FZoom;
    return int32_t(std::min(Round(FPreview->PrintWidth() / Breite * 100), Round(FPreview->PrintHeight() / Hoehe * 100)));
}

bool TLayoutWindow::PtInLayoutRect(int32_t X, int32_t Y) const
{
    // Sizes are multiplied in 64 bits so large scales cannot overflow; the bounds are inclusive.
    const int64_t w = int64_t(FPreview->PrintWidth()) * FPreview->PrintScale();
    const int64_t h = int64_t(FPreview->PrintHeight()) * FPreview->PrintScale();
    return X >= 0 && X <= w && Y >= 0 && Y <= h;
}

// ------------------------------------------------------------------ setters

void TLayoutWindow::SetBevelInner(TBevelCut Value)
{
    FBevelInner = Value;
    ArrangeControls();
    update();
}

void TLayoutWindow::SetBevelOuter(TBevelCut Value)
{
    FBevelOuter = Value;
    ArrangeControls();
    update();
}

void TLayoutWindow::SetBevelWidth(int32_t Value)
{
    FBevelWidth = Value;
    ArrangeControls();
    update();
}

void TLayoutWindow::SetBorderWidth(int32_t Value)
{
    FBorderWidth = Value;
    ArrangeControls();
    update();
}

void TLayoutWindow::SetRulerWidth(int32_t Value)
{
    Value = std::clamp(Value, MinRuler, MaxRuler);
    if (Value == FRulerWidth)
        return;
    FRulerWidth = Value;
    ArrangeControls();
    update();
}

void TLayoutWindow::SetRulerHeight(int32_t Value)
{
    Value = std::clamp(Value, MinRuler, MaxRuler);
    if (Value == FRulerHeight)
        return;
    FRulerHeight = Value;
    ArrangeControls();
    update();
}

void TLayoutWindow::SetShowRuler(bool Value)
{
    if (Value == FShowRuler)
        return;
    FShowRuler = Value;
    ArrangeControls();
    update();
}

void TLayoutWindow::SetShowScrollBars(bool Value)
{
    if (Value == FShowScrollBars)
        return;
    FShowScrollBars = Value;
    // The room of the bars stays reserved.
    FHorzScrollBar->setVisible(Value);
    FVertScrollBar->setVisible(Value);
}

void TLayoutWindow::SetUnitText(const QString& Value)
{
    if (Value == FUnitText)
        return;
    FUnitText = Value;
    update();
}

void TLayoutWindow::SetColor(TColor Value)
{
    FColor = Value;
    FPreview->SetColor(Value);
    update();
}

void TLayoutWindow::SetCentered(bool Value)
{
    FPreview->SetCentered(Value);
    update();
}

void TLayoutWindow::SetUserBorderX(int32_t Value)
{
    FPreview->SetUserBorderX(Value);
    update();
}

void TLayoutWindow::SetUserBorderY(int32_t Value)
{
    FPreview->SetUserBorderY(Value);
    update();
}

void TLayoutWindow::SetUserHeight(int32_t Value)
{
    FPreview->SetUserHeight(Value);
    update();
}

void TLayoutWindow::SetUserWidth(int32_t Value)
{
    FPreview->SetUserWidth(Value);
    update();
}

// A resize re-lays out the children.
void TLayoutWindow::resizeEvent(QResizeEvent*) { ArrangeControls(); }

void TLayoutWindow::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // Both rulers take the room their labels need in the window's font.
    if (Event->type() == QEvent::FontChange) {
        ArrangeControls();
        update();
    }
}

void TLayoutWindow::moveEvent(QMoveEvent*) { update(); }

// -------------------------------------------------------------- mouse marks

void TLayoutWindow::PreviewMouseMove(TObject*, TShiftState Shift, int32_t X, int32_t Y)
{
    // Whether marks existed before this move decides whether the rulers need a repaint.
    const bool hadMarks = FOldMousePosX != NoMark || FOldMousePosY != NoMark;
    const int64_t w = int64_t(FPreview->PrintWidth()) * FPreview->PrintScale();
    const int64_t h = int64_t(FPreview->PrintHeight()) * FPreview->PrintScale();
    // Outside the sheet, the marks are cleared. With scale 0, w and h are 0, so only (0,0) passes
    // the bounds test, and the scale check then stops the division by 0.
    if (X < 0 || X > w || Y < 0 || Y > h || FPreview->PrintScale() == 0) {
        FOldMousePosX = NoMark;
        FOldMousePosY = NoMark;
    } else {
        const TRect& sheet = FPreview->SheetRect();
        // The millimetre position X / scale becomes a pixel, shifted by the inner rectangle and a
        // positive sheet offset; a negative sheet offset counts as 0.
        FOldMousePosX = MMToWinX(double(X) / FPreview->PrintScale()) + FClientRect.Left + std::max(0, sheet.Left);
        FOldMousePosY = MMToWinY(double(Y) / FPreview->PrintScale()) + FClientRect.Top + std::max(0, sheet.Top);
        FPreview->SetMouseCapture(true);
    }
    // Rulers are repainted only when a mark existed before or exists now.
    if (FShowRuler && (hadMarks || FOldMousePosX != NoMark)) {
        UpdateHRuler();
        UpdateVRuler();
    }
    if (OnLayoutMouseMove)
        OnLayoutMouseMove(this, Shift, X - FOriginX * 10, Y - FOriginY * 10);
}

void TLayoutWindow::PreviewMouseLeaving(TObject*)
{
    const bool hadMarks = FOldMousePosX != NoMark || FOldMousePosY != NoMark;
    FOldMousePosX = NoMark;
    FOldMousePosY = NoMark;
    // Repaints only if marks were showing, so repeated leave events cost nothing.
    if (FShowRuler && hadMarks) {
        UpdateHRuler();
        UpdateVRuler();
    }
    if (OnLayoutMouseLeaving)
        OnLayoutMouseLeaving(this);
}
