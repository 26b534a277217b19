#pragma once

// The single-layer fills of composite fills, border lines, pattern masks and
// tiles: a picture, a two-colour gradient, a tiled texture, a GDI+ hatch,
// and the line fill that keeps a gradient, a texture and a hatch side by
// side. Each paints a rectangle in layout units and keeps its own record in
// layout streams. EmptyFill, one shared fill of kind ftNone, stands for no
// fill: holders keep it instead of nothing and never free it (TFillPtr).

#include "decoration/fill_picture.h"
#include "drawing/band_fills.h"
#include "drawing/blend_info.h"
#include "drawing/gp_hatch_info.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>

class TGPGraphicsPath;
class TGPTexture;
class TMyGraphics;
class TReader;
class TWriter;

enum TFillType : uint8_t { ftNone, ftImage, ftBlending, ftTexture, ftHatched };

class TFillBasic;

// The shared fill that stands for no fill; made by InitFillTypes.
extern TFillBasic* EmptyFill;

// Frees a fill unless it is EmptyFill.
struct TFillDeleter {
    void operator()(TFillBasic* Fill) const;
};
using TFillPtr = std::unique_ptr<TFillBasic, TFillDeleter>;

class TFillBasic : public TObject {
public:
    explicit TFillBasic(TFillType FillBGType);
    TFillBasic(const TFillBasic&) = delete;
    TFillBasic& operator=(const TFillBasic&) = delete;

    TFillType FillType() const { return FFillType; }

    // A fill-kind record: the Integer kind, then the kind's data. Kind 0
    // and unknown kinds give EmptyFill and nothing more is read.
    static TFillPtr Load(TReader& Reader);

    // The kind's data after its kind number.
    virtual void ReadData(TReader& Reader);
    // A new fill of the same kind and values; EmptyFill itself for the
    // base kind.
    virtual TFillPtr Clone() const;
    // Takes Source's values when Source is of the same kind.
    virtual void Copy(const TFillBasic& Source);
    // Paints FillRect (world units); Streifen is accepted by every kind
    // and changes nothing.
    virtual void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen);
    // One colour only, so that a plain pen can draw it.
    virtual bool SolidFill() const;
    virtual void RemoveImagePathInfos();
    virtual void Write(TWriter& Writer) const;

    // Fills FillRect within Path; the graphics' state is kept.
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, const TGPGraphicsPath& Path);

protected:
    TFillType FFillType;
};

class TFillImage : public TFillBasic {
public:
    // An empty picture.
    TFillImage();
    explicit TFillImage(TReader& Reader);
    explicit TFillImage(const TFillPicture& Bild);
    // A copy of Source's picture when Source is a picture fill.
    explicit TFillImage(const TFillBasic& Source);
    TFillImage(const TFillImage& Source) : TFillImage(static_cast<const TFillBasic&>(Source)) {}
    TFillImage& operator=(const TFillImage&) = delete;
    // The picture file, loaded through the picture store.
    explicit TFillImage(const QString& Filename);

    TFillPicture& Bild() const { return *FBild; }
    void LoadFromFile(const QString& Filename);

    void ReadData(TReader& Reader) override;
    TFillPtr Clone() const override;
    void Copy(const TFillBasic& Source) override;
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen) override;
    using TFillBasic::Fill;
    void RemoveImagePathInfos() override;
    void Write(TWriter& Writer) const override;

private:
    std::unique_ptr<TFillPicture> FBild;
};

class TFillBlending : public TFillBasic {
public:
    // Vertical, from opaque blue to opaque cyan.
    TFillBlending();
    explicit TFillBlending(TReader& Reader);
    explicit TFillBlending(const TColorInfo& ColorInfo);
    TFillBlending(TBlendFillType FillType, ARGB Color1, ARGB Color2);
    // Solid in Color.
    explicit TFillBlending(ARGB Color);
    explicit TFillBlending(const TFillBasic& Source);
    TFillBlending(const TFillBlending& Source) : TFillBlending(static_cast<const TFillBasic&>(Source)) {}
    TFillBlending& operator=(const TFillBlending&) = delete;

    TBlendInfo& BlendInfo() { return FBlendInfo; }
    const TBlendInfo& BlendInfo() const { return FBlendInfo; }
    void SetBlendInfo(const TBlendInfo& Value) { FBlendInfo.Copy(Value); }
    void SetSolidColor(ARGB Color);
    // The colour records of old layout versions: the first form, resp. the
    // three-Integer form below version 10 and the five-Integer one from it.
    void ReadV2(TReader& Reader);
    void ReadV12(TReader& Reader);

