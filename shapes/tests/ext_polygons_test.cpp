/*
 * Exercises TGPExtPolygons, a shape made of several outlines. The tests cover construction from a
 * form, adding outlines and the resulting form change, alter values, deformability, placing the
 * text rectangle and dragging its edges with the mouse, inner and outer contours, import from a
 * graphics path, and the serialised record. Record tests build the expected bytes from the Ext,
 * Int8, Bytes and Bool helpers, then compare them with Written output or feed them through
 * ReadFrom. CompositeBuilderScope limits a registered composite builder to one test, so other
 * tests still get the default single outline.
 */
#include "shapes/ext_polygons.h"

#include "platform/vcl/exceptions.h"
#include "shapes/tests/shapes_test_util.h"

#include <gtest/gtest.h>

using namespace shapes_test;

namespace {

constexpr float Eps = 1e-4f;

void ExpectRect(const TGPRectF& r, float x, float y, float w, float h, float eps = Eps)
{
    EXPECT_NEAR(r.X, x, eps);
    EXPECT_NEAR(r.Y, y, eps);
    EXPECT_NEAR(r.Width, w, eps);
    EXPECT_NEAR(r.Height, h, eps);
}

// Encodes a boolean as the single value-type byte used in the record.
QByteArray Bool(bool value)
{
    return Bytes({value ? vaTrue : vaFalse});
}

// The alter-value record of a new shape: five times 20 percent, symmetric.
QByteArray DefaultAlterRecord()
{
    return Ext(20) + Ext(20) + Ext(20) + Ext(20) + Ext(20) + Bool(true);
}

QByteArray RectangleOutlineRecord()
{
    const TGPExtPolygons shape(esfRectangle);
    // The expected outline bytes come from the outline writer itself, so record tests follow
    // whatever a fresh rectangle outline emits.
    return Written([&](TWriter& w) { shape.Polygon(0)->Write(w); });
}

QByteArray TextRectRecord(float x, float y, float w, float h)
{
    // Four extended values in X, Y, width, height order, as the text-rect part of the record is
    // laid out.
    return Ext(x) + Ext(y) + Ext(w) + Ext(h);
}

// A composite builder that makes a square with a square hole.
void AddFormSquareWithHole(TGPExtPolygons& shape)
{
    // The outer square's inner rect of 0.1..0.9 is what
    // CompositeFormsUseTheirBuilderOrOneDefaultOutline expects as the text rect.
    TGPExtPolygon& outer = shape.NewOutline();
    outer.AddLines(std::array<TGPPointF, 4>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}.data(), 4, true);
    outer.UpdatePath(shape.Scale());
    outer.SetInnerRect({0.1f, 0.1f}, {0.9f, 0.9f});
    TGPExtPolygon& hole = shape.NewOutline();
    hole.AddLines(std::array<TGPPointF, 4>{{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}}.data(),
                  4, true);
    hole.UpdatePath(shape.Scale());
    shape.SetTextAllowed(true);
}

// Registers the square-with-hole builder for one form and unregisters it with nullptr in the
// destructor, so the registration ends with the test even when an ASSERT returns early.
class CompositeBuilderScope {
public:
    explicit CompositeBuilderScope(TGPExtShapeForm form) : FForm(form)
    {
        TGPExtPolygons::RegisterCompositeFormBuilder(form, AddFormSquareWithHole);
    }
    ~CompositeBuilderScope() { TGPExtPolygons::RegisterCompositeFormBuilder(FForm, nullptr); }

private:
    TGPExtShapeForm FForm;
};

}  // namespace

TEST(ExtPolygons, CreateWithFormTakesTextRectFromFirstOutline)
{
    const TGPExtPolygons shape(esfEllipse);
    EXPECT_EQ(shape.ClipForm(), esfEllipse);
    ASSERT_EQ(shape.Count(), 1);
    // With a single outline, that outline is both the current one and the parent of the shared
    // polygon infos.
    EXPECT_EQ(shape.Current(), shape.Polygon(0));
    EXPECT_EQ(shape.PolygonInfos().Parent(), shape.Polygon(0));
    EXPECT_EQ(shape.SelMode(), esmSelAll);
    EXPECT_TRUE(shape.TextAllowed());
    EXPECT_TRUE(shape.StandardTR());
    const TGPRectF inner = shape.Polygon(0)->InnerRect();
    // Tolerance 0: the text rect is an exact copy of the first outline's inner rect.
    ExpectRect(shape.TextRect(), inner.X, inner.Y, inner.Width, inner.Height, 0);
}

