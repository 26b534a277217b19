#pragma once

// Pictures in and out of the program: GDI+ bitmaps from resources, files
// and streams, saving through the encoders looked up at start-up, the
// picture value that layout and data files embed (byte 10, a 32-bit
// length, the complete picture file), the stream forms of point and colour
// lists, and four pixel operations on 32-bit ARGB bitmaps.

#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class TReader;
class TWriter;

// The file formats the writers know: 0 none or unknown, 1 BMP, 2 JPEG,
// 3 GIF, 4 TIFF, 5 PNG.
enum TGPPictureFormat : int32_t {
    gpfNone = 0,
    gpfBmp = 1,
    gpfJpeg = 2,
    gpfGif = 3,
    gpfTiff = 4,
    gpfPng = 5,
};

// Where program resources come from: bitmap resources are decoded by the
// class library's bitmap, every other type is handed over as raw bytes.
enum class TResType { RT_BITMAP, RT_RCDATA };

// The stream through which GDI+ reads a picture from one of the program's
// streams. It reports no name for the stream; an owning adapter frees the
// stream with itself.
class TFixedStreamAdapter : public TStream {
public:
    // What Stat reports of the stream: no name, its size.
    struct TStatStg {
        const char16_t* pwcsName = nullptr;
        uint64_t cbSize = 0;
    };

    explicit TFixedStreamAdapter(TStream& Stream);
    explicit TFixedStreamAdapter(std::unique_ptr<TStream> Stream);

