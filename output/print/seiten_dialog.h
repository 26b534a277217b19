#pragma once

// What the print dialog and the print-shop export dialog have in common:
// the "Kalenderzeitraum:" group (the period as laid out or from another
// start month, offered for month-based flip calendars only) and the group
// that chooses the whole calendar, with title and special page, or the
// marked pages of the page list, with the count of what comes out. The
// dialog says how it counts; the rest, the period state and the marks,
// lives here.

#include "controls/forms.h"

#include <QList>
#include <QString>

#include <cstdint>

class QListWidget;
class TInfoLabel;
class TIntInput;
class TLayoutKalender;
class TLumGroupBox;
class TMyCheckBox;
class TMyComboBox;
class TMyRadioButton;

class TSeitenDialog : public TForm {
    Q_OBJECT
public:
    ~TSeitenDialog() override;

    TInfoLabel* TxtKalZeitraum = nullptr;
    TInfoLabel* TxtKalSeiten = nullptr;
    TMyRadioButton* RBWieLayout = nullptr;
    TMyRadioButton* RBAndererStart = nullptr;
    QWidget* PnAndererStart = nullptr;
    TMyComboBox* CBAnfangMonat = nullptr;
    TIntInput* IIAnfangJahr = nullptr;
    TInfoLabel* TxtDruZeitraum = nullptr;
    TMyRadioButton* RBKomplett = nullptr;
    TMyRadioButton* RBAuswahl = nullptr;
    QWidget* PnZusatzseiten = nullptr;
    TMyCheckBox* CBTitelseite = nullptr;
    TMyCheckBox* CBSonderseite = nullptr;
    QListWidget* LVSeiten = nullptr;
    TInfoLabel* TxtBlaetter = nullptr;

protected:
    explicit TSeitenDialog(QWidget* Parent);

    // The "Kalenderzeitraum:" group, the calendar's period shown under
    // ZeitraumCaption.
    TLumGroupBox* BaueZeitraum(const QString& ZeitraumCaption);
    // The group captioned Caption: KomplettCaption on the choice of the
    // whole calendar, AnzahlCaption on the count.
    TLumGroupBox* BaueUmfang(const QString& Caption, const QString& KomplettCaption, const QString& AnzahlCaption);

    // Shows the calendar's period and pages, while FUpdating. Another
    // calendar than last time starts without marks, from its own period.
    void ZeigeKalender(TLayoutKalender& Kalender);
    // Keeps the marked pages and whether the whole calendar is chosen,
    // once the dialog has closed.
    void MerkeAuswahl();
    // The print range of the calendar from the chosen period.
    void SchreibeDruckbereich();
    QList<int32_t> MarkierteSeiten() const;
    // Shows the chosen period and fills the page list for it.
    void UpdateZeitraum();

    // Counts what comes out of the chosen pages and shows it.
    virtual void UpdateBlaetter() = 0;

    bool FUpdating = false;
    QList<int32_t> FSelected;
    TLayoutKalender* FKalenderLayout = nullptr;
    bool FKomplett = true;

private:
    void UpdateZusatzseiten();
    void RBKomplettClick();
    void RBAuswahlClick();
    void RBWieLayoutClick();
    void RBAndererStartClick();

    int32_t FSMonat = 1;
    int32_t FSJahr = 2000;
    int32_t FEMonat = 12;
    int32_t FEJahr = 2000;
};
