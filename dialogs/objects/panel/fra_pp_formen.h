#pragma once

// The passepartout's outer and inner form in the properties panel: the
// panel keeps one frame per class, so the two forms get a class each.

#include "dialogs/objects/fra_pp_form_info.h"

class TFraPPAussen : public TFraPPFormInfo {
public:
    using TFraPPFormInfo::TFraPPFormInfo;
};

class TFraPPInnen : public TFraPPFormInfo {
public:
    using TFraPPFormInfo::TFraPPFormInfo;
};
