/*
 * Checks TMemoryStream and TFileStream. Numbers are written little-endian and read back. Short
 * reads raise EReadError, while Read reports how many bytes it got. Seeking clamps at the start
 * and writing past the end zero-fills the gap. File streams create, open, extend and truncate real
 * files in a test directory, and open and create errors name the file.
 */
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(MemoryStreamTest, NumbersAreLittleEndian)
{
    TMemoryStream s;
    s.WriteNumber<int32_t>(0x01020304);
    s.WriteNumber<uint16_t>(0xABCD);
    s.WriteNumber<int8_t>(-1);
    s.WriteNumber<float>(1.0f);
    s.WriteNumber<double>(-2.0);
    EXPECT_EQ(s.Bytes(), QByteArray("\x04\x03\x02\x01\xCD\xAB\xFF\x00\x00\x80\x3F"
                                    "\x00\x00\x00\x00\x00\x00\x00\xC0", 19));
    s.SetPosition(0);
    EXPECT_EQ(s.ReadNumber<int32_t>(), 0x01020304);
    EXPECT_EQ(s.ReadNumber<uint16_t>(), 0xABCD);
    EXPECT_EQ(s.ReadNumber<int8_t>(), -1);
    EXPECT_EQ(s.ReadNumber<float>(), 1.0f);
    EXPECT_EQ(s.ReadNumber<double>(), -2.0);
    EXPECT_EQ(s.Remaining(), 0);
}

TEST(MemoryStreamTest, ShortReadsRaiseTheReadErrorAndPartialReadsReportTheirCount)
{
    TMemoryStream s;
    s.WriteBytes("abc");
    s.SetPosition(1);
    char buf[8] = {};
    // Read returns the 2 bytes available from position 1 instead of failing, while ReadBuffer
    // demands all 3 and throws.
    EXPECT_EQ(s.Read(buf, 8), 2);
    s.SetPosition(1);
    try {
        s.ReadBuffer(buf, 3);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Stream-Lesefehler"));
    }
    s.SetPosition(2);
    // From position 2 only one byte remains for a four-byte number.
    EXPECT_THROW(s.ReadNumber<int32_t>(), EReadError);
    // A negative count is refused as well.
    EXPECT_THROW(s.ReadBytes(-1), EReadError);
    s.SetPosition(0);
    EXPECT_THROW(s.ReadBytes(4), EReadError);
}

TEST(MemoryStreamTest, SeekSizeAndWritingPastTheEnd)
{
    TMemoryStream s;
    s.WriteBytes("hello");
    // On five bytes, -2 from the end is 3, and +1 from there is 4.
    EXPECT_EQ(s.Seek(-2, TSeekOrigin::soEnd), 3);
    EXPECT_EQ(s.Seek(1, TSeekOrigin::soCurrent), 4);
    // Seeking before the start clamps to 0 rather than raising.
    EXPECT_EQ(s.Seek(-10, TSeekOrigin::soCurrent), 0);
    s.SetPosition(8);
    s.WriteBytes("!");
    EXPECT_EQ(s.Size(), 9);
    // Writing at 8 on a 5-byte stream fills bytes 5 to 7 with zeros and grows it to 9 bytes.
    EXPECT_EQ(s.Bytes().mid(5, 3), QByteArray(3, '\0'));
    s.SetSize(2);
    // Shrinking below the position pulls the position back to the new end.
    EXPECT_EQ(s.Position(), 2);
    EXPECT_EQ(s.Bytes(), QByteArray("he"));
}

TEST(MemoryStreamTest, SetBytesReplacesTheContentAndLeavesTheGivenBytesAlone)
{
    TMemoryStream s;
    s.WriteBytes("old content");
    const QByteArray bytes("0123");
    s.SetBytes(bytes);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_EQ(s.Size(), 4);
    EXPECT_EQ(s.ReadBytes(4), QByteArray("0123"));
    // Writing through either way must not reach the caller's bytes.
    s.SetPosition(1);
    s.WriteBytes("x");
    s.Memory()[0] = 'y';
    EXPECT_EQ(s.Bytes(), QByteArray("yx23"));
    EXPECT_EQ(bytes, QByteArray("0123"));
}

TEST(MemoryStreamTest, CopyFromWholeStreamAndPart)
{
    TMemoryStream source;
    source.WriteBytes("0123456789");
    TMemoryStream target;
    // A count of 0 copies the whole source from its start, even though the source position sits at
    // its end after writing.
    EXPECT_EQ(target.CopyFrom(source, 0), 10);
    EXPECT_EQ(target.Bytes(), QByteArray("0123456789"));
    source.SetPosition(3);
    TMemoryStream part;
    EXPECT_EQ(part.CopyFrom(source, 4), 4);
    EXPECT_EQ(part.Bytes(), QByteArray("3456"));
    // A nonzero count copies from the source's current position and advances it: 3 + 4 = 7.
    EXPECT_EQ(source.Position(), 7);
    // Only 3 bytes remain after position 7, so copying 4 raises EReadError.
    EXPECT_THROW(part.CopyFrom(source, 4), EReadError);
}

TEST(FileStreamTest, CreateWriteReopenAndRead)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("filestream"));
    // The non-ASCII file name checks that the path is converted correctly.
    const QString name = dir + QStringLiteral("/Größe.bin");
    {
        TFileStream f(name, fmCreate);
        f.WriteNumber<int32_t>(42);
        f.WriteBytes("xyz");
        EXPECT_EQ(f.Size(), 7);
    }
    {
        TFileStream f(name, fmOpenRead);
        EXPECT_EQ(f.Size(), 7);
        EXPECT_EQ(f.ReadNumber<int32_t>(), 42);
        EXPECT_EQ(f.ReadBytes(3), QByteArray("xyz"));
        EXPECT_THROW(f.ReadNumber<uint8_t>(), EReadError);
        // Writing to a stream opened for reading reports 0 bytes written instead of throwing.
        EXPECT_EQ(f.Write("a", 1), 0);
    }
    {
        TFileStream f(name, fmOpenReadWrite);
        f.Seek(0, TSeekOrigin::soEnd);
        f.WriteBytes("!");
        // Appending makes the file 8 bytes long; SetSize(5) then cuts it to the int32 and the
        // first 'x'.
        f.SetSize(5);
    }
    TMemoryStream m;
    m.LoadFromFile(name);
    EXPECT_EQ(m.Bytes(), QByteArray("\x2A\x00\x00\x00x", 5));
    m.SaveToFile(dir + QStringLiteral("/copy.bin"));
    EXPECT_EQ(QFileInfo(dir + QStringLiteral("/copy.bin")).size(), 5);
}

TEST(FileStreamTest, OpenAndCreateFailuresNameTheFile)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("filestream-errors"));
    const QString missing = dir + QStringLiteral("/fehlt.zkl");
    try {
        TFileStream f(missing, fmOpenRead);
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(missing));
    }
    // Opening a missing file for writing does not create it, and fmCreate in a missing directory
    // raises the create error instead.
    EXPECT_THROW(TFileStream(missing, fmOpenWrite), EFOpenError);
    EXPECT_THROW(TFileStream(dir + QStringLiteral("/nicht/da/x.bin"), fmCreate), EFCreateError);
    EXPECT_FALSE(QFile::exists(missing));
}
