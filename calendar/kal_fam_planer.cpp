// The family planner: the days of one or more months one below the
// other, a column of the calendar's day cells at the left, and a column
// per family member showing the vacations of its group day by day.

#include "calendar/fam_planer_infos.h"

#include "calendar/feld_kalender.h"
#include "calendar/layout_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/urlaub.h"
#include "decoration/fill_info.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <algorithm>

namespace {

// A size taken as set: a percentage of the length or fixed.
float GesetzteGroesse(TSpZeGroesse Groesse, float Laenge, float Relativ, float Fest)
{
    return Groesse == szgRelativ ? Laenge * Relativ / 100 : Fest;
}

}  // namespace

// ------------------------------------------------------------ the column

void TFamPlaSpalte::GetInfoRect(TGPRectF& R, const TGPRectF& OutRect, const TRect& Zelle) const
{
    // A place reaching past the grid ends at the grid's last unit, as the
    // day contents do.
    const int32_t rechts = std::min(Zelle.Right, FHorzEinheiten - 1);
    // Clamping keeps the place inside the grid: with 4 horizontal units and a place spanning Left
    // 2 to Right 9, rechts becomes 3, so the rectangle is two units wide. Left and Top are used as
    // they stand.
    const int32_t unten = std::min(Zelle.Bottom, FVertEinheiten - 1);
    R.X = OutRect.X + float(Zelle.Left) * FEinhBreite;
    R.Y = OutRect.Y + float(Zelle.Top) * FEinhHoehe;
    R.Width = float(rechts - Zelle.Left + 1) * FEinhBreite;
    R.Height = float(unten - Zelle.Top + 1) * FEinhHoehe;
}

void TFamPlaSpalte::DrawZellText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                 const TGPRectF& Rect, StringAlignment AlignmentH, StringAlignment AlignmentV,
                                 float Angle) const
{
    // The padding is a tenth of a unit but at least 2: a unit 30 wide gives 3, a unit 12 wide
    // gives 1.2, which is raised to 2.
    DrawPlanerText(Graphics, FontInfo, Text, Rect, AlignmentH, AlignmentV, Angle, std::max(FEinhBreite / 10, 2.0f),
                   std::max(FEinhHoehe / 10, 2.0f));
}

// ----------------------------------------------------------- the planner

