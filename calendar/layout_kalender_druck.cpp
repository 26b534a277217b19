/*
 * Works out how a calendar page meets the printer and draws the marks laid over it.
 * GetPageOrientation picks portrait or landscape from the calendar format and sheet.
 * GetDruckbereich rebuilds the shared Raender path as the page rectangle plus one printable
 * rectangle per printer sheet, and PaintDruckbereich fills that path; both orientation methods may
 * change the shared printer's orientation. The other methods draw bleed, binding and separator
 * marks in page units, size the export bitmaps and write a PNG preview.
 */
#include "calendar/layout_kalender.h"

#include "base/filer.h"
#include "calendar/blatt_formate.h"
#include "calendar/kalender_seite.h"
#include "document/layout_basis.h"
#include "drawing/gp_ext_pen.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/streams.h"

#include <cmath>

namespace {

// The light colour of the bleed and binding marks.
constexpr ARGB MarkenFarbe = 0xFFE1F2FF;
// The preview at the head of a layout file: a fifth of a pixel per unit at
// 96 logical dots per inch.
constexpr float VorschauFaktor = 25.4f / 96.0f / 5.0f;

TGPRectF RectOf(const TRect& R)
{
    return MakeRectF(float(R.Left), float(R.Top), float(R.Width()), float(R.Height()));
}

TGPRectF Verschoben(TGPRectF R, float Dx, float Dy)
{
    OffsetRectF(R, Dx, Dy);
    return R;
}

// Hands the rounded page size and a Max-by-Max square to FitGPRectAspect and keeps only the width
// and height of the result, dropping its position.
TGPSize Eingepasst(float Breite, float Hoehe, int32_t Max)
{
    const TGPRect fit = FitGPRectAspect(TGPRect{0, 0, int32_t(Round(Breite)), int32_t(Round(Hoehe))},
                                        TGPRect{0, 0, Max, Max});
    return TGPSize{fit.Width, fit.Height};
}

}  // namespace

TPrinterOrientation TLayoutKalender::GetPageOrientation() const
{
    const TSheetSize blatt = AktBlattFormat();
    // With bleed added, the page is compared with the sheet directly: a page wider than the sheet
    // prints landscape.
    if (AktAddAnschnitte() && AvailSheetSizes())
        return Breite() > float(SheetSizes[blatt].Width) ? poLandscape : poPortrait;
    const bool ungerade = UngeradeBlattKlasse(blatt);
    const bool gerade = GeradeBlattKlasse(blatt);
    // Each format case turns on whether the sheet is of the odd or the even class; when the tested
    // class does not hold, the orientation flips.
    switch (FKalenderFormat) {
    case kfUnbekannt: return LayoutPrinter().Orientation();
    case kfDIN_A1_Hochformat:
    case kfDIN_A3_Hochformat:
    case kfDIN_A5_Hochformat:
    case kfKuechenkalender1:
    case kfKuechenkalender2: return ungerade ? poPortrait : poLandscape;
    case kfDIN_A1_Querformat:
    case kfDIN_A3_Querformat:
    case kfDIN_A5_Querformat: return ungerade ? poLandscape : poPortrait;
    case kfDIN_A2_Hochformat:
    case kfDIN_A4_Hochformat:
    case kfDIN_A6_Hochformat: return gerade ? poPortrait : poLandscape;
    case kfDIN_A2_Querformat:
    case kfDIN_A4_Querformat:
    case kfDIN_A6_Querformat:
    case kfTischkalender1:
    case kfTischkalender2: return gerade ? poLandscape : poPortrait;
    case kfSonder: {
        TLayoutPrinter& printer = LayoutPrinter();
        // Portrait is set first so that both sheet sizes are read in one known orientation; the
        // printer stays in portrait afterwards.
        printer.SetOrientation(poPortrait);
        const int64_t sw = Round(printer.SheetWidth() / 10.0);
        const int64_t sh = Round(printer.SheetHeight() / 10.0);
        const int64_t w = Round(Breite() / 10.0);
        const int64_t h = Round(Hoehe() / 10.0);
        // A page of no size in millimetres fits no count either way.
        if (w <= 0 || h <= 0)
            return poPortrait;
        // Whole pages per sheet are counted in millimetres both ways by integer division. For a
        // 210 by 297 sheet and a 100 by 140 page, unrotated gives 2 times 2 = 4 and rotated 1
        // times 2 = 2, so portrait; a tie goes to landscape.
        const int64_t gedreht = (sw / h) * (sh / w);
        const int64_t ungedreht = (sw / w) * (sh / h);
        return gedreht >= ungedreht ? poLandscape : poPortrait;
    }
    }
    return poPortrait;
}

