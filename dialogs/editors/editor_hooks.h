#pragma once

// The dialogs of later subsystems that the editors open, set by their
// owners at start-up. While an entry is empty the editors hide or disable
// the control that would open it.

#include <functional>

class TImageInfos;

struct TEditorHooks {
    // The picture source and effects dialog on the picture (through the
    // picture store when InCache, for serial printing when Seriendruck);
    // true when the user confirmed it.
    std::function<bool(TImageInfos& ImageInfos, bool InCache, bool Seriendruck)> BildQuelle;
};

TEditorHooks& EditorHooks();
