/*
 * Checks the place used for sun and moon times: the default place, sunrise and sunset texts, the
 * shift by Offset, polar day and night, invalid or early dates, the summer-time switch in UT, and
 * the binary record of a place. The place lives in the globals OrtName, Laenge, Breite and Offset.
 * OrtslageTest therefore resets them with SetzeStandardOrtslage before and after each test.
 * Geschrieben and Lies run the record through a memory stream with TWriter and TReader.
 */
#include "calendar_data/ortslage.h"

#include "base/filer.h"
#include "calendar_data/mondphasen.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TDateTime Zeitpunkt(int j, int m, int d, int h = 0, int n = 0)
{
    // Adds the whole days of the date and the day fraction of the hour and minute into one
    // TDateTime.
    return EncodeDate(j, m, d) + EncodeTime(h, n, 0, 0);
}

// Each value is cut to one byte, so 0xC0 and -64 give the same byte.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

QByteArray Geschrieben()
{
    // The writer lives in its own scope, so it is gone and has passed on what it wrote before the
    // stream's bytes are taken.
    TMemoryStream stream;
    {
        TWriter writer(stream);
        SchreibeOrtslage(writer);
    }
    return stream.Bytes();
}

void Lies(const QByteArray& bytes)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.constData(), bytes.size());
    // The stream is rewound after writing so the reader starts at the first byte.
    stream.SetPosition(0);
    TReader reader(stream);
    LeseOrtslage(reader);
}

// Puts a place in force for one test and restores the default place.
class OrtslageTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeStandardOrtslage(); }
    void TearDown() override { SetzeStandardOrtslage(); }
};

}  // namespace

TEST_F(OrtslageTest, DefaultPlaceIsKassel)
{
    EXPECT_EQ(OrtName, QStringLiteral("Kassel"));
    // -9.483 and 51.317 are 9°29' and 51°19' in decimal degrees. Kassel's longitude is held with a
    // negative sign.
    EXPECT_DOUBLE_EQ(Laenge, -9.483);
    EXPECT_DOUBLE_EQ(Breite, 51.317);
    EXPECT_DOUBLE_EQ(Offset, 0);
}

TEST_F(OrtslageTest, SunTimesOfKassel)
{
    EXPECT_EQ(SonnenAufUntergangText(21, 6, 2024), QStringLiteral("S: 05:05 - 21:42"));
    EXPECT_EQ(SonnenAufUntergangText(21, 12, 2024), QStringLiteral("S: 08:24 - 16:16"));
}

TEST_F(OrtslageTest, OffsetShiftsTheShownTimes)
{
    // An offset of -1.5 hours moves both times 90 minutes earlier: 05:05 becomes 03:35 and 21:42
    // becomes 20:12.
    Offset = -1.5;
    EXPECT_EQ(SonnenAufUntergangText(21, 6, 2024), QStringLiteral("S: 03:35 - 20:12"));
    // An offset that is no time of day shows no times.
    Offset = 1e300;
    EXPECT_EQ(SonnenAufUntergangText(21, 6, 2024), QStringLiteral("S: --:-- - --:--"));
}

TEST_F(OrtslageTest, NoSunriseOrSunsetInPolarDay)
{
    // At latitude 70 the sun neither sets at midsummer nor rises at midwinter, so both texts show
    // dashes.
    Breite = 70;
    Laenge = -20;
    EXPECT_EQ(SonnenAufUntergangText(21, 6, 2024), QStringLiteral("S: --:-- - --:--"));
    EXPECT_EQ(SonnenAufUntergangText(21, 12, 2024), QStringLiteral("S: --:-- - --:--"));
}

TEST_F(OrtslageTest, DatesBeforeTheGregorianReformShowNoTimes)
{
    EXPECT_EQ(SonnenAufUntergangText(1, 6, 1500), QStringLiteral("S: --:-- - --:--"));
    EXPECT_EQ(MondAufUntergangText(1, 6, 1500), QStringLiteral("M: --:-- - --:--"));
    // 30 February is no date and gives the same dashes.
    EXPECT_EQ(SonnenAufUntergangText(30, 2, 2024), QStringLiteral("S: --:-- - --:--"));
}

