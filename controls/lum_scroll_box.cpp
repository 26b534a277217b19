/*
 * Implements a scroll area whose one content widget is sized to fit its visible children and whose
 * view can be panned with the right mouse button. A pan runs through StartMoving, Moving and
 * EndMoving: the start grabs a picture of the viewport into FBuffer, a move shows that picture
 * shifted on an overlay, and the release applies the whole offset to both scroll bars at once. The
 * content, and each child widget added to it, carries this object's event filter. While FAutoRange
 * is set, adding, removing, moving, resizing, showing or hiding a child therefore reruns
 * AutoRange. Wheel turns and scroll-bar actions are reported through the On events.
 */
#include "controls/lum_scroll_box.h"

#include "base/cursors.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

// The picture of the content at the mouse's offset, on white, over the
// visible area while a drag runs.
class TLumScrollBox::TPreview : public QWidget {
public:
    explicit TPreview(QWidget* Parent)
        : QWidget(Parent)
    {
        // The overlay lets the mouse through to the viewport beneath, so the drag's moves and
        // release still arrive at the box.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void Show(const QPixmap& Picture, QPoint Offset)
    {
        FPicture = Picture;
        FOffset = Offset;
        // Covers the whole viewport; the white fill shows where the shifted picture leaves a gap.
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // A drag from (50, 40) to (80, 30) draws the picture at (30, -10), so the content seems to
        // follow the pointer.
        p.drawPixmap(FOffset, FPicture);
    }

private:
    QPixmap FPicture;
    QPoint FOffset;
};

TLumScrollBox::TLumScrollBox(QWidget* Parent)
    : QScrollArea(Parent)
{
    // The content keeps the size AutoRange gives it instead of being stretched to the viewport.
    setWidgetResizable(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    setWidget(content);
    content->installEventFilter(this);
    // At actionTriggered the slider position already holds the target of the action while value()
    // still has the old one, so the handler gets the position being moved to.
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int Action) {
        if (!OnScrollHorz)
            return;
        int32_t pos = horizontalScrollBar()->sliderPosition();
        OnScrollHorz(this, ScrollCodeOfAction(Action), pos);
    });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int Action) {
        if (!OnScrollVert)
            return;
        int32_t pos = verticalScrollBar()->sliderPosition();
        OnScrollVert(this, ScrollCodeOfAction(Action), pos);
    });
}

TLumScrollBox::~TLumScrollBox()
{
    // Content() is checked because the scroll area may no longer hold a widget.
    if (Content())
        Content()->removeEventFilter(this);
}

void TLumScrollBox::Paint(QPainter&) {}

void TLumScrollBox::paintEvent(QPaintEvent*)
{
    // Painting goes to the viewport, the visible surface of a scroll area.
    QPainter canvas(viewport());
    Paint(canvas);
}

void TLumScrollBox::StartMoving(QWidget* Control, int X, int Y)
{
    if (IsMoving() || (!horizontalScrollBar()->isVisible() && !verticalScrollBar()->isVisible()))
        return;
    FMoveControl = Control;
    // This grab both supplies the preview and starts the drag, since IsMoving only tests whether
    // FBuffer holds a picture.
    FBuffer = viewport()->grab();
    if (Control) {
        // The point is converted through global coordinates into viewport coordinates, the ones
        // Moving and EndMoving receive.
        const QPoint p = viewport()->mapFromGlobal(Control->mapToGlobal(QPoint(X, Y)));
        FClickedX = p.x();
        FClickedY = p.y();
        // Auto-ranging is off while the control is hidden, so its Hide event does not shrink the
        // content under the drag.
        FAutoRange = false;
        Control->hide();
    } else {
        FClickedX = X;
        FClickedY = Y;
    }
}

void TLumScrollBox::Moving(int X, int Y)
{
    if (!IsMoving())
        return;
    // The overlay is made on the first move and reused by later drags.
    if (!FPreview)
        FPreview = new TPreview(viewport());
    FPreview->Show(FBuffer, QPoint(X - FClickedX, Y - FClickedY));
    viewport()->setCursor(ScreenCursor(crHand));
}

void TLumScrollBox::EndMoving(int X, int Y)
{
    if (!IsMoving())
        return;
    // The click point minus the release point: dragging from x 100 to x 60 adds 40 to the
    // horizontal value, matching the preview.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + FClickedX - X);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + FClickedY - Y);
    // Clearing the picture ends the drag for IsMoving before the control is shown again.
    FBuffer = QPixmap();
    if (FPreview)
        FPreview->hide();
    // FMoveControl is a QPointer, so a control deleted during the drag reads as null and is not
    // shown.
    const bool hadControl = !FMoveControl.isNull();
    if (hadControl)
        FMoveControl->show();
    viewport()->update();
    viewport()->unsetCursor();
    // Auto-ranging was switched off only for a drag with a control; one AutoRange catches up with
    // the changes skipped meanwhile.
    if (hadControl) {
        FAutoRange = true;
        FMoveControl = nullptr;
        AutoRange();
    }
}

