// A year of day cells asking the appointment lists: for each day of 2024
// the day's collected appointments (recurring and single), the recurring
// texts and the cyclic day lookup, over 1,000 recurring, 1,000 single and
// 100 cyclic appointments (and a tenth and ten times as many). The bare
// reference computes the same dates into per-day vectors and reads them.

#include "bench/bench_common.h"
#include "calendar_data/etermine.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/tages_termine.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/termin_regeln.h"
#include "calendar_data/wtermine.h"
#include "calendar_data/ztermine.h"
#include "base/basics_folders.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace zk::bench;

// 2024 is a leap year, which is why the daily loops run 366 times.
constexpr uint16_t Jahr = 2024;

struct TBestand {
    int Wiederkehrend;
    int Einzeln;
    int Zyklisch;
};

// The lists filled with appointments of mixed rules; a tenth of the
// recurring and cyclic ones leave out or shift around holidays.
void Fuelle(const TBestand& B, TTerminGruppe* Gruppe)
{
    // A fixed seed gives the same random sequence on every run; each call builds a fresh
    // distribution with inclusive bounds.
    std::mt19937 zufall(4711);
    const auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    const TDateTime start = EncodeDate(2023, 12, 1);
    for (int i = 0; i < B.Wiederkehrend; ++i) {
        auto t = std::make_unique<TWTerminInfo>(Gruppe);
        t->SetText(QStringLiteral("Termin %1").arg(i));
        // i % WTerminArtAnzahl cycles through every kind in turn.
        const auto art = static_cast<TWTerminArt>(i % WTerminArtAnzahl);
        t->SetArt(art);
        // The X range depends on the kind: 2..30 for every-X-days, 1..30 for the Xth day, 1..4
        // otherwise.
        t->SetXValue(art == wtaAlleXTage ? zahl(2, 30) : art == wtaJedenXTag ? zahl(1, 30) : zahl(1, 4));
        t->SetWTag(uint16_t(zahl(1, 7)));
        t->SetTag(uint16_t(zahl(1, 28)));
        t->SetMonat(uint16_t(zahl(1, 12)));
        t->SetStartDatum(start + zahl(0, 60));
        t->SetGanztaegig(zahl(0, 4) == 0);
        // Start times run in quarter hours from 24/96 (6:00) to 88/96 (22:00); the end is one hour
        // later.
        t->SetBeginn(zahl(24, 88) / 96.0);
        t->SetEnde(t->Beginn() + 1 / 24.0);
        t->SetAusgAnFT(i % 10 == 0);
        WTermine->AddInfo(std::move(t));
    }
    for (int i = 0; i < B.Einzeln; ++i) {
        auto t = std::make_unique<TETerminInfo>(Gruppe);
        t->SetText(QStringLiteral("Einzeln %1").arg(i));
        // Day 0..365 of 2024 reaches 31 December. The end lies 0..2 days later plus an hour, so it
        // can reach into 2025.
        const TDateTime beginn = EncodeDate(Jahr, 1, 1) + zahl(0, 365) + zahl(24, 88) / 96.0;
        t->SetBeginn(beginn);
        t->SetEnde(beginn + zahl(0, 2) + 1 / 24.0);
        t->SetGanztaegig(zahl(0, 4) == 0);
        ETermine->AddInfo(std::move(t));
    }
    for (int i = 0; i < B.Zyklisch; ++i) {
        auto t = std::make_unique<TZTerminInfo>(Gruppe);
        t->SetText(QStringLiteral("Zyklisch %1").arg(i));
        const auto art = static_cast<TWTerminArt>(i % WTerminArtAnzahl);
        t->SetArt(art);
        t->SetXValue(art == wtaAlleXTage ? zahl(2, 30) : art == wtaJedenXTag ? zahl(1, 30) : zahl(1, 4));
        t->SetWTag(uint16_t(zahl(1, 7)));
        t->SetStartDatum(start + zahl(0, 60));
        // Every third one uses AltZeitraum and every tenth one skips holidays.
        t->SetAltZeitraum(i % 3 == 0);
        t->SetAusgFT(i % 10 == 0);
        ZTermine->AddInfo(std::move(t));
    }
}

void Leere()
{
    // Items(0) is deleted until the list is empty, so each Miss starts from empty lists.
    while (WTermine->Count() > 0)
        WTermine->DeleteInfo(WTermine->Items(0));
    while (ZTermine->Count() > 0)
        ZTermine->DeleteInfo(ZTermine->Items(0));
    ETermine->Clear();
}

