/*
 * Drives TGdiDC over QImage targets and checks GDI's conventions through the resulting pixels. It
 * covers object selection and deletion, mapping modes, which pixels figures, lines and arcs cover,
 * clipping, text escapement and direct pixel access. Painted builds a white image and lets a
 * lambda paint through a TGdiDC that is destroyed before the image is returned. Ink reduces an
 * image to the bounding box of its non-white pixels, so most tests compare that box or single
 * pixels against traced values.
 */
#include "platform/gdi/gdi_dc.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The context is destroyed at the end of the inner block, so painting is finished before the image
// is returned.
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
    // Starts as a null QRect, so an image without ink yields an empty rectangle, and each ink
    // pixel widens the union.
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
    // A fresh context starts with the stock white brush and the system font; each SelectObject
    // returns what it replaced.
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
    // GetObject reads back the LOGFONT the font was made from; asking a brush for a LOGFONT fails.
    ASSERT_TRUE(GetObject(dc.GetCurrentObject(OBJ_FONT), back));
    EXPECT_EQ(back.lfEscapement, 450);
    EXPECT_EQ(back.lfHeight, -20);
    EXPECT_FALSE(GetObject(red, back));

    EXPECT_TRUE(DeleteObject(red));
    // A second delete of the same handle fails with ERROR_INVALID_HANDLE, and selecting the dead
    // handle returns 0.
    EXPECT_FALSE(DeleteObject(red));
    EXPECT_EQ(GetLastError(), uint32_t(ERROR_INVALID_HANDLE));
    EXPECT_EQ(dc.SelectObject(red), 0u);
    // Stock objects stay.
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_PEN)));
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_PEN)), OBJ_PEN);
    // The system font is selected back first, so the font being deleted is no longer the context's
    // current one.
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

    // Traced: device x = (60 - 10) * -200 / 100 + 300 = 200 and y = (120 - 20) * 50 / 100 + 5 =
    // 55, while the window origin (10, 20) lands on the viewport origin (300, 5).
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExtEx(100, 100);
    dc.SetViewportExtEx(-200, 50);
    dc.SetWindowOrgEx(10, 20);
    dc.SetViewportOrgEx(300, 5);
    TPoint points[2] = {{10, 20}, {60, 120}};
    dc.LPtoDP(points, 2);
    EXPECT_EQ(points[0], (TPoint{300, 5}));
    EXPECT_EQ(points[1], (TPoint{200, 55}));
    // DPtoLP inverts the same mapping and returns the original logical point.
    dc.DPtoLP(points, 2);
    EXPECT_EQ(points[1], (TPoint{60, 120}));

    // Tenths of a millimetre, y upwards.
    dc.SetViewportOrgEx(0, 0);
    dc.SetWindowOrgEx(0, 0);
    dc.SetMapMode(MM_LOMETRIC);
    // 254 tenths of a millimetre are one inch, 96 pixels at this resolution. Logical y -254 lies
    // below the origin because y points upwards, which is why the viewport's y extent is negative.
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
        // Without a pen the rectangle fills only x and y 2 to 4, whereas PatBlt fills its full 4
        // by 4 block, 10 to 13.
        dc.Rectangle(2, 2, 6, 6);
        dc.PatBlt(10, 10, 4, 4, PATCOPY);
    });
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(13, 13), qRgb(0, 0, 0));  // a pattern copy keeps them
    EXPECT_EQ(image.pixel(14, 14), qRgb(255, 255, 255));
}

TEST(GdiDC, RectangleWithAPenKeepsItsOutlineInsideTheBox)
{
    const QImage image = Painted(20, 20, [](TGdiDC& dc) {
        dc.SelectObject(GetStockObject(BLACK_PEN));
        dc.SelectObject(GetStockObject(WHITE_BRUSH));
        dc.Rectangle(2, 2, 8, 8);
        dc.SelectObject(GetStockObject(BLACK_BRUSH));
        dc.Rectangle(10, 10, 12, 12);
    });
    // The pen outline of (2, 2, 8, 8) covers pixels 2 to 7 and no more. The 2 by 2 rectangle at
    // (10, 10) lands at offset (1, 1) of the copy taken from (9, 9).
    EXPECT_EQ(Ink(image.copy(0, 0, 10, 10)), QRect(2, 2, 6, 6));
    EXPECT_EQ(image.pixel(4, 4), qRgb(255, 255, 255));
    EXPECT_EQ(Ink(image.copy(9, 9, 11, 11)), QRect(1, 1, 2, 2));
}

