// Flattening, bounds, widening, outlining, warping and hit tests of
// TGPGraphicsPath, and its conversion to and from Qt's path.

#include "platform/gdiplus/gp_contours.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr uint8_t kMask = PathPointTypePathTypeMask;
constexpr uint8_t kClose = PathPointTypeCloseSubpath;
constexpr uint8_t kFlags = PathPointTypeCloseSubpath | PathPointTypePathMarker;

struct P {
    double x, y;
};

P Mid(P a, P b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double DistanceToSegment(P p, P a, P b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The curve lies in the hull of its control points, and every point of that
// hull is within the larger control-point distance of the chord; so once
// both inner control points are within the flatness of the chord, so is the
// whole curve piece. Halving at t = 0.5 keeps every vertex on the curve.
bool IsFinite(P p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// No curve is halved more often than this: 4,096 pieces follow a curve a
// million device pixels across (a poster at the finest print resolution)
// to within a quarter pixel, and no curve, however large, makes more.
constexpr int kMostHalvings = 12;

// How often the curve may need halving. Each inner control point lies
// within the larger second difference of the control points from the
// chord, and halving quarters the second differences: after this many
// halvings every piece is within the flatness. One more covers rounding,
// so the limit never cuts a curve short that the flatness test would end.
int HalvingsNeeded(P p0, P p1, P p2, P p3, double flatness)
{
    const double d1 = std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y);
    const double d2 = std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y);
    int halvings = 1;
    for (double d = std::max(d1, d2); d > flatness && halvings < kMostHalvings; d /= 4)
        ++halvings;
    return halvings;
}

void FlattenPiece(P p0, P p1, P p2, P p3, double flatness, int halvingsLeft, std::vector<P>& out)
{
    if (halvingsLeft == 0 || (DistanceToSegment(p1, p0, p3) <= flatness && DistanceToSegment(p2, p0, p3) <= flatness)) {
        out.push_back(p3);
        return;
    }
    const P p01 = Mid(p0, p1), p12 = Mid(p1, p2), p23 = Mid(p2, p3);
    const P p012 = Mid(p01, p12), p123 = Mid(p12, p23);
    const P m = Mid(p012, p123);
    FlattenPiece(p0, p01, p012, m, flatness, halvingsLeft - 1, out);
    FlattenPiece(m, p123, p23, p3, flatness, halvingsLeft - 1, out);
}

// A curve with a non-finite control point has no shape to follow: it
// becomes its end point.
void FlattenBezier(P p0, P p1, P p2, P p3, double flatness, std::vector<P>& out)
{
    if (!(IsFinite(p0) && IsFinite(p1) && IsFinite(p2) && IsFinite(p3))) {
        out.push_back(p3);
        return;
    }
    FlattenPiece(p0, p1, p2, p3, flatness, HalvingsNeeded(p0, p1, p2, p3, flatness), out);
}

bool IsFigureEnd(const std::vector<uint8_t>& types, size_t i)
{
    return i + 1 == types.size() || (types[i + 1] & kMask) == PathPointTypeStart;
}

// The stroke with flat ends (a solid pen's line caps are added apart) or,
// for a dashed pen, its dash cap on every dash; with dashed false a dashed
// pen strokes its lines solid, dash caps at their ends.
QPainterPath StrokeOf(const QPainterPath& source, const TGPPen& pen, double width, bool dashed)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // GDI+ limits the miter length (inner to outer corner) to MiterLimit pen
    // widths. Beyond it LineJoinMiter cuts the tip off there, which is Qt's
    // miter join with a limit counted from the centre line (half as long);
    // LineJoinMiterClipped falls back to a bevel, which is Qt's SVG miter
    // join with GDI+'s own ratio.
    switch (pen.GetLineJoin()) {
    case LineJoinMiter:
        stroker.setJoinStyle(Qt::MiterJoin);
        stroker.setMiterLimit(pen.GetMiterLimit() / 2);
        break;
    case LineJoinMiterClipped:
        stroker.setJoinStyle(Qt::SvgMiterJoin);
        stroker.setMiterLimit(pen.GetMiterLimit());
        break;
    case LineJoinBevel: stroker.setJoinStyle(Qt::BevelJoin); break;
    case LineJoinRound: stroker.setJoinStyle(Qt::RoundJoin); break;
    }
    const bool roundDashCaps = pen.GetDashStyle() != DashStyleSolid && pen.GetDashCap() == DashCapRound;
    stroker.setCapStyle(roundDashCaps ? Qt::RoundCap : Qt::FlatCap);
    if (dashed) {
        const std::vector<float> dashes = pen.GetDashPattern();
        stroker.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
        stroker.setDashOffset(pen.GetDashOffset());
    }
    return stroker.createStroke(source);
}

