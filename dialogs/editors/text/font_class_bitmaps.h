#pragma once

// The pictures of the seven font classes, 16 x 16 pixels, drawn by the
// program on first use and kept for the run under their resource names
// "BM_FONT_ROMAN" ... "BM_FONT_DONTCARE".

#include "drawing/gp_font_info.h"

#include <QImage>
#include <QString>

// "BM_FONT_DONTCARE" for ffDontCare and any value outside the classes.
QString FontClassBitmapName(int Family);
const QImage& FontClassBitmap(int Family);
