#pragma once

// The line-frame page: the outline of a frame-line stack ("Rahmentyp:"),
// its roundings or bulges where the outline has them, the old hexagon
// form, and the line list.

#include "controls/num_input.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TDataComboBox;
class TFraBuchtung;
class TFraLinien;
class TFraRundungen;
class TLumPanel;
class TMyCheckBox;
class TRahmenInfos;

class TFraRahmenLinien : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraRahmenLinien(QWidget* Parent = nullptr);
    ~TFraRahmenLinien() override;

    // The stack of a frame object: lines always shown.
    void SetInfos(TRahmenInfos* Infos);
    // A stack whose lines may be switched off, with the bulge restrictions.
    void SetInfos(TRahmenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten);
    // Hands the handler to the sub-frames and the line list as well.
    void SetOnRangeError(TInputRangeError Value);

    TLumPanel* PnRahmenTyp;
    QLabel* LbRahmenTyp;
    // Filled by the owner; each entry carries its TFormTyp.
    TDataComboBox* CBRahmenTyp;
    QScrollArea* SBInhalt;
    TFraRundungen* FraRundungen;
    TFraBuchtung* FraBuchtung;
    TFraLinien* FraLinien;
    TLumPanel* PnLinienAnz;
    TMyCheckBox* CBLinienAnz;
    TLumPanel* PnAlteForm;
    TMyCheckBox* CBAlteForm;

    TNotifyEvent OnChange;

private:
    void Fill(TRahmenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten, bool MitLinienAnz);
    // Which sub-frames the outline has.
    void ShowForm();
    void NachOben(QWidget* Widget);
    void Changed();

    QVBoxLayout* FInhalt = nullptr;
    TRahmenInfos* FInfos = nullptr;
    bool FUpdating = false;
};
