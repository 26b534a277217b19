/*
 * Tests TGPExtPolygon: its stream record layout and the read errors for damaged records,
 * construction from forms, rectangles and copies, inner-rectangle calculation, side paths and
 * contours, handles, moving and sizing, transforms, and point and part editing. FakeShape stands
 * in for the owner. It reports a settable form and zoom and counts SetUserForm calls, which tests
 * read to see whether an edit told the shape. Records are written with Written and read back with
 * ReadFrom, and the Header and LineRecord helpers assemble records from Ext and Int8 pieces, so
 * the byte layout itself can be compared.
 */
#include "shapes/ext_polygon.h"

#include "base/filer.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"
#include "shapes/tests/shapes_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace shapes_test;

namespace {

TGPPointF P(float x, float y)
{
    return {x, y};
}

// A shape as the outline sees it: form, zoom and the user-form notification.
class FakeShape : public TGPExtPolygonOwner {
public:
    // Returns the mutable Form, so a test can change the form the outline sees between calls, as
    // the HatDellung test does.
    TGPExtShapeForm ClipForm() const override { return Form; }
    // The zoom the outline reads from its owner. The handle test sets it to 0.
    float Scale() const override { return ZoomScale; }
    // Counts notifications. Editing tests compare the count before and after an edit to tell
    // whether the shape was informed.
    void SetUserForm() override { ++UserFormCalls; }

    TGPExtShapeForm Form = esfUserForm;
    float ZoomScale = 1;
    int UserFormCalls = 0;
};

// Serializes the whole outline through Write, so comparing two records compares everything the
// outline stores.
QByteArray Record(const TGPExtPolygon& outline)
{
    return Written([&](TWriter& w) { outline.Write(w); });
}

// Builds the outline with the reading constructor. Any exception from reading leaves this function
// uncaught.
std::unique_ptr<TGPExtPolygon> ReadOutline(const QByteArray& bytes, TGPExtPolygonOwner* parent)
{
    std::unique_ptr<TGPExtPolygon> outline;
    ReadFrom(bytes, [&](TReader& r) { outline = std::make_unique<TGPExtPolygon>(parent, r); });
    return outline;
}

// Reads without an owner and returns the EReadError message, or an empty string when the record
// reads without error. Other exception types are not caught here.
QString ReadError(const QByteArray& bytes)
{
    try {
        ReadOutline(bytes, nullptr);
    } catch (const EReadError& e) {
        return e.Message();
    }
    return {};
}

// With tolerance 0, the whole rectangle must match exactly and all four fields are printed on
// failure. Otherwise each field is compared within the tolerance.
void ExpectRect(const TGPRectF& r, float x, float y, float w, float h, float tolerance = 0)
{
    if (tolerance == 0) {
        EXPECT_EQ(r, (TGPRectF{x, y, w, h})) << r.X << " " << r.Y << " " << r.Width << " " << r.Height;
        return;
    }
    EXPECT_NEAR(r.X, x, tolerance);
    EXPECT_NEAR(r.Y, y, tolerance);
    EXPECT_NEAR(r.Width, w, tolerance);
    EXPECT_NEAR(r.Height, h, tolerance);
}

// Collects each part's start point in part order. For a chained outline, this lists its vertices
// once each.
TPointFDynArray Starts(const TGPExtPolygon& outline)
{
    TPointFDynArray points;
    for (const TGPPolyBasisPart* part : outline.Parts().List())
        points.push_back(part->Ps());
    return points;
}

// The header of an outline record up to the part count: dent, inner
// rectangle, deform kind and the four side lists (top given, others empty).
QByteArray Header(int deformKind, std::initializer_list<int> top)
{
    // Five Ext values: the dent 0.75, then the inner rectangle x 0.25, y 0.25, width 0.5, height
    // 0.5 (read back that way in LayoutAndRoundTrip). The deform kind and the top list's count
    // follow as Int8.
    QByteArray bytes = Ext(0.75) + Ext(0.25) + Ext(0.25) + Ext(0.5) + Ext(0.5) + Int8(deformKind)
        + Int8(int(top.size()));
    for (const int v : top)
        bytes += Int8(v);
    // Three zero counts give empty right, bottom and left lists. The part count is left to the
    // caller.
    return bytes + Int8(0) + Int8(0) + Int8(0);
}

QByteArray LineRecord(float x1, float y1, float x2, float y2)
{
    // A line part: kind 0, then the start x, y and the end x, y as Ext values.
    return Int8(0) + Ext(x1) + Ext(y1) + Ext(x2) + Ext(y2);
}

}  // namespace

