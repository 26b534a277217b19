// The month, staff, booking and school-holiday planners: per month a
// block of a month band, a row of the calendar's day cells and one row
// per person, resource or state with its schedules, bookings or school
// holidays day by day; a header column at the left names the rows.

#include "calendar/kal_planer_infos.h"

#include "calendar/feld_kalender.h"
#include "calendar/layout_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "decoration/fill_info.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "text/font_info.h"
#include "text/text_info.h"

// ---------------------------------------------------------------- a row

void TKalPlaZeile::DrawZellText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                const TGPRectF& Rect, StringAlignment AlignmentH, StringAlignment AlignmentV,
                                float Angle) const
{
    DrawPlanerText(Graphics, FontInfo, Text, Rect, AlignmentH, AlignmentV, Angle, 0, 0);
}

// ----------------------------------------------------------- the sizes

float TKalPlanerInfos::MonBlkWidth(int32_t Monat, int32_t Jahr) const
{
    // Stacked months all get 31 columns so their days line up. A single month, or months side by
    // side, use the real day count. With a column width of 10, a 29-day February is 290 wide on
    // its own and 310 when stacked under other months.
    const int32_t tage = FMonateVert && FMonate > 1 ? 31 : TageImMonat(uint16_t(Monat), uint16_t(Jahr));
    return FAktSpaWidth * float(tage);
}

float TKalPlanerInfos::MonBlkHeight() const
{
    // FAktMonHeight is 0 when the band is hidden, so the block then starts with the date row.
    return FAktMonHeight + FAktDatHeight + FAktZeiHeight * float(Count());
}

void TKalPlanerInfos::UpdateSizes(const TGPRectF& OutRect, int32_t AktMonat, int32_t AktJahr)
{
    const float n = float(Count());
    // Updated first; the separator sizes FAktVTLSize and FAktHTLSize are read just below.
    UpdateTrennlinien();
    float e, b, w, h;
    if (FMonateVert) {
        // Stacked months: e is the number of columns across, b is the number of blocks. Only one
        // vertical separator takes width, while FMonate-1 horizontal separators take height
        // between the blocks.
        e = FMonate == 1 ? float(TageImMonat(uint16_t(AktMonat), uint16_t(AktJahr))) : 31;
        b = float(FMonate);
        w = OutRect.Width - FAktVTLSize;
        h = OutRect.Height - FAktHTLSize * float(FMonate - 1);
    } else {
        // Side by side: all days of all months form one run of columns, with one vertical
        // separator before each block.
        e = float(TageInMonaten(AktMonat, AktJahr, FMonate));
        b = 1;
        w = OutRect.Width - FAktVTLSize * float(FMonate);
        h = OutRect.Height;
    }
    if (FZeKGroesse == szgGleich) {
        // The header column counts as one more day column. For example, w=640 and e=31 give 20
        // each.
        FAktSpaWidth = w / (e + 1);
        FAktZeKWidth = FAktSpaWidth;
    } else {
        // The header column takes a percentage of w, or a fixed width, and the day columns share
        // the rest. For example, w=1000 at 5% gives 50, leaving (1000-50)/31 ≈ 30.6 per column.
        FAktZeKWidth = FZeKGroesse == szgRelativ ? w * FZeKRelativ / 100 : FZeKFest;
        FAktSpaWidth = (w - FAktZeKWidth) / e;
    }
    // A set height is a percentage of the whole height h, or fixed.
    const auto gesetzt = [&](TSpZeGroesse Groesse, float Relativ, float Fest) {
        return Groesse == szgRelativ ? h * Relativ / 100 : Fest;
    };
    // m is 0 when the band is hidden or takes the equal size, so only set heights are subtracted
    // below.
    const float m = FZeigeMonat && FMonGroesse != szgGleich ? gesetzt(FMonGroesse, FMonRelativ, FMonFest) : 0;
    const float dt = FDatGroesse != szgGleich ? gesetzt(FDatGroesse, FDatRelativ, FDatFest) : 0;
    // The rows that take the equal size, and the height the set ones leave.
    float gleich = n;
    if (FZeigeMonat && FMonGroesse == szgGleich)
        ++gleich;
    if (FDatGroesse == szgGleich)
        ++gleich;
    // Each of the b blocks loses its set band and date heights, and the rest is shared by b*gleich
    // equal rows. For example, h=600, b=2, a fixed band of 30, an equal date row and 4 rows give
    // gleich=5 and (600-60)/10=54. With nothing of equal size, the height is 0, which avoids a
    // division by zero.
    FAktZeiHeight = gleich > 0 ? (h - b * (m + dt)) / (b * gleich) : 0;
    FAktMonHeight = !FZeigeMonat ? 0 : (FMonGroesse == szgGleich ? FAktZeiHeight : m);
    FAktDatHeight = FDatGroesse == szgGleich ? FAktZeiHeight : dt;
}

