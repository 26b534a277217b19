/*
 * Tests ZeichneSternzeichen, which lays out a list of signs in a rectangle as colour boxes,
 * symbols and texts in lines, separated by a gap, and either paints them or adds their outlines to
 * a path. The fixture measures the separator "--•--", a box width of "mm" and the text height in
 * the test font. Each test rebuilds the expected path from these measures with the same glyph
 * calls and compares it point by point within 1e-3. Pixels are read only to check colours.
 */
#include "calendar_data/sternzeichen_zeichnen.h"

#include "drawing/gp_colors.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_string_format.h"
#include "text/font_info.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// The font colour, opaque blue in ARGB, which the unpathed drawing must use.
constexpr ARGB Blau = 0xFF0000FF;

// A transparent bitmap with a pixel-unit drawing context on it, a 24-point
// font in blue and the measures the zodiac texts lay out with.
class SternzeichenZeichnenTest : public ::testing::Test {
protected:
    // FBitmap, FPainter and G are initialised in declaration order, each on the one before, so the
    // painter draws into the bitmap's image and G draws through the painter.
    SternzeichenZeichnenTest()
        : FBitmap(700, 400), FPainter(&FBitmap.NativeImage()), G(&FPainter, false, true),
          Font(QStringLiteral("Arial"), 24, Blau)
    {
        // The table is set up before any measuring, because the tests read and change the global
        // signs.
        InitSternzeichen();
        TextFont = Font.CreateFont(G);
        // WSep is the gap between neighbouring signs, WBox the width of one colour box and H the
        // height of one line; the expected layouts are built from these three values.
        WSep = G.TextSize(QStringLiteral("--•--"), TextFont.get()).Width;
        WBox = G.TextSize(QStringLiteral("mm"), TextFont.get()).Width;
        H = G.TextSize(QStringLiteral("X"), TextFont.get()).Height;
    }
    ~SternzeichenZeichnenTest() override { DoneSternzeichen(); }

    // Takes szIndex values, which are 1-based, and adds the matching signs from the global table
    // in the given order.
    static TList<TSternzeichen> Liste(std::initializer_list<int> Indizes)
    {
        TList<TSternzeichen> liste;
        for (const int i : Indizes)
            liste.Add(Sternzeichen[i - 1].get());
        return liste;
    }

    ARGB At(float x, float y)
    {
        ARGB c = 0;
        // Float coordinates are truncated to the pixel that contains them.
        FBitmap.GetPixel(int(x), int(y), c);
        return c;
    }

    // The glyph outlines DrawString would leave at the point.
    void AddText(TGPGraphicsPath& Path, const QString& Text, const TGPFont& F, float X, float Y)
    {
        // GenericTypographic and the font's em size are used so that the expected outlines are
        // built the same way for every text in these tests.
        Path.AddString(Text, -1, &F.Family(), F.GetStyle(), G.FontEmSize(F), TGPPointF{X, Y},
                       TGPStringFormat::GenericTypographic());
    }

    float Breite(const QString& Text, const TGPFont& F) { return G.TextSize(Text, &F).Width; }

    TGPBitmap FBitmap;
    QPainter FPainter;
    TMyGraphics G;
    TFontInfo Font;
    std::unique_ptr<TGPFont> TextFont;
    float WSep = 0;
    float WBox = 0;
    float H = 0;
};

std::vector<TGPPointF> Punkte(const TGPGraphicsPath& Path)
{
    // Sized from GetPointCount, so GetPathPoints fills every point of the path.
    std::vector<TGPPointF> p(size_t(Path.GetPointCount()));
    Path.GetPathPoints(p.data(), int(p.size()));
    return p;
}

void ErwartePfad(const TGPGraphicsPath& Ist, const TGPGraphicsPath& Soll)
{
    const std::vector<TGPPointF> ist = Punkte(Ist);
    const std::vector<TGPPointF> soll = Punkte(Soll);
    // ASSERT stops the check on a size mismatch, so the loop never indexes past either vector; an
    // empty path fails, so two empty paths cannot pass.
    ASSERT_EQ(ist.size(), soll.size());
    ASSERT_FALSE(ist.empty());
    for (size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(ist[i].X, soll[i].X, 1e-3) << i;
        EXPECT_NEAR(ist[i].Y, soll[i].Y, 1e-3) << i;
    }
}

