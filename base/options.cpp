/*
 * Keeps the program's options in an in-memory ini file, along with lists of files keyed by a hash
 * of each file name. THashFileInfos holds one ini section of such entries in a map ordered by
 * hash. THistoryInfos adds a most-recent-first order and TImageFileInfo entries that carry lazily
 * built thumbnails. TProgOptionen owns the ini file and five lists; ReadOptions must run first,
 * because it creates the file and hands it to every list. Bool settings and the MoveSizeStep float
 * can be linked to getters and setters registered by other code: reading pushes stored values into
 * those links, and writing prefers the linked values. InitOptionPictures must run before DrawImage
 * can fall back to the stock file-type pictures.
 */
#include "base/options.h"

#include "base/basics_folders.h"
#include "base/environment.h"
#include "base/lookup3.h"
#include "base/mem_ini_file.h"
#include "base/program_identity.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/vcl/string_list.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <array>

// Builds the thumbnail for a layout file; while it is empty, layouts get no thumbnail, and
// MakeThumbnail swallows any exception it throws.
std::function<std::unique_ptr<TGPImage>(const QString& FileName)> OnLayoutImage;
std::unique_ptr<TProgOptionen> ProgOptionen;

namespace {

const QString SectionStatus = QStringLiteral("Status");
const QString SectionMain = QStringLiteral("Main");
const QString SectionUpdate = QStringLiteral("Update");

// A function-local static, so the map exists on first use whatever order static objects are
// initialised in; it is keyed by the ini key name.
std::map<QString, TBoolSettingLink>& BoolLinks()
{
    static std::map<QString, TBoolSettingLink> links;
    return links;
}

// Only one float link is kept; LinkFloatSetting accepts no other key.
TFloatSettingLink& MoveSizeStepLink()
{
    static TFloatSettingLink link;
    return link;
}

// Returns the linked getter's value when a link with a Get exists for Key, otherwise Kept.
bool LinkedBool(const QString& Key, bool Kept)
{
    const auto it = BoolLinks().find(Key);
    return it != BoolLinks().end() && it->second.Get ? it->second.Get() : Kept;
}

// Keys without a registered setter are silently ignored.
void SetLinkedBool(const QString& Key, bool Value)
{
    const auto it = BoolLinks().find(Key);
    if (it != BoolLinks().end() && it->second.Set)
        it->second.Set(Value);
}

// Slot 0 is unknown, 1 layout, 2 image and 3 graphic, as filled by InitOptionPictures and read by
// FileTypePicture.
std::array<std::unique_ptr<TGPImage>, 4> FileTypePictures;

}  // namespace

// Each UTF-16 unit is split into low byte then high byte, so the hash does not depend on the
// machine's byte order. For example, "A" hashes the bytes 0x41 0x00 with seed 0. The hash is case-
// and separator-sensitive, so "a/B" and "a\\b" give different entries.
int32_t FileNameHash(const QString& FileName)
{
    // QString holds UTF-16 in the machine's order, little-endian here.
    QByteArray bytes;
    bytes.reserve(FileName.size() * 2);
    for (const QChar ch : FileName) {
        bytes.append(char(ch.unicode() & 0xFF));
        bytes.append(char(ch.unicode() >> 8));
    }
    return int32_t(hashlittle(bytes.constData(), size_t(bytes.size()), 0));
}

// Formats as eight upper-case hex digits, zero padded: 255 gives "000000FF" and -1 gives
// "FFFFFFFF" through the unsigned cast.
QString HashKey(int32_t Hash)
{
    return QStringLiteral("%1").arg(uint32_t(Hash), 8, 16, QLatin1Char('0')).toUpper();
}

// --- THashFileInfo

THashFileInfo::THashFileInfo(THashFileInfos* Parent, const QString& Filename) : FParent(Parent)
{
    FHashValue = FileNameHash(Filename);
    SplitName(Filename);
}

THashFileInfo::THashFileInfo(THashFileInfos* Parent, const QString& HashText, const QString& Filename)
    : FParent(Parent)
{
    bool ok = false;
    // Parses the stored key as hex; "FFFFFFFF" gives 4294967295, which the cast turns back into
    // -1, so HashKey output reads back unchanged.
    const uint32_t hash = HashText.trimmed().toUInt(&ok, 16);
    // If the key fails to parse or parses to 0, the hash is recomputed from the name. A valid key
    // is kept even when it differs from the name's own hash.
    FHashValue = ok && hash != 0 ? int32_t(hash) : FileNameHash(Filename);
    SplitName(Filename);
}

