#pragma once

// The base of the decorative patterns, the middle layer of composite
// fills: the kind number and stream header, the factory that reads any
// pattern, the deep copy, the shared EmptyPattern that stands for no
// pattern (holders keep it and never free it, TPatternPtr), and
// TPatternRepeat, the base of the kinds that repeat one motif over a grid.
// Each kind registers its reading and copying constructors with
// RegisterPatternKind; a kind number without one reads as EmptyPattern.

#include "decoration/fill_kinds.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>
#include <functional>
#include <memory>

class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;

enum TPatternType : uint8_t {
    ptNone,
    ptFlower,
    ptStar,
    ptCircles,
    ptRays,
    ptStripes,
    ptThreads,
    ptTiles,
    ptVichy,
    ptTartan,
    ptKonfetti,
    ptQuadrate,
    ptShapes,
    ptRauten,
    ptXmasStar,
    ptTexturen
};
constexpr int PatternTypeCount = ptTexturen + 1;

class TPatternBasic;

// The shared pattern that stands for no pattern; made by InitEmptyPattern.
extern TPatternBasic* EmptyPattern;

// Frees a pattern unless it is EmptyPattern.
struct TPatternDeleter {
    void operator()(TPatternBasic* Pattern) const;
};
using TPatternPtr = std::unique_ptr<TPatternBasic, TPatternDeleter>;

class TPatternBasic : public TObject {
public:
    TPatternBasic(TPatternType PatternType, bool CanFill);
    TPatternBasic(const TPatternBasic&) = delete;
    TPatternBasic& operator=(const TPatternBasic&) = delete;

    TPatternType PatternType() const { return FPatternType; }
    bool CanPatternFill() const { return FCanPatternFill; }

    // The factory: the kind number (its low 8 bits), then the kind's
    // record; EmptyPattern for kind 0 and for kinds without a reader,
    // reading nothing more.
    static TPatternPtr Load(TReader& Reader);
    // A deep copy by the kind's copying constructor; EmptyPattern itself
    // for a kind without one.
    TPatternPtr Clone() const;

    virtual void Assign(const TPatternBasic& Source);
    // The header's CanPatternFill and the kind's scalar fields.
    virtual void Read(TReader& Reader);
    // Normal painting of OutRect (world units); the caller has clipped to
    // it.
    virtual void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect);
    // Mask mode: the pattern's shape filled with FillBasic.
    virtual void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic);
    // The header: the kind number, and CanPatternFill unless the kind is 0.
    virtual void Write(TWriter& Writer) const;

protected:
    TPatternType FPatternType;
    bool FCanPatternFill;
};

using TPatternReader = std::function<TPatternPtr(TReader&)>;
using TPatternCopier = std::function<TPatternPtr(const TPatternBasic&)>;

// Makes kind Kind known to Load and Clone (kinds 1 to 15).
void RegisterPatternKind(TPatternType Kind, TPatternReader Reader, TPatternCopier Copier);
void UnregisterPatternKind(TPatternType Kind);

// A new pattern of kind T, held as holders hold patterns.
template <class T, class... Args>
TPatternPtr MakePattern(Args&&... args)
{
    return TPatternPtr(std::make_unique<T>(std::forward<Args>(args)...).release());
}

// One motif repeated over a grid; the kinds give the motif.
class TPatternRepeat : public TPatternBasic {
public:
    float OffsetX() const { return FOffsetX; }
    void SetOffsetX(float Value) { FOffsetX = Value; }
    float OffsetY() const { return FOffsetY; }
    void SetOffsetY(float Value) { FOffsetY = Value; }
    float DeltaX() const { return FDeltaX; }
    void SetDeltaX(float Value) { FDeltaX = Value; }
    float DeltaY() const { return FDeltaY; }
    void SetDeltaY(float Value) { FDeltaY = Value; }
    bool Stagger() const { return FStagger; }
    void SetStagger(bool Value) { FStagger = Value; }

    void Assign(const TPatternBasic& Source) override;
    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

    // Appends the outline of one element centred at Center.
    virtual void AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path);
    // Paints one element centred at Center; Path is scratch.
    virtual void DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center);
    // Width and height are the element's size.
    virtual TGPRectF ElementBounds() const;

    // The element centres covering OutRect, row by row, left to right.
    // None when a step is 0 or negative.
    void ForEachCenter(const TGPRectF& OutRect, const std::function<void(const TGPPointF&)>& Visit) const;

protected:
    using TPatternBasic::TPatternBasic;

    // Lays what Paint paints about the world origin, all of it within
    // Bounds, at every centre covering OutRect, from pictures of it
    // (TMotifStamp): for a motif that looks the same at every centre.
    void StampAtCenters(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPRectF& Bounds,
                        const std::function<void(TMyGraphics&)>& Paint) const;

    float FOffsetX = 0;
    float FOffsetY = 0;
    float FDeltaX = 0;
    float FDeltaY = 0;
    bool FStagger = false;
};

// Start-up and shut-down of EmptyPattern.
void InitEmptyPattern();
void DoneEmptyPattern();
