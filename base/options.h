#pragma once

// The user's settings in the options file ZKW.opt: check-box settings and
// folders, the update settings, the recently used files and four lists of
// favourite files, the state of windows and the texture packages offered.

#include "drawing/shape_params.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/vcl_object.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QFileInfo;
class QMenu;
class QPainter;
class QRectF;
class QWidget;
class TMemIniFile;
class TMyMemIniFile;
class THashFileInfos;

// The hash of a file name: lookup3 over its UTF-16LE bytes, as it stands.
int32_t FileNameHash(const QString& FileName);
// The hash as 8 upper-case hexadecimal digits.
QString HashKey(int32_t Hash);

// One file entry, known by the hash of its full name.
class THashFileInfo : public TObject {
public:
    THashFileInfo(THashFileInfos* Parent, const QString& Filename);
    // A line of a list section: the hash as hexadecimal text (unreadable or
    // zero: the hash of the name) and the file name.
    THashFileInfo(THashFileInfos* Parent, const QString& HashText, const QString& Filename);
    THashFileInfo(THashFileInfos* Parent, const THashFileInfo& Source);

    THashFileInfos* Parent() const { return FParent; }
    int32_t HashValue() const { return FHashValue; }
    const QString& Filename() const { return FFilename; }
    const QString& FileSuffix() const { return FFileSuffix; }
    const QString& FilePath() const { return FFilePath; }
    QString Fullname() const { return FFilePath + FFilename + FFileSuffix; }

private:
    void SplitName(const QString& Name);

    THashFileInfos* FParent;
    int32_t FHashValue = 0;
    QString FFilename;
    QString FFileSuffix;
    QString FFilePath;
};

enum TBFIFileType { bfftUnknown, bfftLayout, bfftImage, bfftGraphic, bfftTexture };
enum TBFIImageState { bfisUnknown, bfisCreated, bfisNoImage };

// The type of a file by its whole suffix (".png"), in any case.
TBFIFileType FileTypeOfSuffix(const QString& Suffix);

// The thumbnail of a file of the type, fitted into 150 × 150 pixels; null
// when none can be made (unreadable file, no layout reader, other types).
// It touches nothing shared, so a worker thread may call it.
std::unique_ptr<TGPImage> MakeThumbnail(const QString& FileName, TBFIFileType Type);

// An entry with the file's size, date and thumbnail.
class TImageFileInfo : public THashFileInfo {
public:
    // Looks the file up; a missing one gets size 0 and the current time.
    TImageFileInfo(THashFileInfos* Parent, const QString& Filename);
    TImageFileInfo(THashFileInfos* Parent, const QString& HashText, const QString& Filename);
    TImageFileInfo(THashFileInfos* Parent, const QString& Filename, const QFileInfo& SearchRec);
    TImageFileInfo(THashFileInfos* Parent, const THashFileInfo& Source, const QFileInfo& SearchRec);
    ~TImageFileInfo() override;

    TBFIFileType FileType() const { return FFileType; }
    int64_t FileSize() const { return FFileSize; }
    const QDateTime& FileDate() const { return FFileDate; }
    bool IstFavorit() const { return FIstFavorit; }
    void SetIstFavorit(bool Value) { FIstFavorit = Value; }
    TBFIImageState ImageState() const { return FImageState; }
    void SetImageState(TBFIImageState Value) { FImageState = Value; }
    TGPImage* Image() const { return FImage.get(); }
    void SetImage(std::unique_ptr<TGPImage> Value) { FImage = std::move(Value); }
    QWidget* Frame() const { return FFrame; }
    void SetFrame(QWidget* Value) { FFrame = Value; }
    uintptr_t FraHandle() const { return FFraHandle; }
    void SetFraHandle(uintptr_t Value) { FFraHandle = Value; }