TEST(OutlineRecord, LayoutAndRoundTrip)
{
    // Deform kind 1, top list {0, 1}, two line parts forming a closed back-and-forth chain.
    const QByteArray bytes = Header(1, {0, 1}) + Int8(2) + LineRecord(0, 0, 1, 0) + LineRecord(1, 0, 0, 0);
    FakeShape shape;
    auto outline = ReadOutline(bytes, &shape);
    // A read outline has the user form and zero Value1 to Value4, because the record holds none of
    // these.
    EXPECT_EQ(outline->ClipForm(), esfUserForm);
    EXPECT_EQ(outline->Value1(), 0);
    EXPECT_EQ(outline->Value4(), 0);
    EXPECT_EQ(outline->Dellung(), 0.75f);
    ExpectRect(outline->InnerRect(), 0.25f, 0.25f, 0.5f, 0.5f);
    EXPECT_EQ(outline->DeformKind(), edkHorz);
    EXPECT_EQ(outline->TLParts(), (TIntegerDynArray{0, 1}));
    EXPECT_EQ(outline->PartCount(), 2);
    // Writing the read outline reproduces the input byte for byte, so writing follows the same
    // field order as reading.
    EXPECT_EQ(Record(*outline), bytes);
    // The path was built after reading.
    EXPECT_EQ(outline->Path()->GetPointCount(), 3);
    // Reading must not notify the owner.
    EXPECT_EQ(shape.UserFormCalls, 0);
}

// One part of each kind, including a curve with three control points, so each part kind's record
// survives a write-read-write cycle.
TEST(OutlineRecord, WriteReadWriteOfAllKinds)
{
    FakeShape shape;
    TGPExtPolygon outline(&shape);
    outline.Add(std::make_unique<TGPPolyBezier4Part>(P(0.25f, 0.25f), P(0.25f, 0.111929f), P(0.361929f, 0),
                                                     P(0.5f, 0), &outline));
    outline.Add(std::make_unique<TGPPolyBezier3Part>(P(0.5f, 0), P(1, 0.3f), P(1, 1), &outline));
    outline.Add(std::make_unique<TGPPolyCurvePart>(TPointFDynArray{P(1, 1), P(0.5f, 0.8f), P(0, 1)}, &outline));
    outline.AddLine(P(0, 1), P(0.25f, 0.25f));
    outline.SetBLParts({2});
    outline.SetLLParts({3, 0});
    // The inner rectangle is computed before writing, so it is included in the record.
    outline.CalcInnerRect();
    const QByteArray bytes = Record(outline);
    auto back = ReadOutline(bytes, &shape);
    EXPECT_EQ(Record(*back), bytes);
    EXPECT_EQ(back->Part(2)->PartType(), pptCurve);
    // The path built after reading has the same points as the original's path.
    EXPECT_EQ(back->Path()->Points(), outline.GetPath()->Points());
}

TEST(OutlineRecord, DamagedRecordsRaiseTheReadError)
{
    // Every damaged record below must fail with this same message.
    const QString readError = QStringLiteral("Stream-Lesefehler");
    const QByteArray line = LineRecord(0, 0, 1, 0);
    // An unknown part kind: nothing tells how long its record is.
    EXPECT_EQ(ReadError(Header(0, {}) + Int8(1) + Int8(4) + Ext(0) + Ext(0) + Ext(1) + Ext(0)), readError);
    // A side-list index beyond the parts.
    EXPECT_EQ(ReadError(Header(0, {1}) + Int8(1) + line), readError);
    // A negative side-list index is rejected like one past the last part.
    EXPECT_EQ(ReadError(Header(0, {-1}) + Int8(1) + line), readError);
    // A deform kind outside 0 to 3.
    EXPECT_EQ(ReadError(Header(4, {}) + Int8(1) + line), readError);
    // Negative and oversized counts.
    EXPECT_EQ(ReadError(Header(0, {}) + Int8(-1)), readError);
    // An oversized part count in 32-bit form is rejected rather than trusted.
    EXPECT_EQ(ReadError(Header(0, {}) + Bytes({vaInt32, 0, 0, 0, 0x10}) + line), readError);
    // The same oversized count in the position of the top list's count, which follows the five Ext
    // values and the deform kind.
    EXPECT_EQ(ReadError(Ext(0) + Ext(0) + Ext(0) + Ext(0) + Ext(0) + Int8(0) + Bytes({vaInt32, 0, 0, 0, 0x10})),
              readError);
    // Truncated.
    EXPECT_EQ(ReadError(Header(0, {}) + Int8(2) + line), readError);
    // The kind is the tag's low byte: 256 is a line.
    auto outline = ReadOutline(Header(0, {}) + Int8(1) + Bytes({vaInt16, 0x00, 0x01}) + line.mid(2), nullptr);
    // The leading kind entry of the line record is dropped and replaced by a 16-bit kind of 256.
    // Only the low byte 0 is used, so the part reads as a line.
    EXPECT_EQ(outline->Part(0)->PartType(), pptLine);
}

