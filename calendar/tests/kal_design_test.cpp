#include "calendar/tests/kal_mal_hilfen.h"

#include "calendar/color_scheme.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

ARGB MonatsFarbe(int Monat) { return Farbschema::StandardMonatsFarben[size_t(Monat - 1)]; }

// A design calendar of the figure with its defaults, the document's colour
// scheme switched on by them.
std::unique_ptr<TFeldKalender> Design(TDesignarten Art)
{
    auto k = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    k->SetKalenderType(ktDesign);
    k->SetDesignart(Art);
    k->StandardWerte();
    return k;
}

bool Dunkel(ARGB Farbe) { return ((Farbe >> 16) & 0xFF) < 0x80 && ((Farbe >> 8) & 0xFF) < 0x80 && (Farbe & 0xFF) < 0x80; }

bool HatPixel(const TGemalt& Bild, int X, int Y, int W, int H, bool (*Test)(ARGB))
{
    for (int y = Y; y < Y + H; ++y)
        for (int x = X; x < X + W; ++x)
            if (Test(Bild.Pixel(x, y)))
                return true;
    return false;
}

TEST(KalDesign, RowsAndColumnsTakeTheNarrowerSide)
{
    struct TFall {
        int W, H;
        float C;
        int X0, Y0;
    };
    // More than three times as wide as high: sized by the height, centred
    // across; otherwise sized by the width, centred downwards.
    const TFall faelle[] = {{3200, 1000, 485, 120, 10}, {2950, 1000, 480, 10, 15}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.W);
        TMalUmgebung umgebung(6, 2025);
        auto k = Design(daAnordnung_2x6);
        const TGemalt bild(*k, f.W + 2 * Rand, f.H + 2 * Rand);
        const int schritt = int(f.C) + 10;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 6; ++j) {
                const int x = Rand + f.X0 + schritt * j;
                const int y = Rand + f.Y0 + schritt * i;
                EXPECT_EQ(bild.Pixel(x + 5, y + 5), MonatsFarbe(6 * i + j + 1)) << i << "," << j;
                EXPECT_EQ(bild.Pixel(x + int(f.C) - 5, y + 5), MonatsFarbe(6 * i + j + 1)) << i << "," << j;
                // The gap after the square and before the figure.
                EXPECT_EQ(bild.Pixel(x + int(f.C) + 5, y + 5), Weiss) << i << "," << j;
                EXPECT_EQ(bild.Pixel(x - 5, y + 5), Weiss) << i << "," << j;
            }
    }
}

TEST(KalDesign, FourByFourWithTheYearInTheMiddle)
{
    TMalUmgebung umgebung(3, 2025);
    auto k = Design(daBlock_4x4);
    k->SetDK4x4JahrPos(d4jpMitte);
    const TGemalt bild(*k, 2000 + 2 * Rand, 2000 + 2 * Rand);
    const auto ecke = [&](int I, int J) { return bild.Pixel(Rand + 20 + 495 * J + 4, Rand + 20 + 495 * I + 4); };
    // The digits in reading order on their backgrounds.
    EXPECT_EQ(ecke(1, 1), 0xFF808000u);
    EXPECT_EQ(ecke(1, 2), 0xFFDAA520u);
    EXPECT_EQ(ecke(2, 1), 0xFFDC143Cu);
    EXPECT_EQ(ecke(2, 2), 0xFF8A2BE2u);
    // White digits on them.
    EXPECT_TRUE(bild.HatText(Rand + 20 + 495 + 100, Rand + 20 + 495 + 100, 275, 275, 0xFF808000));
    // The months run around them.
    const int monate[4][4] = {{1, 2, 3, 4}, {5, 0, 0, 6}, {7, 0, 0, 8}, {9, 10, 11, 12}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (monate[i][j] > 0) {
                EXPECT_EQ(ecke(i, j), MonatsFarbe(monate[i][j])) << i << "," << j;
            }
        }
    // Squares of 475 with gaps of 20.
    EXPECT_EQ(bild.Pixel(Rand + 20 + 475 + 5, Rand + 30), Weiss);
    EXPECT_EQ(bild.Pixel(Rand + 20 + 475 - 3, Rand + 30), MonatsFarbe(1));
}

