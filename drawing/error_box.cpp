/*
 * Draws the error mark: a red frame with both diagonals around a grown rectangle, and centred red
 * text on a white box measured to fit the text.
 */
#include "drawing/error_box.h"

#include "drawing/gp_font_info.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"

namespace {

constexpr ARGB ErrorRed = 0xFFFF0000;
constexpr ARGB ErrorWhite = 0xFFFFFFFF;

}  // namespace

void DrawErrorBox(TMyGraphics& Graphics, const TGPFontInfo& Font, const TGPRectF& Rect, const QString& Text)
{
    // The frame is grown 10 units on each side. A Rect of (0, 0, 100, 50) becomes (-10, -10, 120,
    // 70), so the 10-wide pen lies outside the object's own area.
    TGPRectF r = Rect;
    r.X -= 10;
    r.Y -= 10;
    r.Width += 20;
    r.Height += 20;
    // Pens and brushes of its own: error boxes are also drawn on workers.
    const TGPPen pen(ErrorRed, 10);
    Graphics.DrawRectangle(&pen, r);
    Graphics.DrawLine(&pen, r.X, r.Y, r.X + r.Width, r.Y + r.Height);
    Graphics.DrawLine(&pen, r.X, r.Y + r.Height, r.X + r.Width, r.Y);

    const std::unique_ptr<TGPFont> font = Font.CreateFont(Graphics);
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    TGPRectF box;
    // Length -1 measures the whole string. The box is measured with the same format and layout
    // rectangle as DrawString, so the white fill sits exactly behind the drawn text, over the
    // diagonals.
    Graphics.MeasureString(Text, -1, font.get(), r, &format, &box);
    const TGPSolidBrush white(ErrorWhite);
    Graphics.FillRectangle(&white, box);
    const TGPSolidBrush red(ErrorRed);
    Graphics.DrawString(Text, -1, font.get(), r, &format, &red);
}
