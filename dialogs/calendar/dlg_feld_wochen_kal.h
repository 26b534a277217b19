#pragma once

// The property dialog of the week calendar ("Eigenschaften des
// Wochenkalenderfeldes:"): the layout page, the contents and markings of
// its two date rows or columns, hours, lines, appointments, grid, font and
// the shared object pages. The date pages are named and offered after the
// arrangement and the date fields it shows.

#include "dialogs/calendar/dlg_feld_kal_basis.h"

class TFeldWochenKal;
class TFraKalFeldFerien;
class TFraKalFeldInhalt;
class TFraObjWochenKal;
class TFraWoKalGitter;
class TFraWoKalLinienDatum;
class TFraWoKalLinienTag;
class TFraWoKalTermine;
class TFraWoKalUhrzeiten;
class TKalenderFrame;

class TDlgFeldWochenKal : public TDlgFeldKalBasis {
    Q_OBJECT
public:
    // The pages, in their order.
    enum TSeite {
        sKalenderInfos,
        sDatumsZeileO,
        sDatumsZeileU,
        sFerienO,
        sFerienU,
        sUhrzeiten,
        sTagGitter,
        sDatGitter,
        sTermine,
        sGitter,
        sSchrift,
        sRahmenFuellung,
        sSchatten,
        sLageGroesse,
        sEinrastpunkt,
        SeitenAnzahl
    };

    TDlgFeldWochenKal();
    ~TDlgFeldWochenKal() override;

    // The one dialog of the kind on Feld (see TDlgFeldBasis::Run).
    static bool Execute(TFeldWochenKal& Feld, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldWochenKal& Instance();
    static void FreeInstance();

    TMyTabSheet* Pages[SeitenAnzahl];
    TFraObjWochenKal* FraObjWochenKal;
    TFraKalFeldInhalt* FraDatumsZeileO;
    TFraKalFeldInhalt* FraDatumsZeileU;
    TFraKalFeldFerien* FraFerienOben;
    TFraKalFeldFerien* FraFerienUnten;
    TFraWoKalUhrzeiten* FraWoKalUhrzeiten;
    TFraWoKalLinienTag* FraWoKalLinienTag;
    TFraWoKalLinienDatum* FraWoKalLinienDatum;
    TFraWoKalTermine* FraWoKalTermine;
    TFraWoKalGitter* FraWoKalGitter;

protected:
    void FillFrames() override;
    void PageChanged() override;

private:
    void ErzeugeSeiten();
    void ConnectFrames();
    TFeldWochenKal* OrgWochenKal() const;
    void KalTypeChanged();
    // What the day-line and grid pages offer for the arrangement.
    void ArtFreigaben();
    // The four date-field pages on the date rows or columns of the
    // arrangement.
    void DatumsfelderLaden();
    void TabsSichtbar();
    // The pages whose frames load only while they show.
    std::vector<std::pair<int32_t, TKalenderFrame*>> SeitenFrames() const;
};
