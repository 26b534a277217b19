/*
 * Draws and measures text on a GDI+-style graphics object through many overloads. Fonts given as
 * families, Qt fonts, or point or millimetre sizes are turned into a font object and passed to a
 * few core routines. The drawing overloads build a brush and a string format, draw and measure
 * with the same format, and return the measured box, so callers learn the area the text occupies.
 * The background variants measure first and fill that box before drawing. Rotated drawing saves
 * the graphics state, turns the transform about the layout centre and restores it, while the
 * measuring helpers return sizes, per-character boxes or widths without drawing.
 */
#include "drawing/my_graphics.h"

#include "drawing/gp_font_info.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_region.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr float LargestSingle = std::numeric_limits<float>::max();

// Formats and brushes of their own rather than the shared ones: texts are
// also drawn on worker threads while the UI thread draws.
TGPStringFormat Typographic(StringAlignment HAlignment, StringAlignment VAlignment)
{
    // Copying the generic typographic format keeps its flags, while the alignments set below
    // change only this copy.
    TGPStringFormat format(*TGPStringFormat::GenericTypographic());
    format.SetAlignment(HAlignment);
    format.SetLineAlignment(VAlignment);
    return format;
}

}  // namespace

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB Color, const TGPRectF& TxtRect,
                                 StringAlignment HAlignment, StringAlignment VAlignment)
{
    const TGPStringFormat typographic = Typographic(HAlignment, VAlignment);
    const TGPStringFormat* format = &typographic;
    const TGPSolidBrush brush(Color);
    // Drawing and measuring use the same format and rectangle, so the returned box is where this
    // text was laid out.
    DrawString(Text, -1, Font, TxtRect, format, &brush);
    TGPRectF box;
    MeasureString(Text, -1, Font, TxtRect, format, &box);
    return box;
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                                 StringAlignment HAlignment, StringAlignment VAlignment)
{
    const TGPStringFormat typographic = Typographic(HAlignment, VAlignment);
    const TGPStringFormat* format = &typographic;
    const TGPPointF origin{X, Y};
    const TGPSolidBrush brush(Color);
    DrawString(Text, -1, Font, origin, format, &brush);
    TGPRectF box;
    MeasureString(Text, -1, Font, origin, format, &box);
    return box;
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor, float X,
                                 float Y, StringAlignment HAlignment, StringAlignment VAlignment)
{
    const TGPStringFormat typographic = Typographic(HAlignment, VAlignment);
    const TGPStringFormat* format = &typographic;
    const TGPPointF origin{X, Y};
    TGPRectF box;
    // Measuring comes first so the background box can be filled before the text is drawn on top of
    // it.
    MeasureString(Text, -1, Font, origin, format, &box);
    const TGPSolidBrush background(BkGrColor);
    FillRectangle(&background, box);
    const TGPSolidBrush text(FontColor);
    DrawString(Text, -1, Font, origin, format, &text);
    return box;
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                                 const TGPRectF& TxtRect, StringAlignment HAlignment, StringAlignment VAlignment)
{
    const TGPStringFormat format = Typographic(HAlignment, VAlignment);
    return DrawString(Text, Font, FontColor, BkGrColor, TxtRect, &format);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                                 const TGPRectF& TxtRect, const TGPStringFormat* StringFormat)
{
    TGPRectF box;
    MeasureString(Text, -1, Font, TxtRect, StringFormat, &box);
    const TGPSolidBrush background(BkGrColor);
    FillRectangle(&background, box);
    const TGPSolidBrush text(FontColor);
    DrawString(Text, -1, Font, TxtRect, StringFormat, &text);
    return box;
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                                 int FontStyle, ARGB Color, const TGPRectF& TxtRect, StringAlignment HAlignment,
                                 StringAlignment VAlignment)
{
    // Sizes in millimetres go straight to CreateFont; the point overloads below convert to
    // millimetres before reaching here.
    const auto font = CreateFont(FontFamily, FontSizeInMM, FontStyle);
    return DrawString(Text, font.get(), Color, TxtRect, HAlignment, VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                                 int FontStyle, ARGB FontColor, ARGB BkGrColor, const TGPRectF& TxtRect,
                                 StringAlignment HAlignment, StringAlignment VAlignment)
{
    const auto font = CreateFont(FontFamily, FontSizeInMM, FontStyle);
    return DrawString(Text, font.get(), FontColor, BkGrColor, TxtRect, HAlignment, VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM,
                                 int FontStyle, ARGB Color, const TGPRectF& TxtRect, const TGPStringFormat* Format)
{
    const auto font = CreateFont(FontFamily, FontSizeInMM, FontStyle);
    const TGPSolidBrush brush(Color);
    DrawString(Text, -1, font.get(), TxtRect, Format, &brush);
    TGPRectF box;
    MeasureString(Text, -1, font.get(), TxtRect, Format, &box);
    return box;
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                                 int FontStyle, ARGB Color, const TGPRectF& TxtRect, StringAlignment HAlignment,
                                 StringAlignment VAlignment)
{
    return DrawString(Text, FontFamily, PtToMM(float(FontSizeInPt)), FontStyle, Color, TxtRect, HAlignment,
                      VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                                 int FontStyle, ARGB FontColor, ARGB BkGrColor, const TGPRectF& TxtRect,
                                 StringAlignment HAlignment, StringAlignment VAlignment)
{
    return DrawString(Text, FontFamily, PtToMM(float(FontSizeInPt)), FontStyle, FontColor, BkGrColor, TxtRect,
                      HAlignment, VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                                 int FontStyle, ARGB Color, float X, float Y, StringAlignment HAlignment,
                                 StringAlignment VAlignment)
{
    // Converts points to millimetres like the other point overloads, but draws from a point origin
    // rather than in a rectangle.
    const auto font = CreateFont(FontFamily, PtToMM(float(FontSizeInPt)), FontStyle);
    return DrawString(Text, font.get(), Color, X, Y, HAlignment, VAlignment);
}

TGPRectF TMyGraphics::DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                                 int FontStyle, ARGB Color, const TGPRectF& TxtRect, const TGPStringFormat* Format)
{
    return DrawString(Text, FontFamily, PtToMM(float(FontSizeInPt)), FontStyle, Color, TxtRect, Format);
}

TGPRectF TMyGraphics::DrawStringCentered(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                                         ARGB Background)
{
    const float h = MeasureTextBounds(*this, Text, Font).Height;
    // Shifts the origin by half the gap between the font's line height and the measured text
    // height; for a line height of 12 and a text height of 8, the text is drawn 2 units lower than
    // Y.
    const float y = Y + (Font->GetHeight(this) - h) / 2;
    // A zero Background selects the overload that draws without a fill.
    if (Background != 0)
        return DrawString(Text, Font, Color, Background, X, y, StringAlignmentCenter, StringAlignmentCenter);
    return DrawString(Text, Font, Color, X, y, StringAlignmentCenter, StringAlignmentCenter);
}

TGPRectF TMyGraphics::DrawStringCentered(const QString& Text, const TGPFont* Font, ARGB Color,
                                         const TGPRectF& TxtRect, ARGB Background)
{
    // Passes the rectangle's centre as the origin; for a rectangle at X 10 with width 40, the
    // origin X is 30.
    return DrawStringCentered(Text, Font, Color, TxtRect.X + TxtRect.Width / 2, TxtRect.Y + TxtRect.Height / 2,
                              Background);
}

TGPRectF TMyGraphics::DrawStringCentered(const QString& Text, const TGPFontInfo& FontInfo, const TGPRectF& TxtRect,
                                         ARGB Background)
{
    const auto font = FontInfo.CreateFont(*this);
    return DrawStringCentered(Text, font.get(), FontInfo.Color(), TxtRect, Background);
}

float TMyGraphics::DrawStringOnBaseline(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                                        StringAlignment HAlignment)
{
    TGPFontFamily family;
    // The family is needed to read the ascent used to place the baseline.
    Font->GetFamily(&family);
    return DrawStringOnBaseline(Text, &family, Font, Color, X, Y, HAlignment);
}

float TMyGraphics::DrawStringOnBaseline(const QString& Text, const TGPFontFamily* FontFamily, float FontHeight,
                                        int FontStyle, ARGB Color, float X, float Y, StringAlignment HAlignment)
{
    // FontHeight is scaled by FFaktor and taken as millimetres.
    const TGPFont font(FontFamily, FontHeight * FFaktor, FontStyle, UnitMillimeter);
    return DrawStringOnBaseline(Text, FontFamily, &font, Color, X, Y, HAlignment);
}

float TMyGraphics::DrawStringOnBaseline(const QString& Text, const TGPFontFamily* FontFamily, const TGPFont* Font,
                                        ARGB Color, float X, float Y, StringAlignment HAlignment)
{
    const float ascent = FontAscentHeight(*this, *Font, *FontFamily);
    // Moving the origin up by the ascent puts the baseline at Y: with an ascent of 3.5 and Y of
    // 20, the top of the text is drawn at 16.5.
    TGPPointF origin{X, Y - ascent};
    const TGPStringFormat* format = TGPStringFormat::GenericTypographic();
    TGPRectF box;
    MeasureString(Text, -1, Font, origin, format, &box);
    const float w = box.Width;
    // Aligns by shifting the origin by the measured width: a width of 10 at X 50 starts at 45 when
    // centred and at 40 when far aligned, while near alignment leaves X as given.
    if (HAlignment == StringAlignmentCenter)
        origin.X -= w / 2;
    else if (HAlignment == StringAlignmentFar)
        origin.X -= w;
    const TGPSolidBrush brush(Color);
    DrawString(Text, -1, Font, origin, format, &brush);
    return w;
}

TGPRectF TMyGraphics::DrawText(const QString& Text, const TGPRectF& OutRect, const TGPFont* Font, ARGB TextColor)
{
    // A default format rather than the typographic one, centred both ways within OutRect.
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    TGPRectF box;
    MeasureString(Text, -1, Font, OutRect, &format, &box);
    // The measured box is filled with opaque white behind the text.
    const TGPSolidBrush white(0xFFFFFFFF);
    FillRectangle(&white, box);
    const TGPSolidBrush text(TextColor);
    DrawString(Text, -1, Font, OutRect, &format, &text);
    return box;
}

TGPRectF TMyGraphics::DrawText(const QString& Text, const TGPRectF& OutRect, ARGB TextColor)
{
    const TGPFont font(TGPFontFamily::GenericSansSerif(), 10 / FFaktor, FontStyleRegular, UnitPoint);
    return DrawText(Text, OutRect, &font, TextColor);
}

TGPRectF TMyGraphics::DrawText(const QString& Text, const TGPRectF& OutRect, int32_t FontSizePt, ARGB TextColor)
{
    const auto font = CreateFont(TGPFontFamily::GenericSansSerif(), FontSizePt, FontStyleRegular);
    return DrawText(Text, OutRect, font.get(), TextColor);
}

TGPRectF TMyGraphics::DrawText(const QString& Text, const TGPRectF& OutRect, ARGB TextColor, int32_t FontSize)
{
    // FontSize is used only when the page unit is pixels; any other unit gets the fixed size below
    // and ignores FontSize.
    const TGPFont font = GetPageUnit() == UnitPixel
        ? TGPFont(TGPFontFamily::GenericSansSerif(), float(FontSize), FontStyleRegular, UnitPixel)
        : TGPFont(TGPFontFamily::GenericSansSerif(), 10 / FFaktor, FontStyleRegular, UnitPoint);
    TGPRectF box;
    // Uses the shared centred format and white brush, where the other DrawText overloads build
    // their own.
    MeasureString(Text, -1, &font, OutRect, GPFormatCentered.get(), &box);
    FillRectangle(GPWhiteBrush.get(), box);
    const TGPSolidBrush text(TextColor);
    DrawString(Text, -1, &font, OutRect, GPFormatCentered.get(), &text);
    return box;
}

TGPRectF TMyGraphics::DrawText(const QString& Text, const TRect& OutRect, ARGB TextColor, int32_t FontSize)
{
    return DrawText(Text, MakeRectF(OutRect), TextColor, FontSize);
}

TGPRectF TMyGraphics::DrawRotateText(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                     const TGPStringFormat* StringFormat, float Angle)
{
    const TGPSolidBrush brush(Color);
    // The saved state lets the translation and rotation below be undone, so later drawing on this
    // object is unaffected.
    const GraphicsState state = Save();
    TGPRectF result;
    // Measured before the transform changes, so the returned box is in unrotated coordinates
    // around OutRect.
    MeasureString(Text, -1, Font, OutRect, StringFormat, &result);
    TGPRectF layout = OutRect;
    // For a nonzero angle, the layout is moved so its centre sits at the origin, the origin is
    // moved to the old centre and the drawing is rotated there, so the text turns about the middle
    // of OutRect; a rectangle centred at (50, 30) becomes a layout centred at (0, 0).
    if (Angle != 0) {
        const TGPPointF c = RectFCenter(OutRect);
        layout.Offset(-c.X, -c.Y);
        TranslateTransform(c.X, c.Y);
        RotateTransform(Angle);
    }
    DrawString(Text, -1, Font, layout, StringFormat, &brush);
    Restore(state);
    return result;
}

TGPRectF TMyGraphics::DrawRotateText(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                     StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle)
{
    TGPStringFormat format;
    format.SetAlignment(AlignmentH);
    format.SetLineAlignment(AlignmentV);
    // Text that does not fit is cut with an ellipsis.
    format.SetTrimming(StringTrimmingEllipsisCharacter);
    return DrawRotateText(Font, Color, Text, OutRect, &format, Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const QFont& Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                     const TGPStringFormat* StringFormat, float Angle)
{
    const auto font = CreateGPFont(Font, FFaktor);
    return DrawRotateText(font.get(), Color, Text, OutRect, StringFormat, Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const QFont& Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                     StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle)
{
    const auto font = CreateGPFont(Font, FFaktor);
    return DrawRotateText(font.get(), Color, Text, OutRect, AlignmentH, AlignmentV, Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const QFont& Font, TColor Color, const QString& Text, const TRect& OutRect,
                                     const TGPStringFormat* StringFormat, float Angle)
{
    return DrawRotateText(Font, ColorToARGB(Color), Text, MakeRectF(OutRect), StringFormat, Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const QFont& Font, TColor Color, const QString& Text, const TRect& OutRect,
                                     StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle)
{
    return DrawRotateText(Font, ColorToARGB(Color), Text, MakeRectF(OutRect), AlignmentH, AlignmentV, Angle);
}

TGPRectF TMyGraphics::DrawRotateText(const QString& FontName, float FontSize, TFontStyles FontStyle, ARGB Color,
                                     const QString& Text, const TGPRectF& OutRect, StringAlignment AlignmentH,
                                     StringAlignment AlignmentV, float Angle)
{
    // Only bold and italic are mapped; other members of FontStyle do not reach the font.
    const int style = (FontStyle.Contains(fsBold) ? FontStyleBold : 0) |
        (FontStyle.Contains(fsItalic) ? FontStyleItalic : 0);
    const auto font = CreateGPFont(FontName, FontSize * 254 / 72 * FFaktor, style, UnitMillimeter);
    return DrawRotateText(font.get(), Color, Text, OutRect, AlignmentH, AlignmentV, Angle);
}

TGPRectF TMyGraphics::DrawRotateTextRect(const TGPFont* Font, ARGB Color, const QString& Text,
                                         const TGPRectF& OutRect, const TGPStringFormat* StringFormat, float Angle)
{
    // A nonzero angle in degrees is converted to radians for RotatedRectFBounds (for example, 90
    // becomes pi / 2), and the result becomes the layout rectangle; a zero angle keeps OutRect.
    const TGPRectF layout =
        Angle != 0 ? RotatedRectFBounds(OutRect, double(Angle) * std::numbers::pi / 180) : OutRect;
    return DrawRotateText(Font, Color, Text, layout, StringFormat, Angle);
}

TGPRectF TMyGraphics::DrawRotateTextRect(const TGPFont* Font, ARGB Color, const QString& Text,
                                         const TGPRectF& OutRect, StringAlignment AlignmentH,
                                         StringAlignment AlignmentV, float Angle)
{
    const TGPRectF layout =
        Angle != 0 ? RotatedRectFBounds(OutRect, double(Angle) * std::numbers::pi / 180) : OutRect;
    return DrawRotateText(Font, Color, Text, layout, AlignmentH, AlignmentV, Angle);
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TGPFont* Font, bool Typographic)
{
    TGPRectF box;
    // Measured from the origin (0, 0), so the box gives the size the text needs; Typographic
    // chooses between the generic typographic and default formats.
    MeasureString(Text, -1, Font, TGPPointF{0, 0},
                  Typographic ? TGPStringFormat::GenericTypographic() : TGPStringFormat::GenericDefault(), &box);
    return box;
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TGPFont* Font, const TGPRectF& TxtRect, bool Typographic)
{
    TGPRectF box;
    MeasureString(Text, -1, Font, TxtRect,
                  Typographic ? TGPStringFormat::GenericTypographic() : TGPStringFormat::GenericDefault(), &box);
    return box;
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const QFont& Font, bool Typographic)
{
    const auto font = CreateGPFont(Font, FFaktor);
    return TextRect(Text, font.get(), Typographic);
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TGPFontFamily* FontFamily, float FontSize, int FontStyle)
{
    const auto font = CreateFont(FontFamily, FontSize, FontStyle);
    return TextRect(Text, font.get(), true);
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TGPRectF& TxtRect, const TGPFontFamily* FontFamily,
                               float FontSize, int FontStyle)
{
    const auto font = CreateFont(FontFamily, FontSize, FontStyle);
    TGPRectF box;
    // Measures within TxtRect using the shared word-trimming format rather than the typographic
    // one.
    MeasureString(Text, -1, font.get(), TxtRect, GPFormatWordTrim.get(), &box);
    return box;
}

TGPSizeF TMyGraphics::TextSize(const QString& Text, const TGPFont* Font)
{
    const TGPRectF box = TextRect(Text, Font, true);
    return {box.Width, box.Height};
}

TGPSizeF TMyGraphics::TextSize(const QString& Text, const QFont& Font)
{
    const auto font = CreateGPFont(Font, FFaktor);
    return TextSize(Text, font.get());
}

TGPSizeF TMyGraphics::TextSize(const QString& Text, const TGPFontFamily* FontFamily, float FontSize, int FontStyle)
{
    const auto font = CreateFont(FontFamily, FontSize, FontStyle);
    return TextSize(Text, font.get());
}

TGPSize TMyGraphics::TextSize(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                              int FontStyle)
{
    const TGPSizeF size = TextSize(Text, FontFamily, PtToMM(float(FontSizeInPt)), FontStyle);
    // Each dimension is rounded up, so 12.1 by 4.0 becomes 13 by 4.
    return {int32_t(std::ceil(size.Width)), int32_t(std::ceil(size.Height))};
}

TGPSizeF TMyGraphics::TextSize(const QString& Text, const TGPFont* Font, float MaxWidth,
                               const TGPStringFormat* StringFormat)
{
    TGPSizeF size;
    // MaxWidth limits the width so lines wrap there, while the largest float leaves the height
    // unlimited.
    MeasureString(Text, -1, Font, TGPSizeF{MaxWidth, LargestSingle}, StringFormat, &size);
    return size;
}

float TMyGraphics::TextSize(const QString& Text, const TGPFont* Font, TRectFDynArray& CharRects,
                            const TGPPointF& Center)
{
    auto format = TGPStringFormat::GenericTypographic()->Clone();
    // The layout rectangle has zero size at Center; the no-clip flag and centring in both
    // directions lay the text out around that point instead of clipping it away.
    format->SetFormatFlags(format->GetFormatFlags() | StringFormatFlagsNoClip);
    format->SetAlignment(StringAlignmentCenter);
    format->SetLineAlignment(StringAlignmentCenter);
    const TGPRectF layout{Center.X, Center.Y, 0, 0};
    const int n = int(Text.size());
    // Every entry is reset first, so a batch that fails to measure leaves empty rectangles.
    CharRects.assign(size_t(n), TGPRectF{});
    float sum = 0;
    // The layer measures a limited number of ranges at a time.
    for (int first = 0; first < n; first += MaxMeasurableCharacterRanges) {
        // With 70 characters and a limit of 32, batches start at 0, 32 and 64, and the last one
        // holds 6 ranges.
        const int count = std::min(MaxMeasurableCharacterRanges, n - first);
        std::vector<TCharacterRange> ranges;
        for (int i = 0; i < count; ++i)
            ranges.push_back({first + i, 1});
        format->SetMeasurableCharacterRanges(count, ranges.data());
        std::vector<TGPRegion> regions(static_cast<size_t>(count));
        if (MeasureCharacterRanges(Text, -1, Font, layout, format.get(), count, regions.data()) != Ok)
            continue;
        for (int i = 0; i < count; ++i) {
            TGPRectF& r = CharRects[size_t(first + i)];
            regions[size_t(i)].GetBounds(r);
            // The return value is the sum of the character widths, not the width of the string
            // laid out as a whole.
            sum += r.Width;
        }
    }
    return sum;
}

float TMyGraphics::TextWidth(const TGPFont* Font, const QString& Text)
{
    if (Text.isEmpty())
        return 0;
    TGPStringFormat format;
    // One range spans the whole text, so a single region gives its extent.
    const TCharacterRange range{0, int32_t(Text.size())};
    format.SetMeasurableCharacterRanges(1, &range);
    // Text made only of whitespace would measure as empty without this flag; other text keeps the
    // default format, which leaves trailing spaces out.
    if (Text.trimmed().isEmpty())
        format.SetFormatFlags(StringFormatFlagsMeasureTrailingSpaces);
    TGPRegion region;
    // A very large layout keeps the text on one line.
    const TGPRectF layout{0, 0, 2147483648.0f, 2147483648.0f};
    if (MeasureCharacterRanges(Text, -1, Font, layout, &format, 1, &region) != Ok)
        return 0;
    TGPRectF bounds;
    region.GetBounds(bounds);
    // Gives the right edge measured from the layout origin, so any offset before the first glyph
    // counts in the width.
    return bounds.X + bounds.Width;
}

float TMyGraphics::TextWidth(const TGPFont* Font, const QString& Text, TSingleDynArray& Widths)
{
    Widths.clear();
    for (const QChar c : Text)
        Widths.push_back(TextSize(c == QChar(' ') ? QStringLiteral("l") : QString(c), Font).Width);
    // The total comes from measuring the whole string, so it need not equal the sum of Widths.
    return TextSize(Text, Font).Width;
}
