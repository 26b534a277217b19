#pragma once

// The property dialog of the frame object ("Eigenschaften des
// Rahmen-Objektes:"): the frame's kind and what it draws, the inner area,
// position and size, and snap point.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldRahmen;
class TFraEinrastpunkt;
class TFraInnereFuellung;
class TFraLageGroesse;
class TFraObjRahmen;
class TMyTabSheet;

class TDlgFeldRahmen : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldRahmen();
    ~TDlgFeldRahmen() override;

    // The one dialog of the kind on FeldRahmen (see TDlgFeldBasis::Run).
    static bool Execute(TFeldRahmen& FeldRahmen, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldRahmen& Instance();
    static void FreeInstance();

    TMyTabSheet* TSRahmenInfos;
    TMyTabSheet* TSFuellung;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjRahmen* FraObjRahmen;
    TFraInnereFuellung* FraInnereFuellung;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
};
