/*
 * Paints a filled arrow scaled to the widget's smaller side and turned to its direction. It uses
 * the palette's text colour for the enabled or disabled state.
 */
#include "dialogs/objects/outline_arrow.h"

#include <QPainter>
#include <QPolygonF>

TOutlineArrow::TOutlineArrow(TArrowDirection Direction, QWidget* Parent) : QWidget(Parent), FDirection(Direction)
{
    resize(21, 21);
}

void TOutlineArrow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // An arrow pointing up in a square of side 1, turned to its direction.
    const QPolygonF pfeil({{0.5, 0.05}, {0.95, 0.5}, {0.66, 0.5}, {0.66, 0.95}, {0.34, 0.95}, {0.34, 0.5}, {0.05, 0.5}});
    const qreal s = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    // Indexed by TArrowDirection in declaration order: up 0°, down 180°, left −90°, right 90°.
    const qreal drehung[] = {0, 180, -90, 90};
    p.rotate(drehung[FDirection]);
    p.scale(s, s);
    // The transforms act on the points in reverse order: the square's centre (0.5, 0.5) moves to
    // the origin, the arrow is scaled to s, turned, and then placed at the widget's centre.
    p.translate(-0.5, -0.5);
    p.drawPolygon(pfeil);
}
