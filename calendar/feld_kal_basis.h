#pragma once

// The common base of the calendar objects: the object font (its own or
// the area's), the grid lines between day cells, the strings that join
// several entries of a day, the gaps between day cells, and the cell map
// of the last paint with the working sizes of the painted block.

#include "document/feld_flaeche.h"

#include <initializer_list>
#include <memory>

class TFontInfo;
class TInfoTrenner;
class TLinienInfo;
class TTagInhaltInfo;
class TZellInfos;

class TFeldKalBasis : public TFeldFlaeche {
public:
    ~TFeldKalBasis() override;

    // The object font of Source, the grid lines, the joining strings and
    // the gaps.
    void AssignKalBasis(const TFeldKalBasis& Source);

    // The area's current font when the object uses it (or has no area),
    // else the object's own.
    TFontInfo& TextFontInfo() const;
    void SetTextFontInfo(const TFontInfo& Value);
    // The area's current font; the object's own while it has no area.
    TFontInfo& ParentFontInfo() const;
    TFontInfo& DefinedFontInfo() const { return *FFontInfo; }
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    TInfoTrenner& InfoTrenner() const { return *FInfoTrenner; }
    TLinienInfo& HGitter() const { return *FHGitter; }
    TLinienInfo& VGitter() const { return *FVGitter; }
    float SpAbstand() const { return FSpAbstand; }
    void SetSpAbstand(float Value) { FSpAbstand = Value; }
    float ZeAbstand() const { return FZeAbstand; }
    void SetZeAbstand(float Value) { FZeAbstand = Value; }

    // Both kinds paint alike: in draft mode the object's name, else the
    // fill, then the calendar upright into the object's rectangle.
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    // Paints the calendar into OutRect.
    virtual void PaintKalender(TMyGraphics& Graphics, const TGPRectF& OutRect) = 0;

    // The cell map and the working sizes of the last paint.
    TZellInfos& ZellInfos() const { return *FZellInfos; }
    const TGPRectF& InnerRect() const { return FInnerRect; }
    const TGPRectF& TageRect() const { return FTageRect; }
    float ZellenBreite() const { return FZellenBreite; }
    float ZellenHoehe() const { return FZellenHoehe; }
    float SpaltenBreite() const { return FSpaltenBreite; }

protected:
    // A new object; its font is the area's current one when an area is
    // given.
    TFeldKalBasis(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY, TFeldType Kind);
    // For the clone and copy constructors of the kinds: the sub-objects
    // with their start values; the kind copies the settings itself.
    TFeldKalBasis(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);

    // The object font, then it with each of Teile's own settings over it,
    // as fonts in use.
    void AddUsedTextFonts(std::initializer_list<const TFontInfo*> Teile) const;
    // The fonts a day content writes in: the object font with the content's
    // own face and normal style, then with each own style of holidays,
    // Saturdays and Sundays.
    void AddUsedInhaltFonts(const TTagInhaltInfo& Info) const;

    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    std::unique_ptr<TInfoTrenner> FInfoTrenner;
    std::unique_ptr<TLinienInfo> FHGitter;
    std::unique_ptr<TLinienInfo> FVGitter;
    float FSpAbstand = 0;
    float FZeAbstand = 0;
    std::unique_ptr<TZellInfos> FZellInfos;
    TGPRectF FInnerRect;
    TGPRectF FTageRect;
    float FZellenBreite = 0;
    float FZellenHoehe = 0;
    float FSpaltenBreite = 0;

private:
    void CreateBasisObjekte();
};
