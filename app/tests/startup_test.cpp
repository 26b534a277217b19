/*
 * Tests the startup sequence: its units start in order when it is built and stop in reverse when
 * it is destroyed, and a unit that throws while starting stops only the units that had started. A
 * recording helper builds three units that write into a shared log string. The other tests build
 * the program's own units and check the global objects, hooks, settings and debug log they set
 * while the sequence lives, and that each one is cleared or emptied once it is gone.
 */
#include "app/startup.h"
#include "base/basics_folders.h"
#include "base/cursors.h"
#include "base/program_identity.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/namenstage.h"
#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "drawing/gp_ext_pen.h"
#include "controls/progress.h"
#include "document/edit_helper.h"
#include "document/layout_progress.h"
#include "document/undo_redo.h"
#include "document/zkw_edit_helper.h"
#include "decoration/fill_picture.h"
#include "drawing/gp_shared.h"
#include "pictures/image_cache.h"
#include "platform/vcl/graphics.h"
#include "shapes/outline_editor.h"
#include "shapes/poly_parts.h"
#include "shapes/shape_thumbnails.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

#include <QFile>

#include <stdexcept>
#include <string>

namespace {

std::vector<TStartupUnit> RecordingUnits(std::string& log, const char* failing = nullptr)
{
    std::vector<TStartupUnit> units;
    for (const char* name : {"a", "b", "c"}) {
        // Each unit holds a start and a stop function; both capture log by reference, so log must
        // outlive the units and the sequence built from them.
        units.push_back({name,
                         [&log, name, failing] {
                             // Only the start of the named unit throws; its stop would still write
                             // "-name" if it were called, which the failing test rules out.
                             if (failing && std::string(name) == failing)
                                 throw std::runtime_error(name);
                             log += std::string("+") + name;
                         },
                         [&log, name] { log += std::string("-") + name; }});
    }
    return units;
}

}  // namespace

TEST(StartupTest, InitInOrderDoneInReverse)
{
    std::string log;
    {
        // The log after building shows the starts in order; leaving the block destroys the
        // sequence and adds the stops in reverse.
        TStartupSequence sequence(RecordingUnits(log));
        EXPECT_EQ(log, "+a+b+c");
    }
    EXPECT_EQ(log, "+a+b+c-c-b-a");
}

TEST(StartupTest, AFailingUnitShutsDownOnlyWhatStarted)
{
    std::string log;
    // c throws while starting, so its stop is skipped and b and a stop in reverse: "+a+b-b-a". The
    // exception still reaches the caller.
    EXPECT_THROW(TStartupSequence(RecordingUnits(log, "c")), std::runtime_error);
    EXPECT_EQ(log, "+a+b-b-a");
}

TEST(StartupTest, TheProgramsUnitsOpenTheDebugLogOnRequest)
{
    // The "-Debug" argument asks the units to open the debug log; the layout name before it does
    // not affect this test.
    SetProgramArguments({QStringLiteral("kalender.zkl"), QStringLiteral("-Debug")});
    QString logFile;
    {
        TStartupSequence sequence(ProgramStartupUnits());
        logFile = DebugLogFileName();
        // The log is named after the program folder and the user, for example ExePath +
        // "@DebugProt-" + user name + ".txt".
        EXPECT_EQ(logFile, ExePath + QStringLiteral("@DebugProt-") + GetWindowsUserName()
                               + QStringLiteral(".txt"));
        EXPECT_TRUE(QFile::exists(logFile));
        EXPECT_FALSE(ProgramFilesPath.isEmpty());
    }
    // Stopping the units closes the log and clears its name; the file itself stays and is removed
    // here.
    EXPECT_EQ(DebugLogFileName(), QString());
    QFile::remove(logFile);
    // The arguments are reset, so later tests in this process start without "-Debug".
    SetProgramArguments({});
}

