#pragma once

// One shape: a form realised as one or more closed outlines in the unit
// square, the alter values it was built with, a text rectangle and its
// stream record. Every outline is a closed figure of its own, so in the
// alternate fill mode the inner outlines of a composite form cut holes.

#include "base/cursors.h"
#include "base/obj_pool.h"
#include "controls/control_events.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"
#include "shapes/alter_values.h"
#include "shapes/ext_polygon.h"
#include "shapes/shape_forms.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TReader;
class TWriter;
class TGPBitmap;
class TGPBrush;
class TMyGraphics;
class TGPEditBox;
class TStringList;

class TGPExtPolygons;

enum TGPExtAlterValues : uint8_t {
    eavNone,
    eavSymetric,
    eavLeftRight,
    eavTopBottom,
    eavTL_BR,
    eavTR_BL,
    eavSides,
    eavCorners
};

enum TGPExtFrameHit : uint8_t { efhNone, efhLeft, efhTop, efhRight, efnBottom };

// The class library's cursors the text-rectangle drag shows.
using TCursor = int16_t;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;

using TClipFormChanged = std::function<void(TGPExtPolygons* Sender, TGPExtShapeForm ClipForm)>;

// Builds a composite form into a shape: for every outline it calls
// NewOutline, fills the outline's parts, rebuilds its path with the shape's
// Scale and sets its inner rectangle; it also sets TextAllowed.
using TCompositeFormBuilder = void (*)(TGPExtPolygons& Shape);

// Layout version from which the shape record holds the text-allowed flag,
// and from which it always holds the standard-text-rectangle flag.
constexpr int ShapeTextAllowedVersion = 29;
constexpr int ShapeStandardTRVersion = 25;

class TGPExtPolygons : public TObject, public TGPExtPolygonOwner {
public:
    TGPExtPolygons();
    explicit TGPExtPolygons(TGPExtShapeForm ClipForm);
    // Version is the layout version of the stream being read.
    TGPExtPolygons(TReader& Reader, int Version);
    explicit TGPExtPolygons(const TGPExtPolygons& Source);
    TGPExtPolygons& operator=(const TGPExtPolygons&) = delete;
    ~TGPExtPolygons() override;

    // --- properties
    TGPExtShapeForm ClipForm() const override { return FClipForm; }
    void SetClipForm(TGPExtShapeForm Value);
    TGPExtPolygonInfos& PolygonInfos() const { return *FPolygonInfos; }
    TGPExtPolygon* Current() const { return FCurrent; }
    bool TextAllowed() const { return FTextAllowed; }
    // For the builders of composite forms.
    void SetTextAllowed(bool Value) { FTextAllowed = Value; }
    const TGPRectF& TextRect() const { return FTextRect; }
    void SetTextRect(const TGPRectF& Value) { FTextRect = Value; }
    bool StandardTR() const { return FStandardTR; }
    void SetStandardTR(bool Value) { FStandardTR = Value; }
    float Scale() const override { return FScale; }
    bool ClipBkGrd() const { return FClipBkGrd; }
    void SetClipBkGrd(bool Value) { FClipBkGrd = Value; }
    bool NewObject() const { return FNewObject; }
    void SetNewObject(bool Value) { FNewObject = Value; }
    const TClipFormChanged& OnClipFormChanged() const { return FOnClipFormChanged; }
    void SetOnClipFormChanged(TClipFormChanged Value) { FOnClipFormChanged = std::move(Value); }
    TGPExtSelMode SelMode() const { return FSelMode; }
    uint8_t HitAnchor() const { return FHitAnchor; }
    const TGPRectF& FrameRect() const { return FFrameRect; }
    TGPExtFrameHit FrameHit() const { return FFrameHit; }

    int Count() const { return FPolygons.Count(); }
    TGPExtPolygon* Polygon(int Index) const { return FPolygons.Items(Index); }

    // --- forms and outlines
    void Add(TGPExtShapeForm ClipForm);
    void Add(const TGPRectF& RelRect);
    // Normalises SourcePath itself into the unit square (unless its bounds
    // have no width or height) and turns its closed figures into outlines.
    void AddFromPath(TGPGraphicsPath& SourcePath);
    void Clear();
    // Composite builders: a new outline of this shape, appended and current.
    TGPExtPolygon& NewOutline();
    TGPExtAlterValues GetAlterValues() const;
    void BlowUp();
    void Rotate(float Angle);
    void SpiegelnHorz();
    void SpiegelnVert();
    void ZoomChanged(float Scale);
    void Copy(const TGPExtPolygons& Source);

    // Installs the builder of a composite form; other form numbers raise
    // EListError. Without a builder a composite form gets one outline of
    // the dispatcher's default.
    static void RegisterCompositeFormBuilder(TGPExtShapeForm Form, TCompositeFormBuilder Builder);
    static TCompositeFormBuilder CompositeFormBuilder(int Form);

