#pragma once

// Christmas stars: stars of three kinds (the Christmas star of two
// interlaced concave stars, the rounded star and the concave star), each
// kind with its own ranges of points, size, turn and sharpness, its fill
// and its outline. Either one kind is repeated over the grid, or a number
// of stars of the listed kinds is scattered at random, denser where a
// blend-shaped density map is bright, without overlaps. The scattered
// stars are kept, and drawn again, until the rectangle changes or a new
// scattering is asked for; they are not stored.

#include "controls/line_style.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_fill.h"
#include "drawing/band_fills.h"

#include <array>
#include <memory>
#include <vector>

class QImage;

enum TPatternWeihSternTyp : uint8_t { pwtWeihnachts, pwtAbgerundet, pwtKonkav };
constexpr int PatternWeihSternTypCount = pwtKonkav + 1;
using TPatternWeihSternTypen = std::vector<TPatternWeihSternTyp>;

// Stars with more points than this, or with a diameter of 0 or less, have
// no outline (the editor allows 3 to 40 points).
constexpr int32_t MaxXmasStarPoints = 1000;
// More stars than this are not scattered (the editor allows 200).
constexpr int32_t MaxXmasStars = 10000;
// The density map is at most this many pixels a side and looked up at
// scaled positions beyond it.
constexpr int XmasDensityMapSide = 2048;

class TPatternXmasStar;

// The settings of one kind of star.
class TPatternXmasStarTypeInfo : public TObject {
public:
    // A gradient from Color1 to Color2 out from the centre; an outline of
    // Color1, 2 wide, switched off.
    TPatternXmasStarTypeInfo(ARGB Color1, ARGB Color2);
    explicit TPatternXmasStarTypeInfo(TReader& Reader);
    TPatternXmasStarTypeInfo(const TPatternXmasStarTypeInfo& Source);
    TPatternXmasStarTypeInfo& operator=(const TPatternXmasStarTypeInfo&) = delete;
    ~TPatternXmasStarTypeInfo() override;

    int32_t SpitzenMin() const { return FSpitzenMin; }
    void SetSpitzenMin(int32_t Value) { FSpitzenMin = Value; }
    int32_t SpitzenMax() const { return FSpitzenMax; }
    void SetSpitzenMax(int32_t Value) { FSpitzenMax = Value; }
    // The diameter.
    float SizeMin() const { return FSizeMin; }
    void SetSizeMin(float Value) { FSizeMin = Value; }
    float SizeMax() const { return FSizeMax; }
    void SetSizeMax(float Value) { FSizeMax = Value; }
    float AngleMin() const { return FAngleMin; }
    void SetAngleMin(float Value) { FAngleMin = Value; }
    float AngleMax() const { return FAngleMax; }
    void SetAngleMax(float Value) { FAngleMax = Value; }
    // Percent: the inner radius is the outer one × (100 - sharpness) / 100.
    float SharpMin() const { return FSharpMin; }
    void SetSharpMin(float Value) { FSharpMin = Value; }
    float SharpMax() const { return FSharpMax; }
    void SetSharpMax(float Value) { FSharpMax = Value; }
    // The rounded kind's curve handles as a fraction of the outer radius.
    float Abrundung() const { return FAbrundung; }
    void SetAbrundung(float Value) { FAbrundung = Value; }
    TLineStyle& Line() const { return *FLine; }
    TPatternFill& Fill() const { return *FFill; }
    bool BlendCenter() const { return FBlendCenter; }
    void SetBlendCenter(bool Value) { FBlendCenter = Value; }
    bool BlendReverse() const { return FBlendReverse; }
    void SetBlendReverse(bool Value) { FBlendReverse = Value; }
    // SizeMin differs from SizeMax, so placed stars may shrink; set at the
    // start of every scattering.
    bool SizeRandom() const { return FSizeRandom; }

    // The outline pen exists from CreatePen (when the line is used) to
    // FreePen.
    void CreatePen();
    void FreePen();
    TGPExtPen* LinePen() const { return FLinePen.get(); }

