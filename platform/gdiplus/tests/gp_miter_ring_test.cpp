#include "platform/gdiplus/gp_miter_ring.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QPainterPath Closed(const QPolygonF& Corners)
{
    QPainterPath path;
    path.addPolygon(Corners);
    path.closeSubpath();
    return path;
}

// A rhombus of long diagonal 100 opening by 60 degrees, as the tumbling
// blocks have them, and other convex outlines both ways round.
QPolygonF Rhombus()
{
    const double half = 50 * std::tan(std::numbers::pi / 6);
    return QPolygonF({{0, 0}, {50, -half}, {100, 0}, {50, half}});
}

struct TRingCase {
    const char* Name;
    QPolygonF Corners;
    double Width;
    QTransform World;
};

// How the pen's own stroke and the ring filled in its colour differ, on a
// page turned and scaled like a pattern's: the largest difference of one
// channel, and the pixels differing by more than a few levels.
struct TDifference {
    int Largest = 0;
    int Pixels = 0;
};

TDifference Compare(const TRingCase& Case)
{
    QPen pen(QColor(0, 0, 255), Case.Width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(5);
    QPainterPath ring;
    EXPECT_TRUE(MiterRing(Closed(Case.Corners), Case.Width / 2, pen.miterLimit(), ring));
    QImage stroked(160, 160, QImage::Format_ARGB32_Premultiplied);
    stroked.fill(Qt::white);
    QImage filled = stroked;
    {
        QPainter p(&stroked);
        p.setRenderHint(QPainter::Antialiasing);
        p.setWorldTransform(Case.World);
        p.setPen(pen);
        p.drawPath(Closed(Case.Corners));
    }
    {
        QPainter p(&filled);
        p.setRenderHint(QPainter::Antialiasing);
        p.setWorldTransform(Case.World);
        p.fillPath(ring, pen.color());
    }
    TDifference d;
    for (int y = 0; y < stroked.height(); ++y)
        for (int x = 0; x < stroked.width(); ++x) {
            const QRgb a = stroked.pixel(x, y);
            const QRgb b = filled.pixel(x, y);
            const int largest = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                          std::abs(qBlue(a) - qBlue(b))});
            d.Largest = std::max(d.Largest, largest);
            d.Pixels += largest > 4;
        }
    return d;
}

TEST(MiterRingTest, PaintsWhatThePenStrokes)
{
    const QTransform turned = QTransform::fromTranslate(30, 80).rotate(240).scale(1.18, 1.18);
    const TRingCase cases[] = {
        {"rhombus, 2 units on a turned page", Rhombus(), 2, turned},
        {"rhombus, thick", Rhombus(), 9, QTransform::fromTranslate(20, 80)},
        {"triangle the other way round", QPolygonF({{10, 10}, {10, 120}, {140, 60}}), 3.5, QTransform()},
        {"square, thin and stretched", QPolygonF({{10, 10}, {60, 10}, {60, 60}, {10, 60}}), 1.2,
         QTransform::fromScale(2.3, 1.4)},
    };
    // Along the sides the two agree within a few levels. The stroker joins
    // the inner sides through the corner, and the rasterizer counts the
    // overlap twice in the pixel at the inner corner (up to a tenth of
    // full cover there); the ring has no overlap: at most two pixels per
    // corner differ more.
    for (const TRingCase& c : cases) {
        const TDifference d = Compare(c);
        EXPECT_LE(d.Largest, 40) << c.Name;
        EXPECT_LE(d.Pixels, 2 * c.Corners.size()) << c.Name;
    }
}

TEST(MiterRingTest, LeavesOtherOutlinesToTheStroker)
{
    QPainterPath open;
    open.addPolygon(Rhombus());
    QPainterPath curved;
    curved.addEllipse(0, 0, 50, 40);
    const QPainterPath concave = Closed(QPolygonF({{0, 0}, {50, 20}, {100, 0}, {50, 80}}));
    const QPainterPath collinear = Closed(QPolygonF({{0, 0}, {50, 0}, {100, 0}, {50, 50}}));
    QPainterPath two = Closed(Rhombus());
    two.addPath(Closed(Rhombus().translated(0, 100)));
    struct TRefusal {
        const char* Name;
        QPainterPath Path;
        double HalfWidth;
        double MiterLimit;
    };
    const TRefusal cases[] = {
        {"open", open, 1, 5},
        {"curved", curved, 1, 5},
        {"concave", concave, 1, 5},
        {"collinear corner", collinear, 1, 5},
        {"two figures", two, 1, 5},
        {"mitre beyond the limit", Closed(Rhombus()), 1, 1.9},
        {"pen wider than the rhombus", Closed(Rhombus()), 26, 5},
        {"no width", Closed(Rhombus()), 0, 5},
    };
    for (const TRefusal& c : cases) {
        QPainterPath ring;
        EXPECT_FALSE(MiterRing(c.Path, c.HalfWidth, c.MiterLimit, ring)) << c.Name;
        EXPECT_TRUE(ring.isEmpty()) << c.Name;
    }
}

}  // namespace