THashFileInfo::THashFileInfo(THashFileInfos* Parent, const THashFileInfo& Source)
    : FParent(Parent),
      FHashValue(Source.FHashValue),
      FFilename(Source.FFilename),
      FFileSuffix(Source.FFileSuffix),
      FFilePath(Source.FFilePath)
{
}

// Splits at the last '/' or '\\', whichever comes later. "C:\\a\\b.tar.gz" gives path "C:\\a\\",
// name "b.tar" and suffix ".gz". With no separator, slash is -1 and the path is empty. ".hidden"
// gives an empty name and suffix ".hidden".
void THashFileInfo::SplitName(const QString& Name)
{
    const int slash = std::max(Name.lastIndexOf(QLatin1Char('/')), Name.lastIndexOf(QLatin1Char('\\')));
    FFilePath = Name.left(slash + 1);
    const QString file = Name.mid(slash + 1);
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    FFilename = dot < 0 ? file : file.left(dot);
    // The suffix keeps its case: the full name must name the file itself.
    FFileSuffix = dot < 0 ? QString() : file.mid(dot);
}

// --- TImageFileInfo

TBFIFileType FileTypeOfSuffix(const QString& Suffix)
{
    // The lists are lower case and the suffix is lowered, so matching ignores case.
    static const QStringList pictures{QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                      QStringLiteral(".tif"), QStringLiteral(".tiff"), QStringLiteral(".bmp")};
    static const QStringList graphics{QStringLiteral(".emf"), QStringLiteral(".wmf")};
    const QString suffix = Suffix.toLower();
    if (suffix.isEmpty())
        return bfftUnknown;
    // The layout test runs first, so it wins if LayoutExt equals a picture suffix. When LayoutExt
    // is empty, ".zkl" stands in for it.
    if (suffix == LayoutExt.toLower() || (LayoutExt.isEmpty() && suffix == QStringLiteral(".zkl")))
        return bfftLayout;
    if (pictures.contains(suffix))
        return bfftImage;
    if (graphics.contains(suffix))
        return bfftGraphic;
    return bfftUnknown;
}

// Returns null for unknown types, a missing layout callback, any exception, a failed load status,
// or a zero width or height. Pictures and metafiles are passed to ResizedImage with 150 by 150.
std::unique_ptr<TGPImage> MakeThumbnail(const QString& FileName, TBFIFileType Type)
{
    switch (Type) {
    case bfftLayout:
        if (!OnLayoutImage)
            return nullptr;
        try {
            return OnLayoutImage(FileName);
        } catch (...) {
            return nullptr;
        }
    case bfftImage:
    case bfftGraphic:
        try {
            std::unique_ptr<TGPImage> source;
            if (Type == bfftGraphic)
                source = std::make_unique<TGPMetafile>(FileName);
            else
                source = LoadGPBitmapFromFile(FileName);
            if (source && source->GetLastStatus() == Ok && source->GetWidth() > 0 && source->GetHeight() > 0)
                return ResizedImage(*source, 150, 150);
        } catch (...) {
            // No thumbnail; the stock picture shows instead.
        }
        return nullptr;
    default:
        return nullptr;
    }
}

// Delegates with a QFileInfo read from disk, so size and date reflect the file at construction.
TImageFileInfo::TImageFileInfo(THashFileInfos* Parent, const QString& Filename)
    : TImageFileInfo(Parent, Filename, QFileInfo(Filename))
{
}

TImageFileInfo::TImageFileInfo(THashFileInfos* Parent, const QString& HashText, const QString& Filename)
    : THashFileInfo(Parent, HashText, Filename)
{
    FFileType = FileTypeOfSuffix(FileSuffix());
    TakeFileData(QFileInfo(Filename));
}

TImageFileInfo::TImageFileInfo(THashFileInfos* Parent, const QString& Filename, const QFileInfo& SearchRec)
    : THashFileInfo(Parent, Filename)
{
    FFileType = FileTypeOfSuffix(FileSuffix());
    TakeFileData(SearchRec);
}

// Copies hash and name parts from Source, then takes fresh size and date from SearchRec.
TImageFileInfo::TImageFileInfo(THashFileInfos* Parent, const THashFileInfo& Source, const QFileInfo& SearchRec)
    : THashFileInfo(Parent, Source)
{
    FFileType = FileTypeOfSuffix(FileSuffix());
    TakeFileData(SearchRec);
}

