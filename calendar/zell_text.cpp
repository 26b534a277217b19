/*
 * Draws a cell's text as one line in a rectangle, optionally turned by an angle around the
 * rectangle's centre, and returns the width and height it used. The graphics state is saved and
 * restored on both the normal and the exception path, so the clip and transforms never outlive the
 * call.
 */
#include "calendar/zell_text.h"

#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "text/font_info.h"
#include "text/line_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TGPSizeF ZeichneZellTextAusr(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& R,
                             StringAlignment HorzAlignment, StringAlignment VertAlignment, float Angle,
                             const TGPRectF* Clip)
{
    const auto font = FontInfo.CreateFont(Graphics);
    const TGPSolidBrush brush(FontInfo.Color());
    TGPRectF r = R;
    // Without a clip, the layout rectangle itself is the cut passed to DrawOneLine.
    TGPRectF schnitt = Clip ? *Clip : R;
    const GraphicsState state = Graphics.Save();
    try {
        if (Angle != 0) {
            // A given cut is made before turning, and the turned layout
            // then cuts nothing more.
            if (Clip)
                Graphics.IntersectClip(*Clip);
            // Laid out in the bounds of the turned rectangle, around its
            // centre.
            const double w = std::numbers::pi * Angle / 180;
            // Bounding box of the turned rectangle. For example, a 100 by 20 rectangle at 90
            // degrees gives c 0 and s 1, so the text is laid out in 20 by 100.
            const float c = float(std::abs(std::cos(w)));
            const float s = float(std::abs(std::sin(w)));
            const float breite = R.Width * c + R.Height * s;
            const float hoehe = R.Width * s + R.Height * c;
            r = {-breite / 2, -hoehe / 2, breite, hoehe};
            // With a clip, the cut becomes a square far larger than anything drawn, so only the
            // clip set before turning limits the text.
            const float weit = 2 * (breite + hoehe + schnitt.Width + schnitt.Height);
            schnitt = Clip ? TGPRectF{-weit, -weit, 2 * weit, 2 * weit} : r;
            Graphics.TranslateTransform(R.X + R.Width / 2, R.Y + R.Height / 2);
            Graphics.RotateTransform(-Angle);
        }
        TDTLineInfos zeilen(Text);
        const TGPRectF gezeichnet = zeilen.DrawOneLine(Graphics, font.get(), r, schnitt, &brush, HorzAlignment,
                                                        VertAlignment, false, StringTrimmingWord);
        // Restored before measuring, so the measurement uses the untransformed graphics.
        Graphics.Restore(state);
        // The text's own width: a text drawn after this one starts there.
        TGPRectF text;
        Graphics.MeasureString(Text, -1, font.get(), TGPPointF{0, 0}, &text);
        // The width is capped at the layout width; the height is that of the drawn text.
        return {std::min(text.Width, r.Width), gezeichnet.Height};
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
}
