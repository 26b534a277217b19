#include "platform/gdiplus/gp_outline_stamp.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A motif about the origin with curves, corners and a hole.
TGPGraphicsPath Motif()
{
    TGPGraphicsPath path(FillModeAlternate);
    path.AddBezier(-10.f, 0.f, -10.f, -12.f, 4.f, -9.f, 0.f, 0.f);
    path.AddLine(0.f, 0.f, 9.f, 7.f);
    path.CloseFigure();
    path.AddEllipse(-4.f, 2.f, 6.f, 5.f);
    return path;
}

struct TStampCase {
    const char* Name;
    float Scale;
    float Turn;
    SmoothingMode Smoothing;
    ARGB Color;
    float Width;
    DashStyle Dashes;
    bool Clipped;
};

// How two bitmaps of one size differ: the largest difference of one
// premultiplied channel (the colour of an almost transparent pixel says
// little), and the pixels differing by more than a rounding's worth.
struct TDifference {
    int Largest = 0;
    int Pixels = 0;
};

TDifference Compare(TGPBitmap& a, TGPBitmap& b)
{
    const QImage& pa = a.NativeImage();
    const QImage& pb = b.NativeImage();
    TDifference d;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* la = reinterpret_cast<const quint32*>(pa.constScanLine(y));
        const auto* lb = reinterpret_cast<const quint32*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x) {
            int largest = 0;
            for (int shift : {24, 16, 8, 0})
                largest = std::max(largest, std::abs(int((la[x] >> shift) & 0xFF) - int((lb[x] >> shift) & 0xFF)));
            d.Largest = std::max(d.Largest, largest);
            d.Pixels += largest > 8;
        }
    }
    return d;
}

int PaintedPixels(const TGPBitmap& bitmap)
{
    int painted = 0;
    for (int y = 0; y < int(bitmap.GetHeight()); ++y)
        for (int x = 0; x < int(bitmap.GetWidth()); ++x) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            painted += c != 0;
        }
    return painted;
}

}  // namespace

// The outline stamped at many places paints what the path's own outline
// paints there: at fractional device positions, in a turned frame, translucent, unsmoothed, clipped and with
// the pens that take the general way.
TEST(OutlineStampTest, PaintsWhatTheShiftedPathsOutlinePaints)
{
    const TStampCase cases[] = {
        {"scaled", 1.18095f, 0, SmoothingModeAntiAlias, 0xFFB22222, 2, DashStyleSolid, false},
        {"turned", 1.5f, 30, SmoothingModeAntiAlias, 0xFF0000FF, 1.5f, DashStyleSolid, false},
        {"translucent", 1.3f, 0, SmoothingModeAntiAlias, 0x8020A040, 3, DashStyleSolid, false},
        {"unsmoothed", 1.18095f, 0, SmoothingModeNone, 0xFF000000, 2, DashStyleSolid, false},
        {"clipped", 1.18095f, 0, SmoothingModeAntiAlias, 0xFF000000, 2, DashStyleSolid, true},
        {"dashed", 1.18095f, 0, SmoothingModeAntiAlias, 0xFF000000, 2, DashStyleDash, false},
        {"hairline", 0.3f, 0, SmoothingModeAntiAlias, 0xFF000000, 1, DashStyleSolid, false},
        {"one pixel", 0.5f, 0, SmoothingModeAntiAlias, 0xFF000000, 2, DashStyleSolid, false},
    };
    const TGPPointF places[] = {{20, 20}, {45.3f, 20.1f}, {70.6f, 20.2f}, {20, 47.77f},
                                {45.3f, 47.77f}, {71.1f, 48.35f}, {20.f + 50.8f, 74.9f}};
    const TGPGraphicsPath motif = Motif();
    for (const TStampCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGPBitmap stamped(140, 140), direct(140, 140);
        TGPGraphics gs(&stamped), gd(&direct);
        TGPPen pen(c.Color, c.Width);
        pen.SetDashStyle(c.Dashes);
        TGPOutlineStamp stamp;
        for (TGPGraphics* g : {&gs, &gd}) {
            g->SetSmoothingMode(c.Smoothing);
            g->ScaleTransform(c.Scale, c.Scale);
            if (c.Clipped)
                g->SetClip(TGPRectF{30, 10, 40, 70});
        }
        const auto drawAt = [&](const TGPPointF& at) {
            if (c.Turn != 0) {
                // A frame of its own at every place: the stamp moves along.
                for (TGPGraphics* g : {&gs, &gd}) {
                    g->TranslateTransform(at.X, at.Y);
                    g->RotateTransform(c.Turn);
                }
                EXPECT_EQ(gs.DrawPathStamped(&pen, motif, {0, 0}, stamp), Ok);
                EXPECT_EQ(gd.DrawPath(&pen, &motif), Ok);
                for (TGPGraphics* g : {&gs, &gd}) {
                    g->RotateTransform(-c.Turn);
                    g->TranslateTransform(-at.X, -at.Y);
                }
                return;
            }
            EXPECT_EQ(gs.DrawPathStamped(&pen, motif, at, stamp), Ok);
            std::unique_ptr<TGPGraphicsPath> moved = motif.Clone();
            TGPMatrix move;
            move.Translate(at.X, at.Y);
            moved->Transform(&move);
            EXPECT_EQ(gd.DrawPath(&pen, moved.get()), Ok);
        };
        // Every place twice: a picture is made when its phase comes again.
        for (const TGPPointF& at : places) {
            drawAt(at);
            drawAt(at);
        }
        EXPECT_GT(PaintedPixels(direct), 200);
        // The same outline, smoothed within a tenth of a pixel or so; an
        // unsmoothed rim pixel may go either way.
        const TDifference d = Compare(stamped, direct);
        if (c.Smoothing == SmoothingModeNone)
            EXPECT_LE(d.Pixels, 4);
        else
            EXPECT_LE(d.Largest, 48);
    }
}

