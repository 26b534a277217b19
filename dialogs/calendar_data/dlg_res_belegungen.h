#pragma once

// The bookings of the resources: a resource of a group booked for a person
// from a begin to an end.

#include "dialogs/calendar_data/dlg_zeitraeume.h"

class TDlgResBelegungen : public TDlgZeitraeume {
    Q_OBJECT
public:
    explicit TDlgResBelegungen(QWidget* Parent = nullptr);

    // Runs the dialog on the group; writes the bookings when changed.
    static bool Execute(TTerminGruppe* AktGruppe);

    TDataComboBox* CBRessource;
    TImgButton* BtnVerwRessourcen;

protected:
    TKalenderListe* Liste() const override;
    void FuelleEintraege(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    std::unique_ptr<TObject> KopieEintrag(const TObject& Quelle) override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    bool HatAlteTermine() const override;
    void LoescheAlteTermine() override;
    void Sortieren() override;
    void FuelleArten(TStringList& Strings) override;
    TObject* Art(const TZeitraumEintrag& Info) const override;
    void SetArt(TZeitraumEintrag& Info, TObject* Art) override;
    int32_t ArtID(const TObject* Art) const override;
    bool ArtenVerwalten() override;
};
