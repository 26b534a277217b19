#pragma once

// The page "Streifen" of the fill editor: parallel stripes at an angle,
// one frame per stripe, with an optional common width and gap.

#include "dialogs/editors/fill/fill_editor_page.h"

#include <vector>

class TFraFuellungStreifen;
class TImgButton;
class TLumCheckPanel;
class TLumScrollBox;
class TPatternStripes;

// Builds the page into its tab sheet and registers its loader.
void CreateStripesPage(TDlgFuellung& Dialog);

class TPageStreifen : public TFillEditorPage {
    Q_OBJECT
public:
    TPageStreifen(TDlgFuellung& Dialog, QWidget* Parent);

    TFloatInput* FIStripesAngle;
    std::vector<TImgButton*> RotationButtons;
    TLumCheckPanel* CPStripesSameSizes;
    TFloatInput* FIStripesSameSize;
    TLumCheckPanel* CPStripesSameGaps;
    TFloatInput* FIStripesSameGap;
    TLumScrollBox* SBStripes;
    TImgButton* BtnStripesAppend;

    // The angles of the rotation buttons, left to right.
    static constexpr double RotationAngles[] = {90, 67.5, 45, 22.5, 0, -22.5, -45, -67.5};

    void BtnStripesAppendClick();
    void DeleteStripe(int32_t Index);
    void MoveStripe(int32_t Index, int32_t Other);

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternStripes* Stripes() const;
    std::vector<TFraFuellungStreifen*>& Frames() const;
    TFraFuellungStreifen* AddFrame(int32_t Index);
    void BuildFrames();
    // Frame i shows stripe i after every change of order or count.
    void BindFrames();
};
