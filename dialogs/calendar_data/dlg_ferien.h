#pragma once

// The school holidays of the German states: periods per state, entered by
// hand or imported from a school year's file, and the program's default
// state. Periods whose last day lies in a year before the current one are
// listed grey and can be deleted together.

#include "calendar_data/staaten.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "dialogs/calendar_data/zeitraum_felder.h"

class QCheckBox;

class TDlgFerien : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgFerien(QWidget* Parent = nullptr);
    ~TDlgFerien() override;

    // Runs the dialog on the default state; always true.
    static bool Execute();

    // Opening: the default state is shown first.
    void Oeffnen();
    TDE_Bundesland Land() const { return FBundesland; }

    void SetEditing(bool Editing) override;
    void CBBundeslandChange();
    void CBDefBundeslandClick();
    void BtnImportierenClick();
    // Imports the school year of the file and says how it went.
    void Importieren(const QString& Datei);
    // "Alte Einträge löschen", of the shown state or, with the question's
    // check box ticked, of every state.
    void AlteLoeschen();

    TLumPanel* PnBundesland;
    TDataComboBox* CBBundesland;
    QCheckBox* CBDefBundesland;
    TImgButton* BtnImportieren;
    TZeitraumFelder Felder;
    std::unique_ptr<TExtDialog> DlgImport;
    std::unique_ptr<TExtDialog> MsgImportOK;
    std::unique_ptr<TExtDialog> MsgImportError;

protected:
    TKalenderListe* Liste() const override;
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    QString EintragName(const TObject* Info) const override;
    bool EintragAlt(const TObject* Info) const override;
    bool EintragVergangen(const TObject* Info) const override;
    void NachUebernehmen() override;
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override;

private:
    // "Standard" ticked and disabled while the shown state is the default.
    void StandardZeigen();

    TDE_Bundesland FBundesland = DE_BW;
};
