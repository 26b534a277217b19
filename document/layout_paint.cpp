/*
 * Paints page and area backgrounds, bleed lines, margin marks, non-printable strips and crop
 * marks. Bleed lines use two shared pens: InitLayoutBasis creates them and DoneLayoutBasis
 * releases them, and PaintAnschnitte draws nothing without them. The page fills itself first, then
 * lets each area paint its own fill over its paint rectangle. Bleed lines and printer strips are
 * drawn in the area's own coordinates, from 0,0 to its width and height. Strip and crop-mark
 * positions come from the registered layout printer.
 */
#include "document/layout_basis.h"

#include "decoration/fill_info.h"
#include "document/document_state.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/math_utils.h"

// Shared by every area; null before InitLayoutBasis and after DoneLayoutBasis.
std::unique_ptr<TGPPen> AnschnittPen;
std::unique_ptr<TGPPen> AnschnittBackPen;

void InitLayoutBasis()
{
    AnschnittPen = std::make_unique<TGPPen>(0xFFFF0000, 1.0f);
    AnschnittPen->SetDashStyle(DashStyleDashDotDot);
    // Qt's styles count as an enabled visual style.
    AnschnittBackPen = std::make_unique<TGPPen>(0xFFE1F2FF, 5.0f);
}

void DoneLayoutBasis()
{
    AnschnittBackPen.reset();
    AnschnittPen.reset();
}

// --------------------------------------------------------------------- page

void TLayoutBasisSeite::PaintHintergrund(TMyGraphics& Graphics)
{
    // While EntwurfAktiv() is true, neither the page nor its areas paint a background.
    if (EntwurfAktiv())
        return;
    FFuellung->Fill(Graphics, FFillRect, false);
    for (const auto& bereich : FBereiche)
        bereich->PaintHintergrund(Graphics);
}

void TLayoutBasisSeite::PaintHintergrund(TMyGraphics& Graphics, const TGPRectF& FillRect)
{
    FFuellung->Fill(Graphics, FillRect, false);
}

// Paints only the part of the page fill under the area, shifted so the area's corner lands at 0,0.
// An area at offset (1000, 0), 500 by 700, shows page points 1000 to 1500 at 0 to 500. The clip is
// set after the translation, so it is given in page coordinates. Save and Restore undo both the
// transform and the clip.
void TLayoutBasisSeite::PaintHintergrund(TMyGraphics& Graphics, TLayoutBereich* Bereich)
{
    if (!Bereich || !FFuellung->DoFill() || EntwurfAktiv())
        return;
    const GraphicsState state = Graphics.Save();
    Graphics.TranslateTransform(-Bereich->OffsetX(), -Bereich->OffsetY());
    Graphics.IntersectClip(MakeRectF(Bereich->OffsetX(), Bereich->OffsetY(), Bereich->Breite(), Bereich->Hoehe()));
    FFuellung->Fill(Graphics, FFillRect, false);
    Graphics.Restore(state);
}

void TLayoutBasisSeite::PaintInnereMarkierungen(TMyGraphics& Graphics)
{
    for (const auto& bereich : FBereiche)
        bereich->PaintMarkierungen(Graphics, false, false);
}

// --------------------------------------------------------------------- area

void TLayoutBereich::PaintHintergrund(TMyGraphics& Graphics) { FFuellung->Fill(Graphics, FPaintRect, false); }

// Unlike the one-argument form, this one honours FKeineFuellung.
void TLayoutBereich::PaintHintergrund(TMyGraphics& Graphics, const TGPRectF& FillRect)
{
    if (!FKeineFuellung)
        FFuellung->Fill(Graphics, FillRect, false);
}

// Grows the paint rectangle by the four amounts: X 0 and width 100 with OffL 5 and OffR 5 give X
// -5 and width 110.
void TLayoutBereich::PaintHintergrund(TMyGraphics& Graphics, float OffL, float OffT, float OffR, float OffB)
{
    if (!FFuellung->DoFill())
        return;
    const TGPRectF rect = MakeRectF(FPaintRect.X - OffL, FPaintRect.Y - OffT, FPaintRect.Width + OffL + OffR,
                                    FPaintRect.Height + OffT + OffB);
    FFuellung->Fill(Graphics, rect, false);
}

