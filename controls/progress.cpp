/*
 * Implements a progress bar that keeps its own range and position beside QProgressBar's, together
 * with the shared progress line. The bar's marquee uses Qt's busy range when StyleServicesEnabled
 * is true; otherwise it runs a timer and paints a moving block itself. While ActiveProgressBar
 * exists, the line forwards percentages 0..100 to that bar. Without one, it draws into a two-pixel
 * image on a child overlay of the target and erases with a colour sampled from that target. A
 * counted line fills in proportion to RelPos, and an endless line moves a segment that wraps
 * around. InitProgress routes the file routines' OnFileStep reports into OneStep.
 */
#include "controls/progress.h"

#include "base/basics_forms.h"
#include "base/file_stuff.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

std::unique_ptr<TProgressLine> ProgressLine;
QPointer<TExtProgressBar> ActiveProgressBar;

void ProgressProcessMessages()
{
    // Guards against re-entry: an event handled inside processEvents may report progress again,
    // and that nested call returns at once instead of starting another nested event loop.
    static bool running = false;
    if (running)
        return;
    running = true;
    QCoreApplication::processEvents();
    running = false;
}

// ---- TExtProgressBar ----------------------------------------------------

TExtProgressBar::TExtProgressBar(QWidget* Parent, bool Use32Bit) : QProgressBar(Parent), F32BitMode(Use32Bit)
{
    // The bar is 150 pixels wide and as tall as the style's scroll bar, and the base widget gets
    // the default 0..100 range with the position at its minimum.
    resize(150, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setTextVisible(false);
    QProgressBar::setRange(FMin, FMax);
    QProgressBar::setValue(FMin);
}

TExtProgressBar::~TExtProgressBar() = default;

void TExtProgressBar::CheckLimit(int32_t Value) const
{
    // In 16-bit mode, SetPosition(70000) throws here before any field changes.
    if (!F32BitMode && (Value < 0 || Value > 65535))
        throw Exception(QStringLiteral("Wert muss zwischen %1 und %2 liegen").arg(0).arg(65535));
}

void TExtProgressBar::SetRange(int32_t NewMin, int32_t NewMax)
{
    if (NewMax < NewMin)
        throw EInvalidOperation(QStringLiteral("Eigenschaft %1 außerhalb des zulässigen Bereichs")
                                    .arg(QStringLiteral("TExtProgressBar")));
    CheckLimit(NewMin);
    CheckLimit(NewMax);
    // When the range is unchanged, the base widget is not touched again.
    if (NewMin == FMin && NewMax == FMax)
        return;
    FMin = NewMin;
    FMax = NewMax;
    // Position 80 with a new range of 0..50 becomes 50.
    FPosition = std::clamp(FPosition, FMin, FMax);
    ApplyRange();
}

void TExtProgressBar::ApplyRange()
{
    // The styled marquee is Qt's busy indicator, range (0,0). FPosition stays recorded, so leaving
    // marquee restores the real range and value.
    if (FMarquee && StyleServicesEnabled()) {
        QProgressBar::setRange(0, 0);
        return;
    }
    QProgressBar::setRange(FMin, FMax);
    QProgressBar::setValue(FPosition);
}

void TExtProgressBar::SetPosition(int32_t Value)
{
    CheckLimit(Value);
    FPosition = std::clamp(Value, FMin, FMax);
    // While the busy indicator shows, only FPosition is updated, because setting a value would not
    // show.
    if (!(FMarquee && StyleServicesEnabled()))
        QProgressBar::setValue(FPosition);
}

void TExtProgressBar::StepIt()
{
    int32_t next = FPosition + FStep;
    // Wraps around. With range 0..100, step 10 and position 95, next is 105, which becomes 0+5=5.
    // The clamp covers steps longer than the range: 95+300 gives 295, clamped to 100.
    if (next > FMax)
        next = FMin + (next - FMax);
    SetPosition(std::clamp(next, FMin, FMax));
}

void TExtProgressBar::StepBy(int32_t Delta)
{
    // Unlike StepIt, this does not wrap: it stops at either end.
    SetPosition(std::clamp(FPosition + Delta, FMin, FMax));
}

void TExtProgressBar::SetOrientation(TProgressBarOrientation Value)
{
    FOrientation = Value;
    setOrientation(Value == pbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TExtProgressBar::SetSmoothReverse(bool Value)
{
    FSmoothReverse = Value;
    setInvertedAppearance(Value);
}

void TExtProgressBar::SetMarquee(bool Value)
{
    FMarquee = Value;
    UpdateMarquee();
}

void TExtProgressBar::SetAnimateMarquee(bool Value)
{
    FAnimate = Value;
    UpdateMarquee();
}

void TExtProgressBar::SetMarqueeInterval(uint32_t Value)
{
    FInterval = Value;
    UpdateMarquee();
}

void TExtProgressBar::SetState(TProgressBarState Value)
{
    if (Value == FState)
        return;
    FState = Value;
    // Starts from the application palette, so going back to normal drops an earlier red or yellow
    // highlight.
    QPalette p = QApplication::palette(this);
    if (Value == pbsError)
        p.setColor(QPalette::Highlight, QColor(Qt::red));
    else if (Value == pbsPaused)
        p.setColor(QPalette::Highlight, QColor(Qt::yellow));
    setPalette(p);
    update();
}

void TExtProgressBar::SetText(const QString& Value)
{
    if (Value == FText)
        return;
    FText = Value;
    update();
}

void TExtProgressBar::UpdateMarquee()
{
    // With styles, only the range switch is needed, and the timer path below is skipped.
    if (StyleServicesEnabled()) {
        ApplyRange();
        return;
    }
    // The timer is created and connected only once. The block starts at the right edge, so the
    // first tick wraps it: for width 150, inner is 148, and the tick moves it to 149 and then to
    // -37. An interval of 0 means 10 ms.
    if (FMarquee && !MarqueeRunning()) {
        if (!FMarqueeTimer) {
            FMarqueeTimer = std::make_unique<QTimer>();
            QObject::connect(FMarqueeTimer.get(), &QTimer::timeout, this, &TExtProgressBar::MarqueeTick);
        }
        FMarqueePos = width() - 2;
        FMarqueeTimer->start(FInterval == 0 ? 10 : static_cast<int>(FInterval));
    } else if (!FMarquee && MarqueeRunning()) {
        // Repainting after the stop lets paintEvent fall back to QProgressBar's own drawing.
        FMarqueeTimer->stop();
        update();
    }
}

void TExtProgressBar::MarqueeTick()
{
    const int32_t inner = width() - 2;
    ++FMarqueePos;
    if (FMarqueePos > inner)
        FMarqueePos = -(inner / 4);
    update();
}

void TExtProgressBar::paintEvent(QPaintEvent* Event)
{
    if (MarqueeRunning()) {
        QPainter painter(this);
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        painter.fillRect(inner, ColorToQColor(clBtnFace));
        // A block that runs past either end is cut at the one-pixel inset.
        painter.setClipRect(inner);
        painter.fillRect(QRect(inner.left() + FMarqueePos, inner.top(), inner.width() / 4, inner.height()),
                         ColorToQColor(clGreen));
    } else {
        QProgressBar::paintEvent(Event);
    }
    // The caption is drawn over either look, bold and centred, at the widget's point size.
    if (FText.isEmpty())
        return;
    QPainter painter(this);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(font().pointSizeF());
    arial.setBold(true);
    painter.setFont(arial);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, FText);
}

// ---- TProgressLine ------------------------------------------------------

// The two-pixel strip laid over the top of the target.
class TProgressOverlay : public QWidget {
public:
    // The overlay ignores the mouse, so clicks reach the target underneath. The image is at least
    // one pixel wide because a zero-width QImage is null.
    explicit TProgressOverlay(QWidget* Target) : QWidget(Target)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(0, 0, Target->width(), 2);
        Strip = QImage(std::max(Target->width(), 1), 2, QImage::Format_RGB32);
        Strip.fill(Qt::transparent);
    }
    QImage Strip;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, Strip);
    }
};

