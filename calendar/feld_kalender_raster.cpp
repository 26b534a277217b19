// The painting entry of the calendar object and the geometry every
// arrangement shares: the inner rectangle, header sizes, the division into
// cells with their gaps, the content parts of a cell and week counts.

#include "calendar/feld_kalender.h"

#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"

#include <algorithm>

namespace {

using TArrangementPainter = void (TFeldKalender::*)(TMyGraphics&);

// The painters of the arrangements by ordinal.
constexpr std::array<TArrangementPainter, KalenderTypeCount> ArrangementPainter{
    &TFeldKalender::PaintMonatBlock1,  &TFeldKalender::PaintMonatBlock2, &TFeldKalender::PaintMonatSpalte1,
    &TFeldKalender::PaintMonatSpalte2, &TFeldKalender::PaintMonatZeile1, &TFeldKalender::PaintMonatZeile2,
    &TFeldKalender::PaintMonatZeile3,  &TFeldKalender::PaintMonateHorz1, &TFeldKalender::PaintMonateHorz2,
    &TFeldKalender::PaintMonateVert1,  &TFeldKalender::PaintMonateVert2, &TFeldKalender::PaintMonateBlock,
    &TFeldKalender::PaintHalberMonat,  &TFeldKalender::PaintFamPlaner,   &TFeldKalender::PaintKalPlaner,
    &TFeldKalender::PaintKalPlaner,    &TFeldKalender::PaintKalPlaner,   &TFeldKalender::PaintKalPlaner,
    &TFeldKalender::PaintKalPlaner,    &TFeldKalender::PaintDesign,
};

// The arrangements that run their days downwards.
constexpr std::array<bool, KalenderTypeCount> Vertikal = {
    false, true, true, true, false, false, false, false, false, true,
    true,  false, false, true, false, false, false, false, false, true,
};

}  // namespace

// The painter is called through the table by FKalenderType, so the type must be an ordinal below
// KalenderTypeCount; ReadKalender bounds it that way. The cell records are cleared first, so only
// this painting's cells stay in FZellInfos. The month and the inner rectangle are set before any
// painter runs.
void TFeldKalender::PaintKalenderType(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    FZellInfos->Clear();
    BerechneAktMonat();
    UpdateInnerRect(OutRect);
    (this->*ArrangementPainter[FKalenderType])(Graphics);
}

// The outer rectangle is copied into the member first, and AdjustInnerRect then works on
// FInnerRect, so the caller's rectangle is left as it is.
void TFeldKalender::UpdateInnerRect(const TGPRectF& OutRect)
{
    FInnerRect = OutRect;
    AdjustInnerRect(FInnerRect);
}

// For the half month the direction is the FHMVertikal setting; every other arrangement takes its
// fixed entry in the Vertikal table.
bool TFeldKalender::IstVertikal() const
{
    return FKalenderType == ktHalberMonat ? FHMVertikal : Vertikal[FKalenderType];
}

// Returns the column header's height, sets FZellenHoehe as a side effect and stores the size in
// FSpKopfInfo. Example with Hoehe 600 and 5 rows: with no header, cells get 120 and 0 is returned;
// with kgGleich, header and cells get 100 each; with kgRelativ at 10 %, the header gets 60 and
// each cell (600 - 60) / 5 = 108.
float TFeldKalender::CalcSpKopfHoehe(float Hoehe, int32_t Zeilen)
{
    float size = 0;
    if (!FSpKopf) {
        // Without a header the rows share the height.
        FZellenHoehe = Hoehe / float(Zeilen);
    } else if (FSpKopfInfo->Groesse() == kgGleich) {
        // The header counts as one more row of equal height.
        size = Hoehe / float(Zeilen + 1);
        FZellenHoehe = size;
    } else {
        // A relative size is a percentage of Hoehe; otherwise the fixed size is taken as it is.
        size = FSpKopfInfo->Groesse() == kgRelativ ? Hoehe * FSpKopfInfo->Relativ() / 100 : FSpKopfInfo->Fest();
        FZellenHoehe = (Hoehe - size) / float(Zeilen);
    }
    // The size is stored even when it is zero, so GetSpKopfRect reports the height of the last
    // computation.
    FSpKopfInfo->SetAktSize(size);
    return size;
}

