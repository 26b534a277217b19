/*
 * Owns the program's GDI+ pens, brushes, string formats, font families, grey image attributes and
 * encoder identifiers, and converts class library styles into GDI+ ones. InitGPShared builds these
 * objects, looks up the encoders, points the JPEG quality parameter at a default and registers the
 * TIFF picture class. DoneGPShared tears them down in roughly reverse order, so the setters here
 * are only usable between the two calls. SetSharedPen and SetSharedExtPen restyle the two shared
 * pens in place rather than making new ones.
 */
#include "drawing/gp_shared.h"

#include "drawing/gp_colors.h"
#include "drawing/gp_tiff_image.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_memory.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

// All zeros until InitGPShared fills it in.
std::array<int32_t, 4> GdiPlusVersion = {0, 0, 0, 0};

std::unique_ptr<TGPPen> GPSharedPen;
std::unique_ptr<TGPExtPen> GPSharedExtPen;
std::unique_ptr<TGPSolidBrush> GPSharedBrush;
std::unique_ptr<TGPSolidBrush> GPBlackBrush;
std::unique_ptr<TGPSolidBrush> GPWhiteBrush;
std::unique_ptr<TGPSolidBrush> GPMarkBrush;
std::unique_ptr<TGPSolidBrush> GPGrayBrush;
std::unique_ptr<TGPHatchBrush> GPCheckerBrush;
std::unique_ptr<TGPStringFormat> GPFormatWordTrim;
std::unique_ptr<TGPStringFormat> GPFormatCentered;
std::unique_ptr<TGPStringFormat> GPFormatTypographic;
std::unique_ptr<TGPFontFamily> GPFamilyArial;
std::unique_ptr<TGPFontFamily> GPFamilyScratch;
std::unique_ptr<TGPImageAttributes> GPGrayAttributes;

TGUID BmpEncoderClsid;
TGUID JpegEncoderClsid;
TGUID GifEncoderClsid;
TGUID TiffEncoderClsid;
TGUID PngEncoderClsid;
TGUID IconEncoderClsid;
// InitGPShared gives it a single quality entry, and DoneGPShared empties it.
EncoderParameters JpegEncoderParams;

namespace {

// The encoder's own default until a save sets its quality.
uint32_t DefaultJpegQuality = 75;

}  // namespace

// Every colour channel becomes the luminance 0.3 R + 0.59 G + 0.11 B. Alpha
// passes through unchanged: adding the luminance to it, as a plain copy of
// the luminance column would, makes transparent pixels opaque.
ColorMatrix GPGrayMatrix()
{
    // Value-initialised, so every entry not set below is 0. Rows are input channels and columns
    // are output channels. Example: R 200, G 100, B 0 gives 0.3·200 + 0.59·100 + 0.11·0 = 119 in
    // each colour channel.
    ColorMatrix m{};
    const float weights[3] = {0.3f, 0.59f, 0.11f};
    for (int input = 0; input < 3; ++input)
        for (int output = 0; output < 3; ++output)
            m.m[input][output] = weights[input];
    m.m[3][3] = 1;
    // The usual 1 of the fifth row, which carries no offset here.
    m.m[4][4] = 1;
    return m;
}

