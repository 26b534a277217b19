#pragma once

// The parts an outline is made of: a straight line, an arc with one control
// point, a cubic Bezier and a cardinal curve through a point list. Points lie
// in the coordinates of the owning outline (normally the unit square); they
// are computed in double precision and stored as Singles.

#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"
#include "shapes/shape_forms.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TGPExtPolygon;
class TMyGraphics;
class TReader;
class TWriter;
class TStringList;

enum TGPPolyPartType : uint8_t { pptLine = 0, pptBezier3 = 1, pptBezier4 = 2, pptCurve = 3 };

// A set of part kinds.
class TGPPolyPartTypes {
public:
    TGPPolyPartTypes() = default;
    TGPPolyPartTypes(std::initializer_list<TGPPolyPartType> types)
    {
        for (const TGPPolyPartType t : types)
            FBits |= uint8_t(1u << t);
    }
    bool Contains(TGPPolyPartType t) const { return (FBits >> t) & 1u; }

private:
    uint8_t FBits = 0;
};

// The outline engine's pens. HitTestPen decides the outline hit tests; the
// others are the editor's. Created by InitOutlinePens before anything of
// the shape engine runs and freed by DoneOutlinePens.
extern TGPPen* HitTestPen;
extern TGPPen* HandlePen;
extern TGPPen* RubberBandPen;
extern TGPPen* GuideLinePen;
void InitOutlinePens();
void DoneOutlinePens();

class TGPPolyBasisPart : public TObject {
public:
    TGPPolyBasisPart(const TGPPolyBasisPart&) = delete;
    TGPPolyBasisPart& operator=(const TGPPolyBasisPart&) = delete;
    ~TGPPolyBasisPart() override;

    TGPPolyPartType PartType() const { return FType; }
    TGPExtPolygon* Parent() const { return FParent; }
    const TGPPointF& Ps() const { return FPs; }
    void SetPs(const TGPPointF& Value);
    const TGPPointF& Pe() const { return FPe; }
    void SetPe(const TGPPointF& Value);
    // This part alone, in part coordinates.
    const TGPGraphicsPath& Path() const { return *FPath; }

    // p := (p - (X, Y)) / (Width, Height). A zero Width or Height does not
    // divide: that axis is only shifted.
    virtual void NormalizeTo(float X, float Y, float Width, float Height);
    // Appends the part to the figure in progress, mapped by (x * Width, y * Height).
    virtual void AddPath(TGPGraphicsPath& Path, int Width, int Height) const = 0;
    // Appends the part mapped from the unit square into OutRect.
    virtual void AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const = 0;
    // One line of builder source that recreates the part.
    virtual void GetProgText(TStringList& Text, const QString& Parent) const = 0;
    // Editor drawing. Handle sizes are divided by Scale so that they keep
    // their size on screen. The previews draw the part as it would be after
    // the drag, leaving the part itself unchanged; the outline sets the
    // widths of RubberBandPen and GuideLinePen first.
    virtual void DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const;
    virtual void DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const = 0;
    virtual void DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const = 0;
    virtual void DrawMoveCtrlPoint(TMyGraphics& Graphics, int CtrlPtIdx, const TGPPointF& NewPos,
                                   float Scale) const;
    // The control point within 4 units of (X, Y); -1 when none.
    virtual int HitCtrlPtIndex(float X, float Y) const;
    // The curve segment under (X, Y); -1 when none.
    virtual int HitCurvePartIndex(float X, float Y) const;
    // p := (p - Offset) * Scale + Move + Offset.
    virtual void MoveAndSize(float OffsetX, float OffsetY, float MoveX, float MoveY, float ScaleX,
                             float ScaleY);
    virtual void MoveCtrlPointTo(int CtrlPtIdx, const TGPPointF& NewPos);
    virtual void MoveSPointTo(const TGPPointF& NewPos);
    virtual void MoveEPointTo(const TGPPointF& NewPos);
    // Degrees, turning from +X towards +Y (clockwise on screen).
    void Rotate(float Angle, float Cx, float Cy);
    virtual void SpiegelnHorz(const TGPRectF& Bounds);
    virtual void SpiegelnVert(const TGPRectF& Bounds);
    // The record after the kind tag.
    virtual void Read(TReader& Reader);
    // The whole record, kind tag first.
    virtual void Write(TWriter& Writer) const;

