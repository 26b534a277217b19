#pragma once

#include <cstdint>

// The form number of a shape. Files store the ordinal, so ordinals never
// change. Only the values the outline itself needs are named here; the
// catalogue of forms extends this list.
enum TGPExtShapeForm : uint16_t {
    esfUserForm = 0,
    esfRectangle = 1,
    esfMaxForm = 439,
};
