// The default settings of each arrangement: the unit grid of the day
// cell, the place, alignment and lines of its contents, the headers and
// what the planners and the design calendar need besides.

#include "calendar/feld_kalender.h"

#include "calendar/fam_planer_infos.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/layout_kalender.h"
#include "calendar/zell_infos.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "decoration/fill_info.h"
#include "platform/vcl/string_list.h"
#include "text/text_info.h"

#include <algorithm>

namespace {

// N, C and F stand for near, centre and far in the SetInhaltAusr calls below.
constexpr StringAlignment N = StringAlignmentNear;
constexpr StringAlignment C = StringAlignmentCenter;
constexpr StringAlignment F = StringAlignmentFar;

// The state colours of the school-holiday overview, by state ordinal.
constexpr std::array<ARGB, 16> SchulferienFarben = {
    0xFFFFD700, 0xFF1E90FF, 0xFFBA55D3, 0xFFCD5C5C, 0xFF20B2AA, 0xFFFF0000, 0xFF0000CD, 0xFFFFD700,
    0xFFDC143C, 0xFF008000, 0xFFFFA500, 0xFF0000FF, 0xFF2E8B57, 0xFFB22222, 0xFFFFD700, 0xFF6495ED,
};

}  // namespace

// Keeps the state colour's low 24 colour bits and sets the alpha byte to 0x40, that is 64 of 255.
// Land indexes the 16 entries without a check, so it must lie in 0 to 15.
ARGB SchulferienFarbe(int32_t Land)
{
    return (SchulferienFarben[size_t(Land)] & 0x00FFFFFFu) | 0x40000000u;
}

void TFeldKalender::AlleInhalte(const TZellBereich& Zelle)
{
    // Passes false and the same unit rectangle to SetInhalt for every content kind, so each
    // arrangement below names only the kinds it changes.
    for (int32_t i = 0; i < TagInhaltCount; ++i)
        SetInhalt(TTagInhalt(i), false, Zelle);
}