// A round cap as the polygon of the fewest equal sides that stays within
// the flatness of its circle, one corner on the tip: the cap is no finer
// than the flattening asks, and a huge pen cannot make it endless.
void AddRoundCap(QPainterPath& caps, P e, double dx, double dy, double half, double flatness)
{
    const double step = 2 * std::acos(1 - std::min(flatness / half, 1.0));
    // As many as the four curves of a flattened circle give at most.
    const double most = 4.0 * (1 << kMostHalvings);
    const int sides = int(std::clamp(std::ceil(2 * M_PI / step), 4.0, most));
    const double tip = std::atan2(dy, dx);
    QPolygonF circle;
    for (int k = 0; k < sides; ++k) {
        const double a = tip + 2 * M_PI * k / sides;
        circle << QPointF(e.x + half * std::cos(a), e.y + half * std::sin(a));
    }
    caps.addPolygon(circle);
    caps.closeSubpath();
}

// The shape a line cap adds at end point e of a line running outwards in
// direction (dx, dy); anchor caps are widened as their plain counterparts.
void AddCap(QPainterPath& caps, LineCap cap, P e, double dx, double dy, double half, double flatness)
{
    const double nx = -dy, ny = dx;
    switch (cap) {
    case LineCapSquare:
    case LineCapSquareAnchor: {
        QPolygonF q{QPointF(e.x + nx * half, e.y + ny * half), QPointF(e.x + nx * half + dx * half, e.y + ny * half + dy * half),
                    QPointF(e.x - nx * half + dx * half, e.y - ny * half + dy * half), QPointF(e.x - nx * half, e.y - ny * half)};
        caps.addPolygon(q);
        caps.closeSubpath();
        break;
    }
    case LineCapRound:
    case LineCapRoundAnchor:
        AddRoundCap(caps, e, dx, dy, half, flatness);
        break;
    case LineCapTriangle:
    case LineCapDiamondAnchor:
    case LineCapArrowAnchor: {
        QPolygonF q{QPointF(e.x + nx * half, e.y + ny * half), QPointF(e.x + dx * half, e.y + dy * half),
                    QPointF(e.x - nx * half, e.y - ny * half)};
        caps.addPolygon(q);
        caps.closeSubpath();
        break;
    }
    default:
        break;
    }
}

// A segment that runs exactly back over the one before covers nothing the
// stroke does not already cover, but its half-turn join would stick out as
// a spike as long as the miter limit allows: such a there-and-back is left
// out, the edge kept once. A repeated point adds only a join of no length.
void AppendUnlessRetraced(QPolygonF& Line, const QPointF& P)
{
    const qsizetype n = Line.size();
    if (n >= 2 && Line[n - 1] == P)
        return;
    if (n >= 2 && Line[n - 2] == P) {
        if (n > 2)
            Line.removeLast();
        return;
    }
    Line << P;
}

bool Direction(const QPolygonF& poly, bool atEnd, double& dx, double& dy)
{
    const int n = int(poly.size());
    for (int k = 1; k < n; ++k) {
        const QPointF e = atEnd ? poly[n - 1] : poly[0];
        const QPointF o = atEnd ? poly[n - 1 - k] : poly[k];
        const double len = std::hypot(e.x() - o.x(), e.y() - o.y());
        if (len > 0) {
            dx = (e.x() - o.x()) / len;
            dy = (e.y() - o.y()) / len;
            return true;
        }
    }
    return false;
}
}  // namespace

QPainterPath TGPGraphicsPath::ToQPainterPath() const
{
    QPainterPath q;
    q.setFillRule(FFillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    const size_t n = FPoints.size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF p(FPoints[i].X, FPoints[i].Y);
        const uint8_t kind = FTypes[i] & kMask;
        size_t last = i;
        if (kind == PathPointTypeStart) {
            q.moveTo(p);
        } else if (kind == PathPointTypeBezier && i + 2 < n) {
            q.cubicTo(p, QPointF(FPoints[i + 1].X, FPoints[i + 1].Y), QPointF(FPoints[i + 2].X, FPoints[i + 2].Y));
            last = i + 2;
        } else {
            q.lineTo(p);
        }
        if (FTypes[last] & kClose)
            q.closeSubpath();
        i = last;
    }
    return q;
}

