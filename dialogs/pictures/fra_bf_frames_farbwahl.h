#pragma once

// The effect frames that set colours of the effect: with a colour box whose
// button runs the colour dialog and, for colours of the picture, a picker
// button. While a picker is down the dialog takes the colour under the
// pointer into the picker's box; when the picker goes up by any means the
// box's colour becomes the effect's.

#include "dialogs/pictures/fra_bf_effekt.h"

#include "platform/gdiplus/gp_image_types.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TBF_Bitonal;
class TBF_ColorSubstitution;
class TBF_StainedGlass;
class TBF_Transparenz;
class TFloatInput;
class TImgSpeedBtn;
class TLumColorBox;

// A picker went down (with its box and the effect) or up (all null).
using TOnColorPicker = std::function<void(TImgSpeedBtn* Button, TLumColorBox* Box, TBildFilterBasis* Filter)>;

class TFraBFFarbwahl : public TFraBFEffekt {
public:
    using TFraBFEffekt::TFraBFEffekt;

    TOnColorPicker OnColorPicker;

protected:
    struct TFarbe {
        TLumColorBox* Box;
        // Null for a colour chosen in the dialog only.
        TImgSpeedBtn* Picker;
    };
    // A colour of the effect, read and written through Get and Set.
    TFarbe AddFarbe(QGridLayout* Grid, int Row, const QString& Caption, const QString& PickerHint, bool WithPicker,
                    std::function<ARGB()> Get, std::function<void(ARGB)> Set);
    virtual TBildFilterBasis* Filter() const = 0;
};

class TFraBFTransparenz : public TFraBFFarbwahl {
public:
    explicit TFraBFTransparenz(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;
    void RBTransAutoClick();
    void RBTransFarbeClick();

    QRadioButton* RBTransAuto;
    QRadioButton* RBTransFarbe;
    QWidget* PnTransFarbe;
    TLumColorBox* CBTransFarbe;
    TImgSpeedBtn* BtnTransFarbe;
    TSliderInput TBSchwelle;

private:
    TBildFilterBasis* Filter() const override;
    TBF_Transparenz* FFilter = nullptr;
};

class TFraBFColorSubstitution : public TFraBFFarbwahl {
public:
    explicit TFraBFColorSubstitution(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TLumColorBox* CBSourceColor;
    TImgSpeedBtn* BtnSourceColor;
    TLumColorBox* CBNewColor;
    TImgSpeedBtn* BtnNewColor;
    TSliderInput TBSchwelle;

private:
    TBildFilterBasis* Filter() const override;
    TBF_ColorSubstitution* FFilter = nullptr;
};

class TFraBFBitonal : public TFraBFFarbwahl {
public:
    explicit TFraBFBitonal(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TLumColorBox* CBDarkColor;
    TImgSpeedBtn* BtnDarkColor;
    TLumColorBox* CBLightColor;
    TImgSpeedBtn* BtnLightColor;
    TSliderInput TBSchwelle;
    QCheckBox* CBGrayscale;

private:
    TBildFilterBasis* Filter() const override;
    TBF_Bitonal* FFilter = nullptr;
};

class TFraBFStainedGlass : public TFraBFFarbwahl {
public:
    explicit TFraBFStainedGlass(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TIntInput* IIBlockSize;
    TFloatInput* FIFaktor;
    QComboBox* CBDistanceType;
    QGroupBox* CPEdges;
    TSliderInput TBSchwellwert;
    TLumColorBox* CBEdgeColor;

private:
    TBildFilterBasis* Filter() const override;
    TBF_StainedGlass* FFilter = nullptr;
};
