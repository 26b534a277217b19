#pragma once

// The dialogs of later subsystems that the editors open, set by their
// owners at start-up. While an entry is empty the editors hide or disable
// the control that would open it.

#include <cstdint>
#include <functional>

class TImageInfos;

struct TEditorHooks {
    // The picture source and effects dialog on the picture (through the
    // picture store when InCache, for serial printing when Seriendruck);
    // true when the user confirmed it.
    std::function<bool(TImageInfos& ImageInfos, bool InCache, bool Seriendruck)> BildQuelle;
    // The main window shows month Monat (1..12) of its current year.
    std::function<void(int32_t Monat)> AktMonatSetzen;
};

TEditorHooks& EditorHooks();
