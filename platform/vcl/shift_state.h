#pragma once

#include <cstdint>

// The class library's shift state: modifier keys and mouse buttons held.
enum TShiftStateFlag : uint16_t {
    ssShift = 0x0001,
    ssAlt = 0x0002,
    ssCtrl = 0x0004,
    ssLeft = 0x0008,
    ssRight = 0x0010,
    ssMiddle = 0x0020,
    ssDouble = 0x0040,
};

using TShiftState = uint16_t;
