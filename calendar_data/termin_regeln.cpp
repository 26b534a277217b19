/*
 * Provides day-number helpers, rule and period texts, range-checked readers for appointment
 * records, and a cache of holiday answers. TTerminBerechnung objects form a stack through
 * AktiveBerechnung. While one is alive, TerminIstFeiertag and TerminFeiertagInWoche store each
 * answer under a packed key and reuse it. When it ends, the previous computation becomes active
 * again and the holiday year from its start is resolved anew, so computations must end in the
 * reverse order of their creation.
 */
#include "calendar_data/termin_regeln.h"

#include "base/filer.h"
#include "calendar_data/datum_texte.h"
#include "calendar_data/feiertag_kinds.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/sprachen.h"
#include "platform/vcl/date_text.h"
#include "platform/gdiplus/gp_hatch.h"

int JahrVonTag(int64_t Tag)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(static_cast<TDateTime>(Tag), jahr, monat, tag);
    return jahr;
}

bool TagNummer(int Jahr, int Monat, int Tag, int64_t& Nummer)
{
    TDateTime datum = 0;
    // TryEncodeDate rejects dates that do not exist, such as 31 February, and Nummer is then left
    // untouched.
    if (!TryEncodeDate(Jahr, Monat, Tag, datum))
        return false;
    Nummer = static_cast<int64_t>(datum);
    return true;
}

QString TerminArtText(TWTerminArt Art, int32_t XValue, int WTag, int Tag, int Monat, TDateTime StartDatum)
{
    const QString datum = DateToStr(StartDatum);
    // A weekday outside 1..7 gives an empty name. The names are indexed from 0, so Monday is WTag
    // 1 minus 1.
    const QString wochentag = WTag >= 1 && WTag <= 7 ? WochentagnameStandard(WTag - 1, false) : QString();
    switch (Art) {
    case wtaJedenWoTag:
        return QStringLiteral("Jeden %1. %2 ab dem ").arg(XValue).arg(wochentag) + datum;
    case wtaAlleXTage:
        return QStringLiteral("Alle %1 Tage ab dem ").arg(XValue) + datum;
    case wtaAlleXWochen:
        return QStringLiteral("Alle %1 Wochen ab dem ").arg(XValue) + datum;
    case wtaAlleXMonate:
        return QStringLiteral("Alle %1 Monate ab dem ").arg(XValue) + datum;
    case wtaJedenXTag:
        return QStringLiteral("Jede %1. des Monats").arg(XValue);
    case wtaJedenXWoTag:
        return QStringLiteral("Jeden %1. %2 des Monats").arg(XValue).arg(wochentag);
    case wtaDerXWoTag:
        return QStringLiteral("Der %1. %2 nach dem %3.%4. jeden Jahres").arg(XValue).arg(wochentag).arg(Tag).arg(Monat);
    }
    return QString();
}

QString TerminZeitraumText(bool Zeitraum, TDateTime AbDatum, TDateTime BisDatum)
{
    if (!Zeitraum)
        return QStringLiteral("ganzjährig");
    return DateToStr(AbDatum) + QStringLiteral(" - ") + DateToStr(BisDatum);
}

QString TerminDatumKurz(int64_t Tag)
{
    const auto datum = static_cast<TDateTime>(Tag);
    return DateToStr(datum) + QStringLiteral(", ")
        + WochentagnameSprache(SpracheDeutsch, tnKurz2, IsoWochentag(Tag) - 1);
}

QString TerminTagZeile(int64_t Tag)
{
    const auto datum = static_cast<TDateTime>(Tag);
    QString zeile = TerminDatumKurz(Tag);
    QString namen = AktFeiertagTextDatum(datum, QStringLiteral(", "));
    if (namen.isEmpty())
        namen = AktSondertagTextDatum(datum, QStringLiteral(", "));
    if (!namen.isEmpty())
        zeile += QStringLiteral(" (") + OhneTrennzeichen(namen) + u')';
    return zeile;
}

TDateTime LiesTerminDatum(TReader& Reader)
{
    const double wert = Reader.ReadDate();
    // NaN and infinity fail every comparison, so they are rejected first. The upper bound is the
    // day after the last one, so a time of day on the last valid day still passes.
    if (!std::isfinite(wert) || wert < ErsterTerminTag || wert >= LetzterTerminTag + 1)
        RaiseReadError();
    return wert;
}

TDateTime LiesTerminFloat(TReader& Reader)
{
    return ReadFloatInRange(Reader, ErsterTerminTag, LetzterTerminTag + 1.0);
}

