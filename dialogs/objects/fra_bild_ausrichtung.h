#pragma once

// The frame of a picture object's alignment: where the picture sits in the
// object when it does not fill it, and whether the main window's position
// and alignment commands work on the picture or on the object's rectangle.
// Every change is written into the bound object at once.

#include "drawing/gp_rects.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

class TFeldBild;
class TMultilineCheckBox;
class TMyRadioButton;

class TFraBildAusrichtung : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraBildAusrichtung(QWidget* Parent = nullptr);
    ~TFraBildAusrichtung() override;

    // Binds and loads.
    void SetInfos(TFeldBild* Feld);

    TMyRadioButton* RBHAlignNear;
    TMyRadioButton* RBHAlignCenter;
    TMyRadioButton* RBHAlignFar;
    TMyRadioButton* RBVAlignNear;
    TMyRadioButton* RBVAlignCenter;
    TMyRadioButton* RBVAlignFar;
    TMultilineCheckBox* CBAlignPic;

    TNotifyEvent OnChanged;

private:
    void Changed();

    TFeldBild* FFeld = nullptr;
    bool FChanging = false;
};