void TGPGraphicsPath::AssignQPainterPath(const QPainterPath& path)
{
    FPoints.clear();
    FTypes.clear();
    FFillMode = path.fillRule() == Qt::WindingFill ? FillModeWinding : FillModeAlternate;
    int figureStart = -1;
    auto finishFigure = [&]() {
        if (figureStart < 0 || int(FPoints.size()) - figureStart < 2)
            return;
        // Qt closes a figure with a line back to its start.
        if (FPoints.back() == FPoints[figureStart]) {
            if ((FTypes.back() & kMask) == PathPointTypeLine && int(FPoints.size()) - figureStart > 2) {
                FPoints.pop_back();
                FTypes.pop_back();
            }
            FTypes.back() |= kClose;
        }
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const TGPPointF p{float(e.x), float(e.y)};
        switch (e.type) {
        case QPainterPath::MoveToElement:
            finishFigure();
            figureStart = int(FPoints.size());
            Append(p, PathPointTypeStart);
            break;
        case QPainterPath::LineToElement: Append(p, PathPointTypeLine); break;
        case QPainterPath::CurveToElement:
        case QPainterPath::CurveToDataElement: Append(p, PathPointTypeBezier); break;
        }
    }
    finishFigure();
    // Like data handed to the constructor: an open last figure goes on.
    FNewFigure = false;
}

Status TGPGraphicsPath::Flatten(const TGPMatrix* matrix, float flatness)
{
    if (!(flatness > 0))
        return SetStatus(InvalidParameter);
    Transform(matrix);
    std::vector<TGPPointF> points;
    std::vector<uint8_t> types;
    std::vector<P> pieces;
    const size_t n = FPoints.size();
    for (size_t i = 0; i < n; ++i) {
        const uint8_t kind = FTypes[i] & kMask;
        if (kind == PathPointTypeBezier && i > 0 && i + 2 < n) {
            pieces.clear();
            const auto at = [&](size_t k) { return P{FPoints[k].X, FPoints[k].Y}; };
            FlattenBezier(at(i - 1), at(i), at(i + 1), at(i + 2), flatness, pieces);
            const uint8_t dash = FTypes[i + 2] & PathPointTypeDashMode;
            for (size_t k = 0; k < pieces.size(); ++k) {
                points.push_back({float(pieces[k].x), float(pieces[k].y)});
                types.push_back(uint8_t(PathPointTypeLine | dash));
            }
            // The end point keeps its own coordinates and flags exactly.
            points.back() = FPoints[i + 2];
            types.back() |= uint8_t(FTypes[i + 2] & kFlags);
            i += 2;
        } else {
            points.push_back(FPoints[i]);
            types.push_back(kind == PathPointTypeBezier ? uint8_t((FTypes[i] & ~kMask) | PathPointTypeLine) : FTypes[i]);
        }
    }
    FPoints = std::move(points);
    FTypes = std::move(types);
    return Ok;
}

Status TGPGraphicsPath::GetBounds(TGPRectF& bounds, const TGPMatrix* matrix, const TGPPen* pen) const
{
    bounds = {};
    if (FPoints.empty())
        return Ok;
    if (pen) {
        TGPGraphicsPath widened(*this);
        const Status s = widened.Widen(pen, matrix);
        if (s != Ok)
            return SetStatus(s);
        return widened.GetBounds(bounds);
    }
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& p : FPoints) {
        double x = p.X, y = p.Y;
        if (matrix)
            matrix->Map(p.X, p.Y, x, y);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bounds = {float(minX), float(minY), float(maxX - minX), float(maxY - minY)};
    return Ok;
}

Status TGPGraphicsPath::GetBounds(TGPRect& bounds, const TGPMatrix* matrix, const TGPPen* pen) const
{
    TGPRectF f;
    const Status s = GetBounds(f, matrix, pen);
    // Each value rounded on its own, as GDI+ does.
    auto round = [](float v) { return int32_t(std::floor(double(v) + 0.5)); };
    bounds = {round(f.X), round(f.Y), round(f.Width), round(f.Height)};
    return s;
}

