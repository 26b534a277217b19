#pragma once

// The frame of an embedded object of older layouts. The document's server
// program cannot run here: the object keeps the bytes it was read with,
// which the user may only remove, and whether it is stretched to the
// object. Creating, pasting and editing stay disabled, and a notice says
// why.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <functional>

class QLabel;
class TFeldObjekt;
class TImgButton;
class TLumGroupBox;
class TMyRadioButton;

using TFrameChangeCaption = std::function<void(TObject* Sender, const QString& Caption)>;

class TFraObjObjekt : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjObjekt(QWidget* Parent = nullptr);
    ~TFraObjObjekt() override;

    // Binds and loads.
    void SetInfos(TFeldObjekt* Feld);

    TImgButton* BtnBearbeiten;
    TImgButton* BtnDatei;
    TImgButton* BtnZwischenablage;
    TImgButton* BtnLoeschen;
    QLabel* LbHinweis;
    TLumGroupBox* GBAnzeige;
    TMyRadioButton* RBScale;
    TMyRadioButton* RBStretch;

    TNotifyEvent OnObjektChanged;
    TFrameChangeCaption OnChangeCaption;

private:
    void Changed();

    TFeldObjekt* FFeld = nullptr;
    bool FUpdating = false;
};
