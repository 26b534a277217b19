#include "drawing/gp_shared.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects and the text-path texts and pens exist for
// the whole run, as after the program's start-up.
class TextEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitTextInfo();
    }
    void TearDown() override
    {
        DoneTextInfo();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new TextEnvironment);

}  // namespace
