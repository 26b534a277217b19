#pragma once

// The first names of each day of the year in the order calendars print
// them, each female or not and shown or not. The dialog is made on first
// use and kept; every call starts on 1 January. The name days are the
// user's own data, so a loaded print file does not lock them.

#include "dialogs/calendar_data/daten_dialog.h"

class QCheckBox;

class TDlgNamenstage : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgNamenstage(QWidget* Parent = nullptr);
    ~TDlgNamenstage() override;

    // Runs the one dialog, made when there is none yet; whether the name
    // days changed.
    static bool Execute();
    static TDlgNamenstage& Instance();
    // Frees the dialog at the end of the program.
    static void FreeInstance();

    // Opening: 1 January, nothing changed yet.
    void Oeffnen();
    uint16_t Tag() const { return FTag; }
    uint16_t Monat() const { return FMonat; }
    bool Moved() const { return FMoved; }

    bool Gesperrt() const override;
    void SetEditing(bool Editing) override;
    // Shows the day of the day input and the month combo.
    void SelectDate();
    // The listed order becomes the store's order of the day.
    void ApplyOrder();
    void AcMoveTopExecute();
    void AcMoveUpExecute();
    void AcMoveDownExecute();
    void AcMoveBottomExecute();

    TLumPanel* PnDatum;
    TIntInput* IITag;
    TDataComboBox* CBMonat;
    TLumPanel* PnIndex;
    TImgButton* BtnMoveTop;
    TImgButton* BtnMoveUp;
    TImgButton* BtnMoveDown;
    TImgButton* BtnMoveBottom;
    QLineEdit* EdtName;
    QCheckBox* CBWeiblich;
    QCheckBox* CBAnzeigen;
    std::unique_ptr<TExtDialog> DlgNameDoppelt;

protected:
    TKalenderListe* Liste() const override;
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    QString EintragName(const TObject* Info) const override;
    void NachLauf() override;
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override;
    bool EingabenPruefen() override;

private:
    // The move buttons follow the selection's place in the list.
    void MoveButtonsSchalten();
    // Moves the selected name to the row and keeps it selected.
    void Verschiebe(int Ziel);
    int Auswahl() const;

    uint16_t FTag = 1;
    uint16_t FMonat = 1;
    bool FMoved = false;
    bool FDatumSetzen = false;
};
