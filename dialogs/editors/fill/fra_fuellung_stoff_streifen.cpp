/*
 * Implements the editor row of one woven stripe. Each input writes straight into the bound stripe
 * and does nothing while none is bound. Width and gap are shown as the stored value divided by 10.
 * The move and delete buttons change nothing themselves: they pass the frame's index to the owner,
 * who changes the list and calls SetStripe again so the buttons match the new position.
 */
#include "dialogs/editors/fill/fra_fuellung_stoff_streifen.h"

#include "controls/color_stuff.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "decoration/pattern_vichy.h"
#include "dialogs/editors/editor_controls.h"

TFraFuellungStoffStreifen::TFraFuellungStoffStreifen(QWidget* Parent) : TElementFrame(Parent)
{
    resize(486, 34);
    PnWebStripe = AddPanel(this, QRect(0, 0, 486, 34));
    AddLabel(PnWebStripe, QStringLiteral("Streifenfarbe:"), 4, 9);
    CBFarbe = AddElementColorBox(PnWebStripe, QRect(84, 5, 74, 24), [this](ARGB Color) {
        if (FStripe)
            FStripe->SetColor(Color);
    });
    AddLabel(PnWebStripe, QStringLiteral("-breite:"), 166, 9);
    // The width runs from 1 to 100 and is stored times 10: an input of 2.5 becomes 25.
    FIBreite = AddFloatInput(PnWebStripe, QRect(214, 5, 64, 22), 1, 100, 1, 1, MsgRangeError.get());
    FIBreite->OnChangeValue = [this](TObject*) {
        if (FStripe)
            FStripe->SetSize(float(FIBreite->Value() * 10));
        Notify();
    };
    AddLabel(PnWebStripe, QStringLiteral("Abstand:"), 288, 9);
    // Unlike the width, the gap may be 0.
    FIAbstand = AddFloatInput(PnWebStripe, QRect(342, 5, 64, 22), 0, 100, 1, 1, MsgRangeError.get());
    FIAbstand->OnChangeValue = [this](TObject*) {
        if (FStripe)
            FStripe->SetGap(float(FIAbstand->Value() * 10));
        Notify();
    };
    BtnMoveUp = AddPictureButton(PnWebStripe, bkArrowUp, QStringLiteral("Verschiebt den Streifen\neine Position höher"),
                                 QRect(412, 5, 22, 22));
    // Each button reports FIndex, which is set only when SetStripe brings a new stripe.
    BtnMoveUp->OnClick = [this](TObject*) { Fire(OnUpClick); };
    BtnMoveDown = AddPictureButton(PnWebStripe, bkArrowDown,
                                   QStringLiteral("Verschiebt den Streifen\neine Position tiefer"),
                                   QRect(436, 5, 22, 22));
    BtnMoveDown->OnClick = [this](TObject*) { Fire(OnDownClick); };
    BtnDelete = AddPictureButton(PnWebStripe, bkEditDelete, QStringLiteral("Entfernt den Streifen"),
                                 QRect(460, 5, 22, 22));
    BtnDelete->OnClick = [this](TObject*) { Fire(OnDeleteClick); };
    ScaleFrameToDPI(this);
}

void TFraFuellungStoffStreifen::SetStripe(TPatternWebStripe* Stripe, int32_t Index, int32_t Stripes)
{
    // Loading is skipped for the same stripe, so the inputs are not rewritten and their change
    // handlers do not write back.
    if (Stripe != FStripe) {
        FIndex = Index;
        FStripe = Stripe;
        CBFarbe->SetGPColor(Stripe->Color());
        FIBreite->SetValue(Stripe->Size() / 10.0);
        FIAbstand->SetValue(Stripe->Gap() / 10.0);
    }
    // For example, index 0 of 3 gives up off, down on and delete on. A single stripe leaves all
    // three off.
    BtnMoveUp->setEnabled(Index > 0);
    BtnMoveDown->setEnabled(Index < Stripes - 1);
    BtnDelete->setEnabled(Stripes > 1);
}

bool TFraFuellungStoffStreifen::CanMoveDown() const
{
    // The down button's enabled state is the only record of whether the stripe can move down.
    return BtnMoveDown->isEnabled();
}

void TFraFuellungStoffStreifen::SetCanMoveDown(bool Value)
{
    BtnMoveDown->setEnabled(Value);
}

void TFraFuellungStoffStreifen::ColorBtnClick()
{
    CBFarbe->BtnClick();
}

void TFraFuellungStoffStreifen::Fire(const TFraFillWebPatternClick& Event)
{
    // A handler the owner has not set is ignored.
    if (Event)
        Event(this, FIndex);
}
