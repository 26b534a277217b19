/*
 * The source stage of a picture's filter chain holds one stored picture from the image cache, or
 * an edit bitmap, and yields it whole or as a clipped section. The output stage only carries the
 * fitting, frame, fill and strip settings through Assign, Write and the two Read forms. Pictures
 * come in from a file, a clipboard bitmap or a layout record, and each of these paths ends in
 * SetMemImage or HoldImage, which give back the picture held before. GetOutBitmap caches its
 * result in FOutBitmap until Invalidate, which the section setters and the loaders call after a
 * change. Each Read must take the fields in exactly the order its Write puts them.
 */
#include "pictures/bild_stages.h"

#include "base/environment.h"
#include "base/filer.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_pictures.h"
#include "pictures/image_cache.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/streams.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

const QString ClipboardName = QStringLiteral("(über Zwischenablage)");

bool Decodes(TGPBitmap* Bitmap)
{
    // A bitmap counts as decoded only when it exists, its last status is Ok and both of its sides
    // are above zero, so a 0 × 0 result is treated like a failed decode.
    return Bitmap && Bitmap->GetLastStatus() == Ok && Bitmap->GetWidth() > 0 && Bitmap->GetHeight() > 0;
}

QString WithDelimiter(const QString& Folder)
{
    // An empty folder stays empty rather than becoming "/", so a bare file name never turns into a
    // root path; "pics" becomes "pics/" and "pics/" is kept.
    return Folder.isEmpty() || Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

}  // namespace

// Checks the extension first, ignoring case: any format Qt lists, plus the usual JPEG, TIFF and
// BMP spellings. Only then are the file's bytes asked.
bool IsLoadablePictureFile(const QString& Filename)
{
    const QFileInfo info(Filename);
    if (!info.isFile())
        return false;
    const QByteArray suffix = info.suffix().toLower().toLatin1();
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    const bool pictureSuffix = formats.contains(suffix) || suffix == "jpg" || suffix == "jpeg" ||
                               suffix == "tif" || suffix == "tiff" || suffix == "bmp";
    if (!pictureSuffix)
        return false;
    // The extension alone is not enough: canRead and a valid size show that the bytes begin like a
    // picture Qt can decode.
    QImageReader reader(Filename);
    return reader.canRead() && reader.size().isValid();
}

// --- TBF_OriginalBild

TBF_OriginalBild::TBF_OriginalBild(TImageInfos* Parent) : TBildFilterBasis(bft_OriginalBild, Parent) {}

TBF_OriginalBild::~TBF_OriginalBild()
{
    // Gives the stored picture back; the owned bitmaps are freed by their unique_ptr members.
    HoldImage(nullptr);
}

// Releases the current picture through the store, then keeps Image exactly as given. HoldImage
// adds no reference of its own, and null leaves the stage without a picture.
void TBF_OriginalBild::HoldImage(TMemoryImage* Image)
{
    // The store is gone at shutdown; its pictures went with it.
    if (FMemImage && ImageCache)
        ImageCache->RemoveImage(FMemImage);
    FMemImage = Image;
}

QString TBF_OriginalBild::AktVerz() const
{
    return FSDVerz.isEmpty() ? OldPicturePath : FSDVerz;
}

void TBF_OriginalBild::Invalidate()
{
    // FOutBitmap is cleared together with FOwnOut so it never points at a freed bitmap. The stored
    // picture, the section and the edit bitmap all stay, and the next GetOutBitmap rebuilds the
    // output from them.
    FOutBitmap = nullptr;
    FOwnOut.reset();
}

void TBF_OriginalBild::SetKomplett(bool Value)
{
    // An unchanged value keeps the cached output instead of forcing a rebuild; SetAusschnitt does
    // the same.
    if (Value == FKomplett)
        return;
    FKomplett = Value;
    Invalidate();
}

void TBF_OriginalBild::SetAusschnitt(const TRect& Value)
{
    if (Value == FAusschnitt)
        return;
    FAusschnitt = Value;
    Invalidate();
}

void TBF_OriginalBild::SetEditBitmap(std::unique_ptr<TGPBitmap> Value)
{
    if (Value.get() == FEditBitmap.get())
        return;
    // FOutBitmap may point straight at the old edit bitmap, which the move frees, so the cache has
    // to be dropped.
    Invalidate();
    FEditBitmap = std::move(Value);
}

