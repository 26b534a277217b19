/*
 * Tests the language tables for month and weekday names. They check the language names by number
 * and which languages have month or weekday rows according to two 64-bit masks. Selected rows are
 * compared letter for letter, short forms are checked as cuts of the full names, and requests out
 * of range must give empty names. The sorted selection lists built from a mask are checked too.
 * Monate and Wochentage collect a language's twelve or seven full names in order, and Liste splits
 * a comma-separated string of expected names.
 */
#include "calendar_data/sprachen.h"

#include "platform/vcl/text_compare.h"

#include <gtest/gtest.h>

#include <QSet>

#include <bit>

namespace {

QStringList Monate(int sprache)
{
    QStringList namen;
    for (int m = 1; m <= 12; ++m)
        namen << MonatsnameSprache(sprache, mnKomplett, m);
    return namen;
}

QStringList Wochentage(int sprache)
{
    QStringList namen;
    // Weekdays are asked for by 0 to 6; the rows below show Monday first.
    for (int t = 0; t <= 6; ++t)
        namen << WochentagnameSprache(sprache, tnKomplett, t);
    return namen;
}

QStringList Liste(const char* namen)
{
    // Splitting keeps spaces, so the expected rows are written without any after the commas.
    return QString::fromUtf8(namen).split(QLatin1Char(','));
}

TEST(Sprachen, LanguageNames)
{
    // Numbers 0 and 1 are the choices none and as default, real languages start at 2, and 43 or a
    // negative number gives an empty name.
    EXPECT_EQ(SprachName(0), QString::fromUtf8("<Keine ausgewählt>"));
    EXPECT_EQ(SprachName(1), QStringLiteral("(wie Grundeinstellung)"));
    EXPECT_EQ(SprachName(2), QStringLiteral("Deutsch"));
    EXPECT_EQ(SprachName(7), QStringLiteral("Portugisisch"));
    EXPECT_EQ(SprachName(36), QString::fromUtf8("Österreichisch"));
    EXPECT_EQ(SprachName(37), QStringLiteral("Sindarin (Feensprache)"));
    EXPECT_EQ(SprachName(42), QStringLiteral("Keltisch"));
    EXPECT_TRUE(SprachName(43).isEmpty());
    EXPECT_TRUE(SprachName(-1).isEmpty());
}

TEST(Sprachen, TablesCoverExactlyTheLanguagesOfTheMasks)
{
    // For every bit of both masks, a language has non-empty names exactly when its bit is set.
    // Those names must all differ: 12 distinct months and 7 distinct weekdays.
    for (int n = 0; n < 64; ++n) {
        const bool monate = MonatsSprachenMaske & (uint64_t{1} << n);
        const bool wochentage = WochentagSprachenMaske & (uint64_t{1} << n);
        for (const QString& name : Monate(n))
            EXPECT_EQ(!name.isEmpty(), monate) << "month names of language " << n;
        for (const QString& name : Wochentage(n))
            EXPECT_EQ(!name.isEmpty(), wochentage) << "weekday names of language " << n;
        if (monate) {
            const QStringList namen = Monate(n);
            EXPECT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), 12) << n;
        }
        if (wochentage) {
            const QStringList namen = Wochentage(n);
            EXPECT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), 7) << n;
        }
    }
    // 36 languages have month names and 40 have weekday names; 33, 34, 35, 39 and 40 lack months
    // and 36 lacks weekdays.
    EXPECT_EQ(std::popcount(MonatsSprachenMaske), 36);
    EXPECT_EQ(std::popcount(WochentagSprachenMaske), 40);
    for (int n : {33, 34, 35, 39, 40})
        EXPECT_FALSE(MonatsSprachenMaske & (uint64_t{1} << n)) << n;
    EXPECT_FALSE(WochentagSprachenMaske & (uint64_t{1} << 36));
}