void TFamPlanerInfos::UpdateSizes(const TGPRectF& OutRect, int32_t AktMonat, int32_t AktJahr)
{
    // n is the number of member columns. The widths and heights set here are read by every Paint
    // method below, so UpdateSizes has to run first.
    const float n = float(Count());
    UpdateTrennlinien();
    // The vertical separator between the date column and the member columns is taken off the
    // width. One horizontal separator per month is taken off the height.
    const float w = OutRect.Width - FAktVTLSize;
    const float h = OutRect.Height - FAktHTLSize * float(FMonate);
    const float dat = GesetzteGroesse(FDatGroesse, w, FDatRelativ, FDatFest);
    // With the month as a column there are three widths. A part set to szgGleich gets the width of
    // a member column and so joins the divisor. With w 600, n 4 and both parts szgGleich, each
    // column is 600/6 = 100.
    if (FZeigeMonat == fpzmSpalte) {
        const float mon = GesetzteGroesse(FMonGroesse, w, FMonRelativ, FMonFest);
        if (FMonGroesse == szgGleich && FDatGroesse == szgGleich) {
            FAktSpaWidth = w / (n + 2);
            FAktMonWidth = FAktSpaWidth;
            FAktDatWidth = FAktSpaWidth;
        } else if (FDatGroesse == szgGleich) {
            FAktMonWidth = mon;
            FAktSpaWidth = (w - mon) / (n + 1);
            FAktDatWidth = FAktSpaWidth;
        } else if (FMonGroesse == szgGleich) {
            FAktDatWidth = dat;
            FAktSpaWidth = (w - dat) / (n + 1);
            FAktMonWidth = FAktSpaWidth;
        } else {
            FAktMonWidth = mon;
            FAktDatWidth = dat;
            FAktSpaWidth = n > 0 ? (w - mon - dat) / n : 0;
        }
    } else {
        // When the month is not a column it takes no width, and the date column starts at the left
        // edge.
        FAktMonWidth = 0;
        if (FDatGroesse == szgGleich) {
            FAktSpaWidth = w / (n + 1);
            FAktDatWidth = FAktSpaWidth;
        } else {
            FAktDatWidth = dat;
            FAktSpaWidth = n > 0 ? (w - dat) / n : 0;
        }
    }
    // t counts the days of all FMonate months starting at AktMonat/AktJahr. b counts the month
    // bands, one per month.
    const float t = float(TageInMonaten(AktMonat, AktJahr, FMonate));
    const float b = float(FMonate);
    const float kopf = GesetzteGroesse(FSpKGroesse, h, FSpKRelativ, FSpKFest);
    // The height is shared by the column header, the month bands (only when the month is a row)
    // and one row per day. With h 620, two months of 31 and 28 days, and all parts szgGleich:
    // 59+2+1 = 62 rows of 10.
    if (FZeigeMonat == fpzmZeile) {
        const float band = GesetzteGroesse(FMonGroesse, h, FMonRelativ, FMonFest);
        if (FMonGroesse == szgGleich && FSpKGroesse == szgGleich) {
            FAktZeiHeight = h / (t + b + 1);
            FAktMonHeight = FAktZeiHeight;
            FAktSpKHeight = FAktZeiHeight;
        } else if (FSpKGroesse == szgGleich) {
            FAktMonHeight = band;
            FAktZeiHeight = (h - band * b) / (t + 1);
            FAktSpKHeight = FAktZeiHeight;
        } else if (FMonGroesse == szgGleich) {
            FAktSpKHeight = kopf;
            FAktZeiHeight = (h - kopf) / (t + b);
            FAktMonHeight = FAktZeiHeight;
        } else {
            FAktMonHeight = band;
            FAktSpKHeight = kopf;
            // Day rows share what is left after the header and all bands.
            FAktZeiHeight = (h - kopf - band * b) / t;
        }
    } else {
        FAktMonHeight = 0;
        if (FSpKGroesse == szgGleich) {
            FAktZeiHeight = h / (t + 1);
            FAktSpKHeight = FAktZeiHeight;
        } else {
            FAktSpKHeight = kopf;
            FAktZeiHeight = (h - kopf) / t;
        }
    }
    // Each column splits a day cell into HorzEinheiten by VertEinheiten units. The unit sizes set
    // here are what GetInfoRect and DrawZellText use.
    for (const auto& spalte : FSpalten) {
        spalte->SetEinhBreite(FAktSpaWidth / float(spalte->HorzEinheiten()));
        spalte->SetEinhHoehe(FAktZeiHeight / float(spalte->VertEinheiten()));
    }
}