TEST(ExtPolygons, AddUsesSymmetricOrSeparateAlterValues)
{
    TGPExtPolygons shape;
    // Alter values are percentages, so 30 reaches the outline as 0.3; in symmetric mode the one
    // value goes to every corner.
    shape.PolygonInfos().SetAltValue(30);
    shape.Add(esfRoundRect);
    EXPECT_FLOAT_EQ(shape.Current()->Value1(), 0.3f);
    EXPECT_FLOAT_EQ(shape.Current()->Value4(), 0.3f);

    TGPExtPolygons separate;
    // With symmetry off each value is set on its own, and Value2 keeps the default 20 percent,
    // read back as 0.2.
    separate.PolygonInfos().SetSymetrisch(false);
    separate.PolygonInfos().SetAltValue1(10);
    separate.PolygonInfos().SetAltValue4(40);
    separate.Add(esfRoundRect);
    EXPECT_FLOAT_EQ(separate.Current()->Value1(), 0.1f);
    EXPECT_FLOAT_EQ(separate.Current()->Value2(), 0.2f);
    EXPECT_FLOAT_EQ(separate.Current()->Value4(), 0.4f);
}

TEST(ExtPolygons, SecondAddMakesUserFormWithOneEvent)
{
    TGPExtPolygons shape(esfEllipse);
    std::vector<TGPExtShapeForm> events;
    shape.SetOnClipFormChanged([&](TGPExtPolygons* sender, TGPExtShapeForm form) {
        EXPECT_EQ(sender, &shape);
        events.push_back(form);
    });
    // Across both Adds the switch to esfUserForm is reported exactly once, and the newest outline
    // becomes current.
    shape.Add(esfRaute);
    shape.Add(esfRectangle);
    EXPECT_EQ(events, std::vector<TGPExtShapeForm>{esfUserForm});
    EXPECT_EQ(shape.ClipForm(), esfUserForm);
    EXPECT_EQ(shape.Count(), 3);
    EXPECT_EQ(shape.Current(), shape.Polygon(2));
}

TEST(ExtPolygons, SetClipFormRebuildsWithoutEvent)
{
    TGPExtPolygons shape(esfEllipse);
    int events = 0;
    shape.SetOnClipFormChanged([&](TGPExtPolygons*, TGPExtShapeForm) { ++events; });
    const TGPExtPolygon* first = shape.Polygon(0);
    // Setting the form the shape already has keeps the same outline object.
    shape.SetClipForm(esfEllipse);
    EXPECT_EQ(shape.Polygon(0), first);  // same form: nothing happens

    shape.SetClipForm(esfUserForm);
    EXPECT_EQ(shape.ClipForm(), esfUserForm);
    ASSERT_EQ(shape.Count(), 1);
    TGPGraphicsPath path;
    // The user form's single outline fills the given rectangle edge to edge, so the path bounds
    // are 0, 0, 10, 10.
    shape.GetPath(path, {0, 0, 10, 10});
    TGPRectF bounds;
    path.GetBounds(bounds);
    ExpectRect(bounds, 0, 0, 10, 10);
    // Unlike Add, SetClipForm never fires OnClipFormChanged.
    EXPECT_EQ(events, 0);
}

TEST(ExtPolygons, CompositeFormsUseTheirBuilderOrOneDefaultOutline)
{
    // With no registered builder, a composite form keeps its form but gets one outline.
    TGPExtPolygons fallback(esfSternSymbol1);
    EXPECT_EQ(fallback.ClipForm(), esfSternSymbol1);
    EXPECT_EQ(fallback.Count(), 1);

    const CompositeBuilderScope scope(esfSternSymbol1);
    TGPExtPolygons shape(esfSternSymbol1);
    EXPECT_EQ(shape.ClipForm(), esfSternSymbol1);
    ASSERT_EQ(shape.Count(), 2);
    // With the builder, the last outline added (the hole) is current, and the text rect comes from
    // the outer square's inner rect.
    EXPECT_EQ(shape.Current(), shape.Polygon(1));
    EXPECT_TRUE(shape.TextAllowed());
    ExpectRect(shape.TextRect(), 0.1f, 0.1f, 0.8f, 0.8f);

    // Only composite forms accept a builder; registering one for a plain form throws EListError.
    EXPECT_THROW(TGPExtPolygons::RegisterCompositeFormBuilder(esfEllipse, AddFormSquareWithHole), EListError);
}

