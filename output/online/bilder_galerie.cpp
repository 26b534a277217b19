/*
 * Reads an online picture gallery. TBilderInfos downloads a compressed index and reads its themes,
 * each TBilderThema reads its pictures, and each TBildInfo holds one picture's number,
 * photographer and sizes, plus its preview and its downloaded, decrypted and inflated stream on
 * demand. Server address, file names, tags and password all come from hidden texts, and
 * GalerieEingerichtet checks that all of them are set. Themes are sorted by name without regard to
 * case, and pictures by number. Lookups set a field on a spare key object and search the list with
 * it.
 */
#include "output/online/bilder_galerie.h"

#include "base/basics_text.h"
#include "base/filer.h"
#include "base/hidden_texts.h"
#include "base/status.h"
#include "controls/picture_view.h"
#include "output/online/crypt_stuff.h"
#include "output/online/http_client_stuff.h"
#include "platform/vcl/format.h"

#include <QCollator>
#include <QUrl>

#include <vector>

namespace {

// The hidden texts: the gallery's folder on the server (a whole address
// ending with "/"), the index's file name and tag, the extensions of
// previews and pictures, the container's tag and password.
const QString KeyServer = QStringLiteral("GalerieServer");
const QString KeyIndex = QStringLiteral("GalerieIndex");
const QString KeyIndexTag = QStringLiteral("GalerieIndexTag");
const QString KeyVorschauExt = QStringLiteral("GalerieVorschauExt");
const QString KeyBildExt = QStringLiteral("GalerieBildExt");
const QString KeyContainerTag = QStringLiteral("GalerieContainerTag");
const QString KeyPasswort = QStringLiteral("GaleriePasswort");

// The index and the container version this program reads.
constexpr int32_t IndexVersion = 1;
// The index version must match exactly, while a container of this version or lower is accepted.
constexpr int32_t ContainerVersion = 1;

// A three-way comparison by number, for the sorted picture lists.
int CompareBildNr(TBildInfo* Item1, TBildInfo* Item2)
{
    return Item1->BildNr() < Item2->BildNr() ? -1 : Item1->BildNr() > Item2->BildNr() ? 1 : 0;
}

int CompareThemen(TBilderThema* Item1, TBilderThema* Item2)
{
    // The static collator is built once, on the first comparison, and shared by all calls after
    // that.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(Item1->Name(), Item2->Name());
}

// For example, a theme "Tiere" with 12 pictures gives "Tiere (12)".
QString ThemaText(TBilderThema* Thema) { return Format(QStringLiteral("%s (%d)"), {Thema->Name(), Thema->Count()}); }

// A folder from the index may only name a folder below the gallery's.
bool SichererOrdner(const QString& Ordner)
{
    // Any of these substrings anywhere, or a leading slash, rejects the folder, and
    // VorschauAdresse then returns an empty address.
    for (const QString& verboten :
         {QStringLiteral(".."), QStringLiteral("?"), QStringLiteral("#"), QStringLiteral("\\"), QStringLiteral(":")})
        if (Ordner.contains(verboten))
            return false;
    return !Ordner.startsWith(u'/');
}

}  // namespace

bool GalerieEingerichtet()
{
    // Every one of the seven texts must be non-empty.
    for (const QString& key : {KeyServer, KeyIndex, KeyIndexTag, KeyVorschauExt, KeyBildExt, KeyContainerTag, KeyPasswort})
        if (BuildHiddenText(key).isEmpty())
            return false;
    return true;
}

