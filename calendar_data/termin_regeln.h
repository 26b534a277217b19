#pragma once

#include "platform/vcl/date_time.h"

#include <QString>

#include "calendar_data/staaten.h"
#include "platform/vcl/text_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TReader;
class TTerminGruppe;

// The seven rules by which recurring and cyclic appointments repeat,
// stored by ordinal.
enum TWTerminArt : uint8_t {
    wtaJedenWoTag,   // every n-th week on a weekday, from a start date
    wtaAlleXTage,    // every n days from a start date
    wtaAlleXWochen,  // every n weeks from a start date
    wtaAlleXMonate,  // every n months from a start date, on its day
    wtaJedenXTag,    // day n of every month
    wtaJedenXWoTag,  // the n-th weekday of every month
    wtaDerXWoTag,    // every year the n-th weekday on or after a day
};
constexpr int WTerminArtAnzahl = 7;

// Appointment dates are handled as whole day numbers (days since
// 30 December 1899, the time of day cut off).
inline int64_t TerminTag(TDateTime Datum)
{
    return static_cast<int64_t>(std::trunc(Datum));
}

// Day numbers of 1 January 0001 and 31 December 9999: a date outside them
// cannot be shown, so no rule produces one.
constexpr int64_t ErsterTerminTag = -693593;
constexpr int64_t LetzterTerminTag = 2958465;
inline bool TerminTagGueltig(int64_t Tag)
{
    return Tag >= ErsterTerminTag && Tag <= LetzterTerminTag;
}

// ISO day of week, 1 = Monday .. 7 = Sunday, of a day number.
inline int IsoWochentag(int64_t Tag)
{
    return static_cast<int>(((Tag + 5) % 7 + 7) % 7) + 1;
}

// The year of a day number.
int JahrVonTag(int64_t Tag);
// The day number of a date that exists; false for any other.
bool TagNummer(int Jahr, int Monat, int Tag, int64_t& Nummer);

// Candidates of the rules that do not depend on a start date, for the
// years Von to Bis, in date order. Days that a month lacks are clamped
// (day n of every month) or give nothing (the fifth Friday; the day of
// the yearly rule that a year does not have).
template <class F>
void TageJedenXTag(int32_t X, int Von, int Bis, F&& Ziel)
{
    if (X < 1)
        return;
    for (int jahr = Von; jahr <= Bis; ++jahr)
        for (int monat = 1; monat <= 12; ++monat) {
            int64_t tag = 0;
            if (TagNummer(jahr, monat, std::min<int32_t>(X, DaysInAMonth(jahr, monat)), tag))
                Ziel(tag);
        }
}

template <class F>
void TageJedenXWoTag(int32_t X, int WTag, int Von, int Bis, F&& Ziel)
{
    if (X < 1 || X > 5 || WTag < 1 || WTag > 7)
        return;
    for (int jahr = Von; jahr <= Bis; ++jahr)
        for (int monat = 1; monat <= 12; ++monat) {
            int64_t erster = 0;
            if (!TagNummer(jahr, monat, 1, erster))
                continue;
            const int64_t tag = erster + (WTag - IsoWochentag(erster) + 7) % 7 + 7 * (X - 1);
            if (tag - erster < DaysInAMonth(jahr, monat))
                Ziel(tag);
        }
}

template <class F>
void TageDerXWoTag(int32_t X, int WTag, int Tag, int Monat, int Von, int Bis, F&& Ziel)
{
    if (WTag < 1 || WTag > 7)
        return;
    for (int jahr = Von; jahr <= Bis; ++jahr) {
        int64_t tag = 0;
        if (!TagNummer(jahr, Monat, Tag, tag))
            continue;
        const int wochentag = IsoWochentag(tag);
        if (wochentag < WTag)
            tag += WTag - wochentag;
        else if (wochentag > WTag)
            tag += WTag - wochentag + 7;
        if (X > 1)
            tag += 7 * int64_t(X - 1);
        if (TerminTagGueltig(tag))
            Ziel(tag);
    }
}

// Every Schritt days from Start, the first candidate being the first of
// them in year Von or later.
template <class F>
void TageMitSchritt(int64_t Start, int64_t Schritt, int Von, int Bis, F&& Ziel)
{
    int64_t von = 0, bis = 0;
    if (Schritt <= 0 || !TagNummer(Von, 1, 1, von) || !TagNummer(Bis, 12, 31, bis))
        return;
    int64_t tag = Start;
    if (tag < von)
        tag += (von - tag + Schritt - 1) / Schritt * Schritt;
    for (; tag <= bis; tag += Schritt)
        Ziel(tag);
}

