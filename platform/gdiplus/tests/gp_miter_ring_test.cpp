#include "platform/gdiplus/gp_miter_ring.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <numbers>
#include <vector>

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

// A star of Points tips on a circle of Radius about Center, its sides
// straight to corners at Inner times the radius between the tips.
QPolygonF Star(int Points, double Radius, double Inner, const QPointF& Center)
{
    QPolygonF corners;
    for (int i = 0; i < 2 * Points; ++i) {
        const double angle = std::numbers::pi * i / Points - std::numbers::pi / 2;
        const double r = i % 2 ? Radius * Inner : Radius;
        corners << Center + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return corners;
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

// What the ring is held against: the pen's own stroke as the painter
// draws it, or the area the stroker gives with its overlaps merged, filled.
enum TReference { rfDrawn, rfMerged };

TDifference Compare(const TRingCase& Case, TReference Reference)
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
        if (Reference == rfDrawn) {
            p.setPen(pen);
            p.drawPath(Closed(Case.Corners));
        } else {
            p.fillPath(QPainterPathStroker(pen).createStroke(Closed(Case.Corners)).simplified(), pen.color());
        }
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

const QTransform Turned = QTransform::fromTranslate(30, 80).rotate(240).scale(1.18, 1.18);

// Convex outlines.
std::vector<TRingCase> ConvexCases()
{
    return {
        {"rhombus, 2 units on a turned page", Rhombus(), 2, Turned},
        {"rhombus, thick", Rhombus(), 9, QTransform::fromTranslate(20, 80)},
        {"triangle the other way round", QPolygonF({{10, 10}, {10, 120}, {140, 60}}), 3.5, QTransform()},
        {"square, thin and stretched", QPolygonF({{10, 10}, {60, 10}, {60, 60}, {10, 60}}), 1.2,
         QTransform::fromScale(2.3, 1.4)},
    };
}

TEST(MiterRingTest, PaintsWhatThePenStrokes)
{
    // Along the sides the two agree within a few levels. The stroker joins
    // the inner sides through the corner, and the rasterizer counts the
    // overlap twice in the pixel at the inner corner (up to a tenth of
    // full cover there); the ring has no overlap: at most two pixels per
    // corner differ more.
    for (const TRingCase& c : ConvexCases()) {
        const TDifference d = Compare(c, rfDrawn);
        EXPECT_LE(d.Largest, 40) << c.Name;
        EXPECT_LE(d.Pixels, 2 * c.Corners.size()) << c.Name;
    }
}

// Without the overlaps the painter counts twice, the ring covers what the
// pen covers, whichever way its corners turn: outlines cut in at some
// corners have their mitres on the inside there.
TEST(MiterRingTest, CoversWhatThePenCovers)
{
    std::vector<TRingCase> cases = ConvexCases();
    cases.insert(cases.end(), {
        {"star, cut in at every other corner", Star(5, 60, 0.5, {80, 80}), 2.5, QTransform()},
        {"star on a turned page", Star(6, 45, 0.6, {0, 0}), 2, Turned},
        {"dart, cut in at one corner", QPolygonF({{10, 10}, {70, 40}, {130, 10}, {70, 120}}), 3, QTransform()},
        {"arrow, the other way round",
         QPolygonF({{10, 60}, {80, 10}, {80, 40}, {150, 40}, {150, 80}, {80, 80}, {80, 110}}), 4, QTransform()},
    });
    for (const TRingCase& c : cases)
        EXPECT_LE(Compare(c, rfMerged).Largest, 4) << c.Name;
}

TEST(MiterRingTest, LeavesOtherOutlinesToTheStroker)
{
    QPainterPath open;
    open.addPolygon(Rhombus());
    QPainterPath curved;
    curved.addEllipse(0, 0, 50, 40);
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
        {"five points joined in one stroke", Closed(QPolygonF({{50, 0}, {80, 90}, {0, 35}, {100, 35}, {20, 90}})),
         1, 5},
        {"crossing itself", Closed(QPolygonF({{0, 0}, {100, 0}, {0, 100}, {100, 140}})), 1, 5},
        // A waist narrower than the pen: the pulled-in sides cross.
        {"waist", Closed(QPolygonF({{0, 0}, {50, 20}, {100, 0}, {100, 60}, {50, 23}, {0, 60}})), 2, 5},
        // A keyhole whose neck is narrower than the pen: the pushed-out
        // sides cross.
        {"neck", Closed(QPolygonF({{0, 0}, {48, 0}, {48, 20}, {30, 40}, {70, 40}, {52, 20}, {52, 0}, {100, 0},
                                   {100, 80}, {0, 80}})),
         2.5, 5},
        // A side shorter than its corners' mitres.
        {"narrow slot", Closed(QPolygonF({{0, 0}, {48, 0}, {48, 50}, {51, 50}, {51, 0}, {100, 0}, {100, 80}, {0, 80}})),
         2, 5},
        {"star's tips beyond the limit", Closed(Star(5, 60, 0.2, {80, 80})), 1, 5},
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

// A rhombus, a triangle and stars on a turned, scaled page, as a pattern
// draws them: filled and then outlined, or the outline's outer polygon
// painted and the fill put inside it.
struct TOutlineCase {
    const char* Name;
    TGPGraphicsPath Path;
    float Width;
    SmoothingMode Smoothing;
};

TGPGraphicsPath PathOf(const QPolygonF& Corners)
{
    std::vector<TGPPointF> points;
    for (const QPointF& p : Corners)
        points.push_back({float(p.x()), float(p.y())});
    TGPGraphicsPath path;
    path.AddPolygon(points.data(), int(points.size()));
    return path;
}

// Six tips on a circle of radius 45 about (50, 0), joined by curves that
// bend in towards the centre, as the star pattern draws them.
TGPGraphicsPath CurvedStar()
{
    const QPolygonF corners = Star(6, 45, 1, {50, 0});
    TGPGraphicsPath path;
    path.StartFigure();
    for (qsizetype i = 0; i < corners.size(); i += 2) {
        const QPointF from = corners[i], to = corners[(i + 2) % corners.size()];
        const QPointF bend = QPointF(50, 0) + ((from + to) / 2 - QPointF(50, 0)) * 0.6;
        path.AddBezier(TGPPointF{float(from.x()), float(from.y())}, TGPPointF{float(bend.x()), float(bend.y())},
                       TGPPointF{float(bend.x()), float(bend.y())}, TGPPointF{float(to.x()), float(to.y())});
    }
    path.CloseFigure();
    return path;
}

void SetPage(TGPGraphics& G, SmoothingMode Smoothing)
{
    G.SetSmoothingMode(Smoothing);
    G.TranslateTransform(20, 120);
    G.ScaleTransform(1.18f, 1.18f);
    G.RotateTransform(-60);
}

TEST(MiterRingTest, OuterPolygonAndInsideFillShowFillAndOutline)
{
    const TOutlineCase cases[] = {
        {"rhombus, smoothed", PathOf(Rhombus()), 2, SmoothingModeAntiAlias},
        {"rhombus, thick", PathOf(Rhombus()), 7, SmoothingModeAntiAlias},
        {"rhombus, not smoothed", PathOf(Rhombus()), 2, SmoothingModeNone},
        {"triangle", PathOf(QPolygonF({{0, 0}, {0, 60}, {70, 30}})), 3, SmoothingModeAntiAlias},
        {"star cut in", PathOf(Star(5, 45, 0.5, {50, 0})), 2, SmoothingModeAntiAlias},
        {"star of curves", CurvedStar(), 2, SmoothingModeAntiAlias},
        {"star of curves, thick", CurvedStar(), 5, SmoothingModeAntiAlias},
    };
    const TGPSolidBrush face(0xFFFF6347);
    for (const TOutlineCase& c : cases) {
        // Curves go in flattened as the graphics flattens them for a ring.
        TGPGraphicsPath path = c.Path;
        FlattenForRing(c.Path, 1.18, path);
        const TGPPen pen(0xFF0000FF, c.Width);
        TGPBitmap general(160, 160);
        TGPBitmap inside(160, 160);
        {
            TGPGraphics g(&general);
            g.Clear(0xFFFFFFFF);
            SetPage(g, c.Smoothing);
            g.FillPath(&face, &c.Path);
            g.DrawPath(&pen, &c.Path);
        }
        {
            TGPGraphics g(&inside);
            g.Clear(0xFFFFFFFF);
            SetPage(g, c.Smoothing);
            TGPGraphicsPath inner;
            ASSERT_TRUE(g.FillMitredOutline(pen, path, inner)) << c.Name;
            g.FillPath(&face, &inner);
        }
        // The inner rim is the fill's rim laid over the pen's colour instead
        // of the pen's rim over the fill: the same but for rounding.
        int largest = 0;
        const QImage& a = general.NativeImage();
        const QImage& b = inside.NativeImage();
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb pa = a.pixel(x, y);
                const QRgb pb = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                    std::abs(qBlue(pa) - qBlue(pb))});
            }
        EXPECT_LE(largest, 2) << c.Name;
    }
}

