#include "decoration/path_effects.h"

#include "decoration/tests/render_probe.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr ARGB kBlue = 0xFF0000FF;

TGPGraphicsPath RectPath(float X, float Y, float W, float H)
{
    TGPGraphicsPath Path;
    Path.AddRectangle(TGPRectF{X, Y, W, H});
    return Path;
}

// Offsets 4, 3, 2, 1 of a 5-unit square drawn ten times enlarged: along
// the diagonal, pixel p lies under the copies k with 10k <= p < 10k + 50.
struct StepProbe {
    int P;
    std::vector<int> Alphas;  // of the covering copies, in painting order
};

TEST(PathEffects, SoftPathShadowDrawsFourFadingCopies)
{
    const TGPGraphicsPath Square = RectPath(0, 0, 5, 5);
    auto Bitmap = Render(110, 110, [&](TMyGraphics& G) {
        G.ScaleTransform(10, 10);
        DrawPathShadow(G, Square, 4, 4, true, kBlue);
    });
    // Copy at offset 4 has alpha 24, at 3 alpha 48, at 2 72, at 1 96.
    for (const StepProbe& Probe : {StepProbe{5, {}}, StepProbe{15, {96}}, StepProbe{55, {24, 48, 72, 96}},
                                   StepProbe{65, {24, 48, 72}}, StepProbe{75, {24, 48}}, StepProbe{85, {24}},
                                   StepProbe{95, {}}}) {
        const int Expected = Composite(Probe.Alphas);
        EXPECT_NEAR(AlphaAt(*Bitmap, Probe.P, Probe.P), Expected, 2) << "at " << Probe.P;
        if (Expected) {
            EXPECT_EQ(PixelAt(*Bitmap, Probe.P, Probe.P) & 0xFFFFFF, kBlue & 0xFFFFFF);
        }
    }
}

TEST(PathEffects, PathShadowBelowHalfAUnitDrawsNothingAndHardIsOneCopy)
{
    const TGPGraphicsPath Square = RectPath(10, 10, 20, 20);
    EXPECT_TRUE(AllTransparent(*Render(50, 50, [&](TMyGraphics& G) { DrawPathShadow(G, Square, 0.4f, 0.4f, true, kBlue); })));
    auto Hard = Render(50, 50, [&](TMyGraphics& G) { DrawPathShadow(G, Square, -4, 6, false, kBlue); });
    EXPECT_EQ(PixelAt(*Hard, 8, 35), 0x600000FFu);
    EXPECT_EQ(AlphaAt(*Hard, 20, 12), 0);
    EXPECT_EQ(AlphaAt(*Hard, 28, 20), 0);
}

// Strokes of widths w (units) about a line at y = 30, drawn Scale times
// enlarged; a probe in the middle of the zone between half-widths k and
// k + 1 lies under the strokes wider than 2k.
int StrokesAt(int Zone, int Count, int FirstHalfWidth, int Step)
{
    int Covering = 0;
    for (int I = 0; I < Count; ++I)
        Covering += (FirstHalfWidth + Step * I) > Zone ? 1 : 0;
    return Covering;
}

int Layered(int Alpha, int Count)
{
    double A = 0;
    for (int I = 0; I < Count; ++I)
        A = Alpha + A * (1 - Alpha / 255.0);
    return int(std::lround(A));
}

TEST(PathEffects, GlowOfSizeTenIsTenStrokesOfWidthsOneToTen)
{
    TGPGraphicsPath Line;
    Line.AddLine(2.0f, 12.0f, 8.0f, 12.0f);
    auto Bitmap = Render(100, 200, [&](TMyGraphics& G) {
        G.ScaleTransform(10, 10);
        DrawGlowPath(G, Line, kBlue, 10);
    });
    // Width w reaches 5w pixels from the line at y = 120; alpha 597 div 10.
    for (int K = 0; K <= 10; ++K) {
        const int Covering = 10 - K;
        EXPECT_NEAR(AlphaAt(*Bitmap, 50, 120 + 5 * K + 2), Layered(59, Covering), 2) << "zone " << K;
        EXPECT_NEAR(AlphaAt(*Bitmap, 50, 117 - 5 * K), Layered(59, Covering), 2) << "zone " << K;
    }
}

