#include "decoration/fill_kinds.h"
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_rays.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;

void SetOneColour(TPatternFill& Fill, ARGB Color)
{
    Fill.SetFillType(pftMultiColor);
    while (Fill.ColorCount() > 0)
        Fill.DeleteColor(0);
    Fill.AddColor(Color);
}

// Red rays without outlines, a green disc when it has a size.
std::unique_ptr<TPatternRays> PlainRays()
{
    auto Rays = std::make_unique<TPatternRays>();
    SetOneColour(Rays->RayFill(), Red);
    SetOneColour(Rays->InnerFill(), Green);
    Rays->RayLine().SetUsed(false);
    Rays->InnerLine().SetUsed(false);
    return Rays;
}

std::unique_ptr<TGPBitmap> Paint(TPatternRays& Rays)
{
    return Render(2000, 1000, [&](TMyGraphics& G) { Rays.Draw(G, MakeRectF(0, 0, 2000, 1000)); });
}

TEST(PatternRays, WedgesBetweenStartCircleAndEdge)
{
    auto Rays = PlainRays();
    const auto B = Paint(*Rays);
    struct Probe {
        int X, Y;
        bool Filled;
    } Probes[] = {
        {1400, 500, true},    // ray 0 points right
        {1395, 563, false},   // between rays 0 and 1
        {1010, 500, false},   // inside the start circle, r0 = 50
        {1100, 500, true},
        {1999, 500, true},    // to the edge
        {1000, 100, true},    // ray 15 points up
    };
    for (const Probe& P : Probes)
        EXPECT_EQ(PixelAt(*B, P.X, P.Y) == Red, P.Filled) << P.X << "," << P.Y;
}

TEST(PatternRays, FarCornerAndFixedLength)
{
    // Wedges that fill their whole step, so a probe shows the ray length.
    auto Rays = PlainRays();
    Rays->SetRayRelWidth(1);
    Rays->SetCenterH(0.2f);
    Rays->SetCenterV(0.9f);
    // From (400, 900) the top-right corner is 1835.8 away, the bottom-right
    // one only 1603.1.
    EXPECT_EQ(PixelAt(*Paint(*Rays), 1990, 10), Red);

    Rays->SetRayAutoLen(false);
    Rays->SetRayEnd(1.5f);  // 1.5 * 1000 / 2 = 750
    const auto B = Paint(*Rays);
    EXPECT_EQ(PixelAt(*B, 1100, 900), Red);   // 700 from the centre
    EXPECT_EQ(PixelAt(*B, 1200, 900), 0u);    // 800
}

TEST(PatternRays, BordersPassTheCorner)
{
    // Ten rays: ray 1 spans 22.5 to 49.5 degrees and leaves through the
    // right side and the bottom; its outline runs through the corner.
    auto Rays = PlainRays();
    Rays->SetRays(10);
    Rays->RayFill().SetFillType(pftNone);
    Rays->RayLine().SetUsed(true);
    Rays->RayLine().SetWidth(10);
    const auto B = Paint(*Rays);
    EXPECT_GT(AlphaAt(*B, 1997, 997), 0);
    EXPECT_EQ(AlphaAt(*B, 1900, 960), 0);
}

TEST(PatternRays, CountsAndBars)
{
    struct Case {
        int32_t Rays;
        bool AsLine;
        bool RayPainted;
    } Cases[] = {{0, false, false}, {-5, false, false}, {10001, false, false}, {20, true, true}};
    for (const Case& C : Cases) {
        auto Rays = PlainRays();
        Rays->SetRays(C.Rays);
        Rays->SetRayAsLine(C.AsLine);
        Rays->SetInnerSize(0.2f);
        const auto B = Paint(*Rays);
        EXPECT_EQ(PixelAt(*B, 1000, 500), Green) << C.Rays;
        EXPECT_EQ(PixelAt(*B, 1400, 500) == Red, C.RayPainted) << C.Rays;
    }
    // A bar is RayAbsWidth wide whatever the angular step.
    auto Rays = PlainRays();
    Rays->SetRayAsLine(true);
    const auto B = Paint(*Rays);
    EXPECT_EQ(PixelAt(*B, 1800, 502), Red);
    EXPECT_EQ(PixelAt(*B, 1800, 510), 0u);
}

TEST(PatternRays, MaskPaintsOverlapsOnce)
{
    auto Rays = PlainRays();
    Rays->SetInnerSize(0.2f);
    TFillBlending Half(0x80FF0000);
    const auto B = Render(2000, 1000, [&](TMyGraphics& G) { Rays->Draw(G, MakeRectF(0, 0, 2000, 1000), Half); });
    EXPECT_EQ(AlphaAt(*B, 1075, 500), 0x80);  // disc and ray 0
    EXPECT_EQ(AlphaAt(*B, 1000, 500), 0x80);  // disc
    EXPECT_EQ(AlphaAt(*B, 1400, 500), 0x80);  // ray
    EXPECT_EQ(AlphaAt(*B, 1395, 563), 0);
}

TEST(PatternRays, RecordCopyAndFactory)
{
    InitPatternKinds();
    TPatternRays Rays;
    Rays.SetRays(33);
    Rays.SetCenterH(0.25f);
    Rays.SetRayPeaked(true);
    Rays.InnerLine().SetColor(0xFF010203);
    Rays.RayLine().SetColor(0xFF040506);
    const QByteArray Data = Written([&](TWriter& W) { Rays.Write(W); });
    TPatternPtr Back;
    EXPECT_EQ(ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); }), Data.size());
    ASSERT_EQ(Back->PatternType(), ptRays);
    EXPECT_EQ(Written([&](TWriter& W) { Back->Write(W); }), Data);
    EXPECT_EQ(Written([&](TWriter& W) { Rays.Clone()->Write(W); }), Data);
    EXPECT_THROW(ReadFrom(Data.left(Data.size() - 3), [&](TReader& R) { TPatternBasic::Load(R); }), EReadError);
    DonePatternKinds();
}

}  // namespace
