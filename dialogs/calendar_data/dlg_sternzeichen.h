#pragma once

// The zodiac signs: for each its shown name, colour, fill pattern and
// whether calendars show it, and the font and characters of the symbols.
// The signs live in a zodiac file of the data folder; the dialog switches
// to another file or saves under a new name. The twelve signs are fixed:
// nothing is added or deleted.

#include "controls/ext_dlg.h"
#include "dialogs/calendar_data/daten_dialog.h"

class QCheckBox;
class TCBBrushStyles;

class TDlgSternzeichen : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgSternzeichen(QWidget* Parent = nullptr);

    // Runs the dialog; writes the zodiac file when anything changed. True.
    static bool Execute();
    // The filling before the run.
    void Oeffnen();

    void SetEditing(bool Editing) override;
    // The file buttons: the file chosen in the data folder's file dialog
    // goes to AndereDatei or SpeichernUnter.
    void BtnSZDateiClick();
    void BtnSZSpeichernClick();
    void BtnZeichensatzClick();
    // Reads the zodiac file of Datei's name from the data folder; the file
    // in use stays when that fails.
    void AndereDatei(const QString& Datei);
    // Writes the signs under Datei's name into the data folder.
    void SpeichernUnter(const QString& Datei);

    QLabel* TxtSZDatei;
    TImgButton* BtnSZDatei;
    TImgButton* BtnSZSpeichern;
    QLabel* TxtFontname;
    TImgButton* BtnZeichensatz;
    QLabel* TxtSternzeichen;
    QLineEdit* EdtBezeichnung;
    QLabel* TxtSymbol;
    TLumColorBox* CBFarbe;
    TCBBrushStyles* CBMuster;
    QCheckBox* CBAnzeigen;
    std::unique_ptr<TExtDialog> DlgSpeichern;
    std::unique_ptr<TExtDialog> MsgLeseFehler;

protected:
    TKalenderListe* Liste() const override;
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    QString EintragName(const TObject* Info) const override;
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override;

private:
    // Asks to write pending changes to the current file.
    void AenderungenSichern();
    void ZeigeFont();
    void ZeigeSymbol(const TObject* Info);
};
