// The outline editor's side of a shape: the mouse and keys the host hands
// on, the cursor, the selection and what the work layer shows.

#include "shapes/outline_editor.h"

#include "controls/gp_edit_box.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/string_list.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"

#include <algorithm>

namespace {

// Marks that the pointer is over no handle; HandleCursor maps it to cursor 0.
constexpr uint8_t NoAnchor = 255;

bool Has(TShiftState Shift, TShiftStateFlag Flag)
{
    return (Shift & Flag) != 0;
}

// The cursor over each handle; none elsewhere.
int32_t HandleCursor(uint8_t Anchor)
{
    // Handle 0 is the centre. The other handles share cursors in pairs on opposite corners or
    // sides: for example, 1 and 6 both get the top-left/bottom-right sizing cursor.
    switch (Anchor) {
    case 0:
        return crEPMove;
    case 1:
    case 6:
        return crEPSizeNWSO;
    case 2:
    case 5:
        return crEPSizeV;
    case 3:
    case 4:
        return crEPSizeNOSW;
    case 7:
    case 8:
        return crEPSizeH;
    default:
        return 0;
    }
}

uint8_t AnchorOf(int Hit)
{
    // A negative hit result becomes NoAnchor.
    return Hit < 0 ? NoAnchor : uint8_t(Hit);
}

}  // namespace

// ---------------------------------------------------------------- mouse

void TGPExtPolygons::MouseDown(TGPEditBox* EditBox, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The edit box is kept for later cursor changes through SetCanvasCursor. The popup is cleared
    // so that only the right-click branches below can set one.
    FEditBox = EditBox;
    EditBox->SetPopupMenu(nullptr);
    if (RotatingShape == this) {
        // The press grabs the free rotation of all outlines; the first move
        // takes the pointer's angle. Selecting on this press would hide the
        // preview, which only the whole-shape selection draws.
        if (Button == mbLeft) {
            EditBox->SetCursor(crEPRotate2);
            return;
        }
    } else if (RotatingOutline) {
        // A left press inside the rotating outline's bounds starts its rotation. Any other press
        // ends that outline's free rotation and is then handled as an ordinary press.
        if (Button == mbLeft && PtInRectF(RotatingOutline->Bounds(), float(X), float(Y))) {
            RotatingOutline->RotateStart(float(X), float(Y));
            EditBox->SetCursor(crEPRotate2);
            return;
        }
        RotatingOutline = nullptr;
    }
    // With nothing selected, a press only tries to select the outline under the pointer.
    if (FSelMode == esmSelNone) {
        FPartIdx = -1;
        HitPolygon(float(X), float(Y));
        EditBox->RepaintWork();
        return;
    }
    if (Button == mbLeft && !Has(Shift, ssShift) && !Has(Shift, ssCtrl)) {
        // The press position is kept; MouseMove later takes it as the first corner of a new rubber
        // band.
        FMouseX = X;
        FMouseY = Y;
        if (FSelMode == esmSelAll) {
            if (FHitAnchor != NoAnchor)
                StartMoveOrSizeAll(FHitAnchor, float(X), float(Y));
            else
                HitPolygon(float(X), float(Y));
        } else if (FHitAnchor != NoAnchor) {
            if (FCurrent)
                FCurrent->StartMoveOrSize(FHitAnchor, float(X), float(Y));
        } else {
            // In edit mode the priority is a point, then a control point of the selected part,
            // then a part, and finally the outline test. A control-point hit returns before the
            // repaint.
            FPtIdx = HitPointIndex(float(X), float(Y));
            if (FPtIdx < 0) {
                if (FPartIdx >= 0) {
                    FCtrlPtIdx = HitCtrlPtIndex(float(X), float(Y), FPartIdx);
                    if (FCtrlPtIdx >= 0)
                        return;
                }
                const int i = HitPartIndex(float(X), float(Y));
                if (i < 0) {
                    HitPolygon(float(X), float(Y));
                    FPartIdx = -1;
                } else {
                    // Hitting the already selected part again makes SetSelMode switch to
                    // whole-shape selection.
                    SetSelMode(esmSelEdit, i);
                }
            }
        }
        EditBox->RepaintWork();
    } else if (Button == mbRight) {
        // A right click opens the part menu only over a part of the edited outline. Under outline
        // or whole-shape selection it opens the object menu. AttachMenus binds the shared menus to
        // this shape first.
        if (FSelMode == esmSelEdit) {
            FPartIdx = HitPartIndex(float(X), float(Y));
            if (FPartIdx >= 0) {
                FMouseX = X;
                FMouseY = Y;
                AttachMenus();
                EditBox->SetPopupMenu(PartMenu);
                EditBox->RepaintWork();
            }
        } else if (FSelMode == esmSelAll || FSelMode == esmSelOne) {
            FMouseX = X;
            FMouseY = Y;
            AttachMenus();
            EditBox->SetPopupMenu(ObjectMenu);
        }
    }
}

