// The week calendar's arrangements with the days one below the other: a
// week in one or two week columns and half a week in one column, their day
// rows, weekend cells and empty fields.

#include "calendar/feld_wo_kal.h"

#include "calendar/tag_gitter.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "text/font_info.h"

namespace {

// Lays out and paints the week calendar's vertical arrangements: a whole week in one column, a
// whole week split across two columns, and half a week in one column. Each arrangement divides
// FInnerRect into equal row heights after subtracting the row gaps. It then sizes the date
// columns, takes Monday's date and paints row by row, advancing the date by one day per row. The
// date travels by reference through PaintWochenSpalte, so a second column continues where the
// first stopped. Every row goes through PaintTagZeileSeiten, which draws the date columns, the day
// body and the separator above the row; the weekend is split by PaintSaSoZelle.
float Rechts(const TGPRectF& R) { return R.X + R.Width; }
float Unten(const TGPRectF& R) { return R.Y + R.Height; }

// A row's cell extended by half a row gap towards each neighbour, so that
// the separators of the date columns join across the gaps.
TGPRectF LinienRect(const TGPRectF& Cell, float Abstand, bool Oben, bool Unten)
{
    TGPRectF r = Cell;
    if (Oben) {
        // Y moves up by half a gap and the height grows by the same amount, so the bottom edge
        // stays put. Example: Y=100, Height=40, gap 10 with both flags gives 95..145.
        r.Y -= Abstand / 2;
        r.Height += Abstand / 2;
    }
    if (Unten)
        r.Height += Abstand / 2;
    return r;
}

}  // namespace

// ---------------------------------------------------------- derived sizes

TGPRectF TFeldWochenKal::GetTagRect(const TGPRectF& Cell, bool MitL, bool MitR) const
{
    // The body is the cell minus each shown date column and its gap. Example: a 300 wide cell with
    // a 40 wide left column and a gap of 4 gives X+44 and width 256. AktBreite must already have
    // been set by DatSpaltenGroessen.
    const float links = MitL ? FDatLSpalte->AktBreite() + GetDatLAbstand() : 0;
    const float rechts = MitR ? FDatRSpalte->AktBreite() + GetDatRAbstand() : 0;
    return {Cell.X + links, Cell.Y, Cell.Width - links - rechts, Cell.Height};
}

// The left date column is placed at the right edge and the right one at the left edge. The widths
// are swapped, but the sum taken off the cell is the same.
TGPRectF TFeldWochenKal::GetTagRectGespiegelt(const TGPRectF& Cell, bool MitL, bool MitR) const
{
    const float links = MitR ? FDatRSpalte->AktBreite() + GetDatRAbstand() : 0;
    const float rechts = MitL ? FDatLSpalte->AktBreite() + GetDatLAbstand() : 0;
    return {Cell.X + links, Cell.Y, Cell.Width - links - rechts, Cell.Height};
}

// whwMoMi without the empty cell has three day rows. whw3Zeilen has Thursday, Friday and the
// weekend cell. Every other case has four rows, counting an empty field where there is one.
int32_t TFeldWochenKal::HWocheVertZeilen() const
{
    return (FVertHalbeWo == whwMoMi && FOhneLeereZelle) || FVertHalbeWo == whw3Zeilen ? 3 : 4;
}

// In date-only mode the right column is switched off, and both contents are sized to the full
// width because the date field fills the whole cell. Otherwise each contents takes its own
// column's current width.
void TFeldWochenKal::DatSpaltenGroessen(bool MitL, bool MitR, float Breite, float Z)
{
    FDatLSpalte->UpdateAktBreite(MitL, Breite);
    if (FNurDatumsfeld) {
        FDatRSpalte->UpdateAktBreite(false, Breite);
        FDatLInhalte->UpdateSize(Breite, Z);
        FDatRInhalte->UpdateSize(Breite, Z);
        return;
    }
    FDatRSpalte->UpdateAktBreite(MitR, Breite);
    FDatLInhalte->UpdateSize(FDatLSpalte->AktBreite(), Z);
    FDatRInhalte->UpdateSize(FDatRSpalte->AktBreite(), Z);
}

