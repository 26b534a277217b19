#pragma once

// The passepartout (mat) object: an outer form, a cut-out inner form placed
// inside it by a size rule, a fill of the mat between the two, optional
// border lines round either form, and a fill and picture in the cut-out.
// Both forms come from the passepartout forms catalogue. Painting also runs
// on the zoom thread, so painting and destruction hold the object's lock.

#include "document/feld_basis.h"
#include "drawing/shape_params.h"

#include <memory>
#include <mutex>

class TFillInfo;
class TGPGraphicsPath;
class TImageInfos;
class TLineStyle;
class TPassepartoutInfo;

enum TPPFormSizeType : uint8_t { fstRelativ, fstRelAbstand, fstAbsAbstand };
constexpr int32_t PPFormSizeTypeCount = fstAbsAbstand + 1;

// What follows the picture's aspect ratio: nothing, the outer form, the
// inner form, only the picture's own rectangle.
enum TPPImageAspectRatio : uint8_t { iarKeine, iarÄußere, iarInnere, iarImage };
constexpr int32_t PPImageAspectRatioCount = iarImage + 1;

// The rule that places a rectangle inside another.
class TPPFormSize : public TObject {
public:
    TPPFormSize() = default;
    TPPFormSize(const TPPFormSize& Source) : TObject() { Assign(Source); }
    TPPFormSize& operator=(const TPPFormSize&) = delete;

    void Assign(const TPPFormSize& Source);
    TGPRectF GetInnerRect(const TGPRectF& OuterRect) const;
    // Integer SizeType, then nine Floats.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TPPFormSizeType SizeType = fstRelativ;
    float Relative = 0.9f;
    float RelMarginLeft = 0.1f;
    float RelMarginTop = 0.1f;
    float RelMarginRight = 0.1f;
    float RelMarginBottom = 0.1f;
    float AbsMarginLeft = 50;
    float AbsMarginTop = 50;
    float AbsMarginRight = 50;
    float AbsMarginBottom = 50;
};

class TFeldPassepartout : public TFeldBasis {
public:
    TFeldPassepartout(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // Waits for a painting that is running on another thread.
    ~TFeldPassepartout() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    void PaintSchatten(TMyGraphics& Graphics) override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    void DrawFocusRect(bool Scaling) override;
    bool HasFilling() const override;
    void NewFilling(const QString& Filename) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void ResetPaths() override;
    void UpdateUsedResources() override;

    void CopyFrom(const TFeldPassepartout& Source);
    // The passepartout in R, under the lock.
    void PaintPassepartout(TMyGraphics& Graphics, const TGPRectF& R);
    // The picture's cached output is void; the object dialog calls it after
    // the picture changed.
    void InvalidateBild();

    TPassepartoutInfo& OuterForm() const { return *FOuterForm; }
    TPassepartoutInfo& InnerForm() const { return *FInnerForm; }
    TPPFormSize& InnerSize() const { return *FInnerSize; }
    TFillInfo& FrameFill() const { return *FFrameFill; }
    TLineStyle& OuterLine() const { return *FOuterLine; }
    TLineStyle& InnerLine() const { return *FInnerLine; }
    bool FrameRaised() const { return FFrameRaised; }
    void SetFrameRaised(bool Value) { FFrameRaised = Value; }
    float RaisedWidth() const { return FRaisedWidth; }
    void SetRaisedWidth(float Value) { FRaisedWidth = Value; }
    TFillInfo& InnerFill() const { return *FInnerFill; }
    TImageInfos& InnerBild() const { return *FInnerBild; }
    bool ZeigeBild() const { return FZeigeBild; }
    void SetZeigeBild(bool Value) { FZeigeBild = Value; }
    TPPImageAspectRatio BildAspect() const { return FBildAspect; }
    void SetBildAspect(TPPImageAspectRatio Value) { FBildAspect = Value; }
    THAlignment BildHAusr() const { return FBildHAusr; }
    void SetBildHAusr(THAlignment Value) { FBildHAusr = Value; }
    TVAlignment BildVAusr() const { return FBildVAusr; }
    void SetBildVAusr(TVAlignment Value) { FBildVAusr = Value; }
    TPPFormSize& BildSize() const { return *FBildSize; }

    // The state of the last paint.
    const TGPRectF& OuterRect() const { return FOuterRect; }
    const TGPRectF& InnerRect() const { return FInnerRect; }
    const TGPGraphicsPath& FramePath() const { return *FFramePath; }
    // The monitor held for a whole painting and for the destruction.
    std::mutex& Lock() { return FLock; }

private:
    TFeldPassepartout(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void CreateSubObjects();
    TGPRectF CalcOuterRect(const TGPRectF& R) const;
    TGPRectF CalcInnerRect(const TGPRectF& Outer) const;

    std::mutex FLock;
    std::unique_ptr<TPassepartoutInfo> FOuterForm;
    std::unique_ptr<TPassepartoutInfo> FInnerForm;
    std::unique_ptr<TPPFormSize> FInnerSize;
    std::unique_ptr<TFillInfo> FFrameFill;
    std::unique_ptr<TLineStyle> FOuterLine;
    std::unique_ptr<TLineStyle> FInnerLine;
    bool FFrameRaised = false;
    float FRaisedWidth = 5;
    std::unique_ptr<TFillInfo> FInnerFill;
    std::unique_ptr<TImageInfos> FInnerBild;
    bool FZeigeBild = false;
    TPPImageAspectRatio FBildAspect = iarKeine;
    THAlignment FBildHAusr = halCenter;
    TVAlignment FBildVAusr = valCenter;
    std::unique_ptr<TPPFormSize> FBildSize;
    TGPRectF FOuterRect;
    TGPRectF FInnerRect;
    // The forms' cached paths of the last paint; null once they are void.
    const TGPGraphicsPath* FOuterPath = nullptr;
    const TGPGraphicsPath* FInnerPath = nullptr;
    std::unique_ptr<TGPGraphicsPath> FFramePath;
};
