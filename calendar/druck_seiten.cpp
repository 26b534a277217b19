/*
 * Turns a layout calendar into the list of printable pages offered for selection, each entry a
 * label and an int32 key. DruckSeitenListe picks one builder by calendar kind. Booklet calendars
 * follow fixed page tables. Book calendars pair their pages into the front and back of each sheet.
 * Other calendars list one entry per month group or week group, with the title and special pages
 * at their places. FuelleDruckSeiten rebuilds a QListWidget from that list and re-checks every
 * item whose key was selected before, so the keys are what carries a selection across rebuilds.
 */
#include "calendar/druck_seiten.h"

#include "calendar/layout_kalender.h"
#include "calendar_data/datum.h"
#include "calendar_data/datum_texte.h"
#include "platform/vcl/date_text.h"

#include <QListWidget>

#include <algorithm>

namespace {

// Each row is one sheet's front and back page. A row's back is the next row's front, and the last
// back is 0. The three tables differ only in where page 13 sits: after 0, after 6 or after 12.
constexpr std::array<THeftBlatt, HeftSeiten> BlaetterAnfang{{{0, 13}, {13, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
                                                             {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11},
                                                             {11, 12}, {12, 0}}};
constexpr std::array<THeftBlatt, HeftSeiten> BlaetterMitte{{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6},
                                                            {6, 13}, {13, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11},
                                                            {11, 12}, {12, 0}}};
constexpr std::array<THeftBlatt, HeftSeiten> BlaetterEnde{{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6},
                                                           {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12},
                                                           {12, 13}, {13, 0}}};

// Each row is a folded sheet, A and B on the front, C and D on the back. Each row's A and B repeat
// the previous row's D and C, and, as with the sheet tables, the three variants differ in where
// page 13 sits.
constexpr std::array<THeftBogen, HeftSeiten / 2> BogenAnfang{
    {{0, 0, 13, 12}, {12, 13, 1, 11}, {11, 1, 2, 10}, {10, 2, 3, 9}, {9, 3, 4, 8}, {8, 4, 5, 7}, {7, 5, 6, 6}}};
constexpr std::array<THeftBogen, HeftSeiten / 2> BogenMitte{
    {{0, 0, 1, 12}, {12, 1, 2, 11}, {11, 2, 3, 10}, {10, 3, 4, 9}, {9, 4, 5, 8}, {8, 5, 6, 7}, {7, 6, 13, 13}}};
constexpr std::array<THeftBogen, HeftSeiten / 2> BogenEnde{
    {{0, 0, 1, 13}, {13, 1, 2, 12}, {12, 2, 3, 11}, {11, 3, 4, 10}, {10, 4, 5, 9}, {9, 5, 6, 8}, {8, 6, 7, 7}}};

// The first three letters of the German month name; months above 12 wrap
// into the next year.
QString KurzerMonat(int Monat) { return MonatsnameDeutsch((Monat - 1) % 12 + 1, false).left(3); }

QString Titelseite() { return QStringLiteral("Titelseite"); }
QString Sonderseite() { return QStringLiteral("Sonderseite"); }

// NameNull lets the caller choose the label of the HeftTitelseite page. Other pages count months
// from StartMonat: with StartMonat 11, page 3 gives month 13, which KurzerMonat wraps to January.
QString HeftSeitenName(int Seite, int StartMonat, const QString& NameNull)
{
    if (Seite == HeftTitelseite)
        return NameNull;
    if (Seite == HeftSonderseite)
        return Sonderseite();
    return KurzerMonat(StartMonat + Seite - 1);
}

void HeftEintraege(const TLayoutKalender& Kalender, std::vector<TDruckSeite>& Liste)
{
    const int start = Kalender.StartMonat();
    const QString rueckseite = QStringLiteral("Rückseite");
    // Exactly two sheets per page uses the sheet tables with one label per sheet, keyed by the
    // front page. Any other value uses the folded-sheet tables.
    if (Kalender.BlaetterProSeite() == 2.0f) {
        for (const THeftBlatt& b : HeftBlaetter(Kalender.HeftKalType()))
            Liste.push_back({QStringLiteral("VS: %1 / RS: %2")
                                 .arg(HeftSeitenName(b.Vorne, start, Titelseite()),
                                      HeftSeitenName(b.Hinten, start, rueckseite)),
                             b.Vorne});
        return;
    }
    // Only slot A labels the HeftTitelseite page "Rückseite"; the other three slots label it
    // "Titelseite". The entry is keyed by A.
    for (const THeftBogen& b : HeftBogen(Kalender.HeftKalType()))
        Liste.push_back({QStringLiteral("VS: %1 | %2 / RS: %3 | %4")
                             .arg(HeftSeitenName(b.A, start, rueckseite), HeftSeitenName(b.B, start, Titelseite()),
                                  HeftSeitenName(b.C, start, Titelseite()), HeftSeitenName(b.D, start, Titelseite())),
                         b.A});
}

