/*
 * Computes the shape of a day bar. BalkenRect cuts the cell down to the day fractions a to e, and
 * BalkenMitPfeil decides whether an open end becomes an arrow. BalkenPfad then adds to a path
 * either that rectangle or the six-point outline from BalkenPfeilUmriss.
 */
#include "calendar_data/tages_balken.h"

#include "platform/gdiplus/gp_path.h"

#include <cmath>

bool BalkenMitPfeil(bool EndeOffen, double a, double e)
{
    return EndeOffen && std::fabs(e - a) >= TagesSekunde;
}

TGPRectF BalkenRect(const TGPRectF& Zelle, bool Vertikal, double a, double e)
{
    TGPRectF r = Zelle;
    if (Vertikal) {
        const double L = Zelle.Height;
        // Example: a vertical cell at Y 10 with height 100 and a 0.25, e 0.5 gives Y 35 and height
        // 25.
        r.Y = static_cast<float>(Zelle.Y + L * a);
        r.Height = static_cast<float>(L * e - L * a);
    } else {
        const double L = Zelle.Width;
        r.X = static_cast<float>(Zelle.X + L * a);
        r.Width = static_cast<float>(L * e - L * a);
    }
    return r;
}

std::array<TGPPointF, 6> BalkenPfeilUmriss(const TGPRectF& b, bool Vertikal, float h)
{
    const float x = b.X, y = b.Y, w = b.Width, t = b.Height;
    if (Vertikal)
        return {{{x, y}, {x + w, y}, {x + w, y + t - h}, {x + w / 2, y + t}, {x, y + t - h}, {x, y}}};
    return {{{x, y}, {x + w - h, y}, {x + w, y + t / 2}, {x + w - h, y + t}, {x, y + t}, {x, y}}};
}

void BalkenPfad(TGPGraphicsPath& Pfad, const TGPRectF& Balken, bool Vertikal, bool Pfeil, float h)
{
    if (!Pfeil) {
        Pfad.AddRectangle(Balken);
        return;
    }
    const auto Umriss = BalkenPfeilUmriss(Balken, Vertikal, h);
    Pfad.AddPolygon(Umriss.data(), static_cast<int>(Umriss.size()));
}
