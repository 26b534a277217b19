// The texts of a day cell's contents, for one day or for a cell that holds
// two days of the month.

#include "calendar/feld_kalender.h"

#include "calendar/layout_kalender.h"
#include "calendar/tag_notizen.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/etermine.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/festtage.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/mondphasen.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/wtermine.h"

namespace {

// The texts of two days of one cell, each with its day in front; the
// smaller day first when Geordnet, else Tag's first.
QString Verbinde(const QString& T1, uint16_t Tag, const QString& T2, uint16_t ZusTag, const QString& Trenner,
                 bool Geordnet)
{
    // Only a non-empty text gets its day as a prefix, so a day without text adds nothing: Tag 3
    // with "X" gives "3.: X".
    const QString t1 = T1.isEmpty() ? QString() : QStringLiteral("%1.: ").arg(Tag) + T1;
    const QString t2 = T2.isEmpty() ? QString() : QStringLiteral("%1.: ").arg(ZusTag) + T2;
    if (t1.isEmpty())
        return t2;
    if (t2.isEmpty())
        return t1;
    // The order flips only when Geordnet is set and the second day is smaller: Tag 31 and ZusTag 1
    // give the text of day 1, then Trenner, then the text of day 31.
    return Geordnet && ZusTag < Tag ? t2 + Trenner + t1 : t1 + Trenner + t2;
}

// Gathers the texts of the shown ETermine entries on the date that belong to Gruppe, joined by
// Trenner. It is empty when there is no ETermine store or when TagNummer rejects the date.
QString ETerminText(const TTerminGruppe* Gruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr, const QString& Trenner,
                    bool KeinTerminText, bool& HatTermine)
{
    int64_t tag = 0;
    if (!ETermine || !TagNummer(Jahr, Monat, Tag, tag))
        return {};
    QString text;
    for (const TETerminInfo* info : ETermine->TermineAmTag(tag)) {
        if (!info->Anzeigen() || info->Gruppe() != Gruppe)
            continue;
        // The flag is set before the marking check, so a day whose entries are all marked reports
        // appointments while its text stays empty. It is only ever set here, never cleared.
        HatTermine = true;
        if (KeinTerminText && info->Markieren())
            continue;
        if (!text.isEmpty())
            text += Trenner;
        text += info->GetTerminText();
    }
    return text;
}

}  // namespace

// Joins the day numbers of a cell that may hold a second day, with a slash between them; ZusTag 0
// means the cell holds only Tag.
QString TFeldKalender::GetDatumText(uint16_t Tag, uint16_t ZusTag) const
{
    const QString tag = TagTextGeprueft(Tag, FTagDaFormat);
    if (ZusTag == 0)
        return tag;
    const QString zus = TagTextGeprueft(ZusTag, FTagDaFormat);
    // A second day above 14 goes after Tag, otherwise before it: Tag 3 with ZusTag 31 gives
    // "3/31", and Tag 30 with ZusTag 2 gives "2/30".
    return ZusTag > 14 ? tag + QLatin1Char('/') + zus : zus + QLatin1Char('/') + tag;
}

// The name days come from Namenstage with this field's kind, order, sorting and count settings;
// the text is empty when there is no Namenstage store.
QString TFeldKalender::GetNamenstagText(uint16_t Tag, uint16_t Monat) const
{
    return Namenstage ? Namenstage->GetText(Tag, Monat, FNTArten, FNTReihenfolge, FNTAlphabetisch, FNTDieErsten)
                      : QString();
}

