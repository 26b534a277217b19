/*
 * Keeps each picture's file bytes once in a TMemoryImage, indexed by TImageCache under width,
 * height and an MD5 of the first 1024 bytes (or of all bytes after a clash), and shared by a
 * reference count. A picture above MaxMemImageSize is written to a file in a temporary folder of
 * its own and its memory freed; Bytes reads it back. Pictures outside the index, without a hash,
 * sit in FPrivates and are freed with their last reference. The store block is a run of picture
 * records ended by false. Reference records read by GetBild are looked up only among pictures
 * already read into the store.
 */
#include "pictures/image_cache.h"

#include "base/basics_folders.h"
#include "base/basics_system.h"
#include "base/filer.h"
#include "base/program_identity.h"
#include "drawing/gp_pictures.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_codecs.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/picture_limit.h"
#include "platform/vcl/streams.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

// Before a store exists the limit assumes no free memory: MemImageLimit(0, false) gives 1024 ×
// 1024 = 1048576 bytes.
int64_t MaxMemImageSize = MemImageLimit(0, false);
std::function<void()> OnImageCacheStep;
std::function<void(int64_t Position)> OnImageCacheProgress;

namespace {

// The temporary files live in a folder of their own that only the user
// can enter, made afresh for the run and removed with the store.
std::unique_ptr<QTemporaryDir> Folder;

// The names of the living pictures: two made within one millisecond get
// a counter.
std::set<QString> TakenNames;

// Makes the folder on first need, and again when the one held is invalid; QTemporaryDir replaces
// the trailing XXXXXX with random characters and removes the folder with its files when destroyed.
QTemporaryDir& TempFolder()
{
    if (!Folder || !Folder->isValid()) {
        const QString base = TempPath.isEmpty() ? QDir::tempPath() + QLatin1Char('/') : TempPath;
        Folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("~ZKW-Bilder-XXXXXX"));
    }
    return *Folder;
}

// The name stays in TakenNames until the picture's destructor erases it, so a second picture made
// in the same millisecond gets stem-1.tmp and a third stem-2.tmp.
QString NewTempName()
{
    const QString stem = QStringLiteral("~") + ProgPrefix + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmsszzz"));
    QString name = stem + QStringLiteral(".tmp");
    for (int n = 1; TakenNames.count(name); ++n)
        name = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".tmp");
    TakenNames.insert(name);
    return name;
}

QString FullHash(const QByteArray& Bytes)
{
    // The MD5 of all the bytes is the key Store gives a picture whose first-1024-byte hash clashes
    // with a different stored picture.
    return QString::fromLatin1(QCryptographicHash::hash(Bytes, QCryptographicHash::Md5).toHex());
}

bool SameBytes(const TMemoryImage& Image, const QByteArray& Bytes)
{
    // The sizes are compared first, so a moved-out picture's file is read only when they agree.
    return Image.Size() == Bytes.size() && Image.Bytes() == Bytes;
}

// The size in pixels as the picture's header states it, for the formats
// that are decoded as they are stored; false when only decoding tells, or
// when the size is more than a picture may have (decoding refuses it).
bool HeaderSize(const QByteArray& Bytes, int32_t& Width, int32_t& Height)
{
    // Formats DetectImageFormat does not know, metafiles among them, are left to the GDI+ decoding
    // in PictureSize.
    if (DetectImageFormat(Bytes) == ImageFormatUndefined)
        return false;
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // A size beyond PixelsWithinLimit yields false here, and PictureSize then tries decoding.
    if (!PixelsWithinLimit(size.width(), size.height()))
        return false;
    Width = size.width();
    Height = size.height();
    return true;
}

void CheckSize(int32_t Width, int32_t Height)
{
    // Zero passes; only a negative width or height from the file is a read error.
    if (Width < 0 || Height < 0)
        RaiseReadError();
}

}  // namespace

// Made after the names it uses, so that pictures still stored when the
// program ends go before them.
std::unique_ptr<TImageCache> ImageCache;