TImageFileInfo::~TImageFileInfo() = default;

// A missing file gets size 0 and the current time as its date.
void TImageFileInfo::TakeFileData(const QFileInfo& SearchRec)
{
    if (SearchRec.exists()) {
        FFileSize = SearchRec.size();
        FFileDate = SearchRec.lastModified();
    } else {
        FFileSize = 0;
        FFileDate = QDateTime::currentDateTime();
    }
}

// Tries only once: the state leaves bfisUnknown after the first attempt, so a failed file is not
// retried until Update resets it.
void TImageFileInfo::CreateImage()
{
    if (FImage || FImageState != bfisUnknown)
        return;
    SetThumbnail(MakeThumbnail(Fullname(), FFileType));
}

void TImageFileInfo::SetThumbnail(std::unique_ptr<TGPImage> Value)
{
    FImage = std::move(Value);
    FImageState = FImage ? bfisCreated : bfisNoImage;
}

void TImageFileInfo::DrawImage(QPainter& Canvas, const QRectF& OutRect)
{
    // Falls back to the stock picture of the file type; nothing is drawn if the pictures are not
    // initialised or were released.
    TGPImage* image = FImage ? FImage.get() : FileTypePicture(FFileType);
    if (!image)
        return;
    TMyGraphics graphics(&Canvas, false, true);
    graphics.DrawImage(image, TGPRectF(float(OutRect.x()), float(OutRect.y()), float(OutRect.width()),
                                       float(OutRect.height())));
}

// Only the modification time decides; a size change with an unchanged time is ignored. Clearing
// the image makes the next CreateImage rebuild it.
void TImageFileInfo::Update(const QFileInfo& SearchRec)
{
    if (SearchRec.lastModified() == FFileDate)
        return;
    FFileSize = SearchRec.size();
    FFileDate = SearchRec.lastModified();
    if (FImageState != bfisUnknown) {
        FImage.reset();
        FImageState = bfisUnknown;
    }
}

// --- THashFileInfos

THashFileInfos::THashFileInfos(const QString& Section) : FSection(Section) {}

THashFileInfos::~THashFileInfos() = default;

// The index walks the map in hash order, not insertion order, and costs a linear step through the
// map.
THashFileInfo* THashFileInfos::GetItem(int Idx) const
{
    if (Idx < 0 || Idx >= Count())
        return nullptr;
    return std::next(FHashes.begin(), Idx)->second.get();
}

void THashFileInfos::Delete(int Idx)
{
    if (THashFileInfo* item = GetItem(Idx))
        DeleteFile(item->HashValue());
}

THashFileInfo* THashFileInfos::FindFile(int32_t Hash) const
{
    const auto it = FHashes.find(Hash);
    return it == FHashes.end() ? nullptr : it->second.get();
}

THashFileInfo* THashFileInfos::FindFile(const QString& Filename) const
{
    // Finds only the exact spelling, since the lookup goes through the case- and
    // separator-sensitive name hash.
    return FindFile(FileNameHash(Filename));
}

void THashFileInfos::AddFile(const QString& Filename)
{
    // Adds only when HasFile reports no entry; AddItem then marks the list changed.
    if (!HasFile(Filename))
        AddItem(std::make_unique<THashFileInfo>(this, Filename));
}

void THashFileInfos::AddItem(std::unique_ptr<THashFileInfo> Item)
{
    // FChanged is set only when Insert accepted the item.
    if (Insert(std::move(Item)))
        FChanged = true;
}

void THashFileInfos::DeleteFile(int32_t Hash)
{
    if (Take(Hash))
        FChanged = true;
}

// Rejects null and duplicate hashes by returning null; a rejected item is destroyed when Item goes
// out of scope. The returned pointer stays owned by the map.
THashFileInfo* THashFileInfos::Insert(std::unique_ptr<THashFileInfo> Item)
{
    if (!Item || FHashes.count(Item->HashValue()))
        return nullptr;
    THashFileInfo* item = Item.get();
    FHashes.emplace(item->HashValue(), std::move(Item));
    return item;
}

// Hands ownership back to the caller; callers that drop the result destroy the item.
std::unique_ptr<THashFileInfo> THashFileInfos::Take(int32_t Hash)
{
    const auto it = FHashes.find(Hash);
    if (it == FHashes.end())
        return nullptr;
    std::unique_ptr<THashFileInfo> item = std::move(it->second);
    FHashes.erase(it);
    return item;
}

