#pragma once

// The property dialog of the vector-graphic object ("Eigenschaften des
// Grafik-Objektes:"): its metafile, border and fill, shadow, position and
// size, and snap point.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldGrafik;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjGrafik;
class TFraRahmenFuellung;
class TFraSchatten;
class TMyTabSheet;

class TDlgFeldGrafik : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldGrafik();
    ~TDlgFeldGrafik() override;

    // The one dialog of the kind on a graphic object of a page (see
    // TDlgFeldBasis::Run).
    static bool Execute(TFeldGrafik& FeldGrafik, TLayoutWindow* Preview, int32_t PageIndex);
    // Opened from the dialog ParentDlg, which stands aside meanwhile and
    // records the undo step.
    static bool Execute(TFeldGrafik& FeldGrafik, TLayoutWindow* Preview, QWidget* ParentDlg);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldGrafik& Instance();
    static void FreeInstance();

    TMyTabSheet* TSGrafikInfos;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjGrafik* FraObjGrafik;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    void BeforeShow() override;
    int32_t MapPageIndex(int32_t Index) const override;

private:
    // Buttons and pages of an entry; the shadow and position pages need an
    // area.
    void Vorbereiten(bool MitKnoepfen, const TFeldGrafik& Feld);
    TFeldGrafik* OrgGrafik() const;
};
