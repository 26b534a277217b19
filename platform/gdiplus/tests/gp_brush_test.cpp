#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr ARGB kWhite = 0xFFFFFFFF;

// Fills a w x h bitmap (96 dpi, transparent) with the brush over rect.
struct Filled {
    Filled(const TGPBrush& brush, int w, int h, const TGPRectF& rect) : Bitmap(w, h)
    {
        TGPGraphics g(&Bitmap);
        Result = g.FillRectangle(&brush, rect);
    }
    Filled(const TGPBrush& brush, int w, int h) : Filled(brush, w, h, TGPRectF{0, 0, float(w), float(h)}) {}
    ARGB At(int x, int y) const
    {
        ARGB c = 0;
        Bitmap.GetPixel(x, y, c);
        return c;
    }

    TGPBitmap Bitmap;
    Status Result;
};

void ExpectNear(ARGB actual, ARGB expected, int tolerance)
{
    for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(int((actual >> shift) & 0xFF), int((expected >> shift) & 0xFF), tolerance)
            << std::hex << actual << " vs " << expected;
}

}  // namespace

TEST(HatchBrushTest, HorizontalHasForeRowsZeroAndEight)
{
    const TGPHatchBrush brush(HatchStyleHorizontal, kRed, kBlue);
    const Filled f(brush, 16, 16);
    ASSERT_EQ(f.Result, Ok);
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(f.At(5, y), y % 8 == 0 ? kRed : kBlue) << y;
}

TEST(HatchBrushTest, FiftyPercentIsACheckerBoardOnDevicePixels)
{
    const TGPHatchBrush brush(HatchStyle50Percent, kRed, 0x80FFFFFF);
    // The world transform does not move or scale the pattern.
    TGPBitmap bitmap(16, 16);
    TGPGraphics g(&bitmap);
    g.ScaleTransform(3, 3);
    g.TranslateTransform(0.3f, 0.7f);
    g.FillRectangle(&brush, -1, -1, 10, 10);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            ARGB a = 0, b = 0, d = 0;
            bitmap.GetPixel(x, y, a);
            bitmap.GetPixel(x + 1, y, b);
            bitmap.GetPixel(x + 1, y + 1, d);
            EXPECT_NE(a, b);
            EXPECT_EQ(a, d);
        }
    ARGB back = 0;
    bitmap.GetPixel(1, 0, back);
    ExpectNear(back, 0x80FFFFFF, 1);
}

TEST(HatchBrushTest, AllFiftyThreeStylesDifferAndFollowTheRenderingOrigin)
{
    std::set<std::vector<ARGB>> seen;
    for (int s = HatchStyleMin; s <= HatchStyleMax; ++s) {
        const Filled f(TGPHatchBrush(HatchStyle(s), kRed, kBlue), 8, 8);
        std::vector<ARGB> pixels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                pixels.push_back(f.At(x, y));
        EXPECT_TRUE(seen.insert(pixels).second) << s;
    }
    EXPECT_EQ(seen.size(), 53u);

    TGPBitmap bitmap(8, 8);
    TGPGraphics g(&bitmap);
    g.SetRenderingOrigin(0, 3);
    const TGPHatchBrush brush(HatchStyleHorizontal, kRed, kBlue);
    g.FillRectangle(&brush, 0, 0, 8, 8);
    ARGB c = 0;
    bitmap.GetPixel(0, 3, c);
    EXPECT_EQ(c, kRed);
    bitmap.GetPixel(0, 0, c);
    EXPECT_EQ(c, kBlue);
}