void TGPExtPolygons::MouseMove(TGPEditBox* EditBox, TShiftState Shift, int X, int Y)
{
    FEditBox = EditBox;
    // The shape under the moving pointer becomes the one the key filter hands Shift and Ctrl to.
    ActiveShape = this;
    const bool left = Has(Shift, ssLeft);
    if (RotatingShape == this) {
        if (left) {
            RotateMoveAll(float(X), float(Y));
            return;
        }
    } else if (RotatingOutline) {
        if (left) {
            RotatingOutline->RotateMove(float(X), float(Y));
            return;
        }
        if (PtInRectF(RotatingOutline->Bounds(), float(X), float(Y))) {
            EditBox->SetCursor(crEPRotate1);
            return;
        }
    }
    // While a point or control point is dragged, only the pointer position changes; PaintWork
    // draws the point there and MouseUp applies it.
    if (FPtIdx >= 0 || FCtrlPtIdx >= 0) {
        FMouseX = X;
        FMouseY = Y;
        EditBox->RepaintWork();
        return;
    }
    // A left drag without Shift moves or sizes through the grabbed handle; otherwise it tracks the
    // pointer for the rubber band.
    if (left && !Has(Shift, ssShift)) {
        if (FHitAnchor != NoAnchor) {
            if (FSelMode == esmSelAll)
                MoveOrSizeAll(FHitAnchor, float(X), float(Y));
            else if (FCurrent)
                FCurrent->MoveOrSize(FHitAnchor, float(X), float(Y));
        } else {
            // The rubber band of a new rectangle starts where the pointer
            // was before the drag.
            if (FNewObject && FNewX < 0) {
                FNewX = FMouseX;
                FNewY = FMouseY;
            }
            FMouseX = X;
            FMouseY = Y;
        }
        EditBox->RepaintWork();
        return;
    }
    // Without a drag, the pointer is tracked and UpdateCursor recomputes FHitAnchor, which decides
    // what the next press grabs.
    FMouseX = X;
    FMouseY = Y;
    UpdateCursor(EditBox, X, Y, Shift);
}