// Allows 1024 units per 250 MB free, at least 1024. For example, 1000 MB free gives 4096 units, so
// 4096 × 1024 = 4194304 bytes; a clearing with under 250 MB free gives 1024 × 1014 = 1038336.
int64_t MemImageLimit(int64_t FreeMB, bool AfterClear)
{
    const int64_t units = std::max<int64_t>(std::max<int64_t>(FreeMB, 0) * 1024 / 250, 1024);
    return units * (AfterClear ? 1014 : 1024);
}

QString CalcImageHash(const QByteArray& Bytes)
{
    // A picture shorter than 1024 bytes is hashed whole; pictures equal in their first 1024 bytes
    // share this hash, which Store and FindImage resolve.
    return FullHash(Bytes.left(1024));
}

bool PictureSize(TMemoryStream& Stream, int32_t& Width, int32_t& Height)
{
    if (HeaderSize(Stream.Bytes(), Width, Height))
        return true;
    // A metafile tells its size by its header; no pixels are played for it.
    Stream.Seek(0, TSeekOrigin::soBeginning);
    // The stream is rewound before and after decoding, so it is left at its start whatever the
    // result.
    const std::unique_ptr<TGPImage> image = GPImageFromStream(Stream);
    Stream.Seek(0, TSeekOrigin::soBeginning);
    if (!image || image->GetLastStatus() != Ok)
        return false;
    Width = int32_t(image->GetWidth());
    Height = int32_t(image->GetHeight());
    return true;
}

// --- TMemoryImage

TMemoryImage::TMemoryImage() : FOrgImage(std::make_unique<TMemoryStream>()), FFilename(NewTempName()) {}

// The bytes are moved to a temporary file when they are above the limit. Without InCache the hash
// stays empty, which makes WriteID write the picture whole.
TMemoryImage::TMemoryImage(TMemoryStream& Source, int32_t BmpWidth, int32_t BmpHeight, bool InCache)
    : TMemoryImage()
{
    const QByteArray& bytes = Source.Bytes();
    TakeBytes(bytes);
    if (InCache)
        FHashCode = CalcImageHash(bytes);
    FRefCount = 1;
    FWidth = BmpWidth;
    FHeight = BmpHeight;
    MoveOutWhenLarge();
}

TMemoryImage::TMemoryImage(TGPBitmap& Bitmap) : TMemoryImage()
{
    // The bitmap is always kept as PNG, so Size and the hash are those of the encoded bytes.
    SaveGPBitmapAsPng(Bitmap, *FOrgImage);
    FSize = FOrgImage->Size();
    FHashCode = CalcImageHash(FOrgImage->Bytes());
    FRefCount = 1;
    FWidth = int32_t(Bitmap.GetWidth());
    FHeight = int32_t(Bitmap.GetHeight());
    MoveOutWhenLarge();
}

TMemoryImage::TMemoryImage(TReader& Reader, int32_t FileVers, bool InCache) : TMemoryImage()
{
    Read(Reader, FileVers, InCache);
}

// Copies size, hash and dimensions but not the count, which stays 0. Any leftover file under this
// picture's own name is removed first, because QFile::copy does not overwrite.
TMemoryImage::TMemoryImage(const TMemoryImage& Source) : TMemoryImage()
{
    FSize = Source.FSize;
    FHashCode = Source.FHashCode;
    FWidth = Source.FWidth;
    FHeight = Source.FHeight;
    // FSize is copied while this stream stays empty, so a copy of a moved-out picture counts as
    // moved out too and reads from its own file.
    if (Source.MovedOut()) {
        QFile::remove(TempFileName());
        QFile::copy(Source.TempFileName(), TempFileName());
    } else {
        FOrgImage->LoadFromStream(*Source.FOrgImage);
    }
}

TMemoryImage::~TMemoryImage()
{
    // Without a folder there is no file to remove: none was written, or it
    // went with the folder. Making one here could use the names of the
    // temporary folder after the program freed them.
    if (Folder)
        QFile::remove(Folder->filePath(FFilename));
    // The name becomes free for NewTempName again.
    TakenNames.erase(FFilename);
}

QString TMemoryImage::TempFileName() const
{
    return TempFolder().filePath(FFilename);
}

