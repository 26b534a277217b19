/*
 * Works out the calendar's date range and steps through it page by page. A calendar counts in
 * months when it is a Heftkalender or its page period sorts at or before sz1Monat, and in weeks
 * otherwise. UpdateKalenderEnde stores the end that GetZeitraum, GetStartOfLastPage and the Next
 * functions read, so it must run after the start or the period changes. The navigation functions
 * move a month or week in place and report passing the end or the start.
 */
#include "calendar/layout_kalender.h"

#include "base/program_identity.h"
#include "calendar_data/datum.h"
#include "calendar_data/datum_texte.h"
#include "platform/vcl/math_utils.h"

namespace {

QString KurzesDatum(TDateTime Datum)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    // Day and month are padded to two digits but the year is not: 5 March 2027 gives 05.03.2027.
    return QStringLiteral("%1.%2.%3").arg(tag, 2, 10, QChar(u'0')).arg(monat, 2, 10, QChar(u'0')).arg(jahr);
}

// Months counted from year 0, so that months compare as numbers.
int32_t MonatsNummer(int32_t Monat, int32_t Jahr) { return Jahr * 12 + Monat - 1; }

void MonateWeiter(int32_t Monate, uint16_t& Monat, uint16_t& Jahr)
{
    // Works from the first of the month, so the day never affects the step; negative counts go
    // back, and November 2026 moved by 3 gives February 2027.
    const TDateTime neu = IncMonth(EncodeDate(Jahr, Monat, 1), Monate);
    uint16_t tag = 0;
    DecodeDate(neu, Jahr, Monat, tag);
}

}  // namespace

bool TLayoutKalender::BasisIstMonat() const
{
    return FKalenderArt == kaHeftKalender || FSeitenZeitraum <= sz1Monat;
}

int32_t TLayoutKalender::MonateProSeite() const { return ::MonateProSeite(FSeitenZeitraum); }

float TLayoutKalender::WochenProSeite() const { return ::WochenProSeite(FSeitenZeitraum); }

TDateTime TLayoutKalender::StartDate() const
{
    if (BasisIstMonat())
        return EncodeDate(FAnfangJahr, FJahresanfang ? 1 : FAnfangMonat, 1);
    if (FJahresanfang) {
        const TDateTime neujahr = EncodeDate(FAnfangJahr, 1, 1);
        // Steps back from 1 January by its weekday index to the start of that week.
        return neujahr - WochentagIndexDatum(neujahr);
    }
    return MontagDerKW(FAnfangWoche, FAnfangJahr);
}

uint16_t TLayoutKalender::StartJahr() const
{
    if (BasisIstMonat())
        return FAnfangJahr;
    // From szHWoche on, the year is the ISO week-year of the start; otherwise it is the start's
    // calendar year.
    if (FSeitenZeitraum >= szHWoche)
        return IsoWoche(StartDate()).Jahr;
    return JahrVon(StartDate());
}

// Week pages name the month of the start week as every week does, by its
// Thursday: a calendar from 1 January 2027 starts in December of the
// week-year 2026.
uint16_t TLayoutKalender::StartMonat() const
{
    if (!BasisIstMonat())
        return MonatVon(StartDate() + 3);
    return FJahresanfang ? 1 : FAnfangMonat;
}

uint16_t TLayoutKalender::StartWoche() const { return IsoWoche(StartDate()).Woche; }

void TLayoutKalender::UpdateKalenderEnde()
{
    if (BasisIstMonat()) {
        // The end is one day before the start moved on by the period: 12 months from 1 January
        // 2027 end on 31 December 2027. Each branch updates only its own end fields, month here
        // and week below.
        FEndeDate = IncMonth(StartDate(), FZeitraumMonate) - 1;
        uint16_t tag = 0;
        DecodeDate(FEndeDate, FEndeJahr, FEndeMonat, tag);
        return;
    }
    FEndeDate = StartDate() + 7.0 * FZeitraumWochen - 1;
    const TKW kw = IsoWoche(FEndeDate);
    FEndeJahr = kw.Jahr;
    FEndeWoche = kw.Woche;
}

QString TLayoutKalender::GetZeitraum() const
{
    if (BasisIstMonat())
        return QStringLiteral("%1 %2 - %3 %4")
            .arg(MonatsnameDeutsch(StartMonat(), false))
            .arg(StartJahr())
            .arg(MonatsnameDeutsch(FEndeMonat, false))
            .arg(FEndeJahr);
    return QStringLiteral("%1. KW - %2. KW (%3 - %4)")
        .arg(StartWoche())
        .arg(FEndeWoche)
        .arg(KurzesDatum(StartDate()), KurzesDatum(FEndeDate));
}

void TLayoutKalender::GetStartOfLastPage(uint16_t& Monat, uint16_t& Jahr) const
{
    const int32_t mps = MonateProSeite();
    if (mps < 2) {
        Monat = FEndeMonat;
        Jahr = FEndeJahr;
        return;
    }
    // Pages round up, and the last one starts one page short of their total: 14 months at 3 per
    // page give 5 pages, the last starting 12 months in.
    const int32_t seiten = (FZeitraumMonate + mps - 1) / mps;
    uint16_t tag = 0;
    DecodeDate(IncMonth(StartDate(), mps * seiten - mps), Jahr, Monat, tag);
}

// --------------------------------------------------------------- navigation

