/*
 * Fills a combo box with one item per brush style whose bit is set in FShowStyles, each item
 * storing the style number as its object, and paints every item as a sample rectangle filled with
 * that style, optionally followed by the style's German name. BuildItems reads the selected style
 * before clearing and selects it again afterwards, so a rebuild keeps the selection when the style
 * is still listed.
 */
#include "controls/cb_spezial.h"

#include "base/basics_forms.h"

#include <QPainter>

#include <algorithm>

QString BrushStyleName(TBrushStyle Style)
{
    switch (Style) {
    case bsSolid: return QStringLiteral("Einfarbig");
    case bsClear: return QStringLiteral("ohne");
    case bsHorizontal: return QStringLiteral("Horizontal");
    case bsVertical: return QStringLiteral("Vertikal");
    // Both diagonal directions share one name.
    case bsFDiagonal:
    case bsBDiagonal: return QStringLiteral("Diagonal");
    case bsCross: return QStringLiteral("Gekreuzt");
    case bsDiagCross: return QStringLiteral("Diag. Gekreuzt");
    }
    // A value outside the enumeration gives an empty name.
    return {};
}

TCBBrushStyles::TCBBrushStyles(QWidget* Parent) : TMyComboBox(Parent)
{
    SetStyle(csOwnerDrawFixed);
    // Forms built in code are not rescaled afterwards: the item height is
    // scaled once here.
    SetItemHeight(16);
    setMaxVisibleItems(8);
    BuildItems();
}

void TCBBrushStyles::BuildItems()
{
    const TBrushStyle selected = Value();
    Items().Clear();
    for (int style = bsSolid; style < BrushStyleCount; ++style)
        if (FShowStyles & BrushStyleBit(TBrushStyle(style)))
            Items().AddObject(QStringLiteral("X"), style);
    SetValue(selected);
}

void TCBBrushStyles::SetShowNames(bool Value)
{
    if (Value == FShowNames)
        return;
    FShowNames = Value;
    update();
}

void TCBBrushStyles::SetShowStyles(TBrushStyles Value)
{
    if (Value == FShowStyles)
        return;
    FShowStyles = Value;
    BuildItems();
}

TBrushStyle TCBBrushStyles::Value() const
{
    const int index = ItemIndex();
    if (index < 0)
        return bsClear;
    return TBrushStyle(Items().GetObject(index));
}

void TCBBrushStyles::SetValue(TBrushStyle Value)
{
    SetItemIndex(Items().IndexOfObject(Value));
}

void TCBBrushStyles::DrawItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    QPainter* canvas = Canvas();
    if (!canvas)
        return;
    // The row is cleared with the painter's current brush before anything else, also for index -1.
    canvas->fillRect(Rect, canvas->brush());
    if (Index < 0)
        return;
    const auto style = TBrushStyle(Items().GetObject(Index));
    const bool grayed = State & (odGrayed | odDisabled);
    QRect sample = Rect;
    if (FShowNames) {
        // The sample takes a fifth of the row width, but ends at least at 25 scaled pixels; the
        // name starts at the split. Example: a 200-pixel row starting at 0 splits at 40.
        const int split = std::max(Rect.width() / 5 + Rect.left(), ScaleToDPI(25));
        sample.setRight(split - 1);
        const QRect nameRect(QPoint(split, Rect.top()), Rect.bottomRight());
        if (grayed)
            canvas->setPen(ColorToQColor(clGrayText));
        canvas->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         canvas->fontMetrics().elidedText(BrushStyleName(style), Qt::ElideRight, nameRect.width()));
    }
    // The sample is drawn in white on a selected row, in the gray text colour when grayed or
    // disabled, else in black.
    QColor ink(Qt::black);
    if (State & odSelected)
        ink = Qt::white;
    else if (grayed)
        ink = ColorToQColor(clGrayText);
    canvas->setPen(ink);
    canvas->setBrush(QBrush(ink, BrushStyleToQt(style)));
    // The outline takes the sample's outermost pixels, as the class
    // library's rectangles do.
    canvas->drawRect(sample.adjusted(2, 1, -3, -2));
}
