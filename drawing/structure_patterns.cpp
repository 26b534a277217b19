/*
 * Keeps the program's library of tileable structure pictures. Each TStruktur holds a picture
 * file's bytes in a memory stream, their checksum and byte count as its identity, and a tiling
 * texture brush decoded from those bytes. TStrukturen files every structure in two lists:
 * FHashList in identity order for lookups, reading and saving, and FNameList in name order for the
 * picker grid. InitStrukturen must run before the global library or placeholder is touched, and a
 * lookup that finds nothing returns the placeholder. Saving writes only structures whose Used flag
 * is set, so ResetUsed clears the flags first.
 */
#include "drawing/structure_patterns.h"

#include "base/filer.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/text_compare.h"

#include <QDir>
#include <QFileInfo>
#include <QTableWidget>

std::unique_ptr<TStrukturen> GPStrukturen;
std::unique_ptr<TStruktur> GPNoStruktur;

namespace {

// Alpha 0, so the placeholder's brush leaves whatever it fills unchanged.
constexpr ARGB TransparentWhite = 0x00FFFFFF;

// Two structures with the same checksum and byte count compare equal, whatever their names.
int CompareIdentity(TStruktur* Item1, TStruktur* Item2)
{
    return ComparePictureIdentity(Item1->Hash(), Item1->Size(), Item2->Hash(), Item2->Size());
}

int CompareName(TStruktur* Item1, TStruktur* Item2) { return AnsiCompareText(Item1->Name(), Item2->Name()); }

QString StrukturName(TStruktur* Item) { return Item->Name(); }

}  // namespace

// --- TStruktur

TStruktur::TStruktur() : FImgStream(std::make_unique<TMemoryStream>()) {}

TStruktur::TStruktur(const QString& Filename) : TStruktur()
{
    FImgStream->LoadFromFile(Filename);
    FName = QFileInfo(Filename).fileName();
    FHash = PictureHash(FImgStream->Bytes());
    FSize = int32_t(FImgStream->Size());
    MakeBrush();
}

// The hash is stored as a 64-bit integer, and only its low 32 bits are kept. A negative size
// raises a read error; a zero size reads no bytes and leaves the picture stream empty.
TStruktur::TStruktur(TReader& Reader) : TStruktur()
{
    FHash = uint32_t(uint64_t(Reader.ReadInt64()));
    const int32_t size = Reader.ReadInteger();
    if (size < 0)
        RaiseReadError();
    if (size > 0)
        FImgStream->WriteBytes(Reader.ReadBytes(size));
    FSize = size;
    MakeBrush();
}

TStruktur::~TStruktur() = default;

std::unique_ptr<TStruktur> TStruktur::CreatePlaceholder()
{
    auto struktur = std::make_unique<TStruktur>();
    struktur->FBrush = std::make_unique<TGPSolidBrush>(TransparentWhite);
    return struktur;
}

// Rewinds so that decoding starts at byte 0, whatever position loading or writing left.
void TStruktur::MakeBrush()
{
    FImgStream->SetPosition(0);
    const std::unique_ptr<TGPImage> image = GPImageFromStream(*FImgStream);
    FBrush = std::make_unique<TGPTextureBrush>(image.get(), WrapModeTile);
}

// Decodes the picture from the stream anew on every call; nothing is cached between draws.
Status TStruktur::Draw(TMyGraphics& Graphics, const TGPRectF& FillRect)
{
    FImgStream->SetPosition(0);
    const std::unique_ptr<TGPBitmap> bitmap = GPBitmapFromStream(*FImgStream);
    return Graphics.DrawImage(bitmap.get(), FillRect, false, false, false);
}

Status TStruktur::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Kippen)
{
    // A structure without picture bytes, such as the placeholder, returns Ok without touching the
    // graphics.
    if (FSize == 0)
        return Ok;
    return FillTurned(FBrush.get(), Kippen, [&](TGPBrush* brush) { return Graphics.FillRectangle(brush, FillRect); });
}

Status TStruktur::Fill(TMyGraphics& Graphics, const TGPGraphicsPath& FillPath, bool Kippen)
{
    if (FSize == 0)
        return Ok;
    return FillTurned(FBrush.get(), Kippen, [&](TGPBrush* brush) { return Graphics.FillPath(brush, &FillPath); });
}

// An unused structure writes nothing, not even False; the False that ends the list comes from
// TStrukturen::Write. The record is True, hash, byte count, then the bytes, and the TReader
// constructor reads what follows the True.
void TStruktur::Write(TWriter& Writer)
{
    if (!FUsed)
        return;
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FHash);
    Writer.WriteInteger(int32_t(FImgStream->Size()));
    Writer.Write(FImgStream->Memory(), FImgStream->Size());
}