// Grid positions are recomputed for each cell from the left contents' units, so this must run
// before the cell is painted.
void TFeldWochenKal::GitterFuerZelle(const TGPRectF& Cell)
{
    if (FGitterLinien->Anzeigen())
        FGitterLinien->CalcLinePos(Cell, FDatLInhalte->HorzEinheiten(), FDatLInhalte->VertEinheiten(), 0, 0);
}

void TFeldWochenKal::PaintHLinie(TMyGraphics& Graphics, float X1, float X2, float Y) const
{
    // The shared pen stays set after this call; PaintTagZeileSeiten reuses it for the vertical
    // weekend line.
    SetSharedPen(FHGitter->Farbe(), FHGitter->Dicke(), DashStyleSolid);
    FHGitter->DrawHorzLine(Graphics, *GPSharedPen, X1, X2, Y);
}

// ------------------------------------------------------------ arrangements

void TFeldWochenKal::PaintWocheVert(TMyGraphics& Graphics)
{
    if (FZweiSpalten)
        PaintWocheVert2(Graphics);
    else
        PaintWocheVert1(Graphics);
}

void TFeldWochenKal::PaintWocheVert1(TMyGraphics& Graphics)
{
    const float w = FInnerRect.Width;
    const float a = GetZeilenAbstand();
    const float h = FInnerRect.Height;
    const int32_t v = FDatLInhalte->VertEinheiten();
    // By default five weekday rows and a Saturday/Sunday row share the height, with six gaps: five
    // between rows and one inside the weekend row. Example: h=620, a=10 gives z≈93.3 and half rows
    // of ≈46.7.
    float z = (h - 6 * a) / 6;
    float hs = z / 2;
    float ho = z / 2;
    // Seven separate rows have six gaps between them.
    if (FSaSoIn2Zeilen)
        z = (h - 6 * a) / 7;
    else if (FSaSoHorizontal) {
        // Side-by-side weekend halves need no inner gap, so only five gaps are left.
        z = (h - 5 * a) / 6;
        hs = ho = z / 2;
    } else if (FNurDatumsfeld && v % 2 == 1) {
        // Saturday and Sunday take whole units: the larger half of a row
        // each, or the larger and the smaller half.
        const float u = FSaSoGleichHoch ? (h - 6 * a) / float(5 * v + 2 * (v / 2 + 1)) : (h - 6 * a) / float(6 * v);
        hs = float(v / 2 + 1) * u;
        ho = FSaSoGleichHoch ? hs : float(v / 2) * u;
        z = float(v) * u;
    }
    DatSpaltenGroessen(FDatLSpalte1, FDatRSpalte1, w, z);
    const TFontInfo& font = TextFontInfo();
    uint16_t tag = 0, monat = 0, jahr = 0;
    Montag(tag, monat, jahr);
    TGPRectF cell{FInnerRect.X, FInnerRect.Y, w, z};
    const int32_t zeilen = FSaSoIn2Zeilen ? 7 : 5;
    for (int32_t wotag = 0; wotag < zeilen; ++wotag) {
        // Only the last of seven separate rows is left unextended downward, because nothing
        // follows it. With five rows the weekend cell follows below.
        const bool unten = wotag < zeilen - 1 || !FSaSoIn2Zeilen;
        GitterFuerZelle(cell);
        // The first row counts as Erste, so no separator is drawn above it.
        PaintTagZeile(Graphics, LinienRect(cell, a, wotag > 0, unten), cell, font, wotag, tag, monat, jahr,
                      FDatLSpalte1, FDatRSpalte1, wotag == 0, false);
        AddiereTage(tag, monat, jahr, 1);
        cell.Y += z + a;
    }
    // After five increments the date is Saturday, and cell sits at the weekend row's position.
    if (!FSaSoIn2Zeilen)
        PaintSaSoZelle(Graphics, cell, font, tag, monat, jahr, FDatLSpalte1, FDatRSpalte1, hs, ho, false);
    PaintAussenRahmen(Graphics);
}