// --------------------------------------------------------- the painting

QString TKalPlanerInfos::ZeKopfText(const TKalPlaZeile& Zeile) const
{
    // A row's own header text always wins over the subject's.
    if (!Zeile.ZekText().isEmpty())
        return Zeile.ZekText();
    switch (FKalPlanerInh) {
    case kpiPersZeitplan:
    case kpiPersResBeleg:
        // A missing person or resource falls through to the empty text.
        if (const TPersonInfo* person = Zeile.PersonInfo())
            return FZeigeKuerzel ? person->Kuerzel() : person->Anzeige();
        break;
    case kpiResBelgung:
        if (const TRessource* ressource = Zeile.Ressource())
            return FZeigeKuerzel ? ressource->Kuerzel() : ressource->Name();
        break;
    case kpiSchulfereien:
        // School holidays name the row's state, whether or not a list exists.
        return FZeigeKuerzel ? OrgEinheitKuerzel(Zeile.Bundesland()) : OrgEinheitName(Zeile.Bundesland());
    case kpiLeer:
        break;
    }
    return {};
}

QString TKalPlanerInfos::DaKText(const QString& MonName, int32_t Jahr) const
{
    QStringList teile;
    if (FDaKMonat)
        teile << MonName;
    if (FDaKJahr)
        teile << QString::number(Jahr);
    // The parts are joined with one space; if neither is chosen, the text is empty.
    return teile.join(QLatin1Char(' '));
}

void TKalPlanerInfos::PaintZeKopf(TMyGraphics& Graphics, const TGPRectF& OutRect, const TFontInfo& KalFont,
                                  const TFontInfo& MonFont, const QString& MonName, int32_t AktJahr,
                                  const TLinienInfo& HGitter) const
{
    // Only the position is taken from OutRect. The corner is as wide as the header column and as
    // high as the band plus the date row.
    const TGPRectF ecke{OutRect.X, OutRect.Y, FAktZeKWidth, FAktDatHeight + FAktMonHeight};
    FDaKFuellung->Fill(Graphics, ecke, false);
    if (FDaKMonat || FDaKJahr)
        DrawInfoText(Graphics, TFontInfo(MonFont, KalFont), DaKText(MonName, AktJahr), ecke, FDaKHorzAusr,
                     FDaKVertAusr, 0);
    // The row headers start below the corner, level with the block's rows.
    const float y0 = OutRect.Y + FAktMonHeight + FAktDatHeight;
    for (int32_t i = 0; i < Count(); ++i) {
        const TKalPlaZeile& zeile = FZeilen[i];
        const TGPRectF r{OutRect.X, y0 + float(i) * FAktZeiHeight, FAktZeKWidth, FAktZeiHeight};
        // A row with a fill of its own uses it; otherwise the planner's common header fill is
        // used.
        if (zeile.ZekFuellung().DoFill())
            zeile.ZekFuellung().Fill(Graphics, r, false);
        else
            FZeKFuellung->Fill(Graphics, r, false);
        const QString text = ZeKopfText(zeile);
        // With no text, the cell keeps its fill only.
        if (text.isEmpty())
            continue;
        // Built from the header font and the calendar font, then adjusted by the row's own font
        // settings.
        TFontInfo font(*FZeKopfFont, KalFont);
        zeile.ZekFont().UpdateFontInfo(font);
        zeile.DrawZellText(Graphics, font, text, r, FZeKHorzAusr, FZeKVertAusr, 0);
    }
    if (HGitter.Anzeigen()) {
        SetSharedPen(HGitter.Farbe(), HGitter.Dicke(), DashStyleSolid);
        // Lines are drawn at each row's top edge across the header column only; the first
        // separates the corner from row 0.
        for (int32_t i = 0; i < Count(); ++i) {
            const float y = y0 + float(i) * FAktZeiHeight;
            Graphics.DrawLine(GPSharedPen.get(), OutRect.X, y, OutRect.X + FAktZeKWidth, y);
        }
    }
}

