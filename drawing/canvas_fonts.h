#pragma once

// Widget fonts on canvases whose logical unit is not the pixel: the GDI
// description of a widget font and its height for a canvas scaled to
// tenths or hundredths of a millimetre, as printing and the preview use.

#include "platform/gdiplus/gp_font.h"

#include <QFont>

class QPainter;

// The logical unit of a canvas.
enum TCanvasScaling { cscDot, cscMil, cscMM10, cscMM100 };

// The GDI description of a widget font; nothing happens for a nil font.
// "Default" stands for the program's default font.
void FontToLogFont(const QFont* Font, TGPLogFont& LogFont);
// The em height of the font's whole points in the canvas's unit; the
// dot and mil scalings leave it unchanged.
void SetFontHeightForScaling(QFont& Font, TCanvasScaling Scaling);
// Font on the canvas, its height set for the scaling.
void SetCanvasFontScaled(QPainter& Canvas, const QFont& Font, TCanvasScaling Scaling);
// SetCanvasFontScaled in hundredths of a millimetre.
void SetCanvasFont(QPainter& Canvas, const QFont& Font);
