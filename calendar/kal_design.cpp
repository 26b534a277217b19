// The design calendars: the twelve months of the year as small squares in
// rows and columns, 4 x 4 and 5 x 5 blocks, two stripes or a clock, some
// with the year's digits as large figures of their own.

#include "calendar/feld_kalender.h"

#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "decoration/fill_info.h"
#include "drawing/gp_font_info.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "text/font_info.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// This builds the dates passed to PaintTagInhalt.
TDateTime Datum(int32_t Jahr, int32_t Monat, int32_t Tag) { return EncodeDate(Jahr, Monat, Tag); }

// A family of the name, or the generic sans-serif face when fontconfig
// knows no substitute for it.
std::unique_ptr<TGPFontFamily> DesignFamilie(const QString& Name)
{
    // If the family is not available, a clone of the generic sans-serif family takes its place, so
    // callers always get a family to draw with.
    auto familie = std::make_unique<TGPFontFamily>(Name);
    if (!familie->IsAvailable())
        familie = TGPFontFamily::GenericSansSerif()->Clone();
    return familie;
}

int GPStil(TFontStyles Stil)
{
    // Only bold and italic carry over; other styles add nothing, and a regular style gives 0.
    return (Stil.Contains(fsBold) ? FontStyleBold : 0) | (Stil.Contains(fsItalic) ? FontStyleItalic : 0);
}

TGPPointF Mitte(const TGPRectF& R) { return {R.X + R.Width / 2, R.Y + R.Height / 2}; }

}  // namespace

void TFeldKalender::PaintDesign(TMyGraphics& Graphics)
{
    // Each grid design passes rows and columns whose product is 12, one square per month.
    switch (FDesignart) {
    case daAnordnung_1x12:
        PaintDKAnordnung(Graphics, 1, 12);
        break;
    case daAnordnung_2x6:
        PaintDKAnordnung(Graphics, 2, 6);
        break;
    case daAnordnung_3x4:
        PaintDKAnordnung(Graphics, 3, 4);
        break;
    case daAnordnung_4x3:
        PaintDKAnordnung(Graphics, 4, 3);
        break;
    case daAnorndung_6x2:
        PaintDKAnordnung(Graphics, 6, 2);
        break;
    case daAnordnung_12x1:
        PaintDKAnordnung(Graphics, 12, 1);
        break;
    case daBlock_4x4:
        PaintDKBlock4x4(Graphics);
        break;
    case daBlock_5x5:
        PaintDKBlock5x5(Graphics);
        break;
    case daStreifen6u6:
        PaintDKStreifen6u6(Graphics);
        break;
    case daKalenderUhr:
        PaintDKUhr(Graphics);
        break;
    }
}

float TFeldKalender::DKAussenAbst() const
{
    const float m = std::min(FInnerRect.Width, FInnerRect.Height);
    // A relative distance is a fraction of the shorter inner side, so 0.05 of a 400 side gives 20.
    // Otherwise the fixed value is used.
    return FDKAussenAbstRel ? FDKAussenAbstProz * m : FDKAussenAbstFest;
}

float TFeldKalender::DKMonBlkAbst() const
{
    const float m = std::min(FInnerRect.Width, FInnerRect.Height);
    return FDKMonBlkAbstRel ? FDKMonBlkAbstProz * m : FDKMonBlkAbstFest;
}

TGPRectF TFeldKalender::DKBlockQuadrat() const
{
    const float w = FInnerRect.Width;
    const float h = FInnerRect.Height;
    const float a = DKAussenAbst();
    // The square is as large as the shorter side allows, minus the outer distance on each side,
    // and it is centred along the longer side. For example, inner 400 x 600 with a = 20 gives f =
    // 360, x offset 20 and y offset 120.
    const float f = std::min(w, h) - 2 * a;
    if (h > w)
        return {FInnerRect.X + a, FInnerRect.Y + (h - f) / 2, f, f};
    return {FInnerRect.X + (w - f) / 2, FInnerRect.Y + a, f, f};
}

