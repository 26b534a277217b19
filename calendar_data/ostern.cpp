/*
 * Computes Easter Sunday with Gauss's formula and derives the other movable days from it, either
 * by fixed day offsets or from the Sunday on or around a fixed date. Ostersonntag does the
 * arithmetic and OsterDatum encodes its result. Each day-and-month form calls its ...Datum form
 * and splits the date with TagUndMonat. Advent and Totensonntag depend on 24 December; the
 * daylight-saving days, Muttertag and Erntedank depend on Sunday searches in their months.
 */
#include "calendar_data/ostern.h"

namespace {

// One row per span of years, in rising BisJahr: a row's M and N hold from the year after the
// previous row's BisJahr up to its own BisJahr.
struct TOsterKonstanten {
    uint16_t BisJahr;
    int M;
    int N;
};

// Gauss's century constants; the first row gives the Julian Easter.
constexpr TOsterKonstanten OsterKonstanten[] = {
    {1582, 15, 6}, {1699, 22, 2}, {1799, 23, 3}, {1899, 23, 4}, {2099, 24, 5},
    {2199, 24, 6}, {2299, 25, 0}, {2399, 26, 1}, {2498, 25, 1},
};

constexpr uint16_t ErstesOsterJahr = 326;
// Equals the last row's BisJahr, so once the range check passes, the row search in Ostersonntag
// always stops inside the table.
constexpr uint16_t LetztesOsterJahr = 2498;

// Day and month of a date; the day is known to be a real one.
void TagUndMonat(TDateTime Datum, uint16_t& Tag, uint16_t& Monat)
{
    uint16_t jahr = 0;
    DecodeDate(Datum, jahr, Monat, Tag);
}

// The last Sunday on or before the given day.
TDateTime SonntagBis(uint16_t Jahr, uint16_t Monat, uint16_t Tag)
{
    const TDateTime datum = EncodeDate(Jahr, Monat, Tag);
    // Relies on DayOfWeek giving 1 for Sunday up to 7 for Saturday: a Sunday stays, and a
    // Wednesday (4) steps back 3 days.
    return datum - DayOfWeek(datum) + 1;
}

// The first Sunday on or after the given day.
TDateTime SonntagAb(uint16_t Jahr, uint16_t Monat, uint16_t Tag)
{
    const TDateTime datum = EncodeDate(Jahr, Monat, Tag);
    const int s = DayOfWeek(datum);
    // Otherwise moves forward 8 - s days, e.g. a Saturday (7) goes 1 day on.
    return s == 1 ? datum : datum - s + 8;
}

}  // namespace

void Ostersonntag(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    // Zeroed first so an out-of-range year still leaves defined outputs.
    Tag = 0;
    Monat = 0;
    if (Jahr < ErstesOsterJahr || Jahr > LetztesOsterJahr)
        return;
    const TOsterKonstanten* k = OsterKonstanten;
    while (Jahr > k->BisJahr)
        ++k;
    // Example 2024: the year mod 19 is 10 and the row {2099, 24, 5} applies, so d = 214 % 30 = 4.
    // The year mod 4 is 0 and mod 7 is 1, so e = 33 % 7 = 5 and tag = 31, giving 31 March.
    const int d = (19 * (Jahr % 19) + k->M) % 30;
    const int e = (2 * (Jahr % 4) + 4 * (Jahr % 7) + 6 * d + k->N) % 7;
    int tag = 22 + d + e;
    Monat = 3;
    // Past 31 March the same day count carries into April: 22 + d + e - 31 = d + e - 9.
    if (tag > 31) {
        tag = d + e - 9;
        Monat = 4;
    }
    // d + e - 9 reaches 26 only with d = 29 and e = 6, and that case moves back a week. The 25
    // April case with d = 28 moves back a week only in Gregorian years whose year mod 19 exceeds
    // 10.
    if (Monat == 4 && tag == 26)
        tag = 19;
    else if (Monat == 4 && tag == 25 && Jahr % 19 > 10 && d == 28 && Jahr >= 1583)
        tag = 18;
    Tag = static_cast<uint16_t>(tag);
}

TDateTime OsterDatum(uint16_t Jahr)
{
    uint16_t tag = 0, monat = 0;
    Ostersonntag(Jahr, tag, monat);
    return EncodeDate(Jahr, monat, tag);
}

void Karfreitag(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(KarfreitagDatum(Jahr), Tag, Monat);
}

TDateTime KarfreitagDatum(uint16_t Jahr)
{
    return OsterDatum(Jahr) - 2;
}

void Aschermittwoch(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(AschermittwochDatum(Jahr), Tag, Monat);
}

TDateTime AschermittwochDatum(uint16_t Jahr)
{
    return OsterDatum(Jahr) - 46;
}

void ChristiHimmelfahrt(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(ChristiHimmelfahrtDatum(Jahr), Tag, Monat);
}

TDateTime ChristiHimmelfahrtDatum(uint16_t Jahr)
{
    return OsterDatum(Jahr) + 39;
}

void Pfingstsonntag(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(PfingstsonntagDatum(Jahr), Tag, Monat);
}

TDateTime PfingstsonntagDatum(uint16_t Jahr)
{
    return OsterDatum(Jahr) + 49;
}

void Fronleichnam(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(FronleichnamDatum(Jahr), Tag, Monat);
}

TDateTime FronleichnamDatum(uint16_t Jahr)
{
    return OsterDatum(Jahr) + 60;
}

void Advent1(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(Advent1Datum(Jahr), Tag, Monat);
}

TDateTime Advent1Datum(uint16_t Jahr)
{
    // 24 December counts as the fourth Sunday when it is one.
    return SonntagBis(Jahr, 12, 24) - 21;
}

void Totensonntag(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(TotensonntagDatum(Jahr), Tag, Monat);
}

TDateTime TotensonntagDatum(uint16_t Jahr)
{
    return Advent1Datum(Jahr) - 7;
}

void SommerzeitBeginn(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(SommerzeitBeginnDatum(Jahr), Tag, Monat);
}

TDateTime SommerzeitBeginnDatum(uint16_t Jahr)
{
    return SonntagBis(Jahr, 3, 31);
}

void SommerzeitEnde(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    TagUndMonat(SommerzeitEndeDatum(Jahr), Tag, Monat);
}

TDateTime SommerzeitEndeDatum(uint16_t Jahr)
{
    return Jahr < 1996 ? SonntagBis(Jahr, 9, 30) : SonntagBis(Jahr, 10, 31);
}

TDateTime MuttertagDatum(uint16_t Jahr)
{
    return SonntagAb(Jahr, 5, 1) + 7;
}

TDateTime ErntedankDatum(uint16_t Jahr)
{
    return SonntagAb(Jahr, 10, 1);
}
