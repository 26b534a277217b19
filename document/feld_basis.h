#pragma once

// The base of every layout object: identity, kind, area and layer, position
// and size in tenths of a millimetre anchored to the area's margins,
// rotation, drop shadow, handles, the two cached bitmaps, and the base part
// of every object's stream record. Each kind derives from it and replaces
// the virtual operations it needs.

#include "base/basics_rects.h"
#include "document/feld_types.h"
#include "drawing/gp_rects.h"
#include "drawing/shape_params.h"
#include "platform/gdiplus/gp_graphics_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QItemSelectionModel;
class QPainter;
class QStandardItem;
class QStandardItemModel;
class TFeldSchatten;
class TGPBitmap;
class TGPGraphicsPath;
class TGPRegion;
class TLayer;
class TLayoutBasisSeite;
class TLayoutBereich;
class TMemoryStream;
class TMyGraphics;
class TPreviewBase;
class TReader;
class TRegion;
class TWriter;

// The four corners of an object: top left, top right, bottom right, bottom
// left, turned with the object.
using TRotRect = std::array<TPoint, 4>;


// The anchoring of a position: the left (top) edge in area coordinates
// from the anchored value, and back. R is the area's rectangle for
// absolute anchoring, I its inner rectangle.
float RelToAbsX(TRelXPos RelPos, float PosX, float Width, const TGPRectF& R, const TGPRectF& I);
float RelToAbsY(TRelYpos RelPos, float PosY, float Height, const TGPRectF& R, const TGPRectF& I);
float AbsToRelX(TRelXPos RelPos, float Left, float Width, const TGPRectF& R, const TGPRectF& I);
float AbsToRelY(TRelYpos RelPos, float Top, float Height, const TGPRectF& R, const TGPRectF& I);

// A binary block inside a record: the binary value type 10, a 4-byte
// length and the bytes. ReadBinaryStream gives false (and loads nothing)
// when another value type stands there.
bool ReadBinaryStream(TReader& Reader, const std::function<void(TMemoryStream&)>& Load);
void WriteBinaryStream(TWriter& Writer, const std::function<void(TMemoryStream&)>& Save);

// The overview tree's selection, registered by the object overview; the
// nodes of objects are items of its model.
void SetInspektorSelection(QItemSelectionModel* Selection);
// The overview tree's model; null while no overview is registered.
QStandardItemModel* InspektorModel();

