#pragma once

// The picture store: every picture the document shows is kept once, as the
// bytes of its file with its size in pixels and a hash code, and shared by
// reference count. Large pictures wait in temporary files.

#include "platform/vcl/vcl_object.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class TGPBitmap;
class TMemoryStream;
class TReader;
class TStream;
class TWriter;

// Bytes above this count are kept in a temporary file.
extern int64_t MaxMemImageSize;
// max(FreeMB × 1024 div 250, 1024) × 1024 at start, × 1014 after a clearing.
int64_t MemImageLimit(int64_t FreeMB, bool AfterClear);

// MD5 of the first 1024 bytes as 32 lower-case hexadecimal digits.
QString CalcImageHash(const QByteArray& Bytes);
// The size in pixels of the picture in the stream: from its header where
// the format states it, else by decoding (a metafile's picture size); false
// when it is no picture or a raster picture of more than MaxPicturePixels.
bool PictureSize(TMemoryStream& Stream, int32_t& Width, int32_t& Height);

// Progress of writing and reading the store block; the status window
// connects them at start-up.
extern std::function<void()> OnImageCacheStep;
extern std::function<void(int64_t Position)> OnImageCacheProgress;

class TMemoryImage : public TObject {
public:
    TMemoryImage();
    // The whole stream's bytes, count 1; a hash code only InCache.
    TMemoryImage(TMemoryStream& Source, int32_t BmpWidth, int32_t BmpHeight, bool InCache);
    // The bitmap as PNG, with hash code, count 1.
    explicit TMemoryImage(TGPBitmap& Bitmap);
    TMemoryImage(TReader& Reader, int32_t FileVers, bool InCache);
    // A copy with count 0.
    explicit TMemoryImage(const TMemoryImage& Source);
    ~TMemoryImage() override;
    TMemoryImage& operator=(const TMemoryImage&) = delete;

    int64_t Size() const { return FSize; }
    int64_t OldHash() const { return FOldHash; }
    const QString& HashCode() const { return FHashCode; }
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    int32_t RefCount() const { return FRefCount; }
    const QString& Filename() const { return FFilename; }
    // The temporary file with its folder.
    QString TempFileName() const;
    // Whether the bytes lie in the temporary file now.
    bool MovedOut() const;
    // The picture's bytes, read back from the temporary file when moved out.
    QByteArray Bytes() const;

    // -1 for nil. The first reference of a moved-out picture brings its
    // bytes back into memory.
    static int32_t AddRef(TMemoryImage* Image);
    // -1 for nil; frees nothing.
    static int32_t Release(TMemoryImage* Image);
    static TMemoryImage* Clone(TMemoryImage* Image);

    // A new bitmap of the picture, owned by the caller.
    std::unique_ptr<TGPBitmap> CreateBitmap() const;

    // The reference record.
    void WriteID(TWriter& Writer) const;
    // The picture record: only when Allways, or referenced and stored.
    void Write(TWriter& Writer, bool Allways);
    void Read(TReader& Reader, int32_t FileVers, bool InCache);

private:
    friend class TImageCache;
    void TakeBytes(QByteArray Bytes);
    void MoveOutWhenLarge();

    int64_t FSize = 0;
    int64_t FOldHash = 0;
    QString FHashCode;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    int32_t FRefCount = 0;
    std::unique_ptr<TMemoryStream> FOrgImage;
    QString FFilename;
    bool FPrivate = false;
};

class TImageCache : public TObject {
public:
    TImageCache();
    ~TImageCache() override;

    // The stored picture of the stream's bytes and size; the count is kept.
    TMemoryImage* FindImage(TMemoryStream& Stream, int32_t BmpWidth, int32_t BmpHeight) const;
    TMemoryImage* AddImage(TMemoryStream& Stream, int32_t BmpWidth, int32_t BmpHeight, bool InCache);
    TMemoryImage* AddBild(TMemoryStream& Stream, int32_t BmpWidth, int32_t BmpHeight);
    TMemoryImage* GetBild(TMemoryStream& Stream, int32_t BmpWidth, int32_t BmpHeight);
    // Width and height from decoding; nil when the bytes are no picture.
    TMemoryImage* AddBild(TMemoryStream& Stream);
    // A ".bmp" file is kept as PNG, others with their own bytes; nil when
    // the file cannot be read or decoded.
    TMemoryImage* AddBild(const QString& Filename);
    TMemoryImage* AddBild(TGPBitmap& Bitmap);
    // The picture of a reference record, with one more reference, or nil.
    TMemoryImage* GetBild(TReader& Reader, int32_t FileVers);
    // Gives a reference back; a picture left without one is freed.
    void RemoveImage(TMemoryImage* Image);
    void Clear();
    int Count() const { return int(FImages.size()); }
    // Takes a picture outside the store (a private one or a copy) into the
    // store's care: RemoveImage frees it with its last reference.
    TMemoryImage* Adopt(std::unique_ptr<TMemoryImage> Image);
    // The stored pictures in list order.
    std::vector<TMemoryImage*> Images() const;

    void Read(TReader& Reader, int32_t FileVers);
    void Write(TWriter& Writer);

private:
    using TKey = std::tuple<int32_t, int32_t, QString>;
    struct TOldHash {
        int32_t Size;
        int32_t Hash;
        TMemoryImage* Image;
    };
    TMemoryImage* Find(int32_t Width, int32_t Height, const QString& Hash) const;
    // Empties the store; pictures still held stay until their last holder.
    void EmptyStore();
    // The stored picture and whether it is the one given.
    std::pair<TMemoryImage*, bool> Store(std::unique_ptr<TMemoryImage> Image);

    std::map<TKey, std::unique_ptr<TMemoryImage>> FImages;
    // Pictures outside the store (private ones), freed with their last holder.
    std::map<TMemoryImage*, std::unique_ptr<TMemoryImage>> FPrivates;
    std::vector<TOldHash> FOldHashes;
};

extern std::unique_ptr<TImageCache> ImageCache;

// Start-up creates the store; shutdown frees it with every picture and
// removes the folder of the temporary files.
void InitImageCache();
void DoneImageCache();
