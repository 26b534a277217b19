#pragma once

// A scroll box whose content is one paint box with a size of its own. The
// paint box's painting and mouse events arrive at overridable operations in
// content coordinates, whatever the scroll position.

#include "controls/control_events.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/shift_state.h"
#include "platform/vcl/vcl_object.h"

#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

class TLumScrollingPaintBox;

// The content: paints and reports the mouse through its scroll box.
class TLumPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TLumPaintBox(TLumScrollingPaintBox* Owner);
    // The canvas while the paint box paints; null otherwise.
    QPainter* Canvas() const { return FCanvas; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    TLumScrollingPaintBox* FOwner;
    QPainter* FCanvas = nullptr;
    bool FPressedLeft = false;
};

class TLumScrollingPaintBox : public QScrollArea, public TObject {
    Q_OBJECT
public:
    explicit TLumScrollingPaintBox(QWidget* AOwner = nullptr);

    bool AutoSize() const { return FAutoSize; }
    // Only stored: nothing is resized at once.
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // The paint box's canvas while it paints.
    QPainter* Canvas() const { return FPaintBox->Canvas(); }
    // The scroll box's own canvas while OnPaint runs.
    QPainter* ControlCanvas() const { return FControlCanvas; }
    TLumPaintBox* PaintBox() const { return FPaintBox; }
    // The menu a right-button release on the content opens at the pointer,
    // after OnMouseUp has run; not owned.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* Value) { FPopupMenu = Value; }

    int ScrollWidth() const { return FPaintBox->width(); }
    int ScrollHeight() const { return FPaintBox->height(); }
    virtual void SetScrollWidth(int Value);
    virtual void SetScrollHeight(int Value);

    // Margins the scroll bars keep around a rectangle brought into view.
    int HorzMargin() const { return FHorzMargin; }
    void SetHorzMargin(int Value) { FHorzMargin = Value; }
    int VertMargin() const { return FVertMargin; }
    void SetVertMargin(int Value) { FVertMargin = Value; }

    // Scrolls a content point or rectangle into view.
    void MakeVisible(int X, int Y);
    void MakeVisible(const TRect& R);
    TRect ScrollRect() const;
    // The visible part of the content, in content coordinates.
    TRect VisibleRect() const;
    int ClientWidth() const;
    int ClientHeight() const;

    TNotifyEvent OnPaint;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    friend class TLumPaintBox;

    virtual void PaintBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void PaintBoxMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    virtual void PaintBoxMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void PaintBoxPaint(TObject* Sender);
    // Fills the client area right of and below a content smaller than it.
    virtual void PaintScrollBox();
    // After every write of the content size and every resize.
    virtual void ScrollSizeChanged();
    // With AutoSize exactly this size, else at least the client area.
    void SetScrollSize(int Width, int Height);
    void Repaint();

    bool viewportEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TLumPaintBox* FPaintBox;
    QPointer<QMenu> FPopupMenu;
    QPainter* FControlCanvas = nullptr;
    bool FAutoSize = false;
    TColor FColor = clBtnFace;
    int FHorzMargin = 0;
    int FVertMargin = 0;
};
