/*
 * Tests of the barcode layouts and painters: EAN digit parsing and check digits, EAN geometry and
 * the German error texts, refused characters and check values of Code 128 and Code 39, then whole
 * symbols compared with libzint's module rows and with what zbar reads back from the picture.
 * Layouts are checked through the bars, values, digits and result rectangle of TBarcodeLayout;
 * drawings are rendered with a black brush into a bitmap and sampled along one row.
 */
#include "objects/barcode_stuff.h"

#include "decoration/tests/render_probe.h"
#include "drawing/gp_font_info.h"
#include "objects/tests/barcode_probe.h"
#include "platform/gdiplus/gp_brush.h"

#include <zint.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using TDraw = std::function<void(TMyGraphics&, const TGPBrush*, const TGPFontInfo&)>;

// The drawer's picture, black bars without smoothing, W × H pixels.
std::unique_ptr<TGPBitmap> Drawn(int W, int H, const TDraw& Draw)
{
    // Smoothing is off so bar edges fall on whole pixels and every sample is plainly dark or
    // light.
    return Render(W, H, [&](TMyGraphics& g) {
        g.SetSmoothingMode(SmoothingModeNone);
        TGPSolidBrush brush(0xFF000000);
        TGPFontInfo font(QStringLiteral("Arial"), 10, 0xFF000000);
        Draw(g, &brush, font);
    });
}

// The modules a layout's bars cover from X0 on.
std::vector<bool> LayoutModules(const TBarcodeLayout& Layout, float X0, int Count)
{
    std::vector<bool> modules(size_t(Count), false);
    for (const TGPRectF& bar : Layout.Bars) {
        // Each bar becomes a span of whole modules by rounding: with X0 40 and Module 4, a bar at
        // X 52 that is 8 wide sets modules 3 and 4; modules outside 0 .. Count-1 are dropped.
        const int first = int(std::lround((bar.X - X0) / Layout.Module));
        const int n = int(std::lround(bar.Width / Layout.Module));
        for (int i = first; i < first + n; ++i)
            if (i >= 0 && i < Count)
                modules[size_t(i)] = true;
    }
    return modules;
}

// Narrow (false) or wide (true) of every element.
std::vector<bool> Elements(const std::vector<bool>& Modules)
{
    std::vector<bool> wide;
    // Any run longer than one module counts as wide, so wide elements of 2 and of 3 modules
    // compare equal.
    for (int run : Runs(Modules))
        wide.push_back(run > 1);
    return wide;
}

TEST(BarcodeSymbolsTest, EANDigitsAndCheckDigit)
{
    // 400638133393 gets the check digit 1, and the EAN-8 stem 9638507 gets 4.
    EXPECT_EQ(EANCheckDigit(QStringLiteral("400638133393")), 1);
    EXPECT_EQ(EANCheckDigit(QStringLiteral("9638507")), 4);
    struct TCase {
        const char* Text;
        int N;
        bool Valid;
        const char* Digits;
    };
    // A final "?" is replaced by the computed check digit; a wrong check digit, a digit too few or
    // too many, a letter or an empty text all fail, and the digits are compared only when parsing
    // succeeds.
    const TCase cases[] = {
        {"4006381333931", 13, true, "4006381333931"}, {"400638133393?", 13, true, "4006381333931"},
        {"4006381333932", 13, false, ""},             {"400638133393", 13, false, ""},
        {"40063813339311", 13, false, ""},            {"40063813a3931", 13, false, ""},
        {"9638507?", 8, true, "96385074"},            {"96385074", 8, true, "96385074"},
        {"", 8, false, ""},
    };
    for (const TCase& c : cases) {
        QString digits;
        EXPECT_EQ(ParseEANDigits(QString::fromLatin1(c.Text), c.N, digits), c.Valid) << c.Text;
        if (c.Valid) {
            EXPECT_EQ(digits, QString::fromLatin1(c.Digits));
        }
    }
}

