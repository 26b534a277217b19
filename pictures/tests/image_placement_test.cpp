/*
 * Tests how a chain places its picture in an output rectangle. UpdatePicFrame computes the frame
 * the picture lands in and the part of the picture shown, per size mode, alignment and preview
 * flag; strips continue one picture across several objects; AlignOutRect and CalcPicRect fit an
 * object to the picture's shape; Paint draws the shown part into the frame, optionally clipped to
 * a path; and DrawPreviewBitmapRect fills Qt paint boxes. The Placement fixture builds each chain
 * from an in-memory PNG and provides a small graphics target that UpdatePicFrame receives.
 */
#include "pictures/image_infos.h"

#include "chain_test_helpers.h"

#include "drawing/gp_shared.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"

#include <QPainter>

using namespace chain_tests;

namespace {

class Placement : public ChainTest {
protected:
    // A chain on a picture of W × H pixels, black on the left, blue on the right.
    std::unique_ptr<TImageInfos> ChainOf(int W, int H)
    {
        // The PNG bytes go into a memory stream that SetMemImage loads as the chain's picture.
        auto chain = std::make_unique<TImageInfos>();
        TMemoryStream stream;
        const QByteArray bytes = Encoded(TwoColours(W, H, 0xFF000000, 0xFF0000FF), "PNG");
        stream.Write(bytes.constData(), bytes.size());
        chain->SetMemImage(stream);
        return chain;
    }
    TGPBitmap Target{10, 10};
    TGPGraphics Graphics{&Target};
};

void ExpectRect(const TGPRectF& Actual, const TGPRectF& Expected)
{
    EXPECT_FLOAT_EQ(Actual.X, Expected.X);
    EXPECT_FLOAT_EQ(Actual.Y, Expected.Y);
    EXPECT_FLOAT_EQ(Actual.Width, Expected.Width);
    EXPECT_FLOAT_EQ(Actual.Height, Expected.Height);
}

}  // namespace

