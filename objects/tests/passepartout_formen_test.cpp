/*
 * Tests the global passepartout catalogue and TPassepartoutInfo. The catalogue must hold 234 forms
 * indexed by their type, fill a picture grid in that order and keep previews that do not depend on
 * the shared pen and brush. For TPassepartoutInfo the tests check its cached form path, which is
 * rebuilt on a new rectangle, a changed parameter or Invalidate but not on an alter value. They
 * also check its alter values per instance and its records, where an unknown form ordinal falls
 * back to the rectangle.
 */
#include "objects/passepartout_formen.h"

#include "controls/lum_grids.h"

#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_shared.h"
#include "drawing/shape_params.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "shapes/alter_values.h"
#include "shapes/ext_polygon.h"

#include <gtest/gtest.h>

namespace {

TEST(PassepartoutFormenTest, CatalogueHoldsEveryFormInOrder)
{
    ASSERT_TRUE(PassepartoutFormen);
    EXPECT_EQ(PassepartoutFormen->Count(), 234);
    for (int i = 0; i < PassepartoutFormen->Count(); ++i)
        EXPECT_EQ(PassepartoutFormen->GetItem(i)->PPTyp(), i);
    EXPECT_EQ(PassepartoutFormen->GetForm(0)->PPTyp(), pptRechteck);
    EXPECT_EQ(PassepartoutFormen->GetForm(233)->PPTyp(), pptSonne5);
    // Indices past either end give nullptr rather than a form.
    EXPECT_EQ(PassepartoutFormen->GetForm(234), nullptr);
    EXPECT_EQ(PassepartoutFormen->GetForm(-1), nullptr);
    // Built forms have no shape outline; the renamed shapes map as named.
    EXPECT_EQ(PassepartoutFormen->GetForm(pptKissen)->Polygon(), nullptr);
    EXPECT_EQ(PassepartoutFormen->GetForm(pptKreuz02)->Polygon()->ClipForm(), esfKreuz2);
    EXPECT_EQ(PassepartoutFormen->GetForm(pptKissen2)->Polygon()->ClipForm(), esfKissen);
    EXPECT_EQ(PassepartoutFormen->GetForm(pptRectHKoncav)->Polygon()->ClipForm(), esfRectHKoncav);
    EXPECT_EQ(PassepartoutFormen->GetForm(pptSonne5)->Polygon()->ClipForm(), esfSonne5);
}

TEST(PassepartoutFormenTest, APictureGridGetsOneCellPerFormInCatalogueOrder)
{
    TBitmapGrid grid;
    grid.SetColCount(6);
    grid.SetRowCount(40);
    grid.Add(-5);
    PassepartoutFormen->FillBitmapGrid(grid);
    // The earlier -5 entry is gone: filling replaces the grid's contents, leaving one cell per
    // form.
    ASSERT_EQ(grid.Count(), 234);
    EXPECT_EQ(grid.GetData(0, 0), pptRechteck);
    // Cells run row by row over 6 columns, so (5, 1) is index 1 * 6 + 5 = 11, (5, 38) is 233 and
    // (0, 39) would be 234, beyond the list, hence -1.
    EXPECT_EQ(grid.GetData(5, 1), PassepartoutFormen->GetItem(11)->PPTyp());
    EXPECT_EQ(grid.GetData(5, 38), pptSonne5);
    EXPECT_EQ(grid.GetData(0, 39), -1);
}

TEST(PassepartoutFormenTest, AlterValueCountsAndPreviews)
{
    const struct {
        TPassepartoutTyp Typ;
        int Count;
    } cases[] = {{pptRectHKoncav, 2}, {pptRectVKonvex, 3}, {pptRectKoncav, 6}, {pptRechteck, 0}, {pptStern05, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PassepartoutFormen->GetForm(c.Typ)->GetAlterValues(), c.Count) << int(c.Typ);
    // Previews: light grey inside a green outline on white.
    const TGPBitmap* rect = PassepartoutFormen->GetForm(pptRechteck)->Bitmap();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->GetWidth(), 67u);
    EXPECT_EQ(rect->GetHeight(), 80u);
    EXPECT_COLOUR(PixelAt(*rect, 33, 40), 0xFFDCDCDC, 2);
    EXPECT_COLOUR(PixelAt(*rect, 0, 0), 0xFFFFFFFF, 2);
    // x = 2 lies on the outline; the wider tolerance of 40 allows for antialiasing.
    EXPECT_COLOUR(PixelAt(*rect, 2, 40), 0xFF228B22, 40);
    const TGPBitmap* ellipse = PassepartoutFormen->GetForm(pptEllipse)->Bitmap();
    EXPECT_COLOUR(PixelAt(*ellipse, 4, 4), 0xFFFFFFFF, 2);
}

// The catalogue leaves the shared pen and brush as its previews use them;
// a preview first asked for after they changed looks as it did at start.
TEST(PassepartoutFormenTest, PreviewsDrawnLaterLookAsAtStart)
{
    TPassepartoutFormen catalogue;
    // Building a catalogue leaves the shared pen green at width 2 and the brush light grey.
    EXPECT_EQ(GPSharedPen->GetColor(), 0xFF228B22u);
    EXPECT_FLOAT_EQ(GPSharedPen->GetWidth(), 2);
    EXPECT_EQ(GPSharedBrush->GetColor(), 0xFFDCDCDCu);
    SetSharedPen(0xFFFF0000, 7, DashStyleDash);
    GPSharedBrush->SetColor(0xFF0000FF);
    for (const TPassepartoutTyp typ : {pptRechteck, pptKissen, pptStern05}) {
        const TGPBitmap* preview = catalogue.GetForm(typ)->Bitmap();
        ASSERT_NE(preview, nullptr);
        // A second request returns the same bitmap, so each preview is made once and kept.
        EXPECT_EQ(catalogue.GetForm(typ)->Bitmap(), preview) << int(typ);
        EXPECT_COLOUR(PixelAt(*preview, 33, 40), 0xFFDCDCDC, 2) << int(typ);
        EXPECT_COLOUR(PixelAt(*preview, 0, 0), 0xFFFFFFFF, 2) << int(typ);
    }
    EXPECT_COLOUR(PixelAt(*catalogue.GetForm(pptRechteck)->Bitmap(), 2, 40), 0xFF228B22, 40);
    EXPECT_COLOUR(PixelAt(*catalogue.GetForm(pptRechteck)->Bitmap(), 5, 40), 0xFFDCDCDC, 2);
    // The shared pen and brush are global, so they are put back for the tests that follow.
    SetSharedPenRGB(0x228B22, 2, DashStyleSolid);
    GPSharedBrush->SetColor(0xFFDCDCDC);
}

TEST(PassepartoutFormenTest, CachedPathFollowsRectangleAndParameters)
{
    TPassepartoutInfo info(pptRoundRect);
    const TGPRectF r(0, 0, 400, 300);
    const TGPGraphicsPath* first = info.GetFormPath(r);
    // The same rectangle returns the same cached path object.
    EXPECT_EQ(info.GetFormPath(r), first);
    const TGPGraphicsPath* taller = info.GetFormPath(TGPRectF(0, 0, 400, 301));
    EXPECT_NE(taller, nullptr);
    TGPRectF bounds;
    taller->GetBounds(bounds);
    // A rectangle one unit taller gives a path whose bounds follow it, 301 high.
    EXPECT_FLOAT_EQ(bounds.Height, 301);
    // A parameter frees the path (a new one is built); an alter value does not.
    const std::vector<TGPPointF> old = taller->Points();
    info.Rundungen().SetRundungA(info.Rundungen().RundungA() + 40);
    EXPECT_NE(info.GetFormPath(TGPRectF(0, 0, 400, 301))->Points(), old);

    TPassepartoutInfo shape(pptRectKoncav);
    const TGPGraphicsPath* p = shape.GetFormPath(r);
    const std::vector<TGPPointF> kept = p->Points();
    shape.ShapeInfos().SetAltValue(45);
    // An alter value alone keeps the cached points; only Invalidate brings in the new value.
    EXPECT_EQ(shape.GetFormPath(r)->Points(), kept);
    shape.Invalidate();
    EXPECT_NE(shape.GetFormPath(r)->Points(), kept);
}

TEST(PassepartoutFormenTest, EachInfoDrawsItsOwnAlterValues)
{
    TPassepartoutInfo a(pptRectKoncav);
    TPassepartoutInfo b(pptRectKoncav);
    a.ShapeInfos().SetAltValue(10);
    // After its alter value is set, each info is reassigned from a copy of itself, and the two
    // paths still differ.
    a.Assign(TPassepartoutInfo(a));
    b.ShapeInfos().SetAltValue(40);
    b.Assign(TPassepartoutInfo(b));
    const TGPRectF r(0, 0, 1000, 1000);
    const std::vector<TGPPointF> pa = a.CreatePath(r)->Points();
    const std::vector<TGPPointF> pb = b.CreatePath(r)->Points();
    EXPECT_NE(pa, pb);
    // Drawing b did not change a.
    EXPECT_EQ(a.CreatePath(r)->Points(), pa);

    const QByteArray bytes = Written([&](TWriter& w) {
        a.Write(w);
        b.Write(w);
    });
    std::unique_ptr<TPassepartoutInfo> ra, rb;
    // Both records are read in sequence from one buffer, and every byte must be consumed.
    EXPECT_EQ(ReadFrom(bytes,
                       [&](TReader& r2) {
                           ra = std::make_unique<TPassepartoutInfo>(r2);
                           rb = std::make_unique<TPassepartoutInfo>(r2);
                       }),
              bytes.size());
    EXPECT_EQ(ra->PPTyp(), pptRectKoncav);
    EXPECT_FLOAT_EQ(ra->ShapeInfos().AltValue(), 10);
    // The read infos draw exactly the points of the infos that wrote them.
    EXPECT_EQ(ra->CreatePath(r)->Points(), pa);
    EXPECT_EQ(rb->CreatePath(r)->Points(), pb);
}

TEST(PassepartoutFormenTest, RecordsRoundTripAndUnknownFormsReadAsRectangle)
{
    TPassepartoutInfo info(pptStern05);
    info.FormInfos().SetEcken(7);
    info.Rundungen().SetRundungH(33);
    info.Buchtungen().SetBuchtungL(12);
    info.SetDellung(2.5f);
    QByteArray bytes = Written([&](TWriter& w) { info.Write(w); });
    TPassepartoutInfo back(pptRechteck);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back.Read(r); }), bytes.size());
    EXPECT_EQ(back.PPTyp(), pptStern05);
    EXPECT_EQ(back.FormInfos().Ecken(), 7);
    EXPECT_FLOAT_EQ(back.Rundungen().RundungH(), 33);
    EXPECT_FLOAT_EQ(back.Buchtungen().BuchtungL(), 12);
    EXPECT_FLOAT_EQ(back.Dellung(), 2.5f);

    // The ordinal is the first value: 500 (an Int16) finds no form.
    const QByteArray unknown = Written([](TWriter& w) { w.WriteInteger(500); }) + bytes.mid(2);
    TPassepartoutInfo odd(pptEllipse);
    // Reading goes on past the unknown ordinal: the corner count of 7 still arrives, the type
    // falls back to the rectangle, and its path's bounds follow a rectangle 20 high.
    EXPECT_EQ(ReadFrom(unknown, [&](TReader& r) { odd.Read(r); }), unknown.size());
    EXPECT_EQ(odd.PPTyp(), pptRechteck);
    EXPECT_EQ(odd.FormInfos().Ecken(), 7);
    TGPRectF b;
    odd.CreatePath(TGPRectF(0, 0, 10, 20))->GetBounds(b);
    EXPECT_FLOAT_EQ(b.Height, 20);
}

}  // namespace
