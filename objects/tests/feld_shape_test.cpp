/*
 * Tests the shape object: its default values, how the form, outer and inner paths relate, warped
 * and masked text, changing the outer form, and record round trips with the inner form. Painted
 * moves the origin to the bitmap centre and paints the shape form in a rectangle around it. The
 * paths and text characters checked afterwards are built during that paint. Composite forms are
 * tested with a builder registered for esfSmiley1 and removed again at the end of the test.
 * Records are compared byte for byte, including the list prefix, after reading, cloning and
 * copying.
 */
#include "objects/feld_shape.h"

#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/line_info.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "platform/gdiplus/gp_path.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::unique_ptr<TFeldShape> Shape(float W, float H)
{
    auto feld = std::make_unique<TFeldShape>(nullptr, nullptr, 0.0f, 0.0f);
    feld->SetWidth(W);
    feld->SetHeight(H);
    // The relative rectangle is updated after the size changes, so painting uses the new width and
    // height.
    feld->UpdateRelRect();
    return feld;
}

std::unique_ptr<TGPBitmap> Painted(TFeldShape& Feld, int W, int H)
{
    return Render(W, H, [&](TMyGraphics& g) {
        // The paint rectangle is centred on the translated origin, so it covers the whole bitmap.
        g.TranslateTransform(float(W) / 2, float(H) / 2);
        const GraphicsState state = g.Save();
        Feld.PaintShapeForm(g, TGPRectF(-float(W) / 2, -float(H) / 2, float(W), float(H)));
        g.Restore(state);
    });
}

bool SameBitmaps(const TGPBitmap& A, const TGPBitmap& B)
{
    // Compares pixel by pixel over the size of A, so B must be at least as large.
    for (uint32_t y = 0; y < A.GetHeight(); ++y)
        for (uint32_t x = 0; x < A.GetWidth(); ++x)
            if (PixelAt(A, int(x), int(y)) != PixelAt(B, int(x), int(y)))
                return false;
    return true;
}

QByteArray Record(const TFeldBasis& Feld)
{
    // The whole record, including the 6-byte prefix; RecordWithInnerForm cuts it off with mid(6)
    // before reading.
    return Written([&](TWriter& w) { Feld._Write(w); });
}

TEST(FeldShapeTest, NewObjects)
{
    auto feld = Shape(200, 100);
    EXPECT_EQ(feld->FeldType(), ftShape);
    EXPECT_TRUE(feld->StatusText().contains(QStringLiteral("zwischen Skalieren und Rotieren")));
    EXPECT_EQ(feld->OuterForm(), esfFahne1);
    EXPECT_EQ(feld->InnerForm(), esfEllipse);
    EXPECT_FALSE(feld->UseInnerForm());
    EXPECT_TRUE(feld->IFDoOuterFill());
    EXPECT_FLOAT_EQ(feld->IFOuterFill().LineWidth(), 1.0f);
    EXPECT_TRUE(feld->IFInnerFill().DoFill());
    EXPECT_EQ(feld->IFInnerFill().DoFillRead(), frtReadFirst);
    EXPECT_TRUE(feld->DoOuterFill());
    EXPECT_FLOAT_EQ(feld->OuterFill().LineWidth(), 3.0f);
    EXPECT_TRUE(feld->InnerFill().DoFill());
    EXPECT_FALSE(feld->DoPaintFlaeche());
    EXPECT_EQ(feld->FormPath().GetFillMode(), FillModeWinding);
    EXPECT_TRUE(bool(feld->SchriftInfo().DoPaintFlaeche()));
}

TEST(FeldShapeTest, WithoutBorderAndSpacingThePathsAreTheOutline)
{
    auto feld = Shape(200, 100);
    feld->SetDoOuterFill(false);
    feld->SetAbstand(0);
    // The paths are built while painting, so they are only checked after a paint.
    Painted(*feld, 200, 100);
    EXPECT_GT(feld->FormPath().GetPointCount(), 3);
    // With no border and no spacing, all three paths have the same points as the form.
    EXPECT_EQ(feld->OuterPath().Points(), feld->FormPath().Points());
    EXPECT_EQ(feld->InnerPath().Points(), feld->FormPath().Points());
    // A border and a spacing move the outer path out and the inner one in.
    feld->SetDoOuterFill(true);
    feld->SetAbstand(5);
    Painted(*feld, 200, 100);
    TGPRectF form, outer, inner;
    feld->FormPath().GetBounds(form);
    feld->OuterPath().GetBounds(outer);
    feld->InnerPath().GetBounds(inner);
    EXPECT_LT(outer.X, form.X);
    EXPECT_GT(inner.X, form.X);
}

