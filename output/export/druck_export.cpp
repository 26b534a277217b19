/*
 * Exports a layout calendar as picture files, one for each page or sheet side. TDruckExport works
 * out the sheet size, which is the page plus a 100 wide margin when cut marks are on, and a file
 * name base. Pruefen rejects the export before anything is drawn, and Ausfuehren makes one bitmap,
 * reuses it for every picture and hands it to the painter for the calendar kind. The painters draw
 * into that bitmap through Graphics and save it under FFilename. The free functions count the
 * pictures, work out their pixel size, and run the check, the memory relief and the export in that
 * order.
 */
#include "output/export/druck_export.h"

#include "base/basics_system.h"
#include "base/basics_text.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "base/status.h"
#include "calendar/druck_seiten.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "output/export/export_bild.h"
#include "output/print/ausgabe_zustand.h"
#include "output/print/druck_plan.h"
#include "output/print/drucke_intern.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <cmath>

namespace {

// Any kind not named, including the overview, gets the overview name; it is only used when the
// layout has no name.
QString ArtName(TKalenderArt Art)
{
    switch (Art) {
    case kaKlappKalender: return QStringLiteral("Klappkalender");
    case kaHeftKalender: return QStringLiteral("Heftkalender");
    case kaBuchKalender: return QStringLiteral("Buchkalender");
    default: return QStringLiteral("Übersicht");
    }
}

// Each status helper does nothing when there is no status window, so an export runs without one.
void StatusStart(const QString& Text, int32_t Schritte)
{
    if (FrmStatus)
        FrmStatus->ShowStatus(Text, Schritte);
}

void StatusText(const QString& Text)
{
    if (FrmStatus)
        FrmStatus->ChangeText(Text);
}

void Schritt()
{
    if (FrmStatus)
        FrmStatus->OneStep();
}

QString SeitenTitel(int32_t Nr) { return QStringLiteral("Seite %1").arg(Nr); }

class TDruckExport {
public:
    // The sheet takes the 100 wide margin on both width and height when cut marks are on.
    TDruckExport(TLayoutKalender& Kalender, const TDruckExportWahl& Wahl) : FKalender(Kalender), FWahl(Wahl)
    {
        const TGPRectF seite = Kalender.GetPageRect();
        const float rand = Kalender.Schnittmarken() ? 100.0f : 0.0f;
        FSheetRect = MakeRectF(0, 0, seite.Width + rand, seite.Height + rand);
        // The file name base is the target directory, the layout name or else the kind name, and
        // "-"; each picture adds its caption and the extension.
        QString name = AktLayoutName.trimmed();
        if (name.isEmpty())
            name = ArtName(Kalender.KalenderArt());
        FFilenameBasis = Wahl.Zielverzeichnis + name + QLatin1Char('-');
    }

    // Both checks throw EDruckExportNichtMoeglich before any bitmap is made.
    void Pruefen() const
    {
        int32_t breite = 0, hoehe = 0;
        DruckExportBildGroesse(FKalender, FWahl.DPI, breite, hoehe);
        // The byte size of one sheet picture at the chosen DPI is compared with
        // MaxExportBildBytes; every picture has this same size.
        const int64_t bytes = ExportBildBytes(breite, hoehe);
        if (bytes > MaxExportBildBytes)
            throw EDruckExportNichtMoeglich(
                QStringLiteral("Ein Blatt ergäbe bei %1 DPI ein Bild von %2 x %3 Bildpunkten (%4), mehr als 1024 MB.\n"
                               "Bitte exportieren Sie mit 300 DPI.")
                    .arg(FWahl.DPI)
                    .arg(breite)
                    .arg(hoehe)
                    .arg(ByteSizeText(bytes)));
        // A book calendar also needs its grid of pages to fit the sheet, using the whole-number
        // sheet size.
        if (FKalender.KalenderArt() == kaBuchKalender && !BuchRaster(int32_t(FSheetRect.Width), int32_t(FSheetRect.Height),
                                                                      FKalender.Breite(), FKalender.Hoehe())
                                                              .Passt())
            throw EDruckExportNichtMoeglich(
                QStringLiteral("Die Kalenderseite passt nicht auf das Blatt des Layouts.\n"
                               "Ändern Sie ggf. das Kalender- oder das Blattformat."));
    }