    // Ps (Pe) onto the circle of radius 0.5 * RelFromCenter about (0.5, 0.5),
    // keeping its direction; a point at the centre stays there.
    void ChangePS(float RelFromCenter);
    void ChangePE(float RelFromCenter);
    void ChangePsAndPe(const TGPPointF& NewPs, const TGPPointF& NewPe);

    bool IsHit(float X, float Y) const;
    bool PsIsHit(float X, float Y) const;
    bool PsOrPeIsHit(float X, float Y) const;
    void AddToBounds(float& MinX, float& MaxX, float& MinY, float& MaxY) const;

protected:
    TGPPolyBasisPart(TGPPolyPartType PartType, TGPExtPolygon* Parent);

    void RotateSinCos(float Cx, float Cy, double Sin, double Cos);
    virtual void BuildPath() = 0;
    // Applies f to every control point (not Ps and Pe).
    virtual void MapControlPoints(const std::function<void(TGPPointF&)>& f);
    // Applies f to Ps, Pe and every control point.
    void MapAllPoints(const std::function<void(TGPPointF&)>& f);
    void CopyBase(const TGPPolyBasisPart& Source);

    TGPPolyPartType FType;
    TGPExtPolygon* FParent;
    TGPPointF FPs;
    TGPPointF FPe;
    std::unique_ptr<TGPGraphicsPath> FPath;
};

class TGPPolyLinePart : public TGPPolyBasisPart {
public:
    TGPPolyLinePart(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent);
    explicit TGPPolyLinePart(const TGPPolyBasisPart& From);
    TGPPolyLinePart(TReader& Reader, TGPExtPolygon* Parent);
    // A copy; a null Parent keeps Source's.
    TGPPolyLinePart(const TGPPolyLinePart& Source, TGPExtPolygon* Parent);

    void Copy(const TGPPolyLinePart& Source);

    void AddPath(TGPGraphicsPath& Path, int Width, int Height) const override;
    void AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const override;
    void GetProgText(TStringList& Text, const QString& Parent) const override;
    void DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const override;
    void DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const override;

protected:
    void BuildPath() override;
};

class TGPPolyBezier3Part : public TGPPolyBasisPart {
public:
    // SP at the midpoint: the piece starts out straight.
    TGPPolyBezier3Part(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent);
    TGPPolyBezier3Part(const TGPPointF& P1, const TGPPointF& SP, const TGPPointF& P2, TGPExtPolygon* Parent);
    explicit TGPPolyBezier3Part(const TGPPolyBasisPart& From);
    TGPPolyBezier3Part(TReader& Reader, TGPExtPolygon* Parent);
    TGPPolyBezier3Part(const TGPPolyBezier3Part& Source, TGPExtPolygon* Parent);

    const TGPPointF& SP() const { return FSP; }
    void SetSP(const TGPPointF& Value);
    void Copy(const TGPPolyBezier3Part& Source);
    // SP := C + (midpoint of Ps and Pe - C) * RelFromCenter, C = (0.5, 0.5).
    void ChangeSP(float RelFromCenter);

    void AddPath(TGPGraphicsPath& Path, int Width, int Height) const override;
    void AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const override;
    void GetProgText(TStringList& Text, const QString& Parent) const override;
    void DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const override;
    void DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveCtrlPoint(TMyGraphics& Graphics, int CtrlPtIdx, const TGPPointF& NewPos,
                           float Scale) const override;
    int HitCtrlPtIndex(float X, float Y) const override;
    void MoveCtrlPointTo(int CtrlPtIdx, const TGPPointF& NewPos) override;
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

protected:
    void BuildPath() override;
    void MapControlPoints(const std::function<void(TGPPointF&)>& f) override;

private:
    TGPPointF FSP;
};

class TGPPolyBezier4Part : public TGPPolyBasisPart {
public:
    TGPPolyBezier4Part(const TGPPointF& P1, const TGPPointF& S1, const TGPPointF& S2, const TGPPointF& P2,
                       TGPExtPolygon* Parent);
    explicit TGPPolyBezier4Part(const TGPPolyBasisPart& From);
    TGPPolyBezier4Part(TReader& Reader, TGPExtPolygon* Parent);
    TGPPolyBezier4Part(const TGPPolyBezier4Part& Source, TGPExtPolygon* Parent);

