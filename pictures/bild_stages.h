#pragma once

// The two fixed stages of a picture's filter chain: the source stage holds
// one reference on a stored picture and yields the whole picture or a
// section of it; the output stage says how the result is fitted into an
// object's rectangle, with an optional frame, a fill and strips.

#include "pictures/bild_filter.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <cstdint>
#include <memory>

class TMemoryImage;
class TMemoryStream;

// Where the source picture comes from; stored as an Integer.
enum TBildQuelle : uint8_t { bqDatei, bqRFX, bqSerDru };
constexpr int BildQuelleCount = bqSerDru + 1;

// How the result is fitted into the output rectangle; stored as an Integer.
enum TImgOutSize : uint8_t { iosOrgSize, iosFullHeight, iosFullWidth, iosMaxSize, iosFullSize };
constexpr int ImgOutSizeCount = iosFullSize + 1;

// A picture file name whose bytes a layout did not store is loaded only when
// its extension is a picture's and its bytes decode as one.
bool IsLoadablePictureFile(const QString& Filename);

class TBF_OriginalBild : public TBildFilterBasis {
public:
    explicit TBF_OriginalBild(TImageInfos* Parent);
    ~TBF_OriginalBild() override;

    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    void Assign(const TBildFilterBasis& Source) override;
    std::unique_ptr<TBildFilterBasis> Clone() const override;
    // The older record's two parts.
    void ReadBis35A(TReader& Reader, int32_t FileVers, bool PicOwner, bool InCache);
    void ReadBis35B(TReader& Reader, int32_t FileVers);

    TBildQuelle BildQuelle() const { return FBildQuelle; }
    void SetBildQuelle(TBildQuelle Value) { FBildQuelle = Value; }
    const QString& Pfad() const { return FPfad; }
    void SetPfad(const QString& Value) { FPfad = Value; }
    const QString& Datei() const { return FDatei; }
    void SetDatei(const QString& Value) { FDatei = Value; }
    const QString& SDFeld() const { return FSDFeld; }
    void SetSDFeld(const QString& Value) { FSDFeld = Value; }
    const QString& SDVerz() const { return FSDVerz; }
    void SetSDVerz(const QString& Value) { FSDVerz = Value; }
    // The serial-print folder, else the folder a picture was last loaded from.
    QString AktVerz() const;
    bool Komplett() const { return FKomplett; }
    void SetKomplett(bool Value);
    const TRect& Ausschnitt() const { return FAusschnitt; }
    void SetAusschnitt(const TRect& Value);
    TGPBitmap* EditBitmap() const { return FEditBitmap.get(); }
    // The stage owns the bitmap given; null clears it.
    void SetEditBitmap(std::unique_ptr<TGPBitmap> Value);
    TMemoryImage* MemImage() const { return FMemImage; }

    // A new bitmap of the whole picture (a copy of the edit bitmap when one
    // is set); null without a picture. An empty section becomes the whole.
    std::unique_ptr<TGPBitmap> GetOrgBitmap();
    // The whole picture or the section, owned by the stage; null without a
    // picture.
    TGPBitmap* GetOutBitmap();
    // In pixels: the whole picture, or the section within it.
    TGPRect GetOutRect() const;
    int32_t OutWidth() const { return GetOutRect().Width; }
    int32_t OutHeight() const { return GetOutRect().Height; }
    // Drops the decoded output (never the edit bitmap).
    void Invalidate();

    // Gives the held picture back and holds the stream's bytes (through the
    // store when InCache), or no picture without a stream.
    void SetMemImage(TMemoryStream* ImgStream, int32_t BmpWidth, int32_t BmpHeight, bool InCache);
    // The same with the size from the picture's bytes.
    void SetMemImage(TMemoryStream& ImgStream, bool InCache);
    // A ".bmp" file is kept as PNG, any other with its own bytes.
    void LoadFromFile(const QString& Filename, bool InCache);
    // A picture from the clipboard, kept as PNG.
    void LoadBitmap(TGPBitmap& Bitmap);

private:
    void HoldImage(TMemoryImage* Image);
    // The section within a picture of Width × Height; the whole picture when
    // it is empty there.
    TGPRect Section(int32_t Width, int32_t Height) const;
    // Loads the named file when the layout stored no bytes of it.
    void LoadNamedFile(bool InCache);

    TBildQuelle FBildQuelle = bqDatei;
    QString FPfad;
    QString FDatei;
    QString FSDFeld;
    QString FSDVerz;
    bool FKomplett = true;
    TRect FAusschnitt{0, 0, 0, 0};
    TMemoryImage* FMemImage = nullptr;
    // Points at FOwnOut or at the edit bitmap.
    TGPBitmap* FOutBitmap = nullptr;
    std::unique_ptr<TGPBitmap> FOwnOut;
    std::unique_ptr<TGPBitmap> FEditBitmap;
};

class TBF_AusgabeBild : public TBildFilterBasis {
public:
    explicit TBF_AusgabeBild(TImageInfos* Parent);

    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    void Assign(const TBildFilterBasis& Source) override;
    std::unique_ptr<TBildFilterBasis> Clone() const override;
    void ReadBis35(TReader& Reader, int32_t FileVers);

    TImgOutSize ImgOutSize() const { return FImgOutSize; }
    void SetImgOutSize(TImgOutSize Value) { FImgOutSize = Value; }
    bool Rahmen() const { return FRahmen; }
    void SetRahmen(bool Value) { FRahmen = Value; }
    float RahmenDicke() const { return FRahmenDicke; }
    void SetRahmenDicke(float Value) { FRahmenDicke = Value; }
    ARGB RahmenFarbe() const { return FRahmenFarbe; }
    void SetRahmenFarbe(ARGB Value) { FRahmenFarbe = Value; }
    bool Fuellung() const { return FFuellung; }
    void SetFuellung(bool Value) { FFuellung = Value; }
    ARGB FuellFarbe() const { return FFuellFarbe; }
    void SetFuellFarbe(ARGB Value) { FFuellFarbe = Value; }
    bool Streifen() const { return FStreifen; }
    void SetStreifen(bool Value) { FStreifen = Value; }
    int32_t StreifenNr() const { return FStreifenNr; }
    void SetStreifenNr(int32_t Value) { FStreifenNr = Value; }

private:
    TImgOutSize FImgOutSize = iosMaxSize;
    bool FRahmen = false;
    float FRahmenDicke = 10.0f;
    ARGB FRahmenFarbe = 0xFF5F9EA0;
    bool FFuellung = false;
    ARGB FFuellFarbe = 0xFFFFDAB9;
    bool FStreifen = false;
    int32_t FStreifenNr = 0;
};