    // One bitmap, sized once, takes every picture in turn. Booklet and book are tested first; any
    // other kind is split by whether its basis is a month.
    void Ausfuehren()
    {
        int32_t breite = 0, hoehe = 0;
        DruckExportBildGroesse(FKalender, FWahl.DPI, breite, hoehe);
        FBitmap = NeuesExportBild(breite, hoehe);
        FBitmap->SetResolution(float(FWahl.DPI), float(FWahl.DPI));
        if (FKalender.KalenderArt() == kaHeftKalender)
            Heftkalender();
        else if (FKalender.KalenderArt() == kaBuchKalender)
            Buchkalender();
        else if (FKalender.BasisIstMonat())
            Monatsseiten();
        else
            Wochenseiten();
        // The bitmap is released only after the painter has saved its last picture.
        FBitmap.reset();
    }

private:
    // A complete export takes every page and ignores the selection.
    bool SeiteGewuenscht(int32_t Key) const { return FWahl.Komplett || FWahl.Selected.contains(Key); }

    // With a selection the title page counts as chosen only if the HeftTitelseite key is selected,
    // whatever the kind; complete, a booklet always has one, the overview never, and other kinds
    // follow MitTitelseite.
    bool TitelGewuenscht() const
    {
        if (!FWahl.Komplett)
            return FWahl.Selected.contains(HeftTitelseite);
        switch (FKalender.KalenderArt()) {
        case kaHeftKalender: return true;
        case kaUebersicht: return false;
        default: return FWahl.MitTitelseite;
        }
    }

    // With marked pages a book's special page follows the mark of the
    // front whose back it takes.
    bool SonderGewuenscht(int32_t Key) const
    {
        if (!FWahl.Komplett)
            return FWahl.Selected.contains(Key);
        switch (FKalender.KalenderArt()) {
        case kaHeftKalender: return true;
        case kaKlappKalender:
        case kaBuchKalender: return FWahl.MitSonderseite;
        default: return false;
        }
    }

    // A ".png" target is cleared to transparent white, any other extension to opaque white.
    std::unique_ptr<TMyGraphics> Graphics(bool Clear)
    {
        auto graphics = std::make_unique<TMyGraphics>(FBitmap.get());
        RichteExportGraphicsEin(*graphics);
        if (Clear)
            graphics->Clear(FWahl.DateiEndung == QLatin1String(".png") ? 0x00FFFFFFu : 0xFFFFFFFFu);
        return graphics;
    }

    void Speichern() { SaveExportBitmap(*FBitmap, FFilename); }

    // Centre wins over the offsets only if it is asked for and the sheet is larger than the page
    // in either direction; e.g. a 2100 x 2970 page with cut marks sits on a 2200 x 3070 sheet at
    // 50, 50. The turn applies to the whole sheet, and the page's shift is undone before the cut
    // marks, which get the shifted rect only when centred. The inner block ends the graphics
    // object before the bitmap is saved.
    void PaintExportPage(TKalenderSeite* Page, float OffsetX, float OffsetY, const TGPRectF& PageRect, bool Rotate,
                         bool CutMarks, bool Center, bool Clear, bool Save)
    {
        {
            const auto graphics = Graphics(Clear);
            const bool centre =
                Center && (FSheetRect.Width > PageRect.Width || FSheetRect.Height > PageRect.Height);
            if (Rotate)
                Drucken::Umdrehen(*graphics, FSheetRect);
            const float dx = centre ? (FSheetRect.Width - PageRect.Width) / 2 : OffsetX;
            const float dy = centre ? (FSheetRect.Height - PageRect.Height) / 2 : OffsetY;
            const GraphicsState state = graphics->Save();
            graphics->TranslateTransform(dx, dy);
            // The calendar's rects are restored before every page is painted.
            FKalender.RestoreAllRects();
            if (Page)
                Drucken::MaleSeite(*graphics, *Page);
            graphics->Restore(state);
            if (CutMarks && FKalender.Anschnitte() && FKalender.Schnittmarken()) {
                TGPRectF r = PageRect;
                if (centre)
                    OffsetRectF(r, dx, dy);
                FKalender.PrintSchnittmarken(*graphics, r, centre);
            }
        }
        if (Save)
            Speichern();
    }