// ------------------------------------------------------------ the figures

void TFeldKalender::PaintDKAnordnung(TMyGraphics& Graphics, int32_t Zeilen, int32_t Spalten)
{
    const float w = FInnerRect.Width;
    const float h = FInnerRect.Height;
    const float a = DKAussenAbst();
    const float q = DKMonBlkAbst();
    const float r = float(Zeilen);
    const float s = float(Spalten);
    float c, x0, y0;
    // When the grid is relatively wider than the inner area, the width sets the cell size and the
    // grid is centred vertically; otherwise the height sets it. For example, 2 x 6 in 800 x 300
    // with a = q = 10 gives 3 > 2.67, c = 121.67, grid height 253.3 and y0 offset 23.3.
    if (s / r > w / h) {
        c = (w - 2 * a - (s - 1) * q) / s;
        x0 = FInnerRect.X + a;
        y0 = FInnerRect.Y + (h - (r * c + (r - 1) * q)) / 2;
    } else {
        c = (h - 2 * a - (r - 1) * q) / r;
        y0 = FInnerRect.Y + a;
        x0 = FInnerRect.X + (w - (s * c + (s - 1) * q)) / 2;
    }
    // Months are numbered row by row, starting at 1.
    int32_t monat = 1;
    for (int32_t i = 0; i < Zeilen; ++i)
        for (int32_t j = 0; j < Spalten; ++j)
            PaintDKMonatsFeld(Graphics, {x0 + float(j) * (c + q), y0 + float(i) * (c + q), c, c}, monat++, FAktJahr,
                              FDKFillRund);
}

void TFeldKalender::PaintDKBlock4x4(TMyGraphics& Graphics)
{
    const TGPRectF figur = DKBlockQuadrat();
    const float q = DKMonBlkAbst();
    // Four cells and three gaps fill the square's side.
    const float c = (figur.Width - 3 * q) / 4;
    const auto familie = DesignFamilie(FDKJahrFontName);
    int32_t monat = 1;
    int32_t ziffer = 1;
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t j = 0; j < 4; ++j) {
            bool jahr = false;
            // One row, one column or the centre 2 x 2 takes the year's digits. Digits are numbered
            // 1..4 in loop order, and the other cells take months from January on.
            switch (FDK4x4JahrPos) {
            case d4jpOben:
                jahr = i == 0;
                break;
            case d4jpRechts:
                jahr = j == 3;
                break;
            case d4jpUnten:
                jahr = i == 3;
                break;
            case d4jpLinks:
                jahr = j == 0;
                break;
            case d4jpMitte:
                jahr = (i == 1 || i == 2) && (j == 1 || j == 2);
                break;
            }
            const TGPRectF r{figur.X + float(j) * (c + q), figur.Y + float(i) * (c + q), c, c};
            if (jahr)
                PaintDKJahrZiffer(Graphics, r, *familie, FDKFillRund, ziffer++);
            else
                PaintDKMonatsFeld(Graphics, r, monat++, FAktJahr, FDKFillRund);
        }
}