TEST(Sprachen, RowsGivenLetterForLetter)
{
    const struct {
        int Sprache;
        const char* Namen;
    } monate[] = {
        {2, "Januar,Februar,März,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember"},
        {3, "January,February,March,April,May,June,July,August,September,October,November,"
            "December"},
        {16, "Hartung,Hornung,Lenzing,Ostermond,Wonnemond,Brachmond,Heuert,Ernting,Scheiding,"
             "Gilbhard,Nebelung,Christmond"},
        {36, "Jänner,Feber,März,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember"},
        {41, "Januar,Hornig,März,April,Mai,Juni,Juli,Auguscht,Septämber,Oktober,Novämber,"
             "Dezämber"},
        {37, "Narwain,Nínui,Gwaeron,Gwirith,Lothron,Norui,Cerveth,Urui,Ivanneth,Narbeleth,Hithui,"
             "Girithon"},
        {42, "Hartmanoth,Siegmanoth,Lenzinmanoth,Ostarmanoth,Winnemanoth,Brachmanoth,"
             "Hauartmanoth,Aranmanoth,Herbistmanoth,Heilagmanoth,Nebuligmanoth,Weihemanoth"},
    };
    // Expected rows are decoded from UTF-8, so umlauts and accents are compared as characters.
    for (const auto& z : monate)
        EXPECT_EQ(Monate(z.Sprache), Liste(z.Namen)) << z.Sprache;

    const struct {
        int Sprache;
        const char* Namen;
    } wochentage[] = {
        {2, "Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag,Sonntag"},
        {3, "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday"},
        {16, "Mondtag,Ziestag,Wodanstag,Donarstag,Frijatag,Laugtag,Sontag"},
        {33, "Mondach,Diensdach,Mettwoch,Dunnersdach,Friedach,Samsdach,Sonndach"},
        {37, "Orithil,Orgaladh,Ormenel,Orbelain,Oraearon,Orgilion,Oranor"},
        {42, "Mano,Zio,Wodan,Tunar,Fria,Loki,Sunna"},
    };
    for (const auto& z : wochentage)
        EXPECT_EQ(Wochentage(z.Sprache), Liste(z.Namen)) << z.Sprache;
}

TEST(Sprachen, ShortFormsCutTheName)
{
    // Short forms take the first three, two or one characters of the full name, so März gives Mär,
    // Mä and M, and weekday 0 of language 42, Mano, gives Man.
    EXPECT_EQ(MonatsnameSprache(2, mnKurz3, 3), QString::fromUtf8("Mär"));
    EXPECT_EQ(MonatsnameSprache(2, mnKurz2, 3), QString::fromUtf8("Mä"));
    EXPECT_EQ(MonatsnameSprache(2, mnKurz1, 3), QStringLiteral("M"));
    EXPECT_EQ(MonatsnameSprache(3, mnKurz3, 5), QStringLiteral("May"));
    EXPECT_EQ(WochentagnameSprache(42, tnKurz3, 1), QStringLiteral("Zio"));
    EXPECT_EQ(WochentagnameSprache(42, tnKurz3, 0), QStringLiteral("Man"));
    EXPECT_EQ(WochentagnameSprache(2, tnKurz2, 6), QStringLiteral("So"));
    EXPECT_EQ(WochentagnameSprache(2, tnKurz1, 6), QStringLiteral("S"));
    // The cut counts characters rather than UTF-8 bytes, so ź stays whole.
    EXPECT_EQ(MonatsnameSprache(13, mnKurz3, 10), QString::fromUtf8("Paź"));
}

TEST(Sprachen, OutOfRangeAsksGiveEmptyNames)
{
    // A language without month names, months 0 and 13, a language past the tables, weekdays 7 and
    // -1, and weekdays of language 36 all give empty strings.
    EXPECT_TRUE(MonatsnameSprache(33, mnKomplett, 1).isEmpty());
    EXPECT_TRUE(MonatsnameSprache(2, mnKomplett, 0).isEmpty());
    EXPECT_TRUE(MonatsnameSprache(2, mnKomplett, 13).isEmpty());
    EXPECT_TRUE(MonatsnameSprache(200, mnKomplett, 1).isEmpty());
    EXPECT_TRUE(WochentagnameSprache(36, tnKomplett, 0).isEmpty());
    EXPECT_TRUE(WochentagnameSprache(2, tnKomplett, 7).isEmpty());
    EXPECT_TRUE(WochentagnameSprache(2, tnKomplett, -1).isEmpty());
}

