#include "shapes/poly_parts.h"

#include <gtest/gtest.h>

namespace {

// The outline pens exist for the whole run, as after the shape module's start-up.
class OutlinePensEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitOutlinePens(); }
    void TearDown() override { DoneOutlinePens(); }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new OutlinePensEnvironment);

}  // namespace
