#pragma once

// The composite fill of everything that has an area: a background fill,
// over it a decorative pattern (with its own element fills or with the
// pattern-foreground fill), over that a structure overlay, and a master
// switch that turns it all off without losing the settings. The three
// sub-objects are never null: EmptyFill, EmptyPattern and the default
// structure stand for nothing and are shared, never freed.

#include "decoration/fill_kinds.h"
#include "decoration/line_alignment.h"
#include "decoration/pattern_basic.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QRect;
class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TStruktur;
class TWriter;

// Where DoFill sits in the fill's record: not at all (its owner keeps it),
// first or last.
enum TFillReadType : uint8_t { frtNone, frtReadFirst, frtReadLast };

class TFillInfo : public TObject {
public:
    TFillInfo(bool Fill, TFillReadType ReadType);
    // The current record.
    TFillInfo(TReader& Reader, TFillReadType ReadType);
    explicit TFillInfo(const TFillInfo& Source);
    TFillInfo(const TFillPicture& Bild, bool Fill, TFillReadType ReadType);
    TFillInfo(const TColorInfo& ColorInfo, bool Fill, TFillReadType ReadType);
    TFillInfo(const QString& MusterName, bool Fill, TFillReadType ReadType);
    TFillInfo(const THatchInfo& HatchInfo, bool Fill, TFillReadType ReadType);
    // A solid ARGB colour.
    TFillInfo(ARGB Color, bool Fill, TFillReadType ReadType);
    TFillInfo(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool Fill, TFillReadType ReadType);
    TFillInfo(HatchStyle Style, ARGB ForeColor, ARGB BackColor, bool Fill, TFillReadType ReadType);
    TFillInfo& operator=(const TFillInfo&) = delete;

    TFillBasic* FillBG() const { return FFillBG.get(); }
    TFillBasic* FillPF() const { return FFillPF.get(); }
    TPatternBasic* Pattern() const { return FPattern.get(); }
    TStruktur* Structure() const { return FStructure; }
    bool DrawStructure() const { return FDrawStructure; }
    bool DoFill() const { return FDoFill; }
    TFillReadType DoFillRead() const { return FDoFillRead; }

    // The fill takes Value over; null means EmptyFill.
    void SetFillBG(TFillPtr Value);
    void SetFillPF(TFillPtr Value);
    // The fill keeps its own copy of Value (the caller keeps Value); null
    // means EmptyPattern.
    void SetPattern(const TPatternBasic* Value);
    // Null means the default structure.
    void SetStructure(TStruktur* Value);
    void SetDrawStructure(bool Value) { FDrawStructure = Value; }
    void SetDoFill(bool Value) { FDoFill = Value; }

    // The fill takes NewFill over.
    void ChangeBGTo(TFillPtr NewFill);
    // Copies NewFill into the background fill when that is of the same
    // kind, otherwise installs a copy of NewFill; the caller keeps NewFill.
    void ChangeBGTo(const TFillImage& NewFill);
    void ChangeBGTo(const TFillBlending& NewFill);
    void ChangeBGTo(const TFillTexture& NewFill);
    void ChangeBGTo(const TFillHatch& NewFill);
    void ChangeBGTo(TBlendFillType FillType, ARGB Color1, ARGB Color2);
    void ChangeBGToImage(const QString& Filename);
    void ChangePFTo(TFillPtr NewFill);
    void ChangePFTo(const TFillImage& NewFill);
    void ChangePFTo(const TFillBlending& NewFill);
    void ChangePFTo(const TFillTexture& NewFill);
    void ChangePFTo(const TFillHatch& NewFill);
    void SetBGColor(ARGB Color);
    void SetPFColor(ARGB Color);
    void Reset(bool Fill);
    void Reset(ARGB Color, bool Fill);
    void Reset(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool Fill);
    void Reset(HatchStyle Style, ARGB ForeColor, ARGB BackColor, bool Fill);

    std::unique_ptr<TFillInfo> Clone() const;
    // A null Source resets the fill to nothing, not filling, DoFill first.
    void Copy(const TFillInfo* Source);
    // Nothing in any layer; DoFill is not looked at.
    bool NoFilling() const;
    bool CanPatternFill() const;
    void RemoveImagePathInfos();
    // Marks the structure as used when it is painted.
    void UpdateUsedStruktur();

    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen);
    void FillPath(TMyGraphics& Graphics, const TGPRectF& FillRect, const TGPGraphicsPath& Path);
    // Within Path, widened under an inner border line and narrowed by an
    // outer one of LineWidth.
    void FillPath(TMyGraphics& Graphics, const TGPRectF& FillRect, const TGPGraphicsPath& Path, float LineWidth,
                  TLineAlignment LineAlignment);
    // The preview of property pages: ClientRect of a paint box's canvas.
    void FillPaintBox(QPainter& Canvas, const QRect& ClientRect);
    // The preview of a fill that may be missing.
    static void FillPaintBox(TFillInfo* Fill, QPainter& Canvas, const QRect& ClientRect);

    // The current record (layout version 13 on).
    void Read(TReader& Reader);
    void Read(TReader& Reader, TFillReadType DoFillRead);
    // The record of layout versions 3 to 12.
    void ReadV12(TReader& Reader);
    void ReadV12(TReader& Reader, TFillReadType DoFillRead);
    // The colour record of layout versions below 3.
    void ReadV2(TReader& Reader);
    // The old record without picture and without DoFill.
    void ReadOhneBild(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    TFillPtr FFillBG;
    TFillPtr FFillPF;
    TPatternPtr FPattern;
    bool FDrawStructure = false;
    TStruktur* FStructure;
    bool FDoFill;
    TFillReadType FDoFillRead;
};

// The default structure: its brush paints nothing.
TStruktur* DefaultStructure();
