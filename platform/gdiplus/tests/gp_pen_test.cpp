#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_pen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

struct Canvas {
    Canvas() : Bitmap(100, 100) {}
    bool Painted(int x, int y) const
    {
        ARGB c = 0;
        Bitmap.GetPixel(x, y, c);
        return ColorAlpha(c) != 0;
    }
    ARGB At(int x, int y) const
    {
        ARGB c = 0;
        Bitmap.GetPixel(x, y, c);
        return c;
    }

    TGPBitmap Bitmap;
    TGPGraphics G{&Bitmap};
};

}  // namespace

TEST(PenTest, InsetAlignmentStrokesInsideClosedFigures)
{
    TGPPen pen(kRed, 6);
    Canvas centre;
    centre.G.DrawRectangle(&pen, 20, 20, 60, 60);
    EXPECT_TRUE(centre.Painted(18, 50));
    EXPECT_TRUE(centre.Painted(21, 50));

    pen.SetAlignment(PenAlignmentInset);
    Canvas inset;
    inset.G.DrawRectangle(&pen, 20, 20, 60, 60);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(inset.Painted(19, i)) << i;
        EXPECT_FALSE(inset.Painted(80, i)) << i;
        EXPECT_FALSE(inset.Painted(i, 19)) << i;
        EXPECT_FALSE(inset.Painted(i, 80)) << i;
    }
    EXPECT_TRUE(inset.Painted(20, 50));
    EXPECT_TRUE(inset.Painted(25, 50));
    EXPECT_FALSE(inset.Painted(26, 50));
}

TEST(PenTest, CompoundArrayDrawsBandsWithAGap)
{
    TGPPen pen(kRed, 10);
    const float bands[] = {0, 0.3f, 0.7f, 1};
    EXPECT_EQ(pen.SetCompoundArray(bands, 4), Ok);
    EXPECT_EQ(pen.GetCompoundArrayCount(), 4);
    Canvas c;
    EXPECT_EQ(c.G.DrawLine(&pen, 10, 50, 90, 50), Ok);
    // 10 wide around y = 50: bands 45..48 and 52..55, a gap between.
    for (int y : {45, 46, 47, 52, 53, 54})
        EXPECT_TRUE(c.Painted(50, y)) << y;
    for (int y : {43, 49, 50, 56})
        EXPECT_FALSE(c.Painted(50, y)) << y;

    // Bands around a closed figure follow every side.
    Canvas r;
    r.G.DrawRectangle(&pen, 20, 20, 60, 60);
    EXPECT_TRUE(r.Painted(16, 50));
    EXPECT_FALSE(r.Painted(20, 50));
    EXPECT_TRUE(r.Painted(23, 50));
    EXPECT_TRUE(r.Painted(50, 84));
    EXPECT_FALSE(r.Painted(50, 80));

    // An inset pen's bands run inwards from the figure's edge.
    pen.SetAlignment(PenAlignmentInset);
    Canvas in;
    in.G.DrawRectangle(&pen, 20, 20, 60, 60);
    for (int x : {20, 22, 27, 29})
        EXPECT_TRUE(in.Painted(x, 50)) << x;
    for (int x : {18, 19, 24, 25, 31})
        EXPECT_FALSE(in.Painted(x, 50)) << x;

    const float odd[] = {0, 0.5f, 1};
    EXPECT_EQ(pen.SetCompoundArray(odd, 3), InvalidParameter);
    const float descending[] = {0.5f, 0.2f};
    EXPECT_EQ(pen.SetCompoundArray(descending, 2), InvalidParameter);
}

TEST(PenTest, CompoundBandsFollowTheDashesOfTheWholePen)
{
    // Width 10, dashes and gaps of two widths: 10..30 drawn, 30..50 free.
    TGPPen pen(kRed, 10);
    const float dashes[] = {2, 2};
    pen.SetDashPattern(dashes, 2);
    const float bands[] = {0.4f, 0.6f};
    pen.SetCompoundArray(bands, 2);
    Canvas c;
    EXPECT_EQ(c.G.DrawLine(&pen, 10, 50, 90, 50), Ok);
    for (int x : {12, 28, 52, 68})
        EXPECT_TRUE(c.Painted(x, 50)) << x;
    for (int x : {32, 48, 72, 88})
        EXPECT_FALSE(c.Painted(x, 50)) << x;
    EXPECT_FALSE(c.Painted(20, 46));
}

