/*
 * Loads, converts, saves and edits GDI+ images. Class-library streams reach the image constructors
 * through TFixedStreamAdapter, which either borrows a stream or owns one moved into it; resources
 * and files are first copied whole into memory streams. Saving picks an encoder by file extension
 * or by the image's raw format, and JPEG saves pass their quality through the shared
 * JpegEncoderParams, pointed at a local value only for the call. Layout values hold a picture as a
 * binary tag, a 4-byte little-endian length and the encoded bytes. Pixel routines lock bits as
 * 32-bit ARGB through TBitsLock, and TMyPicture keeps its own bitmap together with its size.
 */
#include "drawing/gp_pictures.h"

#include "base/filer.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/vcl/exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <cstring>

// --- stream adapter

TFixedStreamAdapter::TFixedStreamAdapter(TStream& Stream) : FStream(Stream) {}

// FStream binds to the stream just moved into FOwned, so FOwned must be initialised, and therefore
// declared, before FStream.
TFixedStreamAdapter::TFixedStreamAdapter(std::unique_ptr<TStream> Stream)
    : FOwned(std::move(Stream)), FStream(*FOwned)
{
}

// Each stream call is passed straight to the borrowed or owned stream.
int64_t TFixedStreamAdapter::Read(void* Buffer, int64_t Count) { return FStream.Read(Buffer, Count); }
int64_t TFixedStreamAdapter::Write(const void* Buffer, int64_t Count) { return FStream.Write(Buffer, Count); }
int64_t TFixedStreamAdapter::Seek(int64_t Offset, TSeekOrigin Origin) { return FStream.Seek(Offset, Origin); }
void TFixedStreamAdapter::SetSize(int64_t NewSize) { FStream.SetSize(NewSize); }
int64_t TFixedStreamAdapter::Size() { return FStream.Size(); }

// Only the size and a null name are filled in, and 0 reports success; the flags argument is
// ignored.
int32_t TFixedStreamAdapter::Stat(TStatStg& StatStg, uint32_t)
{
    StatStg.cbSize = uint64_t(FStream.Size());
    StatStg.pwcsName = nullptr;
    return 0;
}

// --- loading

namespace {

// The ":/" prefix names an entry in the Qt resource system.
QString ResourcePath(const QString& ResName) { return QStringLiteral(":/") + ResName; }

// Runs Body over the rows of a rectangle of a 32-bit ARGB lock; row r of
// a bottom-up lock (negative stride) lies Height - 1 - r rows from Scan0's end.
uint32_t* LockedRow(const BitmapData& Data, uint32_t Row)
{
    auto* scan0 = static_cast<uint8_t*>(Data.Scan0);
    if (Data.Stride < 0)
        return reinterpret_cast<uint32_t*>(scan0 + std::ptrdiff_t(Data.Height - 1 - Row) * -Data.Stride);
    return reinterpret_cast<uint32_t*>(scan0 + std::ptrdiff_t(Row) * Data.Stride);
}

// Unlocks on every way out.
class TBitsLock {
public:
    TBitsLock(TGPBitmap& Bitmap, const TGPRect& Rect, uint32_t Flags) : FBitmap(Bitmap)
    {
        // Every lock asks for 32bpp ARGB whatever the bitmap's own format, so each row is read as
        // one uint32_t per pixel with alpha in the top byte.
        FLocked = Bitmap.LockBits(Rect, Flags, PixelFormat32bppARGB, FData) == Ok;
    }
    ~TBitsLock()
    {
        // Only a successful lock is unlocked; copying is deleted so this happens once.
        if (FLocked)
            FBitmap.UnlockBits(FData);
    }
    TBitsLock(const TBitsLock&) = delete;
    TBitsLock& operator=(const TBitsLock&) = delete;

