#pragma once

// The property dialog of the passepartout ("Eigenschaften des
// Passepartout-Objektes:"): outer and inner form, the border, the inner
// area, shadow, position and size, and snap point.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldPassepartout;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraPPFormInfo;
class TFraPPFuellung;
class TFraPPRahmenInfos;
class TFraSchatten;
class TMyTabSheet;

class TDlgFeldPassepartout : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldPassepartout();
    ~TDlgFeldPassepartout() override;

    // The one dialog of the kind on FeldPassepartout (see TDlgFeldBasis::Run).
    static bool Execute(TFeldPassepartout& FeldPassepartout, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldPassepartout& Instance();
    static void FreeInstance();

    TMyTabSheet* TSOuterForm;
    TMyTabSheet* TSInnerForm;
    TMyTabSheet* TSRahmen;
    TMyTabSheet* TSFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraPPFormInfo* FraOuterForm;
    TFraPPFormInfo* FraInnerForm;
    TFraPPRahmenInfos* FraRahmenInfos;
    TFraPPFuellung* FraFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;

private:
    TFeldPassepartout* OrgPassepartout() const;
};
