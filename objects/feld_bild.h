#pragma once

// The picture object: one raster picture with its filter chain and vignette
// in a rectangle of the page, placed by a horizontal and a vertical
// alignment. The alignment and move operations can work on the rectangle
// the picture really covers instead of the object's.

#include "document/feld_basis.h"
#include "drawing/gp_rects.h"
#include "objects/bild_ausrichtung.h"

#include <memory>

class TBildInfos;
class TGPBitmap;

class TFeldBild : public TBildAusrichtung<TFeldBasis> {
public:
    TFeldBild(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // As above, with the file loaded through the picture store.
    TFeldBild(const QString& Filename, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    TFeldBild(TGPBitmap& Bitmap, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // A bare object with Source's own values only (no position, size or
    // area), kept while a dialog may change the source's picture.
    explicit TFeldBild(const TFeldBild& Source);
    ~TFeldBild() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    bool HasImage() const override;
    void PaintSchatten(TMyGraphics& Graphics) override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void FreeImages(TLayoutBasisSeite* AktSeite) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void RemoveImagePathInfos() override;
    void UpdateSDInfos() override;

    // The vignette, fade and opacity settings and the alignments of Source,
    // not its picture and not its filters.
    void CopyProperties(const TFeldBild& Source);
    void LoadFromFile(const QString& Filename);
    // The picture placed by the alignments in OutRect and turned by Angle.
    void PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle);
    void UpdatePicFrame(TMyGraphics& Graphics, const TGPRectF& OutRect);
    // PicRect for an object rectangle.
    void UpdatePicRect(const TGPRectF& OrgRect);

    TBildInfos& BildInfos() const { return *FBildInfos; }
    TRectAlign HAlign() const { return FHAlign; }
    void SetHAlign(TRectAlign Value) { FHAlign = Value; }
    TRectAlign VAlign() const { return FVAlign; }
    void SetVAlign(TRectAlign Value) { FVAlign = Value; }
    bool AlignPic() const { return FAlignPic; }
    void SetAlignPic(bool Value) { FAlignPic = Value; }
    const TGPRectF& PicRect() const { return FPicRect; }

private:
    TFeldBild(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignBild(const TFeldBild& Source);
    const TFeldBild* AusrichtBild() const override;
    const TFeldBild* FokusBild() const override;
    void UpdatePicRects() override;
    void SetBildAusrichtung(bool Horizontal, TRectAlign Align) override;

    std::unique_ptr<TBildInfos> FBildInfos;
    TRectAlign FHAlign = raCenter;
    TRectAlign FVAlign = raCenter;
    TGPRectF FPicRect{0, 0, 0, 0};
    bool FAlignPic = true;
};
