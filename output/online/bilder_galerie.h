#pragma once

// The data side of the online picture gallery: the index of themes and
// pictures, the previews and full pictures on the makers' server, and the
// container in which a full picture travels (scrambled, zlib-compressed,
// tagged and versioned). The server's addresses, tags and the container's
// password are hidden texts; while one is missing the gallery is not set up.

#include "base/obj_pool.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>

class TPictureView;
class TReader;

namespace online {
class THTTPClient;
}

// The result of getting a full picture.
enum TTzgErrorCode : uint8_t {
    hecOK,
    hecLoadError,
    hecDecryptError,
    hecDecomprError,
    hecWrongType,
    hecWrongVers,
    hecUnkown,
};

// The result of reading the index.
enum TRFXReadError : uint8_t { rfxOK, rfxReadError, rfxWrongID, rfxWrongVers };

// Whether every hidden text the gallery needs is set.
bool GalerieEingerichtet();

// Decodes a downloaded container: MemStream is decrypted in place, then
// inflated (at most online::InflateLimit bytes); Stream receives the
// picture's bytes, positioned at 0. Nothing is sized from the container
// before it is checked against the bytes that are there.
TTzgErrorCode ReadRFXContainer(TMemoryStream& MemStream, TMemoryStream& Stream);

class TBilderThema;

// One picture of the gallery.
class TBildInfo : public TObject {
public:
    // Read from the index when a reader is given.
    TBildInfo(TBilderThema* Thema, TReader* Reader);
    ~TBildInfo() override;

    TBilderThema* Thema() const { return FThema; }
    int32_t BildNr() const { return FBildNr; }
    void SetBildNr(int32_t Value) { FBildNr = Value; }
    const QString& Fotograf() const { return FFotograf; }
    int32_t Dateigroesse() const { return FDateigroesse; }
    const QString& Bildgroesse() const { return FBildgroesse; }

    // "RFX" and the number with six digits.
    QString Name() const;
    // The size text and the file size, in KB up to 896 KB, else in MB.
    QString GetInfos() const;

    // The preview: null while it has not come; an empty image when its
    // download failed.
    TGPImage* GetJpgImage() const { return FJpgImage.get(); }
    TGPRect GetJpgImageRect() const { return FJpgImageRect; }
    // Whether the preview came or failed.
    bool VorschauDa() const { return FVorschauDa; }
    // The preview as it came; a null image for a failed download.
    void SetJpgImage(std::unique_ptr<TGPImage> Image);
    void FreeJpgImage();
    // The preview's address; empty when the theme's folder may not enter
    // one.
    QString VorschauAdresse() const;

    // Downloads the full picture into Stream with the program's client,
    // the status window showing the download.
    TTzgErrorCode LoadBitmap(TMemoryStream& Stream);
    // The full picture, downloaded on first use and kept; null after a
    // failure.
    TTzgErrorCode GetTzgStream(TMemoryStream*& Stream);
    TMemoryStream* TzgStream() const { return FTzgStream.get(); }

private:
    TBilderThema* FThema;
    int32_t FBildNr = 0;
    QString FFotograf;
    int32_t FDateigroesse = 0;
    QString FBildgroesse;
    std::unique_ptr<TMemoryStream> FTzgStream;
    std::unique_ptr<TGPImage> FJpgImage;
    TGPRect FJpgImageRect{0, 0, 0, 0};
    bool FVorschauDa = false;
};

// One theme with its pictures, sorted by number.
class TBilderThema : public TObject {
public:
    // Read from the index when a reader is given.
    explicit TBilderThema(TReader* Reader);
    ~TBilderThema() override;

    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    // The folder on the server, ending with "/".
    const QString& Dir() const { return FDir; }
    int Count() const { return FBilder.Count(); }
    TBildInfo* Bilder(int Index) const { return FBilder[Index]; }

    // The grid shows the pictures in list order.
    void FillView(TPictureView& View) const;
    // The picture whose number follows "RFX" in Bildname; null for none.
    TBildInfo* FindBild(const QString& Bildname) const;
    void FreePreviewImages();

private:
    QString FName;
    QString FDir;
    TObjPool<TBildInfo> FBilder;
    std::unique_ptr<TBildInfo> FKey;
};

// The index of the gallery: its themes sorted by name, compared
// case-insensitively in the user's locale.
class TBilderInfos : public TObject {
public:
    // Without a client the index is empty; with one it is downloaded and
    // read.
    explicit TBilderInfos(online::THTTPClient* Client = nullptr);
    ~TBilderInfos() override;

    // Reads an inflated index; the result goes to LastResult.
    void Read(TStream& Stream);

    TRFXReadError LastResult() const { return FLastResult; }
    // Whether the index was downloaded.
    bool Geladen() const { return FGeladen; }
    int Count() const { return FThemen.Count(); }
    TBilderThema* Themen(int Index) const { return FThemen[Index]; }

    // "Name (Anzahl)" of every theme in order, the theme as the object.
    void FillStrings(TStringList& Strings) const;
    TBilderThema* FindThema(const QString& Name) const;
    void FreePreviewImages();

private:
    TObjPool<TBilderThema> FThemen;
    std::unique_ptr<TBilderThema> FKey;
    TRFXReadError FLastResult = rfxOK;
    bool FGeladen = false;
};
