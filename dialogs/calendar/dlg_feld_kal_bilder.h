#pragma once

// The property dialog of the calendar-pictures object ("Eigenschaften des
// Kalenderbilder-Objektes:"): the pictures of the months, border and
// fill, shadow, position and size, and snap point. The pictures page may
// browse the main window through the months; the month shown before comes
// back when the dialog closes. While it shows, its paste buttons follow
// the clipboard.

#include "dialogs/objects/dlg_feld_basis.h"

#include <QMetaObject>

class TFeldKalBilder;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjKalBilder;
class TFraRahmenFuellung;
class TFraSchatten;

class TDlgFeldKalBilder : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldKalBilder();
    ~TDlgFeldKalBilder() override;

    // The one dialog of the kind on Feld (see TDlgFeldBasis::Run).
    static bool Execute(TFeldKalBilder& Feld, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldKalBilder& Instance();
    static void FreeInstance();

    TMyTabSheet* TSMonate;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjKalBilder* FraObjKalBilder;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    void BeforeShow() override;
    void AfterShow() override;

private:
    void ConnectFrames();
    // A frame changed the object: the page view shows it at once.
    void Changed();

    QMetaObject::Connection FClipboard;
    bool FUpdating = false;
};
