#pragma once

// What the two fill choosers share: the group box " Füllung: " with the
// rows of no fill, a picture, a colour gradient, a pattern bitmap and a
// hatch, the Changing flag that silences the handlers while the frame
// loads, and the change event.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

class TColorBlend;
class TGPHatchStyleBox;
class TGPMusterBox;
class TImgButton;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyRadioButton;

class TFillChooserFrame : public QWidget, public TObject {
    Q_OBJECT
public:
    // While set, the control handlers neither write nor notify.
    bool Changing() const { return FChanging; }
    void SetChanging(bool Value) { FChanging = Value; }

    TNotifyEvent OnChange;

    TLumGroupBox* GBFuellung;
    TMyRadioButton* RBKeine;
    TMyRadioButton* RBBild;
    TImgButton* BtnBild;
    TMyRadioButton* RBFarbe;
    TColorBlend* CBFarbe;
    TMyRadioButton* RBMuster;
    TGPMusterBox* MBMuster;
    TMyRadioButton* RBSchraffur;
    TLumPanel* PnSchraffur;
    TLumColorBox* CBVGFarbe;
    TGPHatchStyleBox* CBSchraffur;
    TLumColorBox* CBHGFarbe;

protected:
    explicit TFillChooserFrame(QWidget* Parent);

    void Notify();
    // Holds Changing while it lives, also when loading throws.
    class TLoading {
    public:
        explicit TLoading(TFillChooserFrame& Frame) : FFrame(Frame), FWas(Frame.FChanging)
        {
            FFrame.FChanging = true;
        }
        ~TLoading() { FFrame.FChanging = FWas; }
        TLoading(const TLoading&) = delete;
        TLoading& operator=(const TLoading&) = delete;

    private:
        TFillChooserFrame& FFrame;
        bool FWas;
    };

    void resizeEvent(QResizeEvent* Event) override;

    bool FChanging = false;
};
