// Mouse editing on the page: selecting by click, Shift-click and rubber
// band, cycling through stacked objects, moving (free or locked to one
// axis), sizing by the handles, turning, drawing new objects, guide-line
// presses and the text-path and text-rectangle editing.

#include "app/frm_main.h"
#include "app/frm_main_datei.h"
#include "app/main_hooks.h"
#include "app/zkw_painter.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "calendar/kalender_seite.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/fuehrungslinien.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QCursor>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// More than this many units from the press start a drag; more than the
// lock distance lock a Ctrl-drag to one axis.
constexpr int32_t ZiehSchwelle = 5;
constexpr int32_t SperrSchwelle = 10;

// Page coordinates as a float point, the form the text editors of the objects take.
TGPPointF Punkt(int32_t X, int32_t Y) { return TGPPointF{float(X), float(Y)}; }

// The angle of the line from the object's centre to (X, Y), radians.
double Winkel(const TFeldBasis& Feld, int32_t X, int32_t Y)
{
    // atan2 takes the quadrant from the signs and returns -π..π, so a point to the right of the
    // centre gives 0 and a point on the centre's X with larger Y gives +π/2.
    return std::atan2(double(Y) - Feld.Center().Y, double(X) - Feld.Center().X);
}

// 0 when there is no current page; it is the page number handed to each guide-line Touched call.
int32_t SeitenID() { return AktSeite ? AktSeite->SeitenID() : 0; }

// The floating object overview lies under the pointer: the page takes no
// mouse input there.
bool UnterInspektor()
{
    // With the hook unset the check is false and the page gets every mouse event.
    const auto& fenster = MainHooks().FeldInspektorFenster;
    return fenster && fenster().contains(QCursor::pos());
}

// Divides by ten and shows one decimal with the German comma and no group separator: 1234 gives
// "123,4" and 12345 gives "1234,5".
QString Millimeter(int32_t Wert)
{
    QLocale deutsch(QLocale::German);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(Wert / 10.0, 'f', 1);
}

}  // namespace

// Routes the preview's mouse, double-click, drop and paint events to the handlers of this file. It
// creates the two position labels and sets up the drop questions, the new-object hook and the
// other command groups. It has to run before the first mouse move, because the move and leave
// handlers use TxtPosX and TxtPosY without a null check.
void TFrmMain::MausBefehleEinrichten()
{
    LWPreview->OnLayoutMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
        LWPreviewLayoutMouseDown(Button, Shift, X, Y);
    };
    LWPreview->OnLayoutMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) {
        LWPreviewLayoutMouseMove(Shift, X, Y);
    };
    LWPreview->OnLayoutMouseUp = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
        LWPreviewLayoutMouseUp(Button, Shift, X, Y);
    };
    LWPreview->OnLayoutMouseLeaving = [this](TObject*) { LWPreviewLayoutMouseLeaving(); };
    LWPreview->OnLayoutDblClick = [this](TObject*) { LWPreviewLayoutDblClick(); };
    LWPreview->OnDropFiles = [this](TObject*, const QStringList& Files, const TPoint& DropPos) {
        LWPreviewDropFiles(Files, DropPos);
    };
    // Turns on file drops so that dropped files reach OnDropFiles.
    LWPreview->SetAcceptFiles(true);
    LWPreview->OnPaint = [this](TObject*) {
        // FMouseDown tells the window events whether the left button is down: set on a left press,
        // cleared on a left release.
        if (FFensterEreignisse)
            FFensterEreignisse->Paint(FMouseDown);
    };
    // The popup chosen by the last press.
    LWPreview->Preview()->setContextMenuPolicy(Qt::CustomContextMenu);
    // FPopup is null until the first press that is not a double press picks it. During text-path
    // or text-rectangle editing no popup opens, so the right button stays with the editor.
    connect(LWPreview->Preview(), &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
        if (FPopup && !TextPathEditing && !TextRectEditing)
            FPopup->popup(LWPreview->Preview()->mapToGlobal(Pos));
    });

    TxtPosX = new QLabel(this);
    TxtPosX->setObjectName(QStringLiteral("TxtPosX"));
    TxtPosY = new QLabel(this);
    TxtPosY->setObjectName(QStringLiteral("TxtPosY"));
    // If the status toolbar is missing, the labels remain children of the form but are placed
    // nowhere.
    if (auto* status = findChild<QToolBar*>(QStringLiteral("TBStatus"))) {
        status->addWidget(TxtPosX);
        status->addWidget(TxtPosY);
    }

    MsgWochen = NeueMeldung(this, QStringLiteral("Hinweis:"), mtInformation,
                            {QStringLiteral("Bei Verwendung von Wochen-Kalenderfeldern muss der Zeitraum der"),
                             QStringLiteral("Kalenderseiten einen Wochenzeitraum haben!"), QString(),
                             QStringLiteral("Daher wurde der Zeitraum der Kalenderseite auf 1 Woche geändert.")},
                            BtnSet({mbOK}));
    // Creates the questions that LWPreviewDropFiles and DropAufFeld ask.
    DropEinrichten();

    TMainHooks& hooks = MainHooks();
    // Lets other windows arm a new object type, with its cursor, on this form.
    hooks.NeuesFeldSetzen = [](TFrmMain& Form, TFeldType Typ, int32_t Cursor) { Form.SetNeuesFeld(Typ, Cursor); };

    DateiBefehleEinrichten();
    BearbeitenBefehleEinrichten();
    ExtrasBefehleEinrichten();
}

