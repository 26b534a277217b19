/*
 * Paints the layer panel's pictures at run time instead of loading them from files. Zeichne draws
 * one TEbenenBild value into a transparent 22×22 antialiased image, and EbenenBilder fills one
 * shared image list with these images on its first call. The list is filled in enum order, so each
 * enum value is its picture's index. Each off state reuses its on picture with a red diagonal
 * stroke drawn over it.
 */
#include "app/frm_feld_inspektor_bilder.h"

#include "controls/my_img_list.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Side length of every picture and of the image list. The drawing coordinates below assume this
// 22-pixel grid, with its centre at 11.
constexpr int Groesse = 22;
const QColor Linie(0x30, 0x30, 0x30);
const QColor Blau(0x20, 0x60, 0xC0);
const QColor Rot(0xC0, 0x20, 0x20);

// A diagonal stroke through a picture: the state is off.
void Durchgestrichen(QPainter& P)
{
    P.setPen(QPen(Rot, 2));
    // The stroke runs from the bottom left (3,19) to the top right (19,3). It is called after the
    // base picture so it lies on top.
    P.drawLine(3, 19, 19, 3);
}

void Auge(QPainter& P)
{
    // Two quadratic curves join (2,11) and (20,11): one bulges up through control point (11,2),
    // the other back down through (11,20). Together they form an almond-shaped lid, and a blue
    // pupil of radius 3.5 sits at its centre.
    QPainterPath lid;
    lid.moveTo(2, 11);
    lid.quadTo(11, 2, 20, 11);
    lid.quadTo(11, 20, 2, 11);
    P.setPen(QPen(Linie, 1.5));
    P.setBrush(Qt::white);
    P.drawPath(lid);
    P.setBrush(Blau);
    P.drawEllipse(QPointF(11, 11), 3.5, 3.5);
}

void Drucker(QPainter& P)
{
    P.setPen(QPen(Linie, 1.2));
    P.setBrush(Qt::white);
    P.drawRect(6, 3, 10, 6);
    P.setBrush(QColor(0xA0, 0xA0, 0xA0));
    // The grey body (rows 9 to 16) lies between the paper feed above and the output sheet. The
    // output sheet is drawn last, so its top (row 14) covers the body's lower edge.
    P.drawRect(3, 9, 16, 7);
    P.setBrush(Qt::white);
    P.drawRect(6, 14, 10, 5);
}

void Blatt(QPainter& P, int X, int Y)
{
    P.setPen(QPen(Linie, 1));
    P.setBrush(Qt::white);
    // A white 11×14 sheet whose top-left corner is (X,Y). ebNeu draws one sheet, and ebDuplizieren
    // draws a second, offset sheet over the first.
    P.drawRect(X, Y, 11, 14);
}

// An arrow up (Richtung -1) or down (1) on the middle line, with a bar
// at its head for "all the way".
void Pfeil(QPainter& P, int Richtung, bool Balken)
{
    P.setPen(Qt::NoPen);
    P.setBrush(Blau);
    // Up arrow: tip at y=5, base at y=12, shaft from y=12 to y=18, bar at y=2 above the tip. Down
    // arrow: tip at y=17, base at y=10, shaft from y=4 to y=10, bar at y=19 below the tip.
    const int spitze = Richtung < 0 ? 5 : 17;
    const int fuss = Richtung < 0 ? 12 : 10;
    P.drawPolygon(QPolygon({QPoint(11, spitze), QPoint(4, fuss), QPoint(18, fuss)}));
    P.drawRect(8, Richtung < 0 ? 12 : 4, 6, 6);
    if (Balken)
        P.drawRect(4, Richtung < 0 ? 2 : 19, 14, 2);
}

QImage Zeichne(int32_t Bild)
{
    QImage bild(Groesse, Groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Values outside the enum fall to the default case and give a fully transparent picture.
    switch (Bild) {
    case ebSichtbar:
    case ebUnsichtbar:
        Auge(p);
        if (Bild == ebUnsichtbar)
            Durchgestrichen(p);
        break;
    case ebDruckbar:
    case ebNichtDruckbar:
        Drucker(p);
        if (Bild == ebNichtDruckbar)
            Durchgestrichen(p);
        break;
    case ebNeu:
        Blatt(p, 3, 4);
        // A green plus, 10 pixels per arm, centred at (16,15) over the sheet's lower right.
        p.setPen(QPen(QColor(0x20, 0x90, 0x20), 2.5));
        p.drawLine(16, 10, 16, 20);
        p.drawLine(11, 15, 21, 15);
        break;
    case ebName:
        p.setPen(QPen(Linie, 1));
        p.setBrush(Qt::white);
        p.drawRect(2, 6, 18, 10);
        // A blue I-beam (a stem with two short crossbars) inside a white box.
        p.setPen(QPen(Blau, 2));
        p.drawLine(6, 8, 6, 14);
        p.drawLine(4, 8, 8, 8);
        p.drawLine(4, 14, 8, 14);
        break;
    case ebDuplizieren:
        Blatt(p, 3, 2);
        Blatt(p, 8, 6);
        break;
    case ebGanzOben:
        Pfeil(p, -1, true);
        break;
    case ebOben:
        Pfeil(p, -1, false);
        break;
    case ebUnten:
        Pfeil(p, 1, false);
        break;
    case ebGanzUnten:
        Pfeil(p, 1, true);
        break;
    case ebLoeschen:
        p.setPen(QPen(Rot, 3));
        p.drawLine(5, 5, 17, 17);
        p.drawLine(17, 5, 5, 17);
        break;
    default:
        break;
    }
    return bild;
}

}  // namespace

TCustomImageList& EbenenBilder()
{
    // One list serves the whole program. The Count() check fills it only on the first call. The
    // loop assumes the enum runs without gaps from ebSichtbar to ebLoeschen, with ebLoeschen last.
    static TMyImageList bilder(Groesse, Groesse);
    if (bilder.Count() == 0)
        for (int32_t bild = ebSichtbar; bild <= ebLoeschen; ++bild)
            bilder.AddImage(Zeichne(bild));
    return bilder;
}
