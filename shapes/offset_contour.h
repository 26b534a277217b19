#pragma once

#include "platform/gdiplus/gp_path.h"

// Dest becomes one figure of the outline of Path widened by a pen of width
// Offset (flatness 0.25): the inner contour (the second figure), or the
// outer one (the first) when OuterSubPath is true. Dest is empty when there
// is no such figure; Path and Dest may be the same path.
void OffsetContour(const TGPGraphicsPath& Path, TGPGraphicsPath& Dest, float Offset, bool OuterSubPath);