// The width counterpart of CalcSpKopfHoehe, with no branch for a missing header because both
// callers call it only when a row header is shown. Example with Breite 800 and 7 columns: kgGleich
// gives 100 to the header and to each cell; a fixed 100 gives each cell (800 - 100) / 7 = 100.
float TFeldKalender::CalcZeKopfBreite(float Breite, int32_t Spalten)
{
    float size;
    if (FZeKopfInfo->Groesse() == kgGleich) {
        size = Breite / float(Spalten + 1);
        FZellenBreite = size;
    } else {
        size = FZeKopfInfo->Groesse() == kgRelativ ? Breite * FZeKopfInfo->Relativ() / 100 : FZeKopfInfo->Fest();
        FZellenBreite = (Breite - size) / float(Spalten);
    }
    FZeKopfInfo->SetAktSize(size);
    return size;
}

void TFeldKalender::CalcZellGroessen(TGPRectF& R, const TGPRectF& Rect, int32_t Spalten, int32_t Zeilen, bool SpKopf,
                                     bool ZeKopf, bool RahmenVert, bool RahmenHorz)
{
    R = Rect;
    // When the frame is hidden or drawn around the complete calendar, the gap between headers and
    // cells is the ordinary gap between cells.
    if (!FRaZeigen || FRaKomplett) {
        FSpKAbstand = FSpAbstand;
        FZeKAbstand = FZeAbstand;
    } else {
        // The frame runs between the headers and the cells.
        FSpKAbstand = FRaDicke;
        FZeKAbstand = FRaDicke;
        // With a column header, the frame line between header and cells takes the FZeKAbstand gap,
        // so only one thickness comes off the bottom. Without a header, the top edge also gives up
        // one thickness.
        if (RahmenVert) {
            R.Height -= FRaDicke;
            if (!SpKopf) {
                R.Y += FRaDicke;
                R.Height -= FRaDicke;
            }
        }
        if (RahmenHorz) {
            R.Width -= FRaDicke;
            if (!ZeKopf) {
                R.X += FRaDicke;
                R.Width -= FRaDicke;
            }
        }
    }
    // The gaps come off only when the cell gap is above zero. Example: width 800, 7 columns, gap 5
    // and a row header with gap 5 give g = 800 - 30 - 5 = 765.
    float g = R.Width;
    if (FSpAbstand > 0)
        g -= float(Spalten - 1) * FSpAbstand + (ZeKopf ? FSpKAbstand : 0);
    float h = R.Height;
    if (FZeAbstand > 0)
        h -= float(Zeilen - 1) * FZeAbstand + (SpKopf ? FZeKAbstand : 0);
    if (SpKopf) {
        // The header height plus its gap is moved off the top of R, so R ends as the area of the
        // cells alone.
        const float size = CalcSpKopfHoehe(h, Zeilen) + FZeKAbstand;
        R.Y += size;
        R.Height -= size;
    } else {
        FZellenHoehe = h / float(Zeilen);
    }
    if (ZeKopf) {
        const float size = CalcZeKopfBreite(g, Spalten) + FSpKAbstand;
        R.X += size;
        R.Width -= size;
    } else {
        FZellenBreite = g / float(Spalten);
    }
    // The step from one cell's origin to the next includes the gap.
    FSpaltenBreite = FZellenBreite + FSpAbstand;
    FZeilenHoehe = FZellenHoehe + FZeAbstand;
    // Each cell is divided into FHorzEinheiten by FVertEinheiten units, which GetInhaltRect uses.
    // Example: a cell 105 wide with 7 units gives units 15 wide.
    FEinhBreite = FZellenBreite / float(FHorzEinheiten);
    FEinhHoehe = FZellenHoehe / float(FVertEinheiten);
}