class TFeldBasis : public TObject {
public:
    // A bare object: editable, with a drop shadow, everything else empty.
    TFeldBasis();
    // Placed by the user at (PosX, PosY) of the page view in Bereich.
    TFeldBasis(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldBasis() override;
    TFeldBasis(const TFeldBasis&) = delete;
    TFeldBasis& operator=(const TFeldBasis&) = delete;

    // The operations the kinds replace, in their order.
    virtual void CreateShowBitmap(TMyGraphics& Graphics);
    virtual float GetAlignBottom() const;
    virtual float GetAlignCenterH() const;
    virtual float GetAlignCenterV() const;
    virtual float GetAlignHeight() const;
    virtual float GetAlignLeft() const;
    virtual float GetAlignRight() const;
    virtual float GetAlignTop() const;
    virtual float GetAlignWidth() const;
    virtual QString GetFeldTypeName() const;
    virtual bool HasImage() const;
    virtual void PaintSchatten(TMyGraphics& Graphics);
    virtual void AdjustInnerRect(TGPRectF& Rect) const;
    virtual void SetAlignBottom(float Value);
    virtual void SetAlignCenterH(float Value);
    virtual void SetAlignCenterV(float Value);
    virtual void SetAlignHeight(float Value);
    virtual void SetAlignLeft(float Value);
    virtual void SetAlignRight(float Value);
    virtual void SetAlignTop(float Value);
    virtual void SetAlignWidth(float Value);
    // Sets the alignment edge or centre that Align names, across when
    // Horizontal, else down, to the same one of Rect.
    void SetAlignAn(const TGPRectF& Rect, bool Horizontal, TRectAlign Align);
    virtual void SetBereich(TLayoutBereich* Value);
    virtual void SetHeight(float Value);
    virtual void SetLayer(TLayer* Value);
    virtual void SetPosX(float Value);
    virtual void SetPosY(float Value);
    virtual void SetWidth(float Value);
    virtual void _Read(TReader& Reader);
    virtual void _ReadPrint(TReader& Reader);
    virtual void _Write(TWriter& Writer) const;
    virtual void _WritePrint(TWriter& Writer) const;
    virtual int32_t AnzFelder(bool SubFelder) const;
    virtual void BeforeDelete();
    virtual bool CanEditTextPath() const;
    virtual bool CanEditTextRect() const;
    virtual void ChangeWinRect(float NewX, float NewY, float NewW, float NewH);
    virtual void CopyValues(const TFeldBasis& Source);
    virtual void CreateMoveBitmap(TMyGraphics& Graphics, bool LineMoving);
    virtual void FreeMoveBitmap();
    virtual void FreeShowBitmap();
    virtual QString GetText(int32_t AufnNr, bool Edit) const;
    virtual void ChangePos(float DeltaX, float DeltaY, bool CanFlip);
    virtual void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip);
    virtual void DrawEditTextPath(TMyGraphics& Graphics, float Scale, bool ShowText);
    virtual void DrawEditTextRect(TMyGraphics& Graphics, float Scale, bool ShowText);
    virtual void DrawFocusRect(bool Scaling);
    virtual void DrawMovingRect();
    virtual bool EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint);
    // The number of the screen cursor to show; 0 the default cursor.
    virtual int32_t EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint);
    virtual void EditTextPathPointMove(const TGPPointF& MousePos);
    virtual bool EditTextRectMouseDown(const TGPPointF& MousePos);
    virtual int32_t EditTextRectMouseMove(const TGPPointF& MousePos);
    virtual void EditTextRectLineMove(const TGPPointF& MousePos);
    virtual void EndChanging();
    virtual void EndChanging(bool DoOffset);
    virtual void FreeImages(TLayoutBasisSeite* AktSeite);
    virtual void GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                               float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                               float& BottomE) const;
    virtual void GetUsedFonts(QPainter& Canvas);
    virtual bool HasFilling() const;
    virtual void NewFilling(const QString& Filename);
    virtual bool IsSpecial() const;
    virtual void MoveLeft(bool Shift);
    virtual void MoveHCenter(bool Shift);
    virtual void MoveRight(bool Shift);
    virtual void MoveTop(bool Shift);
    virtual void MoveVCenter(bool Shift);
    virtual void MoveBottom(bool Shift);
    virtual void Paint(TMyGraphics& Graphics);
    virtual void PaintMoveBitmap(TMyGraphics& Graphics, int32_t Zoom);
    virtual void PaintOnBitmap(TMyGraphics& Graphics);
    virtual void RemoveImagePathInfos();
    virtual void ResetPaths();
    virtual void ResetTextChars();
    virtual void SizeHAuto();
    virtual void SizeVAuto();
    virtual void SizePageHeight(float Height);
    virtual void SizePageWidth(float Width);
    virtual QString StatusText() const;
    virtual void UpdateGruppenFelder();
    virtual void UpdateSDInfos();
    virtual void UpdateUsedResources();
    virtual void UpdateValues();
    virtual bool UseDatenquelle() const;
    virtual bool UseOLEObjects() const;

    // Copies the base values of Source (see the field comments).
    void AssignBasis(const TFeldBasis& Source);
    // Removes the overview node, lets the kind tidy up and frees the object.
    static void Delete(std::unique_ptr<TFeldBasis> Feld);
    void SetFeldType(TFeldType Kind);

    // The display name: the first line of the text, else the position.
    QString GetFeldName() const;
    // The overview node shows GetFeldName; its data hold the object
    // (Qt::UserRole + 1, a pointer), the image index (Qt::UserRole + 2) and
    // the selected image index (Qt::UserRole + 3).
    void UpdateInspektorNode();
    void Select(bool Only);
    void Deselect();
    bool IsSelected() const;
    void Invalidate();
    bool CanBeFilled() const { return FeldTypeCanBeFilled(FFeldType); }

    // Geometry.
    void UpdateRects();
    TGPRectF CalcRotBounds() const;
    void RotateCornersBy(double Sin, double Cos);
    void RotateCorners() { RotateCornersBy(FSin, FCos); }
    TPoint RotatePoint(int32_t X, int32_t Y) const;
    TGPPointF UnrotatePoint(const TGPPointF& P) const;
    void SetRotate(double Theta);
    TRect GetWinRect() const;
    int32_t MaxXCorner() const;
    int32_t MaxYCorner() const;
    float GetSnapPosX() const;
    float GetSnapPosY() const;
    void StartMoving();
    void StartSizing(THitArea HitArea);
    TTouchPos SnapPos() const;
    TTouchPos LineIsTouched(const TGPRegion& LineRgn, TLineType LineType) const;

    // Hit tests in area coordinates.
    bool IsHit(const TPoint& Point) const;
    bool IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich) const;
    bool IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich1, const TLayoutBereich* AktBereich2) const;
    bool IsHit(int32_t X, int32_t Y, TFeldTypes FeldTypes) const;
    // Only objects in an area of one of the types.
    bool IsHit(int32_t X, int32_t Y, TBereichTypen AktBereiche) const;
    bool IsInRect(const TGPRectF& SelRect) const;
    THitArea HitArea(int32_t X, int32_t Y) const;
    TMarkPos MarkAt(int32_t X, int32_t Y) const;
    const TRect& Mark(TMarkPos Pos) const { return FMarks[Pos]; }
    void ClearMarks();

    // Handles, in the page view's overlay.
    void PaintMarks(bool Drehen);
    void MouseOverHitArea(THitArea HitArea);
    void DrawSizeMark(TMarkPos Mark, float Size, bool Hovered, const TRect* RotRect);

    // The painting frame.
    GraphicsState BeginPaint(TMyGraphics& Graphics);
    void PaintBackdrop(TMyGraphics& Graphics);
    void UpdateRelRect();
    // Renders the object into a new bitmap of ScaleX device pixels per unit
    // (1 for kinds without image) and gives the bitmap's rectangle in
    // BmpRect. It sets the rectangles of the object it runs on and leaves
    // its cached bitmaps alone: the zoom thread runs it on a clone that the
    // UI thread made, which then installs the result (InstallShowBitmap).
    std::unique_ptr<TGPBitmap> RenderBitmap(float ScaleX, float ScaleY, TGPRectF& BmpRect);
    std::unique_ptr<TGPBitmap> CreateBitmap(float ScaleX, float ScaleY);
    std::unique_ptr<TGPBitmap> CreateBitmap(TMyGraphics& Graphics);
    // Installs a bitmap rendered elsewhere with its rectangle.
    void InstallShowBitmap(std::unique_ptr<TGPBitmap> Bitmap, const TGPRectF& BmpRect);
    void PaintShowBitmap(TMyGraphics& Graphics);
    void DrawRotFocusRect();
    // Outlines Path (drawing coordinates of the area) in the page view.
    void DrawFocusPath(const TGPGraphicsPath& Path);

    // Properties.
    int32_t ID() const { return FID; }
    void SetID(int32_t Value) { FID = Value; }
    bool IstNeu() const { return FIstNeu; }
    void SetIstNeu(bool Value) { FIstNeu = Value; }
    QStandardItem* InspektorNode() const { return FInspektorNode; }
    void SetInspektorNode(QStandardItem* Value) { FInspektorNode = Value; }
    TFeldBasis* Gruppe() const { return FGruppe; }
    void SetGruppe(TFeldBasis* Value) { FGruppe = Value; }
    bool Fixiert() const { return FFixiert; }
    void SetFixiert(bool Value) { FFixiert = Value; }
    bool Gleichseitig() const { return FGleichseitig; }
    void SetGleichseitig(bool Value) { FGleichseitig = Value; }
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    bool AutoWidth() const { return FAutoWidth; }
    void SetAutoWidth(bool Value) { FAutoWidth = Value; }
    bool AutoHeight() const { return FAutoHeight; }
    void SetAutoHeight(bool Value) { FAutoHeight = Value; }
    const TGPRectF& OrgRect() const { return FOrgRect; }
    void SetOrgRect(const TGPRectF& Value) { FOrgRect = Value; }
    const TGPRectF& WinRect() const { return FWinRect; }
    void SetWinRect(const TGPRectF& Value) { FWinRect = Value; }
    float OldAngle() const { return FOldAngle; }
    void SetOldAngle(float Value) { FOldAngle = Value; }
    bool ShowRotMarks() const { return FShowRotMarks; }
    void SetShowRotMarks(bool Value) { FShowRotMarks = Value; }
    TSnapHPos SnapHPos() const { return FSnapHPos; }
    void SetSnapHPos(TSnapHPos Value) { FSnapHPos = Value; }
    TSnapVPos SnapVPos() const { return FSnapVPos; }
    void SetSnapVPos(TSnapVPos Value) { FSnapVPos = Value; }
    bool SnapMove() const { return FSnapMove; }
    void SetSnapMove(bool Value) { FSnapMove = Value; }
    float MovePosX() const { return FMovePosX; }
    void SetMovePosX(float Value) { FMovePosX = Value; }
    float MovePosY() const { return FMovePosY; }
    void SetMovePosY(float Value) { FMovePosY = Value; }
    bool RotateFilling() const { return FRotFilling; }
    void SetRotateFilling(bool Value) { FRotFilling = Value; }
    TFeldType FeldType() const { return FFeldType; }
    bool CanEdit() const { return FCanEdit; }
    int32_t TypImg16Idx() const { return FTypImg16Idx; }
    int32_t TypImg22Idx() const { return FTypImg22Idx; }
    const TGPPointF& Center() const { return FCenter; }
    bool Rotated() const { return FRotated; }
    const TGPRectF& RotBounds() const { return FRotBounds; }
    const TRotRect& RotRect() const { return FRotRect; }
    const TGPRectF& RelRect() const { return FRelRect; }
    const TGPRectF& BmpRect() const { return FBmpRect; }
    TFeldSchatten& Schatten() const { return *FSchatten; }
    TPreviewBase* Preview() const { return FPreview; }
    void SetPreview(TPreviewBase* Value) { FPreview = Value; }
    float PosX() const { return FPosX; }
    float PosY() const { return FPosY; }
    float Width() const { return FWidth; }
    float Height() const { return FHeight; }
    TLayoutBereich* Bereich() const { return FBereich; }
    TLayer* Layer() const { return FLayer; }
    TRelXPos RelXPos() const { return FRelXPos; }
    void SetRelXPos(TRelXPos Value);
    TRelYpos RelYPos() const { return FRelYPos; }
    void SetRelYPos(TRelYpos Value);
    float AbsPosX() const;
    void SetAbsPosX(float Value);
    float AbsPosY() const;
    void SetAbsPosY(float Value);
    double Rotate() const { return FRotate; }
    float Angle() const { return FAngle; }
    float FldAngle() const;
    void SetFldAngle(float Value);
    bool CanRotate() const;
    void SetCanRotate(bool Value) { FCanRotate = Value; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    TLayoutBasisSeite* Seite() const;
    TGPBitmap* ShowBitmap() const { return FShowBitmap.get(); }
    void SetShowBitmap(std::unique_ptr<TGPBitmap> Value);
    TGPBitmap* MoveBitmap() const { return FMoveBitmap.get(); }
    QString FeldName() const { return GetFeldTypeName(); }
    bool Changing() const { return FChanging; }
    void SetChanging(bool Value) { FChanging = Value; }
    bool SizeChanged() const { return FSizeChanged; }
    TMarkPos OverMarkPos() const { return FOverMarkPos; }
    const TRegion* RotRegion() const { return FRotRegion.get(); }

protected:
    // For the clone constructors of the kinds: a bare object with Source's
    // base values; Copy gives it ID 0 and moves it by the offsets.
    TFeldBasis(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void SetCanEdit(bool Value) { FCanEdit = Value; }
    void _ReadBasis(TReader& Reader);
    // The base record, written by _Write for objects that can be edited.
    void WriteBasis(TWriter& Writer) const;
    void _ReadBasisV12(TReader& Reader);
    void UpdateRotation();
    void ResetCorners();

private:
    void SetSinCos();
    // The rectangle from a position and size, normalised.
    void SetWinRectFrom(float Left, float Top, float Width, float Height);
    // The mirror rectangle of the page view for this object's area, null
    // when the area is not shown turned.
    bool MirrorRect(TRect& Rect, bool ForPath) const;
    void PaintMarksOn(float Ratio, const TRect* RotRect);

    bool FAutoWidth = false;
    bool FAutoHeight = false;
    TRelXPos FRelXPos = rxpAbsolut;
    TRelYpos FRelYPos = rypAbsolut;
    std::array<TRect, 9> FMarks;
    bool FIstNeu = false;
    QStandardItem* FInspektorNode = nullptr;
    int32_t FID = 0;
    bool FCanEdit = true;
    int32_t FTypImg16Idx = -1;
    int32_t FTypImg22Idx = -1;
    TLayer* FLayer = nullptr;
    TFeldBasis* FGruppe = nullptr;
    float FPosX = 0;
    float FPosY = 0;
    float FWidth = 0;
    float FHeight = 0;
    bool FFixiert = false;
    TLayoutBereich* FBereich = nullptr;
    TFeldType FFeldType = ftKeins;
    std::unique_ptr<TFeldSchatten> FSchatten;
    bool FGleichseitig = false;
    float FAbstand = 0;
    TPreviewBase* FPreview = nullptr;
    TGPRectF FOrgRect;
    TGPRectF FWinRect;
    TRotRect FRotRect;
    TGPRectF FRotBounds;
    bool FRotFilling = false;
    std::unique_ptr<TRegion> FRotRegion;
    double FRotate = 0;
    bool FRotated = false;
    double FSin = 0;
    double FCos = 1;
    float FAngle = 0;
    float FOldAngle = 0;
    TGPPointF FCenter;
    bool FCanRotate = false;
    bool FShowRotMarks = false;
    bool FSizeChanged = false;
    bool FChanging = false;
    TGPRectF FRelRect;
    bool FSelected = false;
    TMarkPos FOverMarkPos = mpNone;
    TGPRectF FBmpRect;
    std::unique_ptr<TGPBitmap> FShowBitmap;
    std::unique_ptr<TGPBitmap> FMoveBitmap;
    TSnapHPos FSnapHPos = shpLeft;
    TSnapVPos FSnapVPos = svpTop;
    bool FSnapMove = false;
    float FMovePosX = 0;
    float FMovePosY = 0;
};
