#pragma once

// The status window long operations show while they run: one line of text
// and a progress bar, on top of the program's windows, without frame
// controls. While it is shown its bar is the progress line's active bar.

#include "controls/forms.h"

#include <QPointer>

class QPropertyAnimation;
class TExtProgressBar;
class TInfoLabel;
class TLumPanel;

class TFrmStatus : public TForm {
    Q_OBJECT
public:
    explicit TFrmStatus(QWidget* Parent = nullptr);
    ~TFrmStatus() override;

    TLumPanel* PnStatus;
    TExtProgressBar* MyProgressBar;
    TInfoLabel* TxtMsg;

    // An endless line: the bar runs as a marquee (whatever Marquee says).
    void ShowStatus(const QString& Msg, bool Marquee);
    // A counted line of MaxValue steps.
    void ShowStatus(const QString& Msg, int32_t MaxValue);
    void InitProgress(int32_t MaxValue);
    void OneStep();
    // Paints the line at Value, 0 for a negative value.
    void SetValue(int32_t Value);
    void ChangeText(const QString& Msg);
    void Hide(bool NoAnimation = false);

    // Whether showing and hiding are animated now.
    bool Animate() const { return FAnimate; }

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    // The bar stops and progress is painted as a line again.
    void FormHide();

    bool FAnimate = false;
    QPointer<QPropertyAnimation> FAnimation;
};

// The program's status window, which the main window creates.
extern QPointer<TFrmStatus> FrmStatus;
