/*
 * Mirrors one of the editor's Qt scroll bars with its own range and position. Refresh turns the
 * document length and visible extent into the scrollable range. SetPosition clamps a value into
 * that range and pushes it to the bar, and the bar's signals come back through HandleScroll and
 * the valueChanged handler. FSettingBar is set around each write to the bar, so the echoed
 * valueChanged is ignored. Step and page scrolls can move smoothly in ticks spaced by a
 * single-shot timer.
 */
#include "text/form_text_edit.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QStyle>

TMFTEScrollBar::TMFTEScrollBar(TMyFormTextEdit* AControl, TMFTEScrollBarKind AKind)
    : FControl(AControl), FKind(AKind), FColor(clBtnHighlight)
{
    FSmoothTimer.setSingleShot(true);
    FSmoothTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FSmoothTimer, &QTimer::timeout, [this] { SmoothTick(); });
    QScrollBar* bar = Bar();
    // The timer is the connections' context: they end with this object.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, &FSmoothTimer,
                     [this](int Action) { HandleScroll(Action); });
    // Wheel and keyboard changes of the bar itself.
    QObject::connect(bar, &QAbstractSlider::valueChanged, &FSmoothTimer, [this](int Value) {
        if (!FSettingBar && Value != FPosition)
            SetPosition(Value);
    });
}

TMFTEScrollBar::~TMFTEScrollBar() = default;

QScrollBar* TMFTEScrollBar::Bar() const
{
    return FKind == sbHorizontal ? FControl->horizontalScrollBar() : FControl->verticalScrollBar();
}

void TMFTEScrollBar::Assign(const TMFTEScrollBar& Source)
{
    FVisible = Source.FVisible;
    FRange = Source.FRange;
    FPosition = Source.FPosition;
    FIncrement = Source.FIncrement;
    FControl->FAutoScroll = false;
    SetVisible(FVisible);
}

// Returns the viewport's length along this bar's axis. With ControlSB false it is corrected for
// the other bar, as if shown (AssumeSB) or hidden. For example, height 300 with a hidden 17-pixel
// bar assumed shown and a frame gives 300 + 1 - 17 = 284.
int TMFTEScrollBar::ClientExtent(bool ControlSB, bool AssumeSB) const
{
    const QSize client = FControl->viewport()->size();
    int extent = FKind == sbVertical ? client.height() : client.width();
    if (ControlSB)
        return extent;
    const int borderAdjust = FControl->frameWidth() > 0 ? 1 : 0;
    const QScrollBar* other = FKind == sbVertical ? FControl->horizontalScrollBar() : FControl->verticalScrollBar();
    const int otherWidth = FControl->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FControl);
    const bool shown = other->isVisibleTo(FControl);
    if (AssumeSB && !shown)
        extent += borderAdjust - otherWidth;
    else if (!AssumeSB && shown)
        extent += otherWidth - borderAdjust;
    return extent;
}

void TMFTEScrollBar::ComputeRange()
{
    const QRect r = FControl->GetDocumentRect();
    ApplyRange(FKind == sbVertical ? r.height() : r.width());
}

void TMFTEScrollBar::ApplyRange(int Value)
{
    // A negative length becomes 0.
    FRange = std::max(0, Value);
    FControl->UpdateScrollBars();
}

void TMFTEScrollBar::SetRange(int Value)
{
    FControl->FAutoScroll = false;
    FScaled = true;
    ApplyRange(Value);
}

void TMFTEScrollBar::Refresh(bool ControlSB, bool AssumeSB)
{
    const int extent = ClientExtent(ControlSB, AssumeSB);
    // The scrollable range is the document length less the visible extent, or 0 when the bar is
    // hidden. A length of 1000 with extent 300 scrolls from 0 to 700, a page being 300.
    FCalcRange = FVisible ? std::max(0, FRange - extent) : 0;
    QScrollBar* bar = Bar();
    FSettingBar = true;
    bar->setRange(0, FCalcRange);
    bar->setPageStep(std::max(1, extent));
    bar->setSingleStep(FIncrement);
    // Shown but disabled while there is nothing to scroll.
    bar->setEnabled(FCalcRange > 0);
    FSettingBar = false;
    FUpdateNeeded = false;
    const int position = FPosition;
    // Setting FPosition to -1 makes SetPosition re-clamp the kept position into the new range and
    // push it to the bar, even when the value is unchanged.
    FPosition = -1;
    SetPosition(position);
    // A page moves 90% of the visible extent (300 gives 270); smooth scrolling sets the line step
    // to a tenth of that, 27.
    FPageIncrement = std::max(1, ClientExtent(true, false) * 9 / 10);
    if (FSmooth)
        FIncrement = std::max(1, FPageIncrement / 10);
}

void TMFTEScrollBar::SetPosition(int Value)
{
    // An unchanged value does nothing, not even an invalidate.
    const int value = std::clamp(Value, 0, FCalcRange);
    if (value == FPosition)
        return;
    FPosition = value;
    QScrollBar* bar = Bar();
    if (bar->value() != value) {
        FSettingBar = true;
        bar->setValue(value);
        FSettingBar = false;
    }
    FControl->InvalidateClient();
}

