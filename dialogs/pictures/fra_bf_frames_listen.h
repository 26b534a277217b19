/*
 * Declares the frames for colours and greyscale, cartoon, oil painting, colour average, colour
 * swap, dilate and erode, fuzzy blur and abstract colours. Each derives from TFraBFEffekt, exposes
 * its controls as public members and keeps the effect given to SetValues as a typed FFilter.
 * FFilter is null until SetValues runs, and the writers behind the controls dereference it.
 */
#pragma once

// The effect frames whose settings are mostly lists and switches: colours
// and greyscale, cartoon, oil painting, the window filters over chosen
// channels, channel swapping, fuzzy blur and stained glass.

#include "dialogs/pictures/fra_bf_effekt.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QWidget;
class TBF_AbstractColors;
class TBF_Cartoon;
class TBF_ColorAverage;
class TBF_DilateAndErode;
class TBF_Farben;
class TBF_FuzzyBlur;
class TBF_OilPainting;
class TBF_StainedGlass;
class TBF_SwapColors;
class TFloatInput;
class TLumColorBox;

class TFraBFFarben : public TFraBFEffekt {
public:
    explicit TFraBFFarben(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;
    // Unchecks greyscale, then sets the four sliders to 0.
    void BtnOrgValuesClick();

    QCheckBox* CBGraustufen;
    QWidget* PnFarben;
    // Shown -100..100, stored as 0..512 with 256 as the neutral value.
    TSliderInput TBSaettigung;
    // Shown -100..100 from cyan to red, stored as -256..256.
    TSliderInput TBRot;
    TSliderInput TBGruen;
    TSliderInput TBBlau;

private:
    // Points at the effect last passed to SetValues; the frame does not delete it.
    TBF_Farben* FFilter = nullptr;
};

class TFraBFCartoon : public TFraBFEffekt {
public:
    explicit TFraBFCartoon(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TSliderInput TBSchwellwert;
    QComboBox* CBSmoothFilter;

private:
    TBF_Cartoon* FFilter = nullptr;
};

class TFraBFOilPainting : public TFraBFEffekt {
public:
    explicit TFraBFOilPainting(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    QComboBox* CBFilterSize;
    TIntInput* IIIntensitaet;
    QGroupBox* CPCartoon;
    // Lives inside CPCartoon and is disabled with it while the group is unchecked.
    TSliderInput TBSchwellwert;

private:
    TBF_OilPainting* FFilter = nullptr;
};

// "Anwenden auf: " red, green and blue.
struct TKanalChecks {
    QCheckBox* Rot;
    QCheckBox* Gruen;
    QCheckBox* Blau;
};

class TFraBFColorAverage : public TFraBFEffekt {
public:
    explicit TFraBFColorAverage(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    QComboBox* CBFilterSize;
    // Held by value, so TKanalChecks must be complete before this class.
    TKanalChecks Kanaele;
    QComboBox* CBShiftType;

private:
    TBF_ColorAverage* FFilter = nullptr;
};

class TFraBFSwapColors : public TFraBFEffekt {
public:
    explicit TFraBFSwapColors(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    QComboBox* CBColorSwap;
    QCheckBox* CBInvertColors;
    QCheckBox* CBHalfColor;

private:
    TBF_SwapColors* FFilter = nullptr;
};

class TFraBFDilateAndErode : public TFraBFEffekt {
public:
    explicit TFraBFDilateAndErode(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    QComboBox* CBFilterSize;
    QComboBox* CBMorphology;
    TKanalChecks Kanaele;

private:
    TBF_DilateAndErode* FFilter = nullptr;
};

class TFraBFFuzzyBlur : public TFraBFEffekt {
public:
    explicit TFraBFFuzzyBlur(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    QComboBox* CBFilterSize;
    // Edge factors from 0.125 to 3.0, in steps of 0.125.
    TFloatInput* FIKante1;
    TFloatInput* FIKante2;

private:
    TBF_FuzzyBlur* FFilter = nullptr;
};

class TFraBFAbstractColors : public TFraBFEffekt {
public:
    explicit TFraBFAbstractColors(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    QComboBox* CBFilterSize;
    TKanalChecks Kanaele;
    QComboBox* CBShiftType;
    QComboBox* CBEdgeType;
    TIntInput* IISchwellwert;

private:
    TBF_AbstractColors* FFilter = nullptr;
};