    // Makes the thumbnail once, while there is none and none was tried.
    void CreateImage();
    // Stores a thumbnail made for the entry: with a picture bfisCreated,
    // without one bfisNoImage.
    void SetThumbnail(std::unique_ptr<TGPImage> Value);
    // The thumbnail stretched into OutRect, or the stock picture of the type.
    void DrawImage(QPainter& Canvas, const QRectF& OutRect);
    // A changed date takes the new size and date and drops the thumbnail.
    void Update(const QFileInfo& SearchRec);

private:
    void TakeFileData(const QFileInfo& SearchRec);

    TBFIFileType FFileType = bfftUnknown;
    bool FIstFavorit = false;
    int64_t FFileSize = 0;
    QDateTime FFileDate;
    TBFIImageState FImageState = bfisUnknown;
    std::unique_ptr<TGPImage> FImage;
    QWidget* FFrame = nullptr;
    uintptr_t FFraHandle = 0;
};

// The thumbnail of a layout file, null when it holds no preview; set by
// the layout file's unit. Called on the thumbnail thread too.
extern std::function<std::unique_ptr<TGPImage>(const QString& FileName)> OnLayoutImage;

// A list of file entries kept as one section of the options file, in
// ascending hash order.
class THashFileInfos : public TObject {
public:
    explicit THashFileInfos(const QString& Section);
    ~THashFileInfos() override;

    const QString& Section() const { return FSection; }
    bool Changed() const { return FChanged; }
    // The options file the section is read from and written to; none, and
    // reading and writing do nothing.
    void SetIniFile(TMemIniFile* Value) { FIniFile = Value; }

    int Count() const { return int(FHashes.size()); }
    THashFileInfo* GetItem(int Idx) const;
    void Delete(int Idx);
    THashFileInfo* FindFile(int32_t Hash) const;
    THashFileInfo* FindFile(const QString& Filename) const;
    bool HasFile(int32_t Hash) const { return FindFile(Hash) != nullptr; }
    bool HasFile(const QString& Filename) const { return FindFile(Filename) != nullptr; }

    virtual void AddFile(const QString& Filename);
    // Takes the entry unless one with its hash exists (then it is freed).
    virtual void AddItem(std::unique_ptr<THashFileInfo> Item);
    virtual void DeleteFile(int32_t Hash);

    // Whether the section exists; reads it and clears the changed mark.
    virtual bool ReadSection();
    // Only when changed: the section erased and written again.
    virtual void WriteSection();

protected:
    // Inserts without the changed mark; false when the hash is taken.
    THashFileInfo* Insert(std::unique_ptr<THashFileInfo> Item);
    std::unique_ptr<THashFileInfo> Take(int32_t Hash);

    std::map<int32_t, std::unique_ptr<THashFileInfo>> FHashes;
    QString FSection;
    bool FChanged = false;
    TMemIniFile* FIniFile = nullptr;
};

// The recently used files ("History"), the most recent first.
class THistoryInfos : public THashFileInfos {
public:
    THistoryInfos();

    // The entry at Idx in order of use.
    TImageFileInfo* GetInfo(int Idx) const;
    void AddFile(const QString& Filename) override;
    void AddItem(std::unique_ptr<THashFileInfo> Item) override;
    void Delete(int Idx);
    void DeleteFile(int32_t Hash) override;
    // Entries of files missing on disk are dropped.
    bool ReadSection() override;
    // Always writes the order of use.
    void WriteSection() override;

    static constexpr int MaxEntries = 100;

private:
    std::vector<THashFileInfo*> FFiFo;
};

// A setting of "Status" whose variable belongs to a higher unit, which
// links it at start-up. Without a link the options keep the value read.
struct TBoolSettingLink {
    std::function<bool()> Get;
    std::function<void(bool)> Set;
};
struct TFloatSettingLink {
    std::function<float()> Get;
    std::function<void(float)> Set;
};
// "Entwurf", "Mark-Innere" and "Lineal"; "MoveSizeStep".
void LinkBoolSetting(const QString& Key, TBoolSettingLink Link);
void LinkFloatSetting(const QString& Key, TFloatSettingLink Link);

class TProgOptionen : public TObject {
public:
    TProgOptionen();
    // Saves the file when one is open.
    ~TProgOptionen() override;