void TGPExtPolygons::MouseUp(TGPEditBox* EditBox, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button != mbLeft)
        return;
    // Ending a rotation does not return, so the same release still goes through the checks below.
    if (RotatingShape == this) {
        RotateEndAll();
        Edited(EditBox);
    } else if (RotatingOutline) {
        RotatingOutline->RotateEnd(float(X), float(Y));
        Edited(EditBox);
    }
    if (FHitAnchor != NoAnchor) {
        // Whether anything is moving or sizing is read before the end calls; only in that case
        // does the release repaint the objects.
        const bool sizing = FSelMode == esmSelAll
                                ? std::any_of(FPolygons.List().begin(), FPolygons.List().end(),
                                              [](const TGPExtPolygon* o) { return o->IsMovingOrSizing(); })
                                : FCurrent && FCurrent->IsMovingOrSizing();
        if (FSelMode == esmSelAll)
            EndMoveOrSizeAll(FHitAnchor, float(X), float(Y));
        else if (FCurrent)
            FCurrent->EndMoveOrSize(FHitAnchor, float(X), float(Y));
        FHitAnchor = NoAnchor;
        UpdateCursor(EditBox, X, Y, Shift);
        if (sizing)
            Edited(EditBox);
        return;
    }
    if (FPtIdx >= 0) {
        // The dragged point is applied only now, scaled by FScale.
        MovePointTo(FPtIdx, X, Y, FScale);
        FPtIdx = -1;
        Edited(EditBox);
        return;
    }
    if (FCtrlPtIdx >= 0) {
        MoveCtrlPointTo(FPartIdx, FCtrlPtIdx, X, Y, FScale);
        FCtrlPtIdx = -1;
        Edited(EditBox);
        return;
    }
    if (FNewX >= 0) {
        // The band is normalised from the press corner and the last pointer position from
        // MouseMove, so dragging up or left also works. A press at (50, 40) with the pointer last
        // at (20, 90) gives the rectangle from (20, 40) to (50, 90).
        const TGPRectF band = MakeRectFFromEdges(float(std::min(FNewX, FMouseX)), float(std::min(FNewY, FMouseY)),
                                                 float(std::max(FNewX, FMouseX)), float(std::max(FNewY, FMouseY)));
        FNewX = -1;
        FNewY = -1;
        FNewObject = false;
        // A band without width or height would add an invisible outline.
        if (band.Width > 0 && band.Height > 0) {
            Add(band);
            Edited(EditBox);
        } else {
            EditBox->RepaintWork();
        }
        return;
    }
    if (Has(Shift, ssShift)) {
        // A Shift release splits the selected part only if the pointer is still over it; the split
        // point is the last tracked pointer position.
        if (FPartIdx >= 0 && HitPartIndex(float(X), float(Y)) == FPartIdx) {
            SplitCurrentPart();
            Edited(EditBox);
        }
        return;
    }
    if (Has(Shift, ssCtrl)) {
        FMouseX = X;
        FMouseY = Y;
        // A Ctrl release adds a control point where none is hit and removes the one that is hit.
        if (HitCtrlPtIndex(float(X), float(Y), FPartIdx) < 0)
            AddCurveCtrlPoint(EditBox);
        else
            DelCurveCtrlPoint(EditBox);
    }
}

void TGPExtPolygons::Edited(TGPEditBox* EditBox) const
{
    // Without an edit box nothing repaints. When FClipBkGrd is set, the background is repainted
    // before the objects.
    if (!EditBox)
        return;
    if (FClipBkGrd)
        EditBox->RepaintBkGrd();
    EditBox->RepaintObjs();
}

// ---------------------------------------------------------------- selection and cursor

void TGPExtPolygons::SetSelMode(TGPExtSelMode Mode, int PartIdx)
{
    if (PartIdx == FPartIdx && Mode == esmSelEdit && FSelMode == esmSelEdit) {
        // A second click on the selected part selects the whole shape.
        FSelMode = esmSelAll;
        FPartIdx = -1;
    } else {
        FSelMode = Mode;
        FPartIdx = PartIdx;
    }
    if (FCurrent)
        FCurrent->SetSelMode(FSelMode);
}

bool TGPExtPolygons::HitPolygon(float X, float Y)
{
    // Outlines are tested in list order, and the first whose stroke lies under HitTestPen is
    // selected; this is the outline Draw paints on top. A miss clears the selection.
    for (int i = 0; i < Count(); ++i) {
        TGPExtPolygon* outline = Polygon(i);
        if (outline->Path() && outline->Path()->IsOutlineVisible(X, Y, HitTestPen)) {
            SelectPolygon(outline);
            return true;
        }
    }
    SelectPolygon(nullptr);
    return false;
}

void TGPExtPolygons::SetCanvasCursor(int32_t Cursor) const
{
    if (FEditBox)
        FEditBox->SetCursor(Cursor);
}

void TGPExtPolygons::UpdateCursor(TGPEditBox* EditBox, int X, int Y, TShiftState Shift)
{
    // FHitAnchor is recomputed on every call. Only whole-shape and single-outline selection can
    // set it, so edit mode and no selection leave it at NoAnchor.
    FHitAnchor = NoAnchor;
    switch (FSelMode) {
    case esmSelAll:
        FHitAnchor = HitAllAnchors(float(X), float(Y));
        break;
    case esmSelOne:
        if (FCurrent) {
            // The handles follow the zoom, also of an outline selected
            // after the zoom changed.
            FCurrent->PlaceAnchors(FScale);
            FHitAnchor = AnchorOf(FCurrent->HitAnchor(float(X), float(Y)));
        }
        break;
    case esmSelEdit:
        // A cursor set by the edit test stays; otherwise the handle cursor below, 0 in edit mode,
        // replaces it.
        if (UpdateEditCursor(X, Y, Has(Shift, ssShift), Has(Shift, ssCtrl)))
            return;
        break;
    case esmSelNone:
        break;
    }
    EditBox->SetCursor(HandleCursor(FHitAnchor));
}