TTzgErrorCode ReadRFXContainer(TMemoryStream& MemStream, TMemoryStream& Stream)
{
    // The stream is decrypted in place. Inflating starts at its current position, so bytes before
    // that position are skipped.
    TCryptClass(BuildHiddenAnsiText(KeyPasswort)).DecryptMemoryStream(MemStream);
    QByteArray inhalt;
    if (!InflateZlib(MemStream.Bytes().mid(qsizetype(MemStream.Position())), inhalt))
        return hecDecomprError;
    TMemoryStream entpackt;
    entpackt.SetBytes(std::move(inhalt));
    try {
        // The tag is checked first, then the version, then an Int64 length that the byte block
        // follows. Any read exception counts as a decompression error.
        TReader reader(entpackt, 1024);
        if (reader.ReadString() != BuildHiddenText(KeyContainerTag))
            return hecWrongType;
        if (reader.ReadInteger() > ContainerVersion)
            return hecWrongVers;
        Stream.SetBytes(reader.ReadBytes(reader.ReadInt64()));
    } catch (const Exception&) {
        return hecDecomprError;
    }
    return hecOK;
}

// ---- TBildInfo

TBildInfo::TBildInfo(TBilderThema* Thema, TReader* Reader) : FThema(Thema)
{
    // Without a reader the object stays empty; TBilderThema uses one like this as a search key.
    if (!Reader)
        return;
    FBildNr = Reader->ReadInteger();
    FFotograf = Reader->ReadString();
    FDateigroesse = Reader->ReadInteger();
    FBildgroesse = Reader->ReadString();
}

TBildInfo::~TBildInfo() = default;

// For example, number 42 gives "RFX000042". FindBild reads the number back from the fourth
// character on.
QString TBildInfo::Name() const { return QStringLiteral("RFX") + IntToZeroStr(FBildNr, 6); }

QString TBildInfo::GetInfos() const
{
    // The size is in KB. Above 896 it is shown in MB with two decimals (2048 gives 2.00 MB),
    // otherwise as whole KB (500 gives 500 KB).
    if (FDateigroesse > 896)
        return FBildgroesse + Format(QStringLiteral("  (ca. %01.02f MB)"), {double(FDateigroesse) / 1024.0});
    return FBildgroesse + Format(QStringLiteral("  (ca. %d KB)"), {FDateigroesse});
}

void TBildInfo::SetJpgImage(std::unique_ptr<TGPImage> Image)
{
    FJpgImage = std::move(Image);
    // Set to true even for a null image, which then has an empty rectangle.
    FVorschauDa = true;
    FJpgImageRect = FJpgImage ? TGPRect(0, 0, int32_t(FJpgImage->GetWidth()), int32_t(FJpgImage->GetHeight()))
                              : TGPRect(0, 0, 0, 0);
}

void TBildInfo::FreeJpgImage()
{
    FJpgImage.reset();
    FJpgImageRect = TGPRect(0, 0, 0, 0);
    FVorschauDa = false;
}

QString TBildInfo::VorschauAdresse() const
{
    if (!FThema || !SichererOrdner(FThema->Dir()))
        return QString();
    // The folder is percent-encoded except for '/', so subfolders stay separate path segments.
    return BuildHiddenText(KeyServer) + QString::fromLatin1(QUrl::toPercentEncoding(FThema->Dir(), "/")) + Name() +
           BuildHiddenText(KeyVorschauExt);
}

TTzgErrorCode TBildInfo::LoadBitmap(TMemoryStream& Stream)
{
    online::THTTPClient* client = HTTPClient();
    if (!client)
        return hecLoadError;
    // The status window is shown for the download and hidden on every way out, through the
    // destructor.
    struct TStatus {
        TStatus()
        {
            if (FrmStatus)
                FrmStatus->ShowStatus(QStringLiteral("Download des Bildes ..."), 100);
        }
        ~TStatus()
        {
            if (FrmStatus)
                FrmStatus->Hide();
        }
    } status;
    TMemoryStream geladen;
    try {
        if (!client->DownloadFile(BuildHiddenText(KeyServer) + Name() + BuildHiddenText(KeyBildExt), geladen))
            return hecLoadError;
    } catch (const Exception&) {
        return hecLoadError;
    }
    return ReadRFXContainer(geladen, Stream);
}