void TFeldKalender::PaintDKBlock5x5(TMyGraphics& Graphics)
{
    const TGPRectF figur = DKBlockQuadrat();
    const float q = DKMonBlkAbst();
    const float c = (figur.Width - 4 * q) / 5;
    const auto familie = DesignFamilie(FDKJahrFontName);
    std::unique_ptr<TGPFont> namenFont;
    std::unique_ptr<TGPHatchBrush> namenBrush;
    if (FDK5x5EmptyNames) {
        TGPFontInfo info(QStringLiteral("Tahoma"), 40, 0xFF000000);
        info.SetItalic(true);
        namenFont = info.CreateFont(Graphics);
        namenBrush = std::make_unique<TGPHatchBrush>(HatchStyle50Percent, 0xFFC0C0C0, 0xFF808080);
    }
    int32_t monat = 1;
    int32_t ziffer = 1;
    // k runs row by row over the 25 cells. The odd cells (k = 1, 3, ..., 23) take the twelve
    // months, and the even cells get l = k / 2, from 0 to 12.
    for (int32_t k = 0; k < 25; ++k) {
        const TGPRectF r{figur.X + float(k % 5) * (c + q), figur.Y + float(k / 5) * (c + q), c, c};
        if (k % 2 == 1) {
            PaintDKMonatsFeld(Graphics, r, monat++, FAktJahr, FDKFillRund);
            continue;
        }
        const int32_t l = k / 2;
        // Outside: l 0, 2, 10 and 12 are cells k 0, 4, 20 and 24, the corners. Inside: l 3, 4, 8
        // and 9 are k 6, 8, 16 and 18, the corners of the inner 3 x 3.
        const bool jahr = (FDK5x5JahrPos == d5jpAussen && (l == 0 || l == 2 || l == 10 || l == 12)) ||
                          (FDK5x5JahrPos == d5jpInnen && (l == 3 || l == 4 || l == 8 || l == 9));
        if (jahr) {
            PaintDKJahrZiffer(Graphics, r, *familie, FDK5x5EmptyRund, ziffer++);
        } else {
            if (FDK5x5FillEmpty) {
                // Each even cell has its own fill, chosen by l.
                TFillInfo& fill = *FDK5x5EmptyFill[size_t(l)];
                if (FDK5x5EmptyRund) {
                    TGPGraphicsPath kreis;
                    kreis.AddEllipse(r);
                    fill.FillPath(Graphics, r, kreis);
                } else {
                    fill.Fill(Graphics, r, false);
                }
            }
            // With the year in the middle, l 6 is k 12, the centre cell, which shows the whole
            // year as text.
            if (FDK5x5JahrPos == d5jpMitte && l == 6)
                PaintZellTextAusr(Graphics, *FDK5x5JahrFont, QString::number(FAktJahr), r, StringAlignmentCenter,
                                  StringAlignmentCenter, 0);
        }
        // When names are shown, each even cell gets the letter A + l (A to M) over its content.
        if (namenFont)
            Graphics.DrawString(QString(QChar(u'A' + l)), -1, namenFont.get(), r, GPFormatCentered.get(),
                                namenBrush.get());
    }
}

