#pragma once

// The effect frames, one per kind of effect. Several kinds share a frame
// where their settings are alike: the older effects with one strength, the
// kernel filters chosen from the catalogue, and the kinds without
// settings.

#include "dialogs/pictures/fra_bf_effekt.h"
#include "pictures/convolution_filters.h"

class QComboBox;
class QWidget;
class TBF_Deckungsgrad;
class TBF_Distortion;
class TBF_GaussianBlur;
class TBF_Helligkeit;
class TBF_Solarise3;
class TFaltungsEffekt;
class TStaerkeEffekt;

// Kinds that have nothing to set.
class TFraBFKeine : public TFraBFEffekt {
public:
    explicit TFraBFKeine(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;
};

// "Effektstärke:" 0..100 of an older effect.
class TFraBFStaerke : public TFraBFEffekt {
public:
    explicit TFraBFStaerke(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TSliderInput TBStaerke;

private:
    TStaerkeEffekt* FFilter = nullptr;
};

class TFraBFDistortion : public TFraBFEffekt {
public:
    explicit TFraBFDistortion(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TSliderInput TBFaktor;

private:
    TBF_Distortion* FFilter = nullptr;
};

// "Filter:" from the catalogue's filters of one class, with "Standardfilter"
// first where the class's effect has one of its own.
class TFraBFFaltung : public TFraBFEffekt {
public:
    TFraBFFaltung(TConvolutionFilterClass FilterClass, bool Standardfilter, QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    QComboBox* CBFilter;

protected:
    virtual void FilterChanged();
    TFaltungsEffekt* FFilter = nullptr;
};

// The Gaussian filter: its own strength counts only with "Standardfilter".
class TFraBFGaussianBlur : public TFraBFFaltung {
public:
    explicit TFraBFGaussianBlur(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    QWidget* PnStaerke;
    TSliderInput TBStaerke;

private:
    void FilterChanged() override;
    void EnableStaerke();
    TBF_GaussianBlur* FGauss = nullptr;
};

class TFraBFHelligkeit : public TFraBFEffekt {
public:
    explicit TFraBFHelligkeit(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TSliderInput TBHelligkeit;
    TSliderInput TBKontrast;
    void BtnOrgValuesClick();

private:
    TBF_Helligkeit* FFilter = nullptr;
};

class TFraBFDeckungsgrad : public TFraBFEffekt {
public:
    explicit TFraBFDeckungsgrad(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TSliderInput TBDeckungsgrad;

private:
    TBF_Deckungsgrad* FFilter = nullptr;
};

class TFraBFSolarise3 : public TFraBFEffekt {
public:
    explicit TFraBFSolarise3(QWidget* Parent = nullptr);
    void SetValues(TBildFilterBasis& Filter) override;

    TSliderInput TBRed;
    TSliderInput TBGreen;
    TSliderInput TBBlue;

private:
    TBF_Solarise3* FFilter = nullptr;
};
