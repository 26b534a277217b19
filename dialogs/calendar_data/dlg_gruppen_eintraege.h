#pragma once

// What the persons, appointment kinds and resources dialogs share: entries
// of an appointment group with a colour and a hatch, copied across groups,
// and a delete that is refused while schedules or bookings still use the
// entry.

#include "controls/ext_dlg.h"
#include "dialogs/calendar_data/daten_dialog.h"

class TGPHatchStyleBox;

class TDlgGruppenEintraege : public TDatenDialog {
    Q_OBJECT
public:
    void BtnLoeschenClick() override;

    TLumColorBox* CBFarbe;
    TGPHatchStyleBox* HSBMuster;
    std::unique_ptr<TExtDialog> MsgUsed;

protected:
    // Caption and help context; the colour and hatch inputs stand at Y in
    // the edit panel. MsgUsed and DlgLoeschen are made by the dialog.
    TDlgGruppenEintraege(QWidget* Parent, const QString& Caption, int32_t HelpContext);
    void SetzeFarbeMuster(int Y);

    // Refuses the delete with MsgUsed while the entry is used; true then.
    virtual bool Verwendet(const TObject* Info) = 0;
};

// An edit with its label in the edit panel.
QLineEdit* EintragEdit(QWidget* Panel, const QString& Label, int Y);
