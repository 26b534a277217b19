// Lines, outlines and areas of TGPGraphics. Every shape becomes a path in
// world units; pens are widened by the path's own widening (which knows
// GDI+'s caps, joins, dashes and inset alignment) and the outline is filled
// with the pen's brush.

#include "platform/gdiplus/gp_graphics.h"

#include "platform/gdiplus/gp_banded_fill.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_contours.h"
#include "platform/gdiplus/gp_miter_ring.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>

#include <cmath>
#include <vector>

namespace {

// How far the painter's widening of a curve strays from it, in the
// outline's own units.
constexpr double kCurveThreshold = 0.25;

// Copies the Qt affine coefficients into the GDI+ matrix order (m11, m12, m21, m22, dx, dy) as
// floats, so the widening can take the world-to-device transform directly.
TGPMatrix MatrixOf(const QTransform& t)
{
    return TGPMatrix(float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), float(t.dx()), float(t.dy()));
}

// The flattened figures of a path as polylines.
struct TFigure {
    // Points of one figure in order; for a closed figure the closing point is not repeated, so
    // consumers append the first point themselves when they need the closing segment.
    QPolygonF Line;
    // Set once any point of the figure carries the close-subpath flag.
    bool Closed;
};

// Splits the flattened path into polylines, starting a new figure at each point whose type is a
// start.
std::vector<TFigure> FiguresOf(const TGPGraphicsPath& path, float flatness)
{
    // Flattens a clone, so the caller's path keeps its curves.
    std::unique_ptr<TGPGraphicsPath> flat = path.Clone();
    flat->Flatten(nullptr, flatness);
    std::vector<TFigure> figures;
    const auto& pts = flat->Points();
    const auto& types = flat->Types();
    for (size_t i = 0; i < pts.size(); ++i) {
        // The empty() test gives a first point that lacks the start type a figure of its own, so
        // back() below always has a figure to extend.
        if ((types[i] & PathPointTypePathTypeMask) == PathPointTypeStart || figures.empty())
            figures.push_back({{}, false});
        figures.back().Line << QPointF(pts[i].X, pts[i].Y);
        if (types[i] & PathPointTypeCloseSubpath)
            figures.back().Closed = true;
    }
    return figures;
}

// The area on one side of the figures, reaching depth from them: a strip
// along every segment and a wedge at every corner.
QPainterPath SideArea(const std::vector<TFigure>& figures, double depth, bool right)
{
    // Winding fill makes the overlapping strips and wedges add up to one area instead of
    // cancelling where they cross.
    QPainterPath side;
    side.setFillRule(Qt::WindingFill);
    const double sign = right ? 1 : -1;
    for (const TFigure& f : figures) {
        QPolygonF line = f.Line;
        // Appending the first point gives the closing segment its own strip and its own pair of
        // normals.
        if (f.Closed && !line.isEmpty())
            line << line.first();
        std::vector<QPointF> normals;
        std::vector<QPointF> starts;
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            const QPointF d = line[i + 1] - line[i];
            const double len = std::hypot(d.x(), d.y());
            // Zero-length segments add no normal, so the corner wedges join the segments on either
            // side of them.
            if (len == 0)
                continue;
            // Right of the direction of travel on the y-down page.
            const QPointF n(-d.y() / len * sign * depth, d.x() / len * sign * depth);
            side.addPolygon(QPolygonF{line[i], line[i + 1], line[i + 1] + n, line[i] + n});
            side.closeSubpath();
            normals.push_back(n);
            starts.push_back(line[i]);
        }
        const size_t n = normals.size();
        // Wedge k sits at the start of segment k mod n, between the previous segment's normal and
        // its own; for an open figure k equal to n would wrap to the first point, which has no
        // corner.
        for (size_t k = 1; k <= n; ++k) {
            if (k == n && !f.Closed)
                break;
            const QPointF a = normals[k - 1], b = normals[k % n];
            const QPointF v = starts[k % n];
            QPointF mid = a + b;
            const double len = std::hypot(mid.x(), mid.y());
            // Scaling the bisector to 2 * depth pushes the wedge's far point beyond depth, so the
            // gap at a convex corner is covered; when the two normals are opposite their sum is
            // zero and the wedge collapses to the vertex.
            mid = len > 0 ? mid * (2 * depth / len) : QPointF();
            side.addPolygon(QPolygonF{v, v + a, v + mid, v + b});
            side.closeSubpath();
        }
    }
    return side;
}

// The four anchor caps are drawn by AddAnchor; the widening is given flat ends in their place.
bool IsAnchor(LineCap cap)
{
    return cap == LineCapSquareAnchor || cap == LineCapRoundAnchor || cap == LineCapDiamondAnchor
        || cap == LineCapArrowAnchor;
}

