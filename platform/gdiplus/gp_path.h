#pragma once

// GDI+'s path: a point array with one type byte per point (start, line,
// Bezier, plus the close, marker and dash-mode flags), a fill mode and the
// figure state. Arcs, ellipses and cardinal curves are stored as cubic
// Beziers exactly as GDI+ stores them, because stored geometry and the
// numbers built on it depend on that.

#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_types.h"

#include <cstdint>
#include <memory>
#include <vector>

class QPainterPath;
class QString;
class TGPFontFamily;
class TGPPen;
class TGPStringFormat;

struct TGPPathData {
    int Count = 0;
    std::vector<TGPPointF> Points;
    std::vector<uint8_t> Types;
};

class TGPGraphicsPath {
public:
    explicit TGPGraphicsPath(FillMode fillMode = FillModeAlternate);
    TGPGraphicsPath(const TGPPointF* points, const uint8_t* types, int count,
                    FillMode fillMode = FillModeAlternate);
    virtual ~TGPGraphicsPath() = default;

    std::unique_ptr<TGPGraphicsPath> Clone() const;

    Status Reset();
    FillMode GetFillMode() const { return FFillMode; }
    Status SetFillMode(FillMode fillMode);

    Status GetPathData(TGPPathData& data) const;
    int GetPointCount() const { return int(FPoints.size()); }
    Status GetPathTypes(uint8_t* types, int count) const;
    Status GetPathPoints(TGPPointF* points, int count) const;
    Status GetPathPoints(TGPPoint* points, int count) const;
    const std::vector<TGPPointF>& Points() const { return FPoints; }
    const std::vector<uint8_t>& Types() const { return FTypes; }
    Status GetLastPoint(TGPPointF& lastPoint);

    Status StartFigure();
    Status CloseFigure();
    Status CloseAllFigures();
    Status SetMarker();
    Status ClearMarkers();
    Status Reverse();

    Status AddLine(const TGPPointF& pt1, const TGPPointF& pt2);
    Status AddLine(float x1, float y1, float x2, float y2);
    Status AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    Status AddLines(const TGPPointF* points, int count);
    Status AddLines(const TGPPoint* points, int count);

    // Angles in degrees, clockwise on the y-down page, measured from the
    // centre of the ellipse to the true point on it.
    Status AddArc(const TGPRectF& rect, float startAngle, float sweepAngle);
    Status AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddArc(int32_t x, int32_t y, int32_t width, int32_t height, float startAngle, float sweepAngle);

    Status AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4);
    Status AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // 3k + 1 points.
    Status AddBeziers(const TGPPointF* points, int count);

    // Cardinal splines, stored as Beziers: 3(n - 1) + 1 points for an open
    // curve through n points, 3n + 1 for a closed one.
    Status AddCurve(const TGPPointF* points, int count, float tension = 0.5f);
    Status AddCurve(const TGPPointF* points, int count, int offset, int numberOfSegments, float tension);
    Status AddClosedCurve(const TGPPointF* points, int count, float tension = 0.5f);

    Status AddRectangle(const TGPRectF& rect);
    Status AddRectangle(const TGPRect& rect);
    Status AddRectangles(const TGPRectF* rects, int count);
    Status AddEllipse(const TGPRectF& rect);
    Status AddEllipse(float x, float y, float width, float height);
    Status AddEllipse(int32_t x, int32_t y, int32_t width, int32_t height);
    Status AddPolygon(const TGPPointF* points, int count);
    Status AddPolygon(const TGPPoint* points, int count);
    Status AddPie(const TGPRectF& rect, float startAngle, float sweepAngle);
    Status AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddPath(const TGPGraphicsPath& addingPath, bool connect);
    // The glyph outlines of text laid out as DrawString lays it out, with
    // an em size in world units; a length of -1 takes the whole string.
    Status AddString(const QString& text, int length, const TGPFontFamily* family, int style, float emSize,
                     const TGPPointF& origin, const TGPStringFormat* format);
    Status AddString(const QString& text, int length, const TGPFontFamily* family, int style, float emSize,
                     const TGPRectF& layoutRect, const TGPStringFormat* format);

    Status Transform(const TGPMatrix* matrix);
    // Bounds of the points (control points included), after the matrix;
    // with a pen, the bounds of the widened outline.
    Status GetBounds(TGPRectF& bounds, const TGPMatrix* matrix = nullptr, const TGPPen* pen = nullptr) const;
    Status GetBounds(TGPRect& bounds, const TGPMatrix* matrix = nullptr, const TGPPen* pen = nullptr) const;
    // Replaces every Bezier by lines that stay within `flatness` (world
    // units, after the matrix) of the curve; no curve gives more than 4,096
    // lines, enough for one a million units across.
    Status Flatten(const TGPMatrix* matrix = nullptr, float flatness = FlatnessDefault);
    // Replaces the path by the closed outline of what the pen would paint;
    // the result fills with the winding rule. A pen thinner than the
    // flatness widens nothing: the path is only mapped by the matrix. A
    // dash pattern that would cut the path into more than MostDashes dashes
    // strokes it solid (see DrawsDashes).
    Status Widen(const TGPPen* pen, const TGPMatrix* matrix = nullptr, float flatness = FlatnessDefault);
    // Replaces the path by the contours of its union (winding rule):
    // overlaps removed, each outer contour followed by the holes it holds.
    Status Outline(const TGPMatrix* matrix = nullptr, float flatness = FlatnessDefault);
    // destPoints: upper-left, upper-right, lower-left and (for four points)
    // lower-right corner that srcRect maps to. The path is flattened.
    Status Warp(const TGPPointF* destPoints, int count, const TGPRectF& srcRect,
                const TGPMatrix* matrix = nullptr, WarpMode warpMode = WarpModePerspective,
                float flatness = FlatnessDefault);

    bool IsVisible(float x, float y) const;
    bool IsVisible(const TGPPointF& point) const { return IsVisible(point.X, point.Y); }
    bool IsOutlineVisible(float x, float y, const TGPPen* pen) const;
    bool IsOutlineVisible(const TGPPointF& point, const TGPPen* pen) const
    {
        return IsOutlineVisible(point.X, point.Y, pen);
    }

    // The path for Qt's painter, with the fill rule.
    QPainterPath ToQPainterPath() const;
    // Replaces the content by a Qt path (curves become Beziers).
    void AssignQPainterPath(const QPainterPath& path);

    Status GetLastStatus();

protected:
    // Records a failure for GetLastStatus and returns it.
    Status SetStatus(Status s) const;

private:
    bool FigureActive() const;
    // Appends the first point of an added piece: a new figure's start, or a
    // connecting line that is dropped when it repeats the last point.
    void AppendFirst(const TGPPointF& p);
    void Append(const TGPPointF& p, uint8_t type);
    void AppendArcBeziers(double x, double y, double w, double h, double startAngle, double sweepAngle);
    void CloseLast();
    void AssignContoursOf(QPainterPath area);
    Status AddCardinal(const TGPPointF* points, int count, int offset, int segments, float tension, bool closed);

    std::vector<TGPPointF> FPoints;
    std::vector<uint8_t> FTypes;
    FillMode FFillMode;
    bool FNewFigure = true;
    mutable Status FLastStatus = Ok;
};
