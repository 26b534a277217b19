/*
 * Builds one path of three figures with markers and checks how TGPGraphicsPathIterator walks it:
 * figures with NextSubpath, runs of one point type inside the current figure with NextPathType,
 * marker sections with NextMarker, and raw copies with Enumerate and CopyData. The iterator keeps
 * a position in the path, so the calls in each test depend on their order, and Rewind goes back to
 * the start.
 */
#include "platform/gdiplus/gp_path_iterator.h"

#include <gtest/gtest.h>

namespace {
// Figure 0: start, two lines, a Bezier, closed, marker.
// Figure 1: a line with a marker.  Figure 2: a line.
TGPGraphicsPath Sample()
{
    TGPGraphicsPath p;
    const TGPPointF lines[] = {{0, 0}, {10, 0}, {10, 10}};
    p.AddLines(lines, 3);
    p.AddBezier(10.0f, 10.0f, 5.0f, 15.0f, 0.0f, 15.0f, 0.0f, 10.0f);
    p.CloseFigure();
    p.SetMarker();
    p.AddLine(20.0f, 0.0f, 30.0f, 0.0f);
    p.SetMarker();
    p.StartFigure();
    p.AddLine(40.0f, 0.0f, 50.0f, 0.0f);
    return p;
}
}  // namespace

TEST(GpPathIteratorTest, SubpathsAndTypeRuns)
{
    const TGPGraphicsPath path = Sample();
    // Ten points: three for the lines, three more for the Bezier, then two for each line figure.
    ASSERT_EQ(path.Types(), (std::vector<uint8_t>{0, 1, 1, 3, 3, 0xA3, 0, 0x21, 0, 1}));
    TGPGraphicsPathIterator it(&path);
    EXPECT_EQ(it.GetCount(), 10);
    EXPECT_EQ(it.GetSubpathCount(), 3);
    EXPECT_TRUE(it.HasCurve());

    int start, end;
    bool closed;
    uint8_t type;
    // Before any sub-path there is no run.
    EXPECT_EQ(it.NextPathType(type, start, end), 0);
    // The return value is the figure's point count, 6 for points 0 to 5.
    ASSERT_EQ(it.NextSubpath(start, end, closed), 6);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    EXPECT_TRUE(closed);
    // Runs share their end points.
    ASSERT_EQ(it.NextPathType(type, start, end), 3);
    EXPECT_EQ(type, PathPointTypeLine);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    ASSERT_EQ(it.NextPathType(type, start, end), 4);
    EXPECT_EQ(type, PathPointTypeBezier);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(it.NextPathType(type, start, end), 0);

    ASSERT_EQ(it.NextSubpath(start, end, closed), 2);
    EXPECT_EQ(start, 6);
    EXPECT_FALSE(closed);
    ASSERT_EQ(it.NextSubpath(start, end, closed), 2);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(it.NextSubpath(start, end, closed), 0);

    it.Rewind();
    TGPGraphicsPath first;
    // The path overload copies the figure's points and types into a new path.
    ASSERT_EQ(it.NextSubpath(&first, closed), 6);
    EXPECT_EQ(first.Types(), (std::vector<uint8_t>{0, 1, 1, 3, 3, 0xA3}));
    EXPECT_EQ(first.Points()[4], (TGPPointF{0, 15}));
}

TEST(GpPathIteratorTest, MarkerSectionsMatchFiguresOneToOne)
{
    const TGPGraphicsPath path = Sample();
    TGPGraphicsPathIterator it(&path);
    const struct { int start, end; } sections[] = {{0, 5}, {6, 7}, {8, 9}};
    int start, end;
    for (const auto& s : sections) {
        // Each section here matches one figure, and its count is end - start + 1.
        ASSERT_EQ(it.NextMarker(start, end), s.end - s.start + 1);
        EXPECT_EQ(start, s.start);
        EXPECT_EQ(end, s.end);
    }
    EXPECT_EQ(it.NextMarker(start, end), 0);

    // After Reverse the sections are the reversed figures, in reverse order.
    TGPGraphicsPath reversed(path);
    reversed.Reverse();
    TGPGraphicsPathIterator rit(&reversed);
    TGPGraphicsPath section;
    // After Reverse the two line figures come first, two points each, and the six-point figure
    // last.
    const int sizes[] = {2, 2, 6};
    for (int size : sizes)
        ASSERT_EQ(rit.NextMarker(&section), size);
    // The original had no marker after its last figure, so neither has this one.
    EXPECT_EQ(section.Types(), (std::vector<uint8_t>{0, 3, 3, 3, 1, 0x81}));
    EXPECT_EQ(rit.NextMarker(&section), 0);
}

TEST(GpPathIteratorTest, CopyDataAndEnumerate)
{
    const TGPGraphicsPath path = Sample();
    TGPGraphicsPathIterator it(&path);
    std::vector<TGPPointF> pts(10);
    std::vector<uint8_t> types(10);
    EXPECT_EQ(it.Enumerate(pts.data(), types.data(), 10), 10);
    EXPECT_EQ(pts, path.Points());
    // Points 6 and 7 are figure 1's line, starting at (20, 0).
    EXPECT_EQ(it.CopyData(pts.data(), types.data(), 6, 7), 2);
    EXPECT_EQ(pts[0], (TGPPointF{20, 0}));
    EXPECT_EQ(types[1], 0x21);
    // An end index of 12 lies past the last point, 9, so nothing is copied and the last status is
    // InvalidParameter.
    EXPECT_EQ(it.CopyData(pts.data(), types.data(), 8, 12), 0);
    EXPECT_EQ(it.GetLastStatus(), InvalidParameter);

    TGPGraphicsPath lines;
    lines.AddLine(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FALSE(TGPGraphicsPathIterator(&lines).HasCurve());
}
