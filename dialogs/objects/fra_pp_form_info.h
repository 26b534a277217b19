#pragma once

// One form of the passepartout (outer or inner): the chooser of every
// catalogue form by its preview, and below it the values of the chosen
// form's kind (corners, polygon, cross, bulges or a shape's adjustable
// values). A change drops the form's cached outline before it is reported.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <memory>

class QStackedWidget;
class TBitmapGrid;
class TExtDialog;
class TFloatInput;
class TFraBuchtung;
class TFraPolygonInfos;
class TFraRundungen;
class TFraShape;
class TIntInput;
class TLumGroupBox;
class TLumPanel;
class TMyRadioButton;
class TPassepartoutInfo;

class TFraPPFormInfo : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraPPFormInfo(QWidget* Parent = nullptr);
    ~TFraPPFormInfo() override;

    // Binds and loads.
    void SetInfos(TPassepartoutInfo* Infos);

    TLumGroupBox* GBForm;
    TBitmapGrid* BGForm;
    QStackedWidget* PCDetails;
    QWidget* TSRundungen;
    QWidget* TSPolygon;
    QWidget* TSKreuz;
    QWidget* TSBuchtung;
    QWidget* TSShape;
    TFraRundungen* FraRundungen;
    TFraPolygonInfos* FraPolygonInfos;
    TMyRadioButton* RBKrFest;
    TLumPanel* PnKrFest;
    TFloatInput* FIKrFest;
    TMyRadioButton* RBKrRelativ;
    TLumPanel* PnKrRelativ;
    TIntInput* IIKrRelativ;
    TFraBuchtung* FraBuchtung;
    TFraShape* FraShape;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TNotifyEvent OnChanged;

private:
    QWidget* AddPage();
    void CreateKreuz();
    // The page of the chosen form's kind, loaded; none hides the area.
    void ShowDetails();
    void Edit(const std::function<void()>& Action);
    void Changed();

    TPassepartoutInfo* FInfos = nullptr;
    bool FUpdating = false;
};
