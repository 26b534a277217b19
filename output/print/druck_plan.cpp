/*
 * Works out where calendar pages lie on printer sheets and in what order a book or a booklet is
 * printed. Both grids count the pages that fit across a sheet in whole millimetres. TSeitenRaster
 * cuts the sheet into equal cells, while TBuchRaster keeps the page size and centres the block.
 * BuchFolge walks the period with TBuchSchritte and stores in each TPlanSeite the global week,
 * month and year as they stand when the page is added, so the order of adding and stepping decides
 * what each page shows.
 */
#include "output/print/druck_plan.h"

#include "base/program_identity.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/datum.h"
#include "drawing/gp_rects.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/math_utils.h"

namespace {

// How many pages fit across a sheet, in whole millimetres.
int32_t Anzahl(int32_t Blatt, float Seite)
{
    // Both lengths are rounded to millimetres before dividing, so a sheet of 2100 and a page of
    // 1050 give 210 / 105 = 2, and a page rounding to 0 mm gives 0 instead of a division by zero.
    const int64_t seite = Round(Seite / 10.0);
    return seite > 0 ? int32_t(Round(Blatt / 10.0) / seite) : 0;
}

QString SeitenTitel(int32_t Nr) { return QStringLiteral("Seite %1").arg(Nr); }

// The walk through the book's period, by months or by weeks; Weiter
// reports the end of the period.
class TBuchSchritte {
public:
    explicit TBuchSchritte(TLayoutKalender& Kalender) : FKalender(Kalender), FMonate(Kalender.BasisIstMonat())
    {
        if (FMonate) {
            AktMonat = Kalender.StartMonat();
            AktJahr = Kalender.StartJahr();
        } else {
            Kalender.BeginWeekPrint(Kalender.StartWoche(), Kalender.StartJahr());
        }
    }

    // Reads the globals as they stand, so it must come before Weiter moves them on.
    int32_t Schluessel() const
    {
        return FMonate ? MonatsSchluessel(AktMonat, AktJahr) : WochenSchluessel(FKalender, AktWoche, AktJahr);
    }
    bool Weiter()
    {
        return FMonate ? FKalender.NextMonth(AktMonat, AktJahr) : FKalender.NextWeek(AktWoche, AktJahr, AktMonat);
    }

private:
    TLayoutKalender& FKalender;
    bool FMonate;
};

// Copies the week, month and year from the globals at the moment of the call.
void Add(std::vector<TPlanSeite>& Folge, const QString& Titel, TKalenderSeite* Seite)
{
    Folge.push_back({Titel, Seite, AktWoche, AktMonat, AktJahr});
}

}  // namespace

TGPRectF TSeitenRaster::Zelle(int32_t Index) const
{
    // The cells are filled row by row, so with 2 columns Index 3 lies in row 1, column 1, at
    // (ZellBreite, ZellHoehe).
    const int32_t zeile = Spalten > 0 ? Index / Spalten : 0;
    const int32_t spalte = Spalten > 0 ? Index % Spalten : 0;
    return MakeRectF(float(spalte * ZellBreite), float(zeile * ZellHoehe), float(ZellBreite), float(ZellHoehe));
}

TSeitenRaster SeitenRaster(int32_t SheetWidth, int32_t SheetHeight, float Breite, float Hoehe)
{
    TSeitenRaster raster;
    raster.Spalten = Anzahl(SheetWidth, Breite);
    raster.Zeilen = Anzahl(SheetHeight, Hoehe);
    if (raster.Passt()) {
        // Integer division shares the sheet evenly and drops the remainder: 2970 / 2 gives cells
        // 1485 wide.
        raster.ZellBreite = SheetWidth / raster.Spalten;
        raster.ZellHoehe = SheetHeight / raster.Zeilen;
    }
    return raster;
}

TGPRectF TBuchRaster::Seite(int32_t Index, bool Rueckseite) const
{
    const int32_t zeile = Spalten > 0 ? Index / Spalten : 0;
    int32_t spalte = Spalten > 0 ? Index % Spalten : 0;
    if (Rueckseite)
        spalte = Spalten - 1 - spalte;
    return MakeRectF(Links + float(spalte) * Breite, Oben + float(zeile) * Hoehe, Breite, Hoehe);
}

