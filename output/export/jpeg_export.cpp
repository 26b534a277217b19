/*
 * Renders calendar pages one at a time into a shared bitmap and saves each as a JPEG. The booklet,
 * month and week exports step the global AktMonat, AktJahr and AktWoche through the calendar. For
 * each page they call ExportPageJpeg, which advances the status, takes the bitmap from TLauf and
 * paints into it with RenderPageToBitmap. TLauf counts nested runs, so the bitmap survives from
 * page to page and is freed only when the outermost run ends.
 */
#include "output/export/jpeg_export.h"

#include "base/basics_text.h"
#include "base/program_identity.h"
#include "base/status.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "controls/progress.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "output/export/export_bild.h"
#include "output/print/drucke_intern.h"
#include "platform/gdiplus/gp_bitmap.h"

namespace {

// Every export fetches the open calendar through this call and raises when there is none.
TLayoutKalender& Kalender()
{
    TLayoutKalender* kalender = GetLayoutKalender();
    if (!kalender)
        throw Exception(QStringLiteral("Es ist kein Kalender geöffnet."));
    return *kalender;
}

// Without a status window the export still runs, just silently.
void StatusSeite(const QString& Caption)
{
    if (FrmStatus) {
        FrmStatus->ChangeText(QStringLiteral("Exportieren \"%1\"...").arg(Caption));
        FrmStatus->OneStep();
    }
}

void StatusStart(int32_t Schritte)
{
    if (FrmStatus)
        FrmStatus->ShowStatus(QString(), Schritte);
}

QString SeitenTitel(int32_t Nr) { return QStringLiteral("Seite %1").arg(Nr); }

void Speichern(TGPBitmap& Bitmap, const QString& Datei) { SaveExportBitmap(Bitmap, Datei); }

// The one page picture of a run, reused from page to page (every page
// clears it), so that its memory is neither given back nor touched
// afresh for each page; freed when the outermost export ends.
std::unique_ptr<TGPBitmap> Seitenbild;
// The depth of the live TLauf objects. The page-series exports hold one while each ExportPageJpeg
// makes a second (depth 2), so the picture is not freed between pages.
int32_t Laeufe = 0;

class TLauf {
public:
    TLauf() { ++Laeufe; }
    ~TLauf()
    {
        if (--Laeufe == 0)
            Seitenbild.reset();
    }
    TLauf(const TLauf&) = delete;
    TLauf& operator=(const TLauf&) = delete;

    TGPBitmap& Bild(const TGPSize& Size)
    {
        // A picture of the same size is reused. For another size, the old picture is released
        // before the new one is made, so the two never exist at once.
        if (!Seitenbild || Seitenbild->GetWidth() != uint32_t(Size.Width) ||
            Seitenbild->GetHeight() != uint32_t(Size.Height)) {
            Seitenbild.reset();
            Seitenbild = NewPageBitmap(Size);
        }
        return *Seitenbild;
    }
};

}  // namespace

void RenderPageToBitmap(TGPBitmap& Bitmap, TKalenderSeite* Page, float DX, float DY, const TGPRectF& OutRect,
                        bool Rotate180, bool ClearWhite, const TGPRect* PixelClip)
{
    TMyGraphics graphics(&Bitmap);
    // The clip is set while a world unit is still a pixel, so that it
    // keeps to whole rows and columns.
    if (PixelClip)
        graphics.SetClip(*PixelClip);
    RichteExportGraphicsEin(graphics);
    if (ClearWhite)
        graphics.Clear(0xFFFFFFFF);
    // Turning about the centre: move to the centre, rotate, move back. Example: for OutRect 0, 0,
    // 2100, 2970 the centre is (1050, 1485), and the corner (0, 0) lands on (2100, 2970).
    if (Rotate180) {
        const float mx = OutRect.X + OutRect.Width / 2;
        const float my = OutRect.Y + OutRect.Height / 2;
        graphics.TranslateTransform(mx, my);
        graphics.RotateTransform(180);
        graphics.TranslateTransform(-mx, -my);
    }
    graphics.TranslateTransform(DX, DY);
    // With no page, only the clearing (if asked) takes effect; ExportTitleSideJpeg uses this to
    // get a white picture.
    if (!Page)
        return;
    if (TLayoutKalender* kalender = Page->Kalender())
        kalender->RestoreAllRects();
    Drucken::MaleSeite(graphics, *Page);
}

std::unique_ptr<TGPBitmap> NewPageBitmap(const TGPSize& Size)
{
    auto bitmap = NeuesExportBild(Size.Width, Size.Height, true);
    // The page fills the picture's width.
    const float breite = Kalender().Komplett().Width;
    // 254 tenths of a millimetre make an inch. Example: a page 2100 wide is 8.27 in, so 2480
    // pixels give 300 dpi. A width of zero falls back to 96 dpi.
    const float dpi = breite > 0 ? float(Size.Width) / (breite / 254.0f) : 96.0f;
    bitmap->SetResolution(dpi, dpi);
    return bitmap;
}

void ExportPageJpeg(TKalenderSeite* Page, const TGPSize& Size, const QString& Caption, const QString& Base,
                    const QString& Suffix)
{
    StatusSeite(Caption);
    TLauf lauf;
    TGPBitmap& bitmap = lauf.Bild(Size);
    RenderPageToBitmap(bitmap, Page, 0, 0, Kalender().Komplett(), false, true);
    Speichern(bitmap, Base + QLatin1Char('-') + Suffix + QStringLiteral(".jpg"));
}

