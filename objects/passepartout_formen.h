#pragma once

// The catalogue of passepartout forms: 17 forms built from adjustable
// parameters (rectangle, rounded rectangle, polygons, stars, crosses,
// cushion, cylinder) and 217 outlines of the shape catalogue, each with a
// preview picture. A passepartout uses a form through a TPassepartoutInfo:
// the catalogue entry with that passepartout's own parameters, its own
// copy of the shape outline and a cached path.

#include "base/obj_pool.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>
#include <memory>

class TBuchtungenInfos;
class TGPBitmap;
class TGPExtPolygon;
class TGPExtPolygonInfos;
class TGPGraphicsPath;
class TPolygonInfos;
class TReader;
class TRundungenInfos;
class TWriter;

// Files store the ordinal.
enum TPassepartoutTyp : uint8_t {
    pptRechteck, pptRoundRect, pptAchteck, pptOval, pptEllipse, pptRaute, pptSechseckH, pptSechseckV, pptPolygon,
    pptSternPoly, pptSternKonkav, pptSternWeihn, pptKreuz1, pptKreuz2, pptKreuz3, pptKissen, pptZylinder,
    pptRectHKoncav, pptRectVKoncav, pptRectKoncav, pptRectHKonvex, pptRectVKonvex, pptRectKonvex, pptRectRundO,
    pptRectRundR, pptRectRundU, pptRectRundL, pptRectBogenO, pptRectBogenR, pptRectBogenU, pptRectBogenL, pptEi1Oben,
    pptEi1Rechts, pptEi1Unten, pptEi1Links, pptEi2Oben, pptEi2Rechts, pptEi2Unten, pptEi2Links, pptEi3Oben,
    pptEi3Rechts, pptEi3Unten, pptEi3Links, pptFahne1, pptFahne2, pptFahne3, pptFahne4, pptForm1, pptForm2,
    pptTrapezO, pptTrapezU, pptTrapezR, pptTrapezL, pptParalleloR, pptParalleloL, pptParalleloO, pptParalleloU,
    pptVerjuengendRO, pptVerjuengendLO, pptVerjuengendRU, pptVerjuengendLU, pptDoppelpfeilO, pptDoppelpfeilR,
    pptDoppelpfeilU, pptDoppelpfeilL, pptZickZack1, pptZickZack2, pptZickZack3, pptZickZack4, pptZickZack5,
    pptZickZack6, pptZickZack7, pptZickZack8, pptForm3, pptForm4, pptForm5, pptForm6, pptForm7, pptForm8, pptForm9,
    pptForm10, pptHaus1O, pptHaus1R, pptHaus1U, pptHaus1L, pptHaus2O, pptHaus2R, pptHaus2U, pptHaus2L, pptGekruemmt1,
    pptGekruemmt2, pptGekruemmt3, pptGekruemmt4, pptZylinderO, pptZylinderU, pptZylinderR, pptZylinderL, pptWelle1,
    pptWelle2, pptWelle3, pptWelle4, pptForm11, pptForm18, pptForm19, pptForm20, pptForm22, pptForm23, pptForm24,
    pptForm25, pptKreuzRund, pptEisernesKreuz, pptMalteserKreuz, pptKreuz02, pptKreuzX, pptKreuz03, pptKreuz04,
    pptKreuz05, pptStern03, pptStern04, pptStern05, pptStern06, pptStern07, pptStern08, pptStern10, pptStern12,
    pptStern20, pptStern30, pptStern40, pptStern50, pptStern60, pptStern106, pptStern107, pptStern108, pptStern109,
    pptStern110, pptStern114, pptStern115, pptZahnrad8, pptZahnrad10, pptZahnrad12, pptZahnrad15, pptZahnrad20,
    pptZahnrad25, pptZahnrad30, pptSaegeblatt10, pptSaegeblatt15, pptSaegeblatt20, pptSaegeblatt25, pptSaegeblatt30,
    pptSaegeblatt35, pptSaegeblatt40, pptPfeilO, pptPfeilR, pptPfeilU, pptPfeilL, pptPfeil01O, pptPfeil01R,
    pptPfeil01U, pptPfeil01L, pptGedellterPfeilO, pptGedellterPfeilR, pptGedellterPfeilU, pptGedellterPfeilL,
    pptKarteKreuz1, pptKartePik1, pptKarteHerz1, pptKarteKaro1, pptKarteKreuz2, pptKartePik2, pptKarteHerz2,
    pptKarteKaro2, pptKaro, pptHerz01, pptHerz02L, pptHerz02R, pptHerz, pptGeschwKlammerL, pptGeschwKlammerR,
    pptBlume01, pptBlume02, pptBlume04, pptBlume07, pptBlume09, pptTropfen, pptTropfen2, pptKissen2, pptRahmen01,
    pptAbzeichen01, pptAbzeichen02, pptAbzeichen03, pptAbzeichen04, pptAbzeichen05, pptAbzeichen06, pptAbzeichen07,
    pptSchild34, pptBanner01, pptBanner02, pptBanner03, pptSchild01, pptSchild02, pptSchild05, pptSchild06,
    pptSchild07, pptSchild08, pptSchild09, pptSchild10, pptSchild11, pptSchild12, pptSchild13, pptSchild14,
    pptSchild15, pptSchild16, pptSchild17, pptSchild18, pptSchild19, pptSchild20, pptSchild21, pptSchild22,
    pptSchild23, pptSchild24, pptSchild25, pptSchild26, pptSchild27, pptSchild28, pptSchild29, pptSchild30,
    pptSchild31, pptSchild32, pptSchild33, pptSchild35, pptGluehbirne, pptSonne3, pptSonne4, pptSonne5
};
constexpr int32_t PassepartoutTypCount = pptSonne5 + 1;