    bool Locked() const { return FLocked; }
    uint32_t* Row(uint32_t R) const { return LockedRow(FData, R); }
    uint32_t Width() const { return FData.Width; }
    uint32_t Height() const { return FData.Height; }

private:
    TGPBitmap& FBitmap;
    BitmapData FData;
    bool FLocked = false;
};

TGPRect WholeRect(const TGPImage& Image) { return MakeRect(0, 0, int32_t(Image.GetWidth()), int32_t(Image.GetHeight())); }

Status SaveWith(TGPImage& Image, TStream& Stream, const TGUID& Clsid, const EncoderParameters* Params = nullptr)
{
    return Image.Save(Stream, Clsid, Params);
}

// JpegEncoderParams pointed at Quality for one save, and back afterwards:
// the shared parameter must not keep the address of a finished call's value.
template <typename SaveFn>
Status WithJpegQuality(int32_t Quality, SaveFn Save)
{
    uint32_t quality = uint32_t(Quality);
    // Without a parameter entry the save runs with no parameters at all, and the requested quality
    // goes unused.
    if (JpegEncoderParams.Parameter.empty())
        return Save(nullptr);
    void* const previous = JpegEncoderParams.Parameter[0].Value;
    JpegEncoderParams.Parameter[0].Value = &quality;
    const Status status = Save(&JpegEncoderParams);
    JpegEncoderParams.Parameter[0].Value = previous;
    return status;
}

void WritePictureValue(TWriter& Writer, const TMemoryStream& Stream)
{
    // The length goes out as four bytes, least significant first: 300 bytes become 2C 01 00 00,
    // which ReadGPImage reassembles.
    const int32_t size = int32_t(Stream.Bytes().size());
    Writer.WriteValue(vaBinary);
    const unsigned char length[4] = {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)};
    Writer.Write(length, 4);
    Writer.Write(Stream.Memory(), size);
}

}  // namespace

std::unique_ptr<TGPBitmap> LoadGPBitmapFromResource(const QString& ResName, TResType ResType)
{
    QFile resource(ResourcePath(ResName));
    // A missing resource raises EResNotFound with its name; otherwise the whole resource is copied
    // into a memory stream rewound to 0.
    if (!resource.open(QIODevice::ReadOnly))
        throw EResNotFound(QString::fromUtf8(vcl_messages::SResNotFound).arg(ResName));
    auto stream = std::make_unique<TMemoryStream>();
    const QByteArray bytes = resource.readAll();
    stream->WriteBytes(bytes);
    stream->SetPosition(0);
    // RT_BITMAP data goes through the class library's bitmap loader and the GDI+ bitmap is built
    // from its image handle; other types are decoded from the owned stream.
    if (ResType == TResType::RT_BITMAP) {
        TBitmap bitmap;
        bitmap.LoadFromStream(*stream);
        return std::make_unique<TGPBitmap>(bitmap.Handle());
    }
    return GPBitmapFromStream(std::move(stream));
}

std::unique_ptr<TGPBitmap> LoadGPBitmapFromResourceID(int32_t ResID, TResType ResType)
{
    // Numeric resources are looked up by the name "#" plus the number, e.g. 12 opens ":/#12".
    return LoadGPBitmapFromResource(QStringLiteral("#%1").arg(ResID), ResType);
}

std::unique_ptr<TGPBitmap> LoadGPBitmapFromFile(const QString& FileName)
{
    auto stream = std::make_unique<TMemoryStream>();
    // The whole file is read into memory and rewound before decoding.
    stream->LoadFromFile(FileName);
    stream->SetPosition(0);
    return GPBitmapFromStream(std::move(stream));
}

std::unique_ptr<TGPBitmap> GPBitmapFromStream(TStream& Stream)
{
    // The adapter only borrows Stream and is destroyed when the function returns; the caller keeps
    // ownership.
    TFixedStreamAdapter adapter(Stream);
    return std::make_unique<TGPBitmap>(adapter, false);
}

