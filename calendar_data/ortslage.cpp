#include "calendar_data/ortslage.h"

#include "base/filer.h"
#include "calendar_data/astro.h"
#include "calendar_data/mondphasen.h"
#include "calendar_data/ostern.h"

#include <algorithm>
#include <cmath>

QString OrtName;
double Laenge = 0;
double Breite = 0;
double Offset = 0;

namespace {

const QString KeineZeit = QStringLiteral("--:--");

// Hours from universal time to the shown time at the universal time UT.
double Zonenstunden(double Zusatz, TDateTime UT)
{
    return 1 + Zusatz + (IstSommerzeit(UT) ? 1 : 0);
}

// "hh:nn" of a time of day, seconds cut off.
QString UhrzeitText(double Bruchteil)
{
    const int sekunden = std::clamp(static_cast<int>(std::floor(Bruchteil * SecsPerDay + 1e-6)), 0,
                                    static_cast<int>(SecsPerDay) - 1);
    return QString::asprintf("%02d:%02d", sekunden / 3600, sekunden / 60 % 60);
}

// The rise (Art 0) or set (1) that falls on the local day of Datum. The
// computation works on universal-time days, so the neighbouring days are
// asked as well: the shown time of an event near midnight belongs to the
// day before or after, and on some days the moon does not rise or set.
QString ZeitText(TDateTime Datum, bool Sonne, int Art)
{
    if (!(std::abs(Offset) <= 24))
        return KeineZeit;
    double jd0 = 0;
    try {
        jd0 = JulianischesDatum(Datum);
    } catch (const Exception&) {
        return KeineZeit;
    }
    const double zMin = (1 + Offset) / HoursPerDay;
    const double zMax = (2 + Offset) / HoursPerDay;
    const int vonTag = static_cast<int>(std::floor(-zMax)) - 1;
    const int bisTag = static_cast<int>(std::floor(1 - zMin)) + 1;
    for (int d = vonTag; d <= bisTag; ++d) {
        try {
            const TDateTime ut =
                AufUntergang(DatumAusJulianisch(jd0 + d), Breite, Laenge, Sonne, Art);
            const double lokal = JulianischesDatum(ut) + Zonenstunden(Offset, ut) / HoursPerDay;
            if (lokal >= jd0 && lokal < jd0 + 1)
                return UhrzeitText(lokal - jd0);
        } catch (const Exception&) {
            // no rise or set on that day: try the next
        }
    }
    return KeineZeit;
}

QString AufUntergangText(const QString& Prefix, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                         bool Sonne)
{
    TDateTime t0 = 0;
    if (!TryEncodeDate(Jahr, Monat, Tag, t0))
        return Prefix + KeineZeit + QStringLiteral(" - ") + KeineZeit;
    return Prefix + ZeitText(t0, Sonne, 0) + QStringLiteral(" - ") + ZeitText(t0, Sonne, 1);
}

}  // namespace

void SetzeStandardOrtslage()
{
    OrtName = QStringLiteral("Kassel");
    Laenge = -9.483;
    Breite = 51.317;
    Offset = 0;
}

bool IstSommerzeit(TDateTime UT)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(UT, jahr, monat, tag);
    const double jd = JulianischesDatum(UT);
    const double umstellung = 1 / HoursPerDay;
    return jd >= JulianischesDatum(SommerzeitBeginnDatum(jahr)) + umstellung &&
           jd < JulianischesDatum(SommerzeitEndeDatum(jahr)) + umstellung;
}

QString MondAufUntergangText(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    return AufUntergangText(QStringLiteral("M: "), Tag, Monat, Jahr, false);
}

QString SonnenAufUntergangText(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    return AufUntergangText(QStringLiteral("S: "), Tag, Monat, Jahr, true);
}

void LeseOrtslage(TReader& Reader)
{
    const QString name = Reader.ReadString();
    const double laenge = Reader.ReadFloat();
    const double breite = Reader.ReadFloat();
    const double offset = Reader.ReadFloat();
    if (!(std::abs(laenge) <= 360 && std::abs(breite) <= 90 && std::abs(offset) <= 24))
        RaiseReadError();
    OrtName = name;
    Laenge = laenge;
    Breite = breite;
    Offset = offset;
}

void SchreibeOrtslage(TWriter& Writer)
{
    Writer.WriteString(OrtName);
    Writer.WriteFloat(Laenge);
    Writer.WriteFloat(Breite);
    Writer.WriteFloat(Offset);
}

void InitMondstuff()
{
    SetzeStandardOrtslage();
    BerechneMondphasen();
}

void DoneMondstuff()
{
    MondphasenTabelle.clear();
    MondphasenTabelle.shrink_to_fit();
    OrtName.clear();
}
