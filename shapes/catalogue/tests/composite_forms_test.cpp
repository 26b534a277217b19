/*
 * Checks the composite forms that TGPExtPolygons builds from a form value: how many outlines and
 * parts there are, which outline is current, whether text is allowed, the inner or text rectangle,
 * and exact coordinates at chosen parts. Some tests drive TCompositeOutlines directly on an empty
 * shape to exercise its three ways of setting the inner rectangle and the text flag. Others sample
 * outlines into point sets to measure gaps between nested contours and test containment with a
 * graphics path. All coordinates are in the unit square, and rectangles are compared field by
 * field with SameRect.
 */
#include "shapes/catalogue/composite_builders.h"
#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/outline_steps.h"

#include "platform/vcl/exceptions.h"
#include "shapes/ext_polygons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Compares exactly, with no tolerance, because the expected rectangles are stored literals and not
// computed values.
bool SameRect(const TGPRectF& A, const TGPRectF& B)
{
    return A.X == B.X && A.Y == B.Y && A.Width == B.Width && A.Height == B.Height;
}

TEST(CompositeForms, StarDiscHasTheStarFirstAndTheDiscCurrent)
{
    const TGPExtPolygons shape(esfSternSymbol1);
    ASSERT_EQ(shape.Count(), 2);
    EXPECT_EQ(shape.Polygon(0)->PartCount(), 10);
    EXPECT_EQ(shape.Current(), shape.Polygon(1));
    EXPECT_FALSE(shape.TextAllowed());
    // A rectangle of all zeros is how the shape reports that it has no text area.
    EXPECT_TRUE(SameRect(shape.TextRect(), TGPRectF{0, 0, 0, 0}));
    // The disc: arcs of 22.5 degrees from the leftmost point, upwards first,
    // the handles 4/3 tan(22.5/4 degrees) of the radius long.
    const TGPExtPolygon& disc = *shape.Polygon(1);
    EXPECT_EQ(disc.Part(0)->Ps().X, 0.0f);
    EXPECT_EQ(disc.Part(0)->Ps().Y, 0.5f);
    // Part returns the base part type, so the control points need a cast; if the part is not a
    // four-point curve, the cast gives null and the ASSERT ends the test.
    const auto* first = dynamic_cast<const TGPPolyBezier4Part*>(disc.Part(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SP1().X, 0.0f);
    // Worked check: 4/3 tan(5.625 degrees) is about 0.131 of the radius 0.5, which is about 0.066;
    // 0.5 - 0.066 = 0.434 along the vertical tangent at the leftmost point.
    EXPECT_EQ(first->SP1().Y, 0.434f);
    // Four arcs of 22.5 degrees make a quarter turn and reach the top point (0.5, 0); sixteen make
    // 360 degrees, so part 15 ends back at the start (0, 0.5).
    EXPECT_EQ(disc.Part(3)->Pe().X, 0.5f);
    EXPECT_EQ(disc.Part(3)->Pe().Y, 0.0f);
    EXPECT_EQ(disc.Part(15)->Pe().X, 0.0f);
    EXPECT_EQ(disc.Part(15)->Pe().Y, 0.5f);
}

TEST(CompositeForms, AlienHeadsLeftHalfIsTheExactMirrorOfItsRightHalf)
{
    const TGPExtPolygons shape(esfSymbol02);
    const TGPExtPolygon& head = *shape.Polygon(0);
    ASSERT_EQ(head.PartCount(), 10);
    // Part 4 is part 3 mirrored and run backwards: its first control point
    // is the image of part 3's second one, (0.557, 1) -> (0.443, 1).
    const auto* part3 = dynamic_cast<const TGPPolyBezier4Part*>(head.Part(2));
    const auto* part4 = dynamic_cast<const TGPPolyBezier4Part*>(head.Part(3));
    ASSERT_TRUE(part3 && part4);
    EXPECT_EQ(part4->SP1().X, 0.443f);
    // Only x is mirrored (0.443 = 1 - 0.557); y is carried over unchanged.
    EXPECT_EQ(part4->SP1().Y, part3->SP2().Y);
    EXPECT_EQ(head.Part(7)->Pe().X, 0.5f);
    EXPECT_EQ(head.Part(7)->Pe().Y, 0.0f);
    EXPECT_EQ(head.Part(4)->Pe().X, 0.093f);
}

// The frame plate's repeated last part starts away from the end of the part
// before it: the path joins them by a straight segment, without moving either.
TEST(CompositeForms, HourglassGapIsJoinedByAStraightSegment)
{
    const TGPExtPolygons shape(esfSanduhr);
    const TGPExtPolygon& frame = *shape.Polygon(0);
    ASSERT_EQ(frame.PartCount(), 13);
    EXPECT_EQ(frame.Part(11)->Pe().Y, 1.0f);
    EXPECT_EQ(frame.Part(12)->Ps().Y, 0.901f);
    // Looks in the flattened path for two consecutive points, (1, 1) then (1, 0.901). That pair is
    // the straight join between the end of part 11 and the start of part 12.
    const std::vector<TGPPointF>& points = frame.Path()->Points();
    bool joined = false;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        joined |= points[i].X == 1.0f && points[i].Y == 1.0f && points[i + 1].X == 1.0f && points[i + 1].Y == 0.901f;
    EXPECT_TRUE(joined);
    // The join adds no extent: the frame's bounds remain the unit square.
    EXPECT_EQ(frame.Bounds().Width, 1.0f);
    EXPECT_EQ(frame.Bounds().Height, 1.0f);
}

TEST(CompositeForms, AddedAfterOutlinesAlreadyThereTheFormsFirstOutlineHoldsTheRectangle)
{
    TGPExtPolygons shape(esfRectangle);
    // Counts notifications so the test can prove that adding a form to an existing shape reports
    // exactly one change, to esfUserForm.
    int changes = 0;
    shape.SetOnClipFormChanged([&](TGPExtPolygons*, TGPExtShapeForm Form) {
        ++changes;
        EXPECT_EQ(Form, esfUserForm);
    });
    shape.Add(esfWolkeBlitz);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shape.ClipForm(), esfUserForm);
    // One outline comes from the rectangle and two from the added form. The first added outline,
    // with its 14 parts, sits at index 1 and carries the form's inner rectangle. The last added
    // outline becomes current.
    ASSERT_EQ(shape.Count(), 3);
    EXPECT_EQ(shape.Polygon(1)->PartCount(), 14);
    EXPECT_TRUE(SameRect(shape.Polygon(1)->InnerRect(), TGPRectF{0.17f, 0.18f, 0.64f, 0.334f}));
    EXPECT_TRUE(SameRect(shape.Polygon(2)->InnerRect(), TGPRectF{0, 0, 0, 0}));
    EXPECT_TRUE(shape.TextAllowed());
    EXPECT_EQ(shape.Current(), shape.Polygon(2));
}

