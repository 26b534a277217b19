// The fills of header cells, the corner cell and cells without a day, the
// separator lines of the headers, the grid lines between day cells and
// the outer frame of the calendar object.

#include "calendar/feld_kalender.h"

#include "calendar/layout_kalender.h"
#include "calendar/zell_infos.h"
#include "calendar/tag_notizen.h"
#include "calendar_data/datum.h"
#include "calendar_data/etermine.h"
#include "calendar_data/wtermine.h"
#include "calendar_data/ztermine.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/festtage.h"
#include "decoration/fill_info.h"
#include "decoration/hand_line.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"

// ------------------------------------------------------------------ fills

void TFeldKalender::FillInhaltRect(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t NormWoTag, TDateTime Datum,
                                   uint16_t Tag, uint16_t Monat, uint16_t Jahr, TTagInhalt Inhalt,
                                   bool NurNormal) const
{
    // A negative NormWoTag skips the general background fill, so only the content-specific
    // painting in the switch below runs.
    if (NormWoTag >= 0) {
        TFillInfo* fill = FTagInhaltInfos->GetFillInfo(NormWoTag, Tag, Monat, Jahr, Inhalt, NurNormal);
        // When no fill info exists for this day and the whole cell is being filled, the colour
        // scheme's day-cell fill is used instead.
        if (!fill && Inhalt == tiKomplett)
            fill = SchemaFillTagesZelle(Datum, NormWoTag, Tag, Monat, Jahr);
        if (fill)
            fill->Fill(Graphics, Rect, false);
    }
    // After the background, each content kind paints its own part of the cell. Feiertag,
    // Sondertag, WTermin, ETermin and ZTermin draw only when their source object is set.
    switch (Inhalt) {
    case tiFeiertag:
        if (FTHFeiertage)
            FTHFeiertage->FillFeiertag(Graphics, Rect, Tag, Monat);
        break;
    case tiSondertag:
        if (FTHFeiertage)
            FTHFeiertage->FillSondertag(Graphics, Rect, Tag, Monat);
        break;
    case tiWTermin:
        if (WTermine)
            WTermine->PaintZeitraum(Graphics, Rect, IstVertikal(), Datum);
        break;
    case tiETermin:
        if (ETermine) {
            TLayoutKalender* kalender = GetLayoutKalender();
            ETermine->PaintZeitraum(Graphics, Rect, IstVertikal(), Datum, kalender ? kalender->TerminGruppe() : nullptr);
        }
        break;
    case tiNotiz:
        FNotizen->FillCellPart(Graphics, Rect, Datum);
        break;
    case tiZTermin:
        if (ZTermine)
            ZTermine->FillCellPart(Graphics, Rect, Datum);
        break;
    default:
        break;
    }
}

// Fills a header cell by weekday index. The scheme type is chosen as 5 → Saturday, 6 → Sunday, any
// other index → normal.
void TFeldKalender::FillZelleWoTag(TMyGraphics& Graphics, const TGPRectF& Rect, const TZellFuellung& Fuellung,
                                   int32_t WoTag) const
{
    // In the "like day field" mode the cell is filled like a complete day cell for that weekday,
    // with zero passed for date, day, month and year.
    if (Fuellung.FuellArt() == zfaWieTagesfeld) {
        FillInhaltRect(Graphics, Rect, WoTag, 0, 0, 0, 0, tiKomplett, false);
        return;
    }
    const Farbschema::TFillType art =
        WoTag == 5 ? Farbschema::ftSamstag : (WoTag == 6 ? Farbschema::ftSonntag : Farbschema::ftNormal);
    Fuellung.Fill(Graphics, Rect, art, nullptr);
}

