#pragma once

// The property dialog of the filled area ("Eigenschaften der Fläche"): its
// border and fill, shadow, position and size, and snap point pages.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldFlaeche;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraRahmenFuellung;
class TFraSchatten;
class TMyTabSheet;

class TDlgFeldFlaeche : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldFlaeche();
    ~TDlgFeldFlaeche() override;

    // The one dialog of the kind on FeldFlaeche (see TDlgFeldBasis::Run).
    static bool Execute(TFeldFlaeche& FeldFlaeche, TLayoutWindow* Preview, int32_t PageIndex);
    // The pages of the dialog, hidden ones included; makes the dialog when
    // it does not exist yet.
    static const std::vector<TDlgSeite>& PageList();
    // The dialog as it is kept between calls, made when needed.
    static TDlgFeldFlaeche& Instance();
    static void FreeInstance();

    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
};