TEST(IstSommerzeit, SwitchesAtOneOClockUniversalTime)
{
    struct Fall {
        TDateTime UT;
        bool erwartet;
    };
    // The flag is judged in UT. It turns on at 01:00 UT on 31 March 2024 and off at 01:00 UT on 27
    // October 2024. In 1995, summer time ended on 24 September.
    const Fall faelle[] = {
        {Zeitpunkt(2024, 3, 31, 0, 59), false}, {Zeitpunkt(2024, 3, 31, 1, 0), true},
        {Zeitpunkt(2024, 6, 21, 12), true},     {Zeitpunkt(2024, 10, 27, 0, 59), true},
        {Zeitpunkt(2024, 10, 27, 1, 0), false}, {Zeitpunkt(2024, 12, 21, 12), false},
        {Zeitpunkt(1995, 9, 24, 0, 30), true},  {Zeitpunkt(1995, 9, 24, 1, 30), false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(IstSommerzeit(f.UT), f.erwartet) << f.UT;
}

TEST_F(OrtslageTest, SummerTimeBeginsOnTheStartSunday)
{
    // Sunrise in Kassel on Sunday 31 March 2024 is at 04:59 UT, after the switch.
    EXPECT_EQ(SonnenAufUntergangText(30, 3, 2024), QStringLiteral("S: 06:01 - 18:52"));
    EXPECT_EQ(SonnenAufUntergangText(31, 3, 2024), QStringLiteral("S: 06:59 - 19:54"));
    // And it is over on the end Sunday.
    EXPECT_EQ(SonnenAufUntergangText(26, 10, 2024), QStringLiteral("S: 08:05 - 18:05"));
    EXPECT_EQ(SonnenAufUntergangText(27, 10, 2024), QStringLiteral("S: 07:07 - 17:04"));
}

TEST(Mondstuff, StartAndShutdown)
{
    // OrtName is cleared first, so finding Kassel afterwards shows that InitMondstuff set the
    // default place. DoneMondstuff must empty both the phase table and the name.
    OrtName.clear();
    InitMondstuff();
    EXPECT_EQ(OrtName, QStringLiteral("Kassel"));
    EXPECT_FALSE(MondphasenTabelle.empty());
    DoneMondstuff();
    EXPECT_TRUE(MondphasenTabelle.empty());
    EXPECT_TRUE(OrtName.isEmpty());
    // This test has no fixture, so it puts the default place back itself.
    SetzeStandardOrtslage();
}

// String, then longitude, latitude and offset as 10-byte extended floats.
const QByteArray OrtFixture = Bytes({
    0x06, 6, 'G', 'o', 't', 'h', 'a', ' ',                        // vaString "Gotha "
    0x05, 0, 0, 0, 0, 0, 0, 0, 0x98, 0x02, 0xC0,                  // -9.5
    0x05, 0, 0, 0, 0, 0, 0, 0, 0xCD, 0x04, 0x40,                  // 51.25
    0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F,                  // 1
});

TEST_F(OrtslageTest, RecordBytes)
{
    OrtName = QStringLiteral("Gotha ");
    Laenge = -9.5;
    Breite = 51.25;
    Offset = 1;
    EXPECT_EQ(Geschrieben(), OrtFixture);

    SetzeStandardOrtslage();
    Lies(OrtFixture);
    EXPECT_EQ(OrtName, QStringLiteral("Gotha "));
    EXPECT_DOUBLE_EQ(Laenge, -9.5);
    EXPECT_DOUBLE_EQ(Breite, 51.25);
    EXPECT_DOUBLE_EQ(Offset, 1);
}

TEST_F(OrtslageTest, RecordRoundTrip)
{
    OrtName = QStringLiteral("Görlitz");
    Laenge = -14.987;
    Breite = 51.153;
    Offset = -0.25;
    // The values pass through the 10-byte format and must match within EXPECT_DOUBLE_EQ's
    // tolerance. The name checks that non-ASCII text survives the round trip.
    const QByteArray bytes = Geschrieben();
    SetzeStandardOrtslage();
    Lies(bytes);
    EXPECT_EQ(OrtName, QStringLiteral("Görlitz"));
    EXPECT_DOUBLE_EQ(Laenge, -14.987);
    EXPECT_DOUBLE_EQ(Breite, 51.153);
    EXPECT_DOUBLE_EQ(Offset, -0.25);
}

TEST_F(OrtslageTest, BadRecordKeepsThePlace)
{
    QByteArray unsinn = OrtFixture;
    // Byte 18 holds the sign and high exponent byte of the longitude. Byte 28 is the low exponent
    // byte of the latitude.
    unsinn[18] = static_cast<char>(0x7F);  // longitude beyond any double: infinity
    QByteArray keinBreite = OrtFixture;
    keinBreite[28] = static_cast<char>(0x24);  // latitude 51.25 * 2^32
    // The three cases are a record one byte short, an infinite longitude and an out-of-range
    // latitude. Each must raise EReadError and leave all four values at the default, including the
    // name read before the bad number.
    const QByteArray faelle[] = {OrtFixture.left(OrtFixture.size() - 1), unsinn, keinBreite};
    for (const QByteArray& bytes : faelle) {
        SetzeStandardOrtslage();
        EXPECT_THROW(Lies(bytes), EReadError);
        EXPECT_EQ(OrtName, QStringLiteral("Kassel"));
        EXPECT_DOUBLE_EQ(Laenge, -9.483);
        EXPECT_DOUBLE_EQ(Breite, 51.317);
        EXPECT_DOUBLE_EQ(Offset, 0);
    }
}
