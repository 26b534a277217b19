#pragma once

// The drawing context every paint operation receives: a GDI+ graphics with
// the program's units. In millimetre mode the page unit is the millimetre
// and the page scale Faktor, 25.4 / the reference resolution, so that one
// world unit is one pixel of that resolution; in pixel mode a world unit
// is a device pixel and Faktor keeps 25.4 / the screen resolution. The
// context never owns its painter, printer or image; what its operations
// create (bitmaps, paths) belongs to the caller. Drawing returns the GDI+
// status and raises nothing.

#include "drawing/gp_colors.h"
#include "drawing/gp_text_measure.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_hatch.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/font_styles.h"
#include "platform/vcl/geometry_types.h"

#include <memory>

class QFont;
class TGPBitmap;
class TGPFontInfo;
class TStringList;
class TPrinterDevice;

class TMyGraphics : public TGPGraphics {
public:
    // On a painter its caller keeps; the painter's transform is the
    // owner's mapping and stays as it is. Anti-aliased text and shapes;
    // DoClear paints the surface opaque white.
    TMyGraphics(QPainter* Canvas, bool DoClear, bool InPixel);
    // On the printer's canvas, in millimetre mode at the printer's
    // horizontal resolution.
    TMyGraphics(TPrinterDevice* Printer, bool DoClear);
    // On a picture's pixels, in pixel mode with GDI+'s default settings.
    explicit TMyGraphics(TGPImage* Image);

    float Faktor() const { return FFaktor; }
    void SetFaktor(float Value) { FFaktor = Value; }

    // A new transparent 32-bit ARGB bitmap: Width × Height pixels (rounded
    // up) in pixel mode, otherwise Width and Height in tenths of a
    // millimetre at this graphics' resolution.
    std::unique_ptr<TGPBitmap> CreateBitmap(float Width, float Height);

    // Fonts owned by the caller. Sizes in points become PtToMM(size) ×
    // Faktor millimetres in millimetre mode, size × PPI / 72 pixels in
    // pixel mode. Named families that cannot be made fall back to the
    // generic sans-serif family; given families are taken as they are.
    std::unique_ptr<TGPFont> CreateFont(const QString& FontName, float SizeInPt, bool Bold, bool Italic);
    // Bold and italic of the set; underline and strike-out are dropped.
    std::unique_ptr<TGPFont> CreateFont(const QString& FontName, float SizeInPt, TFontStyles Styles);
    std::unique_ptr<TGPFont> CreateFont(const QString& FontName, float SizeInPt, TFontStyle Style)
    {
        return CreateFont(FontName, SizeInPt, TFontStyles(Style));
    }
    std::unique_ptr<TGPFont> CreateFont(const QString& FontName, float SizeInPt, int Style);
    // SizeInMM × Faktor millimetres in both modes.
    std::unique_ptr<TGPFont> CreateFont(const TGPFontFamily* FontFamily, float SizeInMM, int Style);
    std::unique_ptr<TGPFont> CreateFont(const TGPFontFamily* FontFamily, int32_t SizeInPt, int Style);
    // The em size whose cell ascent is Ascent: × Faktor in millimetres, or
    // in the unit given.
    std::unique_ptr<TGPFont> CreateFontAscent(const TGPFontFamily* FontFamily, float Ascent, int Style);
    std::unique_ptr<TGPFont> CreateFontAscent(const TGPFontFamily* FontFamily, float Ascent, int Style, Unit Unit_);
    // SizeInPx pixels in the nearest style the family has.
    std::unique_ptr<TGPFont> CreateFontPx(const QString& FontName, float SizeInPx, bool Bold, bool Italic);

