/*
 * Checks place lines and place files. LeseOrtsZeile splits a line made of a name, latitude and
 * longitude in degrees and minutes, a direction letter and a signed offset into a TOrtsLage, and
 * OrtsZeile formats one back. TOrteDatei reads and writes whole files, keeps their text encoding,
 * and reports files that are too large or missing.
 */
#include "calendar_data/orte_datei.h"

#include "calendar_data/tests/kalender_test_hilfen.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(OrteDateiTest, LinesReadFieldByFieldAndWriteBackUnchanged)
{
    struct Case {
        const char* Zeile;
        TOrtsLage Lage;
        const char* Geschrieben;  // null: the line itself
    };
    // The flag after the latitude is true for W and false for Ö. A missing or unreadable number
    // reads as 0 and an unknown letter as Ö. Writing pads each number to two digits, so
    // A=1x,20|09,29Q-0 keeps only 20 and 09,29.
    const Case cases[] = {
        {"Kassel=51,19|09,29Ö+00", {"Kassel", 51, 19, false, 9, 29, 0}, nullptr},
        {"Lissabon=38,43|09,08W-02", {"Lissabon", 38, 43, true, 9, 8, -2}, nullptr},
        {"Kiruna=67,51|20,13Ö+03", {"Kiruna", 67, 51, false, 20, 13, 3}, nullptr},
        {"X=5", {"X", 0, 0, false, 0, 0, 0}, "X=00,00|00,00Ö+00"},
        {"Y", {"Y", 0, 0, false, 0, 0, 0}, "Y=00,00|00,00Ö+00"},
        {"A=1x,20|09,29Q-0", {"A", 0, 20, false, 9, 29, 0}, "A=00,20|09,29Ö+00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zeile);
        const QString zeile = QString::fromUtf8(c.Zeile);
        EXPECT_EQ(LeseOrtsZeile(zeile), c.Lage);
        EXPECT_EQ(OrtsZeile(LeseOrtsZeile(zeile)), c.Geschrieben ? QString::fromUtf8(c.Geschrieben) : zeile);
    }
}

// The encoding read is the encoding written, as long as the text fits it.
TEST(OrteDateiTest, FilesKeepTheirEncodingAndTooLargeOnesAreNotRead)
{
    kalender_test::TDatenOrdner ordner(QStringLiteral("orte_datei"));
    const QString pfad = TOrteDatei::Pfad();
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QStringList Dazu;
        QByteArray Erwartet;
    };
    // Latin-1 bytes come back unchanged, with their CRLF. Adding a Polish line that Latin-1 cannot
    // hold turns the whole file into UTF-8 with a BOM and CRLF line ends. UTF-16LE with a BOM
    // stays UTF-16, and its unterminated line gains a CRLF.
    const Case cases[] = {
        {"ANSI", QByteArray("M\xFC" "nchen=48,08|11,35\xD6+00\r\n"), {}, QByteArray("M\xFC" "nchen=48,08|11,35\xD6+00\r\n")},
        {"ANSI with a character it lacks", QByteArray("Kiel=54,19|10,08\xD6+00\n"), {QString::fromUtf8("Łódź=51,46|19,27Ö+00")},
         QByteArray("\xEF\xBB\xBFKiel=54,19|10,08\xC3\x96+00\r\n\xC5\x81\xC3\xB3\x64\xC5\xBA=51,46|19,27\xC3\x96+00\r\n")},
        {"UTF-16", QByteArray("\xFF\xFEK\0=\0", 6), {}, QByteArray("\xFF\xFEK\0=\0\r\0\n\0", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        zk::testing::WriteFileBytes(pfad, c.Bytes);
        TOrteDatei datei;
        QStringList zeilen;
        ASSERT_EQ(datei.Lesen(pfad, zeilen), TOrteDatei::TLesen::Gelesen);
        zeilen << c.Dazu;
        datei.Schreiben(pfad, zeilen);
        EXPECT_EQ(kalender_test::LeseDatei(pfad), c.Erwartet);
    }
    // One byte over MaxOrteDateiGroesse makes Lesen return ZuGross and empty the list it was
    // given, which held alt. A path that does not exist gives Fehlt.
    zk::testing::WriteFileBytes(pfad, QByteArray(MaxOrteDateiGroesse + 1, 'x'));
    TOrteDatei datei;
    QStringList zeilen{QStringLiteral("alt")};
    EXPECT_EQ(datei.Lesen(pfad, zeilen), TOrteDatei::TLesen::ZuGross);
    EXPECT_TRUE(zeilen.isEmpty());
    EXPECT_EQ(datei.Lesen(pfad + QStringLiteral(".fehlt"), zeilen), TOrteDatei::TLesen::Fehlt);
}

}  // namespace
