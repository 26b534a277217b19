// Outlines given as images of others are exact images; the contours of the
// forms with retraced edges stay close to the outlines.

#include "shapes/catalogue/tests/catalogue_test_util.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_shared.h"
#include "shapes/ext_polygons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

using catalogue_test::PartPoints;

namespace {

using TMap = std::function<TGPPointF(TGPPointF)>;

// Coordinates are three-place decimals: maps work on thousandths.
float Complement(float C)
{
    // Rounds to thousandths before taking the complement, so 0.3 gives 700 and then 0.7, the same
    // float as the stored literal.
    return float((1000 - std::lround(double(C) * 1000)) / 1000.0);
}

float Plus(float C, int Milli)
{
    // Shifts by a whole number of thousandths: Plus(0.25f, 383) gives (250 + 383) / 1000 = 0.633.
    return float((std::lround(double(C) * 1000) + Milli) / 1000.0);
}

// Maps of the unit square onto itself. MirrorX sends x to 1 - x, and MirrorY sends y to 1 - y.
const TMap MirrorX = [](TGPPointF P) { return TGPPointF{Complement(P.X), P.Y}; };
const TMap MirrorY = [](TGPPointF P) { return TGPPointF{P.X, Complement(P.Y)}; };
const TMap HalfTurn = [](TGPPointF P) { return TGPPointF{Complement(P.X), Complement(P.Y)}; };
// TurnCW sends (x, y) to (1 - y, x), so (0.5, 0) goes to (1, 0.5). TurnCCW is its inverse, (y, 1 -
// x).
const TMap TurnCW = [](TGPPointF P) { return TGPPointF{Complement(P.Y), P.X}; };
const TMap TurnCCW = [](TGPPointF P) { return TGPPointF{P.Y, Complement(P.X)}; };
// Diagonal swaps x and y. AntiDiagonal sends (x, y) to (1 - y, 1 - x).
const TMap Diagonal = [](TGPPointF P) { return TGPPointF{P.Y, P.X}; };
const TMap AntiDiagonal = [](TGPPointF P) { return TGPPointF{Complement(P.Y), Complement(P.X)}; };

// Part k of Image is Map of part Order(k) of Model, run backwards for a
// mirror; Order gives 0-based part numbers.
void ExpectImage(const TGPExtPolygon& Image, const TGPExtPolygon& Model, const TMap& Map, bool Backwards,
                 const std::function<int(int)>& Order)
{
    // Point-by-point checks below assume the two outlines have the same number of parts and that
    // each image part has as many points as its model part.
    ASSERT_EQ(Image.PartCount(), Model.PartCount());
    for (int k = 0; k < Image.PartCount(); ++k) {
        SCOPED_TRACE(k);
        std::vector<TGPPointF> model = PartPoints(*Model.Part(Order(k)));
        // A mirror reverses the direction of travel, so the start and end swap, as do the two
        // control points.
        if (Backwards)
            std::reverse(model.begin(), model.end());
        const std::vector<TGPPointF> image = PartPoints(*Image.Part(k));
        ASSERT_EQ(image.size(), model.size());
        for (size_t i = 0; i < image.size(); ++i) {
            // Map is applied to the model point, and the result is compared exactly with the
            // image; no tolerance is allowed.
            const TGPPointF p = Map(model[i]);
            EXPECT_EQ(image[i].X, p.X) << i;
            EXPECT_EQ(image[i].Y, p.Y) << i;
        }
    }
}

std::function<int(int)> Cyclic(int Shift, int Count, int Sign)
{
    // Gives Shift + Sign * k wrapped into 0..Count-1. The second modulo is needed because % in C++
    // keeps the sign of a negative left operand: Cyclic(5, 8, -1)(7) gives -2 % 8 = -2, then (-2 +
    // 8) % 8 = 6.
    return [=](int k) { return ((Shift + Sign * k) % Count + Count) % Count; };
}

TEST(CompositeImages, MirroredAndMovedOutlinesAreExactImages)
{
    const TGPExtPolygons bubble(esfSprechBlase03);
    const TGPExtPolygons mirrored(esfSprechBlase04);
    // Cloud part k from part 31 - k and 92 - k, ellipse part k from 5 - k
    // and 13 - k, counted from 1.
    ExpectImage(*mirrored.Polygon(0), *bubble.Polygon(1), MirrorX, true,
                [](int k) { return k < 30 ? 29 - k : 90 - k; });
    ExpectImage(*mirrored.Polygon(1), *bubble.Polygon(0), MirrorX, true,
                [](int k) { return k < 4 ? 3 - k : 11 - k; });

    const TGPExtPolygons smiley(esfSmiley1);
    // The third outline is the second moved right by 0.383, in the same order and direction.
    ExpectImage(*smiley.Polygon(2), *smiley.Polygon(1), [](TGPPointF P) { return TGPPointF{Plus(P.X, 383), P.Y}; },
                false, Cyclic(0, 8, 1));

    const TGPExtPolygons eye(esfAuge);
    ExpectImage(*eye.Polygon(2), *eye.Polygon(1), MirrorX, true, Cyclic(5, 8, -1));

    const TGPExtPolygons shoe(esfHufeisen);
    // Outlines 5 to 8 mirror outlines 1 to 4. Each takes its part count from its own model.
    for (int k = 5; k < 9; ++k)
        ExpectImage(*shoe.Polygon(k), *shoe.Polygon(k - 4), MirrorX, true,
                    Cyclic(1, shoe.Polygon(k - 4)->PartCount(), -1));

    const TGPExtPolygons knot(esfSkandSymbol);
    // Outlines 2, 3 and 4 are a half turn, a mirror and a quarter turn of outline 1. Outline
    // indices here are 0-based.
    ExpectImage(*knot.Polygon(2), *knot.Polygon(1), HalfTurn, false, Cyclic(0, 8, 1));
    ExpectImage(*knot.Polygon(3), *knot.Polygon(1), MirrorX, true, Cyclic(7, 8, -1));
    ExpectImage(*knot.Polygon(4), *knot.Polygon(1), TurnCW, false, Cyclic(0, 8, 1));
}

TEST(CompositeImages, ShipsWheelIsBuiltFromOneQuarterAndOneOpening)
{
    const TGPExtPolygons wheel(esfSteuerrad);
    ASSERT_EQ(wheel.Count(), 10);
    // The rim: parts 3 to 11 of the quarter, its three turned images, then
    // parts 1 and 2; each image continues the one before.
    const TGPExtPolygon& rim = *wheel.Polygon(0);
    ASSERT_EQ(rim.PartCount(), 44);
    const TMap turns[3]{TurnCW, HalfTurn, TurnCCW};
    for (int q = 0; q < 3; ++q)
        for (int k = 0; k < 11; ++k) {
            // Puts the quarter's part k at rim index (k + 42) % 44: parts 0 and 1 at 42 and 43,
            // and parts 2 to 10 at 0 to 8. The q-th turned copy starts 11 places further on; for q
            // = 0 and k = 0 that is 53 % 44 = 9.
            const int model = (k + 42) % 44;  // part k of the quarter
            const int image = (11 * (q + 1) + k + 42) % 44;
            const std::vector<TGPPointF> a = PartPoints(*rim.Part(model));
            const std::vector<TGPPointF> b = PartPoints(*rim.Part(image));
            // Turns keep the direction of travel, so the points are compared in their stored
            // order.
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(b[i].X, turns[q](a[i]).X);
                EXPECT_EQ(b[i].Y, turns[q](a[i]).Y);
            }
        }
    const TGPExtPolygon& opening = *wheel.Polygon(1);
    ExpectImage(*wheel.Polygon(2), opening, MirrorY, true, Cyclic(9, 11, -1));
    ExpectImage(*wheel.Polygon(3), opening, TurnCCW, false, Cyclic(0, 11, 1));
    ExpectImage(*wheel.Polygon(4), opening, Diagonal, true, Cyclic(9, 11, -1));
    ExpectImage(*wheel.Polygon(6), opening, MirrorX, true, Cyclic(10, 11, -1));
    ExpectImage(*wheel.Polygon(7), opening, HalfTurn, false, Cyclic(10, 11, 1));
    ExpectImage(*wheel.Polygon(8), opening, AntiDiagonal, true, Cyclic(10, 11, -1));
    ExpectImage(*wheel.Polygon(9), opening, TurnCW, false, Cyclic(10, 11, 1));
}