TProgressLine::TProgressLine() : FOldColor(ColorToQColor(clBtnFace)) {}

TProgressLine::~TProgressLine()
{
    // The overlay is a child of the target, so QPointer is already null if the target deleted it,
    // and deleting null does nothing.
    delete FOverlay.data();
}

// The percentage is rounded: 2 of 3 gives 66.67, then 67. At or past the maximum it is 100, and
// with no progress it is 0.
int32_t TProgressLine::RelPos() const
{
    if (FAbsPos >= FMaxValue)
        return 100;
    if (FAbsPos <= 0 || FMaxValue <= 0)
        return 0;
    return static_cast<int32_t>(Round(static_cast<double>(FAbsPos) / FMaxValue * 100.0));
}

void TProgressLine::SetMax(int32_t Value)
{
    // A maximum of zero or less becomes 1. The old line is erased before the scale changes so no
    // pixels from the old length remain.
    if (Value <= 0)
        Value = 1;
    if (Value == FMaxValue)
        return;
    if (!ActiveProgressBar && FMaxValue > 0)
        Erase();
    FMaxValue = Value;
    if (FControl && FAbsPos > 0)
        PaintLine(FAbsPos);
}

void TProgressLine::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    // Repaints only in overlay mode, and only for a line that is neither empty nor complete.
    if (!ActiveProgressBar && FAbsPos > 0 && FAbsPos < FMaxValue)
        Paint();
}