    // A single page goes on a sheet of its own: cleared, centred, with cut marks allowed, and
    // saved under basis + caption + extension.
    void ExportSinglePage(TKalenderSeite* Page, const QString& Caption)
    {
        StatusText(QStringLiteral("Exportiere \"%1\"...").arg(Caption));
        Schritt();
        FFilename = FFilenameBasis + Caption + FWahl.DateiEndung;
        PaintExportPage(Page, 0, 0, FKalender.GetPageRect(), false, true, true, true, true);
    }

    void Start(const QString& Text) { StatusStart(Text, FWahl.AnzBlaetter); }

    // Pages are numbered for every month, chosen or not, so a file name keeps the page's place in
    // the calendar. The special page comes first or last as SonderLage says, and whether it is
    // wanted is decided once, before the title.
    void Monatsseiten()
    {
        Start(FKalender.KalenderArt() == kaKlappKalender ? QStringLiteral("Export des Klappkalenders ...")
                                                          : QStringLiteral("Export der Übersicht ..."));
        AktMonat = FKalender.DruStartMonat();
        AktJahr = FKalender.DruStartJahr();
        const bool sonder = SonderGewuenscht(HeftSonderseite);
        if (TitelGewuenscht())
            ExportSinglePage(FKalender.Titelseite(), QStringLiteral("Titelseite"));
        if (sonder && FKalender.SonderLage() == slAnfang)
            ExportSinglePage(FKalender.Sonderseite(), QStringLiteral("Sonderseite"));
        // The loop stops once NextPrintMonth returns true, after the month it has just handled.
        for (int32_t n = 1;; ++n) {
            if (SeiteGewuenscht(MonatsSchluessel(AktMonat, AktJahr)))
                ExportSinglePage(FKalender.GetDruckSeite(n, AktMonat, AktJahr), SeitenTitel(n));
            if (FKalender.NextPrintMonth(AktMonat, AktJahr))
                break;
        }
        if (sonder && FKalender.SonderLage() == slEnde)
            ExportSinglePage(FKalender.Sonderseite(), QStringLiteral("Sonderseite"));
    }

    void Wochenseiten()
    {
        Start(FKalender.KalenderArt() == kaKlappKalender ? QStringLiteral("Export des Klappkalenders ...")
                                                          : QStringLiteral("Export der Übersicht ..."));
        // BeginWeekPrint sets up the week walk; AktWoche, AktJahr and AktMonat are then moved on
        // by NextWeek, and the loop stops once it returns true.
        FKalender.BeginWeekPrint(FKalender.StartWoche(), FKalender.StartJahr());
        if (TitelGewuenscht())
            ExportSinglePage(FKalender.Titelseite(), QStringLiteral("Titelseite"));
        for (int32_t n = 1;; ++n) {
            if (SeiteGewuenscht(WochenSchluessel(FKalender, AktWoche, AktJahr)))
                ExportSinglePage(FKalender.GetStandardSeite(), SeitenTitel(n));
            if (FKalender.NextWeek(AktWoche, AktJahr, AktMonat))
                break;
        }
        // In the week form the special page, when wanted, always comes last.
        if (SonderGewuenscht(HeftSonderseite))
            ExportSinglePage(FKalender.Sonderseite(), QStringLiteral("Sonderseite"));
    }