TEST(LinearGradientTest, RedToBlueMixesEvenlyAndTriangularShapePeaksInTheMiddle)
{
    TGPLinearGradientBrush brush(TGPRectF{0, 0, 101, 4}, kRed, kBlue, LinearGradientModeHorizontal);
    const Filled plain(brush, 101, 4);
    ExpectNear(plain.At(50, 1), 0xFF80007F, 1);
    ExpectNear(plain.At(0, 1), kRed, 3);
    ExpectNear(plain.At(100, 1), kBlue, 3);

    EXPECT_EQ(brush.SetBlendTriangularShape(0.5f), Ok);
    EXPECT_EQ(brush.GetBlendCount(), 3);
    const Filled triangle(brush, 101, 4);
    ExpectNear(triangle.At(50, 1), kBlue, 1);
    ExpectNear(triangle.At(0, 1), kRed, 3);
    ExpectNear(triangle.At(100, 1), kRed, 3);
}

TEST(LinearGradientTest, BlendsPresetsBellGammaAndWrap)
{
    TGPLinearGradientBrush brush(TGPPointF{0, 0}, TGPPointF{100, 0}, kRed, kBlue);
    // All the way to blue by a quarter.
    const float factors[] = {0, 1, 1}, positions[] = {0, 0.25f, 1};
    EXPECT_EQ(brush.SetBlend(factors, positions, 3), Ok);
    ExpectNear(Filled(brush, 100, 2).At(50, 0), kBlue, 1);
    const float bad[] = {0.5f, 1};
    EXPECT_EQ(brush.SetBlend(factors, bad, 2), InvalidParameter);

    const ARGB colors[] = {kRed, 0xFF00FF00, kBlue};
    const float at[] = {0, 0.5f, 1};
    EXPECT_EQ(brush.SetInterpolationColors(colors, at, 3), Ok);
    EXPECT_EQ(brush.GetBlendCount(), 0);
    const Filled preset(brush, 100, 2);
    ExpectNear(preset.At(49, 0), 0xFF03FC00, 3);

    EXPECT_EQ(brush.SetBlendBellShape(0.5f), Ok);
    const Filled bell(brush, 100, 2);
    ExpectNear(bell.At(49, 0), kBlue, 3);
    ExpectNear(bell.At(0, 0), kRed, 3);
    ExpectNear(bell.At(25, 0), 0xFF800080, 10);

    // Gamma mixes in linear light: the middle is lighter.
    TGPLinearGradientBrush gamma(TGPPointF{0, 0}, TGPPointF{101, 0}, 0xFF000000, kWhite);
    gamma.SetGammaCorrection(true);
    EXPECT_GT(ColorRed(Filled(gamma, 101, 2).At(50, 0)), 180);

    // Beyond its end the gradient repeats, or runs back with a flip.
    TGPLinearGradientBrush wrap(TGPPointF{0, 0}, TGPPointF{50, 0}, kRed, kBlue);
    ExpectNear(Filled(wrap, 100, 2).At(52, 0), kRed, 20);
    EXPECT_EQ(wrap.SetWrapMode(WrapModeTileFlipX), Ok);
    ExpectNear(Filled(wrap, 100, 2).At(52, 0), kBlue, 20);
    EXPECT_EQ(wrap.SetWrapMode(WrapModeClamp), InvalidParameter);
}

TEST(LinearGradientTest, ModesAnglesAndTransform)
{
    const TGPLinearGradientBrush vertical(TGPRectF{0, 0, 10, 100}, kRed, kBlue, LinearGradientModeVertical);
    const Filled v(vertical, 10, 100);
    ExpectNear(v.At(5, 0), kRed, 3);
    ExpectNear(v.At(5, 99), kBlue, 3);
    ExpectNear(v.At(0, 50), v.At(9, 50), 0);

    const TGPLinearGradientBrush diagonal(TGPRectF{0, 0, 100, 100}, kRed, kBlue, LinearGradientModeForwardDiagonal);
    const Filled d(diagonal, 100, 100);
    ExpectNear(d.At(0, 0), kRed, 3);
    ExpectNear(d.At(99, 99), kBlue, 3);
    ExpectNear(d.At(99, 0), d.At(0, 99), 1);

    // 90 degrees turns the gradient downwards.
    const TGPLinearGradientBrush angle(TGPRectF{0, 0, 100, 100}, kRed, kBlue, 90.0f);
    const Filled a(angle, 100, 100);
    ExpectNear(a.At(50, 0), kRed, 3);
    ExpectNear(a.At(50, 99), kBlue, 3);

    TGPLinearGradientBrush moved(TGPPointF{0, 0}, TGPPointF{50, 0}, kRed, kBlue);
    moved.TranslateTransform(25, 0);
    ExpectNear(Filled(moved, 100, 2).At(25, 0), kRed, 3);
}