Status TGPGraphicsPath::Widen(const TGPPen* pen, const TGPMatrix* matrix, float flatness)
{
    // Qt's dash stroker never ends on an infinite width.
    if (!pen || !std::isfinite(pen->GetWidth()))
        return SetStatus(InvalidParameter);
    const double width = pen->GetWidth();
    // A pen thinner than the flatness draws nothing the flattening could
    // show, and the stroke of a vanishing width is made of offsets below
    // any precision: the path is only mapped.
    if (std::abs(width) < flatness)
        return Transform(matrix);
    Status s = Flatten(matrix, flatness);
    if (s != Ok)
        return s;
    // The pen transform shapes the nib: stroke in the space where the nib
    // is round, then map back.
    TGPMatrix nib = pen->GetTransform();
    nib.SetElements(nib.GetElements()[0], nib.GetElements()[1], nib.GetElements()[2], nib.GetElements()[3], 0, 0);
    TGPMatrix toNibSpace = nib;
    if (toNibSpace.Invert() != Ok)
        return SetStatus(InvalidParameter);
    const bool shaped = !nib.IsIdentity();
    const QTransform toNib = toNibSpace.ToQTransform();

    // The flattened figures as polylines; a figure of one point paints nothing.
    struct Figure {
        QPolygonF line;
        bool closed;
    };
    std::vector<Figure> figures;
    for (size_t i = 0; i < FTypes.size(); ++i) {
        if ((FTypes[i] & kMask) == PathPointTypeStart)
            figures.push_back({{}, false});
        if (figures.empty())
            figures.push_back({{}, false});
        AppendUnlessRetraced(figures.back().line, toNib.map(QPointF(FPoints[i].X, FPoints[i].Y)));
        if (IsFigureEnd(FTypes, i)) {
            Figure& figure = figures.back();
            figure.closed = (FTypes[i] & kClose) != 0;
            // Closing adds the edge back to the start; a last point on the
            // start adds only a join of no length.
            if (figure.closed && figure.line.size() > 2 && figure.line.last() == figure.line.first())
                figure.line.removeLast();
        }
    }
    std::erase_if(figures, [](const Figure& f) { return f.line.size() < 2; });
    // A pattern that would cut the lines into too many dashes strokes solid.
    bool dashed = false;
    if (pen->GetDashStyle() != DashStyleSolid) {
        double length = 0;
        for (const Figure& f : figures)
            length += LineLength(f.line, f.closed);
        dashed = DrawsDashes(*pen, length);
    }
    auto pathOf = [](const Figure& f) {
        QPainterPath p;
        p.addPolygon(f.line);
        if (f.closed)
            p.closeSubpath();
        return p;
    };

    // Everything is taken to the end space and flattened there; the
    // centred stroke, the inset pieces and the caps are then united in one
    // sweep, never piece against piece.
    const QTransform fromNib = nib.ToQTransform();
    auto flattened = [&](const QPainterPath& piece) {
        TGPGraphicsPath flat;
        flat.AssignQPainterPath(shaped ? fromNib.map(piece) : piece);
        flat.Flatten(nullptr, flatness);
        return flat.ToQPainterPath();
    };
    // Pieces going once round what they cover, clockwise.
    std::vector<QPolygonF> pieces;
    QPainterPath centred;
    for (const Figure& f : figures) {
        // Inset pens stay inside closed figures: the double-width stroke cut
        // to the figure.
        if (f.closed && pen->GetAlignment() == PenAlignmentInset) {
            const QPainterPath one = pathOf(f);
            const QPainterPath doubled = flattened(StrokeOf(one, *pen, 2 * width, dashed));
            for (QPolygonF& piece : IntersectedContours(doubled, flattened(one)))
                pieces.push_back(std::move(piece));
        } else {
            centred.addPath(pathOf(f));
        }
    }

    // Line caps at the two ends of every open figure of a solid pen.
    if (pen->GetDashStyle() == DashStyleSolid) {
        // The caps are made in the nib's space; the nib transform stretches
        // them by at most its matrix norm.
        const double stretch = std::sqrt(fromNib.m11() * fromNib.m11() + fromNib.m12() * fromNib.m12() +
                                         fromNib.m21() * fromNib.m21() + fromNib.m22() * fromNib.m22());
        const double capFlatness = shaped ? flatness / stretch : flatness;
        QPainterPath caps;
        for (const Figure& f : figures) {
            if (f.closed)
                continue;
            double dx, dy;
            if (Direction(f.line, false, dx, dy))
                AddCap(caps, pen->GetStartCap(), {f.line.first().x(), f.line.first().y()}, dx, dy, width / 2,
                       capFlatness);
            if (Direction(f.line, true, dx, dy))
                AddCap(caps, pen->GetEndCap(), {f.line.last().x(), f.line.last().y()}, dx, dy, width / 2,
                       capFlatness);
        }
        for (QPolygonF& cap : flattened(caps).toSubpathPolygons()) {
            if (SignedArea2(cap) < 0)
                std::reverse(cap.begin(), cap.end());
            pieces.push_back(std::move(cap));
        }
    }

    QPainterPath stroke;
    if (!centred.isEmpty()) {
        stroke = StrokeOf(centred, *pen, width, dashed);
        if (shaped)
            stroke = fromNib.map(stroke);
    }
    AssignQPainterPath(stroke);
    s = Flatten(nullptr, flatness);
    if (s != Ok)
        return s;
    AssignContoursOf(pieces.empty() ? ToQPainterPath() : ContoursPath(UnitedContours(ToQPainterPath(), pieces)));
    FFillMode = FillModeWinding;
    return Ok;
}