// HatTermine lets PaintTagInhalt fill and frame the area even when the appointments give no text,
// for example when KeinTerminText hides the marked ones.
QString TFeldKalender::GetInhaltText(TTagInhalt Inhalt, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                     uint16_t ZusTag, bool KeinTerminText, bool& HatTermine) const
{
    // The lambdas and ETerminText only ever set or OR into the flag, so it has to start out false.
    HatTermine = false;
    const TLayoutKalender* kalender = GetLayoutKalender();
    const TTerminGruppe* gruppe = kalender ? kalender->TerminGruppe() : nullptr;
    const TInfoTrenner& trenner = *FInfoTrenner;
    // The text of one day and, for a second day, both joined.
    const auto zwei = [&](const auto& Text, const QString& Trenner, bool Geordnet) {
        const QString t1 = Text(Tag);
        if (ZusTag == 0)
            return t1;
        return Verbinde(t1, Tag, Text(ZusTag), ZusTag, Trenner, Geordnet);
    };
    switch (Inhalt) {
    case tiDatum:
        return GetDatumText(Tag, ZusTag);
    case tiWoTag:
        return WochentagsText(WochentagIndex(Tag, Monat, Jahr), kalender ? kalender->TagSprachen : StandardSprachenInfo,
                              FWoTagName, FWoTagGrossBst);
    case tiFeiertag:
        // Holidays, special days and name days pass Geordnet true, so the smaller day comes first.
        // Festtage and appointments pass false and keep Tag first.
        return zwei([&](uint16_t T) { return AktFeiertagText(T, Monat, trenner.FeiertageTrenner()); },
                    trenner.FeiertageTrenner(), true);
    case tiSondertag:
        return zwei([&](uint16_t T) { return AktSondertagText(T, Monat, trenner.SondertageTrenner()); },
                    trenner.SondertageTrenner(), true);
    case tiFesttag:
        return zwei(
            [&](uint16_t T) {
                return Festtage ? Festtage->GetFesttagName(gruppe, T, Monat, Jahr, trenner.FesttageTrenner())
                                : QString();
            },
            trenner.FesttageTrenner(), false);
    case tiKalWoche:
        // The week number shows only in the cell whose weekday column is 0; every other day gets
        // an empty text.
        if (WochentagSpalte(Tag, Monat, Jahr) != 0)
            return {};
        return (FKWPraefix ? QStringLiteral("KW ") : QString()) + QString::number(KalenderWoche(Tag, Monat, Jahr));
    case tiJahresTag:
        return QString::number(TagDesJahres(Jahr, Monat, Tag));
    case tiMPhasen: {
        const auto zeichen = [&](uint16_t T) {
            const char16_t z = MondphaseZeichen(T, Monat, Jahr);
            return z != 0 ? QString(QChar(z)) : QString();
        };
        if (ZusTag == 0)
            return zeichen(Tag);
        // This uses the same order rule as GetDatumText. Two days without a phase character leave
        // only "/", which is turned into an empty text.
        const QString text = ZusTag > 14 ? zeichen(Tag) + QLatin1Char('/') + zeichen(ZusTag)
                                         : zeichen(ZusTag) + QLatin1Char('/') + zeichen(Tag);
        return text == QStringLiteral("/") ? QString() : text;
    }
    case tiMAufUnter:
        return MondAufUntergangText(Tag, Monat, Jahr);
    case tiSAufUnter:
        return SonnenAufUntergangText(Tag, Monat, Jahr);
    case tiWTermin: {
        if (!WTermine)
            return {};
        const TLayoutFeiertage& auswahl = AktLayoutFeiertage();
        const TStaat staat = auswahl.AnzStaat(0);
        // OE_XY is passed when the selection is not limited to an organisational unit.
        const TOrgEinheit orgEinh = auswahl.NurOrgEinh(0) ? auswahl.AnzOrgEinh(0) : OE_XY;
        return zwei(
            [&](uint16_t T) {
                bool hat = false;
                const QString text = WTermine->GetTerminName(staat, orgEinh, gruppe, T, Monat, Jahr,
                                                             trenner.WTermineTrenner(), KeinTerminText, hat);
                // The flag is ORed so that a second day without appointments does not clear the
                // result of the first.
                HatTermine = HatTermine || hat;
                return text;
            },
            trenner.WTermineTrenner(), false);
    }
    case tiETermin:
        return zwei(
            [&](uint16_t T) {
                return ETerminText(gruppe, T, Monat, Jahr, trenner.ETermineTrenner(), KeinTerminText, HatTermine);
            },
            trenner.ETermineTrenner(), false);
    case tiNotiz: {
        // Notes carry no day prefix and are joined with " / ", with Tag's note first whatever the
        // order of the days.
        const QString t1 = FNotizen->GetNotizText(Tag, Monat, Jahr);
        const QString t2 = ZusTag != 0 ? FNotizen->GetNotizText(ZusTag, Monat, Jahr) : QString();
        if (t1.isEmpty())
            return t2;
        return t2.isEmpty() ? t1 : t1 + QStringLiteral(" / ") + t2;
    }
    case tiNamenstag:
        // Name days are joined by a fixed "\r" instead of a separator taken from the settings.
        return zwei([&](uint16_t T) { return GetNamenstagText(T, Monat); }, QStringLiteral("\r"), true);
    default:
        return {};
    }
}