    void ReadData(TReader& Reader) override;
    TFillPtr Clone() const override;
    void Copy(const TFillBasic& Source) override;
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen) override;
    using TFillBasic::Fill;
    bool SolidFill() const override;
    void Write(TWriter& Writer) const override;

private:
    TBlendInfo FBlendInfo;
};

class TFillTexture : public TFillBasic {
public:
    // The library's no-texture entry.
    TFillTexture();
    explicit TFillTexture(TReader& Reader);
    // The library's texture of that name; the no-texture entry without one.
    explicit TFillTexture(const QString& MusterName);
    explicit TFillTexture(const TFillBasic& Source);
    TFillTexture(const TFillTexture& Source) : TFillTexture(static_cast<const TFillBasic&>(Source)) {}
    TFillTexture& operator=(const TFillTexture&) = delete;

    TGPTexture* Texture() const { return FTexture; }
    void SetTexture(TGPTexture* Value);
    QString MusterName() const;
    void SetMusterName(const QString& Value);

    void ReadData(TReader& Reader) override;
    TFillPtr Clone() const override;
    void Copy(const TFillBasic& Source) override;
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen) override;
    using TFillBasic::Fill;
    void Write(TWriter& Writer) const override;

private:
    TGPTexture* FTexture;
};

class TFillHatch : public TFillBasic {
public:
    // Backward diagonal, olive on khaki.
    TFillHatch();
    explicit TFillHatch(TReader& Reader);
    explicit TFillHatch(const THatchInfo& HatchInfo);
    explicit TFillHatch(const TFillBasic& Source);
    TFillHatch(const TFillHatch& Source) : TFillHatch(static_cast<const TFillBasic&>(Source)) {}
    TFillHatch& operator=(const TFillHatch&) = delete;
    TFillHatch(HatchStyle Style, ARGB ForeColor, ARGB BackColor);

    TGPHatchInfo& HatchInfo() { return FHatchInfo; }
    const TGPHatchInfo& HatchInfo() const { return FHatchInfo; }
    void SetHatchInfo(const TGPHatchInfo& Value) { FHatchInfo.Copy(Value); }

    void ReadData(TReader& Reader) override;
    TFillPtr Clone() const override;
    void Copy(const TFillBasic& Source) override;
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen) override;
    using TFillBasic::Fill;
    void Write(TWriter& Writer) const override;

private:
    TGPHatchInfo FHatchInfo;
};

// The fill of border lines and their gaps: a gradient, a texture and a
// hatch, of which FillType picks the one that paints.
class TFillLine : public TFillBasic {
public:
    // Vertical from cyan to blue, filling.
    TFillLine();
    TFillLine(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool DoFill);
    // The line-fill record.
    explicit TFillLine(TReader& Reader);
    explicit TFillLine(const TFillLine& Source);
    TFillLine& operator=(const TFillLine&) = delete;

    void SetFillType(TFillType Value) { FFillType = Value; }
    bool DoFill() const { return FDoFill; }
    void SetDoFill(bool Value) { FDoFill = Value; }
    TFillBlending& FillBlending() const { return *FFillBlending; }
    TFillTexture& FillTexture() const { return *FFillTexture; }
    TFillHatch& FillHatch() const { return *FFillHatch; }

    void ReadData(TReader& Reader) override;
    TFillPtr Clone() const override;
    void Copy(const TFillBasic& Source) override;
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen) override;
    using TFillBasic::Fill;
    bool SolidFill() const override;
    void Write(TWriter& Writer) const override;

private:
    bool FDoFill = true;
    std::unique_ptr<TFillBlending> FFillBlending;
    std::unique_ptr<TFillTexture> FFillTexture;
    std::unique_ptr<TFillHatch> FFillHatch;
};

// The fill-kind numbers of layout versions 3 to 12.
TFillType ConvertOldFillType(int32_t Old);

// A new fill of kind T, held as holders hold fills.
template <class T, class... Args>
TFillPtr MakeFill(Args&&... args)
{
    return TFillPtr(std::make_unique<T>(std::forward<Args>(args)...).release());
}

// Start-up and shut-down of EmptyFill.
void InitFillTypes();
void DoneFillTypes();
