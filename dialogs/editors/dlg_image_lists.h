#pragma once

// The program's image lists as the list controls take them: page tabs and
// picture buttons draw from a TCustomImageList by image number. Each
// number draws the picture of ImageListIcon at the list's size.

#include "dialogs/common/image_lists.h"

#include <cstdint>

class TCustomImageList;

// The list of 22-pixel pictures List, holding at least Count numbers; one
// list per program run, freed by DoneDlgImageLists.
TCustomImageList* DlgImageList(TImageList List, int32_t Count);
void DoneDlgImageLists();