TEST_F(SternzeichenZeichnenTest, ColourBoxesFillLinesAndAlign)
{
    // Four signs in red, green, blue and yellow; the blue one not shown,
    // which leaves its box as it is.
    const TColor farben[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    for (int i = 0; i < 4; ++i)
        Sternzeichen[i]->szFuellFarbe = farben[i];
    Sternzeichen[2]->szAnzeigen = false;

    // HAus and VAus pick 0 for start, 1 for centre and 2 for end, as the offsets computed below
    // show.
    struct Fall {
        float Breite;   // of the rectangle, in box widths and separators
        int Spalten;    // signs per line
        int HAus, VAus;
    };
    // Two boxes and one gap. Adding WBox / 2 fits two per line but not three, which needs zwei +
    // WSep + WBox exactly.
    const float zwei = 2 * WBox + WSep;
    const Fall faelle[] = {
        {zwei + WBox / 2, 2, 0, 0},
        {zwei + WBox / 2, 2, 1, 1},
        {zwei + WBox / 2, 2, 2, 2},
        {zwei + WSep + WBox, 3, 0, 2},
        // Too narrow for a single box: each stands alone, centred over.
        {WBox / 2, 1, 1, 0},
    };
    for (const Fall& f : faelle) {
        FBitmap.NativeImage().fill(Qt::transparent);
        const TGPRectF rect{20, 10, f.Breite, 6 * H};
        TGPGraphicsPath pfad;
        ZeichneSternzeichen(G, Font, rect, Liste({1, 2, 3, 4}), true, false, false, false, false, true, false, f.HAus,
                            f.VAus, &pfad);

        // Ceiling division: four signs at three per line give two lines, the second holding one
        // sign.
        const int zeilen = (4 + f.Spalten - 1) / f.Spalten;
        const float frei = rect.Height - zeilen * H;
        // The free height below the lines is split by VAus: none above, half above, or all of it
        // above.
        const float dy = f.VAus == 0 ? 0 : f.VAus == 1 ? frei / 2 : frei;
        TGPGraphicsPath soll;
        for (int k = 0; k < 4; ++k) {
            const int zeile = k / f.Spalten;
            const int spalte = k % f.Spalten;
            // Each line is aligned on its own width. At one per line in a width of WBox / 2, dx is
            // (WBox / 2 - WBox) / 2 = -WBox / 4, so the box sticks out equally on both sides.
            const int inZeile = std::min(f.Spalten, 4 - zeile * f.Spalten);
            const float belegt = inZeile * WBox + (inZeile - 1) * WSep;
            const float dx = f.HAus == 0 ? 0 : f.HAus == 1 ? (f.Breite - belegt) / 2 : f.Breite - belegt;
            const float x = rect.X + spalte * (WBox + WSep) + dx;
            const float y = rect.Y + zeile * H + dy;
            // The filled box is inset by a sixth of WBox at each side and a quarter of H at top
            // and bottom; with WBox 30 and H 28 it covers 5 to 25 across and 7 to 21 down.
            soll.AddRectangle(TGPRectF{x + WBox / 6, y + H / 4, WBox - 2 * WBox / 6, H / 2});
            // A box that is centred over may start left of the bitmap, where its pixels cannot be
            // read.
            if (x > 0) {
                EXPECT_EQ(At(x + WBox / 2, y + H / 2), ColorToARGB(farben[k])) << k << " " << f.Spalten;
                // WBox / 12 lies in the side inset and H / 8 in the top inset, both outside the
                // filled part.
                EXPECT_EQ(ColorAlpha(At(x + WBox / 12, y + H / 2)), 0) << k;
                EXPECT_EQ(ColorAlpha(At(x + WBox / 2, y + H / 8)), 0) << k;
            }
        }
        ErwartePfad(pfad, soll);
    }
}

TEST_F(SternzeichenZeichnenTest, TextsAndSeparators)
{
    Sternzeichen[4]->szBezeichnung = QStringLiteral("Taurus");
    struct Fall {
        bool MitName, MitDatum, MitTrenner, MitMonat, Nullen;
        const char* Widder;
        const char* Stier;
    };
    // Stier shows its changed label "Taurus". Without the month only the days remain, and with
    // Nullen the months are padded to two digits.
    const Fall faelle[] = {
        {true, true, true, true, false, "Widder (21.3. - 20.4.)  •  ", "Taurus (21.4. - 20.5.)"},
        {true, false, false, true, false, "Widder", "Taurus"},
        {false, true, true, false, false, "(21. - 20.)  •  ", "(21. - 20.)"},
        {false, true, false, true, true, "(21.03. - 20.04.)", "(21.04. - 20.05.)"},
    };
    for (const Fall& f : faelle) {
        const QString widder = QString::fromUtf8(f.Widder);
        const QString stier = QString::fromUtf8(f.Stier);
        const TGPRectF rect{15, 25, 650, 300};
        TGPGraphicsPath pfad;
        ZeichneSternzeichen(G, Font, rect, Liste({4, 5}), false, false, f.MitName, f.MitDatum, f.MitTrenner,
                            f.MitMonat, f.Nullen, 0, 0, &pfad);

        // The separator is not part of the measured width.
        const QString ohneTrenner = f.MitTrenner ? widder.left(widder.size() - 5) : widder;
        TGPGraphicsPath soll;
        AddText(soll, widder, *TextFont, rect.X, rect.Y);
        AddText(soll, stier, *TextFont, rect.X + Breite(ohneTrenner, *TextFont) + WSep, rect.Y);
        ErwartePfad(pfad, soll);
    }

    // Without a path the signs are drawn all the same, in the font's colour.
    FBitmap.NativeImage().fill(Qt::transparent);
    ZeichneSternzeichen(G, Font, TGPRectF{15, 25, 650, 300}, Liste({4}), false, false, true, false, false, true,
                        false, 0, 0, nullptr);
    int blau = 0;
    for (int x = 15; x < 15 + int(Breite(QStringLiteral("Widder"), *TextFont)); ++x)
        for (int y = 25; y < 25 + int(H); ++y)
            blau += At(float(x), float(y)) == Blau;
    // Only pixels exactly the font colour are counted; more than 20 of them in the text area shows
    // the text is painted in that colour despite antialiased edges.
    EXPECT_GT(blau, 20);
}

TEST_F(SternzeichenZeichnenTest, SymbolsComeFromTheFreeSymbolFont)
{
    // Widder is "^" and Steinbock "g" of the stored symbols: the zodiac
    // signs U+2648 and U+2651. A sign without a symbol character keeps its
    // blank and name.
    SZSymbole = QStringLiteral("ghi^");
    // Same size as the text font, so the expected symbol outlines and widths match the drawn ones.
    const auto symbolFont = G.CreateFont(QStringLiteral("DejaVu Sans"), 24, TFontStyles());
    const QString widder(QChar(char16_t(0x2648)));
    const QString steinbock(QChar(char16_t(0x2651)));
    const TGPRectF rect{10, 10, 1000, 300};
    TGPGraphicsPath pfad;
    ZeichneSternzeichen(G, Font, rect, Liste({4, 1, 5}), false, true, true, false, false, true, false, 0, 0, &pfad);

    TGPGraphicsPath soll;
    float x = rect.X;
    // Each sign adds its symbol if it has one, then its name with a leading space, then the gap
    // WSep. Stier's index 5 is beyond the four stored symbols, so it gets no symbol.
    for (const auto& [symbol, name] : {std::pair{widder, QStringLiteral(" Widder")},
                                       std::pair{steinbock, QStringLiteral(" Steinbock")},
                                       std::pair{QString(), QStringLiteral(" Stier")}}) {
        if (!symbol.isEmpty()) {
            AddText(soll, symbol, *symbolFont, x, rect.Y);
            x += Breite(symbol, *symbolFont);
        }
        AddText(soll, name, *TextFont, x, rect.Y);
        x += Breite(name, *TextFont) + WSep;
    }
    ErwartePfad(pfad, soll);
}

}  // namespace
