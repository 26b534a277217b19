#pragma once

// The places of the sun and moon times: the lines of the data folder's
// "Orte.txt", each a name with its latitude, longitude and the hours the
// local time differs from the computed one. The file is rewritten after
// every accepted change and deletion; "Schließen" makes the selected place
// the program's place.

#include "calendar_data/orte_datei.h"
#include "controls/ext_dlg.h"
#include "dialogs/calendar_data/daten_dialog.h"

class QRadioButton;

class TDlgOrtslagen : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgOrtslagen(QWidget* Parent = nullptr);
    ~TDlgOrtslagen() override;

    // Runs the dialog; true. Without a readable places file it shows why
    // and nothing else.
    static bool Execute();

    // Reads the file (copying the installed one first when the data folder
    // has none) and selects the program's place; false, after the message,
    // when there is no file to show.
    bool Oeffnen();
    // After "Schließen": the place shown becomes the program's place and
    // is saved with the options, unless a print file is loaded or no line
    // is selected.
    void OrtUebernehmen();
    void BtnLoeschenClick() override;

    QLineEdit* EdtName;
    TIntInput* IIBreiteG;
    TIntInput* IIBreiteM;
    QRadioButton* RBOestlLaenge;
    QRadioButton* RBWestlLaenge;
    TIntInput* IILaengeG;
    TIntInput* IILaengeM;
    TIntInput* IIStunden;
    std::unique_ptr<TExtDialog> DlgFileNotFound;
    std::unique_ptr<TExtDialog> MsgZuGross;

protected:
    TKalenderListe* Liste() const override;
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    QString EintragName(const TObject* Info) const override;
    void NachUebernehmen() override;
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override;
    bool EingabenPruefen() override;

private:
    class TOrt;
    // The lines in list order, without regard to case.
    void Sortieren();
    void Speichern();

    QString FDateiName;
    TOrteDatei FDatei;
    std::vector<std::unique_ptr<TOrt>> FOrte;
};