TEST_F(Placement, FrameAndPartShownPerMode)
{
    struct TCase {
        const char* Name;
        int W, H;
        TImgOutSize Mode;
        TGPRectF Out;
        TRectAlign HAlign, VAlign;
        bool Preview;
        TGPRectF Frame, Pic;
        bool Landscape;
    };
    // In the own-size cases, each picture pixel takes 5 output units. For 40 × 30, the frame is
    // 200 × 150. For 400 × 300, the frame would be 2000 wide, so it is cut to 1000, showing 200
    // picture pixels centred at (400 − 200) / 2 = 100, with the frame's 1500 height placed at the
    // bottom. Preview fits the whole 400 × 300 into 300 × 225, centred at y = (300 − 225) / 2 =
    // 37.5.
    const TCase cases[] = {
        {"own size, cut across, placed down", 400, 300, iosOrgSize, {0, 0, 1000, 2000}, raCenter, raFar, false,
         {0, 500, 1000, 1500}, {100, 0, 200, 300}, false},
        {"own size, fits", 40, 30, iosOrgSize, {100, 100, 1000, 1000}, raNear, raNear, false,
         {100, 100, 200, 150}, {0, 0, 40, 30}, false},
        {"full size in a square", 400, 300, iosFullSize, {0, 0, 300, 300}, raCenter, raCenter, false,
         {0, 0, 300, 300}, {50, 0, 300, 300}, true},
        {"full width cuts a tall picture", 300, 600, iosFullWidth, {0, 0, 300, 300}, raCenter, raCenter, false,
         {0, 0, 300, 300}, {0, 150, 300, 300}, false},
        {"full height fits a portrait picture", 100, 200, iosFullHeight, {0, 0, 400, 100}, raNear, raCenter, false,
         {0, 0, 50, 100}, {0, 0, 100, 200}, false},
        {"largest fit, right", 400, 200, iosMaxSize, {0, 0, 100, 100}, raFar, raFar, false, {0, 50, 100, 50},
         {0, 0, 400, 200}, true},
        {"preview fits the whole picture", 400, 300, iosFullSize, {0, 0, 300, 300}, raCenter, raCenter, true,
         {0, 37.5f, 300, 225}, {0, 0, 400, 300}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<TImageInfos> chain = ChainOf(c.W, c.H);
        chain->SetImgOutSize(c.Mode);
        // The frame, the part shown and the landscape flag are all recomputed from the mode set
        // just before.
        chain->UpdatePicFrame(Graphics, nullptr, c.Out, c.HAlign, c.VAlign, c.Preview, false);
        ExpectRect(chain->PicFrame(), c.Frame);
        ExpectRect(chain->PicRect(), c.Pic);
        EXPECT_EQ(chain->PicLandscape(), c.Landscape);
    }
}

TEST_F(Placement, StripsContinueAPictureAcrossObjects)
{
    const std::unique_ptr<TImageInfos> chain = ChainOf(2000, 1000);
    chain->AusgabeBild().SetStreifen(true);
    chain->AusgabeBild().SetStreifenNr(2);
    const TGPRectF out{0, 0, 500, 1000};
    // At scale 1, each 500-wide strip of the 2000-wide picture fills one object, so strip 2 shows
    // x 500 to 1000.
    chain->UpdatePicFrame(Graphics, nullptr, out, raCenter, raCenter, true, true);
    ExpectRect(chain->PicFrame(), out);
    ExpectRect(chain->PicRect(), {500, 0, 500, 1000});
    // Without showing strips the picture is cut as in full height.
    chain->UpdatePicFrame(Graphics, nullptr, out, raCenter, raCenter, false, false);
    // Full-height cutting centres the 500-wide part: (2000 − 500) / 2 = 750.
    ExpectRect(chain->PicRect(), {750, 0, 500, 1000});
}

TEST_F(Placement, ObjectRectanglesShrinkToTheirPicture)
{
    const std::unique_ptr<TImageInfos> chain = ChainOf(400, 980);
    // A 400 × 980 picture in a 1000 × 980 rectangle keeps its height and is centred at (1000 −
    // 400) / 2 = 300.
    ExpectRect(chain->CalcPicRect({0, 0, 1000, 980}), {300, 0, 400, 980});
    struct TCase {
        float Delta;
        THAlignment H;
        TGPRectF Expected;
    };
    // With delta 10, the picture fills the 980 × 980 space inside the margin, giving a width of
    // 400 + 2 × 10 = 420. With delta 0, the width is 1000 × 400 / 980 ≈ 408.163, so right
    // alignment puts x at about 591.837.
    for (const TCase& c : {TCase{10, halRight, {580, 0, 420, 1000}}, TCase{10, halLeft, {0, 0, 420, 1000}},
                           TCase{10, halCenter, {290, 0, 420, 1000}}, TCase{0, halRight, {591.83673f, 0, 408.16327f, 1000}}}) {
        SCOPED_TRACE(c.H);
        TGPRectF out{0, 0, 1000, 1000};
        chain->AlignOutRect(out, c.Delta, c.H, valBottom);
        ExpectRect(out, c.Expected);
    }
    TImageInfos empty;
    TGPRectF out{0, 0, 100, 100};
    // Without a picture, the rectangle stays as it was and CalcPicRect gives an empty rectangle.
    empty.AlignOutRect(out, halLeft, valTop);
    ExpectRect(out, {0, 0, 100, 100});
    ExpectRect(empty.CalcPicRect(out), {0, 0, 0, 0});
}

TEST_F(Placement, PaintingDrawsThePartShownIntoTheFrame)
{
    const std::unique_ptr<TImageInfos> chain = ChainOf(40, 20);
    chain->SetImgOutSize(iosFullSize);
    TGPBitmap target(40, 40);
    {
        TGPGraphics graphics(&target);
        graphics.Clear(0xFFFFFFFF);
        chain->Paint(graphics, {0, 0, 40, 40}, false);
    }
    // The middle 20 × 20 pixels fill the square: black left, blue right.
    EXPECT_EQ(PixelAt(target, 5, 5), 0xFF000000u);
    // In full-size mode, the square 40 × 40 target shows the middle 20 × 20 of the picture, each
    // pixel doubled.
    EXPECT_EQ(PixelAt(target, 34, 34), 0xFF0000FFu);

    // Clipped to a path.
    TGPBitmap clipped(40, 40);
    {
        TGPGraphics graphics(&clipped);
        graphics.Clear(0xFFFFFFFF);
        TGPGraphicsPath path;
        path.AddRectangle(TGPRectF{0, 0, 20, 40});
        chain->Paint(graphics, {0, 0, 40, 40}, path, false);
    }
    EXPECT_EQ(PixelAt(clipped, 5, 5), 0xFF000000u);
    // The path covers only the left half, so the right half stays white.
    EXPECT_EQ(PixelAt(clipped, 34, 34), 0xFFFFFFFFu);

    // Nothing without a picture.
    TImageInfos empty;
    TGPBitmap blank(10, 10);
    {
        TGPGraphics graphics(&blank);
        empty.Paint(graphics, {0, 0, 10, 10});
    }
    // Nothing is drawn, so the pixel keeps its starting value of 0.
    EXPECT_EQ(PixelAt(blank, 5, 5), 0u);
}

TEST_F(Placement, PreviewBitmapsInPaintBoxes)
{
    QImage box(60, 30, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::white);
    TGPBitmap picture(QImage(TwoColours(20, 20, 0xFFFF0000, 0xFFFF0000)));
    QRect dest;
    {
        QPainter painter(&box);
        EXPECT_TRUE(DrawPreviewBitmapRect(painter, box.rect(), &picture, dest, nullptr));
    }
    // The 20 × 20 picture is fitted to the box height as 30 × 30 and centred at (60 − 30) / 2 =
    // 15, leaving the left edge white.
    EXPECT_EQ(dest, QRect(15, 0, 30, 30));
    EXPECT_EQ(box.pixel(30, 15), 0xFFFF0000u);
    EXPECT_EQ(box.pixel(5, 15), 0xFFFFFFFFu);

    box.fill(Qt::white);
    {
        QPainter painter(&box);
        // Without a bitmap, the call returns false, sets dest to the whole box and still draws
        // something strongly red, which the loop below looks for.
        EXPECT_FALSE(DrawPreviewBitmapRect(painter, box.rect(), nullptr, dest, nullptr));
    }
    EXPECT_EQ(dest, box.rect());
    bool red = false;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            red = red || (qRed(box.pixel(x, y)) > 200 && qGreen(box.pixel(x, y)) < 80);
    EXPECT_TRUE(red);
}