void TKalPlanerInfos::PaintMonZeile(TMyGraphics& Graphics, const TGPRectF& OutRect, const TFontInfo& KalFont,
                                    const TFontInfo& MonFont, const QString& Monat, StringAlignment AlignmentH,
                                    StringAlignment AlignmentV, const TLinienInfo& HGitter) const
{
    const TGPRectF band{OutRect.X, OutRect.Y, OutRect.Width, FAktMonHeight};
    FMonFuellung->Fill(Graphics, band, false);
    DrawInfoText(Graphics, TFontInfo(MonFont, KalFont), Monat, band, AlignmentH, AlignmentV, 0);
    // This line under the band is drawn even when the horizontal grid is hidden, in the grid's
    // colour and thickness.
    SetSharedPen(HGitter.Farbe(), HGitter.Dicke(), DashStyleSolid);
    const float y = OutRect.Y + FAktMonHeight;
    Graphics.DrawLine(GPSharedPen.get(), OutRect.X, y, OutRect.X + OutRect.Width, y);
}

void TKalPlanerInfos::PaintZellen(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Vertikal,
                                  const TTagInhaltInfos& TagInhaltInfos, int32_t Tage, int32_t Monat,
                                  int32_t Jahr) const
{
    // Whether holidays get their own background follows the complete-day content's holiday fill.
    const bool feiertage = TagInhaltInfos.Items(tiKomplett).FuellungFe().Verwenden();
    const uint16_t m = uint16_t(Monat);
    const uint16_t j = uint16_t(Jahr);
    for (int32_t i = 0; i < Count(); ++i) {
        const TKalPlaZeile& zeile = FZeilen[i];
        // A colour of 0 is passed when the row has no fill colour of its own.
        const uint32_t farbe = zeile.Fuellen() ? zeile.FuellFarbe() : 0;
        const TPersonInfo* person = zeile.PersonInfo();
        const TRessource* ressource = zeile.Ressource();
        TGPRectF zelle{OutRect.X, OutRect.Y + FAktMonHeight + FAktDatHeight + float(i) * FAktZeiHeight, FAktSpaWidth,
                       FAktZeiHeight};
        // X moves one column right per day, so cell tag sits at column tag-1.
        for (int32_t tag = 1; tag <= Tage; ++tag, zelle.X += FAktSpaWidth) {
            const uint16_t t = uint16_t(tag);
            if (FSpaFuellen) {
                const Farbschema::TFillType art =
                    TTagInhaltInfos::GetFillType(WochentagIndex(t, m, j), t, m, j, feiertage);
                FSpaFuellung->Fill(Graphics, zelle, art, TagInhaltInfos.GetFillInfo(art, tiKomplett, false));
            }
            // Each kind needs both its list and its subject; otherwise the cell keeps only its
            // background.
            switch (FKalPlanerInh) {
            case kpiPersZeitplan:
                if (PersZeitplaene && person)
                    PersZeitplaene->PaintZeitraum(Graphics, zelle, Vertikal, tag, Monat, Jahr, person, farbe);
                break;
            case kpiPersResBeleg:
                if (ResBelegungen && person)
                    ResBelegungen->PaintZeitraum(Graphics, zelle, Vertikal, tag, Monat, Jahr, person, farbe);
                break;
            case kpiResBelgung:
                if (ResBelegungen && ressource)
                    ResBelegungen->PaintZeitraum(Graphics, zelle, Vertikal, tag, Monat, Jahr, ressource, farbe);
                break;
            case kpiSchulfereien:
                if (Schulferien)
                    Schulferien->PaintZeitraum(Graphics, zelle, zeile.Bundesland(), t, m, j, farbe);
                break;
            case kpiLeer:
                break;
            }
        }
    }
}

