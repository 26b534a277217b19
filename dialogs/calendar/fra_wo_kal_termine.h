#pragma once

// The week calendar's page "Termine": single and recurring appointments
// shown or not, each with a font over the object's font, and how
// appointments are marked.

#include "dialogs/calendar/kalender_frame.h"

class TFeldWochenKal;
class TLumCheckPanel;
class TWoKalSchrift;

class TFraWoKalTermine : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraWoKalTermine(QWidget* Parent = nullptr);
    ~TFraWoKalTermine() override;

    void SetInfos(TFeldWochenKal* Feld);

    TLumCheckPanel* CPETermineZeigen;
    TWoKalSchrift* GBETermFont;
    TLumCheckPanel* CPWTermineZeigen;
    TWoKalSchrift* GBWTermFont;
    TMyCheckBox* CBTermMarkDauer;
    TMyCheckBox* CBTermGTDrehen;
    TMyCheckBox* CBTermGTPfeile;

protected:
    void ShowInfos() override;

private:
    TWoKalSchrift* SchriftGruppe(TLumCheckPanel* Panel);

    TFeldWochenKal* FFeld = nullptr;
};