// Returns false when there is no ini or no such section. Lines are "hash key = full name".
// Existing entries are kept, and duplicate hashes are dropped by Insert. It uses Insert rather
// than AddItem, so loading leaves FChanged false and triggers no write.
bool THashFileInfos::ReadSection()
{
    FChanged = false;
    if (!FIniFile || !FIniFile->SectionExists(FSection))
        return false;
    TStringList lines;
    FIniFile->ReadSectionValues(FSection, lines);
    for (int i = 0; i < lines.Count(); ++i)
        Insert(std::make_unique<THashFileInfo>(this, lines.Names(i), lines.ValueFromIndex(i)));
    return true;
}

// Writes only after a change; the section is erased and rewritten in hash order with HashKey keys,
// which the hash-text constructor reads back to the same hashes.
void THashFileInfos::WriteSection()
{
    if (!FChanged || !FIniFile)
        return;
    FIniFile->EraseSection(FSection);
    for (const auto& [hash, item] : FHashes)
        FIniFile->WriteString(FSection, HashKey(hash), item->Fullname());
    FChanged = false;
}

// --- THistoryInfos

THistoryInfos::THistoryInfos() : THashFileInfos(QStringLiteral("History")) {}

TImageFileInfo* THistoryInfos::GetInfo(int Idx) const
{
    if (Idx < 0 || Idx >= int(FFiFo.size()))
        return nullptr;
    // FFiFo is most recent first; entries made by this class are TImageFileInfo, which the cast
    // expects.
    return static_cast<TImageFileInfo*>(FFiFo[size_t(Idx)]);
}

// A known file moves to the front, for example [A,B,C] plus B gives [B,A,C]; if it is already
// first, nothing is written. A new file goes to the front, and the oldest entries are dropped
// beyond MaxEntries. Either way the section is written at once.
void THistoryInfos::AddFile(const QString& Filename)
{
    const int32_t hash = FileNameHash(Filename);
    if (THashFileInfo* item = FindFile(hash)) {
        if (!FFiFo.empty() && FFiFo.front() == item)
            return;
        std::erase(FFiFo, item);
        FFiFo.insert(FFiFo.begin(), item);
    } else {
        // Insert cannot return null here, because FindFile just showed the hash is absent.
        FFiFo.insert(FFiFo.begin(), Insert(std::make_unique<TImageFileInfo>(this, Filename)));
        while (int(FFiFo.size()) > MaxEntries) {
            // The hash is read before Take destroys the entry that FFiFo's pointer refers to.
            const int32_t last = FFiFo.back()->HashValue();
            FFiFo.pop_back();
            Take(last);
        }
    }
    FChanged = true;
    WriteSection();
}

void THistoryInfos::AddItem(std::unique_ptr<THashFileInfo> Item)
{
    // Appends at the oldest end, which keeps the file order when entries are loaded.
    if (THashFileInfo* item = Insert(std::move(Item))) {
        FFiFo.push_back(item);
        FChanged = true;
    }
}

void THistoryInfos::Delete(int Idx)
{
    if (TImageFileInfo* item = GetInfo(Idx))
        DeleteFile(item->HashValue());
}

void THistoryInfos::DeleteFile(int32_t Hash)
{
    // The pointer is removed from FFiFo before Take destroys the item, so no dangling pointer
    // remains in the order.
    if (THashFileInfo* item = FindFile(Hash)) {
        std::erase(FFiFo, item);
        Take(Hash);
        FChanged = true;
    }
}

// Keeps the ini order as the recency order and skips names that are no longer files. FChanged
// stays false, so skipped names remain in the ini until the next write.
bool THistoryInfos::ReadSection()
{
    FChanged = false;
    if (!FIniFile || !FIniFile->SectionExists(FSection))
        return false;
    TStringList lines;
    FIniFile->ReadSectionValues(FSection, lines);
    for (int i = 0; i < lines.Count(); ++i) {
        const QString name = lines.ValueFromIndex(i);
        if (!QFileInfo(name).isFile())
            continue;
        if (THashFileInfo* item = Insert(std::make_unique<TImageFileInfo>(this, lines.Names(i), name)))
            FFiFo.push_back(item);
    }
    return true;
}