    const TGPPointF& SP1() const { return FSP1; }
    void SetSP1(const TGPPointF& Value);
    const TGPPointF& SP2() const { return FSP2; }
    void SetSP2(const TGPPointF& Value);
    void Copy(const TGPPolyBezier4Part& Source);

    void AddPath(TGPGraphicsPath& Path, int Width, int Height) const override;
    void AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const override;
    void GetProgText(TStringList& Text, const QString& Parent) const override;
    void DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const override;
    void DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveCtrlPoint(TMyGraphics& Graphics, int CtrlPtIdx, const TGPPointF& NewPos,
                           float Scale) const override;
    int HitCtrlPtIndex(float X, float Y) const override;
    void MoveCtrlPointTo(int CtrlPtIdx, const TGPPointF& NewPos) override;
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

protected:
    void BuildPath() override;
    void MapControlPoints(const std::function<void(TGPPointF&)>& f) override;

private:
    TGPPointF FSP1;
    TGPPointF FSP2;
};

class TGPPolyCurvePart : public TGPPolyBasisPart {
public:
    TGPPolyCurvePart(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent);
    // Points must not be empty.
    TGPPolyCurvePart(const TPointFDynArray& Points, TGPExtPolygon* Parent);
    // The points of a copy of FromPath flattened with flatness 2.
    TGPPolyCurvePart(const TGPGraphicsPath& FromPath, TGPExtPolygon* Parent);
    explicit TGPPolyCurvePart(const TGPPolyBasisPart& From);
    TGPPolyCurvePart(TReader& Reader, TGPExtPolygon* Parent);
    TGPPolyCurvePart(const TGPPolyCurvePart& Source, TGPExtPolygon* Parent);

    const TPointFDynArray& CtrlPoints() const { return FPoints; }
    void Copy(const TGPPolyCurvePart& Source);
    // Inserts (X, Y) at Index (1 to n - 1); other indexes change nothing.
    void AddPoint(float X, float Y, int Index);
    // Removes the inner point Index (1 to n - 2); other indexes change nothing.
    void DelPoint(int Index);
    // Keeps the points 0 to Index (an inner index); Pe becomes point Index.
    void TruncateAt(int Index);

    void AddPath(TGPGraphicsPath& Path, int Width, int Height) const override;
    void AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const override;
    // Adds no line: the builders' source form has no curve constructor.
    void GetProgText(TStringList& Text, const QString& Parent) const override;
    void DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const override;
    void DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveCtrlPoint(TMyGraphics& Graphics, int CtrlPtIdx, const TGPPointF& NewPos,
                           float Scale) const override;
    int HitCtrlPtIndex(float X, float Y) const override;
    int HitCurvePartIndex(float X, float Y) const override;
    void MoveCtrlPointTo(int CtrlPtIdx, const TGPPointF& NewPos) override;
    void MoveSPointTo(const TGPPointF& NewPos) override;
    void MoveEPointTo(const TGPPointF& NewPos) override;
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

protected:
    void BuildPath() override;
    void MapControlPoints(const std::function<void(TGPPointF&)>& f) override;

private:
    void SetPoints(const TPointFDynArray& Points);

    TPointFDynArray FPoints;
};

TGPPointF MidPoint(const TGPPointF& A, const TGPPointF& B);
TGPPointF PartMidPoint(const TGPPolyBasisPart& Part);
TGPPointF InterpolatePoint(float X1, float Y1, float X2, float Y2, float T);
// (X + DX, Y) turned about (X + DX, Y + DY) by AngleDeg degrees.
TGPPointF CornerArcPoint(float X, float Y, float DX, float DY, float AngleDeg);
// The line as one polyline of points one unit apart along the stepping axis.
void AddLineInSteps(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2);
void AddLinesInSteps(TGPGraphicsPath& Path, const TGPPointF* Points, int Count, bool Closed);
QString ShapeFormName(TGPExtShapeForm Form);