class TPassepartoutInfo;

class TPassepartoutForm : public TObject {
public:
    // Preview, when given, is the info the form's preview is drawn with
    // when it is first asked for; it must outlive the form.
    explicit TPassepartoutForm(TPassepartoutTyp PPTyp, const TPassepartoutInfo* Preview = nullptr);
    ~TPassepartoutForm() override;
    TPassepartoutForm(const TPassepartoutForm&) = delete;
    TPassepartoutForm& operator=(const TPassepartoutForm&) = delete;

    // A new path (alternate fill mode) of the form's outline fitted to
    // PathRect, built with Info's parameters and outline.
    std::unique_ptr<TGPGraphicsPath> CreateFormPath(const TGPRectF& PathRect, const TPassepartoutInfo& Info) const;
    // The 67 × 80 preview: the outline filled with the catalogue's preview
    // brush and stroked with its preview pen on white.
    void CreateBitmap(const TPassepartoutInfo& Info);
    // How many adjustable values the form has.
    int GetAlterValues() const;

    TPassepartoutTyp PPTyp() const { return FPPTyp; }
    void SetPPTyp(TPassepartoutTyp Value) { FPPTyp = Value; }
    // The shape outline of ordinals 17 to 233, made on the first call; null
    // below.
    const TGPExtPolygon* Polygon() const;
    // The preview, drawn on the first call with the preview info; null
    // when the form has none and none was made.
    TGPBitmap* Bitmap() const;

private:
    std::unique_ptr<TGPBitmap> DrawPreview(const TPassepartoutInfo& Info) const;

    TPassepartoutTyp FPPTyp;
    const TPassepartoutInfo* FPreview;
    mutable std::unique_ptr<TGPExtPolygon> FPolygon;
    // Made on first use: a dialog shows a few dozen of the 234 at a time.
    mutable std::unique_ptr<TGPBitmap> FBitmap;
};

class TBitmapGrid;

class TPassepartoutFormen : public TObject {
public:
    // One entry for every form, in ordinal order; each draws its preview
    // when it is first shown.
    TPassepartoutFormen();
    ~TPassepartoutFormen() override;
    TPassepartoutFormen(const TPassepartoutFormen&) = delete;
    TPassepartoutFormen& operator=(const TPassepartoutFormen&) = delete;

    int Count() const { return FItems.Count(); }
    TPassepartoutForm* GetItem(int Index) const { return FItems.Items(Index); }
    // The entry of that ordinal; null for a value outside the catalogue.
    TPassepartoutForm* GetForm(int32_t Value) const;
    // One cell for every entry, in catalogue order; a cell's value is the
    // entry's ordinal (GetForm gives it back).
    void FillBitmapGrid(TBitmapGrid& Grid) const;

private:
    // The rectangle the preview info refers to, and that info with the
    // parameters every preview is drawn with; both outlive the entries.
    std::unique_ptr<TPassepartoutForm> FKey;
    std::unique_ptr<TPassepartoutInfo> FPreviewInfo;
    TObjPool<TPassepartoutForm> FItems;
};

// The program's catalogue, made by InitPassepartoutFormen.
extern std::unique_ptr<TPassepartoutFormen> PassepartoutFormen;
void InitPassepartoutFormen();
void DonePassepartoutFormen();

class TPassepartoutInfo : public TObject {
public:
    explicit TPassepartoutInfo(TPassepartoutTyp PPTyp);
    explicit TPassepartoutInfo(TPassepartoutForm* PPForm);
    explicit TPassepartoutInfo(TReader& Reader);
    TPassepartoutInfo(const TPassepartoutInfo& Source);
    TPassepartoutInfo& operator=(const TPassepartoutInfo&) = delete;
    ~TPassepartoutInfo() override;

    void Assign(const TPassepartoutInfo& Source);
    // A form ordinal outside the catalogue reads as the rectangle.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // A new path of the form in PathRect, owned by the caller.
    std::unique_ptr<TGPGraphicsPath> CreatePath(const TGPRectF& PathRect) const;
    // The cached path, rebuilt when PathRect differs from the last one;
    // owned by the info.
    const TGPGraphicsPath* GetFormPath(const TGPRectF& PathRect);
    void Invalidate();

    TPassepartoutForm* PPForm() const { return FPPForm; }
    void SetPPForm(TPassepartoutForm* Value);
    TPassepartoutTyp PPTyp() const;
    void SetPPTyp(TPassepartoutTyp Value);
    TPolygonInfos& FormInfos() const { return *FFormInfos; }
    TRundungenInfos& Rundungen() const { return *FRundungen; }
    TBuchtungenInfos& Buchtungen() const { return *FBuchtungen; }
    TGPExtPolygonInfos& ShapeInfos() const { return *FShapeInfos; }
    // This info's own outline of the entry's shape, reshaped by its alter
    // values; null for the built forms.
    const TGPExtPolygon* Outline() const { return FOutline.get(); }
    float Dellung() const { return FDellung; }
    void SetDellung(float Value) { FDellung = Value; }

private:
    void CreateSubObjects();
    // A fresh outline of the entry's shape with the alter values pushed in.
    void UpdateOutline();

    TPassepartoutForm* FPPForm = nullptr;
    std::unique_ptr<TPolygonInfos> FFormInfos;
    std::unique_ptr<TRundungenInfos> FRundungen;
    std::unique_ptr<TBuchtungenInfos> FBuchtungen;
    std::unique_ptr<TGPExtPolygonInfos> FShapeInfos;
    std::unique_ptr<TGPExtPolygon> FOutline;
    float FDellung = 0;
    std::unique_ptr<TGPGraphicsPath> FFormPath;
    TGPRectF FFormRect;
};
