#pragma once

// One stripe of a stripes pattern: its element fill in an expand box that
// opens the drop-down fill chooser, its width and the gap after it, and
// the buttons that ask the owner to move or delete it.

#include "dialogs/editors/fill/element_frame.h"

class QPainter;
class TExpandBox;
class TFloatInput;
class TFraFuellungStreifen;
class TImgSpeedBtn;
class TLumPanel;
class TPatternStripe;

using TFraFillPatternClick = std::function<void(TFraFuellungStreifen* Sender, int32_t Index)>;

class TFraFuellungStreifen : public TElementFrame {
    Q_OBJECT
public:
    explicit TFraFuellungStreifen(QWidget* Parent = nullptr);

    // A new stripe takes Index and shows its values; the same stripe keeps
    // its index. The buttons always follow Index among Stripes.
    void SetStripe(TPatternStripe* Stripe, int32_t Index, int32_t Stripes);
    TPatternStripe* Stripe() const { return FStripe; }
    // The down button's visibility.
    bool CanMoveDown() const;
    void SetCanMoveDown(bool Value);

    TFraFillPatternClick OnUpClick;
    TFraFillPatternClick OnDownClick;
    TFraFillPatternClick OnDeleteClick;

    TLumPanel* PnLineFill;
    TExpandBox* EBLineFill;
    TFloatInput* FILineSize;
    TFloatInput* FILineGap;
    TImgSpeedBtn* BtnMoveUp;
    TImgSpeedBtn* BtnMoveDown;
    TImgSpeedBtn* BtnDelete;

private:
    void EBLineFillOpen();
    void EBLineFillDraw(QPainter& Canvas, const QRect& Rect);
    void Fire(const TFraFillPatternClick& Event);

    TPatternStripe* FStripe = nullptr;
};
