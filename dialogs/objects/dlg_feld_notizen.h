#pragma once

// The property dialog of the notes object ("Eigenschaften des
// Notizfeldes:"): heading, ruled lines and margins, the heading's text
// formatting and distances, font effects, font, border and fill, shadow,
// position and size, and snap point. The notes object has no distance of
// its text to the border and no special text directions.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldNotizen;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraNotizAbstand;
class TFraObjNotiz;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraTextInfos;
class TMyTabSheet;

class TDlgFeldNotizen : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldNotizen();
    ~TDlgFeldNotizen() override;

    // The one dialog of the kind on Feld (see TDlgFeldBasis::Run).
    static bool Execute(TFeldNotizen& Feld, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldNotizen& Instance();
    static void FreeInstance();

    TMyTabSheet* TSNotizInfos;
    TMyTabSheet* TSText;
    TMyTabSheet* TSEffekte;
    TMyTabSheet* TSSchrift;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjNotiz* FraObjNotiz;
    TFraTextInfos* FraTextInfos;
    TFraNotizAbstand* FraNotizAbstand;
    TFraSchriftEffekte* FraSchriftEffekte;
    TFraSchrift* FraSchrift;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    int32_t MapPageIndex(int32_t Index) const override;
    int32_t ActivePageHelpContext() const override;
    void BeforeDiscard() override;
    void AfterDiscard() override;

private:
    void ConnectFrames();
    // A frame changed the object; Reset drops its laid-out text first.
    // Loading the frames is no change.
    void Changed(bool Reset);
    TFeldNotizen* OrgNotizen() const;

    bool FUpdating = false;
};
