/*
 * Lays out and paints a dialog heading. CurrentLayout elides the caption to the room the indents
 * leave, measures it with the widget font and hands the size to CalcSeparatorLayout, whose
 * geometry places the caption gap and the line row. paintEvent then draws a shadow row and a
 * highlight row on either side of the gap, followed by the caption, which is etched when the
 * control is disabled.
 */
#include "controls/separator.h"

#include "base/basics_forms.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/math_utils.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

TSeparatorLayout CalcSeparatorLayout(const TRect& Client, TSize TextSize, TAlignment Alignment, int32_t Indent)
{
    TRect text = Bounds(Client.Left, Client.Top, TextSize.cx, TextSize.cy);
    // This vertical offset centres the caption one pixel lower; a 20-pixel client and 14-pixel
    // text give 4.
    const int32_t dy = (Client.Top + Client.Bottom - text.Bottom) / 2 + 1;
    int32_t dx = 0;
    switch (Alignment) {
    case taLeftJustify: dx = Indent; break;
    case taRightJustify: dx = Client.Width() - Indent - text.Width(); break;
    case taCenter: dx = (Client.Left + Client.Right - text.Width()) / 2; break;
    }
    text = Rect(text.Left + dx - 2, text.Top + dy, text.Right + dx + 2, text.Bottom + dy);
    // The line sits a tenth of the text height below the middle, so 14-pixel text in a 20-pixel
    // client gives row 11.
    const auto y = int32_t(Round(text.Height() * 0.1)) + (Client.Top + Client.Bottom) / 2;
    return {text, y};
}

TSeparator::TSeparator(QWidget* Parent) : QWidget(Parent)
{
    resize(120, 20);
}

void TSeparator::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    update();
}

void TSeparator::SetIndent(int32_t Value)
{
    if (Value == FIndent)
        return;
    FIndent = Value;
    update();
}

void TSeparator::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    update();
}

TSeparatorLayout TSeparator::CurrentLayout() const
{
    const TRect client = Rect(0, 0, width(), height());
    int32_t room = client.Width();
    // Both indents and the 2-pixel gap padding on each side come off, so width 120 with indent 10
    // leaves 96.
    if (FIndent > 0)
        room -= 2 * FIndent + 4;
    const QFontMetrics metrics(font());
    const QString shown = metrics.elidedText(FCaption, Qt::ElideRight, std::max(room, 0));
    const TSize size{std::min(metrics.horizontalAdvance(shown), std::max(room, 0)), metrics.height()};
    return CalcSeparatorLayout(client, size, FAlignment, FIndent);
}

void TSeparator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const TSeparatorLayout layout = CurrentLayout();
    const TRect& gap = layout.Gap;
    // Pixel rows: the right end of each piece lies just outside it.
    const auto etch = [&](TColor Color, int32_t y) {
        painter.setPen(ColorToQColor(Color));
        // A gap touching an edge leaves no line piece on that side.
        if (gap.Left > 0)
            painter.drawLine(0, y, gap.Left - 1, y);
        if (gap.Right < width())
            painter.drawLine(gap.Right, y, width() - 1, y);
    };
    etch(clBtnShadow, layout.LineY);
    etch(clBtnHighlight, layout.LineY + 1);
    if (FCaption.isEmpty())
        return;
    const QRect textRect(gap.Left, gap.Top, gap.Width(), gap.Height());
    const QString shown = painter.fontMetrics().elidedText(FCaption, Qt::ElideRight, textRect.width());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect, TextFlags, shown);
    } else {
        DrawEtchedText(painter, shown, textRect, TextFlags);
    }
}