void TFeldKalender::FillZelleDatum(TMyGraphics& Graphics, const TGPRectF& Rect, const TZellFuellung& Fuellung,
                                   TDateTime Datum, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                   bool OhneDatum) const
{
    // A cell without a date gets weekday 0. Its scheme type is never changed from ftNormal further
    // down.
    const int32_t wotag = OhneDatum ? 0 : WochentagIndex(Tag, Monat, Jahr);
    if (Fuellung.FuellArt() == zfaWieTagesfeld) {
        if (OhneDatum)
            FillInhaltRect(Graphics, Rect, 0, 0, 0, 0, 0, tiKomplett, true);
        else
            FillInhaltRect(Graphics, Rect, wotag, Datum, Tag, Monat, Jahr, tiKomplett, false);
        return;
    }
    Farbschema::TFillType art = Farbschema::ftNormal;
    if (!OhneDatum) {
        bool feiertag = false;
        // Holiday detection runs only when the holiday fill is active. Otherwise feiertag stays
        // false, but Saturday and Sunday are still picked below.
        if (Fuellung.FuellungFe().DoFill()) {
            feiertag = AktFeiertagInfo(Tag, Monat) != nullptr;
            // Special days and feast days count as holidays only when their content kind is set to
            // be shown. The checks stop at the first hit.
            if (!feiertag && FTagInhaltInfos->Items(tiSondertag).Anzeigen())
                feiertag = AktSondertagInfo(Tag, Monat) != nullptr;
            if (!feiertag && FTagInhaltInfos->Items(tiFesttag).Anzeigen()) {
                TLayoutKalender* kalender = GetLayoutKalender();
                feiertag = FesttagInfo(kalender ? kalender->TerminGruppe() : nullptr, Tag, Monat, Jahr) != nullptr;
            }
        }
        // Holiday takes precedence over the weekend. For example, a holiday on a Sunday (wotag 6)
        // gets ftFeiertag, not ftSonntag.
        if (feiertag)
            art = Farbschema::ftFeiertag;
        else if (wotag == 5)
            art = Farbschema::ftSamstag;
        else if (wotag == 6)
            art = Farbschema::ftSonntag;
    }
    Fuellung.Fill(Graphics, Rect, art, nullptr);
}

// Fills a cell that has no day. It takes the dateless path of FillZelleDatum, so the result is
// either the "like day field" fill with NurNormal set, or ftNormal.
void TFeldKalender::FillZelle(TMyGraphics& Graphics, const TGPRectF& Rect, const TZellFuellung& Fuellung) const
{
    FillZelleDatum(Graphics, Rect, Fuellung, 0, 0, 0, 0, true);
}

void TFeldKalender::FillEckZelle(TMyGraphics& Graphics) const
{
    // The corner cell exists only when both column and row headers are shown. It is filled only if
    // filling and header filling are enabled, and it occupies one cell size at the top-left of
    // FInnerRect.
    if (FLZFuellen && FLZFuelleKopf && FSpKopf && FZeKopf)
        FillZelleWoTag(Graphics, {FInnerRect.X, FInnerRect.Y, FZellenBreite, FZellenHoehe}, *FLZFuellung, 0);
}

// ------------------------------------------------------------- separators

void TFeldKalender::PaintSpKopfTrennlinie(TMyGraphics& Graphics, float Xs, float XsKurz, float Xe, float Y) const
{
    const TTrennlinie& linie = FSpKopfInfo->Trennlinie();
    if (!linie.Anzeigen())
        return;
    // The separator uses its own colour and thickness only where its flags say so. Otherwise it
    // falls back to the horizontal grid's values.
    SetSharedPen(linie.VerwFarbe() ? linie.Farbe() : FHGitter->Farbe(),
                 linie.VerwDicke() ? linie.Dicke() : FHGitter->Dicke(), DashStyleSolid);
    // The short variant starts at the cells' left edge, so the line does not run across the
    // row-header area.
    FHGitter->DrawHorzLine(Graphics, *GPSharedPen, FSpKopfInfo->TLKurz() ? XsKurz : Xs, Xe, Y);
}