TGPRect TBF_OriginalBild::Section(int32_t Width, int32_t Height) const
{
    // Edges from a file may lie anywhere: clip them to the picture first.
    const int64_t left = std::clamp<int64_t>(FAusschnitt.Left, 0, Width);
    const int64_t top = std::clamp<int64_t>(FAusschnitt.Top, 0, Height);
    const int64_t right = std::clamp<int64_t>(FAusschnitt.Right, 0, Width);
    const int64_t bottom = std::clamp<int64_t>(FAusschnitt.Bottom, 0, Height);
    // A section with no area after clipping, such as the zero rectangle of a fresh stage, falls
    // back to the whole picture.
    if (right <= left || bottom <= top)
        return TGPRect{0, 0, Width, Height};
    return TGPRect{int32_t(left), int32_t(top), int32_t(right - left), int32_t(bottom - top)};
}

std::unique_ptr<TGPBitmap> TBF_OriginalBild::GetOrgBitmap()
{
    std::unique_ptr<TGPBitmap> bitmap;
    // A copy, so the caller may change or free the result without touching the edit bitmap.
    // Without an edit bitmap, the store creates a new bitmap.
    if (FEditBitmap)
        bitmap = std::make_unique<TGPBitmap>(*FEditBitmap);
    else if (FMemImage)
        bitmap = FMemImage->CreateBitmap();
    if (!Decodes(bitmap.get()))
        return nullptr;
    // Side effect: the first successful decode turns an empty section into the picture's full
    // size. The loaders rely on this after resetting the section to zero.
    if (FAusschnitt.IsEmpty())
        FAusschnitt = TRect{0, 0, int32_t(bitmap->GetWidth()), int32_t(bitmap->GetHeight())};
    return bitmap;
}

TGPBitmap* TBF_OriginalBild::GetOutBitmap()
{
    if (FOutBitmap)
        return FOutBitmap;
    // For the whole edit bitmap nothing is copied: the cache points straight at it and FOwnOut
    // stays empty.
    if (FKomplett && FEditBitmap) {
        FOutBitmap = FEditBitmap.get();
        return FOutBitmap;
    }
    std::unique_ptr<TGPBitmap> owned;
    TGPBitmap* whole = FEditBitmap.get();
    if (!whole) {
        owned = GetOrgBitmap();
        whole = owned.get();
    }
    if (!whole)
        return nullptr;
    // For the whole stored picture, the freshly decoded bitmap becomes the owned output. The whole
    // edit bitmap was handled above, so owned holds the picture here.
    if (FKomplett) {
        FOwnOut = std::move(owned);
    } else {
        const TGPRect section = Section(int32_t(whole->GetWidth()), int32_t(whole->GetHeight()));
        // A section is copied out as 32-bit ARGB; a decoded whole picture left in owned is freed
        // when the function returns.
        FOwnOut = whole->Clone(section, PixelFormat32bppARGB);
    }
    FOutBitmap = FOwnOut.get();
    return FOutBitmap;
}

TGPRect TBF_OriginalBild::GetOutRect() const
{
    // The sizes come from the edit bitmap or from the store's recorded size, so nothing is
    // decoded; with neither of them the result is 0 × 0.
    int32_t width = 0;
    int32_t height = 0;
    if (FEditBitmap) {
        width = int32_t(FEditBitmap->GetWidth());
        height = int32_t(FEditBitmap->GetHeight());
    } else if (FMemImage) {
        width = FMemImage->Width();
        height = FMemImage->Height();
    }
    if (FKomplett)
        return TGPRect{0, 0, width, height};
    return Section(width, height);
}

void TBF_OriginalBild::SetMemImage(TMemoryStream* ImgStream, int32_t BmpWidth, int32_t BmpHeight, bool InCache)
{
    // The store registers the bytes and returns the picture to hold; a null stream only releases
    // the current one.
    HoldImage(ImgStream ? ImageCache->AddImage(*ImgStream, BmpWidth, BmpHeight, InCache) : nullptr);
    Invalidate();
}