void TLayoutKalender::GetDruckbereich()
{
    TGPGraphicsPath& raender = Raender();
    raender.Reset();
    raender.AddRectangle(MakeRectF(0, 0, Breite(), Hoehe()));
    TLayoutPrinter& printer = LayoutPrinter();
    const TSheetSize papier = printer.SheetSize();
    const TSheetSize blatt = AktBlattFormat();
    if (papier == blatt) {
        raender.AddRectangle(RectOf(printer.PrintableRect()));
        return;
    }
    // When the page's sheet size sorts before the paper's, there is one area: the page inset by
    // the printer's logical offsets on each side.
    if (blatt < papier) {
        const float links = float(printer.LogOffsetLeft());
        const float oben = float(printer.LogOffsetTop());
        raender.AddRectangle(MakeRectF(links, oben, Breite() - links - float(printer.LogOffsetRight()),
                                       Hoehe() - oben - float(printer.LogOffsetBottom())));
        return;
    }
    // The page is spread over several printer sheets.
    const auto setze = [&](TPrinterOrientation Orientation, std::initializer_list<std::pair<float, float>> Offsets) {
        printer.SetOrientation(Orientation);
        const TGPRectF r = RectOf(printer.PrintableRect());
        for (const auto& [dx, dy] : Offsets)
            raender.AddRectangle(Verschoben(r, dx, dy));
    };
    // An A4 page takes two sheets, side by side at 1480 for Querformat and stacked otherwise. Any
    // combination not handled here adds no sheet areas and leaves only the page rectangle.
    if (blatt == ssDIN_A4) {
        if (FKalenderFormat == kfDIN_A4_Querformat)
            setze(poPortrait, {{0, 0}, {1480, 0}});
        else
            setze(poLandscape, {{0, 0}, {0, 1480}});
    } else if (blatt == ssDIN_A3 && papier == ssDIN_A5) {
        if (FKalenderFormat == kfDIN_A3_Querformat)
            setze(poLandscape, {{0, 0}, {2100, 0}, {0, 1485}, {2100, 1485}});
        else
            setze(poPortrait, {{0, 0}, {1485, 0}, {0, 2100}, {1485, 2100}});
    } else if (blatt == ssDIN_A3 && papier == ssDIN_A4) {
        if (FKalenderFormat == kfDIN_A3_Querformat)
            setze(poPortrait, {{0, 0}, {2100, 0}});
        else
            setze(poLandscape, {{0, 0}, {0, 2100}});
    }
}

void TLayoutKalender::PaintDruckbereich(TMyGraphics& Graphics) const
{
    // Shows the areas GetDruckbereich last built, so that must run after any page or printer
    // change; without a brush nothing is drawn.
    if (DruckbereichBrush)
        Graphics.FillPath(DruckbereichBrush.get(), &Raender());
}

void TLayoutKalender::PaintAnschnitte(TMyGraphics& Graphics) const
{
    if (!Anschnitte() || !AnschnittPen || !AnschnittBackPen)
        return;
    // Each line is drawn twice with the same ends, back pen first, so the front pen lies on top of
    // it.
    const auto linie = [&](float X1, float Y1, float X2, float Y2) {
        Graphics.DrawLine(AnschnittBackPen.get(), X1, Y1, X2, Y2);
        Graphics.DrawLine(AnschnittPen.get(), X1, Y1, X2, Y2);
    };
    if (AnschnLinks() > 0)
        linie(AnschnLinks(), 0, AnschnLinks(), Hoehe());
    if (AnschnRechts() > 0)
        linie(Breite() - AnschnRechts(), 0, Breite() - AnschnRechts(), Hoehe());
    if (AnschnOben() > 0)
        linie(0, AnschnOben(), Breite(), AnschnOben());
    if (AnschnUnten() > 0)
        linie(0, Hoehe() - AnschnUnten(), Breite(), Hoehe() - AnschnUnten());
}

