#pragma once

// The colours the print and export tests' page markers paint: a month's
// colour on calendar pages, one for the title and one for the special
// page.

#include <QColor>

inline QRgb MonatsFarbe(int Monat) { return QColor::fromHsv((Monat * 29) % 360, 255, 220).rgb(); }
constexpr QRgb TitelFarbe = 0xFF808080;
constexpr QRgb SonderFarbe = 0xFF303030;