TEST(KalDesign, FiveByFiveDigitsYearAndLetters)
{
    TMalUmgebung umgebung(3, 2025);
    // Free field L at row, column of the figure: A (0, 0), B (0, 2) ...
    const auto feld = [](int L) {
        const int k = 2 * L;
        return std::pair{k / 5, k % 5};
    };
    const int c = (2000 - 40 - 4 * 20) / 5;
    const auto links = [&](int L) { return Rand + 20 + (c + 20) * feld(L).second; };
    const auto oben = [&](int L) { return Rand + 20 + (c + 20) * feld(L).first; };
    const ARGB hintergr[] = {0xFF808000, 0xFFDAA520, 0xFFDC143C, 0xFF8A2BE2};
    {
        auto k = Design(daBlock_5x5);
        k->SetDK5x5JahrPos(d5jpInnen);
        const TGemalt bild(*k, 2000 + 2 * Rand, 2000 + 2 * Rand);
        const int ziffern[] = {3, 4, 8, 9};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bild.Pixel(links(ziffern[i]) + 4, oben(ziffern[i]) + 4), hintergr[i]) << ziffern[i];
        // G keeps its gradient and shows no year.
        EXPECT_NE(bild.Pixel(links(6) + 4, oben(6) + 4), Weiss);
        EXPECT_FALSE(HatPixel(bild, links(6) + 20, oben(6) + 20, c - 40, c - 40, Dunkel));
        // No letters without the names.
        EXPECT_FALSE(HatPixel(bild, links(0) + 20, oben(0) + 20, c - 40, c - 40,
                              [](ARGB f) { return f == 0xFF808080u; }));
    }
    {
        auto k = Design(daBlock_5x5);
        k->SetDK5x5JahrPos(d5jpMitte);
        k->SetDK5x5EmptyNames(true);
        const TGemalt bild(*k, 2000 + 2 * Rand, 2000 + 2 * Rand);
        EXPECT_TRUE(HatPixel(bild, links(6) + 20, oben(6) + 20, c - 40, c - 40, Dunkel));
        for (int l = 0; l < DK5x5Felder; ++l) {
            // No digit squares, and every field carries its hatched letter.
            EXPECT_NE(bild.Pixel(links(l) + 4, oben(l) + 4), hintergr[0]) << l;
            EXPECT_TRUE(HatPixel(bild, links(l) + 20, oben(l) + 20, c - 40, c - 40,
                                 [](ARGB f) { return f == 0xFF808080u; }))
                << l;
        }
    }
}

TEST(KalDesign, DigitWithoutFillsIsAnOutline)
{
    TMalUmgebung umgebung(3, 2025);
    auto k = Design(daBlock_4x4);
    k->SetDK4x4JahrPos(d4jpOben);
    k->DKJahrTextFill(2).SetDoFill(false);
    k->DKJahrHintergr(2).SetDoFill(false);
    k->TextFontInfo().SetColor(0xFFFF0000);
    const TGemalt bild(*k, 2000 + 2 * Rand, 2000 + 2 * Rand);
    // The "0" of 2025 in the second square: a line across its middle meets
    // the outline four times (two strokes, each with two edges), each run
    // about three units wide.
    const int x0 = Rand + 20 + 495;
    const int y = Rand + 20 + 475 / 2;
    std::vector<int> laeufe;
    int lauf = 0;
    for (int x = x0; x < x0 + 475; ++x) {
        const ARGB f = bild.Pixel(x, y);
        const bool rot = ((f >> 16) & 0xFF) > 0xC0 && ((f >> 8) & 0xFF) < 0x60 && (f & 0xFF) < 0x60;
        if (rot) {
            ++lauf;
        } else if (lauf > 0) {
            laeufe.push_back(lauf);
            lauf = 0;
        }
    }
    ASSERT_EQ(laeufe.size(), 4u);
    for (int l : laeufe) {
        EXPECT_GE(l, 2);
        EXPECT_LE(l, 4);
    }
    // The square around the digit stays white.
    EXPECT_EQ(bild.Pixel(x0 + 4, Rand + 24), Weiss);
}

