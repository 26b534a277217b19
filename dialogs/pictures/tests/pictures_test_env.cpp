#include "controls/dlg_colors.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "controls/used_colors.h"
#include "decoration/fill_kinds.h"
#include "drawing/gp_shared.h"
#include "drawing/texture_library.h"
#include "pictures/bild_effekte.h"
#include "pictures/ext_clipboard.h"
#include "pictures/image_cache.h"
#include "pictures/image_infos.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects, the effects, the picture store, the clipboard, the texture library, the empty fill, the
// picture fills, the button pictures and the colour dialog exist for the
// whole run, as after the start-up.
class PicturesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitGPTextures();
        InitFillTypes();
        InitBildFilter();
        InitBildEffekte();
        InitImageCache();
        InitExtClipboard();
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
        DoneExtClipboard();
        DoneImageCache();
        DoneBildEffekte();
        DoneBildFilter();
        DoneFillTypes();
        DoneGPTextures();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new PicturesEnvironment);

}  // namespace
