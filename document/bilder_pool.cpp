/*
 * Keeps picture bytes in a pool that shares equal pictures and moves unreferenced ones out to
 * temporary files. TMemBilder files each TMemBild under its size and a key taken from its bytes,
 * and compares the full bytes before it reuses an entry. TMemBild counts its references: when the
 * count drops from one it spills its bytes to disk, and when it rises from zero it loads them
 * back. TMemImages keeps a sorted list of TMemImage, each pairing display settings with a TMemBild
 * and building its output bitmap on first request. InitBilderPool must run before any use;
 * DoneBilderPool frees the images before the pictures they point to and deletes the registered
 * temporary files.
 */
#include "document/bilder_pool.h"

#include "base/basics_folders.h"
#include "base/basics_system.h"
#include "base/filer.h"
#include "base/program_identity.h"
#include "document/felder.h"
#include "document/layout_progress.h"
#include "drawing/gp_pictures.h"
#include "pictures/bild_effekte.h"
#include "pictures/color_matrix.h"
#include "pictures/image_cache.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/streams.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <tuple>

// Starts from a limit computed without free-memory information; SetSpillLimit replaces it once a
// TMemBilder is built or cleared.
int64_t MaxMemBildSize = MemImageLimit(0, true);
std::unique_ptr<TMemBilder> MemBilder;
std::unique_ptr<TMemImages> MemImages;

namespace {

// Names registered through AddTempFile; DoneBilderPool deletes each listed file.
std::vector<QString> TempFileList;
std::unique_ptr<TGPBitmap> PrevL;
std::unique_ptr<TGPBitmap> PrevP;
std::vector<std::unique_ptr<TGPBitmap>> PrevList;

// A new, still closed temporary file; its name carries the program's
// prefix and the time, the unique part comes from QTemporaryFile, since
// two pictures made within one millisecond would otherwise share a name.
std::unique_ptr<QTemporaryFile> NewTempFile()
{
    // TempPath is used as it stands, so it must end with a separator; the fallback adds one.
    const QString folder = TempPath.isEmpty() ? QDir::tempPath() + QLatin1Char('/') : TempPath;
    const QString stem = QStringLiteral("~") + ProgPrefix + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmsszzz"));
    // QTemporaryFile replaces the XXXXXX part with a unique string when the file is first opened,
    // and by default removes the file when it is destroyed.
    return std::make_unique<QTemporaryFile>(folder + stem + QStringLiteral("-XXXXXX.tmp"));
}

// Recomputed from the free memory at the time of the call, so the threshold follows the machine's
// current state.
void SetSpillLimit() { MaxMemBildSize = MemImageLimit(GetFreeMemoryMB(), true); }

// Sets the wait cursor only when a QGuiApplication exists; FSet records whether the destructor
// must restore it, and copying is barred so the restore happens once.
struct TWaitCursor {
    TWaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            FSet = false;
    }
    ~TWaitCursor()
    {
        if (FSet)
            QGuiApplication::restoreOverrideCursor();
    }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
    bool FSet = true;
};

}  // namespace

// Takes the 8 bytes at offset 128 as a little-endian number, so a stream needs at least 128 + 8 =
// 136 bytes. A 100-byte stream gives 0. The value is a sample rather than a digest, so equal keys
// still need a full byte comparison.
int64_t StreamHashCode(const QByteArray& Bytes)
{
    if (Bytes.size() < 136)
        return 0;
    int64_t v = 0;
    std::memcpy(&v, Bytes.constData() + 128, 8);
    return qFromLittleEndian(v);
}

// ------------------------------------------------------------- TMemBild

TMemBild::TMemBild() : FOrgImage(std::make_unique<TMemoryStream>()) {}

// Encodes the bitmap as PNG. This and the next two constructors start with one reference; the
// reader and copy constructors leave the count as initialised.
TMemBild::TMemBild(TGPBitmap& Bitmap) : TMemBild()
{
    TMemoryStream png;
    SaveGPBitmapAsPng(Bitmap, png);
    TakeBytes(png.Bytes());
    FRefCount = 1;
}

