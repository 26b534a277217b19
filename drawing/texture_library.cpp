/*
 * Keeps every texture in two pools, one ordered by identity and one by name, both filled through
 * AddItem under one recursive lock. Each texture keeps its picture bytes and builds its tiling
 * brush from them on first use. Load stops any running loader, empties both pools and starts a
 * TLoadThread; that thread holds the lock for its whole folder walk, so other library calls wait
 * until the scan ends. Layout files are written with Write, which emits only textures whose Used
 * flag is set, and read back with Read. Failed lookups return GPNoTexture, which exists only after
 * InitGPTextures.
 */
#include "drawing/texture_library.h"

#include "base/filer.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <QDir>
#include <QFileInfo>

// Both stay null until InitGPTextures and are reset by DoneGPTextures.
std::unique_ptr<TGPTextures> GPTextures;
std::unique_ptr<TGPTexture> GPNoTexture;

namespace {

constexpr ARGB PlaceholderGrey = 0xFF808080;

// Orders the identity pool; two textures with equal checksum and byte count count as the same
// picture.
int CompareIdentity(TGPTexture* Item1, TGPTexture* Item2)
{
    return ComparePictureIdentity(Item1->Hash(), Item1->Size(), Item2->Hash(), Item2->Size());
}

int CompareName(TGPTexture* Item1, TGPTexture* Item2) { return AnsiCompareText(Item1->Name(), Item2->Name()); }

QString TextureName(TGPTexture* Item) { return Item->Name(); }

}  // namespace

// Example: the bytes 01 00 00 00 02 00 00 00 07 give 1 + 2 = 3; the ninth byte is not summed, and
// the sum wraps modulo 2^32.
uint32_t PictureHash(const QByteArray& Bytes)
{
    uint32_t sum = 0;
    const auto* p = reinterpret_cast<const uint8_t*>(Bytes.constData());
    const qsizetype words = Bytes.size() / 4;
    for (qsizetype i = 0; i < words; ++i, p += 4)
        sum += uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return sum;
}

int ComparePictureIdentity(uint32_t Hash1, int32_t Size1, uint32_t Hash2, int32_t Size2)
{
    if (Hash1 != Hash2)
        return Hash1 < Hash2 ? -1 : 1;
    // Casting to unsigned puts a negative size after every non-negative one, e.g. -1 (0xFFFFFFFF)
    // sorts after 5.
    if (Size1 != Size2)
        return uint32_t(Size1) < uint32_t(Size2) ? -1 : 1;
    return 0;
}

Status FillTurned(TGPBrush* Brush, bool Kippen, const std::function<Status(TGPBrush*)>& Fill)
{
    // Only a brush with its own transform is turned; any other brush, or Kippen false, leaves
    // turnable null.
    auto* turnable = Kippen ? dynamic_cast<TGPTransformedBrush*>(Brush) : nullptr;
    if (turnable)
        turnable->RotateTransform(90);
    // The fill's status is returned even though the turn is undone afterwards.
    const Status status = Fill(Brush);
    // Turning back restores the brush, which the texture reuses for every later fill, so later
    // fills keep their orientation.
    if (turnable)
        turnable->RotateTransform(-90);
    return status;
}

// --- TGPTexture

TGPTexture::TGPTexture() : FImgStream(std::make_unique<TMemoryStream>()) {}

TGPTexture::TGPTexture(const QString& Filename) : TGPTexture()
{
    FImgStream->LoadFromFile(Filename);
    const QFileInfo info(Filename);
    FFileName = info.fileName();
    // completeBaseName drops only the last extension, so "wood.old.png" is named "wood.old".
    FName = info.completeBaseName();
    FHash = PictureHash(FImgStream->Bytes());
    FSize = int32_t(FImgStream->Size());
}

TGPTexture::TGPTexture(TReader& Reader) : TGPTexture()
{
    // The checksum is stored as 64 bits; only its low 32 bits are kept.
    FHash = uint32_t(uint64_t(Reader.ReadInt64()));
    FName = Reader.ReadString();
    FFileName = Reader.ReadString();
    const int32_t size = Reader.ReadInteger();
    // A negative byte count cannot come from a valid record and aborts reading.
    if (size < 0)
        RaiseReadError();
    // A count of zero leaves the picture stream empty and reads no bytes.
    if (size > 0)
        FImgStream->WriteBytes(Reader.ReadBytes(size));
    FSize = size;
}

TGPTexture::~TGPTexture() = default;

