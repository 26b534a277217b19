// The week calendar's painting entry, the week it shows, the building
// blocks every arrangement uses (date areas, day bodies with their time
// scale, time labels, appointments, lines and frame) and the two
// arrangements whose days stand side by side.

#include "calendar/feld_wo_kal.h"

#include "base/program_identity.h"
#include "calendar/layout_kalender.h"
#include "calendar/tag_gitter.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/tages_termine.h"
#include "calendar_data/urlaub.h"
#include "drawing/gp_shared.h"
#include "drawing/gp_text_measure.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "text/font_info.h"

#include <algorithm>
#include <cmath>

namespace {

float Rechts(const TGPRectF& R) { return R.X + R.Width; }
float Unten(const TGPRectF& R) { return R.Y + R.Height; }

// Matches the formats that pad the hour to two digits.
bool MitNullen(TUZFormat Format)
{
    return Format == uzfNurSt0N || Format == uzfNurSt0K || Format == uzfSt0MinN || Format == uzfSt0MinK;
}

// Matches the hour-only formats; this relies on them coming first in TUZFormat, up to uzfNurSt0K.
bool NurStunde(TUZFormat Format) { return Format <= uzfNurSt0K; }

// Matches the formats that draw the minutes smaller beside the hour, which PaintUhrzeit handles
// separately.
bool KleineMinuten(TUZFormat Format)
{
    return Format == uzfNurStK || Format == uzfNurSt0K || Format == uzfStMinK || Format == uzfSt0MinK;
}

}  // namespace

// ------------------------------------------------------------ time labels

QString UhrzeitStunde(int32_t H, TUZFormat Format)
{
    // Pads the hour to two digits in the zero formats, so 8 gives "08"; otherwise it gives "8".
    return MitNullen(Format) ? QStringLiteral("%1").arg(H, 2, 10, QLatin1Char('0')) : QString::number(H);
}

QString UhrzeitMinute(int32_t M, TUZFormat Format)
{
    // Hour-only formats show the minutes only when they are not 0, and then unpadded, so 30 gives
    // "30"; the other formats always pad, so 5 gives "05".
    if (NurStunde(Format))
        return M == 0 ? QString() : QString::number(M);
    return QStringLiteral("%1").arg(M, 2, 10, QLatin1Char('0'));
}

QString UhrzeitText(int32_t H, int32_t M, TUZFormat Format)
{
    const QString minuten = UhrzeitMinute(M, Format);
    // The colon appears only when there are minutes: in an hour-only zero format 8:00 gives "08"
    // and 8:30 gives "08:30".
    return minuten.isEmpty() ? UhrzeitStunde(H, Format) : UhrzeitStunde(H, Format) + QLatin1Char(':') + minuten;
}

void TFeldWochenKal::NaechsteZeit(int32_t& H, int32_t& M, TUZSchritte Schritt, bool Halb)
{
    // Step lengths in minutes, indexed by TUZSchritte; Halb halves them for the time in the middle
    // of a row. The hour does not wrap at 24. 9:30 plus half of 180 gives 11:00.
    static constexpr std::array<int32_t, UZSchritteCount> Minuten = {30, 60, 120, 180};
    const int32_t schritt = Minuten[Schritt] / (Halb ? 2 : 1);
    M += schritt;
    H += M / 60;
    M %= 60;
}

// Lists the time rows from FTagUZVon:00 as long as the row's hour is at most FTagUZBis. Each row
// holds its start and the time half a step later, and Ende gets the first time past the last row.
// The test checks only the hour: from 8 to 10 in 30-minute steps the rows run 8:00 to 10:30, six
// rows, and Ende is 11:00.
std::vector<TFeldWochenKal::TUZZeile> TFeldWochenKal::UhrzeitZeilen(TUhrzeit& Ende) const
{
    std::vector<TUZZeile> zeilen;
    int32_t h = FTagUZVon;
    int32_t m = 0;
    while (h <= FTagUZBis) {
        TUZZeile zeile;
        zeile.Zeit = {h, m};
        int32_t hh = h;
        int32_t mh = m;
        NaechsteZeit(hh, mh, FTagUZSchritt, true);
        zeile.Halb = {hh, mh};
        zeilen.push_back(zeile);
        NaechsteZeit(h, m, FTagUZSchritt, false);
    }
    Ende = {h, m};
    return zeilen;
}

