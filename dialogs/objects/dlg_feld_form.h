#pragma once

// The property dialog of the form object ("Eigenschaften der Form"): the
// outline kind and its parameters with the text, text formatting, font
// effects, font, border and fill, shadow, position and size, and snap
// point. An object without an area has no position page.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldForm;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjForm;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraText;
class TFraTextInfos;
class TMyTabSheet;

class TDlgFeldForm : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldForm();
    ~TDlgFeldForm() override;

    // The one dialog of the kind on FeldForm (see TDlgFeldBasis::Run).
    static bool Execute(TFeldForm& FeldForm, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldForm& Instance();
    static void FreeInstance();

    TMyTabSheet* TSFormInfos;
    TMyTabSheet* TSTextFormat;
    TMyTabSheet* TSEffekte;
    TMyTabSheet* TSSchrift;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjForm* FraObjForm;
    TFraText* FraText;
    TFraTextInfos* FraTextInfos;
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
    void ConnectTextFrames();
    // A frame changed the object; Relayout drops its laid-out text first.
    // Loading the frames is no change.
    void Changed(bool Relayout);
    TFeldForm* OrgForm() const;

    bool FUpdating = false;
};