std::unique_ptr<TGPBitmap> GPBitmapFromStream(std::unique_ptr<TStream> Stream)
{
    // Here the adapter owns the stream, and both are destroyed on return.
    TFixedStreamAdapter adapter(std::move(Stream));
    return std::make_unique<TGPBitmap>(adapter, false);
}

std::unique_ptr<TGPImage> GPImageFromStream(TStream& Stream)
{
    TFixedStreamAdapter adapter(Stream);
    return std::make_unique<TGPImage>(adapter, false);
}

std::unique_ptr<TGPImage> GPImageFromStream(std::unique_ptr<TStream> Stream)
{
    TFixedStreamAdapter adapter(std::move(Stream));
    return std::make_unique<TGPImage>(adapter, false);
}

std::unique_ptr<TGPMetafile> GPMetafileFromStream(TMemoryStream& Stream)
{
    // Both metafile overloads rewind first, so a stream just written can be passed in as it is.
    Stream.SetPosition(0);
    TFixedStreamAdapter adapter(Stream);
    return std::make_unique<TGPMetafile>(adapter);
}

std::unique_ptr<TGPMetafile> GPMetafileFromStream(std::unique_ptr<TMemoryStream> Stream)
{
    Stream->SetPosition(0);
    TFixedStreamAdapter adapter(std::move(Stream));
    return std::make_unique<TGPMetafile>(adapter);
}

TPixelFormat GPPixelFormatToPixelFormat(PixelFormat Format)
{
    // Grey and both 16-bit RGB layouts share pf16bit; any format not listed gives pfCustom.
    switch (Format) {
    case PixelFormat1bppIndexed: return pf1bit;
    case PixelFormat4bppIndexed: return pf4bit;
    case PixelFormat8bppIndexed: return pf8bit;
    case PixelFormat16bppGrayScale:
    case PixelFormat16bppRGB555:
    case PixelFormat16bppRGB565: return pf16bit;
    case PixelFormat24bppRGB: return pf24bit;
    case PixelFormat32bppARGB: return pf32bit;
    default: return pfCustom;
    }
}

void GPImageToBitmap(TBitmap& Bitmap, const TGPImage& Image, TPixelFormat PixelFormat)
{
    // The old image is dropped first, so an image that fails the size check leaves an empty
    // bitmap.
    Bitmap.Handle() = QImage();
    // The image's size comes from its file's header.
    if (int64_t(Image.GetWidth()) * Image.GetHeight() > MaxPicturePixels)
        throw EInvalidGraphic(QString::fromUtf8(vcl_messages::SInvalidBitmap));
    // pfCustom asks for the image's own format, which may itself map to pfCustom.
    Bitmap.SetPixelFormat(PixelFormat == pfCustom ? GPPixelFormatToPixelFormat(Image.GetPixelFormat()) : PixelFormat);
    Bitmap.SetSize(int(Image.GetWidth()), int(Image.GetHeight()));
    QPainter painter(&Bitmap.Handle());
    TGPGraphics graphics(&painter);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    graphics.SetPageUnit(UnitPixel);
    // The image is stretched over the whole bitmap in pixel units.
    graphics.DrawImage(&Image, MakeRectF(0, 0, float(Bitmap.Width()), float(Bitmap.Height())));
}

TGPPictureFormat GPRawFormatCode(const TGPImage& Bitmap)
{
    // Only five raw formats are known; any other gives gpfNone.
    switch (Bitmap.GetRawFormat()) {
    case ImageFormatPNG: return gpfPng;
    case ImageFormatJPEG: return gpfJpeg;
    case ImageFormatTIFF: return gpfTiff;
    case ImageFormatGIF: return gpfGif;
    case ImageFormatBMP: return gpfBmp;
    default: return gpfNone;
    }
}

// --- saving

