// An A4 page (2100 x 2970 units at 300 dpi, 2480 x 3508 pixels) covered by
// each default motif pattern, next to the bare painter filling the same
// shapes with a solid brush (the threads: a texture brush of the same
// tile, premultiplied and sampled smoothly).

#include "bench/bench_common.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_flower.h"
#include "decoration/pattern_rays.h"
#include "decoration/pattern_star.h"
#include "decoration/pattern_stripes.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstring>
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
    const double Ours = Seconds([&] {
        TMyGraphics G(&Bitmap);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.ScaleTransform(Scale, Scale);
        Pattern.Draw(G, Page);
    });
    const double BareTime = Seconds([&] {
        QPainter P(&Image);
        P.setRenderHint(QPainter::Antialiasing);
        P.scale(Scale, Scale);
        Bare(P);
    });
    Report(Name, Ours, BareTime, Target);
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

std::function<void(QPainter&)> FillShapes(std::vector<QPainterPath> Shapes)
{
    return [Shapes = std::move(Shapes)](QPainter& P) {
        const QBrush Brush(QColor(0xBA, 0x55, 0xD3));
        for (const QPainterPath& Shape : Shapes)
            P.fillPath(Shape, Brush);
    };
}

// The twenty default wedges, from the start circle to the far corner.
std::vector<QPainterPath> RayShapes()
{
    const double CX = PageW / 2, CY = PageH / 2;
    const double R0 = std::min(PageW, PageH) * 0.1 / 2;
    const double L = std::hypot(CX, CY);
    const double G = 18 * 0.75;
    std::vector<QPainterPath> Shapes;
    for (int i = 0; i < 20; ++i) {
        const double From = i * 18 - G / 2;
        TGPGraphicsPath Path;
        const auto At = [&](double R, double A) {
            return TGPPointF{float(CX + R * std::cos(A * std::numbers::pi / 180)),
                             float(CY + R * std::sin(A * std::numbers::pi / 180))};
        };
        Path.AddLine(At(R0, From), At(L, From));
        Path.AddArc(float(CX - L), float(CY - L), float(2 * L), float(2 * L), float(From), float(G));
        Path.AddLine(At(L, From + G), At(R0, From + G));
        Path.AddArc(float(CX - R0), float(CY - R0), float(2 * R0), float(2 * R0), float(From + G), float(-G));
        Path.CloseFigure();
        Shapes.push_back(Path.ToQPainterPath());
    }
    return Shapes;
}

void BareStripes(QPainter& P)
{
    const double D = std::hypot(PageW, PageH);
    const double S = std::sin(std::numbers::pi / 4), C = S;
    const QBrush Brush(QColor(0xBA, 0x55, 0xD3));
    for (double T = 5; T < D; T += 20) {
        P.save();
        P.translate(PageW / 2 + (T - D / 2) * S, PageH / 2 + (T - D / 2) * C);
        P.rotate(-45);
        P.fillRect(QRectF(-D / 2, -5, D, 11), Brush);
        P.restore();
    }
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

    TPatternFlower Flower;
    Compare("flowers", Flower, FillShapes(ElementShapes(Flower)), 3);
    TPatternCircles Circles;
    Compare("circle rings", Circles, FillShapes(ElementShapes(Circles)), 3);
    TPatternStar Star;
    Compare("stars", Star, FillShapes(ElementShapes(Star)), 3);
    TPatternRays Rays;
    Compare("rays", Rays, FillShapes(RayShapes()), 3);
    TPatternStripes Stripes;
    Compare("stripes", Stripes, BareStripes, 3);
    TPatternThreads Threads;
    // A texture brush holds its tile premultiplied, as a graphics holds
    // every picture it paints from: sampled smoothly, colours then do not
    // bleed from transparent pixels. A graphics samples a texture brush
    // smoothly unless its interpolation is nearest-neighbour, and the page's
    // smoothing sets a high-quality one. The bare texture is the same tile,
    // held and drawn the same way.
    const QBrush Tile(Threads.Tile()->NativeImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    Compare("threads", Threads,
            [&](QPainter& P) {
                P.setRenderHint(QPainter::SmoothPixmapTransform);
                P.fillRect(QRectF(0, 0, PageW, PageH), Tile);
            },
            1.5);

    DoneFillTypes();
    DoneGPTextures();
    DoneGPShared();
    return 0;
}
