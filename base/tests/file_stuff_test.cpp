/*
 * Checks the file helpers of base/file_stuff.h against a scratch folder that SetUp gets from
 * MakeTestDir for each test. The cases cover path-name editing, copying under a free name,
 * splitting a file into numbered parts and joining them again, sizes beyond 32 bits, copying and
 * moving by pattern with a per-file step callback, the encoding chosen for text files, and
 * swapping a target through TReplacingFile. Several cases plant a folder where a file is expected
 * to force a failure. They then list the folder to show that no partial output is left behind.
 */
#include "base/file_stuff.h"
#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

class FileStuffTest : public ::testing::Test {
protected:
    // Dir ends with a slash, so tests append bare file names to it.
    void SetUp() override { Dir = zk::testing::MakeTestDir(QStringLiteral("files")) + QLatin1Char('/'); }
    QString Dir;
};

TEST_F(FileStuffTest, NamesAndFolders)
{
    // The dot in the folder "a.b" is not taken as an extension; the new one is appended to the
    // bare name.
    EXPECT_EQ(ReplaceFileExt(QStringLiteral("/a.b/datei"), QStringLiteral(".txt")), QStringLiteral("/a.b/datei.txt"));
    EXPECT_EQ(ReplaceFileExt(QStringLiteral("/a/datei.png"), QString()), QStringLiteral("/a/datei"));
    // Only the last extension is removed, so "datei.tar.gz" keeps "tar".
    EXPECT_EQ(FileNameWithoutExt(QStringLiteral("/a/b.c/datei.tar.gz")), QStringLiteral("datei.tar"));

    QDir().mkpath(Dir + QStringLiteral("sub"));
    EXPECT_TRUE(IsDirectory(Dir + QStringLiteral("sub")));
    // The subfolder "sub" does not count, so the folder is still reported empty; the hidden file
    // below does count.
    EXPECT_TRUE(IsDirectoryEmpty(Dir));
    ASSERT_TRUE(zk::testing::WriteFileBytes(Dir + QStringLiteral(".versteckt"), "x"));
    EXPECT_FALSE(IsDirectoryEmpty(Dir));
}

TEST_F(FileStuffTest, CopyFileUniqueFindsAFreeName)
{
    const QString source = zk::testing::MakeTestDir(QStringLiteral("src")) + QStringLiteral("/B.png");
    ASSERT_TRUE(zk::testing::WriteFileBytes(source, "neu"));
    QString name;
    // In an empty target the copy keeps the source's own name.
    EXPECT_TRUE(CopyFileUnique(source, Dir, name));
    EXPECT_EQ(name, QStringLiteral("B.png"));
    // With B.png and B1.png both taken, the next free name is B2.png. The number goes before the
    // extension, and a taken numbered name is skipped rather than overwritten.
    ASSERT_TRUE(zk::testing::WriteFileBytes(Dir + QStringLiteral("B1.png"), "alt"));
    EXPECT_TRUE(CopyFileUnique(source, Dir, name));
    EXPECT_EQ(name, QStringLiteral("B2.png"));
    EXPECT_EQ(zk::testing::ReadFileBytes(Dir + QStringLiteral("B2.png")), "neu");
    EXPECT_EQ(zk::testing::ReadFileBytes(Dir + QStringLiteral("B1.png")), "alt");

    // A source that cannot be read, missing or a folder, under a name that
    // had to change: failure, and no file, whole or partial, is left.
    QDir().mkpath(Dir + QStringLiteral("Ordner.png"));
    // Both names are already taken in Dir (B.png as a file, Ordner.png as a folder), so each copy
    // must pick a new name before it finds that the source cannot be read.
    for (const QString& quelle : {Dir + QStringLiteral("fehlt/B.png"), Dir + QStringLiteral("Ordner.png")}) {
        SCOPED_TRACE(quelle.toStdString());
        EXPECT_FALSE(CopyFileUnique(quelle, Dir, name));
        // name holds whatever the failed call chose; nothing may exist under it.
        EXPECT_FALSE(QFileInfo::exists(Dir + name));
    }
    // QDir::Files leaves out the Ordner.png folder, so only the three earlier copies may remain.
    EXPECT_EQ(QDir(Dir).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("B.png"), QStringLiteral("B1.png"), QStringLiteral("B2.png")}));
}

