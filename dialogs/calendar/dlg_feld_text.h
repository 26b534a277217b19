#pragma once

// The property dialog of the calendar text object ("Eigenschaften des
// Textes"): what the text shows, its formatting, effects and font, and the
// shared object pages. The content page may move the main window to other
// months while it is open; the month shown before comes back when the
// dialog closes, whatever its result.

#include "dialogs/objects/dlg_feld_basis.h"

class TFeldText;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjText;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraTextInfos;

class TDlgFeldText : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldText();
    ~TDlgFeldText() override;

    // The one dialog of the kind on Feld (see TDlgFeldBasis::Run).
    static bool Execute(TFeldText& Feld, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldText& Instance();
    static void FreeInstance();

    // The characters the effects apply to: those of the fixed text above
    // the blank, at least 4.
    int32_t CharCount() const;

    TMyTabSheet* TSTextInfos;
    TMyTabSheet* TSText;
    TMyTabSheet* TSEffekte;
    TMyTabSheet* TSSchrift;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjText* FraObjText;
    TFraTextInfos* FraTextInfos;
    TFraSchriftEffekte* FraSchriftEffekte;
    TFraSchrift* FraSchrift;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    void BeforeShow() override;
    void AfterDiscard() override;
    int32_t ActivePageHelpContext() const override;
    void PageChanged() override;

private:
    void ConnectFrames();
    void ConnectLageGroesse();
    TFeldText* OrgText() const;
    // A frame changed the object; NeuesLayout drops its laid-out text.
    // Loading the frames is no change.
    void Changed(bool NeuesLayout);

    bool FUpdating = false;
};