void TFeldKalender::PaintDKStreifen6u6(TMyGraphics& Graphics)
{
    const float w = FInnerRect.Width;
    const float h = FInnerRect.Height;
    const float a = DKAussenAbst();
    const float q = DKMonBlkAbst();
    const auto familie = DesignFamilie(FDK6u6JahrFont);
    const int stil = GPStil(FDK6u6JahrStyle);
    const QString jahr = QString::number(FAktJahr);
    const TGPStringFormat* format = GPFormatCentered.get();
    TGPGraphicsPath pfad;
    float d, x0, y0;
    TGPRectF y;
    if (FDK6u6Vertikal) {
        // The vertical figure is two stripes, each one square wide, 3d apart, so 4d wide and 6d +
        // 5q tall. Its aspect ratio is about 2/3, which decides whether the width or the height
        // limits d.
        if (2.0f / 3.0f > w / h) {
            d = (w - 2 * a) / 4;
            x0 = FInnerRect.X + a;
            y0 = FInnerRect.Y + (h - (6 * d + 5 * q)) / 2;
        } else {
            d = (h - 2 * a - 5 * q) / 6;
            y0 = FInnerRect.Y + a;
            x0 = FInnerRect.X + (w - 4 * d) / 2;
        }
        // The year stands between the stripes, 1.7d wide, and spans rows 2 to 5 (height 4d + 3q).
        y = {FInnerRect.X + (w - 1.7f * d) / 2, y0 + d + q, 1.7f * d, 4 * d + 3 * q};
        // The digits stand one below the other, scaled so that four of
        // them with their gaps fill the rectangle's height.
        pfad.AddString(QStringLiteral("0"), -1, familie.get(), stil, 100, y, format);
        TGPRectF b;
        pfad.GetBounds(b);
        // A "0" at size 100 is measured, and f is how far it oversizes the rectangle. Four digits
        // stepping 1.1 heights take 3 x 1.1 + 1 = 4.3 heights, hence the 4.3.
        const float f = std::max(b.Width / y.Width, 4.3f * b.Height / y.Height);
        pfad.Reset();
        TGPPointF p{y.X + y.Width / 2, y.Y};
        float schritt = 0;
        for (qsizetype i = 0; i < jahr.size(); ++i) {
            // Each digit is added alone, at size 100 / f, at the top centre and then one step
            // lower, with the step taken from the first digit's height.
            pfad.AddString(jahr.mid(i, 1), -1, familie.get(), stil, 100 / f, p, format);
            if (i == 0) {
                TGPRectF erste;
                pfad.GetBounds(erste);
                schritt = 1.1f * erste.Height;
            }
            p.Y += schritt;
        }
    } else {
        // The horizontal figure is 6 squares wide and 4d tall, so its aspect ratio is about 1.5.
        if (1.5f > w / h) {
            d = (w - 2 * a - 5 * q) / 6;
            x0 = FInnerRect.X + a;
            y0 = FInnerRect.Y + (h - 4 * d) / 2;
        } else {
            d = (h - 2 * a) / 4;
            y0 = FInnerRect.Y + a;
            x0 = FInnerRect.X + (w - (6 * d + 5 * q)) / 2;
        }
        // The year stands between the two rows (at y0 and y0 + 3d), 1.7d tall, starting after the
        // first column and spanning 4d + 3q.
        y = {x0 + d + q, FInnerRect.Y + (h - 1.7f * d) / 2, 4 * d + 3 * q, 1.7f * d};
        pfad.AddString(jahr, -1, familie.get(), stil, 100, y, format);
        TGPRectF b;
        pfad.GetBounds(b);
        const float f = std::max(b.Width / y.Width, b.Height / y.Height);
        pfad.Reset();
        // The whole year is measured at size 100, then added again scaled by f, centred on the
        // rectangle's middle.
        pfad.AddString(jahr, -1, familie.get(), stil, 100 / f, Mitte(y), format);
    }
    CenterPathInRect(pfad, y);
    if (FDK6u6JahrFill->DoFill()) {
        FDK6u6JahrFill->FillPath(Graphics, y, pfad);
    } else {
        // The digits are cut out of the object's own area, which is
        // painted again around them in the object's upright position.
        const GraphicsState state = Graphics.Save();
        Graphics.SetClip(&pfad, CombineModeExclude);
        if (Angle() != 0)
            Graphics.RotateTransform(Angle());
        PaintFlaeche(Graphics, FInnerRect, Angle());
        Graphics.Restore(state);
    }
    int32_t monat = 1;
    if (FDK6u6Vertikal) {
        // Stripe s lies at x0 + 3d·s. In rows, months alternate between the stripes (January left,
        // February right); otherwise January to June fill the left stripe and July to December the
        // right.
        const auto feld = [&](int32_t Zeile, int32_t Streifen) {
            PaintDKMonatsFeld(Graphics, {x0 + float(Streifen) * 3 * d, y0 + float(Zeile) * (d + q), d, d}, monat++,
                              FAktJahr, FDKFillRund);
        };
        if (FDK6u6InZeilen) {
            for (int32_t z = 0; z < 6; ++z)
                for (int32_t s = 0; s < 2; ++s)
                    feld(z, s);
        } else {
            for (int32_t s = 0; s < 2; ++s)
                for (int32_t z = 0; z < 6; ++z)
                    feld(z, s);
        }
    } else {
        // The two rows lie at y0 and y0 + 3d, with months running from left to right.
        for (int32_t z = 0; z < 2; ++z)
            for (int32_t s = 0; s < 6; ++s)
                PaintDKMonatsFeld(Graphics, {x0 + float(s) * (d + q), y0 + float(z) * 3 * d, d, d}, monat++, FAktJahr,
                                  FDKFillRund);
    }
}

