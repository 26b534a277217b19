#pragma once

// The picture object of a calendar: twelve pictures, one per month, of
// which each page shows the picture of its month. A month holds a picture,
// a vector graphic or an embedded object, owned by this object and in no
// area or layer. Alignment commands align the visible picture instead of
// the frame when the picture asks for it.

#include "document/feld_flaeche.h"
#include "objects/bild_ausrichtung.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class TFeldBild;
class TStringList;

class TFeldKalBilder : public TBildAusrichtung<TFeldFlaeche> {
public:
    TFeldKalBilder(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // Files named by month number ("01-Januar.jpg") go to their month, else
    // the first twelve files to January, February and so on.
    TFeldKalBilder(const TStringList& Files, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldKalBilder() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    void CreateShowBitmap(TMyGraphics& Graphics) override;
    QString GetFeldTypeName() const override;
    bool HasImage() const override;
    void PaintSchatten(TMyGraphics& Graphics) override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void FreeImages(TLayoutBasisSeite* AktSeite) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    bool UseOLEObjects() const override;

    // The month's object (Index 0 = January); null outside 0..11. Setting
    // frees the old object; outside 0..11 it is ignored.
    TFeldBasis* Bilder(int Index) const;
    void SetBilder(int Index, std::unique_ptr<TFeldBasis> Value);
    int AnzBilder() const { return 12; }
    bool Empty() const;
    // Unused gets the index of every empty month; true when there is one.
    bool GetUnusedMonths(std::vector<int>& Unused) const;
    // The 1-based numbers of the months not in Unused, joined by ", ".
    QString ShowUsed(const std::vector<int>& Unused) const;
    void ExchangeBilder(int Source, int Target);
    void MoveBilder(int Source, int Target);
    // Every other month's picture takes the picture settings of month From.
    void UpdateAlleBilder(int From);
    static bool IsIndexed(const QString& FileName);
    // Files whose names begin with a month number replace that month.
    void LoadFromFiles(const TStringList& Files);
    // Files in list order into the months of Unused, else from January on.
    void LoadFromFiles(const TStringList& Files, const std::vector<int>& Unused);
    // Surface and the month's picture into OutRect.
    void PaintKalBilder(TMyGraphics& Graphics, const TGPRectF& OutRect, int Monat);

    // The month shown on the current page, 1..12.
    int BildMonat() const;
    int32_t MonOffset() const { return FMonOffset; }
    void SetMonOffset(int32_t Value) { FMonOffset = Value; }
    int BmpMonat() const { return FBmpMonat; }
    bool AlleBilder() const { return FAlleBilder; }
    void SetAlleBilder(bool Value) { FAlleBilder = Value; }
    // The picture object of the picture month, set by the alignments.
    TFeldBild* AktBildFeld() const { return FAktBildFeld; }

private:
    TFeldKalBilder(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignKalBilder(const TFeldKalBilder& Source);
    // The picture month's picture object when it aligns its picture.
    const TFeldBild* AusrichtBild() const override;
    // The picture month's picture object.
    const TFeldBild* FokusBild() const override;
    void UpdatePicRects() override;
    void SetBildAusrichtung(bool Horizontal, TRectAlign Align) override;
    void PaintMonatsBild(TMyGraphics& Graphics, const TGPRectF& OutRect, int Monat);
    // A picture or vector-graphic object of the file; null for files of
    // other kinds.
    std::unique_ptr<TFeldBasis> BildAusDatei(const QString& FileName) const;

    int32_t FMonOffset = 0;
    std::array<std::unique_ptr<TFeldBasis>, 12> FBilder;
    mutable TFeldBild* FAktBildFeld = nullptr;
    int FBmpMonat = 0;
    bool FAlleBilder = false;
};

