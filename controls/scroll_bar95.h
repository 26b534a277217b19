#pragma once

// A scroll bar with a page size: the thumb spans the page and the position
// never passes the last full page. Its scroll event reports every change,
// those the program makes included.

#include "platform/vcl/vcl_object.h"

#include <QScrollBar>

#include <cstdint>
#include <functional>

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
enum TScrollBarKind { sbHorizontal, sbVertical };

using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos)>;

// The scroll code of a slider action (QAbstractSlider::SliderAction).
TScrollCode ScrollCodeOfAction(int Action);

class TScrollBar95 : public QScrollBar, public TObject {
    Q_OBJECT
public:
    explicit TScrollBar95(QWidget* Parent = nullptr);

    TScrollBarKind Kind() const { return orientation() == Qt::Vertical ? sbVertical : sbHorizontal; }
    void SetKind(TScrollBarKind Value);
    int32_t Min() const { return FMin; }
    void SetMin(int32_t Value);
    int32_t Max() const { return FMax; }
    // Moves the position back first when the last page would start before it.
    void SetMax(int32_t Value);
    int32_t PageSize() const { return FPageSize; }
    void SetPageSize(int32_t Value);
    int32_t Position() const { return FPosition; }
    // Passes through the scroll rule with scPosition, OnScroll included.
    void SetPosition(int32_t Value);
    int32_t SmallChange() const { return FSmallChange; }
    void SetSmallChange(int32_t Value);
    int32_t LargeChange() const { return FLargeChange; }
    void SetLargeChange(int32_t Value) { FLargeChange = Value; }
    // Whether the bar takes the keyboard focus.
    bool Focus() const { return FFocus; }
    void SetFocus(bool Value);

    // The scroll event; the handler may change the position.
    TScrollEvent OnScroll;
    // After the position changed.
    TNotifyEvent OnChange;

protected:
    // Bounds ScrollPos to the last full page, then fires OnScroll.
    virtual void Scroll(TScrollCode ScrollCode, int32_t& ScrollPos);

    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void ActionTriggered(int Action);
    void StoreParams(int32_t Position, int32_t Min, int32_t Max);
    void UpdateRange();

    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FPosition = 0;
    int32_t FPageSize = 0;
    int32_t FSmallChange = 1;
    int32_t FLargeChange = 1;
    bool FFocus = false;
    bool FSyncing = false;
};
