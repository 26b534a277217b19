/*
 * Checks DrawDashStyleItem by painting into a magenta image and reading pixels back. It checks the
 * ground and line colours of selected and plain items, the row and start of the line, that nothing
 * is painted outside the item's rectangle, and that a dotted style leaves gaps.
 */
#include "dialogs/objects/dash_style_item.h"

#include "drawing/gp_colors.h"
#include "platform/vcl/colors.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage Zeichne(TExtDashStyle Stil, bool Gewaehlt)
{
    QImage bild(100, 24, QImage::Format_ARGB32);
    // Magenta shows any pixel the item did not paint.
    bild.fill(Qt::magenta);
    QPainter painter(&bild);
    DrawDashStyleItem(painter, QRect(0, 4, 100, 20), Stil, Gewaehlt);
    return bild;
}

TEST(DashStyleItemTest, TheLineCrossesTwoPixelsAboveTheMiddleOnTheItemsGround)
{
    // Item from y = 4 to 24: the line at (4 + 24) / 2 - 2 = 12.
    struct Fall {
        bool Gewaehlt;
        ARGB Grund, Linie;
    };
    for (const Fall& fall : {Fall{true, ColorToARGB(clHighlight), ColorToARGB(clHighlightText)},
                             Fall{false, 0xFFFFFFFF, 0xFF000000}}) {
        SCOPED_TRACE(fall.Gewaehlt);
        const QImage bild = Zeichne(edsSolid, fall.Gewaehlt);
        EXPECT_EQ(bild.pixel(50, 6), fall.Grund);
        EXPECT_EQ(bild.pixel(50, 12), fall.Linie);
        EXPECT_EQ(bild.pixel(50, 16), fall.Grund);
        // The line begins 2 pixels in.
        EXPECT_EQ(bild.pixel(1, 12), fall.Grund);
        // Row 2 lies above the item's rectangle, which starts at y = 4, so it must still hold the
        // magenta ground.
        EXPECT_EQ(bild.pixel(50, 2), 0xFFFF00FFu);
    }
}

TEST(DashStyleItemTest, ADottedStyleLeavesGapsInItsLine)
{
    const QImage bild = Zeichne(edsDot, false);
    int dunkel = 0;
    int hell = 0;
    // Counts dark and light pixels along the line's row, over 92 columns.
    for (int x = 4; x < 96; ++x)
        (qGray(bild.pixel(x, 12)) < 128 ? dunkel : hell)++;
    EXPECT_GT(dunkel, 10);
    EXPECT_GT(hell, 10);
}

}  // namespace