// Clamps a point into the page rectangle shifted by ten times the preview origin. std::max keeps
// the upper bound at least as large as the lower bound, as std::clamp requires. Example: Left 0,
// Right 2100 and OriginX 5 limit X to -50..2050.
void TFrmMain::AufSeite(int32_t& X, int32_t& Y) const
{
    TRect r = LWPreview->Preview()->PageRect();
    const int32_t dx = LWPreview->OriginX() * 10;
    const int32_t dy = LWPreview->OriginY() * 10;
    X = std::clamp(X, r.Left - dx, std::max(r.Left, r.Right) - dx);
    Y = std::clamp(Y, r.Top - dy, std::max(r.Top, r.Bottom) - dy);
}

// releaseMouse runs only when FMausClip records a grabMouse from a press.
void TFrmMain::MausFreigeben()
{
    SetFeldCursor(crDefault);
    LWPreview->Preview()->SetMouseCapture(false);
    if (FMausClip) {
        FMausClip = false;
        LWPreview->Preview()->releaseMouse();
    }
}

// A null object, or one with no area, gives false.
bool TFrmMain::InBereichen(const TFeldBasis* Feld) const
{
    return Feld && Feld->Bereich() && (Feld->Bereich() == FAktBereich1 || Feld->Bereich() == FAktBereich2);
}

// The band always spans from the smaller to the larger corner. The move handler draws it at the
// old point before the new one, and the release draws the last point once more, so each band
// position gets drawn twice.
void TFrmMain::ZeichneAuswahlrahmen(int32_t X, int32_t Y)
{
    LWPreview->DrawSelectRect(std::min(FSelStartX, X), std::min(FSelStartY, Y), std::max(FSelStartX, X),
                              std::max(FSelStartY, Y));
}

// ------------------------------------------------------------------ press

