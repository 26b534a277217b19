#pragma once

// The bulge frame: how far each side of the outline bends out (positive)
// or in (negative), in millimetres. Some forms bulge outward only, some
// only at the top and bottom.

#include "dialogs/objects/outline_frame.h"

class TBuchtungenInfos;
class TLumPanel;
class TOutlineArrow;

class TFraBuchtung : public TOutlineFrame {
    Q_OBJECT
public:
    explicit TFraBuchtung(QWidget* Parent = nullptr);

    // Binds and loads.
    void SetInfos(TBuchtungenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten);

    TOutlineArrow* PfeilO;
    TFloatInput* FIBuchtungO;
    TOutlineArrow* PfeilU;
    TFloatInput* FIBuchtungU;
    TLumPanel* PnBuchtungL;
    TFloatInput* FIBuchtungL;
    TLumPanel* PnBuchtungR;
    TFloatInput* FIBuchtungR;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TBuchtungenInfos* FInfos = nullptr;
    // Left edges as fractions of the frame's width, as built.
    float FRelPfeilO = 0;
    float FRelPfeilU = 0;
    float FRelFloatO = 0;
    float FRelFloatU = 0;
};
