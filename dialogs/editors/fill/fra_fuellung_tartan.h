#pragma once

// One band of a tartan pattern with its base colour, width and overlap and
// a scroll box listing the band's stripes, one TFraFuellungTartanStripe
// each: colour, width and position within the band. The band frame keeps
// its stripes itself (delete, move, add); moving and deleting bands is the
// owner's business.

#include "dialogs/editors/fill/element_frame.h"

#include <vector>

class QLabel;
class TFloatInput;
class TFraFuellungTartanBand;
class TFraFuellungTartanStripe;
class TImgButton;
class TImgSpeedBtn;
class TLumColorBox;
class TLumPanel;
class TLumScrollBox;
class TPatternTartanBand;
class TPatternTartanStripe;

using TFraTartanStripeClick = std::function<void(TFraFuellungTartanStripe* Sender, int32_t Index)>;
using TFraTartanBandClick = std::function<void(TFraFuellungTartanBand* Sender, int32_t Index)>;

class TFraFuellungTartanStripe : public TElementFrame {
    Q_OBJECT
public:
    explicit TFraFuellungTartanStripe(QWidget* Parent = nullptr);

    // A new stripe takes Index and shows its values; the same stripe keeps
    // its index. The move buttons always follow Index among Stripes.
    void SetStripe(TPatternTartanStripe* Stripe, int32_t Index, int32_t Stripes);
    TPatternTartanStripe* Stripe() const { return FStripe; }
    // Opens the colour dialog of the stripe, as the colour box's button.
    void ColorBtnClick();

    TFraTartanStripeClick OnUpClick;
    TFraTartanStripeClick OnDownClick;
    TFraTartanStripeClick OnDeleteClick;

    TLumPanel* PnWebStripe;
    TLumColorBox* CBFarbe;
    TFloatInput* FIBreite;
    TFloatInput* FIRelPos;
    TImgSpeedBtn* BtnMoveUp;
    TImgSpeedBtn* BtnMoveDown;
    TImgSpeedBtn* BtnDelete;

private:
    void Fire(const TFraTartanStripeClick& Event);

    TPatternTartanStripe* FStripe = nullptr;
};

class TFraFuellungTartanBand : public TElementFrame {
    Q_OBJECT
public:
    explicit TFraFuellungTartanBand(QWidget* Parent = nullptr);

    // A new band takes Index and shows its values; the same band keeps its
    // index and inputs. The buttons follow Index among Bands, and the
    // stripe frames are made anew every time.
    void SetBand(TPatternTartanBand* Band, int32_t Index, int32_t Bands);
    TPatternTartanBand* Band() const { return FBand; }
    // The right button's enabled state.
    bool CanMoveRight() const;
    void SetCanMoveRight(bool Value);
    // Opens the colour dialog of the band, as the colour box's button.
    void ColorBtnClick();
    // The stripe frames, one per stripe of the band, in stripe order.
    const std::vector<TFraFuellungTartanStripe*>& StripeFrames() const { return FStripeFrames; }

    TFraTartanBandClick OnLeftClick;
    TFraTartanBandClick OnRightClick;
    TFraTartanBandClick OnDeleteClick;

    TLumPanel* PnBand;
    TLumColorBox* CBFarbe;
    TFloatInput* FIBreite;
    TFloatInput* FIUeberlappung;
    TImgSpeedBtn* BtnMoveLeft;
    TImgSpeedBtn* BtnDelete;
    TImgSpeedBtn* BtnMoveRight;
    TLumScrollBox* SBStripes;
    TImgButton* BtnStripeAdd;

private:
    void Fire(const TFraTartanBandClick& Event);
    void RebuildStripeFrames();
    TFraFuellungTartanStripe* AddStripeFrame(int32_t Index);
    // Every stripe frame shows the stripe at its index.
    void RebindStripeFrames();
    // A stripe frame goes once the event that may have come from it returns.
    static void FreeStripeFrame(TFraFuellungTartanStripe* Frame);
    void StripeDeleteClick(int32_t Index);
    void StripeExchange(int32_t Index1, int32_t Index2);
    void BtnStripeAddClick();

    TPatternTartanBand* FBand = nullptr;
    std::vector<TFraFuellungTartanStripe*> FStripeFrames;
};