void TBF_OriginalBild::SetMemImage(TMemoryStream& ImgStream, bool InCache)
{
    int32_t width = 0;
    int32_t height = 0;
    // Bytes whose size cannot be read leave the stage without a picture.
    if (!PictureSize(ImgStream, width, height)) {
        SetMemImage(nullptr, 0, 0, InCache);
        return;
    }
    SetMemImage(&ImgStream, width, height, InCache);
}

void TBF_OriginalBild::LoadFromFile(const QString& Filename, bool InCache)
{
    const QFileInfo info(Filename);
    // The name is split into a file and a folder with a trailing '/', so LoadNamedFile can later
    // join them again as Pfad + Datei.
    FBildQuelle = bqDatei;
    FDatei = info.fileName();
    FPfad = WithDelimiter(info.path());
    TMemoryStream stream;
    stream.LoadFromFile(Filename);
    // Any format other than BMP keeps its own bytes; the zero section is filled with the real size
    // by the first GetOrgBitmap.
    if (info.suffix().toLower() != QStringLiteral("bmp")) {
        FAusschnitt = TRect{0, 0, 0, 0};
        SetMemImage(stream, InCache);
        return;
    }
    // A BMP is decoded here and stored re-encoded as PNG, with its section set to the full size. A
    // failed decode or encode leaves no picture.
    const std::unique_ptr<TGPBitmap> bitmap = GPBitmapFromStream(stream);
    if (!Decodes(bitmap.get())) {
        FAusschnitt = TRect{0, 0, 0, 0};
        SetMemImage(nullptr, 0, 0, InCache);
        return;
    }
    const int32_t width = int32_t(bitmap->GetWidth());
    const int32_t height = int32_t(bitmap->GetHeight());
    FAusschnitt = TRect{0, 0, width, height};
    TMemoryStream png;
    const bool encoded = SaveGPBitmapAsPng(*bitmap, png) == Ok;
    SetMemImage(encoded ? &png : nullptr, width, height, InCache);
}

void TBF_OriginalBild::LoadBitmap(TGPBitmap& Bitmap)
{
    // An empty folder and the fixed name mark a clipboard picture, and its bytes go through the
    // store (InCache true).
    FPfad.clear();
    FDatei = ClipboardName;
    TMemoryStream png;
    const bool encoded = SaveGPBitmapAsPng(Bitmap, png) == Ok;
    const int32_t width = int32_t(Bitmap.GetWidth());
    const int32_t height = int32_t(Bitmap.GetHeight());
    SetMemImage(encoded ? &png : nullptr, width, height, true);
    FAusschnitt = TRect{0, 0, width, height};
}

void TBF_OriginalBild::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    // Source must be a TBF_OriginalBild, since the cast is unchecked. The edit bitmap is not
    // copied, only the stored picture and the settings.
    const auto& source = static_cast<const TBF_OriginalBild&>(Source);
    FBildQuelle = source.FBildQuelle;
    FPfad = source.FPfad;
    FDatei = source.FDatei;
    FSDFeld = source.FSDFeld;
    FSDVerz = source.FSDVerz;
    FKomplett = source.FKomplett;
    FAusschnitt = source.FAusschnitt;
    // The new reference first, so that a picture held by both survives.
    HoldImage(TMemoryImage::Clone(source.FMemImage));
    Invalidate();
}

std::unique_ptr<TBildFilterBasis> TBF_OriginalBild::Clone() const
{
    // The clone shares this stage's parent and gets its reference on the stored picture through
    // Assign.
    auto clone = std::make_unique<TBF_OriginalBild>(Parent());
    clone->Assign(*this);
    return clone;
}

void TBF_OriginalBild::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    // The field order here must match Read. Serial-print pictures carry no stored picture, so both
    // sides skip it for bqSerDru.
    Writer.WriteInteger(int32_t(FBildQuelle));
    if (FBildQuelle != bqSerDru) {
        // A picture outside the store travels whole with the reference.
        if (FMemImage)
            FMemImage->WriteID(Writer);
        else
            Writer.WriteBoolean(false);
    }
    Writer.WriteString(FPfad);
    Writer.WriteString(FDatei);
    Writer.WriteString(FSDFeld);
    Writer.WriteString(FSDVerz);
    Writer.WriteBoolean(FKomplett);
    Writer.WriteInteger(FAusschnitt.Left);
    Writer.WriteInteger(FAusschnitt.Top);
    Writer.WriteInteger(FAusschnitt.Right);
    Writer.WriteInteger(FAusschnitt.Bottom);
}