Status SaveGPImageToFile(const QString& FileName, TGPImage& Image)
{
    // Matched on the lower-cased suffix with a leading dot, so "A.PNG" saves as PNG; .jpg and
    // .jpeg use quality 100, and any other or no extension falls back to BMP.
    const QString extension = QStringLiteral(".") + QFileInfo(FileName).suffix().toLower();
    if (extension == QLatin1String(".png"))
        return Image.Save(FileName, PngEncoderClsid);
    if (extension == QLatin1String(".jpg") || extension == QLatin1String(".jpeg"))
        return SaveGPImageAsJpeg(FileName, Image, 100);
    if (extension == QLatin1String(".tif") || extension == QLatin1String(".tiff"))
        return Image.Save(FileName, TiffEncoderClsid);
    if (extension == QLatin1String(".gif"))
        return Image.Save(FileName, GifEncoderClsid);
    if (extension == QLatin1String(".ico"))
        return Image.Save(FileName, IconEncoderClsid);
    return Image.Save(FileName, BmpEncoderClsid);
}

Status SaveGPImageAsJpeg(const QString& FileName, TGPImage& Image, int32_t Quality)
{
    return WithJpegQuality(Quality, [&](const EncoderParameters* params) {
        return Image.Save(FileName, JpegEncoderClsid, params);
    });
}

Status SaveGPImageToStream(TGPImage& Image, TStream& Stream)
{
    // The encoder follows the image's raw format; gpfNone, for any unlisted format, is saved as
    // BMP, and JPEG uses quality 100.
    switch (GPRawFormatCode(Image)) {
    case gpfPng: return SaveWith(Image, Stream, PngEncoderClsid);
    case gpfJpeg:
        return WithJpegQuality(100, [&](const EncoderParameters* params) {
            return SaveWith(Image, Stream, JpegEncoderClsid, params);
        });
    case gpfTiff: return SaveWith(Image, Stream, TiffEncoderClsid);
    case gpfGif: return SaveWith(Image, Stream, GifEncoderClsid);
    default: return SaveWith(Image, Stream, BmpEncoderClsid);
    }
}

Status SaveGPBitmapAsBmp(TGPBitmap& Bitmap, TMemoryStream& Stream) { return SaveWith(Bitmap, Stream, BmpEncoderClsid); }
Status SaveGPBitmapAsGif(TGPBitmap& Bitmap, TMemoryStream& Stream) { return SaveWith(Bitmap, Stream, GifEncoderClsid); }
Status SaveGPBitmapAsTiff(TGPBitmap& Bitmap, TMemoryStream& Stream)
{
    return SaveWith(Bitmap, Stream, TiffEncoderClsid);
}
Status SaveGPBitmapAsPng(TGPBitmap& Bitmap, TMemoryStream& Stream) { return SaveWith(Bitmap, Stream, PngEncoderClsid); }

Status SaveGPBitmapAsJpeg(TGPBitmap& Bitmap, TMemoryStream& Stream, int32_t Quality)
{
    return WithJpegQuality(Quality, [&](const EncoderParameters* params) {
        return SaveWith(Bitmap, Stream, JpegEncoderClsid, params);
    });
}

// --- values of layout and data files

void WriteGPBitmapAs(TWriter& Writer, TGPBitmap& Bitmap, TGPPictureFormat Format, int32_t Quality)
{
    TMemoryStream stream;
    Status status = Ok;
    switch (Format) {
    case gpfBmp: status = SaveGPBitmapAsBmp(Bitmap, stream); break;
    case gpfJpeg: status = SaveGPBitmapAsJpeg(Bitmap, stream, Quality); break;
    case gpfGif: status = SaveGPBitmapAsGif(Bitmap, stream); break;
    case gpfTiff: status = SaveGPBitmapAsTiff(Bitmap, stream); break;
    case gpfPng: status = SaveGPBitmapAsPng(Bitmap, stream); break;
    // gpfNone and any unlisted format write no value at all.
    default: return;
    }
    // A failed encoding leaves no picture: an empty value would read back
    // as a damaged one.
    if (status != Ok || stream.Size() == 0)
        return;
    WritePictureValue(Writer, stream);
}

