#include "dialogs/objects/text_rect_bilder.h"

#include "controls/my_img_list.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace {

constexpr int Groesse = 18;
const QColor Objekt(0x70, 0x70, 0x70);
const QColor Standard(0x30, 0x60, 0xD0);
const QColor Ausgabe(0xD0, 0x20, 0x20);
// The standard rectangle inside the object.
const QRect StandardRechteck(4, 4, 10, 10);

// The object, its standard rectangle and the output rectangle Rect.
QImage Bild(const QRect& Rect)
{
    QImage bild(Groesse, Groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(Objekt);
    p.drawRect(0, 0, Groesse - 1, Groesse - 1);
    p.setPen(QPen(Standard, 1, Qt::DotLine));
    p.drawRect(StandardRechteck.adjusted(0, 0, -1, -1));
    p.setPen(QPen(Ausgabe, 2));
    p.drawRect(Rect);
    return bild;
}

}  // namespace

std::unique_ptr<TCustomImageList> CreateTextRectBilder()
{
    const std::array<QRect, 9> rechtecke = {{
        {1, 1, 15, 15},  // the object's edges
        {4, 4, 9, 9},    // the standard rectangle
        {7, 7, 3, 3},    // centred
        {7, 2, 3, 4},    // centred across
        {2, 7, 4, 3},    // centred up and down
        {4, 6, 6, 5},    // left edge on it
        {8, 6, 5, 5},    // right edge on it
        {6, 4, 5, 6},    // upper edge on it
        {6, 8, 5, 5},    // lower edge on it
    }};
    auto bilder = std::make_unique<TCustomImageList>(Groesse, Groesse);
    for (const QRect& r : rechtecke)
        bilder->AddImage(Bild(r));
    return bilder;
}