void TFeldWochenKal::PaintWocheVert2(TMyGraphics& Graphics)
{
    // Two equal columns separated by FWoSpaAbstand.
    const float w = (FInnerRect.Width - FWoSpaAbstand) / 2;
    const float h = FInnerRect.Height;
    const float a = GetZeilenAbstand();
    // wvs3Zeilen has three rows and two gaps; the other layouts have four rows and three gaps.
    const float z = FVert2Spalten == wvs3Zeilen ? (h - 2 * a) / 3 : (h - 3 * a) / 4;
    DatSpaltenGroessen(FDatLSpalte1, FDatRSpalte1, w, z);
    const TFontInfo& font = TextFontInfo();
    uint16_t tag = 0, monat = 0, jahr = 0;
    Montag(tag, monat, jahr);
    const TGPRectF spalte1{FInnerRect.X, FInnerRect.Y, w, h};
    switch (FVert2Spalten) {
    // Monday to Thursday fill four rows.
    case wvsMoDo_FrSo:
        PaintWochenSpalte(Graphics, spalte1, z, font, 0, 3, tag, monat, jahr, FDatLSpalte1, FDatRSpalte1, false);
        break;
    case wvsMoMi_DoSo:
        // Monday to Wednesday plus an empty field make up four rows.
        PaintWochenSpalte(Graphics, spalte1, z, font, 0, 2, tag, monat, jahr, FDatLSpalte1, FDatRSpalte1, true);
        break;
    case wvs3Zeilen:
        PaintWochenSpalte(Graphics, spalte1, z, font, 0, 2, tag, monat, jahr, FDatLSpalte1, FDatRSpalte1, false);
        break;
    }
    // One line is drawn at column 1's right edge, and a second at column 2's left edge when the
    // gap is nonzero.
    if (FWoSpaTrLinie->Anzeigen()) {
        SetSharedPen(FRaFarbe, FRaDicke, DashStyleSolid);
        Graphics.DrawLine(GPSharedPen.get(), Rechts(spalte1), spalte1.Y, Rechts(spalte1), Unten(spalte1));
        if (FWoSpaAbstand > 0) {
            const float x = Rechts(spalte1) + FWoSpaAbstand;
            Graphics.DrawLine(GPSharedPen.get(), x, spalte1.Y, x, Unten(spalte1));
        }
    }
    const TGPRectF spalte2{Rechts(spalte1) + FWoSpaAbstand, FInnerRect.Y, w, h};
    // In date-only mode the sizes from the first call are kept.
    if (!FNurDatumsfeld)
        DatSpaltenGroessen(FDatLSpalte2, FDatRSpalte2, w, z);
    switch (FVert2Spalten) {
    case wvsMoDo_FrSo:
        // The date has advanced four days and is now Friday. Friday to Sunday plus an empty field
        // fill four rows, with Saturday and Sunday as separate rows.
        PaintWochenSpalte(Graphics, spalte2, z, font, 4, 6, tag, monat, jahr, FDatLSpalte2, FDatRSpalte2, true);
        break;
    case wvsMoMi_DoSo:
        PaintWochenSpalte(Graphics, spalte2, z, font, 3, 6, tag, monat, jahr, FDatLSpalte2, FDatRSpalte2, false);
        break;
    case wvs3Zeilen:
        // Bis 7 makes PaintWochenSpalte paint Thursday, Friday and a combined weekend cell.
        PaintWochenSpalte(Graphics, spalte2, z, font, 3, 7, tag, monat, jahr, FDatLSpalte2, FDatRSpalte2, false);
        break;
    }
    PaintAussenRahmen(Graphics);
}

