/*
 * Test helpers that take reference module rows from libzint, cut a row into runs, sample a drawn
 * bitmap at module centres and read a bitmap back with zbar.
 */
#include "objects/tests/barcode_probe.h"

#include <zbar.h>
#include <zint.h>

#include <memory>

using namespace zbar;

std::vector<bool> ZintRow(int Symbology, const QByteArray& Data, int Row)
{
    // The deleter frees the zint symbol on every return; results below ZINT_ERROR are warnings and
    // still give a row.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = Symbology;
    symbol->input_mode = UNICODE_MODE;
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(Data.constData()), int(Data.size())) >=
        ZINT_ERROR)
        return {};
    std::vector<bool> modules;
    for (int x = 0; x < symbol->width; ++x)
        modules.push_back((symbol->encoded_data[Row][x >> 3] >> (x & 7)) & 1);
    return modules;
}

std::vector<int> Runs(const std::vector<bool>& Modules)
{
    std::vector<int> runs;
    for (size_t i = 0; i < Modules.size(); ++i) {
        // A run starts at the first module and at every change, e.g. {1,1,0,1} gives {2,1,1}; an
        // empty row gives no runs.
        if (i == 0 || Modules[i] != Modules[i - 1])
            runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

// Needs alpha over 128 and a green channel under 128; only green is compared, so pure red also
// counts as dark.
bool IsDark(ARGB Color) { return (Color >> 24) > 128 && ((Color >> 8) & 0xFF) < 128; }

std::vector<bool> SampleModules(const TGPBitmap& Bitmap, float X0, float Module, int Count, int Y)
{
    std::vector<bool> modules;
    for (int i = 0; i < Count; ++i) {
        ARGB c = 0;
        // Reads the middle of module i, truncated to a pixel: X0 66 with Module 6 reads x 69, 75,
        // 81 and so on.
        Bitmap.GetPixel(int(X0 + (i + 0.5f) * Module), Y, c);
        modules.push_back(IsDark(c));
    }
    return modules;
}

QStringList ZbarDecode(const TGPBitmap& Bitmap, bool MinLen2of5)
{
    const int w = int(Bitmap.GetWidth());
    const int h = int(Bitmap.GetHeight());
    // A one-byte grey picture, 0xFF everywhere except 0 where IsDark holds, so zbar sees a
    // thresholded image.
    QByteArray grey(qsizetype(w) * h, char(0xFF));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ARGB c = 0;
            Bitmap.GetPixel(x, y, c);
            if (IsDark(c))
                grey[qsizetype(y) * w + x] = 0;
        }
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    if (MinLen2of5)
        zbar_image_scanner_set_config(scanner, ZBAR_I25, ZBAR_CFG_MIN_LEN, 2);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(w), unsigned(h));
    // No cleanup handler is given, so zbar leaves grey alone; grey outlives the image, which is
    // destroyed first.
    zbar_image_set_data(image, grey.constData(), unsigned(grey.size()), nullptr);
    QStringList found;
    if (zbar_scan_image(scanner, image) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s))
            found << QString::fromUtf8(zbar_symbol_get_data(s), int(zbar_symbol_get_data_length(s)));
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}