void TFeldKalender::PaintSpKopfTrennlinieRect(TMyGraphics& Graphics, const TGPRectF& OuterRect,
                                              const TGPRectF& CellsRect) const
{
    // The line sits in the middle of the gap above the cells. For example, CellsRect.Y 100 and
    // FZeKAbstand 6 give Y 97.
    PaintSpKopfTrennlinie(Graphics, OuterRect.X, CellsRect.X, CellsRect.X + CellsRect.Width,
                          CellsRect.Y - FZeKAbstand / 2);
}

void TFeldKalender::PaintZeKopfTrennlinie(TMyGraphics& Graphics, const TGPRectF& OuterRect,
                                          const TGPRectF& CellsRect) const
{
    const TTrennlinie& linie = FZeKopfInfo->Trennlinie();
    if (!linie.Anzeigen())
        return;
    SetSharedPen(linie.VerwFarbe() ? linie.Farbe() : FVGitter->Farbe(),
                 linie.VerwDicke() ? linie.Dicke() : FVGitter->Dicke(), DashStyleSolid);
    // The x lies in the middle of the gap left of the cells. The short variant starts at the
    // cells' top instead of the outer top.
    FVGitter->DrawVertLine(Graphics, *GPSharedPen, CellsRect.X - FSpKAbstand / 2,
                           FZeKopfInfo->TLKurz() ? CellsRect.Y : OuterRect.Y, CellsRect.Y + CellsRect.Height);
}

void TFeldKalender::PaintMB1KWTrennlinie(TMyGraphics& Graphics, float Xs, float XsKurz, float Xe, float Y) const
{
    // Drawing is delegated to the header row's separator, which gets the horizontal grid for
    // drawing.
    FMB1KWKopfZeile->Trennlinie().DrawHorzTrennLinie(Graphics, *FHGitter, FMB1KWKopfZeile->TLKurz() ? XsKurz : Xs,
                                                      Xe, Y);
}

// ------------------------------------------------------------- grid, frame

void TFeldKalender::PaintGitterLinien(TMyGraphics& Graphics, const TGPRectF& OuterRect, const TGPRectF& CellsRect,
                                      int32_t Spalten, int32_t Zeilen, bool SpKopf, bool ZeKopf)
{
    // FRaRight and FRaBottom are the frame extents that PaintRahmen reads, so this method must run
    // before it. They default to the cell rect edges when a grid is hidden.
    FRaRight = CellsRect.X + CellsRect.Width;
    if (SpKopf)
        PaintSpKopfTrennlinieRect(Graphics, OuterRect, CellsRect);
    if (FHGitter->Anzeigen()) {
        SetSharedPen(FHGitter->Farbe(), FHGitter->Dicke(), DashStyleSolid);
        // Horizontal lines extend into the row-header area only when that header is shown and its
        // grid flag is set.
        const float xs = FZeKopfInfo->Gitter() && ZeKopf ? OuterRect.X : CellsRect.X;
        // The line ends at the right edge of the last column, excluding the trailing spacing. For
        // example, X 10, 7 columns of width 30 and FSpAbstand 2 give 218.
        const float xe = CellsRect.X + float(Spalten) * FSpaltenBreite - FSpAbstand;
        // Zeilen rows need Zeilen-1 lines, and none are drawn for a single row. For example, with
        // Y 50, FZellenHoehe 20, FZeAbstand 4 and FZeilenHoehe 24, lines fall at 72 and 96.
        for (int32_t k = 0; k <= Zeilen - 2; ++k)
            FHGitter->DrawHorzLine(Graphics, *GPSharedPen, xs, xe,
                                   CellsRect.Y + FZellenHoehe + FZeAbstand / 2 + float(k) * FZeilenHoehe);
        // The frame's right edge follows the grid's end rather than the full cell rect width.
        FRaRight = xe;
    }
    FRaBottom = CellsRect.Y + CellsRect.Height;
    if (ZeKopf)
        PaintZeKopfTrennlinie(Graphics, OuterRect, CellsRect);
    if (FVGitter->Anzeigen()) {
        SetSharedPen(FVGitter->Farbe(), FVGitter->Dicke(), DashStyleSolid);
        const float ys = FSpKopfInfo->Gitter() && SpKopf ? OuterRect.Y : CellsRect.Y;
        // The vertical lines end at the bottom of the last row, excluding its trailing spacing.
        // This end also becomes the frame's bottom.
        const float ye = CellsRect.Y + float(Zeilen) * FZeilenHoehe - FZeAbstand;
        for (int32_t k = 0; k <= Spalten - 2; ++k)
            FVGitter->DrawVertLine(Graphics, *GPSharedPen,
                                   CellsRect.X + FSpaltenBreite - FSpAbstand / 2 + float(k) * FSpaltenBreite, ys, ye);
        FRaBottom = ye;
    }
}

