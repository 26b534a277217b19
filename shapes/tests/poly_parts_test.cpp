/*
 * Checks the four outline part kinds: line, three-point arc, four-point Bezier and spline curve.
 * Each part is written through the filer helpers and read back by a switch on its leading tag, so
 * equal bytes after a round trip show that reader and writer agree. Further tests convert each
 * kind into the others, then cover transforms, hit tests, point edits and the free point and path
 * helpers. Every part is built with a null owner.
 */
#include "shapes/poly_parts.h"

#include "base/filer.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"
#include "shapes/tests/shapes_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace shapes_test;

namespace {

TGPPointF P(float x, float y)
{
    return {x, y};
}

// A zero tolerance demands exact float equality; any other value lets each coordinate differ by up
// to that distance.
void ExpectPoint(const TGPPointF& actual, float x, float y, float tolerance = 0)
{
    if (tolerance == 0) {
        EXPECT_EQ(actual.X, x);
        EXPECT_EQ(actual.Y, y);
    } else {
        EXPECT_NEAR(actual.X, x, tolerance);
        EXPECT_NEAR(actual.Y, y, tolerance);
    }
}

// Serializes one part into a fresh byte array through its own Write, so tests compare whole
// records rather than single fields.
QByteArray Record(const TGPPolyBasisPart& part)
{
    return Written([&](TWriter& w) { part.Write(w); });
}

// Reads one part record the way the outline does: the tag, then the kind.
std::unique_ptr<TGPPolyBasisPart> ReadBack(const QByteArray& bytes)
{
    std::unique_ptr<TGPPolyBasisPart> part;
    ReadFrom(bytes, [&](TReader& r) {
        // ReadInteger consumes the tag before any constructor runs, so each constructor starts at
        // the first coordinate; any tag other than the three named ones, the curve's included,
        // goes to the curve reader.
        switch (r.ReadInteger()) {
        case pptLine:
            part = std::make_unique<TGPPolyLinePart>(r, nullptr);
            break;
        case pptBezier3:
            part = std::make_unique<TGPPolyBezier3Part>(r, nullptr);
            break;
        case pptBezier4:
            part = std::make_unique<TGPPolyBezier4Part>(r, nullptr);
            break;
        default:
            part = std::make_unique<TGPPolyCurvePart>(r, nullptr);
        }
    });
    return part;
}

// Returns the message of an EReadError thrown by f, or an empty string when f returns normally;
// other exception types pass on to the test.
QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EReadError& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

TEST(PartRecord, LineIsTagAndFourExtendedFloats)
{
    const TGPPolyLinePart line(P(0, 0), P(1, 0.5f), nullptr);
    // Two tag bytes, then Ps.X, Ps.Y, Pe.X and Pe.Y as 11-byte extended values, 46 bytes in all.
    const QByteArray expected = Bytes({0x02, 0x00}) + Ext(0) + Ext(0) + Ext(1.0) + Ext(0.5);
    EXPECT_EQ(Record(line), expected);
    // The extended 1.0 as the filer stores it.
    EXPECT_EQ(Ext(1.0), Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
    // Reading the expected bytes and writing the result again must reproduce them byte for byte.
    EXPECT_EQ(Record(*ReadBack(expected)), expected);
}

TEST(PartRecord, CurveOfThreePointsHoldsTwelveValues)
{
    const TGPPolyCurvePart curve({P(0, 0), P(0.5f, 0.25f), P(1, 0)}, nullptr);
    // The leading Int8(3), the end points (0,0) and (1,0), the count 3, then all three control
    // points including both ends: tag, four end coordinates, count and six coordinates make the
    // twelve values.
    const QByteArray expected = Int8(3) + Ext(0) + Ext(0) + Ext(1) + Ext(0) + Int8(3) + Ext(0) + Ext(0)
        + Ext(0.5) + Ext(0.25) + Ext(1) + Ext(0);
    EXPECT_EQ(Record(curve), expected);
    auto back = ReadBack(expected);
    EXPECT_EQ(back->PartType(), pptCurve);
    // The count in the record sets the length of the control point list.
    EXPECT_EQ(static_cast<TGPPolyCurvePart&>(*back).CtrlPoints().size(), 3u);
    EXPECT_EQ(Record(*back), expected);
}

TEST(PartRecord, EveryKindReadsBackToTheSameBytes)
{
    const TGPPolyBezier3Part arc(P(0.1f, 0.2f), P(0.3f, 0.7f), P(0.9f, 0.4f), nullptr);
    const TGPPolyBezier4Part bezier(P(0.25f, 0.25f), P(0.25f, 0.111929f), P(0.361929f, 0), P(0.5f, 0), nullptr);
    for (const TGPPolyBasisPart* part : {static_cast<const TGPPolyBasisPart*>(&arc),
                                         static_cast<const TGPPolyBasisPart*>(&bezier)}) {
        const QByteArray bytes = Record(*part);
        // Int8 writes two bytes, so the first two bytes of every record are its type tag.
        EXPECT_EQ(bytes.left(2), Int8(part->PartType()));
        EXPECT_EQ(Record(*ReadBack(bytes)), bytes);
    }
    // An arc stores six coordinates and a Bezier eight, each taking 11 bytes after the 2-byte tag:
    // 68 and 90 bytes.
    EXPECT_EQ(Record(arc).size(), 2 + 6 * 11);
    EXPECT_EQ(Record(bezier).size(), 2 + 8 * 11);
}

TEST(PartRecord, CurveCountsAreChecked)
{
    // Tag and end points of a valid curve record, after which only the count varies; four
    // coordinates always follow it. The truncated case stops after two of its four end
    // coordinates.
    const QByteArray head = Int8(3) + Ext(0) + Ext(0) + Ext(1) + Ext(0);
    // Fewer than two points, a negative count and a count beyond the data.
    for (const QByteArray& count : {Int8(1), Int8(0), Int8(-1), Bytes({vaInt32, 0xFF, 0xFF, 0xFF, 0x7F})})
        EXPECT_EQ(ErrorOf([&] { ReadBack(head + count + Ext(0) + Ext(0) + Ext(1) + Ext(1)); }),
                  QStringLiteral("Stream-Lesefehler"));
    // A truncated record.
    EXPECT_EQ(ErrorOf([&] { ReadBack(Int8(0) + Ext(0) + Ext(0)); }), QStringLiteral("Stream-Lesefehler"));
}

TEST(PartRecord, NonFinitePointsAreReadErrors)
{
    const double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // NaN, both infinities and 1e39, which lies beyond the largest float, are placed in turn into
    // a line, a Bezier and a curve, and each must be rejected with InvalidValue.
    for (const double bad : {NaN, Inf, -Inf, 1e39}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ErrorOf([&] { ReadBack(Int8(pptLine) + Ext(0) + Ext(bad) + Ext(1) + Ext(1)); }),
                  InvalidValue);
        // Here the bad value is SP1.X; in the curve below it is the Y of the last control point,
        // so the check also reaches the point list.
        EXPECT_EQ(ErrorOf([&] { ReadBack(Int8(pptBezier4) + Ext(0) + Ext(0) + Ext(bad) + Ext(0.5) + Ext(0.5) + Ext(1)
                                         + Ext(1) + Ext(1)); }),
                  InvalidValue);
        EXPECT_EQ(ErrorOf([&] { ReadBack(Int8(pptCurve) + Ext(0) + Ext(0) + Ext(1) + Ext(0) + Int8(2) + Ext(0)
                                         + Ext(0) + Ext(1) + Ext(bad)); }),
                  InvalidValue);
    }
}

TEST(PartConversion, ControlPointsFollowTheTable)
{
    const TGPPolyLinePart line(P(0, 0), P(1, 0.5f), nullptr);

    // Built from two points, the arc's SP is their midpoint: (0,0) and (1,0.5) give (0.5,0.25).
    // Converting the line gives the same.
    const TGPPolyBezier3Part arcOfPoints(P(0, 0), P(1, 0.5f), nullptr);
    ExpectPoint(arcOfPoints.SP(), 0.5f, 0.25f);
    ExpectPoint(TGPPolyBezier3Part(line).SP(), 0.5f, 0.25f);

    // A line becomes a Bezier whose control points lie one and two thirds along it: SP1 (1/3,1/6),
    // SP2 (2/3,1/3).
    const TGPPolyBezier4Part bezierOfLine(line);
    ExpectPoint(bezierOfLine.SP1(), 1.0f / 3, 0.5f / 3);
    ExpectPoint(bezierOfLine.SP2(), 1 - 1.0f / 3, 0.5f - 0.5f / 3);

    const TGPPolyBezier3Part arc(P(0, 0), P(0.2f, 0.9f), P(1, 0), nullptr);
    // From an arc, both Bezier control points take the arc's SP, and the path is point for point
    // the same as the arc's.
    const TGPPolyBezier4Part bezierOfArc(arc);
    ExpectPoint(bezierOfArc.SP1(), 0.2f, 0.9f);
    ExpectPoint(bezierOfArc.SP2(), 0.2f, 0.9f);
    EXPECT_EQ(bezierOfArc.Path().Points(), arc.Path().Points());

    const TGPPolyBezier4Part bezier(P(0, 0), P(0.1f, 0.2f), P(0.3f, 0.4f), P(1, 1), nullptr);
    // Going from Bezier to arc keeps SP1 as the SP.
    ExpectPoint(TGPPolyBezier3Part(bezier).SP(), 0.1f, 0.2f);

    const TGPPolyCurvePart curve({P(0, 0), P(0.3f, 0.8f), P(1, 0.5f)}, nullptr);
    // From a curve, the arc's SP is the midpoint of Ps and Pe, here (0.5,0.25), whatever the inner
    // control point is.
    ExpectPoint(TGPPolyBezier3Part(curve).SP(), 0.5f, 0.25f);
    const TGPPolyBezier4Part bezierOfCurve(curve);
    // The curve's ends equal the line's, so its Bezier gets the same SP1 a third along the chord.
    EXPECT_EQ(bezierOfCurve.SP1(), bezierOfLine.SP1());

    const TGPPolyCurvePart curveOfLine(line);
    // A line turned into a curve holds only its two end points.
    EXPECT_EQ(curveOfLine.CtrlPoints(), (TPointFDynArray{P(0, 0), P(1, 0.5f)}));
    // Flatness 2 is larger than the whole part: the ends, hardly anything between.
    const TGPPolyCurvePart curveOfBezier(bezier);
    EXPECT_EQ(curveOfBezier.CtrlPoints().front(), bezier.Ps());
    EXPECT_EQ(curveOfBezier.CtrlPoints().back(), bezier.Pe());
    EXPECT_LE(curveOfBezier.CtrlPoints().size(), 3u);

    // Every kind made into its own kind gives the same record.
    EXPECT_EQ(Record(TGPPolyLinePart(static_cast<const TGPPolyBasisPart&>(line))), Record(line));
    EXPECT_EQ(Record(TGPPolyBezier3Part(static_cast<const TGPPolyBasisPart&>(arc))), Record(arc));
    EXPECT_EQ(Record(TGPPolyBezier4Part(static_cast<const TGPPolyBasisPart&>(bezier))), Record(bezier));
    EXPECT_EQ(Record(TGPPolyCurvePart(static_cast<const TGPPolyBasisPart&>(curve))), Record(curve));
}

TEST(PartConversion, ArcFromTwoPointsIsStraight)
{
    // With SP at the midpoint of the ends, every path point stays on y = 0, and the middle of the
    // line is a hit.
    const TGPPolyBezier3Part arc(P(0, 0), P(100, 0), nullptr);
    for (const TGPPointF& p : arc.Path().Points())
        EXPECT_EQ(p.Y, 0);
    EXPECT_TRUE(arc.IsHit(50, 0));
}

TEST(PartTransform, RotateMoveSizeNormalizeMirror)
{
    TGPPolyLinePart line(P(1, 0.5f), P(0.5f, 0), nullptr);
    // A turn of 90 about (0.5,0.5) maps the offset (dx,dy) from the centre to (-dy,dx). Ps
    // (1,0.5), offset (0.5,0), lands at (0.5,1), and Pe (0.5,0) lands at (1,0.5).
    line.Rotate(90, 0.5f, 0.5f);
    ExpectPoint(line.Ps(), 0.5f, 1, 1e-6f);
    ExpectPoint(line.Pe(), 1, 0.5f, 1e-6f);
    TGPPolyBezier3Part turned(P(1, 0.5f), P(1, 1), P(0.5f, 0), nullptr);
    turned.Rotate(90, 0.5f, 0.5f);
    // SP (1,1), offset (0.5,0.5), goes to (0,1), and the path is rebuilt from the turned points.
    ExpectPoint(turned.SP(), 0, 1, 1e-6f);
    EXPECT_NEAR(turned.Path().Points()[1].X, 0, 1e-6f);

    TGPPolyBezier4Part bezier(P(1, 1), P(0, 0), P(1, 0), P(0, 1), nullptr);
    bezier.MoveAndSize(0, 0, 10, 20, 2, 3);
    ExpectPoint(bezier.Ps(), 12, 23);
    ExpectPoint(bezier.SP2(), 12, 20);

    TGPPolyCurvePart curve({P(60, 45), P(110, 70), P(10, 20)}, nullptr);
    // Each point has the left 10 and top 20 subtracted and is divided by the width 100 and height
    // 50. (60,45) becomes (0.5,0.5), (110,70) becomes (1,1) and (10,20) becomes the origin; the
    // control list changes with them.
    curve.NormalizeTo(10, 20, 100, 50);
    ExpectPoint(curve.Ps(), 0.5f, 0.5f);
    EXPECT_EQ(curve.CtrlPoints(), (TPointFDynArray{P(0.5f, 0.5f), P(1, 1), P(0, 0)}));
    // A zero width or height does not divide: that axis is only shifted.
    TGPPolyLinePart flat(P(5, 3), P(5, 9), nullptr);
    // x is only shifted by 5, while y maps 3..9 onto 0..1.
    flat.NormalizeTo(5, 3, 0, 6);
    ExpectPoint(flat.Ps(), 0, 0);
    ExpectPoint(flat.Pe(), 0, 1);

    TGPPolyBezier3Part arc(P(0.25f, 0.1f), P(0.9f, 0.3f), P(0.6f, 0.8f), nullptr);
    // Mirroring in a rectangle from 0 to 1 takes x to 1 - x and leaves y as it is: Ps.X 0.25
    // becomes 0.75.
    arc.SpiegelnHorz({0, 0, 1, 1});
    ExpectPoint(arc.Ps(), 0.75f, 0.1f);
    ExpectPoint(arc.SP(), 1 - 0.9f, 0.3f);
    ExpectPoint(arc.Pe(), 1 - 0.6f, 0.8f);
    // A rectangle 2 high takes y to 2 - y, so Ps.Y 0.1 becomes 1.9.
    arc.SpiegelnVert({0, 0, 1, 2});
    ExpectPoint(arc.Ps(), 0.75f, 1.9f);
    // The own path follows.
    EXPECT_EQ(arc.Path().Points().front(), arc.Ps());
}

TEST(PartTransform, PointsAboutTheCentre)
{
    TGPPolyLinePart line(P(1, 0.5f), P(0.5f, 0), nullptr);
    // The factor scales a point's offset from the centre (0.5,0.5). Factor 1 leaves Ps at (1,0.5),
    // and 0.5 halves its offset (0.5,0) to give (0.75,0.5). Factor 2 doubles Pe's offset (0,-0.5)
    // to give (0.5,-0.5).
    line.ChangePS(1);
    ExpectPoint(line.Ps(), 1, 0.5f);
    line.ChangePS(0.5f);
    ExpectPoint(line.Ps(), 0.75f, 0.5f);
    line.ChangePE(2);
    ExpectPoint(line.Pe(), 0.5f, -0.5f);
    // A point at the centre has no direction and stays.
    TGPPolyLinePart centred(P(0.5f, 0.5f), P(1, 1), nullptr);
    centred.ChangePS(0.5f);
    ExpectPoint(centred.Ps(), 0.5f, 0.5f);

    TGPPolyBezier3Part arc(P(1, 0), P(1, 1), nullptr);
    // SP starts at the chord midpoint (1,0.5). Factor 1 after 0.3 returns it there, so factors do
    // not multiply up, and factor 0 puts it on the centre.
    arc.ChangeSP(0.3f);
    arc.ChangeSP(1);
    ExpectPoint(arc.SP(), 1, 0.5f);
    arc.ChangeSP(0);
    ExpectPoint(arc.SP(), 0.5f, 0.5f);
    // Replacing both ends rebuilds the path so that it finishes at the new Pe.
    arc.ChangePsAndPe(P(0, 0), P(0, 1));
    EXPECT_EQ(arc.Path().Points().back(), P(0, 1));
}

TEST(PartHits, TolerancesOfPointsAndControlPoints)
{
    const TGPPolyBezier4Part bezier(P(10, 10), P(50, 50), P(50, 50), P(90, 10), nullptr);
    // End points count as hit within 3 units on each axis. (13,7) is 3 off on both axes and hits,
    // while 3.01 off on either axis misses.
    EXPECT_TRUE(bezier.PsIsHit(13, 7));
    EXPECT_FALSE(bezier.PsIsHit(13.01f, 10));
    EXPECT_FALSE(bezier.PsIsHit(10, 6.99f));
    EXPECT_TRUE(bezier.PsOrPeIsHit(93, 13));
    EXPECT_FALSE(bezier.PsOrPeIsHit(93.01f, 13));
    // Control points: 4 units; coinciding SP1 and SP2 give 1.
    EXPECT_EQ(bezier.HitCtrlPtIndex(54, 46), 1);
    EXPECT_EQ(bezier.HitCtrlPtIndex(54.01f, 50), -1);
    const TGPPolyBezier4Part apart(P(0, 0), P(20, 0), P(40, 0), P(60, 0), nullptr);
    // SP2 alone at (40,0) is index 2. A line has no control points, and an arc's single SP, here
    // the midpoint (10,0), is index 0.
    EXPECT_EQ(apart.HitCtrlPtIndex(40, 4), 2);
    EXPECT_EQ(TGPPolyLinePart(P(0, 0), P(9, 9), nullptr).HitCtrlPtIndex(0, 0), -1);
    EXPECT_EQ(TGPPolyBezier3Part(P(0, 0), P(20, 0), nullptr).HitCtrlPtIndex(10, -4), 0);

    const TGPPolyCurvePart curve({P(0, 0), P(30, 20), P(60, 0), P(90, 20)}, nullptr);
    // A curve reports indices into CtrlPoints, but never for its first or last entry, which are
    // its ends.
    EXPECT_EQ(curve.HitCtrlPtIndex(0, 0), -1);
    EXPECT_EQ(curve.HitCtrlPtIndex(90, 20), -1);
    EXPECT_EQ(curve.HitCtrlPtIndex(31, 21), 1);
    EXPECT_EQ(curve.HitCtrlPtIndex(60, 0), 2);
}

TEST(PartHits, PathAndCurveSegments)
{
    const TGPPolyLinePart line(P(0, 0), P(100, 0), nullptr);
    // The line's path is hit within 2 units but not 3. A line has no curve segments, so the index
    // is -1.
    EXPECT_TRUE(line.IsHit(50, 2));
    EXPECT_FALSE(line.IsHit(50, 3));
    EXPECT_EQ(line.HitCurvePartIndex(50, 0), -1);

    // The spline runs through its points; each segment joins two of them.
    const TGPPolyCurvePart curve({P(0, 0), P(100, 0), P(200, 0)}, nullptr);
    // Segment 0 joins points 0 and 1 and segment 1 joins points 1 and 2; 30 units off the spline
    // is a miss.
    EXPECT_EQ(curve.HitCurvePartIndex(50, 0), 0);
    EXPECT_EQ(curve.HitCurvePartIndex(150, 1), 1);
    EXPECT_EQ(curve.HitCurvePartIndex(150, 30), -1);
}

TEST(PartCurve, PointEditsKeepTheEnds)
{
    TGPPolyCurvePart curve(P(0, 0), P(3, 0), nullptr);
    // AddPoint inserts at the given index and moves later points back, so the ends stay first and
    // last.
    curve.AddPoint(1, 1, 1);
    curve.AddPoint(2, 1, 2);
    EXPECT_EQ(curve.CtrlPoints(), (TPointFDynArray{P(0, 0), P(1, 1), P(2, 1), P(3, 0)}));
    // Four control points make three segments, and the path holds 3 * 3 + 1 = 10 points for them.
    EXPECT_EQ(curve.Path().GetPointCount(), 3 * 3 + 1);
    curve.DelPoint(1);
    EXPECT_EQ(curve.CtrlPoints(), (TPointFDynArray{P(0, 0), P(2, 1), P(3, 0)}));
    // Indexes outside the inner ones change nothing.
    curve.DelPoint(0);
    curve.DelPoint(2);
    curve.AddPoint(9, 9, 0);
    EXPECT_EQ(curve.CtrlPoints().size(), 3u);
    // Moving the start or end point changes both Ps or Pe and the matching end of CtrlPoints;
    // MoveCtrlPointTo addresses the list by index.
    curve.MoveSPointTo(P(-1, 0));
    curve.MoveEPointTo(P(4, 0));
    curve.MoveCtrlPointTo(1, P(2, 2));
    EXPECT_EQ(curve.CtrlPoints(), (TPointFDynArray{P(-1, 0), P(2, 2), P(4, 0)}));
    ExpectPoint(curve.Ps(), -1, 0);
    ExpectPoint(curve.Pe(), 4, 0);
    // Writing Ps through the property changes the field only.
    curve.SetPs(P(7, 7));
    EXPECT_EQ(curve.CtrlPoints().front(), P(-1, 0));
    // An empty control list is rejected with EListError.
    EXPECT_THROW(TGPPolyCurvePart(TPointFDynArray{}, nullptr), EListError);
}

TEST(PartText, GetProgTextUsesAPointUnderAGermanLocale)
{
    TStringList text;
    // Line, arc and Bezier each add one Add line with coordinates to three decimals and the given
    // owner name, so 0.111929 prints as 0.112. The curve adds nothing, so four calls leave three
    // lines.
    TGPPolyLinePart(P(0.25f, 0), P(1, 0.5f), nullptr).GetProgText(text, QStringLiteral("Self"));
    TGPPolyBezier3Part(P(0, 0), P(0.5f, 0.125f), P(1, 0), nullptr).GetProgText(text, QStringLiteral("FCurrent"));
    TGPPolyBezier4Part(P(0.25f, 0.25f), P(0.25f, 0.111929f), P(0.361929f, 0), P(0.5f, 0), nullptr)
        .GetProgText(text, QStringLiteral("Self"));
    TGPPolyCurvePart(P(0, 0), P(1, 1), nullptr).GetProgText(text, QStringLiteral("Self"));
    ASSERT_EQ(text.Count(), 3);
    EXPECT_EQ(text[0], QStringLiteral("    Add(TGPPolyLinePart.Create(GpPt(0.250,0.000),GpPt(1.000,0.500),Self));"));
    EXPECT_EQ(text[1], QStringLiteral("    Add(TGPPolyBezier3Part.Create(GpPt(0.000,0.000),GpPt(0.500,0.125),"
                                      "GpPt(1.000,0.000),FCurrent));"));
    EXPECT_EQ(text[2], QStringLiteral("    Add(TGPPolyBezier4Part.Create(GpPt(0.250,0.250),GpPt(0.250,0.112),"
                                      "GpPt(0.362,0.000),GpPt(0.500,0.000),Self));"));
}

TEST(PartFunctions, PointArithmetic)
{
    // PartMidPoint takes the middle of Ps and Pe and ignores SP: (0,1) and (1,0) give (0.5,0.5)
    // despite SP (5,5).
    ExpectPoint(MidPoint(P(0, 0), P(1, 0.5f)), 0.5f, 0.25f);
    ExpectPoint(PartMidPoint(TGPPolyBezier3Part(P(0, 1), P(5, 5), P(1, 0), nullptr)), 0.5f, 0.5f);
    // From (0,10) to (4,20) at fraction 0.25: x is 0 + 0.25 * 4 = 1 and y is 10 + 0.25 * 10 =
    // 12.5.
    ExpectPoint(InterpolatePoint(0, 10, 4, 20, 0.25f), 1, 12.5f);
    const float r = 0.2f;
    // At angle -45 the arc point lies r(1 - sqrt 2 / 2), about 0.0586, in from the corner on each
    // axis. Negative radii from corner (1,1) mirror it inward.
    const float expected = static_cast<float>((1 - std::sqrt(2.0) / 2) * r);
    ExpectPoint(CornerArcPoint(0, 0, r, r, -45), expected, expected, 1e-7f);
    ExpectPoint(CornerArcPoint(1, 1, -r, -r, -45), 1 - expected, 1 - expected, 1e-7f);
    // The rectangle form has no name.
    EXPECT_TRUE(ShapeFormName(esfRectangle).isEmpty());
}

TEST(PartFunctions, AddLineInStepsTable)
{
    struct Case {
        float x1, y1, x2, y2;
        TPointFDynArray points;
    };
    // The rows step one unit in x whenever x changes, and in y only when x is constant. The end is
    // added only when it falls on a whole step, so 2.5 stops at 2 and an x span of 0.5 gives just
    // the start.
    const Case cases[] = {
        {0, 0, 3, 6, {P(0, 0), P(1, 2), P(2, 4), P(3, 6)}},
        {0, 0, 2.5f, 0, {P(0, 0), P(1, 0), P(2, 0)}},
        {0, 0, 0.5f, 10, {P(0, 0)}},
        {5, 0, 5, -2, {P(5, 0), P(5, -1), P(5, -2)}},
        {3, 0, 0, 1.5f, {P(3, 0), P(2, 0.5f), P(1, 1), P(0, 1.5f)}},
        {4, 4, 4, 4, {P(4, 4)}},
    };
    for (const Case& c : cases) {
        TGPGraphicsPath path;
        AddLineInSteps(path, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(path.Points(), c.points) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
    // Beyond a Single's precision a unit step no longer moves: it stops.
    TGPGraphicsPath far;
    // Near 3e7 neighbouring floats are 2 apart, so adding 1 may round back to the same value; the
    // point count stays bounded rather than growing without end.
    AddLineInSteps(far, 3e7f, 0, 3e7f + 64, 0);
    EXPECT_LE(far.GetPointCount(), 65);
}

TEST(PartFunctions, AddLinesInStepsClosing)
{
    const TGPPointF two[] = {P(0, 0), P(2, 0)};
    TGPGraphicsPath open;
    // With only two points the closing flag adds no segment back.
    AddLinesInSteps(open, two, 2, true);
    EXPECT_EQ(open.Points(), (TPointFDynArray{P(0, 0), P(1, 0), P(2, 0)}));

    const TGPPointF three[] = {P(0, 0), P(2, 0), P(2, 2)};
    TGPGraphicsPath closed;
    // Three points get a closing run from (2,2) back to (0,0) in unit steps of x: (1,1), then the
    // start.
    AddLinesInSteps(closed, three, 3, true);
    EXPECT_EQ(closed.Points(), (TPointFDynArray{P(0, 0), P(1, 0), P(2, 0), P(2, 1), P(2, 2), P(1, 1), P(0, 0)}));
}