TEST_F(FileStuffTest, SplitAndJoin)
{
    const QString file = Dir + QStringLiteral("x.zkp");
    ASSERT_TRUE(zk::testing::WriteFileBytes(file, QByteArray(10, 'a')));
    // A file of exactly the part size is not split: the result is 0 and no part 01 is written.
    EXPECT_EQ(SplitFile(file, 10), 0);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("01")));
    ASSERT_TRUE(zk::testing::WriteFileBytes(file, QByteArray(10, 'a') + "b"));
    // Eleven bytes in parts of ten give part 01 with ten bytes and part 02 with the last one.
    EXPECT_EQ(SplitFile(file, 10), 2);
    EXPECT_EQ(zk::testing::ReadFileBytes(file + QStringLiteral("02")), "b");

    ASSERT_TRUE(zk::testing::WriteFileBytes(file + QStringLiteral("01"), "eins"));
    ASSERT_TRUE(zk::testing::WriteFileBytes(file + QStringLiteral("02"), "zwei"));
    ASSERT_TRUE(zk::testing::WriteFileBytes(file + QStringLiteral("03"), "drei"));
    QFile::remove(file);
    // Joining starts at part 01 and goes on with 02, 03, … until a number is missing. The result
    // is that first missing number, here 4 after three parts.
    EXPECT_EQ(JoinFileParts(file + QStringLiteral("01")), 4);
    EXPECT_EQ(zk::testing::ReadFileBytes(file), "einszweidrei");
    // A joined file has the permissions of any new file: 0666 less the umask.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    // umask can only be read by setting it, so maske was taken by setting 0 and restoring the old
    // value at once.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~maske);
    QFile::remove(file + QStringLiteral("02"));
    // Without 02 the join stops after 01, returns 2, and overwrites the joined file with "eins"
    // alone.
    EXPECT_EQ(JoinFileParts(file + QStringLiteral("01")), 2);
    EXPECT_EQ(zk::testing::ReadFileBytes(file), "eins");

    EXPECT_THROW(SplitFile(Dir + QStringLiteral("fehlt"), 10), EFOpenError);

    // A part that cannot be read leaves the existing file as it was.
    ASSERT_TRUE(zk::testing::WriteFileBytes(file + QStringLiteral("02"), "zwei"));
    QFile::remove(file + QStringLiteral("03"));
    // A folder named as part 03 makes that part unreadable, while part 04 beyond it still exists.
    QDir().mkpath(file + QStringLiteral("03"));
    ASSERT_TRUE(zk::testing::WriteFileBytes(file + QStringLiteral("04"), "vier"));
    // The join fails before it replaces the earlier "eins" file.
    EXPECT_THROW(JoinFileParts(file + QStringLiteral("01")), EStreamError);
    EXPECT_EQ(zk::testing::ReadFileBytes(file), "eins");
    // Nothing of the failed join is left beside the parts.
    EXPECT_EQ(QDir(Dir).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("x.zkp"), QStringLiteral("x.zkp01"), QStringLiteral("x.zkp02"),
                           QStringLiteral("x.zkp04")}));
}

TEST_F(FileStuffTest, SizesOfLargeSparseFiles)
{
    const QString name = Dir + QStringLiteral("gross");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 5368709120 is 5 × 2^30, beyond any 32-bit size; resize extends the file without writing
    // data.
    ASSERT_TRUE(file.resize(5368709120LL));
    file.close();
    EXPECT_EQ(GetFileSize(name), 5368709120LL);
    // A missing file gives size 0, not an error.
    EXPECT_EQ(GetFileSize(Dir + QStringLiteral("fehlt")), 0);
}