TEST(KalDesign, ClockFromOneToTwelveWithRoundSquares)
{
    // Whatever month is current, the figure shows January to December.
    TMalUmgebung umgebung(6, 2025);
    auto k = Design(daKalenderUhr);
    const TGemalt bild(*k, 2000 + 2 * Rand, 2000 + 2 * Rand);
    const float c = (2000 - 40 - 80) / 5.0f;
    const float r = 2 * c + 40;
    const float px = Rand + 1000;
    const float py = Rand + 1000;
    for (int m = 1; m <= 12; ++m) {
        const double w = m * 30 * std::numbers::pi / 180;
        const float mx = px + r * float(std::sin(w));
        const float my = py - r * float(std::cos(w));
        // Inside the circle but outside the square inscribed in it, only
        // the month's fill; outside the circle, nothing.
        for (int richtung = 0; richtung < 4; ++richtung) {
            const double a = richtung * std::numbers::pi / 2;
            const float d = 0.45f * c;
            EXPECT_EQ(bild.Pixel(int(mx + d * float(std::cos(a))), int(my + d * float(std::sin(a)))),
                      MonatsFarbe(m))
                << m << "," << richtung;
        }
        // The square's corner that points away from the clock's centre.
        const float sx = std::sin(w) >= 0 ? 1.0f : -1.0f;
        const float sy = -std::cos(w) >= 0 ? 1.0f : -1.0f;
        EXPECT_EQ(bild.Pixel(int(mx + sx * 0.47f * c), int(my + sy * 0.47f * c)), Weiss) << m;
        EXPECT_TRUE(bild.HatText(int(mx - 0.3f * c), int(my - 0.3f * c), int(0.6f * c), int(0.6f * c),
                                 MonatsFarbe(m)))
            << m;
    }
    // The year's digits surround the centre.
    EXPECT_EQ(bild.Pixel(int(px - 10 - c + 20), int(py - 10 - c / 2)), 0xFF808000u);
    EXPECT_EQ(bild.Pixel(int(px + 10 + c - 20), int(py + 10 + c / 2)), 0xFF8A2BE2u);
}

TEST(KalDesign, LyingStripesWithTheYearBetween)
{
    TMalUmgebung umgebung(3, 2025);
    auto k = Design(daStreifen6u6);
    k->DK6u6JahrFill().Reset(0xFFFF0000, true);
    const TGemalt bild(*k, 3000 + 2 * Rand, 1000 + 2 * Rand);
    // Height-bound: squares of 245, two rows 735 apart, centred across.
    const int d = 245;
    const int x0 = Rand + 740;
    const int y0 = Rand + 10;
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(bild.Pixel(x0 + (d + 10) * s + 4, y0 + 3 * d * z + 4), MonatsFarbe(6 * z + s + 1)) << z << s;
    // The year fills the band between the rows, in a face found for the
    // unknown family.
    const auto rot = [](ARGB f) { return f == 0xFFFF0000u; };
    EXPECT_TRUE(HatPixel(bild, x0 + d + 10, Rand + 500 - 150, 4 * d + 30, 300, rot));
    EXPECT_FALSE(HatPixel(bild, x0, y0, d, d, rot));
}

TEST(KalDesign, UnfilledYearIsCutOutOfTheObjectsArea)
{
    TMalUmgebung umgebung(3, 2025);
    auto k = Design(daStreifen6u6);
    k->SetDK6u6Vertikal(true);
    k->InnerFill().Reset(0xFF0000FF, true);
    k->InnerFill().SetDoFill(true);
    k->DK6u6JahrFill().SetDoFill(false);
    EXPECT_FALSE(k->BitmapMitFlaeche());
    const TGemalt bild(*k, 1000 + 2 * Rand, 3000 + 2 * Rand);
    // Upright, width-bound: squares of 245 in two columns 735 apart; the
    // year's rectangle between them holds blue around white digits.
    const int d = 245;
    const int mitte = Rand + 500;
    bool blau = false;
    bool weiss = false;
    for (int y = Rand + 1000; y < Rand + 2000; y += 3)
        for (int x = mitte - 150; x < mitte + 150; x += 3) {
            blau = blau || bild.Pixel(x, y) == 0xFF0000FFu;
            weiss = weiss || bild.Pixel(x, y) == Weiss;
        }
    EXPECT_TRUE(blau);
    EXPECT_TRUE(weiss);
    const int y0 = Rand + (3000 - (6 * d + 50)) / 2;
    EXPECT_EQ(bild.Pixel(Rand + 10 + 4, y0 + 4), MonatsFarbe(1));
    EXPECT_EQ(bild.Pixel(Rand + 10 + 3 * d + 4, y0 + 4), MonatsFarbe(7));
    EXPECT_EQ(bild.Pixel(Rand + 10 + 4, y0 + 5 * (d + 10) + 4), MonatsFarbe(6));
}

}  // namespace
