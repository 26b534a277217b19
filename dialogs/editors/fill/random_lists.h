#pragma once

// The lists of the pages whose elements are placed, turned or coloured at
// random: the distributions (an even one and the blends, each shown as its
// blend from white to black) and the brightness classes of random colours.

class QPainter;
class QRect;
class TDataComboBox;

// 25 owner-drawn items, all reading "X", with the blend kinds 0, 2 to 24
// and 27 as their data; ItemHeight at 96 DPI.
void FillDistributionList(TDataComboBox& Box, int ItemHeight);
// One item of the distribution list: Rect filled with the painter's brush,
// then, 2 pixels in from the sides and 1 from top and bottom, grey for the
// even distribution (kind 0), else the blend of Kind from white to black.
void DrawDistributionItem(QPainter& Canvas, int Kind, const QRect& Rect);
// The six brightness classes, data 0 to 5.
void FillColorRangeList(TDataComboBox& Box);
