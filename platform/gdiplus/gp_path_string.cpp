/*
 * Adds the outlines of text, laid out in a font of the given family, style and em size, to this
 * path.
 */
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_text_layout.h"

Status TGPGraphicsPath::AddString(const QString& text, int length, const TGPFontFamily* family, int style,
                                  float emSize, const TGPPointF& origin, const TGPStringFormat* format)
{
    // The point form forwards to the rectangle form with a rectangle of zero width and height at
    // the origin.
    return AddString(text, length, family, style, emSize, TGPRectF{origin.X, origin.Y, 0, 0}, format);
}

Status TGPGraphicsPath::AddString(const QString& text, int length, const TGPFontFamily* family, int style,
                                  float emSize, const TGPRectF& layoutRect, const TGPStringFormat* format)
{
    // A length of -1 takes the whole text; the negated test also rejects a NaN em size.
    if (!family || !(emSize > 0) || length < -1 || length > text.size())
        return SetStatus(InvalidParameter);
    const TGPFont font(family, emSize, style, UnitWorld);
    if (font.GetLastStatus() != Ok)
        return SetStatus(font.GetLastStatus());
    const TGPTextLayout layout(length < 0 ? text : text.left(length), font, emSize, layoutRect, format);
    return SetStatus(layout.AddOutlines(*this));
}
