#include "decoration/fill_kinds.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects, libraries and empty objects exist for the
// whole run, as after start-up.
class SharedObjectsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitGPTextures();
        InitStrukturen();
        InitFillTypes();
    }
    void TearDown() override
    {
        DoneFillTypes();
        DoneStrukturen();
        DoneGPTextures();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new SharedObjectsEnvironment);

}  // namespace
