#pragma once

// Adds one single appointment on a day of the layout without the
// management dialog: the fields of an appointment from 08:00 to 18:00 on
// that day, written into the store's file at once when confirmed.

#include "controls/forms.h"
#include "platform/vcl/date_time.h"

#include <memory>

class TETerminFelder;
class TImgButton;
class TTerminGruppe;

class TDlgTerminEinzel : public TForm {
    Q_OBJECT
public:
    explicit TDlgTerminEinzel(QWidget* Parent = nullptr);
    ~TDlgTerminEinzel() override;

    // True when an appointment was added and the store written.
    static bool Execute(TTerminGruppe* AktGruppe, TDateTime Datum);
    // The fields of a new appointment of the group on that day.
    void Init(TTerminGruppe* AktGruppe, TDateTime Datum);
    void BtnETOKClick();

    TETerminFelder* Felder;
    TImgButton* BtnETOK;
    TImgButton* BtnETCancel;

private:
    TTerminGruppe* FAktGruppe = nullptr;
};