// The key stored on each list item and matched against OldSelected.
int32_t Key(TDateTime Datum) { return int32_t(Datum); }

// The Sunday of the date's ISO week.
TDateTime SonntagDerWoche(TDateTime Datum) { return Datum + 6 - WochentagIndexDatum(Datum); }

void BuchEintraege(const TLayoutKalender& Kalender, std::vector<TDruckSeite>& Liste)
{
    // Pages are collected first and paired afterwards, because the list shows one entry per
    // printed sheet.
    std::vector<TDruckSeite> seiten;
    if (Kalender.HatTitelseite())
        seiten.push_back({Titelseite(), HeftTitelseite});
    const int32_t monate = Kalender.MonateProSeite();
    const int32_t wochen = int32_t(Kalender.WochenProSeite());
    const bool halbeWoche = Kalender.SeitenZeitraum() == szHWoche;
    // Without a month, week or half-week period nothing would advance d, so the loop is skipped
    // and only the title and special pages remain.
    if (monate > 0 || wochen > 0 || halbeWoche) {
        for (TDateTime d = Kalender.StartDate(); d < Kalender.EndeDate();) {
            const TKW kw = IsoWoche(d);
            // Months take precedence over half weeks, and half weeks over weeks. Three months per
            // page from January 2024 label January through March 2024 and move d to April 2024.
            if (monate > 0) {
                QString text = QStringLiteral("%1 %2").arg(KurzerMonat(MonatVon(d))).arg(JahrVon(d));
                if (monate > 1) {
                    const TDateTime letzter = IncMonth(d, monate - 1);
                    text += QStringLiteral(" - %1 %2").arg(KurzerMonat(MonatVon(letzter))).arg(JahrVon(letzter));
                }
                seiten.push_back({text, Key(d)});
                d = IncMonth(d, monate);
            } else if (halbeWoche) {
                // Both halves carry the same key, the week's start.
                seiten.push_back({QStringLiteral("%1. KW %2 [1/2]").arg(kw.Woche).arg(kw.Jahr), Key(d)});
                seiten.push_back({QStringLiteral("%1. KW %2 [2/2]").arg(kw.Woche).arg(kw.Jahr), Key(d)});
                d += 7;
            } else {
                QString text = QStringLiteral("%1. KW ").arg(kw.Woche);
                if (wochen == 1) {
                    text += QString::number(kw.Jahr);
                } else {
                    // The range label ends with the ISO week and ISO year of the group's last week
                    // start, d + 7 * (wochen - 1).
                    const TKW bis = IsoWoche(d + 7 * (wochen - 1));
                    text += QStringLiteral(" - %1. KW %2").arg(bis.Woche).arg(bis.Jahr);
                }
                seiten.push_back({text, Key(d)});
                d += 7 * wochen;
            }
        }
    }
    if (Kalender.HatSonderseite())
        seiten.push_back({Sonderseite(), HeftSonderseite});
    // Pages pair into sheets, front then back, keyed by the front page; an odd count leaves the
    // last sheet with a front only. A title page plus three month pages give two entries.
    for (size_t i = 0; i < seiten.size(); i += 2) {
        QString text = QStringLiteral("VS: ") + seiten[i].Text;
        if (i + 1 < seiten.size())
            text += QStringLiteral(" / RS: ") + seiten[i + 1].Text;
        Liste.push_back({text, seiten[i].Key});
    }
}

void MonatsEintraege(const TLayoutKalender& Kalender, uint16_t SMonat, uint16_t SJahr, std::vector<TDruckSeite>& Liste)
{
    if (Kalender.HatTitelseite())
        Liste.push_back({Titelseite(), HeftTitelseite});
    const bool sonderseite = Kalender.HatSonderseite();
    // The special page follows the title when its position is slAnfang and comes last when it is
    // slEnde; any other position lists none.
    if (sonderseite && Kalender.SonderLage() == slAnfang)
        Liste.push_back({Sonderseite(), HeftSonderseite});
    // At least one month per step, so the loop always advances.
    const int32_t n = std::max<int32_t>(Kalender.MonateProSeite(), 1);
    const TDateTime erster = EncodeDate(SJahr, SMonat, 1);
    // With SMonat 11, SJahr 2024 and ZeitraumMonate 12, letzter is 31 Oct 2025 and letzterMonat 1
    // Oct 2025. With n 3, the groups start in November, February, May and August.
    const TDateTime letzter = IncMonth(erster, Kalender.ZeitraumMonate()) - 1;
    const TDateTime letzterMonat = EncodeDate(JahrVon(letzter), MonatVon(letzter), 1);
    for (TDateTime d = erster; d <= letzterMonat; d = IncMonth(d, n)) {
        const QString von = MonatsnameDeutsch(MonatVon(d), false);
        // A single month is labelled with its name and year; a group names its first and last
        // month.
        if (n == 1) {
            Liste.push_back({QStringLiteral("%1 %2").arg(von).arg(JahrVon(d)), Key(d)});
            continue;
        }
        const TDateTime bis = IncMonth(d, n - 1);
        Liste.push_back({QStringLiteral("%1 %2 - %3 %4")
                             .arg(von)
                             .arg(JahrVon(d))
                             .arg(MonatsnameDeutsch(MonatVon(bis), false))
                             .arg(JahrVon(bis)),
                         Key(d)});
    }
    if (sonderseite && Kalender.SonderLage() == slEnde)
        Liste.push_back({Sonderseite(), HeftSonderseite});
}

