// Woven check, tartan, confetti and squares over an A4 page (2100 × 2970
// tenths of a millimetre) at 300 dpi, next to bare QPainter doing the same
// work: a texture brush of the same tile, the same ellipses and the same
// turned rectangles with solid brushes.

#include "bench/bench_common.h"
#include "decoration/pattern_konfetti.h"
#include "decoration/pattern_quadrate.h"
#include "decoration/pattern_tartan.h"
#include "decoration/pattern_vichy.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace zk::bench;

namespace {

constexpr float PageW = 2100;
constexpr float PageH = 2970;
constexpr double Dpi = 300;
// Device pixels per tenth of a millimetre.
constexpr double Scale = Dpi / 254;

// Ours: the pattern on a page bitmap through a drawing context in tenths of
// a millimetre; bare: a painter on a page image scaled the same way.
void Compare(const char* Name, TPatternBasic& Pattern, const std::function<void(QPainter&)>& Bare, double Target)
{
    TGPBitmap Bitmap(PageWidth, PageHeight);
    Bitmap.SetResolution(float(Dpi), float(Dpi));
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

// Smoothed, as the drawing context's default interpolation draws a tile
// that is scaled to the page.
void BareTexture(QPainter& P, const TWovenTile& Tile)
{
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    QBrush Brush(Tile.Bitmap()->NativeImage());
    P.fillRect(QRectF(0, 0, PageW, PageH), Brush);
}

void BareLeaves(QPainter& P, const TPatternKonfetti& Konfetti)
{
    P.setPen(Qt::NoPen);
    const TGPRectF R = Konfetti.PlacementRect({0, 0, PageW, PageH});
    for (int i = 0; i < Konfetti.BlaettchenMenge(); ++i) {
        const TPatternKonfettiBlatt& B = *Konfetti.Blatt(i);
        P.setBrush(QColor::fromRgba(B.Color()));
        const double X = R.X + R.Width * B.RelPosX(), Y = R.Y + R.Height * B.RelPosY();
        P.drawEllipse(QRectF(X - B.Size() / 2, Y - B.Size() / 2, B.Size(), B.Size()));
    }
}

void BareSquares(QPainter& P, const TPatternQuadrate& Quadrate)
{
    const double Left = PageW / 2 - Quadrate.BlockWidth() / 2, Top = PageH / 2 - Quadrate.BlockHeight() / 2;
    const double G = Quadrate.Groesse(), Pitch = G + Quadrate.Zwischenraum();
    for (int i = 0; i < Quadrate.RowCount(); ++i)
        for (int j = 0; j < Quadrate.Reihe(i)->Count(); ++j) {
            const TPatternQuadratInfo& Q = *Quadrate.GetQuadrat(j, i);
            P.save();
            P.translate(Left + G / 2 + j * Pitch, Top + G / 2 + i * Pitch);
            P.rotate(Q.Drehung());
            P.fillRect(QRectF(-G / 2, -G / 2, G, G), QColor::fromRgba(Q.Color1()));
            P.restore();
        }
}

}  // namespace

int main(int argc, char** argv)
{
    const auto App = MakeApplication(argc, argv);

    TPatternVichy Vichy;
    std::printf("%-44s %9.2f ms\n", "vichy default: tile build", Seconds([&] { Vichy.CreateTexture(); }) * 1e3);
    Compare("vichy default over A4", Vichy, [&](QPainter& P) { BareTexture(P, Vichy.Tile()); }, 1.5);

    TPatternTartan Tartan;
    std::printf("%-44s %9.2f ms\n", "tartan default: tile build", Seconds([&] { Tartan.CreateTexture(); }) * 1e3);
    Compare("tartan default over A4", Tartan, [&](QPainter& P) { BareTexture(P, Tartan.Tile()); }, 1.5);

    OnDruckModus = [] { return true; };
    TPatternKonfetti Konfetti;
    Compare("confetti, 1000 leaves, output", Konfetti, [&](QPainter& P) { BareLeaves(P, Konfetti); }, 2);
    Konfetti.SetBlaettchenMenge(100000);
    Konfetti.Verteilen();
    Compare("confetti, 100 000 leaves, output", Konfetti, [&](QPainter& P) { BareLeaves(P, Konfetti); }, 2);
    OnDruckModus = nullptr;

    TPatternQuadrate Quadrate;
    Quadrate.SetGroesse(10);
    Quadrate.SetZwischenraum(5);
    Quadrate.SetSpalten(100);
    Quadrate.SetReihen(140);
    Quadrate.SetDrehung(30);
    Quadrate.SetDrehVerlauf(bfVert);
    Compare("squares, 100 x 140 of 1 mm, turned", Quadrate, [&](QPainter& P) { BareSquares(P, Quadrate); }, 2);
    return 0;
}
