/*
 * Draws a list of zodiac signs into a rectangle; each sign can show a colour box, its symbol, and
 * a text made of its shown name and date range. The list is laid out first. A sign that no longer
 * fits the width starts a new line, and each finished line is shifted for the horizontal
 * alignment. The whole block is then shifted for the vertical alignment and drawn. When a path is
 * passed, every box and text drawn is also added to it.
 */
#include "calendar_data/sternzeichen_zeichnen.h"

#include "calendar_data/datum_texte.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "text/font_info.h"

#include <map>
#include <vector>

namespace {

// One sign as laid out: what it shows and where it starts.
struct TZeichenText {
    const TSternzeichen* Zeichen = nullptr;
    TSternzeichenSymbol Symbol;
    // Owned by TSymbolFonts; null when the sign has no symbol character, in which case
    // SymbolBreite stays 0.
    const TGPFont* SymbolFont = nullptr;
    float SymbolBreite = 0;
    QString Text;
    // Already includes its line's horizontal shift; the vertical shift is added only when drawing.
    TGPPointF Pos;
};

// The symbol fonts at the text font's size and style, one per family.
class TSymbolFonts {
public:
    TSymbolFonts(TMyGraphics& Graphics, const TFontInfo& FontInfo) : FGraphics(Graphics), FFontInfo(FontInfo) {}

    // Each family's font is created once, on first use. Map nodes do not move, so the returned
    // pointers stay valid as long as this object.
    const TGPFont* Font(const QString& Name)
    {
        std::unique_ptr<TGPFont>& font = FFonts[Name];
        if (!font)
            font = FGraphics.CreateFont(Name, FFontInfo.Size(), FFontInfo.Style());
        return font.get();
    }

private:
    TMyGraphics& FGraphics;
    const TFontInfo& FFontInfo;
    std::map<QString, std::unique_ptr<TGPFont>> FFonts;
};

// The shift of a line or block by its free space for an alignment.
float Verschiebung(int Ausrichtung, float Frei)
{
    // 1 centres and 2 moves to the end; any other value keeps the start. For example, 40 free
    // units centred give 20, and negative free space shifts the other way.
    if (Ausrichtung == 1)
        return Frei / 2;
    if (Ausrichtung == 2)
        return Frei;
    return 0;
}

QString ZeichenText(const TSternzeichen& Zeichen, bool MitSymbol, bool MitName, bool MitDatum, bool MitMonat,
                    bool Nullen)
{
    QString text = MitName ? Zeichen.szBezeichnung : QString();
    if (MitDatum) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QStringLiteral("(%1 - %2)")
                    .arg(TagMonatText(Zeichen.szVonTag, Zeichen.szVonMonat, MitMonat, Nullen),
                         TagMonatText(Zeichen.szBisTag, Zeichen.szBisMonat, MitMonat, Nullen));
    }
    // The leading space keeps the text off the symbol drawn before it; it is added even when the
    // text would otherwise be empty.
    if (MitSymbol)
        text.prepend(QLatin1Char(' '));
    return text;
}

void Schreibe(TMyGraphics& Graphics, const QString& Text, const TGPFont& Font, const TGPBrush& Brush,
              const TGPPointF& At, TGPGraphicsPath* Pfad)
{
    const TGPStringFormat* format = TGPStringFormat::GenericTypographic();
    Graphics.DrawString(Text, -1, &Font, At, format, &Brush);
    if (Pfad)
        Pfad->AddString(Text, -1, &Font.Family(), Font.GetStyle(), Graphics.FontEmSize(Font), At, format);
}

}  // namespace

