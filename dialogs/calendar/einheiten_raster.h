#pragma once

// A cell drawn to scale in a box and divided into a grid of equal units:
// fitting it, painting it with the marked units, and finding the unit under
// the mouse. The cell position page and the family planner's columns page
// draw their cells this way.

#include "platform/vcl/geometry_types.h"

#include <QColor>

#include <cstdint>

class QPainter;

struct TEinheitenRaster {
    // Fits a cell of ZellBreite by ZellHoehe into Box and divides it into
    // HEinh by VEinh whole-pixel units. The first pass keeps units 5
    // pixels wide so that a fine grid stays visible; the cell is then fitted
    // into the box again, and every unit keeps at least one pixel.
    void Einpassen(const TRect& Box, float ZellBreite, float ZellHoehe, int32_t HEinh, int32_t VEinh);
    // The unit under (X, Y), limited to the grid at both ends.
    TPoint EinheitBei(int X, int Y) const;
    // The marked units Auswahl (filled with Markierung when set), the grid
    // lines when Gitter, and the cell's outline in Umriss.
    void Paint(QPainter& Canvas, const TRect& Auswahl, const QColor& Markierung, bool Gitter,
               const QColor& Umriss) const;

    TRect Feld;
    int32_t HEinh = 1;
    int32_t VEinh = 1;
    int32_t EinhBreite = 1;
    int32_t EinhHoehe = 1;
};

// The cell alone, fitted into Box, for a grid that is not divided.
TRect RasterZelle(const TRect& Box, float ZellBreite, float ZellHoehe);
// A one-pixel outline of Feld.
void RasterUmriss(QPainter& Canvas, const TRect& Feld, const QColor& Farbe);