    // Paints one side of a booklet sheet: the lower half, then the upper half, marked as title
    // when the upper half is HeftTitelseite. Cut marks depend here only on Schnittmarken. The file
    // is the basis, "Blatt-", the sheet number and "-R" for a back or "-V" for a front.
    void Heftblatt(int32_t Zaehler, int32_t Blatt, int32_t Oben, int32_t Unten, bool Rueckseite)
    {
        StatusText(QStringLiteral("Exportiere \"Seite %1\" ...").arg(Zaehler));
        {
            const auto graphics = Graphics(true);
            const TGPRectF r = FKalender.GetPageRect();
            const bool centre = FSheetRect.Width > r.Width || FSheetRect.Height > r.Height;
            const float dx = centre ? (FSheetRect.Width - r.Width) / 2 : 0;
            const float dy = centre ? (FSheetRect.Height - r.Height) / 2 : 0;
            if (Rueckseite)
                Drucken::Umdrehen(*graphics, FSheetRect);
            const GraphicsState state = graphics->Save();
            graphics->TranslateTransform(dx, dy);
            FKalender.RestoreAllRects();
            Drucken::MaleHaelfte(*graphics, FKalender, Unten, FKalender.SeitenHaelfteUnten(), false);
            Drucken::MaleHaelfte(*graphics, FKalender, Oben, FKalender.SeitenHaelfteOben(), Oben == HeftTitelseite);
            graphics->Restore(state);
            if (FKalender.Schnittmarken())
                FKalender.PrintSchnittmarken(*graphics, MakeRectF(r.X + dx, r.Y + dy, r.Width, r.Height), centre);
        }
        FFilename = FFilenameBasis + QStringLiteral("Blatt-%1-%2").arg(IntToZeroStr(Blatt, 2),
                                                                       Rueckseite ? QStringLiteral("R")
                                                                                  : QStringLiteral("V")) +
                    FWahl.DateiEndung;
        Speichern();
        Schritt();
    }

    // All fronts are exported first, then all backs. blatt counts every sheet, chosen or not, so a
    // file keeps its sheet's number, while zaehler counts only the sides shown in the status. A
    // sheet is chosen by its A page for both sides; fronts put A on top and B below, backs C and
    // D.
    void Heftkalender()
    {
        Start(QStringLiteral("Export des Heftkalenders ..."));
        const auto& boegen = HeftBogen(FKalender.HeftKalType());
        int32_t zaehler = 0;
        for (bool rueckseite : {false, true}) {
            int32_t blatt = 0;
            for (const THeftBogen& bogen : boegen) {
                ++blatt;
                if (!SeiteGewuenscht(bogen.A))
                    continue;
                Heftblatt(++zaehler, blatt, rueckseite ? bogen.C : bogen.A, rueckseite ? bogen.D : bogen.B,
                          rueckseite);
            }
        }
    }

    void Buchkalender()
    {
        // The status starts with no steps and is given the step count once the page sequence is
        // known.
        StatusStart(QStringLiteral("Export des Buchkalenders ..."), 0);
        const std::vector<TPlanSeite> folge = BuchFolge(
            FKalender, TitelGewuenscht(), [this](int32_t Key) { return SonderGewuenscht(Key); },
            [this](int32_t Key) { return SeiteGewuenscht(Key); });
        if (FrmStatus)
            FrmStatus->InitProgress(int32_t(folge.size()));
        const TBuchRaster raster = BuchRaster(int32_t(FSheetRect.Width), int32_t(FSheetRect.Height),
                                              FKalender.Breite(), FKalender.Hoehe());
        // Entries take turns between front and back, so each sheet side takes every second entry;
        // e.g. with 4 pages per side the step is 8, a front takes entries 0, 2, 4 and 6 and its
        // back 1, 3, 5 and 7.
        const size_t schritt = 2 * size_t(raster.ProSeite());
        for (bool rueckseite : {false, true})
            for (size_t start = rueckseite ? 1 : 0; start < folge.size(); start += schritt)
                Buchseite(folge, raster, start, rueckseite);
    }

    // One side of a book sheet: every second entry from Start, rows top
    // to bottom, the columns of a back from the right.
    void Buchseite(const std::vector<TPlanSeite>& Folge, const TBuchRaster& Raster, size_t Start, bool Rueckseite)
    {
        // A sheet side is named after the title of its first entry.
        FFilename = FFilenameBasis + Folge[Start].Titel + FWahl.DateiEndung;
        for (int32_t platz = 0; platz < Raster.ProSeite(); ++platz) {
            const size_t i = Start + 2 * size_t(platz);
            if (i >= Folge.size())
                break;
            const TPlanSeite& eintrag = Folge[i];
            StatusText(QStringLiteral("Exportiere \"%1\"...").arg(eintrag.Titel));
            Schritt();
            Drucken::SetzeAktuell(eintrag);
            // An entry without a page of its own is drawn with the calendar's front or back page.
            TKalenderSeite* seite = eintrag.Seite ? eintrag.Seite : FKalender.GetSeite(Rueckseite);
            const TGPRectF r = Raster.Seite(platz, Rueckseite);
            // Only the first slot clears the bitmap, so later slots paint beside it; there is no
            // centring and no cut marks, and the side is saved once after the loop.
            PaintExportPage(seite, r.X, r.Y, r, false, false, false, platz == 0, false);
        }
        Speichern();
    }

