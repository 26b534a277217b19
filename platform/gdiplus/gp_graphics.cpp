// The graphics' device, settings, transforms, saved states and clip, and
// the one routine that paints a device area with a brush.

#include "platform/gdiplus/gp_graphics.h"

#include "platform/gdiplus/gp_banded_fill.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_masked_fill.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_outline_stamp.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pixel_phase.h"
#include "platform/gdiplus/gp_region.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

struct TGPGraphics::TState {
    GraphicsState Id;
    Unit PageUnit;
    float PageScale;
    TGPMatrix World;
    QTransform ContainerTransform;
    QPainterPath ContainerClip;
    bool ContainerClipped;
    QPainterPath Clip;
    bool ClipInfinite;
    SmoothingMode Smoothing;
    TextRenderingHint TextHint;
    uint32_t TextContrast;
    CompositingMode Compositing;
    CompositingQuality Quality;
    InterpolationMode Interpolation;
    PixelOffsetMode PixelOffset;
    TGPPoint RenderingOrigin;
};

namespace {

// GDI+'s infinite region: what the clip is when nothing limits it.
QPainterPath InfiniteArea()
{
    QPainterPath p;
    p.addRect(QRectF(-4194304, -4194304, 8388608, 8388608));
    return p;
}

QPainterPath RectArea(const TGPRectF& rect)
{
    QPainterPath p;
    p.addRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
    return p;
}

TGPRectF RectFOf(const TGPRect& r)
{
    return {float(r.X), float(r.Y), float(r.Width), float(r.Height)};
}

// The part of clip that can matter to a drawing within bounds. The painter
// rasterizes a clip path over all of the clip's extent before it draws, so
// a clip that leaves out a small shape from the whole page (or keeps a page
// of it) costs a page for every small drawing; cut to the drawing's
// pixels it costs what the drawing does. The cut runs along whole pixels a
// little outside the drawing, so the pixels drawn stay the same.
void BoundClip(QPainterPath& clip, const QRectF& bounds)
{
    const QRectF box = QRectF(bounds.toAlignedRect()).adjusted(-2, -2, 2, 2);
    const QRectF extent = clip.boundingRect();
    if (extent.width() * extent.height() <= 4 * box.width() * box.height())
        return;
    QPainterPath boxPath;
    boxPath.addRect(box);
    clip = clip.intersected(boxPath);
}

// Whether path is one closed rectangle turned against the axes: then
// frame maps the rectangle rect onto it by a turn and a shift only.
bool IsTurnedRect(const QPainterPath& path, QTransform& frame, QRectF& rect)
{
    const int n = path.elementCount();
    if (n != 4 && n != 5)
        return false;
    QPointF p[5];
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type != (i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement))
            return false;
        p[i] = QPointF(e.x, e.y);
    }
    if (n == 5 && p[4] != p[0])
        return false;
    const QPointF a = p[1] - p[0], b = p[3] - p[0];
    const double la = std::hypot(a.x(), a.y()), lb = std::hypot(b.x(), b.y());
    if (!(la > 0) || !(lb > 0) || !std::isfinite(la) || !std::isfinite(lb))
        return false;
    // Right angles and a closing fourth corner, to a part in a million.
    constexpr double Tol = 1e-6;
    const QPointF c = p[2] - p[1] - b;
    if (std::abs(a.x() * b.x() + a.y() * b.y()) > Tol * la * lb || std::hypot(c.x(), c.y()) > Tol * (la + lb))
        return false;
    frame = QTransform::fromTranslate(p[0].x(), p[0].y());
    frame.rotateRadians(std::atan2(a.y(), a.x()));
    // b runs along the turned y axis or against it.
    const bool along = a.x() * b.y() - a.y() * b.x() > 0;
    rect = QRectF(0, along ? 0 : -lb, la, lb);
    return true;
}

// Whether path is one closed rectangle with sides along the axes, and
// which.
// A tiled texture is the painter's own pattern brush, carried to the device
// by the brush's mapping: texel i covers brush units i to i + 1, as when the
// brush renders itself. Whole-pixel translations keep the nearest texel;
// any other mapping is smoothed unless the context asks for nearest
// neighbours. The flipping and clamping wraps are rendered by the brush.
bool TiledTextureBrush(const TGPBrush& brush, const TGPBrushTarget& target, QBrush& out, bool& smooth)
{
    if (brush.GetType() != BrushTypeTextureFill)
        return false;
    const auto& texture = static_cast<const TGPTextureBrush&>(brush);
    if (texture.GetWrapMode() != WrapModeTile || texture.Texture().isNull())
        return false;
    TGPMatrix transform;
    texture.GetTransform(&transform);
    const QTransform toDevice = transform.ToQTransform() * target.WorldToDevice;
    if (!toDevice.isInvertible())
        return false;
    const bool exact = toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::floor(toDevice.dx())
                    && toDevice.dy() == std::floor(toDevice.dy());
    smooth = target.Smooth && !exact;
    out = QBrush(texture.Texture());
    out.setTransform(toDevice);
    return true;
}

// The colours a brush of the painter's own gives the pixels of a strip of
// rect, in the top left of a premultiplied picture. They are painted a few
// lines at a time: the painter hands larger batches to its threads, which
// costs more than small pictures take. The strips of one fill share one
// picture and its painter, grown when a strip needs more.
//
// A linear gradient's colours are worked out here instead, a line at a
// time over its covered pixels alone (ByLines, Line), as the painter works
// them out: the colour of a pixel is the entry of a table of the gradient's
// colours nearest to where the pixel's centre lies along it. Filling a few pixels
// of a small face through the painter costs far more in its calls than in
// its colours.
class TEngineColours {
public:
    explicit TEngineColours(const QBrush& brush) : FBrush(brush)
    {
        FTable = LinearTable(FBrush);
        if (FTable)
            Place();
    }

