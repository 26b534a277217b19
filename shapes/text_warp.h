#pragma once

// Warping a text path into the sides of a shape: the rectangle the text was
// laid out in is bent so that its top and bottom edges follow the shape's
// top and bottom sides (horizontal warp), or its left and right edges the
// left and right sides (vertical warp). Coordinates are absolute.

#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_types.h"
#include "shapes/poly_parts.h"

#include <cstdint>
#include <vector>

// Flatness of the side lists and of the sections being warped.
constexpr float WarpFlatness = 0.05f;

// Walking a path's point types: the index after the last point of the
// figure that starts at Start, and the last point of the run of equal point
// types that follows RunStart (the run's own first point) inside a figure
// ending before FigureEnd.
int FigureEnd(const std::vector<uint8_t>& Types, int Start);
int RunEnd(const std::vector<uint8_t>& Types, int RunStart, int FigureEnd);

// Dest := Source with every straight segment cut into one-unit steps;
// Beziers, closed figures and markers kept.
void DensifyPath(const TGPGraphicsPath& Source, TGPGraphicsPath& Dest);
// The points of a flattened copy of Path, in path order.
void PathToPoints(const TGPGraphicsPath& Path, TPointFDynArray& Points);

// The x of the straight edge from T to B at relative height V, and the y of
// the straight edge from L to R at relative width U.
float EdgeXAt(float V, const TGPPointF& T, const TGPPointF& B, float Slope);
float EdgeYAt(float U, const TGPPointF& L, const TGPPointF& R, float Slope);
// The y of side P (ordered by x) at the relative position T of its x extent
// W, and the x of side P (ordered by y) at the relative position T of its y
// extent H. Beyond the side's last point, and on a side without extent, the
// result stays within the side: its last point, or the interpolation
// between its end points.
float SideYAt(float T, const TPointFDynArray& P, float W);
float SideXAt(float T, const TPointFDynArray& P, float H);

// Each point of Points (laid out in R) mapped into the guides. The side
// lists must not be empty.
void WarpPointsHorz(const TGPRectF& R, TGPPointF* Points, int Count, const TPointFDynArray& Top,
                    const TPointFDynArray& Bottom);
void WarpPointsVert(const TGPRectF& R, TGPPointF* Points, int Count, const TPointFDynArray& Left,
                    const TPointFDynArray& Right);

// Dest := Source flattened and mapped, marker section by marker section.
void WarpPathHorz(const TGPRectF& R, const TGPGraphicsPath& Source, TGPGraphicsPath& Dest, const TPointFDynArray& Top,
                  const TPointFDynArray& Bottom);
void WarpPathVert(const TGPRectF& R, const TGPGraphicsPath& Source, TGPGraphicsPath& Dest,
                  const TPointFDynArray& Left, const TPointFDynArray& Right);