// Ignores FChanged and always rewrites the section, most recent first.
void THistoryInfos::WriteSection()
{
    if (!FIniFile)
        return;
    FIniFile->EraseSection(FSection);
    for (const THashFileInfo* item : FFiFo)
        FIniFile->WriteString(FSection, HashKey(item->HashValue()), item->Fullname());
    FChanged = false;
}

// --- links of settings kept by higher units

void LinkBoolSetting(const QString& Key, TBoolSettingLink Link)
{
    // Replaces any earlier link for the same key.
    BoolLinks()[Key] = std::move(Link);
}

void LinkFloatSetting(const QString& Key, TFloatSettingLink Link)
{
    // Only "MoveSizeStep" is accepted; any other key is ignored.
    if (Key == QStringLiteral("MoveSizeStep"))
        MoveSizeStepLink() = std::move(Link);
}

// --- TProgOptionen

TProgOptionen::TProgOptionen()
    : FHistory(std::make_unique<THistoryInfos>()),
      FFavLayouts(std::make_unique<THashFileInfos>(QStringLiteral("Favorites"))),
      FFavImages(std::make_unique<THashFileInfos>(QStringLiteral("Bitmaps"))),
      FFavGraphics(std::make_unique<THashFileInfos>(QStringLiteral("Graphics"))),
      FFavTextures(std::make_unique<THashFileInfos>(QStringLiteral("Textures")))
{
}

TProgOptionen::~TProgOptionen()
{
    // Flushes the in-memory ini to disk at program end.
    if (FOptFile) {
        try {
            FOptFile->UpdateFile();
        } catch (...) {
            // At program end there is no one left to tell.
        }
    }
}

// The first call creates the ini and attaches it to all five lists. Returns whether the file
// exists; if it does not, the defaults stay and nothing is read. ReadValues and WriteOptions
// dereference FOptFile unchecked, so this must run first.
bool TProgOptionen::ReadOptions(const QString& FileName)
{
    const bool exists = QFileInfo(FileName).isFile();
    if (!FOptFile) {
        FOptFile = std::make_unique<TMyMemIniFile>(FileName);
        for (THashFileInfos* list : {static_cast<THashFileInfos*>(FHistory.get()), FFavLayouts.get(),
                                     FFavImages.get(), FFavGraphics.get(), FFavTextures.get()})
            list->SetIniFile(FOptFile.get());
    }
    if (exists)
        ReadValues();
    return exists;
}

void TProgOptionen::ReadValues()
{
    TMyMemIniFile& ini = *FOptFile;
    FBackupFile = ini.ReadBoolean(SectionStatus, QStringLiteral("BackupFile"), true);
    FGalerieConfirm = ini.ReadBoolean(SectionStatus, QStringLiteral("GalerieConfirm"), true);
    FGSPath = ini.ReadString(SectionStatus, QStringLiteral("GSPath"), QString());
    FInternetConfirm = ini.ReadBoolean(SectionStatus, QStringLiteral("InternetConfirm"), true);
    FWarnKeinDru = ini.ReadBoolean(SectionStatus, QStringLiteral("WarnKeinDrucker"), true);
    FEntwurf = ini.ReadBoolean(SectionStatus, QStringLiteral("Entwurf"), false);
    SetLinkedBool(QStringLiteral("Entwurf"), FEntwurf);
    FMarkInnere = ini.ReadBoolean(SectionStatus, QStringLiteral("Mark-Innere"), true);
    SetLinkedBool(QStringLiteral("Mark-Innere"), FMarkInnere);
    FLineal = ini.ReadBoolean(SectionStatus, QStringLiteral("Lineal"), true);
    SetLinkedBool(QStringLiteral("Lineal"), FLineal);
    ProgStart = ini.ReadInteger(SectionStatus, QStringLiteral("Programm-Start"), 0);
    const double step = ini.ReadFloat(SectionStatus, QStringLiteral("MoveSizeStep"), 10.0);
    // Accepts only finite steps in (0, 1000]: 2.5 stays 2.5, while 0, 5000 or NaN give 10.
    FMoveSizeStep = std::isfinite(step) && step > 0 && step <= 1000 ? float(step) : 10.0f;
    if (MoveSizeStepLink().Set)
        MoveSizeStepLink().Set(FMoveSizeStep);
    DlgAutoUpdate = true;

    const QString documents = GetPersonalFolder();
    // A RootPath stored outside any section is preferred; the Main section is the fallback.
    RootPath = ini.ReadString(QString(), QStringLiteral("RootPath"), QString());
    if (RootPath.isEmpty())
        RootPath = ini.ReadString(SectionMain, QStringLiteral("RootPath"), QString());
    DataPath = ini.ReadString(SectionMain, QStringLiteral("DataPath"), documents);
    PicturePath = ini.ReadString(SectionMain, QStringLiteral("PicturePath"), documents);
    GraphicsPath = ini.ReadString(SectionMain, QStringLiteral("GraphicsPath"), documents);
    TexturePath = ini.ReadString(SectionMain, QStringLiteral("TexturePath"), documents);
    LayoutPath = ini.ReadString(SectionMain, QStringLiteral("LayoutPath"), QString());
    OldDataPath = ini.ReadString(SectionMain, QStringLiteral("OldDataPath"), documents);
    OldPicturePath = ini.ReadString(SectionMain, QStringLiteral("OldPicturePath"), documents);
    OldGraphicsPath = ini.ReadString(SectionMain, QStringLiteral("OldGraphicsPath"), documents);
    OldTexturePath = ini.ReadString(SectionMain, QStringLiteral("OldTexturePath"), documents);
    OldSymbolPath = ini.ReadString(SectionMain, QStringLiteral("OldSymbolPath"), SymbolPath);
    OldLayoutPath = ini.ReadString(SectionMain, QStringLiteral("OldLayoutPath"), QString());
    // With RootPath "/opt/x/" and PathDelim '/', the fallback is "/opt/x/Layouts/"; without a
    // RootPath it is the personal folder.
    if (OldLayoutPath.isEmpty())
        OldLayoutPath = RootPath.isEmpty() ? documents : RootPath + QStringLiteral("Layouts") + PathDelim;

    // With no History section, the older '|'-separated Status entry is converted instead.
    if (!FHistory->ReadSection())
        ReadOldHistory();
    FFavLayouts->ReadSection();
    FFavImages->ReadSection();
    FFavGraphics->ReadSection();
    FFavTextures->ReadSection();
}

