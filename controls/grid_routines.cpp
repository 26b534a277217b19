/*
 * Shared painting and helper routines for the data-entry grid's cells. DrawCheckBox centres a
 * glyph-sized box in the cell and paints either the style's indicator or a flat frame with a tick.
 * DrawCellText splits the text on carriage returns, positions it vertically, elides each line and
 * clips it to the cell. The remaining helpers give an edit line's height, throw grid errors and
 * convert points between widgets.
 */
#include "controls/grid_routines.h"

#include "controls/lum_panel.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/exceptions.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

int EditTextHeight(const QFont& Font)
{
    // Three pixels above the font's line height: a 16-pixel font gives 19.
    return QFontMetrics(Font).height() + 3;
}

void DrawCheckBox(QPainter* Canvas, const QRect& Rect, TCheckBoxState State, bool Flat, bool Enabled)
{
    const QSize cell = CheckBoxGlyphSize();
    // Integer centring: a 30-pixel-wide cell with a 13-pixel glyph puts the box 8 pixels in from
    // the left.
    const QRect box(Rect.left() + (Rect.width() - cell.width()) / 2, Rect.top() + (Rect.height() - cell.height()) / 2,
                    cell.width(), cell.height());
    if (!Flat) {
        QStyleOptionButton option;
        option.rect = box;
        // cbGrayed maps to the style's partial state.
        option.state = State == cbUnchecked ? QStyle::State_Off
                       : State == cbChecked ? QStyle::State_On
                                            : QStyle::State_NoChange;
        option.palette = QApplication::palette();
        if (Enabled)
            option.state |= QStyle::State_Enabled;
        else
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, Canvas);
        return;
    }
    Canvas->save();
    const QColor shadow = ColorToQColor(clBtnShadow);
    Canvas->setBrush(Qt::NoBrush);
    if (State == cbChecked) {
        // A tick through the box inset by 2.
        const QRectF mark = QRectF(box).adjusted(2, 2, -2, -2);
        // The pen is a fifth of the mark's width, never under 1 pixel. A 13-pixel box gives a
        // 9-pixel mark and a 1.8-pixel pen.
        QPen pen(ColorToQColor(clWindowText), std::max(1.0, mark.width() / 5));
        Canvas->setPen(pen);
        const QPointF tick[] = {{mark.left() + mark.width() * 0.15, mark.top() + mark.height() * 0.5},
                                {mark.left() + mark.width() * 0.4, mark.top() + mark.height() * 0.8},
                                {mark.left() + mark.width() * 0.85, mark.top() + mark.height() * 0.2}};
        Canvas->drawPolyline(tick, 3);
    }
    Canvas->setPen(shadow);
    // The shadow frame is inset by 1 and drawn over the tick.
    Canvas->drawRect(box.left() + 1, box.top() + 1, box.width() - 3, box.height() - 3);
    Canvas->restore();
}

void DrawCellText(QPainter* Canvas, const QString& Text, QRect Rect, TAlignment Alignment, TTextLayout Layout,
                  bool Enabled, bool Emboss)
{
    const int horizontal = Alignment == taLeftJustify    ? Qt::AlignLeft
                           : Alignment == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    const QFontMetrics metrics(Canvas->font());
    QStringList lines;
    int flags = horizontal;
    // Only '\r' splits lines; a lone '\n' does so only after CRLF has been reduced to '\r'.
    if (Text.contains(u'\r') && Layout != tlTop) {
        QString text = Text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        lines = text.split(u'\r');
        const int h = metrics.height() * static_cast<int>(lines.size());
        if (Layout == tlBottom) {
            // The block ends at the cell's bottom. For a cell spanning 0–49 and two 15-pixel
            // lines, h is 30 and the top becomes 20.
            Rect.setTop(Rect.bottom() + 1 - h);
        } else {
            // Same cell: (0 + 49 + 1 − 30) / 2 = 10, so the block spans 10–39.
            Rect.setTop((Rect.top() + Rect.bottom() + 1 - h) / 2);
            Rect.setHeight(h);
        }
        // The rectangle already places the block, so the lines start at its top.
        flags |= Qt::AlignTop;
    } else {
        // One line: what follows a line break is not shown.
        QString line = Text;
        // Each break becomes a space, keeping the text on one line.
        line.replace(u'\r', u' ').replace(u'\n', u' ');
        lines = QStringList{line};
        flags |= Layout == tlTop ? Qt::AlignTop : Layout == tlCenter ? Qt::AlignVCenter : Qt::AlignBottom;
    }
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, Rect.width());
    const QString shown = lines.join(u'\n');
    flags |= Qt::TextDontClip;
    Canvas->save();
    // TextDontClip leaves clipping to this clip rectangle. It is intersected with any clip already
    // set, and it also cuts the embossed copy at its one-pixel offset.
    Canvas->setClipRect(Rect, Qt::IntersectClip);
    if (!Enabled && Emboss) {
        Canvas->setPen(ColorToQColor(clBtnHighlight));
        Canvas->drawText(Rect.translated(1, 1), flags, shown);
        // The real text is drawn in shadow over the highlight. Otherwise the canvas's own pen is
        // used.
        Canvas->setPen(ColorToQColor(clBtnShadow));
    }
    Canvas->drawText(Rect, flags, shown);
    Canvas->restore();
}

void RaiseGridError(const QString& Message)
{
    throw EInvalidGridOperation(Message);
}

QPoint ConvertClientPoint(const QWidget* From, const QWidget* To, QPoint Point)
{
    // When To contains From, the widget chain converts directly. Otherwise the point goes through
    // global positions: From at (100,50), To at (80,20) and point (5,5) give (25,35).
    if (To->isAncestorOf(From))
        return From->mapTo(To, Point);
    return Point + From->mapToGlobal(QPoint(0, 0)) - To->mapToGlobal(QPoint(0, 0));
}
