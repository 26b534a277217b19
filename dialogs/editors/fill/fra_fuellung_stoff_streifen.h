#pragma once

// One woven stripe of a woven check pattern: its colour, width and gap,
// and the buttons that ask the owner to move or delete it.

#include "dialogs/editors/fill/element_frame.h"

class TFloatInput;
class TFraFuellungStoffStreifen;
class TImgSpeedBtn;
class TLumColorBox;
class TLumPanel;
class TPatternWebStripe;

using TFraFillWebPatternClick = std::function<void(TFraFuellungStoffStreifen* Sender, int32_t Index)>;

class TFraFuellungStoffStreifen : public TElementFrame {
    Q_OBJECT
public:
    explicit TFraFuellungStoffStreifen(QWidget* Parent = nullptr);

    // A new stripe takes Index and shows its values; the same stripe keeps
    // its index. The buttons always follow Index among Stripes.
    void SetStripe(TPatternWebStripe* Stripe, int32_t Index, int32_t Stripes);
    TPatternWebStripe* Stripe() const { return FStripe; }
    // The down button's enabled state.
    bool CanMoveDown() const;
    void SetCanMoveDown(bool Value);
    // Opens the colour dialog of the stripe, as the colour box's button.
    void ColorBtnClick();

    TFraFillWebPatternClick OnUpClick;
    TFraFillWebPatternClick OnDownClick;
    TFraFillWebPatternClick OnDeleteClick;

    TLumPanel* PnWebStripe;
    TLumColorBox* CBFarbe;
    TFloatInput* FIBreite;
    TFloatInput* FIAbstand;
    TImgSpeedBtn* BtnMoveUp;
    TImgSpeedBtn* BtnMoveDown;
    TImgSpeedBtn* BtnDelete;

private:
    void Fire(const TFraFillWebPatternClick& Event);

    TPatternWebStripe* FStripe = nullptr;
};
