/*
 * Provides the base state and default behaviour of every layout object: position and size relative
 * to an area, rotation, layer, shadow, an optional node in the inspector tree, and selection.
 * Setters compare with the stored value and return early when it is unchanged. Otherwise they
 * recompute the rectangles with UpdateRects and refresh the inspector node, so the tree's label
 * follows the object. An object is made either from a clicked point, which is grid-corrected and
 * made relative to the area's paint rectangle, or from another object through AssignBasis. The
 * inspector's selection model is one file-wide pointer set by SetInspektorSelection and used by
 * Select and Deselect. Most virtual members are empty defaults that other kinds override.
 */
#include "document/feld_basis.h"

#include "base/filer.h"
#include "decoration/feld_schatten.h"
#include "decoration/region.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_ende.h"
#include "document/felder.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/preview_base.h"
#include "document/zoom_thread.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/format.h"
#include "platform/vcl/streams.h"

#include <QItemSelectionModel>
#include <QStandardItem>
#include <QStandardItemModel>

#include <cmath>
#include <numbers>

namespace {
// This stays null until SetInspektorSelection is called, and every use checks it first.
QItemSelectionModel* InspektorSelection = nullptr;
}

void SetInspektorSelection(QItemSelectionModel* Selection) { InspektorSelection = Selection; }

QStandardItemModel* InspektorModel()
{
    // Returns null when no selection model is set or when its model is not a QStandardItemModel,
    // because qobject_cast yields null then.
    return InspektorSelection ? qobject_cast<QStandardItemModel*>(InspektorSelection->model()) : nullptr;
}

// Returns false, without calling Load, when no stream could be read.
bool ReadBinaryStream(TReader& Reader, const std::function<void(TMemoryStream&)>& Load)
{
    std::unique_ptr<TMemoryStream> stream;
    ReadMemoryStream(Reader, stream);
    if (!stream)
        return false;
    Load(*stream);
    return true;
}

// Save fills a temporary memory stream, which is then written as one block.
void WriteBinaryStream(TWriter& Writer, const std::function<void(TMemoryStream&)>& Save)
{
    TMemoryStream stream;
    Save(stream);
    WriteMemoryStream(Writer, stream);
}

// ------------------------------------------------------------ construction

TFeldBasis::TFeldBasis() : FSchatten(std::make_unique<TFeldSchatten>()) { ClearMarks(); }

TFeldBasis::TFeldBasis(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY) : TFeldBasis()
{
    // An object made from a click is new, is on the current layer, and begins in the changing
    // state.
    FIstNeu = true;
    FBereich = Bereich;
    FPreview = Preview;
    FLayer = GetAktLayer();
    // A clicked position is caught by the grid of the page shown, on
    // which new objects are placed.
    if (AktGitter)
        AktGitter->KorrigierePos(PosX, PosY);
    // The position is stored relative to the area's paint rectangle. For example, a click at x =
    // 150 with a paint X of 100 gives FPosX = 50. Without an area, the position stays absolute.
    if (Bereich) {
        FPosX = PosX - Bereich->PaintRect().X;
        FPosY = PosY - Bereich->PaintRect().Y;
    } else {
        FPosX = PosX;
        FPosY = PosY;
    }
    UpdateRects();
    // The move start is the placed position.
    FMovePosX = FPosX;
    FMovePosY = FPosY;
    FRotFilling = true;
    FChanging = true;
    FSizeChanged = true;
    SetSinCos();
}

TFeldBasis::TFeldBasis(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY) : TFeldBasis()
{
    AssignBasis(Source);
    SetFeldType(Source.FFeldType);
    UpdateRects();
    SetSinCos();
    // Only a copy gets ID 0 and the offset. Otherwise the object keeps the source's ID and
    // position.
    if (Copy) {
        FID = 0;
        FPosX += OffsetX;
        FPosY += OffsetY;
    }
}

TFeldBasis::~TFeldBasis()
{
    // The zoom queue holds objects by reference until its wait ends.
    if (ZoomThread)
        ZoomThread->Forget(this);
    // MeldeFeldEnde is given this object as it is destroyed.
    MeldeFeldEnde(this);
}