bool TMemoryImage::MovedOut() const
{
    // A picture of zero bytes never counts as moved out.
    return FSize > 0 && FOrgImage->Size() == 0;
}

QByteArray TMemoryImage::Bytes() const
{
    if (!MovedOut())
        return FOrgImage->Bytes();
    // Each call on a moved-out picture reads the whole file again; a file that cannot be opened
    // raises EFOpenError.
    QFile file(TempFileName());
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QString::fromUtf8(vcl_messages::SFOpenError).arg(TempFileName()));
    return file.readAll();
}

void TMemoryImage::TakeBytes(QByteArray Bytes)
{
    // Shared, not copied: a picture read from a file is taken over whole.
    FSize = Bytes.size();
    FOrgImage->SetBytes(std::move(Bytes));
}

void TMemoryImage::MoveOutWhenLarge()
{
    // With the start limit of 1048576 bytes, a picture of exactly that size stays in memory and a
    // 2 MB one is moved out.
    if (FSize <= MaxMemImageSize || FOrgImage->Size() == 0)
        return;
    QFile file(TempFileName());
    // On failure the exception comes before Clear, so the bytes stay in memory.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(FOrgImage->Bytes()) != FOrgImage->Size() || !file.flush())
        throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(TempFileName()));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    FOrgImage->Clear();
}

int32_t TMemoryImage::AddRef(TMemoryImage* Image)
{
    if (!Image)
        return -1;
    // Only a picture without references is brought back. A moved-out picture read from the store
    // block starts at count 0 and loads its bytes when its first reference arrives; it is not
    // moved out again here.
    if (Image->FRefCount == 0 && Image->MovedOut())
        Image->TakeBytes(Image->Bytes());
    return ++Image->FRefCount;
}

int32_t TMemoryImage::Release(TMemoryImage* Image)
{
    // Also -1 for a picture without a stream; a count that reaches 0 is left for RemoveImage to
    // act on.
    if (!Image || !Image->FOrgImage)
        return -1;
    return --Image->FRefCount;
}

TMemoryImage* TMemoryImage::Clone(TMemoryImage* Image)
{
    // Hands back the same object with one more reference, not a copy.
    AddRef(Image);
    return Image;
}

std::unique_ptr<TGPBitmap> TMemoryImage::CreateBitmap() const
{
    // A moved-out picture is decoded from its file; one in memory is rewound first, since an
    // earlier read may have left the position at its end.
    if (MovedOut())
        return TGPBitmap::FromFile(TempFileName());
    FOrgImage->Seek(0, TSeekOrigin::soBeginning);
    return GPBitmapFromStream(*FOrgImage);
}

void TMemoryImage::WriteID(TWriter& Writer) const
{
    if (FHashCode.isEmpty()) {
        // A picture outside the store travels whole with each reference.
        const_cast<TMemoryImage*>(this)->Write(Writer, true);
        return;
    }
    // The layout matches what GetBild(Reader) reads for a stored picture: flag, size, hash, width,
    // height; the bytes travel in the store block.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FSize);
    Writer.WriteString(FHashCode);
    Writer.WriteInteger(FWidth);
    Writer.WriteInteger(FHeight);
}

void TMemoryImage::Write(TWriter& Writer, bool Allways)
{
    // A stored picture that nobody references is left out of the file, yet OnImageCacheStep still
    // fires for it, so progress counts every stored picture.
    if (Allways || (FRefCount > 0 && !FHashCode.isEmpty())) {
        const QByteArray bytes = Bytes();
        Writer.WriteBoolean(true);
        Writer.WriteInteger(FSize);
        Writer.WriteString(FHashCode);
        // The byte count goes beside FSize; Read and GetBild raise a read error unless the two
        // agree.
        Writer.WriteInteger(int64_t(bytes.size()));
        Writer.Write(bytes.constData(), bytes.size());
        Writer.WriteInteger(FWidth);
        Writer.WriteInteger(FHeight);
    }
    if (OnImageCacheStep)
        OnImageCacheStep();
}

