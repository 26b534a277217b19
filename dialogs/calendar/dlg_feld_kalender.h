#pragma once

// The property dialog of the calendar object ("Eigenschaften des
// Kalenderfeldes:"): the layout page, the planner pages, the day cell's
// contents and markings, the date texts, lines, heads, the font and the
// shared object pages. Which pages an object offers follows its
// arrangement; the pages of the day cell load only while they show.

#include "calendar/feld_kalender_typen.h"
#include "dialogs/calendar/dlg_feld_kal_basis.h"

#include <QStringList>

#include <vector>

class TFeldKalender;
class TFraKalBilder;
class TFraKalFeldFerien;
class TFraKalFeldInhalt;
class TFraKalGitter;
class TFraKalKalenderWochen;
class TFraKalLeereZellen;
class TFraKalLinienTag;
class TFraKalMonatsnamen;
class TFraKalPersonen;
class TFraKalPlaSpalten;
class TFraKalPlaZeile;
class TFraKalRessourcen;
class TFraKalSpaltenKoepfe;
class TFraKalTagesdatum;
class TFraKalTagNotizen;
class TFraKalWochentage;
class TFraKalZeilenKoepfe;
class TFraObjKalender;
class TKalPlaZeile;
class TKalenderFrame;

class TDlgFeldKalender : public TDlgFeldKalBasis {
    Q_OBJECT
public:
    // The pages, in their order.
    enum TSeite {
        sKalenderInfos,
        sFamPlaSpalte,
        sKalPlaZeile,
        sTagesfeld,
        sFerien,
        sPersonen,
        sRessourcen,
        sNotizen,
        sTagBilder,
        sTagGitter,
        sMonat,
        sKalWoche,
        sWoTag,
        sTagDa,
        sLeereZellen,
        sGitter,
        sZeilenkoepfe,
        sSpaltenKoepfe,
        sSchrift,
        sRahmenFuellung,
        sSchatten,
        sLageGroesse,
        sEinrastpunkt,
        SeitenAnzahl
    };

    TDlgFeldKalender();
    ~TDlgFeldKalender() override;

    // The one dialog of the kind on Feld (see TDlgFeldBasis::Run).
    static bool Execute(TFeldKalender& Feld, TLayoutWindow* Preview, int32_t PageIndex);
    static TDlgFeldKalender& Instance();
    static void FreeInstance();

    // Whether the page's tab shows for an object of that arrangement.
    static bool SeiteSichtbar(int32_t Seite, const TFeldKalender& Feld);
    // The pages an object of Feld's arrangement offers, in page order, and
    // their captions (the planner-row page named for the arrangement).
    static std::vector<int32_t> Seiten(const TFeldKalender& Feld);
    static QStringList SeitenCaptions(const TFeldKalender& Feld);

    TMyTabSheet* Pages[SeitenAnzahl];
    TFraObjKalender* FraObjKalender;
    TFraKalPlaSpalten* FraKalPlaSpalten;
    TFraKalPlaZeile* FraKalPlaZeile;
    TFraKalFeldInhalt* FraKalFeldInhalt;
    TFraKalFeldFerien* FraKalFeldFerien;
    TFraKalPersonen* FraKalPersonen;
    TFraKalRessourcen* FraKalRessourcen;
    TFraKalTagNotizen* FraKalTagNotizen;
    TFraKalBilder* FraKalBilder;
    TFraKalLinienTag* FraKalLinienTag;
    TFraKalMonatsnamen* FraKalMonatsnamen;
    TFraKalKalenderWochen* FraKalKalenderWochen;
    TFraKalWochentage* FraKalWochentage;
    TFraKalTagesdatum* FraKalTagesdatum;
    TFraKalLeereZellen* FraKalLeereZellen;
    TFraKalGitter* FraKalGitter;
    TFraKalZeilenKoepfe* FraKalZeilenKoepfe;
    TFraKalSpaltenKoepfe* FraKalSpaltenKoepfe;

protected:
    void FillFrames() override;
    int32_t ActivePageHelpContext() const override;
    void PageChanged() override;
    void AfterShow() override;

private:
    void ErzeugeSeiten();
    void ConnectFrames();
    TFeldKalender* OrgKalender() const;
    void KalTypeChanged();
    void Standard();
    // One cell page changed the shared unit grid: the other three follow.
    void EinheitenGeaendert(TObject* Sender);
    // The planner-row page's caption, help and content for the object's
    // arrangement, loaded with Zeile.
    void PlanerZeilenSeite(const TKalPlaZeile* Zeile);
    void TabsSichtbar();
    // The pages whose frames load only while they show.
    std::vector<TKalenderFrame*> TagesFrames() const;
};
