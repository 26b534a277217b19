#include "shapes/catalogue/catalogue_registry.h"
#include "shapes/catalogue/tests/catalogue_test_util.h"

#include "platform/vcl/exceptions.h"
#include "shapes/ext_polygons.h"
#include "shapes/tests/form_test_util.h"

#include <QPainterPath>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>

using catalogue_test::PartPoints;
using catalogue_test::Single;
using shapes_test::FormOwner;

namespace {

class CatalogueEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitOutlinePens();
        RegisterCatalogueForms();
    }
    void TearDown() override { DoneOutlinePens(); }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new CatalogueEnvironment);

struct ListedPart {
    TGPPolyPartType Kind;
    std::vector<std::pair<const char*, const char*>> Points;
};

void ExpectParts(TGPExtShapeForm Form, const std::vector<ListedPart>& Listed)
{
    const TGPExtPolygon outline(Form);
    ASSERT_EQ(outline.PartCount(), int(Listed.size())) << Form;
    for (size_t k = 0; k < Listed.size(); ++k) {
        const TGPPolyBasisPart& part = *outline.Part(int(k));
        EXPECT_EQ(part.PartType(), Listed[k].Kind) << Form << " part " << k;
        const std::vector<TGPPointF> points = PartPoints(part);
        ASSERT_EQ(points.size(), Listed[k].Points.size()) << Form << " part " << k;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].X, Single(Listed[k].Points[i].first)) << Form << " part " << k << " point " << i;
            EXPECT_EQ(points[i].Y, Single(Listed[k].Points[i].second)) << Form << " part " << k << " point " << i;
        }
    }
}

TEST(CatalogueForms, OutlinesGivenPointForPoint)
{
    // The diamond of the first card suits, through the regular polygon.
    ExpectParts(esfKarteKaro1, {{pptBezier3, {{"0.5", "1"}, {"0.25", "0.75"}, {"0", "0.5"}}},
                                {pptBezier3, {{"0", "0.5"}, {"0.25", "0.25"}, {"0.5", "0"}}},
                                {pptBezier3, {{"0.5", "0"}, {"0.75", "0.25"}, {"1", "0.5"}}},
                                {pptBezier3, {{"1", "0.5"}, {"0.75", "0.75"}, {"0.5", "1"}}}});
    ExpectParts(esfEisTueteO,
                {{pptBezier4, {{"0.25", "0.25"}, {"0.25", "0.111929"}, {"0.361929", "0"}, {"0.5", "0"}}},
                 {pptBezier4, {{"0.5", "0"}, {"0.638071", "0"}, {"0.75", "0.111929"}, {"0.75", "0.25"}}},
                 {pptLine, {{"0.75", "0.25"}, {"0.5", "1"}}},
                 {pptLine, {{"0.5", "1"}, {"0.25", "0.25"}}}});
    ExpectParts(esfSehnen5EckO, {{pptLine, {{"0.5", "0"}, {"1", "0.75"}}},
                                 {pptLine, {{"1", "0.75"}, {"0.8", "1"}}},
                                 {pptLine, {{"0.8", "1"}, {"0.2", "1"}}},
                                 {pptLine, {{"0.2", "1"}, {"0", "0.75"}}},
                                 {pptLine, {{"0", "0.75"}, {"0.5", "0"}}}});
    // The cone turned a quarter clockwise begins at its point; its scoop's
    // control coordinates are computed afresh (0.75 + h, not 1 - 0.111929f).
    ExpectParts(esfEisTueteR,
                {{pptLine, {{"0", "0.5"}, {"0.75", "0.25"}}},
                 {pptBezier4, {{"0.75", "0.25"}, {"0.888071", "0.25"}, {"1", "0.361929"}, {"1", "0.5"}}},
                 {pptBezier4, {{"1", "0.5"}, {"1", "0.638071"}, {"0.888071", "0.75"}, {"0.75", "0.75"}}},
                 {pptLine, {{"0.75", "0.75"}, {"0", "0.5"}}}});
    ExpectParts(esfSehnen5EckU, {{pptLine, {{"0", "0.25"}, {"0.2", "0"}}},
                                 {pptLine, {{"0.2", "0"}, {"0.8", "0"}}},
                                 {pptLine, {{"0.8", "0"}, {"1", "0.25"}}},
                                 {pptLine, {{"1", "0.25"}, {"0.5", "1"}}},
                                 {pptLine, {{"0.5", "1"}, {"0", "0.25"}}}});
    ExpectParts(esfEi2Oben,
                {{pptBezier4, {{"0", "0.6"}, {"0", "0.323858"}, {"0.323858", "0"}, {"0.5", "0"}}},
                 {pptBezier4, {{"0.5", "0"}, {"0.676142", "0"}, {"1", "0.323858"}, {"1", "0.6"}}},
                 {pptBezier4, {{"1", "0.6"}, {"1", "0.8209136"}, {"0.776142", "1"}, {"0.5", "1"}}},
                 {pptBezier4, {{"0.5", "1"}, {"0.223858", "1"}, {"0", "0.8209136"}, {"0", "0.6"}}}});
    // Turned eggs compute each coordinate from their own centre: the
    // rightward egg stores 0.4 + h(0.6) = 0.7313704, not 1 - 0.26862958.
    const TGPExtPolygon upright(esfEi1Oben);
    const TGPExtPolygon right(esfEi1Rechts);
    EXPECT_EQ(PartPoints(*upright.Part(0))[1].X, Single("0.776142"));
    EXPECT_EQ(PartPoints(*upright.Part(0))[2].Y, Single("0.26862958"));
    EXPECT_EQ(PartPoints(*upright.Part(1))[1].Y, Single("0.8209136"));
    EXPECT_EQ(PartPoints(*right.Part(1))[2], (TGPPointF{Single("0.7313704"), 1}));
    ExpectParts(esfSichelLinks,
                {{pptBezier4, {{"0.5", "0"}, {"0.223858", "0"}, {"0", "0.223858"}, {"0", "0.5"}}},
                 {pptBezier4, {{"0", "0.5"}, {"0", "0.776142"}, {"0.223858", "1"}, {"0.5", "1"}}},
                 {pptBezier4, {{"0.5", "1"}, {"0.3343148", "1"}, {"0.2", "0.776142"}, {"0.2", "0.5"}}},
                 {pptBezier4, {{"0.2", "0.5"}, {"0.2", "0.223858"}, {"0.3343148", "0"}, {"0.5", "0"}}}});
    ExpectParts(esfSichelUnten,
                {{pptBezier4, {{"0", "0.5"}, {"0", "0.776142"}, {"0.223858", "1"}, {"0.5", "1"}}},
                 {pptBezier4, {{"0.5", "1"}, {"0.776142", "1"}, {"1", "0.776142"}, {"1", "0.5"}}},
                 {pptBezier4, {{"1", "0.5"}, {"1", "0.6656852"}, {"0.776142", "0.8"}, {"0.5", "0.8"}}},
                 {pptBezier4, {{"0.5", "0.8"}, {"0.223858", "0.8"}, {"0", "0.6656852"}, {"0", "0.5"}}}});
}