    // --- paths
    void GetPath(TGPGraphicsPath& Path, const TGPRectF& TargetRect) const;
    void AddToPath(TGPGraphicsPath& Path, const TGPRectF& TargetRect) const;
    // The fill path of CreateBitmap: every outline scaled to the size.
    void GetBitmapPath(TGPGraphicsPath& FillPath, int BmpWidth, int BmpHeight) const;
    // A new bitmap on opaque white with every outline, scaled to the whole
    // bitmap without margin, filled with Brush in the alternate mode.
    std::unique_ptr<TGPBitmap> CreateBitmap(int BmpWidth, int BmpHeight, const TGPBrush& Brush) const;
    // Drawing on a drawing context: the outlines as last built (last to
    // first), or scaled into OutRect in the alternate fill mode.
    void Draw(TMyGraphics& Graphics, const TGPPen* Pen) const;
    void Draw(TMyGraphics& Graphics, const TGPPen* Pen, const TGPRectF& OutRect) const;
    void Fill(TMyGraphics& Graphics, const TGPBrush* Brush, const TGPRectF& OutRect) const;
    // The clip becomes the union of the outlines (none: the clip is reset).
    void Clipping(TMyGraphics& Graphics) const;
    // Records the absolute text rectangle and frames it in red.
    void DrawEditTextRect(TMyGraphics& Graphics, const TGPRectF& InnerRect);
    // Path is the caller's GetPath(Path, OutRect); the contours are appended.
    void GetInnerPath(TGPGraphicsPath& Path, TGPGraphicsPath& InnerPath, const TGPRectF& OutRect, float Space) const;
    void GetOuterPath(TGPGraphicsPath& Path, TGPGraphicsPath& OuterPath, const TGPRectF& OutRect, float Space) const;

    // --- text warp
    bool CanDeform() const;
    bool DeformPath(const TGPRectF& OutRect, const TGPGraphicsPath& SourcePath, TGPGraphicsPath& OutPath) const;

    // --- text rectangle; all but GetInnerRect and GetTextRect need an outline
    TGPRectF GetInnerRect() const;
    TGPRectF GetInnerRect(const TGPRectF& InnerRect) const;
    TGPRectF GetTextRect(const TGPRectF& InnerRect) const;
    void TextRectCenter();
    void TextRectCenterH();
    void TextRectCenterV();
    void TextRectOuter();
    void TextRectStandard();
    void TextRectToLeft();
    void TextRectToTop();
    void TextRectToRight();
    void TextRectToBottom();
    // The absolute text rectangle the edge drag works on (what the drawing
    // of the edit frame records).
    void SetFrameRect(const TGPRectF& InnerRect);
    bool EditTextRectMouseDown(float MouseX, float MouseY);
    TCursor EditTextRectMouseMove(float MouseX, float MouseY) const;
    void EditTextRectLineMove(float MouseX, float MouseY, const TGPRectF& InnerRect);

    // --- persistence
    void Read(TReader& Reader, int Version);
    void Write(TWriter& Writer) const;

    void SetUserForm() override;

    // --- outline editor
    // The edit canvas the shape is edited on; its work layer shows the
    // editor's previews.
    TGPEditBox* EditBox() const override { return FEditBox; }
    void SetEditBox(TGPEditBox* Value) { FEditBox = Value; }
    int PartIdx() const { return FPartIdx; }
    int PtIdx() const { return FPtIdx; }
    int CtrlPtIdx() const { return FCtrlPtIdx; }
    const TGPRectF& Anchor(int Index) const { return FAnchors.at(size_t(Index)); }
    int MouseX() const { return FMouseX; }
    int MouseY() const { return FMouseY; }
    int NewX() const { return FNewX; }
    int NewY() const { return FNewY; }
    float ClickX() const { return FClickX; }
    float ClickY() const { return FClickY; }
    // Free rotation of all outlines: StartFreeRotation makes this the
    // rotating shape; the first RotateMoveAll grabs the pointer's angle about
    // the centre of all outlines, later ones turn the preview, RotateEndAll
    // turns every outline about the centre of its own bounds, as Rotate does
    // and as the preview shows.
    void StartFreeRotation();
    void RotateMoveAll(float X, float Y);
    void RotateEndAll();
    void DrawRotatedAll(TMyGraphics& Graphics) const;
    bool Rotated() const { return FRotated; }
    float RotAngle() const { return FRotAngle; }