TMemBild::TMemBild(const QString& Filename) : TMemBild()
{
    TMemoryStream stream;
    stream.LoadFromFile(Filename);
    TakeBytes(stream.Bytes());
    FRefCount = 1;
}

TMemBild::TMemBild(TMemoryStream& Stream) : TMemBild()
{
    TakeBytes(Stream.Bytes());
    FRefCount = 1;
}

TMemBild::TMemBild(TReader& Reader) : TMemBild() { Read(Reader); }

TMemBild::TMemBild(const TMemBild& Source) : TMemBild()
{
    TakeBytes(Source.Bytes());
}

TMemBild::~TMemBild() = default;

// FSize and the key are kept even after a spill, so a spilled picture has a nonzero size and an
// empty stream, which is what InFile tests for.
void TMemBild::TakeBytes(const QByteArray& Bytes)
{
    FSize = Bytes.size();
    FHashCode = StreamHashCode(Bytes);
    FOrgImage->Clear();
    FOrgImage->WriteBytes(Bytes);
    FOrgImage->SetPosition(0);
    if (FSize > MaxMemBildSize)
        SpillToFile();
}

// Reuses the picture's existing temporary file and truncates it first, so a shorter rewrite leaves
// no old tail. The memory copy is cleared only after a full write and flush, so a failed spill
// keeps the bytes in memory.
bool TMemBild::SpillToFile()
{
    if (!FFile)
        FFile = NewTempFile();
    if (!FFile->open())
        return false;
    FFile->resize(0);
    const QByteArray& bytes = FOrgImage->Bytes();
    const bool written = FFile->write(bytes) == bytes.size() && FFile->flush();
    FFile->close();
    if (written)
        FOrgImage->Clear();
    return written;
}

// The file is kept after loading, so a later spill writes into the same file.
bool TMemBild::LoadFromFile()
{
    if (!FFile || !FFile->open())
        return false;
    const QByteArray bytes = FFile->readAll();
    FFile->close();
    FOrgImage->Clear();
    FOrgImage->WriteBytes(bytes);
    FOrgImage->SetPosition(0);
    return true;
}

// A picture of size 0 never counts as spilled, even with an empty stream.
bool TMemBild::InFile() const { return FSize > 0 && FOrgImage->Size() == 0 && FFile; }

QString TMemBild::Filename() const { return FFile ? FFile->fileName() : QString(); }

