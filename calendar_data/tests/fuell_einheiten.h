#pragma once

#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"

namespace kalender_test {

// The shared drawing objects, libraries and empty fill that holiday
// selections and their fills need, started as at program start while the
// object lives.
struct TFuellEinheiten {
    TFuellEinheiten()
    {
        InitGPShared();
        InitGPTextures();
        InitStrukturen();
        InitFillTypes();
        InitEmptyPattern();
    }
    ~TFuellEinheiten()
    {
        DoneEmptyPattern();
        DoneFillTypes();
        DoneStrukturen();
        DoneGPTextures();
        DoneGPShared();
    }
    TFuellEinheiten(const TFuellEinheiten&) = delete;
    TFuellEinheiten& operator=(const TFuellEinheiten&) = delete;
};

}  // namespace kalender_test