void TFeldKalender::StandardWerte()
{
    // Not every case sets both unit counts. The half month, the planners and the design calendar
    // keep the grid they had, and the family planner sets only the horizontal count;
    // StandardDesign reads the current counts.
    switch (FKalenderType) {
    case ktMonatBlock1:
    case ktMonatBlock2:
        FHorzEinheiten = 7;
        FVertEinheiten = 7;
        AlleInhalte({0, 0, 6, 6});
        // The complete cell covers the whole 7 by 7 unit grid.
        SetInhalt(tiKomplett, true, {0, 0, 6, 6});
        SetInhaltAusr(tiDatum, true, {2, 2, 4, 4}, C, C, 0);
        SetInhalt(tiWoTag, false, {3, 3, 3, 3});
        SetInhaltAusr(tiFeiertag, true, {0, 6, 6, 6}, C, C, 0);
        SetInhalt(tiMPhasen, false, {4, 0, 6, 1});
        SetInhalt(tiSZeichen, false, {0, 0, 6, 0});
        // These extra kinds get their places only in the first block arrangement; they all stay
        // switched off.
        if (FKalenderType == ktMonatBlock1) {
            SetInhalt(tiNotiz, false, {0, 0, 6, 0});
            SetInhalt(tiBild, false, {0, 0, 2, 2});
            SetInhalt(tiFesttag, false, {0, 0, 2, 3});
            SetInhalt(tiFesttagBild, false, {4, 0, 6, 3});
        }
        FSpKopf = true;
        // Both block arrangements show a column header; only the second also shows a row header.
        FZeKopf = FKalenderType == ktMonatBlock2;
        break;
    case ktMonatSpalte1:
        FHorzEinheiten = 8;
        FVertEinheiten = 1;
        AlleInhalte({0, 0, 7, 0});
        SetInhalt(tiKomplett, true, {0, 0, 7, 0});
        SetInhaltAusr(tiDatum, true, {0, 0, 1, 0}, F, C, LinieRechts);
        SetInhaltAusr(tiWoTag, true, {2, 0, 3, 0}, N, C, 0);
        SetInhaltAusr(tiFeiertag, true, {4, 0, 7, 0}, N, C, 0);
        SetInhalt(tiSZeichen, false, {0, 0, 0, 0});
        FSpKopf = true;
        FZeKopf = false;
        break;
    case ktMonatSpalte2:
        FHorzEinheiten = 12;
        FVertEinheiten = 1;
        AlleInhalte({0, 0, 11, 0});
        SetInhalt(tiKomplett, true, {0, 0, 11, 0});
        SetInhaltAusr(tiDatum, true, {0, 0, 1, 0}, N, C, 0);
        SetInhaltAusr(tiWoTag, true, {2, 0, 3, 0}, N, C, 0);
        SetInhaltAusr(tiFeiertag, true, {5, 0, 9, 0}, C, C, LinieUnten);
        SetInhaltAusr(tiMPhasen, true, {4, 0, 4, 0}, N, C, LinieUnten);
        SetInhaltAusr(tiKalWoche, true, {10, 0, 11, 0}, F, C, LinieUnten);
        SetInhalt(tiSZeichen, false, {0, 0, 0, 0});
        FSpKopf = true;
        FZeKopf = false;
        break;
    case ktMonatZeile1:
    case ktMonatZeile2:
    case ktMonatZeile3: {
        // The one-row arrangement shows the weekday and has no column header; the two others show
        // the holiday instead and have a column header.
        const bool einzeilig = FKalenderType == ktMonatZeile1;
        FHorzEinheiten = 7;
        FVertEinheiten = 7;
        AlleInhalte({0, 0, 6, 6});
        SetInhalt(tiKomplett, true, {0, 0, 6, 6});
        SetInhaltAusr(tiDatum, true, {0, 3, 6, 5}, C, C, 0);
        SetInhaltAusr(tiWoTag, einzeilig, {0, 0, 6, 1}, C, C, 0);
        SetInhaltAusr(tiFeiertag, !einzeilig, {0, 6, 6, 6}, C, C, 0);
        if (einzeilig)
            SetInhalt(tiMPhasen, false, {4, 0, 6, 1});
        SetInhalt(tiSZeichen, false, {0, 0, 0, 6});
        FSpKopf = !einzeilig;
        FZeKopf = false;
        break;
    }
    case ktMonateHorz1:
    case ktMonateHorz2: {
        // The second arrangement shows the date where the first shows the weekday, in unit rows 1
        // and 2; the other of the two stays off.
        const bool datum = FKalenderType == ktMonateHorz2;
        FHorzEinheiten = 7;
        FVertEinheiten = 7;
        AlleInhalte({0, 0, 6, 6});
        SetInhalt(tiKomplett, true, {0, 0, 6, 6});
        if (datum) {
            SetInhaltAusr(tiDatum, true, {0, 1, 6, 2}, C, C, 0);
            SetInhaltAusr(tiWoTag, false, {0, 2, 6, 4}, C, F, 0);
        } else {
            SetInhaltAusr(tiDatum, false, {0, 4, 6, 4}, C, F, 0);
            SetInhaltAusr(tiWoTag, true, {0, 1, 6, 2}, C, C, 0);
        }
        SetInhaltAusr(tiFeiertag, false, {0, 6, 6, 6}, C, C, 0);
        SetInhaltAusr(tiKalWoche, true, {0, 5, 6, 6}, C, C, 0);
        SetInhalt(tiSZeichen, false, {0, 0, 0, 6});
        FSpKopf = true;
        FZeKopf = true;
        break;
    }
    case ktMonateVert1:
    case ktMonateVert2:
        FHorzEinheiten = 8;
        FVertEinheiten = 1;
        AlleInhalte({0, 0, 7, 0});
        SetInhalt(tiKomplett, true, {0, 0, 7, 0});
        // The two vertical arrangements swap the weekday and the date between the first two units
        // and the next two.
        if (FKalenderType == ktMonateVert1) {
            SetInhaltAusr(tiDatum, false, {2, 0, 3, 0}, N, C, 0);
            SetInhaltAusr(tiWoTag, true, {0, 0, 1, 0}, F, C, LinieRechts);
            SetInhaltAusr(tiFeiertag, true, {2, 0, 7, 0}, N, C, 0);
        } else {
            SetInhaltAusr(tiDatum, true, {0, 0, 1, 0}, F, C, 0);
            SetInhaltAusr(tiWoTag, false, {2, 0, 3, 0}, N, C, 0);
            SetInhaltAusr(tiFeiertag, true, {2, 0, 7, 0}, F, C, 0);
        }
        FSpKopf = true;
        FZeKopf = true;
        break;
    case ktMonateBlock1:
        FHorzEinheiten = 7;
        FVertEinheiten = 7;
        AlleInhalte({0, 0, 7, 0});
        SetInhalt(tiKomplett, true, {0, 0, 6, 6});
        SetInhaltAusr(tiDatum, true, {0, 0, 6, 6}, F, C, 0);
        SetInhaltAusr(tiKalWoche, true, {0, 0, 6, 6}, F, C, 0);
        // Only this arrangement also sets alignments of the week-number and weekday text, fixed
        // header sizes of 50 and 100, and a row gap of 100.
        FKWTextInfo->SetAlignmentH(StringAlignmentFar);
        FWoTagTextInfo->SetAlignmentH(StringAlignmentNear);
        FSpKopf = true;
        FSpKopfInfo->SetGroesse(kgFest);
        FSpKopfInfo->SetFest(50);
        FZeKopf = true;
        FZeKopfInfo->SetGroesse(kgFest);
        FZeKopfInfo->SetFest(100);
        FZeAbstand = 100;
        break;
    case ktHalberMonat:
        AlleInhalte({0, 5, 6, 6});
        SetInhalt(tiKomplett, true, {0, 0, 6, 6});
        SetInhaltAusr(tiDatum, true, {0, 0, 6, 2}, C, C, 0);
        SetInhaltAusr(tiWoTag, true, {0, 4, 6, 6}, C, C, 0);
        // The half month turns off both grid lines and the frame and keeps its unit grid.
        FHGitter->SetAnzeigen(false);
        FVGitter->SetAnzeigen(false);
        FRaZeigen = false;
        break;
    case ktFamPlaner: {
        FHorzEinheiten = 10;
        AlleInhalte({0, 5, 6, 6});
        SetInhalt(tiKomplett, true, {0, 0, 9, 9});
        SetInhaltAusr(tiDatum, true, {0, 0, 1, 6}, F, N, 0);
        SetInhaltAusr(tiWoTag, true, {7, 0, 9, 6}, N, C, 0);
        SetInhaltAusr(tiFeiertag, true, {0, 4, 6, 6}, N, C, 0);
        // Weekday and holiday get text sizes of their own, 12 and 7, instead of the shared size.
        TTagInhaltInfo& wotag = FTagInhaltInfos->Items(tiWoTag);
        wotag.SetSGroesseEigen(true);
        wotag.SetSGroesse(12);
        TTagInhaltInfo& feiertag = FTagInhaltInfos->Items(tiFeiertag);
        feiertag.SetSGroesseEigen(true);
        feiertag.SetSGroesse(7);
        FFamPlaInfos->SetDatGroesse(szgFest);
        break;
    }
    case ktMonPlaner:
    case ktEinsatzplan:
    case ktPersBelegung:
    case ktResBelegung:
    case ktSchulferien:
        // All five planner arrangements share one set of defaults.
        StandardPlaner();
        break;
    case ktDesign:
        StandardDesign();
        break;
    }
}

