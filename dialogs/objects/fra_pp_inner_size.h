#pragma once

// The size frame of the passepartout: how large an inner thing (the
// window in the mat, the picture in the window) is within its outer thing,
// as a relative size, as margins in per cent or as margins in millimetres.
// The page shown is the size kind in use.

#include "controls/num_input.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <array>

class QLabel;
class TLumGroupBox;
class TLumPanel;
class TMyPageControl;
class TMyTabSheet;
class TPPFormSize;

class TFraPPInnerSize : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraPPInnerSize(QWidget* Parent = nullptr);
    ~TFraPPInnerSize() override;

    // Binds and loads.
    void SetInfos(TPPFormSize* Infos);
    // The caption of both margin pages' inner panel and the second line
    // of the relative size's label.
    void Init(const QString& InnereForm, const QString& RelativText);
    // The range errors of every input go to Value.
    void SetOnRangeError(TInputRangeError Value);

    TMyPageControl* PCSize;
    TMyTabSheet* TSRelativ;
    TMyTabSheet* TSRelAbstand;
    TMyTabSheet* TSAbsAbstand;
    QLabel* LbRelativ;
    TFloatInput* FIRelative;
    TLumGroupBox* GBRelAbstand;
    TLumPanel* PnRelInnen;
    // Left, top, right, bottom.
    std::array<TFloatInput*, 4> FIRelMargin;
    TLumGroupBox* GBAbsAbstand;
    TLumPanel* PnAbsInnen;
    std::array<TFloatInput*, 4> FIAbsMargin;

    TNotifyEvent OnChanged;

private:
    TFloatInput* AddInput(QWidget* Parent, const QRect& Geometry, double Min, double Max,
                          std::function<void(double)> Store);
    // The margin page: its group, the inner panel and an input on each side;
    // Relativ: per cent of fractions, else millimetres of tenths.
    TLumPanel* AddMargins(TMyTabSheet* Sheet, TLumGroupBox*& Group, const QString& Caption, double Max,
                          std::array<TFloatInput*, 4>& Inputs, float TPPFormSize::*const (&Fields)[4], bool Relativ);
    void PageChange();

    TPPFormSize* FInfos = nullptr;
    bool FUpdating = false;
};