TEST(PathEffects, SoftEdgeOutlineWithoutCoreIsTwentyFaintStrokes)
{
    TGPGraphicsPath Line;
    Line.AddLine(5.0f, 50.0f, 45.0f, 50.0f);
    auto Bitmap = Render(200, 400, [&](TMyGraphics& G) {
        G.ScaleTransform(4, 4);
        DrawSoftEdgeOutline(G, Line, 0xFF00FF00, 20, 0, true);
    });
    // Widths 0, 2, ..., 38: half-widths 0..19 units, 4 pixels each; every
    // stroke has alpha 255 div 20 and none is solid.
    for (int K = 0; K <= 20; ++K) {
        const int Covering = StrokesAt(K, 20, 0, 1);
        EXPECT_NEAR(AlphaAt(*Bitmap, 100, 200 + 4 * K + 2), Layered(12, Covering), 2) << "zone " << K;
    }
    EXPECT_LT(AlphaAt(*Bitmap, 100, 200), 255);
}

TEST(PathEffects, SoftEdgeOutlineCoreIsSolid)
{
    TGPGraphicsPath Line;
    Line.AddLine(5.0f, 50.0f, 45.0f, 50.0f);
    auto Bitmap = Render(200, 400, [&](TMyGraphics& G) {
        G.ScaleTransform(4, 4);
        DrawSoftEdgeOutline(G, Line, 0xFF00FF00, 10, 0.2f, false);
    });
    // Core half-width 2 units: solid; then Round(8) = 8 strokes of widths
    // 4, 6, ..., 18 with alpha 31 each.
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 205), 255);
    EXPECT_NEAR(AlphaAt(*Bitmap, 100, 200 + 4 * 8 + 2), Layered(31, StrokesAt(8, 8, 2, 1)), 2);
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 200 + 4 * 9 + 2), 0);
}

TEST(PathEffects, DoubleAndGlowingOutlines)
{
    TGPGraphicsPath Line;
    Line.AddLine(5.0f, 25.0f, 45.0f, 25.0f);
    auto Double = Render(200, 200, [&](TMyGraphics& G) {
        G.ScaleTransform(4, 4);
        DrawDoubleOutline(G, Line, 0xFFFF0000, kBlue, 3, 2, false);
    });
    // Inner stroke 6 units wide, outer 10: red to 3 units, blue to 5.
    EXPECT_EQ(PixelAt(*Double, 100, 100 + 10), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(*Double, 100, 100 + 16), kBlue);
    EXPECT_EQ(PixelAt(*Double, 100, 100 - 16), kBlue);
    EXPECT_EQ(AlphaAt(*Double, 100, 100 + 22), 0);

    auto Glowing = Render(200, 200, [&](TMyGraphics& G) {
        G.ScaleTransform(4, 4);
        DrawGlowingOutline(G, Line, 0xFFFF0000, kBlue, 2, 4, true);
    });
    // Line of width 2 over Round(4) = 4 strokes of widths 2, 4, 6, 8 in
    // alpha 63 each.
    EXPECT_EQ(PixelAt(*Glowing, 100, 100 + 2), 0xFFFF0000u);
    EXPECT_NEAR(AlphaAt(*Glowing, 100, 100 + 4 * 1 + 2), Layered(63, 3), 2);
    EXPECT_NEAR(AlphaAt(*Glowing, 100, 100 + 4 * 3 + 2), 63, 2);
    EXPECT_EQ(AlphaAt(*Glowing, 100, 100 + 4 * 4 + 2), 0);
}

TEST(PathEffects, GlowTextIsFilledOverItsGlow)
{
    auto Bitmap = Render(200, 120, [&](TMyGraphics& G) {
        TGPFontFamily Family(QStringLiteral("Arial"));
        DrawGlowText(G, QStringLiteral("H"), &Family, 0, 80, TGPRectF{20, 10, 160, 100}, nullptr, 0xFFFF0000, kBlue, 6);
    });
    int Text = 0, Glow = 0;
    for (int Y = 0; Y < 120; ++Y)
        for (int X = 0; X < 200; ++X) {
            const ARGB C = PixelAt(*Bitmap, X, Y);
            Text += C == 0xFFFF0000u ? 1 : 0;
            Glow += (C >> 24) > 0 && (C >> 24) < 255 && (C & 0xFFFFFF) == (kBlue & 0xFFFFFF) ? 1 : 0;
        }
    EXPECT_GT(Text, 300);
    EXPECT_GT(Glow, 300);
}