void ZeichneSternzeichen(TMyGraphics& Graphics, const TFontInfo& FontInfo, const TGPRectF& Rect,
                         const TList<TSternzeichen>& Liste, bool MitFarbe, bool MitSymbol, bool MitName, bool MitDatum,
                         bool MitTrenner, bool MitMonat, bool Nullen, int HAusrichtung, int VAusrichtung,
                         TGPGraphicsPath* Pfad)
{
    const std::unique_ptr<TGPFont> font = FontInfo.CreateFont(Graphics);
    TSymbolFonts symbolFonts(Graphics, FontInfo);
    // wSep is the gap between signs on a line, wBox the room reserved for the colour box, and h
    // the height of every line.
    const float wSep = Graphics.TextSize(QStringLiteral("--•--"), font.get()).Width;
    const float wBox = Graphics.TextSize(QStringLiteral("mm"), font.get()).Width;
    const float h = Graphics.TextSize(QStringLiteral("X"), font.get()).Height;

    std::vector<TZeichenText> zeichen;
    float x = 0;
    float y = 0;
    size_t zeilenAnfang = 0;
    // Shifts the signs of the current line, from zeilenAnfang on, by the alignment of the room it
    // leaves; x is the line's used width.
    const auto schliesseZeile = [&] {
        const float dx = Verschiebung(HAusrichtung, Rect.Width - x);
        for (size_t k = zeilenAnfang; k < zeichen.size(); ++k)
            zeichen[k].Pos.X += dx;
        zeilenAnfang = zeichen.size();
    };

    for (const TSternzeichen* s : Liste) {
        TZeichenText z;
        z.Zeichen = s;
        z.Text = ZeichenText(*s, MitSymbol, MitName, MitDatum, MitMonat, Nullen);
        if (MitSymbol) {
            z.Symbol = SternzeichenSymbol(*s);
            if (!z.Symbol.Text.isEmpty()) {
                z.SymbolFont = symbolFonts.Font(z.Symbol.Font);
                z.SymbolBreite = Graphics.TextSize(z.Symbol.Text, z.SymbolFont).Width;
            }
        }
        // Counts symbol, text and box, but not the separator that may be appended later.
        const float breite = z.SymbolBreite + (z.Text.isEmpty() ? 0 : Graphics.TextSize(z.Text, font.get()).Width)
            + (MitFarbe ? wBox : 0);
        // The first sign of a line is placed even when it is wider than Rect, so a line is never
        // empty.
        if (x <= 0 || x + breite <= Rect.Width) {
            if (x > 0) {
                x += wSep;
                // The separator is appended to the previous sign's text after that sign's width
                // was measured; wSep reserves its room.
                if (MitTrenner)
                    zeichen.back().Text += QStringLiteral("  •  ");
            }
        } else {
            schliesseZeile();
            y += h;
            x = 0;
        }
        z.Pos = {Rect.X + x, Rect.Y + y};
        x += breite;
        zeichen.push_back(std::move(z));
    }
    schliesseZeile();
    // The block's height is the number of lines times h.
    const float dy = Verschiebung(VAusrichtung, Rect.Height - (y + h));

    const TGPSolidBrush brush(FontInfo.Color());
    for (const TZeichenText& z : zeichen) {
        TGPPointF at{z.Pos.X, z.Pos.Y + dy};
        if (MitFarbe) {
            // The box is inset by a sixth of wBox on each side and by a quarter of h above and
            // below; for wBox 12 and h 16 this gives an 8 by 8 box at (+2, +4).
            const TGPRectF box{at.X + wBox / 6, at.Y + h / 4, wBox - 2 * wBox / 6, h / 2};
            FuelleSternzeichenRect(Graphics, box, *z.Zeichen);
            if (Pfad)
                Pfad->AddRectangle(box);
            at.X += wBox;
        }
        if (MitSymbol) {
            if (z.SymbolFont)
                Schreibe(Graphics, z.Symbol.Text, *z.SymbolFont, brush, at, Pfad);
            // Advances by 0 when there is no symbol character, since SymbolBreite was never set.
            at.X += z.SymbolBreite;
        }
        if (!z.Text.isEmpty())
            Schreibe(Graphics, z.Text, *font, brush, at, Pfad);
    }
}
