#pragma once

// The bookings of the resources: a resource of a group booked for a person
// from a begin to an end.

#include "calendar_data/ressourcen.h"
#include "dialogs/calendar_data/dlg_zeitraeume.h"

class TDlgResBelegungen : public TDlgZeitraumListe<TResBelegungen> {
    Q_OBJECT
public:
    explicit TDlgResBelegungen(QWidget* Parent = nullptr);

    // Runs the dialog on the group; writes the bookings when changed.
    static bool Execute(TTerminGruppe* AktGruppe);

    TDataComboBox* CBRessource;
    TImgButton* BtnVerwRessourcen;

protected:
    void FuelleArten(TStringList& Strings) override;
    TObject* Art(const TZeitraumEintrag& Info) const override;
    void SetArt(TZeitraumEintrag& Info, TObject* Art) override;
    int32_t ArtID(const TObject* Art) const override;
    bool ArtenVerwalten() override;
};
