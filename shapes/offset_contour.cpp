/*
 * Computes an offset contour by cloning Path, widening the clone with a black pen of width Offset
 * and reducing it to its outline. Then only the first subpath (outer) or the second (inner) is
 * copied into Dest.
 */
#include "shapes/offset_contour.h"

#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"

namespace {

constexpr float ContourFlatness = 0.25f;

}  // namespace

void OffsetContour(const TGPGraphicsPath& Path, TGPGraphicsPath& Dest, float Offset, bool OuterSubPath)
{
    auto copy = Path.Clone();
    const TGPPen pen(0xFF000000, Offset);
    copy->Widen(&pen, nullptr, ContourFlatness);
    copy->Outline(nullptr, ContourFlatness);
    TGPGraphicsPathIterator iterator(copy.get());
    TGPGraphicsPath figure;
    bool closed = false;
    const int wanted = OuterSubPath ? 1 : 2;
    Dest.Reset();
    for (int n = 1; iterator.NextSubpath(&figure, closed) > 0; ++n)
        if (n == wanted) {
            Dest.AddPath(figure, false);
            break;
        }
}