void TMemoryImage::Read(TReader& Reader, int32_t FileVers, bool InCache)
{
    const int64_t size = Reader.ReadInt64();
    // Files up to version 35 carry an integer hash instead of the string, and no width or height;
    // the size is then taken by decoding the bytes.
    if (FileVers <= 35) {
        FOldHash = Reader.ReadInt64();
    } else {
        const QString hash = Reader.ReadString();
        // Without InCache the hash read is dropped, so the picture stays without one.
        if (InCache)
            FHashCode = hash;
    }
    const int64_t count = Reader.ReadInt64();
    Reader.CheckAvailable(count);
    if (count != size)
        RaiseReadError();
    TakeBytes(Reader.ReadBytes(count));
    // Old files get a string hash computed from the bytes, so the picture is keyed like one from a
    // newer file.
    if (FileVers < 36 && InCache)
        FHashCode = CalcImageHash(FOrgImage->Bytes());
    if (FileVers <= 35) {
        const std::unique_ptr<TGPBitmap> bitmap = CreateBitmap();
        // When decoding fails, width and height stay 0.
        if (bitmap && bitmap->GetLastStatus() == Ok) {
            FWidth = int32_t(bitmap->GetWidth());
            FHeight = int32_t(bitmap->GetHeight());
        }
    } else {
        FWidth = Reader.ReadInteger();
        FHeight = Reader.ReadInteger();
        CheckSize(FWidth, FHeight);
    }
    // Moving out comes after the decoding for old files, so CreateBitmap still reads from memory
    // there.
    MoveOutWhenLarge();
}

// --- TImageCache

TImageCache::TImageCache()
{
    // Replaces the start value with one based on the free memory now; for example, 2000 MB free
    // gives 8192 × 1024 = 8388608 bytes.
    MaxMemImageSize = MemImageLimit(GetFreeMemoryMB(), false);
}

TImageCache::~TImageCache() = default;

TMemoryImage* TImageCache::Find(int32_t Width, int32_t Height, const QString& Hash) const
{
    const auto it = FImages.find(TKey(Width, Height, Hash));
    return it == FImages.end() ? nullptr : it->second.get();
}

TMemoryImage* TImageCache::FindImage(TMemoryStream& Stream, int32_t BmpWidth, int32_t BmpHeight) const
{
    const QByteArray& bytes = Stream.Bytes();
    // A first-hash hit whose bytes differ sends the search to the full-hash key, where Store put
    // the later of two such pictures; a result that still differs yields nil.
    TMemoryImage* image = Find(BmpWidth, BmpHeight, CalcImageHash(bytes));
    if (image && !SameBytes(*image, bytes))
        image = Find(BmpWidth, BmpHeight, FullHash(bytes));
    return image && SameBytes(*image, bytes) ? image : nullptr;
}

std::pair<TMemoryImage*, bool> TImageCache::Store(std::unique_ptr<TMemoryImage> Image)
{
    // Pictures alike in size and first bytes but not in the rest are two
    // pictures: the later one is known by the hash of all its bytes.
    if (TMemoryImage* found = Find(Image->FWidth, Image->FHeight, Image->FHashCode)) {
        const QByteArray bytes = Image->Bytes();
        if (SameBytes(*found, bytes))
            return {found, false};
        // For example, two 100 × 100 PNGs equal in their first 1024 bytes end up one under the
        // short hash and the other under the hash of all bytes.
        Image->FHashCode = FullHash(bytes);
        if (TMemoryImage* same = Find(Image->FWidth, Image->FHeight, Image->FHashCode)) {
            if (SameBytes(*same, bytes))
                return {same, false};
            // Even the whole hash collides: the picture stays outside the
            // store and travels whole.
            Image->FHashCode.clear();
            return {Adopt(std::move(Image)), true};
        }
    }
    // The bool true tells the caller the count set by the picture's constructor stands.
    TMemoryImage* image = Image.get();
    FImages.emplace(TKey(image->FWidth, image->FHeight, image->FHashCode), std::move(Image));
    return {image, true};
}

