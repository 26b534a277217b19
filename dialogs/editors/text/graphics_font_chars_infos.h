#pragma once

// The picture files of the folder browsed for a graphic font's pictures,
// each with a small preview made on demand, and the making of such
// previews (100 x 100, aspect kept, transparent margins). Raster files are
// decoded straight at the preview's size, so even large photographs cost
// little; metafiles are played and shrunk.

#include "platform/vcl/vcl_object.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class TFraGraphicFontFile;
class TGPImage;

inline constexpr int GraphicFontThumbSize = 100;

// The preview of the picture file or of picture bytes; an empty preview
// (size 0) for what cannot be decoded.
std::unique_ptr<TGPImage> GraphicFontThumbnail(const QString& Filename);
std::unique_ptr<TGPImage> GraphicFontThumbnail(const QByteArray& Bytes);
// The picture of the bytes fitted into Bounds with its aspect kept (a
// metafile as it is); null for bytes that hold no picture.
std::unique_ptr<TGPImage> GraphicFontPicture(const QByteArray& Bytes, QSize Bounds);

// One picture file of the browsed folder.
class TGraphicsFontCharsInfo : public TObject {
public:
    explicit TGraphicsFontCharsInfo(const QString& Filename);
    ~TGraphicsFontCharsInfo() override;
    TGraphicsFontCharsInfo(const TGraphicsFontCharsInfo&) = delete;
    TGraphicsFontCharsInfo& operator=(const TGraphicsFontCharsInfo&) = delete;

    const QString& Filename() const { return FFilename; }
    // Makes the preview when there is none yet (true); false when it
    // existed already.
    bool LoadImage();
    // Makes the previews of Infos side by side, one thread each (raster
    // files; metafiles are played afterwards on the calling thread).
    static void LoadImages(const std::vector<TGraphicsFontCharsInfo*>& Infos);
    TGPImage* GetImage() const { return FImage.get(); }
    // The file tile that shows this file (not owned).
    TFraGraphicFontFile* Frame() const { return FFrame; }
    void SetFrame(TFraGraphicFontFile* Value) { FFrame = Value; }

private:
    QString FFilename;
    std::unique_ptr<TGPImage> FImage;
    TFraGraphicFontFile* FFrame = nullptr;
};

// The picture files of one folder, sorted by name without regard to case.
class TGraphicsFontCharsInfos : public TObject {
public:
    // Lists the picture files of Path (which ends in "/"): those whose
    // extension is one of wmf, emf, png, jpg, jpeg, gif or bmp, in any
    // case. True when there is at least one.
    bool CreateInfos(const QString& Path);
    // The file of that path (without regard to case), or nullptr.
    TGraphicsFontCharsInfo* FindInfo(const QString& Filename) const;
    TGraphicsFontCharsInfo* GetItem(int Index) const { return FInfos.at(size_t(Index)).get(); }
    int Count() const { return int(FInfos.size()); }

private:
    std::vector<std::unique_ptr<TGraphicsFontCharsInfo>> FInfos;
};

// The folder list of the run; made and freed by the graphic-font dialogs'
// start-up.
extern std::unique_ptr<TGraphicsFontCharsInfos> GraphicsFontCharsInfos;
