#include "app/frm_main_druck.h"
#include "app/startup.h"
#include "output/export/frm_druck_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// The program's start connects the main window's export commands to the
// exports and the print-shop export's folder button to the folder
// chooser; its end disconnects them.
TEST(ExportHooksTest, TheProgramsUnitsConnectTheExports)
{
    {
        TStartupSequence sequence(ProgramStartupUnits());
        ASSERT_TRUE(AusgabeHooks().BilderExportieren);
        EXPECT_TRUE(AusgabeHooks().DruckExport);
        EXPECT_TRUE(OnDruckExportVerzeichnis);
        // A book gives no pictures.
        QTemporaryDir ordner;
        AusgabeHooks().BilderExportieren(TBilderExportArt::Buch, QDir(ordner.path()).filePath(QStringLiteral("Buch")),
                                         TGPSize{10, 10});
        EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
    }
    EXPECT_FALSE(AusgabeHooks().BilderExportieren);
    EXPECT_FALSE(AusgabeHooks().DruckExport);
    EXPECT_FALSE(OnDruckExportVerzeichnis);
}

}  // namespace