void TFamPlanerInfos::PaintSpKopf(TMyGraphics& Graphics, const TGPRectF& OutRect, const TFontInfo& KalFont,
                                  int32_t AktJahr, const TLinienInfo& VGitter, float& YPos) const
{
    // The corner spans the month and date columns. When the month is not a column, FAktMonWidth is
    // 0 and only the date width counts.
    const float c = FZeigeMonat == fpzmSpalte ? FAktMonWidth + FAktDatWidth : FAktDatWidth;
    const TGPRectF ecke{OutRect.X, OutRect.Y, c, FAktSpKHeight};
    FSpKFuellung->Fill(Graphics, ecke, false);
    if (FZeigeJahr)
        DrawInfoText(Graphics, TFontInfo(*FSpKopfFont, KalFont), QString::number(AktJahr), ecke, FJahrHorzAusr,
                     FJahrVertAusr, 0);
    // Member headers start right of the corner and the vertical separator.
    const float xs = OutRect.X + c + FAktVTLSize;
    for (int32_t i = 0; i < Count(); ++i) {
        const TFamPlaSpalte& spalte = FSpalten[i];
        const TGPRectF r{xs + float(i) * FAktSpaWidth, OutRect.Y, FAktSpaWidth, FAktSpKHeight};
        // A column's own header fill wins when it fills. Otherwise the common header fill is used.
        if (spalte.UebFuellung().DoFill())
            spalte.UebFuellung().Fill(Graphics, r, false);
        else
            FSpKFuellung->Fill(Graphics, r, false);
        // The header font is completed from the calendar font, and then the column's own font
        // settings are applied on top.
        TFontInfo font(*FSpKopfFont, KalFont);
        spalte.UebFont().UpdateFontInfo(font);
        spalte.DrawZellText(Graphics, font, spalte.UebText(), r, FSpKHorzAusr, FSpKVertAusr, 0);
    }
    // YPos returns where the first month starts, just below the header.
    YPos = OutRect.Y + FAktSpKHeight;
    // The separator under the corner uses its own colour and thickness only where flagged, and
    // falls back to the vertical grid's otherwise. It is drawn through the middle of the separator
    // width.
    SetSharedPen(FVTLVwFarbe ? FVTLFarbe : VGitter.Farbe(), FVTLVwDicke ? FVTLDicke : VGitter.Dicke(),
                 DashStyleSolid);
    const float xt = OutRect.X + FAktMonWidth + FAktDatWidth + FAktVTLSize / 2;
    Graphics.DrawLine(GPSharedPen.get(), xt, OutRect.Y, xt, YPos);
    if (VGitter.Anzeigen()) {
        SetSharedPen(VGitter.Farbe(), VGitter.Dicke(), DashStyleSolid);
        const float x0 = OutRect.X + FAktMonWidth + FAktDatWidth + FAktVTLSize;
        // Lines go only between neighbouring member columns, so n columns get n-1 lines.
        for (int32_t i = 1; i < Count(); ++i) {
            const float x = x0 + float(i) * FAktSpaWidth;
            Graphics.DrawLine(GPSharedPen.get(), x, OutRect.Y, x, YPos);
        }
    }
}

void TFamPlanerInfos::PaintMonZeile(TMyGraphics& Graphics, const TGPRectF& OutRect, const TFontInfo& KalFont,
                                    const TFontInfo& MonFont, const QString& Monat, StringAlignment AlignmentH,
                                    StringAlignment AlignmentV, const TLinienInfo& HGitter, float& YPos) const
{
    // The band spans the whole width and is filled and labelled. The grid line below it is drawn
    // even when the horizontal grid is not shown.
    const TGPRectF band{OutRect.X, YPos, OutRect.Width, FAktMonHeight};
    FMonFuellung->Fill(Graphics, band, false);
    DrawInfoText(Graphics, TFontInfo(MonFont, KalFont), Monat, band, AlignmentH, AlignmentV, 0);
    YPos += FAktMonHeight;
    SetSharedPen(HGitter.Farbe(), HGitter.Dicke(), DashStyleSolid);
    Graphics.DrawLine(GPSharedPen.get(), OutRect.X, YPos, OutRect.X + OutRect.Width, YPos);
}

void TFamPlanerInfos::PaintMonSpalte(TMyGraphics& Graphics, const TGPRectF& MonRect, const TFontInfo& KalFont,
                                     const TFontInfo& MonFont, const QString& Monat, StringAlignment AlignmentH,
                                     StringAlignment AlignmentV, const TLinienInfo& VGitter) const
{
    FMonFuellung->Fill(Graphics, MonRect, false);
    // The month name is turned by 90 degrees to run down the month column.
    DrawInfoText(Graphics, TFontInfo(MonFont, KalFont), Monat, MonRect, AlignmentH, AlignmentV, 90);
    SetSharedPen(VGitter.Farbe(), VGitter.Dicke(), DashStyleSolid);
    // The line on the month column's right edge separates it from the date column.
    const float x = MonRect.X + MonRect.Width;
    Graphics.DrawLine(GPSharedPen.get(), x, MonRect.Y, x, MonRect.Y + MonRect.Height);
}

