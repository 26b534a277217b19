#pragma once

// The pages of the repeated motifs in the fill editor: flowers, polygons
// and stars, circle rings, and rays from one centre.

#include "dialogs/editors/fill/fill_editor_page.h"

class QLabel;
class TExpandBox;
class TFloatInput;
class TFraVerteilung;
class TIntInput;
class TLineStyleBox;
class TMyCheckBox;
class TPatternCircles;
class TPatternFlower;
class TPatternRays;
class TPatternStar;

// Builds the four pages into their tab sheets and registers their loaders.
void CreateMotifPages(TDlgFuellung& Dialog);

class TPageBlumen : public TFillEditorPage {
    Q_OBJECT
public:
    TPageBlumen(TDlgFuellung& Dialog, QWidget* Parent);

    TFloatInput* FIFlowerRadius;
    TExpandBox* EBFlowerCenter;
    TLineStyleBox* LSBFlowerCenter;
    TExpandBox* EBFlowerPental;
    TLineStyleBox* LSBFlowerPental;
    TFloatInput* FIFlowerAbstand;
    TFloatInput* FIFlowerLaenge;
    TFloatInput* FIFlowerBreite;
    TIntInput* IIFlowerBlaetter;
    TFloatInput* FIFlowerWinkel;
    TFraVerteilung* Verteilung;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternFlower* Flower() const;
    // The petals may reach into the inner circle as far as its radius.
    void UpdateAbstandMin();
};

class TPageSterne : public TFillEditorPage {
    Q_OBJECT
public:
    TPageSterne(TDlgFuellung& Dialog, QWidget* Parent);

    TIntInput* IIStarCorners;
    TFloatInput* FIStarAngle;
    TFloatInput* FIStarConcav;
    TFloatInput* FIStarSize;
    TExpandBox* EBStarFill;
    TLineStyleBox* LSBStarLine;
    TFraVerteilung* Verteilung;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternStar* Star() const;
};

class TPageKreise : public TFillEditorPage {
    Q_OBJECT
public:
    TPageKreise(TDlgFuellung& Dialog, QWidget* Parent);

    TFloatInput* FICirclesInnerRadius;
    TExpandBox* EBCirclesInner;
    TLineStyleBox* LSBCirclesInner;
    TExpandBox* EBCirclesOuter;
    TLineStyleBox* LSBCirclesOuter;
    TFloatInput* FICirclesOuterDistance;
    TFloatInput* FICirclesOuterRadius;
    TIntInput* IICirclesOuterCircles;
    TFloatInput* FICirclesOuterAngle;
    TFraVerteilung* Verteilung;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternCircles* Circles() const;
    // The rings may reach into the inner circle as far as its radius.
    void UpdateDistanceMin();
};

class TPageStrahlen : public TFillEditorPage {
    Q_OBJECT
public:
    TPageStrahlen(TDlgFuellung& Dialog, QWidget* Parent);

    TFloatInput* FIRaysInnerSize;
    TExpandBox* EBRaysInnerFill;
    TLineStyleBox* LSBRaysInnerLine;
    TFloatInput* FIRaysCenterH;
    TFloatInput* FIRaysCenterV;
    TIntInput* IIRaysRays;
    TFloatInput* FIRaysRayStart;
    TFloatInput* FIRaysRayEnd;
    TMyCheckBox* CBRaysAutoLen;
    QLabel* LbRaysRayWidth;
    TFloatInput* FIRaysRayWidth;
    TMyCheckBox* CBRaysPeaked;
    TMyCheckBox* CBRaysAsLines;
    TExpandBox* EBRaysRayFill;
    TLineStyleBox* LSBRaysRayLine;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternRays* Rays() const;
    // Lines have an absolute width in millimetres, wedges one relative to
    // the fill area; each width stays stored while the other is shown.
    void ShowWidth();
};