TEST(PenTest, BrushPensCloneDeeplyAndPaintWithTheBrush)
{
    const TGPLinearGradientBrush gradient(TGPPointF{0, 0}, TGPPointF{100, 0}, kRed, kBlue);
    TGPPen pen(gradient, 10);
    EXPECT_EQ(pen.GetPenType(), PenTypeLinearGradient);
    std::unique_ptr<TGPPen> copy = pen.Clone();
    pen.SetColor(kRed);
    EXPECT_EQ(pen.GetPenType(), PenTypeSolidColor);
    EXPECT_EQ(copy->GetPenType(), PenTypeLinearGradient);
    ASSERT_NE(copy->Brush(), nullptr);
    EXPECT_NE(copy->Brush(), &gradient);

    Canvas c;
    c.G.DrawLine(copy.get(), 0, 50, 100, 50);
    EXPECT_GT(ColorRed(c.At(5, 50)), 200);
    EXPECT_GT(ColorBlue(c.At(95, 50)), 200);

    const TGPSolidBrush solid(kBlue);
    pen.SetBrush(solid);
    EXPECT_EQ(pen.GetPenType(), PenTypeSolidColor);
    EXPECT_EQ(pen.GetColor(), kBlue);
}

TEST(PenTest, ThinPensPaintOneDevicePixelAndDashesLeaveGaps)
{
    Canvas c;
    const TGPPen hair(kRed, 0);
    c.G.ScaleTransform(0.1f, 0.1f);
    c.G.DrawLine(&hair, 0, 105, 1000, 105);
    int rows = 0;
    for (int y = 5; y < 16; ++y)
        rows += c.Painted(50, y);
    EXPECT_EQ(rows, 1);

    Canvas d;
    TGPPen dashed(kRed, 2);
    dashed.SetDashStyle(DashStyleDash);
    d.G.DrawLine(&dashed, 0, 50, 100, 50);
    // Dashes of 3 pen widths, gaps of one: 6 painted, 2 free.
    EXPECT_TRUE(d.Painted(1, 50));
    EXPECT_TRUE(d.Painted(5, 50));
    EXPECT_FALSE(d.Painted(7, 50));
    EXPECT_TRUE(d.Painted(9, 50));

    TGPPen pen(kRed, 4);
    EXPECT_EQ(pen.ScaleTransform(2, 1), Ok);
    EXPECT_EQ(pen.ScaleTransform(0, 1), InvalidParameter);
    EXPECT_FLOAT_EQ(pen.GetTransform().GetElements()[0], 2);
}

TEST(PenTest, CapsShapeTheEndsOfOpenLines)
{
    // Flat, square and round ends of a 6 wide line from x = 20 to 60;
    // probes past the end, and beside the line near the end.
    struct Case {
        LineCap Cap;
        bool PastEnd, PastCorner, BesideEnd;
    };
    const Case cases[] = {
        {LineCapFlat, false, false, false},          {LineCapSquare, true, true, false},
        {LineCapRound, true, false, false},          {LineCapTriangle, true, false, false},
        {LineCapArrowAnchor, false, false, false},   {LineCapSquareAnchor, true, true, true},
        {LineCapRoundAnchor, true, true, true},      {LineCapDiamondAnchor, true, true, true},
    };
    for (const Case& k : cases) {
        TGPPen pen(kRed, 6);
        pen.SetEndCap(k.Cap);
        Canvas c;
        c.G.DrawLine(&pen, 20, 50, 60, 50);
        EXPECT_TRUE(c.Painted(40, 50)) << k.Cap;
        EXPECT_EQ(c.Painted(61, 50), k.PastEnd) << k.Cap;
        EXPECT_EQ(c.Painted(61, 47), k.PastCorner) << k.Cap;
        EXPECT_EQ(c.Painted(59, 45), k.BesideEnd) << k.Cap;
        EXPECT_FALSE(c.Painted(18, 50)) << k.Cap;
    }
    // The arrow's tip is the end point; it is wider than the pen behind it.
    TGPPen arrow(kRed, 6);
    arrow.SetStartCap(LineCapArrowAnchor);
    Canvas c;
    c.G.DrawLine(&arrow, 60, 50, 20, 50);
    EXPECT_TRUE(c.Painted(50, 45));
    EXPECT_FALSE(c.Painted(50, 43));
    EXPECT_FALSE(c.Painted(61, 50));
}

