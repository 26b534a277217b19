#pragma once

// Whether the texts of a calendar object's day cells show whole on a page
// painted at print resolution: each text is drawn again alone and not cut
// at all, and the page must show its ink up to every edge, inside its day
// cell.

#include "calendar/feld_kalender.h"
#include "calendar/zell_infos.h"
#include "calendar/zell_text.h"
#include "calendar_data/datum.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "text/font_info.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace zell_text_tinte {

// 300 dpi: device pixels per tenth of a millimetre.
constexpr float Dpi = 300;
constexpr float Pixel = Dpi / 254;

// A graphics in tenths of a millimetre on a bitmap of 300 dpi.
inline void Einrichten(TMyGraphics& G)
{
    G.Clear(0xFFFFFFFF);
    G.SetFaktor(0.1f);
    G.SetPageUnit(UnitMillimeter);
    G.SetPageScale(0.1f);
    G.SetTextRenderingHint(TextRenderingHintAntiAlias);
    G.SetSmoothingMode(SmoothingModeAntiAlias);
}

inline int Grau(ARGB C) { return (int((C >> 16) & 0xFF) + int((C >> 8) & 0xFF) + int(C & 0xFF)) / 3; }

struct TKasten {
    int L = 1 << 30, T = 1 << 30, R = -1, B = -1;
    bool Leer() const { return R < L; }
    void Um(int X, int Y)
    {
        L = std::min(L, X), T = std::min(T, Y), R = std::max(R, X), B = std::max(B, Y);
    }
    bool Schneidet(const TKasten& K) const { return !Leer() && !K.Leer() && L <= K.R && K.L <= R && T <= K.B && K.T <= B; }
};

// One text as the day cell lays it out, drawn black and not cut at all.
struct TText {
    QString Name;
    TKasten Tinte;
};

// Whether the page has ink in the rectangle of pixels.
inline bool HatTinte(const TGPBitmap& Seite, int L, int T, int R, int B)
{
    for (int y = std::max(T, 0); y <= std::min(B, int(Seite.GetHeight()) - 1); ++y)
        for (int x = std::max(L, 0); x <= std::min(R, int(Seite.GetWidth()) - 1); ++x) {
            ARGB c = 0;
            Seite.GetPixel(x, y, c);
            if (Grau(c) < 200)
                return true;
        }
    return false;
}

// Whether the page shows the text up to each edge of its uncut ink: a cut
// text lacks the ink along the cut edge. Two pixels of slack for the
// cell's rounded position.
inline bool Vollstaendig(const TGPBitmap& Seite, const TKasten& K)
{
    constexpr int d = 2;
    return HatTinte(Seite, K.L, K.T - d, K.R, K.T + d) && HatTinte(Seite, K.L, K.B - d, K.R, K.B + d)
        && HatTinte(Seite, K.L - d, K.T, K.L + d, K.B) && HatTinte(Seite, K.R - d, K.T, K.R + d, K.B);
}

// The contents of a day cell that are plain text.
inline const std::vector<TTagInhalt> TextInhalte = {tiDatum,   tiWoTag,    tiFeiertag,  tiSondertag,
                                                    tiFesttag, tiKalWoche, tiJahresTag, tiNamenstag};

inline TText UngeschnittenerText(const TFeldKalender& K, TTagInhalt Inhalt, const TGPRectF& Zelle, TDateTime Datum)
{
    const TTagInhaltInfo& info = K.TagInhaltInfos().Items(Inhalt);
    uint16_t j = 0, m = 0, t = 0;
    DecodeDate(Datum, j, m, t);
    bool termine = false;
    TText ergebnis;
    const QString text = K.GetInhaltText(Inhalt, t, m, j, 0, false, termine);
    ergebnis.Name = QStringLiteral("%1 am %2.%3.").arg(text).arg(t).arg(m);
    if (text.isEmpty())
        return ergebnis;
    TGPRectF r;
    K.GetInhaltRect(r, Zelle, info.Zelle());
    TFontInfo font(K.TextFontInfo());
    info.SchriftFuerTag(font, WochentagIndexDatum(Datum), t, m, j, 0);
    font.SetColor(0xFF000000);
    // A piece of the page around the cell, at the page's own pixels.
    const int x0 = int(Zelle.X * Pixel) - 80, y0 = int(Zelle.Y * Pixel) - 80;
    const int w = int(Zelle.Width * Pixel) + 160, h = int(Zelle.Height * Pixel) + 160;
    TGPBitmap bild(w, h);
    bild.SetResolution(Dpi, Dpi);
    {
        TMyGraphics g(&bild);
        Einrichten(g);
        g.TranslateTransform(-float(x0) / Pixel, -float(y0) / Pixel);
        const TGPRectF ohneSchnitt{Zelle.X - 500, Zelle.Y - 500, Zelle.Width + 1000, Zelle.Height + 1000};
        ZeichneZellTextAusr(g, font, text, r, info.AlignmentH(), info.AlignmentV(), info.Angle(), &ohneSchnitt);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ARGB c = 0;
            bild.GetPixel(x, y, c);
            if (Grau(c) < 200)
                ergebnis.Tinte.Um(x0 + x, y0 + y);
        }
    return ergebnis;
}

// The shown texts of the contents Inhalte in every day cell of K, painted
// on Seite with the cells' origin at Ursprung (the object's centre on a
// page): a text that reaches beyond its cell or lacks ink along an edge is
// reported with Fall before it. The texts found are added to Texte.
inline void PruefeZellTexte(const TFeldKalender& K, const TGPBitmap& Seite, const std::vector<TTagInhalt>& Inhalte,
                            const QString& Fall, QStringList& Fehler, std::vector<TText>& Texte,
                            TGPPointF Ursprung = {0, 0})
{
    const TZellInfos& zellen = K.ZellInfos();
    for (int z = 0; z < zellen.Count(); ++z) {
        const TRect& rect = zellen.Rect(z);
        const TGPRectF zelle{Ursprung.X + float(rect.Left), Ursprung.Y + float(rect.Top),
                             float(rect.Right - rect.Left), float(rect.Bottom - rect.Top)};
        for (const TTagInhalt inhalt : Inhalte) {
            if (!K.TagInhaltInfos().Items(inhalt).Anzeigen())
                continue;
            TText text = UngeschnittenerText(K, inhalt, zelle, zellen.Datum(z));
            if (text.Tinte.Leer())
                continue;
            // One pixel of slack for the cell's rounded rectangle.
            if (text.Tinte.L < int(zelle.X * Pixel) - 1 || text.Tinte.T < int(zelle.Y * Pixel) - 1 ||
                text.Tinte.R > int((zelle.X + zelle.Width) * Pixel) + 1 ||
                text.Tinte.B > int((zelle.Y + zelle.Height) * Pixel) + 1)
                Fehler << Fall + QStringLiteral(": %1 reicht über die Zelle").arg(text.Name);
            if (!Vollstaendig(Seite, text.Tinte))
                Fehler << Fall + QStringLiteral(": %1 abgeschnitten").arg(text.Name);
            Texte.push_back(std::move(text));
        }
    }
}

}  // namespace zell_text_tinte
