#pragma once

// The recurring appointments of one appointment group: a rule, a time of
// day or the whole day, an optional period, and the days on which the
// appointment is left out. Older exchange files of recurring appointments
// can be read into the group.

#include "dialogs/calendar_data/dlg_termine_regel.h"

class TWTerminInfo;

class TDlgTermineWieder : public TDlgTermineRegel {
    Q_OBJECT
public:
    explicit TDlgTermineWieder(QWidget* Parent = nullptr);
    ~TDlgTermineWieder() override;

    // Runs the dialog on the group; after a change the file is written and
    // the occurrences are computed anew. Always true.
    static bool Execute(TTerminGruppe* AktGruppe);

    void SetEditing(bool Editing) override;
    // Asks for an older exchange file in the data folder and reads it.
    void BtnImport2Click();
    // Reads the older exchange file into the group shown; a file that
    // cannot be read is reported and changes nothing.
    void Importieren(const QString& Datei);
    const TWTerminInfo& WTEdit() const { return *FWTEdit; }

    QCheckBox* CBWTGanztaegig;
    QLabel* LbBeginn;
    TDateTimePicker* DTPWTBeginn;
    QLabel* LbEnde;
    TDateTimePicker* DTPWTEnde;
    QCheckBox* CBWTEndeOffen;
    TImgButton* BtnImport2;
    std::unique_ptr<TExtDialog> MsgZeitraum;
    std::unique_ptr<TExtDialog> DlgNaechsterTag;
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
    void NachSchreiben() override;
    bool EingabenPruefen() override;

    TTerminRegelInfo& Kopie() override;
    void KopieLaden(const TObject& Info) override;
    void KopieSchreiben(TObject* Info) override;
    bool AusnahmenAusfuehren() override;
    void ZusatzZeigen(const TObject* Info) override;
    void Schalten() override;

private:
    std::unique_ptr<TWTerminInfo> FWTEdit;
};