    // Whether the colours are given a line at a time, by Line.
    bool ByLines() const { return bool(FTable); }

    // The gradient's colours of count device pixels from (x, y) on, stepping
    // along the line in 256ths of a step from its first pixel, as the
    // painter steps along a span.
    void Line(int x, int y, int count, quint32* out) const
    {
        switch (FSpread) {
        case QGradient::RepeatSpread:
            Steps(x, y, count, out, [](qint64 step) { return step & (kSteps - 1); });
            break;
        case QGradient::ReflectSpread:
            Steps(x, y, count, out, [](qint64 step) {
                step &= 2 * kSteps - 1;
                return step >= kSteps ? 2 * kSteps - 1 - step : step;
            });
            break;
        default:
            Steps(x, y, count, out, [](qint64 step) { return std::clamp<qint64>(step, 0, kSteps - 1); });
            break;
        }
    }

    QImage operator()(const QRect& rect)
    {
        if (rect.width() > FPixels.width() || rect.height() > FPixels.height()) {
            if (FPainter.isActive())
                FPainter.end();
            FPixels = QImage(rect.size().expandedTo(FPixels.size()), QImage::Format_ARGB32_Premultiplied);
            if (FPixels.isNull())
                return FPixels;
        }
        if (!FPainter.isActive()) {
            FPainter.begin(&FPixels);
            FPainter.setCompositionMode(QPainter::CompositionMode_Source);
        }
        QBrush moved = FBrush;
        moved.setTransform(FBrush.transform() * QTransform::fromTranslate(-rect.x(), -rect.y()));
        constexpr int kBatchLines = 64;
        for (int top = 0; top < rect.height(); top += kBatchLines)
            FPainter.fillRect(QRect(0, top, rect.width(), std::min(kBatchLines, rect.height() - top)), moved);
        return FPixels;
    }

private:
    // The painter's table of a gradient's colours: its steps from start to
    // end, premultiplied.
    static constexpr int kSteps = 1024;
    using TTable = std::array<quint32, kSteps>;

    // The table of a linear gradient brush in the painter's own device
    // coordinates, or none for any other brush. The painter paints it,
    // across a line whose pixel centres fall on the table's steps; a fill
    // keeps the tables of the last few gradients, as a pattern repeats a
    // few of them over its faces.
    static std::shared_ptr<const TTable> LinearTable(const QBrush& brush)
    {
        if (brush.style() != Qt::LinearGradientPattern || !brush.transform().isAffine())
            return nullptr;
        const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
        if (gradient->coordinateMode() != QGradient::LogicalMode)
            return nullptr;
        struct TKept {
            QGradientStops Stops;
            QGradient::InterpolationMode Mode;
            TTable Table;
        };
        constexpr size_t kKept = 8;
        thread_local std::vector<std::shared_ptr<TKept>> kept;
        for (const auto& k : kept)
            if (k->Mode == gradient->interpolationMode() && k->Stops == gradient->stops())
                return {k, &k->Table};
        QLinearGradient line(QPointF(0.5, 0), QPointF(kSteps - 0.5, 0));
        line.setStops(gradient->stops());
        line.setInterpolationMode(gradient->interpolationMode());
        QImage image(kSteps, 1, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return nullptr;
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(image.rect(), QBrush(line));
        }
        if (kept.size() == kKept)
            kept.erase(kept.begin());
        auto made = std::make_shared<TKept>(TKept{gradient->stops(), gradient->interpolationMode(), {}});
        std::memcpy(made->Table.data(), image.constScanLine(0), sizeof(TTable));
        kept.push_back(made);
        return {made, &made->Table};
    }

    // Where a pixel centre lies along the gradient, in table steps:
    // FAcross * x + FDown * y + FAt.
    void Place()
    {
        const auto* gradient = static_cast<const QLinearGradient*>(FBrush.gradient());
        FSpread = gradient->spread();
        const QPointF origin = gradient->start(), along = gradient->finalStop() - origin;
        const qreal length2 = QPointF::dotProduct(along, along);
        const QTransform toGradient = FBrush.transform().inverted();
        if (length2 > 0) {
            const qreal gx = along.x() / length2, gy = along.y() / length2;
            FAcross = (gx * toGradient.m11() + gy * toGradient.m12()) * (kSteps - 1);
            FDown = (gx * toGradient.m21() + gy * toGradient.m22()) * (kSteps - 1);
            FAt = (gx * (toGradient.dx() - origin.x()) + gy * (toGradient.dy() - origin.y())) * (kSteps - 1);
        }
        FStepFixed = qint64(std::clamp(FAcross * 256, -kFar, kFar));
    }

    // The table's entries of count pixels from (x, y) on, the painter's
    // step of a pixel (its 256ths rounded) brought into the table by within.
    template <typename TWithin>
    void Steps(int x, int y, int count, quint32* out, TWithin within) const
    {
        const TTable& table = *FTable;
        const qreal t = FAcross * (x + 0.5) + FDown * (y + 0.5) + FAt;
        qint64 fixed = qint64(std::clamp(t * 256, -kFar, kFar));
        for (int i = 0; i < count; ++i, fixed += FStepFixed)
            out[i] = table[size_t(within((fixed + 128) >> 8))];
    }

    // Far beyond the table its steps only repeat or stay at an end.
    static constexpr qreal kFar = qreal(qint64(1) << 40);

    QBrush FBrush;
    // Shared with the tables kept: a later fill may let go of this one.
    std::shared_ptr<const TTable> FTable;
    QGradient::Spread FSpread = QGradient::PadSpread;
    qreal FAcross = 0, FDown = 0, FAt = 0;
    qint64 FStepFixed = 0;
    QImage FPixels;
    QPainter FPainter;
};

