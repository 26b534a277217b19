#pragma once

// The pictures of the layer panel, drawn by the program: the row's toggles
// (visible, printable, each on and off) and the buttons of the layer bar.

#include <cstdint>

class TCustomImageList;

enum TEbenenBild : int32_t {
    ebSichtbar,
    ebUnsichtbar,
    ebDruckbar,
    ebNichtDruckbar,
    ebNeu,
    ebName,
    ebDuplizieren,
    ebGanzOben,
    ebOben,
    ebUnten,
    ebGanzUnten,
    ebLoeschen,
};

// The 22-pixel pictures in the order above, made on first use.
TCustomImageList& EbenenBilder();
