#pragma once

// The property dialog of the line object ("Eigenschaften der Linie"): the
// line and its pattern, position and size without the text distance, and
// the snap point.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldLinie;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjLinie;
class TMyTabSheet;

class TDlgFeldLinie : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldLinie();
    ~TDlgFeldLinie() override;

    // The one dialog of the kind on FeldLinie (see TDlgFeldBasis::Run).
    static bool Execute(TFeldLinie& FeldLinie, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldLinie& Instance();
    static void FreeInstance();

    TMyTabSheet* TSLinienInfos;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjLinie* FraObjLinie;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
};
