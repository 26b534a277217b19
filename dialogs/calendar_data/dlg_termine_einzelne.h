#pragma once

// The single appointments of one appointment group: each listed on two
// lines (date and time, then the text), grey once it is over; the
// appointment's dates and times with their checks; deleting the expired
// ones; the text import and export and the import of the older exchange
// file.

#include "dialogs/calendar_data/daten_dialog.h"

class TETerminFelder;
class TETerminInfo;

class TDlgTermineEinzelne : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgTermineEinzelne(QWidget* Parent = nullptr);
    ~TDlgTermineEinzelne() override;

    // Runs the dialog on the group; the store is written when anything
    // changed.
    static bool Execute(TTerminGruppe* AktGruppe);

    void SetEditing(bool Editing) override;
    // The buttons that depend on the group's appointments.
    void UpdateListButtons();
    void BtnETLoeschenClick();
    // Imports the text file into the group shown through the wizard.
    void TextImportieren(const QString& Datei);
    void BtnETExportClick();
    // Imports the older exchange file into the group shown.
    void AltImportieren(const QString& Datei);
    bool AlteTermine() const { return FAlteTermine; }

    TETerminFelder* Felder;
    TImgButton* BtnETImport;
    TImgButton* BtnETExport;
    TImgButton* BtnImport2;
    std::unique_ptr<TExtDialog> DlgAlteLoeschen;
    std::unique_ptr<TExtDialog> MsgLeseFehler;
    std::unique_ptr<TExtDialog> MsgImportFehler;

protected:
    TKalenderListe* Liste() const override;
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    std::unique_ptr<TObject> KopieEintrag(const TObject& Quelle) override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    QString EintragName(const TObject* Info) const override;
    void NachUebernehmen() override;
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override;
    bool EingabenPruefen() override;
    bool EintragVergangen(const TObject* Info) const override;
    void GruppeGewechselt() override;

private:
    void ZeichneEintrag(int Index, const QRect& Rect, bool Ausgewaehlt);
    // After an import added appointments: the list again.
    void NachImport();

    bool FAlteTermine = false;
};