std::string Decimal(long Milli)
{
    std::string text = std::to_string(Milli / 1000) + ".";
    const std::string fraction = std::to_string(Milli % 1000);
    return text + std::string(3 - fraction.size(), '0') + fraction;
}

// Each point of Image must be the Single nearest the exact decimal image of
// the corresponding point of Base: part k of Image is part (k + Shift) mod n
// of Base, or, run backwards, part (Shift - k) mod n with its points in
// reverse order. Base must hold three-place decimals only.
enum class TRun { Forwards, Backwards };

void ExpectExactImage(TGPExtShapeForm Base, TGPExtShapeForm Image, int Shift,
                      std::pair<long, long> (*Map)(long, long), TRun Run = TRun::Forwards)
{
    const TGPExtPolygon base(Base);
    const TGPExtPolygon image(Image);
    ASSERT_EQ(base.PartCount(), image.PartCount());
    const int n = base.PartCount();
    for (int k = 0; k < n; ++k) {
        const int source = Run == TRun::Forwards ? (k + Shift) % n : ((Shift - k) % n + n) % n;
        std::vector<TGPPointF> from = PartPoints(*base.Part(source));
        if (Run == TRun::Backwards)
            std::reverse(from.begin(), from.end());
        const std::vector<TGPPointF> to = PartPoints(*image.Part(k));
        ASSERT_EQ(from.size(), to.size());
        for (size_t i = 0; i < from.size(); ++i) {
            const auto [x, y] = Map(std::lround(from[i].X * 1000.0), std::lround(from[i].Y * 1000.0));
            EXPECT_EQ(to[i].X, Single(Decimal(x))) << Image << " part " << k << " point " << i;
            EXPECT_EQ(to[i].Y, Single(Decimal(y))) << Image << " part " << k << " point " << i;
        }
    }
}

