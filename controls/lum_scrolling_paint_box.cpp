/*
 * Implements a scroll area holding one TLumPaintBox whose size is the scrollable content size. The
 * paint box passes its paint and mouse events to the owner's virtual PaintBox methods with
 * positions in its own coordinates, and the owner raises its On events from there; click, double
 * click and the popup menu are worked out in the paint box's release and double-click handlers.
 * The viewport's paint event is taken over to fill the client area outside the content with Color
 * and then run OnPaint. Without AutoSize the content is kept at least as large as the client area
 * on size writes and on resizes.
 */
#include "controls/lum_scrolling_paint_box.h"

#include "base/basics_text.h"
#include "controls/control_events.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// TColor keeps red in the low byte, then green, then blue, the reverse of the QColor argument
// order.
QColor QColorOf(TColor Color)
{
    const TColor rgb = ColorToRGB(Color);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

TLumPaintBox::TLumPaintBox(TLumScrollingPaintBox* Owner)
    : QWidget(nullptr), FOwner(Owner)
{
    // With tracking on, moves without a pressed button also reach PaintBoxMouseMove.
    setMouseTracking(true);
    // The right button reaches the mouse handlers alone; the popup menu
    // opens after the release on every platform.
    setContextMenuPolicy(Qt::PreventContextMenu);
    resize(105, 105);
}

void TLumPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // FCanvas points at a painter that lives only during this call; it is cleared afterwards even
    // when the handler throws, so Canvas() is null outside painting.
    FCanvas = &painter;
    try {
        FOwner->PaintBoxPaint(FOwner);
    } catch (...) {
        FCanvas = nullptr;
        throw;
    }
    FCanvas = nullptr;
}

void TLumPaintBox::mousePressEvent(QMouseEvent* Event)
{
    TMouseButton button;
    // Buttons that MouseButtonOf does not map are dropped.
    if (!MouseButtonOf(*Event, button))
        return;
    // Only a left press can later make a click.
    FPressedLeft = button == mbLeft;
    const QPoint p = Event->position().toPoint();
    FOwner->PaintBoxMouseDown(FOwner, button, ShiftStateOf(*Event), p.x(), p.y());
}

void TLumPaintBox::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    FOwner->PaintBoxMouseMove(FOwner, ShiftStateOf(*Event), p.x(), p.y());
}

void TLumPaintBox::mouseReleaseEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (!MouseButtonOf(*Event, button))
        return;
    const QPoint p = Event->position().toPoint();
    // A click is a left press and release on the paint box.
    const bool click = button == mbLeft && FPressedLeft && rect().contains(p);
    if (button == mbLeft)
        FPressedLeft = false;
    // OnMouseUp runs before OnClick and the popup menu.
    FOwner->PaintBoxMouseUp(FOwner, button, ShiftStateOf(*Event), p.x(), p.y());
    if (click && FOwner->OnClick)
        FOwner->OnClick(FOwner);
    // FPopupMenu is a QPointer, so a deleted menu reads as null and nothing opens.
    if (button == mbRight)
        if (QMenu* menu = FOwner->PopupMenu())
            menu->popup(Event->globalPosition().toPoint());
}

void TLumPaintBox::mouseDoubleClickEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (!MouseButtonOf(*Event, button))
        return;
    // A double click counts as a press, so the release after it can also raise OnClick; ssDouble
    // is added to the shift state.
    FPressedLeft = button == mbLeft;
    const QPoint p = Event->position().toPoint();
    FOwner->PaintBoxMouseDown(FOwner, button, TShiftState(ShiftStateOf(*Event) | ssDouble), p.x(), p.y());
    if (button == mbLeft && FOwner->OnDblClick)
        FOwner->OnDblClick(FOwner);
}

TLumScrollingPaintBox::TLumScrollingPaintBox(QWidget* AOwner)
    : QScrollArea(AOwner), FPaintBox(new TLumPaintBox(this))
{
    // The paint box keeps its own size, which is the scroll size.
    setWidgetResizable(false);
    setWidget(FPaintBox);
    resize(185, 41);
}

void TLumScrollingPaintBox::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Repaint();
}

int TLumScrollingPaintBox::ClientWidth() const
{
    return viewport()->width();
}

int TLumScrollingPaintBox::ClientHeight() const
{
    return viewport()->height();
}

void TLumScrollingPaintBox::SetScrollHeight(int Value)
{
    if (Value == FPaintBox->height())
        return;
    // The early return compares the value before clamping: without AutoSize, a write of 50 with a
    // client height of 120 gives 120.
    if (!FAutoSize)
        Value = IMax(Value, ClientHeight());
    FPaintBox->resize(FPaintBox->width(), Value);
    ScrollSizeChanged();
    Repaint();
}

void TLumScrollingPaintBox::SetScrollWidth(int Value)
{
    if (Value == FPaintBox->width())
        return;
    if (!FAutoSize)
        Value = IMax(Value, ClientWidth());
    FPaintBox->resize(Value, FPaintBox->height());
    ScrollSizeChanged();
    Repaint();
}

void TLumScrollingPaintBox::SetScrollSize(int Width, int Height)
{
    if (FAutoSize) {
        FPaintBox->resize(Width, Height);
    } else {
        // The width is applied first, and ClientHeight is read only after that.
        const int w = IMax(Width, ClientWidth());
        FPaintBox->resize(w, FPaintBox->height());
        FPaintBox->resize(w, IMax(Height, ClientHeight()));
    }
    ScrollSizeChanged();
    Repaint();
}

