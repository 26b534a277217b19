/*
 * Loads the splash picture from the program's resources, makes the bold labels that lie on it, and
 * paints it scaled into a widget with an optional frame.
 */
#include "dialogs/common/splash_picture.h"

#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"

#include "base/program_identity.h"

#include <QLabel>
#include <QPainter>

namespace {

// Common label setup: a bold font at a fixed pixel size, the text colour set through the palette's
// WindowText role, and no background fill so the picture shows through. The geometry is in the
// parent's coordinates.
QLabel* CreateLabel(QWidget* Parent, const QString& Family, int PixelSize, const QColor& Color, const QRect& Rect)
{
    auto* label = new QLabel(Parent);
    QFont font(Family);
    font.setPixelSize(PixelSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Color);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setGeometry(Rect);
    return label;
}

}  // namespace

std::unique_ptr<TGPBitmap> LoadSplashPicture()
{
    return LoadGPBitmapFromResourceID(SplashPictureResID, TResType::RT_RCDATA);
}

QLabel* CreateVersionLabel(QWidget* Parent)
{
    QLabel* label = CreateLabel(Parent, QStringLiteral("Arial"), 33, QColor(0x00, 0x00, 0x80), QRect(369, 215, 79, 54));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(VersionText);
    return label;
}

QLabel* CreateNoticeLabel(QWidget* Parent, int Width)
{
    QLabel* label = CreateLabel(Parent, QStringLiteral("Tahoma"), 13, QColor(0xFF, 0xFF, 0x00), QRect(8, 397, Width, 16));
    label->setText(ProgNotice);
    return label;
}

TPicturePaintBox::TPicturePaintBox(QWidget* Parent) : QWidget(Parent) {}

void TPicturePaintBox::SetGraphic(TGPBitmap* Graphic)
{
    FGraphic = Graphic;
    // update schedules a repaint, so a new picture or frame setting shows without the caller doing
    // anything more.
    update();
}

void TPicturePaintBox::SetFramed(bool Value)
{
    FFramed = Value;
    update();
}

void TPicturePaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FGraphic) {
        TMyGraphics graphics(&painter, false, true);
        // The bitmap is stretched to the widget's whole client area, whatever the picture's own
        // size.
        graphics.DrawScaledImage(FGraphic, TGPRect(0, 0, width(), height()));
    }
    if (FFramed) {
        // The frame is drawn after the picture, so it lies on top of it.
        painter.setPen(palette().color(QPalette::Shadow));
        painter.setBrush(Qt::NoBrush);
        // With a one-pixel pen, QPainter's drawRect covers width+1 by height+1 pixels. Shrinking
        // the rectangle by one keeps the right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