void TFeldKalender::PaintDKUhr(TMyGraphics& Graphics)
{
    const TGPPointF p = Mitte(FInnerRect);
    const float a = DKAussenAbst();
    const float q = DKMonBlkAbst();
    const float f = std::min(FInnerRect.Width, FInnerRect.Height) - 2 * a;
    const float c = (f - 4 * q) / 5;
    // f holds five cells and four gaps, as in a 5 x 5 grid. The radius 2(c + q) puts each month
    // where that grid's outer cells have their centres.
    const float radius = 2 * c + 2 * q;
    for (int32_t k = 1; k <= 12; ++k) {
        // Month k sits k·30 degrees clockwise from the top. The y value subtracts the cosine
        // because y grows downward, so k = 3 lies right of the centre and k = 12 on top.
        const double winkel = double(k) * 30 * std::numbers::pi / 180;
        const float mx = p.X + radius * float(std::sin(winkel));
        const float my = p.Y - radius * float(std::cos(winkel));
        PaintDKMonatsFeld(Graphics, {mx - c / 2, my - c / 2, c, c}, k, FAktJahr, true);
    }
    if (!FDKJahrInUhr)
        return;
    const auto familie = DesignFamilie(FDKJahrFontName);
    // The four digits form a 2 x 2 around the centre, with a gap q between them.
    const float links = p.X - q / 2 - c;
    const float oben = p.Y - q / 2 - c;
    PaintDKJahrZiffer(Graphics, {links, oben, c, c}, *familie, true, 1);
    PaintDKJahrZiffer(Graphics, {p.X + q / 2, oben, c, c}, *familie, true, 2);
    PaintDKJahrZiffer(Graphics, {links, p.Y + q / 2, c, c}, *familie, true, 3);
    PaintDKJahrZiffer(Graphics, {p.X + q / 2, p.Y + q / 2, c, c}, *familie, true, 4);
}

// --------------------------------------------------- squares and digits

void TFeldKalender::PaintDKMonatsFeld(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat, int32_t Jahr,
                                      bool Rund)
{
    // The inner distance is a fraction of the square's width or a fixed value.
    const float innen = FDKInnenAbstRel ? FDKInnenAbstProz * Rect.Width : FDKInnenAbstFest;
    TGPRectF r = Rect;
    if (Rund) {
        const GraphicsState state = Graphics.Save();
        TGPGraphicsPath kreis;
        kreis.AddEllipse(Rect);
        Graphics.SetClip(&kreis, CombineModeIntersect);
        SchemaFillKomplett(Graphics, Rect, Monat);
        // The state is restored before the month is painted, so the month itself is not clipped to
        // the circle.
        Graphics.Restore(state);
        // The month keeps to the square inscribed in the circle that the
        // inner distance leaves.
        const float rand = (Rect.Width - float(std::numbers::sqrt2 / 2) * (Rect.Width - innen)) / 2;
        r = {Rect.X + rand, Rect.Y + rand, Rect.Width - 2 * rand, Rect.Height - 2 * rand};
    } else {
        SchemaFillKomplett(Graphics, Rect, Monat);
        r = {Rect.X + innen, Rect.Y + innen, Rect.Width - 2 * innen, Rect.Height - 2 * innen};
    }
    PaintDKMonat(Graphics, r, Monat, Jahr);
}