// With LayoutExt empty, "plan|/u/b.zkl" turns "plan" into "plan.zkl" looked up in OldLayoutPath
// and added only if it exists, while "/u/b.zkl" is added as is. Each add moves to the front, so
// the last name ends up most recent. The result is then saved and flushed.
void TProgOptionen::ReadOldHistory()
{
    QString old = FOptFile->ReadString(SectionStatus, QStringLiteral("History"), QString());
    const QString ext = LayoutExt.isEmpty() ? QStringLiteral(".zkl") : LayoutExt;
    for (QString line : old.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (!line.endsWith(ext, Qt::CaseInsensitive))
            line += ext;
        if (line.contains(QLatin1Char('/')) || line.contains(QLatin1Char('\\'))) {
            FHistory->AddFile(line);
        } else if (!OldLayoutPath.isEmpty()) {
            const QString file = QDir(OldLayoutPath).filePath(line);
            if (QFileInfo(file).isFile())
                FHistory->AddFile(file);
        }
    }
    FHistory->WriteSection();
    FOptFile->UpdateFile();
}

// The history is not written here, since it saves itself on every change, and RootPath has its own
// writer. Favourites are written only if changed, and nothing is flushed to disk until UpdateFile.
void TProgOptionen::WriteOptions()
{
    TMyMemIniFile& ini = *FOptFile;
    ini.WriteBoolean(SectionStatus, QStringLiteral("BackupFile"), FBackupFile);
    ini.WriteBoolean(SectionStatus, QStringLiteral("GalerieConfirm"), FGalerieConfirm);
    ini.WriteString(SectionStatus, QStringLiteral("GSPath"), FGSPath);
    ini.WriteBoolean(SectionStatus, QStringLiteral("InternetConfirm"), FInternetConfirm);
    ini.WriteBoolean(SectionStatus, QStringLiteral("WarnKeinDrucker"), FWarnKeinDru);
    ini.WriteBoolean(SectionStatus, QStringLiteral("Entwurf"), LinkedBool(QStringLiteral("Entwurf"), FEntwurf));
    ini.WriteBoolean(SectionStatus, QStringLiteral("Mark-Innere"),
                     LinkedBool(QStringLiteral("Mark-Innere"), FMarkInnere));
    ini.WriteBoolean(SectionStatus, QStringLiteral("Lineal"), LinkedBool(QStringLiteral("Lineal"), FLineal));
    ini.WriteInteger(SectionStatus, QStringLiteral("Programm-Start"), ProgStart);
    // A registered getter's live value wins over the copy read at start.
    const float step = MoveSizeStepLink().Get ? MoveSizeStepLink().Get() : FMoveSizeStep;
    ini.WriteFloat(SectionStatus, QStringLiteral("MoveSizeStep"), double(step));
    ini.WriteBoolean(SectionStatus, QStringLiteral("DlgAutoUpdate"), DlgAutoUpdate);

    ini.WriteString(SectionMain, QStringLiteral("DataPath"), DataPath);
    ini.WriteString(SectionMain, QStringLiteral("PicturePath"), PicturePath);
    ini.WriteString(SectionMain, QStringLiteral("GraphicsPath"), GraphicsPath);
    ini.WriteString(SectionMain, QStringLiteral("TexturePath"), TexturePath);
    ini.WriteString(SectionMain, QStringLiteral("LayoutPath"), LayoutPath);
    ini.WriteString(SectionMain, QStringLiteral("OldDataPath"), OldDataPath);
    ini.WriteString(SectionMain, QStringLiteral("OldPicturePath"), OldPicturePath);
    ini.WriteString(SectionMain, QStringLiteral("OldGraphicsPath"), OldGraphicsPath);
    ini.WriteString(SectionMain, QStringLiteral("OldTexturePath"), OldTexturePath);
    ini.WriteString(SectionMain, QStringLiteral("OldSymbolPath"), OldSymbolPath);
    ini.WriteString(SectionMain, QStringLiteral("OldLayoutPath"), OldLayoutPath);

    FFavLayouts->WriteSection();
    FFavImages->WriteSection();
    FFavGraphics->WriteSection();
    FFavTextures->WriteSection();
}

