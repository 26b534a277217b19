#pragma once

// The vacations of an appointment group in ten categories: periods that
// calendar objects mark in the colour of their entry. Each entry shows its
// name and, below, its period; entries whose last day is over are listed
// grey and can be deleted together.

#include "calendar_data/urlaub.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "dialogs/calendar_data/zeitraum_felder.h"

class QCheckBox;
class QGroupBox;

class TDlgUrlaub : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgUrlaub(QWidget* Parent = nullptr);
    ~TDlgUrlaub() override;

    // Runs the dialog on the group; always true.
    static bool Execute(TTerminGruppe* AktGruppe);

    TUKategorie AktKategorie() const { return FAktKategorie; }
    void SetEditing(bool Editing) override;
    void CBKategorieChange();

    TLumPanel* PnKategorie;
    TDataComboBox* CBKategorie;
    TZeitraumFelder Felder;
    // Hidden: the entry's three name switches pass through unchanged.
    QGroupBox* GBName;
    QCheckBox* CBNameStart;
    QCheckBox* CBNameMonat;
    QCheckBox* CBNameEnde;

protected:
    TKalenderListe* Liste() const override;
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    std::unique_ptr<TObject> KopieEintrag(const TObject& Quelle) override;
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
    void ZeichneEintrag(int Index, const QRect& Rect, bool Ausgewaehlt);

    TUKategorie FAktKategorie = ukUrlaub1;
};
