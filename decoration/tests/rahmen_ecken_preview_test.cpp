/*
 * Checks DrawCornerPreview by drawing each corner kind into a white image through a GDI-style
 * canvas with a black pen and white brush, then reading single pixels. The first test has a table
 * of pixels that each kind must ink and pixels it must leave white. The second test draws every
 * kind on a larger image. It checks that ink stays inside the 16 by 16 square and its far edge,
 * that the brush selected beforehand is still current, and that every kind draws more than eight
 * pixels.
 */
#include "decoration/rahmen_ecken_preview.h"

#include "platform/gdi/gdi_dc.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The square spans 0..16 on both axes, so its middle line is at 8; probes such as (8, 15) and (15,
// 8) sit on that middle line near the bottom and right edges.
const TRect S{0, 0, 16, 16};

QImage Preview(TRLEckenTyp Typ)
{
    // 17 pixels make coordinate 16, the square's right and bottom edge, addressable, so the
    // rletEckig case can require (16, 8) to stay white.
    QImage Image(17, 17, QImage::Format_RGB32);
    Image.fill(Qt::white);
    TGdiDC Canvas(&Image);
    Canvas.SelectObject(GetStockObject(BLACK_PEN));
    Canvas.SelectObject(GetStockObject(WHITE_BRUSH));
    DrawCornerPreview(Canvas, S, Typ);
    return Image;
}

// Any pixel that is not pure white counts as ink, so grey edge pixels count as well.
bool Ink(const QImage& Image, int X, int Y) { return Image.pixel(X, Y) != qRgb(255, 255, 255); }

TEST(CornerPreview, Pixels)
{
    // Set lists pixels that must carry ink for the kind, Clear lists pixels that must stay white.
    struct Case {
        TRLEckenTyp Typ;
        std::vector<QPoint> Set;
        std::vector<QPoint> Clear;
    } const Cases[] = {
        {rletEckig, {{8, 15}, {8, 8}, {15, 8}}, {{9, 9}, {16, 8}}},
        {rletKonkavEcke2, {{8, 14}, {10, 13}, {13, 10}, {15, 8}}, {{9, 9}}},
        {rletKonkavEcke3, {{8, 8}, {9, 9}, {8, 14}}, {{10, 10}}},
        {rletSchraeg, {{8, 14}, {10, 11}, {15, 8}}, {{8, 8}}},
        {rletKonvexQuadrat, {{8, 3}, {3, 3}, {3, 8}, {15, 8}}, {{10, 10}, {2, 2}}},
    };
    for (const Case& C : Cases) {
        const QImage Image = Preview(C.Typ);
        for (const QPoint& P : C.Set)
            EXPECT_TRUE(Ink(Image, P.x(), P.y())) << C.Typ << ": " << P.x() << "," << P.y();
        for (const QPoint& P : C.Clear)
            EXPECT_FALSE(Ink(Image, P.x(), P.y())) << C.Typ << ": " << P.x() << "," << P.y();
    }
}

// The 20 by 20 image leaves a margin beyond the square, so stray ink past coordinate 16 is caught
// below.
TEST(CornerPreview, EveryKindDrawsInsideItsSquareAndKeepsTheBrush)
{
    for (int Typ = 0; Typ < RLEckenTypCount; ++Typ) {
        QImage Image(20, 20, QImage::Format_RGB32);
        Image.fill(Qt::white);
        TGdiDC Canvas(&Image);
        Canvas.SelectObject(GetStockObject(BLACK_PEN));
        const HBRUSH Brush = GetStockObject(WHITE_BRUSH);
        Canvas.SelectObject(Brush);
        DrawCornerPreview(Canvas, S, TRLEckenTyp(Typ));
        // The handle is compared by identity: drawing a preview must leave the caller's brush
        // selected.
        EXPECT_EQ(Canvas.GetCurrentObject(OBJ_BRUSH), Brush);
        int Count = 0;
        for (int Y = 0; Y < 20; ++Y)
            for (int X = 0; X < 20; ++X)
                if (Ink(Image, X, Y)) {
                    ++Count;
                    EXPECT_TRUE(X <= 16 && Y <= 16) << Typ << ": " << X << "," << Y;
                }
        // More than 8 ink pixels, so a kind that draws only a dot or nothing fails.
        EXPECT_GT(Count, 8) << Typ;
        // Every corner comes up from the bottom middle.
        EXPECT_TRUE(Ink(Image, 8, 15)) << Typ;
    }
}

}  // namespace