// A stamp strokes anew when the pen or the path changes under it.
TEST(OutlineStampTest, FollowsAChangedPenAndPath)
{
    TGPBitmap stamped(100, 60), direct(100, 60);
    TGPGraphics gs(&stamped), gd(&direct);
    for (TGPGraphics* g : {&gs, &gd})
        g->SetSmoothingMode(SmoothingModeAntiAlias);
    TGPOutlineStamp stamp;
    TGPPen pen(0xFFFF0000, 2);
    TGPGraphicsPath path = Motif();
    EXPECT_EQ(gs.DrawPathStamped(&pen, path, {20, 20}, stamp), Ok);
    pen.SetColor(0xFF0000FF);
    pen.SetWidth(4);
    path.AddLine(-10.f, 10.f, 10.f, 10.f);
    EXPECT_EQ(gs.DrawPathStamped(&pen, path, {60, 30}, stamp), Ok);

    TGPPen red(0xFFFF0000, 2);
    const TGPGraphicsPath first = Motif();
    std::unique_ptr<TGPGraphicsPath> moved = first.Clone();
    TGPMatrix move;
    move.Translate(20, 20);
    moved->Transform(&move);
    gd.DrawPath(&red, moved.get());
    moved = path.Clone();
    TGPMatrix second;
    second.Translate(60, 30);
    moved->Transform(&second);
    gd.DrawPath(&pen, moved.get());
    EXPECT_LE(Compare(stamped, direct).Largest, 48);
}

// A picture is laid one pixel for one where the device is a picture in
// memory blended over; a clip cutting into it, or copying instead of
// blending, leaves the page as it was.
TEST(DevicePictureTest, LaysPicturesOnlyWhereItCan)
{
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qPremultiply(0x80FF0000));
    TGPBitmap bitmap(20, 20);
    {
        TGPGraphics g(&bitmap);
        g.Clear(0xFFFFFFFF);
        EXPECT_TRUE(g.LaysDevicePictures());
        EXPECT_EQ(g.DrawDevicePicture(picture, QPoint(2, 2)), Ok);
        g.SetClip(TGPRect{10, 10, 2, 2});
        EXPECT_EQ(g.DrawDevicePicture(picture, QPoint(9, 9)), WrongState);
        g.ResetClip();
        g.SetCompositingMode(CompositingModeSourceCopy);
        EXPECT_FALSE(g.LaysDevicePictures());
        EXPECT_EQ(g.DrawDevicePicture(picture, QPoint(14, 14)), InvalidParameter);
    }
    const QImage page = bitmap.NativeImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb laid = page.pixel(3, 3);
    EXPECT_EQ(qRed(laid), 255);
    EXPECT_NEAR(qGreen(laid), 127, 1);
    EXPECT_EQ(page.pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(page.pixel(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(page.pixel(15, 15), 0xFFFFFFFFu);
}