TMemoryImage* TImageCache::Adopt(std::unique_ptr<TMemoryImage> Image)
{
    TMemoryImage* image = Image.get();
    // Keyed by address, so RemoveImage finds it without a hash.
    FPrivates.emplace(image, std::move(Image));
    return image;
}

TMemoryImage* TImageCache::AddImage(TMemoryStream& Stream, int32_t BmpWidth, int32_t BmpHeight, bool InCache)
{
    // A picture kept out of the store gets no hash and a count of 1 of its own, so WriteID writes
    // it whole with each reference.
    if (!InCache)
        return Adopt(std::make_unique<TMemoryImage>(Stream, BmpWidth, BmpHeight, false));
    // A match gets one more reference and the stream's bytes are not taken.
    if (TMemoryImage* found = FindImage(Stream, BmpWidth, BmpHeight)) {
        TMemoryImage::AddRef(found);
        return found;
    }
    const auto [image, added] = Store(std::make_unique<TMemoryImage>(Stream, BmpWidth, BmpHeight, true));
    // When Store finds an equal picture it destroys the new object, with any temporary file, and
    // the found one takes the reference instead.
    if (!added)
        TMemoryImage::AddRef(image);
    return image;
}

TMemoryImage* TImageCache::AddBild(TMemoryStream& Stream, int32_t BmpWidth, int32_t BmpHeight)
{
    return AddImage(Stream, BmpWidth, BmpHeight, true);
}

TMemoryImage* TImageCache::GetBild(TMemoryStream& Stream, int32_t BmpWidth, int32_t BmpHeight)
{
    // Does the same as AddBild with a size: an equal stored picture gets a reference, else the
    // bytes are stored.
    return AddImage(Stream, BmpWidth, BmpHeight, true);
}

TMemoryImage* TImageCache::AddBild(TMemoryStream& Stream)
{
    int32_t width = 0;
    int32_t height = 0;
    // Bytes that neither have a readable header within the pixel limit nor decode through GDI+
    // yield nil.
    if (!PictureSize(Stream, width, height))
        return nullptr;
    return AddImage(Stream, width, height, true);
}

TMemoryImage* TImageCache::AddBild(const QString& Filename)
{
    TMemoryStream stream;
    try {
        stream.LoadFromFile(Filename);
    } catch (const EFileStreamError&) {
        return nullptr;
    }
    // Only a .bmp file, in any letter case, is decoded and stored as PNG bytes; other files keep
    // their own bytes.
    if (QFileInfo(Filename).suffix().toLower() != QStringLiteral("bmp"))
        return AddBild(stream);
    const std::unique_ptr<TGPBitmap> bitmap = GPBitmapFromStream(stream);
    if (!bitmap || bitmap->GetLastStatus() != Ok)
        return nullptr;
    return AddBild(*bitmap);
}

TMemoryImage* TImageCache::AddBild(TGPBitmap& Bitmap)
{
    TMemoryStream png;
    SaveGPBitmapAsPng(Bitmap, png);
    return AddImage(png, int32_t(Bitmap.GetWidth()), int32_t(Bitmap.GetHeight()), true);
}

TMemoryImage* TImageCache::GetBild(TReader& Reader, int32_t FileVers)
{
    // A false flag is a reference to no picture.
    if (!Reader.ReadBoolean())
        return nullptr;
    const int64_t size = Reader.ReadInt64();
    if (FileVers <= 35) {
        // Old files match by size and integer hash, both compared as 32-bit values against the
        // pairs Read collected; an unknown pair yields nil.
        const int64_t oldHash = Reader.ReadInt64();
        for (const TOldHash& entry : FOldHashes) {
            if (entry.Size == int32_t(size) && entry.Hash == int32_t(oldHash)) {
                TMemoryImage::AddRef(entry.Image);
                return entry.Image;
            }
        }
        return nullptr;
    }
    const QString hash = Reader.ReadString();
    if (!hash.isEmpty()) {
        const int32_t width = Reader.ReadInteger();
        const int32_t height = Reader.ReadInteger();
        // A hash missing from the store yields nil, and AddRef returns -1 for it without effect.
        TMemoryImage* image = Find(width, height, hash);
        TMemoryImage::AddRef(image);
        return image;
    }
    // A picture of its own, held by the one reference that read it.
    const int64_t count = Reader.ReadInt64();
    Reader.CheckAvailable(count);
    auto image = std::make_unique<TMemoryImage>();
    image->TakeBytes(Reader.ReadBytes(count));
    // The declared size replaces the byte count, and the two are compared below. The picture stays
    // in memory whatever its size, since nothing here moves it out.
    image->FSize = size;
    image->FWidth = Reader.ReadInteger();
    image->FHeight = Reader.ReadInteger();
    CheckSize(image->FWidth, image->FHeight);
    if (size != count)
        RaiseReadError();
    // Count 1 for the reference that read it; RemoveImage frees it through FPrivates.
    image->FRefCount = 1;
    return Adopt(std::move(image));
}

