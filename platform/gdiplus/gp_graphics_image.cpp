// Pictures drawn by TGPGraphics: a source rectangle of a bitmap mapped
// onto a parallelogram, through image attributes when given; metafiles go
// to the metafile player.

#include "platform/gdiplus/gp_graphics.h"

#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_image_attributes.h"
#include "platform/gdiplus/gp_metafile_play.h"

#include <QPainter>

#include <cmath>

namespace {

// Picture pixels per source unit.
double SourceScale(Unit unit, double dpi)
{
    switch (unit) {
    case UnitPoint: return dpi / 72;
    case UnitInch: return dpi;
    case UnitDocument: return dpi / 300;
    case UnitMillimeter: return dpi / 25.4;
    case UnitWorld:
    case UnitDisplay:
    case UnitPixel: break;
    }
    return 1;
}

// The rectangle part of a picture continued beyond its edges by the wrap
// mode of the attributes.
QImage WrappedPart(const QImage& whole, const QRect& part, const TGPImageAttributes& attributes)
{
    const QImage source = whole.convertToFormat(QImage::Format_ARGB32);
    QImage pixels(part.size(), QImage::Format_ARGB32);
    const WrapMode mode = attributes.GetWrapMode();
    const bool clamp = mode == WrapModeClamp;
    const bool flipX = mode == WrapModeTileFlipX || mode == WrapModeTileFlipXY;
    const bool flipY = mode == WrapModeTileFlipY || mode == WrapModeTileFlipXY;
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(pixels.scanLine(y));
        const int sy = WrapIndex(part.y() + y, source.height(), flipY, clamp);
        for (int x = 0; x < pixels.width(); ++x) {
            const int sx = WrapIndex(part.x() + x, source.width(), flipX, clamp);
            line[x] = sx < 0 || sy < 0 ? attributes.GetWrapColor()
                                       : reinterpret_cast<const quint32*>(source.constScanLine(sy))[sx];
        }
    }
    return pixels;
}

}  // namespace

Status TGPGraphics::DrawImageCore(const TGPImage* image, const TGPPointF (&dest)[3], const TGPRectF& source,
                                  Unit srcUnit, const TGPImageAttributes* attributes)
{
    if (!image || srcUnit < UnitWorld || srcUnit > UnitMillimeter)
        return SetStatus(InvalidParameter);
    if (!Usable())
        return SetStatus(InvalidParameter);
    const double ux = SourceScale(srcUnit, image->GetHorizontalResolution());
    const double uy = SourceScale(srcUnit, image->GetVerticalResolution());
    const double sx = source.X * ux, sy = source.Y * uy, sw = source.Width * ux, sh = source.Height * uy;
    if (image->GetType() == ImageTypeMetafile) {
        // The source counts from the frame's corner in pixels of the
        // metafile's picture; a frame scaled down for its picture has that
        // many more pixels of its reference device to each.
        const MetafileHeader& header = image->MetafileHeaderOf();
        const QSize picture = MetafilePictureSize(header);
        const double fx = picture.width() > 0 ? double(header.Width) / picture.width() : 1;
        const double fy = picture.height() > 0 ? double(header.Height) / picture.height() : 1;
        const TGPRectF frame{float(header.X + sx * fx), float(header.Y + sy * fy), float(sw * fx), float(sh * fy)};
        return SetStatus(PlayMetafile(*this, image->MetafileBytes(), header, dest, frame));
    }
    if (image->GetType() != ImageTypeBitmap || image->NativeImage().isNull())
        return SetStatus(InvalidParameter);
    if (sw == 0 || sh == 0)
        return Ok;

    // Only the pixels the source rectangle touches (with a margin for
    // smoothing) are adjusted and drawn. Beyond the picture's edges the
    // attributes' wrap mode repeats it or gives their wrap colour; without
    // attributes nothing is drawn there.
    const QImage& whole = image->NativeImage();
    const QRect touched = QRectF(sx, sy, sw, sh).normalized().toAlignedRect().adjusted(-1, -1, 1, 1);
    const bool wrapped = attributes && !whole.rect().contains(touched);
    const QRect part = wrapped ? touched : touched.intersected(whole.rect());
    if (part.isEmpty())
        return Ok;
    const bool adjusted = attributes && attributes->HasAdjustments(ColorAdjustTypeBitmap);
    QImage pixels;
    if (wrapped)
        pixels = WrappedPart(whole, part, *attributes);
    else if (part == whole.rect())
        pixels = whole;
    else if (!adjusted && whole.depth() == 32)
        // A view of the part, no copy; read only, while whole lives.
        pixels = QImage(whole.constScanLine(part.y()) + std::ptrdiff_t(part.x()) * 4, part.width(), part.height(),
                        whole.bytesPerLine(), whole.format());
    else
        pixels = whole.copy(part);
    if (adjusted) {
        pixels = pixels.convertToFormat(QImage::Format_ARGB32);
        attributes->Apply(pixels, ColorAdjustTypeBitmap);
    }

    // Picture pixel (u, v) of the part to world units, then to the device.
    const QPointF p0(dest[0].X, dest[0].Y), p1(dest[1].X, dest[1].Y), p2(dest[2].X, dest[2].Y);
    const QPointF ax = (p1 - p0) / sw, ay = (p2 - p0) / sh;
    const QTransform partToWorld(ax.x(), ax.y(), ay.x(), ay.y(), 0, 0);
    const QPointF origin = p0 + partToWorld.map(QPointF(part.x() - sx, part.y() - sy));
    const QTransform toDevice = WorldToDevice();
    const QTransform partToDevice =
        QTransform(ax.x(), ax.y(), ay.x(), ay.y(), origin.x(), origin.y()) * toDevice;

    // Where the pixels drawn are exactly the source rectangle, they cover
    // the destination and no more; else the destination clips them.
    QPainterPath clip;
    const bool clipped = EffectiveClip(clip);
    if (QRectF(part) == QRectF(sx, sy, sw, sh).normalized()) {
        PreparePainter(clipped ? &clip : nullptr);
    } else {
        QPainterPath area;
        area.addPolygon(QPolygonF{p0, p1, p1 + (p2 - p0), p2});
        area.closeSubpath();
        area = toDevice.map(area);
        if (clipped)
            area = area.intersected(clip);
        PreparePainter(&area);
    }
    // Nearest neighbour takes each device pixel from the one picture pixel
    // under its centre, with no mixing at all.
    SetRenderHint(QPainter::SmoothPixmapTransform, FInterpolation != InterpolationModeNearestNeighbor);
    FPainter->setWorldTransform(partToDevice);
    FPainter->drawImage(QPointF(0, 0), pixels);
    FinishPainter();
    return Ok;
}