// Builds the whole list only to count it.
int32_t TFeldWochenKal::GetUhrzeitZeilen() const
{
    TUhrzeit ende;
    return int32_t(UhrzeitZeilen(ende).size());
}

// ---------------------------------------------------------- derived sizes

float TFeldWochenKal::GetSpaltenAbstand() const
{
    // When the vertical grid line is shown, the column gap is at least as wide as that line, so
    // the line fits in the gap.
    return FVGitter->Anzeigen() ? std::max(FSpAbstand, FVGitter->Dicke()) : FSpAbstand;
}

float TFeldWochenKal::GetZeilenAbstand() const
{
    return FHGitter->Anzeigen() ? std::max(FZeAbstand, FHGitter->Dicke()) : FZeAbstand;
}

float TFeldWochenKal::GetDatOAbstand() const
{
    // The gap between the top date row and the body is 0 when Saturday and Sunday share a column
    // and for half weeks side by side, the cases that size the date rows with DatZeilenNachZeilen.
    return FSaSoZusammen || FKalenderType == wktHWocheHorz ? 0 : FDatOAbstand;
}

float TFeldWochenKal::GetDatUAbstand() const
{
    return FSaSoZusammen || FKalenderType == wktHWocheHorz ? 0 : FDatUAbstand;
}

// With both the left date column and the vertical grid shown, the gap is at least the column's own
// line thickness when it uses one, otherwise the grid's.
float TFeldWochenKal::GetDatLAbstand() const
{
    if (!FDatLSpalte->Anzeigen() || !FVGitter->Anzeigen())
        return FDatLAbstand;
    return std::max(FDatLAbstand, FDatLSpalte->VerwDicke() ? FDatLSpalte->Dicke() : FVGitter->Dicke());
}

float TFeldWochenKal::GetDatRAbstand() const
{
    if (!FDatRSpalte->Anzeigen() || !FVGitter->Anzeigen())
        return FDatRAbstand;
    return std::max(FDatRAbstand, FDatRSpalte->VerwDicke() ? FDatRSpalte->Dicke() : FVGitter->Dicke());
}

int32_t TFeldWochenKal::GetTagZeilen() const
{
    // Counts the rows of a day body: the top and bottom rows plus either the time rows or the
    // fixed middle rows. Top 1, bottom 1 and 8 to 10 in hour steps give 5.
    return FTagZeilenOben + FTagZeilenUnten + (FTagUhrzeiten ? GetUhrzeitZeilen() : FTagZeilenMitte);
}

bool TFeldWochenKal::ZeigeTagHLinien(int32_t WoTag) const
{
    // WoTag counts from Monday as 0, so 5 and 6 are the two weekend days, each with its own
    // switch, and -1 is an empty field.
    if ((WoTag == -1 && !FTagHLLeerFeld) || (WoTag == 5 && FTagHLNichtSa) || (WoTag == 6 && FTagHLNichtSo))
        return false;
    return FTagLinien->Anzeigen();
}

bool TFeldWochenKal::ZeigeTagVLinien(int32_t WoTag) const
{
    // Uses the same rules as ZeigeTagHLinien, with the vertical-line switches.
    if ((WoTag == -1 && !FTagVLLeerFeld) || (WoTag == 5 && FTagVLNichtSa) || (WoTag == 6 && FTagVLNichtSo))
        return false;
    return FTagSpaLinien->Anzeigen();
}

// ------------------------------------------------------- entry and week

void TFeldWochenKal::PaintWochenKal(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The order matters: the cell infos are cleared, the week and its holidays computed and the
    // inner rectangle set before any arrangement paints, because each arrangement reads FAktWoche,
    // FAktJahr and FInnerRect.
    FZellInfos->Clear();
    BerechneAktWoche();
    FInnerRect = OutRect;
    AdjustInnerRect(FInnerRect);
    switch (FKalenderType) {
    case wktWocheHorz:
        PaintWocheHorz(Graphics);
        break;
    case wktWocheVert:
        PaintWocheVert(Graphics);
        break;
    case wktHWocheHorz:
        PaintHWocheHorz(Graphics);
        break;
    case wktHWocheVert:
        PaintHWocheVert(Graphics);
        break;
    }
}

