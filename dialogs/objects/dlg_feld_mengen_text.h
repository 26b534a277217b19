#pragma once

// The property dialog of the rich-text object ("Eigenschaften des
// Mengentextes:"): the formatted text in an editor as wide as the object's
// inner width, border and fill, shadow, position and size, and snap point.
// Every change of the inner width (text distance, area, size, border) is
// passed on to the editor, so that it breaks lines where the object will.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldMengenText;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjMengentext;
class TFraRahmenFuellung;
class TFraSchatten;
class TMyTabSheet;

class TDlgFeldMengenText : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldMengenText();
    ~TDlgFeldMengenText() override;

    // The one dialog of the kind on Feld (see TDlgFeldBasis::Run).
    static bool Execute(TFeldMengenText& Feld, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldMengenText& Instance();
    static void FreeInstance();

    TMyTabSheet* TSTextInfos;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjMengentext* FraObjMengentext;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    void BeforeShow() override;
    int32_t MapPageIndex(int32_t Index) const override;
    void BeforeDiscard() override;

private:
    void ConnectFrames();
    // A frame changed the object; Breite fits the editor to the object's
    // inner width first. Loading the frames is no change.
    void Changed(bool Breite);

    bool FUpdating = false;
};