bool TGPExtPolygons::UpdateEditCursor(int X, int Y, bool ShiftDown, bool CtrlDown)
{
    // Returns true only when it has set a cursor. A point wins first. On the selected line or
    // curve, Shift away from its ends offers a split. On a curve, a control point offers move, or
    // delete with Ctrl, and Ctrl elsewhere offers a new point. Off the selected part, only a
    // control point counts.
    if (!FCurrent)
        return false;
    const float x = float(X);
    const float y = float(Y);
    if (HitPointIndex(x, y) >= 0) {
        SetCanvasCursor(crEPMovePoint);
        return true;
    }
    const int p = FCurrent->HitPartIndex(x, y);
    if (p >= 0 && p == FPartIdx) {
        const TGPPolyPartType type = FCurrent->Part(p)->PartType();
        if (type != pptLine && type != pptCurve)
            return false;
        if (ShiftDown && !FCurrent->HitStartOrEnd(x, y, p)) {
            SetCanvasCursor(crEPAddPart);
            return true;
        }
        if (type == pptLine)
            return false;
        if (FCurrent->HitCtrlPtIndex(x, y, FPartIdx) >= 0) {
            SetCanvasCursor(CtrlDown ? crEPDelPoint : crEPMovePoint);
            return true;
        }
        if (CtrlDown) {
            SetCanvasCursor(crEPNewPoint);
            return true;
        }
        return false;
    }
    if (FCurrent->HitCtrlPtIndex(x, y, FPartIdx) >= 0) {
        SetCanvasCursor(crEPMovePoint);
        return true;
    }
    return false;
}

void TGPExtPolygons::KeybordEvent(uint32_t Key, bool KeyUp)
{
    if (Key != VK_SHIFT && Key != VK_CONTROL)
        return;
    // Only the key just pressed counts as down; the other modifier is taken as up. The test uses
    // the last tracked pointer position, and when it sets no cursor the cursor goes back to 0.
    if (!UpdateEditCursor(FMouseX, FMouseY, Key == VK_SHIFT && !KeyUp, Key == VK_CONTROL && !KeyUp))
        SetCanvasCursor(0);
}

// ---------------------------------------------------------------- work layer

void TGPExtPolygons::PaintWork(TMyGraphics& Graphics, float Scale)
{
    // With no selection, the work layer shows only the white rubber band of a new rectangle, from
    // the press corner to the pointer.
    if (FSelMode == esmSelNone) {
        if (FNewX >= 0) {
            SetSharedPenRGB(clWhite, 1, DashStyleSolid);
            Graphics.DrawRectangle(GPSharedPen.get(),
                                   MakeRectFFromEdges(float(std::min(FNewX, FMouseX)), float(std::min(FNewY, FMouseY)),
                                                      float(std::max(FNewX, FMouseX)),
                                                      float(std::max(FNewY, FMouseY))));
        }
        return;
    }
    // For one outline, the layer shows its rotation preview, else its move-or-size preview, else
    // its points with any dragged point or control point drawn at the pointer.
    if ((FSelMode == esmSelOne || FSelMode == esmSelEdit) && FCurrent) {
        if (RotatingOutline) {
            RotatingOutline->DrawRotated(Graphics);
        } else if (FHitAnchor != NoAnchor) {
            FCurrent->DrawMoveOrSize(Graphics, Scale);
        } else {
            if (FSelMode == esmSelOne)
                FCurrent->PlaceAnchors(FScale);
            FCurrent->DrawPoints(Graphics, FPartIdx, Scale);
            if (FPtIdx >= 0)
                FCurrent->DrawMovedPoint(Graphics, FPtIdx, float(FMouseX), float(FMouseY), Scale);
            else if (FCtrlPtIdx >= 0)
                FCurrent->DrawMovedCtrlPoint(Graphics, FPartIdx, FCtrlPtIdx, float(FMouseX), float(FMouseY), Scale);
        }
        return;
    }
    // Under whole-shape selection it shows the rotation preview, the move-or-size preview of all
    // outlines, or the handles.
    if (RotatingShape)
        RotatingShape->DrawRotatedAll(Graphics);
    else if (FHitAnchor != NoAnchor)
        DrawMoveOrSizeAll(Graphics);
    else
        DrawAllAnchors(Graphics);
}