TEST(CompositeImages, MirroredBubblesFillAtMirroredPoints)
{
    TGPGraphicsPath right;
    TGPGraphicsPath left;
    TGPExtPolygons(esfSprechBlase03).GetPath(right, TGPRectF{0, 0, 1, 1});
    TGPExtPolygons(esfSprechBlase04).GetPath(left, TGPRectF{0, 0, 1, 1});
    int filled = 0;
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j) {
            // The offset of 0.37 keeps both x and 1 - x off the hundredths, so no sample sits on a
            // grid line shared by both shapes.
            const float x = (i + 0.37f) / 100, y = (j + 0.37f) / 100;
            const bool r = right.IsVisible(TGPPointF{x, y});
            EXPECT_EQ(r, left.IsVisible(TGPPointF{1 - x, y})) << x << ", " << y;
            filled += r;
        }
    // Requires a real filled area, so two empty paths cannot pass the mirror check.
    EXPECT_GT(filled, 4000);
}

TEST(CompositeImages, WagonWheelKeepsItsOutlinesAndItsZeroLengthPart)
{
    const TGPExtPolygons wheel(esfWagenrad);
    // Part counts per outline, in order. The last outline is the current one, checked below.
    const int counts[18]{8, 3, 4, 4, 4, 4, 4, 4, 3, 4, 4, 3, 4, 4, 3, 4, 4, 8};
    ASSERT_EQ(wheel.Count(), 18);
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(wheel.Polygon(k)->PartCount(), counts[k]) << k;
    // In outline 16, part 0 is a line from a point to itself: the same x of 0.43 and the same y at
    // both ends.
    const TGPPolyBasisPart& zero = *wheel.Polygon(16)->Part(0);
    EXPECT_EQ(zero.PartType(), pptLine);
    EXPECT_EQ(zero.Ps().X, 0.43f);
    EXPECT_EQ(zero.Pe().X, 0.43f);
    EXPECT_EQ(zero.Ps().Y, zero.Pe().Y);
    EXPECT_EQ(wheel.Current(), wheel.Polygon(17));
}