void TKalPlanerInfos::PaintGitter(TMyGraphics& Graphics, const TGPRectF& OutRect, const TLinienInfo& HGitter,
                                  const TLinienInfo& VGitter, int32_t Tage, bool HorzTrennLinie) const
{
    // ys is the top of the date row; the grid lines below it leave the month band uncut.
    const float ys = OutRect.Y + FAktMonHeight;
    const float ye = OutRect.Y + OutRect.Height;
    const float rechts = OutRect.X + OutRect.Width;
    if (HorzTrennLinie) {
        // The separator's own colour and thickness apply only where their flags are set; otherwise
        // the grid's are used.
        SetSharedPen(FHTLVwFarbe ? FHTLFarbe : HGitter.Farbe(), FHTLVwDicke ? FHTLDicke : HGitter.Dicke(),
                     DashStyleSolid);
        // The separator is centred in the FAktHTLSize gap above the block and starts one
        // header-column width to its left.
        HGitter.DrawHorzLine(Graphics, *GPSharedPen, OutRect.X - FAktZeKWidth, rechts, OutRect.Y - FAktHTLSize / 2);
    }
    if (HGitter.Anzeigen()) {
        SetSharedPen(HGitter.Farbe(), HGitter.Dicke(), DashStyleSolid);
        // Lines are drawn at the top edge of each row; the first one separates the date row from
        // row 0.
        for (int32_t i = 0; i < Count(); ++i)
            HGitter.DrawHorzLine(Graphics, *GPSharedPen, OutRect.X, rechts,
                                 ys + FAktDatHeight + float(i) * FAktZeiHeight);
    }
    // The vertical separator in the gap left of the block is drawn for every block and spans its
    // full height.
    SetSharedPen(FVTLVwFarbe ? FVTLFarbe : VGitter.Farbe(), FVTLVwDicke ? FVTLDicke : VGitter.Dicke(),
                 DashStyleSolid);
    VGitter.DrawVertLine(Graphics, *GPSharedPen, OutRect.X - FAktVTLSize / 2, OutRect.Y, ye);
    if (VGitter.Anzeigen()) {
        SetSharedPen(VGitter.Farbe(), VGitter.Dicke(), DashStyleSolid);
        // Only the inner borders between columns are drawn (Tage-1 lines); the outer edges come
        // from the separators and the frame.
        for (int32_t k = 1; k < Tage; ++k)
            VGitter.DrawVertLine(Graphics, *GPSharedPen, OutRect.X + float(k) * FAktSpaWidth, ys, ye);
    }
}

// ------------------------------------------------------ the arrangement

