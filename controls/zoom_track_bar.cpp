/*
 * Wraps a platform slider in a panel and reports its moves as class-library scroll codes through
 * OnScroll. User actions flow SliderAction or SliderReleased → UserScroll → DoScroll. SetPosition
 * blocks the slider's signals and sends a single scEndScroll. LayoutTrackBar sizes the slider from
 * the thumb thickness and the tick side, leaving the rest of the panel for labels. PaintLabels
 * places those labels at the pixel where the style draws each tick value.
 */
#include "controls/zoom_track_bar.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStylePainter>

// The platform slider; it tells where it shows a value and can hide its
// thumb.
class TTrackBarSlider : public QSlider {
public:
    explicit TTrackBarSlider(QWidget* Parent) : QSlider(Qt::Horizontal, Parent) {}

    bool ThumbVisible = true;

    // The centre of the thumb at Value, along the slider; the style draws
    // the tick of that value there.
    int HandleCentre(int Value) const
    {
        // Setting both position and value to Value makes the style compute the handle rectangle as
        // if the thumb stood there.
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.sliderPosition = Value;
        option.sliderValue = Value;
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        return orientation() == Qt::Horizontal ? handle.left() + handle.width() / 2
                                               : handle.top() + handle.height() / 2;
    }

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        if (ThumbVisible) {
            QSlider::paintEvent(Event);
            return;
        }
        // With the thumb hidden, only the groove and the tick marks are drawn.
        QStylePainter painter(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
        painter.drawComplexControl(QStyle::CC_Slider, option);
    }
};

TZoomTrackBar::TZoomTrackBar(QWidget* Parent) : TCustomLumPanel(Parent), FTrackBar(new TTrackBarSlider(this))
{
    SetParentBackground(true);
    // Defaults: range 0–100, ticks every 20, arrow step 10, page step 20.
    FTrackBar->setRange(0, 100);
    FTrackBar->setTickInterval(20);
    FTrackBar->setSingleStep(10);
    FTrackBar->setPageStep(20);
    UpdateTicks();
    // When actionTriggered fires, Qt has already moved sliderPosition but not yet the value. That
    // is why UserScroll reads sliderPosition.
    connect(FTrackBar, &QAbstractSlider::actionTriggered, this, [this](int Action) { SliderAction(Action); });
    connect(FTrackBar, &QAbstractSlider::sliderReleased, this, [this] { SliderReleased(); });
    LayoutTrackBar();
}

TZoomTrackBar::~TZoomTrackBar() = default;

QSlider* TZoomTrackBar::TrackBar() const
{
    return FTrackBar;
}

void TZoomTrackBar::SetLabels(const TStringList& Value)
{
    FLabels.Assign(Value);
    update();
}

void TZoomTrackBar::SetLabelsVisible(bool Value)
{
    if (Value == FLabelsVisible)
        return;
    FLabelsVisible = Value;
    update();
}

int32_t TZoomTrackBar::Min() const
{
    return FTrackBar->minimum();
}

void TZoomTrackBar::SetMin(int32_t Value)
{
    // Signals are blocked so the value clamp that a new range can cause reaches no listener and
    // raises no OnScroll.
    const QSignalBlocker blocker(FTrackBar);
    FTrackBar->setMinimum(Value);
    update();
}

int32_t TZoomTrackBar::Max() const
{
    return FTrackBar->maximum();
}

void TZoomTrackBar::SetMax(int32_t Value)
{
    const QSignalBlocker blocker(FTrackBar);
    FTrackBar->setMaximum(Value);
    update();
}

int32_t TZoomTrackBar::Frequency() const
{
    return FTrackBar->tickInterval();
}

void TZoomTrackBar::SetFrequency(int32_t Value)
{
    FTrackBar->setTickInterval(Value);
    update();
}

int32_t TZoomTrackBar::Position() const
{
    return FTrackBar->value();
}

void TZoomTrackBar::SetPosition(int32_t Value)
{
    // The comparison uses the unclamped request. With range 0–100 and the value at 100,
    // SetPosition(150) still goes on, sets 100 and reports scEndScroll with 100.
    if (FTrackBar->value() == Value)
        return;
    const QSignalBlocker blocker(FTrackBar);
    FTrackBar->setValue(Value);
    int32_t pos = FTrackBar->value();
    // The handler sees the clamped value and may change it; its answer is then applied, and the
    // slider clamps it again.
    DoScroll(scEndScroll, pos);
    FTrackBar->setValue(pos);
}

int32_t TZoomTrackBar::LineSize() const
{
    return FTrackBar->singleStep();
}