// A composite form of two squares side by side, the text in the first.
void AddTwoSquares(TGPExtPolygons& Shape)
{
    // The outlines are in unit coordinates: the left one spans 0 to 0.6 and the right one 0.7 to
    // 1, leaving a gap between them.
    TGPExtPolygon& left = Shape.NewOutline();
    left.AddLines(std::array<TGPPointF, 4>{{{0, 0}, {0.6f, 0}, {0.6f, 1}, {0, 1}}}.data(), 4, true);
    left.UpdatePath(Shape.Scale());
    // Only the left outline gets an inner rectangle, so the text goes there.
    left.SetInnerRect({0.05f, 0.05f}, {0.55f, 0.95f});
    TGPExtPolygon& right = Shape.NewOutline();
    right.AddLines(std::array<TGPPointF, 4>{{{0.7f, 0}, {1, 0}, {1, 1}, {0.7f, 1}}}.data(), 4, true);
    right.UpdatePath(Shape.Scale());
    Shape.SetTextAllowed(true);
}

TEST(FeldShapeTest, WarpedTextNeedsAFormThatWarps)
{
    const TGPExtShapeForm multi = esfSmiley1;
    // esfSmiley1 is built from AddTwoSquares for this test and unregistered at its end.
    TGPExtPolygons::RegisterCompositeFormBuilder(multi, AddTwoSquares);
    TGPExtShapeForm single = esfUserForm;
    // Searches the forms from 1 upward and stops at the first one with a single outline that can
    // deform; esfUserForm stays as the marker for none found.
    for (int f = 1; f < ShapeFormCount && single == esfUserForm; ++f) {
        const TGPExtPolygons p{TGPExtShapeForm(f)};
        if (p.Count() == 1 && p.CanDeform())
            single = TGPExtShapeForm(f);
    }
    ASSERT_NE(single, esfUserForm);
    ASSERT_GT(TGPExtPolygons(multi).Count(), 1);
    // The composite form must not be able to deform, or the comparison below would prove nothing.
    ASSERT_FALSE(TGPExtPolygons(multi).CanDeform());
    const auto paint = [](TGPExtShapeForm Form, TTextRichtung Richtung) {
        auto feld = Shape(300, 200);
        feld->SetOuterForm(Form);
        feld->SetDoOuterFill(false);
        feld->InnerFill().SetDoFill(false);
        feld->SetText(QStringLiteral("Wellen"));
        feld->TextInfo().SetTextRichtung(Richtung);
        return Painted(*feld, 300, 200);
    };
    const auto straight = paint(multi, trNormal);
    EXPECT_FALSE(AllTransparent(*straight));
    // A form that cannot warp paints deformed text exactly like straight text.
    EXPECT_TRUE(SameBitmaps(*paint(multi, trDeformiert), *straight));
    // A single form that can warp must change the picture.
    EXPECT_FALSE(SameBitmaps(*paint(single, trDeformiert), *paint(single, trNormal)));
    // Unregistering with nullptr gives esfSmiley1 back its own builder for later tests.
    TGPExtPolygons::RegisterCompositeFormBuilder(multi, nullptr);
}