void TProgOptionen::ReadOptUpdate()
{
    if (!FOptFile)
        return;
    // With the personal folder "/home/u/Documents/", cleanPath resolves the ".." to give
    // "/home/u/Downloads/".
    const QString downloads =
        QDir::cleanPath(GetPersonalFolder() + QStringLiteral("../Downloads")) + PathDelim;
    FUpdDownloadPath = FOptFile->ReadString(SectionUpdate, QStringLiteral("DownloadPath"), downloads);
    const int32_t interval = FOptFile->ReadInteger(SectionUpdate, QStringLiteral("Intervall"), 0);
    // Values outside uiUnbekannt..uiNie fall back to uiUnbekannt; a non-finite date falls back to
    // 0.
    FUpdIntervall = interval >= uiUnbekannt && interval <= uiNie ? TUpdIntervall(interval) : uiUnbekannt;
    const TDateTime last = FOptFile->ReadDate(SectionUpdate, QStringLiteral("LastSearch"), 0);
    FUpdLastSearch = std::isfinite(last) ? last : 0;
}

void TProgOptionen::WriteOptUpdate()
{
    if (!FOptFile)
        return;
    FOptFile->WriteString(SectionUpdate, QStringLiteral("DownloadPath"), FUpdDownloadPath);
    FOptFile->WriteInteger(SectionUpdate, QStringLiteral("Intervall"), int32_t(FUpdIntervall));
    FOptFile->WriteDate(SectionUpdate, QStringLiteral("LastSearch"), FUpdLastSearch);
    // Unlike WriteOptions, this flushes the file at once.
    UpdateFile();
}

void TProgOptionen::UpdateFile()
{
    if (FOptFile)
        FOptFile->UpdateFile();
}

void TProgOptionen::ReadFormState(QWidget& Form) const
{
    if (FOptFile)
        FOptFile->ReadFormState(Form);
}

void TProgOptionen::WriteFormState(const QWidget& Form)
{
    if (FOptFile)
        FOptFile->WriteFormState(Form);
}

int32_t TProgOptionen::ReadNewFunc() const
{
    return FOptFile ? FOptFile->ReadInteger(SectionMain, QStringLiteral("NewFunc"), 0) : 0;
}

void TProgOptionen::WriteNewFunc(int32_t Value)
{
    if (FOptFile)
        FOptFile->WriteInteger(SectionMain, QStringLiteral("NewFunc"), Value);
}

void TProgOptionen::WriteRootPath()
{
    if (FOptFile)
        FOptFile->WriteString(SectionMain, QStringLiteral("RootPath"), RootPath);
}

void TProgOptionen::HistoryAdd(const QString& Filename)
{
    FHistory->AddFile(Filename);
}