void TFeldKalender::PaintDKMonat(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat, int32_t Jahr)
{
    // The top fifth holds the month name. The rest is a 7 x 7 grid: one row of weekday names and
    // six week rows.
    const TGPRectF band{Rect.X, Rect.Y, Rect.Width, Rect.Height * 0.2f};
    SchemaFillMonatsName(Graphics, band, Monat);
    PaintMonatsName(Graphics, band, Monat, MonatsNameFarbe(Monat));
    const TGPRectF tage{Rect.X, band.Y + band.Height, Rect.Width, Rect.Height - band.Height};
    TGPRectF zelle;
    CalcRaster(zelle, tage, 7, 7, false, false);
    const auto zellRect = [&](int32_t Spalte, int32_t Zeile) {
        return TGPRectF{tage.X + float(Spalte) * zelle.Width, tage.Y + float(Zeile) * zelle.Height, zelle.Width,
                        zelle.Height};
    };
    for (int32_t s = 0; s < 7; ++s) {
        const TGPRectF r = zellRect(s, 0);
        FillKopfZelle(Graphics, r, *FSpKopfInfo, 0, Monat, false);
        PaintWoTagName(Graphics, r, Monat, s);
    }
    int32_t erste = 0;
    GetWochenZeilen(Monat, Jahr, erste);
    uint16_t t = 0, m = 0, j = 0;
    // The grid starts erste days before the 1st of the month.
    PlusTage(1, uint16_t(Monat), uint16_t(Jahr), -erste, t, m, j);
    for (int32_t z = 1; z < 7; ++z)
        for (int32_t s = 0; s < 7; ++s) {
            const TGPRectF r = zellRect(s, z);
            const TDateTime datum = Datum(j, m, t);
            // Cells of the previous or next month get the empty-cell fill.
            if (m != Monat) {
                // A cell without a day is filled as the date it stands for.
                FillLeereZelle(Graphics, r, m, t, j);
            } else {
                // The full content is painted first, then the date on top of it.
                PaintTagInhalt(Graphics, tiKomplett, r, datum, t, m, j, 0, 0);
                PaintTagInhalt(Graphics, tiDatum, r, datum, t, m, j, 0, 0);
            }
            // Each of the 42 cells advances the date by one day.
            PlusTage(t, m, j, 1, t, m, j);
        }
}

void TFeldKalender::PaintDKJahrZiffer(TMyGraphics& Graphics, const TGPRectF& Rect, const TGPFontFamily& FontFamily,
                                      bool Rund, int32_t Index)
{
    // The digit size is a fraction of the cell width or a fixed size.
    const float groesse = FDKJahrSizeRel ? FDKJahrSizeProz * Rect.Width : FDKJahrSizeFest;
    const QString jahr = QString::number(FAktJahr);
    // Index is the 1-based digit of the year; an index past the year's length draws nothing.
    if (Index < 1 || Index > jahr.size())
        return;
    const GraphicsState state = Graphics.Save();
    if (Rund) {
        TGPGraphicsPath kreis;
        kreis.AddEllipse(Rect);
        Graphics.SetClip(&kreis, CombineModeIntersect);
    }
    TGPGraphicsPath pfad;
    pfad.AddString(jahr.mid(Index - 1, 1), -1, &FontFamily, GPStil(FDKJahrFontStyle), groesse, Rect,
                   GPFormatCentered.get());
    CenterPathInRect(pfad, Rect);
    // Text and background fills are kept per digit, at Index − 1.
    TFillInfo& text = *FDKJahrTextFill[size_t(Index - 1)];
    TFillInfo& grund = *FDKJahrHintergr[size_t(Index - 1)];
    // With a text fill, the background (if any) is filled first, then the digit. With only a
    // background, the digit is cut out of it. With neither, the digit's outline is drawn 3 wide in
    // the text colour.
    if (text.DoFill()) {
        if (grund.DoFill())
            grund.Fill(Graphics, Rect, false);
        text.FillPath(Graphics, Rect, pfad);
    } else if (grund.DoFill()) {
        Graphics.SetClip(&pfad, CombineModeExclude);
        grund.Fill(Graphics, Rect, false);
    } else {
        SetSharedPen(TextFontInfo().Color(), 3, DashStyleSolid);
        Graphics.DrawPath(GPSharedPen.get(), &pfad);
    }
    // This also lifts the circle clip and the cut-out clip.
    Graphics.Restore(state);
}
