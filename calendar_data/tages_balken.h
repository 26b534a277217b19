#pragma once

#include "platform/gdiplus/gp_types.h"

#include <array>

class TGPGraphicsPath;

// The bar that shows the taken part of a day in a day cell: appointments,
// shifts, absences and bookings all draw it the same way. The day runs along
// the cell from top to bottom when it is vertical, else from left to right.
// These functions only compute; the callers fill and stroke.

// One second as a fraction of the day: start and end closer than this
// draw no arrow.
constexpr double TagesSekunde = 1.0 / 86400.0;

// Whether an open end is drawn as an arrow for the start and end fractions
// a and e.
bool BalkenMitPfeil(bool EndeOffen, double a, double e);

// The cell with its start moved by L × a along the day axis and its length
// L × e − L × a, L being the cell's extent along that axis.
TGPRectF BalkenRect(const TGPRectF& Zelle, bool Vertikal, double a, double e);

// The closed outline of a bar that ends in an arrow tip of length h, as six
// points (the last repeats the first): the tip points down for a vertical
// bar and right for a horizontal one.
std::array<TGPPointF, 6> BalkenPfeilUmriss(const TGPRectF& Balken, bool Vertikal, float h);

// The bar's outline as a path: the arrow outline when Pfeil is set, else the
// bar rectangle.
void BalkenPfad(TGPGraphicsPath& Pfad, const TGPRectF& Balken, bool Vertikal, bool Pfeil, float h);
