/*
 * A scroll bar keeps its own minimum, maximum, position and page size and mirrors them into the Qt
 * slider, whose maximum becomes the first position of the last page. Each position change goes
 * through Scroll, which caps it at the last full page and hands it to OnScroll to alter. It then
 * goes through StoreParams, which clamps it to the range, pushes it into the slider and fires
 * OnChange only when it moved. FSyncing marks the stretches where the code itself drives the
 * slider.
 */
#include "controls/scroll_bar95.h"

#include <QMouseEvent>

#include <algorithm>

TScrollCode ScrollCodeOfAction(int Action)
{
    switch (Action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return scLineDown;
    case QAbstractSlider::SliderSingleStepSub:
        return scLineUp;
    case QAbstractSlider::SliderPageStepAdd:
        return scPageDown;
    case QAbstractSlider::SliderPageStepSub:
        return scPageUp;
    case QAbstractSlider::SliderToMinimum:
        return scTop;
    case QAbstractSlider::SliderToMaximum:
        return scBottom;
    default:
        return scTrack;
    }
}

TScrollBar95::TScrollBar95(QWidget* Parent)
    : QScrollBar(Qt::Horizontal, Parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSingleStep(FSmallChange);
    UpdateRange();
    connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar95::ActionTriggered);
}

void TScrollBar95::SetKind(TScrollBarKind Value)
{
    setOrientation(Value == sbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TScrollBar95::SetFocus(bool Value)
{
    FFocus = Value;
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus);
}

void TScrollBar95::SetSmallChange(int32_t Value)
{
    FSmallChange = Value;
    setSingleStep(Value);
}

void TScrollBar95::SetMin(int32_t Value)
{
    StoreParams(std::max(FPosition, Value), Value, std::max(FMax, Value));
}

void TScrollBar95::SetMax(int32_t Value)
{
    if (Value == FMax)
        return;
    // For example, with PageSize 10, Position 45 and a new Max of 50, the last page starts at 41,
    // so the position moves to 41 first.
    if (Value - FPageSize + 1 < FPosition)
        SetPosition(Value - FPageSize + 1);
    StoreParams(FPosition, FMin, Value);
}

void TScrollBar95::SetPageSize(int32_t Value)
{
    FPageSize = std::max(0, Value);
    UpdateRange();
    // The bar itself keeps the position inside the last page.
    const int32_t last = std::max(FMin, FMax - std::max(FPageSize - 1, 0));
    const int32_t kept = std::clamp(FPosition, FMin, last);
    if (kept != FPosition)
        SetPosition(kept);
}

void TScrollBar95::SetPosition(int32_t Value)
{
    if (Value < FMin)
        Value = FMin;
    Scroll(scPosition, Value);
    StoreParams(Value, FMin, FMax);
}

void TScrollBar95::Scroll(TScrollCode ScrollCode, int32_t& ScrollPos)
{
    const int32_t p = FPageSize;
    // A range shorter than a page scrolls nowhere, so the position goes to 0. With PageSize 0 the
    // cap is FMax + 1, which StoreParams then clamps to FMax.
    if (FMax < p)
        ScrollPos = 0;
    else if (ScrollPos > FMax - p + 1)
        ScrollPos = FMax - p + 1;
    if (OnScroll)
        OnScroll(this, ScrollCode, ScrollPos);
}

void TScrollBar95::StoreParams(int32_t Position, int32_t Min, int32_t Max)
{
    FMin = Min;
    FMax = std::max(Max, Min);
    const int32_t position = std::clamp(Position, FMin, FMax);
    UpdateRange();
    const bool changed = position != FPosition;
    FPosition = position;
    // Without the flag, slider actions raised by these calls would reach ActionTriggered and store
    // the position again.
    FSyncing = true;
    setSliderPosition(FPosition);
    setValue(FPosition);
    FSyncing = false;
    if (changed && OnChange)
        OnChange(this);
}

void TScrollBar95::UpdateRange()
{
    FSyncing = true;
    // The thumb spans the page; the largest position starts the last page.
    setRange(FMin, std::max(FMin, FMax - FPageSize + 1));
    // The page step sets the thumb length, and with no page size it falls back to LargeChange.
    setPageStep(FPageSize > 0 ? FPageSize : FLargeChange);
    setValue(FPosition);
    FSyncing = false;
}

void TScrollBar95::ActionTriggered(int Action)
{
    if (FSyncing)
        return;
    int32_t pos = FPosition;
    switch (Action) {
    case QAbstractSlider::SliderSingleStepAdd:
        pos += FSmallChange;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        pos -= FSmallChange;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        pos += FLargeChange;
        break;
    case QAbstractSlider::SliderPageStepSub:
        pos -= FLargeChange;
        break;
    case QAbstractSlider::SliderToMinimum:
        pos = FMin;
        break;
    case QAbstractSlider::SliderToMaximum:
        pos = FMax;
        break;
    default:
        // Drags and other moves take the slider's own position.
        pos = sliderPosition();
        break;
    }
    pos = std::clamp(pos, FMin, FMax);
    Scroll(ScrollCodeOfAction(Action), pos);
    StoreParams(pos, FMin, FMax);
}

void TScrollBar95::mouseReleaseEvent(QMouseEvent* Event)
{
    // This is read before the base release clears the pressed state.
    const bool dragged = isSliderDown();
    QScrollBar::mouseReleaseEvent(Event);
    int32_t pos = FPosition;
    if (dragged) {
        Scroll(scPosition, pos);
        StoreParams(pos, FMin, FMax);
    }
    pos = FPosition;
    // Every release ends with scEndScroll, after an extra scPosition when the thumb was dragged.
    Scroll(scEndScroll, pos);
    StoreParams(pos, FMin, FMax);
}