void WriteGPBitmap(TWriter& Writer, TGPBitmap& Bitmap, TGPPictureFormat Format)
{
    // gpfNone means the bitmap's own raw format; when that is unknown too, WriteGPBitmapAs writes
    // nothing.
    if (Format == gpfNone)
        Format = GPRawFormatCode(Bitmap);
    WriteGPBitmapAs(Writer, Bitmap, Format, 100);
}

std::unique_ptr<TGPBitmap> ReadGPBitmap(TReader& Reader)
{
    // Anything but a binary value gives null.
    if (Reader.NextValue() != vaBinary)
        return nullptr;
    std::unique_ptr<TMemoryStream> stream;
    ReadMemoryStream(Reader, stream);
    return GPBitmapFromStream(std::move(stream));
}

std::unique_ptr<TGPImage> ReadGPImage(TReader& Reader)
{
    // ReadValue takes the tag itself, so the length follows at once; the four little-endian bytes
    // mirror WritePictureValue, e.g. 2C 01 00 00 gives 300.
    if (Reader.ReadValue() != vaBinary)
        return nullptr;
    unsigned char length[4];
    Reader.Read(length, 4);
    const int32_t size = int32_t(uint32_t(length[0]) | uint32_t(length[1]) << 8 | uint32_t(length[2]) << 16
                                 | uint32_t(length[3]) << 24);
    auto stream = std::make_unique<TMemoryStream>();
    stream->WriteBytes(Reader.ReadBytes(size));
    stream->SetPosition(0);
    return GPImageFromStream(std::move(stream));
}

void WritePointFArray(TWriter& Writer, const std::vector<TGPPointF>& Points)
{
    // A count, then X and Y of each point as floats.
    Writer.WriteInteger(int32_t(Points.size()));
    for (const TGPPointF& point : Points) {
        Writer.WriteFloat(point.X);
        Writer.WriteFloat(point.Y);
    }
}

void ReadPointFArray(TReader& Reader, std::vector<TGPPointF>& Points, float Low, float High)
{
    const int32_t count = Reader.ReadInteger();
    // The shortest coordinate (an 8-bit integer) takes two bytes.
    if (count < 0)
        RaiseReadError();
    Reader.CheckAvailable(4 * int64_t(count));
    // Each coordinate is read through ReadSingleIn with the Low and High bounds.
    Points.assign(size_t(count), TGPPointF{});
    for (TGPPointF& point : Points) {
        point.X = ReadSingleIn(Reader, Low, High);
        point.Y = ReadSingleIn(Reader, Low, High);
    }
}

void WriteGPColors(TWriter& Writer, const TGPColors& Colors)
{
    Writer.WriteInteger(int32_t(Colors.size()));
    // Each colour is passed to WriteInteger as its unsigned 32-bit value.
    for (const ARGB color : Colors)
        Writer.WriteInteger(uint32_t(color));
}

void ReadGPColors(TReader& Reader, TGPColors& Colors)
{
    // A negative count is a read error; the reader is asked for 2 bytes per colour before the
    // vector is sized.
    const int32_t count = Reader.ReadInteger();
    if (count < 0)
        RaiseReadError();
    Reader.CheckAvailable(2 * int64_t(count));
    Colors.assign(size_t(count), 0);
    for (ARGB& color : Colors)
        color = ARGB(uint64_t(Reader.ReadInt64()));
}

// --- pixel operations

