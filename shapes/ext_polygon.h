#pragma once

// One closed outline of a shape: an ordered chain of parts in outline
// coordinates (normally the unit square), its path, inner (text) rectangle,
// side lists for the text warp, alter values and the editing operations of
// the outline editor.

#include "base/obj_pool.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"
#include "shapes/poly_parts.h"
#include "shapes/shape_forms.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class TReader;
class TWriter;
class TStringList;

enum TGPExtSelMode : uint8_t { esmSelNone, esmSelAll, esmSelOne, esmSelEdit };
enum TGPExtDeformKind : uint8_t { edkNone, edkHorz, edkVert, edkBoth };

using TIntegerDynArray = std::vector<int32_t>;

class TMyGraphics;
class TGPEditBox;

class TGPExtPolygon;

// What dragging an editor handle does: p' = (p - origin) * Scale + Move + origin,
// the origin being the top-left corner of the bounds the handles stand around.
struct TGPMoveOrSize {
    float MoveX = 0;
    float MoveY = 0;
    float ScaleX = 1;
    float ScaleY = 1;
};

// The nine editor handles around Bounds, sized for the editor zoom Scale:
// 0 centre, 1 top-left, 2 top, 3 top-right, 4 bottom-left, 5 bottom,
// 6 bottom-right, 7 left, 8 right.
void PlaceHandles(const TGPRectF& Bounds, float Scale, std::array<TGPRectF, 9>& Handles);
// The first handle containing the point, edges included; -1 when none.
int HitHandle(const std::array<TGPRectF, 9>& Handles, float X, float Y);
// The point on Bounds that handle 1 to 8 stands for (the grab offset is
// taken from it); the origin for handle 0 and any other value.
TGPPointF HandleReference(const TGPRectF& Bounds, int Anchor);
// The move and size of dragging handle Anchor of Bounds to (X, Y), grabbed at
// (ClickX, ClickY) with the offset (CorrX, CorrY) from its reference point.
TGPMoveOrSize CalcHandleDrag(const TGPRectF& Bounds, int Anchor, float X, float Y, float ClickX, float ClickY,
                             float CorrX, float CorrY);

// Builds one form into a fresh outline whose form number and inner
// rectangle the dispatcher has already set.
using TClipFormBuilder = void (*)(TGPExtPolygon& Outline);

// What an outline needs of the shape that owns it: the shape's form, its
// editor zoom, and the notification that the shape became a form of its own.
class TGPExtPolygonOwner {
public:
    virtual ~TGPExtPolygonOwner() = default;
    virtual TGPExtShapeForm ClipForm() const = 0;
    virtual float Scale() const = 0;
    virtual void SetUserForm() = 0;
    // The edit canvas the shape was last edited on; none outside the editor.
    virtual TGPEditBox* EditBox() const { return nullptr; }
};

class TGPExtPolygon : public TObject {
public:
    // Parentless, without a path: only scaled into rectangles (AddPath).
    explicit TGPExtPolygon(TGPExtShapeForm ClipForm);
    explicit TGPExtPolygon(TGPExtPolygonOwner* Parent);
    // Values are fractions (percent / 100), stored unchanged.
    TGPExtPolygon(TGPExtPolygonOwner* Parent, float Value1, float Value2, float Value3, float Value4);
    // A rectangle of four straight parts.
    TGPExtPolygon(TGPExtPolygonOwner* Parent, const TGPRectF& RelRect);
    TGPExtPolygon(TGPExtPolygonOwner* Parent, TGPExtShapeForm ClipForm, float Value1, float Value2,
                  float Value3, float Value4);
    TGPExtPolygon(TGPExtPolygonOwner* Parent, TReader& Reader);
    TGPExtPolygon(TGPExtPolygonOwner* Parent, const TGPExtPolygon& Source);
    TGPExtPolygon(const TGPExtPolygon& Source, TGPExtPolygonOwner* Parent);
    TGPExtPolygon(const TGPExtPolygon&) = delete;
    TGPExtPolygon& operator=(const TGPExtPolygon&) = delete;
    ~TGPExtPolygon() override;

    // --- properties
    TGPExtPolygonOwner* Parent() const { return FParent; }
    TGPExtShapeForm ClipForm() const { return FClipForm; }
    const TGPRectF& Bounds() const { return FBounds; }
    TGPExtDeformKind DeformKind() const { return FDeformKind; }
    void SetDeformKind(TGPExtDeformKind Value) { FDeformKind = Value; }
    // Null for a parentless outline made from a form.
    const TGPGraphicsPath* Path() const { return FPath.get(); }
    // Draws the path as last built; SetClip makes it the graphics' clip.
    void Draw(TMyGraphics& Graphics, const TGPPen* Pen) const;
    void SetClip(TMyGraphics& Graphics) const;