// Forms without a builder produce a unit square.
TEST(OutlineConstruction, FormsWithoutABuilderGetTheUnitSquare)
{
    FakeShape shape;
    // Each of these form numbers gets the unit square: starts clockwise from (0,0), the whole unit
    // as inner rectangle and bounds, edkNone, and one part per side. Parts 0 to 3 go to top,
    // right, bottom and left in that order. The constructor's values are still stored, as Value3
    // shows.
    for (const int form : {0, 1, 126, 338, 439, 500}) {
        TGPExtPolygon outline(&shape, TGPExtShapeForm(form), 0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_EQ(outline.ClipForm(), form);
        EXPECT_EQ(Starts(outline), (TPointFDynArray{P(0, 0), P(1, 0), P(1, 1), P(0, 1)}));
        ExpectRect(outline.InnerRect(), 0, 0, 1, 1);
        ExpectRect(outline.Bounds(), 0, 0, 1, 1);
        EXPECT_EQ(outline.DeformKind(), edkNone);
        EXPECT_EQ(outline.TLParts(), TIntegerDynArray{0});
        EXPECT_EQ(outline.RLParts(), TIntegerDynArray{1});
        EXPECT_EQ(outline.BLParts(), TIntegerDynArray{2});
        EXPECT_EQ(outline.LLParts(), TIntegerDynArray{3});
        EXPECT_EQ(outline.Value3(), 0.3f);
    }
    // Parentless: no path, values 0.2, only scaled into rectangles.
    const TGPExtPolygon clip(TGPExtShapeForm(338));
    // Without an owner no path is built.
    EXPECT_EQ(clip.Path(), nullptr);
    EXPECT_EQ(clip.Value2(), 0.2f);
    TGPGraphicsPath path;
    // AddPath maps the unit outline into (100, 200, 50, 20). For example (1,0) becomes (150, 200).
    // It repeats the start point and marks the figure closed.
    clip.AddPath(path, {100, 200, 50, 20});
    EXPECT_EQ(path.Points(), (TPointFDynArray{P(100, 200), P(150, 200), P(150, 220), P(100, 220), P(100, 200)}));
    EXPECT_EQ(path.Types().back() & PathPointTypeCloseSubpath, PathPointTypeCloseSubpath);
}

TEST(OutlineConstruction, ACopyTakesTheFormSoThatAlterValuesRebuildIt)
{
    FakeShape shape;
    shape.Form = esfRoundRect;
    const TGPExtPolygon source(&shape, esfRoundRect, 0.1f, 0.1f, 0.1f, 0.1f);
    TGPExtPolygon copy(&shape, source);
    EXPECT_EQ(copy.ClipForm(), esfRoundRect);
    TGPExtPolygon changed(&shape, esfRoundRect, 0.1f, 0.1f, 0.1f, 0.1f);
    // SetAlterValues rebuilds the outline from its form. The copy yields the same record as an
    // outline built directly with esfRoundRect, which shows the copy carries the form.
    changed.SetAlterValues(60);
    copy.SetAlterValues(60);
    EXPECT_EQ(Record(copy), Record(changed));
}

TEST(OutlineConstruction, RectangleCopiesAndEmptyOutline)
{
    FakeShape shape;
    // A rectangle outline starts at its top-left corner and runs clockwise. Its inner rectangle
    // stays empty.
    TGPExtPolygon rect(&shape, TGPRectF{0.125f, 0.25f, 0.5f, 0.25f});
    EXPECT_EQ(Starts(rect), (TPointFDynArray{P(0.125f, 0.25f), P(0.625f, 0.25f), P(0.625f, 0.5f), P(0.125f, 0.5f)}));
    ExpectRect(rect.InnerRect(), 0, 0, 0, 0);

    rect.SetTLParts({0});
    rect.SetDellung(0.4f);
    TGPExtPolygon target(&shape, esfRectangle, 0, 0, 0, 0);
    // Copy takes the parts, side lists and dent, and the form of the user-form source. Each copied
    // part reports the target as its parent.
    target.Copy(rect);
    EXPECT_EQ(target.ClipForm(), esfUserForm);
    EXPECT_EQ(Record(target), Record(rect));
    EXPECT_EQ(target.Part(0)->Parent(), &target);
    // Both copy constructors, whichever order their arguments take, give the same record.
    EXPECT_EQ(Record(TGPExtPolygon(&shape, rect)), Record(TGPExtPolygon(rect, &shape)));
    // Copying an outline onto itself leaves the record unchanged.
    target.Copy(target);
    EXPECT_EQ(Record(target), Record(rect));

    TGPExtPolygon empty(&shape);
    // An empty outline yields an empty path and zero bounds. CalcInnerRect without side lists
    // gives the unit rectangle.
    empty.UpdatePath(0);
    EXPECT_EQ(empty.Path()->GetPointCount(), 0);
    ExpectRect(empty.Bounds(), 0, 0, 0, 0);
    empty.CalcInnerRect();
    ExpectRect(empty.InnerRect(), 0, 0, 1, 1);
    // Side lists are checked against the part count. Index 0 into zero parts throws EListError.
    EXPECT_THROW(empty.SetTLParts({0}), EListError);
}

TEST(OutlineInnerRect, SideListsAndCorners)
{
    FakeShape shape;
    TGPExtPolygon rect(&shape, TGPRectF{0.1f, 0.2f, 0.6f, 0.5f});
    rect.SetTLParts({0});
    rect.SetRLParts({1});
    rect.SetBLParts({2});
    rect.SetLLParts({3});
    rect.CalcInnerRect();
    // With one side per list, the inner rectangle equals the rectangle itself.
    ExpectRect(rect.InnerRect(), 0.1f, 0.2f, 0.6f, 0.5f, 1e-6f);
    // Right of the left side's points: a positive width starting at Right.
    rect.SetRLParts({3});
    rect.SetLLParts({1});
    rect.CalcInnerRect();
    ExpectRect(rect.InnerRect(), 0.1f, 0.2f, 0.6f, 0.5f, 1e-6f);

    // SetInnerRect stores the second corner minus the first as width and height without
    // reordering, so both become -0.5 here.
    rect.SetInnerRect(P(0.8f, 0.9f), P(0.3f, 0.4f));
    ExpectRect(rect.InnerRect(), 0.8f, 0.9f, 0.3f - 0.8f, 0.4f - 0.9f);
    // The rectangle spans from the midpoint of part 0, (0.4, 0.2), to the midpoint of part 1,
    // (0.7, 0.45). That gives width 0.3 and height 0.25.
    rect.SetInnerRectFromParts(0, 1);
    ExpectRect(rect.InnerRect(), 0.4f, 0.2f, 0.3f, 0.25f, 1e-6f);
    // GetInnerRect scales the unit inner rectangle into (100, 200, 10, 20). For example x is 100 +
    // 0.4·10 = 104 and the width is 0.3·10 = 3.
    ExpectRect(rect.GetInnerRect({100, 200, 10, 20}), 104, 204, 3, 5, 1e-5f);
}

TEST(OutlineInnerRect, CurvedSideIsFlattened)
{
    FakeShape shape;
    TGPExtPolygon outline(&shape);
    // A top side that bulges down to y = 0.3 in its middle.
    outline.Add(std::make_unique<TGPPolyBezier3Part>(P(0, 0), P(0.5f, 0.6f), P(1, 0), &outline));
    outline.AddLine(P(1, 0), P(1, 1));
    outline.AddLine(P(1, 1), P(0, 1));
    outline.AddLine(P(0, 1), P(0, 0));
    outline.SetTLParts({0});
    outline.CalcInnerRect();
    // The top edge comes out near 0.45, below the curve's deepest point at 0.3. Because only the
    // top list is set, X stays 0 and the bottom stays 1.
    EXPECT_NEAR(outline.InnerRect().Y, 0.45f, 0.02f);
    EXPECT_EQ(outline.InnerRect().X, 0);
    EXPECT_EQ(outline.InnerRect().GetBottom(), 1);
}

TEST(OutlinePaths, SizedAndSidePaths)
{
    FakeShape shape;
    TGPExtPolygon square(&shape, esfRectangle, 0, 0, 0, 0);
    // Scales the unit square to 10 × 20 and repeats the start point to close it.
    auto sized = square.GetSizedPath(10, 20);
    EXPECT_EQ(sized->Points(), (TPointFDynArray{P(0, 0), P(10, 0), P(10, 20), P(0, 20), P(0, 0)}));
    TGPGraphicsPath fill;
    // Each call appends a closed figure. Two calls give 10 points, and the second figure starts at
    // index 5.
    square.DrawToBitmap(fill, 10, 20);
    square.DrawToBitmap(fill, 10, 20);
    EXPECT_EQ(fill.GetPointCount(), 10);
    EXPECT_EQ(fill.Types()[5], PathPointTypeStart);

    const TGPRectF out{0, 0, 100, 50};
    // Side paths map the side's parts into the given rectangle. Part 0 of the square runs along
    // the top, from (0,0) to (100,0).
    EXPECT_EQ(square.GetTLPath(out)->Points(), (TPointFDynArray{P(0, 0), P(100, 0)}));
    TPointFDynArray points;
    // The same vector is reused. Each result holds only its own side's two points, so every call
    // replaces the contents rather than appending.
    square.GetBLPoints(out, points);
    EXPECT_EQ(points, (TPointFDynArray{P(0, 50), P(100, 50)}));
    square.GetLLPoints(out, points);
    EXPECT_EQ(points, (TPointFDynArray{P(0, 0), P(0, 50)}));
    square.GetRLPoints(out, points);
    EXPECT_EQ(points, (TPointFDynArray{P(100, 0), P(100, 50)}));

    TGPExtPolygon empty(&shape);
    // Without parts or side lists, the points and the path come back empty.
    empty.GetTLPoints(out, points);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(empty.GetRLPath(out)->GetPointCount(), 0);
}

TEST(OutlinePaths, InnerAndOuterContours)
{
    FakeShape shape;
    TGPExtPolygon square(&shape, esfRectangle, 0, 0, 0, 0);
    TGPGraphicsPath inner;
    // With width 10, the inner contour lies 5 inside each edge and the outer contour 5 outside,
    // within 0.01.
    square.GetInnerPath(inner, {0, 0, 100, 100}, 10);
    TGPRectF bounds;
    inner.GetBounds(bounds);
    ExpectRect(bounds, 5, 5, 90, 90, 0.01f);
    TGPGraphicsPath outer;
    square.GetOuterPath(outer, {0, 0, 100, 100}, 10);
    outer.GetBounds(bounds);
    ExpectRect(bounds, -5, -5, 110, 110, 0.01f);
}

TEST(OutlineForms, HatDellungFollowsTheShapesForm)
{
    FakeShape shape;
    TGPExtPolygon outline(&shape);
    // HatDellung reads the owner's current form on each call. The neighbouring form numbers in the
    // second loop give false.
    for (const int form : {6, 12, 18, 113, 125, 143, 146}) {
        shape.Form = TGPExtShapeForm(form);
        EXPECT_TRUE(outline.HatDellung()) << form;
    }
    for (const int form : {0, 5, 19, 112, 126, 142, 147}) {
        shape.Form = TGPExtShapeForm(form);
        EXPECT_FALSE(outline.HatDellung()) << form;
    }
    // Without an owner it is false even for form 12, which gives true through an owner.
    EXPECT_FALSE(TGPExtPolygon(TGPExtShapeForm(12)).HatDellung());
}

TEST(OutlineForms, RegularPolygonStartsAtTheBottom)
{
    FakeShape shape;
    TGPExtPolygon outline(&shape);
    // Four arc parts start at the bottom middle (0.5, 1) and go through the left, top and right
    // middles, back to the start. Each arc's control point is its chord midpoint, so the sides are
    // straight. The inner rectangle stays empty.
    outline.AddRegularPolygon(4, 0);
    ASSERT_EQ(outline.PartCount(), 4);
    const TPointFDynArray starts = Starts(outline);
    const TGPPointF expected[] = {P(0.5f, 1), P(0, 0.5f), P(0.5f, 0), P(1, 0.5f)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(outline.Part(i)->PartType(), pptBezier3);
        EXPECT_NEAR(starts[size_t(i)].X, expected[i].X, 1e-7);
        EXPECT_NEAR(starts[size_t(i)].Y, expected[i].Y, 1e-7);
        const auto* arc = static_cast<const TGPPolyBezier3Part*>(outline.Part(i));
        EXPECT_EQ(arc->SP(), MidPoint(arc->Ps(), arc->Pe()));
    }
    EXPECT_NEAR(outline.Part(3)->Pe().X, 0.5f, 1e-7);
    EXPECT_NEAR(outline.Part(3)->Pe().Y, 1, 1e-7);
    ExpectRect(outline.InnerRect(), 0, 0, 0, 0);
}

TEST(OutlineText, GetProgTextPartByPart)
{
    FakeShape shape;
    TGPExtPolygon square(&shape, esfRectangle, 0, 0, 0, 0);
    TStringList text;
    // One text line per part, with the given name passed as the parent and coordinates printed to
    // three decimals.
    square.GetProgText(text, QStringLiteral("FCurrent"));
    ASSERT_EQ(text.Count(), 4);
    EXPECT_EQ(text[2], QStringLiteral("    Add(TGPPolyLinePart.Create(GpPt(1.000,1.000),GpPt(0.000,1.000),FCurrent));"));
}

TEST(OutlineBuilding, AddLinesAndBeziers)
{
    FakeShape shape;
    const TGPPointF two[] = {P(0, 0), P(1, 0)};
    const TGPPointF closedAlready[] = {P(0, 0), P(1, 0), P(1, 1), P(0, 0)};
    const TGPPointF open[] = {P(0, 0), P(1, 0), P(1, 1)};
    struct Case {
        const TGPPointF* points;
        int count;
        int parts;
    };
    // With the closing flag, two points give one part, and four points ending on the first give
    // three. The open triangle gets a third part from (1,1) back to (0,0).
    for (const Case& c : {Case{two, 2, 1}, Case{closedAlready, 4, 3}, Case{open, 3, 3}}) {
        TGPExtPolygon outline(&shape);
        outline.AddLines(c.points, c.count, true);
        EXPECT_EQ(outline.PartCount(), c.parts);
    }
    TGPExtPolygon outline(&shape);
    const TGPPointF beziers[] = {P(0, 0), P(0, 1), P(1, 1), P(1, 0), P(1, -1), P(0, -1), P(0, 0)};
    // A start point followed by groups of three points, one cubic Bezier per group, gives 2 parts.
    // The second part starts at the first part's end (1,0), and its SP2 is the sixth point.
    outline.AddBeziers(beziers, 7);
    ASSERT_EQ(outline.PartCount(), 2);
    EXPECT_EQ(outline.Part(1)->Ps(), P(1, 0));
    EXPECT_EQ(static_cast<const TGPPolyBezier4Part*>(outline.Part(1))->SP2(), P(0, -1));
    // AddBeziers leaves the path unbuilt until CloseFigure builds it from all seven points.
    EXPECT_EQ(outline.Path()->GetPointCount(), 0);
    outline.CloseFigure();
    EXPECT_EQ(outline.Path()->GetPointCount(), 7);
}

TEST(OutlineHandles, PlacementAndHits)
{
    FakeShape shape;
    TGPExtPolygon outline(&shape);
    // Before the first placement every handle is an empty rectangle at the origin.
    EXPECT_EQ(outline.HitAnchor(0, 0), 0);
    EXPECT_EQ(outline.HitAnchor(0.1f, 0), -1);

    TGPExtPolygon rect(&shape, TGPRectF{10, 20, 100, 50});
    // At scale 2, each handle of (10, 20, 100, 50) is 3.5 units square. Handle 0 lies near the
    // centre (60, 45), handles 1 and 6 lie just outside the top-left and bottom-right corners, and
    // handle 7 sits at the left middle.
    rect.UpdatePath(2);
    ExpectRect(rect.Bounds(), 10, 20, 100, 50);
    ExpectRect(rect.Anchor(0), 58, 43, 3.5f, 3.5f);
    ExpectRect(rect.Anchor(1), 5, 15, 3.5f, 3.5f);
    ExpectRect(rect.Anchor(6), 111.5f, 71.5f, 3.5f, 3.5f);
    ExpectRect(rect.Anchor(7), 5, 43, 3.5f, 3.5f);
    // A hit counts on the handle's far edge: 111.5 + 3.5 = 115 hits, while 115.01 misses.
    EXPECT_EQ(rect.HitAnchor(115, 75), 6);
    EXPECT_EQ(rect.HitAnchor(115.01f, 75), -1);
    // Scale 0 leaves the handles where they were.
    shape.ZoomScale = 0;
    rect.MoveTo(0, 0);
    rect.UpdatePath(0);
    ExpectRect(rect.Bounds(), 0, 0, 100, 50);
    ExpectRect(rect.Anchor(6), 111.5f, 71.5f, 3.5f, 3.5f);
}

// Handle 0 moves the rectangle, and the other handles size it from a corner or an edge. Handle 9
// leaves the bounds unchanged.
TEST(OutlineMoveOrSize, HandlesScaleAndMove)
{
    struct Case {
        int anchor;
        float fromX, fromY, toX, toY;
        TGPRectF bounds;
    };
    // The rectangle (0, 0, 100, 50); each handle dragged from its reference point.
    const Case cases[] = {
        {0, 50, 25, 60, 45, {10, 20, 100, 50}},
        {1, 0, 0, -100, -50, {-100, -50, 200, 100}},
        {2, 50, 0, 50, -50, {0, -50, 100, 100}},
        {3, 100, 0, 300, -100, {0, -100, 300, 150}},
        {4, 0, 50, -100, 60, {-20, 0, 120, 60}},
        {5, 50, 50, 0, 100, {0, 0, 100, 100}},
        {6, 100, 50, 200, 150, {0, 0, 200, 100}},
        {7, 0, 25, 50, 0, {50, 0, 50, 50}},
        {8, 100, 25, 300, 0, {0, 0, 300, 50}},
        {9, 100, 25, 300, 0, {0, 0, 100, 50}},
    };
    FakeShape shape;
    for (const Case& c : cases) {
        TGPExtPolygon rect(&shape, TGPRectF{0, 0, 100, 50});
        // The grab and drop points are shifted by the same (1, 1), and the results still match, so
        // the outcome depends on their difference.
        rect.StartMoveOrSize(c.anchor, c.fromX + 1, c.fromY + 1);
        rect.MoveOrSize(c.anchor, c.toX + 1, c.toY + 1);
        // The preview is taken before EndMoveOrSize and must equal the final path.
        auto preview = rect.PreviewPath();
        rect.EndMoveOrSize(c.anchor, c.toX + 1, c.toY + 1);
        // For example, handle 4 dragged from (0, 50) to (-100, 60) yields (-20, 0, 120, 60),
        // keeping the 2:1 proportion.
        ExpectRect(rect.Bounds(), c.bounds.X, c.bounds.Y, c.bounds.Width, c.bounds.Height, 1e-4f);
        EXPECT_EQ(preview->Points(), rect.Path()->Points()) << c.anchor;
        EXPECT_FALSE(rect.IsMovingOrSizing());
    }
}

TEST(OutlineMoveOrSize, ZeroExtentNeverDivides)
{
    FakeShape shape;
    TGPExtPolygon flat(&shape);
    flat.AddLine(P(0, 0), P(0, 10));
    flat.AddLine(P(0, 10), P(0, 0));
    flat.UpdatePath();
    // Handle 8 on an outline of zero width must still leave every coordinate finite.
    flat.StartMoveOrSize(8, 0, 0);
    flat.EndMoveOrSize(8, 30, 5);
    for (const TGPPointF& p : Starts(flat)) {
        EXPECT_TRUE(std::isfinite(p.X));
        EXPECT_TRUE(std::isfinite(p.Y));
    }
    // With zero width, x maps to 0, and y is divided by the height 10, so (0, 10) becomes (0, 1).
    flat.NormalizeTo(0, 0, 0, 10);
    EXPECT_EQ(Starts(flat), (TPointFDynArray{P(0, 0), P(0, 1)}));
}

TEST(OutlineMoveOrSize, MovePreviewAndEnds)
{
    FakeShape shape;
    TGPExtPolygon rect(&shape, TGPRectF{0, 0, 10, 10});
    // Move without StartMoveOrSize builds no preview.
    rect.Move(5, 5);
    EXPECT_EQ(rect.PreviewPath(), nullptr);
    rect.StartMoveOrSize(0, 0, 0);
    rect.Move(5, 6);
    // The preview starts at the moved corner (5, 6), and EndMove applies the move.
    EXPECT_EQ(rect.PreviewPath()->Points().front(), P(5, 6));
    rect.EndMove(5, 6);
    ExpectRect(rect.Bounds(), 5, 6, 10, 10);
    EXPECT_FALSE(rect.IsMovingOrSizing());
    // Without a preview, ending a size does nothing.
    rect.EndMoveOrSize(6, 100, 100);
    ExpectRect(rect.Bounds(), 5, 6, 10, 10);
}

TEST(OutlineTransforms, RotateMirrorBounds)
{
    FakeShape shape;
    TGPExtPolygon rect(&shape, TGPRectF{0, 0, 20, 10});
    // Rotating the 20 × 10 rectangle by 90 degrees about its centre (10, 5) gives a 10 × 20 box at
    // (5, -5).
    rect.Rotate(90);
    ExpectRect(rect.Bounds(), 5, -5, 10, 20, 1e-4f);
    TGPExtPolygon tri(&shape);
    tri.AddLine(P(0, 0), P(4, 0));
    tri.AddLine(P(4, 0), P(0, 2));
    tri.AddLine(P(0, 2), P(0, 0));
    tri.UpdatePath();
    // Horizontal mirroring maps x to 4 − x inside the bounds, and vertical mirroring maps y to 2 −
    // y. The part order stays the same.
    tri.SpiegelnHorz();
    EXPECT_EQ(Starts(tri), (TPointFDynArray{P(4, 0), P(0, 0), P(4, 2)}));
    tri.SpiegelnVert();
    EXPECT_EQ(Starts(tri), (TPointFDynArray{P(4, 2), P(0, 2), P(4, 0)}));
    float minX = 1, maxX = 0, minY = 1, maxY = 0;
    // AddToBounds only widens the given limits. Starting with min 1 above max 0, the results come
    // from the outline's points alone.
    tri.AddToBounds(minX, maxX, minY, maxY);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 4);
    EXPECT_EQ(maxY, 2);
}