TEST(ExtPolygons, GetAlterValuesByForm)
{
    const std::vector<std::pair<TGPExtShapeForm, TGPExtAlterValues>> table = {
        {esfUserForm, eavNone},     {esfRectangle, eavNone},      {esfRoundRect, eavCorners},
        {esfRoundRect1, eavTL_BR},  {esfRoundRect2, eavTR_BL},    {esfInvRoundRect, eavCorners},
        {esfRectHKoncav, eavLeftRight}, {esfRectVKoncav, eavTopBottom}, {esfRectKoncav, eavSides},
        {esfRectHKonvex, eavLeftRight}, {esfRectVKonvex, eavTopBottom}, {esfRectKonvex, eavSides},
    };
    // Each form is added to an empty shape, and the form number is streamed so a failing row can
    // be identified.
    for (const auto& [form, expected] : table) {
        TGPExtPolygons shape;
        shape.Add(form);
        EXPECT_EQ(shape.GetAlterValues(), expected) << int(form);
    }
    // Every form from esfRaute up to but excluding esfMaxForm, set directly, has no alter values.
    for (int form = esfRaute; form < esfMaxForm; ++form) {
        TGPExtPolygons shape;
        shape.SetClipForm(TGPExtShapeForm(form));
        ASSERT_EQ(shape.GetAlterValues(), eavNone) << form;
    }
}

TEST(ExtPolygons, CanDeformRefusesCompositesAndListedFixedForms)
{
    std::vector<int> refused;
    for (int form = 1; form < esfMaxForm; ++form) {
        TGPExtPolygons shape{TGPExtShapeForm(form)};
        // Every outline made to warp, so only the form decides.
        shape.Polygon(0)->SetDeformKind(edkHorz);
        if (!shape.CanDeform())
            refused.push_back(form);
    }
    std::vector<int> expected;
    for (int form = 1; form < esfMaxForm; ++form)
        if (ShapeFormKind(form) == TShapeFormKind::Composite || (form >= esfBlaetter01 && form <= esfGalaxie02))
            expected.push_back(form);
    EXPECT_EQ(refused, expected);
    EXPECT_EQ(expected.size(), 60u + 16u - 1u);  // 428 is composite and among 422..437

    TGPExtPolygons plain(esfRectangle);  // edkNone
    // A deformable form still refuses when its outline has no deform kind, and so does a shape
    // with no outlines.
    EXPECT_FALSE(plain.CanDeform());
    EXPECT_FALSE(TGPExtPolygons().CanDeform());
}

TEST(ExtPolygons, TextRectOperations)
{
    TGPExtPolygons shape(esfEllipse);
    const TGPRectF i = shape.GetInnerRect();

    // The outer text rect covers the whole target, so GetTextRect hands it back unchanged and the
    // rect is no longer standard.
    shape.TextRectOuter();
    EXPECT_FALSE(shape.StandardTR());
    ExpectRect(shape.GetTextRect({10, 20, 300, 400}), 10, 20, 300, 400, 0);

    shape.SetTextRect({0, 0, 0.2f, 0.4f});
    shape.TextRectCenter();
    // Centring keeps the 0.2 by 0.4 size and puts its middle on the inner rect's middle, so X is
    // i's centre minus 0.1 and Y is i's centre minus 0.2.
    ExpectRect(shape.TextRect(), i.X + i.Width / 2 - 0.1f, i.Y + i.Height / 2 - 0.2f, 0.2f, 0.4f);

    shape.SetTextRect({0.4f, 0.4f, 0.2f, 0.2f});
    // Only the left and top edges move out to the inner rect; the right and bottom stay at 0.6,
    // giving width 0.6 - i.X.
    shape.TextRectToLeft();
    shape.TextRectToTop();
    ExpectRect(shape.TextRect(), i.X, i.Y, 0.6f - i.X, 0.6f - i.Y);
    // Stretching to the far edges then yields exactly i, yet the rect is still not marked
    // standard.
    shape.TextRectToRight();
    shape.TextRectToBottom();
    ExpectRect(shape.TextRect(), i.X, i.Y, i.Width, i.Height);
    EXPECT_FALSE(shape.StandardTR());

    shape.TextRectOuter();
    // TextRectStandard copies the inner rect exactly and sets the standard flag again.
    shape.TextRectStandard();
    EXPECT_TRUE(shape.StandardTR());
    ExpectRect(shape.TextRect(), i.X, i.Y, i.Width, i.Height, 0);

    TGPExtPolygons empty;
    // Both calls read the first outline, so a shape without outlines throws.
    EXPECT_THROW(empty.TextRectStandard(), EListError);
    EXPECT_THROW(empty.GetInnerRect(), EListError);
}