Status TGPGraphicsPath::Outline(const TGPMatrix* matrix, float flatness)
{
    const Status s = Flatten(matrix, flatness);
    if (s != Ok)
        return s;
    AssignContoursOf(ToQPainterPath());
    return Ok;
}

// The contours of what the (flattened) path covers by the winding rule, as
// closed polygons.
void TGPGraphicsPath::AssignContoursOf(QPainterPath area)
{
    area.setFillRule(Qt::WindingFill);
    FPoints.clear();
    FTypes.clear();
    for (const QPolygonF& poly : NormalizedContours(area)) {
        FNewFigure = true;
        for (int k = 0; k < poly.size(); ++k)
            Append({float(poly[k].x()), float(poly[k].y())}, k == 0 ? PathPointTypeStart : PathPointTypeLine);
        CloseLast();
    }
    FNewFigure = true;
}

Status TGPGraphicsPath::Warp(const TGPPointF* destPoints, int count, const TGPRectF& srcRect, const TGPMatrix* matrix,
                             WarpMode warpMode, float flatness)
{
    if (!destPoints || (count != 3 && count != 4) || srcRect.Width == 0 || srcRect.Height == 0)
        return SetStatus(InvalidParameter);
    const Status s = Flatten(matrix, flatness);
    if (s != Ok)
        return s;
    const P p0{destPoints[0].X, destPoints[0].Y}, p1{destPoints[1].X, destPoints[1].Y}, p2{destPoints[2].X, destPoints[2].Y};
    // Three points give a parallelogram.
    const P p3 = count == 4 ? P{destPoints[3].X, destPoints[3].Y} : P{p1.x + p2.x - p0.x, p1.y + p2.y - p0.y};

    // Perspective: the projective map of the unit square onto the corners.
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    const double sx = p0.x - p1.x + p3.x - p2.x, sy = p0.y - p1.y + p3.y - p2.y;
    if (sx == 0 && sy == 0) {
        a = p1.x - p0.x; b = p2.x - p0.x; c = p0.x;
        d = p1.y - p0.y; e = p2.y - p0.y; f = p0.y;
    } else {
        const double dx1 = p1.x - p3.x, dx2 = p2.x - p3.x, dy1 = p1.y - p3.y, dy2 = p2.y - p3.y;
        const double den = dx1 * dy2 - dx2 * dy1;
        if (den == 0)
            return SetStatus(InvalidParameter);
        g = (sx * dy2 - dx2 * sy) / den;
        h = (dx1 * sy - sx * dy1) / den;
        a = p1.x - p0.x + g * p1.x; b = p2.x - p0.x + h * p2.x; c = p0.x;
        d = p1.y - p0.y + g * p1.y; e = p2.y - p0.y + h * p2.y; f = p0.y;
    }
    for (auto& pt : FPoints) {
        const double u = (double(pt.X) - srcRect.X) / srcRect.Width;
        const double v = (double(pt.Y) - srcRect.Y) / srcRect.Height;
        double x, y;
        if (warpMode == WarpModeBilinear) {
            x = (1 - u) * (1 - v) * p0.x + u * (1 - v) * p1.x + (1 - u) * v * p2.x + u * v * p3.x;
            y = (1 - u) * (1 - v) * p0.y + u * (1 - v) * p1.y + (1 - u) * v * p2.y + u * v * p3.y;
        } else {
            const double w = g * u + h * v + 1;
            x = (a * u + b * v + c) / w;
            y = (d * u + e * v + f) / w;
        }
        pt = {float(x), float(y)};
    }
    return Ok;
}

bool TGPGraphicsPath::IsVisible(float x, float y) const
{
    TGPGraphicsPath flat(*this);
    flat.Flatten();
    return flat.ToQPainterPath().contains(QPointF(x, y));
}

bool TGPGraphicsPath::IsOutlineVisible(float x, float y, const TGPPen* pen) const
{
    if (!pen)
        return false;
    TGPGraphicsPath widened(*this);
    if (widened.Widen(pen) != Ok)
        return false;
    return widened.ToQPainterPath().contains(QPointF(x, y));
}