TEST(GdiDC, ClipRegionLimitsPainting)
{
    const HRGN left = CreateRectRgn(0, 0, 10, 20);
    const HRGN top = CreateRectRgn(0, 0, 20, 5);
    const QImage image = Painted(20, 20, [&](TGdiDC& dc) {
        const HRGN probe = CreateRectRgn(0, 0, 0, 0);
        // Before any clip is selected, GetClipRgn reports 0.
        EXPECT_EQ(dc.GetClipRgn(probe), 0);
        dc.SelectClipRgn(left);
        // ANDing with the top strip leaves the single rectangle (0, 0, 10, 5), hence SIMPLEREGION
        // and the box read back.
        EXPECT_EQ(dc.ExtSelectClipRgn(top, RGN_AND), SIMPLEREGION);
        EXPECT_EQ(dc.GetClipRgn(probe), 1);
        TRect box;
        GetRgnBox(probe, box);
        EXPECT_EQ(box, Rect(0, 0, 10, 5));
        DeleteObject(probe);
        // Filling the whole image shows that only the clipped intersection receives paint.
        dc.FillRect(Rect(0, 0, 20, 20), GetStockObject(BLACK_BRUSH));
    });
    DeleteObject(left);
    DeleteObject(top);
    EXPECT_EQ(Ink(image), QRect(0, 0, 10, 5));
}

TEST(GdiDC, TextFollowsTheEscapement)
{
    // Escapement is in tenths of a degree, counter-clockwise; a long run of W's makes the
    // direction plain from the shape of the ink.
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
            // Selecting the old font back returns the new one, which is deleted in the same step.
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
    // At 900 the cell extends to the right of the reference point and the run goes above it, with
    // one pixel of slack.
    EXPECT_LE(up.bottom(), 101);
    EXPECT_GE(up.left(), 99);
    // At 2700 the text runs downwards and the cell extends to the left of the reference point, so
    // the ink starts at or below it and ends at or left of it.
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
    // GetPixels copies the requested block of the bitmap into a separate image.
    ASSERT_TRUE(dc.GetPixels(QRect(2, 2, 3, 3), pixels));
    EXPECT_EQ(pixels.size(), QSize(3, 3));
    EXPECT_EQ(pixels.pixel(0, 0), qRgb(10, 20, 30));
    pixels.fill(qRgb(1, 2, 3));
    const HRGN clip = CreateRectRgn(0, 0, 3, 8);
    dc.SelectClipRgn(clip);
    // The region is deleted straight after selection, yet clipping still applies below, so the
    // context holds the clip area itself rather than relying on the handle.
    DeleteObject(clip);
    // Only column 2 of the 3 by 3 block lies inside the clip (x 0 to 2), so columns 3 and 4 keep
    // their old colour.
    dc.PutPixels(QPoint(2, 2), pixels);
    QImage back;
    dc.GetPixels(QRect(0, 0, 8, 8), back);
    EXPECT_EQ(back.pixel(2, 2), qRgb(1, 2, 3));
    EXPECT_EQ(back.pixel(3, 2), qRgb(10, 20, 30));  // clipped away
}

}  // namespace