TEST(CatalogueForms, FamilyMembersAreExactImages)
{
    auto mirrorX = [](long x, long y) { return std::pair{1000 - x, y}; };
    auto turnCW = [](long x, long y) { return std::pair{1000 - y, x}; };
    auto halfTurn = [](long x, long y) { return std::pair{1000 - x, 1000 - y}; };
    auto turnCCW = [](long x, long y) { return std::pair{y, 1000 - x}; };
    ExpectExactImage(esfMondAb, esfMondZu, 0, mirrorX);
    ExpectExactImage(esfBlitzR, esfBlitzL, 0, mirrorX);
    ExpectExactImage(esfSprechBlase07, esfSprechBlase08, 0, mirrorX);
    ExpectExactImage(esfSprechBlase09, esfSprechBlase10, 0, mirrorX);
    ExpectExactImage(esfSprechBlase11, esfSprechBlase12, 0, mirrorX);
    ExpectExactImage(esfSprechBlase13, esfSprechBlase14, 0, mirrorX);
    ExpectExactImage(esfPfeil02O, esfPfeil02R, 1, turnCW);
    ExpectExactImage(esfPfeil02O, esfPfeil02U, 0, halfTurn);
    ExpectExactImage(esfPfeil02O, esfPfeil02L, 0, turnCCW);
    ExpectExactImage(esfSehnen5EckO, esfSehnen5EckR, 3, turnCW);
    ExpectExactImage(esfSehnen5EckO, esfSehnen5EckU, 1, halfTurn);
    ExpectExactImage(esfSehnen5EckO, esfSehnen5EckL, 0, turnCCW);
    ExpectExactImage(esfPfeil03O, esfPfeil03R, 1, turnCW);
    ExpectExactImage(esfPfeil03O, esfPfeil03U, 0, halfTurn);
    ExpectExactImage(esfPfeil03O, esfPfeil03L, 0, turnCCW);
    ExpectExactImage(esfPfeil03OR, esfPfeil03UR, 0, turnCCW);
    ExpectExactImage(esfPfeil03OR, esfPfeil03UL, 8, turnCW);
    ExpectExactImage(esfFlugzeug2R, esfFlugzeug2L, 0, mirrorX);
    ExpectExactImage(esfStern106, esfStern107, 0, mirrorX);
    ExpectExactImage(esfStern116, esfStern117, 0, mirrorX);
    // The crosses map onto themselves, shifted by one arm.
    ExpectExactImage(esfStern109, esfStern109, 18, turnCW);
    ExpectExactImage(esfStern110, esfStern110, 12, turnCW);
    ExpectExactImage(esfKreuzX, esfKreuzX, 9, turnCW);
    ExpectExactImage(esfForm11, esfForm11, 1, halfTurn);
    ExpectExactImage(esfForm12, esfForm13, 1, halfTurn);
    ExpectExactImage(esfForm14, esfForm15, 1, halfTurn);
    ExpectExactImage(esfPfeil01O, esfPfeil01R, 0, turnCW);
    ExpectExactImage(esfPfeil01O, esfPfeil01U, 0, halfTurn);
    ExpectExactImage(esfPfeil01O, esfPfeil01L, 0, turnCCW);
    ExpectExactImage(esfSchmetterlingV, esfSchmetterlingH, 0, turnCW);
    ExpectExactImage(esfHerz02L, esfHerz02R, 12, mirrorX, TRun::Backwards);
    ExpectExactImage(esfSprechBlase01, esfSprechBlase02, 7, mirrorX, TRun::Backwards);
    ExpectExactImage(esfSprechBlase05, esfSprechBlase06, 13, mirrorX, TRun::Backwards);
    // Exactly symmetric outlines map onto themselves, run backwards.
    ExpectExactImage(esfSchild01, esfSchild01, 7, mirrorX, TRun::Backwards);
    ExpectExactImage(esfKarteHerz2, esfKarteHerz2, 5, mirrorX, TRun::Backwards);
    ExpectExactImage(esfSchneeflocke2, esfSchneeflocke3, 0, turnCW);
}

// The first snowflake's runs of eleven parts are turns of each other by 60
// degrees in a frame stretched horizontally by 1 / 0.892, within 0.0013.
TEST(CatalogueForms, SnowflakeRunsFollowTheSixfoldTurn)
{
    const TGPExtPolygon flake(esfSchneeflocke1);
    ASSERT_EQ(flake.PartCount(), 66);
    const double c = std::cos(std::numbers::pi / 3);
    const double s = std::sin(std::numbers::pi / 3);
    double largest = 0;
    for (int k = 0; k < 66; ++k) {
        const std::vector<TGPPointF> from = PartPoints(*flake.Part(k));
        const std::vector<TGPPointF> to = PartPoints(*flake.Part((k + 11) % 66));
        for (size_t i = 0; i < from.size(); ++i) {
            const double u = 0.892 * (from[i].X - 0.5);
            const double v = from[i].Y - 0.5;
            largest = std::max({largest, std::abs(0.5 + (u * c - v * s) / 0.892 - to[i].X),
                                std::abs(0.5 + u * s + v * c - to[i].Y)});
        }
    }
    std::cout << "largest deviation from the sixfold turn: " << largest << '\n';
    EXPECT_LE(largest, 0.0013);
    EXPECT_EQ(flake.Part(0)->Ps(), (TGPPointF{Single("0.472"), 1}));
    EXPECT_EQ(flake.Part(11)->Ps(), (TGPPointF{0, Single("0.728")}));
}

