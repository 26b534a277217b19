#pragma once

// The property dialog of the picture object ("Eigenschaften des Bildes:"):
// its vignette, the picture's alignment in the object, shadow, position
// and size, and snap point.

#include "dialogs/objects/dlg_feld_basis.h"

#include <memory>
#include <vector>

class TBildInfos;
class TFeldBild;
class TFraBild;
class TFraBildAusrichtung;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraSchatten;
class TMultilineCheckBox;
class TMyTabSheet;

class TDlgFeldBild : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldBild();
    ~TDlgFeldBild() override;

    // The one dialog of the kind on a picture object of a page (see
    // TDlgFeldBasis::Run).
    static bool Execute(TFeldBild& FeldBild, TLayoutWindow* Preview, int32_t PageIndex);
    // The picture of the month Monat of a calendar-pictures object, opened
    // from that object's dialog ParentDlg (may be null), which stands aside
    // meanwhile and records the undo step; AlleBilder is the choice to give
    // the other months the same layout settings.
    static bool Execute(TFeldBild& FeldBild, TLayoutWindow* Preview, QWidget* ParentDlg, const QString& Monat,
                        bool& AlleBilder);
    // A picture of no object (the logo); OnBildChanged is raised for every
    // change. Discarding gives the picture its old values back.
    static bool Execute(TBildInfos& BildInfos, TLayoutWindow* Preview, QWidget* ParentDlg,
                        const TNotifyEvent& OnBildChanged);
    // The pages of the dialog, hidden ones included; makes the dialog when
    // it does not exist yet.
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldBild& Instance();
    static void FreeInstance();

    TMyTabSheet* TSBildInfos;
    TMyTabSheet* TSBildLage;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraBild* FraBild;
    TMultilineCheckBox* CBAlleBilder;
    TFraBildAusrichtung* FraBildAusrichtung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    void BeforeShow() override;
    int32_t MapPageIndex(int32_t Index) const override;

private:
    enum TEintritt { eiObjekt, eiMonatsbild, eiBild };
    // Caption, help, buttons and pages of an entry; the pages of an object
    // follow whether it has an area.
    void Vorbereiten(TEintritt Eintritt, const QString& Caption, const TFeldBild* Feld);
    bool RunBild(TBildInfos& BildInfos, TLayoutWindow* Preview);
    void BildChanged();
    TFeldBild* OrgBild() const;

    TNotifyEvent FOnBildChanged;
    std::unique_ptr<TBildInfos> FOldBildInfos;
};
