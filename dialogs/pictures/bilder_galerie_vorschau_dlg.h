#pragma once

// One gallery picture shown large: the window's client area takes the
// largest size of the picture's aspect that fits into 80 % of the screen,
// centred on it; it fades out when it closes while the system animates
// tooltips.

#include "controls/forms.h"
#include "output/online/bilder_galerie.h"
#include "platform/gdiplus/gp_image.h"

#include <QPointer>
#include <QPropertyAnimation>

#include <memory>

class QPainter;

class TDlgBilderGalerieVorschau : public TForm {
    Q_OBJECT
public:
    explicit TDlgBilderGalerieVorschau(QWidget* Parent = nullptr);
    ~TDlgBilderGalerieVorschau() override;

    // The fade-out's length.
    static constexpr int AnimationMs = 200;

    // Shows the picture, downloading it when it is not there yet; the
    // download's result (the window shows only after hecOK).
    static TTzgErrorCode Execute(TBildInfo& BildInfo);
    // The form of the run, made on first use.
    static TDlgBilderGalerieVorschau& Instance();
    static void FreeInstance();

    // The picture shown; null while the form is closed.
    const TGPImage* Image() const { return FImage.get(); }

    QWidget* PBVorschau;

    void done(int Result) override;

private:
    TTzgErrorCode Zeigen(TBildInfo& BildInfo);
    void PBVorschauPaint(QPainter& Painter);

    std::unique_ptr<TGPImage> FImage;
    bool FClosing = false;
    QPointer<QPropertyAnimation> FAnimation;
};