    // --- editor drawing; Scale is the editor zoom and only sizes handles and pens
    void DrawAnchors(TMyGraphics& Graphics, float Scale) const;
    // The handles in esmSelOne, the parts' points in esmSelEdit.
    void DrawPoints(TMyGraphics& Graphics, int SelPart, float Scale) const;
    // Preview of dragging point PointIdx (the start of that part) to (X, Y).
    void DrawMovedPoint(TMyGraphics& Graphics, int PointIdx, float X, float Y, float Scale) const;
    void DrawMovedCtrlPoint(TMyGraphics& Graphics, int PartIdx, int PointIdx, float X, float Y,
                            float Scale) const;
    // The move-or-size preview, when one is under way.
    void DrawMoveOrSize(TMyGraphics& Graphics, float Scale) const;
    // The outline turned by the rotation so far, while a rotation drag is under way.
    void DrawRotated(TMyGraphics& Graphics) const;
    const TObjPool<TGPPolyBasisPart>& Parts() const { return FParts; }
    int PartCount() const { return FParts.Count(); }
    TGPPolyBasisPart* Part(int Index) const { return FParts.Items(Index); }
    const TGPRectF& InnerRect() const { return FInnerRect; }
    const TGPRectF& Anchor(int Index) const { return FAnchors.at(size_t(Index)); }
    float Value1() const { return FValue1; }
    float Value2() const { return FValue2; }
    float Value3() const { return FValue3; }
    float Value4() const { return FValue4; }
    float Dellung() const { return FDellung; }
    void SetDellung(float Value) { FDellung = Value; }
    TGPExtSelMode SelMode() const { return FSelMode; }
    void SetSelMode(TGPExtSelMode Value) { FSelMode = Value; }
    const TIntegerDynArray& TLParts() const { return FTLParts; }
    const TIntegerDynArray& RLParts() const { return FRLParts; }
    const TIntegerDynArray& BLParts() const { return FBLParts; }
    const TIntegerDynArray& LLParts() const { return FLLParts; }
    bool IsMovingOrSizing() const { return FPathData != nullptr; }
    bool Rotated() const { return FRotated; }
    float RotStart() const { return FRotStart; }
    float RotAngle() const { return FRotAngle; }

    // Appends a part; the outline owns it.
    int Add(std::unique_ptr<TGPPolyBasisPart> Part);

    // --- building
    void UpdatePath();
    void UpdatePath(float Scale);
    // Side lists: indexes of the parts that form a side, in order. Every
    // index must name an existing part; another raises EListError.
    void SetTLParts(std::initializer_list<int32_t> Parts);
    void SetRLParts(std::initializer_list<int32_t> Parts);
    void SetBLParts(std::initializer_list<int32_t> Parts);
    void SetLLParts(std::initializer_list<int32_t> Parts);
    // No normalisation: swapped corners keep a negative width or height.
    void SetInnerRect(const TGPPointF& TopLeft, const TGPPointF& BottomRight);
    // Stored as given: a fixed form's inner rectangle is exact constants.
    void SetInnerRect(const TGPRectF& Rect) { FInnerRect = Rect; }
    void SetInnerRectFromParts(int Index1, int Index2);
    void CalcInnerRect();
    void PlaceAnchors(float Scale);
    // Count arc parts joining corners on the circle of radius 0.5 about the
    // centre, the first corner at StartAngle + 90 degrees.
    void AddRegularPolygon(int Count, float StartAngle);
    // Regular figures on the circle of radius 0.5 with inner radius
    // (1.2 - Dellung) / 2; each also sets the inner rectangle to the square
    // inscribed in the inner circle.
    void AddStar(int Count, float StartAngle);
    void AddGear(int Count, float StartAngle);
    void AddSawBlade(int Count, float StartAngle);

    // --- form dispatch
    // The builder the dispatcher calls for Form; null where the form has none
    // (then the outline becomes the unit square).
    static TClipFormBuilder ClipFormBuilder(int Form);
    // Installs the builder of a fixed catalogue form; any other form number
    // raises EListError.
    static void RegisterClipFormBuilder(TGPExtShapeForm Form, TClipFormBuilder Builder);

    // --- alter values, in percent; each reshapes the outline by its form
    void SetAlterValues(float Value);
    void SetAlterValues(float Value1, float Value2, float Value3, float Value4);
    void SetValue1(float Value);
    void SetValue2(float Value);
    void SetValue3(float Value);
    void SetValue4(float Value);

