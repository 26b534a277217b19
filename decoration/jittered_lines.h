#pragma once

// The point lists of hand-drawn lines: chains of cubic Bezier segments
// whose joints lie on the straight line and whose control points swing
// to alternating sides of it. Every call draws new numbers from the
// program-wide random generator, so no two lines look alike.

#include "platform/gdiplus/gp_types.h"

#include <cstdint>
#include <vector>

// Length split into Count parts around the mean Length / Count that still
// add up to Length; each part moves by up to a quarter of the mean, three
// of four times upwards, and the parts are shuffled. Empty for a Count
// below 1.
void SplitJitteredLengths(float Length, int32_t Count, std::vector<float>& Lengths);

// Start, then for every segment its two control points and its end: the
// list DrawBeziers and AddBeziers take. The horizontal line runs to the
// right, the vertical one downwards, over Length; control points deviate
// sideways by less than Delta. Reverse runs the list from the end back to
// Start. A Segments value below 1 draws the line as one segment.
void JitteredHLinePoints(const TGPPointF& Start, float Length, float Delta, int32_t Segments,
                         std::vector<TGPPointF>& Points, bool Reverse);
void JitteredVLinePoints(const TGPPointF& Start, float Length, float Delta, int32_t Segments,
                         std::vector<TGPPointF>& Points, bool Reverse);
