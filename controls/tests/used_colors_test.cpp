/*
 * Tests the list of recently used colours kept in the global UsedColors: its stream block, how it
 * reads damaged data, its defaults, how AddUsedColor reorders and caps it, and how InitDlgColors
 * and DoneDlgColors load and save it through a file. Every test points LocalAppDataPath at an
 * emptied folder under the test home, so the file the code reads and writes starts out absent. The
 * helpers go through TMemoryStream with TWriter and TReader, or straight to that file.
 */
#include "base/basics_folders.h"
#include "base/filer.h"
#include "controls/dlg_colors.h"
#include "controls/used_colors.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Sets the global list and returns the bytes WriteUsedColors makes of it; the writer has its own
// scope so it is destroyed before the stream's bytes are taken.
QByteArray Written(const std::vector<ARGB>& Colors)
{
    UsedColors = Colors;
    TMemoryStream stream;
    {
        TWriter writer(stream);
        WriteUsedColors(writer);
    }
    return stream.Bytes();
}

void ReadFrom(const QByteArray& Bytes)
{
    TMemoryStream stream;
    stream.Write(Bytes.constData(), Bytes.size());
    // Writing leaves the position after the data, so the stream is rewound before the reader
    // starts.
    stream.Seek(0, TSeekOrigin::soBeginning);
    TReader reader(stream);
    ReadUsedColors(reader);
}

void WriteFile(const QByteArray& Bytes)
{
    QDir().mkpath(LocalAppDataPath);
    QFile file(UsedColorsFileName());
    // An ASSERT in a helper ends only the helper, not the test, when the file cannot be made.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Bytes);
}

QByteArray FileBytes()
{
    QFile file(UsedColorsFileName());
    // An empty array when there is no file to open.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class UsedColorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedPath = LocalAppDataPath;
        LocalAppDataPath = zk::testing::TestHome() + QStringLiteral("/used_colors_test/");
        // Removing the folder first means no file left by an earlier run can be read.
        QDir(LocalAppDataPath).removeRecursively();
    }
    void TearDown() override
    {
        QDir(LocalAppDataPath).removeRecursively();
        LocalAppDataPath = FSavedPath;
        // The list is a global, so it is emptied for the next test.
        UsedColors.clear();
    }

private:
    QString FSavedPath;
};

TEST_F(UsedColorsTest, BlockMatchesTheFixtureAndReadsBack)
{
    const QByteArray bytes = Written({0xFF000000, 0x00FFFFFF});
    EXPECT_EQ(bytes.toHex(' '), QByteArray("02 02 04 00 00 00 ff 04 ff ff ff 00"));
    UsedColors.clear();
    ReadFrom(bytes);
    EXPECT_EQ(UsedColors, (std::vector<ARGB>{0xFF000000, 0x00FFFFFF}));

    // Colours in any integer form keep their low 32 bits; no count is an empty list.
    ReadFrom(QByteArray::fromHex("02 03 02 05 03 34 12 13 00 00 00 80 01 00 00 00"));
    EXPECT_EQ(UsedColors, (std::vector<ARGB>{5, 0x1234, 0x80000000}));
    ReadFrom(QByteArray::fromHex("02 ff"));
    EXPECT_TRUE(UsedColors.empty());
}

TEST_F(UsedColorsTest, DamagedBlockRaisesAndKeepsTheList)
{
    const QByteArray damaged[] = {
        QByteArray::fromHex("02 02 02 01 04 00"),          // cut short
        QByteArray::fromHex("02 02 06 01 41 02 01"),       // a string among the colours
        QByteArray::fromHex("04 ff ff ff 7f 02 01 02 02"),  // a count the bytes cannot hold
    };
    for (const QByteArray& bytes : damaged) {
        UsedColors = {0xFF112233};
        // Each block must raise EReadError and leave the earlier list exactly as it was, so a
        // partly read block never replaces it.
        EXPECT_THROW(ReadFrom(bytes), EReadError) << bytes.toHex(' ').constData();
        EXPECT_EQ(UsedColors, (std::vector<ARGB>{0xFF112233}));
    }
}

