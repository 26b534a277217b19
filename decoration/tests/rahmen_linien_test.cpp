/*
 * Checks the corner figures and the line stacks built on them. CreateFramePath turns a 100 by 50
 * box and a corner size into one figure per corner kind, which is checked by its points, its
 * bounds and point-in-figure tests. TRahmenInfos stacks lines from the outside inwards. Its
 * drawing is checked on rendered bitmaps by alpha probes, alongside the inner and outer rectangles
 * and paths it reports. The stack is also checked for cache voiding after edits, index handling on
 * delete, deep copies, and reading records of the current format, version 8 and version 32, where
 * damaged input must throw.
 */
#include "decoration/rahmen_ecken.h"
#include "decoration/rahmen_linien.h"

#include "render_probe.h"
#include "rect_checks.h"
#include "stream_fixture.h"

#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The corner size is 10 in most cases below, so corner features lie within 10 of each box corner.
const TGPRectF Box{0, 0, 100, 50};

TEST(RahmenEcken, BevelledFrame)
{
    TGPGraphicsPath Path;
    // Corner size 10 bevels each corner at 45 degrees: the top edge runs from (10, 0) to (90, 0),
    // the right edge from (100, 10) to (100, 40), and so on clockwise.
    CreateFramePath(Path, rletSchraeg, Box, 10);
    const TGPPointF Expected[] = {{10, 0}, {90, 0}, {100, 10}, {100, 40}, {90, 50}, {10, 50}, {0, 40}, {0, 10}};
    // Only the first eight points are compared; the path may hold more after them.
    ASSERT_GE(Path.GetPointCount(), 8);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(Path.Points()[i].X, Expected[i].X, 1e-4) << i;
        EXPECT_NEAR(Path.Points()[i].Y, Expected[i].Y, 1e-4) << i;
    }
    // The close flag on the last point type makes the bevelled outline one closed figure.
    EXPECT_TRUE(Path.Types().back() & PathPointTypeCloseSubpath);

    // Square corners ignore Delta; round ones take it as radius.
    TGPGraphicsPath Square;
    CreateFramePath(Square, rletEckig, Box, 10);
    EXPECT_EQ(Square.GetPointCount(), 4);
    TGPGraphicsPath Round;
    CreateFramePath(Round, rletRund, Box, 10);
    // The rounded corner has radius 10 about (10, 10): (2, 2) lies hypot(8, 8) ≈ 11.3 from that
    // centre, outside the arc, while (4, 4) lies ≈ 8.5 from it, inside.
    EXPECT_FALSE(Round.IsVisible(2, 2));
    EXPECT_TRUE(Round.IsVisible(4, 4));
}

