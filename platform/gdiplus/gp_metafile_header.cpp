#include "platform/gdiplus/gp_metafile_header.h"

#include "platform/vcl/picture_limit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr uint32_t EmrHeader = 1;
constexpr uint32_t EmrGdiComment = 70;
constexpr uint32_t EmfSignature = 0x464D4520;       // " EMF"
constexpr uint32_t EmfPlusCommentId = 0x2B464D45;   // "EMF+"
constexpr uint16_t EmfPlusHeaderRecord = 0x4001;
constexpr uint32_t WmfPlaceableKey = 0x9AC6CDD7;
constexpr uint16_t MetaSetWindowOrg = 0x020B;
constexpr uint16_t MetaSetWindowExt = 0x020C;
constexpr uint16_t MetaEof = 0x0000;

// Little-endian reads at checked offsets.
class TReaderLE {
public:
    explicit TReaderLE(const QByteArray& bytes) : FBytes(bytes) {}
    bool Has(qsizetype offset, qsizetype count) const
    {
        return offset >= 0 && count >= 0 && offset <= FBytes.size() - count;
    }
    uint32_t U32(qsizetype at) const { return uint32_t(U16(at)) | (uint32_t(U16(at + 2)) << 16); }
    int32_t I32(qsizetype at) const { return int32_t(U32(at)); }
    uint16_t U16(qsizetype at) const
    {
        return uint16_t(uint8_t(FBytes[at]) | (uint8_t(FBytes[at + 1]) << 8));
    }
    int16_t I16(qsizetype at) const { return int16_t(U16(at)); }

private:
    const QByteArray& FBytes;
};

// No picture of the program is larger than 10 m a side; a frame beyond
// that is damage (it would size every bitmap made of the picture).
constexpr double MaxSideMillimetres = 10000;

// v rounded, when it is a whole pixel count an int32_t holds.
bool ToPixels(double v, int32_t& pixels)
{
    const double rounded = std::round(v);
    if (!(std::abs(rounded) <= INT32_MAX))
        return false;
    pixels = int32_t(rounded);
    return true;
}

bool SidesWithinLimit(double widthMm, double heightMm)
{
    return widthMm <= MaxSideMillimetres && heightMm <= MaxSideMillimetres;
}

// The resolutions real devices have: from coarse screens to image setters
// (2540 dpi, also the hundredths of a millimetre placeable files count
// in). A header beyond them is damage: its pixel size sizes the bitmap a
// picture of it becomes, and a small frame must not become a huge one.
constexpr double MinDpi = 24;
constexpr double MaxDpi = 2540;

bool DpiPlausible(double dpi)
{
    return dpi >= MinDpi && dpi <= MaxDpi;
}

bool ParseEmf(const TReaderLE& r, qsizetype total, MetafileHeader& h)
{
    constexpr qsizetype MinHeader = 88;
    if (!r.Has(0, MinHeader) || r.U32(0) != EmrHeader || r.U32(40) != EmfSignature)
        return false;
    const uint32_t headerSize = r.U32(4);
    if (headerSize < MinHeader || !r.Has(0, headerSize))
        return false;
    const int32_t frameLeft = r.I32(24), frameTop = r.I32(28);
    const int32_t frameRight = r.I32(32), frameBottom = r.I32(36);
    const int32_t devCx = r.I32(72), devCy = r.I32(76);
    const int32_t mmCx = r.I32(80), mmCy = r.I32(84);
    if (devCx <= 0 || devCy <= 0 || mmCx <= 0 || mmCy <= 0)
        return false;
    double dpiX = devCx * 25.4 / mmCx;
    double dpiY = devCy * 25.4 / mmCy;
    // Newer headers carry the reference size in micrometres, more exactly.
    if (headerSize >= 108) {
        const int32_t umCx = r.I32(100), umCy = r.I32(104);
        if (umCx > 0 && umCy > 0) {
            dpiX = devCx * 25400.0 / umCx;
            dpiY = devCy * 25400.0 / umCy;
        }
    }
    h.Type = MetafileTypeEmf;
    h.Version = r.U32(44);
    h.Size = r.U32(48);
    if (h.Size < headerSize || qsizetype(h.Size) > total)
        return false;

    // An EMF+ file starts its records with a comment holding the EMF+ header.
    const qsizetype c = headerSize;
    if (r.Has(c, 44) && r.U32(c) == EmrGdiComment && r.U32(c + 12) == EmfPlusCommentId
        && r.U16(c + 16) == EmfPlusHeaderRecord) {
        h.Type = (r.U16(c + 18) & 1) ? MetafileTypeEmfPlusDual : MetafileTypeEmfPlusOnly;
        h.EmfPlusFlags = r.U32(c + 32);
        const uint32_t logicalX = r.U32(c + 36), logicalY = r.U32(c + 40);
        if (logicalX > 0 && logicalY > 0) {
            dpiX = logicalX;
            dpiY = logicalY;
        }
    }
    // The frame is in hundredths of a millimetre.
    const double frameWidth = double(frameRight) - frameLeft, frameHeight = double(frameBottom) - frameTop;
    if (frameWidth < 0 || frameHeight < 0 || !SidesWithinLimit(frameWidth / 100, frameHeight / 100))
        return false;
    if (!DpiPlausible(dpiX) || !DpiPlausible(dpiY))
        return false;
    h.DpiX = float(dpiX);
    h.DpiY = float(dpiY);
    return ToPixels(frameLeft * dpiX / 2540.0, h.X) && ToPixels(frameTop * dpiY / 2540.0, h.Y)
           && ToPixels(frameWidth * dpiX / 2540.0, h.Width) && ToPixels(frameHeight * dpiY / 2540.0, h.Height);
}

