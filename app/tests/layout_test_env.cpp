#include "app/startup.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's units, started once for the run as the program does.
class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override { FSequence = std::make_unique<TStartupSequence>(ProgramStartupUnits()); }
    void TearDown() override { FSequence.reset(); }

private:
    std::unique_ptr<TStartupSequence> FSequence;
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

}  // namespace
