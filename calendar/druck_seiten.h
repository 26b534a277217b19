#pragma once

// The pages, or for the double-sided kinds the sheets with front and back,
// that one print or export run produces, as the print dialog and the
// print-shop export list them. Each entry's key finds its page again and
// keeps the user's choice between rebuilds:
// - booklet: the page number, 0 the title page, 1..12 the months in
//   calendar order, 13 the special page;
// - other kinds: 0 the title page, 13 the special page, and a month or
//   week page the whole day number of its first day (the second half of a
//   half week: its Monday + 3).
//
// The booklet's page order on its leaves and sheets is here once; printing
// and exporting place the pages by the same tables.

#include "calendar/kalender_typen.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class TLayoutKalender;

constexpr int32_t HeftTitelseite = 0;
constexpr int32_t HeftSonderseite = 13;
constexpr int32_t HeftSeiten = 14;

// A booklet leaf when one page takes two sheets: the front page and the
// page on its back.
struct THeftBlatt {
    int8_t Vorne;
    int8_t Hinten;
};
// A booklet sheet with two pages a side: A | B on the front, C | D on the
// back.
struct THeftBogen {
    int8_t A, B, C, D;
};

const std::array<THeftBlatt, HeftSeiten>& HeftBlaetter(THeftKalType Typ);
const std::array<THeftBogen, HeftSeiten / 2>& HeftBogen(THeftKalType Typ);

struct TDruckSeite {
    QString Text;
    int32_t Key;
};

// The entries for the document's current state, month-based pages
// starting with month SMonat of SJahr.
std::vector<TDruckSeite> DruckSeitenListe(const TLayoutKalender& Kalender, uint16_t SMonat, uint16_t SJahr);