void TMFTEScrollBar::HandleScroll(int Action)
{
    QScrollBar* bar = Bar();
    int value = FPosition;
    switch (Action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub: {
        using S = QAbstractSlider;
        const bool line = Action == S::SliderSingleStepAdd || Action == S::SliderSingleStepSub;
        const int sign = Action == S::SliderSingleStepAdd || Action == S::SliderPageStepAdd ? 1 : -1;
        if (FSmooth) {
            const int amount = line ? FIncrement : FPageIncrement;
            const int div = line ? FLineDiv : FPageDiv;
            // The move is split into div ticks of amount / div, with the remainder as a last move.
            // With a divisor of 4, a page of 270 gives four ticks of 67, then 2.
            StartSmooth(sign * (amount / div), div, sign * (amount % div));
        } else {
            // Without smoothing, a page moves the full visible extent rather than FPageIncrement.
            value += sign * (line ? FIncrement : ClientExtent(true, false));
            SetPosition(value);
        }
        break;
    }
    case QAbstractSlider::SliderMove:
        // Dragging moves the text only while tracking is on, and the caret is updated along with
        // it.
        if (FTracking) {
            SetPosition(bar->sliderPosition());
            FControl->UpdateCaretPos(false, false, true);
        }
        break;
    case QAbstractSlider::SliderToMinimum:
        SetPosition(0);
        break;
    case QAbstractSlider::SliderToMaximum:
        SetPosition(FCalcRange);
        break;
    default:
        break;
    }
    // The bar applies what it would have done; it takes ours instead.
    FSettingBar = true;
    bar->setSliderPosition(FPosition);
    FSettingBar = false;
}

void TMFTEScrollBar::StartSmooth(int Step, int Count, int Rest)
{
    FSmoothStep = Step;
    FSmoothCount = Count;
    FSmoothRest = Rest;
    FLastStep.invalidate();
    // FLastStep is invalidated so the first tick moves at once.
    SmoothTick();
}

void TMFTEScrollBar::SmoothTick()
{
    // No sleeping on the UI thread: the timer comes back when the delay
    // since the last step has not passed yet.
    if (FLastStep.isValid() && FLastStep.elapsed() < FDelay) {
        FSmoothTimer.start(int(FDelay - FLastStep.elapsed()));
        return;
    }
    int move = 0;
    // Full steps come first, then the remainder as one move; with neither left the scroll ends.
    if (FSmoothCount > 0) {
        move = FSmoothStep;
        --FSmoothCount;
    } else if (FSmoothRest != 0) {
        move = FSmoothRest;
        FSmoothRest = 0;
    } else {
        return;
    }
    FLastStep.start();
    SetPosition(FPosition + move);
    // Shown at once; the text itself has not changed.
    FControl->viewport()->repaint();
    if (FSmoothCount > 0 || FSmoothRest != 0)
        FSmoothTimer.start(FDelay);
}

void TMFTEScrollBar::SetVisible(bool Value)
{
    FVisible = Value;
    if (FKind == sbHorizontal)
        FControl->setHorizontalScrollBarPolicy(Value ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    else
        FControl->setVerticalScrollBarPolicy(Value ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    FControl->UpdateScrollBars();
}

bool TMFTEScrollBar::IsScrollBarVisible() const
{
    // True only when the flag is set and the bar is actually shown.
    return FVisible && Bar()->isVisibleTo(FControl);
}

void TMFTEScrollBar::ChangeBiDiPosition()
{
    if (FKind == sbHorizontal && IsScrollBarVisible())
        SetPosition(FControl->layoutDirection() == Qt::RightToLeft ? FRange : 0);
}

void TMFTEScrollBar::LookChanged()
{
    // Refresh clears FUpdateNeeded.
    FUpdateNeeded = true;
    FControl->UpdateScrollBars();
}

void TMFTEScrollBar::SetButtonSize(int Value)
{
    if (Value != FButtonSize) {
        // Negative sizes become 0; SetThumbSize takes its value unclamped.
        FButtonSize = std::max(0, Value);
        LookChanged();
    }
}

void TMFTEScrollBar::SetSize(int Value)
{
    if (Value != FSize) {
        FSize = std::max(0, Value);
        LookChanged();
    }
}

void TMFTEScrollBar::SetThumbSize(int Value)
{
    if (Value != FThumbSize) {
        FThumbSize = Value;
        LookChanged();
    }
}

void TMFTEScrollBar::SetColor(TColor Value)
{
    if (Value != FColor) {
        FColor = Value;
        // An explicit colour stops following the parent.
        FParentColor = false;
        LookChanged();
    }
}

void TMFTEScrollBar::SetParentColor(bool Value)
{
    if (Value != FParentColor) {
        FParentColor = Value;
        if (Value)
            FColor = clBtnHighlight;
        LookChanged();
    }
}

void TMFTEScrollBar::SetStyle(TMFTEScrollBarStyle Value)
{
    if (Value != FStyle) {
        FStyle = Value;
        LookChanged();
    }
}
