#pragma once

// A hint window that code drives itself: a control asks it to show a text
// for that control, and the window follows the usual hint timing (wait,
// show below the cursor, hide after a while, switch quickly to a
// neighbouring hint). Frames explain the parts of one control with it as
// the mouse moves over them. One instance serves the whole program.

#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

enum TTimerMode { tmShow, tmHide };

// Whether the program is the foreground application; tests replace it.
using TForegroundTest = std::function<bool()>;
void SetForegroundTest(TForegroundTest Test);
bool ProgramIsForeground();

// How far the cursor's picture reaches below its hot spot: the rows of
// its pixmap below the hot spot up to the last that is not fully
// transparent; 20 for a shape cursor without pixmap.
int32_t CursorHeightBelowHotSpot(const QCursor& Cursor);

class TMyHintWindow : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TMyHintWindow(QWidget* Parent = nullptr);
    ~TMyHintWindow() override;

    // Text for Control, on BgColor (clNone: the application's hint
    // colour). The same control again changes nothing.
    void ShowHint(QWidget* Control, const QString& Text, TColor BgColor);
    // Shows the pending hint below CursorPos now.
    void Activate(const QPoint& CursorPos);
    // Forgets the hint control, hides and stops the timer.
    void Cancel();
    void HideHint();

    // What the timer does when it fires; the watcher's test.
    void TimerExpired();
    void CheckCursor();

    bool HintActive() const { return FHintActive; }
    QWidget* HintControl() const { return FHintControl; }
    const QString& HintText() const { return FHintText; }
    TColor HintColor() const { return FHintBgColor; }
    const TRect& HintCursorRect() const { return FHintCursorRect; }
    int32_t HintPause() const { return FHintPause; }
    int32_t HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int32_t Value) { FHintShortPause = Value; }
    int32_t HintHidePause() const { return FHintHidePause; }
    TTimerMode TimerMode() const { return FTimerMode; }
    QTimer* Timer() const { return FTimer; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void StartTimer(int32_t Pause, TTimerMode Mode);
    void StopTimer();

    bool FHintActive = false;
    TColor FHintColor;
    QPointer<QWidget> FHintControl;
    TRect FHintCursorRect;
    int32_t FHintHidePause;
    int32_t FHintShortPause;
    QString FHintText;
    int32_t FHintPause;
    TTimerMode FTimerMode = tmShow;
    TColor FHintBgColor;
    QTimer* FTimer;
    QTimer* FWatcher;
};

// The program's hint window, made by InitMyHintWindow.
extern std::unique_ptr<TMyHintWindow> MyHintWindow;
void InitMyHintWindow();
void DoneMyHintWindow();
