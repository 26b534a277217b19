#pragma once

// Program-wide picture stores besides the picture store of the layout
// objects: unprocessed source pictures kept once each and shared by
// reference count (large ones wait in temporary files), processed versions
// of them shared by their settings, a list of temporary files deleted at
// the end, and the two preview pictures.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QTemporaryFile;
class TGPBitmap;
class TGPColorMatrix;
class TMemoryStream;
class TReader;
class TWriter;

// The effects of the pool's processed pictures (TBildEffekt names the
// effects' class template of the filter chain).
enum TBildEffektArt : uint8_t {
    beKein,
    beSepiaMono,
    beSepiaColor,
    beEmboss,
    beSplitBlur,
    beGaussianBlur,
    beNoiseMono,
    beNoiseColor,
    beMosaik,
    beTriangle,
    beRippleTri,
    beRippleTooth,
    beRippleRandom,
    bePosterize,
    beSolarise
};

// Source pictures of more bytes than this live in their temporary file.
// Set when the pool is made and by its Clear; tests may lower it.
extern int64_t MaxMemBildSize;

// The value of bytes 128 to 135 (little-endian); 0 for shorter pictures.
int64_t StreamHashCode(const QByteArray& Bytes);

class TMemBild : public TObject {
public:
    // Only the name of its temporary file.
    TMemBild();
    // The picture saved as PNG, count 1.
    explicit TMemBild(TGPBitmap& Bitmap);
    // The file's bytes, count 1.
    explicit TMemBild(const QString& Filename);
    // The whole stream's bytes, count 1.
    explicit TMemBild(TMemoryStream& Stream);
    // A picture record (Read), count 0.
    explicit TMemBild(TReader& Reader);
    // Size, hash code and bytes of Source, count 0.
    explicit TMemBild(const TMemBild& Source);
    ~TMemBild() override;
    TMemBild& operator=(const TMemBild&) = delete;

    // -1 for nil; the first user of a picture in its file loads it back.
    static int32_t AddRef(TMemBild* Bild);
    // -1 for nil and for a picture without bytes; the last user moves the
    // bytes to the file (not while the object list is emptied). A failed
    // file write gives -1 and keeps the count.
    static int32_t Release(TMemBild* Bild);

    // The picture decoded from the file or from memory.
    std::unique_ptr<TGPBitmap> CreateBitmap() const;
    // The bytes, wherever they live.
    QByteArray Bytes() const;
    bool SameBytes(const TMemBild& Other) const;

    // Picture in use: Boolean true, size, hash code, byte count, bytes.
    void Write(TWriter& Writer) const;
    // Boolean false for nil, else Boolean true, size and hash code.
    static void WriteID(const TMemBild* Bild, TWriter& Writer);
    // Size, hash code, byte count and bytes.
    void Read(TReader& Reader);

    int64_t Size() const { return FSize; }
    int64_t HashCode() const { return FHashCode; }
    int32_t RefCount() const { return FRefCount; }
    // The temporary file's name with its folder; empty before it is made.
    QString Filename() const;
    // The bytes live in the temporary file now.
    bool InFile() const;

private:
    void TakeBytes(const QByteArray& Bytes);
    // Moves the bytes to the file; false when the file cannot be written.
    bool SpillToFile();
    bool LoadFromFile();

    int64_t FSize = 0;
    int64_t FHashCode = 0;
    int32_t FRefCount = 0;
    std::unique_ptr<TMemoryStream> FOrgImage;
    std::unique_ptr<QTemporaryFile> FFile;
};

class TMemBilder : public TObject {
public:
    TMemBilder();
    ~TMemBilder() override;
    TMemBilder(const TMemBilder&) = delete;
    TMemBilder& operator=(const TMemBilder&) = delete;

