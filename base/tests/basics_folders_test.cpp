/*
 * Tests the folder, command-line and debug-log functions, the hidden-texts lookup and the cursor
 * table against the test environment's home and test folders. Several tests change globals such as
 * ExePath, AppDataPath, the program arguments and the ZEITKORB_DATA_DIR variable, then put them
 * back at the end so that later tests see the earlier state. WriteFile is the shared helper that
 * creates the input files.
 */
#include "base/basics_folders.h"
#include "base/cursors.h"
#include "base/hidden_texts.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace {

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    // ASSERT_TRUE in a void helper returns only from the helper; the calling test goes on and
    // fails at its next check.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(BasicsFoldersTest, FoldersFollowTheXdgFoldersAndEndWithTheDelimiter)
{
    const QString home = QDir::cleanPath(zk::testing::TestHome());
    EXPECT_EQ(GetUserDataFolder(), home + QStringLiteral("/.local/share/Zeitkorb/"));
    EXPECT_TRUE(QFileInfo(GetUserDataFolder()).isDir());
    EXPECT_EQ(GetLocalDataFolder(), home + QStringLiteral("/.local/share/Zeitkorb/"));
    EXPECT_EQ(GetLocalAppDataFolder(), home + QStringLiteral("/.local/share/"));
    EXPECT_EQ(GetShellFolder(CSIDL_APPDATA), home + QStringLiteral("/.config/"));
    EXPECT_TRUE(GetPersonalFolder().startsWith(home));
    // A folder id that has no folder gives an empty string.
    EXPECT_EQ(GetShellFolder(0x7FFF), QString());
    for (int kind : {0, 1, 2})
        EXPECT_TRUE(GetSystemFolder(kind).endsWith(u'/')) << kind;
    EXPECT_TRUE(GetCommonDataFolder().endsWith(u'/'));

    // The sub folder is appended with a delimiter; an empty one sets AppDataPath back to the user
    // data folder itself.
    SetUserDataSubFolder(QStringLiteral("Test"));
    EXPECT_EQ(AppDataPath, GetUserDataFolder() + QStringLiteral("Test/"));
    SetUserDataSubFolder(QString());
    EXPECT_EQ(AppDataPath, GetUserDataFolder());
}

TEST(BasicsFoldersTest, TheSharedFoldersFollowTheInstalledDataFolderAsItStands)
{
    // Two folders in turn show that the variable is read again at each call rather than kept from
    // the first call.
    for (const QString& name : {QStringLiteral("installiert-a"), QStringLiteral("installiert-b")}) {
        const QString data = zk::testing::MakeTestDir(name);
        qputenv("ZEITKORB_DATA_DIR", data.toLocal8Bit());
        EXPECT_EQ(GetCommonDataFolder(), data + u'/');
        EXPECT_EQ(GetCommonDocumentsFolder(), data + u'/');
    }
    qunsetenv("ZEITKORB_DATA_DIR");
}

TEST(BasicsFoldersTest, CommandLineSwitches)
{
    // Switches are matched regardless of case: -debug answers -Debug, and -Lang=DE answers -LANG.
    SetProgramArguments({QStringLiteral("kalender.zkl"), QStringLiteral("-debug"),
                         QStringLiteral("-Lang=DE"), QStringLiteral("-Lang=EN"),
                         QStringLiteral("-X") + QString(300, u'x')});
    EXPECT_TRUE(ParamSwitchExists(QStringLiteral("-Debug")));
    EXPECT_TRUE(ParamSwitchExists(QStringLiteral("-LANG")));
    EXPECT_FALSE(ParamSwitchExists(QStringLiteral("-Druck")));
    // An empty switch is never found.
    EXPECT_FALSE(ParamSwitchExists(QString()));
    // Of the two -Lang= switches, the first one supplies the value.
    EXPECT_EQ(ParamSwitchValue(QStringLiteral("-Lang=")), QStringLiteral("DE"));
    EXPECT_EQ(ParamSwitchValue(QStringLiteral("-Druck")), QString());
    // The value after -X is cut from 300 to 256 characters.
    EXPECT_EQ(ParamSwitchValue(QStringLiteral("-X")).size(), 256);
    SetProgramArguments({});
}

