#pragma once

// The resources of a group: what can be booked (a room, a vehicle), with
// an abbreviation and the colour and hatch of their bars.

#include "dialogs/calendar_data/dlg_gruppen_eintraege.h"

class TDlgRessourcen : public TDlgGruppenEintraege {
    Q_OBJECT
public:
    explicit TDlgRessourcen(QWidget* Parent = nullptr);

    // Runs the dialog on the group; whether the resources changed.
    static bool Execute(TTerminGruppe* AktGruppe);

    QLineEdit* EdtName;
    QLineEdit* EdtKuerzel;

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
    bool Verwendet(const TObject* Info) override;
};
