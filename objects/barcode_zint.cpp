/*
 * Maps the program's 1D and 2D barcode kinds to libzint symbologies and turns libzint's English
 * error messages into German texts. A TBarcode owns one zint_symbol, which Encode deletes and
 * creates again on every call. The global Barcode holds a TBarcode between InitBarcodeStuff and
 * DoneBarcodeStuff. 1D codes go through Encode and WriteMetafile, which has libzint write an EMF
 * file and copies it into a memory stream. 2D codes go through Encode, the vector buffer and
 * RenderPath, which rebuilds the symbol's rectangles, hexagons and rings as a scaled and aligned
 * graphics path; both paths size their output from FBarRect.
 */
#include "objects/barcode_stuff.h"

#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/streams.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <zint.h>

#include <array>
#include <cmath>
#include <cstring>

// Empty until InitBarcodeStuff runs and again after DoneBarcodeStuff.
std::unique_ptr<TBarcode> Barcode;

namespace {

// One row per barcode kind: the display name and the libzint symbology that Encode stores in the
// symbol.
struct TKindRow {
    const char16_t* Name;
    int Symbology;
};

// Indexed by the numeric value of TBarcode1DType, so the row order must follow the enum. Several
// rows share one symbology: the two EAN rows, the three Code 128 rows and the three ITF-14 rows.
// DrawBarcode1D passes only the symbology together with UNICODE_MODE, so rows of the same
// symbology encode alike.
constexpr std::array<TKindRow, Barcode1DTypeCount> Kinds1D = {{
    {u"EAN-Code 13", BARCODE_EANX},
    {u"EAN-Code 8", BARCODE_EANX},
    {u"2 of 5 Industrial", BARCODE_C25IND},
    {u"2 of 5 Interleaved", BARCODE_C25INTER},
    {u"Code 39", BARCODE_CODE39},
    {u"Code 39 Extended", BARCODE_EXCODE39},
    {u"Code 128 Charset B", BARCODE_CODE128},
    {u"Code 128 Charset C", BARCODE_CODE128},
    {u"Code 128 Charset B, bei nur Ziffern autom. Charset C", BARCODE_CODE128},
    {u"UPC-A", BARCODE_UPCA},
    {u"UPC-E", BARCODE_UPCE},
    {u"GS1-128", BARCODE_EAN128},
    {u"ITF-14 (ohne Trägerbalken)", BARCODE_ITF14},
    {u"ITF-14 (Trägerbalken oben und unten)", BARCODE_ITF14},
    {u"ITF-14 (Trägerbalken an allen Seiten)", BARCODE_ITF14},
    {u"2 of 5 Standard", BARCODE_C25MATRIX},
    {u"2 of 5 IATA", BARCODE_C25IATA},
    {u"2 of 5 Datalogic", BARCODE_C25LOGIC},
    {u"Code 11", BARCODE_CODE11},
    {u"Code 32", BARCODE_CODE32},
    {u"Code 93", BARCODE_CODE93},
    {u"Codabar", BARCODE_CODABAR},
    {u"GS1-Databar-14", BARCODE_RSS14},
    {u"GS1-Databar Limited", BARCODE_RSS_LTD},
    {u"GS1-Databar Extended", BARCODE_RSS_EXP},
    {u"EAN-14", BARCODE_EAN14},
    {u"Nummer der Versandeinheit (VNE/SSCC)", BARCODE_NVE18},
    {u"ISBN", BARCODE_ISBNX},
    {u"Pharmazentralnummer (VZN)", BARCODE_PZN},
    {u"Pharmacode One-Track", BARCODE_PHARMA},
    {u"Pharmacode Two-Track", BARCODE_PHARMA_TWO},
    {u"Deutsche Post: Leitcode", BARCODE_DPLEIT},
    {u"Deutsche Post: Identcode", BARCODE_DPIDENT},
    {u"Telepen Numeric", BARCODE_TELEPEN_NUM},
    {u"Telepen Alpha", BARCODE_TELEPEN},
    {u"Plessey-Code", BARCODE_PLESSEY},
    {u"MSI Plessey", BARCODE_MSI_PLESSEY},
    {u"Flattermarken", BARCODE_FLAT},
    {u"Channel Code", BARCODE_CHANNEL},
}};

// Indexed by TBarcode2DType in the same way. DataMatrix and QR-Code each appear twice, and
// ZintInputMode tells the GS1 rows apart by giving them GS1_MODE.
constexpr std::array<TKindRow, Barcode2DTypeCount> Kinds2D = {{
    {u"QR-Code", BARCODE_QRCODE},
    {u"Micro QR-Code", BARCODE_MICROQR},
    {u"GS1-Databar 14-Stacked", BARCODE_RSS14STACK},
    {u"GS1-Databar 14-Stacked-Omnidirectional", BARCODE_RSS14STACK_OMNI},
    {u"GS1-Databar Expanded Stacked", BARCODE_RSS_EXPSTACK},
    {u"DataMatrix", BARCODE_DATAMATRIX},
    {u"PDF 417", BARCODE_PDF417},
    {u"PDF 417 Truncated", BARCODE_PDF417TRUNC},
    {u"Micro PDF 417", BARCODE_MICROPDF417},
    {u"Aztec Code", BARCODE_AZTEC},
    {u"Code 16k", BARCODE_CODE16K},
    {u"Code 49", BARCODE_CODE49},
    {u"Code One", BARCODE_CODEONE},
    {u"Maxicode", BARCODE_MAXICODE},
    {u"Grid Matrix", BARCODE_GRIDMATRIX},
    {u"GS1-DataMatrix", BARCODE_DATAMATRIX},
    {u"GS1-QR-Code", BARCODE_QRCODE},
}};

// Pairs a prefix of a libzint message with the German text shown instead.
struct TErrorRow {
    const char* Library;
    const char16_t* German;
};

// libzint's messages and ours, in the order they are compared.
constexpr std::array<TErrorRow, 44> ErrorTexts = {{
    {"No input data", u"Kein Code angegeben"},
    {"Data too long for HIBC LIC", u"Code zu lang für HIBC LIC"},
    {"Extended ASCII characters are not supported by GS1", u"GS1: Es sind nur ASCII-Zeichen erlaubt"},
    {"Control characters are not supported by GS1", u"GS1: Es dürfen keine Steuerzeichen verwendet werden"},
    {"Data does not start with an AI", u"GS1: Code beginnt nicht mit einem \"AI\""},
    {"Malformed AI in input data (brackets don\\'t match)", u"GS1: \"AI\" endet nicht mit \"]\""},
    {"Found nested brackets in input data", u"GS1: Verschachtelte Klammern (\"[\",\"]\")"},
    {"Invalid AI in input data (AI too long)", u"GS1: \"AI\" ist zu lang"},
    {"Invalid AI in input data (AI too short)", u"GS1: \"AI\" ist zu kurz"},
    {"Invalid AI in input data (non-numeric characters in AI)", u"GS1: Unerlaubte Zeichen im \"AI\""},
    {"Empty data field in input data", u"Kein Code angegeben"},
    {"Invalid data _length for AI ", u"GS1: Falsche Länge des \"AI\""},
    {"Invalid AI value ", u"GS1: Fehlerhafter \"AI\"-Wert"},
    {"Input too long", u"Code zu lang"},
    {"Input too large", u"Code zu lang"},
    {"Input wrong _length", u"Code hat falsche Länge"},
    {"Input data too long", u"Code zu lang"},
    {"Input too long or too many extended ASCII characters",
     u"Code zu lang oder zu viele \"extended ASCII characters\""},
    {"Invalid PZN Data", u"Falscher Code für PZN"},
    {"Value out of range", u"Unerlaubter Wert"},
    {"Invalid symbol size", u"Unerlaubte Symbolgröße"},
    {"Invalid characters in input data", u"Unerlaubte Zeichen im Code"},
    {"Invalid AI 90 data", u"Unerlaubte \"AI 90\"-Angabe"},
    {"2D component input data too long", u"Code ist zu lang"},
    {"Data too long to fit in symbol", u"Code zu lang für das Symbol"},
    {"Invalid Maxicode Mode", u"Unerlaubter \"Maxicode Mode\""},
    {"Invalid Primary String", u"Fehlerhafte Informationen in \"Structured Carrier Message\""},
    {"Data out of range", u"Unerlaubte Codelänge"},
    {"Invalid characters in data", u"Unerlaubte Zeichen im Code"},
    {"Number of columns out of range", u"Unzulässige Spaltenanzahl"},
    {"Number of codewords per row too small", u"Nummer der \"Codewords\" pro Zeile zu gering"},
    {"Data too long for specified number of columns", u"Text zu lang für angegebene Spaltenanzahl"},
    {"Specified width out of range", u"Unzulässige Symbolbreite"},
    {"Specified symbol size too small for data", u"Symbolgröße zu klein für Text"},
    {"Input too long for selected error correction level", u"Code zu lang für ausgewählte Fehlerkorrektur"},
    {"Error correction level H not available", u"Fehlerkorrektur \"Lever H\" wird nicht unterstützt"},
    {"Invalid position of X in Telepen data", u"Falsche Position von \"X\" im Code"},
    {"Invalid ISBN", u"Fehlerhafte ISBN"},
    {"Incorrect ISBN check", u"Fehlerhafte ISBN-Prüfziffer"},
    {"Incorrect SBN check", u"Fehlerhafte ISBN-Prüfziffer"},
    {"Invalid _length EAN input", u"Code hat falsche Länge"},
    {"Invalid character in data", u"Unerlaubtes Zeichen im Code"},
    {"The desired width is too small.", u"Das Strichcodefeld ist zu schmal."},
    {"The desired height is too small.", u"Das Strichcodefeld ist zu niedrig."},
}};

// libzint draws at scale 1 two units per module.
constexpr float ZintUnitsPerModule = 2;

// Moves the alpha byte from the top to the bottom. For example, 0xFF000080 becomes 0x000080FF,
// which prints as "80ff", is padded to "000080ff" and is upper-cased to "000080FF".
QByteArray ZintColour(uint32_t Color)
{
    // ARGB to libzint's "RRGGBBAA".
    return QByteArray::number((Color << 8) | (Color >> 24), 16).rightJustified(8, '0').toUpper();
}

// Copies the eight hex digits plus the terminating zero, nine bytes in all, into libzint's
// ten-byte colour field.
void SetColour(char (&Target)[10], uint32_t Color)
{
    const QByteArray text = ZintColour(Color);
    std::memcpy(Target, text.constData(), size_t(text.size()) + 1);
}

}  // namespace

