#pragma once

// The page of a calendar object's lines between the day cells, its
// outline and the gaps between rows and columns. Each line may be drawn
// by hand: a number of wobbling segments with a largest deviation.

#include "dialogs/calendar/kalender_frame.h"

class TFeldKalender;
class TLinienInfo;
class TLumPanel;

class TFraKalGitter : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraKalGitter(QWidget* Parent = nullptr);
    ~TFraKalGitter() override;

    void SetInfos(TFeldKalender* FeldKalender);

    TMyCheckBox* CBHorzGitter;
    TLumPanel* PnHorzGitter;
    TFloatInput* FIHorzDicke;
    TLumColorBox* CBHorzFarbe;
    TMyCheckBox* CBZeKopfGitter;
    TLumCheckPanel* CPnHGHandLinie;
    TIntInput* IIHGSegmente;
    TFloatInput* FIHGAbweichung;

    TMyCheckBox* CBVertGitter;
    TLumPanel* PnVertGitter;
    TFloatInput* FIVertDicke;
    TLumColorBox* CBVertFarbe;
    TMyCheckBox* CBSpKopfGitter;
    TLumCheckPanel* CPnVGHandLinie;
    TIntInput* IIVGSegmente;
    TFloatInput* FIVGAbweichung;

    TMyCheckBox* CBRahmen;
    TLumPanel* PnRahmen;
    TMyRadioButton* RBRahmenAussen;
    TMyRadioButton* RBRahmenInnen;
    TFloatInput* FIRahmenDicke;
    TLumColorBox* CBRahmenFarbe;
    TMyCheckBox* CBRaHandLinie;
    TLumPanel* PnRaHandLinie;
    TIntInput* IIRaHLSegmente;
    TFloatInput* FIRaHLAbweichnung;

    // The gaps between rows and columns; planners have none.
    TLumPanel* PnAbstaende;
    TFloatInput* FIZeAbstand;
    TFloatInput* FISpAbstand;

protected:
    void ShowInfos() override;

private:
    // The controls of one grid line.
    struct TGitterGruppe {
        TMyCheckBox*& Box;
        TLumPanel*& Panel;
        TFloatInput*& Dicke;
        TLumColorBox*& Farbe;
        TMyCheckBox*& KopfGitter;
        TLumCheckPanel*& HandLinie;
        TIntInput*& Segmente;
        TFloatInput*& Abweichung;
    };
    void ErzeugeGitter(const TGitterGruppe& Gruppe, const QString& Caption, const QString& KopfCaption, int Y);
    void VerbindeGitter(const TGitterGruppe& Gruppe, std::function<TLinienInfo&()> Linie,
                        std::function<void(bool)> KopfGitter);
    // Segments and deviation of a hand-drawn line.
    void ErzeugeHandLinie(QWidget* Parent, int Y, TIntInput*& Segmente, TFloatInput*& Abweichung);
    void ZeigeGitter(const TGitterGruppe& Gruppe, const TLinienInfo& Linie, bool KopfGitter);
    // The outline's hand-line inputs only while the outline and its
    // hand-drawn look are both on.
    void RaHandLinieFreigabe();

    TFeldKalender* FFeld = nullptr;
};