TEST(BasicsFoldersTest, StartUpWithDebugCreatesTheLogInTheProgramFolder)
{
    const QString oldExe = ExePath;
    SetProgramArguments({QStringLiteral("-Debug")});
    InitBasics();
    EXPECT_TRUE(DebugLogActive);
    EXPECT_GE(StartMonth, 1);
    EXPECT_LE(StartMonth, 12);
    // InitBasics takes the executable's base name and folders, here those of the test program
    // itself.
    EXPECT_EQ(ExeBaseName, QStringLiteral("zk_base_tests"));
    EXPECT_TRUE(ExePath.endsWith(u'/'));
    EXPECT_TRUE(TempPath.endsWith(u'/'));
    const QString expected = ExePath + QStringLiteral("@DebugProt-") + GetWindowsUserName()
        + QStringLiteral(".txt");
    EXPECT_EQ(DebugLogFileName(), expected);
    EXPECT_TRUE(QFile::exists(expected));
    // DoneBasics closes the log and forgets its name.
    DoneBasics();
    EXPECT_EQ(DebugLogFileName(), QString());
    QFile::remove(expected);
    SetProgramArguments({});
    ExePath = oldExe;
}

TEST(BasicsFoldersTest, DebugLogIsEmptiedAndFallsBackToTheUserDataFolder)
{
    const QString oldExe = ExePath;
    const QString oldData = AppDataPath;
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("debuglog")) + u'/';
    const QString name = QStringLiteral("@DebugProt-") + GetWindowsUserName() + QStringLiteral(".txt");

    ExePath = dir;
    // An existing log is opened empty, so its old content is gone after OpenDebugLog.
    WriteFile(dir + name, "alter Inhalt");
    OpenDebugLog();
    EXPECT_EQ(DebugLogFileName(), dir + name);
    EXPECT_EQ(QFileInfo(dir + name).size(), 0);
    CloseDebugLog();

    // No file can be created below /proc, not even by root.
    ExePath = QStringLiteral("/proc/");
    // When the program folder cannot take the file, the log goes to AppDataPath instead.
    AppDataPath = dir + QStringLiteral("daten/");
    QDir().mkpath(AppDataPath);
    OpenDebugLog();
    EXPECT_EQ(DebugLogFileName(), AppDataPath + name);
    CloseDebugLog();

    AppDataPath = QStringLiteral("/proc/");
    OpenDebugLog();  // the failure is ignored
    // After both folders fail, no log name remains.
    EXPECT_EQ(DebugLogFileName(), QString());

    ExePath = oldExe;
    AppDataPath = oldData;
}

TEST(BasicsFoldersTest, ProgramFilesFolderHoldsTheProgramFolder)
{
    ExePath = QCoreApplication::applicationDirPath() + u'/';
    InitProgramFilesPath();
    EXPECT_FALSE(ProgramFilesPath.isEmpty());
    // ProgramFilesPath must be a prefix of the cleaned program folder.
    EXPECT_TRUE(QDir::cleanPath(ExePath).startsWith(ProgramFilesPath));
}