void TImageCache::RemoveImage(TMemoryImage* Image)
{
    // Returns while references remain; nil is ignored.
    if (!Image || TMemoryImage::Release(Image) > 0)
        return;
    const auto it = FImages.find(TKey(Image->FWidth, Image->FHeight, Image->FHashCode));
    // The address check keeps a copy or private picture that shares a stored picture's key from
    // erasing that picture. Its old-hash pairs go too, so no old reference finds a freed object.
    if (it != FImages.end() && it->second.get() == Image) {
        std::erase_if(FOldHashes, [Image](const TOldHash& e) { return e.Image == Image; });
        FImages.erase(it);
    } else {
        // A picture of its own goes with its last holder.
        FPrivates.erase(Image);
    }
}

void TImageCache::EmptyStore()
{
    // The old-hash pairs point into the store being emptied, so they go first.
    FOldHashes.clear();
    // A picture still held (by an undo step's copy of an object of the
    // layout being dropped, say) is no longer found, but lives on until its
    // last holder gives it back.
    for (auto& [key, image] : FImages)
        if (image->RefCount() > 0) {
            TMemoryImage* held = image.get();
            FPrivates.emplace(held, std::move(image));
        }
    // Pictures with count 0, such as ones read from a store block that no reference claimed, are
    // freed here together with their temporary files.
    FImages.clear();
}

void TImageCache::Clear()
{
    EmptyStore();
    // After a clearing the factor is 1014 instead of 1024.
    MaxMemImageSize = MemImageLimit(GetFreeMemoryMB(), true);
}

std::vector<TMemoryImage*> TImageCache::Images() const
{
    std::vector<TMemoryImage*> images;
    // The order is the map's: by width, then height, then hash.
    for (const auto& [key, image] : FImages)
        images.push_back(image.get());
    return images;
}

void TImageCache::Read(TReader& Reader, int32_t FileVers)
{
    // Reading replaces the store; pictures still held move to FPrivates.
    EmptyStore();
    while (Reader.ReadBoolean()) {
        // Pictures read here start with count 0; the references read later by GetBild raise it.
        auto image = std::make_unique<TMemoryImage>(Reader, FileVers, true);
        const int32_t size = int32_t(image->FSize);
        // Size and old hash are taken before Store, which destroys the object when an equal
        // picture is already stored; the pair then points at that picture.
        const int32_t oldHash = int32_t(image->FOldHash);
        TMemoryImage* stored = Store(std::move(image)).first;
        if (FileVers <= 35)
            FOldHashes.push_back({size, oldHash, stored});
        if (OnImageCacheProgress)
            OnImageCacheProgress(Reader.Position());
    }
}

void TImageCache::Write(TWriter& Writer)
{
    // Written in key order. Each picture record starts with its own true flag, and the closing
    // false ends the loop in Read.
    for (const auto& [key, image] : FImages)
        image->Write(Writer, false);
    Writer.WriteBoolean(false);
}

void InitImageCache()
{
    ImageCache = std::make_unique<TImageCache>();
}

void DoneImageCache()
{
    // The store goes first, so each picture's destructor still finds the folder and removes its
    // file; only then is the folder itself removed.
    ImageCache.reset();
    // A store made again later gets a new folder.
    Folder.reset();
}
