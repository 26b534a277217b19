/*
 * Implements the program's edit helper on top of TEditHelper: it turns, moves and resizes the
 * selection, snapping to guide lines and grid, and toggles the handles of selected objects on the
 * page shown. Move and size record an undo step before the first change and set MoveUndoDone or
 * SizeUndoDone, so no further step is recorded until the flag is cleared. Requests to select or
 * edit an object are passed to the main window through OnChangeFeld. InitZKWEditHelper makes the
 * single instance and publishes it as EditHelper; DoneZKWEditHelper frees it.
 */
#include "document/zkw_edit_helper.h"

#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/painter.h"

#include <QTimer>

#include <memory>

std::function<void(TFeldBasis* Feld, bool ClearSelBuffer, bool DoMark, bool DoEdit)> OnChangeFeld;

namespace {

// Owns the helper; EditHelper only holds a raw pointer to it.
std::unique_ptr<TZKWEditHelper> TheHelper;

// Records nothing when there is no undo store or no object.
void Record(const QString& Text, const std::vector<TFeldBasis*>& Felder)
{
    if (TEditUndo* undo = GetEditUndo(); undo && !Felder.empty())
        undo->AddUndoChanged(Text, Felder, true);
}

void UpdateView()
{
    if (LayoutPainter && LayoutPainter->LWPreview())
        LayoutPainter->LWPreview()->LayoutUpdate();
}

// False when no page is shown, so handles are never painted for a page that is not on screen.
bool OnPageShown(const TFeldBasis* Feld)
{
    const TLayoutBasisSeite* shown = AktSeite;
    return shown && Feld->Seite() == shown;
}

}  // namespace

// A second call keeps the existing helper.
void InitZKWEditHelper()
{
    if (TheHelper)
        return;
    TheHelper = std::make_unique<TZKWEditHelper>();
    EditHelper = TheHelper.get();
}

void DoneZKWEditHelper() { TheHelper.reset(); }

void TZKWEditHelper::ChangeAngle(float NewRotate)
{
    if (!AktFeld)
        return;
    // With preview updates the focus rectangle is drawn once before and once after the turn;
    // otherwise the handles are toggled via ShowMarks first.
    if (FPreviewUpdate)
        AktFeld->DrawFocusRect(false);
    else
        ShowMarks();
    AktFeld->SetRotate(NewRotate);
    AktFeld->DrawFocusRect(false);
    LayoutGeaendert = true;
}

void TZKWEditHelper::ChangeField(TFeldBasis* Feld)
{
    if (OnChangeFeld)
        OnChangeFeld(Feld, false, true, false);
}

void TZKWEditHelper::EditFeld(TFeldBasis* Feld)
{
    if (OnChangeFeld)
        OnChangeFeld(Feld, true, true, true);
}

void TZKWEditHelper::ChangePos(float dx, float dy, bool ShiftKey, bool Undo, bool CanFlip)
{
    // Recorded before the change, so the step holds the old positions; only the first call of a
    // gesture records.
    if (Undo && !MoveUndoDone && SelCount() > 0) {
        Record(QStringLiteral("verschoben"), SelBuffer());
        MoveUndoDone = true;
    }
    LayoutGeaendert = true;
    if (!AktFeld)
        return;
    // When the guide lines catch the current object, the grid is skipped and each selected object
    // moves, with the preview refreshed after each.
    if (AktFLinien && AktFLinien->FeldEinfangen(*AktFeld, dx, dy, ShiftKey)) {
        for (TFeldBasis* feld : SelBuffer()) {
            feld->ChangePos(dx, dy, CanFlip);
            UpdateView();
        }
        return;
    }
    // With Shift the grid is not asked.
    if (ShiftKey || (AktGitter ? AktGitter->FeldEinfangen(*AktFeld, dx, dy) : dx != 0 || dy != 0))
        for (TFeldBasis* feld : SelBuffer())
            feld->ChangePos(dx, dy, CanFlip);
}

void TZKWEditHelper::ChangeSize(float dx, float dy, bool Undo)
{
    Timer().stop();
    // Handles are toggled only outside preview updates and not for an object still being created.
    if (!FPreviewUpdate && AktFeld && !AktFeld->IstNeu())
        ShowMarks();
    // The keyboard variant records only when Undo is set; the mouse variant below records on its
    // first call regardless.
    if (Undo && !SizeUndoDone && SelCount() > 0) {
        Record(QStringLiteral("Größe verändert"), SelBuffer());
        SizeUndoDone = true;
    }
    for (TFeldBasis* feld : SelBuffer()) {
        if (FPreviewUpdate)
            feld->DrawFocusRect(true);
        feld->SetWidth(feld->Width() + dx);
        feld->SetHeight(feld->Height() + dy);
        // The text layout is reset because width and height changed.
        feld->ResetTextChars();
        feld->DrawFocusRect(true);
    }
    LayoutGeaendert = true;
    Timer().start();
}

void TZKWEditHelper::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool ShiftKey, bool, bool CanFlip)
{
    Timer().stop();
    if (!SizeUndoDone && SelCount() > 0) {
        Record(QStringLiteral("Größe verändert"), SelBuffer());
        SizeUndoDone = true;
    }
    // Shift bypasses the grid; without Shift and without a current object nothing is resized, and
    // without a grid any non-zero change applies.
    if (ShiftKey ||
        (AktFeld && (AktGitter ? AktGitter->FeldEinfangen(*AktFeld, SizeTypeSet, dx, dy) : dx != 0 || dy != 0)))
        for (TFeldBasis* feld : SelBuffer()) {
            if (FPreviewUpdate)
                feld->DrawFocusRect(true);
            feld->ChangeSize(dx, dy, SizeTypeSet, CanFlip);
            feld->DrawFocusRect(true);
        }
    LayoutGeaendert = true;
    Timer().start();
}

void TZKWEditHelper::ClearSelBuffer()
{
    TEditHelper::ClearSelBuffer();
    // The base class is cleared first; each listed object then loses its handles, if on the page
    // shown, and its selection.
    for (TFeldBasis* feld : SelList()) {
        // Handles are drawn by inversion: drawing them again removes them.
        if (OnPageShown(feld))
            feld->PaintMarks(false);
        feld->SetSelected(false);
        feld->Deselect();
    }
    SelList().clear();
}

void TZKWEditHelper::ShowMarks()
{
    // Calling this twice restores the original display.
    for (TFeldBasis* feld : SelBuffer())
        if (OnPageShown(feld))
            feld->PaintMarks(false);
}
