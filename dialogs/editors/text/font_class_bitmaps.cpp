/*
 * Draws a 16 x 16 tile for each of the seven font classes and maps a class value to its tile or
 * its name. The Pictures table is indexed by class value through PictureIndex, which sends every
 * value outside the classes to row 0. FontClassBitmap renders all tiles on its first call and
 * returns references into that static array, so they stay valid for the run.
 */
#include "dialogs/editors/text/font_class_bitmaps.h"

#include <QFont>
#include <QPainter>

#include <array>

namespace {

constexpr int BitmapSize = 16;

// One row per class: Name is what FontClassBitmapName returns, Letter the UTF-8 text drawn, Family
// the face, Italic its slant, Color the outline tint.
struct TClassPicture {
    const char* Name;
    const char* Letter;
    const char* Family;
    bool Italic;
    QRgb Color;
};

// Each class shows a letter set in a face of its kind on a tinted tile.
constexpr std::array<TClassPicture, 7> Pictures = {{
    {"BM_FONT_DONTCARE", "?", "DejaVu Sans", false, 0xFF808080},
    {"BM_FONT_ROMAN", "T", "DejaVu Serif", false, 0xFF1F4E9C},
    {"BM_FONT_SWISS", "T", "DejaVu Sans", false, 0xFF2E7D32},
    {"BM_FONT_MODERN", "M", "DejaVu Sans Mono", false, 0xFF6A1B9A},
    {"BM_FONT_SCRIPT", "f", "DejaVu Serif", true, 0xFFAD1457},
    {"BM_FONT_DECORATIVE", "D", "DejaVu Serif", false, 0xFFE65100},
    {"BM_FONT_SYMBOL", "\xCE\xA9", "DejaVu Sans", false, 0xFF00838F},
}};

// Values above ffDontCare up to ffSymbol index directly; every other value, negatives included,
// gives row 0. The table's row order must therefore follow the class values.
size_t PictureIndex(int Family)
{
    return Family > ffDontCare && Family <= ffSymbol ? size_t(Family) : 0;
}

QImage DrawPicture(const TClassPicture& Picture)
{
    QImage image(BitmapSize, BitmapSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = QColor::fromRgba(Picture.Color);
    painter.setPen(color);
    // The fill is the outline colour lightened to 185 %, so the letter, drawn in the full colour,
    // stands out.
    painter.setBrush(color.lighter(185));
    // The half-pixel offset centres the one-pixel outline on pixel centres within the 16-pixel
    // tile.
    painter.drawRoundedRect(QRectF(0.5, 0.5, BitmapSize - 1, BitmapSize - 1), 3, 3);
    QFont font(QString::fromLatin1(Picture.Family));
    font.setPixelSize(12);
    // Compares Name pointers, which match only when Picture is the decorative row itself.
    font.setBold(Picture.Name == Pictures[ffDecorative].Name);
    font.setItalic(Picture.Italic);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, BitmapSize, BitmapSize), Qt::AlignCenter, QString::fromUtf8(Picture.Letter));
    return image;
}

}  // namespace

QString FontClassBitmapName(int Family)
{
    return QString::fromLatin1(Pictures[PictureIndex(Family)].Name);
}

const QImage& FontClassBitmap(int Family)
{
    // Built once by the lambda on the first call; later calls return the same images.
    static const std::array<QImage, 7> images = [] {
        std::array<QImage, 7> result;
        for (size_t i = 0; i < Pictures.size(); ++i)
            result[i] = DrawPicture(Pictures[i]);
        return result;
    }();
    return images[PictureIndex(Family)];
}