void TBF_OriginalBild::Read(TReader& Reader, int32_t FileVers)
{
    Reader.ReadInteger();
    FBildQuelle = TBildQuelle(ReadOrdinal(Reader, BildQuelleCount));
    if (FBildQuelle != bqSerDru)
        HoldImage(ImageCache->GetBild(Reader, FileVers));
    FPfad = Reader.ReadString();
    FDatei = Reader.ReadString();
    FSDFeld = Reader.ReadString();
    FSDVerz = Reader.ReadString();
    FKomplett = Reader.ReadBoolean();
    FAusschnitt.Left = Reader.ReadInteger();
    FAusschnitt.Top = Reader.ReadInteger();
    FAusschnitt.Right = Reader.ReadInteger();
    FAusschnitt.Bottom = Reader.ReadInteger();
    Invalidate();
    // The named file is looked up only when the record held no stored picture, and it is then kept
    // outside the store (InCache false).
    if (!FMemImage)
        LoadNamedFile(false);
}

void TBF_OriginalBild::LoadNamedFile(bool InCache)
{
    // Without a file name there is nothing to load; an empty folder falls back to the program's
    // graphics folder.
    if (FDatei.isEmpty())
        return;
    if (FPfad.isEmpty())
        FPfad = WithDelimiter(GraphicsPath);
    const QString name = FPfad + FDatei;
    // A missing file, or one that is not a picture, leaves the stage without a picture.
    if (IsLoadablePictureFile(name))
        LoadFromFile(name, InCache);
}

void TBF_OriginalBild::ReadBis35A(TReader& Reader, int32_t FileVers, bool PicOwner, bool /*InCache*/)
{
    // Stored says whether the record carried the picture itself; only when it did not is the named
    // file looked up afterwards.
    bool stored = false;
    // Records before version 8 hold no source fields at all. From version 26 the source kind comes
    // first: 3 means serial print, 4 means RFX and any other value a file.
    if (FileVers >= 8) {
        if (FileVers >= 26) {
            const int32_t kind = Reader.ReadInteger();
            FBildQuelle = kind == 3 ? bqSerDru : kind == 4 ? bqRFX : bqDatei;
        }
        stored = Reader.ReadBoolean();
        // Before version 20 the raw picture bytes follow their count. A negative count fails the
        // read, and the available bytes are checked before they are taken.
        if (stored && FileVers < 20) {
            const int32_t count = Reader.ReadInteger();
            if (count < 0)
                RaiseReadError();
            if (count > 0) {
                Reader.CheckAvailable(count);
                TMemoryStream stream;
                const QByteArray bytes = Reader.ReadBytes(count);
                stream.Write(bytes.constData(), bytes.size());
                int32_t width = 0;
                int32_t height = 0;
                // Bytes whose size cannot be read are dropped, and the held picture stays
                // unchanged.
                if (PictureSize(stream, width, height)) {
                    // A picture of the object's own stays outside the store
                    // and is written whole with its reference.
                    HoldImage(PicOwner ? ImageCache->AddImage(stream, width, height, false)
                                       : ImageCache->GetBild(stream, width, height));
                }
            }
        } else if (stored && PicOwner) {
            // From version 20, an owner's own picture is a full TMemoryImage record behind a flag.
            // The store adopts it, and the AddRef comes before HoldImage because HoldImage adds no
            // reference.
            if (Reader.ReadBoolean()) {
                auto image = std::make_unique<TMemoryImage>(Reader, FileVers, false);
                TMemoryImage* own = ImageCache->Adopt(std::move(image));
                TMemoryImage::AddRef(own);
                HoldImage(own);
            }
        } else if (stored) {
            // Other layouts refer to a picture shared through the store.
            HoldImage(ImageCache->GetBild(Reader, FileVers));
        }
        FPfad = Reader.ReadString();
        FDatei = Reader.ReadString();
    }
    Invalidate();
    if (!stored && !FMemImage)
        LoadNamedFile(true);
}

