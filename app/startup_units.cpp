#include "app/startup.h"

#include "base/basics_folders.h"

// Each subsystem adds its unit here, at the place the start-up order gives it.
std::vector<TStartupUnit> ProgramStartupUnits()
{
    return {
        {"Basics", InitBasics, DoneBasics},
        {"ProgramFilesPath", InitProgramFilesPath, nullptr},
    };
}