TEST(StartupTest, TheProgramsUnitsHoldTheSharedDrawingObjectsWhileRunning)
{
    {
        // Every check in this block holds only while the sequence lives.
        TStartupSequence sequence(ProgramStartupUnits());
        ASSERT_NE(GPSharedPen, nullptr);
        EXPECT_NE(GPGrayAttributes, nullptr);
        EXPECT_NE(PngEncoderClsid, TGUID());
        EXPECT_NE(TextPfadTypTexte, nullptr);
        EXPECT_NE(ProgressLine, nullptr);
        EXPECT_NE(ImageCache, nullptr);
        // The picture buttons' shared image lists.
        ASSERT_NE(DMStdImages, nullptr);
        EXPECT_EQ(DMStdImages->StdImages22.Count(), StdImageCount);
        ASSERT_NE(DefaultImages18(true), nullptr);
        EXPECT_NE(DefaultImages18(false), nullptr);
        // The undo manager, registered with the program's edit helper.
        ASSERT_NE(UndoRedo, nullptr);
        // The undo manager must be the same object that the edit helper hands out, or undo from
        // the editor would go to another list.
        EXPECT_EQ(GetEditUndo(), UndoRedo);
        EXPECT_NE(dynamic_cast<TZKWEditHelper*>(EditHelper), nullptr);
        EXPECT_TRUE(HasFillPictureMaker());
        EXPECT_EQ(ProgTitleVersion, QStringLiteral("Lumak`s Zeitkorb 6.04"));
        EXPECT_TRUE(OnKalenderDruckFortschritt && OnLayoutFortschritt && OnLayoutSchritt && OnStatusSchritt);
        // The units register file format descriptions for these extensions; after the sequence
        // ends, the lookup must return empty again.
        for (const char* endung : {"GIF", "TZG", "zkl"})
            EXPECT_FALSE(TPicture::FileFormatDescription(QString::fromLatin1(endung)).isEmpty()) << endung;
        // The shape module: pens, editor cursors, thumbnails and menus.
        EXPECT_NE(HitTestPen, nullptr);
        EXPECT_NE(PolygonBitmaps(), nullptr);
        EXPECT_NE(PartMenu, nullptr);
        EXPECT_EQ(ScreenCursor(crEPRotate2).shape(), Qt::BitmapCursor);
        // The calendar document's templates, mark pens and data hook.
        EXPECT_NE(LayoutVorlagen, nullptr);
        EXPECT_NE(TrennerPenGelb, nullptr);
        EXPECT_TRUE(OnLayoutKalenderWahl);
        // The persons, schedules, resources, bookings and name days with
        // their default person and resource.
        EXPECT_NE(StandardPerson, nullptr);
        EXPECT_NE(StandardRessource, nullptr);
        EXPECT_TRUE(Personen && PersZeitplaene && Ressourcen && ResBelegungen && Namenstage);
    }
    // After destruction, each global set above is null, false or empty, so a later sequence starts
    // from nothing.
    for (const char* endung : {"GIF", "TZG", "zkl"})
        EXPECT_TRUE(TPicture::FileFormatDescription(QString::fromLatin1(endung)).isEmpty()) << endung;
    EXPECT_EQ(GPSharedPen, nullptr);
    EXPECT_EQ(DMStdImages, nullptr);
    EXPECT_EQ(DefaultImages18(true), nullptr);
    EXPECT_EQ(TextPfadTypTexte, nullptr);
    EXPECT_EQ(GPCheckerBrush, nullptr);
    EXPECT_EQ(HitTestPen, nullptr);
    EXPECT_EQ(PolygonBitmaps(), nullptr);
    EXPECT_EQ(PartMenu, nullptr);
    EXPECT_EQ(LayoutVorlagen, nullptr);
    EXPECT_FALSE(OnLayoutKalenderWahl);
    EXPECT_FALSE(Personen || PersZeitplaene || Ressourcen || ResBelegungen || Namenstage);
    EXPECT_EQ(StandardPerson, nullptr);
    EXPECT_EQ(ProgressLine, nullptr);
    EXPECT_EQ(ImageCache, nullptr);
    EXPECT_EQ(UndoRedo, nullptr);
    EXPECT_EQ(EditHelper, nullptr);
    EXPECT_FALSE(HasFillPictureMaker());
    EXPECT_TRUE(ProgTitleVersion.isEmpty());
    EXPECT_FALSE(OnKalenderDruckFortschritt || OnLayoutFortschritt || OnLayoutSchritt || OnStatusSchritt);
}
