#pragma once

// The frame of the output panel: how the result is fitted into the
// object's rectangle, an optional frame around it and, for serial
// printing, the fill of an output without a picture. Read only when the
// dialog is confirmed.

#include <QWidget>

#include <memory>

class QButtonGroup;
class QGroupBox;
class TBF_AusgabeBild;
class TExtDialog;
class TFloatInput;
class TLumColorBox;

class TFraBFAusgabe : public QWidget {
public:
    explicit TFraBFAusgabe(QWidget* Parent = nullptr);
    ~TFraBFAusgabe() override;

    void SetValues(const TBF_AusgabeBild& Filter, bool Seriendruck);
    // The stage's other fields stay as they are.
    void GetValues(TBF_AusgabeBild& Filter) const;

    QGroupBox* RGBildFormat;
    QButtonGroup* RGBildFormatItems;
    QGroupBox* CPRahmen;
    TFloatInput* FIRahmenDicke;
    TLumColorBox* CBRahmenFarbe;
    QGroupBox* CPFuellung;
    TLumColorBox* CBFuellung;
    std::unique_ptr<TExtDialog> MsgRangeError;
};
