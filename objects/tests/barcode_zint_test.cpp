/*
 * Checks the barcode adapter against libzint. For each 1D and 2D kind, libzint encodes a sample
 * into a reference raster, TBarcode draws the same symbol as a path, and the filled path is
 * compared with the raster at every module centre. Where a kind is flagged, zbar must also decode
 * the result. Other tests pin the kind-to-symbology mapping, placement by alignment inside the bar
 * rectangle, the German rewording of library errors, and the EMF stream written for linear
 * symbols.
 */
#include "objects/barcode_stuff.h"

#include "decoration/tests/render_probe.h"
#include "objects/tests/barcode_probe.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_metafile_header.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/streams.h"

#include <QDir>

#include <zint.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// One test row per kind: the libzint symbology and input mode, a sample libzint accepts, the
// display name for failure messages, and whether zbar must decode the drawing.
struct TSymbolCase {
    int Symbology;
    int InputMode;
    const char* Data;
    QString Name;
    bool Zbar;
};

// Every kind with one datum libzint takes, and whether zbar reads it.
std::vector<TSymbolCase> AllKinds()
{
    // Indexed by the TBarcode1DType value, so entries must stay in enum order; a kind added to the
    // enum needs an entry here and in zbar1D at the same position, or it silently gets a null
    // pointer and false.
    const char* data1D[Barcode1DTypeCount] = {
        "400638133393", "9638507", "12345", "123456", "ABC123", "Abc-1", "Hello 123", "012345", "Hello",
        "72527273070", "123456", "[01]98898765432106", "1234567890123", "1234567890123", "1234567890123",
        "12345", "12345", "12345", "123-45", "12345678", "ABC123", "A123456B", "0950110153001",
        "1501234567890", "[01]98898765432106", "1234567890123", "12345678901234567", "9780306406157", "123456",
        "123456", "12345", "1234567890123", "12345678901", "1234", "ABC123", "1234ABCD", "12345", "12345",
        "123"};
    const bool zbar1D[Barcode1DTypeCount] = {true,  true,  false, true,  true,  true,  true,  true,  true,  true,
                                             true,  true,  true,  true,  true,  false, false, false, false, true,
                                             true,  true,  true,  false, true,  true,  true,  true,  true,  false,
                                             false, true,  true,  false, false, false, false, false, false};
    // The GS1 kinds get bracketed application identifiers, because their input mode is GS1_MODE
    // (see the mapping test below).
    const char* data2D[Barcode2DTypeCount] = {
        "Hello 123", "12345", "0950110153001", "0950110153001", "[01]98898765432106", "Hello", "Hello", "Hello",
        "Hello", "Hello", "Hello", "Hello", "Hello", "Hello", "Hello", "[01]98898765432106",
        "[01]98898765432106"};
    const bool zbar2D[Barcode2DTypeCount] = {true,  false, true,  true,  true,  false, false, false, false,
                                             false, false, false, false, false, false, false, true};
    std::vector<TSymbolCase> cases;
    for (int i = 0; i < Barcode1DTypeCount; ++i) {
        // The cast assumes the enum values run from 0 to Count-1 without gaps. 1D kinds are always
        // encoded in UNICODE_MODE; 2D kinds take their mode from ZintInputMode.
        const auto kind = TBarcode1DType(i);
        cases.push_back({ZintSymbology(kind), UNICODE_MODE, data1D[i], Barcode1DName(kind), zbar1D[i]});
    }
    for (int i = 0; i < Barcode2DTypeCount; ++i) {
        const auto kind = TBarcode2DType(i);
        cases.push_back({ZintSymbology(kind), ZintInputMode(kind), data2D[i], Barcode2DName(kind), zbar2D[i]});
    }
    return cases;
}