    // --- scaled paths
    void AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const;
    std::unique_ptr<TGPGraphicsPath> GetSizedPath(int Width, int Height) const;
    void DrawToBitmap(TGPGraphicsPath& FillPath, int OutWidth, int OutHeight) const;
    const TGPGraphicsPath* GetPath();
    TGPRectF GetInnerRect(const TGPRectF& OutRect) const;
    void GetInnerPath(TGPGraphicsPath& InnerPath, const TGPRectF& OutRect, float Space) const;
    void GetOuterPath(TGPGraphicsPath& OuterPath, const TGPRectF& OutRect, float Space) const;
    std::unique_ptr<TGPGraphicsPath> GetTLPath(const TGPRectF& OutRect) const;
    std::unique_ptr<TGPGraphicsPath> GetRLPath(const TGPRectF& OutRect) const;
    std::unique_ptr<TGPGraphicsPath> GetBLPath(const TGPRectF& OutRect) const;
    std::unique_ptr<TGPGraphicsPath> GetLLPath(const TGPRectF& OutRect) const;
    void GetTLPoints(const TGPRectF& OutRect, TPointFDynArray& Points) const;
    void GetRLPoints(const TGPRectF& OutRect, TPointFDynArray& Points) const;
    void GetBLPoints(const TGPRectF& OutRect, TPointFDynArray& Points) const;
    void GetLLPoints(const TGPRectF& OutRect, TPointFDynArray& Points) const;
    // Warps SourcePath (laid out in OutRect) into the outline's sides by its
    // deform kind; false, with OutPath a copy of SourcePath, for edkNone or
    // when a side the kind needs is empty.
    bool DeformPath(const TGPRectF& OutRect, const TGPGraphicsPath& SourcePath, TGPGraphicsPath& OutPath) const;
    // Scales the path from the unit square into TargetRect.
    static void MovePathTo(TGPGraphicsPath& Path, const TGPRectF& TargetRect);
    // Whether the parent shape's form has a dent; false without a parent.
    bool HatDellung() const;
    void GetProgText(TStringList& Text, const QString& Parent) const;

    // --- building from point lists
    void AddLine(const TGPPointF& Ps, const TGPPointF& Pe);
    void AddLines(const TGPPointF* Points, int PointCount, bool Close);
    // 1 + 3n points in GDI+'s Bezier layout.
    void AddBeziers(const TGPPointF* Points, int PointCount);
    void CloseFigure();

    // --- editing single points and parts
    void AddPoint(int PartIdx, const TGPPointF& P, float Scale);
    void AddCurvePoint(float X, float Y, int PartIdx, int Index);
    bool DelCurvePoint(float X, float Y, int PartIdx);
    void ChangePartTo(int PartIdx, TGPPolyPartType NewType, float Scale);
    void SplitPart(int PartIdx, float PosX, float PosY);
    void DeletePart(int PartIdx);
    void DelPoint(int PointIdx, float Scale);
    void MovePointTo(int PointIdx, int X, int Y, float Scale);
    void MoveCtrlPointTo(int PartIdx, int PointIdx, int X, int Y, float Scale);
    bool PartTypeIs(int PartIdx, TGPPolyPartType PartType) const;
    bool PartTypeIs(int PartIdx, TGPPolyPartTypes PartTypes) const;

    // --- hit tests
    int HitAnchor(float X, float Y) const;
    int HitPointIndex(float X, float Y);
    int HitPartIndex(float X, float Y) const;
    int HitCtrlPtIndex(float X, float Y, int PartIdx);
    int HitCurvePartIndex(float X, float Y, int PartIdx) const;
    bool HitStartOrEnd(float X, float Y, int PartIdx) const;

    // --- whole-outline transforms
    void StartMoveOrSize(int Anchor, float X, float Y);
    // The preview of a move or size under way, in outline coordinates.
    std::unique_ptr<TGPGraphicsPath> PreviewPath() const;
    void Move(float DeltaX, float DeltaY);
    void MoveOrSize(int Anchor, float X, float Y);
    void EndMove(float DeltaX, float DeltaY);
    void MoveTo(float X, float Y);
    void EndMoveOrSize(int Anchor, float X, float Y);
    // Preview and end of a size given by its values, about the top-left
    // corner of the bounds; both need a move or size under way, and EndSize
    // applies it and ends the preview.
    void Size(float MoveX, float MoveY, float ScaleX, float ScaleY);
    void EndSize(float MoveX, float MoveY, float ScaleX, float ScaleY);
    void Rotate(float Angle);
    void Rotate(float Angle, const TGPRectF& Bounds);
    void Rotate(float Angle, float Cx, float Cy);
    void SpiegelnHorz();
    void SpiegelnVert();
    void SpiegelnHorz(const TGPRectF& Bounds);
    void SpiegelnVert(const TGPRectF& Bounds);
    // Free rotation with the mouse about the centre of the bounds: Drehen
    // makes this the rotating outline; a drag from RotateStart through
    // RotateMove to RotateEnd turns it, the edit canvas's work layer
    // showing the preview.
    void Drehen();
    void RotateStart(float MouseX, float MouseY);
    void RotateMove(float MouseX, float MouseY);
    void RotateEnd(float MouseX, float MouseY);
    void NormalizeTo(float X, float Y, float W, float H);
    void AddToBounds(float& MinX, float& MaxX, float& MinY, float& MaxY) const;