void TFrmMain::LWPreviewLayoutMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (FLoading)
        return;
    // Over the overview window the press is dropped and capture ends, so no drag or band can start
    // under it.
    if (UnterInspektor()) {
        MausFreigeben();
        return;
    }
    if (Button == mbLeft)
        FMouseDown = true;
    // In text-path or text-rectangle editing, only a left press with a current object counts. The
    // point is clamped to the page and goes to the object's editor, and the handler returns
    // without grabbing the mouse or choosing a popup.
    if (TextPathEditing || TextRectEditing) {
        if (Button != mbLeft || !AktFeld)
            return;
        AufSeite(X, Y);
        if (TextPathEditing) {
            bool hinzu = false;
            bool weg = false;
            // The hook reads the add and remove buttons of the text-path tool; without the hook
            // both stay false.
            if (MainHooks().TextPfadKnoepfe)
                MainHooks().TextPfadKnoepfe(hinzu, weg);
            // On a true result the point-changed hook runs, and in add mode the move cursor is
            // set.
            if (AktFeld->EditTextPathMouseDown(Punkt(X, Y), hinzu, weg)) {
                if (MainHooks().TextPfadPunktGeaendert)
                    MainHooks().TextPfadPunktGeaendert();
                if (hinzu)
                    SetFeldCursor(crMoveCtrlPtr);
            }
        } else {
            AktFeld->EditTextRectMouseDown(Punkt(X, Y));
        }
        return;
    }
    // Every normal press resets the band, the hit object and the drag origin FLastMouseX/Y, which
    // MausZiehen measures each step from.
    FGroupSelect = false;
    FLastMouseX = X;
    FLastMouseY = Y;
    FHitFeld = nullptr;
    const bool doppelt = (Shift & ssDouble) != 0;
    // Stored because the release checks it and skips all selection work after a double press.
    FDoppelDruck = doppelt;
    // A double press goes to hit testing even while a new-object type is armed, so it cannot place
    // a new object.
    if (FNeuesFeld == ftKeins || doppelt) {
        if (AktFeld && AktFLinien && AktFLinien->IsHitLinie(float(X), float(Y))) {
            // A guide line under the current object takes the press.
            if (EditHelper)
                EditHelper->ClearSelBuffer();
            AktFeld = nullptr;
            // Only Ctrl hands the press to the guide lines; without Ctrl the press just clears the
            // selection.
            if (Shift & ssCtrl)
                AktFLinien->Touched(SeitenID(), float(X), float(Y), Shift);
        } else {
            // A press away from the active guide line deselects it.
            if (AktFLinien && AktFLinien->Sichtbar() && AktFLinien->AktLinie() &&
                !AktFLinien->IsHitLinie(float(X), float(Y)))
                AktFLinien->ClearAktLinie();
            if (ScreenCursorNumber() == crHand)
                SetFeldCursor(crHandZu);
            FPosOrSizeChanged = false;
            FRotateChanged = false;
            // The cursor that MausSchweben set shows where the press fell. Any cursor other than
            // default, move-all and hand-point keeps FHitArea from the last move and skips hit
            // testing.
            const int32_t cursor = ScreenCursorNumber();
            if (cursor != crDefault && cursor != crSizeAll && cursor != crHandPoint) {
                // The pointer rests on a handle of the current object.
                if (FHitArea == haRotate && !doppelt && AktFeld) {
                    AktFeld->SetOldAngle(AktFeld->Angle());
                    // Stores the offset between the pointer's angle and the rotation. MausZiehen
                    // subtracts it, so the object does not jump when the turn starts. Example:
                    // rotation 0.5 with the pointer at 1.2 gives 0.7; the pointer at 1.5 then
                    // gives 0.8.
                    FKorrWinkel = Winkel(*AktFeld, X, Y) - AktFeld->Rotate();
                    // The undo step is recorded once, before the first turn step changes the
                    // angle.
                    if (UndoRedo)
                        UndoRedo->AddUndoChanged(QStringLiteral("Drehung verändert"), *AktFeld, true);
                }
            } else {
                MausDruckTreffer(Button, Shift, X, Y, doppelt);
            }
        }
    } else if (Button == mbLeft) {
        // Only the left button draws: the release of another button would
        // leave the object on no layer.
        MausDruckNeuesFeld(X, Y);
    }
    // Except on a double press, the mouse is grabbed so that moves and the release still arrive
    // outside the preview, with their points clamped to the page. The popup is chosen by whether
    // an object was hit.
    if (!doppelt) {
        FMausClip = true;
        LWPreview->Preview()->grabMouse();
        FPopup = FHitFeld ? PMFeld : PMBlatt;
    }
    CheckItems();
}

