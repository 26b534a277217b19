#include "platform/gdiplus/gp_contours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Overlapping figures unite; holes follow their outer contour and run the
// other way; outer contours come top to bottom.
TEST(ContoursTest, UnitesNestsAndOrders)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(0, 100, 50, 50);
    path.addRect(0, 0, 100, 80);
    path.addRect(50, 0, 100, 80);
    path.addRect(10, 10, 20, 20);
    QPainterPath hole;
    hole.addRect(110, 10, 20, 20);
    path.addPath(hole.toReversed());
    const std::vector<QPolygonF> contours = NormalizedContours(path);
    ASSERT_EQ(contours.size(), 3u);
    EXPECT_NEAR(SignedArea2(contours[0]) / 2, 150 * 80, 1e-3);
    EXPECT_NEAR(SignedArea2(contours[1]) / 2, -400, 1e-3);
    EXPECT_EQ(contours[1].boundingRect(), QRectF(110, 10, 20, 20));
    EXPECT_NEAR(SignedArea2(contours[2]) / 2, 2500, 1e-3);
}

// Points that are not finite or lie beyond any page leave their figure out.
TEST(ContoursTest, FiguresBeyondAnyPageAreLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double bad : {nan, std::numeric_limits<double>::infinity(), 1e12}) {
        QPainterPath path;
        path.addRect(0, 0, 10, 10);
        path.addPolygon(QPolygonF{{20, 0}, {bad, 0}, {30, 10}});
        path.closeSubpath();
        const std::vector<QPolygonF> contours = NormalizedContours(path);
        ASSERT_EQ(contours.size(), 1u) << bad;
        EXPECT_NEAR(SignedArea2(contours[0]) / 2, 100, 1e-3);
    }
}
