#pragma once

// The check list of a group's single appointments that the text import
// and export share: each tick is the appointment's selection, and the
// list can be narrowed by dates, duration and all-day. The host fills the
// caption's placeholder and listens to the change notice to enable its
// confirm button.

#include "dialogs/calendar_data/termin_filter.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QListView;
class QRadioButton;
class TDateTimePicker;
class TETermine;
class TImgButton;
class TTerminListModel;
class TIntInput;
class TTerminGruppe;

class TFraZKWTerminFilter : public QWidget {
    Q_OBJECT
public:
    explicit TFraZKWTerminFilter(QWidget* Parent = nullptr);

    // Lists the group's appointments of the store that pass the filter;
    // a null argument keeps the one given before. Raises FOnChange.
    void FillListBox(TETermine* Termine, TTerminGruppe* Gruppe);
    // The conditions the controls stand for.
    TTerminFilter Filter() const;
    // The placeholder of "Nur die ausgewählten Termine %s:".
    void SetAktion(const QString& Aktion);
    // Whether a listed appointment is ticked.
    bool EinerGewaehlt() const;
    int Anzahl() const;
    TETerminInfo* Termin(int Zeile) const;
    bool Angehakt(int Zeile) const;

    TNotifyEvent FOnChange;

    QLabel* LbAusgewTermine;
    QListView* LBTermine;
    QRadioButton* RBAlleTermine;
    QRadioButton* RBNurTermine;
    QWidget* PnNurTermine;
    QCheckBox* CBKeineAlten;
    QCheckBox* CBNurAbDemDatum;
    TDateTimePicker* DTPAbDemDatum;
    TImgButton* BtnAbDemDatum;
    QCheckBox* CBNurBisZumDatum;
    TDateTimePicker* DTPBisZumDatum;
    TImgButton* BtnBisZumDatum;
    QCheckBox* CBNurGanztaegig;
    QCheckBox* CBNichtGanztaegig;
    QCheckBox* CBNurDauerAb;
    QWidget* PnDauerAb;
    TIntInput* IIDauerAbT;
    TIntInput* IIDauerAbS;
    TIntInput* IIDauerAbM;
    QCheckBox* CBNurDauerBis;
    QWidget* PnDauerBis;
    TIntInput* IIDauerBisT;
    TIntInput* IIDauerBisS;
    TIntInput* IIDauerBisM;

private:
    // The date pickers, their buttons and the duration panels follow
    // their boxes and the condition panel.
    void Schalten();
    void Neu() { FillListBox(nullptr, nullptr); }
    // Days, hours and minutes of one duration group as an odometer.
    void Zaehlwerk(TIntInput* Tage, TIntInput* Stunden, TIntInput* Minuten);

    TTerminListModel* FListe;
    TETermine* FTermine = nullptr;
    TTerminGruppe* FGruppe = nullptr;
};