bool IsAxisAlignedRect(const QPainterPath& path, QRectF& rect)
{
    const int n = path.elementCount();
    if (n != 4 && n != 5)
        return false;
    QPointF p[5];
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type != (i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement))
            return false;
        p[i] = QPointF(e.x, e.y);
    }
    if (n == 5 && p[4] != p[0])
        return false;
    const bool across = p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y() && p[3].x() == p[0].x();
    const bool down = p[0].x() == p[1].x() && p[1].y() == p[2].y() && p[2].x() == p[3].x() && p[3].y() == p[0].y();
    if (!across && !down)
        return false;
    rect = QRectF(p[0], p[2]).normalized();
    return true;
}

// Pictures kept per stamp at most, and their largest side: a large motif
// is painted few times over a page, and a picture of it costs more memory
// than it saves time.
constexpr size_t kMostPictures = 256;
constexpr int kLargestPicture = 256;

}  // namespace

// ---------------------------------------------------------------- construction

TGPGraphics::TGPGraphics(QPainter* painter)
{
    if (!painter || !painter->isActive() || !painter->device()) {
        SetStatus(InvalidParameter);
        return;
    }
    Init(painter, float(painter->device()->logicalDpiX()), float(painter->device()->logicalDpiY()));
}

TGPGraphics::TGPGraphics(TGPImage* image)
{
    auto* bitmap = dynamic_cast<TGPBitmap*>(image);
    if (!bitmap || bitmap->NativeImage().isNull()) {
        SetStatus(image ? NotImplemented : InvalidParameter);
        return;
    }
    FOwnPainter = std::make_unique<QPainter>();
    if (!FOwnPainter->begin(&bitmap->PixelsForPainting())) {
        FOwnPainter.reset();
        SetStatus(WrongState);
        return;
    }
    Init(FOwnPainter.get(), bitmap->GetHorizontalResolution(), bitmap->GetVerticalResolution());
}

TGPGraphics::TGPGraphics(QImage* image)
{
    if (!image || image->isNull()) {
        SetStatus(InvalidParameter);
        return;
    }
    FOwnPainter = std::make_unique<QPainter>();
    if (!FOwnPainter->begin(image)) {
        FOwnPainter.reset();
        SetStatus(WrongState);
        return;
    }
    const float dpiX = image->dotsPerMeterX() > 0 ? float(image->dotsPerMeterX() * 0.0254) : 96.0f;
    const float dpiY = image->dotsPerMeterY() > 0 ? float(image->dotsPerMeterY() * 0.0254) : 96.0f;
    Init(FOwnPainter.get(), std::round(dpiX), std::round(dpiY));
}

TGPGraphics::~TGPGraphics()
{
    if (FOwnPainter)
        FOwnPainter->end();
}

std::unique_ptr<TGPGraphics> TGPGraphics::FromImage(TGPImage* image)
{
    return std::make_unique<TGPGraphics>(image);
}

void TGPGraphics::Init(QPainter* painter, float dpiX, float dpiY)
{
    FPainter = painter;
    FDpiX = dpiX;
    FDpiY = dpiY;
    FOwner = painter->combinedTransform();
    FOwnerSmoothPixmaps = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    FOwnerClipped = painter->hasClipping();
    if (FOwnerClipped)
        FOwnerClip = FOwner.map(painter->clipPath());
    QPaintDevice* device = painter->device();
    FPrinter = device->devType() == QInternal::Printer;
    FDeviceBounds = QRectF(0, 0, device->width(), device->height());
    // Drawing on a printer counts the display unit in hundredths of an inch.
    FPageUnit = UnitDisplay;
}

Status TGPGraphics::SetStatus(Status s) const
{
    if (s != Ok)
        FLastStatus = s;
    return s;
}

Status TGPGraphics::GetLastStatus()
{
    const Status s = FLastStatus;
    FLastStatus = Ok;
    return s;
}

// Painting is immediate; nothing waits in a queue.
Status TGPGraphics::Flush(FlushIntention)
{
    return Usable() ? Ok : SetStatus(InvalidParameter);
}

// ---------------------------------------------------------------- settings

Status TGPGraphics::SetSmoothingMode(SmoothingMode mode)
{
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
        return SetStatus(InvalidParameter);
    FSmoothing = mode;
    return Ok;
}

Status TGPGraphics::SetTextRenderingHint(TextRenderingHint hint)
{
    if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit)
        return SetStatus(InvalidParameter);
    FTextHint = hint;
    return Ok;
}

Status TGPGraphics::SetTextContrast(uint32_t contrast)
{
    if (contrast > 12)
        return SetStatus(InvalidParameter);
    FTextContrast = contrast;
    return Ok;
}

Status TGPGraphics::SetCompositingMode(CompositingMode mode)
{
    if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy)
        return SetStatus(InvalidParameter);
    FCompositingMode = mode;
    return Ok;
}

Status TGPGraphics::SetCompositingQuality(CompositingQuality quality)
{
    if (quality < CompositingQualityDefault || quality > CompositingQualityAssumeLinear)
        return SetStatus(InvalidParameter);
    FCompositingQuality = quality;
    return Ok;
}

Status TGPGraphics::SetInterpolationMode(InterpolationMode mode)
{
    if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic)
        return SetStatus(InvalidParameter);
    // The default and low quality are bilinear, high quality bicubic.
    if (mode == InterpolationModeDefault || mode == InterpolationModeLowQuality)
        mode = InterpolationModeBilinear;
    else if (mode == InterpolationModeHighQuality)
        mode = InterpolationModeHighQualityBicubic;
    FInterpolation = mode;
    return Ok;
}

Status TGPGraphics::SetPixelOffsetMode(PixelOffsetMode mode)
{
    if (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf)
        return SetStatus(InvalidParameter);
    FPixelOffset = mode;
    return Ok;
}

Status TGPGraphics::SetRenderingOrigin(int32_t x, int32_t y)
{
    FRenderingOrigin = {x, y};
    return Ok;
}

