#pragma once

// When a recurring appointment is left out: on chosen weekdays (for the
// rules that can fall on any weekday), before, on or after a holiday, in
// school holidays or in vacations of a category, or on single dates chosen
// from the next three years' occurrences. The dialog works on a copy of
// the appointment and hands it back only when its changes are taken over.

#include "calendar_data/urlaub.h"
#include "controls/forms.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QListView;
class QStandardItemModel;
class TImgButton;
class TLumGroupBox;
class TWTerminInfo;

class TDlgWTermineAusnahmen : public TForm {
    Q_OBJECT
public:
    explicit TDlgWTermineAusnahmen(QWidget* Parent = nullptr);
    ~TDlgWTermineAusnahmen() override;

    // True when the exceptions were taken over into Info.
    static bool Execute(TWTerminInfo& Info);

    // Fills the controls from a copy of Info in Info's group.
    void Laden(const TWTerminInfo& Info);
    // The ticked dates become the copy's excluded dates; Info takes the copy.
    void Uebernehmen(TWTerminInfo& Info);
    QStandardItemModel& AusgTermine() const { return *FAusgTermine; }

    QLabel* TxtTermin;
    QLabel* TxtZeitraum;
    TLumGroupBox* GBWochentage;
    std::array<QCheckBox*, 7> CBWoTag{};
    QCheckBox* CBVorFT;
    QCheckBox* CBAnFT;
    QCheckBox* CBNachFT;
    TLumGroupBox* GBZeitraeume;
    QCheckBox* CBFerien;
    std::array<QCheckBox*, UKategorieAnzahl> CBUrlaub{};
    QListView* CLBAusgTermine;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* BtnHilfe;

private:
    // A box was clicked: the flags go into the copy, the ticked dates
    // become its excluded dates and the list is filled anew.
    void BoxClick();
    void FuelleListe();

    std::unique_ptr<TWTerminInfo> FInfo;
    std::unique_ptr<QStandardItemModel> FAusgTermine;
    bool FSetting = false;
};
