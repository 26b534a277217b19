#pragma once

// The fields of a marked period in a data dialog's edit panel, as the
// school-holiday and vacation dialogs show them: the name, the first and
// last day with their month pop-ups, "Anzeigen:", the colour, "Brutto" and
// the marked period they give for a country and region.

#include "calendar_data/staaten.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class TDateTimePicker;
class TFerienUrlaub;
class TImgButton;
class TLumColorBox;

class TZeitraumFelder {
public:
    // The country and region the marked period is widened for.
    using TRegion = std::function<std::pair<TStaat, TOrgEinheit>()>;

    // The fields in Panel from the top; Region is asked at every update.
    TZeitraumFelder(QWidget* Panel, TRegion Region);

    // Fills the fields from the period, or empties them (null).
    void Zeigen(const TFerienUrlaub* Info);
    // The untrimmed name, the switches, the colour and the whole days.
    void Uebernehmen(TFerienUrlaub& Info) const;
    // The marked period of the days shown.
    void ZeitraumZeigen();
    // The height the fields take in the panel.
    static int Hoehe();

    QLineEdit* EdtName;
    TDateTimePicker* DTPStart;
    TImgButton* BtnStart;
    TDateTimePicker* DTPEnde;
    TImgButton* BtnEnde;
    QCheckBox* CBAnzeigen;
    TLumColorBox* CBFarbe;
    QCheckBox* CBBrutto;
    QLabel* TxtZeitraum;

private:
    TRegion FRegion;
};
