#pragma once

// The picture of a picture-bearing object: its filter chain with a vignette
// on top (the edges of the filtered picture fade into transparency along a
// blend shape, over white, black, a colour or the page), painted into the
// object's rectangle with alignment and rotation.

#include "drawing/band_fills.h"
#include "pictures/image_infos.h"
#include "platform/vcl/colors.h"

enum TVignetteModus : uint8_t { vmWeiss, vmSchwarz, vmFarbe, vmHintergrund };
constexpr int VignetteModusCount = vmHintergrund + 1;

class TBildInfos : public TImageInfos {
public:
    TBildInfos();
    explicit TBildInfos(const TBildInfos& Source);
    // Every vignette field zero before the record is read.
    TBildInfos(TReader& Reader, int32_t FileVers, bool PicOwner, bool InCache);
    ~TBildInfos() override;
    TBildInfos& operator=(const TBildInfos&) = delete;

    std::unique_ptr<TBildInfos> Clone() const;

    void PrepareOutBitmap(bool WithVignette) override;
    void Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos, bool InCache) override;
    void Write(TWriter& Writer) const override;
    void Assign(const TImageInfos& Source) override;
    using TImageInfos::Assign;
    void Invalidate() override;
    void ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos, bool InCache) override;

    // The vignette settings only, nothing of the picture or its filters.
    void CopyProperties(const TBildInfos& Source);
    // A picture from the clipboard.
    void LoadBitmap(TGPBitmap& Bitmap);

    using TImageInfos::Paint;
    void Paint(TGPGraphics& Graphics, const TGPRectF& OutRect, TRectAlign HAlign, TRectAlign VAlign, float Angle,
               bool Preview);
    void Paint(TGPGraphics& Graphics, const TGPRectF& OutRect, bool Preview);
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Preview) override;
    void PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect);
    void PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Preview);
    void PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, TRectAlign HAlign, TRectAlign VAlign, float Angle);

    // The fade widths as fractions of the picture's width and height.
    void FadeFractions(double Width, double Height, double& FX, double& FY) const;
    // The faded picture of the last paint; null when none is kept.
    TGPBitmap* BmpVignette() const { return FBmpVignette.get(); }

    bool Vignette() const { return FVignette; }
    void SetVignette(bool Value);
    TVignetteModus VignetteModus() const { return FVignetteModus; }
    void SetVignetteModus(TVignetteModus Value);
    ARGB VignetteFarbe() const { return FVignetteFarbe; }
    void SetVignetteFarbe(ARGB Value);
    int32_t VignetteFaktor() const { return FVignetteFaktor; }
    void SetVignetteFaktor(int32_t Value);
    TBlendFillType Verlauf() const { return FVerlauf; }
    void SetVerlauf(TBlendFillType Value);
    uint8_t Deckung() const { return FProzDeckung; }
    void SetDeckung(uint8_t Value);
    uint8_t Transparenz() const { return FProzTransparenz; }
    void SetTransparenz(uint8_t Value);
    TColor ColDeckung() const { return FColDeckung; }
    TColor ColTransparenz() const { return FColTransparenz; }
    float VerlGleich() const { return FVerlGleich; }
    void SetVerlGleich(float Value);
    float VerlHorz() const { return FVerlHorz; }
    void SetVerlHorz(float Value);
    float VerlVert() const { return FVerlVert; }
    void SetVerlVert(float Value);
    bool VerlAnders() const { return FVerlAnders; }
    void SetVerlAnders(bool Value);

private:
    void ReadVignette(TReader& Reader);
    void ReadVignetteBis35(TReader& Reader, int32_t FileVers, bool VignettenInfos);
    void DropVignette();

    bool FVignette = false;
    TVignetteModus FVignetteModus = vmHintergrund;
    ARGB FVignetteFarbe = 0xFFFF0000;
    int32_t FVignetteFaktor = 5;
    TBlendFillType FVerlauf = bfElliptic;
    uint8_t FProzDeckung = 100;
    uint8_t FProzTransparenz = 100;
    TColor FColDeckung = 0;
    TColor FColTransparenz = 0;
    float FVerlGleich = 0.25f;
    float FVerlHorz = 0.25f;
    float FVerlVert = 0.25f;
    bool FVerlAnders = true;
    std::unique_ptr<TGPBitmap> FBmpVignette;
};
