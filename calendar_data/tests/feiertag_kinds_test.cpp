/*
 * Checks the free routines for the built-in kinds of days. FeiertagDatum fills a day and month for
 * a kind and year, and FeiertagName gives a kind's name with or without its ¬ and ¦ marks.
 * FeiertagText chooses between that marked name and a given text, and OhneTrennzeichen strips the
 * marks. The local Datum helper presets both outputs to 77, so a test can tell a kind that writes
 * nothing from one that writes a date.
 */
#include "calendar_data/feiertag_kinds.h"

#include "calendar_data/ostern.h"
#include "platform/vcl/exceptions.h"

#include "calendar_data/tests/tag_monat.h"

#include <gtest/gtest.h>

namespace {

TTagMonat Datum(TFeiertag art, int jahr)
{
    // 77 is no valid day or month, so a result still at 77 shows that FeiertagDatum wrote nothing,
    // as for ftAnwender or a kind number out of range.
    uint16_t tag = 77, monat = 77;
    FeiertagDatum(art, static_cast<uint16_t>(jahr), tag, monat);
    return {tag, monat};
}

TEST(FeiertagKinds, DatesOfTheKinds)
{
    // 2024: Easter 31 March, first Advent 1 December.
    const struct {
        TFeiertag Art;
        int Jahr;
        TTagMonat Erwartet;
    } faelle[] = {
        {ftNeujahr, 2024, {1, 1}},
        {ftWeiberfastnacht, 2024, {8, 2}},
        {ftRosenmontag, 2024, {12, 2}},
        {ftFasching, 2024, {13, 2}},
        {ftAschermittwoch, 2024, {14, 2}},
        {ftPalmsonntag, 2024, {24, 3}},
        {ftGruendonnerstag, 2024, {28, 3}},
        {ftKarfreitag, 2024, {29, 3}},
        {ftOstersonntag, 2024, {31, 3}},
        {ftOstermontag, 2024, {1, 4}},
        {ftMuttertag, 2024, {12, 5}},
        {ftChristiHimmelfahrt, 2024, {9, 5}},
        {ftPfinstsonntag, 2024, {19, 5}},
        {ftPfinstmontag, 2024, {20, 5}},
        {ftFronleichnam, 2024, {30, 5}},
        {ftErntedankfest, 2024, {6, 10}},
        {ftVolkstrauertag, 2024, {17, 11}},
        {ftBussUndBettag, 2024, {20, 11}},
        {ftTotensonntag, 2024, {24, 11}},
        {ftAdvent1, 2024, {1, 12}},
        {ftAdvent2, 2024, {8, 12}},
        {ftAdvent3, 2024, {15, 12}},
        {ftAdvent4, 2024, {22, 12}},
        {ftSommerzeitBeginn, 2024, {31, 3}},
        {ftSommerzeitEnde, 2024, {27, 10}},
        {ftSommerzeitEnde, 1991, {29, 9}},
        {ftCH_AlteFasnacht, 2024, {18, 2}},
        {ftCH_DankBussBet, 2025, {14, 9}},
        {ftCH_DankBussBet, 2024, {15, 9}},
        {ftDK_BussUndBettag, 2024, {26, 4}},
        {ftFR_Nationalfeiertag, 2024, {14, 7}},
        {ftWelfrauentag, 2024, {8, 3}},
        {ftAT_Leopold, 2024, {15, 11}},
        {ftCZ_Holocaust, 2024, {27, 1}},
        {ftCZ_Kriegsveteranen, 2024, {11, 11}},
        {ftMuttertag, 2022, {8, 5}},
        {ftAdvent1, 2017, {3, 12}},
        {ftAdvent4, 2017, {24, 12}},
    };
    // Kind number and year go into the failure message because the rows have no names. In 2017, 24
    // December is a Sunday, so the fourth Advent falls on the 24th and the first on 3 December.
    for (const auto& f : faelle)
        EXPECT_EQ(Datum(f.Art, f.Jahr), f.Erwartet) << int(f.Art) << ' ' << f.Jahr;
}

TEST(FeiertagKinds, EveryKindHasADateAndAName)
{
    // A range check in 2030 runs for every kind number from 1 up to, but not including,
    // FeiertagAnzahl. A new kind without a date or name rule fails here even without a row in the
    // table above.
    for (int art = 1; art < FeiertagAnzahl; ++art) {
        const TTagMonat d = Datum(static_cast<TFeiertag>(art), 2030);
        EXPECT_TRUE(d.Monat >= 1 && d.Monat <= 12 && d.Tag >= 1 && d.Tag <= 31) << art;
        EXPECT_FALSE(FeiertagName(static_cast<TFeiertag>(art), false).isEmpty()) << art;
    }
}

TEST(FeiertagKinds, UserKindAndNoKindLeaveResultsUntouched)
{
    // Kinds with no rule, ftAnwender as well as 100 and 255, leave both outputs untouched and have
    // empty names.
    EXPECT_EQ(Datum(ftAnwender, 2024), (TTagMonat{77, 77}));
    EXPECT_EQ(Datum(static_cast<TFeiertag>(100), 2024), (TTagMonat{77, 77}));
    EXPECT_EQ(Datum(static_cast<TFeiertag>(255), 2024), (TTagMonat{77, 77}));
    EXPECT_TRUE(FeiertagName(ftAnwender, false).isEmpty());
    EXPECT_TRUE(FeiertagName(static_cast<TFeiertag>(100), true).isEmpty());
}

TEST(FeiertagKinds, MovableKindsRaiseOutsideTheEasterYearsFixedOnesNot)
{
    uint16_t tag = 0, monat = 0;
    // 2499 and 325 are refused for Pentecost Monday and Good Friday. The first Advent in 2499 and
    // the fixed Christmas Day, even in year 0, are computed, so only kinds that need Easter throw
    // here.
    EXPECT_THROW(FeiertagDatum(ftPfinstmontag, 2499, tag, monat), EConvertError);
    EXPECT_THROW(FeiertagDatum(ftKarfreitag, 325, tag, monat), EConvertError);
    EXPECT_NO_THROW(FeiertagDatum(ftAdvent1, 2499, tag, monat));
    EXPECT_NO_THROW(FeiertagDatum(ftWeihnachtstag1, 0, tag, monat));
    EXPECT_EQ((TTagMonat{tag, monat}), (TTagMonat{25, 12}));
}

TEST(FeiertagKinds, NamesWithAndWithoutMarks)
{
    // With false the name keeps its ¬ and ¦ marks, and with true they are removed. The Danish
    // Store Bededag kind gives the same name as the German Buß- und Bettag.
    EXPECT_EQ(FeiertagName(ftOstersonntag, false), QString::fromUtf8("Os¬ter¦¬sonn¬tag"));
    EXPECT_EQ(FeiertagName(ftOstersonntag, true), QStringLiteral("Ostersonntag"));
    EXPECT_EQ(FeiertagName(ftDreiKoenige, true), QString::fromUtf8("Hl. 3 Könige"));
    EXPECT_EQ(FeiertagName(ftDK_BussUndBettag, false), FeiertagName(ftBussUndBettag, false));
    EXPECT_EQ(FeiertagName(ftCZ_Kriegsveteranen, true),
              QStringLiteral("Tag der Kriegsveteranen"));
    EXPECT_EQ(FeiertagName(ftFR_Nationalfeiertag, true),
              QStringLiteral("Franz. Nationalfeiertag"));
}

TEST(FeiertagKinds, TextShowsTheMarkedNameOnlyForAnUnchangedName)
{
    const QString marked = QString::fromUtf8("Os¬ter¦¬sonn¬tag");
    // The marked default comes back only when the given text equals the unmarked name exactly,
    // case included. "ostersonntag" and "Ostern" come back as given, as does any text for
    // ftAnwender or an unknown kind.
    EXPECT_EQ(FeiertagText(ftOstersonntag, QStringLiteral("Ostersonntag")), marked);
    EXPECT_EQ(FeiertagText(ftOstersonntag, QStringLiteral("Ostern")), QStringLiteral("Ostern"));
    EXPECT_EQ(FeiertagText(ftOstersonntag, QStringLiteral("ostersonntag")),
              QStringLiteral("ostersonntag"));
    EXPECT_EQ(FeiertagText(ftAnwender, QStringLiteral("Ostersonntag")),
              QStringLiteral("Ostersonntag"));
    EXPECT_EQ(FeiertagText(static_cast<TFeiertag>(150), QStringLiteral("X")), QStringLiteral("X"));
}

TEST(FeiertagKinds, RemovingMarks)
{
    const QString welt = QString::fromUtf8("Welt¬¦frau¬en¬tag");
    const QString ohne = OhneTrennzeichen(welt);
    EXPECT_EQ(ohne, QStringLiteral("Weltfrauentag"));
    // Welt¬¦frau¬en¬tag holds three ¬ and one ¦, so the stripped string is 4 characters shorter.
    EXPECT_EQ(welt.size() - ohne.size(), 4);
    EXPECT_EQ(OhneTrennzeichen(QStringLiteral("Neujahr")), QStringLiteral("Neujahr"));
    // Only ¬ and ¦ count as marks, so | and - stay, and a null string comes back equal to
    // QString().
    EXPECT_EQ(OhneTrennzeichen(QString::fromUtf8("a¬b¦c|d-e")), QStringLiteral("abc|d-e"));
    EXPECT_EQ(OhneTrennzeichen(QString()), QString());
}

}  // namespace
