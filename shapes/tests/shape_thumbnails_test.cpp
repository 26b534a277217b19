/*
 * Checks the prebuilt 64 by 64 form thumbnails, their display order and the drawing helpers. A
 * fixture builds one shared TGPPolygonBitmaps for the suite while a square-with-hole builder is
 * registered for esfSmiley1, so that picture shows a hole. The builder is removed once the
 * pictures exist. Pixel checks compare against ThumbnailFillColor and opaque white.
 */
#include "shapes/shape_thumbnails.h"

#include "platform/gdiplus/gp_brush.h"
#include "shapes/ext_polygons.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Opaque white in ARGB, the background the pixel checks expect.
constexpr ARGB White = 0xFFFFFFFF;

// A square with a square hole in its middle quarter.
void AddFormSquareWithHole(TGPExtPolygons& shape)
{
    const TGPPointF outer[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const TGPPointF hole[] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}};
    for (const TGPPointF* points : {outer, hole}) {
        // Each point list becomes its own outline, and its path is updated with the shape's scale
        // before the shape is drawn.
        TGPExtPolygon& outline = shape.NewOutline();
        outline.AddLines(points, 4, true);
        outline.UpdatePath(shape.Scale());
    }
    shape.SetTextAllowed(false);
}

// Built once for the suite: drawing 438 pictures takes a moment.
class Thumbnails : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TGPExtPolygons::RegisterCompositeFormBuilder(esfSmiley1, AddFormSquareWithHole);
        Bitmaps = new TGPPolygonBitmaps;
        // The pictures are drawn on first use: while the builder holds.
        Bitmaps->Bitmap(esfSmiley1);
        // Unregistering gives esfSmiley1 back to its own builder for later tests, while the
        // pictures already drawn keep the hole.
        TGPExtPolygons::RegisterCompositeFormBuilder(esfSmiley1, nullptr);
    }
    static void TearDownTestSuite()
    {
        delete Bitmaps;
        Bitmaps = nullptr;
    }
    // Shared by every test of the fixture; TearDownTestSuite deletes it.
    static TGPPolygonBitmaps* Bitmaps;
};

TGPPolygonBitmaps* Thumbnails::Bitmaps = nullptr;

}  // namespace

TEST(ClipFormDisplayOrder, IsAPermutationStartingWithTheUserForm)
{
    // Sorting a copy must give each number from 0 to esfMaxForm - 1 exactly once, so the order is
    // a permutation of all forms.
    std::array<uint16_t, esfMaxForm> sorted = ClipFormDisplayOrder;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < esfMaxForm; ++i)
        ASSERT_EQ(sorted[size_t(i)], i);
    EXPECT_EQ(ClipFormDisplayOrder[0], esfUserForm);
    EXPECT_EQ(ClipFormDisplayOrder[12], 92);
    EXPECT_EQ(ClipFormDisplayOrder.back(), 377);
}

TEST_F(Thumbnails, OnePictureOfEveryForm)
{
    // Forms 1 through 438 each have a 64 by 64 picture, while 0, negative numbers and numbers past
    // 438 give null.
    ASSERT_EQ(Bitmaps->Count(), 438);
    for (int form = 1; form <= 438; ++form) {
        const TGPBitmap* bitmap = Bitmaps->Bitmap(form);
        ASSERT_NE(bitmap, nullptr) << form;
        ASSERT_EQ(bitmap->GetWidth(), 64u);
        ASSERT_EQ(bitmap->GetHeight(), 64u);
    }
    for (const int form : {0, -1, 439, 1000})
        EXPECT_EQ(Bitmaps->Bitmap(form), nullptr);
}

TEST_F(Thumbnails, PicturesShowTheFilledForm)
{
    // Edge to edge: with pixel centres on whole coordinates (GDI+'s default
    // pixel offset) the first row and column are half covered, all others
    // fully, the corner pixel a quarter.
    const QImage& rect = Bitmaps->Bitmap(esfRectangle)->NativeImage();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb pixel = rect.pixel(x, y);
            if (x > 0 && y > 0)
                ASSERT_EQ(pixel, ThumbnailFillColor) << x << "," << y;
            else
                ASSERT_LT(qRed(pixel), 0xE0) << x << "," << y;
        }

    const QImage& ellipse = Bitmaps->Bitmap(esfEllipse)->NativeImage();
    // The ellipse leaves its corner white and fills its centre.
    EXPECT_EQ(ellipse.pixel(0, 0), White);
    EXPECT_EQ(ellipse.pixel(32, 32), ThumbnailFillColor);

    // A composite form with its hole.
    const QImage& holed = Bitmaps->Bitmap(esfSmiley1)->NativeImage();
    // Near the outer corner the square is filled, while the centre lies in the hole and stays
    // white.
    EXPECT_EQ(holed.pixel(4, 4), ThumbnailFillColor);
    EXPECT_EQ(holed.pixel(32, 32), White);
}

TEST(CreateBitmap, EmptyShapeGivesOpaqueWhite)
{
    const TGPExtPolygons shape;
    const TGPSolidBrush brush(ThumbnailFillColor);
    // With no outlines the 16 by 8 bitmap is opaque white throughout.
    const auto bitmap = shape.CreateBitmap(16, 8, brush);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(bitmap->NativeImage().pixel(x, y), White);
}

TEST_F(Thumbnails, DrawClipFormStretchesOnlyRealForms)
{
    QImage target(128, 128, QImage::Format_ARGB32);
    for (const int form : {0, -1, 439}) {
        target.fill(Qt::black);
        QPainter painter(&target);
        // Numbers without a picture draw nothing, so the black target shows through.
        Bitmaps->DrawClipForm(painter, QRect(0, 0, 128, 128), form);
        painter.end();
        EXPECT_EQ(target.pixel(64, 64), 0xFF000000) << form;
    }
    target.fill(Qt::black);
    QPainter painter(&target);
    // The rectangle's picture, stretched to 128 pixels, fills the target near both corners.
    Bitmaps->DrawClipForm(painter, QRect(0, 0, 128, 128), esfRectangle);
    painter.end();
    EXPECT_EQ(target.pixel(2, 2), ThumbnailFillColor);
    EXPECT_EQ(target.pixel(125, 125), ThumbnailFillColor);
}

TEST_F(Thumbnails, FillClipFormsWithAndWithoutUserForm)
{
    std::vector<TIntegerDynArray> calls;
    const TDrawBmpFillProc proc = [&](const TIntegerDynArray& values) { calls.push_back(values); };
    // A null procedure is accepted and adds nothing to calls.
    Bitmaps->FillClipForms(nullptr);
    Bitmaps->FillClipForms(proc);
    const TGPExtPolygon user(esfRectangle);
    Bitmaps->SetUserClipForm(&user);
    Bitmaps->FillClipForms(proc);
    Bitmaps->SetUserClipForm(nullptr);
    // Without a user form the list holds 438 forms starting with form 1. With one, it gains a
    // leading 0 and is otherwise the same.
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls[0].size(), 438u);
    EXPECT_EQ(calls[0].front(), 1);
    ASSERT_EQ(calls[1].size(), 439u);
    EXPECT_EQ(calls[1].front(), 0);
    EXPECT_TRUE(std::equal(calls[0].begin(), calls[0].end(), calls[1].begin() + 1));
}