// An anchor cap at end point e of a line running outwards along the unit
// vector d: larger than the pen, centred on the end point (the arrow has
// its tip there), as GDI+ draws them.
void AddAnchor(QPainterPath& area, LineCap cap, QPointF e, QPointF d, double width)
{
    // n is d turned a quarter turn; every size is scaled by the pen width, so the square has sides
    // of 2 widths, the circle has radius 1 width and the diamond has points 1 width out along d
    // and n.
    const QPointF n(-d.y(), d.x());
    switch (cap) {
    case LineCapSquareAnchor:
        area.addPolygon(QPolygonF{e + (d + n) * width, e + (d - n) * width, e - (d + n) * width, e - (d - n) * width});
        break;
    case LineCapRoundAnchor: area.addEllipse(e, width, width); break;
    case LineCapDiamondAnchor:
        area.addPolygon(QPolygonF{e + d * width, e + n * width, e - d * width, e - n * width});
        break;
    case LineCapArrowAnchor: {
        // Sides of 4 / sqrt(3) pen widths at 30 degrees to the line.
        const double along = 2 * width, across = 2 * width / std::sqrt(3.0);
        area.addPolygon(QPolygonF{e, e - d * along + n * across, e - d * along - n * across});
        break;
    }
    // Caps other than anchors add nothing and leave the path without a closed subpath.
    default: return;
    }
    area.closeSubpath();
}

// The outward direction at the start or end of a polyline.
bool EndDirection(const QPolygonF& line, bool atEnd, QPointF& d)
{
    // Walks inward from the chosen end until a point differs from it, so repeated end points still
    // give a direction; with fewer than two distinct points it returns false and leaves d
    // unchanged.
    const qsizetype n = line.size();
    for (qsizetype k = 1; k < n; ++k) {
        const QPointF e = atEnd ? line[n - 1] : line[0];
        const QPointF o = atEnd ? line[n - 1 - k] : line[k];
        const double len = std::hypot(e.x() - o.x(), e.y() - o.y());
        if (len > 0) {
            // The direction runs from the inner point to the end, pointing outwards. Example:
            // (0,0),(0,0),(5,0) at the start skips the duplicate and gives d = (-1,0).
            d = (e - o) / len;
            return true;
        }
    }
    return false;
}

