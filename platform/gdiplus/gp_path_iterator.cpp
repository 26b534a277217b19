/*
 * Copies a path's points and type bytes once, then walks them with three cursors. The first splits
 * figures at Start points, the second finds runs of one point type inside the figure NextSubpath
 * last returned, and the third finds sections closed by marker flags. NextSubpath sets the range
 * that NextPathType walks, so NextPathType yields nothing until a figure has been taken. Rewind
 * puts every cursor back in that initial state. Failures are kept in FLastStatus until
 * GetLastStatus reads and clears them.
 */
#include "platform/gdiplus/gp_path_iterator.h"

namespace {
constexpr uint8_t kMask = PathPointTypePathTypeMask;
}

TGPGraphicsPathIterator::TGPGraphicsPathIterator(const TGPGraphicsPath* path)
{
    if (path) {
        FPoints = path->Points();
        FTypes = path->Types();
    } else {
        // A null path leaves both arrays empty, so every Next call and every count returns 0.
        FLastStatus = InvalidParameter;
    }
}

Status TGPGraphicsPathIterator::GetLastStatus()
{
    const Status s = FLastStatus;
    FLastStatus = Ok;
    return s;
}

void TGPGraphicsPathIterator::Rewind()
{
    FSubpathPos = 0;
    FMarkerPos = 0;
    FTypeStart = 0;
    // With FTypeEnd below FTypePos, NextPathType reports no runs until NextSubpath sets a figure.
    FTypeEnd = -1;
    FTypePos = 0;
}

int TGPGraphicsPathIterator::NextSubpath(int& startIndex, int& endIndex, bool& isClosed)
{
    const int n = GetCount();
    if (FSubpathPos >= n) {
        startIndex = endIndex = 0;
        isClosed = false;
        return 0;
    }
    int end = FSubpathPos;
    // Extends until the next Start point; types Start, Line, Line, Start, Line give the figure
    // 0..2 and leave FSubpathPos at 3.
    while (end + 1 < n && (FTypes[end + 1] & kMask) != PathPointTypeStart)
        ++end;
    startIndex = FSubpathPos;
    endIndex = end;
    isClosed = (FTypes[end] & PathPointTypeCloseSubpath) != 0;
    FTypeStart = FTypePos = startIndex;
    FTypeEnd = endIndex;
    FSubpathPos = end + 1;
    return end - startIndex + 1;
}

int TGPGraphicsPathIterator::NextSubpath(TGPGraphicsPath* path, bool& isClosed)
{
    int start, end;
    const int count = NextSubpath(start, end, isClosed);
    if (path) {
        path->Reset();
        if (count > 0)
            CopyRange(path, start, end);
    }
    return count;
}

int TGPGraphicsPathIterator::NextPathType(uint8_t& pathType, int& startIndex, int& endIndex)
{
    if (FTypePos >= FTypeEnd) {
        startIndex = endIndex = 0;
        pathType = 0;
        return 0;
    }
    const uint8_t type = FTypes[FTypePos + 1] & kMask;
    int end = FTypePos + 1;
    while (end + 1 <= FTypeEnd && (FTypes[end + 1] & kMask) == type)
        ++end;
    pathType = type;
    startIndex = FTypePos;
    endIndex = end;
    FTypePos = end;
    return end - startIndex + 1;
}

int TGPGraphicsPathIterator::NextMarker(int& startIndex, int& endIndex)
{
    const int n = GetCount();
    if (FMarkerPos >= n) {
        startIndex = endIndex = 0;
        return 0;
    }
    int end = FMarkerPos;
    // The test is on the current point, so a section includes its marked point; a marker on point
    // 2 of six gives 0..2 and 3..5, and with no markers the whole path is one section.
    while (end + 1 < n && !(FTypes[end] & PathPointTypePathMarker))
        ++end;
    startIndex = FMarkerPos;
    endIndex = end;
    FMarkerPos = end + 1;
    return end - startIndex + 1;
}

int TGPGraphicsPathIterator::NextMarker(TGPGraphicsPath* path)
{
    int start, end;
    const int count = NextMarker(start, end);
    if (path) {
        path->Reset();
        if (count > 0)
            CopyRange(path, start, end);
    }
    return count;
}

int TGPGraphicsPathIterator::GetSubpathCount() const
{
    int count = 0;
    for (uint8_t t : FTypes)
        if ((t & kMask) == PathPointTypeStart)
            ++count;
    return count;
}

bool TGPGraphicsPathIterator::HasCurve() const
{
    for (uint8_t t : FTypes)
        if ((t & kMask) == PathPointTypeBezier)
            return true;
    return false;
}

int TGPGraphicsPathIterator::Enumerate(TGPPointF* points, uint8_t* types, int count)
{
    if (GetCount() == 0)
        return 0;
    // A count of 0 or less gives an end index of -1 or lower, which CopyData rejects with
    // InvalidParameter.
    return CopyData(points, types, 0, std::min(count, GetCount()) - 1);
}

int TGPGraphicsPathIterator::CopyData(TGPPointF* points, uint8_t* types, int startIndex, int endIndex)
{
    // Indices are inclusive, so the buffers must hold endIndex - startIndex + 1 entries.
    if (!points || !types || startIndex < 0 || endIndex >= GetCount() || startIndex > endIndex) {
        FLastStatus = InvalidParameter;
        return 0;
    }
    std::copy(FPoints.begin() + startIndex, FPoints.begin() + endIndex + 1, points);
    std::copy(FTypes.begin() + startIndex, FTypes.begin() + endIndex + 1, types);
    return endIndex - startIndex + 1;
}

// A section that begins inside a figure starts a figure of its own.
void TGPGraphicsPathIterator::CopyRange(TGPGraphicsPath* path, int startIndex, int endIndex) const
{
    std::vector<uint8_t> types(FTypes.begin() + startIndex, FTypes.begin() + endIndex + 1);
    // Clearing the path-type bits makes the first point a Start point while its close and marker
    // flags stay.
    types[0] = uint8_t(types[0] & ~kMask);
    TGPGraphicsPath part(FPoints.data() + startIndex, types.data(), endIndex - startIndex + 1, path->GetFillMode());
    // Passing false keeps the section from being joined to a figure already in path.
    path->AddPath(part, false);
}
