#pragma once

// The schedules of persons: entries of an appointment kind (a shift, a
// duty, an absence) of a person from a begin to an end.

#include "calendar_data/pers_zeitplan.h"
#include "dialogs/calendar_data/dlg_zeitraeume.h"

class TDlgPersZeitplan : public TDlgZeitraumListe<TPersZeitplaene> {
    Q_OBJECT
public:
    explicit TDlgPersZeitplan(QWidget* Parent = nullptr);

    // Runs the dialog on the group; writes the schedules when changed.
    static bool Execute(TTerminGruppe* AktGruppe);

    TDataComboBox* CBTerminArt;
    TImgButton* BtnVerwTerminArten;

protected:
    void FuelleArten(TStringList& Strings) override;
    TObject* Art(const TZeitraumEintrag& Info) const override;
    void SetArt(TZeitraumEintrag& Info, TObject* Art) override;
    int32_t ArtID(const TObject* Art) const override;
    bool ArtenVerwalten() override;
};
