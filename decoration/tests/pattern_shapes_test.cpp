/*
 * Tests two patterns, one that repeats a catalogue shape at each point of a staggered grid and one
 * built from rhombi. The checks cover defaults, grid centres, turning a motif about its centre,
 * colour blends from the centre to the outline, star and tumbling-block layouts, and record round
 * trips and deep copies. The fixture registers the catalogue forms and the pattern kinds before
 * each test, so TPatternBasic::Load can rebuild a pattern from its kind. Each test renders into a
 * bitmap and checks single pixels with ExpectProbes.
 */
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_shapes.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"
#include "shapes/catalogue/catalogue_registry.h"
#include "shapes/ext_polygons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB Blue = 0xFF0000FF;

// Switches the fill to multi-colour and deletes index 0 until the list is empty, so the given
// colours become the whole list. An empty list leaves the fill with no colour, which the blend
// test uses.
void SetColours(TPatternFill& Fill, std::initializer_list<ARGB> Colors)
{
    Fill.SetFillType(pftMultiColor);
    while (Fill.ColorCount() > 0)
        Fill.DeleteColor(0);
    for (const ARGB C : Colors)
        Fill.AddColor(C);
}

// Each test runs between InitPatternKinds and DonePatternKinds, so every test starts with the
// kinds registered and releases them afterwards.
class PatternShapes : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterCatalogueForms();
        InitPatternKinds();
    }
    void TearDown() override { DonePatternKinds(); }
};

struct TProbe {
    float X, Y;
    // A zero here means the probe checks only that the pixel's alpha is zero; the colour channels
    // are not compared.
    ARGB Expected;  // 0: nothing painted
};

// Probe coordinates are floored to a pixel index, so 0.5f reaches row 0, the outermost row. Tol
// goes to ColourNear only for non-zero expectations, which lets blended pixels pass.
void ExpectProbes(const TGPBitmap& Page, std::initializer_list<TProbe> Probes, int Tol = 0)
{
    for (const TProbe& P : Probes) {
        const ARGB Pixel = PixelAt(Page, int(std::floor(P.X)), int(std::floor(P.Y)));
        if (P.Expected == 0)
            EXPECT_EQ(Pixel >> 24, 0u) << P.X << "," << P.Y;
        else
            EXPECT_TRUE(ColourNear(Pixel, P.Expected, Tol)) << P.X << "," << P.Y << ": " << std::hex << Pixel;
    }
}

TGPRectF Bounds(const TGPGraphicsPath& Path)
{
    TGPRectF R;
    Path.GetBounds(R);
    return R;
}

}  // namespace

// The centres seen here (45, 45) then (195, 45), and (-30, 120) then (120, 120), show rows 75
// apart, neighbours 150 apart, and the second row shifted back by 75, since 45 - 75 = -30.
TEST_F(PatternShapes, NewShapesPatternRepeatsHeartsInAStaggeredGrid)
{
    TPatternShapes Shapes;
    EXPECT_EQ(Shapes.PatternType(), ptShapes);
    EXPECT_TRUE(Shapes.CanPatternFill());
    EXPECT_EQ(Shapes.ShapeForm(), esfHerz01);
    EXPECT_EQ(Shapes.Width(), 70);
    EXPECT_EQ(Shapes.Height(), 70);
    EXPECT_TRUE(Shapes.Stagger());
    EXPECT_EQ(Shapes.Fill().BlendInfo().Fill(), bfToOuter);
    EXPECT_EQ(Shapes.Line().Color(), 0xFFB22222u);
    EXPECT_TRUE(Shapes.Line().Used());

    std::vector<TGPPointF> Centers;
    // Centres are collected in call order, and the indices below rely on it running row by row,
    // left to right.
    Shapes.ForEachCenter(MakeRectF(0, 0, 200, 150), [&](const TGPPointF& C) { Centers.push_back(C); });
    ASSERT_GE(Centers.size(), 4u);
    EXPECT_EQ(Centers[0].X, 45);
    EXPECT_EQ(Centers[0].Y, 45);
    EXPECT_EQ(Centers[1].X, 195);
    EXPECT_EQ(Centers[2].X, -30);
    EXPECT_EQ(Centers[2].Y, 120);
    EXPECT_EQ(Centers[3].X, 120);

    Shapes.Line().SetUsed(false);
    SetColours(Shapes.Fill(), {Red});
    const auto Page = Render(240, 160, [&](TMyGraphics& G) { Shapes.Draw(G, MakeRectF(0, 0, 240, 160)); });
    // (120, 45) lies between the two hearts of the first row and stays empty. (120, 120) is a
    // heart of the shifted second row.
    ExpectProbes(*Page, {{45, 45, Red}, {195, 45, Red}, {120, 120, Red}, {120, 45, 0}});
}

