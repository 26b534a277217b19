// An A4 page (2100 x 2970 units at 300 dpi, 2480 x 3508 pixels) covered by
// each default tile kind of the tiles pattern, next to the bare painter
// filling the same rectangles, polygons and joint rings with solid brushes
// (the diamonds: a texture brush of the same tile). The hexagons and
// octagons fill with a gradient by default; they are also measured against
// the bare painter's gradients and with list colours.

#include "bench/bench_common.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_tile_board.h"
#include "decoration/pattern_tile_hex.h"
#include "decoration/pattern_tile_rect.h"
#include "decoration/pattern_tiles.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

using namespace zk::bench;

namespace {

constexpr float PageW = 2100;
constexpr float PageH = 2970;
const double Scale = double(PageWidth) / PageW;

void Compare(const char* Name, TPatternBasic& Pattern, const std::function<void(QPainter&)>& Bare, double Target)
{
    TGPBitmap Bitmap(PageWidth, PageHeight);
    Bitmap.SetResolution(300, 300);
    QImage Image(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    Image.fill(0);
    const double Ours = Seconds([&] {
        TMyGraphics G(&Bitmap);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetPageUnit(UnitMillimeter);
        G.SetPageScale(0.1f);
        Pattern.Draw(G, {0, 0, PageW, PageH});
    });
    const double Plain = Seconds([&] {
        QPainter P(&Image);
        P.setRenderHint(QPainter::Antialiasing);
        P.scale(Scale, Scale);
        Bare(P);
    });
    Report(Name, Ours, Plain, Target);
}

// One repeat cell: joint rings in the joint colour, then the elements,
// each with the colours its fill steps through.
struct TCell {
    std::vector<QPainterPath> Rings;
    std::vector<std::pair<QPainterPath, std::vector<QColor>>> Elements;
};

// The cell laid in rows from the page's corner, each row starting at
// Start(row), until x passes Right and y passes Bottom. With Gradients an
// element of two colours gets a gradient from top to bottom over its
// bounds, as the default element fill paints it.
std::function<void(QPainter&)> Lay(TCell Cell, double PitchX, double PitchY, double Right, double Bottom,
                                   std::function<double(int)> Start, bool Gradients = false)
{
    return [=](QPainter& P) {
        P.setPen(Qt::NoPen);
        const QBrush Joint(QColor::fromRgba(DefaultFugenFarbe));
        int Count = 0;
        for (int Row = 0; Row * PitchY <= Bottom; ++Row) {
            for (double X = Start(Row); X <= Right; X += PitchX, ++Count) {
                const QPointF Pos(X, Row * PitchY);
                for (const QPainterPath& Ring : Cell.Rings)
                    P.fillPath(Ring.translated(Pos), Joint);
                for (const auto& [Path, Colors] : Cell.Elements) {
                    const QPainterPath Moved = Path.translated(Pos);
                    if (!Gradients || Colors.size() != 2) {
                        P.fillPath(Moved, Colors[size_t(Count) % Colors.size()]);
                        continue;
                    }
                    const QRectF Bounds = Moved.boundingRect();
                    QLinearGradient Gradient(Bounds.topLeft(), Bounds.bottomLeft());
                    Gradient.setInterpolationMode(QGradient::ComponentInterpolation);
                    Gradient.setSpread(QGradient::RepeatSpread);
                    Gradient.setColorAt(0, Colors[0]);
                    Gradient.setColorAt(1, Colors[1]);
                    P.fillPath(Moved, Gradient);
                }
            }
        }
    };
}

QPainterPath RectPath(double X, double Y, double W, double H)
{
    QPainterPath Path;
    Path.addRect(X, Y, W, H);
    return Path;
}

QPainterPath Ring(const QPainterPath& Outer, const QPainterPath& Inner)
{
    QPainterPath Path = Outer;
    Path.addPath(Inner);
    Path.setFillRule(Qt::OddEvenFill);
    return Path;
}

QPainterPath Polygon(int Corners, double R, double Start, QPointF Center = {})
{
    QPolygonF Points;
    for (int i = 0; i < Corners; ++i) {
        const double A = Start + i * 2 * std::numbers::pi / Corners;
        Points << Center + QPointF(R * std::cos(A), R * std::sin(A));
    }
    QPainterPath Path;
    Path.addPolygon(Points);
    Path.closeSubpath();
    return Path;
}

const std::vector<QColor> Gradient{QColor(0xBA, 0x55, 0xD3), QColor(0xFF, 0xE4, 0xE1)};

}  // namespace

int main(int argc, char** argv)
{
    const auto App = MakeApplication(argc, argv);
    InitGPShared();
    InitGPTextures();
    InitFillTypes();

    {
        TPatternTiles Tiles;
        const QPainterPath Tile = RectPath(2, 2, 100, 50);
        const std::vector<QColor> Colors{QColor(0xB2, 0x22, 0x22), QColor(0xCD, 0x85, 0x3F)};
        const TCell Cell{{Ring(RectPath(0, 0, 105, 55), Tile)}, {{Tile, Colors}}};
        // Rows start at 0, -75, -50, -25.
        const auto Starts = [](int Row) { return -25.0 * ((4 - Row % 4) % 4); };
        Compare("rectangles", Tiles, Lay(Cell, 104, 54, PageW, PageH, Starts), 3);
    }
    {
        TPatternTileRaute Diamond;
        std::printf("%-44s %9.2f ms\n", "diamonds: texture build", Seconds([&] { Diamond.CreateTexture(); }) * 1e3);
        TPatternTiles Tiles(Diamond);
        const QBrush Texture(Diamond.Brush()->Texture());
        // Smoothed, as the drawing context's default interpolation draws a
        // tile that is scaled to the page.
        Compare("diamonds (texture)", Tiles,
                [&](QPainter& P) {
                    P.setRenderHint(QPainter::SmoothPixmapTransform);
                    P.fillRect(QRectF(0, 0, PageW, PageH), Texture);
                },
                1.5);
    }
    {
        TPatternTiles Tiles{TPatternTileSechseck()};
        const QPainterPath Inner = Polygon(6, 75, 0);
        const TCell Cell{{Ring(Polygon(6, 77.5, 0), Inner)}, {{Inner, Gradient}}};
        const auto Starts = [](int Row) { return Row % 2 == 0 ? 0.0 : 116.25; };
        Compare("hexagons", Tiles, Lay(Cell, 232.5, 67.1169, PageW + 232.5, PageH + 67.1169, Starts), 3);
        Compare("hexagons, bare with the same gradients", Tiles,
                Lay(Cell, 232.5, 67.1169, PageW + 232.5, PageH + 67.1169, Starts, true), 3);
        // The tiling itself: the fill's two list colours instead of its
        // gradient.
        dynamic_cast<TPatternTileSechseck&>(Tiles.Tile()).Fuellung().SetFillType(pftMultiColor);
        Compare("hexagons, list colours", Tiles, Lay(Cell, 232.5, 67.1169, PageW + 232.5, PageH + 67.1169, Starts), 3);
    }
    {
        TPatternTiles Tiles{TPatternTileAchteck()};
        const double Start = std::numbers::pi / 8;
        const QPainterPath Octagon = Polygon(8, 150.1, Start);
        const QPointF Q(140.98, 140.98);
        const QPainterPath Square = Polygon(4, 80.64, 0, Q);
        const TCell Cell{{Ring(Polygon(8, 152.6, Start), Octagon), Ring(Polygon(4, 83.14, 0, Q), Square)},
                         {{Octagon, Gradient}, {Square, Gradient}}};
        const auto Starts = [](int) { return 0.0; };
        Compare("octagons with squares", Tiles,
                Lay(Cell, 281.968, 281.968, PageW + 281.968, PageH + 281.968, Starts), 3);
        Compare("octagons, bare with the same gradients", Tiles,
                Lay(Cell, 281.968, 281.968, PageW + 281.968, PageH + 281.968, Starts, true), 3);
        auto& Tile = dynamic_cast<TPatternTileAchteck&>(Tiles.Tile());
        Tile.FuellungA().SetFillType(pftMultiColor);
        Tile.FuellungQ().SetFillType(pftMultiColor);
        Compare("octagons, list colours", Tiles,
                Lay(Cell, 281.968, 281.968, PageW + 281.968, PageH + 281.968, Starts), 3);
    }
    {
        TPatternTiles Tiles{TPatternTileEllenbogen()};
        const QPainterPath H = RectPath(1, 1, 200, 99), V = RectPath(203, -100, 99, 200);
        const TCell Cell{{Ring(RectPath(0, 0, 202, 101), H), Ring(RectPath(202, -101, 101, 202), V)},
                         {{H, {QColor(0x80, 0x80, 0x00)}}, {V, {QColor(0xCD, 0x85, 0x3F)}}}};
        const double Starts[] = {0, 101, -202, -101};
        Compare("elbows", Tiles,
                Lay(Cell, 404, 101, PageW, PageH + 101, [&](int Row) { return Starts[Row % 4]; }), 3);
    }
    {
        TPatternTiles Tiles{TPatternTileParkett()};
        const QPainterPath V1 = RectPath(1, 1, 49, 100), V2 = RectPath(52, 1, 49, 100), H1 = RectPath(103, 1, 100, 49),
                           H2 = RectPath(103, 52, 100, 49);
        QPainterPath Joint = RectPath(0, 0, 204, 102);
        Joint.setFillRule(Qt::OddEvenFill);
        for (const QPainterPath* Board : {&H1, &H2, &V1, &V2})
            Joint.addPath(*Board);
        const QColor Olive(0x80, 0x80, 0x00), Peru(0xCD, 0x85, 0x3F);
        const TCell Cell{{Joint}, {{H1, {Olive}}, {H2, {Olive}}, {V1, {Peru}}, {V2, {Peru}}}};
        Compare("parquet", Tiles, Lay(Cell, 204, 102, PageW, PageH + 102, [](int) { return 0.0; }), 3);
    }

    DoneFillTypes();
    DoneGPTextures();
    DoneGPShared();
    return 0;
}