// The cloverleaf's quarters are quarter turns of each other within 0.0022:
// exact, but for the two clefts the turns would put at x 0.168 and the
// control points beside them.
TEST(CatalogueForms, CloverQuartersAreTurnsBarTwoClefts)
{
    const TGPExtPolygon clover(esfKleeblatt);
    ASSERT_EQ(clover.PartCount(), 48);
    double largest = 0;
    int inexact = 0;
    for (int k = 0; k < 36; ++k) {
        const std::vector<TGPPointF> from = PartPoints(*clover.Part(k));
        const std::vector<TGPPointF> to = PartPoints(*clover.Part(k + 12));
        for (size_t i = 0; i < from.size(); ++i) {
            const long x = std::lround(from[i].X * 1000.0);
            const long y = std::lround(from[i].Y * 1000.0);
            const double dx = std::abs(double(to[i].X) - double(Single(Decimal(1000 - y))));
            const double dy = std::abs(double(to[i].Y) - double(Single(Decimal(x))));
            largest = std::max({largest, dx, dy});
            inexact += dx > 0 || dy > 0;
        }
    }
    std::cout << "largest deviation from the turned quarter: " << largest << '\n';
    EXPECT_LE(largest, 0.0022 + 1e-7);
    // Two joints, each the end of one part and the start of the next with
    // their control points, seen from the quarter before and after.
    EXPECT_LE(inexact, 16);
    EXPECT_EQ(clover.Part(11)->Pe(), (TGPPointF{Single("0.167"), Single("0.832")}));
    EXPECT_EQ(clover.Part(12)->Ps(), (TGPPointF{Single("0.167"), Single("0.832")}));
    EXPECT_EQ(clover.Part(23)->Pe(), (TGPPointF{Single("0.167"), Single("0.168")}));
    EXPECT_EQ(clover.Part(35)->Pe(), (TGPPointF{Single("0.832"), Single("0.168")}));
    EXPECT_EQ(clover.Part(47)->Pe(), (TGPPointF{Single("0.832"), Single("0.832")}));
}

// Warp guides begin at the leftmost and end at the rightmost point of the
// listed parts, and both guides meet there.
TEST(CatalogueForms, WarpGuidesMeetAtTheSideExtremes)
{
    for (const TGPExtShapeForm form : {esfKartePik1, esfKarteHerz1, esfHerz01, esfHerz02L, esfHerz02R,
                                       esfSprechBlase01, esfSprechBlase02, esfSchild01, esfSchild02}) {
        SCOPED_TRACE(form);
        const TGPExtPolygon outline(form);
        float left = 2;
        float right = -1;
        for (const TIntegerDynArray* list : {&outline.TLParts(), &outline.BLParts()})
            for (const int32_t index : *list)
                for (const TGPPointF& p : PartPoints(*outline.Part(index))) {
                    left = std::min(left, p.X);
                    right = std::max(right, p.X);
                }
        TPointFDynArray top;
        TPointFDynArray bottom;
        outline.GetTLPoints(TGPRectF{0, 0, 1, 1}, top);
        outline.GetBLPoints(TGPRectF{0, 0, 1, 1}, bottom);
        ASSERT_FALSE(top.empty());
        ASSERT_FALSE(bottom.empty());
        EXPECT_EQ(top.front().X, left);
        EXPECT_EQ(top.back().X, right);
        EXPECT_EQ(bottom.front().X, left);
        EXPECT_EQ(bottom.back().X, right);
        if (form != esfSchild02) {
            // The shield's sides are straight up to its bevels: its guides
            // start at its two leftmost points, one above the other.
            EXPECT_EQ(top.front(), bottom.front());
            EXPECT_EQ(top.back(), bottom.back());
        }
    }
    // The spade's bottom guide crosses over the stem in one straight step.
    const TGPExtPolygon spade(esfKartePik1);
    TPointFDynArray bottom;
    spade.GetBLPoints(TGPRectF{0, 0, 1, 1}, bottom);
    const TGPPointF stemLeft{Single("0.47"), Single("0.663")};
    const TGPPointF stemRight{Single("0.53"), Single("0.663")};
    const auto at = std::find(bottom.begin(), bottom.end(), stemLeft);
    ASSERT_NE(at, bottom.end());
    ASSERT_NE(at + 1, bottom.end());
    EXPECT_EQ(*(at + 1), stemRight);
}

