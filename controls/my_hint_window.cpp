/*
 * Drives one hint window with two timers. FTimer is single-shot and either shows (tmShow) or hides
 * (tmHide) the hint. FWatcher polls every 100 ms and cancels the hint once the cursor is over none
 * of the program's top-level windows. ShowHint records the control and text and starts the show
 * timer; TimerExpired calls Activate, which places the window below the cursor and starts the hide
 * timer. FHintActive marks a hint as just shown, so the next one waits only the short pause.
 */
#include "controls/my_hint_window.h"

#include "controls/texte.h"
#include "drawing/gp_colors.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

std::unique_ptr<TMyHintWindow> MyHintWindow;

namespace {

constexpr int32_t WatchInterval = 100;
// A shape cursor without picture reaches this far below its hot spot.
constexpr int32_t ShapeCursorHeight = 20;
constexpr int HintMargin = 2;

// Hint texts break lines with a carriage return.
QString Lines(const QString& Text)
{
    QString lines = Text;
    // Carriage returns become line feeds, which Qt's text drawing breaks on.
    lines.replace(QChar(13), QChar(10));
    return lines;
}

TForegroundTest& ForegroundTest()
{
    static TForegroundTest test;
    return test;
}

}  // namespace

void SetForegroundTest(TForegroundTest Test) { ForegroundTest() = std::move(Test); }

bool ProgramIsForeground()
{
    // A test set with SetForegroundTest replaces the Qt application-state check.
    if (ForegroundTest())
        return ForegroundTest()();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

int32_t CursorHeightBelowHotSpot(const QCursor& Cursor)
{
    const QPixmap pixmap = Cursor.pixmap();
    if (pixmap.isNull())
        return ShapeCursorHeight;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const int hotY = Cursor.hotSpot().y();
    int last = hotY - 1;
    // Rows are scanned from the hot spot down (from 0 if the hot spot is negative), keeping the
    // last row with any visible pixel. Example: hot spot y 2, last opaque row 15, result 14. With
    // nothing visible, the result is 0.
    for (int y = std::max(hotY, 0); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                last = y;
                break;
            }
    return last - hotY + 1;
}

// The hide pause is five times the application's.
TMyHintWindow::TMyHintWindow(QWidget* Parent)
    : QWidget(Parent, Qt::ToolTip | Qt::FramelessWindowHint),
      FHintColor(ApplicationHintColor),
      FHintHidePause(ApplicationHintHidePause * 5),
      FHintShortPause(ApplicationHintShortPause),
      FHintPause(ApplicationHintPause),
      FHintBgColor(ApplicationHintColor),
      FTimer(new QTimer(this)),
      FWatcher(new QTimer(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerExpired(); });
    // The watcher runs on the UI thread: the window, its timer and the
    // hint control belong to it.
    FWatcher->setInterval(WatchInterval);
    connect(FWatcher, &QTimer::timeout, this, [this] { CheckCursor(); });
    FWatcher->start();
}

TMyHintWindow::~TMyHintWindow()
{
    // The watcher is stopped first, so it cannot fire while the window is being torn down.
    FWatcher->stop();
    Cancel();
}

void TMyHintWindow::ShowHint(QWidget* Control, const QString& Text, TColor BgColor)
{
    // Moving within the same control does not restart the timers.
    if (Control == FHintControl)
        return;
    FHintText = Text;
    FHintBgColor = BgColor == clNone ? FHintColor : BgColor;
    // Right after a hint, the short pause is used. If that pause is 0, the new hint shows at once
    // without hiding the old one.
    const int32_t pause = FHintActive ? FHintShortPause : FHintPause;
    if (!FHintActive || pause != 0) {
        // Saved and restored around Cancel, so the choice of pause still holds when the timer
        // fires.
        const bool active = FHintActive;
        Cancel();
        FHintActive = active;
        FHintControl = Control;
        StartTimer(pause, tmShow);
    } else {
        FHintControl = Control;
        Activate(QCursor::pos());
    }
}

void TMyHintWindow::Activate(const QPoint& CursorPos)
{
    // Cleared first, so a refused activation (no control, or the program not in front) leaves the
    // next hint with the full pause.
    FHintActive = false;
    if (!FHintControl || !ProgramIsForeground())
        return;
    const QScreen* screen = QGuiApplication::screenAt(CursorPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Wraps at the screen's width, or at 10000 when no screen is found.
    const int maxWidth = screen ? screen->geometry().width() : 0;
    const QRect textRect = fontMetrics().boundingRect(QRect(0, 0, maxWidth > 0 ? maxWidth : 10000, 10000),
                                                      Qt::AlignLeft | Qt::TextWordWrap, Lines(FHintText));
    // Placed below the visible part of the control's cursor, so the hint does not cover it.
    const QPoint topLeft(CursorPos.x(), CursorPos.y() + CursorHeightBelowHotSpot(FHintControl->cursor()));
    const QPoint controlTopLeft = FHintControl->mapToGlobal(QPoint(0, 0));
    FHintCursorRect = TRect(controlTopLeft.x(), controlTopLeft.y(), controlTopLeft.x() + FHintControl->width(),
                            controlTopLeft.y() + FHintControl->height());
    // The text plus the margin on each side plus a one-pixel border.
    setGeometry(QRect(topLeft, textRect.size() + QSize(2 * HintMargin + 2, 2 * HintMargin + 2)));
    show();
    update();
    FHintActive = true;
    StartTimer(FHintHidePause, tmHide);
}

void TMyHintWindow::Cancel()
{
    FHintControl = nullptr;
    HideHint();
    StopTimer();
}

void TMyHintWindow::HideHint()
{
    if (isVisible())
        hide();
}

void TMyHintWindow::StartTimer(int32_t Pause, TTimerMode Mode)
{
    StopTimer();
    FTimerMode = Mode;
    FTimer->start(Pause);
}

void TMyHintWindow::StopTimer() { FTimer->stop(); }

void TMyHintWindow::TimerExpired()
{
    StopTimer();
    if (FTimerMode == tmShow)
        Activate(QCursor::pos());
    else
        HideHint();
}

void TMyHintWindow::CheckCursor()
{
    // topLevelAt finds only this application's windows, so the hint is cancelled when the cursor
    // leaves all of them.
    if (FHintControl && !QApplication::topLevelAt(QCursor::pos()))
        Cancel();
}

void TMyHintWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(ColorToARGB(FHintBgColor)));
    painter.setPen(Qt::black);
    // A one-pixel border; the text is inset by the margin plus that border.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect().adjusted(HintMargin + 1, HintMargin + 1, -HintMargin - 1, -HintMargin - 1),
                     Qt::AlignLeft | Qt::TextWordWrap, Lines(FHintText));
}

void InitMyHintWindow()
{
    // Calling this again keeps the existing window.
    if (!MyHintWindow)
        MyHintWindow = std::make_unique<TMyHintWindow>();
}

void DoneMyHintWindow()
{
    MyHintWindow.reset();
}
