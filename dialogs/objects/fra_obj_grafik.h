#pragma once

// The frame of a vector-graphic object: its metafile loaded from a file or
// from the clipboard, and whether it is stretched to the object. The
// clipboard button follows whether the clipboard offers a metafile.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

class TFeldGrafik;
class TImgButton;
class TLumGroupBox;
class TMyRadioButton;

class TFraObjGrafik : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjGrafik(QWidget* Parent = nullptr);
    ~TFraObjGrafik() override;

    // Binds and loads.
    void SetInfos(TFeldGrafik* Feld);
    // The open-file dialog for the graphic; a chosen file is loaded.
    void BtnDateiClick();

    TImgButton* BtnDatei;
    TImgButton* BtnZwischenablage;
    TLumGroupBox* GBAnzeige;
    TMyRadioButton* RBScale;
    TMyRadioButton* RBStretch;

    TNotifyEvent OnGrafikChanged;

private:
    void Changed();

    TFeldGrafik* FFeld = nullptr;
    bool FUpdating = false;
};