    // Keep GPFont when it still matches, else replace it with a new font.
    // A widget font's style is its bold and italic.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QFont& Font);
    // Always a new font of Fontname at the widget font's size.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QFont& Font, const QString& Fontname);
    // Kept whenever it has NewStyle.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QFont& Font, int NewStyle);
    // Kept when family, style and em size are those CreateFont would give.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontFamily* FontFamily, int32_t NewSize,
                            int NewStyle);
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QString& Fontname, int32_t NewSize,
                            int NewStyle);
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo& FontInfo);
    // Always a new font of the description with family Fontname.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo& FontInfo, const QString& Fontname);
    // Kept whenever it has NewStyle; else the description's own font.
    void FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo& FontInfo, int NewStyle);

    // Later drawing turns by Angle about Center (clockwise on the page);
    // an angle of 0 leaves the transform exactly as it is.
    void RotateDeg(const TGPPointF& Center, float Angle);
    void RotateRad(const TGPPointF& Center, double Angle);
    // Takes the rotation out of the world transform, keeping translation
    // and scale.
    void NoRotation();
    void MultiplyMatrix(const TGPMatrix& Matrix, MatrixOrder Order);
    // The region's integer bounds.
    TRect GetRegionRect(const TGPRegion& Region) const;

    using TGPGraphics::DrawPath;
    using TGPGraphics::FillPath;
    // A copy of Path moved by Pos; Path itself is unchanged.
    Status DrawPath(const TGPPen* Pen, const TGPGraphicsPath& Path, const TGPPointF& Pos);
    Status FillPath(const TGPBrush* Brush, const TGPGraphicsPath& Path, const TGPPointF& Pos);

    // The outline of AddRoundRectF.
    Status DrawRoundedRect(const TGPPen* Pen, const TGPRectF& Rect, float RX, float RY);
    Status DrawRoundedRect(const TGPPen* Pen, float X, float Y, float Width, float Height, float RX, float RY);
    // Four edges and four quarter arcs stroked one by one from the top
    // edge clockwise; the first failing stroke ends the drawing.
    Status DrawRoundedRect(const TGPPen* Pen, const TGPRect& Rect, int32_t RX, int32_t RY);
    Status DrawRoundedRect(const TGPPen* Pen, int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t RX,
                           int32_t RY);
    // Fill the AddRoundRectF or AddRoundRectI path.
    Status FillRoundRect(const TGPBrush* Brush, const TGPRectF& Rect, float RoundW, float RoundH);
    Status FillRoundRect(const TGPBrush* Brush, const TGPRect& Rect, int32_t RoundW, int32_t RoundH);
    Status FillRoundRect(const TGPBrush* Brush, const TRect& Rect, int32_t RoundW, int32_t RoundH);
    // Fill the rounded rectangle of TGPGraphicsPath2.
    Status FillRoundedRect(const TGPBrush* Brush, const TGPRectF& Rect, float RX, float RY);
    Status FillRoundedRect(const TGPBrush* Brush, float X, float Y, float Width, float Height, float RX, float RY);

    // Pictures. Near-white is every colour whose red, green and blue are
    // each 240 or more. The caller's bitmap is never changed: where a
    // picture is drawn transparent, a copy is keyed.
    using TGPGraphics::DrawImage;
    // The whole bitmap stretched into DestRect; Transparent leaves
    // near-white out, GrayScale (which wins) draws it grey. With WMS the
    // shared grey attributes are used and Transparent is ignored. A null
    // bitmap gives InvalidParameter.
    Status DrawImage(TGPBitmap* Bitmap, const TGPRectF& DestRect, bool Transparent, bool GrayScale, bool WMS);
    // The part SrcRect (in SrcUnit) stretched into DestRect; Transparent and
    // GrayScale may both apply.
    Status DrawImage(TGPBitmap* Bitmap, const TGPRectF& DestRect, const TGPRectF& SrcRect, Unit SrcUnit,
                     bool Transparent, bool GrayScale, bool WMS);
    // The whole bitmap into an integer rectangle, grey through the shared
    // grey attributes.
    Status DrawImage(TGPBitmap* Bitmap, const TGPRect& DestRect, bool GrayScale);
    // The image as large as its aspect allows inside OutRect, centred (in
    // whole numbers for an integer rectangle).
    Status DrawScaledImage(const TGPImage* Image, const TGPRect& OutRect);
    Status DrawScaledImage(const TGPImage* Image, const TGPRectF& OutRect);
    // As DrawScaledImage; the rectangle the image took.
    TGPRectF PaintImage(const TGPImage* Image, const TGPRectF& OutRect);

    // Text. Colours are ARGB (class-library colours where the type says
    // TColor); fonts made inside an operation are freed before it returns.
    // Sizes in millimetres are world units, made into fonts of size × Faktor
    // millimetres; sizes in points go through PtToMM first. Text is drawn
    // with the shared brush, single strings with the shared typographic
    // format; both keep the last colour and alignments. A background colour
    // of 0 fills nothing visible.
    using TGPGraphics::DrawString;
    // In a rectangle: the measured box of the text, taken after drawing.
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB Color, const TGPRectF& TxtRect,
                        StringAlignment HAlignment, StringAlignment VAlignment);
    // Aligned on a point.
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                        StringAlignment HAlignment, StringAlignment VAlignment);
    // With a background: the box is measured and filled first.
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor, float X, float Y,
                        StringAlignment HAlignment, StringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                        const TGPRectF& TxtRect, StringAlignment HAlignment, StringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFont* Font, ARGB FontColor, ARGB BkGrColor,
                        const TGPRectF& TxtRect, const TGPStringFormat* StringFormat);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM, int FontStyle,
                        ARGB Color, const TGPRectF& TxtRect, StringAlignment HAlignment, StringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM, int FontStyle,
                        ARGB FontColor, ARGB BkGrColor, const TGPRectF& TxtRect, StringAlignment HAlignment,
                        StringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, float FontSizeInMM, int FontStyle,
                        ARGB Color, const TGPRectF& TxtRect, const TGPStringFormat* Format);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt, int FontStyle,
                        ARGB Color, const TGPRectF& TxtRect, StringAlignment HAlignment, StringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt, int FontStyle,
                        ARGB FontColor, ARGB BkGrColor, const TGPRectF& TxtRect, StringAlignment HAlignment,
                        StringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt, int FontStyle,
                        ARGB Color, float X, float Y, StringAlignment HAlignment, StringAlignment VAlignment);
    TGPRectF DrawString(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt, int FontStyle,
                        ARGB Color, const TGPRectF& TxtRect, const TGPStringFormat* Format);

    // Centred on a point (or a rectangle's centre), corrected vertically
    // by the text's tight bounds.
    TGPRectF DrawStringCentered(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                                ARGB Background);
    TGPRectF DrawStringCentered(const QString& Text, const TGPFont* Font, ARGB Color, const TGPRectF& TxtRect,
                                ARGB Background);
    TGPRectF DrawStringCentered(const QString& Text, const TGPFontInfo& FontInfo, const TGPRectF& TxtRect,
                                ARGB Background);
    // With the baseline at Y; the text's width.
    float DrawStringOnBaseline(const QString& Text, const TGPFont* Font, ARGB Color, float X, float Y,
                               StringAlignment HAlignment);
    float DrawStringOnBaseline(const QString& Text, const TGPFontFamily* FontFamily, float FontHeight,
                               int FontStyle, ARGB Color, float X, float Y, StringAlignment HAlignment);
    float DrawStringOnBaseline(const QString& Text, const TGPFontFamily* FontFamily, const TGPFont* Font,
                               ARGB Color, float X, float Y, StringAlignment HAlignment);

    // A label centred in OutRect on the white of its measured box.
    TGPRectF DrawText(const QString& Text, const TGPRectF& OutRect, const TGPFont* Font, ARGB TextColor);
    TGPRectF DrawText(const QString& Text, const TGPRectF& OutRect, ARGB TextColor);
    TGPRectF DrawText(const QString& Text, const TGPRectF& OutRect, int32_t FontSizePt, ARGB TextColor);
    // FontSize pixels in pixel mode; in millimetre mode always 10 points.
    TGPRectF DrawText(const QString& Text, const TGPRectF& OutRect, ARGB TextColor, int32_t FontSize);
    TGPRectF DrawText(const QString& Text, const TRect& OutRect, ARGB TextColor, int32_t FontSize);

    // Turned by Angle degrees about OutRect's centre; the text's unturned
    // measured box. The overloads with alignments trim with an ellipsis.
    TGPRectF DrawRotateText(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                            const TGPStringFormat* StringFormat, float Angle);
    TGPRectF DrawRotateText(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                            StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle);
    TGPRectF DrawRotateText(const QFont& Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                            const TGPStringFormat* StringFormat, float Angle);
    TGPRectF DrawRotateText(const QFont& Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                            StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle);
    TGPRectF DrawRotateText(const QFont& Font, TColor Color, const QString& Text, const TRect& OutRect,
                            const TGPStringFormat* StringFormat, float Angle);
    TGPRectF DrawRotateText(const QFont& Font, TColor Color, const QString& Text, const TRect& OutRect,
                            StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle);
    // FontSize in points, in millimetres × Faktor in both modes.
    TGPRectF DrawRotateText(const QString& FontName, float FontSize, TFontStyles FontStyle, ARGB Color,
                            const QString& Text, const TGPRectF& OutRect, StringAlignment AlignmentH,
                            StringAlignment AlignmentV, float Angle);
    // Laid out in the bounds of the turned OutRect.
    TGPRectF DrawRotateTextRect(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                const TGPStringFormat* StringFormat, float Angle);
    TGPRectF DrawRotateTextRect(const TGPFont* Font, ARGB Color, const QString& Text, const TGPRectF& OutRect,
                                StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle);

    // The measured box at the origin, typographic or with the default
    // format's padding.
    TGPRectF TextRect(const QString& Text, const TGPFont* Font, bool Typographic);
    TGPRectF TextRect(const QString& Text, const TGPFont* Font, const TGPRectF& TxtRect, bool Typographic);
    TGPRectF TextRect(const QString& Text, const QFont& Font, bool Typographic);
    TGPRectF TextRect(const QString& Text, const TGPFontFamily* FontFamily, float FontSize, int FontStyle);
    // Wrapped in TxtRect and trimmed at a word.
    TGPRectF TextRect(const QString& Text, const TGPRectF& TxtRect, const TGPFontFamily* FontFamily, float FontSize,
                      int FontStyle);
    // The system's standard text measure: typographic, at the origin.
    TGPSizeF TextSize(const QString& Text, const TGPFont* Font);
    TGPSizeF TextSize(const QString& Text, const QFont& Font);
    TGPSizeF TextSize(const QString& Text, const TGPFontFamily* FontFamily, float FontSize, int FontStyle);
    // Rounded up to whole units.
    TGPSize TextSize(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt, int FontStyle);
    // Wrapped at MaxWidth.
    TGPSizeF TextSize(const QString& Text, const TGPFont* Font, float MaxWidth, const TGPStringFormat* StringFormat);
    // The box of every character of the text centred on Center; the sum of
    // their widths. Nothing is drawn.
    float TextSize(const QString& Text, const TGPFont* Font, TRectFDynArray& CharRects, const TGPPointF& Center);
    // The right edge of the text's character range; blanks count.
    float TextWidth(const TGPFont* Font, const QString& Text);
    // Each character's width (a blank as wide as "l"); the whole text's.
    float TextWidth(const TGPFont* Font, const QString& Text, TSingleDynArray& Widths);

    // Legends: every text after a small marker in its colour (none for
    // colour 0), flowed into OutRect in lines. With a Path the markers and
    // text outlines are added to it as well.
    void DrawMultiColorText(const TGPFont* Font, ARGB FontColor, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, StringAlignment HorzJustify, StringAlignment VertJustify,
                            bool Square, TGPGraphicsPath* Path);
    // Hatched markers; text NewLineBefore starts a line.
    void DrawMultiColorText(const TGPFont* Font, ARGB FontColor, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, const std::vector<HatchStyle>& Muster,
                            StringAlignment HorzJustify, StringAlignment VertJustify, int NewLineBefore, bool Square,
                            TGPGraphicsPath* Path);
    void DrawMultiColorText(const QFont& Font, TColor FontColor, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, StringAlignment HorzJustify, StringAlignment VertJustify,
                            bool Square);
    void DrawMultiColorText(const QFont& Font, TColor FontColor, const TRect& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, StringAlignment HorzJustify, StringAlignment VertJustify,
                            bool Square);
    void DrawMultiColorText(const QFont& Font, TColor FontColor, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, const std::vector<HatchStyle>& Muster,
                            StringAlignment HorzJustify, StringAlignment VertJustify, int NewLineBefore,
                            bool Square);
    void DrawMultiColorText(const QFont& Font, TColor FontColor, const TRect& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, const std::vector<HatchStyle>& Muster,
                            StringAlignment HorzJustify, StringAlignment VertJustify, int NewLineBefore,
                            bool Square);
    // One line of texts, each in its font and colour, sharing the top;
    // nothing when the three lists differ in length.
    void DrawMultiFontText(const TGPRectF& OutRect, const QStringList& Texte, const std::vector<const TGPFont*>& Fonts,
                           const std::vector<ARGB>& Colors, StringAlignment HorzJustify, StringAlignment VertJustify);
    // The start of every text flowed into OutRect; TxtHeight is the line
    // height and the gap between texts.
    void GetMultiTextPos(const TGPFont* GPFont, const TGPRectF& OutRect, const TStringList& Texte,
                         StringAlignment HorzJustify, StringAlignment VertJustify, float BlockLen, float TxtHeight,
                         TTxtPos& TxtPos);
    // Character by character on concentric arcs from SWinkel to EWinkel
    // (0° at 3 o'clock, clockwise); Umgekehrt reads counter-clockwise
    // inside the circle. With a Path nothing is drawn: the outlines go
    // into Path, relative to the circle's centre.
    void DrawCircularText(const TGPFont* Font, const TGPBrush* Brush, const TGPRectF& OutRect, const QString& Text,
                          float SWinkel, float EWinkel, StringAlignment Alignment, bool Umgekehrt, bool Umbruch,
                          TGPGraphicsPath* Path);
    void DrawCircularText(const TGPFont* Font, const TGPBrush* Brush, const TRect& OutRect, const QString& Text,
                          float SWinkel, float EWinkel, StringAlignment Alignment, bool Umgekehrt, bool Umbruch,
                          TGPGraphicsPath* Path);

private:
    // Page unit, scale and rendering settings of a canvas or printer context.
    void SetUp(bool DoClear, bool InPixel);
    // The em size and unit of a font given in points.
    float PtEmSize(float SizeInPt) const;
    Unit PtUnit() const;

    float FFaktor;
};
