#pragma once

// The page of how a calendar object fills the cells of its grid that hold
// no day: as a day cell, always with one fill, or by kind of day, and
// whether the corner cell between the two head strips is filled too.

#include "dialogs/calendar/kalender_frame.h"

#include <memory>

class TFeldKalender;
class TMultilineCheckBox;
struct TTagFuellGruppe;

class TFraKalLeereZellen : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraKalLeereZellen(QWidget* Parent = nullptr);
    ~TFraKalLeereZellen() override;

    void SetInfos(TFeldKalender* FeldKalender);

    // "Leere Zellen werden gefüllt ..." with its choices and fills.
    std::unique_ptr<TTagFuellGruppe> LZFuellung;
    TMultilineCheckBox* CBLZFuelleKopf;

protected:
    void ShowInfos() override;

private:
    TFeldKalender* FFeld = nullptr;
};
