#pragma once

// The property dialog of the embedded object of older layouts ("Eigenschaften
// des Objektes (OLE):"): the kept document, border and fill, shadow,
// position and size, and snap point. Made anew for every opening;
// discarding asks nothing.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldObjekt;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjObjekt;
class TFraRahmenFuellung;
class TFraSchatten;
class TMyTabSheet;

class TDlgFeldObjekt : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldObjekt();
    ~TDlgFeldObjekt() override;

    // The dialog on an object of a page (see TDlgFeldBasis::Run).
    static bool Execute(TFeldObjekt& FeldObjekt, TLayoutWindow* Preview, int32_t PageIndex);
    // Opened from the dialog ParentDlg, which stands aside meanwhile and
    // records the undo step.
    static bool Execute(TFeldObjekt& FeldObjekt, TLayoutWindow* Preview, QWidget* ParentDlg);
    static const std::vector<TDlgSeite>& PageList();
    // Forgets the remembered place, page and page list.
    static void FreeInstance();

    TMyTabSheet* TSObjektInfos;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjObjekt* FraObjObjekt;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    int32_t MapPageIndex(int32_t Index) const override;
    bool CanDiscard() override { return true; }

private:
    static bool Oeffnen(TFeldObjekt& FeldObjekt, TLayoutWindow* Preview, int32_t PageIndex, QWidget* ParentDlg);
    TFeldObjekt* OrgObjekt() const;
};
