/*
 * Shows one file's picture enlarged in a frameless window from which the file can be chosen. A
 * single window is made on first use, kept in ZoomForm and freed only by FreeDlgOpenFileZoom.
 * Execute calls Vorbereiten, which loads the picture (for a layout through LayoutVorschauHook),
 * sizes the window with FensterGroesse and centres it, then runs it modally. When animation is
 * enabled, showEvent grows the window from its centre and done shrinks it back before ending the
 * modal loop.
 */
#include "dialogs/open_file/dlg_open_file_zoom.h"

#include "drawing/gp_pictures.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/modal_result.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

std::function<std::unique_ptr<TGPImage>(const QString& FileName)> LayoutVorschauHook;

namespace {

std::unique_ptr<TDlgOpenFileZoom> ZoomForm;

bool Animated()
{
    // The system's tooltip-animation setting decides whether the window animates.
    return QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
}

class TZoomBox : public QWidget {
public:
    TZoomBox(QWidget* Parent, std::function<void(QPainter&)> Paint) : QWidget(Parent), FPaint(std::move(Paint)) {}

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

TDlgOpenFileZoom::TDlgOpenFileZoom(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setWindowFlag(Qt::NoDropShadowWindowHint, false);
    PaintBox1 = new TZoomBox(this, [this](QPainter& Painter) { PaintBox1Paint(Painter); });
    BtnSelect = new QPushButton(this);
    BtnSelect->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtnSelect->setFixedSize(24, 24);
    BtnClose = new QPushButton(this);
    BtnClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    BtnClose->setFixedSize(24, 24);
    connect(BtnSelect, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Room for the picture is three quarters of the primary screen minus the 8-pixel border; 1920
    // × 1080 gives 1432 × 802.
    FMaxWidth = screen.width() * 3 / 4 - 8;
    FMaxheight = screen.height() * 3 / 4 - 8;
}

TDlgOpenFileZoom::~TDlgOpenFileZoom() = default;

TDlgOpenFileZoom& TDlgOpenFileZoom::Instance()
{
    if (!ZoomForm)
        ZoomForm = std::make_unique<TDlgOpenFileZoom>();
    return *ZoomForm;
}

void FreeDlgOpenFileZoom()
{
    ZoomForm.reset();
}

bool TDlgOpenFileZoom::Execute(const QString& Filename, bool Layout)
{
    TDlgOpenFileZoom& form = Instance();
    if (!form.Vorbereiten(Filename, Layout))
        return false;
    return form.exec() == mrYes;
}

QSize TDlgOpenFileZoom::FensterGroesse(int32_t Width, int32_t Height, int32_t MaxWidth, int32_t MaxHeight)
{
    const TGPRectF fit = FitRectFAspect(MakeRectF(0, 0, float(Width), float(Height)),
                                        MakeRectF(0, 0, float(MaxWidth), float(MaxHeight)));
    // Pictures that would be enlarged more than 1.5 times are shown at 1.5 times instead. Example:
    // 100 × 80 within 1432 × 802 fits at about 10 times, so it becomes 158 × 128; being under 300
    // high, it is stretched to 370 × 300.
    if (fit.Width / float(Width) > 1.5f) {
        int64_t w = Round(1.5 * Width) + 8;
        int64_t h = Round(1.5 * Height) + 8;
        if (h < 300) {
            w = Round(double(w) * 300.0 / double(h));
            h = 300;
        } else if (w < 400) {
            h = Round(double(h) * 400.0 / double(w));
            w = 400;
        }
        return QSize(int(w), int(h));
    }
    // Example: 2000 × 1000 fits as 1432 × 716, giving a window of 1440 × 724.
    return QSize(int(Round(fit.Width)) + 8, int(Round(fit.Height)) + 8);
}

bool TDlgOpenFileZoom::Vorbereiten(const QString& Filename, bool Layout)
{
    // Cleared first, so a failed load leaves no picture from the previous file.
    FImage.reset();
    FFilename = Filename;
    try {
        if (Layout) {
            if (LayoutVorschauHook)
                FImage = LayoutVorschauHook(Filename);
        } else {
            std::unique_ptr<TGPBitmap> bitmap = LoadGPBitmapFromFile(Filename);
            // The clone outlives the loaded bitmap, which is freed when this block ends.
            if (bitmap && bitmap->GetLastStatus() == Ok && bitmap->GetWidth() > 0)
                FImage = bitmap->Clone();
        }
    } catch (...) {
        // Any exception while loading counts as no picture.
        FImage.reset();
    }
    if (!FImage || FImage->GetWidth() == 0 || FImage->GetHeight() == 0) {
        FImage.reset();
        return false;
    }
    const QSize size = FensterGroesse(int32_t(FImage->GetWidth()), int32_t(FImage->GetHeight()), FMaxWidth,
                                      FMaxheight);
    resize(size);
    PaintBox1->setGeometry(0, 0, size.width(), size.height());
    // Both buttons sit at the top right, with close outermost.
    BtnClose->move(size.width() - 30, 6);
    BtnSelect->move(size.width() - 58, 6);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
    return true;
}

void TDlgOpenFileZoom::PaintBox1Paint(QPainter& Painter)
{
    if (!FImage)
        return;
    TMyGraphics graphics(&Painter, false, true);
    const QRect client = PaintBox1->rect();
    TGPPen pen(0xFF5F9EA0, 4);
    graphics.DrawRectangle(&pen, MakeRectF(2, 2, float(client.width() - 4), float(client.height() - 4)));
    graphics.DrawImage(FImage.get(), MakeRectF(4, 4, float(client.width() - 8), float(client.height() - 8)));
}

void TDlgOpenFileZoom::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The window is reused, so the closing flag from the last run is reset; FZiel is the full size
    // that both animations start and end at.
    FClosing = false;
    FZiel = geometry();
    if (!Animated())
        return;
    // Opens from its centre.
    FAnimation = new QPropertyAnimation(this, "geometry", this);
    FAnimation->setDuration(AnimationMs);
    FAnimation->setStartValue(QRect(FZiel.center(), QSize(1, 1)));
    FAnimation->setEndValue(FZiel);
    // The animation deletes itself when stopped, and FAnimation, being a QPointer, then becomes
    // null.
    FAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TDlgOpenFileZoom::done(int Result)
{
    // Without animation, while hidden, or on a second call during the closing animation, the
    // dialog ends at once.
    if (!Animated() || !isVisible() || FClosing) {
        QDialog::done(Result);
        return;
    }
    // Closes into its centre, then ends the modal loop; closed while still
    // opening, it starts from where it is.
    FClosing = true;
    if (FAnimation)
        FAnimation->stop();
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    animation->setDuration(AnimationMs);
    animation->setStartValue(geometry());
    animation->setEndValue(QRect(FZiel.center(), QSize(1, 1)));
    connect(animation, &QPropertyAnimation::finished, this, [this, Result] {
        QDialog::done(Result);
        // Restores the full geometry after the shrink, so the window is not left at 1 × 1.
        setGeometry(FZiel);
    });
    FAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
