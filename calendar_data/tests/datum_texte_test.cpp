/*
 * Tests the text forms of dates: month numbers and names, month and weekday names in one or
 * several languages spread over lines, day and week texts, and Roman numerals. Info builds a
 * TSprachenInfo from a list of language codes, a line count and an optional stated count that may
 * differ from the list, and Zeilen joins the expected lines with the separator the texts use.
 * Going by the expected texts, code 2 gives German, 3 English, 4 French, 5 Italian and 6 Spanish
 * names.
 */
#include "calendar_data/datum_texte.h"

#include <gtest/gtest.h>

namespace {

TSprachenInfo Info(std::initializer_list<uint8_t> sprachen, int zeilen, int anzahl = -1)
{
    TSprachenInfo info;
    // Zeroes the unused slots, and the tests rely on that because entries 0 and 1 are skipped.
    info.siSprache.fill(0);
    int i = 0;
    for (uint8_t s : sprachen)
        info.siSprache[i++] = s;
    // A negative anzahl means the length of the list. A stated count lets tests ask for more or
    // fewer languages than are given.
    info.siSprachen = anzahl >= 0 ? anzahl : static_cast<int>(sprachen.size());
    info.siZeilen = zeilen;
    return info;
}

QString Zeilen(std::initializer_list<const char*> zeilen)
{
    QStringList liste;
    for (const char* z : zeilen)
        liste << QString::fromUtf8(z);
    // Lines are separated by "\n\r", in that order.
    return liste.join(QStringLiteral("\n\r"));
}

TEST(DatumTexte, MonthNumberFormats)
{
    // Months above 12 wrap around: 14 gives 2, 25 gives 1 and 24 gives 12. The P forms add a
    // point, and the 0 forms pad to two digits.
    const struct {
        int Monat;
        TMonatFormat Format;
        const char* Text;
    } faelle[] = {
        {3, mfZahl, "3"},    {3, mfZahlP, "3."},   {3, mfZahl0, "03"}, {3, mfZahl0P, "03."},
        {3, mfRoem, "III"},  {3, mfRoemP, "III."}, {14, mfZahl0P, "02."}, {14, mfRoemP, "II."},
        {12, mfRoem, "XII"}, {25, mfZahl, "1"},    {24, mfZahlP, "12."},
    };
    // The number forms ignore languages and lines.
    const TSprachenInfo viele = Info({3, 4, 5}, 2);
    for (const auto& f : faelle) {
        EXPECT_EQ(MonatsText(f.Monat, StandardSprachenInfo, f.Format, mnKomplett, false),
                  QString::fromUtf8(f.Text))
            << f.Monat << ' ' << int(f.Format);
        // The language list, line count, name length and upper case make no difference to the
        // number forms.
        EXPECT_EQ(MonatsText(f.Monat, viele, f.Format, mnKurz1, true), QString::fromUtf8(f.Text));
    }
}

TEST(DatumTexte, MonthNamesInOneAndSeveralLanguages)
{
    EXPECT_EQ(MonatsText(3, StandardSprachenInfo, mfName, mnKomplett, false),
              QString::fromUtf8("März"));
    EXPECT_EQ(MonatsText(3, StandardSprachenInfo, mfName, mnKomplett, true),
              QString::fromUtf8("MÄRZ"));
    // Month 13 wraps to January for names too.
    EXPECT_EQ(MonatsText(13, StandardSprachenInfo, mfName, mnKomplett, false),
              QStringLiteral("Januar"));

    // On one line the languages are joined by "/". With two lines each language gets its own line.
    EXPECT_EQ(MonatsText(1, Info({2, 3}, 1), mfName, mnKurz3, false), QStringLiteral("Jan/Jan"));
    EXPECT_EQ(MonatsText(1, Info({2, 3}, 2), mfName, mnKurz3, false), Zeilen({"Jan", "Jan"}));
    TSprachenInfo mitTrenner = Info({2, 4}, 1);
    // siTrenner replaces the "/" separator, and upper case also covers accented letters such as É.
    mitTrenner.siTrenner = QStringLiteral(" - ");
    EXPECT_EQ(MonatsText(2, mitTrenner, mfName, mnKomplett, true),
              QString::fromUtf8("FEBRUAR - FÉVRIER"));
}

TEST(DatumTexte, FiveLanguagesOnThreeLines)
{
    const TSprachenInfo info = Info({2, 3, 4, 5, 6}, 3);
    // Month and weekday texts spread the five languages differently over three lines, 3/1/1
    // against 2/2/1, so the split is not a fixed number of languages per line.
    EXPECT_EQ(MonatsText(1, info, mfName, mnKomplett, false),
              Zeilen({"Januar/January/Janvier", "Gennaio", "Enero"}));
    EXPECT_EQ(WochentagsText(0, info, tnKomplett, false),
              Zeilen({"Montag/Monday", "Lundi/Lunedì", "Lunes"}));
}

TEST(DatumTexte, OneLanguageOnTwoLinesEndsWithAnEmptyLine)
{
    const TSprachenInfo info = Info({2}, 2);
    // With one language the second line stays empty, so the text ends in the separator.
    EXPECT_EQ(MonatsText(5, info, mfName, mnKomplett, false), QStringLiteral("Mai\n\r"));
    EXPECT_EQ(WochentagsText(4, info, tnKomplett, false), QStringLiteral("Freitag\n\r"));
}

// Info({0, 1, 3, 0, 2}, 1, 2) gives English before German because 3 comes first in the list. The
// stated count of 2 is reached after the two valid entries.
TEST(DatumTexte, EntriesBelowTwoAreSkippedAndTheScanStopsAtEight)
{
    // Entries 0 and 1 are passed over without counting.
    EXPECT_EQ(MonatsText(1, Info({0, 1, 3, 0, 2}, 1, 2), mfName, mnKomplett, false),
              QStringLiteral("January/Januar"));
    // Asked for more than there are: only the languages found are written.
    EXPECT_EQ(WochentagsText(6, Info({0, 0, 0, 0, 0, 0, 0, 3}, 1, 8), tnKomplett, false),
              QStringLiteral("Sunday"));
    // Weekday text of a language without weekday names stays empty.
    EXPECT_EQ(WochentagsText(0, Info({36, 2}, 1), tnKomplett, false), QStringLiteral("/Montag"));
    // No lines at all count as one.
    EXPECT_EQ(MonatsText(1, Info({2}, 0), mfName, mnKomplett, false), QStringLiteral("Januar"));
}

TEST(DatumTexte, WeekdayTexts)
{
    // The two-letter short form is upper-cased too, for each language.
    EXPECT_EQ(WochentagsText(2, Info({2, 3}, 1), tnKurz2, true), QStringLiteral("MI/WE"));
    EXPECT_EQ(WochentagnameDeutsch(5, false), QStringLiteral("Samstag"));
    EXPECT_EQ(WochentagnameDeutsch(5, true), QStringLiteral("SAMSTAG"));
    // WochentagnameStandard gives German names here as well.
    EXPECT_EQ(WochentagnameStandard(6, false), QStringLiteral("Sonntag"));
    EXPECT_EQ(WochentagnameStandard(0, true), QStringLiteral("MONTAG"));
}

TEST(DatumTexte, GermanMonthNameAndMonthNumberText)
{
    EXPECT_EQ(MonatsnameDeutsch(12, false), QStringLiteral("Dezember"));
    EXPECT_EQ(MonatsnameDeutsch(12, true), QStringLiteral("DEZEMBER"));
    EXPECT_EQ(MonatsNummerText(4, 0), QStringLiteral("4."));
    EXPECT_EQ(MonatsNummerText(4, 1), QStringLiteral("04."));
    EXPECT_EQ(MonatsNummerText(4, 2), QStringLiteral("IV."));
    // Style 7 is unknown and gives the plain "4." form, the same as style 0.
    EXPECT_EQ(MonatsNummerText(4, 7), QStringLiteral("4."));
}

TEST(DatumTexte, DayTexts)
{
    EXPECT_EQ(TagText(7, tfZahl), QStringLiteral("7"));
    EXPECT_EQ(TagText(7, tfZahl0), QStringLiteral("07"));
    EXPECT_EQ(TagText(31, tfZahlR), QStringLiteral("XXXI"));
    EXPECT_EQ(TagText(19, tfZahlR), QStringLiteral("XIX"));
    EXPECT_EQ(TagTextGeprueft(0, tfZahl), QStringLiteral("??"));
    EXPECT_EQ(TagTextGeprueft(32, tfZahlR), QStringLiteral("??"));
    EXPECT_EQ(TagTextGeprueft(31, tfZahl0), QStringLiteral("31"));
    EXPECT_EQ(TagTextGeprueft(1, tfZahl0), QStringLiteral("01"));

    // The third argument adds the month, and the fourth pads both parts to two digits.
    EXPECT_EQ(TagMonatText(5, 3, true, false), QStringLiteral("5.3."));
    EXPECT_EQ(TagMonatText(5, 3, true, true), QStringLiteral("05.03."));
    EXPECT_EQ(TagMonatText(5, 3, false, false), QStringLiteral("5."));
    EXPECT_EQ(TagMonatText(5, 3, false, true), QStringLiteral("05."));
    // TTMMText always pads.
    EXPECT_EQ(TTMMText(5, 3), QStringLiteral("05.03."));
    EXPECT_EQ(TTMMText(24, 12), QStringLiteral("24.12."));
}

TEST(DatumTexte, WeekTexts)
{
    // 1 February 2024 is in week 5.
    const char* const erwartet[] = {"5",        "05",        "KW 5",  "KW 05",
                                    "5. Woche", "05. Woche", "5. KW", "05. KW"};
    // Format values 0 to 7 run through the expected texts in order: plain, padded, with a prefix,
    // with a suffix, each unpadded and padded.
    for (int format = 0; format < 8; ++format)
        EXPECT_EQ(KWText(1, 2, 2024, static_cast<TKWFormat>(format)),
                  QString::fromUtf8(erwartet[format]))
            << format;
    // 29 December 2014 belongs to week 1, and 1 January 2016 to week 53.
    EXPECT_EQ(KWText(29, 12, 2014, kwfKW0), QStringLiteral("KW 01"));
    EXPECT_EQ(KWText(1, 1, 2016, kwfZahlKW), QStringLiteral("53. KW"));
    EXPECT_EQ(KWText(1, 2, 2024, static_cast<TKWFormat>(8)), QStringLiteral("??"));
}

TEST(DatumTexte, RomanNumerals)
{
    // Zero and negative numbers give an empty text. The subtractive pairs IV, IX, XL and XC are
    // all covered.
    const struct {
        int Zahl;
        const char* Text;
    } faelle[] = {
        {0, ""},     {1, "I"},     {4, "IV"},      {9, "IX"},     {14, "XIV"},  {40, "XL"},
        {44, "XLIV"}, {49, "XLIX"}, {88, "LXXXVIII"}, {90, "XC"}, {99, "XCIX"}, {100, "C"},
        {-3, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RoemischeZahl(f.Zahl), QString::fromLatin1(f.Text)) << f.Zahl;

    EXPECT_EQ(JahrRoemisch(2000), QStringLiteral("MM"));
    EXPECT_EQ(JahrRoemisch(2024), QStringLiteral("MMXXIV"));
    EXPECT_EQ(JahrRoemisch(2099), QStringLiteral("MMXCIX"));
    EXPECT_EQ(JahrRoemisch(2100), QStringLiteral("MMC"));
    // Every year from 2000 to 2100 is MM followed by the numeral of the remainder.
    for (int jahr = 2000; jahr <= 2100; ++jahr)
        EXPECT_EQ(JahrRoemisch(jahr), QStringLiteral("MM") + RoemischeZahl(jahr - 2000));
}

}  // namespace
