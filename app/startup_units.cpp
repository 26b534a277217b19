#include "app/startup.h"

// Each subsystem adds its unit here, at the place the start-up order gives it.
std::vector<TStartupUnit> ProgramStartupUnits()
{
    return {};
}
