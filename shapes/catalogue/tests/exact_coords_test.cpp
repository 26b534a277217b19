#include "shapes/catalogue/exact_coords.h"
#include "shapes/catalogue/outline_steps.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace {

// The Single nearest to a decimal written out, read locale-free and
// correctly rounded.
float NearestSingle(const std::string& Decimal)
{
    float value = 0;
    const auto result = std::from_chars(Decimal.data(), Decimal.data() + Decimal.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << Decimal;
    return value;
}

std::string ThousandthsText(int Milli)
{
    std::string fraction = std::to_string(Milli % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(Milli / 1000) + "." + fraction;
}

TEST(ExactCoords, EveryThreePlaceDecimalAndItsMirrorIsTheNearestSingle)
{
    for (int v = 0; v <= 1000; ++v) {
        const TExactCoord c{v, 0, 0};
        ASSERT_EQ(c.ToSingle(), NearestSingle(ThousandthsText(v))) << v;
        ASSERT_EQ(Complement(c).ToSingle(), NearestSingle(ThousandthsText(1000 - v))) << v;
    }
    // The Single subtraction a naive mirror would use misses for instance 0.942.
    EXPECT_NE(1.0f - NearestSingle("0.058"), NearestSingle("0.942"));
    EXPECT_EQ(Complement({58, 0, 0}).ToSingle(), NearestSingle("0.942"));
}

TEST(ExactCoords, HandleLengthsAreTheListedSingles)
{
    const struct {
        double Radius;
        const char* Handle;
    } cases[] = {{0.05, "0.0276142"}, {0.1, "0.0552284"}, {0.25, "0.138071"}, {0.3, "0.1656852"},
                 {0.4, "0.2209136"}, {0.5, "0.276142"},  {0.6, "0.3313704"}};
    for (const auto& c : cases)
        EXPECT_EQ(QuarterArcHandle(c.Radius), NearestSingle(c.Handle)) << c.Radius;
}

TEST(ExactCoords, ComputedCoordinatesAreRoundedOnce)
{
    const struct {
        int Milli;
        int8_t Sign;
        double Radius;
        const char* Stored;
    } cases[] = {{600, -1, 0.6, "0.26862958"}, {250, -1, 0.25, "0.111929"}, {500, -1, 0.25, "0.361929"},
                 {500, 1, 0.25, "0.638071"},   {750, 1, 0.25, "0.888071"},  {500, -1, 0.5, "0.223858"},
                 {250, -1, 0.1, "0.1947716"}};
    for (const auto& c : cases) {
        const TExactCoord coord = WithHandle(c.Milli, c.Sign, QuarterArcHandle(c.Radius));
        EXPECT_EQ(coord.ToSingle(), NearestSingle(c.Stored)) << c.Stored;
        // The mirror adds where the original took away: 1 - (0.25 - h) is 0.75 + h.
        EXPECT_EQ(Complement(coord), WithHandle(1000 - c.Milli, int8_t(-c.Sign), QuarterArcHandle(c.Radius)));
    }
}

TEST(ExactCoords, TheEightSymmetriesOfTheSquare)
{
    const TExactPoint p = Milli(159, 27);
    const struct {
        TSquareSymmetry Symmetry;
        TExactPoint Image;
    } cases[] = {
        {TSquareSymmetry::Identity, Milli(159, 27)},      {TSquareSymmetry::QuarterTurnCW, Milli(973, 159)},
        {TSquareSymmetry::HalfTurn, Milli(841, 973)},     {TSquareSymmetry::QuarterTurnCCW, Milli(27, 841)},
        {TSquareSymmetry::MirrorX, Milli(841, 27)},       {TSquareSymmetry::MirrorY, Milli(159, 973)},
        {TSquareSymmetry::Diagonal, Milli(27, 159)},      {TSquareSymmetry::AntiDiagonal, Milli(973, 841)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapPoint(c.Symmetry, p), c.Image) << int(c.Symmetry);

    // Four quarter turns and two mirrors bring every point home.
    TExactPoint q = p;
    for (int i = 0; i < 4; ++i)
        q = MapPoint(TSquareSymmetry::QuarterTurnCW, q);
    EXPECT_EQ(q, p);
    EXPECT_EQ(MapPoint(TSquareSymmetry::AntiDiagonal, MapPoint(TSquareSymmetry::AntiDiagonal, p)), p);
}

TEST(ExactCoords, FamilyPartOrders)
{
    const TExactParts base = CornerOutline({Milli(0, 0), Milli(1000, 0), Milli(1000, 1000), Milli(0, 1000)});
    ASSERT_EQ(base.size(), 4u);

    // Shifted start: part k is part (k + s) mod n, mapped, same direction.
    const TExactParts turned = MappedParts(base, TSquareSymmetry::QuarterTurnCW, 3);
    ASSERT_EQ(turned.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(turned[k], MapPart(TSquareSymmetry::QuarterTurnCW, base[(k + 3) % 4])) << k;

    // Backwards: part k is part (s - k) mod n, mapped and run the other way.
    const TExactPart curve = ExactCurve(Milli(1, 2), Milli(3, 4), Milli(5, 6), Milli(7, 8));
    const TExactParts mirrored = MappedPartsBackwards({curve, ExactLine(Milli(7, 8), Milli(1, 2))},
                                                      TSquareSymmetry::MirrorX, 0);
    ASSERT_EQ(mirrored.size(), 2u);
    EXPECT_EQ(mirrored[0].Ps, Milli(993, 8));
    EXPECT_EQ(mirrored[0].S1, Milli(995, 6));
    EXPECT_EQ(mirrored[0].S2, Milli(997, 4));
    EXPECT_EQ(mirrored[0].Pe, Milli(999, 2));
    EXPECT_EQ(mirrored[1].Ps, Milli(999, 2));
    EXPECT_EQ(mirrored[1].Pe, Milli(993, 8));
}

TEST(OutlineSteps, QuarterArcsAndFlaresByTheStepRules)
{
    // A round arm end whose tangents run at 45 degrees.
    TOutlineSteps round(Milli(50, 250));
    round.HalfCircleTo(Milli(150, 150), Milli(50, 50), Milli(250, 50));
    ASSERT_EQ(round.Parts().size(), 2u);
    const TExactPart& first = round.Parts()[0];
    // Near zero the rounding of the Single handle shows in the seventh decimal
    // (within half a unit of its last place, under 4e-9).
    EXPECT_NEAR(first.S1.X.ToSingle(), -0.0052284, 4e-9);
    EXPECT_EQ(first.S1.Y.ToSingle(), NearestSingle("0.1947716"));
    EXPECT_NEAR(first.S2.X.ToSingle(), -0.0052284, 4e-9);
    EXPECT_EQ(first.S2.Y.ToSingle(), NearestSingle("0.1052284"));
    EXPECT_EQ(round.Parts()[1].S1.X.ToSingle(), NearestSingle("0.1052284"));
    EXPECT_NEAR(round.Parts()[1].S1.Y.ToSingle(), -0.0052284, 4e-9);
    EXPECT_EQ(round.Current(), Milli(250, 50));

    TOutlineSteps flare(Milli(450, 250));
    flare.FlareAlongYTo(Milli(400, 100)).FlareAlongXTo(Milli(550, 150));
    EXPECT_EQ(flare.Parts()[0], ExactCurve(Milli(450, 250), Milli(450, 175), Milli(400, 175), Milli(400, 100)));
    EXPECT_EQ(flare.Parts()[1], ExactCurve(Milli(400, 100), Milli(475, 100), Milli(475, 150), Milli(550, 150)));

    // A middle that is no three-place decimal is refused, not truncated.
    TOutlineSteps odd(Milli(0, 0));
    EXPECT_THROW(odd.FlareAlongYTo(Milli(0, 1)), std::invalid_argument);
}

TEST(OutlineSteps, EllipseInArcsOf45Degrees)
{
    // The ellipse about (0.5, 0.8025) with radii 0.3 and 0.1975, from its top
    // point clockwise.
    const TExactParts arcs = EllipseArcs45(0.5, 0.8025, 0.3, 0.1975, 270, 8, true);
    ASSERT_EQ(arcs.size(), 8u);
    EXPECT_EQ(arcs[0].Ps, Milli(500, 605));
    EXPECT_EQ(arcs[7].Pe, arcs[0].Ps);
    for (size_t k = 1; k < arcs.size(); ++k)
        EXPECT_EQ(arcs[k].Ps, arcs[k - 1].Pe) << k;
    // Clockwise from the top: first to the right; the handle at the top runs
    // along +x, 0.276142 * 0.3 = 0.083 long.
    EXPECT_EQ(arcs[0].S1, Milli(583, 605));
    EXPECT_EQ(arcs[1].Ps, Milli(712, 663));
    EXPECT_EQ(arcs[1].Pe.X.Milli, 800);
    // Counter-clockwise from the top: first to the left.
    const TExactParts back = EllipseArcs45(0.5, 0.8025, 0.3, 0.1975, 270, 2, false);
    EXPECT_EQ(back[0].S1, Milli(417, 605));
    EXPECT_EQ(back[1].Pe.X.Milli, 200);
}

}  // namespace