    // The host forwards the edit canvas's mouse events (logical positions,
    // used directly as outline coordinates) and paints the work layer
    // through PaintWork, on a graphics already scaled by the canvas zoom.
    void MouseDown(TGPEditBox* EditBox, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TGPEditBox* EditBox, TShiftState Shift, int X, int Y);
    void MouseUp(TGPEditBox* EditBox, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PaintWork(TMyGraphics& Graphics, float Scale);
    // Shift ($10) or Ctrl ($11) pressed or released: the cursor follows at once.
    void KeybordEvent(uint32_t Key, bool KeyUp);
    // Selects the first outline whose stroke (HitTestPen) covers the point.
    bool HitPolygon(float X, float Y);
    // The current outline's operations; -1, false or nothing without one.
    int HitPartIndex(float X, float Y) const;
    int HitPointIndex(float X, float Y);
    int HitCtrlPtIndex(float X, float Y, int PartIdx);
    int HitCurvePartIndex(float X, float Y, int PartIdx) const;
    void AddPoint(int PartIdx, const TGPPointF& P, float Scale);
    void DelPoint(int PointIdx, float Scale);
    void MovePointTo(int PointIdx, int X, int Y, float Scale);
    void MoveCtrlPointTo(int PartIdx, int PointIdx, int X, int Y, float Scale);
    void ChangeCurrentPartTo(TGPPolyPartType NewType);
    void ChangeCurrentPartTo(TGPPolyPartType NewType, float Scale);
    bool CurrentPartTypeIs(TGPPolyPartType PartType) const;
    bool CurrentPartTypeIs(TGPPolyPartTypes PartTypes) const;
    void AddCurveCtrlPoint(TGPEditBox* EditBox);
    void DelCurveCtrlPoint(TGPEditBox* EditBox);
    void SplitCurrentPart();
    // Cut and delete take the selected outline away from a shape of two or
    // more; paste needs a copied outline and one selected outline.
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditDelete();
    bool CanCutOrDelete() const;
    bool CanPaste() const;
    // Builder source text of all outlines, an empty line after each.
    void GetProgText(TStringList& Text) const;

private:
    friend class TEditorMenus;
    void SelectPolygon(TGPExtPolygon* Outline);
    void AppendOutline(std::unique_ptr<TGPExtPolygon> Outline);
    void TextRectFromFirstOutline();
    // The centre of the bounds of all outlines.
    TGPPointF AllBoundsCentre() const;
    void RepaintWork() const;
    static std::array<TCompositeFormBuilder, ShapeFormCount>& CompositeTable();

    // --- outline editor
    void SetSelMode(TGPExtSelMode Mode, int PartIdx);
    void UpdateCursor(TGPEditBox* EditBox, int X, int Y, TShiftState Shift);
    bool UpdateEditCursor(int X, int Y, bool ShiftDown, bool CtrlDown);
    void SetCanvasCursor(int32_t Cursor) const;
    // The whole-shape handles around the bounds of all outlines, placed anew
    // before each hit test and drawing.
    TGPRectF AllBounds() const;
    void PlaceAllAnchors();
    uint8_t HitAllAnchors(float X, float Y);
    void StartMoveOrSizeAll(int Anchor, float X, float Y);
    void MoveOrSizeAll(int Anchor, float X, float Y);
    void EndMoveOrSizeAll(int Anchor, float X, float Y);
    TGPMoveOrSize CalcMoveOrSizeAll(int Anchor, float X, float Y) const;
    // The size of all outlines about the top-left corner of their union,
    // handed to each outline about its own top-left corner.
    TGPMoveOrSize OutlineShare(const TGPExtPolygon& Outline, const TGPMoveOrSize& All) const;
    void DrawAllAnchors(TMyGraphics& Graphics);
    void DrawMoveOrSizeAll(TMyGraphics& Graphics) const;
    // After an applied edit: the host's objects layer (and the background
    // when it clips to the shape) is painted again.
    void Edited(TGPEditBox* EditBox) const;
    void RemoveCurrent();
    void AttachMenus();
    void PartMenuPopup();
    void ObjectMenuPopup();
    void MenuClick(int Item);

    TGPExtShapeForm FClipForm = esfUserForm;
    std::unique_ptr<TGPExtPolygonInfos> FPolygonInfos;
    TObjPool<TGPExtPolygon> FPolygons{true, false};
    bool FTextAllowed = false;
    TGPRectF FTextRect{0, 0, 0, 0};
    bool FStandardTR = true;
    TGPExtSelMode FSelMode = esmSelNone;
    TGPExtPolygon* FCurrent = nullptr;
    std::array<TGPRectF, 9> FAnchors{};
    int FPartIdx = -1;
    int FPtIdx = -1;
    int FCtrlPtIdx = -1;
    bool FClipBkGrd = false;
    float FScale = 1.0f;
    bool FRotated = false;
    // The pointer's angle when the free rotation was grabbed.
    float FRotStart = 0;
    float FRotAngle = 0;
    TGPEditBox* FEditBox = nullptr;
    float FClickX = 0;
    float FClickY = 0;
    // The union of the outlines' bounds when a whole-shape drag began, and
    // the pointer's offset from the grabbed handle's reference point.
    TGPRectF FAllBounds{0, 0, 0, 0};
    float FCorrX = 0;
    float FCorrY = 0;
    uint8_t FHitAnchor = 0;
    int FMouseX = 0;
    int FMouseY = 0;
    bool FNewObject = false;
    int FNewX = -1;
    int FNewY = -1;
    TGPRectF FFrameRect{0, 0, 0, 0};
    TGPExtFrameHit FFrameHit = efhNone;
    TClipFormChanged FOnClipFormChanged;
};