TEST(PathEffects, FadingExtrusionCopiesGrowStronger)
{
    const TGPGraphicsPath Square = RectPath(0, 0, 5, 5);
    auto Bitmap = Render(110, 110, [&](TMyGraphics& G) {
        G.ScaleTransform(10, 10);
        DrawExtrusion(G, Square, kBlue, 4, true, sdBottomRight);
    });
    // Copies at offsets 4, 3, 2, 1 with alphas 64, 128, 192, 255.
    EXPECT_NEAR(AlphaAt(*Bitmap, 85, 85), 64, 2);
    EXPECT_NEAR(AlphaAt(*Bitmap, 75, 75), Composite({64, 128}), 2);
    EXPECT_NEAR(AlphaAt(*Bitmap, 65, 65), Composite({64, 128, 192}), 2);
    EXPECT_EQ(AlphaAt(*Bitmap, 55, 55), 255);
    EXPECT_EQ(AlphaAt(*Bitmap, 5, 5), 0);
    auto TopLeft = Render(110, 110, [&](TMyGraphics& G) {
        G.ScaleTransform(10, 10);
        G.TranslateTransform(5, 5);
        DrawExtrusion(G, Square, kBlue, 2, false, sdTopLeft);
    });
    EXPECT_EQ(AlphaAt(*TopLeft, 35, 35), 255);
    EXPECT_EQ(AlphaAt(*TopLeft, 95, 95), 0);
    EXPECT_EQ(AlphaAt(*TopLeft, 95, 45), 0);
}

TEST(PathEffects, AngledShadowTurnsTheOutlineAndSparesIt)
{
    // The outline x 10..30, y 0..10 turned by -90 degrees lies at x 0..10,
    // y -30..-10; moved 5 to the bottom right: x 5..15, y -25..-5.
    const TGPGraphicsPath Bar = RectPath(10, 0, 20, 10);
    auto Bitmap = Render(100, 100, [&](TMyGraphics& G) {
        G.TranslateTransform(50, 50);
        DrawAngledShadow(G, Bar, 90, 5, kBlue, sdBottomRight, false);
    });
    EXPECT_EQ(PixelAt(*Bitmap, 50 + 13, 50 - 7), kBlue);
    EXPECT_EQ(PixelAt(*Bitmap, 50 + 13, 50 - 20), kBlue);
    EXPECT_EQ(AlphaAt(*Bitmap, 50 + 7, 50 - 20), 0);   // under the turned object
    EXPECT_EQ(AlphaAt(*Bitmap, 50 + 20, 50 + 5), 0);   // where the unturned one would be
    EXPECT_EQ(AlphaAt(*Bitmap, 50 + 13, 50 - 28), 0);  // beyond the shadow
}

TEST(PathEffects, SoftAngledShadowIsBlurredAroundTheHardOne)
{
    const TGPGraphicsPath Box = RectPath(40, 40, 100, 50);
    // The shadow covers x 70..170, y 70..120.
    auto Soft = Render(200, 200, [&](TMyGraphics& G) { DrawAngledShadow(G, Box, 0, 30, kBlue, sdBottomRight, true); });
    auto Hard = Render(200, 200, [&](TMyGraphics& G) { DrawAngledShadow(G, Box, 0, 30, kBlue, sdBottomRight, false); });
    // Inside the visible part far from its edges both are (nearly) solid.
    EXPECT_EQ(AlphaAt(*Hard, 110, 105), 255);
    EXPECT_GT(AlphaAt(*Soft, 110, 105), 200);
    EXPECT_EQ(PixelAt(*Soft, 110, 105) & 0xFFFFFF, kBlue & 0xFFFFFF);
    // Just beyond the hard edge the soft shadow still shows, fainter.
    EXPECT_EQ(AlphaAt(*Hard, 110, 122), 0);
    EXPECT_GT(AlphaAt(*Soft, 110, 122), 0);
    EXPECT_LT(AlphaAt(*Soft, 110, 122), AlphaAt(*Soft, 110, 105));
    // Inside the object neither paints.
    EXPECT_EQ(AlphaAt(*Soft, 90, 70), 0);
    EXPECT_EQ(AlphaAt(*Soft, 170, 170), 0);
}