    // --- copy and persistence
    void Copy(const TGPExtPolygon& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    void Init();
    // Builds the form into the part list; forms without a builder of their
    // own get the unit square.
    void BuildClipForm(TGPExtShapeForm Form);
    void AddFormRectangle();

    // The builders of the parametric and fixed basic forms.
    static void InstallBasicFormBuilders(std::array<TClipFormBuilder, ShapeFormCount>& Table);
    static std::array<TClipFormBuilder, ShapeFormCount>& BuilderTable();
    void AddFormRoundRect();
    void AddFormRoundRect1();
    void AddFormRoundRect2();
    void AddFormInvRoundRect();
    void AddFormRectHKoncav();
    void AddFormRectVKoncav();
    void AddFormRectKoncav();
    void AddFormRectHKonvex();
    void AddFormRectVKonvex();
    void AddFormRectKonvex();
    // The regular polygons and pointed triangles, the stars, gear wheels and
    // saw blades, and the fixed basic forms: one table row per form.
    void AddFormRegular();
    void AddFormToothed();
    void AddFormFixed();
    void SetRectSides(TGPExtDeformKind Kind, const TIntegerDynArray& Top, const TIntegerDynArray& Right,
                      const TIntegerDynArray& Bottom, const TIntegerDynArray& Left);
    void SetToothedInnerRect(double InnerRadius);

    // --- reshaping after a change of the alter values
    void RebuildFromValues();
    void RebuildRoundRect(bool DoUpdate);
    void RebuildRoundRect1(bool DoUpdate);
    void RebuildRoundRect2(bool DoUpdate);
    void RebuildInvRoundRect(bool DoUpdate);
    void RebuildRectHKoncav();
    void RebuildRectVKoncav();
    void RebuildRectKoncav();
    void RebuildRectHKonvex();
    void RebuildRectVKonvex();
    void RebuildRectKonvex();
    void RebuildPolygonArcs();
    void RebuildStarPoints();
    // The arc part Index, or null when the part list no longer has one there.
    TGPPolyBezier3Part* ArcPart(int Index) const;
    void SetSideList(TIntegerDynArray& List, const TIntegerDynArray& Parts) const;
    // The own paths of a side's parts joined in list order, in outline
    // coordinates, or mapped into OutRect.
    std::unique_ptr<TGPGraphicsPath> SidePath(const TIntegerDynArray& Side) const;
    std::unique_ptr<TGPGraphicsPath> MappedSidePath(const TIntegerDynArray& Side, const TGPRectF& OutRect) const;
    void SidePoints(const TIntegerDynArray& Side, const TGPRectF& OutRect, bool Reversed,
                    TPointFDynArray& Points) const;
    TGPMoveOrSize CalcMoveOrSize(int Anchor, float X, float Y);
    // Maps the preview points by a move or size about the top-left corner.
    void MapPreview(const TGPMoveOrSize& M);
    void ApplyMoveOrSize(const TGPMoveOrSize& M);
    void RefillPathData();
    int PreviousIndex(int Index) const;
    void NotifyUserForm();
    // The pointer's angle about the centre of the bounds, in degrees.
    float PointerAngle(float MouseX, float MouseY) const;
    void RepaintWork() const;

    TGPExtPolygonOwner* FParent = nullptr;
    TGPExtShapeForm FClipForm = esfUserForm;
    TObjPool<TGPPolyBasisPart> FParts{true, false};
    std::unique_ptr<TGPGraphicsPath> FPath;
    TGPRectF FBounds;
    TGPRectF FInnerRect;
    std::array<TGPRectF, 9> FAnchors{};
    float FValue1 = 0;
    float FValue2 = 0;
    float FValue3 = 0;
    float FValue4 = 0;
    float FDellung = 0;
    TGPExtSelMode FSelMode = esmSelNone;
    float FClickX = 0;
    float FClickY = 0;
    float FCorrX = 0;
    float FCorrY = 0;
    std::unique_ptr<TGPPathData> FPathData;
    bool FRotated = false;
    float FRotStart = 0;
    float FRotAngle = 0;
    TGPExtDeformKind FDeformKind = edkNone;
    TIntegerDynArray FTLParts;
    TIntegerDynArray FRLParts;
    TIntegerDynArray FBLParts;
    TIntegerDynArray FLLParts;
};