TEST(BarcodeSymbolsTest, EANGeometryAndMessages)
{
    const QString code = QStringLiteral("4006381333931");
    // 298.2 is refused naming a least width of 29,8 mm while 298.3 passes below; 745.9 is refused
    // naming 74,6 mm while 745.8 passes.
    EXPECT_EQ(LayoutEAN13(TGPRectF(0, 0, 298.2f, 200), code).Error,
              QStringLiteral("Feld zu klein\n\rMind. Breite: 29,8 mm"));
    EXPECT_EQ(LayoutEAN13(TGPRectF(0, 0, 745.9f, 200), code).Error,
              QStringLiteral("Feld zu groß\n\rMax. Breite: 74,6 mm"));
    EXPECT_EQ(LayoutEAN8(TGPRectF(0, 0, 213.7f, 200), QStringLiteral("96385074")).Error,
              QStringLiteral("Feld zu klein\n\rMind. Breite: 21,4 mm"));
    // A wrong check digit and an empty text both give "Falscher Code" with the text quoted.
    EXPECT_EQ(LayoutEAN13(TGPRectF(0, 0, 400, 200), QStringLiteral("4006381333932")).Error,
              QStringLiteral("Falscher Code:\n\r\"4006381333932\""));
    EXPECT_EQ(LayoutEAN13(TGPRectF(0, 0, 400, 200), QString()).Error, QStringLiteral("Falscher Code:\n\r\"\""));

    const TBarcodeLayout least = LayoutEAN13(TGPRectF(0, 0, 298.3f, 200), code);
    EXPECT_TRUE(least.Error.isEmpty());
    EXPECT_FALSE(least.Bars.empty());

    struct TCase {
        float Width;
        float QuietLeft;
        float QuietRight;
        float Module;
    };
    // 95 modules sit between a left quiet zone of 11 modules and a right one of 7: at 372.9,
    // (372.9 − 36.3 − 23.1) / 95 = 3.3; at 745.8 the module is 6.6 and the zones double to 72.6
    // and 46.2. At 300 the module drops below 3.3 while the zones keep 36.3 and 23.1.
    const TCase cases[] = {
        {745.8f, 72.6f, 46.2f, 6.6f}, {372.9f, 36.3f, 23.1f, 3.3f}, {300, 36.3f, 23.1f, (300 - 59.4f) / 95}};
    for (const TCase& c : cases) {
        const TBarcodeLayout l = LayoutEAN13(TGPRectF(0, 0, c.Width, 1000), code);
        EXPECT_NEAR(l.QuietLeft, c.QuietLeft, 1e-3) << c.Width;
        EXPECT_NEAR(l.QuietRight, c.QuietRight, 1e-3) << c.Width;
        EXPECT_NEAR(l.Module, c.Module, 1e-4) << c.Width;
        EXPECT_NEAR(l.Bars.front().X, c.QuietLeft, 1e-3);
    }
    // Guard bars 5 modules longer than data bars; digits below the data
    // bars, the first one left of the bars.
    const TBarcodeLayout l = LayoutEAN13(TGPRectF(10, 20, 372.9f, 1000), code);
    // The symbol is at most 259.1 high and centred in the 1000-high field, so its top is 20 +
    // (1000 − 259.1) / 2 = 390.45.
    const float m = std::min(1000.0f, 259.1f);
    const float top = 20 + (1000 - m) / 2;
    EXPECT_NEAR(l.Bars.front().Y, top, 1e-3);
    // Bars.front() is a guard bar, 5 modules short of the symbol's height, and Bars[2] the first
    // data bar, 10 modules short; the 33 below is those 10 modules of 3.3.
    EXPECT_NEAR(l.Bars.front().Height, m - 5 * 3.3f, 1e-3);
    EXPECT_NEAR(l.Bars[2].Height, m - 10 * 3.3f, 1e-3);
    ASSERT_EQ(l.Digits.size(), 13u);
    EXPECT_EQ(l.Digits[0].Alignment, StringAlignmentNear);
    EXPECT_NEAR(l.Digits[0].Rect.X, 10, 1e-3);
    EXPECT_EQ(l.Digits[1].Text, QStringLiteral("0"));
    // The second digit starts after the quiet zone and the 3-module start guard; the eighth also
    // after six digits of 7 modules (42) and the 5-module centre guard.
    EXPECT_NEAR(l.Digits[1].Rect.X, 10 + 36.3f + 3 * 3.3f, 1e-3);
    EXPECT_NEAR(l.Digits[1].Rect.Y, top + m - 33, 1e-3);
    EXPECT_NEAR(l.Digits[7].Rect.X, 10 + 36.3f + (3 + 42 + 5) * 3.3f, 1e-3);
}