TEST(PathGradientTest, CircleRunsFromWhiteCentreToRedEdge)
{
    TGPGraphicsPath circle;
    circle.AddEllipse(0.0f, 0.0f, 100.0f, 100.0f);
    TGPPathGradientBrush brush(&circle);
    TGPPointF centre;
    brush.GetCenterPoint(centre);
    EXPECT_NEAR(centre.X, 50, 0.1);
    EXPECT_NEAR(centre.Y, 50, 0.1);
    brush.SetCenterColor(kWhite);
    int count = 1;
    const ARGB red = kRed;
    EXPECT_EQ(brush.SetSurroundColors(&red, count), Ok);
    const Filled f(brush, 100, 100);
    // The pixel's centre lies 0.7 px from the circle's.
    ExpectNear(f.At(50, 50), kWhite, 5);
    ExpectNear(f.At(50, 0), kRed, 6);
    ExpectNear(f.At(0, 50), kRed, 6);
    ExpectNear(f.At(75, 50), 0xFFFF8080, 4);
    // Outside the circle nothing is painted.
    EXPECT_EQ(f.At(2, 2), 0u);

    // Interpolation colours: position 0 is the boundary, 1 the centre.
    const ARGB colors[] = {kBlue, kBlue, kWhite};
    const float positions[] = {0, 0.5f, 1};
    EXPECT_EQ(brush.SetInterpolationColors(colors, positions, 3), Ok);
    const Filled p(brush, 100, 100);
    ExpectNear(p.At(80, 50), kBlue, 2);
    ExpectNear(p.At(50, 50), kWhite, 12);

    // Focus scales widen the centre colour.
    TGPPathGradientBrush focus(&circle);
    focus.SetSurroundColors(&red, count);
    EXPECT_EQ(focus.SetFocusScales(0.5f, 0.5f), Ok);
    ExpectNear(Filled(focus, 100, 100).At(70, 50), kWhite, 2);
}

// The curved boundary is followed closely at every size: near the rim on
// a diagonal, where straight cuts through the curve would leave the pixel
// outside or shift its colour, it has the colour of its distance.
TEST(PathGradientTest, CurvedBoundaryHeldAtEverySize)
{
    for (const int size : {24, 240, 600}) {
        TGPGraphicsPath circle;
        circle.AddEllipse(0.0f, 0.0f, float(size), float(size));
        TGPPathGradientBrush brush(&circle);
        brush.SetCenterColor(kWhite);
        int count = 1;
        const ARGB red = kRed;
        brush.SetSurroundColors(&red, count);
        const Filled f(brush, size, size);
        const double r = size / 2.0;
        const int i = int(r + 0.92 * r / std::sqrt(2.0));
        const double t = std::hypot(i + 0.5 - r, i + 0.5 - r) / r;
        const int light = int(std::lround(255 * (1 - t)));
        ExpectNear(f.At(i, i), 0xFFFF0000 | ARGB(light) << 8 | ARGB(light), 3);
    }
}

