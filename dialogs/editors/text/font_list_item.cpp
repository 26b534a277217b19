/*
 * Paints one entry of an owner-drawn font list. It clears the rect with the painter's brush, puts
 * the class tile at the left, and draws the name through TMyGraphics in the pen's colour. The name
 * is set in its own face, in the first style that face has; symbol-class names, and faces with
 * none of the four styles, are drawn in GPFamilyArial. After drawing in the face, the returned
 * rect decides whether a second, bracketed label follows.
 */
#include "dialogs/editors/text/font_list_item.h"

#include "dialogs/editors/text/font_class_bitmaps.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QPainter>

#include <algorithm>

void DrawFontListItem(QPainter& Canvas, const QString& Name, int Family, const QRect& Rect,
                      const TGPStringFormat* Format)
{
    Canvas.fillRect(Rect, Canvas.brush());
    const QColor textColor = Canvas.pen().color();
    const ARGB color = textColor.rgba();
    // The 16-pixel tile is centred vertically: in a 24-pixel entry it sits 4 pixels below the top
    // and 2 from the left.
    Canvas.drawImage(QPoint(Rect.left() + 2, Rect.top() + (Rect.height() - 16) / 2), FontClassBitmap(Family));

    // The text starts 22 pixels in, right of the tile, and is 2 pixels taller than the entry, with
    // its top clamped at 0.
    TGPRectF text(float(Rect.left() + 22), float(std::max(Rect.top() - 1, 0)), float(Rect.width() - 24),
                  float(Rect.height() + 2));
    TMyGraphics graphics(&Canvas, false, true);
    const TGPStringFormat* format = Format;
    TGPStringFormat fallbackFormat;
    if (!format) {
        fallbackFormat.SetFormatFlags(StringFormatFlagsNoWrap);
        fallbackFormat.SetLineAlignment(StringAlignmentCenter);
        fallbackFormat.SetTrimming(StringTrimmingEllipsisCharacter);
        format = &fallbackFormat;
    }
    if (Family == ffSymbol) {
        graphics.DrawString(Name, GPFamilyArial.get(), int32_t(5), FontStyleRegular, color, text, format);
        return;
    }
    const TGPFontFamily fontFamily(Name);
    int style = -1;
    // Tries regular, italic, bold and bold italic in that order; the first the face has is used.
    for (int candidate : {FontStyleRegular, FontStyleItalic, FontStyleBold, FontStyleBoldItalic})
        if (fontFamily.IsStyleAvailable(candidate)) {
            style = candidate;
            break;
        }
    if (style < 0) {
        graphics.DrawString(Name, GPFamilyArial.get(), int32_t(5), FontStyleRegular, color, text, format);
        return;
    }
    // DrawString returns the rect the drawn text took; a Y below -50 sends the name to the
    // bracketed second label.
    const TGPRectF measured = graphics.DrawString(Name, &fontFamily, int32_t(5), style, color, text, format);
    if (measured.Y < -50 || Family == ffScript || Family == ffDecorative) {
        // When the drawn text starts below the top, the label moves right by its width plus 4;
        // otherwise it overlays the same rect. It is drawn only while more than 30 pixels of width
        // remain.
        if (measured.Y > 0) {
            text.X += measured.Width + 4;
            text.Width -= measured.Width + 4;
        }
        if (text.Width > 30)
            graphics.DrawString(QLatin1Char('(') + Name + QLatin1Char(')'), GPFamilyArial.get(), int32_t(4),
                                FontStyleRegular, color, text, format);
    }
}
