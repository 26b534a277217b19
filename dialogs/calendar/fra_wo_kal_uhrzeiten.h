#pragma once

// The week calendar's page "Uhrzeiten": the rows of the day field, the
// optional time scale with its hours, step, format, weekdays, width,
// alignment and font. It loads at once when bound.

#include "dialogs/calendar/kalender_frame.h"

#include <array>

class TFeldWochenKal;
class TLumCheckPanel;
class TLumPanel;
class TMyComboBox;
class TWoKalSchrift;

class TFraWoKalUhrzeiten : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraWoKalUhrzeiten(QWidget* Parent = nullptr);
    ~TFraWoKalUhrzeiten() override;

    void SetInfos(TFeldWochenKal* Feld);

    TIntInput* IITFZeilenOben;
    TLumPanel* PnTFZeilenMitte;
    TIntInput* IITFZeilenMitte;
    TIntInput* IITFZeilenUnten;
    TLumCheckPanel* CPUhrzeiten;
    TIntInput* IIUhrzeitVon;
    TIntInput* IIUhrzeitBis;
    TMyComboBox* CBUhrzeitSchritte;
    TMyCheckBox* CBUhrzeit2InZeilen;
    TMyComboBox* CBUhrzeitFormat;
    // Monday first.
    std::array<TMyCheckBox*, 7> CBUhrzeitTage{};
    TMyRadioButton* RBUhrzeitRelativ;
    TMyRadioButton* RBUhrzeitFest;
    TIntInput* IIUhrzeitRelativ;
    TFloatInput* FIUhrzeitFest;
    TDataComboBox* CBUhrzeitHAusr;
    TDataComboBox* CBUhrzeitVAusr;
    TWoKalSchrift* GBUhrzeitFont;

protected:
    void ShowInfos() override;

private:
    void GBUhrzeitBreiteChange();
    void GBUhrzeitFontChange();

    TFeldWochenKal* FFeld = nullptr;
};
