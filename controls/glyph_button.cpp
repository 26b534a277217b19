/*
 * Paints a flat button face with a one-pixel bevel, raised or sunk by the button state, and draws
 * the symbol its caption names on top instead of text.
 */
#include "controls/glyph_button.h"

#include <QPainter>
#include <QPainterPath>

TGlyphSpeedBtn::TGlyphSpeedBtn(QWidget* Parent) : TImgSpeedBtn(Parent) {}

void TGlyphSpeedBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().button());
    // Down and exclusive both sink the face: the bevel colours swap and the symbol moves one pixel
    // right and down.
    const bool down = State() == TButtonState::bsDown || State() == TButtonState::bsExclusive;
    p.setPen(down ? palette().dark().color() : palette().light().color());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? palette().light().color() : palette().dark().color());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = isEnabled() ? palette().buttonText().color() : palette().dark().color();
    const QPointF c = QRectF(r).center() + (down ? QPointF(1, 1) : QPointF(0, 0));
    // s scales the symbol to a fifth of the shorter side, at least 2; a 25×20 button gives s = 4.
    const qreal s = std::max(2.0, std::min(r.width(), r.height()) / 5.0);
    const QString glyph = Caption();
    // Captions other than these four draw only the face and bevel.
    if (glyph == QStringLiteral("6") || glyph == QStringLiteral("7")) {
        QPainterPath arrow;
        if (glyph == QStringLiteral("6")) {
            // The down arrow is a triangle 2s wide and s high around the centre; the right arrow
            // below is the same shape turned.
            arrow.moveTo(c.x() - s, c.y() - s / 2);
            arrow.lineTo(c.x() + s, c.y() - s / 2);
            arrow.lineTo(c.x(), c.y() + s / 2);
        } else {
            arrow.moveTo(c.x() - s / 2, c.y() - s);
            arrow.lineTo(c.x() + s / 2, c.y());
            arrow.lineTo(c.x() - s / 2, c.y() + s);
        }
        arrow.closeSubpath();
        p.fillPath(arrow, ink);
    } else if (glyph == QStringLiteral("r")) {
        p.setPen(QPen(ink, 1.5));
        p.drawLine(QPointF(c.x() - s, c.y() - s), QPointF(c.x() + s, c.y() + s));
        p.drawLine(QPointF(c.x() - s, c.y() + s), QPointF(c.x() + s, c.y() - s));
    } else if (glyph == QStringLiteral("b")) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(c, s / 1.5, s / 1.5);
    }
}