TEST(BarcodeSymbolsTest, OffendingCharactersAndValues)
{
    const TGPRectF r(0, 0, 500, 100);
    const QString spaceText = QStringLiteral("Leerzeichen sind bei\n\rGS1-128 nicht erlaubt!\n\r");
    // Plain 2 of 5 takes digits only and names the first bad character; with the flag set, a space
    // gets its own message instead.
    EXPECT_EQ(Layout2of5(r, QStringLiteral("12A"), false).Error, QStringLiteral("Falsches Zeichen (A) in:\n\r\"12A\""));
    EXPECT_EQ(Layout2of5(r, QStringLiteral("1 2"), true).Error, spaceText + QStringLiteral("\"1 2\""));
    EXPECT_EQ(LayoutCode128(r, QStringLiteral("a\tb"), false).Error,
              QStringLiteral("Falsches Zeichen (\t) in:\n\r\"a\tb\""));
    EXPECT_EQ(LayoutCode128(r, QStringLiteral("ü"), false).Error, QStringLiteral("Falsches Zeichen (ü) in:\n\r\"ü\""));
    EXPECT_EQ(LayoutCode128(r, QStringLiteral("12 4"), true).Error, spaceText + QStringLiteral("\"12 4\""));
    // Of a pair, the first when it is no digit, else its partner.
    EXPECT_EQ(LayoutCode128(r, QStringLiteral("1a"), true).Error, QStringLiteral("Falsches Zeichen (a) in:\n\r\"1a\""));
    EXPECT_EQ(LayoutCode128(r, QStringLiteral("b1"), true).Error, QStringLiteral("Falsches Zeichen (b) in:\n\r\"b1\""));
    QString ctrl = QStringLiteral("A\x01");
    // Code 39 without Full ASCII refuses control characters and the star; with Full ASCII, DEL is
    // still refused.
    EXPECT_EQ(LayoutCode39(r, ctrl, false, false).Error, QStringLiteral("Falsches Zeichen (\x01) in:\n\r\"A\x01\""));
    QString star = QStringLiteral("A*");
    EXPECT_FALSE(LayoutCode39(r, star, false, false).Error.isEmpty());
    QString del = QStringLiteral("a\x7F");
    EXPECT_EQ(LayoutCode39(r, del, true, false).Error, QStringLiteral("Falsches Zeichen (\x7F) in:\n\r\"a\x7F\""));

    // Code 128: check values and the bars' rectangle inside the quiet zones.
    const TBarcodeLayout b = LayoutCode128(TGPRectF(5, 7, 264, 50), QStringLiteral("A"), false);
    // For "A" in set B: start 104, value 33, check (104 + 33) % 103 = 34. 264 wide at module 4
    // leaves 10 quiet modules (40) each side and 46 modules of bars, start, "A" and check of 11
    // each plus a 13-module stop, so Result starts at 5 + 40 and is 184 wide.
    EXPECT_EQ(b.Values, (std::vector<int>{104, 33, 34}));
    EXPECT_FLOAT_EQ(b.Module, 4);
    EXPECT_FLOAT_EQ(b.Result.X, 45);
    EXPECT_FLOAT_EQ(b.Result.Width, 184);
    EXPECT_FLOAT_EQ(b.Result.Y, 7);
    EXPECT_FLOAT_EQ(b.Result.Height, 50);
    // "12345" in set C is padded to 012345: start 105, pairs 1, 23, 45, and check (105 + 1·1 +
    // 23·2 + 45·3) % 103 = 287 % 103 = 81.
    const TBarcodeLayout c = LayoutCode128(r, QStringLiteral("12345"), true);
    EXPECT_EQ(c.Values, (std::vector<int>{105, 1, 23, 45, (105 + 1 + 46 + 135) % 103}));

    // Code 39: start and stop only for no text; capitals and a forced
    // check character end up in the caller's text.
    QString empty;
    // With no text only start and stop remain, 15 modules each with a one-module gap between: 31
    // modules in 310 give module 10.
    EXPECT_FLOAT_EQ(LayoutCode39(TGPRectF(0, 0, 310, 10), empty, false, false).Module, 10);
    QString abc = QStringLiteral("abc?");
    const TBarcodeLayout l = LayoutCode39(r, abc, false, false);
    EXPECT_EQ(abc, QStringLiteral("ABCX"));
    // 43 is start and stop, A to C are 10 to 12, and "?" became the check character (10 + 11 + 12)
    // % 43 = 33, which is X.
    EXPECT_EQ(l.Values, (std::vector<int>{43, 10, 11, 12, 33, 43}));
    QString plain = QStringLiteral("abc");
    LayoutCode39(r, plain, false, false);
    EXPECT_EQ(plain, QStringLiteral("ABC"));
    QString full = QStringLiteral("a?");
    // Full ASCII leaves lower case and "?" as typed.
    LayoutCode39(r, full, true, false);
    EXPECT_EQ(full, QStringLiteral("a?"));
    // The other kinds give their rectangle back unchanged.
    EXPECT_FLOAT_EQ(Layout2of5(TGPRectF(3, 4, 100, 50), QStringLiteral("12"), false).Result.X, 3);
}