// FSin and FCos cache FRotate, which is in radians, so this must follow every change of FRotate.
void TFeldBasis::SetSinCos()
{
    FSin = std::sin(FRotate);
    FCos = std::cos(FRotate);
}

// Copies the base fields. Selection, group, inspector node and bitmaps are not copied. The angle
// goes through SetFldAngle, and the shadow is assigned into this object's own FSchatten.
void TFeldBasis::AssignBasis(const TFeldBasis& Source)
{
    FFeldType = Source.FFeldType;
    FID = Source.FID;
    FTypImg16Idx = Source.FTypImg16Idx;
    FTypImg22Idx = Source.FTypImg22Idx;
    FIstNeu = Source.FIstNeu;
    FLayer = Source.FLayer;
    FBereich = Source.FBereich;
    FPosX = Source.FPosX;
    FPosY = Source.FPosY;
    FWidth = Source.FWidth;
    FHeight = Source.FHeight;
    FFixiert = Source.FFixiert;
    FSnapHPos = Source.FSnapHPos;
    FSnapVPos = Source.FSnapVPos;
    FSnapMove = Source.FSnapMove;
    FAutoWidth = Source.FAutoWidth;
    FAutoHeight = Source.FAutoHeight;
    FRelXPos = Source.FRelXPos;
    FRelYPos = Source.FRelYPos;
    FOrgRect = Source.FOrgRect;
    FWinRect = Source.FWinRect;
    FPreview = Source.FPreview;
    FRotFilling = Source.FRotFilling;
    FCanRotate = Source.FCanRotate;
    SetFldAngle(Source.FldAngle());
    FSchatten->Assign(*Source.FSchatten);
    UpdateRects();
}

// Takes ownership. The inspector node is removed before BeforeDelete runs, and the object is
// destroyed when Feld leaves scope at return.
void TFeldBasis::Delete(std::unique_ptr<TFeldBasis> Feld)
{
    if (!Feld)
        return;
    RemoveInspektorNode(Feld.get());
    Feld->BeforeDelete();
}

// The icon indices are kept in step with the kind.
void TFeldBasis::SetFeldType(TFeldType Kind)
{
    FFeldType = Kind;
    FTypImg16Idx = FeldTypeImg16(Kind);
    FTypImg22Idx = FeldTypeImg22(Kind);
}

// -------------------------------------------------- base virtual behaviour

QString TFeldBasis::GetFeldTypeName() const { return FeldTypeName(FFeldType); }
bool TFeldBasis::HasImage() const { return false; }
void TFeldBasis::PaintSchatten(TMyGraphics&) {}

// Shrinks the rectangle by FAbstand on each side. For example, with FAbstand = 2, a 10 x 10
// rectangle at 0,0 becomes 6 x 6 at 2,2.
void TFeldBasis::AdjustInnerRect(TGPRectF& Rect) const
{
    Rect.X += FAbstand;
    Rect.Y += FAbstand;
    Rect.Width -= 2 * FAbstand;
    Rect.Height -= 2 * FAbstand;
}

void TFeldBasis::SetBereich(TLayoutBereich* Value)
{
    if (Value == FBereich)
        return;
    FBereich = Value;
    UpdateInspektorNode();
}

void TFeldBasis::SetHeight(float Value)
{
    if (Value == FHeight)
        return;
    FHeight = Value;
    // When FGleichseitig is set, the width follows the height, and SetWidth does the reverse.
    if (FGleichseitig)
        FWidth = Value;
    UpdateRects();
    UpdateInspektorNode();
    ResetPaths();
}

void TFeldBasis::SetLayer(TLayer* Value) { FLayer = Value; }

void TFeldBasis::SetPosX(float Value)
{
    if (Value == FPosX)
        return;
    FPosX = Value;
    UpdateRects();
    UpdateInspektorNode();
    ResetPaths();
}

void TFeldBasis::SetPosY(float Value)
{
    if (Value == FPosY)
        return;
    FPosY = Value;
    UpdateRects();
    UpdateInspektorNode();
}