// libzint's own raster of the symbol, Module pixels a module: true for a
// dark pixel; its width and height.
std::vector<bool> ZintRaster(const TSymbolCase& c, int Module, int& W, int& H)
{
    // The deleter frees the symbol on every return, the failure return included.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = c.Symbology;
    symbol->input_mode = c.InputMode;
    symbol->show_hrt = 0;
    // libzint's raster at scale 1 uses two pixels per module, so Module 4 gives scale 2 and four
    // pixels per module.
    symbol->scale = float(Module) / 2;
    const QByteArray data(c.Data);
    // Anything at or above ZINT_ERROR gives an empty vector and leaves W and H untouched; warnings
    // below that level still produce a raster.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size())) >=
            ZINT_ERROR ||
        ZBarcode_Buffer(symbol.get(), 0) >= ZINT_ERROR)
        return {};
    W = symbol->bitmap_width;
    H = symbol->bitmap_height;
    std::vector<bool> dark;
    for (int i = 0; i < W * H; ++i)
        dark.push_back(symbol->bitmap[3 * i] < 128);
    return dark;
}

// Smoothing is off, so a module's edge never gives a half-tone and a sample at a module centre is
// clearly dark or light.
std::unique_ptr<TGPBitmap> FillPath(const TGPGraphicsPath& Path, int W, int H)
{
    return Render(W, H, [&](TMyGraphics& g) {
        g.SetSmoothingMode(SmoothingModeNone);
        TGPSolidBrush black(0xFF000000);
        g.FillPath(&black, &Path);
    });
}

TEST(BarcodeAdapterTest, KindsNamesAndSymbologies)
{
    EXPECT_EQ(Barcode1DName(TBarcode1DType::bt128Auto),
              QStringLiteral("Code 128 Charset B, bei nur Ziffern autom. Charset C"));
    EXPECT_EQ(Barcode1DName(TBarcode1DType::btChannelCode), QStringLiteral("Channel Code"));
    EXPECT_EQ(Barcode2DName(TBarcode2DType::btGS1QRCode), QStringLiteral("GS1-QR-Code"));
    // GS1 kinds map to their base symbology and differ only in input mode, as the next lines show
    // for GS1 DataMatrix and GS1 QR.
    EXPECT_EQ(ZintSymbology(TBarcode1DType::btGS1_128), BARCODE_EAN128);
    EXPECT_EQ(ZintSymbology(TBarcode1DType::btITF_14C), BARCODE_ITF14);
    EXPECT_EQ(ZintSymbology(TBarcode2DType::btGS1DataMatrix), BARCODE_DATAMATRIX);
    EXPECT_EQ(ZintInputMode(TBarcode2DType::btGS1DataMatrix), GS1_MODE);
    EXPECT_EQ(ZintInputMode(TBarcode2DType::btGS1QRCode), GS1_MODE);
    EXPECT_EQ(ZintInputMode(TBarcode2DType::btQRCode), UNICODE_MODE);
}

