#pragma once

// Barcodes. Our own encoders and drawers for the nine symbol kinds of the
// barcode object (EAN-13, EAN-8, industrial and interleaved 2 of 5, Code
// 39 with and without Full ASCII, Code 128 with code set B or C), and an
// adapter over libzint for the many further symbologies it knows, drawn
// into a metafile or a path.
//
// Each drawer checks its text, lays the symbol out in the rectangle it is
// given (layout units) and fills one rectangle per bar; spaces stay
// unpainted. A text it cannot encode, or an EAN rectangle too narrow or
// too wide, gives a message box in the rectangle instead of bars.

#include "platform/gdiplus/gp_types.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGPBrush;
class TGPFontInfo;
class TGPGraphicsPath;
class TMemoryStream;
class TMyGraphics;
struct zint_symbol;

// ------------------------------------------------------------ own encoders

// EAN geometry in tenths of a millimetre at magnification 1.0.
constexpr float EAN13NominalWidth = 372.9f;
constexpr float EAN13LeastWidth = 298.3f;
constexpr float EAN13GreatestWidth = 745.8f;
constexpr float EAN13QuietLeft = 36.3f;
constexpr float EAN13QuietRight = 23.1f;
constexpr float EAN13BarHeight = 259.1f;
constexpr int EAN13Modules = 95;
constexpr float EAN13HeightRatio = 0.6948f;
constexpr float EAN8NominalWidth = 267.3f;
constexpr float EAN8LeastWidth = 213.8f;
constexpr float EAN8GreatestWidth = 534.6f;
constexpr float EAN8Quiet = 23.1f;
constexpr float EAN8BarHeight = 213.1f;
constexpr int EAN8Modules = 67;
constexpr float EAN8HeightRatio = 0.7972f;

// The normal height of an EAN symbol of that width.
float EAN13NormHeight(float Width);
float EAN8NormHeight(float Width);

// The GS1 check digit of the digits (the check digit's place excluded):
// weights 3, 1, 3, ... from the last digit backwards.
int EANCheckDigit(const QString& Digits);
// N digits: the first N - 1 digits, the last the check digit or "?" for
// it to be computed. The digits with their check digit; false for any
// other text.
bool ParseEANDigits(const QString& Text, int N, QString& Digits);

// A digit drawn under (or, the first EAN-13 digit, beside) the bars.
struct TBarcodeDigit {
    QString Text;
    TGPRectF Rect;
    StringAlignment Alignment = StringAlignmentCenter;
};

// What a drawer paints: the bars and digits, or the message box's text.
struct TBarcodeLayout {
    std::vector<TGPRectF> Bars;
    std::vector<TBarcodeDigit> Digits;
    // Not empty: no bars, a message box with this text.
    QString Error;
    // The rectangle the drawer returns.
    TGPRectF Result;
    float Module = 0;
    float QuietLeft = 0;
    float QuietRight = 0;
    // The symbol values (Code 128: start, data and check; Code 39: the
    // alphabet indexes of start, data, check and stop).
    std::vector<int> Values;
};

TBarcodeLayout LayoutEAN13(const TGPRectF& Rect, const QString& Text);
TBarcodeLayout LayoutEAN8(const TGPRectF& Rect, const QString& Text);
TBarcodeLayout Layout2of5(const TGPRectF& Rect, const QString& Text, bool Interleaved);
// Text receives the capitals and the check character, as DrawCode39.
TBarcodeLayout LayoutCode39(const TGPRectF& Rect, QString& Text, bool FullASCII, bool CheckDigit);
TBarcodeLayout LayoutCode128(const TGPRectF& Rect, const QString& Text, bool CodeSetC);

// The drawers. Each returns Rect, Code 128 the rectangle of its bars
// without the quiet zones. FontInfo is the font of EAN digits and of
// message boxes.
TGPRectF DrawEAN13(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                   const TGPRectF& Rect, const QString& Text);
TGPRectF DrawEAN8(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                  const TGPRectF& Rect, const QString& Text);
TGPRectF Draw2of5(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                  const TGPRectF& Rect, const QString& Text, bool Interleaved);
// A check character computed is appended to Text; a lower-case letter of
// plain Code 39 becomes its capital there.
TGPRectF DrawCode39(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                    const TGPRectF& Rect, QString& Text, bool FullASCII, bool CheckDigit);
TGPRectF DrawCode128(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                     const TGPRectF& Rect, const QString& Text, bool CodeSetC);

// ---------------------------------------------------------- libzint adapter

// Scoped: the barcode object's kinds share the first nine names.
enum class TBarcode1DType : uint8_t {
    btEAN13,
    btEAN8,
    bt2of5N,
    bt2of5I,
    btC39N,
    btC39E,
    bt128B,
    bt128C,
    bt128Auto,
    btUPC_A,
    btUPC_E,
    btGS1_128,
    btITF_14A,
    btITF_14B,
    btITF_14C,
    bt2of5Std,
    bt2of5IATA,
    bt2of5Data,
    btCode11,
    btCode32,
    btCode93,
    btCodabar,
    btDatabar14,
    btDatabarLtd,
    btDatabarExt,
    btEAN14,
    btVNE,
    btISBN,
    btVZN,
    btPharamOne,
    btPharmaZwo,
    btDP_Leitcode,
    btDP_Identcode,
    btTelepenNum,
    btTelepenAlpha,
    btPlesseyCode,
    btMSIPlessey,
    btFlatter,
    btChannelCode,
};
constexpr int Barcode1DTypeCount = 39;

