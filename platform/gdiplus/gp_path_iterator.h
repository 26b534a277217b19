#pragma once

// Walks a path's figures (sub-paths), the runs of one point type inside the
// current figure, and the sections between markers. The iterator copies the
// path's data when it is made; sub-path and marker positions are
// independent of each other.

#include "platform/gdiplus/gp_path.h"

class TGPGraphicsPathIterator {
public:
    explicit TGPGraphicsPathIterator(const TGPGraphicsPath* path);

    // The next figure: its first and last index and whether it is closed;
    // returns its point count, 0 after the last one.
    int NextSubpath(int& startIndex, int& endIndex, bool& isClosed);
    // The same, copying the figure into `path` (which is reset first).
    int NextSubpath(TGPGraphicsPath* path, bool& isClosed);
    // The next run of points of one type within the figure NextSubpath last
    // returned; runs share their end points, so a line run 0..2 is followed
    // by a Bezier run 2..5. Returns the run's point count, 0 at its end.
    int NextPathType(uint8_t& pathType, int& startIndex, int& endIndex);
    // The next section up to and including a point carrying a marker (or up
    // to the end); returns its point count, 0 after the last one.
    int NextMarker(int& startIndex, int& endIndex);
    int NextMarker(TGPGraphicsPath* path);

    int GetCount() const { return int(FPoints.size()); }
    int GetSubpathCount() const;
    bool HasCurve() const;
    void Rewind();

    int Enumerate(TGPPointF* points, uint8_t* types, int count);
    int CopyData(TGPPointF* points, uint8_t* types, int startIndex, int endIndex);

    Status GetLastStatus();

private:
    void CopyRange(TGPGraphicsPath* path, int startIndex, int endIndex) const;

    std::vector<TGPPointF> FPoints;
    std::vector<uint8_t> FTypes;
    int FSubpathPos = 0;
    int FMarkerPos = 0;
    int FTypeStart = 0;
    int FTypeEnd = -1;
    int FTypePos = 0;
    Status FLastStatus = Ok;
};
