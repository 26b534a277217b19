// Text of the graphics: drawing, measuring and measuring character ranges
// through the text layout, which places glyphs in world units. Smoothed text
// in one colour goes through the painter's own glyph drawing; with any other
// brush, or unsmoothed, the glyph outlines are filled like any path.

#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_text_layout.h"

#include <QPainter>

namespace {
// A length of -1 takes the whole string, any other negative length or one past its end is refused,
// and otherwise the first length characters are kept; for "abc", 2 gives "ab" and 4 gives false.
bool CheckedText(const QString& string, int length, QString& text)
{
    if (length < -1 || length > string.size())
        return false;
    text = length < 0 ? string : string.left(length);
    return true;
}
}  // namespace

// Returns the em size in world units. A non-world font's size is turned into device pixels by its
// own unit's UnitScale, then divided by the pixels one world unit covers, which is the page unit's
// UnitScale times the page scale; a page scale of zero or less counts as 1. A font in the page
// unit with page scale 2 comes out at half its size.
float TGPGraphics::FontEmSize(const TGPFont& font) const
{
    // A font in world units needs no conversion; the others go through
    // device pixels, with the page unit's meaning on this device.
    if (font.GetUnit() == UnitWorld)
        return font.GetSize();
    const double worldPixels = UnitScale(FPageUnit, true) * (FPageScale > 0 ? FPageScale : 1);
    return float(font.GetSize() * UnitScale(font.GetUnit(), true) / worldPixels);
}

float TGPGraphics::FontEmPixels(const TGPFont& font) const
{
    // Multiplies the world units back by pixels per world unit, so a non-world font gets its size
    // times its unit's UnitScale, and a world-unit font is enlarged by the page scale.
    return float(FontEmSize(font) * UnitScale(FPageUnit, true) * (FPageScale > 0 ? FPageScale : 1));
}

Status TGPFont::GetLogFont(const TGPGraphics* graphics, TGPLogFont& logFont) const
{
    if (!graphics)
        return InvalidParameter;
    // The graphics is needed because the pixel size depends on its page unit and page scale.
    return FillLogFont(graphics->FontEmPixels(*this), logFont);
}

float TGPFont::GetHeight(const TGPGraphics* graphics) const
{
    // A missing graphics or a font in a failed state gives 0, not an error status.
    if (!graphics || FStatus != Ok)
        return 0;
    const TGPFontDesignMetrics m = FFamily.DesignMetrics(FStyle);
    // A zero em height would divide by zero, so the height is 0 instead.
    if (m.EmHeight == 0)
        return 0;
    // Scales the em size by the family's line spacing over its em height; an em of 10 with spacing
    // 2355 and em height 2048 gives about 11.5.
    return graphics->FontEmSize(*this) * m.LineSpacing / m.EmHeight;
}

Status TGPGraphics::DrawString(const QString& string, int length, const TGPFont* font, const TGPRectF& layoutRect,
                               const TGPStringFormat* stringFormat, const TGPBrush* brush)
{
    QString text;
    if (!font || !brush || !CheckedText(string, length, text))
        return SetStatus(InvalidParameter);
    if (font->GetLastStatus() != Ok)
        return SetStatus(font->GetLastStatus());
    if (!Usable())
        return SetStatus(InvalidParameter);
    // A null format uses the generic default for layout and for the NoClip test below.
    const TGPStringFormat* format = stringFormat ? stringFormat : TGPStringFormat::GenericDefault();
    const TGPTextLayout layout(text, *font, FontEmSize(*font), layoutRect, format);
    // Text is smoothed as its rendering hint asks, whatever the smoothing
    // mode of shapes is.
    const bool bilevel = FTextHint == TextRenderingHintSingleBitPerPixel
        || FTextHint == TextRenderingHintSingleBitPerPixelGridFit;
    // Only a smoothed solid colour takes the glyph path; bilevel text or any other brush falls
    // through to filling outlines.
    if (!bilevel && brush->GetType() == BrushTypeSolidColor) {
        // An empty layout returns before the painter is prepared.
        if (layout.LinesFilled() == 0)
            return Ok;
        // The layout clips to its rectangle itself.
        const GraphicsState state = Save();
        SetSmoothingMode(SmoothingModeAntiAlias);
        QPainterPath clip;
        PreparePainter(EffectiveClip(clip) ? &clip : nullptr);
        const double shift = GeometryShift();
        // In Qt's order the translation applies after world to device, so the shift is in device
        // pixels.
        layout.Draw(*FPainter, WorldToDevice() * QTransform::fromTranslate(shift, shift),
                    QBrush(QColor::fromRgba(static_cast<const TGPSolidBrush*>(brush)->GetColor())));
        FinishPainter();
        Restore(state);
        return Ok;
    }
    // Winding fill so overlapping contours of one glyph or of touching glyphs all stay filled.
    TGPGraphicsPath outlines(FillModeWinding);
    layout.AddOutlines(outlines);
    if (outlines.GetPointCount() == 0)
        return Ok;

    const GraphicsState state = Save();
    // A zero-sized rectangle, as the point overloads pass, gives no clip, so text from a point is
    // never cut off.
    if (!format->HasFlag(StringFormatFlagsNoClip) && layoutRect.Width > 0 && layoutRect.Height > 0)
        IntersectClip(layoutRect);
    SetSmoothingMode(bilevel ? SmoothingModeNone : SmoothingModeAntiAlias);
    // The fill's status is recorded only after Restore, so the saved state comes back even when
    // the fill fails.
    const Status s = FillPath(brush, &outlines);
    Restore(state);
    return SetStatus(s);
}