TEST(PenTest, TriangleDashCapsPointEveryDash)
{
    TGPPen pen(kRed, 4);
    const float pattern[] = {4, 2};
    pen.SetDashPattern(pattern, 2);
    pen.SetDashCap(DashCapTriangle);
    EXPECT_EQ(pen.GetDashStyle(), DashStyleCustom);
    Canvas c;
    EXPECT_EQ(c.G.DrawLine(&pen, 10, 50, 90, 50), Ok);
    // Dashes 16 long from x = 10, 26 and 42, gaps of 8; each end grows a
    // triangle 2 long: full width inside, a point into the gap.
    EXPECT_TRUE(c.Painted(20, 48));
    EXPECT_TRUE(c.Painted(26, 50));
    EXPECT_FALSE(c.Painted(27, 48));
    EXPECT_FALSE(c.Painted(30, 50));
    EXPECT_TRUE(c.Painted(34, 50));
    EXPECT_TRUE(c.Painted(45, 48));
}

TEST(PenTest, DashesShowUntilALineWouldHoldTooManyOfThem)
{
    // Lines along the pixel row 50 from x = 0 with a point every 10 pixels
    // (no single segment that Qt's dasher would stroke solid by itself): one
    // as long as the canvas is wide shows its dashes and gaps; one that runs
    // on far beyond it, for one and a half times MostDashes of its dashes,
    // is drawn solid. A hairline's dots are one device pixel long; triangle
    // caps point 2 into gaps of 12.
    const float dots[] = {1, 1}, triangles[] = {1, 3};
    struct Case {
        const char* Name;
        float Width;
        const float* Pattern;
        DashCap Cap;
        int InDash, InGap;
    };
    const Case cases[] = {
        {"hairline dots", 0, dots, DashCapFlat, 2, 1},
        {"triangle caps", 4, triangles, DashCapTriangle, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGPPen pen(kRed, c.Width);
        pen.SetDashPattern(c.Pattern, 2);
        pen.SetDashCap(c.Cap);
        const float period = (c.Pattern[0] + c.Pattern[1]) * std::max(c.Width, 1.0f);
        for (const float length : {100.0f, 1.5f * float(MostDashes) * period}) {
            SCOPED_TRACE(length);
            std::vector<TGPPointF> points;
            for (float x = 0; x < length; x += 10)
                points.push_back({x, 50.5f});
            points.push_back({length, 50.5f});
            Canvas canvas;
            ASSERT_EQ(canvas.G.DrawLines(&pen, points.data(), int(points.size())), Ok);
            EXPECT_TRUE(canvas.Painted(c.InDash, 50));
            EXPECT_EQ(canvas.Painted(c.InGap, 50), length > 100);
            EXPECT_FALSE(canvas.Painted(c.InGap, 44));
        }
    }
}

TEST(PenTest, ColourPensAndBrushPensCoverTheSameOutline)
{
    // Colour pens are stroked by the painter, brush pens through widening;
    // both must give the same joins, caps and dashes.
    TGPBitmap red(1, 1);
    red.SetPixel(0, 0, kRed);
    const TGPTextureBrush texture(&red);
    const TGPPointF vee[] = {{10, 20}, {50, 80}, {90, 20}};
    for (LineJoin join : {LineJoinMiter, LineJoinBevel, LineJoinRound, LineJoinMiterClipped})
        for (DashStyle dash : {DashStyleSolid, DashStyleDashDot}) {
            TGPPen colour(kRed, 8);
            colour.SetLineJoin(join);
            colour.SetDashStyle(dash);
            colour.SetLineCap(LineCapSquare, LineCapSquare, DashCapRound);
            TGPPen brush(colour);
            brush.SetBrush(texture);
            Canvas a, b;
            a.G.DrawLines(&colour, vee, 3);
            b.G.DrawLines(&brush, vee, 3);
            int onlyA = 0, onlyB = 0, both = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    const bool pa = a.Painted(x, y), pb = b.Painted(x, y);
                    onlyA += pa && !pb;
                    onlyB += pb && !pa;
                    both += pa && pb;
                }
            EXPECT_GT(both, 500) << join << "," << dash;
            EXPECT_LT(onlyA + onlyB, both / 50) << join << "," << dash;
        }
}