// Evaluates a four-point part at parameter T with the cubic Bernstein weights; the part passed in
// must have four points.
TGPPointF CurveAt(const TGPPolyBasisPart& Part, double T)
{
    const std::vector<TGPPointF> p = PartPoints(Part);
    const double u = 1 - T;
    const double a = u * u * u, b = 3 * u * u * T, c = 3 * u * T * T, d = T * T * T;
    return {float(a * p[0].X + b * p[1].X + c * p[2].X + d * p[3].X),
            float(a * p[0].Y + b * p[1].Y + c * p[2].Y + d * p[3].Y)};
}

// Before two of its notches the daisy's petal outline crosses itself: the
// sliver between the crossing and the notch stays unfilled.
TEST(CompositeImages, DaisyLeavesASlitBeforeTwoNotches)
{
    const TGPExtPolygons daisy(esfBlume11);
    TGPGraphicsPath path;
    daisy.GetPath(path, TGPRectF{0, 0, 1000, 1000});
    const TGPExtPolygon& petals = *daisy.Polygon(0);
    // The two parts that arrive at the notches are checked, each paired with the part that leaves
    // the notch after it.
    for (const int arriving : {4, 18}) {
        SCOPED_TRACE(arriving);
        const TGPPolyBasisPart& in = *petals.Part(arriving);
        const TGPPolyBasisPart& out = *petals.Part(arriving + 1);
        const TGPPointF notch = in.Pe();
        // The crossing: the closest approach of the two curves away from the
        // notch they share.
        double best = 1e9;
        TGPPointF crossing{};
        // Searches a 501 by 501 grid of parameter pairs. Points of the arriving curve within 0.005
        // of the notch are skipped, because the two curves trivially meet there.
        for (int i = 0; i <= 500; ++i)
            for (int j = 0; j <= 500; ++j) {
                const TGPPointF a = CurveAt(in, i / 500.0);
                const TGPPointF b = CurveAt(out, j / 500.0);
                if (std::hypot(double(a.X) - notch.X, double(a.Y) - notch.Y) < 0.005)
                    continue;
                const double d = std::hypot(double(a.X) - b.X, double(a.Y) - b.Y);
                if (d < best) {
                    best = d;
                    crossing = a;
                }
            }
        // A closest approach below 0.002 counts as a crossing; it must lie more than 0.01 from the
        // notch for a slit to exist.
        ASSERT_LT(best, 0.002);
        const double gap = std::hypot(double(crossing.X) - notch.X, double(crossing.Y) - notch.Y);
        EXPECT_GT(gap, 0.01);
        // 500 times the sum equals 1000 times the midpoint, so this is the midpoint of the
        // crossing and the notch in the 1000-unit path. That point must be unfilled.
        const TGPPointF slit{500 * (crossing.X + notch.X), 500 * (crossing.Y + notch.Y)};
        EXPECT_FALSE(path.IsVisible(slit));
    }
}