void TFamPlanerInfos::PaintZellen(TMyGraphics& Graphics, const TGPRectF& OutRect,
                                  const TTagInhaltInfos& TagInhaltInfos, int32_t Tage, int32_t Monat, int32_t Jahr,
                                  float& YPos) const
{
    // x0 is the left edge of the first member column, the same as in PaintSpKopf.
    const float x0 = OutRect.X + FAktMonWidth + FAktDatWidth + FAktVTLSize;
    // This decides whether holidays get their own fill type when the day fill is chosen.
    const bool feiertage = TagInhaltInfos.Items(tiKomplett).FuellungFe().Verwenden();
    for (int32_t i = 0; i < Count(); ++i) {
        const TFamPlaSpalte& spalte = FSpalten[i];
        // A column with no group in use still gets the day fill but no vacations.
        const TTerminGruppe* gruppe = spalte.VerwGruppe() ? spalte.Gruppe() : nullptr;
        TGPRectF zelle{x0 + float(i) * FAktSpaWidth, YPos, FAktSpaWidth, FAktZeiHeight};
        // Every column starts at the same YPos. zelle.Y walks down one row per day.
        for (int32_t tag = 1; tag <= Tage; ++tag, zelle.Y += FAktZeiHeight) {
            const uint16_t t = uint16_t(tag);
            const uint16_t m = uint16_t(Monat);
            const uint16_t j = uint16_t(Jahr);
            if (FZeiFuellen) {
                // The fill type follows the weekday, the date and the holiday setting. The
                // matching fill is taken from the whole-cell day contents.
                const Farbschema::TFillType art =
                    TTagInhaltInfos::GetFillType(WochentagIndex(t, m, j), t, m, j, feiertage);
                FZeiFuellung->Fill(Graphics, zelle, art, TagInhaltInfos.GetFillInfo(art, tiKomplett, false));
            }
            // Without a group or without vacation data, only the fill is drawn.
            if (!gruppe || !Urlaube)
                continue;
            // Each info type k has its own place in the cell and is painted with the vacation
            // category of the same index. Both are stepped through by the same integer.
            for (int32_t k = 0; k < FamPlaInfoTypCount; ++k) {
                TGPRectF r;
                spalte.GetInfoRect(r, zelle, spalte.GetZellInfo(TFamPlaInfoTyp(k)).Zelle());
                Urlaube->PaintZeitraum(Graphics, r, gruppe, TUKategorie(k), t, m, j, 0);
            }
        }
    }
    // YPos moves once, after all columns, because each column began from the same YPos.
    YPos += float(Tage) * FAktZeiHeight;
}

void TFamPlanerInfos::PaintGitter(TMyGraphics& Graphics, const TGPRectF& OutRect, const TLinienInfo& HGitter,
                                  const TLinienInfo& VGitter, int32_t Tage) const
{
    // OutRect starts at the separator above the month, so the day rows begin one separator height
    // lower.
    const float ys = OutRect.Y + FAktHTLSize;
    const float ye = ys + float(Tage) * FAktZeiHeight;
    const float rechts = OutRect.X + OutRect.Width;
    SetSharedPen(FHTLVwFarbe ? FHTLFarbe : HGitter.Farbe(), FHTLVwDicke ? FHTLDicke : HGitter.Dicke(),
                 DashStyleSolid);
    // This is the separator between months, drawn at the middle of its height across the full
    // width.
    HGitter.DrawHorzLine(Graphics, *GPSharedPen, OutRect.X, rechts, OutRect.Y + FAktHTLSize / 2);
    if (HGitter.Anzeigen()) {
        SetSharedPen(HGitter.Farbe(), HGitter.Dicke(), DashStyleSolid);
        // Lines go only between days (1 to Tage-1) and start right of the month column, so they do
        // not cross the month label.
        for (int32_t k = 1; k < Tage; ++k)
            HGitter.DrawHorzLine(Graphics, *GPSharedPen, OutRect.X + FAktMonWidth, rechts,
                                 ys + float(k) * FAktZeiHeight);
    }
    SetSharedPen(FVTLVwFarbe ? FVTLFarbe : VGitter.Farbe(), FVTLVwDicke ? FVTLDicke : VGitter.Dicke(),
                 DashStyleSolid);
    // The date/member separator runs over the day rows only, from ys to ye.
    VGitter.DrawVertLine(Graphics, *GPSharedPen, OutRect.X + FAktMonWidth + FAktDatWidth + FAktVTLSize / 2, ys, ye);
    if (VGitter.Anzeigen()) {
        SetSharedPen(VGitter.Farbe(), VGitter.Dicke(), DashStyleSolid);
        const float x0 = OutRect.X + FAktMonWidth + FAktDatWidth + FAktVTLSize;
        // As in the header, n member columns get n-1 lines.
        for (int32_t i = 1; i < Count(); ++i)
            VGitter.DrawVertLine(Graphics, *GPSharedPen, x0 + float(i) * FAktSpaWidth, ys, ye);
    }
}

