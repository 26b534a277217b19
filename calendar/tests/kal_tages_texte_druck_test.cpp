// Day numbers and week numbers of every arrangement at print resolution:
// none is cut by its day cell and none runs into another, with the
// arrangement's own settings and with the month block's settings kept
// after switching to it.

#include "calendar/tests/kal_mal_hilfen.h"
#include "calendar/zell_text.h"
#include "calendar_data/datum.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 300 dpi: device pixels per tenth of a millimetre.
constexpr float Dpi = 300;
constexpr float Pixel = Dpi / 254;
constexpr int Breite = 2617, Hoehe = 1732;

// A graphics in tenths of a millimetre on a bitmap of 300 dpi.
void Einrichten(TMyGraphics& G)
{
    G.Clear(0xFFFFFFFF);
    G.SetFaktor(0.1f);
    G.SetPageUnit(UnitMillimeter);
    G.SetPageScale(0.1f);
    G.SetTextRenderingHint(TextRenderingHintAntiAlias);
    G.SetSmoothingMode(SmoothingModeAntiAlias);
}

int Grau(ARGB C) { return (int((C >> 16) & 0xFF) + int((C >> 8) & 0xFF) + int(C & 0xFF)) / 3; }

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
bool HatTinte(const TGPBitmap& Seite, int L, int T, int R, int B)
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
bool Vollstaendig(const TGPBitmap& Seite, const TKasten& K)
{
    constexpr int d = 2;
    return HatTinte(Seite, K.L, K.T - d, K.R, K.T + d) && HatTinte(Seite, K.L, K.B - d, K.R, K.B + d)
        && HatTinte(Seite, K.L - d, K.T, K.L + d, K.B) && HatTinte(Seite, K.R - d, K.T, K.R + d, K.B);
}

TText UngeschnittenerText(TFeldKalender& K, TTagInhalt Inhalt, const TGPRectF& Zelle, TDateTime Datum)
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

}  // namespace

TEST(KalTagesTexteDruck, NoNumberIsCutByItsCellOrRunsIntoAnother)
{
    TMalUmgebung umgebung(1, 2027);
    TStringList namen;
    GetKalenderTypeListe(namen);
    QStringList fehler;
    for (const bool standard : {true, false}) {
        for (int i = 0; i < namen.Count(); ++i) {
            const auto typ = TKalenderType(namen.Numbers(i));
            const QString fall = namen[i] + (standard ? QStringLiteral(", eigene Einstellungen")
                                                      : QStringLiteral(", vom Monatsblock"));
            // A new object starts as a month block; switching keeps its
            // settings unless the arrangement's own are asked for.
            auto k = Anordnung(ktMonatBlock1);
            k->SetKalenderType(typ);
            if (standard)
                k->StandardWerte();
            k->SetUseParentFont(false);
            TFontInfo schrift;
            schrift.SetName(QStringLiteral("Arial"));
            schrift.SetSize(12);
            k->SetTextFontInfo(schrift);

            TGPBitmap seite(int(Breite * Pixel) + 1, int(Hoehe * Pixel) + 1);
            seite.SetResolution(Dpi, Dpi);
            {
                TMyGraphics g(&seite);
                Einrichten(g);
                k->PaintKalenderType(g, {0, 0, float(Breite), float(Hoehe)});
            }
            const TZellInfos& zellen = k->ZellInfos();
            if (zellen.Count() == 0)
                fehler << fall + QStringLiteral(": keine Tageszelle");
            std::vector<TText> texte;
            for (int z = 0; z < zellen.Count(); ++z) {
                const TRect& rect = zellen.Rect(z);
                const TGPRectF zelle{float(rect.Left), float(rect.Top), float(rect.Right - rect.Left),
                                     float(rect.Bottom - rect.Top)};
                for (const TTagInhalt inhalt : {tiDatum, tiKalWoche}) {
                    // The year overview's reduced cells show the day alone.
                    if (!k->TagInhaltInfos().Items(inhalt).Anzeigen() || (inhalt != tiDatum && typ == ktMonateBlock1))
                        continue;
                    TText text = UngeschnittenerText(*k, inhalt, zelle, zellen.Datum(z));
                    if (text.Tinte.Leer())
                        continue;
                    // One pixel of slack for the cell's rounded rectangle.
                    if (text.Tinte.L < int(zelle.X * Pixel) - 1 || text.Tinte.T < int(zelle.Y * Pixel) - 1 ||
                        text.Tinte.R > int((zelle.X + zelle.Width) * Pixel) + 1 ||
                        text.Tinte.B > int((zelle.Y + zelle.Height) * Pixel) + 1)
                        fehler << fall + QStringLiteral(": %1 reicht über die Zelle").arg(text.Name);
                    if (!Vollstaendig(seite, text.Tinte))
                        fehler << fall + QStringLiteral(": %1 abgeschnitten").arg(text.Name);
                    texte.push_back(std::move(text));
                }
            }
            for (size_t a = 0; a < texte.size(); ++a)
                for (size_t b = a + 1; b < texte.size(); ++b)
                    if (texte[a].Tinte.Schneidet(texte[b].Tinte))
                        fehler << fall + QStringLiteral(": %1 und %2 überdecken sich").arg(texte[a].Name, texte[b].Name);
        }
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler\n" << fehler.mid(0, 40).join(u'\n').toStdString();
}
