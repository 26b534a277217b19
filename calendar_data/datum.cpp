/*
 * Implements the date routines declared beside it. Triples are turned into TDateTime with
 * EncodeDate, shifted by days, months or weeks, and split back by Zerlege, which raises
 * EConvertError for years outside 1..9999. Every weekday numbering is derived from DayOfWeek
 * through IsoWochentag. ISO weeks are found either from the Thursday of a week or from the Monday
 * of week 1, the week holding 4 January. ErsterWochentag is the only shared state: the column
 * routines read it and LeseErstenWochentag sets it.
 */
#include "calendar_data/datum.h"

#include "platform/vcl/exceptions.h"

#include <QLocale>

#include <cmath>

// Weekday index of the first column. WochentagSpalte and WochentagDerSpalte read it, so they
// follow the locale only after LeseErstenWochentag has run.
uint8_t ErsterWochentag = 0;

namespace {

// ISO day of week, 1 = Monday .. 7 = Sunday.
int IsoWochentag(TDateTime Datum)
{
    // Maps DayOfWeek's Sunday-first 1..7 to Monday-first 1..7: Sunday (1) gives 6 % 7 + 1 = 7,
    // Monday (2) gives 7 % 7 + 1 = 1.
    return (DayOfWeek(Datum) + 5) % 7 + 1;
}

[[noreturn]] void DatumsFehler()
{
    throw EConvertError(QString::fromUtf8(vcl_messages::SDateEncodeError));
}

// Splits a date into a triple, refusing results the date routines cannot
// turn back into a date (before year 1 or after 9999).
void Zerlege(TDateTime Datum, uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr)
{
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(Datum, y, m, d);
    // The out values are written only after this check, so a raise leaves them as they were.
    if (y < 1 || y > 9999)
        DatumsFehler();
    Tag = d;
    Monat = m;
    Jahr = y;
}

TDateTime MontagDerErstenKW(uint16_t Jahr)
{
    // 4 January always lies in ISO week 1, so stepping back to its Monday gives the week's start.
    // For 2020, 4 January is a Saturday (6), so the Monday is five days back, 30 December 2019.
    const TDateTime vierterJanuar = EncodeDate(Jahr, 1, 4);
    return vierterJanuar - (IsoWochentag(vierterJanuar) - 1);
}

}  // namespace

void LeseErstenWochentag()
{
    // Qt numbers the days 1 = Monday .. 7 = Sunday.
    ErsterWochentag = static_cast<uint8_t>(QLocale::system().firstDayOfWeek() - 1);
}

uint16_t TageImMonat(uint16_t Monat, uint16_t Jahr)
{
    return static_cast<uint16_t>(DaysInAMonth(Jahr, Monat));
}

int32_t TageInMonaten(int32_t Monat, int32_t Jahr, int32_t Monate)
{
    // Months past December roll into January of the next year; Monate of 0 or less gives 0. From
    // November 2023 for 3 months: 30 + 31 + 31 = 92.
    int32_t tage = 0;
    for (int32_t i = 0; i < Monate; ++i) {
        tage += TageImMonat(uint16_t(Monat), uint16_t(Jahr));
        if (++Monat > 12) {
            Monat = 1;
            ++Jahr;
        }
    }
    return tage;
}

uint16_t TagDesJahres(uint16_t Jahr, uint16_t Monat, uint16_t Tag)
{
    int tage = Tag;
    // The bound m <= 12 stops at December when Monat is above 12. For 1 March 2024: 31 + 29 + 1 =
    // 61.
    for (int m = 1; m < Monat && m <= 12; ++m)
        tage += TageImMonat(static_cast<uint16_t>(m), Jahr);
    return static_cast<uint16_t>(tage);
}

void AddiereTage(uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr, uint16_t Tage)
{
    // PlusTage takes the start triple by value, so the same variables can serve as input and
    // output; all are read before any is written.
    PlusTage(Tag, Monat, Jahr, Tage, Tag, Monat, Jahr);
}

void SubtrahiereTage(uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr, uint16_t Tage)
{
    PlusTage(Tag, Monat, Jahr, -static_cast<int32_t>(Tage), Tag, Monat, Jahr);
}

void PlusTage(uint16_t Tag, uint16_t Monat, uint16_t Jahr, int32_t Tage, uint16_t& NeuTag,
              uint16_t& NeuMonat, uint16_t& NeuJahr)
{
    // EncodeDate raises for a day that does not exist; the shifted date is then split and
    // range-checked by Zerlege.
    Zerlege(EncodeDate(Jahr, Monat, Tag) + Tage, NeuTag, NeuMonat, NeuJahr);
}