Status TGPGraphics::GetRenderingOrigin(int32_t& x, int32_t& y) const
{
    x = FRenderingOrigin.X;
    y = FRenderingOrigin.Y;
    return Ok;
}

bool TGPGraphics::Antialiased() const
{
    return FSmoothing == SmoothingModeAntiAlias || FSmoothing == SmoothingModeAntiAlias8x8
        || FSmoothing == SmoothingModeHighQuality;
}

// ---------------------------------------------------------------- units and transforms

double TGPGraphics::UnitScale(Unit unit, bool vertical) const
{
    const double dpi = vertical ? FDpiY : FDpiX;
    switch (unit) {
    case UnitDisplay: return FPrinter ? dpi / 100 : 1;
    case UnitPoint: return dpi / 72;
    case UnitInch: return dpi;
    case UnitDocument: return dpi / 300;
    case UnitMillimeter: return dpi / 25.4;
    case UnitWorld:
    case UnitPixel: break;
    }
    return 1;
}

QTransform TGPGraphics::PageTransform() const
{
    return QTransform::fromScale(UnitScale(FPageUnit, false) * FPageScale, UnitScale(FPageUnit, true) * FPageScale);
}

QTransform TGPGraphics::WorldToDevice() const
{
    return FWorld.ToQTransform() * PageTransform() * FContainerTransform * FOwner;
}

Status TGPGraphics::SetPageUnit(Unit unit)
{
    if (unit <= UnitWorld || unit > UnitMillimeter)
        return SetStatus(InvalidParameter);
    FPageUnit = unit;
    return Ok;
}

Status TGPGraphics::SetPageScale(float scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return SetStatus(InvalidParameter);
    FPageScale = scale;
    return Ok;
}

Status TGPGraphics::SetTransform(const TGPMatrix* matrix)
{
    if (!matrix || !matrix->IsInvertible())
        return SetStatus(InvalidParameter);
    FWorld = *matrix;
    return Ok;
}

Status TGPGraphics::GetTransform(TGPMatrix* matrix) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    *matrix = FWorld;
    return Ok;
}

Status TGPGraphics::ResetTransform()
{
    return FWorld.Reset();
}

Status TGPGraphics::MultiplyTransform(const TGPMatrix* matrix, MatrixOrder order)
{
    if (!matrix || !matrix->IsInvertible())
        return SetStatus(InvalidParameter);
    return SetStatus(FWorld.Multiply(*matrix, order));
}

Status TGPGraphics::TranslateTransform(float dx, float dy, MatrixOrder order)
{
    return SetStatus(FWorld.Translate(dx, dy, order));
}

Status TGPGraphics::ScaleTransform(float sx, float sy, MatrixOrder order)
{
    if (sx == 0 || sy == 0)
        return SetStatus(InvalidParameter);
    return SetStatus(FWorld.Scale(sx, sy, order));
}

Status TGPGraphics::RotateTransform(float angle, MatrixOrder order)
{
    return SetStatus(FWorld.Rotate(angle, order));
}

Status TGPGraphics::TransformPoints(CoordinateSpace destSpace, CoordinateSpace srcSpace, TGPPointF* pts, int count)
{
    if (!pts || count <= 0 || destSpace < CoordinateSpaceWorld || destSpace > CoordinateSpaceDevice
        || srcSpace < CoordinateSpaceWorld || srcSpace > CoordinateSpaceDevice)
        return SetStatus(InvalidParameter);
    // Each space to the device.
    const QTransform toDevice[3] = {WorldToDevice(), PageTransform() * FContainerTransform * FOwner, QTransform()};
    bool invertible = false;
    const QTransform back = toDevice[destSpace].inverted(&invertible);
    if (!invertible)
        return SetStatus(InvalidParameter);
    const QTransform map = toDevice[srcSpace] * back;
    for (int i = 0; i < count; ++i) {
        const QPointF p = map.map(QPointF(pts[i].X, pts[i].Y));
        pts[i] = {float(p.x()), float(p.y())};
    }
    return Ok;
}

// ---------------------------------------------------------------- states

GraphicsState TGPGraphics::Save()
{
    FStates.push_back({FNextState, FPageUnit, FPageScale, FWorld, FContainerTransform, FContainerClip,
                       FContainerClipped, FClip, FClipInfinite, FSmoothing, FTextHint, FTextContrast,
                       FCompositingMode, FCompositingQuality, FInterpolation, FPixelOffset, FRenderingOrigin});
    return FNextState++;
}

Status TGPGraphics::Restore(GraphicsState state)
{
    auto it = std::find_if(FStates.begin(), FStates.end(), [&](const TState& s) { return s.Id == state; });
    if (it == FStates.end())
        return Ok;
    const TState& s = *it;
    FPageUnit = s.PageUnit;
    FPageScale = s.PageScale;
    FWorld = s.World;
    FContainerTransform = s.ContainerTransform;
    FContainerClip = s.ContainerClip;
    FContainerClipped = s.ContainerClipped;
    FClip = s.Clip;
    FClipInfinite = s.ClipInfinite;
    FSmoothing = s.Smoothing;
    FTextHint = s.TextHint;
    FTextContrast = s.TextContrast;
    FCompositingMode = s.Compositing;
    FCompositingQuality = s.Quality;
    FInterpolation = s.Interpolation;
    FPixelOffset = s.PixelOffset;
    FRenderingOrigin = s.RenderingOrigin;
    FStates.erase(it, FStates.end());
    return Ok;
}

GraphicsContainer TGPGraphics::BeginContainer()
{
    return BeginContainer({0, 0, 1, 1}, {0, 0, 1, 1}, UnitPixel);
}