QString TProgressLine::Text() const
{
    // Only the bar has a caption; without a bar the text is empty and SetText does nothing.
    return ActiveProgressBar ? ActiveProgressBar->Text() : QString();
}

void TProgressLine::SetText(const QString& Value)
{
    if (ActiveProgressBar)
        ActiveProgressBar->SetText(Value);
}

void TProgressLine::StartCounted(int32_t MaxValue)
{
    FInfinite = false;
    FMaxValue = std::max(MaxValue, 1);
    FAbsPos = 0;
}

void TProgressLine::StartOnBar(bool ScreenForm)
{
    TExtProgressBar* bar = ActiveProgressBar;
    // Only the window-wide variants reset the bar to 0. The bar always counts 0..100 because
    // PaintLine passes it RelPos, and it runs a marquee for endless lines.
    if (ScreenForm)
        bar->SetPosition(0);
    bar->SetMax(100);
    bar->SetMarquee(FInfinite);
    bar->SetAnimateMarquee(FInfinite);
    bar->setVisible(true);
    ProgressProcessMessages();
}

void TProgressLine::StartOnTarget(QWidget* Control, bool ProcessMessages)
{
    // An overlay belongs to its old target, so it is dropped when the target changes.
    if (FControl != Control) {
        delete FOverlay.data();
        FControl = Control;
    }
    FOldColor = ColorToQColor(clBtnFace);
    if (FControl) {
        // The overlay is hidden and the target repainted synchronously, so the pixel sampled at
        // (2,1) is the target's own background, later used to erase.
        if (FOverlay)
            FOverlay->hide();
        FControl->repaint();
        FOldColor = FControl->grab(QRect(2, 1, 1, 1)).toImage().pixelColor(0, 0);
    }
    Erase();
    if (ProcessMessages)
        ProgressProcessMessages();
}

namespace {

QWidget* ScreenTarget(bool ActiveScreen)
{
    QWidget* form = QApplication::activeWindow();
    // Returns the window itself when asked to or when there is none (then null); otherwise its
    // focused control, which can also be null.
    if (!form || ActiveScreen)
        return form;
    return form->focusWidget();
}

}  // namespace

void TProgressLine::InitLine(bool ActiveScreen, bool ProcessMessages)
{
    FInfinite = true;
    FPosS = FPosE = 0;
    if (ActiveProgressBar)
        StartOnBar(true);
    else
        StartOnTarget(ScreenTarget(ActiveScreen), ProcessMessages);
}

void TProgressLine::InitLine(QWidget* Control, bool ProcessMessages)
{
    FInfinite = true;
    FPosS = FPosE = 0;
    if (ActiveProgressBar)
        StartOnBar(false);
    else
        StartOnTarget(Control, ProcessMessages);
}

void TProgressLine::InitLine(int32_t MaxValue, bool ActiveScreen, bool ProcessMessages)
{
    StartCounted(MaxValue);
    if (ActiveProgressBar)
        StartOnBar(true);
    else
        StartOnTarget(ScreenTarget(ActiveScreen), ProcessMessages);
}

void TProgressLine::InitLine(int32_t MaxValue, QWidget* Control, bool ProcessMessages)
{
    StartCounted(MaxValue);
    if (ActiveProgressBar)
        StartOnBar(false);
    else
        StartOnTarget(Control, ProcessMessages);
}

void TProgressLine::ShowLine(int32_t MaxValue, int32_t AktValue, bool ActiveScreen, bool ProcessMessages)
{
    InitLine(MaxValue, ActiveScreen, ProcessMessages);
    if ((ActiveProgressBar || FControl) && FAbsPos < FMaxValue)
        PaintLine(AktValue);
}

void TProgressLine::ShowLine(int32_t MaxValue, int32_t AktValue, QWidget* Control, bool ProcessMessages)
{
    InitLine(MaxValue, Control, ProcessMessages);
    if ((ActiveProgressBar || FControl) && FAbsPos < FMaxValue)
        PaintLine(AktValue);
}

void TProgressLine::PaintLine(int32_t Pos)
{
    // The old percentage is taken before storing. With maximum 1000, positions 100 and 101 both
    // give 10%, so 101 returns without painting or processing events.
    const int32_t old = RelPos();
    FAbsPos = Pos;
    const int32_t now = RelPos();
    if (now == old)
        return;
    if (ActiveProgressBar) {
        ActiveProgressBar->SetPosition(now);
    } else {
        // Paint only draws the filled part, so a shrinking line must be cleared first.
        if (now < old)
            Erase();
        Paint();
    }
    ProgressProcessMessages();
}

