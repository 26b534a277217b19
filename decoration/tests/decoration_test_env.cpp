#include "drawing/gp_shared.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects exist for the whole run, as after start-up.
class SharedObjectsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitGPShared(); }
    void TearDown() override { DoneGPShared(); }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new SharedObjectsEnvironment);

}  // namespace
