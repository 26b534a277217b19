/*
 * Fills a combo box with one item per hatch style from HatchStyleMin to HatchStyleTotal, storing
 * the style number as the item's object, and draws each item as a hatch sample. The fore and back
 * colours are kept as ARGB values so their alpha survives colour changes, and every setter that
 * changes a colour, the style set or ShowEnabled repaints the box.
 */
#include "controls/gp_controls.h"

#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"

#include <QPainter>

TGPHatchStyleBox::TGPHatchStyleBox(QWidget* Parent) : TMyComboBox(Parent)
{
    SetStyle(csOwnerDrawFixed);
    SetItemHeight(16);
    setMaxVisibleItems(8);
    BuildItems();
}

void TGPHatchStyleBox::BuildItems()
{
    // The selection is read before the items are cleared and selected again afterwards.
    const HatchStyle selected = Value();
    Items().Clear();
    // The item's object is the style number, so Value and SetValue work by object rather than by
    // position; the text "X" is never drawn by DrawItem.
    for (int style = HatchStyleMin; style <= HatchStyleTotal; ++style)
        Items().AddObject(QStringLiteral("X"), style);
    SetValue(selected);
}

HatchStyle TGPHatchStyleBox::Value() const
{
    const int index = ItemIndex();
    if (index < 0)
        return HatchStyleTotal;
    return HatchStyle(Items().GetObject(index));
}

void TGPHatchStyleBox::SetValue(HatchStyle Value)
{
    SetItemIndex(Items().IndexOfObject(Value));
}

TColor TGPHatchStyleBox::BackColor() const
{
    return ARGBToColor(FBackColor);
}

void TGPHatchStyleBox::SetBackColor(TColor Value)
{
    if (Value == BackColor())
        return;
    // Only the RGB part changes and the stored alpha is kept, e.g. alpha 0x80 stays when the
    // colour becomes red.
    FBackColor = MakeARGB(BackAlpha(), Value);
    update();
}

TColor TGPHatchStyleBox::ForeColor() const
{
    return ARGBToColor(FForeColor);
}

void TGPHatchStyleBox::SetForeColor(TColor Value)
{
    if (Value == ForeColor())
        return;
    FForeColor = MakeARGB(ForeAlpha(), Value);
    update();
}

void TGPHatchStyleBox::SetBackAlpha(uint8_t Value)
{
    if (Value == BackAlpha())
        return;
    FBackColor = MakeARGB(Value, BackColor());
    update();
}

void TGPHatchStyleBox::SetForeAlpha(uint8_t Value)
{
    if (Value == ForeAlpha())
        return;
    FForeColor = MakeARGB(Value, ForeColor());
    update();
}

void TGPHatchStyleBox::SetBackground(ARGB Color)
{
    FBackColor = Color;
    update();
}

void TGPHatchStyleBox::SetBackground(uint8_t Alpha, TColor Color)
{
    SetBackground(MakeARGB(Alpha, Color));
}

void TGPHatchStyleBox::SetForeground(ARGB Color)
{
    FForeColor = Color;
    update();
}

void TGPHatchStyleBox::SetForeground(uint8_t Alpha, TColor Color)
{
    SetForeground(MakeARGB(Alpha, Color));
}

void TGPHatchStyleBox::SetHatchInfo(const TGPHatchInfo& HatchInfo)
{
    FBackColor = HatchInfo.BackColor();
    FForeColor = HatchInfo.ForeColor();
    SetValue(HatchInfo.GetHatchStyle());
    update();
}

void TGPHatchStyleBox::SetShowEnabled(bool Value)
{
    if (Value == FShowEnabled)
        return;
    FShowEnabled = Value;
    update();
}

void TGPHatchStyleBox::DrawItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    QPainter* canvas = Canvas();
    if (!canvas)
        return;
    canvas->fillRect(Rect, canvas->brush());
    if (Index < 0)
        return;
    // A 2-pixel margin and one white pixel frame the sample: a 100×16 item gives a 94×10 hatch
    // area.
    QRect r = Rect.adjusted(2, 2, -2, -2);
    canvas->fillRect(r, Qt::white);
    r.adjust(1, 1, -1, -1);
    ARGB fore = FForeColor;
    ARGB back = FBackColor;
    // With ShowEnabled a grayed or disabled item ignores the chosen colours and draws grey on
    // opaque white.
    if (FShowEnabled && (State & (odGrayed | odDisabled))) {
        fore = ColorToARGB(clGrayText);
        back = 0xFFFFFFFF;
    }
    HatchFillCanvasRect(*canvas, Bounds(r.x(), r.y(), r.width(), r.height()), HatchStyle(Index), fore, back);
}
