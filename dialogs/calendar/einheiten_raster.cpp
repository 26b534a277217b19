/*
 * Fits a cell of a given size into a box and divides it into a grid of whole-pixel units. It then
 * maps mouse points to units and paints the marked units, the grid lines and the outline.
 * Einpassen must run before EinheitBei or Paint, since both read the Feld and the unit sizes that
 * it sets.
 */
#include "dialogs/calendar/einheiten_raster.h"

#include "base/basics_rects.h"
#include "platform/vcl/math_utils.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int32_t MinEinheitPixel = 5;

// Filled rectangles cover Left..Right - 1 and Top..Bottom - 1.
QRect Flaeche(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    // A QRect built from two points includes both of them, so Right - 1 and Bottom - 1 keep the
    // right and bottom edges exclusive.
    return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1));
}

}  // namespace

TRect RasterZelle(const TRect& Box, float ZellBreite, float ZellHoehe)
{
    // The cell size is rounded to whole pixels before FitRectAspect places it in Box.
    return FitRectAspect(Rect(0, 0, int32_t(Round(double(ZellBreite))), int32_t(Round(double(ZellHoehe)))), Box);
}

void RasterUmriss(QPainter& Canvas, const TRect& Feld, const QColor& Farbe)
{
    // A one-pixel outline of a rectangle of Qt runs one pixel beyond its size.
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(QPen(Farbe, 0));
    Canvas.drawRect(QRect(Feld.Left, Feld.Top, Feld.Width() - 1, Feld.Height() - 1));
}

void TEinheitenRaster::Einpassen(const TRect& Box, float ZellBreite, float ZellHoehe, int32_t H, int32_t V)
{
    HEinh = std::max(1, H);
    VEinh = std::max(1, V);
    TRect feld = RasterZelle(Box, ZellBreite, ZellHoehe);
    // Integer division drops the remainder, and trimming Right and Bottom to whole units keeps all
    // units the same size. Example: 100 pixels for 30 units give 3, which is raised to 5, so the
    // field grows to 150 pixels before the second fit.
    int32_t eb = std::max(MinEinheitPixel, feld.Width() / HEinh);
    int32_t eh = std::max(MinEinheitPixel, feld.Height() / VEinh);
    feld.Right = feld.Left + HEinh * eb;
    feld.Bottom = feld.Top + VEinh * eh;
    feld = FitRectAspect(feld, Box);
    // At least one pixel, so that every unit can still be hit and the
    // mouse mapping never divides by zero.
    eb = std::max(1, feld.Width() / HEinh);
    eh = std::max(1, feld.Height() / VEinh);
    // If the second fit yields 100 pixels, eb becomes 3 and the field is trimmed to 90, so no
    // leftover pixels lie past the last unit.
    feld.Right = feld.Left + HEinh * eb;
    feld.Bottom = feld.Top + VEinh * eh;
    Feld = feld;
    EinhBreite = eb;
    EinhHoehe = eh;
}

TPoint TEinheitenRaster::EinheitBei(int X, int Y) const
{
    // Example: with Feld.Left 10 and EinhBreite 4, X = 25 falls in column 15 / 4 = 3; points
    // outside the field are clamped to the first or last column.
    const int32_t spalte = std::clamp((X - Feld.Left) / EinhBreite, 0, HEinh - 1);
    const int32_t zeile = std::clamp((Y - Feld.Top) / EinhHoehe, 0, VEinh - 1);
    return Point(spalte, zeile);
}

void TEinheitenRaster::Paint(QPainter& Canvas, const TRect& Auswahl, const QColor& Markierung, bool Gitter,
                             const QColor& Umriss) const
{
    const TRect s = NormalizeRect(Auswahl);
    // Auswahl counts whole units with inclusive ends, hence the + 1. A selection that starts past
    // the grid draws nothing, and one that runs past it is cut at the last unit.
    if (Markierung.isValid() && s.Left < HEinh && s.Top < VEinh)
        Canvas.fillRect(Flaeche(Feld.Left + s.Left * EinhBreite, Feld.Top + s.Top * EinhHoehe,
                                Feld.Left + std::min(HEinh, s.Right + 1) * EinhBreite,
                                Feld.Top + std::min(VEinh, s.Bottom + 1) * EinhHoehe),
                        Markierung);
    if (Gitter) {
        Canvas.setPen(QPen(QColor(128, 128, 128), 0));
        // Only the inner lines are drawn, one per unit boundary; the outer edges come from the
        // outline, which is painted last.
        for (int32_t x = Feld.Left + EinhBreite; x < Feld.Right; x += EinhBreite)
            Canvas.drawLine(x, Feld.Top, x, Feld.Bottom - 1);
        for (int32_t y = Feld.Top + EinhHoehe; y < Feld.Bottom; y += EinhHoehe)
            Canvas.drawLine(Feld.Left, y, Feld.Right - 1, y);
    }
    RasterUmriss(Canvas, Feld, Umriss);
}