// Hit test for a normal press with no handle under the pointer. A right press on an object selects
// that object before its popup. A left press on empty space clears the selection and then either
// passes the press to a guide line or starts a rubber band.
void TFrmMain::MausDruckTreffer(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y, bool Doppelt)
{
    const bool ctrl = (Shift & ssCtrl) != 0;
    // The current object is tested first unless the middle button is used or the press is a single
    // Ctrl+left press. In that case the area-aware test in the next branch decides.
    const bool zuerstAktuelles =
        Button != mbMiddle && AktFeld && InBereichen(AktFeld) && !(ctrl && Button == mbLeft && !Doppelt);
    if (zuerstAktuelles && AktFeld->IsHit(TPoint{X, Y})) {
        FHitFeld = AktFeld;
        FIsOldHit = true;
    } else if (AktFeld && ctrl && AktFeld->IsHit(X, Y, FAktBereich1, FAktBereich2)) {
        FHitFeld = AktFeld;
        FIsOldHit = true;
    } else if (TLayer* layer = GetAktLayer()) {
        FHitFeld = layer->IsHit(X, Y, FAktBereich1, FAktBereich2, AktFeld);
        // FIsOldHit tells the release whether the object was already selected. That decides
        // between selecting it and switching its handles.
        FIsOldHit = FHitFeld && FHitFeld->Selected();
    }
    if (FHitFeld) {
        FOnlyHMove = false;
        FOnlyVMove = false;
        // A right press selects an unselected object at once, so the popup acts on it.
        if (Button == mbRight) {
            if (!FHitFeld->Selected())
                FHitFeld->PaintMarks(false);
            if (FHitFeld != AktFeld && !FHitFeld->Selected())
                SelectHitFeld(FHitFeld, X, Y);
            UpdateHitCursor(false);
        }
        return;
    }
    // A right or middle press on empty space changes nothing.
    if (Button != mbLeft)
        return;
    if (EditHelper)
        EditHelper->ClearSelBuffer();
    AktFeld = nullptr;
    CheckItems();
    FHitArea = haNoHit;
    UpdateHitCursor(false);
    if (AktFLinien && AktFLinien->HatLinien() && AktFLinien->IsHitLinie(float(X), float(Y))) {
        if (ctrl)
            AktFLinien->Touched(SeitenID(), float(X), float(Y), Shift);
        return;
    }
    // The band starts here; the release selects with it through MausRahmenAuswaehlen.
    FGroupSelect = true;
    FSelStartX = X;
    FSelStartY = Y;
}

// ------------------------------------------------------------------- move

void TFrmMain::LWPreviewLayoutMouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
    if (FLoading)
        return;
    // Over the overview window the cursor is reset and capture ends; the position labels are left
    // unchanged.
    if (UnterInspektor()) {
        SetFeldCursor(crDefault);
        LWPreview->Preview()->SetMouseCapture(false);
        return;
    }
    if (TextPathEditing || TextRectEditing) {
        // A negative X is not stored, so the last stored point stays the edit point. The drag
        // works on a clamped copy, and FLastMouseX keeps the raw value.
        if (X >= 0) {
            FLastMouseX = X;
            FLastMouseY = Y;
        }
        if (!AktFeld)
            return;
        // With the left button held, the picked point or edge follows the pointer. Otherwise only
        // the editor's cursor for that spot is shown.
        if (Shift & ssLeft) {
            int32_t x = FLastMouseX;
            int32_t y = FLastMouseY;
            AufSeite(x, y);
            if (TextPathEditing)
                AktFeld->EditTextPathPointMove(Punkt(x, y));
            else
                AktFeld->EditTextRectLineMove(Punkt(x, y));
        } else if (TextPathEditing) {
            bool hinzu = false;
            bool weg = false;
            if (MainHooks().TextPfadKnoepfe)
                MainHooks().TextPfadKnoepfe(hinzu, weg);
            SetFeldCursor(AktFeld->EditTextPathMouseMove(Punkt(FLastMouseX, FLastMouseY), hinzu, weg));
        } else {
            SetFeldCursor(AktFeld->EditTextRectMouseMove(Punkt(FLastMouseX, FLastMouseY)));
        }
        return;
    }
    // Only while the mouse is grabbed are points clamped to the page, so a drag stops at the page
    // edge.
    if (FMausClip)
        AufSeite(X, Y);
    // Removes the band at the old corner, draws it at the new corner, and skips all object work.
    if (FGroupSelect) {
        ZeichneAuswahlrahmen(FLastMouseX, FLastMouseY);
        ZeichneAuswahlrahmen(X, Y);
        FLastMouseX = X;
        FLastMouseY = Y;
        return;
    }
    LWPreview->Preview()->SetMouseCapture(true);
    const TGPPointF p = Punkt(X, Y);
    // The labels turn gray when the pointer is outside both the current area and the layout
    // rectangle.
    const bool innen = (AktBereich && AktBereich->PtIsInBereichRect(p)) || LWPreview->PtInLayoutRect(X, Y);
    const QString farbe = innen ? QString() : QStringLiteral("color: gray;");
    TxtPosX->setText(Millimeter(X));
    TxtPosY->setText(Millimeter(Y));
    TxtPosX->setStyleSheet(farbe);
    TxtPosY->setStyleSheet(farbe);
    // A left drag acts only on a current object inside the current areas; otherwise the move only
    // updates hover state.
    if ((Shift & ssLeft) && InBereichen(AktFeld))
        MausZiehen(Shift, X, Y);
    else
        MausSchweben(Shift, X, Y);
}

