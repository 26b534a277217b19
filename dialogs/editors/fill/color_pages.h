#pragma once

// The pages of the patterns whose elements take random or listed colours:
// confetti leaves scattered by a distribution, and rows and columns of
// squares with their rotations and colour modes.

#include "dialogs/editors/fill/fill_editor_page.h"

class TColorBlend;
class TDataComboBox;
class TFraColorList;
class TImgButton;
class TLumPanel;
class TMyPageControl;
class TMyRadioButton;
class TMyTabSheet;
class TPatternKonfetti;
class TPatternQuadrate;
class QLabel;

// Builds the two pages into their tab sheets and registers their loaders.
void CreateColorPages(TDlgFuellung& Dialog);

class TPageKonfetti : public TFillEditorPage {
    Q_OBJECT
public:
    TPageKonfetti(TDlgFuellung& Dialog, QWidget* Parent);

    TIntInput* IIKonfMenge;
    TDataComboBox* CBKonfVerteilung;
    TMyCheckBox* CBKonfInvertieren;
    TImgButton* BtnKonfVerteilen;
    TMyCheckBox* CBKonfVollstaendig;
    TFloatInput* FIKonfMinGroesse;
    TFloatInput* FIKonfMaxGroesse;
    TImgButton* BtnKonfGroessen;
    TMyRadioButton* RBKonfEinfarbig;
    TMyRadioButton* RBKonfMehrfarbig;
    TMyRadioButton* RBKonfZufaellig;
    TLumPanel* PnKonfEinfarbig;
    TLumColorBox* CBEinfarbig;
    TLumPanel* PnKonfMehrfarbig;
    TFraColorList* KonfFarben;
    TLumPanel* PnKonfZufaellig;
    TDataComboBox* CBKonfZufaellig;
    TMyCheckBox* CBKonfGraustufen;
    TImgButton* BtnKonfFarben;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternKonfetti* Konfetti() const;
    // The panel of the colour mode is enabled, the others are not.
    void EnablePanels();
    // New sizes are only worth asking for when the sizes differ.
    void EnableGroessen();
};

class TPageQuadrate : public TFillEditorPage {
    Q_OBJECT
public:
    TPageQuadrate(TDlgFuellung& Dialog, QWidget* Parent);

    TIntInput* IIQuadSpalten;
    TIntInput* IIQuadReihen;
    TFloatInput* FIQuadGroesse;
    TFloatInput* FIQuadZwischen;
    TDataComboBox* CBQuadHAusrichtung;
    QLabel* LbQuadHAbstand;
    TFloatInput* FIQuadHAbstand;
    TDataComboBox* CBQuadVAusrichtung;
    QLabel* LbQuadVAbstand;
    TFloatInput* FIQuadVAbstand;
    TIntInput* IIQuadDrehung;
    TDataComboBox* CBQuadDrehVerlauf;
    TMyCheckBox* CBQuadDrehInverse;
    TMyCheckBox* CBQuadDrehZufall;
    TImgButton* BtnQuadDrehen;
    TMyPageControl* PCQuadFarben;
    TMyTabSheet* TSQuadEinfarbig;
    TMyTabSheet* TSQuadMehrfarbig;
    TMyTabSheet* TSQuadZufaellig;
    TMyTabSheet* TSQuadVerlauf;
    TLumColorBox* CBQuadFarbe;
    TFraColorList* QuadFarben;
    TImgButton* BtnQuadMFFaerben;
    TDataComboBox* CBQuadZFFarben;
    TMyCheckBox* CBQuadZFGraustufen;
    TImgButton* BtnQuadZFFaerben;
    TColorBlend* CBQuadFarbVerlauf;
    TMyCheckBox* CBQuadJeQuadrat;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternQuadrate* Quadrate() const;
    // A centred block has no distance from its edge.
    void EnableAbstaende();
    void PCQuadFarbenChange();
    void BlendChanged();
};
