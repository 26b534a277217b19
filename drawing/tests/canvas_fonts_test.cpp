/*
 * Tests how widget fonts become log font records and canvas heights. FontToLogFont fills an
 * existing record and leaves it unchanged when given a null font. The scaling helpers turn point
 * sizes into pixel sizes in the canvas units.
 */
#include "drawing/canvas_fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QFont ArialAt(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    return font;
}

TEST(CanvasFonts, LogFontOfAWidgetFont)
{
    QFont font = ArialAt(12);
    font.setBold(true);
    font.setUnderline(true);
    TGPLogFont lf;
    FontToLogFont(&font, lf);
    // A negative height means character height: 12 pt at 96 dpi is 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(lf.lfHeight, -16);  // at 96 dpi
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfQuality, 2);
    EXPECT_EQ(lf.lfFaceName, QStringLiteral("Arial"));

    font.setFamily(QStringLiteral("default"));
    FontToLogFont(&font, lf);
    EXPECT_EQ(lf.lfFaceName, QGuiApplication::font().family());

    lf.lfHeight = 77;
    FontToLogFont(nullptr, lf);
    EXPECT_EQ(lf.lfHeight, 77);
}

TEST(CanvasFonts, HeightForScaling)
{
    const struct {
        TCanvasScaling Scaling;
        int PixelSize;
    } cases[] = {{cscMM10, 42}, {cscMM100, 423}, {cscDot, -1}, {cscMil, -1}};
    for (const auto& c : cases) {
        QFont font = ArialAt(12);
        SetFontHeightForScaling(font, c.Scaling);
        EXPECT_EQ(font.pixelSize(), c.PixelSize) << c.Scaling;
    }

    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    SetCanvasFont(painter, ArialAt(10));
    // 10 pt is 3.528 mm, which is 353 hundredths.
    EXPECT_EQ(painter.font().pixelSize(), 353);
    EXPECT_EQ(painter.font().family(), QStringLiteral("Arial"));
}

}  // namespace