// A 70 x 40 motif makes the effect of the turn visible: turned by 90 degrees, its bounds swap
// width and height while the bounding-box centre stays at (45, 45).
TEST_F(PatternShapes, AngleTurnsEachMotifAboutItsCentre)
{
    TPatternShapes Shapes;
    Shapes.SetWidth(70);
    Shapes.SetHeight(40);
    TGPGraphicsPath Upright;
    Shapes.AddElementPath({45, 45}, Upright);
    Shapes.SetAngle(90);
    TGPGraphicsPath Turned;
    Shapes.AddElementPath({45, 45}, Turned);
    const TGPRectF A = Bounds(Upright), B = Bounds(Turned);
    EXPECT_NEAR(B.Width, A.Height, 0.01);
    EXPECT_NEAR(B.Height, A.Width, 0.01);
    EXPECT_NEAR(B.X + B.Width / 2, A.X + A.Width / 2, 0.01);
    EXPECT_NEAR(B.Y + B.Height / 2, A.Y + A.Height / 2, 0.01);
    // Clockwise: the heart's tip, its lowest point, turns to the left.
    const auto Lowest = std::max_element(Upright.Points().begin(), Upright.Points().end(),
                                         [](const TGPPointF& P, const TGPPointF& Q) { return P.Y < Q.Y; });
    const auto Leftmost = std::min_element(Turned.Points().begin(), Turned.Points().end(),
                                           [](const TGPPointF& P, const TGPPointF& Q) { return P.X < Q.X; });
    // A clockwise quarter turn about (45, 45) in y-down coordinates maps (x, y) to (45 - (y - 45),
    // 45 + (x - 45)), so the upright motif's lowest point becomes the turned motif's leftmost
    // point.
    EXPECT_NEAR(Leftmost->X, 45 - (Lowest->Y - 45), 0.01);
    EXPECT_NEAR(Leftmost->Y, 45 + (Lowest->X - 45), 0.01);
    // The grid does not turn.
    std::vector<TGPPointF> Centers;
    Shapes.ForEachCenter(MakeRectF(0, 0, 100, 60), [&](const TGPPointF& C) { Centers.push_back(C); });
    ASSERT_FALSE(Centers.empty());
    // The first centre is 10 plus half the unturned size: 10 + 35 = 45 across and 10 + 20 = 30
    // down. This matches the OffsetX of 10 that is read back later.
    EXPECT_EQ(Centers[0].X, 45);
    EXPECT_EQ(Centers[0].Y, 30);
}