TEST(ExtPolygons, TextRectEdgeDrag)
{
    TGPExtPolygons shape(esfRectangle);
    const TGPRectF inner{0, 0, 100, 100};
    shape.SetTextRect({0.2f, 0.2f, 0.5f, 0.5f});
    shape.SetFrameRect(inner);  // absolute 20..70

    struct Hit {
        float x, y;
        TGPExtFrameHit hit;
        TCursor cursor;
    };
    // Points within 3 units of an edge pick it (17 and 23 grab the left edge at 20, 16.9 misses).
    // At the corners (20, 20) and (70, 70) a horizontal edge is picked but the cursor is crHSplit.
    // Points away from every edge pick nothing.
    const Hit hits[] = {
        {17, 40, efhLeft, crHSplit},   {23, 40, efhLeft, crHSplit},      {16.9f, 40, efhNone, crDefault},
        {73, 40, efhRight, crHSplit},  {40, 17, efhTop, crVSplit},       {40, 73, efnBottom, crVSplit},
        {20, 20, efhTop, crHSplit},    {70, 70, efnBottom, crHSplit},    {40, 40, efhNone, crDefault},
        {10, 40, efhNone, crDefault},
    };
    for (const Hit& h : hits) {
        EXPECT_EQ(shape.EditTextRectMouseDown(h.x, h.y), h.hit != efhNone) << h.x << "," << h.y;
        EXPECT_EQ(shape.FrameHit(), h.hit) << h.x << "," << h.y;
        EXPECT_EQ(shape.EditTextRectMouseMove(h.x, h.y), h.cursor) << h.x << "," << h.y;
    }

    shape.EditTextRectMouseDown(20, 40);
    shape.EditTextRectLineMove(95, 40, inner);  // beyond the right edge
    // Dragging the left edge to 95 stops short of the right edge at 70, so left becomes 0.6 and
    // width 0.1.
    ExpectRect(shape.TextRect(), 0.6f, 0.2f, 0.1f, 0.5f);
    shape.EditTextRectLineMove(-30, 40, inner);
    // Dragging to -30 clamps the left edge at 0, so the width grows to 0.7.
    ExpectRect(shape.TextRect(), 0, 0.2f, 0.7f, 0.5f);

    shape.SetFrameRect(inner);  // absolute 0..70
    shape.EditTextRectMouseDown(70, 40);
    // The right edge clamps at the inner rect's right (width 1); dragged to 2, it stays 0.1 right
    // of the left edge at 0.
    shape.EditTextRectLineMove(150, 40, inner);
    ExpectRect(shape.TextRect(), 0, 0.2f, 1, 0.5f);
    shape.EditTextRectLineMove(2, 40, inner);
    ExpectRect(shape.TextRect(), 0, 0.2f, 0.1f, 0.5f);
    EXPECT_FALSE(shape.StandardTR());

    shape.SetStandardTR(true);
    // A click far outside picks no edge, so the following move changes nothing.
    shape.EditTextRectMouseDown(500, 500);
    shape.EditTextRectLineMove(50, 50, inner);
    EXPECT_TRUE(shape.StandardTR());  // nothing picked: nothing at all
}

TEST(ExtPolygons, InnerAndOuterContours)
{
    // Checks a plain form and a composite, which here has its one default outline.
    for (const TGPExtShapeForm form : {esfRectangle, esfSternSymbol1}) {
        TGPExtPolygons shape(form);
        const TGPRectF r{0, 0, 100, 100};
        TGPGraphicsPath path;
        shape.GetPath(path, r);
        TGPGraphicsPath inner, outer;
        shape.GetInnerPath(path, inner, r, 10);
        shape.GetOuterPath(path, outer, r, 10);
        TGPRectF bi, bo;
        inner.GetBounds(bi);
        outer.GetBounds(bo);
        // The pen of width 10 reaches 5 to either side of the outline.
        ExpectRect(bi, 5, 5, 90, 90, 0.01f);
        ExpectRect(bo, -5, -5, 110, 110, 0.01f);
        // The inner contour is a filled area: the centre lies inside it, while x = 3 falls between
        // the outline and the contour at 5.
        EXPECT_TRUE(inner.IsVisible(50, 50)) << int(form);
        EXPECT_FALSE(inner.IsVisible(3, 50)) << int(form);
    }
}