    THistoryInfos& History() const { return *FHistory; }
    THashFileInfos& FavLayouts() const { return *FFavLayouts; }
    THashFileInfos& FavImages() const { return *FFavImages; }
    THashFileInfos& FavGraphics() const { return *FFavGraphics; }
    THashFileInfos& FavTextures() const { return *FFavTextures; }
    TMyMemIniFile* OptFile() const { return FOptFile.get(); }

    bool BackupFile() const { return FBackupFile; }
    void SetBackupFile(bool Value) { FBackupFile = Value; }
    bool GalerieConfirm() const { return FGalerieConfirm; }
    void SetGalerieConfirm(bool Value) { FGalerieConfirm = Value; }
    const QString& GSPath() const { return FGSPath; }
    void SetGSPath(const QString& Value) { FGSPath = Value; }
    bool InternetConfirm() const { return FInternetConfirm; }
    void SetInternetConfirm(bool Value) { FInternetConfirm = Value; }
    bool WarnKeinDru() const { return FWarnKeinDru; }
    void SetWarnKeinDru(bool Value) { FWarnKeinDru = Value; }
    const QString& UpdDownloadPath() const { return FUpdDownloadPath; }
    void SetUpdDownloadPath(const QString& Value) { FUpdDownloadPath = Value; }
    TUpdIntervall UpdIntervall() const { return FUpdIntervall; }
    void SetUpdIntervall(TUpdIntervall Value) { FUpdIntervall = Value; }
    TDateTime UpdLastSearch() const { return FUpdLastSearch; }
    void SetUpdLastSearch(TDateTime Value) { FUpdLastSearch = Value; }

    // Reads the file into memory (once) and, when it existed, its values.
    bool ReadOptions(const QString& FileName);
    virtual void ReadValues();
    // Writes the settings into the file in memory (not saved).
    virtual void WriteOptions();
    void ReadOptUpdate();
    // Also saves the file.
    void WriteOptUpdate();
    void UpdateFile();
    void ReadFormState(QWidget& Form) const;
    void WriteFormState(const QWidget& Form);
    int32_t ReadNewFunc() const;
    void WriteNewFunc(int32_t Value);
    void WriteRootPath();

    void HistoryAdd(const QString& Filename);
    void HistoryDelete(int32_t Hash);
    void HistoryDelete(const QString& Filename);
    QString HistoryFileName(int Idx) const;
    QString HistoryLastFile() const;
    // Up to ten entries as actions of Menu (cleared first), from the second
    // while a layout is open; each action's data is its history index.
    // False when there is none to show.
    bool HistoryFillMenu(QMenu& Menu, const std::function<void(QAction*)>& ItemClick) const;

    bool TextureNotMarked(const QString& Texture) const;
    void TextureMark(const QString& Texture);

protected:
    std::unique_ptr<TMyMemIniFile> FOptFile;

private:
    void ReadOldHistory();

    std::unique_ptr<THistoryInfos> FHistory;
    std::unique_ptr<THashFileInfos> FFavLayouts;
    std::unique_ptr<THashFileInfos> FFavImages;
    std::unique_ptr<THashFileInfos> FFavGraphics;
    std::unique_ptr<THashFileInfos> FFavTextures;
    bool FBackupFile = true;
    bool FGalerieConfirm = true;
    QString FGSPath;
    bool FInternetConfirm = true;
    bool FWarnKeinDru = true;
    QString FUpdDownloadPath;
    TUpdIntervall FUpdIntervall = uiUnbekannt;
    TDateTime FUpdLastSearch = 0;
    // The linked settings as read, for keys without a link.
    bool FEntwurf = false;
    bool FMarkInnere = true;
    bool FLineal = true;
    float FMoveSizeStep = 10.0f;
};

// The options object of the run (a TZKWOptionen).
extern std::unique_ptr<TProgOptionen> ProgOptionen;

// The start-up of the options: the stock pictures of the file types.
void InitOptionPictures();
void DoneOptionPictures();
// The stock picture of a file type; null before start-up.
TGPImage* FileTypePicture(TBFIFileType Type);