TEST(CompositeForms, SwitchingToAFormWithoutTextClearsTheTextFlag)
{
    TGPExtPolygons shape(esfAusrufeZchn1);
    EXPECT_TRUE(shape.TextAllowed());
    EXPECT_TRUE(SameRect(shape.TextRect(), TGPRectF{0.16f, 0.01f, 0.68f, 0.36f}));
    // Switching forms replaces the outlines (esfSiebenRauten gives 7) and clears the text flag
    // together with the inner rectangle.
    shape.SetClipForm(esfSiebenRauten);
    EXPECT_FALSE(shape.TextAllowed());
    EXPECT_TRUE(SameRect(shape.GetInnerRect(), TGPRectF{0, 0, 0, 0}));
    EXPECT_EQ(shape.Count(), 7);
}

// The three ways of giving the inner rectangle, on a shape of its own.
TEST(CompositeOutlines, InnerRectangleModesSetTheTextFlag)
{
    // A unit square given by corner points in thousandths, reused as a whole outline in each block
    // below.
    const TExactParts square = CornerOutline({Milli(0, 0), Milli(1000, 0), Milli(1000, 1000), Milli(0, 1000)});
    {
        TGPExtPolygons shape;
        TCompositeOutlines outlines(shape);
        // There is no outline yet to take the rectangle, so the call throws.
        EXPECT_THROW(outlines.GivenInnerRect(0.1f, 0.1f, 0.5f, 0.5f), EListError);
        outlines.Add(square);
        outlines.Add(square);
        // The given rectangle goes to the first outline only; the second keeps a zero rectangle.
        outlines.GivenInnerRect(0.1f, 0.2f, 0.5f, 0.25f);
        EXPECT_TRUE(shape.TextAllowed());
        EXPECT_TRUE(SameRect(shape.Polygon(0)->InnerRect(), TGPRectF{0.1f, 0.2f, 0.5f, 0.25f}));
        EXPECT_TRUE(SameRect(shape.Polygon(1)->InnerRect(), TGPRectF{0, 0, 0, 0}));
        // Giving an all-zero rectangle turns the text flag back off.
        outlines.GivenInnerRect(0, 0, 0, 0);
        EXPECT_FALSE(shape.TextAllowed());
    }
    {
        TGPExtPolygons shape;
        // The flag is set beforehand so the test shows that InnerRectNotSet clears it rather than
        // leaving it unchanged.
        shape.SetTextAllowed(true);
        TCompositeOutlines outlines(shape);
        outlines.Add(square);
        outlines.InnerRectNotSet();
        EXPECT_FALSE(shape.TextAllowed());
        EXPECT_TRUE(SameRect(shape.Polygon(0)->InnerRect(), TGPRectF{0, 0, 0, 0}));
    }
    {
        TGPExtPolygons shape;
        TCompositeOutlines outlines(shape);
        outlines.Add(square);
        // For the square, the computed rectangle equals its whole extent, (0, 0, 1, 1).
        outlines.ComputedInnerRect();
        EXPECT_TRUE(shape.TextAllowed());
        EXPECT_TRUE(SameRect(shape.Polygon(0)->InnerRect(), TGPRectF{0, 0, 1, 1}));
    }
}

}  // namespace