TEST(BarcodeSymbolsTest, DrawnModulesMatchLibzint)
{
    struct TCase {
        const char* Name;
        int Width;
        float X0;
        float Module;
        int Count;
        TDraw Draw;
        int Symbology;
        QByteArray Data;
    };
    // Makes a drawer for one text, so both EAN-13 cases share the same field.
    auto ean13 = [](const char* text) {
        return [text](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
            DrawEAN13(g, b, f, TGPRectF(0, 0, 678, 500), QString::fromLatin1(text));
        };
    };
    // Each field is the symbol's exact width: EAN-13 at module 6 is 11 quiet modules (66), 95
    // modules (570) and 7 more (42), 678 in all, so sampling starts at X0 66; EAN-8 is 42 + 402 +
    // 42 = 486. Odd-length interleaved and set C input is compared with libzint's text padded by a
    // leading 0.
    const TCase cases[] = {
        {"EAN-13 ?", 700, 66, 6, 95, ean13("400638133393?"), BARCODE_EANX, "400638133393"},
        {"EAN-13", 700, 66, 6, 95, ean13("4006381333931"), BARCODE_EANX, "4006381333931"},
        {"EAN-8", 500, 42, 6, 67,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             DrawEAN8(g, b, f, TGPRectF(0, 0, 486, 500), QStringLiteral("9638507?"));
         },
         BARCODE_EANX, "9638507"},
        {"industrial", 200, 0, 4, 47,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             Draw2of5(g, b, f, TGPRectF(0, 0, 188, 500), QStringLiteral("12"), false);
         },
         BARCODE_C25IND, "12"},
        {"interleaved", 200, 0, 4, 45,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             Draw2of5(g, b, f, TGPRectF(0, 0, 180, 500), QStringLiteral("123"), true);
         },
         BARCODE_C25INTER, "0123"},
        {"128 B", 300, 40, 4, 46,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             DrawCode128(g, b, f, TGPRectF(0, 0, 264, 500), QStringLiteral("A"), false);
         },
         BARCODE_CODE128B, "A"},
        {"128 C", 400, 40, 4, 68,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             DrawCode128(g, b, f, TGPRectF(0, 0, 352, 500), QStringLiteral("12345"), true);
         },
         BARCODE_CODE128, "012345"},
    };
    for (const TCase& c : cases) {
        // Each picture is sampled along row 100 at module centres and must equal libzint's row;
        // the pixels just outside the symbol must be light.
        const auto bitmap = Drawn(c.Width, 520, c.Draw);
        const std::vector<bool> zint = ZintRow(c.Symbology, c.Data);
        ASSERT_EQ(int(zint.size()), c.Count) << c.Name;
        EXPECT_EQ(SampleModules(*bitmap, c.X0, c.Module, c.Count, 100), zint) << c.Name;
        // Nothing left of the symbol, nothing right of it.
        EXPECT_FALSE(IsDark(PixelAt(*bitmap, int(c.X0) - 1, 100))) << c.Name;
        EXPECT_FALSE(IsDark(PixelAt(*bitmap, int(c.X0 + c.Count * c.Module) + 1, 100))) << c.Name;
    }
}