void TLumScrollBox::mousePressEvent(QMouseEvent* Event)
{
    // A right press starts a pan in viewport coordinates with no control; other presses go to the
    // scroll area.
    if (FCanPan && Event->button() == Qt::RightButton) {
        const QPoint p = Event->position().toPoint();
        StartMoving(nullptr, p.x(), p.y());
        Event->accept();
        return;
    }
    QScrollArea::mousePressEvent(Event);
}

void TLumScrollBox::mouseMoveEvent(QMouseEvent* Event)
{
    if (FCanPan && IsMoving()) {
        const QPoint p = Event->position().toPoint();
        Moving(p.x(), p.y());
        Event->accept();
        return;
    }
    QScrollArea::mouseMoveEvent(Event);
}

void TLumScrollBox::mouseReleaseEvent(QMouseEvent* Event)
{
    if (FCanPan && Event->button() == Qt::RightButton && IsMoving()) {
        const QPoint p = Event->position().toPoint();
        EndMoving(p.x(), p.y());
        Event->accept();
        return;
    }
    QScrollArea::mouseReleaseEvent(Event);
}

void TLumScrollBox::wheelEvent(QWheelEvent* Event)
{
    const TShiftState shift = ShiftStateOf(*Event);
    bool handled = false;
    if (OnMouseWheel) {
        const QPoint p = Event->position().toPoint();
        OnMouseWheel(this, shift, Event->angleDelta().y(), TPoint{p.x(), p.y()}, handled);
    }
    // Shift, Alt or Ctrl stops the scrolling; the event is then accepted only if the handler
    // handled it, so an unhandled modified turn passes to the parent.
    if (handled || (shift & (ssShift | ssAlt | ssCtrl))) {
        Event->setAccepted(handled);
        return;
    }
    // The raw angle delta is the scroll distance, 120 units per standard notch; the horizontal
    // part is used only while no mouse button is held.
    const QPoint delta = Event->angleDelta();
    // Qt counts a tilt to the right as a negative x delta; the content then
    // moves to the left, as a turn towards the user moves it up.
    if (delta.x() != 0 && Event->buttons() == Qt::NoButton)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
    if (delta.y() != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
    Event->accept();
}

void TLumScrollBox::UpdateScrollBars()
{
    // Content without child widgets keeps its size.
    if (!Content() || Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
        return;
    AutoRange();
}

void TLumScrollBox::AutoRange()
{
    // FRanging blocks a nested call while the content is being resized.
    if (FRanging || !Content())
        return;
    FRanging = true;
    int right = 0;
    int bottom = 0;
    // Only visible direct children count.
    for (QWidget* child : Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden())
            continue;
        right = std::max(right, child->x() + child->width());
        bottom = std::max(bottom, child->y() + child->height());
    }
    const QSize visible = maximumViewportSize();
    QSize size(std::max(right, visible.width()), std::max(bottom, visible.height()));
    // A bar that one direction needs narrows the other one's room.
    if (size.height() > visible.height())
        size.setWidth(std::max(right, visible.width() - verticalScrollBar()->sizeHint().width()));
    // The width adjusted above is tested here: visible 300x200 with children reaching 250 by 500
    // gives 300x500, then width max(250, 300 minus the bar's width), below 300, so the height
    // stays 500.
    if (size.width() > visible.width())
        size.setHeight(std::max(bottom, visible.height() - horizontalScrollBar()->sizeHint().height()));
    Content()->resize(size);
    FRanging = false;
}

void TLumScrollBox::resizeEvent(QResizeEvent* Event)
{
    QScrollArea::resizeEvent(Event);
    if (FAutoRange)
        AutoRange();
}

bool TLumScrollBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Content()) {
        // Each new child widget gets the filter, so its moves, resizes, shows and hides reach the
        // branch below.
        if (Event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(Event)->child()))
                child->installEventFilter(this);
        }
        if (Event->type() == QEvent::ChildAdded || Event->type() == QEvent::ChildRemoved)
            if (FAutoRange)
                AutoRange();
    } else if (FAutoRange && Watched->parent() == Content()) {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            AutoRange();
            break;
        default:
            break;
        }
    }
    // The filter never consumes an event.
    return QScrollArea::eventFilter(Watched, Event);
}