// Returns the first date of the week that is Offset weeks on from the base week.
TDateTime TFeldWochenKal::AusgabeMontag(int32_t Offset) const
{
    const TLayoutKalender* kalender = GetLayoutKalender();
    TDateTime basis = 0;
    // Without a layout calendar, or when it is based on a month, the base is the week holding the
    // first of the current month, found by subtracting that date's weekday index. Year and month
    // are clamped so that EncodeDate always gets a valid date.
    if (!kalender || kalender->BasisIstMonat()) {
        const TDateTime erster =
            EncodeDate(std::clamp(int32_t(::AktJahr), 1, 9999), std::clamp(int32_t(::AktMonat), 1, 12), 1);
        basis = erster - WochentagIndexDatum(erster);
    } else
        basis = MontagDerKW(::AktWoche, ::AktJahr);
    return basis + 7.0 * Offset;
}

void TFeldWochenKal::BerechneAktWoche()
{
    // The week number and its year come from the shown Monday through IsoWoche, and the holidays
    // are computed for that year before painting.
    const TKW kw = IsoWoche(AusgabeMontag(FWochenOffset));
    FAktJahr = kw.Jahr;
    FAktWoche = kw.Woche;
    AktFeiertageBerechnen(uint16_t(FAktJahr), false);
}

void TFeldWochenKal::Montag(uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr) const
{
    // Gives day 1 of week FAktWoche in FAktJahr.
    DatumAusKW(Tag, Monat, Jahr, FAktWoche, uint16_t(FAktJahr), 1);
}

// -------------------------------------------------------- building blocks