// ------------------------------------------------------ the arrangement

void TFeldKalender::PaintFamPlaner(TMyGraphics& Graphics)
{
    TFamPlanerInfos& planer = *FFamPlaInfos;
    // The layout is worked out once for all months before anything is painted.
    planer.UpdateSizes(FInnerRect, FAktMonat, FAktJahr);
    const TFontInfo& kalFont = TextFontInfo();
    const TLayoutKalender* kalender = GetLayoutKalender();
    float yPos = FInnerRect.Y;
    planer.PaintSpKopf(Graphics, FInnerRect, kalFont, FAktJahr, *FVGitter, yPos);
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    for (int32_t i = 0; i < planer.Monate(); ++i) {
        // The first pass shows FAktMonat itself. Each later pass moves one month on, across year
        // ends.
        if (i > 0)
            NaechsterMonat(monat, jahr);
        const QString name = MonatsText(monat, kalender ? kalender->MonSprachen : StandardSprachenInfo, FMonatFormat,
                                        FMonatName, FMonatGrossBst);
        // The month band comes before the separator and the days of its month.
        if (planer.ZeigeMonat() == fpzmZeile)
            planer.PaintMonZeile(Graphics, FInnerRect, kalFont, *FMonatFontInfo, name, FMonatTextInfo->AktAlignmentH(),
                                 FMonatTextInfo->AlignmentV(), *FHGitter, yPos);
        // a keeps the top of this month, with its separator. The month column and the grid both
        // start there.
        const float a = yPos;
        yPos = a + planer.AktHTLSize();
        const int32_t tage = TageImMonat(uint16_t(monat), uint16_t(jahr));
        TGPRectF monRect;
        // The date column is drawn by PaintMonatSpalte with only Dyn set: no headers, no lines,
        // and one row per day. Its rectangle is exactly tage rows high.
        PaintMonatSpalte(monRect, Graphics,
                         {FInnerRect.X + planer.AktMonWidth(), yPos, planer.AktDatWidth(),
                          planer.AktZeiHeight() * float(tage)},
                         monat, jahr, false, false, false, true, false);
        // PaintZellen moves yPos past the days, so the month column and the grid span the whole
        // month.
        planer.PaintZellen(Graphics, FInnerRect, *FTagInhaltInfos, tage, monat, jahr, yPos);
        if (planer.ZeigeMonat() == fpzmSpalte)
            planer.PaintMonSpalte(Graphics, {FInnerRect.X, a, planer.AktMonWidth(), yPos - a}, kalFont,
                                  *FMonatFontInfo, name, FMonatTextInfo->AktAlignmentH(), FMonatTextInfo->AlignmentV(),
                                  *FVGitter);
        // The grid is drawn after the fills, so its lines lie on top of them.
        planer.PaintGitter(Graphics, {FInnerRect.X, a, FInnerRect.Width, yPos - a}, *FHGitter, *FVGitter, tage);
    }
    // The frame bounds are set to the whole inner rectangle before the frame is painted.
    FRaRight = FInnerRect.X + FInnerRect.Width;
    FRaBottom = FInnerRect.Y + FInnerRect.Height;
    PaintRahmen(Graphics, FInnerRect);
}
