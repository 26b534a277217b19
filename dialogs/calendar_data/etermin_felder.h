#pragma once

// The fields of a single appointment as the management dialog and the
// dialog that adds one from a day cell show them: text, shown, marked with
// colour and hatch, begin and end as date and time with the month pop-up
// beside each date, all day and open end; and the checks both run before
// they take the fields over.

#include "platform/vcl/date_time.h"

#include <QObject>

#include <memory>

class QCheckBox;
class QLineEdit;
class QWidget;
class TDateTimePicker;
class TETerminInfo;
class TExtDialog;
class TGPHatchStyleBox;
class TImgButton;
class TLumColorBox;

class TETerminFelder : public QObject {
    Q_OBJECT
public:
    // The controls on Parent, from its top-left corner.
    explicit TETerminFelder(QWidget* Parent);
    ~TETerminFelder() override;

    // The appointment's values, or the empty fields (null): no text, boxes
    // clear, the button-face colour, no hatch, today at 00:00.
    void Zeigen(const TETerminInfo* Info);
    void Uebernehmen(TETerminInfo& Info) const;
    // The times, the open end, colour and hatch follow "ganztägig" and
    // "Markieren:"; Aktiv is whether the fields are editable at all.
    void Schalten(bool Aktiv);

    // Begin and end: the dates with the times of day of the time pickers.
    TDateTime Beginn() const;
    TDateTime Ende() const;
    // The checks of "Übernehmen", each stopping with the focus on its
    // control: blank text, an end day before the begin day, a timed end
    // not after the begin (open end exempts when OffenBefreit), and the
    // question about a begin before Jetzt.
    bool Pruefen(bool OffenBefreit, TDateTime Jetzt);

    QLineEdit* EdtETText;
    QCheckBox* CBETAnzeigen;
    QCheckBox* CBETMarkieren;
    TLumColorBox* CBETFarbe;
    TGPHatchStyleBox* HSBETMuster;
    TDateTimePicker* DTPETBeginnDate;
    TDateTimePicker* DTPETBeginnTime;
    TImgButton* BtnETBeginnDate;
    TDateTimePicker* DTPETEndeDate;
    TDateTimePicker* DTPETEndeTime;
    TImgButton* BtnETEndeDate;
    QCheckBox* CBETGanztaegig;
    QCheckBox* CBETEndeOffen;
    std::unique_ptr<TExtDialog> MsgNameLeer;
    std::unique_ptr<TExtDialog> MsgZeitraum;
    std::unique_ptr<TExtDialog> DlgVergangenheit;

private:
    // After the begin date changed: an end day before it moves to it.
    void EndeNachziehen();

    bool FAktiv = false;
};