TBuchRaster BuchRaster(int32_t SheetWidth, int32_t SheetHeight, float Breite, float Hoehe)
{
    TBuchRaster raster;
    raster.Spalten = Anzahl(SheetWidth, Breite);
    raster.Zeilen = Anzahl(SheetHeight, Hoehe);
    raster.Breite = Breite;
    raster.Hoehe = Hoehe;
    // A sheet 2970 wide with two pages of 1400 leaves a margin of (2970 − 2800) / 2 = 85 on each
    // side.
    raster.Links = (float(SheetWidth) - Breite * float(raster.Spalten)) / 2;
    raster.Oben = (float(SheetHeight) - Hoehe * float(raster.Zeilen)) / 2;
    return raster;
}

std::vector<TGPPointF> TeilVersaetze(float SeitenProBlatt, int32_t SheetWidth, int32_t SheetHeight, bool Querformat)
{
    // Negative offsets shift the page so that each sheet shows another part of it; four sheets
    // take top left, top right, bottom left, bottom right.
    const float w = -float(SheetWidth);
    const float h = -float(SheetHeight);
    if (SeitenProBlatt == 0.5f)
        return {{0, 0}, Querformat ? TGPPointF{0, h} : TGPPointF{w, 0}};
    return {{0, 0}, {w, 0}, {0, h}, {w, h}};
}

int32_t MonatsSchluessel(uint16_t Monat, uint16_t Jahr) { return int32_t(EncodeDate(Jahr, Monat, 1)); }

int32_t WochenSchluessel(const TLayoutKalender& Kalender, uint16_t Woche, uint16_t Jahr)
{
    // Between the two halves of a half week the step stands at a half.
    const double haelfte = Kalender.WeekStep() > 0 ? 3 : 0;
    return int32_t(MontagDerKW(Woche, Jahr) + haelfte);
}

std::vector<TPlanSeite> BuchFolge(TLayoutKalender& Kalender, bool Titelseite,
                                  const std::function<bool(int32_t Key)>& Sonderseite,
                                  const std::function<bool(int32_t Key)>& DruckeSeite)
{
    std::vector<TPlanSeite> folge;
    TBuchSchritte schritte(Kalender);
    int32_t n = 1;
    // The title sheet carries the regular page "Seite 1" on its back, drawn at the start step, so
    // numbering goes on at 2.
    if (Titelseite) {
        Add(folge, QStringLiteral("Titelseite"), Kalender.Titelseite());
        Add(folge, SeitenTitel(1), nullptr);
        n = 2;
        if (schritte.Weiter())
            return folge;
    }
    // Each pass makes one sheet from two steps. The front is added at one step and the back, after
    // Weiter, at the next. With three months: front Seite 1 in month 1, back Seite 2 in month 2,
    // front Seite 3 in month 3, then the end.
    for (;;) {
        const int32_t schluessel = schritte.Schluessel();
        const bool drucken = DruckeSeite(schluessel);
        if (drucken)
            Add(folge, SeitenTitel(n), nullptr);
        if (schritte.Weiter()) {
            if (drucken && Sonderseite(schluessel))
                Add(folge, QStringLiteral("Sonderseite"), Kalender.Sonderseite());
            return folge;
        }
        if (drucken)
            Add(folge, SeitenTitel(n + 1), nullptr);
        // Counts both sides even for a skipped sheet, so each number stays tied to its place in
        // the period.
        n += 2;
        if (schritte.Weiter())
            return folge;
    }
}

TPlanSeite HeftSeite(const TLayoutKalender& Kalender, int32_t Nr)
{
    TPlanSeite seite;
    seite.Woche = AktWoche;
    // Start month 11 and Nr 3 give 10 + 2 = 12, which is month 1 of the next year. The title and
    // special pages take the start month itself.
    const int32_t monate = Kalender.StartMonat() - 1 + (Nr >= 1 && Nr <= 12 ? Nr - 1 : 0);
    seite.Monat = uint16_t(monate % 12 + 1);
    seite.Jahr = uint16_t(Kalender.StartJahr() + monate / 12);
    if (Nr == HeftTitelseite) {
        seite.Titel = QStringLiteral("Titelseite");
        seite.Seite = Kalender.Titelseite();
    } else if (Nr == HeftSonderseite) {
        seite.Titel = QStringLiteral("Sonderseite");
        seite.Seite = Kalender.Sonderseite();
    } else {
        seite.Titel = SeitenTitel(Nr);
        seite.Seite = Kalender.GetSeiteVonMonat(seite.Monat, seite.Jahr);
    }
    return seite;
}