void TBF_OriginalBild::ReadBis35B(TReader& Reader, int32_t FileVers)
{
    // Records before version 3 have no section part, so the whole picture is shown.
    if (FileVers < 3) {
        FKomplett = true;
        return;
    }
    FKomplett = Reader.ReadBoolean();
    FAusschnitt.Left = Reader.ReadInteger();
    FAusschnitt.Top = Reader.ReadInteger();
    FAusschnitt.Right = Reader.ReadInteger();
    FAusschnitt.Bottom = Reader.ReadInteger();
    Invalidate();
}

// --- TBF_AusgabeBild

TBF_AusgabeBild::TBF_AusgabeBild(TImageInfos* Parent) : TBildFilterBasis(bft_Ausgabe, Parent) {}

void TBF_AusgabeBild::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    // Source must be a TBF_AusgabeBild. Every setting is a plain value, so all of them are simply
    // copied.
    const auto& source = static_cast<const TBF_AusgabeBild&>(Source);
    FImgOutSize = source.FImgOutSize;
    FRahmen = source.FRahmen;
    FRahmenDicke = source.FRahmenDicke;
    FRahmenFarbe = source.FRahmenFarbe;
    FFuellung = source.FFuellung;
    FFuellFarbe = source.FFuellFarbe;
    FStreifen = source.FStreifen;
    FStreifenNr = source.FStreifenNr;
}

std::unique_ptr<TBildFilterBasis> TBF_AusgabeBild::Clone() const
{
    auto clone = std::make_unique<TBF_AusgabeBild>(Parent());
    clone->Assign(*this);
    return clone;
}

void TBF_AusgabeBild::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    // Colours are written as Int64 so the full unsigned ARGB value fits.
    Writer.WriteInteger(int32_t(FImgOutSize));
    Writer.WriteBoolean(FRahmen);
    Writer.WriteFloat(FRahmenDicke);
    Writer.WriteInteger(int64_t(FRahmenFarbe));
    Writer.WriteBoolean(FFuellung);
    Writer.WriteInteger(int64_t(FFuellFarbe));
    Writer.WriteBoolean(FStreifen);
    Writer.WriteInteger(FStreifenNr);
}

// The frame's editor offers 0 to 30 mm.
constexpr float MaxRahmenDicke = 300.0f;

void TBF_AusgabeBild::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The fields follow Write's order, and the thickness is read through ReadSingleIn with the
    // range 0 to MaxRahmenDicke.
    Reader.ReadInteger();
    FImgOutSize = TImgOutSize(ReadOrdinal(Reader, ImgOutSizeCount));
    FRahmen = Reader.ReadBoolean();
    FRahmenDicke = ReadSingleIn(Reader, 0.0f, MaxRahmenDicke);
    FRahmenFarbe = ARGB(Reader.ReadInt64());
    FFuellung = Reader.ReadBoolean();
    FFuellFarbe = ARGB(Reader.ReadInt64());
    FStreifen = Reader.ReadBoolean();
    FStreifenNr = Reader.ReadInteger();
}

void TBF_AusgabeBild::ReadBis35(TReader& Reader, int32_t FileVers)
{
    // The older record has its own field order: the fitting, then the strips, then the frame.
    FImgOutSize = TImgOutSize(ReadOrdinal(Reader, ImgOutSizeCount));
    FStreifen = Reader.ReadBoolean();
    FStreifenNr = Reader.ReadInteger();
    FRahmen = Reader.ReadBoolean();
    // Before version 13 the thickness is an Integer checked against the same range, and the
    // colours are TColor values converted to ARGB. Later records store them like the current one.
    if (FileVers < 13) {
        const int32_t dicke = Reader.ReadInteger();
        if (dicke < 0 || dicke > int32_t(MaxRahmenDicke))
            RaiseReadError();
        FRahmenDicke = float(dicke);
        FRahmenFarbe = ColorToARGB(TColor(Reader.ReadInteger()));
        FFuellung = Reader.ReadBoolean();
        FFuellFarbe = ColorToARGB(TColor(Reader.ReadInteger()));
    } else {
        FRahmenDicke = ReadSingleIn(Reader, 0.0f, MaxRahmenDicke);
        FRahmenFarbe = ARGB(Reader.ReadInt64());
        FFuellung = Reader.ReadBoolean();
        FFuellFarbe = ARGB(Reader.ReadInt64());
    }
}