TEST(BarcodeSymbolsTest, Code39ElementsMatchLibzint)
{
    // libzint draws wide elements 2 modules wide, we 3: narrow and wide
    // are compared element by element. Its Full ASCII keeps "-" and "."
    // as themselves, so Full ASCII goes against its Code 39 of the
    // expanded text.
    struct TCase {
        const char* Text;
        bool FullASCII;
        const char* Zint;
    };
    const TCase cases[] = {{"abc", false, "ABC"}, {"a", true, "+A"}, {"-", true, "/M"}};
    for (const TCase& c : cases) {
        QString text = QString::fromLatin1(c.Text);
        // n counts the text plus start and stop; each character takes 16 modules with its gap,
        // less the last gap, drawn at 2 pixels a module, e.g. "ABC" gives n 5, count 79, width
        // 158.
        const int n = int(std::strlen(c.Zint)) + 2;
        const int count = 16 * n - 1;
        const auto bitmap = Drawn(count * 2 + 10, 100, [&](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
            DrawCode39(g, b, f, TGPRectF(0, 0, float(count * 2), 80), text, c.FullASCII, false);
        });
        const std::vector<bool> zint = ZintRow(BARCODE_CODE39, QByteArray(c.Zint));
        ASSERT_FALSE(zint.empty()) << c.Text;
        const std::vector<bool> ours = SampleModules(*bitmap, 0, 2, count, 40);
        EXPECT_EQ(Elements(ours), Elements(zint)) << c.Text;
    }
}

TEST(BarcodeSymbolsTest, WholeTablesMatchLibzint)
{
    const TGPRectF r(0, 0, 1000, 10);
    // Code 128 set B: every printable character.
    for (char16_t u = 32; u <= 126; ++u) {
        const QString text(QChar{u});
        const TBarcodeLayout l = LayoutCode128(r, text, false);
        EXPECT_EQ(LayoutModules(l, l.Result.X, 46), ZintRow(BARCODE_CODE128B, text.toUtf8())) << char(u);
    }
    // Code 128 set C: every pair of digits.
    for (int v = 0; v < 100; ++v) {
        const QString text = QStringLiteral("%1").arg(v, 2, 10, QChar(u'0'));
        const TBarcodeLayout l = LayoutCode128(r, text, true);
        EXPECT_EQ(LayoutModules(l, l.Result.X, 46), ZintRow(BARCODE_CODE128, text.toUtf8())) << v;
    }
    // Code 39: every character of the alphabet.
    for (QChar ch : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%")) {
        QString text(ch);
        // 47 is start, one character and stop at 16, 16 and 15 modules, so the module is 1 pixel
        // and positions need no scaling.
        const TBarcodeLayout l = LayoutCode39(TGPRectF(0, 0, 47, 10), text, false, false);
        EXPECT_EQ(Elements(LayoutModules(l, 0, 47)), Elements(ZintRow(BARCODE_CODE39, QString(ch).toUtf8())))
            << ch.toLatin1();
    }
    // EAN-13 with every first digit (every parity row) and EAN-8, and
    // 2 of 5 with every digit.
    for (int first = 0; first <= 9; ++first) {
        const QString data = QString::number(first) + QStringLiteral("12345678906");
        // Each first digit selects its own parity row; the "?" lets the layout append the check
        // digit, which libzint works out from the 12 digits itself.
        const TBarcodeLayout l = LayoutEAN13(TGPRectF(0, 0, 372.9f, 300), data + u'?');
        EXPECT_EQ(LayoutModules(l, l.QuietLeft, 95), ZintRow(BARCODE_EANX, data.toUtf8())) << first;
    }
    // 267.3 is 81 modules of 3.3: 67 for the symbol and 7 quiet each side.
    const TBarcodeLayout ean8 = LayoutEAN8(TGPRectF(0, 0, 267.3f, 300), QStringLiteral("0123456?"));
    EXPECT_EQ(LayoutModules(ean8, ean8.QuietLeft, 67), ZintRow(BARCODE_EANX, "0123456"));
    const QString digits = QStringLiteral("0123456789");
    const TBarcodeLayout ind = Layout2of5(TGPRectF(0, 0, 159, 10), digits, false);
    EXPECT_EQ(LayoutModules(ind, 0, 159), ZintRow(BARCODE_C25IND, digits.toUtf8()));
    // 2 of 5 starts at the field's left edge: ten interleaved digits take 99 modules, 4 start,
    // five pairs of 18 and 5 stop, one pixel each.
    const TBarcodeLayout inter = Layout2of5(TGPRectF(0, 0, 99, 10), digits, true);
    EXPECT_EQ(LayoutModules(inter, 0, 99), ZintRow(BARCODE_C25INTER, digits.toUtf8()));
}