void TZoomTrackBar::SetLineSize(int32_t Value)
{
    FTrackBar->setSingleStep(Value);
}

int32_t TZoomTrackBar::PageSize() const
{
    return FTrackBar->pageStep();
}

void TZoomTrackBar::SetPageSize(int32_t Value)
{
    FTrackBar->setPageStep(Value);
}

void TZoomTrackBar::SetOrientation(TTrackBarOrientation Value)
{
    FOrientation = Value;
    FTrackBar->setOrientation(Value == trHorizontal ? Qt::Horizontal : Qt::Vertical);
    // The minimum stands at the top of a vertical slider.
    FTrackBar->setInvertedAppearance(Value == trVertical);
    UpdateTicks();
    LayoutTrackBar();
}

void TZoomTrackBar::SetTickMarks(TTickMark Value)
{
    FTickMarks = Value;
    UpdateTicks();
    LayoutTrackBar();
}

void TZoomTrackBar::SetTickStyle(TTickStyle Value)
{
    FTickStyle = Value;
    UpdateTicks();
    update();
}

int32_t TZoomTrackBar::ThumbLength()
{
    // Reading this also re-lays the slider. A negative FThumbLength means the style's thumb
    // thickness is used.
    LayoutTrackBar();
    if (FThumbLength >= 0)
        return FThumbLength;
    QStyleOptionSlider option;
    option.initFrom(FTrackBar);
    option.orientation = FTrackBar->orientation();
    return FTrackBar->style()->pixelMetric(QStyle::PM_SliderControlThickness, &option, FTrackBar);
}

void TZoomTrackBar::SetThumbLength(int32_t Value)
{
    FThumbLength = Value;
    LayoutTrackBar();
}

void TZoomTrackBar::SetSliderVisible(bool Value)
{
    FSliderVisible = Value;
    FTrackBar->ThumbVisible = Value;
    FTrackBar->update();
}

void TZoomTrackBar::SetEnabled(bool Value)
{
    TCustomLumPanel::SetEnabled(Value);
    FTrackBar->setEnabled(Value);
    update();
}

void TZoomTrackBar::UpdateTicks()
{
    QSlider::TickPosition ticks = QSlider::NoTicks;
    // With tsNone, the slider shows no ticks whatever FTickMarks says.
    if (FTickStyle != tsNone) {
        switch (FTickMarks) {
        case tmBottomRight:
            ticks = QSlider::TicksBelow;
            break;
        case tmTopLeft:
            ticks = QSlider::TicksAbove;
            break;
        case tmBoth:
            ticks = QSlider::TicksBothSides;
            break;
        }
    }
    FTrackBar->setTickPosition(ticks);
}

void TZoomTrackBar::LayoutTrackBar()
{
    int thumb = FThumbLength;
    if (thumb < 0) {
        QStyleOptionSlider option;
        option.initFrom(FTrackBar);
        option.orientation = FTrackBar->orientation();
        thumb = FTrackBar->style()->pixelMetric(QStyle::PM_SliderControlThickness, &option, FTrackBar);
    }
    const TRect r = GetInnerRect();
    // TRect's Right and Bottom are exclusive, so their differences are the width and height.
    const QRect inner(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    if (FOrientation == trHorizontal) {
        static constexpr int Margin[] = {7, 10, 15};
        // The margin is picked by FTickMarks' value. With a thumb of 20 and a margin of 10, the
        // slider is 30 pixels high.
        const int h = thumb + Margin[FTickMarks];
        // For top/left ticks the slider sits at the far edge of the inner rectangle (bottom()+1 is
        // its exclusive edge), leaving room for labels before it.
        if (FTickMarks == tmTopLeft)
            FTrackBar->setGeometry(inner.left(), inner.bottom() + 1 - h, inner.width(), h);
        else
            FTrackBar->setGeometry(inner.left(), inner.top(), inner.width(), h);
    } else {
        static constexpr int Margin[] = {9, 12, 15};
        const int w = thumb + Margin[FTickMarks];
        if (FTickMarks == tmTopLeft)
            FTrackBar->setGeometry(inner.right() + 1 - w, inner.top(), w, inner.height());
        else
            FTrackBar->setGeometry(inner.left(), inner.top(), w, inner.height());
    }
    update();
}

void TZoomTrackBar::resizeEvent(QResizeEvent* Event)
{
    TCustomLumPanel::resizeEvent(Event);
    LayoutTrackBar();
}

void TZoomTrackBar::DoScroll(TScrollCode ScrollCode, int32_t& ScrollPos)
{
    if (OnScroll)
        OnScroll(this, ScrollCode, ScrollPos);
}

void TZoomTrackBar::SliderAction(int Action)
{
    TScrollCode code;
    switch (Action) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = scLineDown;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = scLineUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = scPageDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = scPageUp;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = scTop;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = scBottom;
        break;
    case QAbstractSlider::SliderMove:
        code = scTrack;
        break;
    default:
        return;
    }
    UserScroll(code);
    // A drag ends when the thumb is released; every other move is one step.
    if (code != scTrack || !FTrackBar->isSliderDown())
        UserScroll(scEndScroll);
}