// This variant takes individual column widths and a uniform row height. It leaves the frame
// extents untouched and checks the header grid flags without the header-present flags.
void TFeldKalender::PaintGitterLinienVar(TMyGraphics& Graphics, const TGPRectF& OuterRect,
                                         const TGPRectF& CellsRect, int32_t Spalten, int32_t Zeilen,
                                         const float* Breiten, float ZeilenHoehe) const
{
    if (FHGitter->Anzeigen()) {
        SetSharedPen(FHGitter->Farbe(), FHGitter->Dicke(), DashStyleSolid);
        const float xs = FZeKopfInfo->Gitter() ? OuterRect.X : CellsRect.X;
        float y = CellsRect.Y + ZeilenHoehe + FZeAbstand / 2;
        for (int32_t k = 0; k < Zeilen - 1; ++k, y += ZeilenHoehe + FZeAbstand)
            FHGitter->DrawHorzLine(Graphics, *GPSharedPen, xs, CellsRect.X + CellsRect.Width, y);
    }
    // The Spalten > 0 check guards the read of Breiten[0]. Breiten must hold at least Spalten
    // entries. For example, Breiten {30, 40}, X 0 and FSpAbstand 2 give one line at 31.
    if (FVGitter->Anzeigen() && Spalten > 0) {
        SetSharedPen(FVGitter->Farbe(), FVGitter->Dicke(), DashStyleSolid);
        const float ys = FSpKopfInfo->Gitter() ? OuterRect.Y : CellsRect.Y;
        float x = CellsRect.X + Breiten[0] + FSpAbstand / 2;
        for (int32_t i = 1; i < Spalten; ++i) {
            FVGitter->DrawVertLine(Graphics, *GPSharedPen, x, ys, CellsRect.Y + CellsRect.Height);
            x += Breiten[i] + FSpAbstand;
        }
    }
}

void TFeldKalender::PaintRahmen(TMyGraphics& Graphics, const TGPRectF& CellsRect)
{
    // The day area is recorded even when no frame is drawn.
    FTageRect = CellsRect;
    if (!FRaZeigen)
        return;
    // A complete frame encloses the headers by starting at FInnerRect. Otherwise it starts at the
    // day cells.
    const float x = FRaKomplett ? FInnerRect.X : CellsRect.X;
    const float y = FRaKomplett ? FInnerRect.Y : CellsRect.Y;
    const float halb = FRaDicke / 2;
    // The rect is grown by half the thickness so the centred stroke lies just outside the enclosed
    // area. For example, x 10, right 110 and thickness 4 give a stroke covering 6–10 and 110–114.
    const TGPRectF rahmen{x - halb, y - halb, FRaRight - x + FRaDicke, FRaBottom - y + FRaDicke};
    SetSharedPen(FRaFarbe, FRaDicke, DashStyleSolid);
    // Draws either a hand-line style rectangle or a plain one with the same shared pen.
    if (FRaAlsHandLinie)
        FRaHandLinie->DrawRectangle(Graphics, GPSharedPen.get(), rahmen);
    else
        Graphics.DrawRectangle(GPSharedPen.get(), rahmen);
}