TEST(BarcodeSymbolsTest, ZbarReadsTheDrawnSymbols)
{
    struct TCase {
        const char* Name;
        int Width;
        TDraw Draw;
        bool MinLen;
        const char* Expected;
    };
    // One 480 × 120 field at (40, 20) shared by both Code 128 cases.
    static const TGPRectF wide(40, 20, 480, 120);
    const TCase cases[] = {
        {"EAN-13", 600,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             DrawEAN13(g, b, f, TGPRectF(40, 20, 678, 500), QStringLiteral("400638133393?"));
         },
         false, "4006381333931"},
        {"EAN-8", 600,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             DrawEAN8(g, b, f, TGPRectF(40, 20, 486, 500), QStringLiteral("9638507?"));
         },
         false, "96385074"},
        {"interleaved", 600,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             Draw2of5(g, b, f, TGPRectF(40, 20, 180, 120), QStringLiteral("123"), true);
         },
         true, "0123"},
        {"Code 39", 600,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             QString t = QStringLiteral("abc");
             DrawCode39(g, b, f, TGPRectF(40, 20, 316, 120), t, false, false);
         },
         false, "ABC"},
        {"Full ASCII a", 600,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             // Full ASCII "a" is drawn as the pair "+A", and zbar is expected to report that pair
             // as it stands; "-" likewise gives "/M".
             QString t = QStringLiteral("a");
             DrawCode39(g, b, f, TGPRectF(40, 20, 252, 120), t, true, false);
         },
         false, "+A"},
        {"Full ASCII -", 600,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             QString t = QStringLiteral("-");
             DrawCode39(g, b, f, TGPRectF(40, 20, 252, 120), t, true, false);
         },
         false, "/M"},
        {"128 B", 600,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             DrawCode128(g, b, f, wide, QStringLiteral("Hello 123"), false);
         },
         false, "Hello 123"},
        {"128 C", 600,
         [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
             DrawCode128(g, b, f, wide, QStringLiteral("12345"), true);
         },
         false, "012345"},
    };
    for (const TCase& c : cases) {
        // 200 extra pixels leave room for fields reaching past Width, as EAN-13's 40 + 678 does.
        const auto bitmap = Drawn(c.Width + 200, 560, c.Draw);
        EXPECT_TRUE(ZbarDecode(*bitmap, c.MinLen).contains(QString::fromLatin1(c.Expected)))
            << c.Name << ": " << ZbarDecode(*bitmap, c.MinLen).join(u',').toStdString();
    }
}

TEST(BarcodeSymbolsTest, AFailureDrawsTheMessageBoxInsteadOfBars)
{
    const auto bitmap = Drawn(400, 200, [](TMyGraphics& g, const TGPBrush* b, const TGPFontInfo& f) {
        const TGPRectF r(40, 40, 280, 100);
        // 280 is below EAN-13's least width, so the painter gives the field back unchanged; the
        // picture must then hold over 1000 pure red pixels and no pure black one, so the black
        // brush drew no bars.
        EXPECT_FLOAT_EQ(DrawEAN13(g, b, f, r, QStringLiteral("4006381333931")).Width, 280);
    });
    int red = 0;
    int black = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            red += PixelAt(*bitmap, x, y) == 0xFFFF0000;
            black += PixelAt(*bitmap, x, y) == 0xFF000000;
        }
    EXPECT_GT(red, 1000);
    EXPECT_EQ(black, 0);
}

}  // namespace