// Brushes painted one after the other each keep their own colours and
// blend, also where everything but one of them is alike.
TEST(PathGradientTest, EachBrushItsOwnColours)
{
    TGPGraphicsPath circle;
    circle.AddEllipse(0.0f, 0.0f, 40.0f, 40.0f);
    const ARGB red = kRed;
    const float positions[] = {0, 1};
    const ARGB whiteToBlue[] = {kBlue, kWhite};
    struct TCase {
        ARGB Centre;
        const ARGB* Presets;
        ARGB Expected;
    };
    for (const TCase& c : {TCase{kWhite, nullptr, kWhite}, TCase{kBlue, nullptr, kBlue},
                           TCase{kBlue, whiteToBlue, kWhite}, TCase{kWhite, nullptr, kWhite}}) {
        TGPPathGradientBrush brush(&circle);
        int count = 1;
        brush.SetSurroundColors(&red, count);
        brush.SetCenterColor(c.Centre);
        if (c.Presets)
            brush.SetInterpolationColors(c.Presets, positions, 2);
        ExpectNear(Filled(brush, 40, 40).At(20, 20), c.Expected, 16);
    }
}

// Colours from the table alone (one boundary colour, no focus) take a
// shorter way through the boundary's pieces; it must paint what the way
// that follows each piece paints, also where rays from the centre cross
// the boundary more than once (a U and a second figure) and the boundary
// is curved. A focus scale too small to move a colour takes the long way.
TEST(PathGradientTest, ColoursByTheTableAsByTheBoundaryPieces)
{
    TGPGraphicsPath path;
    const TGPPointF u[] = {{10, 10}, {90, 10}, {90, 90}, {70, 90}, {70, 30}, {30, 30}, {30, 90}, {10, 90}};
    path.AddPolygon(u, 8);
    path.AddEllipse(95.0f, 20.0f, 30.0f, 60.0f);
    const ARGB colors[] = {kBlue, 0xFF20C040, kWhite};
    const float positions[] = {0, 0.4f, 1};
    TGPPathGradientBrush table(&path);
    table.SetInterpolationColors(colors, positions, 3);
    TGPPathGradientBrush pieces(table);
    EXPECT_EQ(pieces.SetFocusScales(1e-7f, 1e-7f), Ok);
    const Filled fast(table, 130, 100), slow(pieces, 130, 100);
    int painted = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 130; ++x) {
            ExpectNear(fast.At(x, y), slow.At(x, y), 1);
            painted += fast.At(x, y) >> 24 == 0xFF;
        }
    EXPECT_GT(painted, 1000);
}

// A boundary that every ray from its centre crosses once is swept along
// each line, meeting its pieces in turn; it must paint what the way that
// follows each piece paints: concave and curved stars, turned on the
// device, and with the centre on a pixel's centre, where the rays of all
// pieces meet.
TEST(PathGradientTest, StarShapedBoundariesSweptAsByTheBoundaryPieces)
{
    TGPGraphicsPath star;
    const TGPPointF points[] = {{50, 4}, {61, 36}, {95, 38}, {68, 58}, {78, 92}, {50, 72}, {22, 92}, {32, 58}, {5, 38}, {39, 36}};
    star.AddPolygon(points, 10);
    TGPGraphicsPath rounded;
    rounded.AddBezier(50.0f, 5.0f, 70.0f, 40.0f, 95.0f, 50.0f, 50.0f, 95.0f);
    rounded.AddBezier(50.0f, 95.0f, 20.0f, 60.0f, 5.0f, 50.0f, 50.0f, 5.0f);
    rounded.CloseFigure();
    const struct {
        const char* Name;
        const TGPGraphicsPath* Path;
        float Turn;
        bool CentreOnPixel;
    } cases[] = {
        {"concave star", &star, 0, false},
        {"curved outline", &rounded, 0, false},
        {"turned", &star, 33, false},
        {"centre on a pixel's centre", &star, 0, true},
        {"centre on a pixel's centre, turned", &rounded, 90, true},
    };
    const ARGB colors[] = {kBlue, 0xFF20C040, kWhite};
    const float positions[] = {0, 0.4f, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGPPathGradientBrush table(c.Path);
        table.SetInterpolationColors(colors, positions, 3);
        if (c.CentreOnPixel)
            table.SetCenterPoint({50.5f, 50.5f});
        TGPPathGradientBrush pieces(table);
        pieces.SetFocusScales(1e-7f, 1e-7f);
        const auto paint = [&](const TGPBrush& brush) {
            TGPBitmap bitmap(100, 100);
            TGPGraphics g(&bitmap);
            g.TranslateTransform(50.5f, 50.5f);
            g.RotateTransform(c.Turn);
            g.TranslateTransform(-50.5f, -50.5f);
            g.FillRectangle(&brush, TGPRectF{0, 0, 100, 100});
            return bitmap.NativeImage().copy();
        };
        const QImage fast = paint(table), slow = paint(pieces);
        int painted = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                ExpectNear(fast.pixel(x, y), slow.pixel(x, y), 1);
                painted += qAlpha(fast.pixel(x, y)) == 0xFF;
            }
        EXPECT_GT(painted, 2000);
        if (c.CentreOnPixel)
            ExpectNear(fast.pixel(50, 50), kWhite, 1);
    }
}