namespace {

// At most 10485760 bytes (10 MiB of 4-byte pixels) per lock in ApplyAlphaMask.
constexpr int64_t AlphaMaskLockBytes = 10485760;

void ApplyAlphaMaskRect(TGPBitmap& Mask, TGPBitmap& Bitmap, const TGPRect& Rect)
{
    // If either lock fails, the rectangle is left unchanged.
    TBitsLock mask(Mask, Rect, ImageLockModeRead);
    if (!mask.Locked())
        return;
    TBitsLock bits(Bitmap, Rect, ImageLockModeRead | ImageLockModeWrite);
    if (!bits.Locked())
        return;
    for (uint32_t y = 0; y < bits.Height(); ++y) {
        const uint32_t* m = mask.Row(y);
        uint32_t* p = bits.Row(y);
        for (uint32_t x = 0; x < bits.Width(); ++x) {
            // The mask's red channel limits the alpha: pixel alpha 200 and mask red 128 give 128,
            // while the colour bits stay.
            const uint32_t alpha = std::min(p[x] >> 24, (m[x] >> 16) & 0xFF);
            p[x] = (p[x] & 0x00FFFFFF) | (alpha << 24);
        }
    }
}

}  // namespace

void ApplyAlphaMask(TGPBitmap& Mask, TGPBitmap& Bitmap)
{
    // The mask's size sets the area for both bitmaps.
    const int32_t width = int32_t(Mask.GetWidth());
    const int32_t height = int32_t(Mask.GetHeight());
    const int64_t bytes = int64_t(width) * height * 4;
    if (bytes <= AlphaMaskLockBytes) {
        ApplyAlphaMaskRect(Mask, Bitmap, MakeRect(0, 0, width, height));
        return;
    }
    const double f = double(AlphaMaskLockBytes) / double(bytes);
    // Each side is scaled by f, so a tile holds about f squared of the pixels: a 4000 x 4000 mask
    // is 64000000 bytes, f is 0.16384, and tiles are 656 x 656, 1721344 bytes each; edge tiles are
    // cut to what is left.
    const int32_t tileW = std::max(1, int32_t(std::ceil(width * f)));
    const int32_t tileH = std::max(1, int32_t(std::ceil(height * f)));
    for (int32_t y = 0; y < height; y += tileH)
        for (int32_t x = 0; x < width; x += tileW)
            ApplyAlphaMaskRect(Mask, Bitmap, MakeRect(x, y, std::min(tileW, width - x), std::min(tileH, height - y)));
}

void CopyColorsToOpaque(TGPBitmap& Source, TGPBitmap& Dest)
{
    // The source's size is locked on both bitmaps; if either lock fails, nothing changes.
    const TGPRect rect = WholeRect(Source);
    TBitsLock source(Source, rect, ImageLockModeRead);
    TBitsLock dest(Dest, rect, ImageLockModeRead | ImageLockModeWrite);
    if (!source.Locked() || !dest.Locked())
        return;
    for (uint32_t y = 0; y < dest.Height(); ++y) {
        const uint32_t* s = source.Row(y);
        uint32_t* d = dest.Row(y);
        // Only Dest pixels with nonzero alpha take the source's RGB; their alpha stays, and fully
        // transparent pixels are left alone.
        for (uint32_t x = 0; x < dest.Width(); ++x)
            if (d[x] >> 24)
                d[x] = (d[x] & 0xFF000000) | (s[x] & 0x00FFFFFF);
    }
}

bool MakeColorRangeTransparent(TGPBitmap& Bitmap, ARGB ColorFrom, ARGB ColorTo)
{
    TBitsLock bits(Bitmap, WholeRect(Bitmap), ImageLockModeRead | ImageLockModeWrite);
    if (!bits.Locked())
        return false;
    // Red, green and blue must each lie within From..To inclusive, alpha ignored; a channel whose
    // From exceeds its To matches nothing. For From 0x00F0F0F0 and To 0x00FFFFFF, near-white
    // pixels lose their alpha but keep their colour bits.
    auto inRange = [](uint32_t pixel, ARGB from, ARGB to, int shift) {
        const uint32_t c = (pixel >> shift) & 0xFF;
        return c >= ((from >> shift) & 0xFF) && c <= ((to >> shift) & 0xFF);
    };
    for (uint32_t y = 0; y < bits.Height(); ++y) {
        uint32_t* p = bits.Row(y);
        for (uint32_t x = 0; x < bits.Width(); ++x)
            if (inRange(p[x], ColorFrom, ColorTo, 16) && inRange(p[x], ColorFrom, ColorTo, 8)
                && inRange(p[x], ColorFrom, ColorTo, 0))
                p[x] &= 0x00FFFFFF;
    }
    // false only when the bits cannot be locked.
    return true;
}

