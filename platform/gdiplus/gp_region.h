#pragma once

// GDI+'s region: an area in float coordinates, built from rectangles and
// paths by intersect, union, xor, exclude and complement. Kept as flattened
// polygons in a Qt path; scans are taken at whole units, as GDI+ takes them
// at device pixels.

#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_types.h"

#include <QPainterPath>

#include <memory>
#include <vector>

class TGPGraphicsPath;

class TGPRegion {
public:
    // The infinite region.
    TGPRegion();
    explicit TGPRegion(const TGPRectF& rect);
    explicit TGPRegion(const TGPRect& rect);
    explicit TGPRegion(const TGPGraphicsPath* path);

    std::unique_ptr<TGPRegion> Clone() const;

    Status MakeInfinite();
    Status MakeEmpty();

    Status Intersect(const TGPRectF& rect);
    Status Intersect(const TGPRect& rect);
    Status Intersect(const TGPGraphicsPath* path);
    Status Intersect(const TGPRegion* region);
    Status Union(const TGPRectF& rect);
    Status Union(const TGPRect& rect);
    Status Union(const TGPGraphicsPath* path);
    Status Union(const TGPRegion* region);
    Status Xor(const TGPRectF& rect);
    Status Xor(const TGPRect& rect);
    Status Xor(const TGPGraphicsPath* path);
    Status Xor(const TGPRegion* region);
    // This region minus the other.
    Status Exclude(const TGPRectF& rect);
    Status Exclude(const TGPRect& rect);
    Status Exclude(const TGPGraphicsPath* path);
    Status Exclude(const TGPRegion* region);
    // The other minus this region.
    Status Complement(const TGPRectF& rect);
    Status Complement(const TGPRect& rect);
    Status Complement(const TGPGraphicsPath* path);
    Status Complement(const TGPRegion* region);
    Status Combine(const TGPRegion& other, CombineMode mode);

    Status Translate(float dx, float dy);
    Status Transform(const TGPMatrix* matrix);

    Status GetBounds(TGPRectF& rect) const;
    Status GetBounds(TGPRect& rect) const;
    bool IsVisible(float x, float y) const;
    bool IsVisible(const TGPPointF& point) const { return IsVisible(point.X, point.Y); }
    // True when any part of the rectangle lies in the region.
    bool IsVisible(const TGPRectF& rect) const;
    bool IsEmpty() const;
    bool IsInfinite() const { return FInfinite; }
    bool Equals(const TGPRegion* region) const;

    // The region under the matrix as rectangles of whole units: a unit cell
    // belongs to it when its centre does. Runs of equal rows are merged.
    int GetRegionScansCount(const TGPMatrix* matrix = nullptr) const;
    Status GetRegionScans(const TGPMatrix* matrix, std::vector<TGPRectF>& rects) const;
    Status GetRegionScans(const TGPMatrix* matrix, std::vector<TGPRect>& rects) const;

    // The area for Qt's painter.
    const QPainterPath& ToQPainterPath() const { return FPath; }

    Status GetLastStatus();

private:
    static QPainterPath PathOf(const TGPGraphicsPath* path);
    static QPainterPath PathOf(const TGPRectF& rect);
    Status CombinePath(const QPainterPath& other, bool otherInfinite, CombineMode mode);
    Status SetStatus(Status s);

    QPainterPath FPath;
    bool FInfinite = false;
    Status FLastStatus = Ok;
};