void TFeldWochenKal::PaintHWocheVert(TMyGraphics& Graphics)
{
    const float w = FInnerRect.Width;
    const float h = FInnerRect.Height;
    const float a = GetZeilenAbstand();
    const int32_t zeilen = HWocheVertZeilen();
    const float z = (h - float(zeilen - 1) * a) / float(zeilen);
    DatSpaltenGroessen(FDatLSpalte1, FDatRSpalte1, w, z);
    const TFontInfo& font = TextFontInfo();
    uint16_t tag = 0, monat = 0, jahr = 0;
    Montag(tag, monat, jahr);
    int32_t von = 0;
    int32_t bis = 3;
    bool leer = false;
    switch (FVertHalbeWo) {
    case whwMoDo:
        break;
    case whwMoMi:
        bis = 2;
        leer = !FOhneLeereZelle;
        break;
    case whwFrSo:
        von = 4;
        bis = 6;
        leer = true;
        break;
    case whwDoSo:
        von = 3;
        bis = 6;
        break;
    case whw3Zeilen:
        von = 3;
        bis = 7;
        break;
    }
    // Monday is moved forward to the first shown day. Von also decides whether PaintWochenSpalte
    // mirrors the date columns.
    AddiereTage(tag, monat, jahr, uint16_t(von));
    PaintWochenSpalte(Graphics, FInnerRect, z, font, von, bis, tag, monat, jahr, FDatLSpalte1, FDatRSpalte1, leer);
    PaintAussenRahmen(Graphics);
}

// ------------------------------------------------------------- week column

void TFeldWochenKal::PaintWochenSpalte(TMyGraphics& Graphics, const TGPRectF& Column, float ZellHoehe,
                                       const TFontInfo& Font, int32_t Von, int32_t Bis, uint16_t& Tag,
                                       uint16_t& Monat, uint16_t& Jahr, bool MitL, bool MitR, bool MitLeeremFeld)
{
    const float a = GetZeilenAbstand();
    // Without FDatLinksRechts, a column that does not start on Monday has its date columns
    // swapped.
    const bool gespiegelt = !FDatLinksRechts && Von != 0;
    TGPRectF cell{Column.X, Column.Y, Column.Width, ZellHoehe};
    // Paints one day row, then advances both the date and the cell by one row.
    const auto zeile = [&](int32_t WoTag, bool Erste, bool Unten) {
        GitterFuerZelle(cell);
        PaintTagZeileSeiten(Graphics, LinienRect(cell, a, !Erste, Unten), cell, Font, WoTag, Tag, Monat, Jahr, MitL,
                            MitR, Erste, false, gespiegelt);
        AddiereTage(Tag, Monat, Jahr, 1);
        cell.Y += ZellHoehe + a;
    };
    const auto koerper = [&] {
        return gespiegelt ? GetTagRectGespiegelt(cell, MitL, MitR) : GetTagRect(cell, MitL, MitR);
    };
    // Rows run from Von through Friday, then the weekend takes one row slot. Stacked halves of
    // (z-a)/2 plus one gap fill that slot exactly.
    if (Bis == 7) {
        for (int32_t wotag = Von; wotag <= 4; ++wotag)
            zeile(wotag, wotag == Von, true);
        const float hoehe = FSaSoHorizontal ? ZellHoehe : (ZellHoehe - a) / 2;
        PaintSaSoZelle(Graphics, cell, Font, Tag, Monat, Jahr, MitL, MitR, hoehe, hoehe, gespiegelt);
        // PaintSaSoZelle takes the date by value, so the caller's date is still Saturday; adding
        // two leaves the next Monday.
        AddiereTage(Tag, Monat, Jahr, 2);
        return;
    }
    // The empty field uses one row slot, placed above or below the days according to
    // FLeeresFeldOben.
    const bool leerOben = MitLeeremFeld && FLeeresFeldOben;
    const bool leerUnten = MitLeeremFeld && !FLeeresFeldOben;
    if (leerOben) {
        if (!FNurDatumsfeld)
            PaintLeeresFeld(Graphics, koerper());
        // The first day row then isn't Erste, so it gets a separator above it, towards the empty
        // field.
        cell.Y += ZellHoehe + a;
    }
    for (int32_t wotag = Von; wotag <= Bis; ++wotag)
        zeile(wotag, wotag == Von && !leerOben, wotag < Bis || leerUnten);
    if (leerUnten) {
        // In date-only mode the slot still takes its space but stays blank.
        if (!FNurDatumsfeld)
            PaintLeeresFeld(Graphics, koerper());
        if (FHGitter->Anzeigen())
            PaintHLinie(Graphics, Column.X, Rechts(Column), cell.Y - a / 2);
    }
}

// --------------------------------------------------------------- day rows

