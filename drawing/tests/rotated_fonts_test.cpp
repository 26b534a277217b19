/*
 * Tests the GDI-style font helpers on a TGdiDC that wraps a QPainter or a QImage.
 * CreateRotatedFont builds a font with escapement and orientation set. SelectRotatedFont selects
 * such a font and sets the text colour, returning the font it replaced. RestoreCanvasFont selects
 * that old font back, deletes the rotated one and resets the text colour, so the helpers are used
 * as a select/restore pair.
 */
#include "drawing/rotated_fonts.h"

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

// A failed read is reported, but the test carries on with a default TGPLogFont.
TGPLogFont Selected(const TGdiDC& dc)
{
    TGPLogFont lf;
    EXPECT_TRUE(GetObject(dc.GetCurrentObject(OBJ_FONT), lf));
    return lf;
}

TEST(RotatedFonts, CreateRotatedFont)
{
    // A null QFont gives the handle 0. 12 pt at 96 dpi is 12 × 96 / 72 = 16 px, stored negated.
    EXPECT_EQ(CreateRotatedFont(nullptr, 450), 0u);
    QFont font = ArialAt(12);
    font.setItalic(true);
    const HFONT rotated = CreateRotatedFont(&font, 450);
    TGPLogFont lf;
    ASSERT_TRUE(GetObject(rotated, lf));
    EXPECT_EQ(lf.lfEscapement, 450);
    EXPECT_EQ(lf.lfOrientation, 450);
    EXPECT_EQ(lf.lfHeight, -16);  // 12 points at 96 dpi
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfFaceName, QStringLiteral("Arial"));
    EXPECT_TRUE(DeleteObject(rotated));
}

TEST(RotatedFonts, SelectAndRestore)
{
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QColor(0, 128, 255));
    TGdiDC dc(&painter);
    const HFONT before = dc.GetCurrentObject(OBJ_FONT);

    const HFONT old = SelectRotatedFont(dc, ArialAt(10), clRed, 900);
    EXPECT_EQ(old, before);
    const HFONT rotated = dc.GetCurrentObject(OBJ_FONT);
    EXPECT_EQ(Selected(dc).lfEscapement, 900);
    // A COLORREF packs blue, green and red from high to low byte. So clRed reads back as 0x0000FF,
    // and the pen colour (0, 128, 255) below reads back as 0xFF8000.
    EXPECT_EQ(dc.GetTextColor(), COLORREF(0x0000FF));

    RestoreCanvasFont(dc, old);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), before);
    EXPECT_EQ(GetObjectType(rotated), 0);  // deleted
    EXPECT_EQ(dc.GetTextColor(), COLORREF(0xFF8000));  // the canvas font's colour

    // Without an old font nothing is selected back, the colour still is.
    dc.SetTextColor(0);
    RestoreCanvasFont(dc, 0);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), before);
    EXPECT_EQ(dc.GetTextColor(), COLORREF(0xFF8000));
}

TEST(RotatedFonts, MirroredViewportTurnsTheText)
{
    QImage image(50, 50, QImage::Format_RGB32);
    TGdiDC dc(&image);
    dc.SetMapMode(MM_ANISOTROPIC);
    const struct {
        TSize Viewport;
        int32_t Angle;
        int32_t Escapement;
    } cases[] = {{{-1, -1}, 900, 2700}, {{-1, -1}, 2700, 900}, {{-1, 1}, 900, 900}, {{1, -1}, 900, 900},
                 {{1, 1}, 900, 900}};
    // With both viewport extents negative the text is turned half round, so 900 becomes 2700 and
    // 2700 becomes 900. Mirroring one axis, or none, leaves 900 as it is.
    for (const auto& c : cases) {
        dc.SetViewportExtEx(c.Viewport.cx, c.Viewport.cy);
        const HFONT old = SelectRotatedFont(dc, ArialAt(10), clWindowText, c.Angle);
        EXPECT_EQ(Selected(dc).lfEscapement, c.Escapement) << c.Viewport.cx << c.Viewport.cy << c.Angle;
        EXPECT_EQ(dc.GetTextColor(), COLORREF(ColorToRGB(clWindowText)));
        RestoreCanvasFont(dc, old);
    }
}

}  // namespace
