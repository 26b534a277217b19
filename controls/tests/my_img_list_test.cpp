/*
 * Tests an image list of fixed square size, 22 pixels here. It holds bitmaps, can scale them, can
 * make a picture lazily from a function, and draws pictures fitted, greyed or rotated. Solid makes
 * single-colour squares and Canvas makes blank targets, so each check reads single pixel colours.
 * The last test checks the shared lists built at startup: their sizes and counts, that no picture
 * is nearly empty, and that lazily drawn pictures match their rendered resource.
 */
#include "controls/my_img_list.h"
#include "controls/std_images.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

TGPBitmap Solid(int Size, QRgb Color)
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Color);
    return TGPBitmap(image);
}

QImage Canvas(int W, int H, QRgb Fill = 0xFFFFFFFF)
{
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(Fill);
    return image;
}

TEST(MyImageList, AddsOnlyPicturesOfItsSizeUnlessScaled)
{
    TMyImageList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    const TGPBitmap big = Solid(24, 0xFFFF0000);
    // A 24-pixel picture does not match the list's 22 pixels, so AddPngImage returns -1 and adds
    // nothing, yet OnChange still fires once.
    EXPECT_EQ(list.AddPngImage(big), -1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 1);

    // AddScaled stretches the same picture to 22 by 22 and returns its index.
    EXPECT_EQ(list.AddScaled(big), 0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Image(0).size(), QSize(22, 22));
    EXPECT_EQ(list.Image(0).pixel(11, 11), 0xFFFF0000u);
    EXPECT_EQ(list.AddPngImage(Solid(22, 0xFF00FF00)), 1);
    EXPECT_EQ(list.Image(1).pixel(0, 0), 0xFF00FF00u);
}

TEST(MyImageList, CountOnlyShrinks)
{
    TMyImageList list;
    for (int i = 0; i < 3; ++i)
        list.AddPngImage(Solid(22, 0xFF000000u + i));
    // Asking for more entries than exist keeps the three; only a smaller count takes effect.
    list.SetCount(5);
    EXPECT_EQ(list.Count(), 3);
    list.SetCount(0);
    EXPECT_EQ(list.Count(), 0);
}

// A picture added by its maker is drawn once, when first asked for, and
// stretched to the list's size as an added picture is; a replaced one
// stays replaced.
TEST(MyImageList, MakesAPictureWhenFirstAskedFor)
{
    TMyImageList list;
    int made = 0;
    const auto maker = [&made](QRgb Color) {
        return [&made, Color] {
            ++made;
            return Solid(30, Color).NativeImage();
        };
    };
    // Each maker returns a 30-pixel square and counts its calls. Adding one returns its index
    // without calling it.
    EXPECT_EQ(list.AddImageMaker(maker(0xFFFF0000)), 0);
    EXPECT_EQ(list.AddImageMaker(maker(0xFF00FF00)), 1);
    list.AddImageMaker(maker(0xFF0000FF));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(made, 0);
    // The first request makes picture 1 and scales it to 22 pixels.
    EXPECT_EQ(list.Image(1).size(), QSize(22, 22));
    EXPECT_EQ(list.Image(1).pixel(11, 11), 0xFF00FF00u);
    EXPECT_EQ(made, 1);
    QImage canvas = Canvas(22, 22);
    {
        QPainter painter(&canvas);
        // Drawing makes picture 0 but reuses the stored picture 1. Drawn last, green covers the
        // red.
        list.Draw(painter, 0, 0, 0);
        list.Draw(painter, 0, 0, 1);
    }
    EXPECT_EQ(canvas.pixel(11, 11), 0xFF00FF00u);
    EXPECT_EQ(made, 2);
    // Replacing picture 2 before it was ever made stores the new picture and never calls that
    // maker.
    list.ReplacePngImage(2, Solid(22, 0xFF123456));
    EXPECT_EQ(list.Image(2).pixel(3, 3), 0xFF123456u);
    EXPECT_EQ(made, 2);
}

TEST(MyImageList, InsertsAndReplacesAtTheListSize)
{
    TMyImageList list;
    list.AddPngImage(Solid(22, 0xFF0000FF));
    // Unlike AddPngImage, inserting scales a 40-pixel picture to 22 and puts it first, moving the
    // blue one to index 1.
    list.InsertPngImage(0, Solid(40, 0xFFFF0000));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Image(0).size(), QSize(22, 22));
    EXPECT_EQ(list.Image(0).pixel(5, 5), 0xFFFF0000u);
    // A 30-pixel picture does not fit, so ReplacePngImage leaves index 1 blue; ReplaceScaled
    // stretches it in.
    list.ReplacePngImage(1, Solid(30, 0xFF00FF00));
    EXPECT_EQ(list.Image(1).pixel(5, 5), 0xFF0000FFu);
    list.ReplaceScaled(1, Solid(30, 0xFF00FF00));
    EXPECT_EQ(list.Image(1).pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(list.CreateImage(1)->NativeImage().pixel(0, 0), 0xFF00FF00u);
}

