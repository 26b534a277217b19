#pragma once

// The cyclic appointments of one appointment group: whole days marked by
// a rule, optionally only within a period, with a different interval
// within a second period, and moved when a holiday falls into their week.
// Single days are moved in the exceptions dialog.

#include "dialogs/calendar_data/dlg_termine_regel.h"

class TZTerminInfo;

class TDlgTermineZyklisch : public TDlgTermineRegel {
    Q_OBJECT
public:
    explicit TDlgTermineZyklisch(QWidget* Parent = nullptr);
    ~TDlgTermineZyklisch() override;

    // Runs the dialog on the group; after a change the file is written and
    // the days are computed anew. Always true.
    static bool Execute(TTerminGruppe* AktGruppe);

    const TZTerminInfo& ZTEdit() const { return *FZTEdit; }

    TLumCheckPanel* CPAltZeitraum;
    TDateTimePicker* DTPAltAbDatum;
    TImgButton* BtnAltAbDatum;
    TDateTimePicker* DTPAltBisDatum;
    TImgButton* BtnAltBisDatum;
    TIntInput* IIAltIntervall;
    QLabel* LbZTAltIntervall;
    TLumCheckPanel* CPAusgFT;
    TIntInput* IIAusgVorFT;
    TIntInput* IIAusgAnFT;
    TIntInput* IIAusgNachFT;
    QCheckBox* CBAusgFTArbFrei;
    QCheckBox* CBAusgFTSa;
    QCheckBox* CBAusgFTSo;

protected:
    TKalenderListe* Liste() const override;
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    std::unique_ptr<TObject> KopieEintrag(const TObject& Quelle) override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    QString EintragName(const TObject* Info) const override;
    void NachUebernehmen() override;
    void NachSchreiben() override;

    TTerminRegelInfo& Kopie() override;
    void KopieLaden(const TObject& Info) override;
    void KopieSchreiben(TObject* Info) override;
    bool AusnahmenAusfuehren() override;
    void ZusatzZeigen(const TObject* Info) override;
    void ArtGewechselt() override;

private:
    std::unique_ptr<TZTerminInfo> FZTEdit;
};
