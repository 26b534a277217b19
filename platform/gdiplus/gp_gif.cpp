/*
 * Encodes a QImage as GIF bytes in a QByteArray through giflib's write callback. WriteGif first
 * tries ExactPalette, which indexes the picture's own colours, and starts over with
 * QuantizedPalette when they need more than 256 entries. Either way the transparent entry comes
 * last and the palette is padded to a power of two. The screen, the optional graphic control
 * extension, the image descriptor and the rows are then written in that order before the file is
 * closed.
 */
#include "platform/gdiplus/gp_gif.h"

#include <gif_lib.h>

#include <unordered_map>
#include <vector>

namespace {

// giflib's output callback: UserData is the QByteArray given to EGifOpen, and returning length
// reports every byte as taken.
int AppendToByteArray(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

bool IsTransparent(QRgb pixel) { return qAlpha(pixel) < 128; }

// The smallest power of two not below n, starting at 2: 3 gives 4, 256 stays 256, 1 gives 2, as
// GifMakeMapObject takes a power-of-two count.
int PowerOfTwoAtLeast(int n)
{
    int size = 2;
    while (size < n)
        size *= 2;
    return size;
}

// The palette and the index of every pixel.
struct TIndexedPicture {
    std::vector<GifColorType> Palette;
    std::vector<GifByteType> Indices;
    // Palette index of transparent pixels, or -1 when the picture has none.
    int Transparent = -1;
};

// The picture's own colours, when they fit a palette; the transparent
// index comes after them. A colour is looked up once per run of equal
// pixels, so a picture of few colours costs little more than a pass.
bool ExactPalette(const QImage& image, TIndexedPicture& pic)
{
    // Maps a colour without its alpha to its palette index; index.size() before an insertion is
    // the next free index, so indices follow palette order.
    std::unordered_map<QRgb, int> index;
    pic.Indices.resize(size_t(image.width()) * size_t(image.height()));
    bool transparent = false;
    QRgb runPixel = 0;
    GifByteType runIndex = 0;
    bool inRun = false;
    size_t i = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++i) {
            const QRgb pixel = line[x];
            if (!inRun || pixel != runPixel) {
                inRun = true;
                runPixel = pixel;
                // Transparent pixels get their index once all colours are known.
                runIndex = 0;
                if (IsTransparent(pixel)) {
                    transparent = true;
                } else {
                    // Masking off alpha lets opaque pixels that differ only in alpha share an
                    // entry.
                    const auto [at, added] = index.emplace(pixel & 0xFFFFFF, int(index.size()));
                    if (added) {
                        // Gives up as soon as the colours plus a transparent slot pass 256;
                        // transparency first seen later is caught after the loop.
                        if (index.size() + (transparent ? 1 : 0) > 256)
                            return false;
                        const QRgb rgb = at->first;
                        pic.Palette.push_back(GifColorType{GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)),
                                                           GifByteType(qBlue(rgb))});
                    }
                    runIndex = GifByteType(at->second);
                }
            }
            // Every pixel of a run takes the run's index without a lookup; transparent runs hold 0
            // until the second pass.
            pic.Indices[i] = runIndex;
        }
    }
    if (!transparent)
        return true;
    // 256 opaque colours leave no room for the transparent entry.
    if (pic.Palette.size() >= 256)
        return false;
    pic.Transparent = int(pic.Palette.size());
    pic.Palette.push_back(GifColorType{0, 0, 0});
    // Second pass replaces the placeholder 0 of transparent pixels with the new last index.
    i = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++i)
            if (IsTransparent(line[x]))
                pic.Indices[i] = GifByteType(pic.Transparent);
    }
    return true;
}

bool QuantizedPalette(const QImage& image, TIndexedPicture& pic)
{
    const size_t count = size_t(image.width()) * size_t(image.height());
    std::vector<GifByteType> red(count), green(count), blue(count);
    bool transparent = false;
    size_t i = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++i) {
            red[i] = GifByteType(qRed(line[x]));
            green[i] = GifByteType(qGreen(line[x]));
            blue[i] = GifByteType(qBlue(line[x]));
            transparent = transparent || IsTransparent(line[x]);
        }
    }
    // The quantizer gets 255 colours when one slot must stay free for transparency, and writes
    // back how many it used.
    int colours = transparent ? 255 : 256;
    pic.Palette.assign(256, GifColorType{0, 0, 0});
    pic.Indices.resize(count);
    if (GifQuantizeBuffer(unsigned(image.width()), unsigned(image.height()), &colours, red.data(),
                          green.data(), blue.data(), pic.Indices.data(), pic.Palette.data())
        != GIF_OK)
        return false;
    // With transparency the table keeps 255 entries whatever count came back, so the transparent
    // index is 255.
    pic.Palette.resize(size_t(transparent ? 255 : colours));
    if (transparent) {
        pic.Transparent = int(pic.Palette.size());
        pic.Palette.push_back(GifColorType{0, 0, 0});
        i = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x, ++i)
                if (IsTransparent(line[x]))
                    pic.Indices[i] = GifByteType(pic.Transparent);
        }
    }
    return true;
}

}  // namespace

bool WriteGif(const QImage& source, QByteArray& out)
{
    out.clear();
    // GIF stores width and height in 16 bits.
    if (source.isNull() || source.width() > 0xFFFF || source.height() > 0xFFFF)
        return false;
    // Opaque pixels read the same as straight ones: only other layouts are
    // converted, so a large opaque picture is not copied first.
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32);
    TIndexedPicture pic;
    if (!ExactPalette(image, pic)) {
        // ExactPalette may have filled part of the palette and indices before failing.
        pic = TIndexedPicture();
        if (!QuantizedPalette(image, pic))
            return false;
    }
    // Pads with black entries: 5 colours plus a transparent one (6) become 8.
    pic.Palette.resize(size_t(PowerOfTwoAtLeast(int(pic.Palette.size()))), GifColorType{0, 0, 0});

    ColorMapObject* map = GifMakeMapObject(int(pic.Palette.size()), pic.Palette.data());
    if (!map)
        return false;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendToByteArray, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return false;
    }
    // The version goes into the file's first bytes, before the screen.
    if (pic.Transparent >= 0)
        EGifSetGifVersion(gif, true);
    // Colour resolution 8 and background index 0, with the padded palette as the global map.
    bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_OK;
    if (ok && pic.Transparent >= 0) {
        // The control block goes before the image descriptor it applies to.
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.DelayTime = 0;
        gcb.TransparentColor = pic.Transparent;
        GifByteType block[4];
        const size_t length = EGifGCBToExtension(&gcb, block);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), block) == GIF_OK;
    }
    // Not interlaced, and no local colour map, so the global one applies.
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = EGifPutLine(gif, pic.Indices.data() + size_t(y) * size_t(image.width()), image.width()) == GIF_OK;
    // Closing runs even after a failure so giflib releases the handle; its result joins ok.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    // No partial file is left in out.
    if (!ok)
        out.clear();
    return ok;
}
