#include "app/startup.h"
#include "output/online/prog_update_dlg.h"

#include <gtest/gtest.h>

namespace {

// The program's start connects the update dialogs' folder buttons to the
// folder chooser; its end disconnects them.
TEST(UpdateHooksTest, TheProgramsUnitsConnectTheDownloadFolderChooser)
{
    {
        TStartupSequence sequence(ProgramStartupUnits());
        EXPECT_TRUE(OnDownloadVerzeichnis);
    }
    EXPECT_FALSE(OnDownloadVerzeichnis);
}

}  // namespace
