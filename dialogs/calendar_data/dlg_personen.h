#pragma once

// The persons of an appointment group: for whom schedules and bookings
// are kept, with the names, the text planners show, an abbreviation and
// the colour and hatch of their bars.

#include "dialogs/calendar_data/dlg_gruppen_eintraege.h"

class TDlgPersonen : public TDlgGruppenEintraege {
    Q_OBJECT
public:
    explicit TDlgPersonen(QWidget* Parent = nullptr);

    // Runs the dialog on the group; whether the persons changed.
    static bool Execute(TTerminGruppe* AktGruppe);

    QLineEdit* EdtNachname;
    QLineEdit* EdtVorname;
    QLineEdit* EdtAnzeige;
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
    bool EingabenPruefen() override;
    bool Verwendet(const TObject* Info) override;
};