constexpr uint32_t WmfHeaderWords = 9;

bool IsWmfHeader(const TReaderLE& r, qsizetype at)
{
    return r.Has(at, 18) && (r.U16(at) == 1 || r.U16(at) == 2) && r.U16(at + 2) == WmfHeaderWords;
}

bool ParsePlaceableWmf(const TReaderLE& r, qsizetype total, MetafileHeader& h)
{
    if (!r.Has(0, 22) || r.U32(0) != WmfPlaceableKey || !IsWmfHeader(r, 22))
        return false;
    const int left = r.I16(6), top = r.I16(8), right = r.I16(10), bottom = r.I16(12);
    // The units of a placeable file are its pixels: coarse units only make
    // a small bitmap, fine ones stop where device resolutions do.
    const uint16_t inch = r.U16(14);
    if (inch == 0 || inch > MaxDpi)
        return false;
    h.Type = MetafileTypeWmfPlaceable;
    h.Version = r.U16(26);
    // The size in words counts the 9-word header too; word counts double
    // in 64 bits, so a huge count cannot wrap round.
    const uint32_t words = r.U32(28);
    const uint64_t size = 22 + uint64_t(words) * 2;
    if (words < WmfHeaderWords || size > uint64_t(total))
        return false;
    h.Size = uint32_t(size);
    h.DpiX = h.DpiY = inch;
    h.X = std::min(left, right);
    h.Y = std::min(top, bottom);
    h.Width = std::abs(right - left);
    h.Height = std::abs(bottom - top);
    return SidesWithinLimit(h.Width * 25.4 / inch, h.Height * 25.4 / inch);
}

// A plain WMF states its bounds only through its window origin and extent.
bool ParsePlainWmf(const TReaderLE& r, qsizetype total, MetafileHeader& h)
{
    if (!IsWmfHeader(r, 0))
        return false;
    h.Type = MetafileTypeWmf;
    h.Version = r.U16(4);
    const uint64_t size = uint64_t(r.U32(6)) * 2;
    if (size > uint64_t(total) || size < WmfHeaderWords * 2)
        return false;
    h.Size = uint32_t(size);
    bool haveExt = false;
    int orgX = 0, orgY = 0, extX = 0, extY = 0;
    qsizetype at = 18;
    while (r.Has(at, 6) && at < qsizetype(h.Size)) {
        const uint32_t words = r.U32(at);
        const uint16_t function = r.U16(at + 4);
        if (function == MetaEof || words < 3 || !r.Has(at, qsizetype(words) * 2))
            break;
        if ((function == MetaSetWindowOrg || function == MetaSetWindowExt) && words >= 5) {
            const int y = r.I16(at + 6), x = r.I16(at + 8);
            if (function == MetaSetWindowOrg) {
                orgX = x;
                orgY = y;
            } else {
                extX = x;
                extY = y;
                haveExt = true;
            }
        }
        at += qsizetype(words) * 2;
    }
    if (!haveExt)
        return false;
    h.DpiX = h.DpiY = 96;
    h.X = extX < 0 ? orgX + extX : orgX;
    h.Y = extY < 0 ? orgY + extY : orgY;
    h.Width = std::abs(extX);
    h.Height = std::abs(extY);
    return true;
}

}  // namespace

bool ParseMetafileHeader(const QByteArray& bytes, MetafileHeader& header)
{
    const TReaderLE r(bytes);
    using TParser = bool (*)(const TReaderLE&, qsizetype, MetafileHeader&);
    for (TParser parse : {ParseEmf, ParsePlaceableWmf, ParsePlainWmf}) {
        MetafileHeader h;
        if (parse(r, bytes.size(), h)) {
            header = h;
            return true;
        }
    }
    header = MetafileHeader{};
    return false;
}

QSize MetafilePictureSize(const MetafileHeader& header)
{
    // A finer reference device gives no sharper picture than the print.
    const auto atMostPrintSharp = [](int32_t side, float dpi) {
        if (side <= 0 || !(dpi > MaxMetafileDpi))
            return double(side);
        return std::max(1.0, std::round(side * (MaxMetafileDpi / dpi)));
    };
    const double width = atMostPrintSharp(header.Width, header.DpiX);
    const double height = atMostPrintSharp(header.Height, header.DpiY);
    const double pixels = width * height;
    if (pixels <= double(MaxMetafilePixels))
        return QSize(int(width), int(height));
    // Each side rounded down, so that their product stays within the bound.
    const double scale = std::sqrt(double(MaxMetafilePixels) / pixels);
    const QSize size(int(width * scale), int(height * scale));
    return size.isEmpty() ? QSize() : size;
}