// ---------------------------------------------------------------- the current outline's operations

int TGPExtPolygons::HitPartIndex(float X, float Y) const
{
    // These calls forward to the current outline and answer -1, or do nothing, when there is none.
    return FCurrent ? FCurrent->HitPartIndex(X, Y) : -1;
}

int TGPExtPolygons::HitPointIndex(float X, float Y)
{
    return FCurrent ? FCurrent->HitPointIndex(X, Y) : -1;
}

int TGPExtPolygons::HitCtrlPtIndex(float X, float Y, int PartIdx)
{
    return FCurrent ? FCurrent->HitCtrlPtIndex(X, Y, PartIdx) : -1;
}

int TGPExtPolygons::HitCurvePartIndex(float X, float Y, int PartIdx) const
{
    return FCurrent ? FCurrent->HitCurvePartIndex(X, Y, PartIdx) : -1;
}

void TGPExtPolygons::AddPoint(int PartIdx, const TGPPointF& P, float Scale)
{
    if (FCurrent)
        FCurrent->AddPoint(PartIdx, P, Scale);
}

void TGPExtPolygons::DelPoint(int PointIdx, float Scale)
{
    if (FCurrent)
        FCurrent->DelPoint(PointIdx, Scale);
}

void TGPExtPolygons::MovePointTo(int PointIdx, int X, int Y, float Scale)
{
    if (FCurrent)
        FCurrent->MovePointTo(PointIdx, X, Y, Scale);
}

void TGPExtPolygons::MoveCtrlPointTo(int PartIdx, int PointIdx, int X, int Y, float Scale)
{
    if (FCurrent)
        FCurrent->MoveCtrlPointTo(PartIdx, PointIdx, X, Y, Scale);
}

void TGPExtPolygons::ChangeCurrentPartTo(TGPPolyPartType NewType)
{
    // Uses the shape's stored zoom FScale.
    ChangeCurrentPartTo(NewType, FScale);
}

void TGPExtPolygons::ChangeCurrentPartTo(TGPPolyPartType NewType, float Scale)
{
    if (FCurrent && FPartIdx >= 0)
        FCurrent->ChangePartTo(FPartIdx, NewType, Scale);
}

bool TGPExtPolygons::CurrentPartTypeIs(TGPPolyPartType PartType) const
{
    return FCurrent && FCurrent->PartTypeIs(FPartIdx, PartType);
}

bool TGPExtPolygons::CurrentPartTypeIs(TGPPolyPartTypes PartTypes) const
{
    return FCurrent && FCurrent->PartTypeIs(FPartIdx, PartTypes);
}

void TGPExtPolygons::AddCurveCtrlPoint(TGPEditBox* EditBox)
{
    if (!FCurrent)
        return;
    // The new control point is inserted after the curve segment that was hit, at index i + 1; a
    // miss adds nothing.
    const int i = FCurrent->HitCurvePartIndex(float(FMouseX), float(FMouseY), FPartIdx);
    if (i < 0)
        return;
    FCurrent->AddCurvePoint(float(FMouseX), float(FMouseY), FPartIdx, i + 1);
    Edited(EditBox);
    SetUserForm();
}

void TGPExtPolygons::DelCurveCtrlPoint(TGPEditBox* EditBox)
{
    if (FCurrent && FPartIdx >= 0 && FCurrent->DelCurvePoint(float(FMouseX), float(FMouseY), FPartIdx))
        Edited(EditBox);
}

void TGPExtPolygons::SplitCurrentPart()
{
    if (FCurrent && FPartIdx >= 0)
        FCurrent->SplitPart(FPartIdx, float(FMouseX), float(FMouseY));
}

void TGPExtPolygons::GetProgText(TStringList& Text) const
{
    // A single outline's program text refers to Self and several refer to FCurrent; an empty line
    // follows each outline's text.
    const QString name = Count() < 2 ? QStringLiteral("Self") : QStringLiteral("FCurrent");
    for (int i = 0; i < Count(); ++i) {
        Polygon(i)->GetProgText(Text, name);
        Text.Add(QString());
    }
}