TEST(BarcodeAdapterTest, EveryKindFillsTheModulesOfLibzintsRaster)
{
    constexpr int Module = 4;
    // The bar rectangle starts Margin pixels in, and the bitmap is Margin larger on each side, so
    // every path pixel lies inside the bitmap.
    constexpr int Margin = 40;
    for (const TSymbolCase& c : AllKinds()) {
        int w = 0;
        int h = 0;
        const std::vector<bool> raster = ZintRaster(c, Module, w, h);
        ASSERT_FALSE(raster.empty()) << c.Name.toStdString();

        // libzint's Maxicode raster is a little wider than its vector
        // outline: our outline is as high as the raster, and the raster is
        // sampled at the matching places.
        const bool maxicode = c.Symbology == BARCODE_MAXICODE;
        // By default the path is drawn at the raster's size, so one path pixel lines up with one
        // raster pixel.
        int ourW = w;
        float vectorW = 0;
        float vectorH = 0;
        if (maxicode) {
            std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> v(ZBarcode_Create(), ZBarcode_Delete);
            v->symbology = BARCODE_MAXICODE;
            v->input_mode = c.InputMode;
            v->show_hrt = 0;
            ZBarcode_Encode(v.get(), reinterpret_cast<const unsigned char*>(c.Data), int(std::strlen(c.Data)));
            ZBarcode_Buffer_Vector(v.get(), 0);
            vectorW = v->vector->width;
            vectorH = v->vector->height;
            // Maxicode only: the outline keeps the vector symbol's aspect ratio at the raster's
            // height, so ourW is vectorW * h / vectorH, rounded.
            ourW = int(std::lround(vectorW * h / vectorH));
        }
        TBarcode barcode;
        // The comparison below only holds if DrawSymbolPath scales the symbol to fill this
        // rectangle exactly.
        barcode.SetBarRect(TGPRectF(Margin, Margin, float(ourW), float(h)));
        TGPGraphicsPath path;
        TGPRectF out;
        QString error;
        // DrawSymbolPath takes the raw symbology and input mode rather than a kind, so every case
        // goes through the same call.
        ASSERT_TRUE(barcode.DrawSymbolPath(c.Symbology, c.InputMode, QString::fromUtf8(c.Data), path, out, error))
            << c.Name.toStdString() << ": " << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        const auto bitmap = FillPath(path, ourW + 2 * Margin, h + 2 * Margin);

        int differ = 0;
        if (maxicode) {
            // Module by module at the hexagons' centres: 33 rows of 30, odd
            // rows shifted by half a module, rows √3/2 modules apart (in
            // libzint's units of half a module). Raster and outline agree
            // there, the bullseye's rings included.
            const float k = float(h) / vectorH;
            // k maps vector units to outline pixels and rasterK maps them to raster pixels; they
            // differ horizontally because the raster is wider than the outline.
            const float rasterK = float(w) / vectorW;
            for (int r = 0; r < 33; ++r)
                for (int col = 0; col < 30; ++col) {
                    // Two units per module with the centre one unit in; odd rows add one more
                    // unit. For example, r 1 and col 0 give vx 2.
                    const float vx = 2.0f * col + 1 + (r % 2 ? 1 : 0);
                    // Rows are √3 units apart, starting at the first row's centre height, and
                    // scaled by k. Because the outline and the raster share the height h, the same
                    // y serves both.
                    const int y = int(std::lround((1.1547f + r * 1.7320508f) * k));
                    differ += raster[size_t(y) * w + int(std::lround(vx * rasterK))] !=
                              IsDark(PixelAt(*bitmap, int(std::lround(vx * k)) + Margin, y + Margin));
                }
            EXPECT_EQ(differ, 0) << c.Name.toStdString();
        } else {
            // Samples the centre of each Module × Module cell, starting at Module/2 (2 for Module
            // 4). x stays below w, which is also the outline's width here.
            for (int y = Module / 2; y < h; y += Module)
                for (int x = Module / 2; x < w; x += Module)
                    differ += raster[size_t(y) * w + x] != IsDark(PixelAt(*bitmap, x + Margin, y + Margin));
            EXPECT_EQ(differ, 0) << c.Name.toStdString();
        }
        if (c.Zbar) {
            EXPECT_FALSE(ZbarDecode(*bitmap, true).isEmpty()) << c.Name.toStdString();
        }
    }
}