// The table lookups below do no range check, so Kind must be below Barcode1DTypeCount or
// Barcode2DTypeCount.
QString Barcode1DName(TBarcode1DType Kind) { return QString::fromUtf16(Kinds1D[size_t(Kind)].Name); }
QString Barcode2DName(TBarcode2DType Kind) { return QString::fromUtf16(Kinds2D[size_t(Kind)].Name); }
int ZintSymbology(TBarcode1DType Kind) { return Kinds1D[size_t(Kind)].Symbology; }
int ZintSymbology(TBarcode2DType Kind) { return Kinds2D[size_t(Kind)].Symbology; }

// Only the two GS1 rows of the 2D table are encoded in GS1_MODE, where libzint checks the data as
// GS1 application identifiers. Every other 2D kind gets UNICODE_MODE.
int ZintInputMode(TBarcode2DType Kind)
{
    return Kind == TBarcode2DType::btGS1DataMatrix || Kind == TBarcode2DType::btGS1QRCode ? GS1_MODE
                                                                                           : UNICODE_MODE;
}

// Strips a leading "Error <number>: " or "error: " and then picks the longest library text that
// the rest starts with. For "Input too long for selected error correction level", that row wins
// over the shorter "Input too long". Messages that match no row come back unchanged, with the
// prefix still in place.
QString ZintErrorText(const QString& Message)
{
    static const QRegularExpression Prefix(QStringLiteral("^(Error \\d+: |error: )"));
    QString text = Message;
    text.remove(Prefix);
    const TErrorRow* best = nullptr;
    for (const TErrorRow& row : ErrorTexts) {
        const QString library = QString::fromLatin1(row.Library);
        // fromLatin1 gives one character per byte, so the QString length and strlen are
        // comparable. Only a strictly longer match replaces the current best, so on a tie the
        // earlier row stays.
        if (text.startsWith(library) && (!best || library.size() > qsizetype(std::strlen(best->Library))))
            best = &row;
    }
    return best ? QString::fromUtf16(best->German) : Message;
}