// Inside, world units in `unit` map srcRect onto dstRect of the outer
// world; the outer clip stays as the container's limit.
GraphicsContainer TGPGraphics::BeginContainer(const TGPRectF& dstRect, const TGPRectF& srcRect, Unit unit)
{
    const GraphicsContainer id = Save();
    const bool valid = unit >= UnitWorld && unit <= UnitMillimeter && srcRect.Width != 0 && srcRect.Height != 0;
    if (!valid) {
        SetStatus(InvalidParameter);
        return id;
    }
    if (unit == UnitWorld)
        unit = UnitPixel;
    const double ux = UnitScale(unit, false), uy = UnitScale(unit, true);
    const double sx = dstRect.Width / (srcRect.Width * ux);
    const double sy = dstRect.Height / (srcRect.Height * uy);
    const QTransform srcToDst = QTransform::fromTranslate(-srcRect.X * ux, -srcRect.Y * uy)
                              * QTransform::fromScale(sx, sy) * QTransform::fromTranslate(dstRect.X, dstRect.Y);
    FContainerTransform = srcToDst * FWorld.ToQTransform() * PageTransform() * FContainerTransform;
    // The owner's clip is applied on its own; the container keeps the rest.
    if (!FClipInfinite) {
        FContainerClip = FContainerClipped ? FClip.intersected(FContainerClip) : FClip;
        FContainerClipped = true;
    }
    FWorld.Reset();
    FPageUnit = unit;
    FPageScale = 1;
    FClip = QPainterPath();
    FClipInfinite = true;
    return id;
}

Status TGPGraphics::EndContainer(GraphicsContainer state)
{
    return Restore(state);
}

// ---------------------------------------------------------------- clip

bool TGPGraphics::EffectiveClip(QPainterPath& clip) const
{
    bool any = false;
    auto add = [&](const QPainterPath& p) {
        clip = any ? clip.intersected(p) : p;
        any = true;
    };
    if (!FClipInfinite)
        add(FClip);
    if (FContainerClipped)
        add(FContainerClip);
    if (FOwnerClipped)
        add(FOwnerClip);
    return any;
}

Status TGPGraphics::CombineClip(QPainterPath device, bool infinite, CombineMode mode)
{
    if (!Usable())
        return SetStatus(InvalidParameter);
    if (mode < CombineModeReplace || mode > CombineModeComplement)
        return SetStatus(InvalidParameter);
    const QPainterPath a = FClipInfinite ? InfiniteArea() : FClip;
    const QPainterPath b = infinite ? InfiniteArea() : device;
    bool resultInfinite = false;
    QPainterPath result;
    switch (mode) {
    case CombineModeReplace:
        resultInfinite = infinite;
        result = b;
        break;
    case CombineModeIntersect:
        resultInfinite = FClipInfinite && infinite;
        result = FClipInfinite ? b : (infinite ? a : a.intersected(b));
        break;
    case CombineModeUnion:
        resultInfinite = FClipInfinite || infinite;
        result = a.united(b);
        break;
    case CombineModeXor: result = a.united(b).subtracted(a.intersected(b)); break;
    case CombineModeExclude: result = a.subtracted(b); break;
    case CombineModeComplement: result = b.subtracted(a); break;
    }
    FClipInfinite = resultInfinite;
    FClip = resultInfinite ? QPainterPath() : result;
    return Ok;
}

Status TGPGraphics::SetClip(const TGPGraphics* g, CombineMode mode)
{
    if (!g)
        return SetStatus(InvalidParameter);
    return CombineClip(g->FClip, g->FClipInfinite, mode);
}

Status TGPGraphics::SetClip(const TGPRectF& rect, CombineMode mode)
{
    return CombineClip(WorldToDevice().map(RectArea(rect)), false, mode);
}

Status TGPGraphics::SetClip(const TGPRect& rect, CombineMode mode)
{
    return SetClip(RectFOf(rect), mode);
}

Status TGPGraphics::SetClip(const TGPGraphicsPath* path, CombineMode mode)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return CombineClip(WorldToDevice().map(path->ToQPainterPath()), false, mode);
}

Status TGPGraphics::SetClip(const TGPRegion* region, CombineMode mode)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return CombineClip(WorldToDevice().map(region->ToQPainterPath()), region->IsInfinite(), mode);
}

Status TGPGraphics::IntersectClip(const TGPRectF& rect)
{
    return SetClip(rect, CombineModeIntersect);
}

Status TGPGraphics::IntersectClip(const TGPRect& rect)
{
    return SetClip(rect, CombineModeIntersect);
}

Status TGPGraphics::IntersectClip(const TGPRegion* region)
{
    return SetClip(region, CombineModeIntersect);
}

Status TGPGraphics::ExcludeClip(const TGPRectF& rect)
{
    return SetClip(rect, CombineModeExclude);
}

Status TGPGraphics::ExcludeClip(const TGPRect& rect)
{
    return SetClip(rect, CombineModeExclude);
}

Status TGPGraphics::ExcludeClip(const TGPRegion* region)
{
    return SetClip(region, CombineModeExclude);
}

Status TGPGraphics::ResetClip()
{
    FClip = QPainterPath();
    FClipInfinite = true;
    return Ok;
}

Status TGPGraphics::TranslateClip(float dx, float dy)
{
    if (FClipInfinite)
        return Ok;
    const QTransform t = WorldToDevice();
    const QPointF d = t.map(QPointF(dx, dy)) - t.map(QPointF(0, 0));
    FClip.translate(d);
    return Ok;
}

Status TGPGraphics::GetClip(TGPRegion* region) const
{
    if (!region)
        return SetStatus(InvalidParameter);
    if (FClipInfinite && !FContainerClipped)
        return region->MakeInfinite();
    bool invertible = false;
    const QTransform back = WorldToDevice().inverted(&invertible);
    if (!invertible)
        return SetStatus(InvalidParameter);
    QPainterPath clip = FClipInfinite ? FContainerClip : FClip;
    if (!FClipInfinite && FContainerClipped)
        clip = clip.intersected(FContainerClip);
    TGPGraphicsPath path;
    path.AssignQPainterPath(back.map(clip));
    *region = TGPRegion(&path);
    return Ok;
}