    void Write(TWriter& Writer) const;

private:
    friend class TPatternXmasStar;

    int32_t FSpitzenMin = 0;
    int32_t FSpitzenMax = 0;
    float FSizeMin = 0;
    float FSizeMax = 0;
    float FAngleMin = 0;
    float FAngleMax = 0;
    float FSharpMin = 0;
    float FSharpMax = 0;
    float FAbrundung = 0;
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TGPExtPen> FLinePen;
    std::unique_ptr<TPatternFill> FFill;
    bool FBlendCenter = false;
    bool FBlendReverse = false;
    bool FSizeRandom = false;
};

// One star: its kind, place, values and outline.
class TPatternXmasStarInfo : public TObject {
public:
    explicit TPatternXmasStarInfo(TPatternWeihSternTyp Typ);
    TPatternXmasStarInfo(const TPatternXmasStarInfo& Source);
    TPatternXmasStarInfo& operator=(const TPatternXmasStarInfo&) = delete;
    ~TPatternXmasStarInfo() override;

    TPatternWeihSternTyp SternTyp() const { return FSternTyp; }
    const TGPPointF& Center() const { return FCenter; }
    void SetCenter(const TGPPointF& Value) { FCenter = Value; }
    float PosX() const { return FCenter.X; }
    void SetPosX(float Value) { FCenter.X = Value; }
    float PosY() const { return FCenter.Y; }
    void SetPosY(float Value) { FCenter.Y = Value; }
    // The diameter.
    float Groesse() const { return FGroesse; }
    void SetGroesse(float Value) { FGroesse = Value; }
    float Radius() const { return FGroesse / 2; }
    void SetRadius(float Value) { FGroesse = 2 * Value; }
    int32_t Spitzen() const { return FSpitzen; }
    void SetSpitzen(int32_t Value) { FSpitzen = Value; }
    // Counter-clockwise turn in degrees; 0 puts the first point on top.
    float Drehung() const { return FDrehung; }
    void SetDrehung(float Value) { FDrehung = Value; }
    float Schaerfe() const { return FSchaerfe; }
    void SetSchaerfe(float Value) { FSchaerfe = Value; }
    float Abrundung() const { return FAbrundung; }
    void SetAbrundung(float Value) { FAbrundung = Value; }
    const TGPGraphicsPath& Path() const { return *FPath; }

    // Appends the outline of the star's kind, its diameter scaled by Scale;
    // nothing for points outside 1..MaxXmasStarPoints or no diameter.
    void GetPath(TGPGraphicsPath& Path, float Scale) const;
    void UpdatePath();
    // Shrinks the star until it keeps its distance to every star of
    // ErrorStars; false (keeping the shrinking so far) when one of them
    // does not overlap or would need it smaller than MinSize.
    bool ShrinkIsOK(const std::vector<const TPatternXmasStarInfo*>& ErrorStars, float MinSize);

private:
    TPatternWeihSternTyp FSternTyp;
    TGPPointF FCenter{0, 0};
    float FGroesse = 0;
    int32_t FSpitzen = 0;
    float FDrehung = 0;
    float FSchaerfe = 0;
    float FAbrundung = 0;
    std::unique_ptr<TGPGraphicsPath> FPath;
};

class TPatternXmasStar : public TPatternRepeat {
public:
    TPatternXmasStar();
    explicit TPatternXmasStar(TReader& Reader);
    // A copy of a Christmas-stars pattern keeps its scattered stars.
    explicit TPatternXmasStar(const TPatternBasic& Source);
    ~TPatternXmasStar() override;

