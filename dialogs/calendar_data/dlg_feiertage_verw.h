#pragma once

// The dialog "Auswahl und Anzeige der Feier- und Sondertage im aktuellen
// Kalender:": up to four countries whose holidays the calendar shows,
// each optionally limited to one region, with their fills, and which
// single holidays and special days the calendar uses. Everything is
// edited on working copies and written into the layout on "Übernehmen".

#include "calendar_data/staaten.h"
#include "controls/forms.h"

#include <array>
#include <memory>

class QGroupBox;
class QListView;
class QStandardItemModel;
class QTabWidget;
class TDataComboBox;
class TFillInfo;
class TFraFuellung3;
class TImgButton;
class TLayoutFeiertage;
class TLumPanel;
class TMyCheckBox;

class TDlgFeiertageVerw : public TForm {
    Q_OBJECT
public:
    static constexpr int AuswahlAnzahl = 4;

    explicit TDlgFeiertageVerw(QWidget* Parent = nullptr);
    ~TDlgFeiertageVerw() override;

    // True when the user accepted; the layout's choice and the used flags
    // of the holidays then hold the dialog's values.
    static bool Execute(TLayoutFeiertage& Layout);

    // Loads the layout's choice into the working copies and the controls.
    void SetInfos(const TLayoutFeiertage& Layout);
    // Writes the working copies and the lists' check marks.
    void GetInfos(TLayoutFeiertage& Layout);

    // The four choices' controls, the standard choice first.
    struct TAuswahl {
        QGroupBox* Gruppe;
        TDataComboBox* CBAnzStaat;
        TFraFuellung3* FraFuelStaat;
        TMyCheckBox* CBNatName;
        TLumPanel* GBOrgEinh;
        TMyCheckBox* CBNurOrgEinh;
        TDataComboBox* CBAnzOrgEinh;
        TMyCheckBox* CBAndereOE;
        TMyCheckBox* CBAnzAndere;
        TFraFuellung3* FraFuelAndere;
        // The working values.
        std::unique_ptr<TFillInfo> FuelStaat;
        std::unique_ptr<TFillInfo> FuelAndere;
        TStaat AnzStaat = st_XY;
        bool NurOrgEinh = false;
        TOrgEinheit AnzOrgEinh = OE_XY;
    };
    std::array<TAuswahl, AuswahlAnzahl> Auswahl;

    QTabWidget* PCFeiertage;
    QWidget* TSAnzeige;
    QWidget* TSAuswahl;
    TMyCheckBox* CBFeiertage;
    QListView* CLBFeiertage;
    TMyCheckBox* CBSondertage;
    QListView* CLBSondertage;
    TImgButton* BtnYes;
    TImgButton* BtnCancel;
    TImgButton* BtnHelp;

    // The lists' state, as UpdateListen left it.
    bool AnzStaaten() const { return FAnzStaaten; }
    uint64_t Staaten() const { return FStaaten; }
    TOrgEinheiten OrgEinheiten() const { return FOrgEinheiten; }
    QStandardItemModel& FeiertagListe() const { return *FFeiertage; }
    QStandardItemModel& SondertagListe() const { return *FSondertage; }

private:
    void AuswahlBauen(int Index, QWidget* Parent, const QRect& Geometry);
    void StaatChange(int Index);
    void NurOrgEinhClick(int Index);
    void GBOrgEinhChange(int Index);
    void UpdateAndere();
    void UpdateListen();
    void ListeFuellen(bool Sondertage);

    std::unique_ptr<QStandardItemModel> FFeiertage;
    std::unique_ptr<QStandardItemModel> FSondertage;
    uint64_t FStaaten = 0;
    bool FAnzStaaten = false;
    TOrgEinheiten FOrgEinheiten;
    bool FUpdating = false;
};