// Applies one drag step to the current object and then advances FLastMouseX/Y. Ctrl on the centre
// moves along one axis, the rotation handle turns, the centre moves, and the other handles size.
// It relies on AktFeld and EditHelper being set.
void TFrmMain::MausZiehen(TShiftState Shift, int32_t X, int32_t Y)
{
    const bool shift = (Shift & ssShift) != 0;
    // Until one axis passes SperrSchwelle, nothing moves and FLastMouseX/Y stay put, so the
    // distance counts from the press. Example: 12 units in X and 3 in Y gives the horizontal lock.
    if (FHitArea == haCenter && (Shift & ssCtrl)) {
        if (!FOnlyHMove && !FOnlyVMove) {
            if (std::abs(X - FLastMouseX) > SperrSchwelle)
                FOnlyHMove = true;
            else if (std::abs(Y - FLastMouseY) > SperrSchwelle)
                FOnlyVMove = true;
            else
                return;
        }
        // Only the locked axis moves; the delta on the other axis is zero.
        const float dx = FOnlyHMove ? float(X - FLastMouseX) : 0;
        const float dy = FOnlyVMove ? float(Y - FLastMouseY) : 0;
        // The change flag is set only if the position on the locked axis really differs after
        // ChangePos.
        const float vorher = FOnlyHMove ? AktFeld->PosX() : AktFeld->PosY();
        EditHelper->ChangePos(dx, dy, shift, true, false);
        if ((FOnlyHMove ? AktFeld->PosX() : AktFeld->PosY()) != vorher)
            FPosOrSizeChanged = true;
        FLastMouseX = X;
        FLastMouseY = Y;
        FPreviewUpdate = true;
        return;
    }
    // The first step waits until the pointer leaves a 5-unit square around the press; after a
    // change, every move counts. Example: from (100,100), a move to (104,103) is ignored, and
    // (106,100) starts with dx 6.
    if (std::abs(X - FLastMouseX) <= ZiehSchwelle && std::abs(Y - FLastMouseY) <= ZiehSchwelle &&
        !FPosOrSizeChanged && !FRotateChanged)
        return;
    float dx = float(X - FLastMouseX);
    float dy = float(Y - FLastMouseY);
    FLastMouseX = X;
    FLastMouseY = Y;
    if (FHitArea == haRotate) {
        FRotateChanged = true;
        // New angle = pointer angle − FKorrWinkel, with the offset taken at the press.
        EditHelper->ChangeAngle(float(Winkel(*AktFeld, X, Y) - FKorrWinkel));
    } else {
        AktFeld->MouseOverHitArea(haNoHit);
        // Moving or sizing is started only on the first step of a drag; a rotation never reaches
        // this block.
        if (!FPosOrSizeChanged) {
            if (AktFeld->IstNeu()) {
                // A new object is recorded as new, not as resized.
                SizeUndoDone = true;
            } else if (FHitArea == haCenter) {
                if (AktFLinien)
                    AktFLinien->StartObjMoving();
                FPainter->StartMoving(true);
                AktFeld->StartMoving();
            } else if (FHitArea != haNoHit) {
                FPainter->StartSizing(true);
                AktFeld->StartSizing(FHitArea);
            }
        }
        FPosOrSizeChanged = true;
        // An equal-sided object locks to the axis of its larger first delta (dx 8 and dy 3 give
        // horizontal). The corner cases below use that lock to keep both sides equal.
        if (AktFeld->Gleichseitig() && !FOnlyHMove && !FOnlyVMove) {
            if (std::abs(dx) > std::abs(dy))
                FOnlyHMove = true;
            else
                FOnlyVMove = true;
        }
        // When a handle is dragged, the current object becomes the hit object for the release.
        if (FHitArea != haNoHit)
            FHitFeld = AktFeld;
        // shift goes to every sizing call; the last argument is true only for the corner handles.
        const auto groesse = [&](float SX, float SY, TSizeTypeSet Seiten, bool Drehen) {
            EditHelper->ChangeSize(SX, SY, Seiten, shift, Drehen, false);
        };
        switch (FHitArea) {
        case haCenter:
            EditHelper->ChangePos(dx, dy, shift, true, false);
            break;
        case haTop:
            groesse(dx, dy, {stTop}, false);
            break;
        case haLeft:
            groesse(dx, dy, {stLeft}, false);
            break;
        case haRight:
            groesse(dx, dy, {stRight}, false);
            break;
        case haBottom:
            groesse(dx, dy, {stBottom}, false);
            break;
        // On these corners both sides change with the same sign, so a lock copies one delta to
        // both. A horizontal lock with dx 7 gives (7,7); a vertical lock with dy 4 gives (4,4).
        case haTLeft:
        case haBRight: {
            if (FOnlyHMove)
                dy = dx;
            const TSizeTypeSet seiten =
                FHitArea == haTLeft ? TSizeTypeSet{stLeft, stTop} : TSizeTypeSet{stRight, stBottom};
            if (FOnlyVMove)
                groesse(dy, dy, seiten, true);
            else
                groesse(dx, dy, seiten, true);
            break;
        }
        // On these corners the signs are opposite. A horizontal lock with dx 7 gives (7,-7); a
        // vertical lock with dy 4 gives (-4,4).
        case haTRight:
        case haBLeft: {
            if (FOnlyHMove)
                dy = -dx;
            const TSizeTypeSet seiten =
                FHitArea == haTRight ? TSizeTypeSet{stTop, stRight} : TSizeTypeSet{stLeft, stBottom};
            if (FOnlyVMove)
                groesse(-dy, dy, seiten, true);
            else
                groesse(dx, dy, seiten, true);
            break;
        }
        default:
            break;
        }
    }
    // The release redraws the layout when this flag is set.
    FPreviewUpdate = true;
    ShowFeldInfos();
}

