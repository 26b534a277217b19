#include "drawing/gp_shared.h"
#include "shapes/poly_parts.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects and the outline pens exist for the whole run,
// as after the program's start-up.
class OutlinePensEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitOutlinePens();
    }
    void TearDown() override
    {
        DoneOutlinePens();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new OutlinePensEnvironment);

}  // namespace