TEST(GdiDC, LinesLeaveOutTheirLastPixel)
{
    const QImage image = Painted(20, 20, [](TGdiDC& dc) {
        dc.SelectObject(GetStockObject(BLACK_PEN));
        dc.MoveToEx(2, 2);
        // Each segment stops one pixel short: (2, 2) to (8, 2) covers x 2 to 7, the next segment
        // paints its own first pixel (8, 2), and (8, 6) stays white.
        dc.LineTo(8, 2);
        dc.LineTo(8, 6);
        const TPoint corner[] = {{2, 10}, {6, 10}, {6, 14}};
        // Polyline follows the same rule, leaving its end (6, 14) and the pixel past the corner,
        // (7, 10), white.
        dc.Polyline(corner, 3);
        // A diagonal steps one pixel in both directions at a time.
        dc.MoveToEx(10, 10);
        // The diagonal covers (10, 10) to (13, 13) and leaves out (14, 14); (11, 10) stays white.
        dc.LineTo(14, 14);
    });
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    struct Probe {
        int x, y;
        QRgb colour;
    } const probes[] = {{2, 2, black},  {7, 2, black},   {8, 2, black},   {8, 5, black},  {8, 6, white},
                        {2, 10, black}, {6, 10, black},  {6, 13, black},  {6, 14, white}, {7, 10, white},
                        {10, 10, black}, {12, 12, black}, {13, 13, black}, {14, 14, white}, {11, 10, white}};
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(GdiDC, CurrentPositionAndCurves)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    TGdiDC dc(&image);
    dc.SelectObject(GetStockObject(BLACK_PEN));
    TPoint old;
    dc.MoveToEx(2, 18, &old);
    // A new context's current position is the origin.
    EXPECT_EQ(old, (TPoint{0, 0}));
    // A straight curve: its control points lie on the line.
    const TPoint curve[] = {{2, 12}, {2, 8}, {2, 2}};
    // The curve starts at the current point (2, 18) and leaves the current position at its end (2,
    // 2), where LineTo then begins.
    EXPECT_TRUE(dc.PolyBezierTo(curve, 3));
    dc.LineTo(10, 2);
    dc.MoveToEx(0, 0, &old);
    EXPECT_EQ(old, (TPoint{10, 2}));
    EXPECT_EQ(image.pixel(2, 18), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(9, 2), qRgb(0, 0, 0));
    // (10, 2) is the line's last pixel and is left out; (3, 10) stays white because the straight
    // curve keeps to x = 2.
    EXPECT_EQ(image.pixel(10, 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(3, 10), qRgb(255, 255, 255));
    // Two points make no complete segment, which needs two control points and an end point, so the
    // call fails with ERROR_INVALID_PARAMETER.
    EXPECT_FALSE(dc.PolyBezierTo(curve, 2));
    EXPECT_EQ(GetLastError(), uint32_t(ERROR_INVALID_PARAMETER));
}

TEST(GdiDC, ArcsAndPiesRunCounterClockwise)
{
    // The circle of the box (0, 0, 21, 21) has its centre at (10, 10) and
    // radius 10. From the radial to the right to the one upwards the arc is
    // the upper right quarter.
    const QImage arc = Painted(21, 21, [](TGdiDC& dc) {
        dc.SelectObject(GetStockObject(BLACK_PEN));
        dc.Arc(0, 0, 21, 21, 20, 10, 10, 0);
    });
    EXPECT_EQ(arc.pixel(20, 10), qRgb(0, 0, 0));
    EXPECT_EQ(arc.pixel(10, 0), qRgb(0, 0, 0));
    EXPECT_EQ(arc.pixel(17, 3), qRgb(0, 0, 0));
    // The ink spans exactly x 10 to 20 and y 0 to 10.
    EXPECT_EQ(Ink(arc), QRect(10, 0, 11, 11));

    const QImage pie = Painted(21, 21, [](TGdiDC& dc) {
        dc.SelectObject(GetStockObject(BLACK_PEN));
        dc.SelectObject(GetStockObject(BLACK_BRUSH));
        // From the bottom radial to the right one: the lower right quarter.
        dc.Pie(0, 0, 21, 21, 10, 20, 20, 10);
    });
    // The pie is filled and includes the centre, while the lower-left and upper-right quarters
    // stay white.
    EXPECT_EQ(pie.pixel(14, 14), qRgb(0, 0, 0));
    EXPECT_EQ(pie.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(pie.pixel(6, 14), qRgb(255, 255, 255));
    EXPECT_EQ(pie.pixel(14, 6), qRgb(255, 255, 255));
    EXPECT_EQ(Ink(pie), QRect(10, 10, 11, 11));
}

TEST(GdiDC, PenDescription)
{
    const HPEN pen = CreatePen(PS_SOLID, 3, 0x00FF00);
    LOGPEN description;
    ASSERT_TRUE(GetObject(pen, description));
    // The pen's width is kept in lopnWidth.X.
    EXPECT_EQ(description.lopnWidth.X, 3);
    EXPECT_EQ(description.lopnColor, 0x00FF00u);
    TGPLogFont font;
    // GetObject fails when the buffer type does not match the object, whether a pen is read as a
    // font or a brush as a pen.
    EXPECT_FALSE(GetObject(pen, font));
    EXPECT_FALSE(GetObject(CreateSolidBrush(0), description));
    DeleteObject(pen);
}