Status TGPGraphics::DrawString(const QString& string, int length, const TGPFont* font, const TGPPointF& origin,
                               const TGPBrush* brush)
{
    // A point becomes a zero-sized layout rectangle with the default format.
    return DrawString(string, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, nullptr, brush);
}

Status TGPGraphics::DrawString(const QString& string, int length, const TGPFont* font, const TGPPointF& origin,
                               const TGPStringFormat* stringFormat, const TGPBrush* brush)
{
    return DrawString(string, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat, brush);
}

Status TGPGraphics::MeasureString(const QString& string, int length, const TGPFont* font, const TGPRectF& layoutRect,
                                  const TGPStringFormat* stringFormat, TGPRectF* boundingBox, int* codepointsFitted,
                                  int* linesFilled) const
{
    QString text;
    if (!font || !boundingBox || !CheckedText(string, length, text))
        return SetStatus(InvalidParameter);
    if (font->GetLastStatus() != Ok)
        return SetStatus(font->GetLastStatus());
    const TGPTextLayout layout(text, *font, FontEmSize(*font), layoutRect, stringFormat);
    *boundingBox = layout.BoundingBox();
    // When no line fits, the box collapses to the layout rectangle's corner with no size, whatever
    // the layout reported.
    if (layout.LinesFilled() == 0)
        *boundingBox = TGPRectF{layoutRect.X, layoutRect.Y, 0, 0};
    if (codepointsFitted)
        *codepointsFitted = layout.CodepointsFitted();
    if (linesFilled)
        *linesFilled = layout.LinesFilled();
    return Ok;
}

Status TGPGraphics::MeasureString(const QString& string, int length, const TGPFont* font, const TGPSizeF& layoutRectSize,
                                  const TGPStringFormat* stringFormat, TGPSizeF* size, int* codepointsFitted,
                                  int* linesFilled) const
{
    if (!size)
        return SetStatus(InvalidParameter);
    TGPRectF box;
    // The size is measured in a rectangle at the origin, so only the box's width and height are
    // passed back.
    const Status s = MeasureString(string, length, font, TGPRectF{0, 0, layoutRectSize.Width, layoutRectSize.Height},
                                   stringFormat, &box, codepointsFitted, linesFilled);
    if (s == Ok)
        *size = TGPSizeF{box.Width, box.Height};
    return s;
}

Status TGPGraphics::MeasureString(const QString& string, int length, const TGPFont* font, const TGPPointF& origin,
                                  const TGPStringFormat* stringFormat, TGPRectF* boundingBox) const
{
    return MeasureString(string, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat, boundingBox);
}

Status TGPGraphics::MeasureString(const QString& string, int length, const TGPFont* font, const TGPRectF& layoutRect,
                                  TGPRectF* boundingBox) const
{
    return MeasureString(string, length, font, layoutRect, nullptr, boundingBox);
}

Status TGPGraphics::MeasureString(const QString& string, int length, const TGPFont* font, const TGPPointF& origin,
                                  TGPRectF* boundingBox) const
{
    return MeasureString(string, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, nullptr, boundingBox);
}

Status TGPGraphics::MeasureCharacterRanges(const QString& string, int length, const TGPFont* font,
                                           const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                                           int regionCount, TGPRegion* regions) const
{
    QString text;
    // The caller's array must hold at least as many regions as the format has measurable character
    // ranges; a format is required here, unlike in the other measuring methods.
    if (!font || !stringFormat || !CheckedText(string, length, text) || regionCount < 0
        || (regionCount > 0 && !regions) || regionCount < stringFormat->GetMeasurableCharacterRangeCount())
        return SetStatus(InvalidParameter);
    if (font->GetLastStatus() != Ok)
        return SetStatus(font->GetLastStatus());
    const TGPTextLayout layout(text, *font, FontEmSize(*font), layoutRect, stringFormat);
    std::vector<std::unique_ptr<TGPRegion>> measured;
    const Status s = layout.MeasureCharacterRanges(measured);
    if (s != Ok)
        return SetStatus(s);
    // Each measured region is copied into the caller's array in the order the layout returned
    // them.
    for (size_t i = 0; i < measured.size(); ++i)
        regions[i] = *measured[i];
    return Ok;
}