// The symbol belongs to this object and is released in the destructor; Encode replaces it on each
// call.
TBarcode::TBarcode() : FZintSymbol(ZBarcode_Create()) {}

TBarcode::~TBarcode() { ZBarcode_Delete(FZintSymbol); }

bool TBarcode::Encode(int Symbology, int InputMode, const QString& Data, QString& Error)
{
    // A fresh symbol: nothing of an earlier kind's settings remains.
    ZBarcode_Delete(FZintSymbol);
    // A fresh symbol also drops the scale, colours and outfile that WriteMetafile set for the
    // previous code, so each measurement starts from libzint's defaults.
    FZintSymbol = ZBarcode_Create();
    if (!FZintSymbol) {
        Error = QStringLiteral("Kein Arbeitsspeicher mehr verfügbar.");
        return false;
    }
    FZintSymbol->symbology = Symbology;
    FZintSymbol->input_mode = InputMode;
    // With show_hrt at 0, no human-readable text is drawn under the bars, so the output holds only
    // the symbol.
    FZintSymbol->show_hrt = 0;
    // The whole text as UTF-8, whatever the mode: libzint itself refuses
    // what a symbology or GS1 does not allow.
    const QByteArray bytes = Data.toUtf8();
    const int result =
        ZBarcode_Encode(FZintSymbol, reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    // Return codes below ZINT_ERROR are warnings, and the data still counts as encoded.
    if (result >= ZINT_ERROR) {
        Error = ZintErrorText(QString::fromUtf8(FZintSymbol->errtxt));
        return false;
    }
    // Cleared so that a caller reusing the string does not see the message of an earlier failure.
    Error.clear();
    return true;
}

bool TBarcode::DrawBarcode1D(TBarcode1DType Barcode1D, const QString& Data, TMemoryStream& Stream, QString& Error)
{
    // 1D kinds always use UNICODE_MODE here; the input mode does not come from the table.
    if (!Encode(ZintSymbology(Barcode1D), UNICODE_MODE, Data, Error))
        return false;
    return WriteMetafile(Stream, Error);
}

// Needs a successful Encode just before it. The stream is emptied first, so after any failure it
// stays empty. The vector pass measures the symbol, the scale and colours are set, and then
// ZBarcode_Print writes the EMF file that is copied in.
bool TBarcode::WriteMetafile(TMemoryStream& Stream, QString& Error)
{
    Stream.Clear();
    // Scaled so that the picture fills as much of BarRect as it can.
    if (ZBarcode_Buffer_Vector(FZintSymbol, 0) >= ZINT_ERROR) {
        Error = ZintErrorText(QString::fromUtf8(FZintSymbol->errtxt));
        return false;
    }
    // Example: a BarRect of 200 by 100 and a vector of 100 by 40 give min(2, 2.5) = 2, so the
    // symbol fills the width. If either BarRect or the vector has a zero side, the scale keeps the
    // fresh symbol's default.
    const float w = std::round(FBarRect.Width);
    const float h = std::round(FBarRect.Height);
    if (w > 0 && h > 0 && FZintSymbol->vector->width > 0 && FZintSymbol->vector->height > 0)
        FZintSymbol->scale = std::min(w / FZintSymbol->vector->width, h / FZintSymbol->vector->height);
    SetColour(FZintSymbol->fgcolour, FFGColor);
    SetColour(FZintSymbol->bgcolour, FBGColor);

    // The XXXXXX part is replaced by a unique suffix, and the name keeps its .emf ending, from
    // which libzint chooses the output format.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/zkbarcodeXXXXXX.emf"));
    // Opening creates the file, and only after that does fileName return its final unique name.
    if (!file.open()) {
        Error = QStringLiteral("Die temporäre Datei kann nicht angelegt werden.");
        return false;
    }
    const QByteArray name = QFile::encodeName(file.fileName());
    // outfile is a fixed char array, so a name that does not fit with its terminating zero is
    // refused rather than cut.
    if (name.size() >= qsizetype(sizeof(FZintSymbol->outfile))) {
        Error = QStringLiteral("Die temporäre Datei kann nicht angelegt werden.");
        return false;
    }
    // Closed so that libzint can write the file by name. The QTemporaryFile still owns the file
    // and removes it when the object goes out of scope.
    file.close();
    std::memcpy(FZintSymbol->outfile, name.constData(), size_t(name.size()) + 1);
    if (ZBarcode_Print(FZintSymbol, 0) >= ZINT_ERROR) {
        Error = ZintErrorText(QString::fromUtf8(FZintSymbol->errtxt));
        return false;
    }
    if (!file.open()) {
        Error = QStringLiteral("Die temporäre Datei kann nicht gelesen werden.");
        return false;
    }
    const QByteArray bytes = file.readAll();
    Stream.Write(bytes.constData(), bytes.size());
    // Rewound so that a reader starts at the first byte of the metafile.
    Stream.SetPosition(0);
    return true;
}

bool TBarcode::DrawBarcode2D(TBarcode2DType Barcode2D, const QString& Data, TGPGraphicsPath& Path,
                             TGPRectF& OutRect, QString& Error)
{
    // Takes the input mode from ZintInputMode, which is the only place GS1 DataMatrix and GS1 QR
    // differ from the plain kinds.
    return DrawSymbolPath(ZintSymbology(Barcode2D), ZintInputMode(Barcode2D), Data, Path, OutRect, Error);
}

// Encode runs first, so data errors are reported before size errors. OutRect receives the
// rectangle the symbol occupies inside FBarRect after scaling and alignment.
bool TBarcode::DrawSymbolPath(int Symbology, int InputMode, const QString& Data, TGPGraphicsPath& Path,
                              TGPRectF& OutRect, QString& Error)
{
    if (!Encode(Symbology, InputMode, Data, Error))
        return false;
    if (FBarRect.Width <= 0 || FBarRect.Height <= 0) {
        // The English texts go through ZintErrorText, so the last two rows of ErrorTexts supply
        // the German messages. Width is checked before height.
        Error = ZintErrorText(QString::fromLatin1(FBarRect.Width <= 0 ? "The desired width is too small."
                                                                      : "The desired height is too small."));
        return false;
    }
    if (ZBarcode_Buffer_Vector(FZintSymbol, 0) >= ZINT_ERROR) {
        Error = ZintErrorText(QString::fromUtf8(FZintSymbol->errtxt));
        return false;
    }
    // Reset drops the shapes of an earlier symbol, because RenderPath only adds shapes.
    Path.Reset();
    RenderPath(Path);
    OutRect = FBarcodeRect;
    return true;
}

// Reads FBarRect and the two alignments. It writes FModuleWidth, FModuleHeight and FBarcodeRect,
// which DrawSymbolPath then hands out. One scale serves both axes, so the aspect ratio is kept.
void TBarcode::RenderPath(TGPGraphicsPath& Path)
{
    const zint_vector& v = *FZintSymbol->vector;
    // Example: a BarRect of 300 by 100 and a vector of 50 by 50 give scale min(6, 2) = 2 and a 100
    // by 100 symbol; centred, it starts 100 to the right of BarRect.X. A vector without area gives
    // scale 0, and every shape collapses onto x0, y0.
    const float scale = v.width > 0 && v.height > 0 ? std::min(FBarRect.Width / v.width, FBarRect.Height / v.height)
                                                    : 0;
    const float w = v.width * scale;
    const float h = v.height * scale;
    float x0 = FBarRect.X;
    if (FSymbHAlign == TZintHAlign::haCenter)
        x0 += (FBarRect.Width - w) / 2;
    else if (FSymbHAlign == TZintHAlign::haRight)
        x0 += FBarRect.Width - w;
    float y0 = FBarRect.Y;
    if (FSymbVAlign == TZintVAlign::vaCenter)
        y0 += (FBarRect.Height - h) / 2;
    else if (FSymbVAlign == TZintVAlign::vaBottom)
        y0 += FBarRect.Height - h;
    // At two libzint units per module, scale 2 makes a module 4 wide and 4 high.
    FModuleWidth = FModuleHeight = scale * ZintUnitsPerModule;
    FBarcodeRect = TGPRectF(x0, y0, w, h);

    // Alternate filling turns the inner ellipse of a ring into a hole in the outer one.
    Path.SetFillMode(FillModeAlternate);
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        Path.AddRectangle(TGPRectF(x0 + r->x * scale, y0 + r->y * scale, r->width * scale, r->height * scale));
    // A hexagon comes as its centre and its point-to-point diameter; its
    // flat sides are √3/2 of that apart.
    constexpr float k = 1.7320508f;
    for (const zint_vector_hexagon* hex = v.hexagons; hex; hex = hex->next) {
        const float x = x0 + hex->x * scale;
        const float y = y0 + hex->y * scale;
        const float H = hex->diameter * scale;
        const float W = k * H / 2;
        const float c = W / 2;
        const float d = H / 4;
        const float e = H / 2;
        // The points are relative to the centre: flat sides at x = ±c and corners at (0, ±e). For
        // diameter 10 at scale 1, W ≈ 8.66, c ≈ 4.33, d = 2.5 and e = 5, giving (±4.33, ±2.5) and
        // (0, ±5).
        std::array<TGPPointF, 6> p = {{{-c, -d}, {-c, d}, {-c + k * d, e}, {-c + k * e, d}, {-c + k * e, -d},
                                       {-c + k * d, -e}}};
        // At 90 or 270 degrees, x and y are swapped, so the pointed top and bottom become pointed
        // sides. Any other rotation value draws the upright shape.
        const bool across = hex->rotation == 90 || hex->rotation == 270;
        for (TGPPointF& point : p)
            point = across ? TGPPointF(x + point.Y, y + point.X) : TGPPointF(x + point.X, y + point.Y);
        Path.AddPolygon(p.data(), int(p.size()));
    }
    // A ring is a circle of the diameter drawn with a line of the width:
    // the area between the radii (diameter ± width) / 2.
    for (const zint_vector_circle* circle = v.circles; circle; circle = circle->next) {
        const float x = x0 + circle->x * scale;
        const float y = y0 + circle->y * scale;
        // Example: diameter 8 and width 2 at scale 1 give an outer radius of 5 and an inner radius
        // of 3. With width 0 only the outer ellipse is added, which draws a filled disc.
        const float r1 = (circle->diameter + circle->width) / 2 * scale;
        Path.AddEllipse(x - r1, y - r1, 2 * r1, 2 * r1);
        if (circle->width > 0) {
            const float r2 = (circle->diameter - circle->width) / 2 * scale;
            Path.AddEllipse(x - r2, y - r2, 2 * r2, 2 * r2);
        }
    }
}

// Replaces any earlier instance, whose destructor deletes its libzint symbol.
void InitBarcodeStuff() { Barcode = std::make_unique<TBarcode>(); }

void DoneBarcodeStuff() { Barcode.reset(); }