void TFrmMain::MausSchweben(TShiftState Shift, int32_t X, int32_t Y)
{
    // A guide line that takes the move stops the handle check, so the object's handles are not
    // changed.
    if (AktFLinien && AktFLinien->HatLinien() && AktSeite &&
        AktFLinien->Touched(SeitenID(), float(X), float(Y), Shift))
        return;
    if (!AktFeld)
        return;
    // While a new-object type is armed, no handle is tested, and the hand-point cursor becomes the
    // drag cursor.
    if (FNeuesFeld != ftKeins) {
        if (ScreenCursorNumber() == crHandPoint)
            SetFeldCursor(crDrag);
        return;
    }
    // FHitArea from the last move is what the next press and drag act on.
    FHitArea = EditHelper ? EditHelper->HitArea(X, Y) : haNoHit;
    AktFeld->MouseOverHitArea(FHitArea);
    const bool links = (Shift & ssLeft) != 0;
    // Ctrl over the centre shows the hand point. The hand point then stays until the pointer
    // leaves the object.
    if (ScreenCursorNumber() != crHandPoint) {
        if (FHitArea == haCenter && (Shift & ssCtrl))
            SetFeldCursor(crHandPoint);
        else
            UpdateHitCursor(links);
    } else if (FHitArea == haNoHit) {
        UpdateHitCursor(links);
    }
}

