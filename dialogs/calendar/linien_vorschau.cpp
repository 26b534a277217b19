/*
 * A preview box that is cleared to white, then painted by its owner through OnPaint with a
 * TMyGraphics, and that reports left presses as points to OnKlick.
 */
#include "dialogs/calendar/linien_vorschau.h"

#include "drawing/my_graphics.h"

#include <QMouseEvent>
#include <QPainter>

TLinienVorschau::TLinienVorschau(QWidget* Parent) : QWidget(Parent) {}

void TLinienVorschau::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    TMyGraphics graphics(&painter, false, true);
    if (OnPaint)
        OnPaint(graphics);
}

void TLinienVorschau::mousePressEvent(QMouseEvent* Event)
{
    // Only left presses are reported, in the widget's own coordinates.
    if (Event->button() == Qt::LeftButton && OnKlick)
        OnKlick(TPoint{Event->position().toPoint().x(), Event->position().toPoint().y()});
}
