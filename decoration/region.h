#pragma once

// One GDI region with its constructors, combinations, painting and hit
// tests. The page view keeps such regions for the hit areas of guide lines
// and turned layout objects.
//
// Every region that exists is in the program-wide list of live regions;
// DoneRegions frees those still alive when the program ends. Callers that
// may hold no region at all (an object marked as turned whose region is
// not built yet) use the static forms, which take the region as a pointer
// and give the "missing" result for a null one: 0 for combinations, false
// for tests, nothing for painting and offsetting.
//
// GDI failures are not raised: a failed creation leaves a null handle, on
// which the operations give what GDI gives.

#include "base/basics_rects.h"
#include "platform/gdi/gdi_regions.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <array>
#include <cstdint>
#include <vector>

class QBrush;
class QPainter;
class QPainterPath;

class TRegion : public TObject {
public:
    // Takes over a region handle just created.
    explicit TRegion(HRGN Handle);
    TRegion(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    explicit TRegion(const TRect& Rect);
    // A copy of Region.
    explicit TRegion(const TRegion& Region);
    ~TRegion() override;
    TRegion& operator=(const TRegion&) = delete;

    // The device's clip region; empty when it has none.
    static std::unique_ptr<TRegion> CreateCurrentClipRgn(QPainter* DC);
    // The ellipse inscribed in the rectangle.
    static std::unique_ptr<TRegion> CreateElliptic(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    static std::unique_ptr<TRegion> CreateElliptic(const TRect& Rect);
    // The device's current path, which is discarded.
    static std::unique_ptr<TRegion> CreateFormPath(QPainterPath& DCPath);
    // FillMode ALTERNATE or WINDING.
    static std::unique_ptr<TRegion> CreatePolygon(const std::vector<TPoint>& Points, int32_t FillMode);
    // PolyCounts gives the number of points of each polygon in turn.
    static std::unique_ptr<TRegion> CreatePolyPolygon(const std::vector<TPoint>& Points,
                                                      const std::vector<int32_t>& PolyCounts, int32_t FillMode);
    // Rect turned about CenterPos by Angle tenths of a degree (clockwise on
    // the y-down screen for a positive angle).
    static std::unique_ptr<TRegion> CreateRotateRect(const TRect& Rect, const TPoint& CenterPos, int32_t Angle);
    static std::unique_ptr<TRegion> CreateRoundRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                                    int32_t EllipseWidth, int32_t EllipseHeight);
    static std::unique_ptr<TRegion> CreateRoundRect(const TRect& Rect, int32_t EllipseWidth, int32_t EllipseHeight);

    // The corners (Left, Top), (Right, Top), (Right, Bottom), (Left, Bottom)
    // turned as CreateRotateRect turns them, each rounded half to even.
    static std::array<TPoint, 4> RotateRectCorners(const TRect& Rect, const TPoint& CenterPos, int32_t Angle);

    HRGN Handle() const { return FHandle; }
    TRect Bounds() const;

    // Results are the region kinds: 0 error (also for a missing argument),
    // 1 empty, 2 one rectangle, 3 more complex.
    int32_t Assign(const TRegion* Region);
    int32_t CombineAnd(const TRegion* Region);
    int32_t CombineDiff(const TRegion* Region);
    int32_t CombineOr(const TRegion* Region);
    int32_t CombineXor(const TRegion* Region);
    int32_t CombineAnd(const TRect& Rect);
    int32_t CombineDiff(const TRect& Rect);
    int32_t CombineOr(const TRect& Rect);
    int32_t CombineXor(const TRect& Rect);

    // Painting on a canvas; the brush is the canvas' unless given.
    void Fill(QPainter* Canvas) const;
    void Fill(QPainter* Canvas, const QBrush& Brush) const;
    // A frame Width wide on vertical and Height high on horizontal edges.
    void Frame(QPainter* Canvas, int32_t Width, int32_t Height) const;
    void Frame(QPainter* Canvas, const QBrush& Brush, int32_t Width, int32_t Height) const;
    void Invert(QPainter* Canvas) const;
    void Paint(QPainter* Canvas) const;
    // Filled with the canvas' brush, then framed in the pen's colour as wide
    // as the pen (a cosmetic pen of width 0 is one pixel).
    void StrokeAndFill(QPainter* Canvas) const;

    // The rectangles that make up the region, in GDI's order.
    void GetRects(TRects& Rects) const;
    bool IsEqual(const TRegion& Region) const;
    // Region lies wholly inside this region (an empty one always does).
    bool IsInner(const TRegion& Region) const;
    // Region and this region do not overlap.
    bool IsOuter(const TRegion& Region) const;
    bool PointIsInside(const TPoint& Point) const;
    bool PointIsInside(int32_t X, int32_t Y) const;
    // Any part of Rect lies in the region.
    bool RectIsInside(const TRect& Rect) const;
    void Offset(int32_t X, int32_t Y);

    // The same operations on a region that may be missing.
    static int32_t Assign(TRegion* Self, const TRegion* Region);
    static int32_t CombineAnd(TRegion* Self, const TRegion* Region);
    static int32_t CombineDiff(TRegion* Self, const TRegion* Region);
    static int32_t CombineOr(TRegion* Self, const TRegion* Region);
    static int32_t CombineXor(TRegion* Self, const TRegion* Region);
    static int32_t CombineAnd(TRegion* Self, const TRect& Rect);
    static int32_t CombineDiff(TRegion* Self, const TRect& Rect);
    static int32_t CombineOr(TRegion* Self, const TRect& Rect);
    static int32_t CombineXor(TRegion* Self, const TRect& Rect);
    static bool IsEqual(const TRegion* Self, const TRegion& Region);
    static bool PointIsInside(const TRegion* Self, const TPoint& Point);
    static bool PointIsInside(const TRegion* Self, int32_t X, int32_t Y);
    static bool RectIsInside(const TRegion* Self, const TRect& Rect);
    static void Offset(TRegion* Self, int32_t X, int32_t Y);
    static void Fill(const TRegion* Self, QPainter* Canvas);
    static void Paint(const TRegion* Self, QPainter* Canvas);

private:
    int32_t Combine(const TRegion* Region, int32_t Mode);
    int32_t Combine(const TRect& Rect, int32_t Mode);

    HRGN FHandle = NullRgn;
};

// The list of live regions, oldest first.
const std::vector<TRegion*>& LiveRegions();
// Start-up and shut-down: the list is made empty, and at the end every
// region still alive is freed.
void InitRegions();
void DoneRegions();