// Zero offsets with DeltaX 100 put one 100 x 100 square, centred at (50, 50), over the whole page.
// (50, 25) and (75, 50) lie 25 from the centre, half way to the outline, so they should show the
// middle colour. Reverse swaps the first and last colours.
TEST_F(PatternShapes, CentreBlendRunsFromTheCentreToTheOutline)
{
    struct TCase {
        bool Reverse;
        ARGB Centre, Half, Edge;
    } Cases[] = {{false, Red, Green, Blue}, {true, Blue, Green, Red}};
    for (const TCase& Case : Cases) {
        TPatternShapes Square;
        Square.SetShapeForm(esfRectangle);
        Square.SetWidth(100);
        Square.SetHeight(100);
        Square.SetOffsetX(0);
        Square.SetOffsetY(0);
        Square.SetDeltaX(100);
        Square.Line().SetUsed(false);
        Square.SetBlendCenter(true);
        Square.SetBlendReverse(Case.Reverse);
        SetColours(Square.Fill(), {Red, Green, Blue});
        const auto Page = Render(100, 100, [&](TMyGraphics& G) { Square.Draw(G, MakeRectF(0, 0, 100, 100)); });
        // Tolerance 24 allows for the interpolation of the blend and for the probe at the edge
        // row.
        ExpectProbes(*Page, {{50, 50, Case.Centre}, {50, 25, Case.Half}, {75, 50, Case.Half}, {50, 0.5f, Case.Edge}},
                     24);
    }

    // One colour fills solid; none paints nothing.
    TPatternShapes One;
    // The default heart is centred at (45, 45) on this 90 x 90 page, and (45, 60) also lies inside
    // it.
    One.SetBlendCenter(true);
    One.Line().SetUsed(false);
    SetColours(One.Fill(), {Red});
    const auto Solid = Render(90, 90, [&](TMyGraphics& G) { One.Draw(G, MakeRectF(0, 0, 90, 90)); });
    ExpectProbes(*Solid, {{45, 45, Red}, {45, 60, Red}});
    SetColours(One.Fill(), {});
    const auto Empty = Render(90, 90, [&](TMyGraphics& G) { One.Draw(G, MakeRectF(0, 0, 90, 90)); });
    EXPECT_TRUE(AllTransparent(*Empty));
}

TEST_F(PatternShapes, DiamondStarsAndTheirBounds)
{
    // ElementBounds is twice Groesse: 100 gives 200, and 80 gives 160 on each side.
    TPatternRauten Rauten;
    EXPECT_EQ(Rauten.PatternType(), ptRauten);
    EXPECT_EQ(Rauten.ElementBounds().Width, 200);
    Rauten.SetGroesse(80);
    EXPECT_EQ(Rauten.ElementBounds().Width, 160);
    EXPECT_EQ(Rauten.ElementBounds().Height, 160);
    Rauten.SetGroesse(100);

    Rauten.SetStars(true);
    Rauten.Line().SetUsed(false);
    SetColours(Rauten.Fill(), {Red});
    const auto Page = Render(200, 200, [&](TMyGraphics& G) { Rauten.Draw(G, MakeRectF(0, 0, 200, 200)); });
    const double S = std::sin(std::numbers::pi / 6), C = std::cos(std::numbers::pi / 6);
    // The third probe lies 80 from the centre, 30 degrees off vertical at about (140, 30.7),
    // between two star rays, so it is expected to be empty.
    ExpectProbes(*Page, {{100, 50, Red}, {100, 5, Red}, {float(100 + 80 * S), float(100 - 80 * C), 0}});

    // Below three rhombi, or without length, nothing is drawn.
    for (const auto& [Anzahl, Groesse] : {std::pair{2, 100.0f}, {0, 100.0f}, {6, 0.0f}, {6, -5.0f}}) {
        Rauten.SetAnzahl(Anzahl);
        Rauten.SetGroesse(Groesse);
        const auto None = Render(60, 60, [&](TMyGraphics& G) { Rauten.Draw(G, MakeRectF(0, 0, 60, 60)); });
        EXPECT_TRUE(AllTransparent(*None)) << Anzahl << " " << Groesse;
    }
}