// The four-pointed star warps text both ways; each guide runs from tip to
// tip over one half of the star.
TEST(CatalogueForms, StarGuidesRunFromTipToTip)
{
    const TGPExtPolygons star(esfDiamant1);
    EXPECT_TRUE(star.CanDeform());
    const TGPExtPolygon& outline = *star.Polygon(0);
    const TGPRectF unit{0, 0, 1, 1};
    TPointFDynArray top, right, bottom, left;
    outline.GetTLPoints(unit, top);
    outline.GetRLPoints(unit, right);
    outline.GetBLPoints(unit, bottom);
    outline.GetLLPoints(unit, left);
    ASSERT_FALSE(top.empty() || right.empty() || bottom.empty() || left.empty());
    EXPECT_EQ(top.front(), (TGPPointF{0, Single("0.492")}));
    EXPECT_EQ(top.back(), (TGPPointF{1, Single("0.492")}));
    EXPECT_EQ(bottom.front(), (TGPPointF{0, Single("0.508")}));
    EXPECT_EQ(bottom.back(), (TGPPointF{1, Single("0.508")}));
    EXPECT_EQ(right.front(), (TGPPointF{Single("0.508"), 0}));
    EXPECT_EQ(right.back(), (TGPPointF{Single("0.508"), 1}));
    EXPECT_EQ(left.front(), (TGPPointF{Single("0.492"), 0}));
    EXPECT_EQ(left.back(), (TGPPointF{Single("0.492"), 1}));
}

// Bracket plaques: the guides of each pair of sides meet at the plaque's
// corners, and the plaque with four equal braces maps onto itself turned a
// quarter, its parts shifted by two.
TEST(CatalogueForms, BracketPlaqueGuidesMeetAtTheirCorners)
{
    const TGPRectF unit{0, 0, 1, 1};
    for (const TGPExtShapeForm form : {esfSchild28, esfSchild29, esfSchild30, esfSchild31, esfSchild33}) {
        SCOPED_TRACE(form);
        const TGPExtPolygon outline(form);
        TPointFDynArray top, right, bottom, left;
        outline.GetTLPoints(unit, top);
        outline.GetRLPoints(unit, right);
        outline.GetBLPoints(unit, bottom);
        outline.GetLLPoints(unit, left);
        ASSERT_FALSE(top.empty() || right.empty() || bottom.empty() || left.empty());
        EXPECT_EQ(top.back(), right.front());
        EXPECT_EQ(top.front(), left.front());
        EXPECT_EQ(bottom.back(), right.back());
        EXPECT_EQ(bottom.front(), left.back());
    }
    const TGPExtPolygon square(esfSchild31);
    ASSERT_EQ(square.PartCount(), 8);
    for (int k = 0; k < 8; ++k) {
        const std::vector<TGPPointF> from = PartPoints(*square.Part(k));
        const std::vector<TGPPointF> to = PartPoints(*square.Part((k + 2) % 8));
        for (size_t i = 0; i < from.size(); ++i) {
            EXPECT_EQ(std::lround(to[i].X * 1000.0), 1000 - std::lround(from[i].Y * 1000.0)) << k;
            EXPECT_EQ(std::lround(to[i].Y * 1000.0), std::lround(from[i].X * 1000.0)) << k;
        }
    }
    // The rounded corners hold the double-precision sums of rule 3.
    const TGPExtPolygon rounded(esfSchild30);
    EXPECT_EQ(PartPoints(*rounded.Part(2))[2].Y, Single("0.2447716"));
    EXPECT_EQ(PartPoints(*rounded.Part(4))[1].X, Single("0.9552284"));
}

// Bracket plaques lie on a grid of tenths; only the rounded sides' controls
// are the decimal plus or minus the quarter-arc handle, added in double
// precision and rounded once.
TEST(CatalogueForms, BracketPlaquesKeepToTheGridOfTenths)
{
    std::set<float> computed;
    for (const double value : {0.1, 0.2, 0.3, 0.5, 0.7, 0.8, 0.9})
        for (const double sign : {-1.0, 1.0})
            computed.insert(float(value + sign * double(0.0552284f)));
    for (const TGPExtShapeForm form : {esfSchild27, esfSchild28, esfSchild29, esfSchild30, esfSchild31, esfSchild32,
                                       esfSchild33}) {
        const TGPExtPolygon outline(form);
        for (int k = 0; k < outline.PartCount(); ++k)
            for (const TGPPointF& p : PartPoints(*outline.Part(k)))
                for (const float c : {p.X, p.Y}) {
                    const bool tenth = c == float(std::lround(c * 10.0) / 10.0);
                    EXPECT_TRUE(tenth || ((form == esfSchild29 || form == esfSchild30) && computed.count(c)))
                        << form << " part " << k << ": " << c;
                }
    }
}

