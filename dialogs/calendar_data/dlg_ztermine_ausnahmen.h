#pragma once

// How single days of a cyclic appointment move: by a fixed number of days
// for chosen weekdays (for the rules that can fall on any weekday), and
// each of the next three years' days to a day of its own. The dialog works
// on a copy of the appointment and hands it back only when its changes are
// taken over. The list's days each carry an exception-day object that the
// dialog owns while the list shows them.

#include "calendar_data/ztermine.h"
#include "controls/forms.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QListView;
class QStandardItem;
class QStandardItemModel;
class TDateTimePicker;
class TImgButton;
class TIntInput;
class TLumGroupBox;
class TLumPanel;

class TDlgZTermineAusnahmen : public TForm {
    Q_OBJECT
public:
    explicit TDlgZTermineAusnahmen(QWidget* Parent = nullptr);
    ~TDlgZTermineAusnahmen() override;

    // True when the changes were taken over into Info.
    static bool Execute(TZTerminInfo& Info);

    // Fills the controls from a copy of Info in Info's group.
    void Laden(const TZTerminInfo& Info);
    // The ticked days become the copy's moved days; Info takes the copy.
    void Uebernehmen(TZTerminInfo& Info);
    const TZTerminInfo& TerminKopie() const { return *FInfo; }
    QStandardItemModel& AusgTermine() const { return *FAusgTermine; }
    // The day of a row of the list.
    TAusgZTTag* ListenTag(int Zeile) const;

    // "<-- Sonntag" for a Monday moved by -1; empty for no shift. WoTag
    // 0 = Monday.
    static QString ZielText(int WoTag, int32_t Tage);

    QLabel* TxtTermin;
    QLabel* TxtZeitraum;
    TLumGroupBox* GBWochentage;
    std::array<QCheckBox*, 7> CBWoTag{};
    std::array<TLumPanel*, 7> PnWoTag{};
    std::array<TIntInput*, 7> IIWoTag{};
    std::array<QLabel*, 7> LbWoTag{};
    QListView* CLBAusgTermine;
    TLumGroupBox* GBAltTermin;
    QLabel* LbAltAm;
    QLabel* LbAltAuf;
    TDateTimePicker* DTPAltTermin;
    TImgButton* BtnAltTermin;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* BtnHilfe;

private:
    void WoTagClick(int WoTag);
    void WoTageChange(int WoTag);
    void SchalteWoTag(int WoTag);
    // The ticked days become the copy's moved days and the list is filled
    // anew.
    void NeuBerechnen();
    void FuelleListe();
    void AuswahlGeaendert();
    void ItemGeaendert(QStandardItem* Item);
    void AltTerminChange();
    int AktZeile() const;

    std::unique_ptr<TZTerminInfo> FInfo;
    std::unique_ptr<QStandardItemModel> FAusgTermine;
    std::vector<std::unique_ptr<TAusgZTTag>> FObjekte;
    TZTBerechTermine FBerechTermine;
    bool FSetting = false;
};