TEST(MiterRingTest, OuterPolygonOnlyForOpaqueSolidMitredPensOverThePage)
{
    const TGPGraphicsPath rhombus = PathOf(Rhombus());
    TGPPen translucent(0x800000FF, 2);
    TGPPen dashed(0xFF0000FF, 2);
    dashed.SetDashStyle(DashStyleDash);
    TGPPen round(0xFF0000FF, 2);
    round.SetLineJoin(LineJoinRound);
    const TGPPen plain(0xFF0000FF, 2);
    const TGPPen thin(0xFF0000FF, 1.5);
    struct TRefusal {
        const char* Name;
        const TGPPen& Pen;
        const TGPGraphicsPath& Path;
        CompositingMode Compositing;
    };
    TGPGraphicsPath curved;
    curved.AddEllipse(0.f, 0.f, 50.f, 40.f);
    const TRefusal cases[] = {
        {"translucent pen", translucent, rhombus, CompositingModeSourceOver},
        {"dashed pen", dashed, rhombus, CompositingModeSourceOver},
        {"round joins", round, rhombus, CompositingModeSourceOver},
        {"curved outline", plain, curved, CompositingModeSourceOver},
        {"copying compositing", plain, rhombus, CompositingModeSourceCopy},
        // 1.5 units are 1.77 pixels on the page.
        {"pen narrower than two pixels", thin, rhombus, CompositingModeSourceOver},
    };
    for (const TRefusal& c : cases) {
        TGPBitmap bitmap(160, 160);
        TGPGraphics g(&bitmap);
        SetPage(g, SmoothingModeAntiAlias);
        g.SetCompositingMode(c.Compositing);
        TGPGraphicsPath inner;
        EXPECT_FALSE(g.FillMitredOutline(c.Pen, c.Path, inner)) << c.Name;
        EXPECT_EQ(inner.GetPointCount(), 0) << c.Name;
        const QImage& pixels = bitmap.NativeImage();
        bool painted = false;
        for (int y = 0; y < pixels.height() && !painted; ++y)
            for (int x = 0; x < pixels.width() && !painted; ++x)
                painted = qAlpha(pixels.pixel(x, y)) != 0;
        EXPECT_FALSE(painted) << c.Name;
    }
}

}  // namespace

