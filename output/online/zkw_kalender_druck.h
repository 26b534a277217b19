#pragma once

// The print service's price list: calendar and page prices of the formats
// A4 and A3, shipping by weight class inland and in two foreign zones, and
// the print vouchers. Fetched the first time the order dialog needs it and
// kept for the run; the zone of a country code and the weight class of an
// order.

#include <QString>

#include <array>
#include <cstdint>

enum TVersandZone { vzSonstiges, vzInland, vzZone1, vzZone2 };

using TVersandI = std::array<float, 5>;
using TVersandA = std::array<float, 14>;

TVersandZone GetVersandZone(const QString& Land);
// The weight in grams of Auflage calendars of Seiten pages.
int32_t Gewicht(const QString& Format, int32_t Seiten, int32_t Auflage);
// 0..5; 5 has no price.
int32_t GetGewichtsklasseInland(const QString& Format, int32_t Seiten, int32_t Auflage);
// 0..7; 7 has no price.
int32_t GetGewichtsklasseAusland(const QString& Format, int32_t Seiten, int32_t Auflage);

class TDruckKosten {
public:
    // Loads the list unless it is loaded; false when it could not be
    // fetched or lacks a value (the list then stays unloaded).
    bool Laden();
    // Takes the list's text: true when all 46 values are numbers >= 0.
    bool AusText(const QString& Text);
    bool Geladen() const { return FA4_Kalender > 0; }

    float GetA3_GutscheinI() const;
    float GetA3_GutscheinA() const;
    float GetA4_GutscheinI() const;
    float GetA4_GutscheinA() const;
    float GutscheinWertA3(TVersandZone VersandZone) const;
    float GutscheinWertA4(TVersandZone VersandZone) const;

    float FA3_Kalender = 0;
    float FA3_Seite = 0;
    float FA3_GutscheinI = 0;
    float FA3_GutscheinA = 0;
    TVersandI FA3_VersandI{};
    TVersandA FA3_VersandA{};
    float FA4_Kalender = 0;
    float FA4_Seite = 0;
    float FA4_GutscheinI = 0;
    float FA4_GutscheinA = 0;
    TVersandI FA4_VersandI{};
    TVersandA FA4_VersandA{};
};

// The program-wide list, while the unit is started.
TDruckKosten* DruckKosten();
void InitKalenderDruck();
void DoneKalenderDruck();