void WochenEintraege(const TLayoutKalender& Kalender, std::vector<TDruckSeite>& Liste)
{
    if (Kalender.HatTitelseite())
        Liste.push_back({Titelseite(), HeftTitelseite});
    const int32_t wochen = int32_t(Kalender.WochenProSeite());
    const bool halbeWoche = Kalender.SeitenZeitraum() == szHWoche;
    if (wochen > 0 || halbeWoche) {
        // The loop is entered only when the step below is positive, so d always advances.
        for (TDateTime d = Kalender.StartDate(); d < Kalender.EndeDate();) {
            const int woche = IsoWoche(d).Woche;
            if (halbeWoche) {
                const QString tage = QStringLiteral("[%1 - %2]").arg(DateToStr(d), DateToStr(SonntagDerWoche(d)));
                Liste.push_back({QStringLiteral("%1. KW (1/2) ").arg(woche) + tage, Key(d)});
                // The second half is keyed three days later, so the two halves have distinct keys.
                // Both labels show the whole week up to its Sunday.
                Liste.push_back({QStringLiteral("%1. KW (2/2) ").arg(woche) + tage, Key(d + 3)});
                d += 7;
            } else if (wochen == 1) {
                Liste.push_back({QStringLiteral("%1. KW [%2 - %3]")
                                     .arg(woche)
                                     .arg(DateToStr(d), DateToStr(SonntagDerWoche(d))),
                                 Key(d)});
                d += 7;
            } else {
                // The last day of the group: with wochen 2 and d on 1 Jan 2024, bis is 14 Jan
                // 2024.
                const TDateTime bis = d + 7 * wochen - 1;
                Liste.push_back({QStringLiteral("%1. - %2. KW [%3 - %4]")
                                     .arg(woche)
                                     .arg(IsoWoche(bis).Woche)
                                     .arg(DateToStr(d), DateToStr(bis)),
                                 Key(d)});
                d += 7 * wochen;
            }
        }
    }
    if (Kalender.HatSonderseite())
        Liste.push_back({Sonderseite(), HeftSonderseite});
}

}  // namespace

// Any type other than hktMitte and hktEnde gets the start table.
const std::array<THeftBlatt, HeftSeiten>& HeftBlaetter(THeftKalType Typ)
{
    switch (Typ) {
    case hktMitte: return BlaetterMitte;
    case hktEnde: return BlaetterEnde;
    default: return BlaetterAnfang;
    }
}

// Any type other than hktMitte and hktEnde gets the start table.
const std::array<THeftBogen, HeftSeiten / 2>& HeftBogen(THeftKalType Typ)
{
    switch (Typ) {
    case hktMitte: return BogenMitte;
    case hktEnde: return BogenEnde;
    default: return BogenAnfang;
    }
}

// The calendar kind decides first. Only calendars that are neither booklet nor book are split by
// month or week base, and SMonat and SJahr are used only by the month builder.
std::vector<TDruckSeite> DruckSeitenListe(const TLayoutKalender& Kalender, uint16_t SMonat, uint16_t SJahr)
{
    std::vector<TDruckSeite> liste;
    if (Kalender.KalenderArt() == kaHeftKalender)
        HeftEintraege(Kalender, liste);
    else if (Kalender.KalenderArt() == kaBuchKalender)
        BuchEintraege(Kalender, liste);
    else if (Kalender.BasisIstMonat())
        MonatsEintraege(Kalender, SMonat, SJahr, liste);
    else
        WochenEintraege(Kalender, liste);
    return liste;
}

void TLayoutKalender::FuelleDruckSeiten(QListWidget& Seiten, const QList<int32_t>& OldSelected, uint16_t SMonat,
                                        uint16_t SJahr) const
{
    // Updates are off while the list is rebuilt, then restored to their earlier state rather than
    // forced on.
    const bool updates = Seiten.updatesEnabled();
    Seiten.setUpdatesEnabled(false);
    Seiten.clear();
    for (const TDruckSeite& s : DruckSeitenListe(*this, SMonat, SJahr)) {
        // Constructing the item with the widget as parent appends it to the list and leaves the
        // widget owning it.
        auto* item = new QListWidgetItem(s.Text, &Seiten);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, s.Key);
        // An item is checked only when its key was selected before; entries that share a key all
        // follow the same choice.
        item->setCheckState(OldSelected.contains(s.Key) ? Qt::Checked : Qt::Unchecked);
    }
    Seiten.setUpdatesEnabled(updates);
}