void InitGPShared()
{
    // The GDI+ layer of this program behaves as GDI+ 1.1, gdiplus.dll 6.1.
    GdiPlusVersion = {6, 1, 0, 0};
    KeepPaintingMemory();

    // Opaque black at width 1 are only starting values, since each SetSharedPen call overwrites
    // them.
    GPSharedPen = std::make_unique<TGPPen>(0xFF000000, 1.0f);
    GPSharedExtPen = std::make_unique<TGPExtPen>(0xFF000000, 1.0f);

    GPSharedBrush = std::make_unique<TGPSolidBrush>(0xFF000000);
    GPBlackBrush = std::make_unique<TGPSolidBrush>(0xFF000000);
    GPWhiteBrush = std::make_unique<TGPSolidBrush>(0xFFFFFFFF);
    GPMarkBrush = std::make_unique<TGPSolidBrush>(0xFF000000);
    GPGrayBrush = std::make_unique<TGPSolidBrush>(0xFF808080);
    GPCheckerBrush = std::make_unique<TGPHatchBrush>(HatchStyleLargeCheckerBoard, 0xFFA9A9A9, 0xFFC0C0C0);

    GPFormatWordTrim = std::make_unique<TGPStringFormat>();
    GPFormatWordTrim->SetTrimming(StringTrimmingWord);
    GPFormatCentered = std::make_unique<TGPStringFormat>();
    GPFormatCentered->SetAlignment(StringAlignmentCenter);
    GPFormatCentered->SetLineAlignment(StringAlignmentCenter);
    // This is a clone, not the generic instance, because users change its alignments and other
    // code, such as HyphenWidth, reads the generic format directly.
    GPFormatTypographic = TGPStringFormat::GenericTypographic()->Clone();

    GPFamilyScratch = std::make_unique<TGPFontFamily>();
    GPFamilyArial = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));

    // Results are not checked. A MIME type without an installed encoder leaves that identifier at
    // its previous value.
    GetEncoderClsid(QStringLiteral("image/bmp"), BmpEncoderClsid);
    GetEncoderClsid(QStringLiteral("image/jpeg"), JpegEncoderClsid);
    GetEncoderClsid(QStringLiteral("image/gif"), GifEncoderClsid);
    GetEncoderClsid(QStringLiteral("image/tiff"), TiffEncoderClsid);
    GetEncoderClsid(QStringLiteral("image/png"), PngEncoderClsid);
    GetEncoderClsid(QStringLiteral("image/x-icon"), IconEncoderClsid);
    EncoderParameter quality;
    quality.Guid = EncoderQuality;
    quality.NumberOfValues = 1;
    quality.Type = EncoderParameterValueTypeLong;
    // This stores an address, not a copy, so whatever quality it points at must outlive every save
    // that passes these parameters.
    quality.Value = &DefaultJpegQuality;
    JpegEncoderParams.Parameter = {quality};

    GPGrayAttributes = std::make_unique<TGPImageAttributes>();
    // SkipGrays leaves pixels that are already grey unchanged, and ColorAdjustTypeBitmap limits
    // the matrix to bitmap drawing.
    GPGrayAttributes->SetColorMatrix(GPGrayMatrix(), ColorMatrixFlagsSkipGrays, ColorAdjustTypeBitmap);

    // Registered last, because the TIFF class saves through TiffEncoderClsid, which is looked up
    // above.
    RegisterTiffImage();
}

void DoneGPShared()
{
    // Unregistered first, so no TIFF picture is created once TiffEncoderClsid is cleared below.
    UnregisterTiffImage();
    GPGrayAttributes.reset();
    JpegEncoderParams.Parameter.clear();
    // Each identifier goes back to all zeros, the same state a failed lookup leaves on a fresh
    // start.
    for (TGUID* clsid : {&BmpEncoderClsid, &JpegEncoderClsid, &GifEncoderClsid, &TiffEncoderClsid,
                         &PngEncoderClsid, &IconEncoderClsid})
        *clsid = TGUID();
    GPFamilyArial.reset();
    GPFamilyScratch.reset();
    GPFormatTypographic.reset();
    GPFormatCentered.reset();
    GPFormatWordTrim.reset();
    GPCheckerBrush.reset();
    GPGrayBrush.reset();
    GPWhiteBrush.reset();
    GPMarkBrush.reset();
    GPBlackBrush.reset();
    GPSharedBrush.reset();
    GPSharedExtPen.reset();
    GPSharedPen.reset();
}

namespace {

// The shared objects belong to the UI thread: a worker that set them would
// change them under the UI thread's drawing.
[[maybe_unused]] bool OnUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no UI thread to compare with, so every thread passes.
    // The helper is only called inside Q_ASSERT_X, which compiles away when QT_NO_DEBUG is set;
    // that is why it is marked maybe_unused.
    return !app || QThread::currentThread() == app->thread();
}

}  // namespace

