#pragma once

// Characters laid along a path: each character's reference point walks
// along the flattened path at its string-layout distance from the one
// placed before it; where its candidate region (given by the caller: a
// widened outline, a picture box) would overlap the region of the
// character placed before it, it moves on in steps of 0.1 until it is
// free. Characters that find no place on the path are left out.

#include "platform/gdiplus/gp_types.h"

#include <functional>
#include <memory>
#include <vector>

class TGPGraphicsPath;
class TGPRegion;

enum class TAlongPathLayout { Start, Centered, End };

struct TAlongPathText {
    // Per character, in the string layout: the reference point's x, the
    // distance from the character's left edge to it, and the half width the
    // backward walk keeps from the path's start.
    std::vector<float> CenterX;
    std::vector<float> HalfWidth;
    std::vector<float> BackHalf;
    // The line's left edge and width in the string layout.
    float TextLeft = 0;
    float TextWidth = 0;
    // Where the first character stands in the start layout and the last
    // one in the end layout, as distances along the path.
    double StartT = 0;
    double EndDistance = 0;  // from the path's end
    // Occupied before the first character of the start or end layout.
    const TGPRegion* StartObstacle = nullptr;
    const TGPRegion* EndObstacle = nullptr;

    // The region character K would take with its reference point on P,
    // turned by Angle degrees (counter-clockwise positive).
    std::function<std::unique_ptr<TGPRegion>(int K, const TGPPointF& P, float Angle)> Candidate;
    std::function<bool(const TGPRegion& Occupied, const TGPRegion& Candidate)> Overlaps;
    // Character K found its place.
    std::function<void(int K, const TGPPointF& P, float Angle)> Place;
};

// Lays the characters of Text along Path (flattened with Flatness); with
// RotateChars each takes the direction of the segment it stands on.
// Returns which characters were placed.
std::vector<bool> LayoutAlongPath(const TGPGraphicsPath& Path, float Flatness, TAlongPathLayout Layout,
                                  bool RotateChars, const TAlongPathText& Text);
