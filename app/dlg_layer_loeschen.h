#pragma once

// Asks what becomes of the objects of a layer that is to be deleted:
// moved to another layer of the page, or deleted with it.

#include "controls/forms.h"

class QRadioButton;
class TDataComboBox;
class TFormatLabel;
class TImgButton;
class TLayer;
class TLayers;

class TDlgLayerLoeschen : public TForm {
public:
    // The dialog for DelLayer of Layers: the count of its objects, the
    // other layers in name order with the first chosen, moving selected.
    TDlgLayerLoeschen(TLayers& Layers, TLayer& DelLayer, QWidget* Parent = nullptr);

    // True when confirmed; ToLayer is the layer that takes the objects,
    // null when they are deleted.
    static bool Execute(TLayer* DelLayer, TLayer*& ToLayer);
    // The choice as Execute reports it.
    TLayer* ToLayer() const;

    TFormatLabel* FLText;
    QRadioButton* RBObjekteVerschieben;
    TDataComboBox* CBLayer;
    QRadioButton* RBObjekteLoeschen;
    TImgButton* BtnOK;
    TImgButton* BtnAbbrechen;
};