// With three colours each face of a block takes its own colour. The probes sit inside faces of
// neighbouring blocks, so they check that the colour order repeats across the lattice.
TEST_F(PatternShapes, TumblingBlocksGiveEachFaceItsColour)
{
    TPatternRauten Blocks;
    Blocks.Line().SetUsed(false);
    SetColours(Blocks.Fill(), {Red, Green, Blue});
    const auto Page = Render(200, 200, [&](TMyGraphics& G) { Blocks.Draw(G, MakeRectF(0, 0, 200, 200)); });
    ExpectProbes(*Page, {{100, 50, Green}, {75, 6.7f, Red}, {125, 6.7f, Blue}, {25, 93.3f, Red}, {50, 136.6f, Green}});
}

TEST_F(PatternShapes, RecordsReadBackAndCopiesAreDeep)
{
    TPatternShapes Shapes;
    Shapes.SetShapeForm(esfRectangle);
    Shapes.SetWidth(33);
    Shapes.SetHeight(44);
    Shapes.SetAngle(12.5f);
    Shapes.SetSquare(false);
    Shapes.SetBlendReverse(true);
    TPatternRauten Rauten;
    Rauten.SetStars(true);
    Rauten.SetAnzahl(8);
    Rauten.SetGroesse(60);
    Rauten.SetAngle(5);
    Rauten.SetBlendCenter(true);
    // For both kinds: Load must consume exactly the written bytes and rebuild the same kind, and a
    // clone must write identical bytes.
    for (TPatternBasic* Pattern : std::initializer_list<TPatternBasic*>{&Shapes, &Rauten}) {
        const QByteArray Data = Written([&](TWriter& W) { Pattern->Write(W); });
        TPatternPtr Back;
        const int64_t Read = ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); });
        EXPECT_EQ(Read, Data.size());
        ASSERT_EQ(Back->PatternType(), Pattern->PatternType());
        const TPatternPtr Copy = Pattern->Clone();
        EXPECT_EQ(Written([&](TWriter& W) { Copy->Write(W); }), Data);
    }
    // The shape's text rectangle is taken from its outline on reading;
    // everything else reads back as written.
    const QByteArray RautenData = Written([&](TWriter& W) { Rauten.Write(W); });
    TPatternPtr RautenBack;
    ReadFrom(RautenData, [&](TReader& R) { RautenBack = TPatternBasic::Load(R); });
    EXPECT_EQ(Written([&](TWriter& W) { RautenBack->Write(W); }), RautenData);
    // 120 = 2 x Groesse 60, recomputed from the record that was read.
    EXPECT_EQ(dynamic_cast<TPatternRauten&>(*RautenBack).ElementBounds().Width, 120);
    TPatternPtr ShapesBack;
    ReadFrom(Written([&](TWriter& W) { Shapes.Write(W); }), [&](TReader& R) { ShapesBack = TPatternBasic::Load(R); });
    const auto& S = dynamic_cast<TPatternShapes&>(*ShapesBack);
    EXPECT_EQ(S.ShapeForm(), esfRectangle);
    EXPECT_EQ(S.Width(), 33);
    EXPECT_EQ(S.Height(), 44);
    EXPECT_EQ(S.Angle(), 12.5f);
    EXPECT_FALSE(S.Square());
    // BlendCenter reads back false because it was set only on the Rauten. OffsetX and Stagger keep
    // their defaults, 10 and true.
    EXPECT_FALSE(S.BlendCenter());
    EXPECT_TRUE(S.BlendReverse());
    EXPECT_EQ(S.OffsetX(), 10);
    EXPECT_TRUE(S.Stagger());
    EXPECT_EQ(S.Line().Color(), Shapes.Line().Color());

    const TPatternPtr Copy = Shapes.Clone();
    auto& ShapesCopy = dynamic_cast<TPatternShapes&>(*Copy);
    // Distinct addresses for Shape and Fill show that Clone copies these owned objects instead of
    // sharing them.
    EXPECT_NE(&ShapesCopy.Shape(), &Shapes.Shape());
    EXPECT_NE(&ShapesCopy.Fill(), &Shapes.Fill());
    EXPECT_EQ(ShapesCopy.Height(), 44);
}
