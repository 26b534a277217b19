#pragma once

// The pictures a layout gives public holidays and special days: a picture
// with its filter chain or a symbol (a metafile), one list for the whole
// run, written into layout and print files and replaced by the next
// layout that is loaded.

#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBildInfos;
class TFeiertagInfo;
class TGPImage;
class TMemoryStream;
class TMyGraphics;
class TReader;
class TStringList;
class TWriter;

// A holiday's picture. It keeps the holiday's id and finds the holiday in
// the program's holiday list when used, so a picture whose holiday was
// deleted is neither painted nor written.
class TFeierBild : public TObject {
public:
    explicit TFeierBild(int32_t IntID = 0);
    explicit TFeierBild(TReader& Reader);
    explicit TFeierBild(const TFeierBild& Source);
    ~TFeierBild() override;
    TFeierBild& operator=(const TFeierBild&) = delete;

    void Assign(const TFeierBild& Source);
    // The holiday in the holiday list, null when it no longer exists.
    TFeiertagInfo* Feiertag() const;
    int32_t IntID() const { return FIntID; }
    void SetFeiertag(const TFeiertagInfo* Info);

    TBildInfos* BildInfos() const { return FBildInfos.get(); }
    // A copy of the picture; null drops it.
    void SetBildInfos(const TBildInfos* Value);
    bool Symbol() const { return FSymbol; }
    void SetSymbol(bool Value) { FSymbol = Value; }
    TMemoryStream* EMFImage() const { return FEMFImage.get(); }
    // A copy of the symbol's bytes, from which the metafile is made anew;
    // bytes that are no metafile are kept but give no picture. Null drops
    // both.
    void SetEMFImage(const TMemoryStream* Value);
    // The metafile made from the symbol's bytes, null without one.
    TGPImage* Image() const { return FImage.get(); }

    // The symbol fitted into OutRect by its aspect and aligned, or the
    // picture aligned in OutRect; nothing without either, or without the
    // holiday.
    void PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, TRectAlign HAlign, TRectAlign VAlign) const;

    // Id, symbol flag, symbol bytes when present, picture when present.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    void MacheImage();

    int32_t FIntID;
    std::unique_ptr<TBildInfos> FBildInfos;
    bool FSymbol = false;
    std::unique_ptr<TMemoryStream> FEMFImage;
    std::unique_ptr<TGPImage> FImage;
};

// The pictures of the holidays, sorted by holiday id.
class TFeierBilder {
public:
    TFeierBilder();
    ~TFeierBilder();
    TFeierBilder(const TFeierBilder&) = delete;
    TFeierBilder& operator=(const TFeierBilder&) = delete;

    TFeierBild* Add(std::unique_ptr<TFeierBild> Bild);
    void Delete(const TFeierBild* Bild);
    void Clear() { FIntIDs.clear(); }
    // The order by holiday id after changes of holidays.
    void Sort();
    int32_t Count() const { return int32_t(FIntIDs.size()); }
    TFeierBild& Items(int32_t Index) const { return *FIntIDs[size_t(Index)]; }

    TFeierBild* GetFeierBild(int32_t IntID) const;
    // The picture of a day cell: of the holiday (or, with Sondertage, the
    // special day) of the current country on day ZusTag when it is not 0
    // and has one, else on day Tag.
    TFeierBild* GetFeierBild(uint16_t Tag, uint16_t Monat, uint16_t ZusTag, bool Sondertage) const;
    // The holiday names and pictures of the special days or the holidays.
    void FillBildInfos(TStringList& Strings, bool Sondertage) const;
    // The holidays of that kind of the current country or of none, in name
    // order, that have no picture yet or are FeiertagInfo.
    void FillFeiertage(TStringList& Strings, const TFeiertagInfo* FeiertagInfo, bool Sondertage) const;

    // A count and the pictures; reading drops pictures of unknown holidays.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    std::vector<std::unique_ptr<TFeierBild>> FIntIDs;
};

// The one list of the run, made by InitFeierBilder and freed by
// DoneFeierBilder.
extern std::unique_ptr<TFeierBilder> FeierBilder;
void InitFeierBilder();
void DoneFeierBilder();