void SetSharedPen(ARGB Color, float Width, DashStyle Style)
{
    Q_ASSERT_X(OnUiThread(), "SetSharedPen", "shared drawing objects are set on the UI thread only");
    GPSharedPen->SetColor(Color);
    GPSharedPen->SetWidth(Width);
    GPSharedPen->SetDashStyle(Style);
    // The cap is set on every call, so a cap set by an earlier user of the shared pen does not
    // carry over.
    GPSharedPen->SetDashCap(DashCapFlat);
}

void SetSharedPenRGB(TColor Color, float Width, DashStyle Style)
{
    SetSharedPen(ColorToARGB(Color), Width, Style);
}

void SetSharedExtPen(ARGB Color, float Width, TExtDashStyle ExtDashStyle)
{
    Q_ASSERT_X(OnUiThread(), "SetSharedExtPen", "shared drawing objects are set on the UI thread only");
    GPSharedExtPen->SetColor(Color);
    GPSharedExtPen->SetWidth(Width);
    GPSharedExtPen->SetExtDashStyle(ExtDashStyle);
    GPSharedExtPen->SetDashCap(DashCapFlat);
}

void SetAlignments(TGPStringFormat& Format, TAlignment Alignment, TTextLayout TextLayout)
{
    // A value outside the three listed cases leaves the format's current alignment; the same holds
    // for the line alignment below.
    switch (Alignment) {
    case taLeftJustify:
        Format.SetAlignment(StringAlignmentNear);
        break;
    case taRightJustify:
        Format.SetAlignment(StringAlignmentFar);
        break;
    case taCenter:
        Format.SetAlignment(StringAlignmentCenter);
        break;
    }
    switch (TextLayout) {
    case tlTop:
        Format.SetLineAlignment(StringAlignmentNear);
        break;
    case tlCenter:
        Format.SetLineAlignment(StringAlignmentCenter);
        break;
    case tlBottom:
        Format.SetLineAlignment(StringAlignmentFar);
        break;
    }
}

int GetEncoderClsid(const QString& MimeType, TGUID& Clsid)
{
    // Linear search in the order the encoders are listed; only the first case-insensitive match
    // counts. If image/png sits at index 4, Clsid gets that entry's identifier and 4 is returned.
    const auto& encoders = GetImageEncoders();
    for (size_t i = 0; i < encoders.size(); ++i)
        if (encoders[i].MimeType.compare(MimeType, Qt::CaseInsensitive) == 0) {
            Clsid = encoders[i].Clsid;
            return int(i);
        }
    return -1;
}

HatchStyle BrushStyleToHatchStyle(int32_t Style)
{
    // Style 2 maps to GDI+ hatch 0 and 7 to hatch 5, so the six class library hatches must come in
    // the same order as GDI+'s first six. Style 1 and any other value give HatchStyleTotal, which
    // lies past every real hatch.
    switch (Style) {
    case 0:
        return HatchStyle90Percent;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return HatchStyle(Style - 2);
    default:
        return HatchStyleTotal;
    }
}

TExtDashStyle PenStyleToExtDashStyle(int32_t Style)
{
    // 0, negative values and anything above 4 give solid.
    switch (Style) {
    case 1:
        return edsDash31;
    case 2:
        return edsDot;
    case 3:
        return edsDash3Dot;
    case 4:
        return edsDash3DotDot;
    default:
        return edsSolid;
    }
}

void DrawDashStyleSample(QPainter& Canvas, DashStyle Style, const TRect& Rect, bool Selected)
{
    // The background is filled with the painter itself, then the line is drawn through a GDI+
    // context on the same painter.
    Canvas.fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), Canvas.brush());
    TGPGraphics graphics(&Canvas);
    // Pixel units make the width 3 and the 2-pixel end insets device pixels.
    graphics.SetPageUnit(UnitPixel);
    TGPPen pen(Selected ? 0xFF000000 : 0xFF808080, 3);
    pen.SetDashStyle(Style);
    // Integer midpoint: Top 10 and Bottom 25 give row 17.
    const int32_t middle = (Rect.Top + Rect.Bottom) / 2;
    graphics.DrawLine(&pen, float(Rect.Left + 2), float(middle), float(Rect.Right - 2), float(middle));
}