std::unique_ptr<TGPTexture> TGPTexture::CreatePlaceholder()
{
    auto texture = std::make_unique<TGPTexture>();
    texture->FName = QStringLiteral("(Keine Textur)");
    // Setting the brush here means Brush() never calls MakeBrush for the placeholder, which has no
    // picture bytes.
    texture->FBrush = std::make_unique<TGPSolidBrush>(PlaceholderGrey);
    return texture;
}

void TGPTexture::MakeBrush()
{
    FBrush.reset();
    // The stream is rewound because loading or writing leaves its position at the end.
    FImgStream->SetPosition(0);
    // The image exists only while the brush is constructed and is released when this method
    // returns.
    const std::unique_ptr<TGPImage> image = GPImageFromStream(*FImgStream);
    FBrush = std::make_unique<TGPTextureBrush>(image.get(), WrapModeTile);
}

TGPBrush* TGPTexture::Brush()
{
    if (!FBrush)
        MakeBrush();
    return FBrush.get();
}

std::unique_ptr<TGPImage> TGPTexture::Image()
{
    const auto* brush = dynamic_cast<const TGPTextureBrush*>(Brush());
    // A brush that is not a texture brush, such as the placeholder's solid brush, yields null.
    if (!brush || brush->Texture().isNull())
        return nullptr;
    return std::make_unique<TGPBitmap>(brush->Texture());
}

Status TGPTexture::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Kippen)
{
    return FillTurned(Brush(), Kippen, [&](TGPBrush* brush) { return Graphics.FillRectangle(brush, FillRect); });
}

Status TGPTexture::Fill(TMyGraphics& Graphics, const TGPGraphicsPath& FillPath, bool Kippen)
{
    return FillTurned(Brush(), Kippen, [&](TGPBrush* brush) { return Graphics.FillPath(brush, &FillPath); });
}

void TGPTexture::Write(TWriter& Writer)
{
    // An unused texture writes nothing, not even its leading True, so Read sees only used records.
    if (!FUsed)
        return;
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FHash);
    Writer.WriteString(FName);
    Writer.WriteString(FFileName);
    Writer.WriteInteger(int32_t(FImgStream->Size()));
    Writer.Write(FImgStream->Memory(), FImgStream->Size());
}

// Read back by TGPTextures::GetItem(TReader&).
void TGPTexture::WriteIdent(TWriter& Writer) const
{
    Writer.WriteInteger(FHash);
    Writer.WriteInteger(int32_t(FImgStream->Size()));
}

// --- TLoadThread

TLoadThread::TLoadThread(TGPTextures& Library, const QString& Path, const QString& Suffixe)
    : FLibrary(Library), FPath(Path), FSuffixe(Suffixe), FThread([this] { Execute(); })
{
}

// Destroying the loader always stops and joins its thread, so the library cannot be left with a
// running scan.
TLoadThread::~TLoadThread() { Terminate(); }

void TLoadThread::Terminate()
{
    // The flag is checked before each directory entry, so the file being added is finished first.
    FTerminated = true;
    WaitFor();
}

void TLoadThread::WaitFor()
{
    // After one join the thread is no longer joinable, so repeated WaitFor or Terminate calls
    // return at once.
    if (FThread.joinable())
        FThread.join();
}

void TLoadThread::Execute()
{
    // The member initialisers run in declaration order and FThread is last, so library, path and
    // suffixes are set before this runs.
    const std::lock_guard<std::recursive_mutex> lock(FLibrary.Lock());
    Scan(FPath);
}

void TLoadThread::Scan(const QString& Path)
{
    const QDir dir(Path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (FTerminated)
            return;
        if (entry.isDir()) {
            // Recursion carries the terminate check into every subfolder; a return there only ends
            // that folder, and the parent stops at its next check.
            Scan(entry.filePath() + QLatin1Char('/'));
            continue;
        }
        const QString suffix = entry.suffix();
        // Files without an extension are skipped before the dotted suffix is searched for in the
        // joined list.
        if (suffix.isEmpty() || !FSuffixe.contains(QLatin1Char('.') + suffix, Qt::CaseSensitive))
            continue;
        // A file that cannot be read is left out; it must not end the scan.
        try {
            FLibrary.AddItem(entry.filePath());
        } catch (const Exception&) {
        }
    }
}

// --- TGPTextures

TGPTextures::TGPTextures()
    : FHashList(CompareIdentity, TextureName, true, false),
      FNameList(CompareName, TextureName, false, false),
      FKey(std::make_unique<TGPTexture>())
{
}

// The loader is stopped first so its thread cannot reach the pools while they are destroyed.
TGPTextures::~TGPTextures() { FLoader.reset(); }

