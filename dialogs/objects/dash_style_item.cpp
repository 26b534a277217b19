/*
 * Paints one entry of a dash-style list: a white or highlight background and a 4-pixel line of the
 * given style across the item, both through the shared brush and pen.
 */
#include "dialogs/objects/dash_style_item.h"

#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/colors.h"

#include <QRect>

void DrawDashStyleItem(QPainter& Canvas, const QRect& Rect, TExtDashStyle Style, bool Selected)
{
    TMyGraphics graphics(&Canvas, false, true);
    const int left = Rect.left();
    const int top = Rect.top();
    const int right = left + Rect.width();
    const int bottom = top + Rect.height();
    // The shared brush and pen are set again for each item, so every item paints with its own
    // colours and style.
    GPSharedBrush->SetColor(Selected ? ColorToARGB(clHighlight) : 0xFFFFFFFF);
    graphics.FillRectangle(GPSharedBrush.get(), MakeRectF(float(left), float(top), float(Rect.width()),
                                                          float(Rect.height())));
    SetSharedExtPen(Selected ? ColorToARGB(clHighlightText) : 0xFF000000, 4, Style);
    // Top 10 and height 20 give bottom 30, a middle of 20 and a line at y 18, from left + 2 to
    // right - 2.
    const float y = float((top + bottom) / 2 - 2);
    graphics.DrawLine(GPSharedExtPen.get(), float(left + 2), y, float(right - 2), y);
}