void TFeldBasis::SetWidth(float Value)
{
    if (Value == FWidth)
        return;
    FWidth = Value;
    if (FGleichseitig)
        FHeight = Value;
    UpdateRects();
    UpdateInspektorNode();
    ResetPaths();
}

int32_t TFeldBasis::AnzFelder(bool) const { return 1; }
void TFeldBasis::BeforeDelete() {}
bool TFeldBasis::CanEditTextPath() const { return false; }
bool TFeldBasis::CanEditTextRect() const { return false; }

void TFeldBasis::CopyValues(const TFeldBasis& Source)
{
    AssignBasis(Source);
    FreeShowBitmap();
}

void TFeldBasis::FreeMoveBitmap() { FMoveBitmap.reset(); }
void TFeldBasis::FreeShowBitmap() { FShowBitmap.reset(); }
QString TFeldBasis::GetText(int32_t, bool) const { return QString(); }
void TFeldBasis::DrawEditTextPath(TMyGraphics&, float, bool) {}
void TFeldBasis::DrawEditTextRect(TMyGraphics&, float, bool) {}
bool TFeldBasis::EditTextPathMouseDown(const TGPPointF&, bool, bool) { return false; }
int32_t TFeldBasis::EditTextPathMouseMove(const TGPPointF&, bool, bool) { return 0; }
void TFeldBasis::EditTextPathPointMove(const TGPPointF&) {}
bool TFeldBasis::EditTextRectMouseDown(const TGPPointF&) { return false; }
int32_t TFeldBasis::EditTextRectMouseMove(const TGPPointF&) { return 0; }
void TFeldBasis::EditTextRectLineMove(const TGPPointF&) {}
// The call without arguments forwards false.
void TFeldBasis::EndChanging() { EndChanging(false); }
void TFeldBasis::FreeImages(TLayoutBasisSeite*) {}
void TFeldBasis::GetUsedFonts(QPainter&) {}
bool TFeldBasis::HasFilling() const { return false; }
void TFeldBasis::NewFilling(const QString&) {}
bool TFeldBasis::IsSpecial() const { return false; }
void TFeldBasis::Paint(TMyGraphics&) {}
void TFeldBasis::PaintOnBitmap(TMyGraphics&) {}
void TFeldBasis::RemoveImagePathInfos() {}
void TFeldBasis::ResetPaths() {}
void TFeldBasis::ResetTextChars() {}
void TFeldBasis::UpdateGruppenFelder() {}
void TFeldBasis::UpdateSDInfos() {}
void TFeldBasis::UpdateUsedResources() {}
void TFeldBasis::UpdateValues() {}
bool TFeldBasis::UseDatenquelle() const { return false; }
bool TFeldBasis::UseOLEObjects() const { return false; }

// ------------------------------------------------------ naming and status

QString TFeldBasis::GetFeldName() const
{
    const QString text = GetText(0, false);
    // Text is cut at the first carriage return and followed by an ellipsis. Text without a
    // carriage return is returned whole.
    if (!text.isEmpty()) {
        const qsizetype cr = text.indexOf(QChar('\r'));
        if (cr < 0)
            return text;
        return text.left(cr) + QChar(0x2026);
    }
    // Without text, a form shows its name and any other kind shows "Position", followed by the
    // absolute position divided by 10 with two decimals. For example, AbsPosX 125 gives 12.50.
    const QString name = FFeldType == ftForm ? FeldName() : QStringLiteral("Position");
    return name + Format(QStringLiteral(": %.2f / %.2f"), {AbsPosX() / 10, AbsPosY() / 10});
}

QString TFeldBasis::StatusText() const
{
    // The layer named is the current layer, not FLayer.
    const TLayer* layer = GetAktLayer();
    QString text = QStringLiteral("~") + GetFeldName() +
                   (layer ? QStringLiteral("~ auf Ebene ~") + layer->Name() : QString()) +
                   QStringLiteral("~ ausgewählt. ");
    if (FCanRotate)
        text += QStringLiteral(
            " Klicken Sie auf das ausgewählte Objekt um zwischen Skalieren und Rotieren umzuschalten.");
    return text;
}

