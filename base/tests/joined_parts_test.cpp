/*
 * Tests TJoinedParts, which reads the numbered files x.zkp01 to x.zkp04 as one continuous stream
 * and, only when Finish is called, writes their joined bytes over x.zkp. SetUp gives x.zkp the old
 * content "alt" and fills the parts, one of them empty. The first test reads across the borders
 * between parts, seeks from the end and from the current spot, and then finishes the join. The
 * other tests check two things. Dropping the object without Finish leaves the directory as it was.
 * Failures to open a part or to create the target surface in the constructor.
 */
#include "base/joined_parts.h"
#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class JoinedPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Dir ends with a slash, so file names can be appended to it directly.
        Dir = zk::testing::MakeTestDir(QStringLiteral("parts")) + QLatin1Char('/');
        Target = Dir + QStringLiteral("x.zkp");
        // The target's old content "alt" is what every test checks stays in place until a join is
        // finished.
        ASSERT_TRUE(zk::testing::WriteFileBytes(Target, "alt"));
        // An empty part in the middle does not end the parts.
        ASSERT_TRUE(zk::testing::WriteFileBytes(Target + QStringLiteral("01"), "eins"));
        ASSERT_TRUE(zk::testing::WriteFileBytes(Target + QStringLiteral("02"), ""));
        ASSERT_TRUE(zk::testing::WriteFileBytes(Target + QStringLiteral("03"), "zwei"));
        ASSERT_TRUE(zk::testing::WriteFileBytes(Target + QStringLiteral("04"), "drei"));
    }
    QStringList Files() const
    {
        // Folders and hidden entries are listed as well, so any leftover temporary file or folder
        // would show up in the comparisons.
        return QDir(Dir).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString Dir;
    QString Target;
};

TEST_F(JoinedPartsTest, ReadsThePartsAsOneStreamAndJoinsThem)
{
    TJoinedParts parts(Target + QStringLiteral("01"));
    // The size is 4 + 0 + 4 + 4 = 12; the empty part adds nothing.
    EXPECT_EQ(parts.Size(), 12);
    // Pieces that straddle the parts' borders.
    QByteArray read;
    char piece[5];
    // Five-byte pieces come back as 5, 5 and then 2 bytes, which crosses from part 01 through the
    // empty 02 into 03 and 04.
    for (int64_t n; (n = parts.Read(piece, sizeof piece)) > 0;)
        read.append(piece, n);
    EXPECT_EQ(read, "einszweidrei");
    EXPECT_EQ(parts.Position(), 12);

    // Eight back from the end of 12 is position 4, and one more step is 5. The six bytes from
    // there are "weidre", which leaves one byte to read.
    parts.Seek(-8, TSeekOrigin::soEnd);
    parts.Seek(1, TSeekOrigin::soCurrent);
    EXPECT_EQ(parts.ReadBytes(6), "weidre");
    EXPECT_EQ(parts.Read(piece, sizeof piece), 1);
    EXPECT_EQ(parts.Read(piece, sizeof piece), 0);
    // A position past the end is accepted, and reading there returns 0 instead of throwing.
    parts.SetPosition(40);
    EXPECT_EQ(parts.Read(piece, sizeof piece), 0);

    // The file stays as it was until the join is finished.
    EXPECT_EQ(zk::testing::ReadFileBytes(Target), "alt");
    // After Finish the target holds the joined bytes, and all four parts are still in the
    // directory.
    EXPECT_EQ(parts.Finish(), 5);
    EXPECT_EQ(zk::testing::ReadFileBytes(Target), "einszweidrei");
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("x.zkp"), QStringLiteral("x.zkp01"), QStringLiteral("x.zkp02"),
                                    QStringLiteral("x.zkp03"), QStringLiteral("x.zkp04")}));
}

TEST_F(JoinedPartsTest, WithoutFinishTheFileStays)
{
    {
        TJoinedParts parts(Target + QStringLiteral("01"));
        char piece[3];
        EXPECT_EQ(parts.Read(piece, sizeof piece), 3);
    }
    // The object was dropped without Finish, so the target keeps "alt" and no extra file is left
    // behind.
    EXPECT_EQ(zk::testing::ReadFileBytes(Target), "alt");
    EXPECT_EQ(Files().size(), 5);
}

TEST_F(JoinedPartsTest, FailuresShowBeforeAnythingIsRead)
{
    // A part that cannot be read.
    QFile::remove(Target + QStringLiteral("03"));
    QDir().mkpath(Target + QStringLiteral("03"));
    // The constructor opens every part before anything is read. A folder in place of part 03
    // therefore throws at once, and the target is untouched.
    EXPECT_THROW(TJoinedParts(Target + QStringLiteral("01")), EFOpenError);
    EXPECT_EQ(zk::testing::ReadFileBytes(Target), "alt");
    EXPECT_EQ(Files().size(), 5);

    // A folder where the joined file goes.
    QDir(Target + QStringLiteral("03")).removeRecursively();
    QFile::remove(Target);
    QDir().mkpath(Target + QStringLiteral("/inhalt"));
    // The target is now a folder with content, so creating the joined file fails in the
    // constructor. The folder's content and the remaining parts stay as they were.
    EXPECT_THROW(TJoinedParts(Target + QStringLiteral("01")), EFCreateError);
    EXPECT_TRUE(QFileInfo::exists(Target + QStringLiteral("/inhalt")));
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("x.zkp"), QStringLiteral("x.zkp01"), QStringLiteral("x.zkp02"),
                                    QStringLiteral("x.zkp04")}));
}

}  // namespace