// The snow and rain clouds are the lightning cloud with every y scaled to
// their bottom line and rounded to thousandths; the flakes and drops below
// are moved copies; the question mark's hook holds the dot's upper half.
TEST(CompositeImages, CloudsAndTheQuestionMarkRepeatTheirModels)
{
    const TGPExtPolygons lightning(esfWolkeBlitz);
    for (const auto& [form, bottom] : {std::pair{esfWolkeSchnee, 516L}, std::pair{esfWolkeRegen, 525L}}) {
        SCOPED_TRACE(int(form));
        const TGPExtPolygons cloud(form);
        const TMap scaled = [bottom](TGPPointF P) {
            const long y = std::lround(double(P.Y) * 1000);
            // Scales y in thousandths by bottom/488 and rounds again: y = 488 becomes 516 for snow
            // and 525 for rain. x is unchanged.
            return TGPPointF{P.X, float(std::lround(double(y) * double(bottom) / 488) / 1000.0)};
        };
        ExpectImage(*cloud.Polygon(0), *lightning.Polygon(0), scaled, false, Cyclic(0, 14, 1));
    }
    // Builds a map that shifts by whole thousandths, so the copies can be compared exactly.
    auto moved = [](int Dx, int Dy) {
        return TMap([=](TGPPointF P) { return TGPPointF{Plus(P.X, Dx), Plus(P.Y, Dy)}; });
    };
    const TGPExtPolygons snow(esfWolkeSchnee);
    ExpectImage(*snow.Polygon(2), *snow.Polygon(1), moved(-253, 0), false, Cyclic(0, 15, 1));
    ExpectImage(*snow.Polygon(3), *snow.Polygon(1), moved(-133, 189), false, Cyclic(0, 15, 1));
    ExpectImage(*snow.Polygon(4), *snow.Polygon(1), moved(-386, 189), false, Cyclic(0, 15, 1));
    const TGPExtPolygons rain(esfWolkeRegen);
    ExpectImage(*rain.Polygon(3), *rain.Polygon(1), moved(-133, 194), false, Cyclic(0, 4, 1));
    ExpectImage(*rain.Polygon(4), *rain.Polygon(2), moved(-134, 194), false, Cyclic(0, 5, 1));

    const TGPExtPolygons mark(esfFragezeichen);
    const TGPExtPolygon& hook = *mark.Polygon(0);
    const TGPExtPolygon& dot = *mark.Polygon(1);
    for (int k = 0; k < 4; ++k) {
        // For k = 0 to 3, part 7 - k of the dot, reversed and moved up by 0.667, must equal part 8
        // + k of the hook.
        std::vector<TGPPointF> upper = PartPoints(*dot.Part(7 - k));
        std::reverse(upper.begin(), upper.end());
        const std::vector<TGPPointF> inside = PartPoints(*hook.Part(8 + k));
        ASSERT_EQ(inside.size(), upper.size());
        for (size_t i = 0; i < upper.size(); ++i)
            EXPECT_EQ(inside[i], moved(0, -667)(upper[i])) << "hook part " << 8 + k;
    }
}

