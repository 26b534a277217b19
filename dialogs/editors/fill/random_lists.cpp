/*
 * Fills combo boxes for the random pattern pages: an owner-drawn list of distributions, whose
 * handler paints each item through DrawDistributionItem, and a list of colour ranges.
 */
#include "dialogs/editors/fill/random_lists.h"

#include "base/color_names.h"
#include "controls/data_combo_box.h"
#include "drawing/band_fills.h"
#include "platform/gdi/gdi_dc.h"
#include "platform/vcl/string_list.h"

#include <QPainter>

void DrawDistributionItem(QPainter& Canvas, int Kind, const QRect& Rect)
{
    Canvas.fillRect(Rect, Canvas.brush());
    const QRect inner = Rect.adjusted(2, 1, -2, -1);
    if (Kind == bfColor1) {
        Canvas.fillRect(inner, Qt::gray);
        return;
    }
    TGdiDC dc(&Canvas);
    // TRect's right and bottom are exclusive, while QRect's right() and bottom() are the last
    // pixel inside, hence the + 1.
    const TRect r{inner.left(), inner.top(), inner.right() + 1, inner.bottom() + 1};
    PaintBlendFill(dc, r, r, TColor(0xFFFFFF), TColor(0), TBlendFillType(Kind), 22, 2);
}

void FillDistributionList(TDataComboBox& Box, int ItemHeight)
{
    Box.SetStyle(csOwnerDrawFixed);
    Box.SetItemHeight(ItemHeight);
    Box.Items().Clear();
    Box.Items().AddObject(QStringLiteral("X"), bfColor1);
    for (int kind = bfVert; kind <= bfDiagBR; ++kind)
        Box.Items().AddObject(QStringLiteral("X"), kind);
    Box.Items().AddObject(QStringLiteral("X"), bfToOuter);
    // Draws nothing while the box has no canvas; the item's data chooses the blend.
    Box.OnDrawItem = [&Box](TMyComboBox*, int Index, const QRect& Rect, TOwnerDrawState) {
        if (QPainter* canvas = Box.Canvas())
            DrawDistributionItem(*canvas, Box.Values(Index), Rect);
    };
}

void FillColorRangeList(TDataComboBox& Box)
{
    TStringList ranges;
    FillColorRanges(ranges);
    Box.Items().Clear();
    for (int i = 0; i < ranges.Count(); ++i)
        Box.Items().AddObject(ranges[i], i);
}