    // The pooled picture of the stream's bytes with its count raised, or a
    // new one (count 1).
    TMemBild* AddBild(TMemoryStream& Stream);
    TMemBild* GetBild(TMemoryStream& Stream);
    // ".bmp" files byte for byte, other files decoded and saved as PNG;
    // nil when the file cannot be read or decoded.
    TMemBild* AddBild(const QString& Filename);
    TMemBild* AddBild(TGPBitmap& Bitmap);
    // A Boolean and a picture record; an equal pooled picture stands in.
    TMemBild* AddBild(TReader& Reader);
    // A reference record: nil for Boolean false, else the pooled picture of
    // that size and hash code (the first of them) with its count raised.
    TMemBild* GetBild(TReader& Reader);
    // The pooled picture with the stream's bytes; the count is kept.
    TMemBild* FindBild(TMemoryStream& Stream) const;

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    void Clear();
    int Count() const { return int(FBilder.size()); }

private:
    using TKey = std::pair<int64_t, int64_t>;
    TMemBild* Find(const TMemBild& Key) const;
    TMemBild* Store(std::unique_ptr<TMemBild> Bild);

    // Ordered by byte size, then hash code; pictures of one key that differ
    // in their bytes each keep their own entry.
    std::multimap<TKey, std::unique_ptr<TMemBild>> FBilder;
};

// The processing settings of a pooled picture.
class TImageInfo : public TObject {
public:
    TImageInfo() = default;
    TImageInfo(const TImageInfo& Source);
    TImageInfo& operator=(const TImageInfo& Source);
    ~TImageInfo() override = default;

    // The result, made on first use; null without a source picture.
    virtual TGPBitmap* OutBitmap() { return FOutBitmap.get(); }

    // The settings, each a property of the same name.
    TMemBild* MemBild = nullptr;
    bool Transparent = false;
    bool TransAuto = true;
    ARGB TransColor = ARGB(-1);
    int32_t TransSchwelle = 4;
    bool Graustufen = false;
    int32_t AnteilRot = 0;
    int32_t AnteilGruen = 0;
    int32_t AnteilBlau = 0;
    int32_t Kontrast = 0;
    int32_t Helligkeit = 0;
    int32_t Saettigung = 256;
    int32_t Deckungsgrad = 255;
    TBildEffektArt BildEffekt = beKein;
    int32_t EffektStaerke = 50;
    bool PicFull = true;
    TRect PicPart;

protected:
    std::unique_ptr<TGPBitmap> FOutBitmap;
};

// <0, 0, >0 in the pool's order of settings (see the definition).
int CompareImageInfo(const TImageInfo& A, const TImageInfo& B);

class TMemImage : public TImageInfo {
public:
    explicit TMemImage(const TImageInfo& Settings);
    ~TMemImage() override;

    // -1 for nil.
    static int32_t AddRef(TMemImage* Image);
    // -1 for nil; at 0 the picture leaves its pool, which frees it.
    static int32_t Release(TMemImage* Image);

    TGPBitmap* OutBitmap() override;
    void CreateBitmap();
    void ClearBitmap() { FOutBitmap.reset(); }
    int32_t RefCount() const { return FRefCount; }

private:
    friend class TMemImages;
    int32_t FRefCount = 0;
    std::unique_ptr<TGPColorMatrix> FColorMatrix;
    class TMemImages* FPool = nullptr;
};

class TMemImages : public TObject {
public:
    TMemImages();
    ~TMemImages() override;
    TMemImages(const TMemImages&) = delete;
    TMemImages& operator=(const TMemImages&) = delete;

    // The pooled picture of equal settings with its count raised, or a new
    // one with a copy of them (count 1).
    TMemImage* GetImage(const TImageInfo& Image);
    int Count() const { return int(FImages.size()); }

private:
    friend class TMemImage;
    void Remove(TMemImage* Image);

    // Sorted by CompareImageInfo.
    std::vector<std::unique_ptr<TMemImage>> FImages;
};

// The pools, made by InitBilderPool and freed by DoneBilderPool.
extern std::unique_ptr<TMemBilder> MemBilder;
extern std::unique_ptr<TMemImages> MemImages;

// Files deleted when the program ends.
void AddTempFile(const QString& Filename);
const std::vector<QString>& TempFiles();

// The preview pictures of a landscape and a portrait picture, decoded on the
// first call, with an empty list beside them.
TGPBitmap* ImgPrevL();
TGPBitmap* ImgPrevP();
std::vector<std::unique_ptr<TGPBitmap>>& PrevImages();

void InitBilderPool();
// Frees both pools (with their temporary files), deletes the listed files
// and frees the previews.
void DoneBilderPool();
