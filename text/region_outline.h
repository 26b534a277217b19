#pragma once

// The outline of a region as horizontal and vertical segments: every scan
// rectangle adds its four edges clockwise, and the pieces of bottom and top
// edges that two stacked rectangles share cancel, so a selection is framed
// once instead of once per rectangle.

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <memory>
#include <vector>

class TGPBitmap;
class TGPGraphics;
class TGPGraphicsPath;
class TGPPen;
class TGPRegion;
class TMyGraphics;

enum TLineDirection { ldRight, ldDown, ldLeft, ldUp };

class TLine : public TObject {
public:
    TLine(float Sx, float Sy, float Ex, float Ey);

    void ChangeHorzLine(float Sx, float Ex);
    void ChangeVertLine(float Sy, float Ey);

    float StartX() const { return FStartX; }
    float StartY() const { return FStartY; }
    float EndeX() const { return FEndeX; }
    float EndeY() const { return FEndeY; }
    bool Horizontal() const { return FHorizontal; }
    TLineDirection Direction() const { return FDirection; }

private:
    float FStartX;
    float FStartY;
    float FEndeX;
    float FEndeY;
    bool FHorizontal;
    TLineDirection FDirection;
};

class TLines : public TObject {
public:
    void Clear() { FLines.clear(); }
    int Count() const { return int(FLines.size()); }
    const TLine* Items(int Index) const { return FLines.at(size_t(Index)).get(); }

    void AddHorzLine(float Sx, float Ex, float Y);
    void AddVertLine(float X, float Sy, float Ey);
    // The edges (x, y)-(r, y), (r, y)-(r, b), (r, b)-(x, b), (x, b)-(x, y).
    void AddRect(const TGPRectF& Rect);
    // The region's scan rectangles in scan order, then RemoveInnerLines.
    void AddRegion(const TGPRegion& Region);
    void RemoveInnerLines();

    void DrawOutline(TGPGraphics& Graphics, const TGPPen& Pen) const;
    // Every segment in red with an arrow at its end, to look at directions.
    void DrawTestLines(TGPGraphics& Graphics) const;
    // Chains the segments into figures (coordinates divided by the
    // bitmap's width and height); consumes the segments. Loops that do not
    // touch the first one become figures of their own.
    void GetPath(const TGPBitmap& Bitmap, TGPGraphicsPath& Path);

private:
    int FindOverlap(int Index, float Sx, float Ex, float Y) const;
    int FindConnected(int Index, const TGPPointF& Pt) const;

    std::vector<std::unique_ptr<TLine>> FLines;
};

void DrawRegionOutline(TMyGraphics& Graphics, const TGPPen& Pen, const TGPRegion& Region);
