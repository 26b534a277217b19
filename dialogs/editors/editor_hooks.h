#pragma once

// The dialogs of later subsystems that the editors open, set by their
// owners at start-up. While an entry is empty the editors hide or disable
// the control that would open it.

#include <cstdint>
#include <functional>

class TImageInfos;

// The page the main window shows, by its week, month and year. A dialog
// that browses the months keeps the page it opened on and shows it again
// as it closes: on week pages the month alone would name another week.
struct TAktSeite {
    int32_t Woche = 0;
    int32_t Monat = 0;
    int32_t Jahr = 0;
    // The page shown now.
    static TAktSeite Jetzt();
    // The main window shows this page again.
    void Zeigen() const;
    bool operator==(const TAktSeite&) const = default;
};

struct TEditorHooks {
    // The picture source and effects dialog on the picture (through the
    // picture store when InCache, for serial printing when Seriendruck);
    // true when the user confirmed it.
    std::function<bool(TImageInfos& ImageInfos, bool InCache, bool Seriendruck)> BildQuelle;
    // The main window shows month Monat (1..12) of its current year.
    std::function<void(int32_t Monat)> AktMonatSetzen;
    // The main window shows Seite again, week, month and year as they were.
    std::function<void(const TAktSeite& Seite)> AktSeiteSetzen;
};

TEditorHooks& EditorHooks();