void TFeldKalender::StandardPlaner()
{
    // The rows are built before the day contents are set, and the complete cell's fills for Sa, So
    // and Fe are switched on at the end.
    FKalPlaInfos->SetDaKMonat(true);
    FKalPlaInfos->SetDaKJahr(true);
    FKalPlaInfos->SetDatGroesse(szgFest);
    StandardPlanerZeilen();
    AlleInhalte({0, 5, 6, 6});
    SetInhalt(tiKomplett, true, {0, 0, 6, 6});
    SetInhaltAusr(tiDatum, true, {0, 4, 6, 6}, C, C, 0);
    SetInhaltAusr(tiWoTag, true, {0, 1, 6, 3}, C, C, 0);
    TTagInhaltInfo& komplett = FTagInhaltInfos->Items(tiKomplett);
    komplett.FuellungSa().SetVerwenden(true);
    komplett.FuellungSo().SetVerwenden(true);
    komplett.FuellungFe().SetVerwenden(true);
}

// One row per person or resource of the document's group; a group without
// any keeps one empty row, as a planner always has one: its record and its
// row heights count on it.
void TFeldKalender::StandardPlanerZeilen()
{
    TKalPlanerInfos& planer = *FKalPlaInfos;
    TLayoutKalender* kalender = GetLayoutKalender();
    // Without a layout calendar the group is null, and it is passed to FuelleListe that way.
    const TTerminGruppe* gruppe = kalender ? kalender->TerminGruppe() : nullptr;
    TStringList liste;
    switch (FKalenderType) {
    case ktEinsatzplan:
    case ktPersBelegung:
        if (Personen)
            Personen->FuelleListe(liste, gruppe);
        planer.SetCount(std::max(liste.Count(), 1));
        // Each list entry's object is cast to a person record for its row. The rows past the list,
        // at most the one empty row, keep what SetCount gave them.
        for (int32_t i = 0; i < liste.Count(); ++i)
            planer.Zeile(i).SetPersonInfo(static_cast<const TPersonInfo*>(liste.Objects(i)));
        break;
    case ktResBelegung:
        if (Ressourcen)
            Ressourcen->FuelleListe(liste, gruppe);
        planer.SetCount(std::max(liste.Count(), 1));
        for (int32_t i = 0; i < liste.Count(); ++i)
            planer.Zeile(i).SetRessource(static_cast<const TRessource*>(liste.Objects(i)));
        break;
    case ktSchulferien:
        // One row per entry of the colour table, 16 in all. Row i gets TDE_Bundesland(i), so the
        // state ordinals must follow the order of the table. The same colour fills both the row
        // header and the row.
        planer.SetCount(int32_t(SchulferienFarben.size()));
        for (int32_t i = 0; i < planer.Count(); ++i) {
            TKalPlaZeile& zeile = planer.Zeile(i);
            const ARGB farbe = SchulferienFarbe(i);
            zeile.SetBundesland(TDE_Bundesland(i));
            zeile.ZekFuellung().Reset(farbe, true);
            zeile.SetFuellen(true);
            zeile.SetFuellFarbe(farbe);
        }
        break;
    default:
        break;
    }
}

void TFeldKalender::StandardDesign()
{
    // The date spans the whole current unit grid, centred both ways.
    SetInhaltAusr(tiDatum, true, {0, 0, FHorzEinheiten - 1, FVertEinheiten - 1}, C, C, 0);
    TTagInhaltInfo& komplett = FTagInhaltInfos->Items(tiKomplett);
    TTagInhaltInfo& datum = FTagInhaltInfos->Items(tiDatum);
    // For every fill type, the complete cell's fill and the date's own colour are switched off, so
    // the colour scheme switched on below decides.
    for (int32_t art = 0; art < Farbschema::FillTypeCount; ++art) {
        komplett.Fuellung(Farbschema::TFillType(art)).SetVerwenden(false);
        datum.SetSFarbeEigen(Farbschema::TFillType(art), false);
    }
    if (TLayoutKalender* kalender = GetLayoutKalender()) {
        kalender->FarbSchema().SetUseScheme(true);
        kalender->FarbSchema().SetUseKomplFill(true);
    }
    // The weekday colours of Sa and So are switched off as well.
    FWoTagSaColorUse = false;
    FWoTagSoColorUse = false;
}
