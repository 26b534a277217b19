#include "controls/dlg_colors.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "controls/used_colors.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_kinds.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "pictures/image_infos.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects, the texture library, the empty fill and
// pattern, the pattern kinds, the structures, the
// picture fills, the button pictures and the colour dialog exist for the
// whole run, as after the start-up.
class EditorsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitGPTextures();
        InitFillTypes();
        InitEmptyPattern();
        InitPatternKinds();
        InitStrukturen();
        InitBildFilter();
        InitStdImages();
        InitImageButtons();
        BuildColorSpaceBitmap();
        UsedColors = DefaultUsedColors();
    }
    void TearDown() override
    {
        UsedColors.clear();
        DoneImageButtons();
        DoneStdImages();
        DoneBildFilter();
        DoneStrukturen();
        DonePatternKinds();
        DoneEmptyPattern();
        DoneFillTypes();
        DoneGPTextures();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new EditorsEnvironment);

}  // namespace