// Given a line at a time, a path gradient gives the colours it renders,
// also for a span reaching past its target, whose pixels outside get none;
// brushes whose colours need more than the table give no lines.
TEST(PathGradientTest, LinesGiveTheRenderedColours)
{
    TGPGraphicsPath star;
    const TGPPointF points[] = {{30, 2}, {36, 24}, {58, 30}, {36, 36}, {30, 58}, {24, 36}, {2, 30}, {24, 24}};
    star.AddPolygon(points, 8);
    TGPGraphicsPath u;
    const TGPPointF corners[] = {{2, 2}, {58, 2}, {58, 58}, {44, 58}, {44, 16}, {16, 16}, {16, 58}, {2, 58}};
    u.AddPolygon(corners, 8);
    TGPBrushTarget target;
    target.DeviceRect = QRect(5, 3, 60, 60);
    target.WorldToDevice = QTransform().translate(35, 33).rotate(20).translate(-30, -30);
    for (const TGPGraphicsPath* path : {&star, &u}) {
        TGPPathGradientBrush brush(path);
        const ARGB red = kRed;
        int count = 1;
        brush.SetSurroundColors(&red, count);
        brush.SetCenterColor(kWhite);
        const QImage rendered = brush.Render(target).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const std::unique_ptr<TGPLineColours> lines = brush.LineColours(target);
        ASSERT_TRUE(lines);
        std::vector<quint32> line(70);
        for (int y = 3; y < 63; ++y) {
            lines->Line(0, y, 70, line.data());
            for (int x = 0; x < 70; ++x)
                EXPECT_EQ(line[size_t(x)], x < 5 || x >= 65 ? 0u : rendered.pixel(x - 5, y - 3)) << x << "," << y;
        }
        lines->Line(5, 70, 10, line.data());
        EXPECT_EQ(std::count(line.begin(), line.begin() + 10, 0u), 10);

        TGPPathGradientBrush focused(brush);
        focused.SetFocusScales(0.5f, 0.5f);
        EXPECT_FALSE(focused.LineColours(target));
        TGPPathGradientBrush tiled(brush);
        tiled.SetWrapMode(WrapModeTile);
        EXPECT_FALSE(tiled.LineColours(target));
    }
}

TEST(PathGradientTest, TilingRepeatsTheBoundsOutsideThem)
{
    const TGPPointF square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    TGPPathGradientBrush brush(square, 4);
    const ARGB red = kRed;
    int count = 1;
    brush.SetSurroundColors(&red, count);
    brush.SetCenterColor(kWhite);
    EXPECT_EQ(Filled(brush, 30, 10).At(15, 5), 0u);
    EXPECT_EQ(brush.SetWrapMode(WrapModeTile), Ok);
    const Filled tiled(brush, 30, 10);
    ExpectNear(tiled.At(15, 5), tiled.At(5, 5), 1);
    ExpectNear(tiled.At(21, 3), tiled.At(1, 3), 1);
    EXPECT_NE(tiled.At(21, 3), tiled.At(25, 5));
}

