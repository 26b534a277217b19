#pragma once

// An item of the dash-style list of the border frame: the style's line,
// 4 pixels wide, across the item, on the highlight colour when selected.

#include "drawing/gp_ext_pen.h"

class QPainter;
class QRect;

void DrawDashStyleItem(QPainter& Canvas, const QRect& Rect, TExtDashStyle Style, bool Selected);
