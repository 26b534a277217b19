#pragma once

// The first page of the form object's dialog: the outline kind and, on a
// stack of pages without tabs, the parameters of that kind (corners and
// roundings, polygons and stars, crosses, parallelograms and trapezia,
// boards, the diagonal stripe, bulges). Because the outline decides where
// the text goes, most changes drop the object's laid-out text. The kind
// also steers two sibling pages: the height of the position page and the
// text directions of the formatting page.

#include "decoration/rahmen_form.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QStackedWidget;
class TDataComboBox;
class TExtDialog;
class TFeldForm;
class TFloatInput;
class TFraBuchtung;
class TFraLageGroesse;
class TFraPolygonInfos;
class TFraRundungen;
class TFraTextInfos;
class TIntInput;
class TLumCheckPanel;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

using THelpContextEvent = std::function<void(TObject* Sender, int32_t Context)>;

class TFraObjForm : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjForm(QWidget* Parent = nullptr);
    ~TFraObjForm() override;

    // Binds the object and the two sibling pages the kind affects, and loads.
    void SetInfos(TFeldForm* Feld, TFraTextInfos* FraTextInfos, TFraLageGroesse* FraLageGroesse);

    int32_t HelpContext() const { return FHelpContext; }

    TNotifyEvent OnFormChanged;
    THelpContextEvent OnHelpContext;

    TDataComboBox* CBFormType;
    QStackedWidget* PCFormArt;

    QWidget* TSSimply;
    TFraRundungen* FraRundungen;
    TLumPanel* PnGleichseitig;
    TMyCheckBox* CBGleichseitig;
    TLumPanel* PnAlteForm;
    TMyCheckBox* CBAlteForm;

    QWidget* TSPolygon;
    TFraPolygonInfos* FraPolygonInfos;

    QWidget* TSKreuz;
    TMyRadioButton* RBKrRelativ;
    TLumPanel* PnKrRelativ;
    TIntInput* IIKrRelativ;
    TMyRadioButton* RBKrFest;
    TLumPanel* PnKrFest;
    TFloatInput* FIKrFest;

    QWidget* TSParalell;
    QLabel* LbBasisseite;
    QLabel* LbBasisLaenge;
    TIntInput* IIRelBasis;
    TLumGroupBox* GBDrehung;
    TMyRadioButton* RBDeg0;
    TMyRadioButton* RBDeg90;
    TMyRadioButton* RBDeg180;
    TMyRadioButton* RBDeg270;

    QWidget* TSRahmen;
    TFloatInput* FIRahmenBreite;
    TLumGroupBox* GBRahmenFuellung;
    TMyRadioButton* RBRaAuto;
    TMyRadioButton* RBRaAngabe;
    TLumPanel* PnRaAngabe;
    TLumColorBox* CBRahmenHell;
    TLumColorBox* CBRahmenDunkel;
    TLumCheckPanel* CPTafelLinien;
    TFloatInput* FITLDicke;
    TLumColorBox* CBTLFarbe;
    TDataComboBox* CBTLStil;

    QWidget* TSStreifen;
    TIntInput* IIDStrHoehe;
    TLumGroupBox* GBDStrPosition;
    TMyRadioButton* RBDStrObenLinks;
    TMyRadioButton* RBDStrObenRechts;
    TMyRadioButton* RBDStrUntenLinks;
    TMyRadioButton* RBDStrUntenRechts;

    QWidget* TSKissen;
    TFraBuchtung* FraBuchtung;

    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    void CreateSimply();
    void CreateKreuz();
    void CreateParalell();
    void CreateRahmen();
    void CreateStreifen();
    void ConnectHandlers();
    TIntInput* AddPercentInput(QWidget* Parent, const QRect& Geometry, int32_t Max);

    // Shows the kind's page and parameters and tells the sibling pages.
    void ApplyFormTyp();
    void SetHeightEnabled(bool Value);
    // The parallelogram's or trapezium's rotation as its button.
    void ShowDrehung(float Drehung);
    // Runs Action unless loading; Relayout drops the laid-out text first.
    void Edit(const std::function<void()>& Action, bool Relayout);

    TFeldForm* FFeld = nullptr;
    TFraTextInfos* FFraTextInfos = nullptr;
    TFraLageGroesse* FFraLageGroesse = nullptr;
    int32_t FHelpContext = 0;
    bool FUpdating = false;
};