void TGPTextures::AddItem(TGPTexture* Item)
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    FHashList.Add(Item);
    FNameList.Add(Item);
}

TGPTexture* TGPTextures::AddItem(const QString& Filename)
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    auto texture = std::make_unique<TGPTexture>(Filename);
    AddItem(texture.get());
    // The pools now hold the texture, so the unique_ptr gives up ownership.
    return texture.release();
}

void TGPTextures::Delete(TGPTexture* Item)
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    FNameList.RemoveItem(Item);
    FHashList.DeleteItem(Item);
}

void TGPTextures::FillItems(TStringList& Items)
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    Items.Clear();
    for (TGPTexture* texture : FNameList.List())
        Items.AddObject(texture->Name(), texture);
}

TGPTexture* TGPTextures::FindTexture(const QString& Mustername)
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    // FKey is shared scratch for searches; filling it inside the lock keeps concurrent lookups
    // from overwriting each other's key.
    FKey->FName = Mustername;
    const int index = FNameList.IndexOfKey(FKey.get());
    // With GPNoTexture not yet made this returns null.
    return index >= 0 ? FNameList[index] : GPNoTexture.get();
}

TGPTexture* TGPTextures::GetItem(uint32_t Hash, int32_t Size)
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    // Only hash and size matter to the identity comparison, so the key's name is left as it was.
    FKey->FHash = Hash;
    FKey->FSize = Size;
    const int index = FHashList.IndexOfKey(FKey.get());
    return index >= 0 ? FHashList[index] : GPNoTexture.get();
}

TGPTexture* TGPTextures::GetItem(const TGPTexture* Texture)
{
    return GetItem(Texture->Hash(), Texture->Size());
}

TGPTexture* TGPTextures::GetItem(TReader& Reader)
{
    // Both values are read as 64-bit integers and narrowed to the identity's 32-bit fields.
    const auto hash = uint32_t(uint64_t(Reader.ReadInt64()));
    const auto size = int32_t(Reader.ReadInt64());
    return GetItem(hash, size);
}

void TGPTextures::Clear()
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    FNameList.Clear();
    FHashList.Clear();
}

void TGPTextures::Load(const QString& Path, const QStringList& Suffixe)
{
    // A scan still running would go on adding to the lists being emptied.
    FLoader.reset();
    Clear();
    // Example: {"png", "jpg"} becomes ".png.jpg".
    QString joined;
    for (const QString& suffix : Suffixe)
        joined += QLatin1Char('.') + suffix;
    // The new thread starts at once and takes the lock while Load's caller goes on.
    FLoader = std::make_unique<TLoadThread>(*this, Path, joined);
}

void TGPTextures::WaitForLoader()
{
    if (FLoader)
        FLoader->WaitFor();
}

void TGPTextures::ResetUsed()
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    for (TGPTexture* texture : FHashList.List())
        texture->SetUsed(false);
}

void TGPTextures::Read(TReader& Reader)
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    // Each record starts with True; the False written after the last record ends the loop.
    while (Reader.ReadBoolean()) {
        auto texture = std::make_unique<TGPTexture>(Reader);
        // A texture the library already has is dropped: the unique_ptr frees it at the end of the
        // iteration.
        if (FHashList.IndexOfKey(texture.get()) < 0) {
            AddItem(texture.get());
            texture.release();
        }
    }
}

void TGPTextures::Write(TWriter& Writer)
{
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    for (TGPTexture* texture : FHashList.List())
        texture->Write(Writer);
    // Terminates the record list for Read.
    Writer.WriteBoolean(false);
}

void InitGPTextures()
{
    // The library comes first; the placeholder follows, and lookups return null until it exists.
    GPTextures = std::make_unique<TGPTextures>();
    GPNoTexture = TGPTexture::CreatePlaceholder();
}

void DoneGPTextures()
{
    // Resetting the library first stops its loader before the placeholder goes away.
    GPTextures.reset();
    GPNoTexture.reset();
}

void LoadTextures(const QString& Folder, const QStringList& Extensions)
{
    GPTextures->Load(Folder, Extensions);
}

std::unique_ptr<TGPImage> GetTextureImage(const QString& Name)
{
    if (!GPTextures)
        return nullptr;
    TGPTexture* texture = GPTextures->FindTexture(Name);
    // Both the uninitialised case (null) and a name that was not found (the placeholder) yield no
    // image.
    if (!texture || texture == GPNoTexture.get())
        return nullptr;
    return texture->Image();
}
