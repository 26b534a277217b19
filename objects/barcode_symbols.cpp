/*
 * Turns text into a TBarcodeLayout of bar rectangles and digit boxes for the barcode kinds encoded
 * here, then paints it. Each LayoutX function checks its text and on failure sets only Error;
 * otherwise it derives one module width from the rectangle's width and a fixed module count. It
 * then walks the symbol with a TBarWriter, which appends a rectangle for each bar and only
 * advances past each space. PaintLayout draws either the message box or the bars and digits, and
 * every DrawX is that layout followed by PaintLayout, returning the layout's Result.
 */
#include "objects/barcode_stuff.h"

#include "drawing/error_box.h"
#include "drawing/gp_font_info.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/format.h"

#include <algorithm>
#include <array>

namespace {

// EAN digit sets, seven modules each from the left, 1 a bar: set A (odd
// parity), set B (even parity); set C is set A inverted.
constexpr std::array<const char*, 10> EANSetA = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                                  "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr std::array<const char*, 10> EANSetB = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                                  "0111001", "0000101", "0010001", "0001001", "0010111"};
// The sets of EAN-13 digits 2 to 7 by the first digit.
constexpr std::array<const char*, 10> EANParity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                    "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// 2 of 5: the five elements of each digit, 1 wide.
constexpr std::array<const char*, 10> TwoOf5 = {"00110", "10001", "01001", "11000", "00101",
                                                 "10100", "01100", "00011", "10010", "01010"};

// Code 39: the alphabet in index order and the nine elements (bar first)
// of each symbol, 1 wide; the last row is the start and stop symbol "*".
const QString Code39Alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
constexpr std::array<const char*, 44> Code39Patterns = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100"};
constexpr int Code39StartStop = 43;

// Code 128: the widths of the six elements (bar first) of values 0 to 106.
constexpr std::array<const char*, 107> Code128Patterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "233111"};
constexpr int Code128StartB = 104;
constexpr int Code128StartC = 105;
constexpr int Code128Stop = 106;

// A wide element of 2 of 5 and Code 39 is three modules; a narrow one is one.
constexpr int WideModules = 3;

QString Quoted(const QString& Text) { return u'"' + Text + u'"'; }

QString BadCharText(QChar C, const QString& Text)
{
    // A space gets its own message; any other refused character is quoted in parentheses. Both use
    // "\n\r" as line breaks.
    if (C == u' ')
        return QStringLiteral("Leerzeichen sind bei\n\rGS1-128 nicht erlaubt!\n\r") + Quoted(Text);
    return QStringLiteral("Falsches Zeichen (") + C + QStringLiteral(") in:\n\r") + Quoted(Text);
}

QString TooSmallText(float Least)
{
    // Least is in tenths of a millimetre, so 298.3 is shown as 29.8 mm.
    return QStringLiteral("Feld zu klein\n\r") +
           Format(QStringLiteral("Mind. Breite: %.1f mm"), {double(Least) / 10}, FormatSettings());
}

QString TooLargeText(float Greatest)
{
    return QStringLiteral("Feld zu groß\n\r") +
           Format(QStringLiteral("Max. Breite: %.1f mm"), {double(Greatest) / 10}, FormatSettings());
}

bool IsDigit(QChar C) { return C >= u'0' && C <= u'9'; }

// Lays bars out from a left edge in module steps.
class TBarWriter {
public:
    TBarWriter(TBarcodeLayout& Layout, float X, float Y, float Module)
        : FLayout(Layout), FX(X), FY(Y), FModule(Module)
    {
    }
    // FPos counts modules from the left edge; a bar of Modules modules starts at FPos and moves it
    // on by Modules.
    void Bar(int Modules, float Height)
    {
        FLayout.Bars.push_back(TGPRectF(FX + FPos * FModule, FY, Modules * FModule, Height));
        FPos += Modules;
    }
    void Space(int Modules) { FPos += Modules; }
    // Seven-module EAN digit pattern, 1 a bar.
    void Pattern(const char* Bits, bool Invert, float Height)
    {
        for (int i = 0; Bits[i]; ++i) {
            if ((Bits[i] == '1') != Invert)
                Bar(1, Height);
            else
                Space(1);
        }
    }
    // Elements given as widths, alternately bar and space, bar first.
    void Widths(const char* Widths, float Height)
    {
        for (int i = 0; Widths[i]; ++i) {
            if (i % 2 == 0)
                Bar(Widths[i] - '0', Height);
            else
                Space(Widths[i] - '0');
        }
    }
    int Pos() const { return FPos; }
    // The x of a module position, used to place digit boxes at the module where a digit's pattern
    // starts.
    float X(int Pos) const { return FX + Pos * FModule; }

private:
    TBarcodeLayout& FLayout;
    float FX;
    float FY;
    float FModule;
    int FPos = 0;
};