// Ours: every day of the year asks what a week or month calendar asks.
size_t Unser(TTerminGruppe* Gruppe)
{
    // Both lists' calculation state is reset at the start of every timed call.
    WTermine->ResetBerechnung();
    ZTermine->ResetBerechnung();
    size_t summe = 0;
    TDateTime tag = EncodeDate(Jahr, 1, 1);
    for (int i = 0; i < 366; ++i, tag += 1) {
        uint16_t j = 0, m = 0, d = 0;
        DecodeDate(tag, j, m, d);
        // The day's collected entries land in TagesTermine, and their count is added to the sum.
        SammleTermineTag(st_DE, OE_XY, Gruppe, d, m, j, true, true);
        summe += size_t(TagesTermine->Count());
        bool hat = false;
        summe += size_t(WTermine->GetTerminName(st_DE, OE_XY, Gruppe, d, m, j, QStringLiteral(", "), false, hat).size());
        // For every day, cyclic appointments are computed over j..j+2 before that day is looked
        // up.
        ZTermine->BerechneTermine(st_DE, OE_XY, Gruppe, j, uint16_t(j + 2));
        if (const TZTBerechTag* z = ZTermine->BerechTermine().FindeTermin(tag))
            summe += z->Termine().size();
    }
    // The sum is printed, so the work's result is used.
    return summe;
}

// Bare: the same rules' dates into per-day vectors (holidays known in
// advance), then per day the texts joined and the entries copied.
size_t Nackt(const std::vector<bool>& Feiertag)
{
    int64_t erster = 0;
    // Day numbers are turned into vector indices relative to 1 Jan 2024.
    TagNummer(Jahr, 1, 1, erster);
    // 3 * 366 + 1 = 1099 slots cover 2024 to 2026, the range handed to the day generators; only
    // the first 366 are read.
    const size_t tage = 3 * 366 + 1;
    std::vector<std::vector<const TWTerminInfo*>> wieder(tage);
    std::vector<std::vector<const TETerminInfo*>> einzeln(tage);
    std::vector<std::vector<const TZTerminInfo*>> zyklisch(tage);
    const auto index = [&](int64_t Tag) { return size_t(Tag - erster); };
    for (int i = 0; i < WTermine->Count(); ++i) {
        const TWTerminInfo* t = WTermine->Items(i);
        // Drops days outside the vectors, and holiday days for appointments that skip holidays.
        const auto ziel = [&](int64_t Tag) {
            if (Tag >= erster && index(Tag) < tage && !(t->AusgAnFT() && Feiertag[index(Tag)]))
                wieder[index(Tag)].push_back(t);
        };
        switch (t->Art()) {
        case wtaJedenWoTag: {
            int64_t s = TerminTag(t->StartDatum());
            // Moves the start forward to the wanted weekday. For example, IsoWochentag 3 and WTag
            // 1 give (1 - 3 + 7) % 7 = 5 days.
            s += (t->WTag() - IsoWochentag(s) + 7) % 7;
            TageMitSchritt(s, 7 * t->XValue(), Jahr, Jahr + 2, ziel);
            break;
        }
        case wtaAlleXTage: TageMitSchritt(TerminTag(t->StartDatum()), t->XValue(), Jahr, Jahr + 2, ziel); break;
        case wtaAlleXWochen: TageMitSchritt(TerminTag(t->StartDatum()), 7 * t->XValue(), Jahr, Jahr + 2, ziel); break;
        case wtaAlleXMonate: TageAlleXMonate(t->StartDatum(), t->XValue(), Jahr, Jahr + 2, ziel); break;
        case wtaJedenXTag: TageJedenXTag(t->XValue(), Jahr, Jahr + 2, ziel); break;
        case wtaJedenXWoTag: TageJedenXWoTag(t->XValue(), t->WTag(), Jahr, Jahr + 2, ziel); break;
        case wtaDerXWoTag: TageDerXWoTag(t->XValue(), t->WTag(), t->Tag(), t->Monat(), Jahr, Jahr + 2, ziel); break;
        }
    }
    for (int i = 0; i < ETermine->Count(); ++i) {
        const TETerminInfo* t = ETermine->GetInfo(i);
        // A single appointment is listed on every day from its start day to its end day inclusive.
        for (int64_t d = TerminTag(t->Beginn()); d <= TerminTag(t->Ende()); ++d)
            if (d >= erster && index(d) < tage)
                einzeln[index(d)].push_back(t);
    }
    for (int i = 0; i < ZTermine->Count(); ++i) {
        const TZTerminInfo* t = ZTermine->Items(i);
        const auto ziel = [&](int64_t Tag) {
            if (Tag >= erster && index(Tag) < tage)
                zyklisch[index(Tag)].push_back(t);
        };
        // Every cyclic kind is stepped by 7 * XValue days here, with XValue below 1 taken as 1.
        TageMitSchritt(TerminTag(t->StartDatum()), 7 * std::max(1, t->XValue()), Jahr, Jahr + 2, ziel);
    }
    size_t summe = 0;
    std::vector<TTagesTermin> eintraege;
    for (size_t i = 0; i < 366; ++i) {
        eintraege.clear();
        QString text;
        for (const TWTerminInfo* t : wieder[i]) {
            // The last field is false for recurring entries and true for single ones.
            eintraege.push_back({t->Beginn(), t->Ganztaegig(), t->Ende(), false, t->Farbe(), t->Muster(), t->Text(),
                                 nullptr, false});
            if (!text.isEmpty())
                text += QStringLiteral(", ");
            text += t->Text();
        }
        for (const TETerminInfo* t : einzeln[i])
            eintraege.push_back({t->Beginn(), t->Ganztaegig(), t->Ende(), false, t->Farbe(), t->Muster(), t->Text(),
                                 nullptr, true});
        // Adds up the same parts as Unser: entries, text length and cyclic entries.
        summe += eintraege.size() + size_t(text.size()) + zyklisch[i].size();
    }
    return summe;
}