TEST(HiddenTextsTest, DefaultsComeFromTheDataFolderAndTheUserFileOverrides)
{
    const QString data = zk::testing::MakeTestDir(QStringLiteral("hiddendata"));
    const QString user = zk::testing::MakeTestDir(QStringLiteral("hiddenuser")) + u'/';
    qputenv("ZEITKORB_DATA_DIR", data.toLocal8Bit());
    const QString oldData = AppDataPath;
    AppDataPath = user;

    // The defaults use CRLF line ends and single bytes beyond ASCII; the user file below uses
    // plain LF.
    WriteFile(data + u'/' + HiddenTextsFileName(),
              "[HiddenTexts]\r\nServer=https://daten.example\r\nKennwort=Gr\xF6\xDF" "e\r\n");
    EXPECT_EQ(BuildHiddenText(QStringLiteral("Server")), QStringLiteral("https://daten.example"));
    EXPECT_EQ(BuildHiddenText(QStringLiteral("Kennwort")), QStringLiteral("Größe"));
    // The ANSI variant returns the stored bytes unchanged, while the text variant converts them to
    // the string above.
    EXPECT_EQ(BuildHiddenAnsiText(QStringLiteral("Kennwort")), QByteArray("Gr\xF6\xDF" "e"));
    // A key found in neither file gives an empty string.
    EXPECT_EQ(BuildHiddenText(QStringLiteral("Fehlt")), QString());

    // The user file in AppDataPath overrides only the keys it holds: Server changes, while
    // Kennwort still comes from the defaults.
    WriteFile(user + HiddenTextsFileName(), "[HiddenTexts]\nServer=https://test.example\n");
    EXPECT_EQ(BuildHiddenText(QStringLiteral("Server")), QStringLiteral("https://test.example"));
    EXPECT_EQ(BuildHiddenText(QStringLiteral("Kennwort")), QStringLiteral("Größe"));

    AppDataPath = oldData;
    qunsetenv("ZEITKORB_DATA_DIR");
}

TEST(HiddenTextsTest, TheShippedDefaultsHoldTheProgramFilesKey)
{
    QFile file(QStringLiteral(ZK_SOURCE_DIR "/base/data/hidden_texts.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The key line must have a line break before and after it, so it can be neither the file's
    // first line nor an unterminated last line.
    EXPECT_TRUE(file.readAll().contains("\nProgramFilesKey=SOFTWARE\\Microsoft\\Windows\\CurrentVersion\n"));
}

TEST(CursorsTest, TheTenCustomCursorsAreRegistered)
{
    RegisterCustomCursors();
    // These two custom numbers map to Qt's built-in shapes rather than to bitmaps.
    EXPECT_EQ(ScreenCursor(crHandZu).shape(), Qt::ClosedHandCursor);
    EXPECT_EQ(ScreenCursor(crMove).shape(), Qt::SizeAllCursor);
    // Each number in this range must be a 32 by 32 bitmap cursor.
    for (int32_t number = crRotate; number <= crPipette; ++number) {
        const QCursor cursor = ScreenCursor(number);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << number;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << number;
    }
    // The control-pointer cursors all have their hot spot at 2, 2.
    for (int32_t number = crAddCtrlPtr; number <= crVertCtrlPtr; ++number) {
        const QCursor cursor = ScreenCursor(number);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << number;
        EXPECT_EQ(cursor.hotSpot(), QPoint(2, 2)) << number;
    }
    // A number that has no cursor falls back to the arrow.
    EXPECT_EQ(ScreenCursor(97).shape(), Qt::ArrowCursor);
}

TEST(CursorsTest, TheStandardCursorsAreKnownByTheirNegativeNumbers)
{
    const std::vector<std::pair<int32_t, Qt::CursorShape>> table = {
        {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor},  {crSizeNWSE, Qt::SizeFDiagCursor},
        {crSizeWE, Qt::SizeHorCursor},     {crHourGlass, Qt::WaitCursor}, {crDrag, Qt::DragMoveCursor},
        {crSizeAll, Qt::SizeAllCursor},    {crHandPoint, Qt::PointingHandCursor}, {-1, Qt::ArrowCursor}};
    // Standard cursors are known by negative numbers, and -1 maps to the arrow.
    for (const auto& [number, shape] : table)
        EXPECT_EQ(ScreenCursor(number).shape(), shape) << number;
}