TTzgErrorCode TBildInfo::GetTzgStream(TMemoryStream*& Stream)
{
    TTzgErrorCode result = hecOK;
    // A loaded stream is kept and returned on later calls. On a failure it is discarded and Stream
    // is null, so the next call tries again.
    if (!FTzgStream) {
        FTzgStream = std::make_unique<TMemoryStream>();
        result = LoadBitmap(*FTzgStream);
        if (result != hecOK)
            FTzgStream.reset();
    }
    Stream = FTzgStream.get();
    return result;
}

// ---- TBilderThema

TBilderThema::TBilderThema(TReader* Reader)
    : FBilder(CompareBildNr, nullptr, true, false), FKey(std::make_unique<TBildInfo>(this, nullptr))
{
    if (!Reader)
        return;
    FName = Reader->ReadString();
    // The slash is appended here, so Dir() always ends with one.
    FDir = Reader->ReadString() + u'/';
    FBilder.SetSorted(false);
    // Each entry is preceded by a true boolean, and a false ends the list.
    while (Reader->ReadBoolean())
        FBilder.Add(std::make_unique<TBildInfo>(this, Reader));
    FBilder.SetSorted(true);
}

TBilderThema::~TBilderThema() = default;

void TBilderThema::FillView(TPictureView& View) const
{
    std::vector<void*> items;
    items.reserve(size_t(FBilder.Count()));
    for (int i = 0; i < FBilder.Count(); ++i)
        items.push_back(FBilder[i]);
    View.FillItems(items);
}

TBildInfo* TBilderThema::FindBild(const QString& Bildname) const
{
    bool zahl = false;
    // For example, "RFX000042" gives "000042", which is 42; any name whose rest is not a number
    // gives null.
    const int32_t nummer = Bildname.mid(3).toInt(&zahl);
    if (!zahl)
        return nullptr;
    // The shared key is overwritten by every call.
    FKey->SetBildNr(nummer);
    return FBilder.FindItem(FKey.get());
}

void TBilderThema::FreePreviewImages()
{
    for (int i = 0; i < FBilder.Count(); ++i)
        FBilder[i]->FreeJpgImage();
}

// ---- TBilderInfos

TBilderInfos::TBilderInfos(online::THTTPClient* Client)
    : FThemen(CompareThemen, ThemaText, true, false), FKey(std::make_unique<TBilderThema>(nullptr))
{
    if (!Client)
        return;
    TMemoryStream stream;
    try {
        // A download that throws counts as not loaded, and Read is skipped.
        FGeladen = Client->ReadCompressed(BuildHiddenText(KeyServer) + BuildHiddenText(KeyIndex), stream);
    } catch (const Exception&) {
        FGeladen = false;
    }
    if (FGeladen)
        Read(stream);
}

TBilderInfos::~TBilderInfos() = default;

void TBilderInfos::Read(TStream& Stream)
{
    FLastResult = rfxOK;
    // Whatever the result, the theme list is switched back to sorted after reading.
    FThemen.SetSorted(false);
    try {
        TReader reader(Stream, 2048);
        // The tag is checked first, then the exact version, then the themes, each preceded by
        // true. An exception while reading is recorded as rfxReadError.
        if (reader.ReadString() != BuildHiddenText(KeyIndexTag))
            FLastResult = rfxWrongID;
        else if (reader.ReadInteger() != IndexVersion)
            FLastResult = rfxWrongVers;
        else
            while (reader.ReadBoolean())
                FThemen.Add(std::make_unique<TBilderThema>(&reader));
    } catch (const Exception&) {
        FLastResult = rfxReadError;
    }
    FThemen.SetSorted(true);
}

void TBilderInfos::FillStrings(TStringList& Strings) const { FThemen.FillStrings(Strings, nullptr, true); }

TBilderThema* TBilderInfos::FindThema(const QString& Name) const
{
    // The search goes through CompareThemen, so a name is found regardless of case.
    FKey->SetName(Name);
    return FThemen.FindItem(FKey.get());
}

void TBilderInfos::FreePreviewImages()
{
    for (int i = 0; i < FThemen.Count(); ++i)
        FThemen[i]->FreePreviewImages();
}