void TFeldKalender::PaintKalPlaner(TMyGraphics& Graphics)
{
    TKalPlanerInfos& planer = *FKalPlaInfos;
    // Must come first: every size read below comes from it.
    planer.UpdateSizes(FInnerRect, FAktMonat, FAktJahr);
    const TFontInfo& kalFont = TextFontInfo();
    const TLayoutKalender* kalender = GetLayoutKalender();
    // The first block starts right of the header column and its separator.
    float x = FInnerRect.X + planer.AktZeKWidth() + planer.AktVTLSize();
    float y = FInnerRect.Y;
    // Stacked months share the 31-column layout, so short months leave empty cells at their end.
    const bool senkrecht = planer.MonateVert() && planer.Monate() > 1;
    const float bh = planer.MonBlkHeight();
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    for (int32_t j = 0; j < planer.Monate(); ++j) {
        if (j > 0)
            NaechsterMonat(monat, jahr);
        const float bw = planer.MonBlkWidth(monat, jahr);
        QString name;
        // The name is built only when the corner or the band shows it.
        if (planer.DaKMonat() || planer.ZeigeMonat())
            name = MonatsText(monat, kalender ? kalender->MonSprachen : StandardSprachenInfo, FMonatFormat,
                              FMonatName, FMonatGrossBst);
        // Each block one below the other has its own corner, with its own
        // month's year.
        if (planer.MonateVert() || j == 0)
            planer.PaintZeKopf(Graphics, {FInnerRect.X, y, 0, 0}, kalFont, *FMonatFontInfo, name, jahr, *FHGitter);
        const TGPRectF r = planer.MonateVert()
                               ? TGPRectF{x, FInnerRect.Y + (planer.AktHTLSize() + bh) * float(j), bw, bh}
                               : TGPRectF{x, FInnerRect.Y, bw, bh};
        if (planer.ZeigeMonat())
            planer.PaintMonZeile(Graphics, r, kalFont, *FMonatFontInfo, name, FMonatTextInfo->AktAlignmentH(),
                                 FMonatTextInfo->AlignmentV(), *FHGitter);
        TGPRectF zellen;
        PaintMonatZeile(zellen, Graphics, {r.X, r.Y + planer.AktMonHeight(), r.Width, planer.AktDatHeight()}, monat,
                        jahr, false, senkrecht, !senkrecht, false);
        int32_t tage = TageImMonat(uint16_t(monat), uint16_t(jahr));
        planer.PaintZellen(Graphics, r, IstVertikal(), *FTagInhaltInfos, tage, monat, jahr);
        if (senkrecht) {
            // A 30-day month gets column 31 filled in every row; 31-day months have no empty
            // cells.
            if (tage <= 30 && LeereZellenFuellen(monat)) {
                const float spa = planer.AktSpaWidth();
                const float zei = planer.AktZeiHeight();
                for (int32_t z = 0; z < planer.Count(); ++z)
                    for (int32_t tag = tage + 1; tag <= 31; ++tag) {
                        const TGPRectF leer{r.X + float(tag - 1) * spa,
                                            r.Y + planer.AktMonHeight() + planer.AktDatHeight() + float(z) * zei, spa,
                                            zei};
                        if (FLZFuellen)
                            FillZelle(Graphics, leer, *FLZFuellung);
                        else
                            SchemaFillLeereZellen(Graphics, leer, monat);
                    }
            }
            // The grid then draws all 31 columns, like the other stacked blocks.
            tage = 31;
        }
        // Only stacked blocks after the first get a separator above them.
        planer.PaintGitter(Graphics, r, *FHGitter, *FVGitter, tage, planer.MonateVert() && j > 0);
        // Stacked blocks keep x and move down; side-by-side blocks move right by their width plus
        // one separator.
        if (planer.MonateVert())
            y = r.Y + r.Height + planer.AktHTLSize();
        else
            x += planer.AktVTLSize() + bw;
    }
    // The frame's right and bottom edges are the full inner area, not the end of the last block.
    FRaRight = FInnerRect.X + FInnerRect.Width;
    FRaBottom = FInnerRect.Y + FInnerRect.Height;
    PaintRahmen(Graphics, FInnerRect);
}
