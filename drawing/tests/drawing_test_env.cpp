#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects and the (empty) texture and structure
// libraries exist for the whole run, as after start-up.
class SharedObjectsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitGPTextures();
        InitStrukturen();
    }
    void TearDown() override
    {
        DoneStrukturen();
        DoneGPTextures();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new SharedObjectsEnvironment);

}  // namespace