// A swept brace of depth 0.2 swells to a shoulder 0.932 of its depth out
// from its side line, about 0.31 of the way from its corner to the cusp,
// and draws back to 0.701 of its depth about 0.87 of the way.
TEST(CatalogueForms, SweptBracesSwellToTheirShoulders)
{
    struct Arm {
        TGPExtShapeForm Form;
        int Part;
        bool Upright;  // the brace stands on a right or left side
    };
    for (const Arm arm : {Arm{esfSchild27, 0, false}, Arm{esfSchild28, 4, false}, Arm{esfSchild29, 0, false},
                          Arm{esfSchild30, 8, false}, Arm{esfSchild32, 0, true}, Arm{esfSchild33, 6, true}}) {
        SCOPED_TRACE(::testing::Message() << arm.Form << " part " << arm.Part);
        const TGPExtPolygon outline(arm.Form);
        const std::vector<TGPPointF> p = PartPoints(*outline.Part(arm.Part));
        ASSERT_EQ(p.size(), 4u);
        auto along = [&](const TGPPointF& q) { return double(arm.Upright ? q.Y : q.X); };
        auto across = [&](const TGPPointF& q) { return double(arm.Upright ? q.X : q.Y); };
        // Distance outward from the side line, and share of the way to the cusp.
        const double side = across(p[0]), depth = across(p[3]) - side;
        const double corner = along(p[0]), run = along(p[3]) - corner;
        double shoulder = 0, shoulderAt = 0, dip = 1, dipAt = 0;
        for (int i = 0; i <= 20000; ++i) {
            const double t = i / 20000.0, u = 1 - t;
            const double b[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
            double a = 0, c = 0;
            for (int j = 0; j < 4; ++j) {
                a += b[j] * along(p[size_t(j)]);
                c += b[j] * across(p[size_t(j)]);
            }
            const double out = (c - side) / depth, way = (a - corner) / run;
            if (way < 0.6 && out > shoulder) {
                shoulder = out;
                shoulderAt = way;
            }
            if (way > 0.6 && way < 0.95 && out < dip) {
                dip = out;
                dipAt = way;
            }
        }
        EXPECT_NEAR(shoulder, 0.932, 0.0005);
        EXPECT_NEAR(shoulderAt, 0.31, 0.005);
        EXPECT_NEAR(dip, 0.701, 0.0005);
        EXPECT_NEAR(dipAt, 0.87, 0.005);
        // 0.2 deep: the shoulder comes within 0.0136 of the square's edge.
        EXPECT_NEAR(std::abs(depth) * (1 - shoulder), 0.0136, 0.0001);
    }
}

// Runs of parts drawn along one upright: the cactus arm's straight curves
// and the fourth snowflake's collinear flank lines.
TEST(CatalogueForms, PartsAlongOneUpright)
{
    const struct {
        TGPExtShapeForm Form;
        std::vector<int> Parts;
        TGPPolyPartType Kind;
        const char* X;
    } cases[] = {{esfKaktus, {14, 15}, pptBezier4, "0.258"}, {esfSchneeflocke4, {0, 1, 2, 10, 11, 12}, pptLine, "0.539"}};
    for (const auto& c : cases) {
        const TGPExtPolygon outline(c.Form);
        for (const int k : c.Parts) {
            EXPECT_EQ(outline.Part(k)->PartType(), c.Kind) << c.Form << " part " << k;
            for (const TGPPointF& p : PartPoints(*outline.Part(k)))
                EXPECT_EQ(p.X, Single(c.X)) << c.Form << " part " << k;
        }
    }
    const TGPExtPolygon flake(esfSchneeflocke4);
    EXPECT_EQ(flake.Part(2)->Pe(), (TGPPointF{Single("0.539"), Single("0.098")}));
}

// The crescent's inner arc: handles of a quarter arc added once in double
// precision (the values printed to seven places), and the turned crescent
// holds their exact images.
TEST(CatalogueForms, CrescentEnvelopesHoldTheComputedHandles)
{
    const TGPExtPolygon left(esfForm16);
    const std::vector<TGPPointF> arc = PartPoints(*left.Part(1));
    EXPECT_NEAR(arc[1].X, 0.4171574, 5e-8);
    EXPECT_NEAR(arc[2].Y, 0.2956549, 5e-8);
    const TGPExtPolygon right(esfForm17);
    const std::vector<TGPPointF> turned = PartPoints(*right.Part(0));
    EXPECT_NEAR(turned[1].X, 0.5828426, 5e-8);
    EXPECT_NEAR(turned[2].Y, 0.7043451, 5e-8);
    EXPECT_EQ(turned[1].X, float(1 - double(arc[1].X)));
    EXPECT_EQ(turned[2].Y, float(1 - double(arc[2].Y)));
}

TEST(CatalogueForms, StepOutlinesMatchTheirWrittenParts)
{
    // The control points of the round ends lie 0.0052284 outside the square.
    const TGPExtPolygon round(esfKreuz04);
    const std::vector<std::vector<double>> ends = {{0.05, 0.25, -0.0052284, 0.1947716, -0.0052284, 0.1052284, 0.05, 0.05},
                                                   {0.05, 0.05, 0.1052284, -0.0052284, 0.1947716, -0.0052284, 0.25, 0.05}};
    for (size_t k = 0; k < ends.size(); ++k) {
        const std::vector<TGPPointF> points = PartPoints(*round.Part(int(k)));
        ASSERT_EQ(points.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(points[i].X, ends[k][2 * i], 4e-9) << k << ' ' << i;
            EXPECT_NEAR(points[i].Y, ends[k][2 * i + 1], 4e-9) << k << ' ' << i;
        }
    }

    // The corner arcs of the rounded bracket plaque, by the same arc rule.
    const TGPExtPolygon plaque(esfSchild29);
    const std::vector<std::pair<int, std::vector<double>>> corners = {
        {2, {0.9, 0.2, 0.9552284, 0.2, 1, 0.2447716, 1, 0.3}},
        {7, {0.1, 0.8, 0.0447716, 0.8, 0, 0.7552284, 0, 0.7}}};
    for (const auto& [index, expected] : corners) {
        const std::vector<TGPPointF> points = PartPoints(*plaque.Part(index));
        ASSERT_EQ(points.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(points[i].X, expected[2 * i], 1e-7) << index << ' ' << i;
            EXPECT_NEAR(points[i].Y, expected[2 * i + 1], 1e-7) << index << ' ' << i;
        }
    }

    const TGPExtPolygon flared(esfKreuz08);
    EXPECT_EQ(PartPoints(*flared.Part(0)),
              (std::vector<TGPPointF>{{Single("0.45"), Single("0.25")},
                                      {Single("0.45"), Single("0.175")},
                                      {Single("0.4"), Single("0.175")},
                                      {Single("0.4"), Single("0.1")}}));
    EXPECT_EQ(PartPoints(*flared.Part(4)),
              (std::vector<TGPPointF>{{Single("0.55"), Single("0.25")},
                                      {Single("0.625"), Single("0.25")},
                                      {Single("0.625"), Single("0.2")},
                                      {Single("0.7"), Single("0.2")}}));
}

// Forms whose outline is not one unbroken chain; the outline path's straight
// joins complete them.
const std::set<int> OpenOutlines{
    esfWeinglas,  // its last part ends on the rim at (1, 0); the join is the bowl's upper right side
    esfSchild27,  // its straight sides are the joins between the braces
    esfSchild32,  // the same plaque turned
};

TEST(CatalogueForms, EveryRegisteredOutlineIsChainedAndClosed)
{
    for (const TCatalogueBuilder& entry : CatalogueBuilders()) {
        if (OpenOutlines.contains(entry.Form))
            continue;
        const TGPExtPolygon outline(entry.Form);
        ASSERT_GE(outline.PartCount(), 2) << entry.Form;
        for (int k = 1; k < outline.PartCount(); ++k)
            EXPECT_EQ(outline.Part(k)->Ps(), outline.Part(k - 1)->Pe()) << entry.Form << " part " << k;
        EXPECT_EQ(outline.Part(outline.PartCount() - 1)->Pe(), outline.Part(0)->Ps()) << entry.Form;
    }
}

TEST(CatalogueForms, TheOpenWineGlassClosesAlongItsBowl)
{
    FormOwner owner(esfWeinglas);
    const TGPExtPolygon glass(&owner, esfWeinglas, 0, 0, 0, 0);
    ASSERT_EQ(glass.PartCount(), 15);
    EXPECT_EQ(glass.Part(14)->Pe(), (TGPPointF{1, 0}));
    EXPECT_EQ(glass.Part(0)->Ps(), (TGPPointF{1, Single("0.308")}));
    ASSERT_NE(glass.Path(), nullptr);
    QPainterPath path = glass.Path()->ToQPainterPath();
    path.setFillRule(Qt::OddEvenFill);
    EXPECT_TRUE(path.contains(QPointF(0.98, 0.15)));
    EXPECT_FALSE(path.contains(QPointF(1.02, 0.15)));
    // The path's closing edge is the straight right side of the bowl.
    const QPolygonF closed = path.toFillPolygon();
    ASSERT_GE(closed.size(), 2);
    EXPECT_EQ(closed.back(), QPointF(1, 0.308f));
}

TEST(CatalogueForms, BracketPlaquesWithGapsCloseByStraightSides)
{
    // The right side of the upper brace plaque runs between parts 1 and 2,
    // its left side is the closing edge.
    FormOwner owner(esfSchild27);
    const TGPExtPolygon outline(&owner, esfSchild27, 0, 0, 0, 0);
    EXPECT_EQ(outline.Part(1)->Pe(), (TGPPointF{1, Single("0.2")}));
    EXPECT_EQ(outline.Part(2)->Ps(), (TGPPointF{1, Single("0.8")}));
    EXPECT_EQ(outline.Part(3)->Pe(), (TGPPointF{0, Single("0.8")}));
    EXPECT_EQ(outline.Part(0)->Ps(), (TGPPointF{0, Single("0.2")}));
    ASSERT_NE(outline.Path(), nullptr);
    QPainterPath path = outline.Path()->ToQPainterPath();
    path.setFillRule(Qt::OddEvenFill);
    EXPECT_TRUE(path.contains(QPointF(0.98, 0.5)));
    EXPECT_TRUE(path.contains(QPointF(0.02, 0.5)));
    EXPECT_FALSE(path.contains(QPointF(1.02, 0.5)));
    // Turned, the braces become the sides and the text warps between them.
    const TGPExtPolygon turned(esfSchild32);
    EXPECT_EQ(turned.Part(0)->Ps(), (TGPPointF{Single("0.8"), 0}));
    EXPECT_EQ(PartPoints(*turned.Part(0))[1], (TGPPointF{Single("1.2"), 0}));
}

TEST(CatalogueForms, AlterValuesAndTheDentLeaveFixedOutlinesAlone)
{
    for (const TCatalogueBuilder& entry : CatalogueBuilders()) {
        const TGPExtPolygon a(nullptr, entry.Form, 0.1f, 0.2f, 0.3f, 0.4f);
        const TGPExtPolygon b(nullptr, entry.Form, 0.9f, 0.8f, 0.7f, 0.6f);
        ASSERT_EQ(a.PartCount(), b.PartCount()) << entry.Form;
        for (int k = 0; k < a.PartCount(); ++k)
            EXPECT_EQ(PartPoints(*a.Part(k)), PartPoints(*b.Part(k))) << entry.Form << " part " << k;
    }
    EXPECT_FLOAT_EQ(TGPExtPolygon(esfKarteKaro1).Dellung(), 0.2f);
}

TEST(CatalogueForms, ABuilderNamingAMissingPartInASideListFails)
{
    // A form borrowed for the faulty builder; its own is put back after.
    const TGPExtShapeForm form = esfKarteKreuz1;
    const TClipFormBuilder own = TGPExtPolygon::ClipFormBuilder(form);
    ASSERT_NE(own, nullptr);
    TGPExtPolygon::RegisterClipFormBuilder(form, [](TGPExtPolygon& Outline) {
        Outline.AddLine({0, 0}, {1, 0});
        Outline.AddLine({1, 0}, {0, 0});
        Outline.SetDeformKind(edkHorz);
        Outline.SetTLParts({0});
        Outline.SetBLParts({1, 2});
    });
    EXPECT_THROW(TGPExtPolygon outline(form), EListError);
    EXPECT_THROW(TGPExtPolygon outline(nullptr, form, 0, 0, 0, 0), EListError);
    TGPExtPolygon::RegisterClipFormBuilder(form, own);
}

TEST(CatalogueForms, OnlyCatalogueFormsTakeABuilderAndAllAreInstalled)
{
    for (const TCatalogueBuilder& entry : CatalogueBuilders()) {
        EXPECT_EQ(ShapeFormKind(entry.Form), TShapeFormKind::Catalogue) << entry.Form;
        EXPECT_EQ(TGPExtPolygon::ClipFormBuilder(entry.Form), entry.Builder) << entry.Form;
    }
}

}  // namespace
