#pragma once

// The frames of the notes object: TFraObjNotiz edits the heading, its
// separator line, the ruled lines and the margins of the ruled area;
// TFraNotizAbstand the distances of the heading text inside its band;
// TFraObjNotizen shows both, one below the other. Lengths are entered in
// millimetres and stored in tenths. Each frame writes into the bound
// object directly and then reports the change.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class TExtDialog;
class TFeldNotizen;
class TFloatInput;
class TIntInput;
class TLumCheckPanel;
class TLumColorBox;
class TLumGroupBox;
class TMyRadioButton;

class TFraObjNotiz : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjNotiz(QWidget* Parent = nullptr);
    ~TFraObjNotiz() override;

    // Binds the frame to Feld and loads it.
    void SetInfos(TFeldNotizen* Feld);

    TLumCheckPanel* CPUeberschrift;
    QLabel* LbText;
    QLineEdit* EdtText;
    QLabel* LbLage;
    TMyRadioButton* RBLageOben;
    TMyRadioButton* RBLageLinks;
    TMyRadioButton* RBLageRechts;
    TLumGroupBox* GBUebGroesse;
    TMyRadioButton* RBUebRelativ;
    TIntInput* IIUebRelativ;
    TMyRadioButton* RBUebFest;
    TFloatInput* FIUebFest;
    TLumCheckPanel* CPTrennlinie;
    TFloatInput* FITLDicke;
    TLumColorBox* CBTLFarbe;
    TLumCheckPanel* CPLinien;
    TFloatInput* FILinienDicke;
    TLumColorBox* CBLinienFarbe;
    TMyRadioButton* RBLinienAbstand;
    TFloatInput* FILinienAbstand;
    TMyRadioButton* RBLinienAnzahl;
    TIntInput* IILinienAnzahl;
    TLumGroupBox* GBAbstaende;
    TFloatInput* FIAbstLinks;
    TFloatInput* FIAbstRechts;
    TFloatInput* FIAbstOben;
    TFloatInput* FIAbstUnten;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TNotifyEvent OnNotizChanged;

private:
    void CreateUeberschrift();
    void CreateLinien();
    void ConnectHandlers();
    // Writes through Setze into the bound object, drops its laid-out
    // characters when the heading's layout changes (Reset) and reports.
    void Aendere(bool Reset, const std::function<void(TFeldNotizen&)>& Setze);
    void GroesseTexte();
    void GroesseFreigeben();
    void LinienFreigeben();

    TFeldNotizen* FFeld = nullptr;
    bool FUpdating = false;
};

class TFraNotizAbstand : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraNotizAbstand(QWidget* Parent = nullptr);
    ~TFraNotizAbstand() override;

    void SetInfos(TFeldNotizen* Feld);

    TLumGroupBox* GBUebAbstand;
    TFloatInput* FIUebHorzAbstand;
    TFloatInput* FIUebVertAbstand;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TNotifyEvent OnAbstandChanged;

private:
    void Aendere(const std::function<void(TFeldNotizen&)>& Setze);

    TFeldNotizen* FFeld = nullptr;
    bool FUpdating = false;
};

class TFraObjNotizen : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjNotizen(QWidget* Parent = nullptr);

    void SetInfos(TFeldNotizen* Feld);

    TFraObjNotiz* FraObjNotiz;
    TFraNotizAbstand* FraNotizAbstand;

    // Either frame changed the object; the sender is this frame.
    TNotifyEvent OnChanged;
};