TEST(PathGradientTest, SurroundColoursMixAlongTheEdges)
{
    const TGPPointF square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    TGPPathGradientBrush brush(square, 4);
    const ARGB colors[] = {kRed, kRed, kBlue, kBlue};
    int count = 4;
    EXPECT_EQ(brush.SetSurroundColors(colors, count), Ok);
    EXPECT_EQ(brush.GetSurroundColorCount(), 4);
    brush.SetCenterColor(0xFF808080);
    const Filled f(brush, 100, 100);
    ExpectNear(f.At(50, 0), kRed, 4);
    ExpectNear(f.At(50, 99), kBlue, 4);
    ExpectNear(f.At(99, 50), 0xFF800080, 6);
    count = 5;
    EXPECT_EQ(brush.SetSurroundColors(colors, count), InvalidParameter);
}

TEST(TextureBrushTest, WrapModesTransformAndSourceRectangle)
{
    TGPBitmap tile(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            tile.SetPixel(x, y, x == 0 ? kRed : kBlue);

    TGPTextureBrush tiled(&tile);
    const Filled t(tiled, 12, 4);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(t.At(x, 3), x % 4 == 0 ? kRed : kBlue) << x;

    TGPTextureBrush flipped(&tile, WrapModeTileFlipX);
    const Filled fx(flipped, 12, 4);
    EXPECT_EQ(fx.At(7, 0), kRed);
    EXPECT_EQ(fx.At(4, 0), kBlue);
    EXPECT_EQ(fx.At(8, 0), kRed);

    TGPTextureBrush clamped(&tile, WrapModeClamp);
    const Filled cl(clamped, 12, 4);
    EXPECT_EQ(cl.At(0, 0), kRed);
    EXPECT_EQ(cl.At(5, 0), 0u);
    EXPECT_EQ(cl.At(1, 3), 0u);

    TGPTextureBrush moved(&tile);
    moved.TranslateTransform(2, 0);
    EXPECT_EQ(Filled(moved, 12, 4).At(6, 0), kRed);

    TGPTextureBrush part(&tile, WrapModeTile, TGPRectF{0, 0, 2, 2});
    EXPECT_EQ(part.Texture().width(), 2);
    const Filled p(part, 6, 2);
    EXPECT_EQ(p.At(2, 0), kRed);
    EXPECT_EQ(p.At(3, 0), kBlue);

    TGPTextureBrush outside(&tile, WrapModeTile, TGPRectF{2, 0, 4, 2});
    EXPECT_EQ(outside.GetLastStatus(), OutOfMemory);
}

// Magnified, a tiled texture blends neighbouring texels, across the tile's
// edge too, where the last texel meets the first of the next tile; nearest
// neighbours keep each texel whole.
TEST(TextureBrushTest, MagnifiedTilesBlendAcrossTheirEdge)
{
    TGPBitmap tile(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            tile.SetPixel(x, y, x < 2 ? kRed : kBlue);
    TGPTextureBrush brush(&tile);
    brush.ScaleTransform(10, 10);
    for (const bool nearest : {false, true}) {
        SCOPED_TRACE(nearest ? "nearest" : "smooth");
        TGPBitmap bitmap(80, 20);
        {
            TGPGraphics g(&bitmap);
            if (nearest)
                g.SetInterpolationMode(InterpolationModeNearestNeighbor);
            g.FillRectangle(&brush, TGPRectF{0, 0, 80, 20});
        }
        const auto at = [&](int x) {
            ARGB c = 0;
            bitmap.GetPixel(x, 5, c);
            return c;
        };
        EXPECT_EQ(at(10), kRed);
        EXPECT_EQ(at(30), kBlue);
        // Pixel centres at brush units 3.95 and 4.05, either side of the edge.
        if (nearest) {
            EXPECT_EQ(at(39), kBlue);
            EXPECT_EQ(at(40), kRed);
        } else {
            ExpectNear(at(39), 0xFF73008C, 8);
            ExpectNear(at(40), 0xFF8C0073, 8);
        }
    }
}