namespace {

QImage Pixels(const std::function<void(TGPGraphics&)>& Paint)
{
    TGPBitmap bitmap(160, 160);
    {
        TGPGraphics g(&bitmap);
        g.Clear(0xFFFFFFFF);
        SetPage(g, SmoothingModeAntiAlias);
        Paint(g);
    }
    return bitmap.NativeImage().copy();
}

// The offsets kept for one polygon serve it at every place and turn, and
// only it: another polygon or another pen has its own worked out.
TEST(MiterRingTest, KeptOffsetsServeTheirPolygonAtEveryPlace)
{
    TGPGraphicsPath star;
    FlattenForRing(CurvedStar(), 1.18, star);
    const TGPGraphicsPath rhombus = PathOf(Rhombus());
    const TGPPen pen(0xFF0000FF, 2);
    const TGPPen thick(0xFF0000FF, 5);
    struct TStep {
        const TGPGraphicsPath& Path;
        const TGPPen& Pen;
        TGPPointF At;
        float Turn;
    };
    const TStep steps[] = {{star, pen, {0, 0}, 0},       {star, pen, {-8.3f, 31.6f}, 0}, {star, pen, {3.7f, 9.2f}, 137},
                           {rhombus, pen, {10, 45}, 0},  {rhombus, pen, {60, 70}, 300},   {rhombus, pen, {40, 20}, 240},
                           {rhombus, thick, {-20, -30}, 0}};
    const TGPSolidBrush face(0xFFFF6347);
    const auto paint = [&](bool Keep) {
        return Pixels([&](TGPGraphics& g) {
            TGPMitredOutline kept;
            for (const TStep& s : steps) {
                const GraphicsState state = g.Save();
                g.TranslateTransform(s.At.X, s.At.Y);
                g.RotateTransform(s.Turn);
                TGPGraphicsPath inner;
                if (Keep) {
                    const TGPGraphicsPath* pulledIn = g.FillMitredOutline(s.Pen, s.Path, kept);
                    ASSERT_NE(pulledIn, nullptr);
                    inner = *pulledIn;
                } else {
                    ASSERT_TRUE(g.FillMitredOutline(s.Pen, s.Path, inner));
                }
                g.FillPath(&face, &inner);
                g.Restore(state);
            }
        });
    };
    EXPECT_EQ(paint(true), paint(false));
}

// A closed outline of curves drawn with a mitred pen is the ring of its
// finely flattened polygon: it covers what the pen covers along the true
// curves within the flattening, a twentieth of a pixel (a twentieth of
// full cover), where the painter's own stroke of the curves strays by
// about a tenth of a pixel. At the tips the flattened sides leave the
// curves' directions a little, which moves the point of a wide pen's
// mitre by up to a tenth of a pixel.
TEST(MiterRingTest, CurvedOutlinesCoverWhatThePenCovers)
{
    const struct {
        float Width;
        int Largest;
    } cases[] = {{2, 13}, {5, 26}};
    for (const auto [width, most] : cases) {
        const TGPPen pen(0xFF0000FF, width);
        QTransform toDevice;
        const QImage drawn = Pixels([&](TGPGraphics& g) {
            g.SetPixelOffsetMode(PixelOffsetModeHalf);
            toDevice = g.WorldToDevice();
            const TGPGraphicsPath star = CurvedStar();
            g.DrawPath(&pen, &star);
        });
        QImage exact(160, 160, QImage::Format_ARGB32_Premultiplied);
        exact.fill(Qt::white);
        {
            QPainter p(&exact);
            p.setRenderHint(QPainter::Antialiasing);
            QPen qpen(QColor(0, 0, 255), width);
            qpen.setJoinStyle(Qt::MiterJoin);
            qpen.setMiterLimit(5);
            QPainterPathStroker stroker(qpen);
            stroker.setCurveThreshold(0.001);
            // Merging the overlaps flattens curves to half a unit: done
            // at sixteen times the size.
            const QPainterPath area = stroker.createStroke(CurvedStar().ToQPainterPath());
            p.fillPath(QTransform::fromScale(1.0 / 16, 1.0 / 16)
                           .map((toDevice * QTransform::fromScale(16, 16)).map(area).simplified()),
                       qpen.color());
        }
        int largest = 0;
        for (int y = 0; y < exact.height(); ++y)
            for (int x = 0; x < exact.width(); ++x)
                largest = std::max(largest, std::abs(qRed(drawn.pixel(x, y)) - qRed(exact.pixel(x, y))));
        EXPECT_LE(largest, most) << width;
    }
}

}  // namespace