void TProgressLine::OneStep()
{
    if (FInfinite) {
        // Motion for an endless line on the bar comes from the bar's marquee, so this only lets
        // events through.
        if (ActiveProgressBar || !FControl) {
            ProgressProcessMessages();
            return;
        }
        const int32_t l = FControl->width();
        // The segment end moves by 2% of the width and the start trails it by 20%. Width 500 gives
        // step 10 and tail 100. When the end passes 500 it restarts at 10 while the start keeps
        // moving (410, 420 and so on); once the start passes 500 it becomes end minus 100. Widths
        // under 50 give step 0, so the segment does not move.
        const int32_t step = l * 2 / 100;
        FPosE += step;
        if (FPosE > l) {
            FPosE = step;
            FPosS += step;
        } else {
            const int32_t c = FPosE - l * 20 / 100;
            if (FPosE < FPosS) {
                FPosS += step;
                if (FPosS > l)
                    FPosS = c;
            } else {
                FPosS = std::max(c, 0);
            }
        }
        Paint();
        return;
    }
    // Counted steps stop once the maximum is reached.
    if ((ActiveProgressBar || FControl) && FAbsPos < FMaxValue)
        PaintLine(FAbsPos + 1);
}

void TProgressLine::MoveLineBy(int32_t Delta)
{
    // Acts only on an overlay target; with only a bar and no target it does nothing.
    if (!FInfinite && FControl && FAbsPos < FMaxValue)
        PaintLine(FAbsPos + Delta);
}

void TProgressLine::RemoveLine()
{
    if (ActiveProgressBar) {
        ActiveProgressBar->SetPosition(0);
        ActiveProgressBar->SetMarquee(false);
        ActiveProgressBar->SetAnimateMarquee(false);
    } else {
        Erase();
        // Besides erasing, this drops the overlay and the target, so the next Init samples the
        // background again.
        delete FOverlay.data();
        FControl = nullptr;
        FMaxValue = 0;
    }
    ProgressProcessMessages();
}

void TProgressLine::DrawSegment(int32_t From, int32_t To, const QColor& Color)
{
    // Only the image changes here; nothing shows until Flush, and empty or reversed ranges are
    // skipped.
    if (!FOverlay || To <= From)
        return;
    QPainter painter(&FOverlay->Strip);
    painter.fillRect(QRect(From, 0, To - From, 2), Color);
}

void TProgressLine::Flush()
{
    if (FOverlay) {
        // Raised above siblings and repainted synchronously, so the line appears even while a long
        // loop blocks the event loop.
        FOverlay->show();
        FOverlay->raise();
        FOverlay->repaint();
    }
}

void TProgressLine::Erase()
{
    if (!FControl)
        return;
    FMaxLen = FControl->width();
    // A target whose width changed gets a new overlay sized to it.
    if (!FOverlay || FOverlay->Strip.width() != std::max(FMaxLen, 1)) {
        delete FOverlay.data();
        FOverlay = new TProgressOverlay(FControl);
    }
    DrawSegment(0, FMaxLen, FOldColor);
    Flush();
}

void TProgressLine::Paint()
{
    if (!FControl)
        return;
    if (!FOverlay || FControl->width() != FMaxLen)
        Erase();
    const QColor color = ColorToQColor(FColor);
    if (!FInfinite) {
        // For example, 37% of 400 pixels gives 148.
        const int32_t length = std::min(RelPos() * FMaxLen / 100, FControl->width());
        if (length > 0)
            DrawSegment(0, length, color);
    } else if (FPosS != FPosE) {
        // When the end has wrapped behind the start, the segment runs 0..end plus start..right
        // edge, and the gap between them gets the background colour.
        if (FPosE < FPosS) {
            DrawSegment(0, FPosE, color);
            DrawSegment(FPosE, FPosS, FOldColor);
            DrawSegment(FPosS, FMaxLen, color);
        } else {
            if (FPosS > 0)
                DrawSegment(0, FPosS, FOldColor);
            DrawSegment(FPosS, std::min(FPosE, FMaxLen), color);
            if (FPosE < FMaxLen)
                DrawSegment(FPosE, FMaxLen, FOldColor);
        }
    }
    Flush();
}

void InitProgress()
{
    ProgressLine = std::make_unique<TProgressLine>();
    OnFileStep = [] {
        // The line may already be freed when a step arrives, hence the check.
        if (ProgressLine)
            ProgressLine->OneStep();
    };
}

void DoneProgress()
{
    // The callback is removed before the line is destroyed.
    OnFileStep = nullptr;
    ProgressLine.reset();
}