// ---------------------------------------------------------------- release

void TFrmMain::LWPreviewLayoutMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (FLoading)
        return;
    if (UnterInspektor()) {
        SetFeldCursor(crDefault);
        LWPreview->Preview()->SetMouseCapture(false);
        return;
    }
    if (Button == mbLeft)
        FMouseDown = false;
    // In text editing the release only redraws the layout.
    if (TextPathEditing || TextRectEditing) {
        LWPreview->LayoutUpdate();
        return;
    }
    if (FMausClip) {
        FMausClip = false;
        LWPreview->Preview()->releaseMouse();
        AufSeite(X, Y);
    }
    // FDoppelDruck is cleared at every release, so it never reaches the next press.
    const bool doppelt = FDoppelDruck;
    FDoppelDruck = false;
    // A right press has already done its selection, and a double press skips selection entirely.
    if (Button == mbRight || doppelt)
        return;
    // A guide-line drag ends here, and the object work is skipped.
    if (AktFLinien && AktFLinien->EndMoving())
        return;
    const bool neu = FNeuesFeld != ftKeins;
    const bool rahmen = FGroupSelect;
    if (!neu) {
        if (AktFLinien)
            AktFLinien->EndObjMoving();
        if (EditHelper)
            EditHelper->EndSizing();
        FPainter->EndMoving();
        FPainter->EndSizing();
        if (EditHelper)
            EditHelper->UpdateStatus();
        // After a plain click with no change, the hit test runs again at the release point.
        if (!FPosOrSizeChanged && !FRotateChanged) {
            if ((Shift & ssCtrl) && AktFeld && AktFeld->IsHit(X, Y, FAktBereich1, FAktBereich2)) {
                FHitFeld = AktFeld;
                FIsOldHit = true;
            } else {
                TLayer* layer = GetAktLayer();
                FHitFeld = layer ? layer->IsHit(X, Y, FAktBereich1, FAktBereich2, AktFeld) : nullptr;
                FIsOldHit = FHitFeld && FHitFeld->Selected();
            }
        }
        // Shift-click adds the object to the selection or removes it, and nothing else runs.
        if (FHitFeld && (Shift & ssShift)) {
            MausAuswahlUmschalten(FHitFeld);
            return;
        }
        if (FHitFeld) {
            // A newly hit object in the current areas gets its size handles. A click on an object
            // already selected, with no change, switches its handles.
            if (!FIsOldHit) {
                if (InBereichen(FHitFeld)) {
                    FHitFeld->SetShowRotMarks(false);
                    FHitFeld->PaintMarks(false);
                }
            } else if (!FPosOrSizeChanged && !FRotateChanged && FHitFeld->CanRotate() && !FHitFeld->Fixiert()) {
                // A click on a selected object switches between its size
                // and rotation handles.
                FHitFeld->PaintMarks(FHitFeld->ShowRotMarks());
                FHitFeld->SetShowRotMarks(!FHitFeld->ShowRotMarks());
                FHitFeld->PaintMarks(FHitFeld->ShowRotMarks());
            }
            if (FHitFeld != AktFeld && !FHitFeld->Selected())
                SelectHitFeld(FHitFeld, X, Y);
            UpdateHitCursor(false);
        }
        if (FGroupSelect)
            MausRahmenAuswaehlen();
    }
    // A new object is finished. A move or size resets both undo flags and reports the new geometry
    // unless it came from a band. A turn stores the new angle as the old angle for the next turn's
    // undo.
    if (AktFeld) {
        if (EditHelper)
            EditHelper->ChangeEnd();
        ShowFeldInfos();
        if (neu) {
            NeuesFeldFertig();
        } else if (FPosOrSizeChanged) {
            if (!rahmen && MainHooks().LageGroesseAktualisieren)
                MainHooks().LageGroesseAktualisieren();
            MoveUndoDone = false;
            SizeUndoDone = false;
            LayoutGeaendert = true;
        } else if (FRotateChanged) {
            if (!rahmen && MainHooks().LageGroesseAktualisieren)
                MainHooks().LageGroesseAktualisieren();
            FRotateChanged = false;
            LayoutGeaendert = true;
            AktFeld->SetOldAngle(AktFeld->Angle());
        }
        CheckItems();
        // Cleared only when there is a current object.
        FPosOrSizeChanged = false;
    }
    if (FPreviewUpdate)
        LWPreview->LayoutUpdate();
    CheckBereichItems();
}