    TLayoutKalender& FKalender;
    const TDruckExportWahl& FWahl;
    TGPRectF FSheetRect;
    std::unique_ptr<TGPBitmap> FBitmap;
    QString FFilenameBasis;
    QString FFilename;
};

}  // namespace

// Counts the pictures an export will write, to size its progress.
int32_t DruckExportAnzahl(const TLayoutKalender& Kalender, bool Komplett, int32_t Markiert, bool TitelAn,
                          bool TitelGewaehlt, bool SonderAn, bool SonderGewaehlt)
{
    // Every page, and every side of a book or booklet sheet, is a picture
    // of its own, however many of them the printer's sheet would take.
    double s = 1;
    double n = 0;
    if (Komplett) {
        // Complete: sheets times pages per sheet, rounded. A book adds one page for a title or
        // special page, then rounds up to an even count: 10 with an extra page gives 2 * ceil(6) =
        // 12, and 11 without one gives 2 * ceil(5.5) = 12. A booklet adds nothing; other kinds add
        // one for each title or special page that is switched on and chosen.
        n = std::round(double(Kalender.AnzahlBlaetter()) * double(Kalender.SeitenProBlatt()));
        if (Kalender.KalenderArt() == kaBuchKalender) {
            const bool extra = (Kalender.VerwTitelseite() && TitelGewaehlt) ||
                               (Kalender.VerwSonderseite() && SonderGewaehlt);
            n = 2 * std::ceil(n / 2 + (extra ? s : 0));
        } else if (Kalender.KalenderArt() != kaHeftKalender) {
            n += (TitelAn && TitelGewaehlt ? s : 0) + (SonderAn && SonderGewaehlt ? s : 0);
        }
    } else {
        // With marked pages, each one counts twice when printing on both sides.
        if (Kalender.BeidseitigerDruck() && s == 1)
            s = 2;
        n = double(Markiert) * s;
    }
    return int32_t(std::ceil(n));
}

void DruckExportBildGroesse(const TLayoutKalender& Kalender, int32_t DPI, int32_t& Breite, int32_t& Hoehe)
{
    const TGPRectF seite = Kalender.GetPageRect();
    const double rand = Kalender.Schnittmarken() ? 100 : 0;
    // Rounded to a thousandth of a pixel first, so that a size that is a
    // whole number of pixels does not grow by a float's last bit.
    const auto pixel = [&](double Laenge) {
        // The lengths are in units of 254 to the inch. E.g. 2100 with cut marks at 300 DPI: 2200 /
        // 254 * 300 = 2598.425, which rounds up to 2599, while 2540 without a margin gives exactly
        // 3000 and not 3001.
        return int32_t(std::ceil(std::round((Laenge + rand) / 254.0 * DPI * 1000.0) / 1000.0));
    };
    Breite = pixel(seite.Width);
    Hoehe = pixel(seite.Height);
}

void DruckExportieren(TLayoutKalender& Kalender, const TDruckExportWahl& Wahl)
{
    TDruckExport export_(Kalender, Wahl);
    // The checks run first, so a rejected export changes nothing.
    export_.Pruefen();
    // Below 128 MB of free memory the images held by the ZKW fields are freed, when there are any
    // fields, before the large bitmap is made.
    if (GetFreeMemoryMB() < 128)
        if (TZKWFelder* felder = GetZKWFelder())
            felder->FreeImages(nullptr);
    // The output state object is built from the calendar and lives until the export returns;
    // appointments are worked out before any page is painted.
    const TAusgabeZustand zustand(Kalender);
    Kalender.BerechneTermine();
    export_.Ausfuehren();
}