TEST(MyImageList, DrawFitsThePictureIntoTheRectangle)
{
    TMyImageList list;
    list.AddPngImage(Solid(22, 0xFF0000FF));
    QImage target = Canvas(50, 40);
    {
        QPainter painter(&target);
        // The 22-pixel square drawn into a 44 by 30 rectangle keeps its shape: it is scaled to 30
        // by 30 and centred, starting at (44 - 30) / 2 = 7.
        list.Draw(painter, Rect(0, 0, 44, 30), 0, true);
    }
    // 30 x 30 centred: columns 7 to 36.
    EXPECT_EQ(target.pixel(6, 15), 0xFFFFFFFFu);
    EXPECT_EQ(target.pixel(7, 15), 0xFF0000FFu);
    EXPECT_EQ(target.pixel(36, 15), 0xFF0000FFu);
    EXPECT_EQ(target.pixel(37, 15), 0xFFFFFFFFu);
    EXPECT_EQ(target.pixel(20, 0), 0xFF0000FFu);
    EXPECT_EQ(target.pixel(20, 29), 0xFF0000FFu);
    EXPECT_EQ(target.pixel(20, 30), 0xFFFFFFFFu);
}

TEST(MyImageList, DisabledPicturesTurnGrey)
{
    TMyImageList list;
    QImage half(22, 22, QImage::Format_ARGB32);
    half.fill(qRgba(255, 0, 0, 128));
    list.AddPngImage(TGPBitmap(half));
    list.AddPngImage(Solid(22, 0xFFFF0000));

    // Natively: every pixel grey, alpha kept.
    QImage native = Canvas(22, 22, 0);
    {
        QPainter painter(&native);
        // The canvas starts fully transparent, so the pixel read afterwards is the drawn one
        // alone.
        list.Draw(painter, Rect(0, 0, 22, 22), 0, false);
    }
    const QRgb p = native.pixel(10, 10);
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));
    EXPECT_NEAR(qAlpha(p), 128, 1);

    // Scaled through the grey attributes: pure red becomes grey 76 or 77.
    QImage scaled = Canvas(44, 44);
    {
        QPainter painter(&scaled);
        // The rectangle is twice the list size, so the picture is scaled while being greyed.
        list.Draw(painter, Rect(0, 0, 44, 44), 1, false);
    }
    const QRgb g = scaled.pixel(22, 22);
    EXPECT_EQ(qRed(g), qGreen(g));
    EXPECT_EQ(qGreen(g), qBlue(g));
    EXPECT_GE(qRed(g), 76);
    EXPECT_LE(qRed(g), 77);
}

TEST(MyImageList, DrawRotateTurnsByQuarters)
{
    // Red in the top-left quadrant, green elsewhere.
    QImage picture(22, 22, QImage::Format_ARGB32);
    picture.fill(0xFF00FF00);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            picture.setPixel(x, y, 0xFFFF0000);
    TMyImageList list;
    list.AddPngImage(TGPBitmap(picture));

    struct Case {
        int Direction;
        QPoint Red;
    };
    // Directions are clockwise quarter turns: 1 moves the red quadrant to the top right, 2 to the
    // bottom right and 3 to the bottom left, while 4 is a full turn and matches 0. The point
    // mirrored through the centre must stay green.
    const Case cases[] = {{0, {5, 5}}, {4, {5, 5}}, {1, {38, 5}}, {2, {38, 38}}, {3, {5, 38}}};
    for (const Case& c : cases) {
        QImage target = Canvas(44, 44);
        {
            QPainter painter(&target);
            TMyGraphics graphics(&painter, false, true);
            list.DrawRotate(graphics, Rect(0, 0, 44, 44), 0, c.Direction);
        }
        EXPECT_EQ(target.pixel(c.Red), 0xFFFF0000u) << "direction " << c.Direction;
        EXPECT_EQ(target.pixel(43 - c.Red.x(), 43 - c.Red.y()), 0xFF00FF00u) << "direction " << c.Direction;
    }
}

TEST(StdImages, HoldTheSharedPictures)
{
    ASSERT_TRUE(DMStdImages);
    ASSERT_TRUE(DMExtDlgSymbols);
    struct Case {
        const TMyImageList* List;
        int Size;
        int Count;
    };
    const Case cases[] = {{&DMStdImages->StdImages22, 22, 87},        {&DMStdImages->StdImages32, 32, 87},
                          {&DMStdImages->StdImages16, 16, 2},         {&DMExtDlgSymbols->ExtDlgSymbols32, 32, 50},
                          {&DMExtDlgSymbols->ExtDlgSymbols48, 48, 50}, {&DMExtDlgSymbols->ExtDlgSymbols64, 64, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.List->Width(), c.Size);
        ASSERT_EQ(c.List->Count(), c.Count);
        for (int i = 0; i < c.Count; ++i) {
            const QImage image = c.List->Image(i);
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    opaque += qAlpha(image.pixel(x, y)) == 255;
            // More than a twentieth of each picture must be opaque, for example 24 pixels at size
            // 22, so no picture is blank.
            EXPECT_GT(opaque, c.Size * c.Size / 20) << "size " << c.Size << " picture " << i;
        }
    }
    // Drawn on first use, a picture is the one its resource renders to.
    EXPECT_EQ(DMStdImages->StdImages32.Image(40), RenderPicture(KindPictureResource(41), 32));
    EXPECT_EQ(DMExtDlgSymbols->ExtDlgSymbols48.Image(7), RenderPicture(SymbolPictureResource(7), 48));
}

}  // namespace