bool TLayoutKalender::NextMonth(uint16_t& Monat, uint16_t& Jahr) const
{
    MonateWeiter(MonateProSeite(), Monat, Jahr);
    // True once past the end month: stepping from December 2027 with one month per page gives
    // month number 24336 against 24335.
    return MonatsNummer(Monat, Jahr) > MonatsNummer(FEndeMonat, FEndeJahr);
}

bool TLayoutKalender::PrevMonth(uint16_t& Monat, uint16_t& Jahr) const
{
    MonateWeiter(-MonateProSeite(), Monat, Jahr);
    return MonatsNummer(Monat, Jahr) < MonatsNummer(StartMonat(), StartJahr());
}

bool TLayoutKalender::NextPrintMonth(uint16_t& Monat, uint16_t& Jahr) const
{
    MonateWeiter(MonateProSeite(), Monat, Jahr);
    // Same step, bounded by the print range held in the FDru fields.
    return MonatsNummer(Monat, Jahr) > MonatsNummer(FDruEndeMonat, FDruEndeJahr);
}

bool TLayoutKalender::PrevPrintMonth(uint16_t& Monat, uint16_t& Jahr) const
{
    MonateWeiter(-MonateProSeite(), Monat, Jahr);
    return MonatsNummer(Monat, Jahr) < MonatsNummer(FDruStartMonat, FDruStartJahr);
}

bool TLayoutKalender::NextWeek(uint16_t& Woche, uint16_t& Jahr, uint16_t& Monat)
{
    // Fractions of a week per page add up in FWeekStep, shared with PrevWeek, and move the week
    // only once the total reaches 1, by the rounded total. With half-week pages, every second call
    // moves a week.
    FWeekStep += WochenProSeite();
    TDateTime montag = MontagDerKW(Woche, Jahr);
    if (FWeekStep >= 1) {
        montag += 7.0 * double(Round(FWeekStep));
        const TKW kw = IsoWoche(montag);
        Woche = kw.Woche;
        Jahr = kw.Jahr;
        Monat = MonatVon(montag + 3);
        FWeekStep = 0;
    }
    return montag > FEndeDate;
}

bool TLayoutKalender::PrevWeek(uint16_t& Woche, uint16_t& Jahr)
{
    FWeekStep += WochenProSeite();
    TDateTime montag = MontagDerKW(Woche, Jahr);
    if (FWeekStep >= 1) {
        montag -= 7.0 * double(Round(FWeekStep));
        const TKW kw = IsoWoche(montag);
        Woche = kw.Woche;
        Jahr = kw.Jahr;
        FWeekStep = 0;
    }
    return montag < StartDate();
}

void TLayoutKalender::BeginWeekPrint(uint16_t Week, uint16_t Year)
{
    ::AktWoche = Week;
    ::AktJahr = Year;
    // The first page names its week's month, not the one shown before.
    ::AktMonat = MonatVon(MontagDerKW(Week, Year) + 3);
    // Resets the step so the first page's count starts from zero.
    FWeekStep = 0;
}

void TLayoutKalender::OffsetAktDatum(int32_t Delta, uint16_t& AktMonat, uint16_t& AktJahr) const
{
    const int32_t nummer = MonatsNummer(AktMonat, AktJahr) + Delta;
    // Floors for negative numbers: -1 gives year -1 and month 12. From March 2027, a delta of -3
    // gives 24323, which is year 2026, month 12.
    const int32_t jahr = nummer >= 0 ? nummer / 12 : (nummer - 11) / 12;
    AktJahr = uint16_t(jahr);
    AktMonat = uint16_t(nummer - jahr * 12 + 1);
}

void TLayoutKalender::OffsetAktDatum(uint16_t& AktMonat, uint16_t& AktJahr, bool Decrement) const
{
    int32_t zyklus = 1;
    switch (FAktLayout ? FAktLayout->LayoutType() : ltLayout1) {
    case ltLayout2: zyklus = 2; break;
    case ltLayout3: zyklus = 3; break;
    case ltLayout4: zyklus = 4; break;
    case ltLayout6: zyklus = 6; break;
    default: break;
    }
    // Moves by the layout's cycle times the months per page; layout types not listed move one
    // page's months.
    const int32_t delta = zyklus * MonateProSeite();
    OffsetAktDatum(Decrement ? -delta : delta, AktMonat, AktJahr);
}

bool TLayoutKalender::OffsetAktDatum(int32_t AktSeitenIdx, int32_t NeuSeitenIdx, uint16_t& AktMonat,
                                     uint16_t& AktJahr) const
{
    // Week-based calendars, negative indices and an unchanged page return false and leave the date
    // alone.
    if (!BasisIstMonat() || AktSeitenIdx < 0 || NeuSeitenIdx < 0 || AktSeitenIdx == NeuSeitenIdx)
        return false;
    int32_t delta = NeuSeitenIdx - AktSeitenIdx;
    // Each step of page index means six months under ltLayoutH, three under ltLayoutQ and one
    // otherwise: going from page 1 to page 3 under ltLayoutQ moves 6 months.
    if (FAktLayout && FAktLayout->LayoutType() == ltLayoutH)
        delta *= 6;
    else if (FAktLayout && FAktLayout->LayoutType() == ltLayoutQ)
        delta *= 3;
    OffsetAktDatum(delta, AktMonat, AktJahr);
    return true;
}