TEST(PathEffects, OuterContoursLeaveOutFiguresInsideTheirPredecessor)
{
    TGPGraphicsPath Ring;
    Ring.AddRectangle(TGPRectF{0, 0, 40, 40});
    Ring.AddRectangle(TGPRectF{10, 10, 20, 20});
    Ring.SetMarker();
    Ring.AddRectangle(TGPRectF{100, 0, 10, 10});  // first of its section
    Ring.AddRectangle(TGPRectF{120, 0, 10, 10});  // beside its predecessor
    Ring.AddRectangle(TGPRectF{122, 2, 5, 5});    // inside its predecessor
    TGPGraphicsPath Outer;
    Render(1, 1, [&](TMyGraphics& G) { GetOuterContours(G, Ring, Outer); });
    ASSERT_EQ(Outer.GetPointCount(), 12);
    std::vector<TGPPointF> Points(12);
    Outer.GetPathPoints(Points.data(), 12);
    EXPECT_EQ(Points[0], (TGPPointF{0, 0}));
    EXPECT_EQ(Points[4], (TGPPointF{100, 0}));
    EXPECT_EQ(Points[8], (TGPPointF{120, 0}));
}

TEST(PathEffects, OversizedPathGrowsTheShapeByHalfThePen)
{
    const TGPGraphicsPath Square = RectPath(20, 20, 20, 20);
    auto Bitmap = Render(60, 60, [&](TMyGraphics& G) { DrawOversizedPath(G, Square, kBlue, 10, true, false); });
    EXPECT_EQ(PixelAt(*Bitmap, 30, 30), kBlue);
    EXPECT_EQ(PixelAt(*Bitmap, 30, 17), kBlue);
    EXPECT_EQ(AlphaAt(*Bitmap, 30, 12), 0);
}

// Sizes no editor sets, as damaged data would bring them: nothing is
// painted, and the effects neither loop nor allocate that far.
TEST(PathEffects, SizesBeyondAnyEditorPaintNothing)
{
    constexpr float Inf = std::numeric_limits<float>::infinity();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    const TGPGraphicsPath Square = RectPath(10, 10, 20, 20);
    const std::function<void(TMyGraphics&)> effects[] = {
        [&](TMyGraphics& G) { DrawExtrusion(G, Square, kBlue, 16777216, true, sdBottomRight); },
        [&](TMyGraphics& G) { DrawExtrusion(G, Square, kBlue, 1e9f, false, sdTopLeft); },
        [&](TMyGraphics& G) { DrawExtrusion(G, Square, kBlue, NaN, false, sdTopLeft); },
        [&](TMyGraphics& G) { DrawGlowPath(G, Square, kBlue, Inf); },
        [&](TMyGraphics& G) { DrawGlowPath(G, Square, kBlue, 1e9f); },
        [&](TMyGraphics& G) { DrawPathShadow(G, Square, Inf, Inf, true, kBlue); },
        [&](TMyGraphics& G) { DrawPathShadow(G, Square, 1e9f, -1e9f, true, kBlue); },
        [&](TMyGraphics& G) { DrawAngledShadow(G, Square, 0, Inf, kBlue, sdBottomRight, true); },
        [&](TMyGraphics& G) { DrawSoftEdgeOutline(G, Square, kBlue, 1e9f, 0.2f, true); },
        [&](TMyGraphics& G) { DrawGlowingOutline(G, Square, kBlue, kBlue, 1, NaN, true); },
        [&](TMyGraphics& G) { DrawDoubleOutline(G, Square, kBlue, kBlue, Inf, 1, true); },
        [&](TMyGraphics& G) { DrawOversizedPath(G, Square, kBlue, Inf, true, false); },
        [&](TMyGraphics& G) {
            DrawBackgroundShape(G, TGPRectF{0, 0, 40, 40}, TGPRectF{-5, -5, 10, 10}, kBlue, Inf, 2, 0, sfRectangle, 0);
        },
        [&](TMyGraphics& G) {
            DrawBackgroundShape(G, TGPRectF{0, 0, 1e7f, 1e7f}, TGPRectF{-5, -5, 10, 10}, kBlue, 2, 2, 0, sfRectangle, 0);
        },
    };
    for (size_t k = 0; k < std::size(effects); ++k)
        EXPECT_TRUE(AllTransparent(*Render(40, 40, effects[k]))) << k;
}