int Width(char Element) { return Element == '1' ? WideModules : 1; }

void PaintLayout(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                 const TGPRectF& Rect, const TBarcodeLayout& Layout)
{
    // An error replaces the whole symbol: no bars and no digits are painted.
    if (!Layout.Error.isEmpty()) {
        DrawErrorBox(Graphics, FontInfo, Rect, Layout.Error);
        return;
    }
    for (const TGPRectF& bar : Layout.Bars)
        Graphics.FillRectangle(BarBrush, bar);
    if (Layout.Digits.empty())
        return;
    // A font is created only when there are digits, so 2 of 5, Code 39 and Code 128 never make
    // one.
    const std::unique_ptr<TGPFont> font = FontInfo.CreateFont(Graphics);
    TGPStringFormat format;
    // Digit text hangs from the top of its box; the horizontal alignment comes from each digit.
    format.SetLineAlignment(StringAlignmentNear);
    for (const TBarcodeDigit& digit : Layout.Digits) {
        format.SetAlignment(digit.Alignment);
        Graphics.DrawString(digit.Text, -1, font.get(), digit.Rect, &format, BarBrush);
    }
}

// The bar area of an EAN symbol: height M centred in Rect.
struct TEANArea {
    float X;
    float Y;
    float M;
    float A;
};

// Example: EAN-13 at its nominal width of 372.9 with quiet zones 36.3 and 23.1 gives a module of
// (372.9 - 59.4) / 95 = 3.3; the bar height is 259.1 unless Rect is lower.
TEANArea EANArea(const TGPRectF& Rect, float QuietLeft, float QuietRight, float BarHeight, float Factor,
                 int Modules)
{
    TEANArea a;
    a.X = Rect.X + QuietLeft;
    a.M = std::min(Rect.Height, BarHeight * Factor);
    a.Y = Rect.Y + (Rect.Height - a.M) / 2;
    a.A = (Rect.Width - QuietLeft - QuietRight) / Modules;
    return a;
}

void EANDigit(TBarcodeLayout& Layout, const TBarWriter& W, const TEANArea& A, QChar Digit, int Start)
{
    // The box's top sits 10 modules above the bottom of the bar area, where the data bars end;
    // guard bars reach 5 modules down into it.
    Layout.Digits.push_back(
        {QString(Digit), TGPRectF(W.X(Start), A.Y + A.M - 10 * A.A, 7 * A.A, A.M - 10 * A.A), StringAlignmentCenter});
}

// Width check and digits of both EAN kinds; false with the error set.
bool EANCheck(TBarcodeLayout& Layout, const TGPRectF& Rect, const QString& Text, int N, float Least,
              float Greatest, QString& Digits)
{
    // The width is checked before the digits, so a rectangle that is too narrow or too wide is
    // reported even for a valid code.
    if (Rect.Width < Least)
        Layout.Error = TooSmallText(Least);
    else if (Rect.Width > Greatest)
        Layout.Error = TooLargeText(Greatest);
    else if (!ParseEANDigits(Text, N, Digits))
        Layout.Error = QStringLiteral("Falscher Code:\n\r") + Quoted(Text);
    return Layout.Error.isEmpty();
}

}  // namespace

float EAN13NormHeight(float Width) { return Width * EAN13HeightRatio; }
float EAN8NormHeight(float Width) { return Width * EAN8HeightRatio; }