    int64_t Read(void* Buffer, int64_t Count) override;
    int64_t Write(const void* Buffer, int64_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(int64_t NewSize) override;
    int64_t Size() override;

    // 0 (S_OK) with the size and without a name.
    int32_t Stat(TStatStg& StatStg, uint32_t StatFlag);

private:
    std::unique_ptr<TStream> FOwned;
    TStream& FStream;
};

// --- loading

// The program resource ResName (a Qt resource ":/ResName"); a missing one
// raises EResNotFound.
std::unique_ptr<TGPBitmap> LoadGPBitmapFromResource(const QString& ResName, TResType ResType);
// The resource of a numeric identifier, named "#ResID".
std::unique_ptr<TGPBitmap> LoadGPBitmapFromResourceID(int32_t ResID, TResType ResType);
// The whole file read into memory first; an unreadable file raises
// EFOpenError.
std::unique_ptr<TGPBitmap> LoadGPBitmapFromFile(const QString& FileName);
// Read from the stream's position, without embedded colour management.
// The image keeps its own copy of the bytes, so an owned stream is freed
// as soon as the image is made.
std::unique_ptr<TGPBitmap> GPBitmapFromStream(TStream& Stream);
std::unique_ptr<TGPBitmap> GPBitmapFromStream(std::unique_ptr<TStream> Stream);
std::unique_ptr<TGPImage> GPImageFromStream(TStream& Stream);
std::unique_ptr<TGPImage> GPImageFromStream(std::unique_ptr<TStream> Stream);
// A metafile read from the start of the stream.
std::unique_ptr<TGPMetafile> GPMetafileFromStream(TMemoryStream& Stream);
std::unique_ptr<TGPMetafile> GPMetafileFromStream(std::unique_ptr<TMemoryStream> Stream);

// The class library's bitmap takes the picture: the given pixel format, or
// for pfCustom the one that follows the image's own, its size, and the
// image drawn anti-aliased over the whole of it.
void GPImageToBitmap(TBitmap& Bitmap, const TGPImage& Image, TPixelFormat PixelFormat);
TPixelFormat GPPixelFormatToPixelFormat(PixelFormat Format);
// The format code of the file the bitmap was read from; 0 for a bitmap
// made in memory.
TGPPictureFormat GPRawFormatCode(const TGPImage& Bitmap);

// --- saving (statuses of GDI+; a missing encoder fails)

// The encoder by the lower-cased extension: .png, .jpg/.jpeg (quality 100),
// .tif/.tiff, .gif, .ico, anything else BMP.
Status SaveGPImageToFile(const QString& FileName, TGPImage& Image);
Status SaveGPImageAsJpeg(const QString& FileName, TGPImage& Image, int32_t Quality);
// In the image's own raw format (JPEG at quality 100); others as BMP.
Status SaveGPImageToStream(TGPImage& Image, TStream& Stream);
Status SaveGPBitmapAsBmp(TGPBitmap& Bitmap, TMemoryStream& Stream);
Status SaveGPBitmapAsGif(TGPBitmap& Bitmap, TMemoryStream& Stream);
Status SaveGPBitmapAsTiff(TGPBitmap& Bitmap, TMemoryStream& Stream);
Status SaveGPBitmapAsPng(TGPBitmap& Bitmap, TMemoryStream& Stream);
Status SaveGPBitmapAsJpeg(TGPBitmap& Bitmap, TMemoryStream& Stream, int32_t Quality);

// --- values of layout and data files

// The picture value in Format (nothing for gpfNone or a failed encoding).
void WriteGPBitmapAs(TWriter& Writer, TGPBitmap& Bitmap, TGPPictureFormat Format, int32_t Quality);
// JPEG at quality 100; gpfNone takes the bitmap's raw format, and writes
// nothing when that is unknown.
void WriteGPBitmap(TWriter& Writer, TGPBitmap& Bitmap, TGPPictureFormat Format);
// The picture of a binary value; null, with nothing read, at a value of
// another type.
std::unique_ptr<TGPBitmap> ReadGPBitmap(TReader& Reader);
// Reads one byte; null (the byte consumed) unless it is 10.
std::unique_ptr<TGPImage> ReadGPImage(TReader& Reader);
void WritePointFArray(TWriter& Writer, const std::vector<TGPPointF>& Points);
// Reading checks every coordinate to be finite and within Low..High.
void ReadPointFArray(TReader& Reader, std::vector<TGPPointF>& Points,
                     float Low = std::numeric_limits<float>::lowest(), float High = std::numeric_limits<float>::max());
// Each colour as an integer of the unsigned ARGB: opaque ones take the
// 64-bit form. Read back from their low 32 bits.
void WriteGPColors(TWriter& Writer, const TGPColors& Colors);
void ReadGPColors(TReader& Reader, TGPColors& Colors);

// --- pixel operations on 32-bit ARGB bitmaps; sizes follow the first one

// Every alpha becomes the smaller of itself and the mask's red at that place.
void ApplyAlphaMask(TGPBitmap& Mask, TGPBitmap& Bitmap);
// Blue, green and red from Source wherever Dest is not fully transparent.
void CopyColorsToOpaque(TGPBitmap& Source, TGPBitmap& Dest);
// Alpha 0 where red, green and blue each lie between the channels of
// ColorFrom and ColorTo (both included); false when the bitmap cannot be
// locked.
bool MakeColorRangeTransparent(TGPBitmap& Bitmap, ARGB ColorFrom, ARGB ColorTo);
// A new Width × Height bitmap, transparent white, with the image drawn
// anti-aliased as large as its aspect allows, centred.
std::unique_ptr<TGPBitmap> ResizedImage(const TGPImage& Image, int32_t Width, int32_t Height);

// The picture property of forms and components: a copy of a bitmap with
// its size, stored as the binary property "Data" in its own raw format.
class TMyPicture : public TObject {
public:
    TMyPicture() = default;
    ~TMyPicture() override;

    TGPBitmap* Image() const { return FImage.get(); }
    // Nothing when Value is the held image; otherwise a full copy of Value
    // (or nothing for null) replaces it.
    void SetImage(const TGPBitmap* Value);
    int32_t Height() const { return FHeight; }
    int32_t Width() const { return FWidth; }

    // Null empties; another picture's image is copied.
    void Assign(const TMyPicture* Source);
    void Clear();
    std::unique_ptr<TGPBitmap> CloneImage() const;
    bool Empty() const { return !FImage; }

    // The "Data" property: stored only when an image is held.
    static constexpr const char* DataPropertyName = "Data";
    bool DataStored() const { return !Empty(); }
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream);

private:
    std::unique_ptr<TGPBitmap> FImage;
    int32_t FHeight = 0;
    int32_t FWidth = 0;
};