void TStruktur::WriteIdent(TWriter& Writer) const
{
    Writer.WriteInteger(FHash);
    Writer.WriteInteger(int32_t(FImgStream->Size()));
}

// --- TStrukturen

TStrukturen::TStrukturen()
    : FHashList(CompareIdentity, StrukturName, true, false),
      FNameList(CompareName, StrukturName, false, false),
      FKey(std::make_unique<TStruktur>())
{
}

TStrukturen::~TStrukturen() = default;

// Both lists must receive every structure: lookups and saving use FHashList, and the grid uses
// FNameList.
void TStrukturen::AddItem(TStruktur* Item)
{
    FHashList.Add(Item);
    FNameList.Add(Item);
}

TStruktur* TStrukturen::AddItem(const QString& Filename)
{
    // Released once both lists hold the pointer; nothing here deletes it afterwards.
    auto struktur = std::make_unique<TStruktur>(Filename);
    AddItem(struktur.get());
    return struktur.release();
}

// Each cell carries the structure pointer as an integer under Qt::UserRole. Rows beyond the first
// are left as they are.
void TStrukturen::FillGrid(QTableWidget& Grid)
{
    if (FNameList.Count() == 0) {
        Grid.hide();
        return;
    }
    Grid.setColumnCount(FNameList.Count());
    if (Grid.rowCount() < 1)
        Grid.setRowCount(1);
    for (int column = 0; column < FNameList.Count(); ++column) {
        auto* cell = new QTableWidgetItem();  // owned by the grid
        cell->setData(Qt::UserRole, QVariant::fromValue(quintptr(FNameList[column])));
        Grid.setItem(0, column, cell);
    }
    Grid.show();
}

TStruktur* GridStruktur(const QTableWidget& Grid, int Column)
{
    const QTableWidgetItem* cell = Grid.item(0, Column);
    // The pointer is useful only while the library still holds that structure; a column without a
    // cell gives nullptr.
    return cell ? reinterpret_cast<TStruktur*>(cell->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

TStruktur* TStrukturen::GetItem(uint32_t Hash, int32_t Size)
{
    // For example, GetItem(0, 500) and GetItem(7, 0) both give the placeholder without searching.
    if (Hash == 0 || Size == 0)
        return GPNoStruktur.get();
    // The key carries the byte count alone: a size read from a file is not
    // allocated.
    FKey->FHash = Hash;
    FKey->FSize = Size;
    const int index = FHashList.IndexOfKey(FKey.get());
    return index >= 0 ? FHashList[index] : GPNoStruktur.get();
}

TStruktur* TStrukturen::GetItem(const TStruktur* Struktur)
{
    return GetItem(Struktur->Hash(), Struktur->Size());
}

TStruktur* TStrukturen::GetItem(TReader& Reader)
{
    const auto hash = uint32_t(uint64_t(Reader.ReadInt64()));
    const int32_t size = Reader.ReadInteger();
    return GetItem(hash, size);
}

void TStrukturen::Load(const QString& Path, const QStringList& Suffixe)
{
    // Suffixes are given without the dot. Hidden and system files match too, and the listing is
    // left unsorted because the lists impose their own orders.
    FNameList.Clear();
    FHashList.Clear();
    const QDir dir(Path);
    for (const QString& suffix : Suffixe) {
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.") + suffix},
                                                      QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
        for (const QFileInfo& file : files)
            AddItem(file.filePath());
    }
}

// Called before saving, so that Write later emits only the structures marked used after this
// point.
void TStrukturen::ResetUsed()
{
    for (TStruktur* struktur : FHashList.List())
        struktur->SetUsed(false);
}

void TStrukturen::Read(TReader& Reader)
{
    while (Reader.ReadBoolean()) {
        auto struktur = std::make_unique<TStruktur>(Reader);
        // A structure whose identity is already present is still read, to keep the stream in step,
        // and is then discarded.
        if (FHashList.IndexOfKey(struktur.get()) < 0) {
            AddItem(struktur.get());
            struktur.release();
        }
    }
}

void TStrukturen::Write(TWriter& Writer)
{
    for (TStruktur* struktur : FHashList.List())
        struktur->Write(Writer);
    Writer.WriteBoolean(false);
}

void InitStrukturen()
{
    // The placeholder is made alongside the library, and GetItem returns it, so both must exist
    // before any lookup.
    GPStrukturen = std::make_unique<TStrukturen>();
    GPNoStruktur = TStruktur::CreatePlaceholder();
}

void DoneStrukturen()
{
    GPStrukturen.reset();
    GPNoStruktur.reset();
}
