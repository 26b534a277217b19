#pragma once

// The property dialog of the graphic-text object ("Eigenschaften des
// Grafiktextes:"): text, graphic font, character height and line spacing,
// the text formatting, dancing characters, border and fill, shadow,
// position and size, and snap point.

#include "dialogs/objects/dlg_feld_basis.h"

#include <cstdint>
#include <vector>

class TFeldGrafikText;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjGrafikText;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraTanzendeZeichen;
class TFraTextFormatierung;
class TMyTabSheet;

class TDlgFeldGrafikText : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldGrafikText();
    ~TDlgFeldGrafikText() override;

    // The one dialog of the kind on Feld (see TDlgFeldBasis::Run).
    static bool Execute(TFeldGrafikText& Feld, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldGrafikText& Instance();
    static void FreeInstance();

    TMyTabSheet* TSGrafikText;
    TMyTabSheet* TSTextFormat;
    TMyTabSheet* TSTanzende;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjGrafikText* FraObjGrafikText;
    TFraTextFormatierung* FraTextFormatierung;
    TFraTanzendeZeichen* FraTanzendeZeichen;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    int32_t MapPageIndex(int32_t Index) const override;
    void BeforeDiscard() override;
    void AfterDiscard() override;

private:
    void ConnectFrames();
    // A frame changed the object; Reset drops its laid-out characters
    // first. Loading the frames is no change.
    void Changed(bool Reset);
    TFeldGrafikText* OrgGrafikText() const;

    bool FUpdating = false;
};