void TZoomTrackBar::SliderReleased()
{
    UserScroll(scPosition);
    UserScroll(scEndScroll);
}

void TZoomTrackBar::UserScroll(TScrollCode ScrollCode)
{
    // The slider's position stays where the user put it, whatever the
    // handler answers.
    int32_t pos = FTrackBar->sliderPosition();
    {
        const QSignalBlocker blocker(FTrackBar);
        FTrackBar->setValue(pos);
    }
    DoScroll(ScrollCode, pos);
}

int TZoomTrackBar::ValuePixel(int32_t Value) const
{
    const int centre = FTrackBar->HandleCentre(Value);
    // HandleCentre is relative to the slider, so the slider's offset in the panel is added.
    return FOrientation == trHorizontal ? FTrackBar->x() + centre : FTrackBar->y() + centre;
}

void TZoomTrackBar::paintEvent(QPaintEvent* Event)
{
    TCustomLumPanel::paintEvent(Event);
    if (!FLabelsVisible)
        return;
    QPainter canvas(this);
    canvas.setFont(font());
    PaintLabels(canvas);
}

void TZoomTrackBar::PaintLabels(QPainter& Canvas)
{
    const int32_t frequency = Frequency();
    // Without labels, each tick value is numbered; for example, range 0–100 with frequency 20
    // gives 0, 20, 40, 60, 80 and 100. The int64 loop variable keeps value + frequency from
    // overflowing near the int32 limit. A frequency of zero or less labels Min only, which avoids
    // an endless loop.
    if (FLabels.Count() == 0) {
        if (frequency <= 0) {
            PaintLabel(Canvas, QString::number(Min()), ValuePixel(Min()));
            return;
        }
        for (int64_t value = Min(); value <= Max(); value += frequency)
            PaintLabel(Canvas, QString::number(value), ValuePixel(static_cast<int32_t>(value)));
        return;
    }
    // Label k belongs to Min + k·frequency, and an empty text leaves its slot blank. For example,
    // Min 0, frequency 25 and labels "a", "", "c" put "a" at 0, nothing at 25 and "c" at 50. With
    // a frequency of zero or less, only the first label is shown.
    for (int k = 0; k < FLabels.Count(); ++k) {
        const int64_t value = int64_t(Min()) + int64_t(k) * frequency;
        if (value > Max() || (k > 0 && frequency <= 0))
            break;
        if (!FLabels[k].isEmpty())
            PaintLabel(Canvas, FLabels[k], ValuePixel(static_cast<int32_t>(value)));
    }
}

void TZoomTrackBar::PaintLabel(QPainter& Canvas, const QString& Text, int Pos)
{
    const QFontMetrics metrics(Canvas.font());
    const int bw = BorderWidth();
    const int w = metrics.horizontalAdvance(Text);
    const int h = metrics.height();
    const QRect bar = FTrackBar->geometry();
    QRect r;
    if (FOrientation == trHorizontal) {
        int x = Pos;
        // The text is centred on Pos. If that would cross an edge, it is set two pixels inside the
        // border instead, measured against the slider's width.
        int left = x - w / 2;
        if (x - w / 2 < 0) {
            left = bw + 2;
        } else if (x + w / 2 > bar.width() - bw) {
            left = bar.width() - bw - 2 - w;
        }
        // Labels go on the tick side: above or left for top/left ticks, otherwise below or right.
        const int top = FTickMarks == tmTopLeft ? bar.top() - h : bar.bottom() + 1;
        r = QRect(left, top, w, h);
    } else {
        const int top = Pos - h / 2;
        const int left = FTickMarks == tmTopLeft ? bar.left() - w : bar.right() + 1;
        r = QRect(left, top, w, h);
    }
    if (Enabled()) {
        Canvas.setPen(palette().color(QPalette::WindowText));
        Canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    } else {
        // Disabled text is drawn embossed: a highlight copy one pixel down-right, then the shadow
        // colour on top.
        Canvas.setPen(ColorToQColor(clBtnHighlight));
        Canvas.drawText(r.translated(1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
        Canvas.setPen(ColorToQColor(clBtnShadow));
        Canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    }
}