// A spilled picture is read from its file on each call without being loaded back; a file that
// cannot be opened gives an empty array.
QByteArray TMemBild::Bytes() const
{
    if (!InFile())
        return FOrgImage->Bytes();
    QFile file(FFile->fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Size and key are compared first, so the full byte comparison runs only for likely matches.
bool TMemBild::SameBytes(const TMemBild& Other) const
{
    return FSize == Other.FSize && FHashCode == Other.FHashCode && Bytes() == Other.Bytes();
}

// The first reference to a spilled picture brings its bytes back into memory; a null picture gives
// -1.
int32_t TMemBild::AddRef(TMemBild* Bild)
{
    if (!Bild)
        return -1;
    if (Bild->FRefCount == 0 && Bild->InFile())
        Bild->LoadFromFile();
    return ++Bild->FRefCount;
}

// Releasing the last reference of a picture held in memory spills it to disk first, unless
// ClearingFelder is set. If that spill fails, -1 is returned and the count stays as it was.
// Example: a count of 1 with a successful spill becomes 0, with the bytes in the file. The count
// never goes below 0.
int32_t TMemBild::Release(TMemBild* Bild)
{
    if (!Bild)
        return -1;
    const bool inMemory = Bild->FOrgImage->Size() > 0;
    if (Bild->FRefCount == 1 && inMemory && !ClearingFelder && !Bild->SpillToFile())
        return -1;
    Bild->FRefCount = std::max(Bild->FRefCount - 1, 0);
    return Bild->FRefCount;
}

// Decodes straight from the temporary file when spilled, otherwise from a copy of the memory
// bytes.
std::unique_ptr<TGPBitmap> TMemBild::CreateBitmap() const
{
    if (InFile())
        return TGPBitmap::FromFile(FFile->fileName());
    TMemoryStream stream;
    stream.WriteBytes(FOrgImage->Bytes());
    stream.SetPosition(0);
    return GPBitmapFromStream(stream);
}

// Only referenced pictures write a record (a true flag, size, key, byte count, bytes);
// unreferenced ones write nothing, yet each call still advances the status display.
void TMemBild::Write(TWriter& Writer) const
{
    if (FRefCount > 0) {
        const QByteArray bytes = Bytes();
        Writer.WriteBoolean(true);
        Writer.WriteInteger(FSize);
        Writer.WriteInteger(FHashCode);
        Writer.WriteInteger(int64_t(bytes.size()));
        Writer.Write(bytes.constData(), bytes.size());
    }
    StatusSchritt();
}

// Writes only the lookup key without the bytes; GetBild(TReader&) reads it back.
void TMemBild::WriteID(const TMemBild* Bild, TWriter& Writer)
{
    Writer.WriteBoolean(Bild != nullptr);
    if (!Bild)
        return;
    Writer.WriteInteger(Bild->FSize);
    Writer.WriteInteger(Bild->FHashCode);
}

// The leading flag has already been read by the caller. The stored key replaces the computed one,
// so the entry is filed under the key that was written.
void TMemBild::Read(TReader& Reader)
{
    const int64_t size = Reader.ReadInt64();
    const int64_t hash = Reader.ReadInt64();
    const int64_t count = Reader.ReadInt64();
    // The size names the byte count; any other count is a damaged record.
    if (count != size)
        RaiseReadError();
    TakeBytes(Reader.ReadBytes(count));
    FHashCode = hash;
}

// ----------------------------------------------------------- TMemBilder

TMemBilder::TMemBilder() { SetSpillLimit(); }

TMemBilder::~TMemBilder() = default;

// Entries sharing the size and key are compared byte by byte; the first equal one wins.
TMemBild* TMemBilder::Find(const TMemBild& Key) const
{
    const auto [from, to] = FBilder.equal_range(TKey(Key.Size(), Key.HashCode()));
    for (auto it = from; it != to; ++it)
        if (it->second->SameBytes(Key))
            return it->second.get();
    return nullptr;
}

// Takes ownership without checking for duplicates, so callers run Find first; the returned pointer
// lives as long as the entry.
TMemBild* TMemBilder::Store(std::unique_ptr<TMemBild> Bild)
{
    TMemBild* bild = Bild.get();
    FBilder.emplace(TKey(bild->Size(), bild->HashCode()), std::move(Bild));
    return bild;
}

TMemBild* TMemBilder::FindBild(TMemoryStream& Stream) const
{
    const TMemBild key(Stream);
    return Find(key);
}

// When equal bytes already exist, the existing picture gains a reference and the new copy is
// dropped; otherwise the new one is stored with its initial count of 1.
TMemBild* TMemBilder::AddBild(TMemoryStream& Stream)
{
    auto bild = std::make_unique<TMemBild>(Stream);
    if (TMemBild* found = Find(*bild)) {
        TMemBild::AddRef(found);
        return found;
    }
    return Store(std::move(bild));
}

TMemBild* TMemBilder::GetBild(TMemoryStream& Stream) { return AddBild(Stream); }

// A suffix of bmp in any letter case stores the file's bytes unchanged through AddBild(stream).
// Any other file is decoded and stored again as PNG, and gives null when it is not a file, cannot
// be decoded or has width 0.
TMemBild* TMemBilder::AddBild(const QString& Filename)
{
    TMemoryStream stream;
    if (!QFileInfo(Filename).isFile())
        return nullptr;
    stream.LoadFromFile(Filename);
    if (QFileInfo(Filename).suffix().toLower() == QStringLiteral("bmp"))
        return AddBild(stream);
    stream.SetPosition(0);
    const std::unique_ptr<TGPBitmap> bitmap = GPBitmapFromStream(stream);
    if (!bitmap || bitmap->GetWidth() == 0)
        return nullptr;
    return AddBild(*bitmap);
}

TMemBild* TMemBilder::AddBild(TGPBitmap& Bitmap)
{
    TMemoryStream png;
    SaveGPBitmapAsPng(Bitmap, png);
    return AddBild(png);
}

// Returns null on a false flag. A new or already stored picture gains one reference either way.
TMemBild* TMemBilder::AddBild(TReader& Reader)
{
    if (!Reader.ReadBoolean())
        return nullptr;
    auto bild = std::make_unique<TMemBild>(Reader);
    TMemBild* stored = Find(*bild);
    if (!stored)
        stored = Store(std::move(bild));
    TMemBild::AddRef(stored);
    return stored;
}

// Reads a WriteID record and matches on size and key alone, without comparing bytes; an unknown
// key gives null.
TMemBild* TMemBilder::GetBild(TReader& Reader)
{
    if (!Reader.ReadBoolean())
        return nullptr;
    const int64_t size = Reader.ReadInt64();
    const int64_t hash = Reader.ReadInt64();
    const auto it = FBilder.find(TKey(size, hash));
    if (it == FBilder.end())
        return nullptr;
    TMemBild::AddRef(it->second.get());
    return it->second.get();
}

// Empties the pool first and reads records until a false flag. Duplicates are dropped, and
// pictures stored here gain no reference.
void TMemBilder::Read(TReader& Reader)
{
    Clear();
    while (Reader.ReadBoolean()) {
        auto bild = std::make_unique<TMemBild>(Reader);
        if (!Find(*bild))
            Store(std::move(bild));
        LayoutFortschritt(Reader.Position());
    }
}

// The closing false flag ends the loop in Read.
void TMemBilder::Write(TWriter& Writer) const
{
    for (const auto& entry : FBilder)
        entry.second->Write(Writer);
    Writer.WriteBoolean(false);
}

// Destroys every stored picture, so pointers handed out earlier no longer refer to live objects.
void TMemBilder::Clear()
{
    FBilder.clear();
    SetSpillLimit();
}

// ----------------------------------------------------------- TImageInfo

TImageInfo::TImageInfo(const TImageInfo& Source) : TObject() { *this = Source; }

// MemBild is copied as a pointer; no reference is taken on it here.
TImageInfo& TImageInfo::operator=(const TImageInfo& Source)
{
    if (this == &Source)
        return *this;
    MemBild = Source.MemBild;
    Transparent = Source.Transparent;
    TransAuto = Source.TransAuto;
    TransColor = Source.TransColor;
    TransSchwelle = Source.TransSchwelle;
    Graustufen = Source.Graustufen;
    AnteilRot = Source.AnteilRot;
    AnteilGruen = Source.AnteilGruen;
    AnteilBlau = Source.AnteilBlau;
    Kontrast = Source.Kontrast;
    Helligkeit = Source.Helligkeit;
    Saettigung = Source.Saettigung;
    Deckungsgrad = Source.Deckungsgrad;
    BildEffekt = Source.BildEffekt;
    EffektStaerke = Source.EffektStaerke;
    PicFull = Source.PicFull;
    PicPart = Source.PicPart;
    return *this;
}

// Orders first by picture pointer, which std::less keeps total, then by full or section, effect
// and transparency. Transparency settings count only when both are transparent, and the section
// only when neither shows the full picture. So two full-picture infos that differ only in PicPart
// compare equal and share one TMemImage.
int CompareImageInfo(const TImageInfo& A, const TImageInfo& B)
{
    const auto cmp = [](const auto& a, const auto& b) { return a < b ? -1 : (b < a ? 1 : 0); };
    const std::less<const TMemBild*> before;
    if (before(A.MemBild, B.MemBild))
        return -1;
    if (before(B.MemBild, A.MemBild))
        return 1;
    const auto head = [](const TImageInfo& I) { return std::make_tuple(I.PicFull, int(I.BildEffekt), I.Transparent); };
    if (int c = cmp(head(A), head(B)))
        return c;
    if (A.Transparent && B.Transparent) {
        const auto trans = [](const TImageInfo& I) {
            return std::make_tuple(I.TransAuto, I.TransColor, I.TransSchwelle);
        };
        if (int c = cmp(trans(A), trans(B)))
            return c;
    }
    const auto colours = [](const TImageInfo& I) {
        return std::make_tuple(I.Graustufen, I.AnteilRot, I.AnteilGruen, I.AnteilBlau, I.Kontrast, I.Helligkeit,
                               I.Saettigung, I.Deckungsgrad, I.EffektStaerke);
    };
    if (int c = cmp(colours(A), colours(B)))
        return c;
    if (A.PicFull || B.PicFull)
        return 0;
    const auto part = [](const TImageInfo& I) {
        return std::make_tuple(I.PicPart.Left, I.PicPart.Top, I.PicPart.Right, I.PicPart.Bottom);
    };
    return cmp(part(A), part(B));
}

// ------------------------------------------------------------ TMemImage

TMemImage::TMemImage(const TImageInfo& Settings)
    : TImageInfo(Settings), FColorMatrix(std::make_unique<TGPColorMatrix>())
{
}

TMemImage::~TMemImage() = default;

int32_t TMemImage::AddRef(TMemImage* Image) { return Image ? ++Image->FRefCount : -1; }

// At zero the image is removed from its pool, which destroys it, so the caller must not touch it
// after a 0 result.
int32_t TMemImage::Release(TMemImage* Image)
{
    if (!Image)
        return -1;
    Image->FRefCount = std::max(Image->FRefCount - 1, 0);
    const int32_t count = Image->FRefCount;
    if (count == 0 && Image->FPool)
        Image->FPool->Remove(Image);
    return count;
}

// Built on first request and cached; if building fails the pointer stays null and the next call
// tries again.
TGPBitmap* TMemImage::OutBitmap()
{
    if (!FOutBitmap)
        CreateBitmap();
    return FOutBitmap.get();
}

// Runs in a fixed order: colour matrix and section cut, contrast, effect, opacity, then
// transparency.
void TMemImage::CreateBitmap()
{
    const TWaitCursor wait;
    FOutBitmap.reset();
    if (!MemBild)
        return;
    std::unique_ptr<TGPBitmap> bitmap = MemBild->CreateBitmap();
    if (!bitmap || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
        return;
    // The matrix pass is skipped only when nothing needs it; a section forces it because the cut
    // happens there, and Saettigung 256 counts as unchanged.
    const bool colours = !PicFull || Graustufen || Transparent || AnteilRot != 0 || AnteilGruen != 0 ||
                         AnteilBlau != 0 || Helligkeit != 0 || Saettigung != 256 || Deckungsgrad <= 254;
    if (colours) {
        FColorMatrix->Reset();
        FColorMatrix->GrayScale(Graustufen);
        if (!Graustufen)
            FColorMatrix->SetColors(float(AnteilRot) / 255, float(AnteilGruen) / 255, float(AnteilBlau) / 255);
        FColorMatrix->Brightness(float(Helligkeit) / 255);
        FColorMatrix->Saturation(float(Saettigung) / 255);
        // A 32-bit format with alpha is chosen when transparency or reduced opacity will need an
        // alpha channel later.
        const PixelFormat format =
            Transparent || Deckungsgrad < 255 ? PixelFormat32bppARGB : PixelFormat24bppRGB;
        bitmap = PicFull ? FColorMatrix->CreateBitmap(*bitmap, format)
                         : FColorMatrix->CreateBitmap(*bitmap,
                                                      TGPRect{PicPart.Left, PicPart.Top, PicPart.Width(),
                                                              PicPart.Height()},
                                                      format);
        if (!bitmap)
            return;
    }
    if (Kontrast != 0)
        BitmapContrast(*bitmap, Kontrast);
    bitmap = ApplyBildEffekt(uint8_t(BildEffekt), std::move(bitmap), EffektStaerke);
    if (Deckungsgrad < 255)
        BitmapOpacity(*bitmap, uint8_t(std::clamp(Deckungsgrad, 0, 255)));
    if (Transparent) {
        ARGB colour = TransColor;
        // Automatic transparency takes the colour of the bottom-left pixel, at x 0 and y height −
        // 1.
        if (TransAuto)
            bitmap->GetPixel(0, int32_t(bitmap->GetHeight()) - 1, colour);
        ARGB lower = 0;
        ARGB upper = 0;
        ColorRange(colour, TransSchwelle, lower, upper);
        MakeColorRangeTransparent(*bitmap, lower, upper);
    }
    FOutBitmap = std::move(bitmap);
}

// ----------------------------------------------------------- TMemImages

TMemImages::TMemImages() = default;

TMemImages::~TMemImages()
{
    for (const auto& image : FImages)
        image->FPool = nullptr;
}

// Binary search over the list kept sorted by CompareImageInfo. A match gains a reference;
// otherwise a new image with one reference is inserted at the found position so the order holds.
TMemImage* TMemImages::GetImage(const TImageInfo& Image)
{
    const auto at = std::lower_bound(FImages.begin(), FImages.end(), Image,
                                     [](const auto& a, const TImageInfo& b) { return CompareImageInfo(*a, b) < 0; });
    if (at != FImages.end() && CompareImageInfo(**at, Image) == 0) {
        TMemImage::AddRef(at->get());
        return at->get();
    }
    auto image = std::make_unique<TMemImage>(Image);
    image->FRefCount = 1;
    image->FPool = this;
    return FImages.insert(at, std::move(image))->get();
}

// Searches by identity rather than by settings; erasing the entry destroys the image.
void TMemImages::Remove(TMemImage* Image)
{
    const auto it = std::find_if(FImages.begin(), FImages.end(), [&](const auto& i) { return i.get() == Image; });
    if (it != FImages.end())
        FImages.erase(it);
}

// ------------------------------------------------------ temporary files

void AddTempFile(const QString& Filename) { TempFileList.push_back(Filename); }

const std::vector<QString>& TempFiles() { return TempFileList; }

// ------------------------------------------------------------- previews

// Decoded on first use: they show only in the picture dialogs.
TGPBitmap* ImgPrevL()
{
    if (!PrevL)
        PrevL = LoadGPBitmapFromResource(QStringLiteral("IMG_PREV_L"), TResType::RT_RCDATA);
    return PrevL.get();
}

// Decoded on first use, like the landscape preview.
TGPBitmap* ImgPrevP()
{
    if (!PrevP)
        PrevP = LoadGPBitmapFromResource(QStringLiteral("IMG_PREV_P"), TResType::RT_RCDATA);
    return PrevP.get();
}

// Filled by callers; DoneBilderPool clears it.
std::vector<std::unique_ptr<TGPBitmap>>& PrevImages() { return PrevList; }

// -------------------------------------------------------------- the unit

void InitBilderPool()
{
    MemBilder = std::make_unique<TMemBilder>();
    MemImages = std::make_unique<TMemImages>();
}

void DoneBilderPool()
{
    // Images go first, because they hold pointers to pictures owned by MemBilder.
    MemImages.reset();
    MemBilder.reset();
    for (const QString& file : TempFileList)
        QFile::remove(file);
    TempFileList.clear();
    PrevList.clear();
    PrevP.reset();
    PrevL.reset();
}