std::unique_ptr<TGPBitmap> ResizedImage(const TGPImage& Image, int32_t Width, int32_t Height)
{
    auto bitmap = std::make_unique<TGPBitmap>(Width, Height, PixelFormat32bppARGB);
    {
        // The scope ends the Graphics before the bits are locked below.
        TGPGraphics graphics(bitmap.get());
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        graphics.SetPageUnit(UnitPixel);
        const TGPRectF source = MakeRectF(0, 0, float(Image.GetWidth()), float(Image.GetHeight()));
        // The image is drawn into the rectangle FitRectFAspect derives from its size and the
        // target size.
        graphics.DrawImage(&Image, FitRectFAspect(source, MakeRectF(0, 0, float(Width), float(Height))));
    }
    // The margins are transparent white. Painters keep no colour in fully
    // transparent pixels, so it goes in through the straight bits.
    TBitsLock bits(*bitmap, WholeRect(*bitmap), ImageLockModeRead | ImageLockModeWrite);
    if (bits.Locked())
        for (uint32_t y = 0; y < bits.Height(); ++y) {
            uint32_t* p = bits.Row(y);
            for (uint32_t x = 0; x < bits.Width(); ++x)
                if ((p[x] >> 24) == 0)
                    p[x] = 0x00FFFFFF;
        }
    return bitmap;
}

// --- TMyPicture

TMyPicture::~TMyPicture() = default;

void TMyPicture::SetImage(const TGPBitmap* Value)
{
    // Assigning the held bitmap does nothing, which also keeps Clear from destroying Value before
    // it is used.
    if (Value == FImage.get())
        return;
    Clear();
    if (!Value)
        return;
    // A new bitmap is constructed from Value, which stays the caller's.
    FImage = std::make_unique<TGPBitmap>(*Value);
    FHeight = int32_t(FImage->GetHeight());
    FWidth = int32_t(FImage->GetWidth());
}

void TMyPicture::Assign(const TMyPicture* Source)
{
    // A null source, or a source without an image, clears this picture.
    if (!Source)
        Clear();
    else
        SetImage(Source->Image());
}

void TMyPicture::Clear()
{
    FImage.reset();
    FHeight = 0;
    FWidth = 0;
}

std::unique_ptr<TGPBitmap> TMyPicture::CloneImage() const
{
    // Null when there is no image.
    return FImage ? std::make_unique<TGPBitmap>(*FImage) : nullptr;
}

void TMyPicture::ReadData(TStream& Stream)
{
    // Clearing first leaves an empty picture if decoding throws.
    Clear();
    auto bytes = std::make_unique<TMemoryStream>();
    // Only the bytes from the stream's position onward are copied; an empty remainder still goes
    // to the decoder.
    if (Stream.Remaining() > 0)
        bytes->CopyFrom(Stream, Stream.Remaining());
    bytes->SetPosition(0);
    FImage = GPBitmapFromStream(std::move(bytes));
    FHeight = int32_t(FImage->GetHeight());
    FWidth = int32_t(FImage->GetWidth());
}

void TMyPicture::WriteData(TStream& Stream)
{
    // Without an image nothing is written; otherwise SaveGPImageToStream picks the encoder from
    // the image's raw format.
    if (FImage)
        SaveGPImageToStream(*FImage, Stream);
}