void TFeldWochenKal::PaintTagZeile(TMyGraphics& Graphics, const TGPRectF& LinienRect, const TGPRectF& Cell,
                                   const TFontInfo& Font, int32_t WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                   bool MitL, bool MitR, bool Erste, bool SaSoRechts)
{
    PaintTagZeileSeiten(Graphics, LinienRect, Cell, Font, WoTag, Tag, Monat, Jahr, MitL, MitR, Erste, SaSoRechts,
                        false);
}

void TFeldWochenKal::PaintTagZeileGespiegelt(TMyGraphics& Graphics, const TGPRectF& LinienRect, const TGPRectF& Cell,
                                             const TFontInfo& Font, int32_t WoTag, uint16_t Tag, uint16_t Monat,
                                             uint16_t Jahr, bool MitL, bool MitR, bool Erste, bool SaSoRechts)
{
    PaintTagZeileSeiten(Graphics, LinienRect, Cell, Font, WoTag, Tag, Monat, Jahr, MitL, MitR, Erste, SaSoRechts,
                        true);
}

void TFeldWochenKal::PaintDatumsspalte(TMyGraphics& Graphics, const TGPRectF& LinienRect, const TGPRectF& Bereich,
                                       const TFontInfo& Font, int32_t WoTag, uint16_t Tag, uint16_t Monat,
                                       uint16_t Jahr, const TZellInhalte& Inhalte, const TSpaltenInfo& Spalte,
                                       float TrennX)
{
    // TrennX is computed by the caller. The line spans LinienRect, so separators join across the
    // row gaps.
    PaintDatumsfeld(Graphics, Bereich, Font, Tag, Monat, Jahr, WoTag, Inhalte, false);
    if (Spalte.Anzeigen() && FVGitter->Anzeigen()) {
        SetSharedPen(FVGitter->Farbe(), FVGitter->Dicke(), DashStyleSolid);
        Spalte.DrawVertTrennLinie(Graphics, *GPSharedPen, TrennX, LinienRect.Y, Unten(LinienRect));
    }
}

void TFeldWochenKal::PaintTagZeileSeiten(TMyGraphics& Graphics, const TGPRectF& LinienRect, const TGPRectF& Cell,
                                         const TFontInfo& Font, int32_t WoTag, uint16_t Tag, uint16_t Monat,
                                         uint16_t Jahr, bool MitL, bool MitR, bool Erste, bool SaSoRechts,
                                         bool Gespiegelt)
{
    // In date-only mode the whole cell is the date field, with the appointments drawn inside it.
    if (FNurDatumsfeld) {
        PaintDatumsfeld(Graphics, Cell, Font, Tag, Monat, Jahr, WoTag, *FDatLInhalte, true);
        if (FDatLInhalte->InhaltInfos().Items(wkiTermine).Anzeigen())
            PaintTermine(Graphics, FDatLInhalte->GetInhRect(Cell, wkiTermine), 0, 1, Tag, Monat, Jahr);
    } else {
        const TGPRectF body = Gespiegelt ? GetTagRectGespiegelt(Cell, MitL, MitR) : GetTagRect(Cell, MitL, MitR);
        // Day column lines run the full cell height but are positioned within the body only.
        if (ZeigeTagVLinien(WoTag)) {
            FTagSpaLinien->CalcLinePos(body, FTagSpalten);
            FTagSpaLinien->PaintLines(Graphics, Cell.Y, Unten(Cell), Cell.Y, Unten(Cell));
        }
        const float lb = FDatLSpalte->AktBreite();
        const float rb = FDatRSpalte->AktBreite();
        if (MitL) {
            // Example: Cell.X=0, width 300, lb=40, gap 4. Normally x=0 and the separator is at 42.
            // Mirrored, x=260 and the separator is at 258.
            const float x = Gespiegelt ? Rechts(Cell) - lb : Cell.X;
            const float trenn = Gespiegelt ? x - GetDatLAbstand() / 2 : x + lb + GetDatLAbstand() / 2;
            PaintDatumsspalte(Graphics, LinienRect, {x, Cell.Y, lb, Cell.Height}, Font, WoTag, Tag, Monat, Jahr,
                              *FDatLInhalte, *FDatLSpalte, trenn);
        }
        PaintTagesfeld(Graphics, body, Font, WoTag, Tag, Monat, Jahr);
        if (MitR) {
            // The right column is placed by the same rule as the left one, on the opposite side.
            const float x = Gespiegelt ? Cell.X : Rechts(Cell) - rb;
            const float trenn = Gespiegelt ? x + rb + GetDatRAbstand() / 2 : x - GetDatRAbstand() / 2;
            PaintDatumsspalte(Graphics, LinienRect, {x, Cell.Y, rb, Cell.Height}, Font, WoTag, Tag, Monat, Jahr,
                              *FDatRInhalte, *FDatRSpalte, trenn);
        }
    }
    // No separator above the first row, or when horizontal grid lines are hidden.
    if (Erste || !FHGitter->Anzeigen())
        return;
    const float y = Cell.Y - GetZeilenAbstand() / 2;
    PaintHLinie(Graphics, Cell.X, Rechts(Cell), y);
    // For side-by-side weekend halves, Sunday's left edge gets a vertical line from the gap's
    // midline down. It uses the pen just set by PaintHLinie.
    if (SaSoRechts && FSaSoHorizontal && WoTag == 6)
        FHGitter->DrawVertLine(Graphics, *GPSharedPen, Cell.X, y, Unten(Cell));
}

