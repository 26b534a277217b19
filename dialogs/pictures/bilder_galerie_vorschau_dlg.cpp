/*
 * Shows one gallery picture large in a modal window that is made once and reused. Execute gets the
 * form from Instance, and Zeigen asks the TBildInfo for its Tzg stream and decodes it. It then
 * sizes and centres the window on the primary screen and runs it modally. The paint box only draws
 * FImage scaled to its own size. done fades the opacity to zero before ending the modal loop.
 */
#include "dialogs/pictures/bilder_galerie_vorschau_dlg.h"

#include "base/basics_rects.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Made by Instance on first use; FreeInstance, also called by the gallery's IndexFreigeben, frees
// it.
std::unique_ptr<TDlgBilderGalerieVorschau> VorschauForm;

// The paint box: it hands painting to the form.
class TVorschauBox : public QWidget {
public:
    // Forwards every paint to the callback given by the form.
    TVorschauBox(QWidget* Parent, std::function<void(QPainter&)> Paint) : QWidget(Parent), FPaint(std::move(Paint)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FPaint(painter);
    }

private:
    std::function<void(QPainter&)> FPaint;
};

}  // namespace

TDlgBilderGalerieVorschau::TDlgBilderGalerieVorschau(QWidget* Parent)
    : TForm(Parent), PBVorschau(new TVorschauBox(this, [this](QPainter& Painter) { PBVorschauPaint(Painter); }))
{
    setWindowTitle(QStringLiteral("Lumak's Bilder-Galerie - Bildvorschau:"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PBVorschau);
}

TDlgBilderGalerieVorschau::~TDlgBilderGalerieVorschau() = default;

TDlgBilderGalerieVorschau& TDlgBilderGalerieVorschau::Instance()
{
    if (!VorschauForm)
        VorschauForm = std::make_unique<TDlgBilderGalerieVorschau>();
    return *VorschauForm;
}

void TDlgBilderGalerieVorschau::FreeInstance() { VorschauForm.reset(); }

TTzgErrorCode TDlgBilderGalerieVorschau::Execute(TBildInfo& BildInfo) { return Instance().Zeigen(BildInfo); }

TTzgErrorCode TDlgBilderGalerieVorschau::Zeigen(TBildInfo& BildInfo)
{
    TMemoryStream* stream = nullptr;
    // GetTzgStream may download the picture; any error code is handed back and nothing is shown.
    const TTzgErrorCode result = BildInfo.GetTzgStream(stream);
    if (result != hecOK)
        return result;
    // Rewound before decoding, so decoding starts at the stream's first byte.
    stream->SetPosition(0);
    FImage = GPImageFromStream(*stream);
    // A picture that does not decode, or has zero width or height, gives hecDecomprError, which
    // the gallery dialog reports as a load error.
    if (!FImage || FImage->GetWidth() == 0 || FImage->GetHeight() == 0) {
        FImage.reset();
        return hecDecomprError;
    }
    // The state is cleared while the size and position are set, then put back.
    const Qt::WindowStates zustand = windowState();
    setWindowState(Qt::WindowNoState);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Example: a 4000×3000 picture on a 1920×1080 screen must fit 1536×864 and gets 1152×864.
    const TRect client = FitRectAspect(TRect{0, 0, int32_t(FImage->GetWidth()), int32_t(FImage->GetHeight())},
                                       TRect{0, 0, screen.width() * 8 / 10, screen.height() * 8 / 10});
    resize(client.Width(), client.Height());
    move(screen.center() - QPoint(client.Width() / 2, client.Height() / 2));
    setWindowState(zustand);
    // Reset for each showing, since an earlier fade left FClosing set and the opacity at zero.
    FClosing = false;
    setWindowOpacity(1.0);
    ShowModal();
    // Released after each showing, so Image() is null while the window is closed.
    FImage.reset();
    return hecOK;
}

void TDlgBilderGalerieVorschau::PBVorschauPaint(QPainter& Painter)
{
    if (!FImage)
        return;
    TMyGraphics graphics(&Painter, false, true);
    graphics.DrawScaledImage(FImage.get(), TGPRect(0, 0, PBVorschau->width(), PBVorschau->height()));
}

void TDlgBilderGalerieVorschau::done(int Result)
{
    // Closes at once when the tooltip animation effect is off, the window is hidden or a fade is
    // already under way.
    if (!QApplication::isEffectEnabled(Qt::UI_AnimateTooltip) || !isVisible() || FClosing) {
        TForm::done(Result);
        return;
    }
    // Fades out, then ends the modal loop.
    FClosing = true;
    // Parented to the dialog and deleted when it stops; FAnimation, a QPointer, then turns null.
    auto* animation = new QPropertyAnimation(this, "windowOpacity", this);
    animation->setDuration(AnimationMs);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    connect(animation, &QPropertyAnimation::finished, this, [this, Result] { TForm::done(Result); });
    FAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