// The dashes of every figure as open polylines: pattern lengths (dash,
// gap, ...) in world units, starting offset into the pattern along each
// figure.
std::vector<QPolygonF> DashPieces(const std::vector<TFigure>& figures, const std::vector<double>& pattern,
                                  double offset)
{
    std::vector<QPolygonF> pieces;
    double period = 0;
    for (double v : pattern)
        period += v;
    // A zero or negative total would keep the search loop below from ending, so such a pattern
    // yields no dashes at all.
    if (period <= 0)
        return pieces;
    for (const TFigure& f : figures) {
        QPolygonF line = f.Line;
        if (f.Closed && !line.isEmpty())
            line << line.first();
        // Where in the pattern the figure starts.
        size_t index = 0;
        // The offset is wrapped into [0, period), including negative offsets, and the pattern
        // restarts at that offset for each figure.
        double left = std::fmod(offset, period);
        if (left < 0)
            left += period;
        // Steps through whole entries until left falls inside one; since left is below the period,
        // this ends. Example: pattern {3,1}, offset 3.5 gives index 1 with 0.5 used, so the figure
        // starts in a gap with 0.5 left.
        while (left >= pattern[index]) {
            left -= pattern[index];
            index = (index + 1) % pattern.size();
        }
        double remaining = pattern[index] - left;
        // Even entries are dashes and odd entries are gaps.
        bool on = index % 2 == 0;
        QPolygonF piece;
        if (on && !line.isEmpty())
            piece << line.first();
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            QPointF a = line[i];
            const QPointF b = line[i + 1];
            double segment = std::hypot(b.x() - a.x(), b.y() - a.y());
            // Each pattern boundary inside the segment is cut: when on, the cut ends the current
            // dash; when off, the cut starts the next dash in the piece that was just cleared.
            while (segment > remaining) {
                const QPointF cut = a + (b - a) * (remaining / segment);
                if (on) {
                    piece << cut;
                    pieces.push_back(piece);
                    piece.clear();
                } else {
                    piece << cut;
                }
                segment -= remaining;
                a = cut;
                index = (index + 1) % pattern.size();
                remaining = pattern[index];
                on = !on;
            }
            // The unused part carries into the next segment, so the pattern runs on across corners
            // without restarting.
            remaining -= segment;
            if (on)
                piece << b;
        }
        // A dash still open at the figure's end is kept if it has more than one point.
        if (on && piece.size() > 1)
            pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

// Triangle dash caps: every dash becomes an open line with triangle caps
// at both ends, widened as a solid line. A pattern that would cut the lines
// into too many dashes leaves them whole, triangle caps at their ends.
Status TGPGraphics::WidenTriangleDashes(const TGPPen& pen, TGPGraphicsPath& path, float flatness) const
{
    // A solid copy with triangle caps at both ends widens every dash as a line of its own, so each
    // dash gets triangle ends.
    TGPPen solid(pen);
    solid.SetDashStyle(DashStyleSolid);
    solid.SetLineCap(LineCapTriangle, LineCapTriangle, DashCapFlat);
    const std::vector<TFigure> figures = FiguresOf(path, flatness);
    double length = 0;
    for (const TFigure& f : figures)
        length += LineLength(f.Line, f.Closed);
    if (!DrawsDashes(pen, length))
        return path.Widen(&solid, nullptr, flatness);
    std::vector<double> pattern;
    for (float v : pen.GetDashPattern())
        pattern.push_back(double(v) * pen.GetWidth());
    TGPGraphicsPath dashes(FillModeWinding);
    for (const QPolygonF& piece : DashPieces(figures, pattern, double(pen.GetDashOffset()) * pen.GetWidth())) {
        std::vector<TGPPointF> points;
        for (const QPointF& p : piece)
            points.push_back({float(p.x()), float(p.y())});
        // Each dash is its own open figure, so the widening caps both of its ends.
        dashes.StartFigure();
        dashes.AddLines(points.data(), int(points.size()));
    }
    // The dash lines replace the caller's path; when no dash survives, the path stays empty and
    // the call still returns Ok.
    path = dashes;
    return path.GetPointCount() == 0 ? Ok : path.Widen(&solid, nullptr, flatness);
}

// Anchor caps of the open figures, in world units; the pen's own widening
// then leaves those ends flat.
QPainterPath TGPGraphics::AnchorArea(const TGPPen& pen, const TGPGraphicsPath& path, float flatness) const
{
    // The area is built from the unwidened, flattened figures; only open figures have ends, so
    // closed ones get no anchors.
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    const bool atStart = IsAnchor(pen.GetStartCap()), atEnd = IsAnchor(pen.GetEndCap());
    if (!atStart && !atEnd)
        return area;
    for (const TFigure& f : FiguresOf(path, flatness)) {
        if (f.Closed)
            continue;
        QPointF d;
        if (atStart && EndDirection(f.Line, false, d))
            AddAnchor(area, pen.GetStartCap(), f.Line.first(), d, pen.GetWidth());
        if (atEnd && EndDirection(f.Line, true, d))
            AddAnchor(area, pen.GetEndCap(), f.Line.last(), d, pen.GetWidth());
    }
    return area;
}

// Each pair of the compound array is a band across the pen: positions 0 to
// 1 run from the left edge of the line (in its direction) to the right one;
// with an inset pen on a closed figure, from the figure's edge inwards.
QPainterPath TGPGraphics::CompoundArea(const TGPPen& pen, const TGPGraphicsPath& path, float flatness) const
{
    // Figures are split by alignment: only closed figures under an inset pen are measured from
    // their edge inwards, and every other figure is measured across its centre line.
    const double width = pen.GetWidth();
    std::vector<TFigure> centred, inset;
    for (TFigure& f : FiguresOf(path, flatness))
        (f.Closed && pen.GetAlignment() == PenAlignmentInset ? inset : centred).push_back(std::move(f));
    // Rebuilds a path from the flattened polylines, closing the figures that were closed.
    auto pathOf = [](const std::vector<TFigure>& figures) {
        TGPGraphicsPath p;
        for (const TFigure& f : figures) {
            std::vector<TGPPointF> points;
            for (const QPointF& q : f.Line)
                points.push_back({float(q.x()), float(q.y())});
            p.StartFigure();
            p.AddLines(points.data(), int(points.size()));
            if (f.Closed)
                p.CloseFigure();
        }
        return p;
    };
    // Entries are read in pairs; an odd last entry has no partner and is ignored.
    const std::vector<float> bands = pen.GetCompoundArray();
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    for (const std::vector<TFigure>* figures : {&centred, &inset}) {
        if (figures->empty())
            continue;
        const TGPGraphicsPath outline = pathOf(*figures);
        // All that lies within half of w of the figures.
        auto stroke = [&](double w) {
            // A zero or negative width gives an empty area; a widening that fails also leaves the
            // band empty without reporting a status.
            QPainterPath s;
            if (w <= 0)
                return s;
            TGPPen band(pen);
            band.SetWidth(float(w));
            // The band is always centred, since the sides are chosen afterwards by intersecting
            // with a side area.
            band.SetAlignment(PenAlignmentCenter);
            if (pen.GetDashStyle() != DashStyleSolid) {
                // Dash lengths count in the whole pen's width, not the band's.
                std::vector<float> dashes = pen.GetDashPattern();
                for (float& d : dashes)
                    d = float(d * width / w);
                band.SetDashPattern(dashes.data(), int(dashes.size()));
                band.SetDashOffset(float(pen.GetDashOffset() * width / w));
            }
            TGPGraphicsPath widened = outline;
            if (widened.Widen(&band, nullptr, flatness) == Ok)
                s = widened.ToQPainterPath();
            return s;
        };
        auto ring = [&](double inner, double outer) {
            // The ring holds all points between inner and outer from the line: the stroke of width
            // 2 * outer minus the stroke of width 2 * inner.
            const QPainterPath o = stroke(2 * outer);
            return inner > 0 ? o.subtracted(stroke(2 * inner)) : o;
        };
        const bool inside = figures == &inset;
        // The side areas must reach past any miter spike of the widened band. Example: width 4 and
        // miter limit 10 give a depth of 44.
        const double depth = width * std::max(1.0f, pen.GetMiterLimit()) + width;
        // For inset figures the inner side is the figure's own interior, and nothing lies outside
        // it.
        const QPainterPath right = inside ? outline.ToQPainterPath() : SideArea(*figures, depth, true);
        const QPainterPath left = inside ? QPainterPath() : SideArea(*figures, depth, false);
        for (size_t i = 0; i + 1 < bands.size(); i += 2) {
            // Signed distances from the line, positive to the right (inwards).
            const double d1 = (bands[i] - (inside ? 0 : 0.5)) * width;
            const double d2 = (bands[i + 1] - (inside ? 0 : 0.5)) * width;
            // Empty or reversed pairs add nothing.
            if (d2 <= d1)
                continue;
            QPainterPath part;
            // Example, centred pen of width 8 with bands {0, 0.25, 0.75, 1}: the first pair gives
            // -4 to -2, a ring from 2 to 4 on the left, and the second pair gives the same ring on
            // the right.
            if (d1 >= 0)
                part = ring(d1, d2).intersected(right);
            else if (d2 <= 0)
                part = ring(-d2, -d1).intersected(left);
            else
                part = stroke(2 * d2).intersected(right).united(stroke(-2 * d1).intersected(left));
            area = area.united(part);
        }
    }
    return area;
}

// Reports InvalidParameter for a missing brush before checking the graphics, then fills the path
// mapped to device space and returns the painting's status.
Status TGPGraphics::FillWorldPath(const TGPBrush* brush, const TGPGraphicsPath& path)
{
    if (!brush)
        return SetStatus(InvalidParameter);
    if (!Usable())
        return SetStatus(InvalidParameter);
    return PaintDeviceArea(WorldToDevice().map(path.ToQPainterPath()), *brush);
}

bool TGPGraphics::DirectPen(const TGPPen& pen, QPen& qpen)
{
    // Returns false for pens the painter's own stroke cannot match: a brush, alignment other than
    // centre, compound bands or a pen transform; the caller then widens the path instead.
    if (pen.Brush() || pen.GetAlignment() != PenAlignmentCenter || pen.GetCompoundArrayCount() > 0
        || !pen.GetTransform().IsIdentity())
        return false;
    // The pen colour is taken as an ARGB value.
    qpen = QPen(QColor::fromRgba(pen.GetColor()), pen.GetWidth());
    if (pen.GetDashStyle() != DashStyleSolid) {
        // Dashed outlines have dash caps only, as the widening gives them.
        if (pen.GetDashCap() == DashCapTriangle)
            return false;
        const std::vector<float> dashes = pen.GetDashPattern();
        // Both GDI+ and QPen count dash lengths and the offset in pen widths, so the values are
        // passed as they are.
        qpen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
        qpen.setDashOffset(pen.GetDashOffset());
        qpen.setCapStyle(pen.GetDashCap() == DashCapRound ? Qt::RoundCap : Qt::FlatCap);
    } else {
        // The painter has a single cap style, so differing caps, anchors and other cap kinds fall
        // back to the widening.
        if (pen.GetStartCap() != pen.GetEndCap())
            return false;
        switch (pen.GetStartCap()) {
        case LineCapFlat: qpen.setCapStyle(Qt::FlatCap); break;
        case LineCapSquare: qpen.setCapStyle(Qt::SquareCap); break;
        case LineCapRound: qpen.setCapStyle(Qt::RoundCap); break;
        default: return false;
        }
    }
    // The same joins as the widening: GDI+'s miter limit counts the whole
    // miter length, Qt's half of it; the clipped miter falls back to a bevel.
    switch (pen.GetLineJoin()) {
    case LineJoinMiter:
        qpen.setJoinStyle(Qt::MiterJoin);
        qpen.setMiterLimit(pen.GetMiterLimit() / 2);
        break;
    case LineJoinMiterClipped:
        qpen.setJoinStyle(Qt::SvgMiterJoin);
        qpen.setMiterLimit(pen.GetMiterLimit());
        break;
    case LineJoinBevel: qpen.setJoinStyle(Qt::BevelJoin); break;
    case LineJoinRound: qpen.setJoinStyle(Qt::RoundJoin); break;
    }
    return true;
}

namespace {

// Whether path is one open straight line between two points apart, and
// which.
bool IsSingleLine(const TGPGraphicsPath& path, QLineF& line)
{
    // Accepts exactly two points, a start and a plain line point; a close flag on the second point
    // makes types[1] differ and rejects the path.
    const auto& types = path.Types();
    if (types.size() != 2 || (types[0] & PathPointTypePathTypeMask) != PathPointTypeStart
        || types[1] != PathPointTypeLine)
        return false;
    const auto& points = path.Points();
    line = QLineF(points[0].X, points[0].Y, points[1].X, points[1].Y);
    // Coincident end points are rejected, since they have no direction to sweep.
    return line.p1() != line.p2();
}

}  // namespace

// Returns false only when DirectPen rejects the pen; otherwise it paints by one of three routes
// and returns true.
bool TGPGraphics::StrokeDirect(const TGPPen& pen, const TGPGraphicsPath& path)
{
    QPen qpen;
    if (!DirectPen(pen, qpen))
        return false;
    QPainterPath clip;
    // The clip is passed only when EffectiveClip fills it in.
    PreparePainter(EffectiveClip(clip) ? &clip : nullptr);
    const double shift = GeometryShift();
    // The geometry shift is added after the world-to-device transform, so it moves the drawing by
    // the same amount in device units.
    const QTransform toDevice = WorldToDevice() * QTransform::fromTranslate(shift, shift);
    FPainter->setWorldTransform(toDevice);
    // One straight solid line with flat or square ends, smoothed and
    // without a shear: the painter sweeps it as a broad line in one pass,
    // which costs far less than filling its outline as a shape; the ends
    // are the same and a single line has no joins.
    QLineF single;
    // TxScale and below admit only translation and scaling, which leave the line's width the same
    // along its whole length.
    if (qpen.style() == Qt::SolidLine && qpen.capStyle() != Qt::RoundCap && Antialiased()
        && toDevice.type() <= QTransform::TxScale && IsSingleLine(path, single)) {
        FPainter->setBrush(Qt::NoBrush);
        FPainter->setPen(qpen);
        FPainter->drawLine(single);
        FinishPainter();
        return true;
    }
    const QPainterPath line = path.ToQPainterPath();
    // A tall solid outline is widened here, as the painter widens it, so
    // that its area can be filled in bands.
    if (qpen.style() == Qt::SolidLine && FillsInBands(*FPainter, line.controlPointRect())) {
        QPainterPathStroker stroker(qpen);
        stroker.setCurveThreshold(kCurveThreshold);
        FPainter->setPen(Qt::NoPen);
        FillDeviceArea(*FPainter, stroker.createStroke(line), qpen.brush());
        FinishPainter();
        return true;
    }
    // Curves are flattened finely for the ring, which then lies closer to
    // the true outline than the painter's stroke of the curves.
    QPainterPath ring;
    TGPGraphicsPath flat;
    // The miter ring is tried only for solid pens with sharp miter joins, the only join that
    // MiterRing takes.
    const bool mitred = qpen.style() == Qt::SolidLine && qpen.joinStyle() == Qt::MiterJoin;
    // The square root of the determinant's magnitude is the transform's linear scale, used to
    // choose how finely FlattenForRing flattens curves.
    const bool curved = mitred && FlattenForRing(path, std::sqrt(std::abs(toDevice.determinant())), flat);
    // The Qt miter limit is already half of the GDI+ one, matching MiterRing's half-width measure;
    // if the ring cannot be built, the painter strokes the path itself.
    if (mitred && MiterRing(curved ? flat.ToQPainterPath() : line, qpen.widthF() / 2, qpen.miterLimit(), ring)) {
        // The fill uses the pen's colour, since DirectPen admits only pens without a brush.
        FPainter->fillPath(ring, qpen.color());
    } else {
        FPainter->setBrush(Qt::NoBrush);
        FPainter->setPen(qpen);
        FPainter->drawPath(line);
    }
    FinishPainter();
    return true;
}

bool TGPGraphics::FillMitredOutline(const TGPPen& pen, const TGPGraphicsPath& path, TGPGraphicsPath& inner)
{
    // The outline is computed in a temporary store, and the inner path is copied out before that
    // store goes away.
    TGPMitredOutline kept;
    const TGPGraphicsPath* pulledIn = FillMitredOutline(pen, path, kept);
    if (!pulledIn)
        return false;
    inner = *pulledIn;
    return true;
}

const TGPGraphicsPath* TGPGraphics::FillMitredOutline(const TGPPen& pen, const TGPGraphicsPath& path,
                                                      TGPMitredOutline& kept)
{
    QPen qpen;
    // Only opaque, solid, miter-joined direct pens under source-over compositing qualify; anything
    // else returns null so the caller strokes and fills normally.
    if (!Usable() || FCompositingMode != CompositingModeSourceOver || !DirectPen(pen, qpen)
        || qpen.style() != Qt::SolidLine || qpen.joinStyle() != Qt::MiterJoin || qpen.color().alpha() != 255)
        return nullptr;
    // Under a pen narrower than two pixels, the fill's smoothed rim shows
    // through the outline's partly covered pixels when the fill is painted
    // first; filled inside the outline it would not.
    const QTransform toDevice = WorldToDevice();
    // Written as a negated >= so that a NaN width or scale is also rejected.
    if (!(pen.GetWidth() * std::sqrt(std::abs(toDevice.determinant())) >= 2))
        return nullptr;
    // The outer and inner polygons are recomputed only when the kept store does not hold this pen
    // and path; they stay in world units, so the transform can change between calls without a
    // recompute.
    if (!kept.Holds(qpen, path)) {
        kept.FKept = true;
        kept.FPen = qpen;
        kept.FPoints = path.Points();
        kept.FTypes = path.Types();
        kept.FOuter = QPainterPath();
        kept.FInner.Reset();
        QPolygonF outer;
        QPolygonF pulledIn;
        // Half the width and the halved Qt miter limit are used, matching MiterRing.
        kept.FUsable = MiterOffsets(path.ToQPainterPath(), qpen.widthF() / 2, qpen.miterLimit(), outer, pulledIn);
        if (kept.FUsable) {
            kept.FOuter.addPolygon(outer);
            kept.FOuter.closeSubpath();
            std::vector<TGPPointF> corners;
            corners.reserve(size_t(pulledIn.size()));
            for (const QPointF& p : pulledIn)
                corners.push_back({float(p.x()), float(p.y())});
            kept.FInner.AddPolygon(corners.data(), int(corners.size()));
        }
    }
    // A store whose offsets failed stays unusable until a different pen or path arrives.
    if (!kept.FUsable)
        return nullptr;
    const TGPSolidBrush brush(pen.GetColor());
    // The outer polygon is mapped to device space on each call. The returned pointer points into
    // kept, so it stays valid only while kept holds this outline.
    PaintDeviceArea(toDevice.map(kept.FOuter), brush);
    return &kept.FInner;
}

// A pen narrower than a device pixel (width 0 included) paints a line one
// device pixel wide, as GDI+ does.
Status TGPGraphics::StrokeWorldPath(const TGPPen* pen, const TGPGraphicsPath& path)
{
    if (!pen)
        return SetStatus(InvalidParameter);
    if (!Usable())
        return SetStatus(InvalidParameter);
    const QTransform toDevice = WorldToDevice();
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    // A zero scale means the transform collapses the drawing, so no width can be measured in
    // device pixels.
    if (scale == 0)
        return SetStatus(InvalidParameter);
    // The painter's own stroke is tried only for pens at least one device pixel wide; thinner pens
    // go to the hairline widening below.
    if (pen->GetWidth() * scale >= 1 && StrokeDirect(*pen, path))
        return Ok;
    const std::unique_ptr<TGPBrush> brush = pen->GetBrush();
    // The flatness is divided by the scale so that the tolerance stays the same in device units.
    // Example: a scale of 2 halves the world tolerance.
    const float flatness = float(FlatnessDefault / scale);

    // Anchors are drawn apart; the ends they sit on stay flat.
    TGPPen flatEnds(*pen);
    if (IsAnchor(pen->GetStartCap()))
        flatEnds.SetStartCap(LineCapFlat);
    if (IsAnchor(pen->GetEndCap()))
        flatEnds.SetEndCap(LineCapFlat);
    // The anchors are taken from the original pen before pen is pointed at the flat-ended copy.
    const QPainterPath anchors = AnchorArea(*pen, path, flatness);
    pen = &flatEnds;

    QPainterPath device;
    if (pen->GetWidth() * scale < 1) {
        // The hairline is widened with the device matrix at width 1, so its result is already in
        // device units and is not mapped again.
        TGPPen hairline(*pen);
        hairline.SetWidth(1);
        hairline.ResetTransform();
        std::unique_ptr<TGPGraphicsPath> widened = path.Clone();
        const TGPMatrix m = MatrixOf(toDevice);
        const Status s = widened->Widen(&hairline, &m);
        if (s != Ok)
            return SetStatus(s);
        device = widened->ToQPainterPath();
    } else if (pen->GetCompoundArrayCount() > 0) {
        // Compound bands are built in world units and then mapped.
        device = toDevice.map(CompoundArea(*pen, path, flatness));
    } else {
        std::unique_ptr<TGPGraphicsPath> widened = path.Clone();
        // Triangle dash caps are widened dash by dash; every other pen goes through the path's own
        // widening.
        const bool triangles = pen->GetDashStyle() != DashStyleSolid && pen->GetDashCap() == DashCapTriangle;
        const Status s = triangles ? WidenTriangleDashes(*pen, *widened, flatness)
                                   : widened->Widen(pen, nullptr, flatness);
        if (s != Ok)
            return SetStatus(s);
        device = toDevice.map(widened->ToQPainterPath());
    }
    if (!anchors.isEmpty())
        device = device.united(toDevice.map(anchors));
    // The anchors are joined in device space, so overlapping caps and line ends are painted once.
    return PaintDeviceArea(device, *brush);
}

// ---------------------------------------------------------------- outlines

Status TGPGraphics::DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2)
{
    TGPGraphicsPath path;
    // A null pen is caught by StrokeWorldPath, after the path is built.
    path.AddLine(x1, y1, x2, y2);
    return StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawLine(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2)
{
    return DrawLine(pen, pt1.X, pt1.Y, pt2.X, pt2.Y);
}

Status TGPGraphics::DrawLine(const TGPPen* pen, const TGPPoint& pt1, const TGPPoint& pt2)
{
    // Integer points are converted to floats and drawn through the float overload.
    return DrawLine(pen, float(pt1.X), float(pt1.Y), float(pt2.X), float(pt2.Y));
}

Status TGPGraphics::DrawLines(const TGPPen* pen, const TGPPointF* points, int count)
{
    TGPGraphicsPath path;
    const Status s = path.AddLines(points, count);
    // A failure from AddLines, such as a bad count, is reported through SetStatus without drawing.
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawLines(const TGPPen* pen, const TGPPoint* points, int count)
{
    TGPGraphicsPath path;
    const Status s = path.AddLines(points, count);
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawArc(const TGPPen* pen, float x, float y, float width, float height, float startAngle,
                            float sweepAngle)
{
    TGPGraphicsPath path;
    const Status s = path.AddArc(x, y, width, height, startAngle, sweepAngle);
    // The status of AddArc is checked before stroking, so an arc that cannot be built draws
    // nothing.
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawArc(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle)
{
    return DrawArc(pen, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphics::DrawBezier(const TGPPen* pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                               float y4)
{
    TGPGraphicsPath path;
    // The Bezier is added without a status check and always stroked.
    path.AddBezier(x1, y1, x2, y2, x3, y3, x4, y4);
    return StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawBezier(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3,
                               const TGPPointF& pt4)
{
    return DrawBezier(pen, pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}

Status TGPGraphics::DrawBeziers(const TGPPen* pen, const TGPPointF* points, int count)
{
    TGPGraphicsPath path;
    const Status s = path.AddBeziers(points, count);
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawRectangle(const TGPPen* pen, float x, float y, float width, float height)
{
    // The float arguments are bundled into a rectangle and drawn through the rectangle overload.
    return DrawRectangle(pen, TGPRectF{x, y, width, height});
}

Status TGPGraphics::DrawRectangle(const TGPPen* pen, const TGPRectF& rect)
{
    TGPGraphicsPath path;
    path.AddRectangle(rect);
    return StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawRectangle(const TGPPen* pen, const TGPRect& rect)
{
    return DrawRectangle(pen, float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height));
}

Status TGPGraphics::DrawRectangles(const TGPPen* pen, const TGPRectF* rects, int count)
{
    TGPGraphicsPath path;
    const Status s = path.AddRectangles(rects, count);
    // All rectangles go into one path, so the pen's outline is painted in a single pass.
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, float x, float y, float width, float height)
{
    TGPGraphicsPath path;
    path.AddEllipse(x, y, width, height);
    return StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRectF& rect)
{
    return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRect& rect)
{
    return DrawEllipse(pen, float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height));
}

Status TGPGraphics::DrawPie(const TGPPen* pen, float x, float y, float width, float height, float startAngle,
                            float sweepAngle)
{
    TGPGraphicsPath path;
    const Status s = path.AddPie(x, y, width, height, startAngle, sweepAngle);
    // A pie is a closed figure of arc and radii, so StrokeWorldPath treats it as a closed outline
    // with joins and no caps.
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawPie(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle)
{
    return DrawPie(pen, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphics::DrawPolygon(const TGPPen* pen, const TGPPointF* points, int count)
{
    TGPGraphicsPath path;
    const Status s = path.AddPolygon(points, count);
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawPolygon(const TGPPen* pen, const TGPPoint* points, int count)
{
    TGPGraphicsPath path;
    const Status s = path.AddPolygon(points, count);
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawCurve(const TGPPen* pen, const TGPPointF* points, int count, float tension)
{
    TGPGraphicsPath path;
    const Status s = path.AddCurve(points, count, tension);
    // The tension passes straight to AddCurve, and any status it returns stops the drawing.
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawCurve(const TGPPen* pen, const TGPPointF* points, int count, int offset, int numberOfSegments,
                              float tension)
{
    TGPGraphicsPath path;
    const Status s = path.AddCurve(points, count, offset, numberOfSegments, tension);
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawClosedCurve(const TGPPen* pen, const TGPPointF* points, int count, float tension)
{
    TGPGraphicsPath path;
    const Status s = path.AddClosedCurve(points, count, tension);
    return s != Ok ? SetStatus(s) : StrokeWorldPath(pen, path);
}

Status TGPGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path)
{
    // The path is checked here, and the pen is checked inside StrokeWorldPath.
    if (!path)
        return SetStatus(InvalidParameter);
    return StrokeWorldPath(pen, *path);
}

// ---------------------------------------------------------------- areas

Status TGPGraphics::FillRectangle(const TGPBrush* brush, float x, float y, float width, float height)
{
    return FillRectangle(brush, TGPRectF{x, y, width, height});
}

Status TGPGraphics::FillRectangle(const TGPBrush* brush, const TGPRectF& rect)
{
    TGPGraphicsPath path;
    path.AddRectangle(rect);
    return FillWorldPath(brush, path);
}

Status TGPGraphics::FillRectangle(const TGPBrush* brush, const TGPRect& rect)
{
    return FillRectangle(brush, float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height));
}

Status TGPGraphics::FillRectangles(const TGPBrush* brush, const TGPRectF* rects, int count)
{
    // Winding fill keeps overlapping rectangles filled rather than cancelling where they overlap.
    TGPGraphicsPath path(FillModeWinding);
    const Status s = path.AddRectangles(rects, count);
    return s != Ok ? SetStatus(s) : FillWorldPath(brush, path);
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, float x, float y, float width, float height)
{
    TGPGraphicsPath path;
    path.AddEllipse(x, y, width, height);
    return FillWorldPath(brush, path);
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRectF& rect)
{
    return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRect& rect)
{
    return FillEllipse(brush, float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height));
}

Status TGPGraphics::FillPie(const TGPBrush* brush, float x, float y, float width, float height, float startAngle,
                            float sweepAngle)
{
    TGPGraphicsPath path;
    const Status s = path.AddPie(x, y, width, height, startAngle, sweepAngle);
    return s != Ok ? SetStatus(s) : FillWorldPath(brush, path);
}

Status TGPGraphics::FillPie(const TGPBrush* brush, const TGPRectF& rect, float startAngle, float sweepAngle)
{
    return FillPie(brush, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPointF* points, int count, FillMode fillMode)
{
    TGPGraphicsPath path(fillMode);
    // The caller's fill mode is stored on the path and decides how self-overlapping polygons fill.
    const Status s = path.AddPolygon(points, count);
    return s != Ok ? SetStatus(s) : FillWorldPath(brush, path);
}

Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPoint* points, int count, FillMode fillMode)
{
    TGPGraphicsPath path(fillMode);
    const Status s = path.AddPolygon(points, count);
    return s != Ok ? SetStatus(s) : FillWorldPath(brush, path);
}

Status TGPGraphics::FillClosedCurve(const TGPBrush* brush, const TGPPointF* points, int count, FillMode fillMode,
                                    float tension)
{
    TGPGraphicsPath path(fillMode);
    const Status s = path.AddClosedCurve(points, count, tension);
    return s != Ok ? SetStatus(s) : FillWorldPath(brush, path);
}

Status TGPGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path)
{
    // The path is checked here, and the brush is checked inside FillWorldPath.
    if (!path)
        return SetStatus(InvalidParameter);
    return FillWorldPath(brush, *path);
}

Status TGPGraphics::FillRegion(const TGPBrush* brush, const TGPRegion* region)
{
    if (!brush || !region)
        return SetStatus(InvalidParameter);
    if (!Usable())
        return SetStatus(InvalidParameter);
    QPainterPath device;
    // An infinite region covers the device bounds, which are already in device units and need no
    // transform.
    if (region->IsInfinite())
        device.addRect(FDeviceBounds);
    else
        device = WorldToDevice().map(region->ToQPainterPath());
    return PaintDeviceArea(device, *brush);
}
