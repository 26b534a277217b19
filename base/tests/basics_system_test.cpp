/*
 * Checks system helpers: a 32-bit stream checksum, memory figures of the running machine, reading
 * file versions, moving a file to the recycle bin, and turning typed web addresses into URLs.
 * Memory checks compare figures with each other rather than with exact amounts, since they come
 * from the machine the test runs on. Files for the version and recycle tests are created in
 * folders from MakeTestDir.
 */
#include "base/basics_system.h"
#include "platform/vcl/streams.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

// The checksum adds whole 32-bit words: 0xFFFFFFFF + 2 wraps to 1, and the single trailing byte is
// not added.
TEST(BasicsSystemTest, StreamCheckSumWrapsAndIgnoresTrailingBytes)
{
    TMemoryStream stream;
    EXPECT_EQ(StreamCheckSum(stream), 0);
    stream.WriteNumber<uint32_t>(0xFFFFFFFF);
    stream.WriteNumber<uint32_t>(2);
    stream.WriteNumber<uint8_t>(0x7F);  // ignored
    EXPECT_EQ(StreamCheckSum(stream), 1);
    // After the checksum the position is 9, the end of the written data.
    EXPECT_EQ(stream.Position(), 9);
    TMemoryStream bytes;
    bytes.WriteBytes(QByteArray("\x01\x02\x03\x04", 4));
    // Words are read low byte first, so the bytes 01 02 03 04 give 0x04030201.
    EXPECT_EQ(StreamCheckSum(bytes), 0x04030201);
}

TEST(BasicsSystemTest, MemoryFigures)
{
    // Only bounds and ordering are checked: entry 0 lies within 0..100, entry 2 never exceeds
    // entry 1, entry 3 is at least entry 1, entry 4 never exceeds entry 3, and entry 6 stays below
    // the fixed entry 5.
    TMemoryStatusMB status{};
    GetMemoryStatusMB(status);
    EXPECT_GE(status[0], 0);
    EXPECT_LE(status[0], 100);
    EXPECT_GT(status[1], 0);
    EXPECT_LE(status[2], status[1]);
    EXPECT_GE(status[3], status[1]);
    EXPECT_LE(status[4], status[3]);
    EXPECT_EQ(status[5], 128 * 1024 * 1024);
    EXPECT_LT(status[6], status[5]);
    EXPECT_GT(GetFreeMemoryMB(), 0);
}

TEST(BasicsSystemTest, FileVersions)
{
    int32_t major = 9, minor = 9, release = 9, build = 9;
    // A missing path returns 2 and zeroes all four outputs, which start at 9 so that the reset
    // shows.
    EXPECT_EQ(GetFileVersion(QStringLiteral("/gibt/es/nicht"), major, minor, release, build), 2);
    EXPECT_EQ(major + minor + release + build, 0);
    const QString other = zk::testing::MakeTestDir(QStringLiteral("version")) + QStringLiteral("/x.bin");
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // An empty file with no version data gives its own nonzero code.
    EXPECT_EQ(GetFileVersion(other, major, minor, release, build), 1813);
    // The running test program itself returns 0 with major 6 and minor 4.
    EXPECT_EQ(GetFileVersion(QCoreApplication::applicationFilePath(), major, minor, release, build), 0);
    EXPECT_EQ(major, 6);
    EXPECT_EQ(minor, 4);
}

TEST(BasicsSystemTest, RecycleBin)
{
    const QString name = zk::testing::MakeTestDir(QStringLiteral("papierkorb")) + QStringLiteral("/alt.zkl");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Success is reported as true, and the file is gone from its folder.
    EXPECT_TRUE(DeleteToRecycleBin(name));
    EXPECT_FALSE(QFile::exists(name));
}

TEST(BasicsSystemTest, WebAddressesKeepTheirSchemeAndOnlyWebAndMailAreOpened)
{
    // Addresses without a scheme get https, an upper-case scheme is lowercased and surrounding
    // blanks are trimmed. Schemes other than http, https and mailto, a scheme with nothing after
    // it and the empty string all yield an empty URL.
    const struct {
        const char* Given;
        const char* Opened;  // empty: refused
    } cases[] = {
        {"https://www.example.de/pfad?a=1", "https://www.example.de/pfad?a=1"},
        {"HTTPS://www.example.de", "https://www.example.de"},
        {"http://www.example.de", "http://www.example.de"},
        {"www.example.de/info", "https://www.example.de/info"},
        {"  example.de  ", "https://example.de"},
        {"mailto:post@example.de", "mailto:post@example.de"},
        {"file:///etc/passwd", ""},
        {"ftp://example.de", ""},
        {"javascript:alert(1)", ""},
        {"smb://server/freigabe", ""},
        {"https://", ""},
        {"mailto:", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QUrl url = WebAddress(QString::fromUtf8(c.Given));
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromUtf8(c.Opened)) << c.Given;
    }
    // OpenURL returns false for an address whose scheme is refused.
    EXPECT_FALSE(OpenURL(QStringLiteral("file:///etc/passwd")));
}
