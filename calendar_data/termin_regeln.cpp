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
    if (!TryEncodeDate(Jahr, Monat, Tag, datum))
        return false;
    Nummer = static_cast<int64_t>(datum);
    return true;
}

QString TerminArtText(TWTerminArt Art, int32_t XValue, int WTag, int Tag, int Monat, TDateTime StartDatum)
{
    const QString datum = DateToStr(StartDatum);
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
    return muster >= 0 && muster <= HatchStyleTotal ? static_cast<uint8_t>(muster) : uint8_t(HatchStyleTotal);
}

bool TerminIstFeiertag(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag)
{
    return FTHFeiertage && TerminTagGueltig(Tag) && AktIstFeiertag(Staat, OrgEinh, static_cast<TDateTime>(Tag));
}

TFeiertagsJahrMerken::TFeiertagsJahrMerken() : FJahr(FTHFeiertage ? FTHFeiertage->AktJahr() : 0) {}

TFeiertagsJahrMerken::~TFeiertagsJahrMerken()
{
    if (FTHFeiertage && FJahr != 0)
        AktFeiertageBerechnen(FJahr, false);
}