uint16_t LiesTerminWort(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > 65535)
        RaiseReadError();
    return static_cast<uint16_t>(wert);
}

TWTerminArt LiesTerminArt(TReader& Reader)
{
    return static_cast<TWTerminArt>(ReadOrdinal(Reader, WTerminArtAnzahl));
}

uint8_t LiesTerminMuster(TReader& Reader)
{
    const int32_t muster = Reader.ReadInteger();
    // Unlike the other readers, an unknown pattern does not fail the read; it falls back to
    // HatchStyleTotal.
    return muster >= 0 && muster <= HatchStyleTotal ? static_cast<uint8_t>(muster) : uint8_t(HatchStyleTotal);
}

namespace {

TTerminBerechnung* AktiveBerechnung = nullptr;

// The key of a holiday answer: the day, the place and what was asked.
int64_t AntwortSchluessel(int64_t Tag, TStaat Staat, TOrgEinheit OrgEinh, int Frage)
{
    // Tag fills the bits from 20 up, Staat bits 12 to 19, OrgEinh bits 4 to 11 and Frage the low
    // four. For example, Tag 45000, Staat 1, OrgEinh 2 and Frage 0 give 47185920000 + 4096 + 32 =
    // 47185924128.
    return (Tag << 20) | (int64_t(Staat) << 12) | (int64_t(OrgEinh) << 4) | Frage;
}

}  // namespace

// Remembers the holiday year resolved at this moment and pushes itself onto the stack of
// computations.
TTerminBerechnung::TTerminBerechnung()
    : FJahr(FTHFeiertage ? FTHFeiertage->AktJahr() : 0), FVorher(AktiveBerechnung)
{
    AktiveBerechnung = this;
}

TTerminBerechnung::~TTerminBerechnung()
{
    AktiveBerechnung = FVorher;
    // TerminFeiertagInWoche resolves other years along the way, so the year from the start is
    // resolved again here. Without a resolution, or with year 0, there is nothing to restore.
    if (FTHFeiertage && FJahr != 0)
        AktFeiertageBerechnen(FJahr, false);
}

bool TerminIstFeiertag(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag)
{
    if (!FTHFeiertage || !TerminTagGueltig(Tag))
        return false;
    const int64_t schluessel = AntwortSchluessel(Tag, Staat, OrgEinh, 0);
    if (AktiveBerechnung)
        if (const auto it = AktiveBerechnung->FAntworten.find(schluessel); it != AktiveBerechnung->FAntworten.end())
            return it->second != 0;
    const bool feiertag = AktIstFeiertag(Staat, OrgEinh, static_cast<TDateTime>(Tag));
    if (AktiveBerechnung)
        AktiveBerechnung->FAntworten[schluessel] = feiertag;
    return feiertag;
}

bool TerminFeiertagInWoche(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag, bool AuchWerktage, bool MitSamstag,
                           bool MitSonntag, int32_t& Abstand)
{
    if (!FTHFeiertage || !TerminTagGueltig(Tag))
        return false;
    // No holiday is marked by a distance no week has.
    constexpr int32_t KeinFeiertag = 99;
    // Question numbers run from 1 to 8, one for each flag combination; for example, weekdays plus
    // Sunday give 1 + 1 + 4 = 6. Question 0 stays with TerminIstFeiertag.
    const int frage = 1 + (AuchWerktage ? 1 : 0) + (MitSamstag ? 2 : 0) + (MitSonntag ? 4 : 0);
    const int64_t schluessel = AntwortSchluessel(Tag, Staat, OrgEinh, frage);
    // The sentinel is cached too, so a week without a holiday is not searched again within the
    // same computation.
    int32_t abstand = KeinFeiertag;
    if (AktiveBerechnung && AktiveBerechnung->FAntworten.contains(schluessel)) {
        abstand = AktiveBerechnung->FAntworten[schluessel];
    } else {
        // Changes the current holiday year, and only the end of an active computation restores it.
        AktFeiertageBerechnen(static_cast<uint16_t>(JahrVonTag(Tag)), false);
        int32_t gefunden = 0;
        if (AktFeiertagInWoche(Staat, OrgEinh, static_cast<TDateTime>(Tag), AuchWerktage, MitSamstag, MitSonntag,
                               gefunden))
            abstand = gefunden;
        if (AktiveBerechnung)
            AktiveBerechnung->FAntworten[schluessel] = abstand;
    }
    if (abstand == KeinFeiertag)
        return false;
    Abstand = abstand;
    return true;
}