TEST(OutlineEditing, PointsAndParts)
{
    FakeShape shape;
    TGPExtPolygon square(&shape, TGPRectF{0, 0, 100, 100});

    // Inserts (50, -10) after the start of part 0, splitting it into two parts, and notifies the
    // shape once.
    square.AddPoint(0, P(50, -10), 1);
    EXPECT_EQ(Starts(square), (TPointFDynArray{P(0, 0), P(50, -10), P(100, 0), P(100, 100), P(0, 100)}));
    EXPECT_EQ(shape.UserFormCalls, 1);

    // The grab offset of a hit start point carries into the move.
    EXPECT_EQ(square.HitPointIndex(52, -8), 1);
    // The hit at (52, -8) was 2 off the point on each axis. Dropping at (62, -18) places it at
    // (60, -20), and both neighbouring parts follow.
    square.MovePointTo(1, 62, -18, 1);
    EXPECT_EQ(square.Part(1)->Ps(), P(60, -20));
    EXPECT_EQ(square.Part(0)->Pe(), P(60, -20));

    // Deleting part 1 removes its end point (100, 0). The following part now starts at part 1's
    // start.
    square.DeletePart(1);
    EXPECT_EQ(Starts(square), (TPointFDynArray{P(0, 0), P(60, -20), P(100, 100), P(0, 100)}));
    // Deleting the last part moves the start of part 0.
    square.DeletePart(3);
    EXPECT_EQ(square.Part(0)->Ps(), P(0, 100));
    EXPECT_EQ(square.PartCount(), 3);

    // Three parts or fewer: nothing is deleted, yet the shape is told.
    const int calls = shape.UserFormCalls;
    // With three parts left, no point is deleted, yet SetUserForm is still called.
    square.DelPoint(0, 1);
    EXPECT_EQ(square.PartCount(), 3);
    EXPECT_EQ(shape.UserFormCalls, calls + 1);

    // Converts the line into a cubic Bezier. PartTypeIs accepts one type or a set, and returns
    // false for an index outside the parts.
    square.ChangePartTo(0, pptBezier4, 1);
    EXPECT_TRUE(square.PartTypeIs(0, pptBezier4));
    EXPECT_TRUE(square.PartTypeIs(0, TGPPolyPartTypes{pptLine, pptBezier4}));
    EXPECT_FALSE(square.PartTypeIs(-1, pptBezier4));
    // No part is selected with -1. A hit within 2 of SP1 returns 1, the index of SP1.
    EXPECT_EQ(square.HitCtrlPtIndex(20, 60, -1), -1);
    const auto* bezier = static_cast<const TGPPolyBezier4Part*>(square.Part(0));
    const TGPPointF sp1 = bezier->SP1();
    EXPECT_EQ(square.HitCtrlPtIndex(sp1.X + 2, sp1.Y + 2, 0), 1);
    // The 2-unit grab offset from the last hit is taken off again, so dropping at (12, 12) stores
    // (10, 10).
    square.MoveCtrlPointTo(0, 1, 12, 12, 1);
    EXPECT_EQ(static_cast<const TGPPolyBezier4Part*>(square.Part(0))->SP1(), P(10, 10));
    EXPECT_EQ(square.Part(0)->Parent(), &square);
}