double SegmentDistance(const TGPPointF& P, const TGPPointF& A, const TGPPointF& B)
{
    const double dx = double(B.X) - A.X, dy = double(B.Y) - A.Y;
    const double length = dx * dx + dy * dy;
    // Projects P onto the segment with the parameter clamped to 0..1. A zero-length segment uses t
    // = 0, which gives the distance to A.
    const double t = length == 0 ? 0 : std::clamp(((double(P.X) - A.X) * dx + (double(P.Y) - A.Y) * dy) / length, 0.0, 1.0);
    return std::hypot(double(P.X) - A.X - t * dx, double(P.Y) - A.Y - t * dy);
}

// The jagged seal: its rim and pieces are polygons drawn in straight cubic
// parts, and the half turn maps the form onto itself.
TEST(CompositeImages, JaggedSealIsItsOwnHalfTurnWithPiecesClearOfTheRim)
{
    const TGPExtPolygons seal(esfForm21);
    ASSERT_EQ(seal.Count(), 17);
    const TGPExtPolygon& rim = *seal.Polygon(0);
    ASSERT_EQ(rim.PartCount(), 124);
    // The rim maps onto itself: part k is the half turn of part (62 + k) % 124, half the rim
    // further along.
    ExpectImage(rim, rim, HalfTurn, false, Cyclic(62, 124, 1));
    for (int k = 9; k < 17; ++k)
        ExpectImage(*seal.Polygon(k), *seal.Polygon(k - 8), HalfTurn, false,
                    Cyclic(k == 12 ? 3 : 0, seal.Polygon(k - 8)->PartCount(), 1));

    int shortParts = 0;
    for (int k = 0; k < seal.Count(); ++k) {
        const TGPExtPolygon& outline = *seal.Polygon(k);
        for (int i = 0; i < outline.PartCount(); ++i) {
            const std::vector<TGPPointF> p = PartPoints(*outline.Part(i));
            // Exactly four rim parts are stored as lines; every other part of every outline must
            // have four points.
            const bool line = k == 0 && (i == 26 || i == 27 || i == 88 || i == 89);
            EXPECT_EQ(p.size(), line ? 2u : 4u) << "outline " << k + 1 << " part " << i;
            if (k == 0)
                shortParts += std::hypot(double(p.back().X) - p.front().X, double(p.back().Y) - p.front().Y) < 0.003;
            if (p.size() != 4)
                continue;
            // A straight four-point part has its control points at 1/3 and 2/3 of the way along
            // the chord, within 0.005.
            for (const auto& [control, share] : {std::pair{1, 1.0 / 3}, std::pair{2, 2.0 / 3}}) {
                EXPECT_NEAR(p[size_t(control)].X, p[0].X + share * (p[3].X - p[0].X), 0.005);
                EXPECT_NEAR(p[size_t(control)].Y, p[0].Y + share * (p[3].Y - p[0].Y), 0.005);
            }
        }
    }
    EXPECT_EQ(shortParts, 20);

    // Straight parts: the polygons' corners and edges tell the distance.
    double nearest = 1;
    // Because the parts are straight, the distance between two segments is the least of the four
    // end-to-segment distances, provided the segments do not cross.
    for (int k = 1; k < seal.Count(); ++k) {
        const TGPExtPolygon& piece = *seal.Polygon(k);
        for (int i = 0; i < rim.PartCount(); ++i)
            for (int j = 0; j < piece.PartCount(); ++j) {
                const TGPPointF& a = rim.Part(i)->Ps();
                const TGPPointF& b = rim.Part(i)->Pe();
                const TGPPointF& c = piece.Part(j)->Ps();
                const TGPPointF& d = piece.Part(j)->Pe();
                nearest = std::min({nearest, SegmentDistance(a, c, d), SegmentDistance(b, c, d),
                                    SegmentDistance(c, a, b), SegmentDistance(d, a, b)});
            }
    }
    // Reports the measured clearance so the margin above 0.0097 can be seen.
    std::cout << "the seal's pieces keep " << nearest << " from the rim\n";
    EXPECT_GE(nearest, 0.0097);

    EXPECT_TRUE(seal.TextAllowed());
    // With no edge part lists on the rim, the text rectangle must come back equal to the rectangle
    // that was passed in.
    EXPECT_TRUE(rim.TLParts().empty() && rim.RLParts().empty() && rim.BLParts().empty() && rim.LLParts().empty());
    const TGPRectF r{10, 20, 300, 200};
    const TGPRectF text = seal.GetTextRect(r);
    EXPECT_TRUE(text.X == r.X && text.Y == r.Y && text.Width == r.Width && text.Height == r.Height);
}

