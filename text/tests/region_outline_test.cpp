/*
 * Checks how a region made of rectangles is turned into outline segments, how edges shared by
 * touching rectangles cancel, how the remaining segments are chained into a graphics path, and
 * that drawing strokes only the outline. Segments flattens a TLines list into comparable tuples,
 * and RegionOf builds a region as a union that starts from empty. Each test feeds lines in through
 * AddRegion, or through AddRect followed by RemoveInnerLines, and then inspects the segments,
 * their directions, path hit tests or bitmap pixels.
 */
#include "text/region_outline.h"

#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using Seg = std::tuple<float, float, float, float>;

// Each tuple is start x, start y, end x, end y, kept in list order, so comparing vectors checks
// both the order and the direction of every segment.
std::vector<Seg> Segments(const TLines& lines)
{
    std::vector<Seg> out;
    for (int i = 0; i < lines.Count(); ++i) {
        const TLine* l = lines.Items(i);
        out.emplace_back(l->StartX(), l->StartY(), l->EndeX(), l->EndeY());
    }
    return out;
}

TGPRegion RegionOf(std::initializer_list<TGPRectF> rects)
{
    TGPRegion region;
    // The region is emptied before the unions so that it holds only the given rectangles. With no
    // rectangles it stays empty, which the last check of DrawsTheOutlineOnly relies on.
    region.MakeEmpty();
    for (const TGPRectF& r : rects)
        region.Union(r);
    return region;
}

TEST(RegionOutline, OneRectangleIsFramedClockwise)
{
    TLines lines;
    // The rectangle at x 10, y 20 with width 100 and height 50 spans 10..110 and 20..70. The four
    // expected edges start at the top-left corner and run right, down, left, up.
    lines.AddRegion(RegionOf({TGPRectF{10, 20, 100, 50}}));
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(Segments(lines), (std::vector<Seg>{{10, 20, 110, 20}, {110, 20, 110, 70}, {110, 70, 10, 70},
                                                  {10, 70, 10, 20}}));
    const TLineDirection dirs[] = {ldRight, ldDown, ldLeft, ldUp};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines.Items(i)->Direction(), dirs[i]);
}

TEST(RegionOutline, SharedEdgesCancel)
{
    // Stacked exactly: the shared edge disappears.
    TLines stacked;
    for (const TGPRectF& r : {TGPRectF{0, 0, 100, 50}, TGPRectF{0, 50, 100, 50}})
        stacked.AddRect(r);
    // The two rectangles share the edge at y 50. Eight edges minus both copies of that edge leave
    // 6.
    stacked.RemoveInnerLines();
    ASSERT_EQ(stacked.Count(), 6);
    for (const Seg& s : Segments(stacked))
        EXPECT_FALSE(std::get<1>(s) == 50 && std::get<3>(s) == 50);

    // A narrow rectangle centred under a wide one.
    TLines narrow;
    // The narrow rectangle spans x 25..75 under the wide one's bottom edge, which spans 0..100 at
    // y 50. Cutting out the shared 25..75 leaves two pieces, 0..25 and 75..100, so the count is 3
    // + 3 + 2 = 8.
    for (const TGPRectF& r : {TGPRectF{0, 0, 100, 50}, TGPRectF{25, 50, 50, 50}})
        narrow.AddRect(r);
    narrow.RemoveInnerLines();
    ASSERT_EQ(narrow.Count(), 8);
    std::vector<Seg> atY50;
    for (int i = 0; i < narrow.Count(); ++i) {
        const TLine* l = narrow.Items(i);
        // Both leftover pieces keep the leftward run of a clockwise bottom edge, so each one
        // starts at its larger x.
        if (l->Horizontal() && l->StartY() == 50) {
            EXPECT_EQ(l->Direction(), ldLeft);
            atY50.emplace_back(l->StartX(), l->StartY(), l->EndeX(), l->EndeY());
        }
    }
    // Sorting makes the comparison independent of the order in which RemoveInnerLines leaves the
    // pieces.
    std::sort(atY50.begin(), atY50.end());
    EXPECT_EQ(atY50, (std::vector<Seg>{{25, 50, 0, 50}, {100, 50, 75, 50}}));
}

TEST(RegionOutline, PathChainsEveryLoop)
{
    TGPBitmap bitmap(100, 100);
    TLines lines;
    lines.AddRegion(RegionOf({TGPRectF{0, 0, 100, 50}, TGPRectF{25, 50, 50, 50}}));
    TGPGraphicsPath path;
    // GetPath consumes the lines, so the list is empty afterwards.
    lines.GetPath(bitmap, path);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_TRUE(path.IsVisible(0.5f, 0.75f));
    EXPECT_FALSE(path.IsVisible(0.1f, 0.75f));

    // Two separate rectangles: two figures.
    TLines apart;
    apart.AddRect(TGPRectF{0, 0, 10, 10});
    apart.AddRect(TGPRectF{50, 50, 10, 10});
    // The same path object is filled again. Both distant squares must be hit, so every closed loop
    // has to end up in the path, not only the first.
    apart.GetPath(bitmap, path);
    EXPECT_TRUE(path.IsVisible(0.05f, 0.05f));
    EXPECT_TRUE(path.IsVisible(0.55f, 0.55f));
}

TEST(RegionOutline, DrawsTheOutlineOnly)
{
    TGPBitmap bitmap(60, 60);
    TMyGraphics g(&bitmap);
    g.Clear(0xFFFFFFFF);
    TGPPen pen(0xFF000000, 1);
    // With a 1-pixel pen, the top edge at y 10.5 covers pixel row 10. Pixel (30,10) therefore
    // turns black while the interior pixel (30,30) stays white.
    DrawRegionOutline(g, pen, RegionOf({TGPRectF{10.5f, 10.5f, 40, 40}}));
    ARGB c = 0;
    bitmap.GetPixel(30, 10, c);
    EXPECT_EQ(c, 0xFF000000);
    bitmap.GetPixel(30, 30, c);
    EXPECT_EQ(c, 0xFFFFFFFF);

    TGPBitmap empty(20, 20);
    TMyGraphics ge(&empty);
    ge.Clear(0xFFFFFFFF);
    // An empty region must draw nothing, so every pixel of the 20x20 bitmap stays white.
    DrawRegionOutline(ge, pen, RegionOf({}));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            empty.GetPixel(x, y, c);
            ASSERT_EQ(c, 0xFFFFFFFF);
        }
}

}  // namespace