// Turns the drawing 180 degrees inside the area: the translate-then-scale maps (x, y) to (FBreite
// - x, FHoehe - y), e.g. (10, 20) to (90, 180) for 100 by 200. Both steps are undone in reverse
// order, so the caller's transform is restored.
void TLayoutBereich::PaintFliped(TMyGraphics& Graphics, const std::function<void(TMyGraphics&)>& PaintProc)
{
    if (AktBereich || !FFlipShow) {
        PaintProc(Graphics);
        return;
    }
    Graphics.TranslateTransform(FBreite, FHoehe);
    Graphics.ScaleTransform(-1, -1);
    PaintProc(Graphics);
    Graphics.ScaleTransform(-1, -1);
    Graphics.TranslateTransform(-FBreite, -FHoehe);
}

void TLayoutBereich::PaintAnschnitte(TMyGraphics& Graphics)
{
    const TLayoutBasis* layout = Layout();
    if (!layout || !layout->Anschnitte() || !AnschnittPen || !AnschnittBackPen)
        return;
    // Each line is drawn twice, wide pen first and dashed pen over it, so the dashes stay visible
    // on any fill.
    const auto line = [&](float X1, float Y1, float X2, float Y2) {
        Graphics.DrawLine(AnschnittBackPen.get(), X1, Y1, X2, Y2);
        Graphics.DrawLine(AnschnittPen.get(), X1, Y1, X2, Y2);
    };
    // Only sides with a positive bleed that are also in FAnschnSeiten get a line; width 2100 with
    // right bleed 30 puts that line at x 2070.
    if (layout->AnschnLinks() > 0 && FAnschnSeiten.Contains(asLinks))
        line(layout->AnschnLinks(), 0, layout->AnschnLinks(), FHoehe);
    if (layout->AnschnRechts() > 0 && FAnschnSeiten.Contains(asRechts))
        line(FBreite - layout->AnschnRechts(), 0, FBreite - layout->AnschnRechts(), FHoehe);
    if (layout->AnschnOben() > 0 && FAnschnSeiten.Contains(asOben))
        line(0, layout->AnschnOben(), FBreite, layout->AnschnOben());
    if (layout->AnschnUnten() > 0 && FAnschnSeiten.Contains(asUnten))
        line(0, FHoehe - layout->AnschnUnten(), FBreite, FHoehe - layout->AnschnUnten());
}

// ToOrgPos shifts the rectangle by the offset first. Gedreht mirrors the margins: X 0, width 1000,
// left margin 100 and right margin 50 give links 900 and rechts 50. A side's line is drawn only if
// its margin is positive.
void TLayoutBereich::PaintMarkierungen(TMyGraphics& Graphics, bool ToOrgPos, bool Gedreht)
{
    TGPRectF r = FPaintRect;
    if (ToOrgPos)
        OffsetRectF(r, FOffsetX, FOffsetY);
    if (FSeite)
        FSeite->SubAnschnitte(r, FAnschnSeiten, Gedreht);
    float links, rechts, oben, unten;
    if (!Gedreht) {
        links = r.X + FRndLinks;
        rechts = r.X + r.Width - FRndRechts;
        oben = r.Y + AktRandOben();
        unten = r.Y + r.Height - AktRandUnten();
    } else {
        links = r.X + r.Width - FRndLinks;
        rechts = r.X + FRndRechts;
        oben = r.Y + r.Height - AktRandOben();
        unten = r.Y + AktRandUnten();
    }
    TGPPen pen(0xFFFF0000, 0.01f);
    pen.SetDashStyle(DashStyleDash);
    if (FRndLinks > 0)
        Graphics.DrawLine(&pen, links, oben, links, unten);
    if (AktRandOben() > 0)
        Graphics.DrawLine(&pen, links, oben, rechts, oben);
    if (FRndRechts > 0)
        Graphics.DrawLine(&pen, rechts, oben, rechts, unten);
    if (AktRandUnten() > 0)
        Graphics.DrawLine(&pen, links, unten, rechts, unten);
}