void TFeldWochenKal::PaintDatumsfeld(TMyGraphics& Graphics, const TGPRectF& Cell, const TFontInfo& Font,
                                     uint16_t Tag, uint16_t Monat, uint16_t Jahr, int32_t WoTag,
                                     const TZellInhalte& Inhalte, bool MitGitter)
{
    // The clip to the cell is undone by restoring the saved state on every way out, a thrown
    // exception included, so later painting is not clipped.
    const GraphicsState state = Graphics.Save();
    try {
        Graphics.SetClip(Cell, CombineModeIntersect);
        const TInfoTrenner& trenner = *FInfoTrenner;
        const auto inhalt = [&](TWKInhalt Art) {
            Inhalte.PaintInhalt(Graphics, Art, Cell, Font, Tag, Monat, Jahr, 0, trenner);
        };
        // The paint order decides what covers what: the whole-area fill first, then the optional
        // grid lines, the weekend and holiday fills, the appointment parts, the school-holiday and
        // vacation markers, and the text kinds last, with name days at the very end.
        inhalt(wkiKomplett);
        if (MitGitter && FGitterLinien->Anzeigen())
            FGitterLinien->PaintLines(Graphics);
        // Only a Saturday or Sunday gets its weekend fill.
        if (WoTag == 5)
            inhalt(wkiFuellungSa);
        else if (WoTag == 6)
            inhalt(wkiFuellungSo);
        inhalt(wkiFuellungFe);
        inhalt(wkiZTermine);
        Inhalte.PaintFerien(Graphics, Cell, Tag, Monat, Jahr);
        for (int32_t kategorie = 0; kategorie < UKategorieAnzahl; ++kategorie)
            Inhalte.PaintUrlaub(Graphics, kategorie, Cell, Tag, Monat, Jahr);
        // Walks the enum range wkiDatum to wkiSAufUnter in enum order, so it relies on that range
        // holding the text kinds.
        for (int32_t i = wkiDatum; i <= wkiSAufUnter; ++i)
            inhalt(TWKInhalt(i));
        inhalt(wkiNamenstag);
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldWochenKal::PaintUhrzeit(TMyGraphics& Graphics, const TGPRectF& Rect, const TFontInfo& Font, int32_t H,
                                  int32_t M, TUZFormat Format, StringAlignment HorzAusr,
                                  StringAlignment VertAusr) const
{
    const auto font = Font.CreateFont(Graphics);
    // Formats without small minutes draw the whole time as one string, inset by 2 on each side.
    if (!KleineMinuten(Format)) {
        const TGPRectF r{Rect.X + 2, Rect.Y + 2, Rect.Width - 4, Rect.Height - 4};
        Graphics.DrawRotateTextRect(font.get(), Font.Color(), UhrzeitText(H, M, Format), r, HorzAusr, VertAusr, 0);
        return;
    }
    // With small minutes the hour is drawn in the full font and the minutes at half size to its
    // right; the side inset is one hyphen width.
    const float strich = HyphenWidth(Graphics, font.get());
    const TGPRectF r{Rect.X + strich, Rect.Y + 2, Rect.Width - 2 * strich, Rect.Height - 4};
    TFontInfo klein(Font);
    klein.SetSize(Font.Size() / 2);
    const auto kleinFont = klein.CreateFont(Graphics);
    const QString stunde = UhrzeitStunde(H, Format);
    const QString minuten = UhrzeitMinute(M, Format);
    const TGPSizeF st = Graphics.TextSize(stunde, font.get());
    const TGPSizeF mi = minuten.isEmpty() ? TGPSizeF{0, 0} : Graphics.TextSize(minuten, kleinFont.get());
    // The alignments place the hour's box, and the horizontal placement uses the width of hour and
    // minutes together, so the pair is aligned as a whole. A centred pair in an area 100 wide,
    // with hour 20 and minutes 10, starts at X + 35.
    TGPRectF sr{r.X, r.Y, st.Width, st.Height};
    if (VertAusr == StringAlignmentCenter)
        sr.Y = r.Y + (r.Height - st.Height) / 2;
    else if (VertAusr == StringAlignmentFar)
        sr.Y = Unten(r) - st.Height;
    if (HorzAusr == StringAlignmentCenter)
        sr.X = r.X + (r.Width - (st.Width + mi.Width)) / 2;
    else if (HorzAusr == StringAlignmentFar)
        sr.X = Rechts(r) - (st.Width + mi.Width);
    Graphics.DrawString(stunde, font.get(), Font.Color(), sr, StringAlignmentCenter, StringAlignmentCenter);
    if (minuten.isEmpty())
        return;
    // The minutes start one small-font hyphen width to the right of the hour, on the same top.
    const TGPRectF mr{Rechts(sr) + HyphenWidth(Graphics, kleinFont.get()), sr.Y, mi.Width, mi.Height};
    Graphics.DrawString(minuten, kleinFont.get(), Font.Color(), mr, StringAlignmentCenter, StringAlignmentCenter);
}

float TFeldWochenKal::PaintTagesfeld(TMyGraphics& Graphics, const TGPRectF& Body, const TFontInfo& Font,
                                     int32_t WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    // Paints a day body with its time labels and appointments.
    return PaintTagesKoerper(Graphics, Body, Font, WoTag, Tag, Monat, Jahr, true);
}

float TFeldWochenKal::PaintTagesKoerper(TMyGraphics& Graphics, const TGPRectF& Body, const TFontInfo& Font,
                                        int32_t WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr, bool MitInhalt)
{
    // Splits the body into n equal rows and draws a line under each row where the day's lines are
    // shown; with no rows nothing is drawn and the body's bottom is returned.
    const int32_t n = GetTagZeilen();
    if (n <= 0)
        return Unten(Body);
    const float r = Body.Height / float(n);
    const bool linien = ZeigeTagHLinien(WoTag);
    float y = Body.Y;
    const auto zeile = [&](bool Linie) {
        y += r;
        if (Linie) {
            SetSharedPen(FTagLinien->Farbe(), FTagLinien->Dicke(), DashStyleSolid);
            FTagLinien->DrawHorzLine(Graphics, *GPSharedPen, Body.X, Rechts(Body), y);
        }
    };
    for (int32_t i = 0; i < FTagZeilenOben; ++i)
        zeile(linien);

    TGPRectF termine = Body;
    double von = 0;
    double bis = 1;
    if (FTagUhrzeiten) {
        TFontInfo labelFont(Font);
        FTagUZFontInfo->UpdateFontInfo(labelFont);
        // The label column width is either fixed or a percentage of the body: 20 % of 150 gives
        // 30.
        const float l = FTagUZBreite ? FTagUZFest : Body.Width * FTagUZRelativ / 100;
        // Labels show only with content, for a real weekday 0 to 6 whose switch is on; otherwise
        // the appointments keep the full width.
        const bool labels = MitInhalt && WoTag >= 0 && WoTag <= 6 && FTagUZZeigen[size_t(WoTag)];
        if (labels) {
            termine.X = Body.X + l;
            termine.Width = Body.Width - l;
        }
        // The appointment area starts below the top rows and covers only the time rows.
        termine.Y = y;
        TUhrzeit ende;
        for (const TUZZeile& z : UhrzeitZeilen(ende)) {
            // With FTagZS2Zeiten each row shows its start in the upper half and the half-step time
            // in the lower half.
            if (labels && FTagZS2Zeiten) {
                PaintUhrzeit(Graphics, {Body.X, y, l, r / 2}, labelFont, z.Zeit.H, z.Zeit.M, FTagUZFormat,
                             FTagUZHorzAusr, FTagUZVertAusr);
                PaintUhrzeit(Graphics, {Body.X, y + r / 2, l, r / 2}, labelFont, z.Halb.H, z.Halb.M, FTagUZFormat,
                             FTagUZHorzAusr, FTagUZVertAusr);
            } else if (labels)
                PaintUhrzeit(Graphics, {Body.X, y, l, r}, labelFont, z.Zeit.H, z.Zeit.M, FTagUZFormat,
                             FTagUZHorzAusr, FTagUZVertAusr);
            zeile(linien);
        }
        termine.Height = y - termine.Y;
        // The appointment area is mapped to this share of the day; without time rows it is the
        // whole day, 0 to 1.
        UhrzeitBereich(von, bis);
    } else {
        for (int32_t i = 0; i < FTagZeilenMitte; ++i)
            zeile(linien);
    }
    // Draws one line fewer than there are bottom rows, so with at least one bottom row the body's
    // bottom edge gets no day line.
    for (int32_t i = 0; i < FTagZeilenUnten - 1; ++i)
        zeile(linien);
    // Appointments are painted after the lines, so they cover them.
    if (MitInhalt)
        PaintTermine(Graphics, termine, von, bis, Tag, Monat, Jahr);
    return Unten(Body);
}

void TFeldWochenKal::UhrzeitBereich(double& Von, double& Bis) const
{
    TUhrzeit ende;
    // Only Ende is needed; the rows are built to find it.
    UhrzeitZeilen(ende);
    // An end of 24:00 or later lies on the next day: past the day's 1.
    Von = double(FTagUZVon) / 24;
    // Von 8 with Ende 11:00 gives 0.333 to 0.458.
    Bis = (double(ende.H) + double(ende.M) / 60) / 24;
}

void TFeldWochenKal::PaintTermine(TMyGraphics& Graphics, const TGPRectF& Rect, TDateTime Von, TDateTime Bis,
                                  uint16_t Tag, uint16_t Monat, uint16_t Jahr) const
{
    if (!TagesTermine)
        return;
    const TLayoutKalender* kalender = GetLayoutKalender();
    // Returns without painting when no appointments are collected for the date under the single
    // and repeated switches.
    if (!SammleTermineTag(FeierStaat, FeierOEinh, kalender ? kalender->TerminGruppe() : nullptr, Tag, Monat, Jahr,
                          FWTermineZeigen, FETermineZeigen))
        return;
    // Single and repeated appointments each get a font built on the field's text font.
    const TFontInfo einzeln(*FETerminFont, TextFontInfo());
    const TFontInfo wieder(*FWTerminFont, TextFontInfo());
    ZeichneTermine(Graphics, Rect, Von, Bis, einzeln, wieder, FTermMarkDauer, FTermGTDrehen, FTermGTPfeile);
}

// --------------------------------------------------------- days side by side

void TFeldWochenKal::DatZeilenNachZeilen(float Hoehe, float Breite)
{
    // Sizes the date rows as rows of one grid with the day rows: each of the n day rows (20 when n
    // is 0 or less) and each date row gets Hoehe divided by the total. 10 day rows plus 2 top and
    // 2 bottom date rows in 420 give 30 each.
    const int32_t n = GetTagZeilen();
    const int32_t zeilen = (n > 0 ? n : 20) + (FZeigeDatOZeile ? FSaSoDatOZeilen : 0) +
                           (FZeigeDatUZeile ? FSaSoDatUZeilen : 0);
    const float z = Hoehe / float(zeilen);
    FDatOZeile->UpdateAktHoehe(FZeigeDatOZeile, z, FSaSoDatOZeilen);
    FDatUZeile->UpdateAktHoehe(FZeigeDatUZeile, z, FSaSoDatUZeilen);
    // The date areas' unit sizes follow the new row heights; they must be set before
    // PaintDatumsfeld runs.
    FDatOInhalte->UpdateSize(Breite, FDatOZeile->AktHoehe());
    FDatUInhalte->UpdateSize(Breite, FDatUZeile->AktHoehe());
}

void TFeldWochenKal::PaintWocheHorz(TMyGraphics& Graphics)
{
    // The gaps below the top date row and above the bottom one are taken off before the date rows
    // are sized.
    float h = FInnerRect.Height;
    if (FZeigeDatOZeile)
        h -= GetDatOAbstand();
    if (FZeigeDatUZeile)
        h -= GetDatUAbstand();
    const float g = GetSpaltenAbstand();
    float w = 0;
    if (FSaSoZusammen) {
        // With Saturday and Sunday together there are 6 columns and 5 gaps: 700 wide with gap 10
        // gives (700 - 50) / 6, about 108.3.
        w = (FInnerRect.Width - 5 * g) / 6;
        DatZeilenNachZeilen(h, w);
    } else {
        w = (FInnerRect.Width - 6 * g) / 7;
        // Otherwise there are 7 columns, and each date row gets its height from the remaining
        // height alone.
        FDatOZeile->UpdateAktHoehe(FZeigeDatOZeile, h);
        FDatUZeile->UpdateAktHoehe(FZeigeDatUZeile, h);
        FDatOInhalte->UpdateSize(w, FDatOZeile->AktHoehe());
        FDatUInhalte->UpdateSize(w, FDatUZeile->AktHoehe());
    }
    FZellenBreite = w;
    // The column pitch steps the columns and also places the lines in PaintVGitter.
    FSpaltenBreite = w + g;
    const TFontInfo& font = TextFontInfo();
    uint16_t tag = 0, monat = 0, jahr = 0;
    Montag(tag, monat, jahr);
    TGPRectF spalte{FInnerRect.X, FInnerRect.Y, w, FInnerRect.Height};
    const int32_t spalten = FSaSoZusammen ? 6 : 7;
    // Each column takes the next date; the weekend column handles both of its days itself.
    for (int32_t wotag = 0; wotag < spalten; ++wotag) {
        if (FSaSoZusammen && wotag == 5)
            PaintSaSoSpalte(Graphics, spalte, font, tag, monat, jahr);
        else
            PaintTagSpalte(Graphics, spalte, font, wotag, tag, monat, jahr);
        AddiereTage(tag, monat, jahr, 1);
        spalte.X += FSpaltenBreite;
    }
    // The grid, the date-row separators and the outer frame are drawn after all columns, so they
    // lie on top.
    if (FVGitter->Anzeigen())
        PaintVGitter(Graphics, FInnerRect, spalten);
    PaintDatZeilenTrenner(Graphics);
    PaintAussenRahmen(Graphics);
}

void TFeldWochenKal::PaintHWocheHorz(TMyGraphics& Graphics)
{
    const float g = GetSpaltenAbstand();
    // Makes three equal columns with two gaps.
    const float w = (FInnerRect.Width - 2 * g) / 3;
    DatZeilenNachZeilen(FInnerRect.Height, w);
    FZellenBreite = w;
    FSpaltenBreite = w + g;
    const TFontInfo& font = TextFontInfo();
    uint16_t tag = 0, monat = 0, jahr = 0;
    Montag(tag, monat, jahr);
    // The first half is Monday to Wednesday; the second is Thursday, Friday and a shared
    // Saturday–Sunday column at index 5.
    const int32_t erster = FWoHaelfte1 ? 0 : 3;
    AddiereTage(tag, monat, jahr, uint16_t(erster));
    TGPRectF spalte{FInnerRect.X, FInnerRect.Y, w, FInnerRect.Height};
    for (int32_t wotag = erster; wotag < erster + 3; ++wotag) {
        if (wotag == 5)
            PaintSaSoSpalte(Graphics, spalte, font, tag, monat, jahr);
        else
            PaintTagSpalte(Graphics, spalte, font, wotag, tag, monat, jahr);
        AddiereTage(tag, monat, jahr, 1);
        spalte.X += FSpaltenBreite;
    }
    if (FVGitter->Anzeigen())
        PaintVGitter(Graphics, FInnerRect, 3);
    PaintDatZeilenTrenner(Graphics);
    PaintAussenRahmen(Graphics);
}

void TFeldWochenKal::PaintTagSpalte(TMyGraphics& Graphics, const TGPRectF& Column, const TFontInfo& Font,
                                    int32_t WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    // Heights of the shown date rows; the body lies between them and their gaps.
    const float oben = FZeigeDatOZeile ? FDatOZeile->AktHoehe() : 0;
    const float unten = FZeigeDatUZeile ? FDatUZeile->AktHoehe() : 0;
    const float y1 = Column.Y + (FZeigeDatOZeile ? oben + GetDatOAbstand() : 0);
    const float y2 = Unten(Column) - (FZeigeDatUZeile ? unten + GetDatUAbstand() : 0);
    // The vertical day lines come first and span only the body, so they do not cross the date rows
    // painted after them.
    if (ZeigeTagVLinien(WoTag)) {
        FTagSpaLinien->CalcLinePos(Column, FTagSpalten);
        FTagSpaLinien->PaintLines(Graphics, y1, y2);
    }
    if (FZeigeDatOZeile)
        PaintDatumsfeld(Graphics, {Column.X, Column.Y, Column.Width, oben}, Font, Tag, Monat, Jahr, WoTag,
                        *FDatOInhalte, false);
    const float koerperUnten =
        PaintTagesfeld(Graphics, {Column.X, y1, Column.Width, y2 - y1}, Font, WoTag, Tag, Monat, Jahr);
    // The bottom date row starts one gap below the body's returned bottom.
    if (FZeigeDatUZeile)
        PaintDatumsfeld(Graphics, {Column.X, koerperUnten + GetDatUAbstand(), Column.Width, unten}, Font, Tag, Monat,
                        Jahr, WoTag, *FDatUInhalte, false);
}

void TFeldWochenKal::PaintSaSoSpalte(TMyGraphics& Graphics, const TGPRectF& Column, const TFontInfo& Font,
                                     uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    // Without day rows, each day gets half the column as an ordinary day column.
    const int32_t n = GetTagZeilen();
    if (n <= 0) {
        const float halb = Column.Height / 2;
        PaintTagSpalte(Graphics, {Column.X, Column.Y, Column.Width, halb}, Font, 5, Tag, Monat, Jahr);
        AddiereTage(Tag, Monat, Jahr, 1);
        PaintTagSpalte(Graphics, {Column.X, Column.Y + halb, Column.Width, halb}, Font, 6, Tag, Monat, Jahr);
        return;
    }
    const float oben = FZeigeDatOZeile ? FDatOZeile->AktHoehe() : 0;
    const float unten = FZeigeDatUZeile ? FDatUZeile->AktHoehe() : 0;
    // Row height comes from the column less one top and one bottom date row.
    const float r = (Column.Height - oben - unten) / float(n);
    // A body too short for both days' date rows leaves them no rows.
    const int32_t c = std::max(
        0, n - (FZeigeDatOZeile ? FSaSoDatOZeilen : 0) - (FZeigeDatUZeile ? FSaSoDatUZeilen : 0));
    // Saturday gets the larger half: c 7 gives 4 to Saturday and 3 to Sunday, and c 6 gives 3
    // each.
    const int32_t samstag = (c + 1) / 2;
    float y = Column.Y;
    // Paints each day in turn: top date row, body rows, bottom date row, then the date steps on
    // one day.
    for (const int32_t wotag : {5, 6}) {
        const int32_t zeilen = wotag == 5 ? samstag : c - samstag;
        const float yo = y;
        if (FZeigeDatOZeile) {
            PaintDatumsfeld(Graphics, {Column.X, y, Column.Width, oben}, Font, Tag, Monat, Jahr, wotag,
                            *FDatOInhalte, false);
            y += oben;
        }
        const float y1 = y;
        const float y2 = y1 + float(zeilen) * r;
        if (ZeigeTagHLinien(wotag)) {
            SetSharedPen(FTagLinien->Farbe(), FTagLinien->Dicke(), DashStyleSolid);
            // Draws a line under each of the day's rows.
            for (int32_t i = 1; i <= zeilen; ++i)
                FTagLinien->DrawHorzLine(Graphics, *GPSharedPen, Column.X, Rechts(Column), y1 + float(i) * r);
        }
        const float yu = y2 + unten;
        if (ZeigeTagVLinien(wotag)) {
            FTagSpaLinien->CalcLinePos(Column, FTagSpalten);
            // The vertical lines cover the body, and the date rows' top and bottom are passed as
            // well.
            FTagSpaLinien->PaintLines(Graphics, y1, y2, yo, yu);
        }
        // The time range here runs from FTagUZVon to FTagUZBis in whole hours, so 8 to 18 gives
        // 0.333 to 0.75; without time rows it is the whole day.
        const double von = FTagUhrzeiten ? double(FTagUZVon) / 24 : 0;
        const double bis = FTagUhrzeiten ? double(FTagUZBis) / 24 : 1;
        PaintTermine(Graphics, {Column.X, y1, Column.Width, y2 - y1}, von, bis, Tag, Monat, Jahr);
        if (FZeigeDatUZeile)
            PaintDatumsfeld(Graphics, {Column.X, y2, Column.Width, unten}, Font, Tag, Monat, Jahr, wotag,
                            *FDatUInhalte, false);
        y = yu;
        AddiereTage(Tag, Monat, Jahr, 1);
    }
}

// -------------------------------------------------------- lines and frame

void TFeldWochenKal::PaintVGitter(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Spalten) const
{
    SetSharedPen(FVGitter->Farbe(), FVGitter->Dicke(), DashStyleSolid);
    // The lines sit in the middle of each gap: the first half a gap past the first cell, then one
    // per column pitch, Spalten - 1 lines in all, so 7 columns give 6.
    const float x0 = Rect.X + FZellenBreite + GetSpaltenAbstand() / 2;
    for (int32_t k = 0; k <= Spalten - 2; ++k)
        FVGitter->DrawVertLine(Graphics, *GPSharedPen, x0 + float(k) * FSpaltenBreite, Rect.Y, Unten(Rect));
}

void TFeldWochenKal::PaintDatZeilenTrenner(TMyGraphics& Graphics) const
{
    if (!FHGitter->Anzeigen())
        return;
    // The separator lines use the horizontal grid's pen.
    const auto trenner = [&](const TZeilenInfo& Zeile, float Y) {
        SetSharedPen(FHGitter->Farbe(), FHGitter->Dicke(), DashStyleSolid);
        Zeile.DrawHorzTrennLinie(Graphics, *GPSharedPen, FInnerRect.X, Rechts(FInnerRect), Y);
    };
    // Each separator is centred in the gap between a date row and the body; with a gap of 0 it
    // lies on the row's edge.
    if (FZeigeDatOZeile && FDatOZeile->Anzeigen())
        trenner(*FDatOZeile, FInnerRect.Y + FDatOZeile->AktHoehe() + GetDatOAbstand() / 2);
    if (FZeigeDatUZeile && FDatUZeile->Anzeigen())
        trenner(*FDatUZeile, Unten(FInnerRect) - FDatUZeile->AktHoehe() - GetDatUAbstand() / 2);
}

void TFeldWochenKal::PaintAussenRahmen(TMyGraphics& Graphics) const
{
    if (!FRaZeigen)
        return;
    // The frame lies outside the inner rectangle: its stroke is centred on an outline grown by
    // half its width, so a frame 4 wide covers from 4 outside up to the inner edge.
    const TGPPen pen(FRaFarbe, FRaDicke);
    const float d = FRaDicke / 2;
    Graphics.DrawRectangle(&pen, FInnerRect.X - d, FInnerRect.Y - d, FInnerRect.Width + 2 * d,
                           FInnerRect.Height + 2 * d);
}
