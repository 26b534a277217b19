// An A4 page (2100 x 2970 units at 300 dpi, 2480 x 3508 pixels) covered by
// the hearts of the shapes pattern, the tumbling blocks, the grid of
// Christmas stars, 200 scattered stars and the texture, next to the bare
// painter filling the same outlines with a solid brush (the texture: a
// texture brush of the same tile). Placing the scattered stars and building
// the texture's tile are timed apart.

#include "bench/bench_common.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_shapes.h"
#include "decoration/pattern_texture.h"
#include "decoration/pattern_xmas.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "shapes/catalogue/catalogue_registry.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <numbers>
#include <vector>

using namespace zk::bench;

namespace {

constexpr float PageW = 2100;
constexpr float PageH = 2970;
const float Scale = float(PageWidth) / PageW;
const TGPRectF Page{0, 0, PageW, PageH};

// With an argument only the cases whose names contain it run (to profile one).
const char* Only = nullptr;

void Compare(const char* Name, TPatternBasic& Pattern, const std::function<void(QPainter&)>& Bare, double Target)
{
    if (Only && !std::strstr(Name, Only))
        return;
    TGPBitmap Bitmap(PageWidth, PageHeight);
    QImage Image(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    Image.fill(0);
    const TSideBySide Times = SecondsSideBySide(
        [&] {
            TMyGraphics G(&Bitmap);
            G.SetSmoothingMode(SmoothingModeAntiAlias);
            G.ScaleTransform(Scale, Scale);
            Pattern.Draw(G, Page);
        },
        [&] {
            QPainter P(&Image);
            P.setRenderHint(QPainter::Antialiasing);
            P.scale(Scale, Scale);
            Bare(P);
        });
    Report(Name, Times.Ours, Times.Bare, Target);
}

std::function<void(QPainter&)> FillShapes(std::vector<QPainterPath> Shapes)
{
    return [Shapes = std::move(Shapes)](QPainter& P) {
        const QBrush Brush(QColor(0xFF, 0x63, 0x47));
        for (const QPainterPath& Shape : Shapes)
            P.fillPath(Shape, Brush);
    };
}

// Every element outline of a repeated motif, one path per element.
std::vector<QPainterPath> ElementShapes(TPatternRepeat& Pattern)
{
    std::vector<QPainterPath> Shapes;
    Pattern.ForEachCenter(Page, [&](const TGPPointF& Center) {
        TGPGraphicsPath Path(FillModeWinding);
        Pattern.AddElementPath(Center, Path);
        Shapes.push_back(Path.ToQPainterPath());
    });
    return Shapes;
}

// The rhombi of the tumbling blocks over the page, one path each.
std::vector<QPainterPath> BlockShapes(const TPatternRauten& Blocks)
{
    std::vector<QPainterPath> Shapes;
    const double G = Blocks.Groesse();
    const double RowStep = G * std::sin(120 * std::numbers::pi / 180);
    for (int Row = 0;; ++Row) {
        const double Y = G / 2 + Row * RowStep;
        if (!(Y < PageH + RowStep))
            break;
        for (double X = Row % 2 == 0 ? 0 : -G / 2; X < PageW + G; X += G)
            for (const TPatternRauten::TRaute& Raute : Blocks.Motif({float(X), float(Y)})) {
                TGPGraphicsPath Path;
                TPatternRauten::AddRaute(Path, Raute, Blocks.Groesse());
                Shapes.push_back(Path.ToQPainterPath());
            }
    }
    return Shapes;
}

std::vector<QPainterPath> PlacedStars(const TPatternXmasStar& Stars)
{
    std::vector<QPainterPath> Shapes;
    for (int i = 0; i < Stars.RandomStarCount(); ++i)
        Shapes.push_back(Stars.RandomStar(i).Path().ToQPainterPath());
    return Shapes;
}

// The same pattern with its element fills turned into one solid colour, so
// that the motifs' own cost shows apart from the fill's gradient.
void OneColour(TPatternFill& Fill)
{
    Fill.SetFillType(pftMultiColor);
    while (Fill.ColorCount() > 1)
        Fill.DeleteColor(1);
}

}  // namespace

int main(int argc, char** argv)
{
    const auto App = MakeApplication(argc, argv);
    if (argc > 1)
        Only = argv[1];
    InitGPShared();
    InitGPTextures();
    InitFillTypes();
    RegisterCatalogueForms();

    TPatternShapes Hearts;
    Compare("hearts", Hearts, FillShapes(ElementShapes(Hearts)), 3);
    OneColour(Hearts.Fill());
    Compare("hearts, one colour", Hearts, FillShapes(ElementShapes(Hearts)), 3);

    TPatternRauten Blocks;
    Compare("tumbling blocks", Blocks, FillShapes(BlockShapes(Blocks)), 3);
    OneColour(Blocks.Fill());
    Compare("tumbling blocks, one colour", Blocks, FillShapes(BlockShapes(Blocks)), 3);

    TPatternXmasStar Grid;
    Compare("Christmas-star grid", Grid, FillShapes(ElementShapes(Grid)), 3);
    OneColour(Grid.Weih().Fill());
    Compare("Christmas-star grid, one colour", Grid, FillShapes(ElementShapes(Grid)), 3);

    TPatternXmasStar Scattered;
    Scattered.SetDoRepeat(false);
    Scattered.SetAnzahlSterne(200);
    TGPBitmap Dot(1, 1);
    const double Placing = Seconds([&] {
        Scattered.Verteilen();
        TMyGraphics G(&Dot);
        Scattered.Draw(G, Page);
    });
    std::printf("placing %d of 200 scattered stars: %.2f ms (with a one-pixel drawing)\n",
                Scattered.RandomStarCount(), Placing * 1000);
    Compare("200 scattered stars", Scattered, FillShapes(PlacedStars(Scattered)), 3);
    for (int Typ = 0; Typ < PatternWeihSternTypCount; ++Typ)
        OneColour(Scattered.TypeInfo(TPatternWeihSternTyp(Typ)).Fill());
    Compare("200 scattered stars, one colour", Scattered, FillShapes(PlacedStars(Scattered)), 3);

    TPatternTexture Texture;
    if (!Texture.BmpTextureOrg()) {
        std::printf("texture: no picture at %s\n", qPrintable(Texture.TextureFile()));
    } else {
        int Hue = 0;
        Texture.SetTextFaerben(true);
        const double Building = Seconds([&] {
            // A new hue drops the tile; the one-pixel drawing builds it again.
            Texture.SetTextHue(Hue++ % 360);
            TMyGraphics G(&Dot);
            Texture.Draw(G, Page);
        });
        std::printf("texture tile of %u x %u tinted and built: %.2f ms\n", Texture.BmpTextureOrg()->GetWidth(),
                    Texture.BmpTextureOrg()->GetHeight(), Building * 1000);
        const QBrush Tile(Texture.BmpTextureOut()->NativeImage());
        // A texture of the same tile drawn the same way: the pattern keeps the
        // graphics' interpolation, which smooths by default, so the bare
        // painter samples smoothly too.
        Compare("texture", Texture,
                [&](QPainter& P) {
                    P.setRenderHint(QPainter::SmoothPixmapTransform);
                    P.fillRect(QRectF(0, 0, PageW, PageH), Tile);
                },
                1.5);
    }

    DoneFillTypes();
    DoneGPTextures();
    DoneGPShared();
    return 0;
}
