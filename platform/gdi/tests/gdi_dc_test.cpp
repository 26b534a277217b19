#include "platform/gdi/gdi_dc.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage Painted(int w, int h, const std::function<void(TGdiDC&)>& paint)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TGdiDC dc(&image);
        paint(dc);
    }
    return image;
}

// The bounds of the pixels that are not white.
QRect Ink(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(GdiDC, SelectObjectHandsBackThePreviousObject)
{
    QImage image(4, 4, QImage::Format_RGB32);
    TGdiDC dc(&image);
    const HBRUSH red = CreateSolidBrush(0x0000FF);
    EXPECT_EQ(dc.SelectObject(red), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.GetCurrentObject(OBJ_BRUSH), red);
    EXPECT_EQ(dc.SelectObject(GetStockObject(WHITE_BRUSH)), red);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), GetStockObject(SYSTEM_FONT));

    TGPLogFont lf;
    lf.lfHeight = -20;
    lf.lfEscapement = 450;
    lf.lfOrientation = 450;
    lf.lfFaceName = QStringLiteral("Arial");
    const HFONT font = CreateFontIndirect(lf);
    EXPECT_EQ(dc.SelectObject(font), GetStockObject(SYSTEM_FONT));
    TGPLogFont back;
    ASSERT_TRUE(GetObject(dc.GetCurrentObject(OBJ_FONT), back));
    EXPECT_EQ(back.lfEscapement, 450);
    EXPECT_EQ(back.lfHeight, -20);
    EXPECT_FALSE(GetObject(red, back));

    EXPECT_TRUE(DeleteObject(red));
    EXPECT_FALSE(DeleteObject(red));
    EXPECT_EQ(GetLastError(), uint32_t(ERROR_INVALID_HANDLE));
    EXPECT_EQ(dc.SelectObject(red), 0u);
    // Stock objects stay.
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_PEN)));
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_PEN)), OBJ_PEN);
    dc.SelectObject(GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiDC, MappingModes)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    TGdiDC dc(&image);
    TSize extent;
    dc.GetViewportExtEx(extent);
    EXPECT_EQ(extent, (TSize{1, 1}));
    // Extents count only in the anisotropic mode.
    dc.SetViewportExtEx(-5, -5);
    dc.GetViewportExtEx(extent);
    EXPECT_EQ(extent, (TSize{1, 1}));

    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExtEx(100, 100);
    dc.SetViewportExtEx(-200, 50);
    dc.SetWindowOrgEx(10, 20);
    dc.SetViewportOrgEx(300, 5);
    TPoint points[2] = {{10, 20}, {60, 120}};
    dc.LPtoDP(points, 2);
    EXPECT_EQ(points[0], (TPoint{300, 5}));
    EXPECT_EQ(points[1], (TPoint{200, 55}));
    dc.DPtoLP(points, 2);
    EXPECT_EQ(points[1], (TPoint{60, 120}));

    // Tenths of a millimetre, y upwards.
    dc.SetViewportOrgEx(0, 0);
    dc.SetWindowOrgEx(0, 0);
    dc.SetMapMode(MM_LOMETRIC);
    TPoint inch{254, -254};
    dc.LPtoDP(&inch, 1);
    EXPECT_EQ(inch, (TPoint{96, 96}));
    dc.GetViewportExtEx(extent);
    EXPECT_LT(extent.cy, 0);
}

TEST(GdiDC, FiguresWithoutAPenLoseTheirRightAndBottomPixel)
{
    const QImage image = Painted(20, 20, [](TGdiDC& dc) {
        dc.SelectObject(GetStockObject(NULL_PEN));
        dc.SelectObject(GetStockObject(BLACK_BRUSH));
        dc.Rectangle(2, 2, 6, 6);
        dc.PatBlt(10, 10, 4, 4, PATCOPY);
    });
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(13, 13), qRgb(0, 0, 0));  // a pattern copy keeps them
    EXPECT_EQ(image.pixel(14, 14), qRgb(255, 255, 255));
}

TEST(GdiDC, ClipRegionLimitsPainting)
{
    const HRGN left = CreateRectRgn(0, 0, 10, 20);
    const HRGN top = CreateRectRgn(0, 0, 20, 5);
    const QImage image = Painted(20, 20, [&](TGdiDC& dc) {
        const HRGN probe = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(dc.GetClipRgn(probe), 0);
        dc.SelectClipRgn(left);
        EXPECT_EQ(dc.ExtSelectClipRgn(top, RGN_AND), SIMPLEREGION);
        EXPECT_EQ(dc.GetClipRgn(probe), 1);
        TRect box;
        GetRgnBox(probe, box);
        EXPECT_EQ(box, Rect(0, 0, 10, 5));
        DeleteObject(probe);
        dc.FillRect(Rect(0, 0, 20, 20), GetStockObject(BLACK_BRUSH));
    });
    DeleteObject(left);
    DeleteObject(top);
    EXPECT_EQ(Ink(image), QRect(0, 0, 10, 5));
}

TEST(GdiDC, TextFollowsTheEscapement)
{
    auto text = [](int escapement) {
        return Painted(200, 200, [&](TGdiDC& dc) {
            TGPLogFont lf;
            lf.lfHeight = -20;
            lf.lfEscapement = escapement;
            lf.lfFaceName = QStringLiteral("Arial");
            const HFONT font = CreateFontIndirect(lf);
            const HFONT old = dc.SelectObject(font);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(0x0000FF);
            dc.TextOut(100, 100, QStringLiteral("WWWWWW"));
            DeleteObject(dc.SelectObject(old));
        });
    };
    const QRect flat = Ink(text(0));
    EXPECT_GT(flat.width(), 3 * flat.height());
    EXPECT_GE(flat.left(), 99);
    EXPECT_GE(flat.top(), 99);  // the reference point is the top-left of the cell
    // 90 degrees counter-clockwise: the text runs upwards from the point.
    const QRect up = Ink(text(900));
    EXPECT_GT(up.height(), 3 * up.width());
    EXPECT_LE(up.bottom(), 101);
    EXPECT_GE(up.left(), 99);
    const QRect down = Ink(text(2700));
    EXPECT_GE(down.top(), 99);
    EXPECT_LE(down.right(), 101);
}

TEST(GdiDC, PixelsOfABitmapContext)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    TGdiDC dc(&image);
    QImage pixels;
    ASSERT_TRUE(dc.GetPixels(QRect(2, 2, 3, 3), pixels));
    EXPECT_EQ(pixels.size(), QSize(3, 3));
    EXPECT_EQ(pixels.pixel(0, 0), qRgb(10, 20, 30));
    pixels.fill(qRgb(1, 2, 3));
    const HRGN clip = CreateRectRgn(0, 0, 3, 8);
    dc.SelectClipRgn(clip);
    DeleteObject(clip);
    dc.PutPixels(QPoint(2, 2), pixels);
    QImage back;
    dc.GetPixels(QRect(0, 0, 8, 8), back);
    EXPECT_EQ(back.pixel(2, 2), qRgb(1, 2, 3));
    EXPECT_EQ(back.pixel(3, 2), qRgb(10, 20, 30));  // clipped away
}

}  // namespace
