#pragma once

// A scroll box whose content the user drags with the right mouse button (a
// picture of the visible area follows the mouse; the scroll positions change
// at the release), that scrolls by the wheel's distance and reports the
// user's scrolling through events. Children go on Content().

#include "controls/control_events.h"
#include "controls/scroll_bar95.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QPixmap>
#include <QPointer>
#include <QScrollArea>

#include <cstdint>
#include <functional>

class QPainter;

using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;

class TLumScrollBox : public QScrollArea, public TObject {
    Q_OBJECT
public:
    explicit TLumScrollBox(QWidget* Parent = nullptr);
    ~TLumScrollBox() override;

    // The surface the box's children are placed on; it scrolls.
    QWidget* Content() const { return widget(); }

    bool CanPan() const { return FCanPan; }
    void SetCanPan(bool Value) { FCanPan = Value; }
    // True from StartMoving to EndMoving.
    bool IsMoving() const { return !FBuffer.isNull(); }

    // Begins a drag at (X, Y): in Control's coordinates, or the box's for
    // none. Nothing while a drag runs or while both scroll bars are hidden.
    // A control is hidden during the drag.
    void StartMoving(QWidget* Control, int X, int Y);
    // Shows the picture of the content moved with the mouse.
    void Moving(int X, int Y);
    // Scrolls by the distance dragged and ends the drag.
    void EndMoving(int X, int Y);
    // Fits the scroll ranges to the children's largest bottom and right.
    void UpdateScrollBars();

    // The wheel before the box's own handling; Handled keeps it from scrolling.
    TMouseWheelEvent OnMouseWheel;
    // After the user scrolled, with the code and the new position; a change
    // the handler makes is not used.
    TScrollEvent OnScrollHorz;
    TScrollEvent OnScrollVert;

protected:
    // Paints the box's own surface behind the children.
    virtual void Paint(QPainter& Canvas);

    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TPreview;
    // Sizes the content to the children, at least the visible area.
    void AutoRange();

    QPixmap FBuffer;
    TPreview* FPreview = nullptr;
    int FClickedX = 0;
    int FClickedY = 0;
    QPointer<QWidget> FMoveControl;
    bool FCanPan = true;
    bool FAutoRange = true;
    bool FRanging = false;
};