// Solid pieces and holes of a form filled in the alternate mode on an
// 800-pixel square: runs of filled pixels that touch (corners included, so
// that a sharp tip stays with its piece), and empty runs that do not reach
// the square's border.
std::pair<int, int> PiecesAndHoles(TGPExtShapeForm Form)
{
    // The image is one pixel larger on each side, and the path is drawn shifted by one. The outer
    // border is therefore always empty, and the background outside the form forms a single region
    // that touches it.
    constexpr int size = 800;
    const TGPExtPolygons shape(Form);
    TGPGraphicsPath path;
    shape.GetPath(path, TGPRectF{0, 0, size, size});
    QPainterPath painterPath = path.ToQPainterPath();
    painterPath.setFillRule(Qt::OddEvenFill);
    QImage image(size + 2, size + 2, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.translate(1, 1);
    painter.fillPath(painterPath, Qt::white);
    painter.end();
    std::vector<int> label(size_t((size + 2) * (size + 2)), 0);
    // Anti-aliased edge pixels count as filled at half grey or brighter.
    auto filled = [&](int x, int y) { return qGray(image.pixel(x, y)) >= 128; };
    int pieces = 0;
    int holes = 0;
    // Flood fill with an explicit stack, labelling each pixel once. Each new unlabelled pixel
    // starts a region of the same fill state.
    for (int y = 0; y < size + 2; ++y)
        for (int x = 0; x < size + 2; ++x) {
            if (label[size_t(y * (size + 2) + x)])
                continue;
            const bool solid = filled(x, y);
            bool border = false;
            std::vector<std::pair<int, int>> stack{{x, y}};
            label[size_t(y * (size + 2) + x)] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                border = border || px == 0 || py == 0 || px == size + 1 || py == size + 1;
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1},
                                             std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}}) {
                    const int qx = px + dx, qy = py + dy;
                    // Diagonal steps are taken only from filled pixels: filled regions join
                    // through corners and empty regions do not. This way a diagonal gap neither
                    // merges two holes nor splits a piece.
                    if ((dx != 0 && dy != 0 && !solid) || qx < 0 || qy < 0 || qx > size + 1 || qy > size + 1)
                        continue;
                    int& mark = label[size_t(qy * (size + 2) + qx)];
                    if (!mark && filled(qx, qy) == solid) {
                        mark = 1;
                        stack.push_back({qx, qy});
                    }
                }
            }
            // A filled region counts as a piece; an empty region that never reached the border
            // counts as a hole.
            if (solid)
                ++pieces;
            else if (!border)
                ++holes;
        }
    return {pieces, holes};
}