TEST(BarcodeAdapterTest, ZbarReadsTheDataBack)
{
    struct TCase {
        TBarcode2DType Kind;
        const char* Data;
        const char* Read;
    };
    const TCase cases[] = {{TBarcode2DType::btQRCode, "Hello 123", "Hello 123"},
                           {TBarcode2DType::btGS1QRCode, "[01]98898765432106", "0198898765432106"}};
    for (const TCase& c : cases) {
        TGPGraphicsPath path;
        TGPRectF out;
        QString error;
        Barcode->SetBarRect(TGPRectF(40, 40, 300, 300));
        ASSERT_TRUE(Barcode->DrawBarcode2D(c.Kind, QString::fromLatin1(c.Data), path, out, error));
        // 380 is the 300-pixel rectangle plus the 40-pixel margin on each side.
        const auto bitmap = FillPath(path, 380, 380);
        // ZbarDecode returns a list, so only containment is checked; on failure every decoded
        // string is printed, joined by commas.
        EXPECT_TRUE(ZbarDecode(*bitmap).contains(QString::fromLatin1(c.Read)))
            << ZbarDecode(*bitmap).join(u',').toStdString();
    }
}

TEST(BarcodeAdapterTest, PlacementInTheBarRectangle)
{
    TBarcode barcode;
    TGPGraphicsPath path;
    TGPRectF out;
    QString error;
    // Micro QR "12345" is 11 × 11 modules, 22 units at scale 1.
    barcode.SetBarRect(TGPRectF(10, 20, 220, 110));
    barcode.SetSymbHAlign(TZintHAlign::haLeft);
    barcode.SetSymbVAlign(TZintVAlign::vaTop);
    ASSERT_TRUE(barcode.DrawBarcode2D(TBarcode2DType::btMicroQR, QStringLiteral("12345"), path, out, error));
    // The module size is the smaller fit: 220/11 is 20 and 110/11 is 10, so modules are 10 and the
    // symbol is 110 × 110.
    EXPECT_FLOAT_EQ(barcode.ModuleWidth(), 10);
    EXPECT_FLOAT_EQ(barcode.ModuleHeight(), 10);
    EXPECT_FLOAT_EQ(out.X, 10);
    EXPECT_FLOAT_EQ(out.Y, 20);
    EXPECT_FLOAT_EQ(out.Width, 110);
    EXPECT_FLOAT_EQ(out.Height, 110);
    barcode.SetSymbHAlign(TZintHAlign::haRight);
    ASSERT_TRUE(barcode.DrawBarcode2D(TBarcode2DType::btMicroQR, QStringLiteral("12345"), path, out, error));
    // Right-aligned: 10 + 220 − 110 gives 120.
    EXPECT_FLOAT_EQ(out.X, 120);
    barcode.SetSymbHAlign(TZintHAlign::haCenter);
    barcode.SetBarRect(TGPRectF(0, 0, 110, 330));
    barcode.SetSymbVAlign(TZintVAlign::vaBottom);
    ASSERT_TRUE(barcode.DrawBarcode2D(TBarcode2DType::btMicroQR, QStringLiteral("12345"), path, out, error));
    // The symbol fills the 110-wide rectangle exactly, so centring leaves x at 0; bottom alignment
    // gives 330 − 110, which is 220.
    EXPECT_FLOAT_EQ(out.X, 0);
    EXPECT_FLOAT_EQ(out.Y, 220);
    barcode.SetSymbVAlign(TZintVAlign::vaCenter);
    ASSERT_TRUE(barcode.DrawBarcode2D(TBarcode2DType::btMicroQR, QStringLiteral("12345"), path, out, error));
    // Centred vertically: (330 − 110) / 2 gives 110.
    EXPECT_FLOAT_EQ(out.Y, 110);
    // BarcodeRect follows the position of the last draw.
    EXPECT_EQ(barcode.BarcodeRect().Y, out.Y);

    barcode.SetBarRect(TGPRectF(0, 0, 0, 100));
    // A zero-width rectangle fails instead of drawing, with the "field too narrow" text.
    EXPECT_FALSE(barcode.DrawBarcode2D(TBarcode2DType::btMicroQR, QStringLiteral("12345"), path, out, error));
    EXPECT_EQ(error, QStringLiteral("Das Strichcodefeld ist zu schmal."));
}