namespace {

// Points along an outline, every part cut into 32 pieces.
std::vector<TGPPointF> Trace(const TGPExtPolygon& Outline)
{
    // Samples t = 0, 1/32, ..., 31/32, leaving each part's end point to the next part's start. A
    // part that is not cast to a four-point curve is sampled along the straight line from its
    // start to its end; curves use the cubic Bernstein weights a to d.
    std::vector<TGPPointF> points;
    for (int k = 0; k < Outline.PartCount(); ++k) {
        const TGPPolyBasisPart& part = *Outline.Part(k);
        const auto* curve = dynamic_cast<const TGPPolyBezier4Part*>(&part);
        for (int i = 0; i < 32; ++i) {
            const double t = i / 32.0, u = 1 - t;
            if (!curve) {
                points.push_back({float(u * part.Ps().X + t * part.Pe().X), float(u * part.Ps().Y + t * part.Pe().Y)});
                continue;
            }
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            points.push_back({float(a * part.Ps().X + b * curve->SP1().X + c * curve->SP2().X + d * part.Pe().X),
                              float(a * part.Ps().Y + b * curve->SP1().Y + c * curve->SP2().Y + d * part.Pe().Y)});
        }
    }
    return points;
}

double Distance(const std::vector<TGPPointF>& A, const std::vector<TGPPointF>& B)
{
    // Compares every pair by brute force, so the cost grows as |A| times |B|. The starting value
    // 1e9 comes back if either list is empty.
    double nearest = 1e9;
    for (const TGPPointF& p : A)
        for (const TGPPointF& q : B)
            nearest = std::min(nearest, std::hypot(double(p.X) - q.X, double(p.Y) - q.Y));
    return nearest;
}

// Takes no text although it is a flower; its contours nest with a band
// between the outer two and a wider gap inside it.
TEST(CompositeForms, FlowerInABandNestsItsContoursAndTakesNoText)
{
    TGPExtPolygons shape(esfAusrufeZchn1);
    shape.SetClipForm(esfBlume08);
    EXPECT_FALSE(shape.TextAllowed());
    EXPECT_TRUE(SameRect(shape.Polygon(0)->InnerRect(), TGPRectF{0, 0, 0, 0}));
    ASSERT_EQ(shape.Count(), 3);
    const std::vector<TGPPointF> outer = Trace(*shape.Polygon(0));
    const std::vector<TGPPointF> second = Trace(*shape.Polygon(1));
    const std::vector<TGPPointF> inner = Trace(*shape.Polygon(2));
    // The minimum distance between the sampled points approximates the width of the band (at least
    // 0.013) and of the wider gap inside it (at least 0.026).
    EXPECT_GE(Distance(outer, second), 0.013);
    EXPECT_GE(Distance(second, inner), 0.026);
    // Each contour lies inside the one around it.
    for (int k = 1; k < 3; ++k) {
        TGPGraphicsPath around;
        // Adding the path into the unit rectangle leaves its coordinates as they are, so the
        // sampled points of the inner contour can be tested directly against the contour around
        // it.
        shape.Polygon(k - 1)->AddPath(around, TGPRectF{0, 0, 1, 1});
        for (const TGPPointF& p : Trace(*shape.Polygon(k)))
            ASSERT_TRUE(around.IsVisible(p)) << k << ": " << p.X << ", " << p.Y;
    }
    // The drawn outer contour: within the unit square, touching its right edge
    // and falling short of the others by less than 0.01.
    TGPRectF bounds = shape.Polygon(0)->Bounds();
    EXPECT_GE(bounds.X, 0.0f);
    EXPECT_LT(bounds.X, 0.01f);
    EXPECT_GE(bounds.Y, 0.0f);
    EXPECT_LT(bounds.Y, 0.01f);
    // The right edge must lie within 0.001 of 1; the bottom may fall short of 1 by less than 0.01
    // but must not pass it.
    EXPECT_NEAR(bounds.X + bounds.Width, 1.0f, 0.001);
    EXPECT_GT(bounds.Y + bounds.Height, 0.99f);
    EXPECT_LE(bounds.Y + bounds.Height, 1.0f);
}

}  // namespace
