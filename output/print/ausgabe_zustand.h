#pragma once

// The program's state for as long as pages are painted for printing or
// export: the printing flag is set and the hourglass shows; afterwards,
// also after a failure, the current week, month and year come back (the
// screen paints its page from them), the page rectangles are recomputed,
// the flag is cleared, the cursor restored and the status window hidden.

#include <cstdint>

class TLayoutKalender;

class TAusgabeZustand {
public:
    explicit TAusgabeZustand(TLayoutKalender& Kalender);
    ~TAusgabeZustand();
    TAusgabeZustand(const TAusgabeZustand&) = delete;
    TAusgabeZustand& operator=(const TAusgabeZustand&) = delete;

private:
    TLayoutKalender& FKalender;
    uint16_t FWoche;
    uint16_t FMonat;
    uint16_t FJahr;
};