Status TGPGraphics::GetClipBounds(TGPRectF& rect) const
{
    if (!Usable())
        return SetStatus(InvalidParameter);
    QPainterPath clip;
    if (!EffectiveClip(clip))
        clip = InfiniteArea();
    bool invertible = false;
    const QTransform back = WorldToDevice().inverted(&invertible);
    if (!invertible)
        return SetStatus(InvalidParameter);
    const QRectF r = back.map(clip).boundingRect();
    rect = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    return Ok;
}

Status TGPGraphics::GetClipBounds(TGPRect& rect) const
{
    TGPRectF f;
    const Status s = GetClipBounds(f);
    const int32_t left = int32_t(std::floor(f.X)), top = int32_t(std::floor(f.Y));
    rect = {left, top, int32_t(std::ceil(f.X + f.Width)) - left, int32_t(std::ceil(f.Y + f.Height)) - top};
    return s;
}

Status TGPGraphics::GetVisibleClipBounds(TGPRectF& rect) const
{
    if (!Usable())
        return SetStatus(InvalidParameter);
    QPainterPath visible;
    visible.addRect(FDeviceBounds);
    QPainterPath clip;
    if (EffectiveClip(clip))
        visible = visible.intersected(clip);
    bool invertible = false;
    const QTransform back = WorldToDevice().inverted(&invertible);
    if (!invertible)
        return SetStatus(InvalidParameter);
    const QRectF r = back.map(visible).boundingRect();
    rect = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    return Ok;
}

bool TGPGraphics::IsClipEmpty() const
{
    QPainterPath clip;
    return Usable() && EffectiveClip(clip) && clip.boundingRect().isEmpty();
}

bool TGPGraphics::IsVisibleClipEmpty() const
{
    TGPRectF r;
    return GetVisibleClipBounds(r) != Ok || r.IsEmptyArea();
}

bool TGPGraphics::IsVisible(float x, float y) const
{
    if (!Usable())
        return false;
    const QPointF p = WorldToDevice().map(QPointF(x, y));
    if (!FDeviceBounds.contains(p))
        return false;
    QPainterPath clip;
    return !EffectiveClip(clip) || clip.contains(p);
}

bool TGPGraphics::IsVisible(const TGPRectF& rect) const
{
    if (!Usable())
        return false;
    QPainterPath area = WorldToDevice().map(RectArea(rect));
    QPainterPath bounds;
    bounds.addRect(FDeviceBounds);
    area = area.intersected(bounds);
    QPainterPath clip;
    if (EffectiveClip(clip))
        area = area.intersected(clip);
    return !area.boundingRect().isEmpty();
}

// ---------------------------------------------------------------- painting

Status TGPGraphics::Clear(ARGB color)
{
    if (!Usable())
        return SetStatus(InvalidParameter);
    QPainterPath clip;
    PreparePainter(EffectiveClip(clip) ? &clip : nullptr);
    FPainter->setCompositionMode(QPainter::CompositionMode_Source);
    FPainter->fillRect(FDeviceBounds, QColor::fromRgba(color));
    FinishPainter();
    return Ok;
}

void TGPGraphics::FinishPainter()
{
    if (!FOwnPainter)
        FPainter->restore();
}

// In the default pixel offset mode pixel centres lie on whole device
// coordinates, half a pixel before Qt's; smoothed drawing shows that.
double TGPGraphics::GeometryShift() const
{
    return Antialiased() && FPixelOffset != PixelOffsetModeHalf && FPixelOffset != PixelOffsetModeHighQuality ? 0.5
                                                                                                           : 0;
}

// A painter of our own is set up anew for every operation, so nothing needs
// saving: saving and restoring the painter's whole state would cost more than
// many a small picture takes to draw.
void TGPGraphics::PreparePainter(const QPainterPath* clip)
{
    if (!FOwnPainter)
        FPainter->save();
    // The painter passes every change on to its engine, also one that
    // changes nothing; for small pictures that costs more than drawing.
    if (FPainter->viewTransformEnabled())
        FPainter->setViewTransformEnabled(false);
    if (!FPainter->worldTransform().isIdentity())
        FPainter->setWorldTransform(QTransform());
    if (clip)
        FPainter->setClipPath(*clip);
    else if (FPainter->hasClipping())
        FPainter->setClipping(false);
    SetRenderHint(QPainter::Antialiasing, Antialiased());
    SetRenderHint(QPainter::SmoothPixmapTransform, FOwnerSmoothPixmaps);
    const QPainter::CompositionMode mode = FCompositingMode == CompositingModeSourceCopy
        ? QPainter::CompositionMode_Source
        : QPainter::CompositionMode_SourceOver;
    if (FPainter->compositionMode() != mode)
        FPainter->setCompositionMode(mode);
}

void TGPGraphics::SetRenderHint(int hint, bool on)
{
    const auto renderHint = QPainter::RenderHint(hint);
    if (FPainter->testRenderHint(renderHint) != on)
        FPainter->setRenderHint(renderHint, on);
}

bool TGPGraphics::LaysDevicePictures() const
{
    return Usable() && FCompositingMode == CompositingModeSourceOver && PaintsOnMemoryPicture(*FPainter);
}

Status TGPGraphics::DrawDevicePicture(const QImage& picture, const QPoint& at)
{
    if (!LaysDevicePictures() || picture.format() != QImage::Format_ARGB32_Premultiplied)
        return SetStatus(InvalidParameter);
    QPainterPath clip;
    const bool clipped = EffectiveClip(clip);
    QRectF bounds = QRectF(QRect(at, picture.size())).intersected(FDeviceBounds);
    if (clipped)
        bounds = bounds.intersected(clip.boundingRect());
    if (bounds.isEmpty())
        return Ok;
    // A clip's rim falls on the pixels as each operation in the picture
    // would have met it, which the picture cannot tell.
    if (clipped && !clip.contains(QRectF(QRect(at, picture.size()))))
        return WrongState;
    PreparePainter(nullptr);
    FPainter->drawImage(at, picture);
    FinishPainter();
    return Ok;
}