TEST(ExtPolygons, AddFromPathNormalisesClosedFigures)
{
    TGPGraphicsPath source;
    source.AddRectangle(TGPRectF{10, 20, 40, 20});
    source.StartFigure();
    source.AddLine(0.0f, 0.0f, 5.0f, 5.0f);  // open: dropped, but counts for the bounds
    TGPExtPolygons shape(esfEllipse);
    // Clear removes the ellipse, so only the imported figure remains.
    shape.Clear();
    shape.AddFromPath(source);
    EXPECT_EQ(shape.ClipForm(), esfUserForm);
    ASSERT_EQ(shape.Count(), 1);
    TGPGraphicsPath path;
    shape.GetPath(path, {0, 0, 1, 1});
    TGPRectF b;
    path.GetBounds(b);
    // The combined bounds are 0..50 by 0..40, so the rectangle 10..50, 20..40 normalises to X 0.2,
    // Y 0.5, W 0.8, H 0.5.
    ExpectRect(b, 0.2f, 0.5f, 0.8f, 0.5f);
    TGPRectF sb;
    source.GetBounds(sb);  // the caller's path itself was normalised
    ExpectRect(sb, 0, 0, 1, 1);
}

// ---------------------------------------------------------------- the record

TEST(ExtPolygons, WritesTheWholeRecord)
{
    TGPExtPolygons shape(esfRectangle);
    shape.SetTextRect({0.25f, 0.5f, 0.5f, 0.25f});
    shape.SetStandardTR(false);
    // Record order: form, alter record, text-allowed flag, text rect, standard flag, outline
    // count, then each outline.
    const QByteArray expected = Int8(1) + DefaultAlterRecord() + Bool(true) +
                                TextRectRecord(0.25f, 0.5f, 0.5f, 0.25f) + Bool(false) + Int8(1) +
                                RectangleOutlineRecord();
    EXPECT_EQ(Written([&](TWriter& w) { shape.Write(w); }), expected);
}

TEST(ExtPolygons, ReadsByLayoutVersion)
{
    const QByteArray outlines = Int8(1) + RectangleOutlineRecord();
    const QByteArray tr = TextRectRecord(0.25f, 0.5f, 0.5f, 0.25f);
    struct Case {
        const char* name;
        int version;
        QByteArray bytes;
        bool textAllowed;
        bool standardTR;
    };
    // Version 37 reads every field, and version 28 has no text-allowed flag, which then stays
    // true. At version 24 the record is parsed both with and without the standard flag; without it
    // the flag stays true.
    const Case cases[] = {
        {"37 full", 37, Int8(2) + DefaultAlterRecord() + Bool(false) + tr + Bool(false) + outlines, false, false},
        {"28 no text flag", 28, Int8(2) + DefaultAlterRecord() + tr + Bool(false) + outlines, true, false},
        {"24 with standard flag", 24, Int8(2) + DefaultAlterRecord() + tr + Bool(false) + outlines, true, false},
        {"24 without standard flag", 24, Int8(2) + DefaultAlterRecord() + tr + outlines, true, true},
    };
    for (const Case& c : cases) {
        TGPExtPolygons shape(esfEllipse);  // text allowed, standard rectangle
        ReadFrom(c.bytes, [&](TReader& r) {
            shape.Read(r, c.version);
            // Every byte must be consumed, which shows that each version reads exactly its own
            // fields.
            EXPECT_EQ(r.Position(), c.bytes.size()) << c.name;
        });
        EXPECT_EQ(shape.ClipForm(), esfRoundRect) << c.name;
        EXPECT_EQ(shape.TextAllowed(), c.textAllowed) << c.name;
        EXPECT_EQ(shape.StandardTR(), c.standardTR) << c.name;
        ExpectRect(shape.TextRect(), 0.25f, 0.5f, 0.5f, 0.25f, 0);
        EXPECT_EQ(shape.Count(), 1) << c.name;
    }
}