TEST_F(FileStuffTest, CopyFilesStepsOncePerFileAndSkipsFailures)
{
    const QString source = zk::testing::MakeTestDir(QStringLiteral("quelle")) + QLatin1Char('/');
    for (const char* name : {"a.TXT", "b.txt", "c.txt", "d.dat"})
        ASSERT_TRUE(zk::testing::WriteFileBytes(source + QString::fromUtf8(name), name));
    // A folder of a file's name makes its copy fail.
    QDir().mkpath(Dir + QStringLiteral("b.txt"));
    int steps = 0;
    // OnFileStep is called by the copy routine once per file it handles.
    OnFileStep = [&] { ++steps; };
    // CountFiles adds to the count it is given, so starting at 1 and ending at 4 means three
    // matches. "a.TXT" is among them, so the pattern ignores case.
    int32_t count = 1;
    CountFiles(source, QStringLiteral("*.txt"), count);
    EXPECT_EQ(count, 4);
    CopyFiles(source, Dir, QStringLiteral("*.txt"));
    // The lambda captures the local steps by reference, so it must not stay installed past this
    // test.
    OnFileStep = nullptr;
    // Three steps for three matching files: the failed b.txt still takes its step.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(zk::testing::ReadFileBytes(Dir + QStringLiteral("a.TXT")), "a.TXT");
    EXPECT_EQ(zk::testing::ReadFileBytes(Dir + QStringLiteral("c.txt")), "c.txt");
    EXPECT_FALSE(QFile::exists(Dir + QStringLiteral("d.dat")));

    MoveFiles(source, Dir, QStringLiteral("*.dat"));
    EXPECT_TRUE(QFile::exists(Dir + QStringLiteral("d.dat")));
    EXPECT_FALSE(QFile::exists(source + QStringLiteral("d.dat")));
}

TEST_F(FileStuffTest, TextFiles)
{
    const QString name = Dir + QStringLiteral("text.txt");
    // A lone CR and a lone LF each become CRLF, and a final CRLF is added.
    SaveTextToFile(QStringLiteral("A\rB\nC"), name);
    EXPECT_EQ(zk::testing::ReadFileBytes(name), "A\r\nB\r\nC\r\n");
    SaveTextToFile(QStringLiteral("\u20AC"), name);
    // A text that fits the single-byte code page is written in it, one byte per character, without
    // a byte-order mark.
    EXPECT_EQ(zk::testing::ReadFileBytes(name), "\x80\r\n");
    SaveTextToFile(QStringLiteral("Łódź"), name);
    // Ł does not fit that code page, so the file is written as UTF-16 little-endian behind the FF
    // FE mark.
    EXPECT_TRUE(zk::testing::ReadFileBytes(name).startsWith("\xFF\xFE"));
    EXPECT_EQ(LoadUnicodeTextFile(name), QStringLiteral("Łódź\r\n"));
    EXPECT_EQ(DriveBusType(Dir), 0);
}

}  // namespace

TEST_F(FileStuffTest, ReplacingFileTakesTheTargetsPlace)
{
    const QString target = Dir + QStringLiteral("ziel");
    // Each call writes Bytes into the replacement file and then has Replace put it in the target's
    // place.
    const auto ersetze = [&](const QByteArray& Bytes) {
        TReplacingFile neu(target);
        neu.File().write(Bytes);
        neu.Replace();
    };
    const auto dateien = [&] {
        return QDir(Dir).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };

    // A new name, then an existing file with a longer content.
    ersetze("erste und lange");
    EXPECT_EQ(zk::testing::ReadFileBytes(target), "erste und lange");
    // The shorter content leaves nothing of the longer one behind.
    ersetze("neu");
    EXPECT_EQ(zk::testing::ReadFileBytes(target), "neu");
    // No temporary file is left beside the target.
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("ziel")});

    // A link is replaced by the file; what it pointed to stays.
    const QString anderes = Dir + QStringLiteral("anderes");
    ASSERT_TRUE(zk::testing::WriteFileBytes(anderes, "bleibt"));
    QFile::remove(target);
    // The target is now a symbolic link to anderes.
    ASSERT_TRUE(QFile::link(anderes, target));
    ersetze("neu");
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(zk::testing::ReadFileBytes(target), "neu");
    EXPECT_EQ(zk::testing::ReadFileBytes(anderes), "bleibt");

    // A folder is never swapped away.
    QFile::remove(target);
    QDir().mkpath(target + QStringLiteral("/inhalt"));
    // Replacing a folder raises EFCreateError; the folder, its content and the rest of Dir stay as
    // they were.
    EXPECT_THROW(ersetze("neu"), EFCreateError);
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/inhalt")).isDir());
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("anderes"), QStringLiteral("ziel")}));
}