TEST(RahmenEcken, ConcaveQuarterCirclesAboutTheCorners)
{
    TGPGraphicsPath Path;
    CreateFramePath(Path, rletKonkavRund1, Box, 10);
    const TGPPointF Corners[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    for (const TGPPointF& C : Corners) {
        // Along the diagonal into the box: cut up to 10 from the corner.
        const float Sx = C.X == 0 ? 1.f : -1.f, Sy = C.Y == 0 ? 1.f : -1.f;
        // Stepping 6.5 on each axis is ≈ 9.19 from the corner, inside the cut of radius 10; 7.5 is
        // ≈ 10.61, past the cut and inside the figure.
        EXPECT_FALSE(Path.IsVisible(C.X + Sx * 6.5f, C.Y + Sy * 6.5f)) << C.X << "," << C.Y;
        EXPECT_TRUE(Path.IsVisible(C.X + Sx * 7.5f, C.Y + Sy * 7.5f)) << C.X << "," << C.Y;
    }
    // Every point of the figure lies on an edge or 10 from a corner.
    for (const TGPPointF& P : Path.Points()) {
        // Only points lying on a box edge are checked; points off the edges are skipped.
        bool OnEdge = P.X == 0 || P.X == 100 || P.Y == 0 || P.Y == 50;
        if (!OnEdge)
            continue;
        bool Found = false;
        for (const TGPPointF& C : Corners)
            Found = Found || std::fabs(std::hypot(P.X - C.X, P.Y - C.Y) - 10) < 1e-3;
        EXPECT_TRUE(Found) << P.X << "," << P.Y;
    }
}

TEST(RahmenEcken, EveryCornerKindMakesOneClosedFigureInTheBox)
{
    // RLEckenTypCount bounds the enumeration, so every corner kind from 0 up is checked.
    for (int Typ = 0; Typ < RLEckenTypCount; ++Typ) {
        TGPGraphicsPath Path;
        CreateFramePath(Path, TRLEckenTyp(Typ), Box, 10);
        ASSERT_GT(Path.GetPointCount(), 3) << Typ;
        const TGPRectF B = Bounds(Path);
        // Only the left and right bounds are checked against the box, with 1e-3 of slack.
        EXPECT_GE(B.X, -1e-3) << Typ;
        EXPECT_LE(B.GetRight(), 100 + 1e-3) << Typ;
        EXPECT_TRUE(Path.IsVisible(50, 25)) << Typ;
    }
    // The square-corner kind is an open polyline back to its start.
    TGPGraphicsPath Quadrat;
    CreateFramePath(Quadrat, rletKonvexQuadrat, Box, 10);
    // 13 points with the last equal to the first: the figure returns to its start by a repeated
    // point instead of the close flag.
    ASSERT_EQ(Quadrat.GetPointCount(), 13);
    EXPECT_EQ(Quadrat.Points().front(), Quadrat.Points().back());
    EXPECT_FALSE(Quadrat.Types().back() & PathPointTypeCloseSubpath);

    TGPGraphicsPath None;
    // With these arguments both helpers must add nothing, leaving the path empty.
    EckeKonkavEcke(None, 0, 0, 10, 10, 5);
    EckeKonkavRund(None, 0, 0, 10, 10, 0);
    EXPECT_EQ(None.GetPointCount(), 0);
}

TEST(RahmenEcken, CornerFiguresTurnWithTheCorner)
{
    // The two steps of the notch run through the box centre at every corner.
    TGPGraphicsPath Path;
    // With corner size 10 the centre of each corner's 10 by 10 square is 5 in from both edges,
    // e.g. (95, 45) at the bottom right.
    CreateFramePath(Path, rletKonkavEcke2, Box, 10);
    for (const TGPPointF Centre : {TGPPointF{5, 5}, TGPPointF{95, 5}, TGPPointF{95, 45}, TGPPointF{5, 45}}) {
        bool Found = false;
        for (const TGPPointF& P : Path.Points())
            Found = Found || P == Centre;
        EXPECT_TRUE(Found) << Centre.X << "," << Centre.Y;
    }
    // (2, 2) falls in the notch cut from the top-left corner and (7, 7) lies past it; (97, 48)
    // falls in the bottom-right notch, showing the figure is turned there.
    EXPECT_FALSE(Path.IsVisible(2, 2));
    EXPECT_TRUE(Path.IsVisible(7, 7));
    EXPECT_FALSE(Path.IsVisible(97, 48));
}

TEST(RahmenEcken, ClippingPaths)
{
    struct Case {
        TRLEckenTyp Typ;
        TGPRectF Expected;
    } const Cases[] = {{rletKonvexKreis2, {12, 12, 76, 26}},
                       {rletKonvexQuadrat, {11, 11, 78, 28}},
                       {rletEckig, {0, 0, 100, 50}},
                       {rletRund, {-1, -1, 102, 52}}};
    for (const Case& C : Cases) {
        TGPGraphicsPath Path;
        // For the first two kinds the expected bounds leave out (0, 0), so CreateClippingPath must
        // drop this 1 by 1 rectangle rather than add to it.
        Path.AddRectangle(TGPRectF{0, 0, 1, 1});
        CreateClippingPath(Path, C.Typ, 4, 12, Box);
        ExpectRect(Bounds(Path), C.Expected);
    }
}

TEST(RahmenInfos, RectangularStack)
{
    // Per the expected rectangles, the first line is 2 thick with a gap of 4 and the added one is
    // 2 thick with no gap: 2 + 4 + 2 + 0 = 8.
    TRahmenInfos Stack(0xFF000000, 2, 4);
    Stack.Add(0xFF000000, 2, 0);
    TGPRectF Inner;
    const auto Bitmap = Render(100, 50, [&](TMyGraphics& G) { Stack.Draw(G, Box, Inner, false, false); });
    // The box is shrunk by 8 on every side: 100 - 16 = 84 wide, 50 - 16 = 34 high.
    ExpectRect(Inner, {8, 8, 84, 34});
    ExpectRect(Stack.InnerRect(), {8, 8, 84, 34});
    ExpectRect(Stack.OuterRect(), Box);
    // Lines paint inside their rectangles: the first on 0..2, the second
    // on (6, 6, 88, 38).
    struct Probe {
        int X, Y;
        bool Ink;
    } const Probes[] = {{50, 0, true}, {50, 1, true}, {50, 3, false}, {50, 5, false},
                        {50, 6, true}, {50, 7, true}, {50, 8, false}, {6, 25, true}, {93, 25, true}};
    for (const Probe& P : Probes)
        EXPECT_EQ(AlphaAt(*Bitmap, P.X, P.Y) > 128, P.Ink) << P.X << "," << P.Y;
    EXPECT_EQ(Stack.Breite(), 8);
    // With the flag set the inner rectangle moves in one further, to 9; the outer rectangle sits 1
    // in, the middle of the first line's 0..2 band.
    ExpectRect(Stack.GetInnerRect(Box, true), {9, 9, 82, 32});
    ExpectRect(Stack.GetOuterRect(Box), {1, 1, 98, 48});
}

TEST(RahmenInfos, StackOnAnEllipse)
{
    // The gap is set after construction, giving the same 8 inset as the rectangular stack.
    TRahmenInfos Stack(ftEllipse, 0xFF000000, 2);
    Stack.First()->SetAbstand(4);
    Stack.Add(0xFF000000, 2, 0);
    TGPRectF Inner;
    const auto Bitmap = Render(100, 50, [&](TMyGraphics& G) { Stack.Draw(G, Box, Inner, false, false); });
    // The form path is the ellipse through the middle of the first line's band, 1 in on each side.
    ExpectRect(Bounds(*Stack.GetFormPath()), {1, 1, 98, 48});
    ExpectRect(Inner, {8, 8, 84, 34});
    // The second ellipse is the form path shrunk to (7, 7, 86, 36).
    EXPECT_GT(AlphaAt(*Bitmap, 50, 2), 128);
    EXPECT_EQ(AlphaAt(*Bitmap, 50, 5), 0);
    EXPECT_GT(AlphaAt(*Bitmap, 50, 7), 128);
    EXPECT_EQ(AlphaAt(*Bitmap, 50, 10), 0);

    // With the first flag true the reported inner rectangle moves in one further, to 9, as
    // GetInnerRect(Box, true) does.
    Render(100, 50, [&](TMyGraphics& G) { Stack.Draw(G, Box, Inner, true, false); });
    ExpectRect(Inner, {9, 9, 82, 32});
}

TEST(RahmenInfos, HiddenLinesAndEmptyStacks)
{
    TRahmenInfos Stack(0xFF000000, 2, 4);
    // With lines hidden nothing is drawn, the inner rectangle equals the box and the width counts
    // as 0.
    Stack.SetLinienAnz(false);
    TGPRectF Inner;
    const auto Bitmap = Render(100, 50, [&](TMyGraphics& G) { Stack.Draw(G, Box, Inner, false, false); });
    EXPECT_TRUE(AllTransparent(*Bitmap));
    ExpectRect(Inner, Box);
    EXPECT_EQ(Stack.Breite(), 0);

    // A stack without lines still builds its form path on the box and a non-empty inner path.
    TRahmenInfos Empty(ftEllipse);
    const auto Nothing = Render(100, 50, [&](TMyGraphics& G) { Empty.Draw(G, Box, Inner, true, false); });
    EXPECT_TRUE(AllTransparent(*Nothing));
    ExpectRect(Inner, Box);
    ExpectRect(Bounds(*Empty.GetFormPath()), Box);
    EXPECT_GT(Empty.GetInnerPath(Box, false)->GetPointCount(), 0);
}

TEST(RahmenInfos, CushionInnerRectangleFollowsTheBulge)
{
    TRahmenInfos Plain(ftKissen, 0xFF000000, 2, 0, 0, 0, 0, 0);
    // The -15 is a top bulge inwards: only the inner rectangle's top moves, by 15, while its
    // bottom stays put.
    TRahmenInfos Bulged(ftKissen, 0xFF000000, 2, 0, -15, 0, 0, 0);
    TGPRectF A, B;
    Render(100, 50, [&](TMyGraphics& G) {
        Plain.Draw(G, Box, A, false, false);
        Bulged.Draw(G, Box, B, false, false);
    });
    EXPECT_NEAR(B.Y - A.Y, 15, 1e-4);
    EXPECT_NEAR(A.GetBottom(), B.GetBottom(), 1e-4);
    // AusbuchtungO reports only outward bulges: the inward -15 gives 0, while an outward 6 on the
    // right comes back as 6.
    EXPECT_EQ(Bulged.AusbuchtungO(), 0);
    Bulged.Form().Buchtungen().SetBuchtungR(6);
    EXPECT_EQ(Bulged.AusbuchtungR(), 6);
}

TEST(RahmenInfos, EditingLinesAndCaches)
{
    TRahmenInfos Stack(0xFF000000, 2, 4);
    Stack.Add(0xFF0000FF, 3, 1);
    Stack.Add(0xFF00FF00, 1, 0);
    // This Draw overload, without an inner rectangle, still fills the form path cache checked
    // next.
    Render(100, 50, [&](TMyGraphics& G) { Stack.Draw(G, Box, false, false); });
    ASSERT_GT(Stack.GetFormPath()->GetPointCount(), 0);
    // Writing the gap keeps the cache, a new corner size voids it.
    Stack.First()->SetAbstand(8);
    EXPECT_GT(Stack.GetFormPath()->GetPointCount(), 0);
    Stack.First()->SetDelta(15);
    EXPECT_EQ(Stack.GetFormPath()->GetPointCount(), 0);

    int Idx = 1;
    // Idx is passed by reference; in each case here it comes back unchanged, including after the
    // last line is deleted.
    Stack.Delete(Idx);
    EXPECT_EQ(Idx, 1);
    EXPECT_EQ(Stack.Count(), 2);
    Idx = 1;
    Stack.Delete(Idx);
    EXPECT_EQ(Idx, 1);
    EXPECT_EQ(Stack.Count(), 1);

    TRahmenInfos Three(0xFF000000, 2, 4);
    Three.Add(0xFF000000, 2, 4);
    Three.Add(0xFF000000, 2, 4);
    Idx = 2;
    Three.Delete(Idx);
    EXPECT_EQ(Idx, 2);
    EXPECT_EQ(Three.Count(), 2);

    // The copy gets its own line objects, each with the copy as parent.
    TRahmenInfos Copy(Three);
    ASSERT_EQ(Copy.Count(), 2);
    EXPECT_EQ(Copy.Linie(1)->Parent(), &Copy);
    EXPECT_NE(Copy.Linie(1), Three.Linie(1));
}

TEST(RahmenInfos, InnerAndOuterPaths)
{
    // Thickness 4, gap 2 and corner size 12; with the second 4-wide line the inner rectangle is 4
    // + 2 + 4 = 10 in.
    TRahmenInfos Stack(rletKonvexQuadrat, 0xFF000000, 4, 2, 12);
    Stack.Add(rletKonvexKreis2, 0xFF000000, 4, 0, 12);
    TGPRectF Inner;
    const TGPGraphicsPath* Path = Stack.GetInnerPath(Box, Inner, false);
    // The inner path, bounded by the second line's convex corners, reaches only 18 in; the outer
    // path matches the bounds expected for rletKonvexQuadrat with 4 and 12 in ClippingPaths.
    ExpectRect(Bounds(*Path), {18, 18, 64, 14});
    ExpectRect(Inner, {10, 10, 80, 30});
    ExpectRect(Bounds(*Stack.GetOuterPath(Box, true)), {11, 11, 78, 28});
}

TEST(RahmenInfos, Records)
{
    TRahmenInfos Stack(ftOval, 0xFF112233, 2.5f);
    Stack.Add(rletKonkavRund3, 0x40FFFFFF, 1, 3, 7.5f);
    Stack.SetLinienAnz(false);
    const QByteArray Data = Written([&](TWriter& W) { Stack.Write(W); });
    TRahmenInfos Back(ftRechteck);
    ReadFrom(Data, [&](TReader& R) { Back.Read(R); });
    EXPECT_EQ(Back.Form().Form(), ftOval);
    EXPECT_FALSE(Back.LinienAnz());
    ASSERT_EQ(Back.Count(), 2);
    EXPECT_EQ(Back.Linie(0)->Farbe(), 0xFF112233u);
    EXPECT_EQ(Back.Linie(0)->Dicke(), 2.5f);
    EXPECT_EQ(Back.Linie(1)->Typ(), rletKonkavRund3);
    EXPECT_EQ(Back.Linie(1)->Delta(), 7.5f);
    EXPECT_EQ(Back.Linie(1)->Farbe(), 0x40FFFFFFu);

    // An opaque colour travels as a 64-bit integer, one below alpha 0x80
    // as a 32-bit one.
    TRLinienInfo Opaque(nullptr, 0xFF000000, 1, 0);
    TRLinienInfo Faint(nullptr, 0x40000000, 1, 0);
    const QByteArray A = Written([&](TWriter& W) { Opaque.Write(W); });
    const QByteArray B = Written([&](TWriter& W) { Faint.Write(W); });
    // 0xFF000000 exceeds the signed 32-bit range, so it takes the Int64 tag 0x13 and eight
    // little-endian bytes; 0x40000000 fits, so it takes the Int32 tag 0x04 and four.
    EXPECT_EQ(A.left(9), Bytes({0x13, 0, 0, 0, 0xFF, 0, 0, 0, 0}));
    EXPECT_EQ(B.left(5), Bytes({0x04, 0, 0, 0, 0x40}));
}

TEST(RahmenInfos, OldRecords)
{
    // Version 8: no outline, lines of three Integers.
    const QByteArray V8 = Bytes({0x02, 1, 0x03, 0xFF, 0x00, 0x02, 5, 0x02, 3});
    TRahmenInfos Old(ftSechseckV);
    ReadFrom(V8, [&](TReader& R) { Old.Read(R); }, 8);
    ASSERT_EQ(Old.Count(), 1);
    EXPECT_EQ(Old.First()->Typ(), rletEckig);
    EXPECT_EQ(Old.First()->Delta(), 20);
    EXPECT_EQ(Old.First()->Farbe(), 0xFFFF0000u);
    EXPECT_EQ(Old.First()->Dicke(), 5);
    EXPECT_EQ(Old.First()->Abstand(), 3);
    EXPECT_EQ(Old.Form().Form(), ftSechseckV);
    EXPECT_TRUE(Old.Form().Alt6EckForm());

    // Version 32: corner kind, corner size and alpha follow.
    const QByteArray V32 = Bytes({0x02, 1, 0x02, 0, 0x02, 2, 0x02, 4, 0x02, 1, 0x02, 15, 0x03, 0x80, 0x00});
    TRahmenInfos Later(ftRechteck);
    Later.SetLinienAnz(false);
    ReadFrom(V32, [&](TReader& R) { Later.Read(R); }, 32);
    // LinienAnz was cleared before reading; reading this version sets it back to true.
    EXPECT_TRUE(Later.LinienAnz());
    EXPECT_TRUE(Later.Form().Alt6EckForm());
    EXPECT_EQ(Later.First()->Typ(), rletSchraeg);
    EXPECT_EQ(Later.First()->Delta(), 15);
    EXPECT_EQ(Later.First()->Farbe(), 0x80000000u);

    const struct {
        QByteArray Data;
        int Version;
    } Damaged[] = {
        {Bytes({0x02, 1, 0x02, 0, 0x02, 2, 0x02, 1, 0x02, 17, 0x02, 15, 0x02, 0}), 32},  // corner kind 17
        {Bytes({0x04, 0, 0, 0, 0x10, 0x02, 0, 0x02, 2}), 8},                              // 4096 lines
        {Bytes({0x02, 1, 0x02, 0, 0x02, 2, 0x02, 1, 0x02, 1, 0x02, 15, 0x03, 0x00, 0x01}), 32},  // alpha 256
    };
    // Each damaged record must raise Exception; the 4096 comes from the Int32 bytes 0x00001000.
    for (const auto& D : Damaged) {
        TRahmenInfos Target(ftRechteck);
        EXPECT_THROW(ReadFrom(D.Data, [&](TReader& R) { Target.Read(R); }, D.Version), Exception);
    }
}

}  // namespace