// Painted as the painter paints a stroke it was given: its own clip, no
// cut to the drawing's bounds. On a picture in memory, with smoothing and
// blending, the stamp's picture for the origin's phase is laid over the
// device instead, as long as a picture of its size may be kept.
void TGPGraphics::PaintStamp(TGPOutlineStamp& stamp, const QPointF& at)
{
    const double shift = GeometryShift();
    const double x = at.x() + shift, y = at.y() + shift;
    const QRectF bounds = stamp.FArea.boundingRect().translated(x, y);
    QPainterPath clip;
    const bool clipped = EffectiveClip(clip);
    if (!bounds.intersects(FDeviceBounds) || (clipped && !bounds.intersects(clip.boundingRect())))
        return;
    PreparePainter(clipped ? &clip : nullptr);
    QPoint corner;
    if (const QImage* picture = StampPicture(stamp, x, y, corner)) {
        FPainter->drawImage(corner, *picture);
    } else {
        FPainter->setPen(Qt::NoPen);
        FPainter->fillPath(stamp.FArea.translated(x, y), stamp.FPen.color());
    }
    FinishPainter();
}

const QImage* TGPGraphics::StampPicture(TGPOutlineStamp& stamp, double x, double y, QPoint& corner)
{
    if (!Antialiased() || !CanFillMasked(*FPainter) || !(std::abs(x) < 1e6 && std::abs(y) < 1e6))
        return nullptr;
    if (stamp.FPictures.empty()) {
        const QRectF bounds = stamp.FArea.boundingRect();
        // A pixel to spare on every side for the phase and the rim; no
        // picture for an area too large (or of no finite size).
        stamp.FPictureSize = QSize();
        if (std::abs(bounds.left()) < kLargestPicture && std::abs(bounds.top()) < kLargestPicture
            && bounds.width() < kLargestPicture && bounds.height() < kLargestPicture) {
            stamp.FPictureCorner = QPoint(int(std::floor(bounds.left())) - 1, int(std::floor(bounds.top())) - 1);
            stamp.FPictureSize = QSize(int(std::ceil(bounds.right())) + 2 - stamp.FPictureCorner.x(),
                                       int(std::ceil(bounds.bottom())) + 2 - stamp.FPictureCorner.y());
        }
    }
    if (!stamp.FPictureSize.isValid())
        return nullptr;
    const TPixelPhase place = PixelPhase(QPointF(x, y));
    const auto [phaseX, phaseY] = place.Phase;
    corner = place.Pixel + stamp.FPictureCorner;
    auto found = stamp.FPictures.find(place.Phase);
    if (found != stamp.FPictures.end())
        return &found->second;
    // A picture costs more than filling the area once: it is made when its
    // phase comes a second time.
    if (stamp.FPictures.size() >= kMostPictures || stamp.FPhasesSeen.insert(place.Phase).second)
        return nullptr;
    QImage picture(stamp.FPictureSize, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return nullptr;
    picture.fill(0);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(stamp.FArea.translated(double(phaseX) / PixelPhaseSteps - stamp.FPictureCorner.x(),
                                            double(phaseY) / PixelPhaseSteps - stamp.FPictureCorner.y()),
                     stamp.FPen.color());
    painter.end();
    return &stamp.FPictures.emplace(std::pair(phaseX, phaseY), std::move(picture)).first->second;
}

void TGPGraphics::FillWithOnePicture(const QPainterPath& area, const TGPBrush& brush, const TGPBrushTarget& target)
{
    // A page-sized area at a printer's resolution would take gigabytes: the
    // picture is rendered coarser, evenly in both directions, where it
    // would be larger than this.
    constexpr double kMostPixels = 4096.0 * 2048.0;
    const QRect whole = target.DeviceRect;
    const double pixels = double(whole.width()) * double(whole.height());
    const double scale = pixels > kMostPixels ? std::sqrt(kMostPixels / pixels) : 1.0;
    TGPBrushTarget coarse = target;
    if (scale < 1) {
        const QTransform shrink = QTransform::fromScale(scale, scale);
        coarse.WorldToDevice = target.WorldToDevice * shrink;
        coarse.DeviceRect = shrink.mapRect(QRectF(whole)).toAlignedRect();
        coarse.RenderingOrigin = TGPPoint{int32_t(std::floor(target.RenderingOrigin.X * scale)),
                                          int32_t(std::floor(target.RenderingOrigin.Y * scale))};
    }
    const QImage picture = brush.Render(coarse);
    if (picture.isNull())
        return;
    const QRect& placed = coarse.DeviceRect;
    FPainter->save();
    FPainter->setClipPath(area, Qt::IntersectClip);
    FPainter->drawImage(QRectF(placed.x() / scale, placed.y() / scale, placed.width() / scale,
                               placed.height() / scale),
                        picture);
    FPainter->restore();
}

Status TGPGraphics::PaintDeviceArea(const QPainterPath& deviceArea, const TGPBrush& brush)
{
    if (!Usable())
        return SetStatus(InvalidParameter);
    const double shift = GeometryShift();
    const QPainterPath area = shift != 0 ? deviceArea.translated(shift, shift) : deviceArea;
    QPainterPath clip;
    const bool clipped = EffectiveClip(clip);
    QRectF bounds = area.boundingRect().intersected(FDeviceBounds);
    if (clipped)
        bounds = bounds.intersected(clip.boundingRect());
    if (bounds.isEmpty())
        return Ok;
    if (clipped)
        BoundClip(clip, bounds);

    // The painter rasterizes a clip with the smoothing it has when the clip
    // is set, which is the one of the previous operation.
    const bool clipSmoothed = FPainter->testRenderHint(QPainter::Antialiasing);
    PreparePainter(clipped ? &clip : nullptr);
    FPainter->setPen(Qt::NoPen);
    QRectF rect;
    QTransform frame;
    // A turned rectangle goes to the painter as a rectangle under a turn:
    // its rasterizer sweeps that as one broad line, where the same four
    // corners as a path take the general rasterizer, whose cost grows with
    // the length of a long slanted shape many times over.
    const bool turned = !IsAxisAlignedRect(area, rect) && IsTurnedRect(area, frame, rect);
    const auto fillTurned = [&](QBrush engineBrush) {
        engineBrush.setTransform(engineBrush.transform() * frame.inverted());
        FPainter->setWorldTransform(frame);
        FPainter->fillRect(rect, engineBrush);
    };
    if (brush.GetType() == BrushTypeSolidColor && turned) {
        fillTurned(QBrush(QColor::fromRgba(static_cast<const TGPSolidBrush&>(brush).GetColor())));
    } else if (brush.GetType() == BrushTypeSolidColor && IsAxisAlignedRect(area, rect)) {
        // The painter fills rectangles by spans, far faster than as a path.
        FPainter->fillRect(rect, QColor::fromRgba(static_cast<const TGPSolidBrush&>(brush).GetColor()));
    } else if (brush.GetType() == BrushTypeSolidColor) {
        const ARGB color = static_cast<const TGPSolidBrush&>(brush).GetColor();
        // The painter blends a translucent colour over many spans in its
        // threads; an opaque one it copies in the calling thread.
        if (color >> 24 != 0xFF && CanFillMasked(*FPainter)) {
            FillMasked(*FPainter, area, clipped ? &clip : nullptr, clipSmoothed, Antialiased(), bounds.toAlignedRect(),
                       [color](const QRect& strip) {
                           QImage pixels(strip.size(), QImage::Format_ARGB32_Premultiplied);
                           pixels.fill(qPremultiply(color));
                           return pixels;
                       });
        } else {
            FillDeviceArea(*FPainter, area, QColor::fromRgba(color));
        }
    } else {
        TGPBrushTarget target;
        target.DeviceRect = bounds.toAlignedRect();
        target.WorldToDevice = WorldToDevice() * QTransform::fromTranslate(shift, shift);
        target.RenderingOrigin = FRenderingOrigin;
        target.Smooth = FInterpolation != InterpolationModeNearestNeighbor;
        // The painter's own brush where it has one; else the brush's colours
        // rendered into pictures of the area's bounds, a strip of lines at a
        // time: fresh memory for a page-sized picture costs more than its
        // colours, while every strip fills the whole area once more through
        // its clip, so strips are not made thinner than they need be.
        QBrush engineBrush;
        bool smooth = false;
        if (TiledTextureBrush(brush, target, engineBrush, smooth)) {
            SetRenderHint(QPainter::SmoothPixmapTransform, smooth);
            if (turned)
                fillTurned(engineBrush);
            else
                FPainter->fillPath(area, engineBrush);
            FinishPainter();
            return Ok;
        }
        const bool engine = brush.EngineBrush(target, engineBrush);
        if (!turned && CanFillMasked(*FPainter)) {
            const TGPBrushTarget whole = target;
            TEngineColours colours(engineBrush);
            if (engine && colours.ByLines()) {
                FillMasked(*FPainter, area, clipped ? &clip : nullptr, clipSmoothed, Antialiased(), target.DeviceRect,
                           TLineColours([&](int x, int y, int count, quint32* out) { colours.Line(x, y, count, out); }));
                FinishPainter();
                return Ok;
            }
            if (const std::unique_ptr<TGPLineColours> lines = engine ? nullptr : brush.LineColours(target)) {
                FillMasked(*FPainter, area, clipped ? &clip : nullptr, clipSmoothed, Antialiased(), target.DeviceRect,
                           TLineColours([&](int x, int y, int count, quint32* out) { lines->Line(x, y, count, out); }));
                FinishPainter();
                return Ok;
            }
            FillMasked(*FPainter, area, clipped ? &clip : nullptr, clipSmoothed, Antialiased(), target.DeviceRect,
                       [&](const QRect& strip, const QImage& coverage) {
                           if (engine)
                               return colours(strip);
                           TGPBrushTarget part = whole;
                           part.DeviceRect = strip;
                           part.Coverage = &coverage;
                           return brush.Render(part);
                       });
            FinishPainter();
            return Ok;
        }
        if (engine && turned && CanFillMasked(*FPainter)) {
            FillMaskedTurned(*FPainter, frame, rect, clipped ? &clip : nullptr, clipSmoothed, Antialiased(),
                             bounds.toAlignedRect(), engineBrush);
            FinishPainter();
            return Ok;
        }
        if (engine) {
            if (turned)
                fillTurned(engineBrush);
            else
                FPainter->fillPath(area, engineBrush);
            FinishPainter();
            return Ok;
        }
        if (KeepsVectors(*FPainter)) {
            FillWithOnePicture(area, brush, target);
            FinishPainter();
            return Ok;
        }
        constexpr int kStripLines = 512;
        const QRect whole = target.DeviceRect;
        for (int top = whole.top(); top <= whole.bottom(); top += kStripLines) {
            target.DeviceRect = QRect(whole.left(), top, whole.width(), std::min(kStripLines, whole.bottom() + 1 - top));
            const QImage pixels = brush.Render(target);
            if (pixels.isNull())
                continue;
            QBrush qbrush(pixels);
            qbrush.setTransform(QTransform::fromTranslate(target.DeviceRect.x(), target.DeviceRect.y()));
            FPainter->save();
            FPainter->setClipRect(target.DeviceRect, Qt::IntersectClip);
            FPainter->fillPath(area, qbrush);
            FPainter->restore();
        }
    }
    FinishPainter();
    return Ok;
}
