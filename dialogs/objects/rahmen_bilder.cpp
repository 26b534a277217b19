#include "dialogs/objects/rahmen_bilder.h"

#include "controls/my_img_list.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Groesse = 18;
const QColor Umriss(0x40, 0x40, 0x40);
const QColor Flaeche(0xC8, 0xD8, 0xF0);
const QColor Linie(0xD0, 0x20, 0x20);

QImage Leer()
{
    QImage bild(Groesse, Groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    return bild;
}

// The object's area on the left, its outline at x = 9 and the line drawn
// from X to X + 4 across it.
QImage Lage(int X)
{
    QImage bild = Leer();
    QPainter p(&bild);
    p.fillRect(0, 1, 9, 16, Flaeche);
    p.fillRect(X, 1, 5, 16, Linie);
    p.setPen(Umriss);
    p.drawLine(9, 0, 9, 17);
    return bild;
}

// A thick dash whose right end is cut straight, pointed or rounded.
QImage Ende(int Art)
{
    QImage bild = Leer();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath pfad;
    pfad.addRect(1, 5, 10, 8);
    if (Art == 1) {
        pfad.moveTo(11, 5);
        pfad.lineTo(16, 9);
        pfad.lineTo(11, 13);
        pfad.closeSubpath();
    } else if (Art == 2) {
        pfad.addEllipse(QPointF(11, 9), 4, 4);
    }
    p.drawPath(pfad.simplified());
    p.setPen(Umriss);
    p.drawLine(11, 2, 11, 15);
    return bild;
}

}  // namespace

std::unique_ptr<TCustomImageList> CreateRahmenBilder()
{
    auto bilder = std::make_unique<TCustomImageList>(Groesse, Groesse);
    bilder->AddImage(Lage(7));
    bilder->AddImage(Lage(4));
    bilder->AddImage(Lage(10));
    for (int art = 0; art < 3; ++art)
        bilder->AddImage(Ende(art));
    return bilder;
}