void ExportTitleSideJpeg(const TGPSize& Size, const QString& Base)
{
    StatusSeite(QStringLiteral("Titelseite"));
    TLayoutKalender& kalender = Kalender();
    const TGPRectF komplett = kalender.Komplett();
    TLauf lauf;
    TGPBitmap& bitmap = lauf.Bild(Size);
    // One picture through two clips of whole rows gives the pixels of
    // painting both titles apart and copying their halves together; an
    // odd last row stays white.
    const int32_t h = Size.Height / 2;
    TGPRect oben{0, 0, Size.Width, h};
    TGPRect unten{0, h, Size.Width, h};
    // This first pass only clears the whole picture to white; the two clipped passes then paint
    // without clearing.
    RenderPageToBitmap(bitmap, nullptr, 0, 0, komplett, false, true);
    // Turned about the page centre, the title's lower half shows upside down in the upper clip.
    RenderPageToBitmap(bitmap, kalender.Titelseite(), 0, 0, komplett, true, false, &oben);
    // Shifted down by half the page height, the title's upper half lands in the lower clip.
    RenderPageToBitmap(bitmap, kalender.Titelseite(), 0, komplett.Height / 2, komplett, false, false, &unten);
    Speichern(bitmap, Base + QStringLiteral("-TS.jpg"));
}

void ExportHeftJpeg(const QString& Base, const TGPSize& Size)
{
    const TLauf lauf;
    TLayoutKalender& kalender = Kalender();
    // The month and year have to be set before ExportPageJpeg fetches the first page, because
    // GetSeiteVonMonat reads them.
    AktMonat = kalender.StartMonat();
    AktJahr = kalender.StartJahr();
    StatusStart(kalender.AnzahlSeiten());
    ExportTitleSideJpeg(Size, Base);
    // Twelve months whatever the period: the booklet's sheets hold them.
    for (int32_t i = 1; i <= 12; ++i) {
        // File suffixes carry two digits: month 3 of the loop gives Base-03.jpg.
        ExportPageJpeg(kalender.GetSeiteVonMonat(AktMonat, AktJahr), Size, SeitenTitel(i), Base, IntToZeroStr(i, 2));
        kalender.NextMonth(AktMonat, AktJahr);
    }
    ExportPageJpeg(kalender.Sonderseite(), Size, QStringLiteral("Sonderseite"), Base, QStringLiteral("SS"));
}

void ExportBuchJpeg(const QString&) {}

void ExportMonthPagesJpeg(const QString& Base, const TGPSize& Size)
{
    const TLauf lauf;
    TLayoutKalender& kalender = Kalender();
    // The status steps are the pages plus one each for a title page and a special page in use.
    StatusStart(kalender.AnzahlSeiten() + (kalender.VerwTitelseite() ? 1 : 0) + (kalender.VerwSonderseite() ? 1 : 0));
    AktMonat = kalender.StartMonat();
    AktJahr = kalender.StartJahr();
    kalender.SetDruStartJahr(kalender.StartJahr());
    kalender.SetDruStartMonat(kalender.StartMonat());
    kalender.SetDruEndeJahr(kalender.EndeJahr());
    kalender.SetDruEndeMonat(kalender.EndeMonat());
    if (kalender.VerwTitelseite())
        ExportPageJpeg(kalender.Titelseite(), Size, QStringLiteral("Titelseite"), Base, QStringLiteral("TS"));
    int32_t e = 1;
    // The do-while writes at least one page. The loop ends when NextMonth returns true, after the
    // page for the current month has been written.
    do {
        ExportPageJpeg(kalender.GetDruckSeite(e, AktMonat, AktJahr), Size, SeitenTitel(e), Base, IntToZeroStr(e, 2));
        ++e;
    } while (!kalender.NextMonth(AktMonat, AktJahr));
    if (kalender.VerwSonderseite())
        ExportPageJpeg(kalender.Sonderseite(), Size, QStringLiteral("Sonderseite"), Base, QStringLiteral("SS"));
}

void ExportWeekPagesJpeg(const QString& Base, const TGPSize& Size)
{
    const TLauf lauf;
    TLayoutKalender& kalender = Kalender();
    StatusStart(kalender.AnzahlSeiten());
    // GetStandardSeite takes no arguments, so each page depends on the week state that
    // BeginWeekPrint sets up and NextWeek advances.
    kalender.BeginWeekPrint(kalender.StartWoche(), kalender.StartJahr());
    if (kalender.VerwTitelseite())
        ExportPageJpeg(kalender.Titelseite(), Size, QStringLiteral("Titelseite"), Base, QStringLiteral("TS"));
    int32_t e = 1;
    do {
        ExportPageJpeg(kalender.GetStandardSeite(), Size, SeitenTitel(e), Base, IntToZeroStr(e, 2));
        ++e;
    } while (!kalender.NextWeek(AktWoche, AktJahr, AktMonat));
    if (kalender.VerwSonderseite())
        ExportPageJpeg(kalender.Sonderseite(), Size, QStringLiteral("Sonderseite"), Base, QStringLiteral("SS"));
}
