#include "app/startup.h"

#include "base/basics_folders.h"
#include "calendar_data/datum.h"
#include "calendar_data/ortslage.h"

// Each subsystem adds its unit here, at the place the start-up order gives it.
std::vector<TStartupUnit> ProgramStartupUnits()
{
    return {
        {"Basics", InitBasics, DoneBasics},
        {"ProgramFilesPath", InitProgramFilesPath, nullptr},
        {"KalenderStuff", LeseErstenWochentag, nullptr},
        {"ZKW_Moonstuff", InitMondstuff, DoneMondstuff},
    };
}
