#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A concave outline whose lines run through it in several spans.
TGPGraphicsPath Star()
{
    TGPGraphicsPath path;
    const TGPPointF points[] = {{30, 2}, {36, 24}, {58, 30}, {36, 36}, {30, 58}, {24, 36}, {2, 30}, {24, 24}};
    path.AddPolygon(points, 8);
    return path;
}

}  // namespace

// Told which pixels are shown, a path gradient gives them the colours it
// gives them when it works out every pixel: with the blend's table alone,
// with surround colours along the outline, and turned on the device.
TEST(BrushCoverageTest, PathGradientGivesTheShownPixelsTheirColours)
{
    const TGPGraphicsPath star = Star();
    TGPPathGradientBrush table(&star);
    const ARGB colors[] = {0xFF102030, 0xFFE0C040, 0xFF40A0F0};
    const float positions[] = {0, 0.4f, 1};
    table.SetInterpolationColors(colors, positions, 3);
    TGPPathGradientBrush surround(&star);
    const ARGB around[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    int count = 4;
    surround.SetSurroundColors(around, count);
    surround.SetCenterColor(0xFFFFFFFF);

    QImage coverage(60, 60, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(30, 30), 20, 12);
        painter.drawRect(0, 50, 7, 3);
    }
    for (const TGPPathGradientBrush* brush : {&table, &surround})
        for (const QTransform& toDevice : {QTransform(), QTransform().translate(30, 30).rotate(25).translate(-30, -30)}) {
            TGPBrushTarget whole;
            whole.DeviceRect = QRect(0, 0, 60, 60);
            whole.WorldToDevice = toDevice;
            TGPBrushTarget shown = whole;
            shown.Coverage = &coverage;
            const QImage all = brush->Render(whole).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage some = brush->Render(shown).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            int compared = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 60; ++x)
                    if (qAlpha(coverage.pixel(x, y)) != 0) {
                        ++compared;
                        EXPECT_EQ(some.pixel(x, y), all.pixel(x, y)) << x << "," << y;
                    }
            EXPECT_GT(compared, 500);
        }
}
