// Pictures drawn by the drawing context: whole bitmaps or parts of them,
// transparent or grey, and pictures fitted into a rectangle.

#include "drawing/my_graphics.h"

#include "drawing/gp_pictures.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_image_attributes.h"

namespace {

// Bounds of the near-white key range, from an opaque light grey up to opaque white; both
// transparent paths key this same range.
constexpr ARGB NearWhiteFrom = 0xFFF0F0F0;
constexpr ARGB NearWhiteTo = 0xFFFFFFFF;

// Attributes with the grey colour matrix, default flags and adjust type.
std::unique_ptr<TGPImageAttributes> GrayAttributes()
{
    // A fresh set per call, owned by the caller, unlike the shared GPGrayAttributes used on the
    // WMS paths.
    auto attributes = std::make_unique<TGPImageAttributes>();
    attributes->SetColorMatrix(GPGrayMatrix());
    return attributes;
}

TGPRectF WholeBitmap(const TGPBitmap& Bitmap)
{
    return MakeRectF(0, 0, float(Bitmap.GetWidth()), float(Bitmap.GetHeight()));
}

}  // namespace

Status TMyGraphics::DrawImage(TGPBitmap* Bitmap, const TGPRectF& DestRect, bool Transparent, bool GrayScale, bool WMS)
{
    if (!Bitmap)
        return InvalidParameter;
    const TGPRectF source = WholeBitmap(*Bitmap);
    if (WMS)
        return TGPGraphics::DrawImage(Bitmap, DestRect, source, UnitPixel, GrayScale ? GPGrayAttributes.get() : nullptr);
    std::unique_ptr<TGPImageAttributes> attributes;
    if (Transparent) {
        attributes = std::make_unique<TGPImageAttributes>();
        attributes->SetColorKey(NearWhiteFrom, NearWhiteTo, ColorAdjustTypeBitmap);
    }
    // Grey replaces the colour-key attributes outright, so GrayScale together with Transparent
    // draws grey with no near-white left out.
    if (GrayScale)
        attributes = GrayAttributes();
    return TGPGraphics::DrawImage(Bitmap, DestRect, source, UnitPixel, attributes.get());
}

Status TMyGraphics::DrawImage(TGPBitmap* Bitmap, const TGPRectF& DestRect, const TGPRectF& SrcRect, Unit SrcUnit,
                              bool Transparent, bool GrayScale, bool WMS)
{
    if (!Bitmap)
        return InvalidParameter;
    // Keying near-white changes pixels, so it works on a copy: the caller's
    // bitmap may be a shared picture drawn elsewhere opaque.
    std::unique_ptr<TGPBitmap> keyed;
    TGPBitmap* picture = Bitmap;
    if (Transparent) {
        // The copy is made in 32-bit ARGB so keyed pixels can carry alpha; it lives until the
        // function returns, after the drawing.
        keyed = std::make_unique<TGPBitmap>(*Bitmap, PixelFormat32bppARGB);
        MakeColorRangeTransparent(*keyed, NearWhiteFrom, NearWhiteTo);
        picture = keyed.get();
    }
    // The shared grey attributes are used only when WMS is set and the GDI+ major version is below
    // 6; otherwise grey gets a fresh attribute set. Transparency is already in the copy either
    // way, so both branches keep it.
    if (WMS && GdiPlusVersion[0] < 6)
        return TGPGraphics::DrawImage(picture, DestRect, SrcRect, SrcUnit, GrayScale ? GPGrayAttributes.get() : nullptr);
    const std::unique_ptr<TGPImageAttributes> attributes = GrayScale ? GrayAttributes() : nullptr;
    return TGPGraphics::DrawImage(picture, DestRect, SrcRect, SrcUnit, attributes.get());
}

Status TMyGraphics::DrawImage(TGPBitmap* Bitmap, const TGPRect& DestRect, bool GrayScale)
{
    if (!Bitmap)
        return InvalidParameter;
    // The source is the whole bitmap in pixels, given as integers.
    return TGPGraphics::DrawImage(Bitmap, DestRect, 0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight()),
                                  UnitPixel, GrayScale ? GPGrayAttributes.get() : nullptr);
}

Status TMyGraphics::DrawScaledImage(const TGPImage* Image, const TGPRect& OutRect)
{
    if (!Image)
        return InvalidParameter;
    const TGPRect imageRect = MakeRect(0, 0, int32_t(Image->GetWidth()), int32_t(Image->GetHeight()));
    // FitGPRectAspect places the image's own pixel size inside OutRect.
    return TGPGraphics::DrawImage(Image, FitGPRectAspect(imageRect, OutRect));
}

Status TMyGraphics::DrawScaledImage(const TGPImage* Image, const TGPRectF& OutRect)
{
    if (!Image)
        return InvalidParameter;
    const TGPRectF imageRect = MakeRectF(0, 0, float(Image->GetWidth()), float(Image->GetHeight()));
    return TGPGraphics::DrawImage(Image, FitRectFAspect(imageRect, OutRect));
}

TGPRectF TMyGraphics::PaintImage(const TGPImage* Image, const TGPRectF& OutRect)
{
    // A null image draws nothing and returns OutRect unchanged; the drawing status is not passed
    // on.
    if (!Image)
        return OutRect;
    const TGPRectF imageRect = MakeRectF(0, 0, float(Image->GetWidth()), float(Image->GetHeight()));
    const TGPRectF rect = FitRectFAspect(imageRect, OutRect);
    TGPGraphics::DrawImage(Image, rect);
    return rect;
}
