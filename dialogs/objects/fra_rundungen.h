#pragma once

// The corner frame of rectangular outlines: which corners are rounded (or
// flattened), and one radius for both directions or a horizontal and a
// vertical one, in millimetres.

#include "dialogs/objects/outline_frame.h"

class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;
class TRundungenInfos;

class TFraRundungen : public TOutlineFrame {
    Q_OBJECT
public:
    explicit TFraRundungen(QWidget* Parent = nullptr);

    // Binds and loads; Rundungen picks the title.
    void SetInfos(TRundungenInfos* Infos, bool Rundungen);
    // " Rundungen: " or " Abflachungen: ".
    void ChangeTyp(bool Rundungen);

    TMyCheckBox* CBEckeOL;
    TMyCheckBox* CBEckeOR;
    TMyCheckBox* CBEckeUL;
    TMyCheckBox* CBEckeUR;
    TMyRadioButton* RBRundungG;
    TLumPanel* PnRundungG;
    TFloatInput* FIRundungA;
    TMyRadioButton* RBRundungU;
    TLumPanel* PnRundungU;
    TFloatInput* FIRundungH;
    TFloatInput* FIRundungV;

private:
    void EnablePanels(bool Gleich);

    TRundungenInfos* FInfos = nullptr;
};