// Unlike CalcZellGroessen, R keeps Rect's position but gets the size of one cell. No gaps between
// cells are subtracted, only the header gaps left by the last CalcZellGroessen. Example: height
// 600, 5 rows, kgGleich header and gap 0 give a header of 100 and cells of (600 - 100) / 5 = 100.
void TFeldKalender::CalcRaster(TGPRectF& R, const TGPRectF& Rect, int32_t Spalten, int32_t Zeilen, bool SpKopf,
                               bool ZeKopf)
{
    R = Rect;
    const float h = Rect.Height;
    R.Height = SpKopf ? (h - CalcSpKopfHoehe(h, Zeilen) - FZeKAbstand) / float(Zeilen) : h / float(Zeilen);
    const float b = Rect.Width;
    R.Width = ZeKopf ? (b - CalcZeKopfBreite(b, Spalten) - FSpKAbstand) / float(Spalten) : b / float(Spalten);
    FEinhBreite = R.Width / float(FHorzEinheiten);
    FEinhHoehe = R.Height / float(FVertEinheiten);
}

// Both header rectangles sit at the origin with the sizes of the last computation; callers move
// them into place.
TGPRectF TFeldKalender::GetSpKopfRect() const { return {0, 0, FZellenBreite, FSpKopfInfo->AktSize()}; }

TGPRectF TFeldKalender::GetZeKopfRect() const { return {0, 0, FZeKopfInfo->AktSize(), FZellenHoehe}; }

void TFeldKalender::GetInhaltRect(TGPRectF& R, const TGPRectF& Cell, const TZellBereich& Zelle) const
{
    // A unit rectangle reaching past the grid ends at the grid's last unit.
    const int32_t rechts = std::min(Zelle.Right, FHorzEinheiten - 1);
    const int32_t unten = std::min(Zelle.Bottom, FVertEinheiten - 1);
    // Example in a 7 by 7 grid with 15-wide units: Left 2 and Right 4 give X = Cell.X + 30 and
    // width 3 * 15 = 45. A Right of 9 would be cut to 6.
    R.X = Cell.X + float(Zelle.Left) * FEinhBreite;
    R.Y = Cell.Y + float(Zelle.Top) * FEinhHoehe;
    R.Width = float(rechts - Zelle.Left + 1) * FEinhBreite;
    R.Height = float(unten - Zelle.Top + 1) * FEinhHoehe;
}

// Counts the week rows a month fills in a seven-column grid and returns in ErsteSpalte the column
// of its first day. A 28-day month starting in column 0 fills exactly 4 rows. A 31-day month from
// column 5 reaches 5 + 31 = 36 cells, more than 35, and so does a 30-day month from column 6;
// these need 6 rows. All other months need 5.
int32_t TFeldKalender::GetWochenZeilen(int32_t Monat, int32_t Jahr, int32_t& ErsteSpalte)
{
    ErsteSpalte = WochentagSpalte(1, uint16_t(Monat), uint16_t(Jahr));
    const int32_t tage = TageImMonat(uint16_t(Monat), uint16_t(Jahr));
    if (ErsteSpalte == 0 && tage == 28)
        return 4;
    if ((tage == 30 && ErsteSpalte > 5) || (tage == 31 && ErsteSpalte > 4))
        return 6;
    return 5;
}

// Finds the widest month when each month lies in one row: the column of its first day plus its day
// count, over FAnzMonate months from FAktMonat and FAktJahr. Example: a 31-day month starting in
// column 6 needs 37 columns.
int32_t TFeldKalender::GetMaxSpalten() const
{
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    int32_t spalten = 0;
    for (int32_t i = 0; i < FAnzMonate; ++i) {
        const int32_t erste = WochentagSpalte(1, uint16_t(monat), uint16_t(jahr));
        spalten = std::max(spalten, erste + int32_t(TageImMonat(uint16_t(monat), uint16_t(jahr))));
        // After December the count moves on to January of the next year.
        if (++monat > 12) {
            monat = 1;
            ++jahr;
        }
    }
    return std::min(spalten, 37);
}
