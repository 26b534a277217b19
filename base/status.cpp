/*
 * A frameless, always-on-top tool window that shows one message line and a progress bar during
 * long operations. ShowStatus shows the window and makes its bar the global ActiveProgressBar,
 * with either a marquee line or a counted one. InitProgress, OneStep, SetValue and ChangeText then
 * drive the line through ProgressLine or change the text. Hide ends the display and fades the
 * window out when tooltip animation is enabled. Every way of hiding runs FormHide, which stops the
 * bar and releases ActiveProgressBar.
 */
#include "base/status.h"

#include "base/basics_forms.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/progress.h"

#include <QApplication>
#include <QPainter>
#include <QPropertyAnimation>

// A guarded pointer: it becomes null when the window is destroyed, so callers can test it before
// use.
QPointer<TFrmStatus> FrmStatus;

TFrmStatus::TFrmStatus(QWidget* Parent) : TForm(Parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Status ..."));
    setFixedSize(441, 92);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);

    PnStatus = new TLumPanel(this);
    PnStatus->setGeometry(4, 4, 433, 84);
    PnStatus->SetBevelInner(bvLowered);
    TxtMsg = new TInfoLabel(PnStatus);
    TxtMsg->setGeometry(8, 16, 417, 15);
    TxtMsg->SetAlignment(taCenter);
    TxtMsg->SetTransparent(true);
    MyProgressBar = new TExtProgressBar(PnStatus);
    MyProgressBar->setGeometry(72, 48, 289, 17);
    MyProgressBar->SetAnimateMarquee(true);
    PositionForm(*this, poScreenCenter);
}

TFrmStatus::~TFrmStatus()
{
    // Leaves no global reference to a bar that is destroyed together with this window.
    if (ActiveProgressBar == MyProgressBar)
        ActiveProgressBar = nullptr;
}

// The flag is ignored, and the line always starts as a marquee. The caption is set and messages
// are processed before the window is shown.
void TFrmStatus::ShowStatus(const QString& Msg, bool)
{
    TxtMsg->SetCaption(Msg);
    ProgressProcessMessages();
    show();
    ActiveProgressBar = MyProgressBar;
    if (ProgressLine)
        ProgressLine->InitLine(true, true);
}

void TFrmStatus::ShowStatus(const QString& Msg, int32_t MaxValue)
{
    TxtMsg->SetCaption(Msg);
    ProgressProcessMessages();
    // The bar becomes active before the line is set up with MaxValue, whereas the marquee variant
    // shows the window first.
    ActiveProgressBar = MyProgressBar;
    InitProgress(MaxValue);
    show();
}

void TFrmStatus::InitProgress(int32_t MaxValue)
{
    if (ProgressLine)
        ProgressLine->InitLine(MaxValue, true, true);
}

void TFrmStatus::OneStep()
{
    if (ProgressLine)
        ProgressLine->OneStep();
}

void TFrmStatus::SetValue(int32_t Value)
{
    // Negative values are clamped, so -3 paints the line at 0.
    if (ProgressLine)
        ProgressLine->PaintLine(std::max(Value, 0));
}

void TFrmStatus::ChangeText(const QString& Msg)
{
    TxtMsg->SetCaption(Msg);
    ProgressProcessMessages();
}

void TFrmStatus::Hide(bool NoAnimation)
{
    MyProgressBar->SetText(QString());
    // NoAnimation stays in force until the next showEvent reads the setting again.
    if (NoAnimation)
        FAnimate = false;
    if (!FAnimate || !isVisible()) {
        hide();
        return;
    }
    // The bar stops at once, not after the fade; the hide() at the end of the fade runs FormHide a
    // second time through hideEvent.
    FormHide();
    // A fade that is still running is deleted and replaced. Once an animation has deleted itself,
    // the QPointer is null and this delete does nothing.
    delete FAnimation.data();
    FAnimation = new QPropertyAnimation(this, "windowOpacity", this);
    FAnimation->setDuration(200);
    FAnimation->setStartValue(1.0);
    FAnimation->setEndValue(0.0);
    connect(FAnimation, &QPropertyAnimation::finished, this, [this] {
        hide();
        // Opacity is restored so that the next show is not invisible when animations are off at
        // that time.
        setWindowOpacity(1.0);
    });
    FAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFrmStatus::FormHide()
{
    MyProgressBar->SetMarquee(false);
    MyProgressBar->SetAnimateMarquee(false);
    MyProgressBar->SetPosition(0);
    if (ActiveProgressBar == MyProgressBar)
        ActiveProgressBar = nullptr;
}

void TFrmStatus::showEvent(QShowEvent* Event)
{
    TForm::showEvent(Event);
    // Read at every show, so a change of the system setting applies to the next show and to the
    // matching Hide.
    FAnimate = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    if (!FAnimate)
        return;
    delete FAnimation.data();
    FAnimation = new QPropertyAnimation(this, "windowOpacity", this);
    FAnimation->setDuration(200);
    FAnimation->setStartValue(0.0);
    FAnimation->setEndValue(1.0);
    FAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFrmStatus::hideEvent(QHideEvent* Event)
{
    TForm::hideEvent(Event);
    FormHide();
}

void TFrmStatus::paintEvent(QPaintEvent*)
{
    // The thin frame of the window.
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(clBtnFace));
    painter.setPen(ColorToQColor(clBtnShadow));
    // Shrunk by one pixel so that the right and bottom edges of the frame fall inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
