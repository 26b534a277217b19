#include "platform/gdiplus/gp_outline_stamp.h"

#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_miter_ring.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <QPainterPathStroker>

#include <cmath>

namespace {

bool SameLinearPart(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

// The scale of a transform that turns, mirrors and scales alike in every
// direction; 0 for any other.
double UniformScale(const QTransform& t)
{
    if (!t.isAffine())
        return 0;
    const double rows1 = t.m11() * t.m11() + t.m12() * t.m12();
    const double rows2 = t.m21() * t.m21() + t.m22() * t.m22();
    const double across = t.m11() * t.m21() + t.m12() * t.m22();
    constexpr double kTolerance = 1e-9;
    if (!(rows1 > 0) || std::abs(rows1 - rows2) > kTolerance * rows1 || std::abs(across) > kTolerance * rows1)
        return 0;
    return std::sqrt(rows1);
}

}  // namespace

bool TGPOutlineStamp::Holds(const QPen& pen, const QTransform& toDevice, const std::vector<TGPPointF>& points,
                            const std::vector<uint8_t>& types) const
{
    if (!FKept || !SameLinearPart(toDevice, FLinear) || !(pen == FPen) || types != FTypes
        || points.size() != FPoints.size())
        return false;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].X != FPoints[i].X || points[i].Y != FPoints[i].Y)
            return false;
    return true;
}

Status TGPGraphics::DrawPathStamped(const TGPPen* pen, const TGPGraphicsPath& path, const TGPPointF& offset,
                                    TGPOutlineStamp& stamp)
{
    if (!pen)
        return SetStatus(InvalidParameter);
    if (!Usable())
        return SetStatus(InvalidParameter);
    const QTransform toDevice = WorldToDevice();
    const double scale = UniformScale(toDevice);
    QPen qpen;
    // Under a transform that scales alike in every direction the outline
    // is stroked on the device, the pen's width scaled, as the painter
    // strokes it. Dashes and every other transform take the general way,
    // and so does a pen of a pixel or less, which the painter draws as a
    // hairline without joins.
    if (!(scale > 0) || pen->GetWidth() * scale <= 1 || !DirectPen(*pen, qpen) || qpen.style() != Qt::SolidLine) {
        std::unique_ptr<TGPGraphicsPath> shifted = path.Clone();
        TGPMatrix move;
        move.Translate(offset.X, offset.Y);
        shifted->Transform(&move);
        return StrokeWorldPath(pen, *shifted);
    }
    const QPointF origin = toDevice.map(QPointF(0, 0));
    if (!stamp.Holds(qpen, toDevice, path.Points(), path.Types())) {
        // A mitred outline that allows it is the ring, as DrawPath paints
        // it, its curves flattened finely.
        TGPGraphicsPath flat;
        const QPainterPath polygon = FlattenForRing(path, scale, flat) ? flat.ToQPainterPath() : path.ToQPainterPath();
        QPainterPath ring;
        if (qpen.joinStyle() == Qt::MiterJoin && MiterRing(polygon, qpen.widthF() / 2, qpen.miterLimit(), ring)) {
            stamp.FArea = toDevice.map(ring).translated(-origin);
        } else {
            QPainterPathStroker stroker(qpen);
            stroker.setWidth(qpen.widthF() * scale);
            stamp.FArea = stroker.createStroke(toDevice.map(path.ToQPainterPath())).translated(-origin);
        }
        stamp.FPen = qpen;
        stamp.FLinear = toDevice;
        stamp.FPoints = path.Points();
        stamp.FTypes = path.Types();
        stamp.FKept = true;
        stamp.FPictures.clear();
        stamp.FPhasesSeen.clear();
    }
    PaintStamp(stamp, toDevice.map(QPointF(offset.X, offset.Y)));
    return Ok;
}