// Every X months from Start on Start's day of the month, the month's last
// day when it is shorter.
template <class F>
void TageAlleXMonate(TDateTime Start, int32_t X, int Von, int Bis, F&& Ziel)
{
    if (X < 1)
        return;
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Start, jahr, monat, tag);
    int64_t index = int64_t(jahr) * 12 + (monat - 1);
    const int64_t ziel = int64_t(Von) * 12;
    if (index < ziel)
        index += (ziel - index + X - 1) / X * X;
    for (; index / 12 <= Bis; index += X) {
        const int j = static_cast<int>(index / 12), m = static_cast<int>(index % 12) + 1;
        int64_t nummer = 0;
        if (TagNummer(j, m, std::min<int>(tag, DaysInAMonth(j, m)), nummer))
            Ziel(nummer);
    }
}

// "Jeden 2. Montag ab dem 01.01.2024" and the other rule texts; WTag is
// 1 = Monday .. 7 = Sunday.
QString TerminArtText(TWTerminArt Art, int32_t XValue, int WTag, int Tag, int Monat, TDateTime StartDatum);
// "01.04.2024 - 30.09.2024", or "ganzjährig" without a period.
QString TerminZeitraumText(bool Zeitraum, TDateTime AbDatum, TDateTime BisDatum);
// The line of an occurrence in an exception list: the date, ", ", the
// two-letter weekday, and the day's holidays (else special days) of the
// current layout in brackets.
QString TerminTagZeile(int64_t Tag);
// The date and its two-letter weekday: "03.05.2024, Fr".
QString TerminDatumKurz(int64_t Tag);

// Values of appointment records, checked where they are read: a date that
// can be shown, a time of day (its fraction), a Word, a rule, a hatch
// style (one no hatch has reads as solid).
TDateTime LiesTerminDatum(TReader& Reader);
TDateTime LiesTerminFloat(TReader& Reader);
uint16_t LiesTerminWort(TReader& Reader);
TWTerminArt LiesTerminArt(TReader& Reader);
uint8_t LiesTerminMuster(TReader& Reader);

// A computation of appointment dates: while it lasts, the holiday answers
// are kept per day (each would otherwise resolve the tested date's year
// anew), and when it ends the holiday year resolved when it began is
// resolved again.
class TTerminBerechnung {
public:
    TTerminBerechnung();
    ~TTerminBerechnung();
    TTerminBerechnung(const TTerminBerechnung&) = delete;
    TTerminBerechnung& operator=(const TTerminBerechnung&) = delete;

private:
    friend bool TerminIstFeiertag(TStaat, TOrgEinheit, int64_t);
    friend bool TerminFeiertagInWoche(TStaat, TOrgEinheit, int64_t, bool, bool, bool, int32_t&);
    uint16_t FJahr;
    TTerminBerechnung* FVorher;
    std::unordered_map<int64_t, int32_t> FAntworten;
};

// Whether the day is a holiday of the country and region for the current
// layout's selection (never without the holiday resolution).
bool TerminIstFeiertag(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag);
// The first holiday of the day's week (AktFeiertagInWoche, the day's year
// resolved first): Abstand becomes the day minus the holiday.
bool TerminFeiertagInWoche(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag, bool AuchWerktage, bool MitSamstag,
                           bool MitSonntag, int32_t& Abstand);

// The appointments of a list in text order (AnsiCompareText), owned; while
// a block is read they are appended and sorted at the end.
template <class T>
class TTerminTextListe {
public:
    int Count() const { return static_cast<int>(FTermine.size()); }
    T* Items(int Index) const { return FTermine.at(size_t(Index)).get(); }
    const std::vector<std::unique_ptr<T>>& Liste() const { return FTermine; }

    T* Add(std::unique_ptr<T> Info)
    {
        T* info = Info.get();
        auto stelle = FTermine.end();
        if (FSortiert)
            stelle = std::lower_bound(FTermine.begin(), FTermine.end(), info,
                                      [](const std::unique_ptr<T>& A, const T* B) {
                                          return AnsiCompareText(A->Text(), B->Text()) < 0;
                                      });
        FTermine.insert(stelle, std::move(Info));
        return info;
    }
    void Delete(T* Info)
    {
        std::erase_if(FTermine, [Info](const std::unique_ptr<T>& A) { return A.get() == Info; });
    }
    void Clear() { FTermine.clear(); }
    void Sort()
    {
        std::stable_sort(FTermine.begin(), FTermine.end(), [](const std::unique_ptr<T>& A, const std::unique_ptr<T>& B) {
            return AnsiCompareText(A->Text(), B->Text()) < 0;
        });
    }
    void SetSorted(bool Value)
    {
        FSortiert = Value;
        if (Value)
            Sort();
    }
    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
    {
        for (const auto& info : FTermine)
            if (info->Gruppe() == Gruppe)
                ++Used;
    }
    // Moves the group's appointments to Standard: whether any moved.
    bool VerschiebeGruppe(const TTerminGruppe* Gruppe, TTerminGruppe* Standard)
    {
        bool verschoben = false;
        for (const auto& info : FTermine)
            if (info->Gruppe() == Gruppe) {
                info->SetGruppe(Standard);
                verschoben = true;
            }
        return verschoben;
    }

private:
    std::vector<std::unique_ptr<T>> FTermine;
    bool FSortiert = true;
};