    TPatternXmasStarTypeInfo& TypeInfo(TPatternWeihSternTyp Typ) const { return *FStarTypeInfo[Typ]; }
    TPatternXmasStarTypeInfo& Weih() const { return TypeInfo(pwtWeihnachts); }
    TPatternXmasStarTypeInfo& Abgr() const { return TypeInfo(pwtAbgerundet); }
    TPatternXmasStarTypeInfo& Konk() const { return TypeInfo(pwtKonkav); }
    // Grid mode (one kind repeated) or scatter mode.
    bool DoRepeat() const { return FDoRepeat; }
    void SetDoRepeat(bool Value) { FDoRepeat = Value; }
    // The kind of grid mode.
    TPatternWeihSternTyp SternTyp() const { return FSternTyp; }
    void SetSternTyp(TPatternWeihSternTyp Value) { FSternTyp = Value; }
    int32_t AnzahlSterne() const { return FAnzahlSterne; }
    void SetAnzahlSterne(int32_t Value) { FAnzahlSterne = Value; }
    const TPatternWeihSternTypen& SternArten() const { return FSternArten; }
    // The kinds to scatter, in the fixed order Christmas, rounded, concave.
    void SetSternArten(bool Abgr, bool Konk, bool Weih);
    TBlendFillType VerteilMuster() const { return FVerteilMuster; }
    void SetVerteilMuster(TBlendFillType Value) { FVerteilMuster = Value; }
    bool VerteilInverse() const { return FVerteilInverse; }
    void SetVerteilInverse(bool Value) { FVerteilInverse = Value; }
    // Scattered stars stay inside the rectangle where it allows.
    bool Vollstaendig() const { return FVollstaendig; }
    void SetVollstaendig(bool Value) { FVollstaendig = Value; }

    // The scattered stars in the order they were placed.
    int RandomStarCount() const { return int(FRandomStars.size()); }
    const TPatternXmasStarInfo& RandomStar(int Index) const { return *FRandomStars.at(size_t(Index)); }
    // Drops the scattered stars; the next drawing scatters new ones.
    void Verteilen();

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path) override;
    void DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

private:
    // Scatters new stars for R unless the kept ones belong to it.
    void PlaceStarsWhenNeeded(const TGPRectF& R);
    void PlaceStars(const TGPRectF& R);
    void PlaceStar(TPatternWeihSternTyp Typ, const TGPRectF& R, const QImage& Map, int32_t Width, int32_t Height);
    void KeepInside(TPatternXmasStarInfo& Star, const TPatternXmasStarTypeInfo& Settings, const TGPRectF& R) const;
    void PaintStar(TMyGraphics& Graphics, const TPatternXmasStarTypeInfo& Settings, const TGPGraphicsPath& Path,
                   const TGPPointF& Center, float Groesse) const;
    // The grid's star worked out at Center (an outline union for Christmas
    // stars).
    void AddStarPath(const TGPPointF& Center, TGPGraphicsPath& Path) const;

    // While a grid is drawn, its star about the origin, moved to every
    // centre instead of being worked out again; it belongs to the drawing,
    // so that a copy drawn by the zoom thread shares nothing with it.
    class TGridStar {
    public:
        explicit TGridStar(TPatternXmasStar& Pattern);
        ~TGridStar();
        TGridStar(const TGridStar&) = delete;
        TGridStar& operator=(const TGridStar&) = delete;

    private:
        TPatternXmasStar& FPattern;
    };

    std::array<std::unique_ptr<TPatternXmasStarTypeInfo>, PatternWeihSternTypCount> FStarTypeInfo;
    bool FDoRepeat = true;
    TPatternWeihSternTyp FSternTyp = pwtWeihnachts;
    int32_t FAnzahlSterne = 20;
    TPatternWeihSternTypen FSternArten{pwtWeihnachts, pwtAbgerundet, pwtKonkav};
    TBlendFillType FVerteilMuster = bfColor1;
    bool FVerteilInverse = false;
    bool FVollstaendig = true;
    float FOuterSize = 0;
    std::vector<std::unique_ptr<TPatternXmasStarInfo>> FRandomStars;
    TGPRectF FOldOutRect{0, 0, 0, 0};
    std::unique_ptr<TGPGraphicsPath> FGridStar;
};