void PlusMonate(uint16_t Tag, uint16_t Monat, uint16_t Jahr, int32_t Monate, uint16_t& NeuTag,
                uint16_t& NeuMonat, uint16_t& NeuJahr)
{
    // The shifted date goes through the same year check in Zerlege as in PlusTage.
    Zerlege(IncMonth(EncodeDate(Jahr, Monat, Tag), Monate), NeuTag, NeuMonat, NeuJahr);
}

void NterWochentag(int N, int WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                   uint16_t& NeuTag, uint16_t& NeuMonat)
{
    TDateTime datum = EncodeDate(Jahr, Monat, Tag);
    const int f = IsoWochentag(datum);
    // Moves forward to the next WoTag. From a Wednesday (3) to a Monday (1) is 7 - 3 + 1 = 5 days;
    // a start already on WoTag stays put.
    if (f < WoTag)
        datum += WoTag - f;
    else if (f > WoTag)
        datum += 7 - f + WoTag;
    // An N of 1 or less keeps the first match.
    if (N >= 2)
        datum += 7 * (N - 1);
    // The year is split off but not handed out, so a result past 31 December is seen only as day
    // and month.
    uint16_t jahr = 0;
    Zerlege(datum, NeuTag, NeuMonat, jahr);
}

int WochentagSpalte(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    TDateTime datum = 0;
    // TryEncodeDate does not raise, so an impossible triple lands in column 0.
    if (!TryEncodeDate(Jahr, Monat, Tag, datum))
        return 0;
    // Adding 7 keeps the difference non-negative. With Sunday first (6), a Monday (0) gives (0 - 6
    // + 7) % 7 = 1.
    return (IsoWochentag(datum) - 1 - ErsterWochentag + 7) % 7;
}

int WochentagIndex(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    return WochentagIndexDatum(EncodeDate(Jahr, Monat, Tag));
}

int WochentagIndexDatum(TDateTime Datum)
{
    return IsoWochentag(Datum) - 1;
}

int WochentagDerSpalte(int Spalte)
{
    // The inner % is negative for a negative Spalte; adding 7 and reducing again corrects it.
    // Spalte -1 with Monday first gives 6, Sunday.
    return ((Spalte + ErsterWochentag) % 7 + 7) % 7;
}

int WochenImJahr(uint16_t Jahr)
{
    const int neujahr = IsoWochentag(EncodeDate(Jahr, 1, 1));
    // Starting on a Thursday, or on a Wednesday in a leap year, makes 31 December a Thursday or
    // Friday, so the year holds a 53rd week's Thursday.
    return neujahr == 4 || (neujahr == 3 && IsLeapYear(Jahr)) ? 53 : 52;
}

int KalenderWoche(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    return IsoWoche(EncodeDate(Jahr, Monat, Tag)).Woche;
}

// floor rounds values before 30 December 1899 downward. The afternoon of 29 December 1899 (-0.5)
// is therefore day -1, not 0.
int64_t TagesNummer(TDateTime Datum) { return static_cast<int64_t>(std::floor(Datum)); }

uint16_t MonatVon(TDateTime Datum)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    return monat;
}

uint16_t JahrVon(TDateTime Datum)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    return jahr;
}

TKW IsoWoche(TDateTime Datum)
{
    // The Thursday of the same ISO week decides the week's year. Friday 1 January 2021 (ISO 5)
    // gives Thursday 31 December 2020, which is 365 days after 1 January 2020; 365 / 7 + 1 = 53,
    // so it is week 53 of 2020.
    const TDateTime donnerstag = Datum - IsoWochentag(Datum) + 4;
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(donnerstag, y, m, d);
    return {uint16_t(int(donnerstag - EncodeDate(y, 1, 1)) / 7 + 1), y};
}

TDateTime MontagDerKW(int KW, uint16_t Jahr)
{
    // A week outside 1..WochenImJahr does not raise here, unlike in DatumAusKW.
    if (KW >= 1 && KW <= WochenImJahr(Jahr))
        return MontagDerErstenKW(Jahr) + 7 * (KW - 1);
    return MontagDerErstenKW(static_cast<uint16_t>(Jahr + 1));
}

int MonatDerKW(int KW, uint16_t Jahr)
{
    uint16_t tag = 0, monat = 0, jahr = 0;
    // WoTag 4 picks the Thursday. DatumAusKW raises for a week the year lacks, so this routine
    // raises too.
    DatumAusKW(tag, monat, jahr, KW, Jahr, 4);
    return monat;
}

void DatumAusKW(uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr, int KW, uint16_t KWJahr,
                int WoTag)
{
    if (KW < 1 || KW > WochenImJahr(KWJahr) || WoTag < 1 || WoTag > 7)
        DatumsFehler();
    // KW 1 of 2020 with WoTag 1 gives 30 December 2019, so Jahr comes back as 2019.
    Zerlege(MontagDerErstenKW(KWJahr) + 7 * (KW - 1) + (WoTag - 1), Tag, Monat, Jahr);
}
