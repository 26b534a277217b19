#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "drawing/gp_shared.h"
#include "drawing/texture_library.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects, the texture library, the standard pictures
// and the default button pictures exist for the whole run, as after start-up.
class ControlsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitGPTextures();
        InitStdImages();
        InitImageButtons();
    }
    void TearDown() override
    {
        DoneImageButtons();
        DoneStdImages();
        DoneGPTextures();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new ControlsEnvironment);

}  // namespace