struct TErgebnis {
    double Unser;
    double Nackt;
};

TErgebnis Miss(const TBestand& B, TTerminGruppe* Gruppe)
{
    Leere();
    Fuelle(B, Gruppe);
    int64_t erster = 0;
    TagNummer(Jahr, 1, 1, erster);
    // The holiday flags are computed before timing, over the same 1099 days as Nackt's vectors.
    std::vector<bool> feiertag(3 * 366 + 1);
    for (size_t i = 0; i < feiertag.size(); ++i)
        feiertag[i] = TerminIstFeiertag(st_DE, OE_XY, erster + int64_t(i));
    size_t a = 0, b = 0;
    const double unser = Seconds([&] { a = Unser(Gruppe); });
    const double nackt = Seconds([&] { b = Nackt(feiertag); });
    // Per-day time is the year's time divided by 366; both sums are printed alongside.
    std::printf("%6d / %6d / %5d appointments: ours %9.2f ms per year, %7.3f ms per day; bare %8.2f ms  ratio %5.2f  "
                "target <= 4  %s   (%zu, %zu)\n",
                B.Wiederkehrend, B.Einzeln, B.Zyklisch, unser * 1e3, unser * 1e3 / 366, nackt * 1e3, unser / nackt,
                unser / nackt <= 4 ? "ok" : "MISSED", a, b);
    std::fflush(stdout);
    return {unser, nackt};
}

}  // namespace

int main(int argc, char** argv)
{
    auto app = MakeApplication(argc, argv);
    QTemporaryDir ordner;
    DatenVerzeichnis = ordner.path() + QDir::separator();
    InitGPShared();
    InitGPTextures();
    InitStrukturen();
    InitFillTypes();
    InitEmptyPattern();
    InitTerminGruppen();
    InitFeiertage();
    Feiertage->Read();
    InitFeiertageHelper();
    auto auswahl = std::make_unique<TLayoutFeiertage>();
    auswahl->SetAnzStaat(0, st_DE);
    // Captures auswahl by reference, so it is cleared before auswahl is destroyed at shutdown.
    OnLayoutKalenderWahl = [&auswahl] {
        TLayoutKalenderWahl wahl;
        wahl.Feiertage = auswahl.get();
        return wahl;
    };
    InitWTermine();
    InitZTermine();
    InitETermine();
    InitTagesTermine();
    TTerminGruppe* gruppe = TerminGruppen->AddGruppe(QStringLiteral("Bench"));

    // Of the three sizes, only the smallest and largest results are kept.
    const TErgebnis klein = Miss({100, 100, 10}, gruppe);
    Miss({1000, 1000, 100}, gruppe);
    const TErgebnis gross = Miss({10000, 10000, 1000}, gruppe);
    // 100 to 10,000 is a factor of 100, so a limit of 120 allows slightly more than linear growth.
    const double wachstum = gross.Unser / klein.Unser;
    std::printf("growth 100 -> 10,000: ours %.1fx, bare %.1fx  target <= 120  %s\n", wachstum,
                gross.Nackt / klein.Nackt, wachstum <= 120 ? "ok" : "MISSED");

    // Teardown runs roughly in reverse order of start-up.
    DoneTagesTermine();
    DoneETermine();
    DoneZTermine();
    DoneWTermine();
    OnLayoutKalenderWahl = nullptr;
    auswahl.reset();
    DoneFeiertageHelper();
    DoneFeiertage();
    DoneTerminGruppen();
    DoneEmptyPattern();
    DoneFillTypes();
    DoneStrukturen();
    DoneGPTextures();
    DoneGPShared();
    return 0;
}
