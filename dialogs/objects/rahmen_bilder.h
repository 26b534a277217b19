#pragma once

// The 18-pixel pictures of the border frame's buttons: the line centred
// on the outline, inside it and outside it (0 to 2), then a dash with a
// flat, a pointed and a round end (3 to 5).

#include <memory>

class TCustomImageList;

std::unique_ptr<TCustomImageList> CreateRahmenBilder();
