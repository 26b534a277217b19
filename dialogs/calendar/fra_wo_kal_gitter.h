#pragma once

// The week calendar's page of grid lines, frame line and the gaps between
// rows and columns of cells. Which of the two gaps applies depends on the
// week kind; the host enables its panel.

#include "dialogs/calendar/kalender_frame.h"

class TFeldWochenKal;
class TLumPanel;

class TFraWoKalGitter : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraWoKalGitter(QWidget* Parent = nullptr);
    ~TFraWoKalGitter() override;

    void SetInfos(TFeldWochenKal* Feld);

    TMyCheckBox* CBHorzGitter;
    TLumPanel* PnHorzGitter;
    TFloatInput* FIHorzDicke;
    TLumColorBox* CBHorzFarbe;
    TMyCheckBox* CBVertGitter;
    TLumPanel* PnVertGitter;
    TFloatInput* FIVertDicke;
    TLumColorBox* CBVertFarbe;
    TMyCheckBox* CBRahmen;
    TLumPanel* PnRahmen;
    TFloatInput* FIRahmenDicke;
    TLumColorBox* CBRahmenFarbe;
    TLumPanel* PnZeAbstand;
    TFloatInput* FIZeAbstand;
    TLumPanel* PnSpAbstand;
    TFloatInput* FISpAbstand;

protected:
    void ShowInfos() override;

private:
    // A check box with the panel of thickness and colour it enables.
    TLumPanel* LinienGruppe(const QString& Caption, int Y, TMyCheckBox*& Box, TFloatInput*& Dicke,
                            TLumColorBox*& Farbe, const QString& Einheit);

    TFeldWochenKal* FFeld = nullptr;
};