enum class TBarcode2DType : uint8_t {
    btQRCode,
    btMicroQR,
    btDBar14Stk,
    btDBar14StkOmni,
    btDBarExpanded,
    btDatamatrix,
    btPDF417,
    btPDF417Trunc,
    btPDF417Micro,
    btAztec,
    btCode16k,
    btCode49,
    btCodeOne,
    btMaxicode,
    btGridMatrix,
    btGS1DataMatrix,
    btGS1QRCode,
};
constexpr int Barcode2DTypeCount = 17;

// Scoped: the hit areas of objects use the same names.
enum class TZintHAlign : uint8_t { haLeft, haCenter, haRight };
enum class TZintVAlign : uint8_t { vaTop, vaCenter, vaBottom };

// The German display names and the libzint symbologies and input modes.
QString Barcode1DName(TBarcode1DType Kind);
QString Barcode2DName(TBarcode2DType Kind);
int ZintSymbology(TBarcode1DType Kind);
int ZintSymbology(TBarcode2DType Kind);
int ZintInputMode(TBarcode2DType Kind);

// The German text of a libzint message: without its "Error NNN: " or
// "error: " prefix, the text of the longest known message it starts with;
// a message it does not know passes unchanged.
QString ZintErrorText(const QString& Message);

class TBarcode : public TObject {
public:
    TBarcode();
    ~TBarcode() override;
    TBarcode(const TBarcode&) = delete;
    TBarcode& operator=(const TBarcode&) = delete;

    // The symbol as an EMF, BarRect wide, without human-readable text,
    // in FGColor on BGColor, into Stream. False with Error for data the
    // symbology refuses or a metafile that cannot be written.
    bool DrawBarcode1D(TBarcode1DType Barcode1D, const QString& Data, TMemoryStream& Stream, QString& Error);
    // The symbol's modules as figures of Path (rectangles, hexagons, rings
    // with the alternate fill mode), as large as fits BarRect and placed
    // there by SymbHAlign and SymbVAlign; OutRect is the rectangle covered.
    bool DrawBarcode2D(TBarcode2DType Barcode2D, const QString& Data, TGPGraphicsPath& Path, TGPRectF& OutRect,
                       QString& Error);
    // The same for any libzint symbology and input mode.
    bool DrawSymbolPath(int Symbology, int InputMode, const QString& Data, TGPGraphicsPath& Path,
                        TGPRectF& OutRect, QString& Error);

    const TGPRectF& BarRect() const { return FBarRect; }
    void SetBarRect(const TGPRectF& Value) { FBarRect = Value; }
    uint32_t BGColor() const { return FBGColor; }
    void SetBGColor(uint32_t Value) { FBGColor = Value; }
    uint32_t FGColor() const { return FFGColor; }
    void SetFGColor(uint32_t Value) { FFGColor = Value; }
    // The font of a metafile's text; the adapter switches that text off,
    // so the font only travels with the settings.
    const TGPFontInfo* FontInfo() const { return FFontInfo; }
    void SetFontInfo(const TGPFontInfo* Value) { FFontInfo = Value; }
    TZintHAlign SymbHAlign() const { return FSymbHAlign; }
    void SetSymbHAlign(TZintHAlign Value) { FSymbHAlign = Value; }
    TZintVAlign SymbVAlign() const { return FSymbVAlign; }
    void SetSymbVAlign(TZintVAlign Value) { FSymbVAlign = Value; }
    zint_symbol* ZintSymbol() const { return FZintSymbol; }
    float ModuleWidth() const { return FModuleWidth; }
    float ModuleHeight() const { return FModuleHeight; }
    const TGPRectF& BarcodeRect() const { return FBarcodeRect; }

private:
    bool Encode(int Symbology, int InputMode, const QString& Data, QString& Error);
    bool WriteMetafile(TMemoryStream& Stream, QString& Error);
    void RenderPath(TGPGraphicsPath& Path);

    zint_symbol* FZintSymbol = nullptr;
    TGPRectF FBarRect;
    uint32_t FBGColor = 0xFFFFFFFF;
    uint32_t FFGColor = 0xFF000000;
    const TGPFontInfo* FFontInfo = nullptr;
    TZintHAlign FSymbHAlign = TZintHAlign::haCenter;
    TZintVAlign FSymbVAlign = TZintVAlign::vaCenter;
    float FModuleWidth = 0;
    float FModuleHeight = 0;
    TGPRectF FBarcodeRect;
};

// The program's one adapter, made by InitBarcodeStuff and freed by
// DoneBarcodeStuff.
extern std::unique_ptr<TBarcode> Barcode;
void InitBarcodeStuff();
void DoneBarcodeStuff();