TEST(FeldShapeTest, MaskedTextAndItsArea)
{
    // Without text nobody cuts a mask: the fill shows whole.
    auto feld = Shape(200, 200);
    feld->SetOuterForm(esfEllipse);
    feld->SetDoOuterFill(false);
    feld->InnerFill().Reset(0xFF00FF00, true);
    feld->SchriftInfo().SetTextFuellung(tfMaske);
    // The pixel must match exactly, so the fill is whole at the centre.
    EXPECT_EQ(PixelAt(*Painted(*feld, 200, 200), 100, 100), 0xFF00FF00u);
    // With text the text is a hole in the fill.
    feld->SetText(QStringLiteral("IIII"));
    feld->SetAbstand(0);
    const auto masked = Painted(*feld, 200, 200);
    // Counts transparent pixels along the middle row between x = 40 and 159; each hole is cut by a
    // letter.
    int holes = 0;
    for (int x = 40; x < 160; ++x)
        holes += AlphaAt(*masked, x, 100) == 0 ? 1 : 0;
    EXPECT_GT(holes, 0);
    // Near the top edge, away from the text, the fill is still whole.
    EXPECT_EQ(PixelAt(*masked, 100, 10), 0xFF00FF00u);
}

TEST(FeldShapeTest, ChangingTheOuterForm)
{
    auto feld = Shape(200, 100);
    feld->SetText(QStringLiteral("Text"));
    // Painting creates the text characters that are checked next.
    Painted(*feld, 200, 100);
    ASSERT_NE(feld->TextChars(), nullptr);
    feld->OFPolygons().TextRectToLeft();
    const TGPRectF moved = feld->OFPolygons().GetTextRect(TGPRectF(0, 0, 100, 100));
    // Setting the same form again keeps the text characters and the moved text rectangle.
    feld->SetOuterForm(feld->OuterForm());
    EXPECT_NE(feld->TextChars(), nullptr);
    const TGPRectF same = feld->OFPolygons().GetTextRect(TGPRectF(0, 0, 100, 100));
    EXPECT_FLOAT_EQ(same.X, moved.X);
    EXPECT_FLOAT_EQ(same.Width, moved.Width);
    // A different form drops the text characters, and they are only built again on the next paint.
    feld->SetOuterForm(esfEllipse);
    EXPECT_EQ(feld->OuterForm(), esfEllipse);
    EXPECT_EQ(feld->TextChars(), nullptr);
}

TEST(FeldShapeTest, RecordWithTheInnerForm)
{
    auto feld = Shape(250, 150);
    feld->SetOuterForm(esfEllipse);
    feld->SetUseInnerForm(true);
    feld->SetInnerForm(esfRectangle);
    feld->SetIFDoOuterFill(false);
    feld->IFOuterFill().SetLineWidth(7);
    feld->IFInnerFill().SetDoFill(false);
    feld->SetText(QStringLiteral("Innen"));
    const QByteArray bytes = Record(*feld);
    TFeldShape back(nullptr, nullptr, 0, 0);
    // The read must use up every byte after the prefix.
    EXPECT_EQ(ReadFrom(bytes.mid(6), [&](TReader& r) { back._Read(r); }), bytes.size() - 6);
    // Writing the read object again must give the original record byte for byte.
    EXPECT_EQ(Record(back), bytes);
    EXPECT_EQ(back.OuterForm(), esfEllipse);
    EXPECT_TRUE(back.UseInnerForm());
    EXPECT_EQ(back.InnerForm(), esfRectangle);
    EXPECT_FALSE(back.IFDoOuterFill());
    EXPECT_FLOAT_EQ(back.IFOuterFill().LineWidth(), 7);
    EXPECT_FALSE(back.IFInnerFill().DoFill());
    EXPECT_EQ(back.Text(), QStringLiteral("Innen"));
    // Clones and copies carry the inner form too, and the area painter
    // is their own.
    const auto clone = TFeldShape::CreateClone(back);
    EXPECT_EQ(Record(*clone), bytes);
    // A copy at (5, 5) also keeps the inner form and has its own area painter set.
    const auto copied = TFeldShape::CreateCopy(back, 5, 5);
    auto& copy = static_cast<TFeldShape&>(*copied);
    EXPECT_EQ(copy.InnerForm(), esfRectangle);
    EXPECT_TRUE(bool(copy.SchriftInfo().DoPaintFlaeche()));
    // The inner form is not drawn.
    back.SetText(QString());
    const auto with = Painted(back, 250, 150);
    back.SetUseInnerForm(false);
    EXPECT_TRUE(SameBitmaps(*Painted(back, 250, 150), *with));
}

}  // namespace
