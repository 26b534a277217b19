#pragma once

// The snap-point frame of the object dialogs: the point of the object's
// rectangle that catches at grid and guide lines, chosen by a horizontal
// and a vertical button and shown as a red cross on a small picture.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

class TFeldBasis;
class TLumPanel;
class TMyRadioButton;

// The picture of the chosen point.
class TEinrastBild : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Where the point lies on the rectangle inset by 10 pixels: 0 the
    // left (top) edge, 1 the middle, 2 the right (bottom) edge.
    int Horizontal = 0;
    int Vertikal = 0;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TFraEinrastpunkt : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraEinrastpunkt(QWidget* Parent = nullptr);
    ~TFraEinrastpunkt() override;

    // Binds and loads.
    void SetFeld(TFeldBasis* Feld);

    TLumPanel* PnHorizontal;
    TMyRadioButton* RBLinks;
    TMyRadioButton* RBHMitte;
    TMyRadioButton* RBRechts;
    TLumPanel* PnVertikal;
    TMyRadioButton* RBOben;
    TMyRadioButton* RBVMitte;
    TMyRadioButton* RBUnten;
    TEinrastBild* PaintBox1;

    TNotifyEvent OnChanged;

private:
    void Click();

    TFeldBasis* FFeld = nullptr;
    bool FUpdating = false;
};