TEST(ExtPolygons, WriteReadRoundTripAndCreateFromReader)
{
    TGPExtPolygons source(esfRectKonvex);
    source.Add(esfRaute);
    source.SetTextRect({0.1f, 0.2f, 0.3f, 0.4f});
    const QByteArray bytes = Written([&](TWriter& w) { source.Write(w); });

    std::unique_ptr<TGPExtPolygons> copy;
    // Constructing from a reader at version 37 reads the same record as Read.
    ReadFrom(bytes, [&](TReader& r) { copy = std::make_unique<TGPExtPolygons>(r, 37); });
    EXPECT_EQ(copy->ClipForm(), esfUserForm);
    EXPECT_EQ(copy->Count(), 2);
    EXPECT_TRUE(copy->StandardTR());
    // The text rectangle read is replaced by the first outline's.
    const TGPRectF inner = copy->Polygon(0)->InnerRect();
    ExpectRect(copy->TextRect(), inner.X, inner.Y, inner.Width, inner.Height, 0);
    // Written again, the copy gives a record of the same length.
    EXPECT_EQ(Written([&](TWriter& w) { copy->Write(w); }).size(), bytes.size());
}

TEST(ExtPolygons, ReadAndCopyLeaveNoDanglingCurrent)
{
    TGPExtPolygons shape(esfRoundRect);
    ASSERT_NE(shape.Current(), nullptr);
    const TGPExtPolygons source(esfRectKonvex);
    const QByteArray bytes = Written([&](TWriter& w) { source.Write(w); });
    ReadFrom(bytes, [&](TReader& r) { shape.Read(r, 37); });
    // After Read, neither Current nor the infos' parent points to an outline, although one was
    // read.
    EXPECT_EQ(shape.Current(), nullptr);
    EXPECT_EQ(shape.PolygonInfos().Parent(), nullptr);
    shape.PolygonInfos().SetAltValue(35);  // pushes into nothing freed
    shape.ZoomChanged(2);

    TGPExtPolygons other(esfRoundRect1);
    other.Copy(source);
    EXPECT_EQ(other.Current(), nullptr);
    EXPECT_EQ(other.PolygonInfos().Parent(), nullptr);
    other.PolygonInfos().SetAltValue(35);
    EXPECT_EQ(other.ClipForm(), esfRectKonvex);
    EXPECT_EQ(other.Count(), 1);
    // Copying from itself leaves the single outline in place.
    other.Copy(other);
    EXPECT_EQ(other.Count(), 1);
}

TEST(ExtPolygons, OutlineCountZeroRebuildsTheForm)
{
    const QByteArray bytes = Int8(esfEllipse) + DefaultAlterRecord() + Bool(false) + TextRectRecord(0, 0, 1, 1) +
                             Bool(true) + Int8(0);
    std::unique_ptr<TGPExtPolygons> shape;
    ReadFrom(bytes, [&](TReader& r) { shape = std::make_unique<TGPExtPolygons>(r, 37); });
    EXPECT_EQ(shape->ClipForm(), esfEllipse);
    ASSERT_EQ(shape->Count(), 1);
    EXPECT_FALSE(shape->TextAllowed());  // the stored flag stays
    const TGPExtPolygons reference(esfEllipse);
    ExpectRect(shape->TextRect(), reference.TextRect().X, reference.TextRect().Y, reference.TextRect().Width,
               reference.TextRect().Height, 0);
}

TEST(ExtPolygons, BadRecordsRaiseReadError)
{
    const QByteArray tail = DefaultAlterRecord() + Bool(false) + TextRectRecord(0, 0, 1, 1) + Bool(true);
    // A negative form, a negative outline count, and a count larger than the remaining bytes can
    // supply all end in EReadError.
    const QByteArray cases[] = {
        Int8(-1) + tail + Int8(0),
        Int8(1) + tail + Int8(-1),
        Int8(1) + tail + Int8(100),  // far more outlines than bytes
    };
    for (const QByteArray& bytes : cases) {
        TGPExtPolygons shape;
        EXPECT_THROW(ReadFrom(bytes, [&](TReader& r) { shape.Read(r, 37); }), EReadError);
    }
    // The form is stored as a 16-bit value equal to esfMaxForm, which lies beyond the valid forms
    // below it and must also be rejected.
    const QByteArray tooLarge = Bytes({vaInt16, esfMaxForm & 0xFF, esfMaxForm >> 8}) + tail + Int8(0);
    TGPExtPolygons shape;
    EXPECT_THROW(ReadFrom(tooLarge, [&](TReader& r) { shape.Read(r, 37); }), EReadError);
}