TEST(BarcodeAdapterTest, GermanErrorTexts)
{
    struct TCase {
        const char* Library;
        const char16_t* German;
    };
    // Texts are matched by their wording, not by error number: the same phrase is matched with or
    // without an "Error n:" prefix, the longer error-correction message gets its own text, and an
    // unknown message passes through unchanged.
    const TCase cases[] = {
        {"Error 778: No input data (segment 0 empty)", u"Kein Code angegeben"},
        {"error: Input too long", u"Code zu lang"},
        {"Error 1: Input too long for selected error correction level",
         u"Code zu lang für ausgewählte Fehlerkorrektur"},
        {"Error 999: Something else", u"Error 999: Something else"},
        {"Input data too long", u"Code zu lang"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ZintErrorText(QString::fromLatin1(c.Library)), QString::fromUtf16(c.German)) << c.Library;

    TBarcode barcode;
    TMemoryStream stream;
    TGPGraphicsPath path;
    TGPRectF out;
    QString error;
    barcode.SetBarRect(TGPRectF(0, 0, 100, 100));
    // An empty text fails with the "no code given" message.
    EXPECT_FALSE(barcode.DrawBarcode2D(TBarcode2DType::btQRCode, QString(), path, out, error));
    EXPECT_EQ(error, QStringLiteral("Kein Code angegeben"));
    // The 1D path reports its errors through the same German texts; here the characters are
    // refused.
    EXPECT_FALSE(barcode.DrawBarcode1D(TBarcode1DType::btC39N, QStringLiteral("ab~"), stream, error));
    EXPECT_EQ(error, QStringLiteral("Unerlaubtes Zeichen im Code"));
    // The whole text goes to libzint as UTF-8: a character beyond ASCII
    // is refused in GS1 data, not cut to another character.
    EXPECT_FALSE(barcode.DrawBarcode2D(TBarcode2DType::btGS1DataMatrix, QStringLiteral("[01]1\u0100"), path, out,
                                       error));
    EXPECT_EQ(error, QStringLiteral("GS1: Es sind nur ASCII-Zeichen erlaubt"));
    // A successful draw leaves error empty, even after the failures above set it.
    EXPECT_TRUE(barcode.DrawBarcode1D(TBarcode1DType::btC39N, QStringLiteral("AB"), stream, error));
    EXPECT_TRUE(error.isEmpty());
}

TEST(BarcodeAdapterTest, MetafileOfALinearSymbol)
{
    // Temp-folder entries matching zkbarcode* are listed before drawing, so the check below shows
    // that drawing leaves no such file behind.
    const QStringList before = QDir::temp().entryList({QStringLiteral("zkbarcode*")});
    TBarcode barcode;
    TMemoryStream stream;
    // The stream already holds bytes; the header must still parse from the start afterwards, so
    // the metafile is not written after them.
    stream.WriteBytes(QByteArray("old"));
    QString error;
    ASSERT_TRUE(barcode.DrawBarcode1D(TBarcode1DType::bt128C, QStringLiteral("012345"), stream, error));
    EXPECT_EQ(stream.Size(), 732);
    MetafileHeader header;
    ASSERT_TRUE(ParseMetafileHeader(stream.Bytes(), header));
    EXPECT_TRUE(header.IsEmf());
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("zkbarcode*")}), before);

    // Scaled into the rectangle, in the given colours.
    barcode.SetBarRect(TGPRectF(0, 0, 272, 400));
    barcode.SetFGColor(0xFF102030);
    ASSERT_TRUE(barcode.DrawBarcode1D(TBarcode1DType::bt128C, QStringLiteral("012345"), stream, error));
    ASSERT_TRUE(ParseMetafileHeader(stream.Bytes(), header));
    // The metafile's width follows the bar rectangle's width.
    EXPECT_EQ(header.Width, 272);
    // The colour's red, green and blue bytes must appear in that order somewhere in the EMF data.
    EXPECT_TRUE(stream.Bytes().contains(QByteArray("\x10\x20\x30", 3)));
}

}  // namespace