TEST(CompositeImages, FormsFillAsTheirPiecesWithoutHoles)
{
    const std::pair<TGPExtShapeForm, int> forms[] = {
        {esfFragezeichen, 2}, {esfWolkeSchnee, 5}, {esfWolkeRegen, 5},
        {esfSiebenRauten, 7}, {esfTropfenStern, 6}, {esfForm21, 17},
    };
    for (const auto& [form, pieces] : forms) {
        // Each of these forms must fill as exactly its stated number of pieces, with no holes.
        EXPECT_EQ(PiecesAndHoles(form), std::pair(pieces, 0)) << form;
    }
    // Each flourish leaves exactly one enclosed empty region.
    for (int form = esfSchnoerkel01; form <= esfSchnoerkel16; ++form) {
        EXPECT_EQ(PiecesAndHoles(TGPExtShapeForm(form)).second, 1) << form;
    }
}

// The contours are drawn with the program's shared pen.
class CompositeContours : public ::testing::Test {
protected:
    // The contour code uses the shared pen, which must be set up before each test and released
    // after it.
    void SetUp() override { InitGPShared(); }
    void TearDown() override { DoneGPShared(); }
};

// Retraced edges (the hourglass plate, the central square) and a
// zero-length part leave the contours at Space 5 within half of it of the
// outlines' drawn bounds.
TEST_F(CompositeContours, ContoursStayCloseToTheOutlines)
{
    const TGPRectF target{0, 0, 200, 200};
    for (const TGPExtShapeForm form : {esfWagenrad, esfSanduhr, esfSkandSymbol}) {
        SCOPED_TRACE(int(form));
        const TGPExtPolygons shape(form);
        // The union of all outlines' bounds, scaled to the 200-unit target.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (int k = 0; k < shape.Count(); ++k) {
            const TGPRectF b = shape.Polygon(k)->Bounds();
            x0 = std::min(x0, 200.0 * b.X);
            y0 = std::min(y0, 200.0 * b.Y);
            x1 = std::max(x1, 200.0 * (b.X + b.Width));
            y1 = std::max(y1, 200.0 * (b.Y + b.Height));
        }
        TGPGraphicsPath path;
        shape.GetPath(path, target);
        for (const bool outer : {true, false}) {
            TGPGraphicsPath contour;
            if (outer)
                shape.GetOuterPath(path, contour, target, 5);
            else
                shape.GetInnerPath(path, contour, target, 5);
            ASSERT_FALSE(contour.Points().empty());
            for (const TGPPointF& p : contour.Points()) {
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
                // The allowance of 2.51 is half the distance of 5, plus 0.01 for rounding.
                EXPECT_GE(p.X, x0 - 2.51);
                EXPECT_LE(p.X, x1 + 2.51);
                EXPECT_GE(p.Y, y0 - 2.51);
                EXPECT_LE(p.Y, y1 + 2.51);
            }
        }
    }
}

// An outline's contour is that of the same outline without the parts that
// repeat the part before them: the retraced edge adds nothing. (The sharp
// corners of sparks and rays reach out by their miters either way.)
TEST_F(CompositeContours, RepeatedPartsLeaveTheContourAsItIs)
{
    const TGPRectF target{0, 0, 200, 200};
    for (const TGPExtShapeForm form : {esfSanduhr, esfBombe, esfSonne2, esfSkandSymbol}) {
        const TGPExtPolygons shape(form);
        for (int k = 0; k < shape.Count(); ++k) {
            SCOPED_TRACE(std::to_string(int(form)) + " outline " + std::to_string(k + 1));
            const TGPExtPolygon& outline = *shape.Polygon(k);
            TGPGraphicsPath plain;
            for (int i = 0; i < outline.PartCount(); ++i) {
                const std::vector<TGPPointF> p = PartPoints(*outline.Part(i));
                // A part whose points equal those of the part before it repeats that part, and is
                // left out of the plain path.
                if (i > 0 && p == PartPoints(*outline.Part(i - 1)))
                    continue;
                std::vector<TGPPointF> mapped;
                for (const TGPPointF& q : p)
                    mapped.push_back({200 * q.X, 200 * q.Y});
                if (mapped.size() == 2)
                    plain.AddLine(mapped[0], mapped[1]);
                else
                    plain.AddBezier(mapped[0], mapped[1], mapped[2], mapped[3]);
            }
            // The figure is closed, as the outline's own path is, so both offsets work on a closed
            // figure.
            plain.CloseFigure();
            for (const bool outer : {true, false}) {
                TGPGraphicsPath built;
                TGPGraphicsPath expected;
                if (outer) {
                    outline.GetOuterPath(built, target, 5);
                    GetOuterOffsetPath(plain, expected, 5, false);
                } else {
                    outline.GetInnerPath(built, target, 5);
                    GetInnerOffsetPath(plain, expected, 5, false);
                }
                TGPRectF a;
                TGPRectF b;
                built.GetBounds(a);
                expected.GetBounds(b);
                // Only the bounds are compared, within 0.01, not the individual points.
                EXPECT_NEAR(a.X, b.X, 0.01);
                EXPECT_NEAR(a.Y, b.Y, 0.01);
                EXPECT_NEAR(a.Width, b.Width, 0.01);
                EXPECT_NEAR(a.Height, b.Height, 0.01);
            }
        }
    }
}

