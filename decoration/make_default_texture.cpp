// Draws the texture folder's default picture, "Faltenwurf hell.jpg": light
// cream cloth hanging in soft folds, seamless in both directions so that
// the texture pattern can tile it. Run at build time; the file goes to the
// path given as the only argument.

#include "platform/gdiplus/gp_jpeg.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int Side = 512;
constexpr double Tau = 2 * std::numbers::pi;

// One fold: how many times it repeats across the picture, how deep it is,
// and how far and how often it sways from top to bottom. Whole repeat
// counts keep the picture seamless.
struct TFold {
    int Across;
    double Depth;
    double Sway;
    int SwayCount;
    double Phase;
};

constexpr TFold Folds[] = {
    {3, 1.0, 0.10, 1, 0.0},
    {5, 0.55, 0.06, 2, 1.3},
    {8, 0.30, 0.04, 1, 2.1},
    {13, 0.12, 0.03, 3, 0.7},
};

// The height of the cloth at (x, y), both in 0..1.
double Height(double X, double Y)
{
    double h = 0;
    for (const TFold& fold : Folds) {
        const double shift = fold.Sway * std::sin(Tau * fold.SwayCount * Y + fold.Phase);
        h += fold.Depth * std::sin(Tau * fold.Across * (X + shift) + fold.Phase);
    }
    return h;
}

QImage DrawCloth()
{
    QImage image(Side, Side, QImage::Format_RGB32);
    const double step = 1.0 / Side;
    for (int y = 0; y < Side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Side; ++x) {
            const double u = x * step, v = y * step;
            // Light falls from the upper left: the slope across the folds
            // makes their lit and shaded sides.
            const double slope = (Height(u + step, v) - Height(u - step, v)) / (2 * step);
            const double shade = std::clamp(0.9 - slope / 200, 0.7, 1.06);
            const auto channel = [shade](double Base) { return int(std::clamp(Base * shade, 0.0, 255.0)); };
            line[x] = qRgb(channel(246), channel(238), channel(222));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture file>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QByteArray jpeg;
    if (!WriteJpeg(DrawCloth(), 90, 96, 96, jpeg))
        return 1;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
        return 1;
    return 0;
}