TEST(Sprachen, ListWithBothChoicesThenSortedNames)
{
    // With both choices the list starts with as default, then none, then the 40 weekday languages
    // sorted by name: 42 entries, each carrying its language number as object.
    const auto liste = SprachenListe(WochentagSprachenMaske, true, true);
    ASSERT_EQ(liste->Count(), 42);
    EXPECT_EQ(liste->Get(0), QStringLiteral("(wie Grundeinstellung)"));
    EXPECT_EQ(SpracheDesObjekts(liste->Objects(0)), 1);
    EXPECT_EQ(liste->Get(1), QString::fromUtf8("<Keine ausgewählt>"));
    EXPECT_EQ(SpracheDesObjekts(liste->Objects(1)), 0);
    EXPECT_EQ(liste->Get(2), QStringLiteral("Allemanisch"));
    EXPECT_EQ(liste->Get(3), QStringLiteral("Bairisch"));
    for (int i = 2; i < liste->Count(); ++i) {
        const int sprache = SpracheDesObjekts(liste->Objects(i));
        EXPECT_EQ(liste->Get(i), SprachName(sprache));
        if (i > 2) {
            // Strictly ascending text comparison also rules out two equal names.
            EXPECT_LT(AnsiCompareText(liste->Get(i - 1), liste->Get(i)), 0);
        }
    }
}

TEST(Sprachen, ListsFollowTheirMasks)
{
    // With only the none choice: 1 + 36 month languages gives 37, and Kölsch is missing since it
    // has no month names.
    const auto nurKeine = SprachenListe(MonatsSprachenMaske, true, false);
    EXPECT_EQ(nurKeine->Count(), 37);
    EXPECT_EQ(SpracheDesObjekts(nurKeine->Objects(0)), 0);
    EXPECT_EQ(nurKeine->IndexOf(QStringLiteral("Kölsch")), -1);

    TStringList strings;
    strings.Add(QStringLiteral("alt"));
    // Filling drops what the list held: alt is gone, 40 weekday languages remain, and
    // Österreichisch is missing since 36 has no weekdays.
    FuelleWochentagSprachen(strings, false, false);
    EXPECT_EQ(strings.Count(), 40);
    EXPECT_EQ(strings.IndexOf(QStringLiteral("alt")), -1);
    EXPECT_EQ(strings.IndexOf(QString::fromUtf8("Österreichisch")), -1);
    // Refilling with months and the as-default choice gives 1 + 36 = 37 entries, now including
    // Österreichisch with number 36.
    FuelleMonatsSprachen(strings, false, true);
    EXPECT_EQ(strings.Count(), 37);
    EXPECT_EQ(SpracheDesObjekts(strings.Objects(strings.IndexOf(QString::fromUtf8("Österreichisch")))),
              36);

    // Only languages 2..42 are listed, whatever bits are set.
    EXPECT_EQ(SprachenListe(~uint64_t{0}, false, false)->Count(), 41);
    // An empty mask gives no entries, a null object maps to -1 and language 43 has no object.
    EXPECT_EQ(SprachenListe(0, false, false)->Count(), 0);
    EXPECT_EQ(SpracheDesObjekts(nullptr), -1);
    EXPECT_EQ(SprachObjekt(43), nullptr);
}

TEST(Sprachen, StandardInfoIsGermanOnOneLine)
{
    // The default shows one language, German (2), on a single line with / between names.
    EXPECT_EQ(StandardSprachenInfo.siSprachen, 1);
    EXPECT_EQ(StandardSprachenInfo.siSprache[0], 2);
    EXPECT_EQ(StandardSprachenInfo.siZeilen, 1);
    EXPECT_EQ(StandardSprachenInfo.siTrenner, QStringLiteral("/"));
}

}  // namespace