// Expects digits only; callers check that first. Example: "123456789012" gives a sum of 92 and the
// check digit (10 - 2) % 10 = 8.
int EANCheckDigit(const QString& Digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = Digits.size() - 1; i >= 0; --i) {
        sum += (Digits[i].unicode() - u'0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    // The outer % 10 turns a sum divisible by 10 into check digit 0 instead of 10.
    return (10 - sum % 10) % 10;
}

// Example: "123456789012?" and "1234567890128" both give "1234567890128"; "1234567890127" is
// refused because its last digit differs from the computed 8.
bool ParseEANDigits(const QString& Text, int N, QString& Digits)
{
    if (Text.size() != N)
        return false;
    const QString data = Text.left(N - 1);
    if (!std::all_of(data.begin(), data.end(), IsDigit))
        return false;
    const QChar check = QChar(u'0' + EANCheckDigit(data));
    if (Text[N - 1] != u'?' && Text[N - 1] != check)
        return false;
    Digits = data + check;
    return true;
}

TBarcodeLayout LayoutEAN13(const TGPRectF& Rect, const QString& Text)
{
    TBarcodeLayout layout;
    layout.Result = Rect;
    QString digits;
    if (!EANCheck(layout, Rect, Text, 13, EAN13LeastWidth, EAN13GreatestWidth, digits))
        return layout;
    const float f = Rect.Width / EAN13NominalWidth;
    // The quiet zones grow with the magnification but never shrink below nominal, so in a narrower
    // rectangle only the modules get smaller.
    layout.QuietLeft = std::max(EAN13QuietLeft, EAN13QuietLeft * f);
    layout.QuietRight = std::max(EAN13QuietRight, EAN13QuietRight * f);
    const TEANArea a = EANArea(Rect, layout.QuietLeft, layout.QuietRight, EAN13BarHeight, f, EAN13Modules);
    layout.Module = a.A;
    const float b = Rect.Width - layout.QuietLeft - layout.QuietRight;
    // The first digit has no bars of its own: it is left-aligned in a box starting at Rect's left
    // edge, inside the left quiet zone.
    layout.Digits.push_back({QString(digits[0]), TGPRectF(a.X - layout.QuietLeft, a.Y + a.M - 10 * a.A, b, a.M),
                             StringAlignmentNear});

    // Guard bars are 5 modules longer than data bars.
    const float guard = a.M - 5 * a.A;
    const float data = a.M - 10 * a.A;
    TBarWriter w(layout, a.X, a.Y, a.A);
    w.Pattern("101", false, guard);
    // The first digit picks set A or B for each of the six left-hand digits; the right-hand six
    // always use set C.
    const char* parity = EANParity[digits[0].unicode() - u'0'];
    for (int i = 1; i <= 6; ++i) {
        const int d = digits[i].unicode() - u'0';
        EANDigit(layout, w, a, digits[i], w.Pos());
        w.Pattern(parity[i - 1] == 'A' ? EANSetA[d] : EANSetB[d], false, data);
    }
    // Module count: 3 + 6 × 7 + 5 + 6 × 7 + 3 = 95, matching EAN13Modules.
    w.Pattern("01010", false, guard);
    for (int i = 7; i <= 12; ++i) {
        const int d = digits[i].unicode() - u'0';
        EANDigit(layout, w, a, digits[i], w.Pos());
        w.Pattern(EANSetA[d], true, data);
    }
    w.Pattern("101", false, guard);
    return layout;
}

TBarcodeLayout LayoutEAN8(const TGPRectF& Rect, const QString& Text)
{
    TBarcodeLayout layout;
    layout.Result = Rect;
    QString digits;
    if (!EANCheck(layout, Rect, Text, 8, EAN8LeastWidth, EAN8GreatestWidth, digits))
        return layout;
    const float f = Rect.Width / EAN8NominalWidth;
    layout.QuietLeft = layout.QuietRight = std::max(EAN8Quiet, EAN8Quiet * f);
    const TEANArea a = EANArea(Rect, layout.QuietLeft, layout.QuietRight, EAN8BarHeight, f, EAN8Modules);
    layout.Module = a.A;
    const float guard = a.M - 5 * a.A;
    const float data = a.M - 10 * a.A;
    TBarWriter w(layout, a.X, a.Y, a.A);
    w.Pattern("101", false, guard);
    // 3 + 4 × 7 + 5 + 4 × 7 + 3 = 67 modules; the centre guard goes in before the fifth digit, and
    // the right half is inverted.
    for (int i = 0; i < 8; ++i) {
        if (i == 4)
            w.Pattern("01010", false, guard);
        const int d = digits[i].unicode() - u'0';
        EANDigit(layout, w, a, digits[i], w.Pos());
        w.Pattern(EANSetA[d], i >= 4, data);
    }
    w.Pattern("101", false, guard);
    return layout;
}

TBarcodeLayout Layout2of5(const TGPRectF& Rect, const QString& Text, bool Interleaved)
{
    TBarcodeLayout layout;
    layout.Result = Rect;
    QString digits = Text;
    // Interleaved digits are encoded in pairs, so an odd count gets a leading 0; the message still
    // quotes the text as given.
    if (Interleaved && digits.size() % 2 != 0)
        digits.prepend(u'0');
    for (QChar c : digits)
        if (!IsDigit(c)) {
            layout.Error = BadCharText(c, Text);
            return layout;
        }
    const int n = int(digits.size());
    // Interleaved: 4 start modules, 9 per digit and 5 stop modules give 9n + 9. Standard: 10 start
    // modules, 14 per digit and 9 stop modules give 14n + 19. Example: two standard digits use 47
    // modules.
    layout.Module = Rect.Width / (Interleaved ? 9 * n + 9 : 14 * n + 19);
    TBarWriter w(layout, Rect.X, Rect.Y, layout.Module);
    const float h = Rect.Height;
    if (Interleaved) {
        w.Widths("1111", h);
        for (int i = 0; i < n; i += 2) {
            // The first digit of a pair sets the widths of the five bars and the second the widths
            // of the five spaces between them.
            const char* bars = TwoOf5[digits[i].unicode() - u'0'];
            const char* spaces = TwoOf5[digits[i + 1].unicode() - u'0'];
            for (int k = 0; k < 5; ++k) {
                w.Bar(Width(bars[k]), h);
                w.Space(Width(spaces[k]));
            }
        }
        w.Widths("311", h);
    } else {
        w.Widths("313111", h);
        for (QChar c : digits) {
            const char* bars = TwoOf5[c.unicode() - u'0'];
            for (int k = 0; k < 5; ++k) {
                w.Bar(Width(bars[k]), h);
                // In standard 2 of 5 only the bars carry the digit; every space is narrow.
                w.Space(1);
            }
        }
        w.Widths("31113", h);
    }
    return layout;
}

TBarcodeLayout LayoutCode39(const TGPRectF& Rect, QString& Text, bool FullASCII, bool CheckDigit)
{
    TBarcodeLayout layout;
    layout.Result = Rect;
    QString symbols;
    // Full ASCII writes each character as one or two symbols of the alphabet, e.g. 'a' as "+A",
    // '!' as "/A", ';' as "%F"; any other character, such as a control code, is refused. Text
    // itself is not changed.
    if (FullASCII) {
        for (QChar c : Text) {
            const char16_t u = c.unicode();
            if (u == u' ' || IsDigit(c) || (u >= u'A' && u <= u'Z'))
                symbols += c;
            else if (u >= u'a' && u <= u'z')
                symbols += u'+' + QChar(u - 32);
            else if ((u >= 33 && u <= 47) || u == 58)
                symbols += u'/' + QChar(u + 32);
            else if (u >= 59 && u <= 63)
                symbols += u'%' + QChar(u'F' + (u - 59));
            else if (u == 64)
                symbols += QStringLiteral("%V");
            else if (u >= 91 && u <= 95)
                symbols += u'%' + QChar(u'K' + (u - 91));
            else if (u == 96)
                symbols += QStringLiteral("%W");
            else if (u >= 123 && u <= 126)
                symbols += u'%' + QChar(u'P' + (u - 123));
            else {
                layout.Error = BadCharText(c, Text);
                return layout;
            }
        }
    } else {
        const QString original = Text;
        // In plain Code 39 a trailing "?" is removed and always asks for a check character.
        if (Text.endsWith(u'?')) {
            Text.chop(1);
            CheckDigit = true;
        }
        for (qsizetype i = 0; i < Text.size(); ++i) {
            if (Text[i] >= u'a' && Text[i] <= u'z')
                Text[i] = QChar(Text[i].unicode() - 32);
            if (Code39Alphabet.indexOf(Text[i]) < 0) {
                // The message quotes the text before capitals were made and "?" removed.
                layout.Error = BadCharText(Text[i], original);
                return layout;
            }
        }
        symbols = Text;
    }
    layout.Values.push_back(Code39StartStop);
    int sum = 0;
    for (QChar c : symbols) {
        const int index = int(Code39Alphabet.indexOf(c));
        layout.Values.push_back(index);
        sum += index;
    }
    if (CheckDigit) {
        // The check value is the sum of the symbols' alphabet indexes modulo 43; e.g. "AB" gives
        // 10 + 11 = 21, the character 'L'.
        layout.Values.push_back(sum % 43);
        Text += Code39Alphabet[sum % 43];
    }
    layout.Values.push_back(Code39StartStop);
    const int n = int(layout.Values.size());
    // Each symbol is 15 modules (three wide elements, six narrow) plus a one-module gap, and the
    // last gap is not counted, hence 16n - 1. Example: start, "AB", check and stop give n = 5 and
    // 79 modules.
    layout.Module = Rect.Width / (16 * n - 1);
    TBarWriter w(layout, Rect.X, Rect.Y, layout.Module);
    for (int value : layout.Values) {
        const char* p = Code39Patterns[value];
        for (int k = 0; k < 9; ++k) {
            if (k % 2 == 0)
                w.Bar(Width(p[k]), Rect.Height);
            else
                w.Space(Width(p[k]));
        }
        // This gap also follows the stop symbol, but a space adds no rectangle, so nothing is
        // drawn beyond the last bar.
        w.Space(1);
    }
    return layout;
}

TBarcodeLayout LayoutCode128(const TGPRectF& Rect, const QString& Text, bool CodeSetC)
{
    TBarcodeLayout layout;
    layout.Result = Rect;
    if (CodeSetC) {
        QString digits = Text;
        // Set C encodes digit pairs, so an odd count gets a leading 0; that 0 can never be the
        // refused character.
        if (digits.size() % 2 != 0)
            digits.prepend(u'0');
        layout.Values.push_back(Code128StartC);
        for (qsizetype i = 0; i < digits.size(); i += 2) {
            const QChar first = digits[i];
            const QChar second = digits[i + 1];
            if (!IsDigit(first) || !IsDigit(second)) {
                // The character reported is the non-digit one of the pair, the first when both are
                // wrong.
                layout.Error = BadCharText(IsDigit(first) ? second : first, Text);
                return layout;
            }
            layout.Values.push_back((first.unicode() - u'0') * 10 + (second.unicode() - u'0'));
        }
    } else {
        layout.Values.push_back(Code128StartB);
        for (QChar c : Text) {
            if (c.unicode() < 32 || c.unicode() > 126) {
                layout.Error = BadCharText(c, Text);
                return layout;
            }
            // Characters 32 to 126 become values 0 to 94.
            layout.Values.push_back(c.unicode() - 32);
        }
    }
    // The start value has weight 1 and the value at position i has weight i. Example: set B "A"
    // gives (104 + 33) % 103 = 34.
    int check = layout.Values[0];
    for (size_t i = 1; i < layout.Values.size(); ++i)
        check += int(i) * layout.Values[i];
    layout.Values.push_back(check % 103);

    const int n = int(layout.Values.size());
    // n counts start, data and check at 11 modules each; the 33 covers the stop, the closing bar
    // and two quiet zones of 10 modules.
    layout.Module = Rect.Width / (11 * n + 33);
    layout.QuietLeft = layout.QuietRight = 10 * layout.Module;
    // Only a valid Code 128 changes Result; after an error it stays Rect.
    layout.Result = TGPRectF(Rect.X + layout.QuietLeft, Rect.Y, Rect.Width - 2 * layout.QuietLeft, Rect.Height);
    TBarWriter w(layout, layout.Result.X, Rect.Y, layout.Module);
    for (int value : layout.Values)
        w.Widths(Code128Patterns[value], Rect.Height);
    w.Widths(Code128Patterns[Code128Stop], Rect.Height);
    // The stop pattern is followed by a two-module bar, which closes the symbol.
    w.Bar(2, Rect.Height);
    return layout;
}

TGPRectF DrawEAN13(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                   const TGPRectF& Rect, const QString& Text)
{
    const TBarcodeLayout layout = LayoutEAN13(Rect, Text);
    PaintLayout(Graphics, BarBrush, FontInfo, Rect, layout);
    return layout.Result;
}

TGPRectF DrawEAN8(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                  const TGPRectF& Rect, const QString& Text)
{
    const TBarcodeLayout layout = LayoutEAN8(Rect, Text);
    PaintLayout(Graphics, BarBrush, FontInfo, Rect, layout);
    return layout.Result;
}

TGPRectF Draw2of5(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                  const TGPRectF& Rect, const QString& Text, bool Interleaved)
{
    const TBarcodeLayout layout = Layout2of5(Rect, Text, Interleaved);
    PaintLayout(Graphics, BarBrush, FontInfo, Rect, layout);
    return layout.Result;
}

TGPRectF DrawCode39(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                    const TGPRectF& Rect, QString& Text, bool FullASCII, bool CheckDigit)
{
    // The layout may change Text (capitals, removed "?", appended check character), and the caller
    // sees those changes.
    const TBarcodeLayout layout = LayoutCode39(Rect, Text, FullASCII, CheckDigit);
    PaintLayout(Graphics, BarBrush, FontInfo, Rect, layout);
    return layout.Result;
}

TGPRectF DrawCode128(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                     const TGPRectF& Rect, const QString& Text, bool CodeSetC)
{
    const TBarcodeLayout layout = LayoutCode128(Rect, Text, CodeSetC);
    PaintLayout(Graphics, BarBrush, FontInfo, Rect, layout);
    return layout.Result;
}
