#pragma once

// The 18-pixel pictures of the text-rectangle editor's buttons: the object
// (grey), its standard rectangle (blue) and the output rectangle (red) as
// each button leaves it: on the object's edges (0), on the standard
// rectangle (1), centred in it (2), centred across (3) and up and down
// (4), and with its left (5), right (6), upper (7) or lower (8) edge on it.

#include <memory>

class TCustomImageList;

std::unique_ptr<TCustomImageList> CreateTextRectBilder();