void TFeldWochenKal::PaintSaSoZelle(TMyGraphics& Graphics, const TGPRectF& Cell, const TFontInfo& Font, uint16_t Tag,
                                    uint16_t Monat, uint16_t Jahr, bool MitL, bool MitR, float HoeheSa, float HoeheSo,
                                    bool Gespiegelt)
{
    const float a = GetZeilenAbstand();
    // Mirroring only affects the non-date-only branch of PaintTagZeileSeiten, so it is cleared
    // here.
    const bool gespiegelt = Gespiegelt && !FNurDatumsfeld;
    const auto zeile = [&](const TGPRectF& Zelle, const TGPRectF& Linien, int32_t WoTag, bool SaSoRechts) {
        GitterFuerZelle(Zelle);
        PaintTagZeileSeiten(Graphics, Linien, Zelle, Font, WoTag, Tag, Monat, Jahr, MitL, MitR, false, SaSoRechts,
                            gespiegelt);
    };
    // The two halves sit side by side, each extended only upward because the weekend is the last
    // row.
    if (FSaSoHorizontal) {
        const float halb = Cell.Width / 2;
        const TGPRectF samstag{Cell.X, Cell.Y, halb, Cell.Height};
        const TGPRectF sonntag{Cell.X + halb, Cell.Y, halb, Cell.Height};
        zeile(samstag, LinienRect(samstag, a, true, false), 5, true);
        AddiereTage(Tag, Monat, Jahr, 1);
        zeile(sonntag, LinienRect(sonntag, a, true, false), 6, true);
        return;
    }
    const TGPRectF samstag{Cell.X, Cell.Y, Cell.Width, HoeheSa};
    const TGPRectF sonntag{Cell.X, Cell.Y + HoeheSa + a, Cell.Width, HoeheSo};
    // Saturday's line rect extends into the gap below it, while Sunday's, at the bottom, does not.
    // Both pass Erste as false, so each gets a separator above.
    zeile(samstag, LinienRect(samstag, a, true, true), 5, false);
    AddiereTage(Tag, Monat, Jahr, 1);
    zeile(sonntag, LinienRect(sonntag, a, true, false), 6, false);
}

float TFeldWochenKal::PaintLeeresFeld(TMyGraphics& Graphics, const TGPRectF& Body)
{
    // -1 stands for a row with no weekday; the day body is painted with a zero date.
    if (ZeigeTagVLinien(-1)) {
        FTagSpaLinien->CalcLinePos(Body, FTagSpalten);
        FTagSpaLinien->PaintLines(Graphics, Body.Y, Unten(Body), Body.Y, Unten(Body));
    }
    if (GetTagZeilen() > 0)
        PaintTagesKoerper(Graphics, Body, TextFontInfo(), -1, 0, 0, 0, false);
    // Returns the field's bottom edge; the callers in this file ignore it.
    return Unten(Body);
}