void TLayoutKalender::PaintHeftung(TMyGraphics& Graphics) const
{
    const TGPRectF komplett = Komplett();
    float links = komplett.X;
    float oben = komplett.Y;
    float rechts = komplett.X + komplett.Width;
    if (Anschnitte()) {
        links += AnschnLinks();
        oben += AnschnOben();
        rechts -= AnschnRechts();
    }
    const float mitte = (links + rechts) / 2;
    const TGPSolidBrush brush(MarkenFarbe);
    // The notch: a circle cut by the top edge, 120 units deep.
    const GraphicsState state = Graphics.Save();
    Graphics.SetClip(MakeRectF(links, oben, komplett.Width, komplett.Height), CombineModeIntersect);
    Graphics.FillEllipse(&brush, mitte - 100, oben - 80, 200, 200);
    Graphics.Restore(state);
    // Holes of diameter 40 sit 30 below the edge and step 81 outward from gaps of 120 on either
    // side of the middle. The first left hole spans mitte-160 to mitte-120, and the first right
    // one mitte+120 to mitte+160; the left loop tests a hole's left edge, the right loop its right
    // edge.
    const float y = oben + 30;
    for (float x = mitte - 160; x > links; x -= 81)
        Graphics.FillEllipse(&brush, x, y, 40, 40);
    for (float x = mitte + 120; x + 40 < rechts; x += 81)
        Graphics.FillEllipse(&brush, x, y, 40, 40);
}

void TLayoutKalender::PaintTrenner(TMyGraphics& Graphics) const
{
    const TGPRectF r = Komplett();
    // Both pens draw the same line, blue first and yellow over it; a missing pen is skipped.
    for (const TGPExtPen* pen : {TrennerPenBlau.get(), TrennerPenGelb.get()}) {
        if (!pen)
            continue;
        if (FKalenderArt == kaHeftKalender)
            Graphics.DrawLine(pen, r.X, r.Y + r.Height / 2, r.X + r.Width, r.Y + r.Height / 2);
        else
            Graphics.DrawLine(pen, r.X + r.Width / 2, r.Y, r.X + r.Width / 2, r.Y + r.Height);
    }
}

TGPSize TLayoutKalender::GetBmpLargeSize() const { return Eingepasst(Breite(), Hoehe(), 2048); }

TGPSize TLayoutKalender::GetBmpSmallSize() const { return Eingepasst(Breite(), Hoehe(), 400); }

TGPSize TLayoutKalender::GetBmpPrintSize() const
{
    const auto groesse = [&](double ProMM10) {
        return TGPSize{int32_t(std::ceil(double(Breite()) * ProMM10)), int32_t(std::ceil(double(Hoehe()) * ProMM10))};
    };
    // Pixel counts are page units times a factor, rounded up. If four bytes per pixel come to more
    // than 1024 MiB, the half factor is used, which quarters the memory: a 5940 by 8410 page gives
    // 14032 by 19867, about 1063 MiB, so 7016 by 9934 is returned.
    const TGPSize gross = groesse(2.3622);
    const double mebibytes = double(gross.Width) * double(gross.Height) * 4.0 / 1048576.0;
    return mebibytes > 1024.0 ? groesse(1.1811) : gross;
}

void TLayoutKalender::SchreibeVorschau(TWriter& Writer,
                                       const std::function<void(void* Data, TMyGraphics& Graphics)>& Paint,
                                       void* Data) const
{
    // One fifth of a pixel per page unit, rounded: a 2100 by 2970 page gives 420 by 594 pixels.
    TGPBitmap bitmap(int32_t(Round(Breite() / 5.0)), int32_t(Round(Hoehe() / 5.0)), PixelFormat24bppRGB);
    {
        TMyGraphics graphics(&bitmap);
        graphics.SetFaktor(VorschauFaktor);
        graphics.SetPageUnit(UnitMillimeter);
        graphics.SetPageScale(VorschauFaktor);
        graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        // Starts from white because the 24-bit format has no alpha; with no Paint callback the
        // preview stays blank white.
        graphics.Clear(0xFFFFFFFF);
        if (Paint)
            Paint(Data, graphics);
    }
    Writer.WriteBoolean(true);
    TMemoryStream png;
    SaveGPBitmapAsPng(bitmap, png);
    WriteMemoryStream(Writer, png);
}