// Toggles one object in the selection buffer and keeps AktFeld inside the selection.
void TFrmMain::MausAuswahlUmschalten(TFeldBasis* Feld)
{
    if (!EditHelper)
        return;
    if (EditHelper->IsInSelBuffer(Feld)) {
        EditHelper->DelSelBuffer(Feld);
        Feld->SetSelected(false);
        // The current object stays one of the selection.
        if (AktFeld == Feld)
            AktFeld = EditHelper->GetAktFeld();
    } else {
        // AddSelBuffer gets true only when there is no current object; the added object then
        // becomes current.
        EditHelper->AddSelBuffer(Feld, AktFeld == nullptr);
        Feld->SetSelected(true);
        if (!AktFeld)
            AktFeld = Feld;
    }
    ShowFeldInfos();
    CheckItems();
    if (InBereichen(Feld))
        Feld->PaintMarks(false);
}

// Removes the band and builds its rectangle. Example: start (300,200) and end (100,250) give x
// 100, y 200, width 200, height 50. It adds every ungrouped object that has a layer, lies in the
// current areas and is inside the band. The press has already cleared the old selection.
void TFrmMain::MausRahmenAuswaehlen()
{
    ZeichneAuswahlrahmen(FLastMouseX, FLastMouseY);
    const float links = float(std::min(FSelStartX, FLastMouseX));
    const float oben = float(std::min(FSelStartY, FLastMouseY));
    const TGPRectF band{links, oben, float(std::max(FSelStartX, FLastMouseX)) - links,
                        float(std::max(FSelStartY, FLastMouseY)) - oben};
    if (TFelder* felder = GetFelder(); felder && EditHelper) {
        for (int32_t i = 0; i < felder->Count(); ++i) {
            TFeldBasis* feld = felder->Items(i);
            if (!feld->Gruppe() && feld->Layer() && InBereichen(feld) && feld->IsInRect(band)) {
                EditHelper->AddSelBuffer(feld, false);
                feld->SetSelected(true);
            }
        }
        // The current object is whatever the helper reports after adding; it is null when nothing
        // was in the band.
        AktFeld = EditHelper->GetAktFeld();
        EditHelper->ShowMarks();
    }
    FGroupSelect = false;
    CheckItems();
}

void TFrmMain::LWPreviewLayoutMouseLeaving()
{
    if (FLoading)
        return;
    // The drag cursor of an armed new object stays when the pointer leaves.
    if (ScreenCursorNumber() != crDrag)
        SetFeldCursor(crDefault);
    TxtPosX->clear();
    TxtPosY->clear();
}

void TFrmMain::LWPreviewLayoutDblClick()
{
    // Nothing happens when no handle area was under the pointer at the last move.
    if (FLoading || TextPathEditing || TextRectEditing || FHitArea == haNoHit)
        return;
    // The first click of the double click cycled away from the object
    // that was current: it becomes current again.
    TLayer* layer = GetAktLayer();
    // This happens only if that object is still on the current layer.
    if (LastHitFeld && LastHitFeld != AktFeld && layer && layer->IndexOfFeld(LastHitFeld) >= 0) {
        if (AktFeld) {
            AktFeld->SetSelected(false);
            AktFeld->ClearMarks();
        }
        if (EditHelper)
            EditHelper->AddSelBuffer(LastHitFeld, true);
        AktFeld = LastHitFeld;
        AktFeld->SetSelected(true);
        AktFeld->PaintMarks(false);
    }
    DoEigenschaften(-1);
}
