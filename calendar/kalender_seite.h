#pragma once

// The pages of a calendar: every calendar page, the title page and the
// special page have two areas, one above the other or, in a book
// calendar, side by side, split by a share that follows the document or
// is the page's own. In a book the areas show the icons and images of left
// and right halves.

#include "document/layout_seiten.h"

#include <QIcon>

class TLayoutKalender;

class TKalenderBereich : public TLayoutBereich {
public:
    TKalenderBereich(TBereichTyp BereichTyp, TLayoutBasisSeite* Seite, int32_t ImageIdxN, int32_t ImageIdxB,
                     const QString& IconNameN, const QString& IconNameB, const QString& Name);

    // The book's icon and image in a book calendar, else the area's own.
    const QIcon& GetDlgIcon() const override;
    int32_t GetImageIdx() const override;

private:
    bool InBuch() const;

    QIcon FDlgIconB;
    int32_t FImageIdxB;
};

class TKalenderSeite : public TLayoutSeite {
public:
    // Area 1 with the images ImgIdx1 (book ImgIdx1 + 1), area 2 with ImgIdx2
    // (book ImgIdx2 + 1); the page's own share 1.0, switched off.
    TKalenderSeite(TLayoutKalender* Layout, TLayoutBlatt* Blatt, int32_t Index, int32_t ImgIdx1, int32_t ImgIdx2,
                   const QString& Name);
    ~TKalenderSeite() override;

    // The layout page record, then ProzSeite and ProzHoehe1.
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    // The page settings and, from a calendar page, its share; then the
    // area sizes.
    void Assign(const TLayoutBasisSeite& Source) override;
    // A copy for undo: the page settings, the share and the page ID.
    std::unique_ptr<TLayoutBasisSeite> Clone() const override;
    // The page fill in FullRect, except on a booklet's title page; then
    // the areas' backgrounds.
    void PaintHintergrund(TMyGraphics& Graphics) override;
    using TLayoutBasisSeite::PaintHintergrund;
    // Calendar pages start with a hidden grid.
    bool GitterSichtbar() const override;

    TLayoutKalender* Kalender() const;
    TLayer* AktLayer() const;
    // The page's own share when ProzSeite, else the document's.
    float AktProzHoehe1() const;
    TLayoutBereich* Bereich1() const { return Bereiche(0); }
    TLayoutBereich* Bereich2() const { return Bereiche(1); }
    bool ProzSeite() const { return FProzSeite; }
    void SetProzSeite(bool Value);
    float ProzHoehe1() const { return FProzHoehe1; }
    void SetProzHoehe1(float Value);

    // Sizes and places both areas by the share and fits the guide lines
    // to the page.
    void UpdateBereichGroessen();
    // Puts the page at (OffsetX, OffsetY) of a sheet: FullRect is the
    // whole page there, FillRect its printed part inside the bleed.
    void OffsetAllRects(float OffsetX, float OffsetY);
    void RestoreAllRects() { OffsetAllRects(0, 0); }
    // The marks of area 1, and of area 2 when it has a size.
    void PaintMarkierungen(TMyGraphics& Graphics);

private:
    struct TKopie {};
    TKalenderSeite(TKopie, const TKalenderSeite& Source);

    bool FProzSeite = false;
    float FProzHoehe1 = 1.0f;
};