TEST_F(UsedColorsTest, WithoutAFileTheDefaults)
{
    // With no file in the emptied folder, loading gives the 14 built-in colours, black first and
    // white last.
    LoadUsedColors();
    ASSERT_EQ(UsedColors.size(), 14u);
    EXPECT_EQ(UsedColors.front(), 0xFF000000u);
    EXPECT_EQ(UsedColors[1], 0xFFFF0000u);
    EXPECT_EQ(UsedColors[2], 0xFFFF8000u);
    EXPECT_EQ(UsedColors[12], 0xFFFF0080u);
    EXPECT_EQ(UsedColors.back(), 0xFFFFFFFFu);
    EXPECT_EQ(UsedColorsFileName(), LocalAppDataPath + ExeBaseName + QStringLiteral(".clrs"));
}

TEST_F(UsedColorsTest, AddingMovesOrInserts)
{
    UsedColors = {1, 2, 3, 4};
    AddUsedColor(3);
    EXPECT_EQ(UsedColors, (std::vector<ARGB>{3, 1, 2, 4}));

    // Alpha makes colours different.
    UsedColors = {0xFFFF0000};
    AddUsedColor(0x80FF0000);
    EXPECT_EQ(UsedColors, (std::vector<ARGB>{0x80FF0000, 0xFFFF0000}));

    // At 60 the last goes; a longer list read from a file loses one per colour.
    for (const int n : {60, 61}) {
        // For n = 60 the list 1..60 gets 1000 in front and drops 60, ending on 59; for n = 61 it
        // still has 61 entries afterwards and ends on 60, so adding never lengthens an overlong
        // list.
        UsedColors.assign(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            UsedColors[static_cast<size_t>(i)] = static_cast<ARGB>(i + 1);
        AddUsedColor(1000);
        EXPECT_EQ(UsedColors.size(), static_cast<size_t>(n)) << n;
        EXPECT_EQ(UsedColors.front(), 1000u);
        EXPECT_EQ(UsedColors.back(), static_cast<ARGB>(n - 1));
    }
}

TEST_F(UsedColorsTest, FileSurvivesTheProgramRun)
{
    InitDlgColors();
    AddUsedColor(0x80123456);
    // DoneDlgColors saves and empties the list; the next InitDlgColors reads 15 colours, the added
    // one in front of the 14 defaults.
    DoneDlgColors();
    EXPECT_TRUE(UsedColors.empty());
    InitDlgColors();
    ASSERT_EQ(UsedColors.size(), 15u);
    EXPECT_EQ(UsedColors.front(), 0x80123456u);
    DoneDlgColors();
}

TEST_F(UsedColorsTest, UnreadableFileIsKeptUntilTheListChanges)
{
    const QByteArray cut = QByteArray::fromHex("02 05 04 00 00 00 ff 04");
    WriteFile(cut);
    InitDlgColors();
    EXPECT_EQ(UsedColors, DefaultUsedColors());
    DoneDlgColors();
    // The unchanged defaults are not written, so the damaged file survives byte for byte.
    EXPECT_EQ(FileBytes(), cut);

    InitDlgColors();
    AddUsedColor(0xFF010203);
    // Once the list has changed, saving replaces the damaged file with one that reads back.
    DoneDlgColors();
    InitDlgColors();
    EXPECT_EQ(UsedColors.front(), 0xFF010203u);
    EXPECT_EQ(UsedColors.size(), 15u);
    DoneDlgColors();
}

TEST_F(UsedColorsTest, UnwritableFolderIsNoFailure)
{
    // A file where the folder should be.
    LocalAppDataPath = zk::testing::TestHome() + QStringLiteral("/used_colors_blocker");
    QFile blocker(LocalAppDataPath);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LocalAppDataPath += QStringLiteral("/");
    UsedColors = {1};
    // Saving into a path whose folder is a file returns false instead of raising.
    EXPECT_FALSE(SaveUsedColors());
    // The blocking file is deleted here, before TearDown restores the saved path.
    QFile::remove(zk::testing::TestHome() + QStringLiteral("/used_colors_blocker"));
}

}  // namespace
