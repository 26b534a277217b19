#pragma once

// The personal festivals of an appointment group: birthdays, anniversaries
// and the like on a day and month, optionally counted from a year or shown
// in that year only, and optionally with a picture for the day cell. An
// older festivals file can be imported into the shown group.

#include "dialogs/calendar_data/daten_dialog.h"

class QCheckBox;
class QLabel;
class TLumCheckPanel;

class TDlgFesttage : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgFesttage(QWidget* Parent = nullptr);
    ~TDlgFesttage() override;

    // Runs the dialog on the group; always true.
    static bool Execute(TTerminGruppe* AktGruppe);

    void SetEditing(bool Editing) override;
    void BtnBildNewClick();
    void BtnBildEditClick();
    void BtnBildDelClick();
    void BtnDateClick();
    void BtnPTDateiClick();
    // Imports the festivals of an older file into the shown group.
    void AltImportieren(const QString& Datei);

    QLabel* TxtName;
    QLineEdit* EdtText;
    TImgButton* BtnTrennstelle;
    TImgButton* BtnMainBreak;
    TIntInput* IITag;
    TIntInput* IIMonat;
    TImgButton* BtnDate;
    QCheckBox* CBVerwJahr;
    TLumPanel* PnJahr;
    TIntInput* IIJahr;
    QCheckBox* CBEinmalig;
    QCheckBox* CBXMal;
    QCheckBox* CBAnzeigen;
    QCheckBox* CBHervorheben;
    TLumCheckPanel* CPBild;
    QWidget* PBBild;
    TImgButton* BtnBildNew;
    TImgButton* BtnBildEdit;
    TImgButton* BtnBildDel;
    TImgButton* BtnPTDatei;
    std::unique_ptr<TExtDialog> DlgBildDel;
    std::unique_ptr<TExtDialog> MsgLeseFehler;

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
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override;
    bool EingabenPruefen() override;
    void GruppeGewechselt() override;

private:
    // The year panel, its two boxes and the picture panel follow the edit
    // state and the ticks.
    void AbhaengigeSchalten();
    // The picture buttons follow the panel and whether there is a picture.
    void BilderSchalten();
    // The picture dialog on the shown entry's picture.
    void BildBearbeiten();
    // A picture set or removed on an entry of the store changes the store.
    void BildGeaendert();
    void CPBildChecked();
    void PaintPBBild(QPainter& Painter);

    bool FZeigen = false;
};