// Forms whose inner contour comes from the joined path take it inside
// their first outline: the seal's rim, whatever small piece lies above it;
// the drop star's first drop. The result is the first outline's own inner
// contour wherever the other outlines keep clear of it.
TEST_F(CompositeContours, JoinedPathInnerContourFollowsTheFirstOutline)
{
    const TGPRectF target{0, 0, 200, 200};
    for (const TGPExtShapeForm form : {esfForm21, esfTropfenStern}) {
        SCOPED_TRACE(int(form));
        const TGPExtPolygons shape(form);
        TGPGraphicsPath path;
        shape.GetPath(path, target);
        TGPGraphicsPath joined;
        shape.GetInnerPath(path, joined, target, 5);
        TGPGraphicsPath own;
        shape.Polygon(0)->GetInnerPath(own, target, 5);
        TGPRectF a;
        TGPRectF b;
        joined.GetBounds(a);
        own.GetBounds(b);
        // Requires a non-empty contour of its own, so that two empty results cannot match
        // trivially.
        ASSERT_GT(b.Width, 0);
        EXPECT_NEAR(a.X, b.X, 0.01);
        EXPECT_NEAR(a.Y, b.Y, 0.01);
        EXPECT_NEAR(a.Width, b.Width, 0.01);
        EXPECT_NEAR(a.Height, b.Height, 0.01);
    }
    const TGPExtPolygons seal(esfForm21);
    TGPGraphicsPath path;
    seal.GetPath(path, target);
    TGPGraphicsPath inner;
    seal.GetInnerPath(path, inner, target, 5);
    // Within the rim's tips (0.006..0.994 across, 0.076..0.924 down) and
    // reaching into the teeth past the four axis notches (0.025 and 0.975
    // across, 0.129 and 0.871 down), round the middle.
    TGPRectF r;
    inner.GetBounds(r);
    // The bounds scale by 200: 0.006 becomes 1.2, 0.025 becomes 5, 0.076 becomes 15.2, 0.129
    // becomes 25.8, 0.994 becomes 198.8, 0.975 becomes 195, 0.924 becomes 184.8 and 0.871 becomes
    // 174.2.
    EXPECT_GT(r.X, 1.2);
    EXPECT_LT(r.X, 5);
    EXPECT_GT(r.Y, 15.2);
    EXPECT_LT(r.Y, 25.8);
    EXPECT_LT(r.X + r.Width, 198.8);
    EXPECT_GT(r.X + r.Width, 195);
    EXPECT_LT(r.Y + r.Height, 184.8);
    EXPECT_GT(r.Y + r.Height, 174.2);
    // The centre of the target must lie inside the inner contour.
    EXPECT_TRUE(inner.IsVisible(100, 100));
    // So wide a distance closes the inside: no contour at all.
    TGPGraphicsPath closed;
    // A distance of 400 is twice the width of the target.
    seal.GetInnerPath(path, closed, target, 400);
    EXPECT_EQ(closed.GetPointCount(), 0);
}

}  // namespace
