/*
 * Implements the editor row of one stripe of a stripes pattern. The stripe's element fill appears
 * in an expand box, which draws it and opens the shared drop-down fill chooser on it. Width and
 * gap inputs write the stored value times 10 into the bound stripe. Unlike the woven stripe row,
 * the move buttons are hidden rather than disabled. Every button only reports the frame's index to
 * the owner, who reorders or deletes the stripe and calls SetStripe again.
 */
#include "dialogs/editors/fill/fra_fuellung_streifen.h"

#include "controls/expand_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "decoration/pattern_stripes.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"

#include <QPainter>

TFraFuellungStreifen::TFraFuellungStreifen(QWidget* Parent) : TElementFrame(Parent)
{
    resize(506, 34);
    PnLineFill = AddPanel(this, QRect(0, 0, 506, 34));
    AddLabel(PnLineFill, QStringLiteral("Füllung:"), 4, 9);
    EBLineFill = new TExpandBox(PnLineFill);
    EBLineFill->setGeometry(56, 4, 130, 25);
    // The box only delegates drawing and opening to the frame, which reads the stripe bound at
    // that moment.
    EBLineFill->OnDraw = [this](QWidget*, QPainter& Canvas, const QRect& Rect) { EBLineFillDraw(Canvas, Rect); };
    EBLineFill->OnOpen = [this](QWidget*) { EBLineFillOpen(); };
    AddLabel(PnLineFill, QStringLiteral("Breite:"), 196, 9);
    // A width of 1.5 is stored as 15; the gap below may go down to 0.
    FILineSize = AddFloatInput(PnLineFill, QRect(238, 5, 64, 22), 1, 100, 1, 1, MsgRangeError.get());
    FILineSize->OnChangeValue = [this](TObject*) {
        if (FStripe)
            FStripe->SetSize(float(FILineSize->Value() * 10));
        Notify();
    };
    AddLabel(PnLineFill, QStringLiteral("Abstand:"), 310, 9);
    FILineGap = AddFloatInput(PnLineFill, QRect(362, 5, 64, 22), 0, 100, 1, 1, MsgRangeError.get());
    FILineGap->OnChangeValue = [this](TObject*) {
        if (FStripe)
            FStripe->SetGap(float(FILineGap->Value() * 10));
        Notify();
    };
    BtnMoveUp = AddPictureButton(PnLineFill, bkArrowUp, QStringLiteral("Verschiebt den Streifen\neine Position höher"),
                                 QRect(432, 5, 22, 22));
    BtnMoveUp->OnClick = [this](TObject*) { Fire(OnUpClick); };
    BtnMoveDown = AddPictureButton(PnLineFill, bkArrowDown,
                                   QStringLiteral("Verschiebt den Streifen\neine Position tiefer"),
                                   QRect(456, 5, 22, 22));
    BtnMoveDown->OnClick = [this](TObject*) { Fire(OnDownClick); };
    BtnDelete = AddPictureButton(PnLineFill, bkEditDelete, QStringLiteral("Entfernt den Streifen"),
                                 QRect(480, 5, 22, 22));
    BtnDelete->OnClick = [this](TObject*) { Fire(OnDeleteClick); };
    ScaleFrameToDPI(this);
}

void TFraFuellungStreifen::SetStripe(TPatternStripe* Stripe, int32_t Index, int32_t Stripes)
{
    if (Stripe != FStripe) {
        FIndex = Index;
        FStripe = Stripe;
        FILineSize->SetValue(Stripe->Size() / 10.0);
        FILineGap->SetValue(Stripe->Gap() / 10.0);
        // The box repaints so it shows the new stripe's fill.
        EBLineFill->update();
    }
    // For example, stripe 0 of 2 hides up and shows down; with one stripe both are hidden and
    // delete is disabled.
    BtnMoveUp->setVisible(Index > 0);
    BtnMoveDown->setVisible(Index < Stripes - 1);
    BtnDelete->setEnabled(Stripes > 1);
}

bool TFraFuellungStreifen::CanMoveDown() const
{
    // isHidden reflects only the button's own hide or show, so the answer holds even while the
    // frame or its parent is not shown, unlike isVisible.
    return !BtnMoveDown->isHidden();
}

void TFraFuellungStreifen::SetCanMoveDown(bool Value)
{
    BtnMoveDown->setVisible(Value);
}

void TFraFuellungStreifen::Fire(const TFraFillPatternClick& Event)
{
    if (Event)
        Event(this, FIndex);
}

void TFraFuellungStreifen::EBLineFillDraw(QPainter& Canvas, const QRect& Rect)
{
    if (FStripe)
        FStripe->Fill().DrawInfoBox(Canvas, TRect{Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1});
}

void TFraFuellungStreifen::EBLineFillOpen()
{
    // Nothing happens when the shared chooser does not exist, is already open, or no stripe is
    // bound.
    if (!FrmPatternFill || FrmPatternFill->isVisible() || !FStripe)
        return;
    // The chooser opens at the expand box and edits the stripe's own fill in place. Every change
    // it reports repaints the box and notifies the owner.
    FrmPatternFill->ShowAt(
        EBLineFill, &FStripe->Fill(),
        [this](TObject*) {
            EBLineFill->update();
            Notify();
        },
        true, true, QString());
}
