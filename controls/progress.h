#pragma once

// Progress of long operations: a progress bar with a caption, state
// colours and a marquee that also runs in the classic look, and the one
// program-wide progress line that drives the status window's bar while it
// is shown and otherwise paints a thin line along the top of a window.

#include "platform/vcl/colors.h"
#include "platform/vcl/vcl_object.h"

#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <cstdint>
#include <memory>

enum TProgressBarState { pbsNormal, pbsError, pbsPaused };
enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TExtProgressBar : public QProgressBar, public TObject {
    Q_OBJECT
public:
    // Use32Bit false keeps the old 16-bit range (0..65535).
    explicit TExtProgressBar(QWidget* Parent = nullptr, bool Use32Bit = true);
    ~TExtProgressBar() override;

    int32_t Min() const { return FMin; }
    void SetMin(int32_t Value) { SetRange(Value, FMax); }
    int32_t Max() const { return FMax; }
    void SetMax(int32_t Value) { SetRange(FMin, Value); }
    // Max below Min raises EInvalidOperation; in the 16-bit range a limit
    // outside 0..65535 raises an error. The old values stay.
    void SetRange(int32_t NewMin, int32_t NewMax);
    int32_t Position() const { return FPosition; }
    void SetPosition(int32_t Value);
    int32_t Step() const { return FStep; }
    void SetStep(int32_t Value) { FStep = Value; }
    void StepIt();
    void StepBy(int32_t Delta);
    TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation Value);
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool Value) { FSmooth = Value; }
    bool SmoothReverse() const { return FSmoothReverse; }
    void SetSmoothReverse(bool Value);
    bool Marquee() const { return FMarquee; }
    void SetMarquee(bool Value);
    bool AnimateMarquee() const { return FAnimate; }
    void SetAnimateMarquee(bool Value);
    uint32_t MarqueeInterval() const { return FInterval; }
    void SetMarqueeInterval(uint32_t Value);
    TProgressBarState State() const { return FState; }
    void SetState(TProgressBarState Value);
    QString Text() const { return FText; }
    void SetText(const QString& Value);

    // The classic marquee block: whether it runs, and its left edge.
    bool MarqueeRunning() const { return FMarqueeTimer && FMarqueeTimer->isActive(); }
    int32_t MarqueePos() const { return FMarqueePos; }
    // One move of the classic block (what its timer does).
    void MarqueeTick();

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void UpdateMarquee();
    void ApplyRange();
    void CheckLimit(int32_t Value) const;

    bool F32BitMode;
    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FPosition = 0;
    int32_t FStep = 10;
    TProgressBarOrientation FOrientation = pbHorizontal;
    bool FSmooth = false;
    bool FSmoothReverse = false;
    bool FMarquee = false;
    bool FAnimate = false;
    uint32_t FInterval = 0;
    TProgressBarState FState = pbsNormal;
    QString FText;
    std::unique_ptr<QTimer> FMarqueeTimer;
    int32_t FMarqueePos = 0;
};

class TProgressOverlay;

class TProgressLine : public TObject {
public:
    TProgressLine();
    ~TProgressLine() override;

    int32_t AbsPos() const { return FAbsPos; }
    int32_t RelPos() const;
    int32_t Max() const { return FMaxValue; }
    void SetMax(int32_t Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    QString Text() const;
    void SetText(const QString& Value);

    // Endless lines on the active window (or its focused control) or on a
    // control.
    void InitLine(bool ActiveScreen, bool ProcessMessages);
    void InitLine(QWidget* Control, bool ProcessMessages);
    // Counted lines of MaxValue steps (1 when MaxValue <= 0).
    void InitLine(int32_t MaxValue, bool ActiveScreen, bool ProcessMessages);
    void InitLine(int32_t MaxValue, QWidget* Control, bool ProcessMessages);
    void ShowLine(int32_t MaxValue, int32_t AktValue, bool ActiveScreen, bool ProcessMessages);
    void ShowLine(int32_t MaxValue, int32_t AktValue, QWidget* Control, bool ProcessMessages);
    // Repaints (and lets events through) only when the percentage changed.
    void PaintLine(int32_t Pos);
    void OneStep();
    void MoveLineBy(int32_t Delta);
    void RemoveLine();

    // The window painted into, or null; the sampled background colour.
    QWidget* Target() const { return FControl; }
    QColor OldColor() const { return FOldColor; }
    bool Infinite() const { return FInfinite; }
    int32_t SegmentStart() const { return FPosS; }
    int32_t SegmentEnd() const { return FPosE; }

private:
    void StartCounted(int32_t MaxValue);
    void StartOnBar(bool ScreenForm);
    void StartOnTarget(QWidget* Control, bool ProcessMessages);
    void Erase();
    void Paint();
    void DrawSegment(int32_t From, int32_t To, const QColor& Color);
    void Flush();

    int32_t FAbsPos = 0;
    TColor FColor = clRed;
    QColor FOldColor;
    int32_t FMaxValue = 1;
    QPointer<QWidget> FControl;
    int32_t FMaxLen = 0;
    bool FInfinite = false;
    int32_t FPosS = 0;
    int32_t FPosE = 0;
    QPointer<TProgressOverlay> FOverlay;
};

// Lets pending events through, once at a time.
void ProgressProcessMessages();

extern std::unique_ptr<TProgressLine> ProgressLine;
extern QPointer<TExtProgressBar> ActiveProgressBar;

// The "Progress" start-up unit: creates the progress line and hands the
// file routines' step reports to it; the shutdown frees it.
void InitProgress();
void DoneProgress();