void TFeldBasis::UpdateInspektorNode()
{
    if (!FInspektorNode)
        return;
    FInspektorNode->setText(GetFeldName());
    FInspektorNode->setData(QVariant::fromValue(static_cast<void*>(this)), Qt::UserRole + 1);
    // Roles 2 and 3 get image 0 while the object is selected or has no area. Otherwise they get
    // the area's image index.
    const int32_t image = FSelected || !FBereich ? 0 : FBereich->ImageIdx();
    FInspektorNode->setData(image, Qt::UserRole + 2);
    FInspektorNode->setData(image, Qt::UserRole + 3);
    if (FLayer)
        FLayer->UpdateFrame();
}

void TFeldBasis::Select(bool Only)
{
    if (FInspektorNode) {
        // Only replaces the tree's selection with this node, and only when the node belongs to the
        // inspector's model. FSelected itself is not changed here.
        if (Only && InspektorSelection && FInspektorNode->model() == InspektorSelection->model())
            InspektorSelection->select(FInspektorNode->index(), QItemSelectionModel::ClearAndSelect);
        FInspektorNode->setData(0, Qt::UserRole + 2);
        FInspektorNode->setData(0, Qt::UserRole + 3);
    }
    if (FLayer)
        FLayer->SelectFeld(this);
    Invalidate();
}

void TFeldBasis::Deselect()
{
    if (FInspektorNode) {
        if (InspektorSelection && FInspektorNode->model() == InspektorSelection->model())
            InspektorSelection->select(FInspektorNode->index(), QItemSelectionModel::Deselect);
        // Deselecting gives the area's image back to the node, or 0 without an area.
        const int32_t image = FBereich ? FBereich->ImageIdx() : 0;
        FInspektorNode->setData(image, Qt::UserRole + 2);
        FInspektorNode->setData(image, Qt::UserRole + 3);
    }
    if (FLayer)
        FLayer->SelectFeld(this);
    Invalidate();
}

// An object also counts as selected while its group is selected.
bool TFeldBasis::IsSelected() const { return FSelected || (FGruppe && FGruppe->FSelected); }

// Repaints the object's window rectangle. Without a preview, nothing is repainted.
void TFeldBasis::Invalidate()
{
    if (FPreview)
        FPreview->InvalidateRect(FWinRect);
}

// ------------------------------------------------------------- properties

void TFeldBasis::SetRelXPos(TRelXPos Value)
{
    if (Value == FRelXPos)
        return;
    FRelXPos = Value;
    UpdateInspektorNode();
}

void TFeldBasis::SetRelYPos(TRelYpos Value)
{
    if (Value == FRelYPos)
        return;
    FRelYPos = Value;
    UpdateInspektorNode();
}

float TFeldBasis::FldAngle() const
{
    // FRotate is in radians with the opposite sign. The result is wrapped once into -180 to 180.
    // For example, FRotate = -3π/2 gives 270, which becomes -90.
    double angle = -FRotate * 180 / std::numbers::pi;
    if (angle > 180)
        angle -= 360;
    else if (angle < -180)
        angle += 360;
    return float(angle);
}

void TFeldBasis::SetFldAngle(float Value)
{
    // A value equal to the last one set returns without touching FRotate.
    if (Value == FOldAngle)
        return;
    FOldAngle = Value;
    SetRotate(-double(Value) * std::numbers::pi / 180);
}

// Turning is offered only when this kind can turn and it is the one
// object selected: the handles switch between sizing and turning.
bool TFeldBasis::CanRotate() const { return FCanRotate && EditHelper && EditHelper->SelCount() == 1; }

void TFeldBasis::SetSelected(bool Value)
{
    if (Value == FSelected)
        return;
    FSelected = Value;
    // Selecting hides the rotation marks, and deselecting leaves them as they are.
    if (Value)
        FShowRotMarks = false;
}

// Without an area there is no page, so the result is null.
TLayoutBasisSeite* TFeldBasis::Seite() const { return FBereich ? FBereich->Seite() : nullptr; }

// Takes ownership and releases any previous bitmap.
void TFeldBasis::SetShowBitmap(std::unique_ptr<TGPBitmap> Value) { FShowBitmap = std::move(Value); }