Status TGPGraphics::DrawImage(const TGPImage* image, float x, float y)
{
    if (!image)
        return SetStatus(InvalidParameter);
    return DrawImage(image, x, y, 0, 0, float(image->GetWidth()), float(image->GetHeight()), UnitPixel);
}

Status TGPGraphics::DrawImage(const TGPImage* image, int32_t x, int32_t y)
{
    return DrawImage(image, float(x), float(y));
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPPointF& point)
{
    return DrawImage(image, point.X, point.Y);
}

// The part keeps its physical size: its pixels at the picture's resolution,
// measured in the page unit.
Status TGPGraphics::DrawImage(const TGPImage* image, float x, float y, float srcx, float srcy, float srcwidth,
                              float srcheight, Unit srcUnit)
{
    if (!image || image->GetHorizontalResolution() <= 0 || image->GetVerticalResolution() <= 0)
        return SetStatus(InvalidParameter);
    const double inchX = srcwidth * SourceScale(srcUnit, image->GetHorizontalResolution())
                       / image->GetHorizontalResolution();
    const double inchY = srcheight * SourceScale(srcUnit, image->GetVerticalResolution())
                       / image->GetVerticalResolution();
    const double w = inchX * FDpiX / (UnitScale(FPageUnit, false) * FPageScale);
    const double h = inchY * FDpiY / (UnitScale(FPageUnit, true) * FPageScale);
    return DrawImage(image, TGPRectF{x, y, float(w), float(h)}, srcx, srcy, srcwidth, srcheight, srcUnit);
}

Status TGPGraphics::DrawImage(const TGPImage* image, float x, float y, float width, float height)
{
    return DrawImage(image, TGPRectF{x, y, width, height});
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRectF& rect)
{
    if (!image)
        return SetStatus(InvalidParameter);
    return DrawImage(image, rect, 0, 0, float(image->GetWidth()), float(image->GetHeight()), UnitPixel);
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRect& rect)
{
    return DrawImage(image, TGPRectF{float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)});
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPPointF* destPoints, int count)
{
    if (!image)
        return SetStatus(InvalidParameter);
    return DrawImage(image, destPoints, count, 0, 0, float(image->GetWidth()), float(image->GetHeight()), UnitPixel);
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRectF& destRect, float srcx, float srcy, float srcwidth,
                              float srcheight, Unit srcUnit, const TGPImageAttributes* imageAttributes)
{
    const TGPPointF dest[3] = {{destRect.X, destRect.Y},
                               {destRect.X + destRect.Width, destRect.Y},
                               {destRect.X, destRect.Y + destRect.Height}};
    return DrawImageCore(image, dest, {srcx, srcy, srcwidth, srcheight}, srcUnit, imageAttributes);
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRect& destRect, int32_t srcx, int32_t srcy,
                              int32_t srcwidth, int32_t srcheight, Unit srcUnit,
                              const TGPImageAttributes* imageAttributes)
{
    return DrawImage(image,
                     TGPRectF{float(destRect.X), float(destRect.Y), float(destRect.Width), float(destRect.Height)},
                     float(srcx), float(srcy), float(srcwidth), float(srcheight), srcUnit, imageAttributes);
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRectF& destRect, const TGPRectF& sourceRect,
                              Unit srcUnit, const TGPImageAttributes* imageAttributes)
{
    return DrawImage(image, destRect, sourceRect.X, sourceRect.Y, sourceRect.Width, sourceRect.Height, srcUnit,
                     imageAttributes);
}

// Three points give the parallelogram; a fourth is not allowed, as in GDI+.
Status TGPGraphics::DrawImage(const TGPImage* image, const TGPPointF* destPoints, int count, float srcx, float srcy,
                              float srcwidth, float srcheight, Unit srcUnit,
                              const TGPImageAttributes* imageAttributes)
{
    if (!destPoints || count != 3)
        return SetStatus(InvalidParameter);
    const TGPPointF dest[3] = {destPoints[0], destPoints[1], destPoints[2]};
    return DrawImageCore(image, dest, {srcx, srcy, srcwidth, srcheight}, srcUnit, imageAttributes);
}