void TLumScrollingPaintBox::Repaint()
{
    viewport()->update();
    FPaintBox->update();
}

void TLumScrollingPaintBox::MakeVisible(int X, int Y)
{
    // Points outside the content are ignored.
    if (X < 0 || Y < 0 || X >= ScrollWidth() || Y >= ScrollHeight())
        return;
    // A point at viewport x -30 lowers the horizontal value by 30; at x 250 with a client width of
    // 200 it raises it by 50.
    const QPoint client = FPaintBox->mapTo(viewport(), QPoint(X, Y));
    QScrollBar* horz = horizontalScrollBar();
    if (client.x() < 0)
        horz->setValue(horz->value() + client.x());
    else if (client.x() > ClientWidth())
        horz->setValue(horz->value() + client.x() - ClientWidth());
    QScrollBar* vert = verticalScrollBar();
    if (client.y() < 0)
        vert->setValue(vert->value() + client.y());
    else if (client.y() > ClientHeight())
        vert->setValue(vert->value() + client.y() - ClientHeight());
}

void TLumScrollingPaintBox::MakeVisible(const TRect& R)
{
    const QPoint topLeft = FPaintBox->mapTo(viewport(), QPoint(R.Left - FHorzMargin, R.Top - FVertMargin));
    const QPoint bottomRight =
        FPaintBox->mapTo(viewport(), QPoint(R.Right + FHorzMargin, R.Bottom + FVertMargin));
    // When the rectangle does not fit, its left or top edge wins.
    QScrollBar* horz = horizontalScrollBar();
    if (topLeft.x() < 0) {
        horz->setValue(horz->value() + topLeft.x());
    } else if (bottomRight.x() > ClientWidth()) {
        // Client width 200, rectangle at viewport x 150 to 450: it is wider than 200, so right is
        // 350 and the value grows by 150, putting the left edge at 0.
        const int right = bottomRight.x() - topLeft.x() > ClientWidth() ? topLeft.x() + ClientWidth()
                                                                         : bottomRight.x();
        horz->setValue(horz->value() + right - ClientWidth());
    }
    QScrollBar* vert = verticalScrollBar();
    if (topLeft.y() < 0) {
        vert->setValue(vert->value() + topLeft.y());
    } else if (bottomRight.y() > ClientHeight()) {
        const int bottom = bottomRight.y() - topLeft.y() > ClientHeight() ? topLeft.y() + ClientHeight()
                                                                           : bottomRight.y();
        vert->setValue(vert->value() + bottom - ClientHeight());
    }
}

TRect TLumScrollingPaintBox::ScrollRect() const
{
    return Bounds(0, 0, ScrollWidth(), ScrollHeight());
}

TRect TLumScrollingPaintBox::VisibleRect() const
{
    // The paint box sits at minus the scroll offset: scrolled by 40, its x is -40 and the visible
    // part starts at 40.
    return Bounds(-FPaintBox->x(), -FPaintBox->y(), ClientWidth(), ClientHeight());
}

// The three mouse methods raise the matching On events with this box as sender; Sender is not
// used.
void TLumScrollingPaintBox::PaintBoxMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TLumScrollingPaintBox::PaintBoxMouseMove(TObject*, TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TLumScrollingPaintBox::PaintBoxMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TLumScrollingPaintBox::PaintBoxPaint(TObject*) {}

void TLumScrollingPaintBox::PaintScrollBox()
{
    const QRect r = viewport()->rect();
    // The content's own area is painted by the paint box.
    const QPoint contentEnd = FPaintBox->mapTo(viewport(), QPoint(ScrollWidth(), ScrollHeight()));
    const int w = contentEnd.x();
    const int h = contentEnd.y();
    const QColor color = QColorOf(FColor);
    FControlCanvas->fillRect(QRect(QPoint(w, r.top()), QPoint(r.right(), r.bottom())), color);
    FControlCanvas->fillRect(QRect(QPoint(r.left(), h), QPoint(r.right(), r.bottom())), color);
    // ControlCanvas is valid only while OnPaint runs.
    if (OnPaint)
        OnPaint(this);
}

void TLumScrollingPaintBox::ScrollSizeChanged() {}

bool TLumScrollingPaintBox::viewportEvent(QEvent* Event)
{
    if (Event->type() != QEvent::Paint)
        return QScrollArea::viewportEvent(Event);
    QPainter painter(viewport());
    FControlCanvas = &painter;
    try {
        PaintScrollBox();
    } catch (...) {
        FControlCanvas = nullptr;
        throw;
    }
    FControlCanvas = nullptr;
    // Returning true keeps the base class from handling the paint.
    return true;
}

void TLumScrollingPaintBox::resizeEvent(QResizeEvent* Event)
{
    QScrollArea::resizeEvent(Event);
    if (!FAutoSize) {
        // Both sizes only grow to the client area; content larger than it keeps its size.
        FPaintBox->resize(FPaintBox->width(), IMax(FPaintBox->height(), ClientHeight()));
        FPaintBox->resize(IMax(FPaintBox->width(), ClientWidth()), FPaintBox->height());
    }
    if (OnResize)
        OnResize(this);
    // OnResize runs before ScrollSizeChanged.
    ScrollSizeChanged();
}

void TLumScrollingPaintBox::enterEvent(QEnterEvent* Event)
{
    QScrollArea::enterEvent(Event);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TLumScrollingPaintBox::leaveEvent(QEvent* Event)
{
    QScrollArea::leaveEvent(Event);
    if (OnMouseLeave)
        OnMouseLeave(this);
}