TEST(PathEffects, PetalPathHasItsTwoBeziers)
{
    TGPGraphicsPath Petal;
    AddPetalPath(TGPRectF{0, 0, 60, 120}, TGPPointF{0, 0}, 0, Petal);
    ASSERT_EQ(Petal.GetPointCount(), 7);
    std::vector<TGPPointF> Points(7);
    Petal.GetPathPoints(Points.data(), 7);
    const std::vector<TGPPointF> Expected{{30, 0}, {-10, 60}, {-10, 60}, {30, 120}, {70, 150}, {70, -30}, {30, 0}};
    EXPECT_EQ(Points, Expected);
    std::vector<uint8_t> Types(7);
    Petal.GetPathTypes(Types.data(), 7);
    EXPECT_EQ(Types[0], PathPointTypeStart);
    EXPECT_EQ(Types[6] & PathPointTypeCloseSubpath, PathPointTypeCloseSubpath);

    TGPGraphicsPath Turned;
    AddPetalPath(TGPRectF{0, 0, 60, 120}, TGPPointF{30, 60}, float(std::numbers::pi / 2), Turned);
    Turned.GetPathPoints(Points.data(), 7);
    // (30, 0) turned a quarter clockwise about (30, 60) lies at (90, 60).
    EXPECT_NEAR(Points[0].X, 90, 1e-4);
    EXPECT_NEAR(Points[0].Y, 60, 1e-4);
}

TEST(PathEffects, BackgroundRectangleFillsTheShapeGrownByTheMargins)
{
    // ShapeRect is relative to the centre of DestRect, here (127, 63.5).
    auto Bitmap = Render(300, 200, [&](TMyGraphics& G) {
        DrawBackgroundShape(G, TGPRectF{0, 0, 254, 127}, TGPRectF{-50, -25, 100, 50}, kBlue, 10, 5, 0, sfRectangle, 0);
    });
    EXPECT_EQ(PixelAt(*Bitmap, 127, 63), kBlue);
    EXPECT_EQ(PixelAt(*Bitmap, 127 - 57, 63), kBlue);
    EXPECT_EQ(PixelAt(*Bitmap, 127, 63 + 27), kBlue);
    EXPECT_EQ(AlphaAt(*Bitmap, 127 - 63, 63), 0);
    EXPECT_EQ(AlphaAt(*Bitmap, 127, 63 + 33), 0);
}

TEST(PathEffects, BackgroundHexagonGrowsSidewaysAndCutsItsCorners)
{
    auto Bitmap = Render(300, 200, [&](TMyGraphics& G) {
        DrawBackgroundShape(G, TGPRectF{0, 0, 254, 127}, TGPRectF{-50, -25, 100, 50}, kBlue, 0, 0, 0, sfHexagon, 0.5f);
    });
    // k = 25 / 2 = 12.5: tips at x = 127 - 62.5 and 127 + 62.5.
    EXPECT_EQ(PixelAt(*Bitmap, 127 - 58, 63), kBlue);
    EXPECT_EQ(AlphaAt(*Bitmap, 127 - 60, 41), 0);
    EXPECT_EQ(PixelAt(*Bitmap, 127, 63 - 20), kBlue);
}

TEST(PathEffects, SoftBackgroundFadesToTheEdges)
{
    auto Bitmap = Render(300, 200, [&](TMyGraphics& G) {
        DrawBackgroundShape(G, TGPRectF{0, 0, 254, 127}, TGPRectF{-80, -40, 160, 80}, kBlue, 0, 0, 20, sfRectangle, 0);
    });
    // Solid middle at 0.9 of the colour's alpha, transparent towards the edge.
    EXPECT_NEAR(AlphaAt(*Bitmap, 127, 63), 230, 3);
    EXPECT_LT(AlphaAt(*Bitmap, 127 - 78, 63), 60);
    EXPECT_GT(AlphaAt(*Bitmap, 127 - 70, 63), AlphaAt(*Bitmap, 127 - 78, 63));
}

}  // namespace