// Hatches the printer's unprintable strips; with FFlipPrint, each strip moves to the opposite
// edge.
void TLayoutBereich::PaintDruckbereich(TMyGraphics& Graphics)
{
    const TLayoutPrinter& printer = LayoutPrinter();
    const float left = float(printer.LogOffsetLeft());
    const float top = float(printer.LogOffsetTop());
    const float right = float(printer.LogOffsetRight());
    const float bottom = float(printer.LogOffsetBottom());
    const float sheetW = float(printer.SheetWidth());
    const float sheetH = float(printer.SheetHeight());
    const float w = FBreite;
    const float h = FHoehe;
    const int64_t wRound = Round(w);
    const int64_t hRound = Round(h);

    const TGPHatchBrush brush(HatchStyleDiagonalCross, ColorToARGB(0x00FFFF), 0);
    const auto strip = [&](float X, float Y, float Width, float Height) {
        Graphics.FillRectangle(&brush, MakeRectF(X, Y, Width, Height));
    };
    if (left > 0) {
        if (FFlipPrint)
            strip(w - left, 0, left, h);
        else
            strip(0, 0, left, h);
    }
    if (top > 0) {
        if (FFlipPrint)
            strip(0, h - top, w, top);
        else
            strip(0, 0, w, top);
    }
    // The right strip appears only when the rounded width reaches past sheet width minus right
    // offset. Sheet 2100, offset 50 and width 2090.4 round to 2090, beyond 2050, so a 50-wide
    // strip is drawn at x 2050. With no printer every value is 0, and these strips have zero size.
    if (float(wRound) > sheetW - right) {
        if (FFlipPrint)
            strip(0, 0, right, h);
        else
            strip(sheetW - right, 0, right, h);
    }
    if (float(hRound) > sheetH - bottom) {
        if (FFlipPrint)
            strip(0, 0, w, bottom);
        else
            strip(0, sheetH - bottom, w, bottom);
    }
}

// ------------------------------------------------------------------- layout

void TLayoutBasis::PrintSchnittmarken(TMyGraphics& Graphics, const TGPRectF& PageRect, bool Center) const
{
    // With bleed on, eight 50-unit marks are drawn outward at the trimmed edges, each set in from
    // the page edge by that side's bleed, and nothing else is drawn.
    const float x = PageRect.X;
    const float y = PageRect.Y;
    const float r = PageRect.X + PageRect.Width;
    const float b = PageRect.Y + PageRect.Height;
    // A pen of its own: pages are also printed off the UI thread.
    const TGPPen pen(FSchnittmFarbe, 1.0f);
    const auto line = [&](float X1, float Y1, float X2, float Y2) {
        Graphics.DrawLine(&pen, X1, Y1, X2, Y2);
    };

    if (FAnschnitte) {
        line(x + FAnschnLinks, y, x + FAnschnLinks, y - 50);
        line(x, y + FAnschnOben, x - 50, y + FAnschnOben);
        line(r - FAnschnRechts, y, r - FAnschnRechts, y - 50);
        line(r, y + FAnschnOben, r + 50, y + FAnschnOben);
        line(x + FAnschnLinks, b, x + FAnschnLinks, b + 50);
        line(x, b - FAnschnUnten, x - 50, b - FAnschnUnten);
        line(r - FAnschnRechts, b, r - FAnschnRechts, b + 50);
        line(r, b - FAnschnUnten, r + 50, b - FAnschnUnten);
        return;
    }

    // Without bleed, a side is marked when Center is set or the page edge lies more than 5 units
    // inside the printable rectangle.
    const TRect pr = LayoutPrinter().PrintableRect();
    const bool links = Center || x > float(pr.Left) + 5;
    const bool rechts = Center || float(pr.Right) - 5 > r;
    const bool oben = Center || y > float(pr.Top) + 5;
    const bool unten = Center || float(pr.Bottom) - 5 > b;

    // With more than 30 units of room, the marks sit outside, 10 to 60 units off the edge: x 100
    // with a printable left of 20 gives lines from 40 to 90. Without that room, Center draws them
    // 50 units inward along the top and bottom edges; otherwise they run 50 units along the left
    // edge.
    if (links) {
        if (x - 30 > float(pr.Left)) {
            line(x - 60, y, x - 10, y);
            line(x - 60, b, x - 10, b);
        } else if (Center) {
            line(x, y, x + 50, y);
            line(x, b, x + 50, b);
        } else {
            line(x, y, x, y + 50);
            line(x, b, x, b - 50);
        }
    }
    // Right, top and bottom use the same 30-unit test. Without room, the marks run 50 units inward
    // from the corner, in the same direction as the outside marks.
    if (rechts) {
        if (float(pr.Right) > r + 30) {
            line(r + 10, y, r + 60, y);
            line(r + 10, b, r + 60, b);
        } else {
            line(r - 50, y, r, y);
            line(r - 50, b, r, b);
        }
    }
    if (oben) {
        if (y - 30 > float(pr.Top)) {
            line(x, y - 60, x, y - 10);
            line(r, y - 60, r, y - 10);
        } else {
            line(x, y, x, y + 50);
            line(r, y, r, y + 50);
        }
    }
    if (unten) {
        if (float(pr.Bottom) > b + 30) {
            line(x, b + 10, x, b + 60);
            line(r, b + 10, r, b + 60);
        } else {
            line(x, b - 50, x, b);
            line(r, b - 50, r, b);
        }
    }
}