void TProgOptionen::HistoryDelete(int32_t Hash)
{
    // Saves the history section at once, even if the hash was not present.
    FHistory->DeleteFile(Hash);
    FHistory->WriteSection();
}

void TProgOptionen::HistoryDelete(const QString& Filename)
{
    HistoryDelete(FileNameHash(Filename));
}

QString TProgOptionen::HistoryFileName(int Idx) const
{
    const TImageFileInfo* info = FHistory->GetInfo(Idx);
    return info ? info->Fullname() : QString();
}

QString TProgOptionen::HistoryLastFile() const
{
    // Entry 0 is the most recent file; the result is empty when the history is empty.
    return HistoryFileName(0);
}

bool TProgOptionen::HistoryFillMenu(QMenu& Menu, const std::function<void(QAction*)>& ItemClick) const
{
    Menu.clear();
    // While AktLayoutName is set, history entry 0 is left out of the menu.
    const int first = AktLayoutName.isEmpty() ? 0 : 1;
    // Returns false with the menu already cleared when no entry is left to show.
    if (first >= FHistory->Count())
        return false;
    // At most ten items; each action's data is its history index, so with a layout open and five
    // entries the items are indexes 1 to 4.
    for (int i = first; i < FHistory->Count() && i < first + 10; ++i) {
        const TImageFileInfo* info = FHistory->GetInfo(i);
        QAction* action = Menu.addAction(info->Filename());
        action->setStatusTip(info->Fullname());
        action->setToolTip(info->Fullname());
        action->setData(i);
        if (ItemClick)
            QObject::connect(action, &QAction::triggered, action, [action, ItemClick] { ItemClick(action); });
    }
    return true;
}

bool TProgOptionen::TextureNotMarked(const QString& Texture) const
{
    // Marks live in section "Texturen", keyed by texture name; without an ini every texture counts
    // as not marked.
    return !FOptFile || !FOptFile->ReadBoolean(QStringLiteral("Texturen"), Texture, false);
}

void TProgOptionen::TextureMark(const QString& Texture)
{
    if (FOptFile)
        FOptFile->WriteBoolean(QStringLiteral("Texturen"), Texture, true);
}

// --- stock pictures of the file types

namespace {

// A sheet with a folded corner and a coloured band carrying the type's mark.
std::unique_ptr<TGPImage> DrawFileTypePicture(const QColor& Band, const QString& Mark)
{
    // A transparent 64 by 64 canvas; the outline cuts the corner from (42,4) to (54,16), and the
    // two lines draw the fold.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(12, 4);
    sheet.lineTo(42, 4);
    sheet.lineTo(54, 16);
    sheet.lineTo(54, 60);
    sheet.lineTo(12, 60);
    sheet.closeSubpath();
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    painter.drawLine(QPointF(42, 4), QPointF(42, 16));
    painter.drawLine(QPointF(42, 16), QPointF(54, 16));
    // The band covers y 36 to 52, and the mark is centred in that same rectangle.
    painter.fillRect(QRectF(12, 36, 42, 16), Band);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(12, 36, 42, 16), Qt::AlignCenter, Mark);
    painter.end();
    return std::make_unique<TGPBitmap>(image);
}

}  // namespace

void InitOptionPictures()
{
    // The slot order must match the indexes used by FileTypePicture.
    FileTypePictures[0] = DrawFileTypePicture(QColor(128, 128, 128), QStringLiteral("?"));
    FileTypePictures[1] = DrawFileTypePicture(QColor(40, 110, 190), QStringLiteral("ZKL"));
    FileTypePictures[2] = DrawFileTypePicture(QColor(50, 150, 70), QStringLiteral("IMG"));
    FileTypePictures[3] = DrawFileTypePicture(QColor(200, 120, 30), QStringLiteral("WMF"));
}

void DoneOptionPictures()
{
    // Afterwards FileTypePicture returns null, and DrawImage draws nothing for entries without a
    // thumbnail.
    for (auto& picture : FileTypePictures)
        picture.reset();
}

TGPImage* FileTypePicture(TBFIFileType Type)
{
    switch (Type) {
    case bfftLayout:
        return FileTypePictures[1].get();
    case bfftImage:
        return FileTypePictures[2].get();
    case bfftGraphic:
        return FileTypePictures[3].get();
    // Covers bfftUnknown and any other value, using the "?" picture.
    default:
        return FileTypePictures[0].get();
    }
}