TEST(OutlineEditing, SplitAndCurvePoints)
{
    FakeShape shape;
    TGPExtPolygon outline(&shape);
    outline.AddLine(P(0, 0), P(100, 0));
    outline.Add(std::make_unique<TGPPolyCurvePart>(TPointFDynArray{P(100, 0), P(100, 50), P(100, 100)}, &outline));
    outline.AddLine(P(100, 100), P(0, 0));
    outline.UpdatePath();

    // Splits the top line at (40, 0) into two lines.
    outline.SplitPart(0, 40, 0);
    EXPECT_EQ(Starts(outline), (TPointFDynArray{P(0, 0), P(40, 0), P(100, 0), P(100, 100)}));
    EXPECT_EQ(outline.HitPartIndex(70, 1), 1);
    EXPECT_TRUE(outline.HitStartOrEnd(42, 2, 1));

    // Far from the curve: nothing changes and nobody is told.
    const int calls = shape.UserFormCalls;
    outline.SplitPart(2, 10, 50);
    EXPECT_EQ(outline.PartCount(), 4);
    EXPECT_EQ(shape.UserFormCalls, calls);

    // On the curve's second segment: the point joins both halves.
    EXPECT_EQ(outline.HitCurvePartIndex(100, 75, 2), 1);
    // The hit point ends the first half and starts the second, and each half keeps its own control
    // points.
    outline.SplitPart(2, 100, 75);
    ASSERT_EQ(outline.PartCount(), 5);
    const auto* first = static_cast<const TGPPolyCurvePart*>(outline.Part(2));
    const auto* second = static_cast<const TGPPolyCurvePart*>(outline.Part(3));
    EXPECT_EQ(first->CtrlPoints(), (TPointFDynArray{P(100, 0), P(100, 50), P(100, 75)}));
    EXPECT_EQ(first->Pe(), P(100, 75));
    EXPECT_EQ(second->CtrlPoints(), (TPointFDynArray{P(100, 75), P(100, 100)}));
    EXPECT_EQ(shape.UserFormCalls, calls + 1);

    // A control point near the curve's first segment is added, giving four. Adding one on the line
    // part leaves it a line.
    outline.AddCurvePoint(101, 25, 2, 1);
    EXPECT_EQ(first->CtrlPoints().size(), 4u);
    outline.AddCurvePoint(50, 0, 0, 1);
    EXPECT_EQ(outline.Part(0)->PartType(), pptLine);
    const int before = shape.UserFormCalls;
    // A position on no control point returns false. Deleting the added point returns true, and
    // neither call notifies the shape.
    EXPECT_FALSE(outline.DelCurvePoint(0, 0, 2));
    EXPECT_TRUE(outline.DelCurvePoint(101, 25, 2));
    EXPECT_EQ(first->CtrlPoints().size(), 3u);
    EXPECT_EQ(shape.UserFormCalls, before);

    // Deleting a part ahead of a curve keeps the curve's first point its start.
    outline.DeletePart(1);
    EXPECT_EQ(outline.Part(1)->Ps(), P(40, 0));
    EXPECT_EQ(static_cast<const TGPPolyCurvePart*>(outline.Part(1))->CtrlPoints().front(), P(40, 0));
}
