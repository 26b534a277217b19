/*
 * Splash form held by SplashForm and reached through FrmWillkommen. ShowFrmWillkommen makes and
 * centres it once, HideFrmWillkommen hides it through DoHide but keeps it, and FreeFrmWillkommen
 * clears the pointer and destroys it. One FAnimation runs at a time; each new one deletes the
 * previous.
 */
#include "dialogs/common/frm_willkommen.h"

#include "dialogs/common/splash_picture.h"

#include "platform/gdiplus/gp_bitmap.h"

#include <QApplication>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

constexpr int ClientWidth = 600;
constexpr int ClientHeight = 420;

std::unique_ptr<TFrmWillkommen> SplashForm;

}  // namespace

TFrmWillkommen* FrmWillkommen = nullptr;

TFrmWillkommen::TFrmWillkommen(QWidget* Parent) : QDialog(Parent)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(ClientWidth, ClientHeight);

    FGraphic = LoadSplashPicture();
    PaintBox1 = new TPicturePaintBox(this);
    PaintBox1->setGeometry(0, 0, ClientWidth, ClientHeight);
    PaintBox1->SetGraphic(FGraphic.get());
    // The thin border of a frameless popup.
    PaintBox1->SetFramed(true);

    LbVersion = CreateVersionLabel(this);
    LbCopyright = CreateNoticeLabel(this, 346);
}

TFrmWillkommen::~TFrmWillkommen() = default;

bool TFrmWillkommen::Animated()
{
    return QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
}

void TFrmWillkommen::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A finished fade leaves the opacity at 0; without this reset a form shown again would stay
    // invisible.
    setWindowOpacity(1.0);
    if (!Animated())
        return;
    // Opens from its centre.
    const QRect target = geometry();
    delete FAnimation;
    FAnimation = new QPropertyAnimation(this, "geometry", this);
    FAnimation->setDuration(AnimationMs);
    // Grows from a 1×1 rectangle at the centre to the full geometry.
    FAnimation->setStartValue(QRect(target.center(), QSize(1, 1)));
    FAnimation->setEndValue(target);
    FAnimation->start();
}

void TFrmWillkommen::DoHide()
{
    if (!isVisible())
        return;
    if (!Animated()) {
        hide();
        return;
    }
    delete FAnimation;
    FAnimation = new QPropertyAnimation(this, "windowOpacity", this);
    FAnimation->setDuration(AnimationMs);
    FAnimation->setStartValue(1.0);
    FAnimation->setEndValue(0.0);
    // Hidden only when the fade ends; the form itself stays until freed.
    connect(FAnimation, &QPropertyAnimation::finished, this, &QWidget::hide);
    FAnimation->start();
}

void ShowFrmWillkommen()
{
    // Also does nothing while a hidden form still exists.
    if (SplashForm)
        return;
    SplashForm = std::make_unique<TFrmWillkommen>();
    FrmWillkommen = SplashForm.get();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        SplashForm->move(screen->availableGeometry().center() - SplashForm->rect().center());
    SplashForm->show();
}

void HideFrmWillkommen()
{
    if (FrmWillkommen)
        FrmWillkommen->DoHide();
}

void FreeFrmWillkommen()
{
    // Cleared before the form is destroyed, so FrmWillkommen never points at a destroyed form.
    FrmWillkommen = nullptr;
    SplashForm.reset();
}
