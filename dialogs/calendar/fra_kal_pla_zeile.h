#pragma once

// The rows page of the month, staff, booking and school-holiday planners:
// one row at a time, what it shows (a person, a resource or a German
// state), its head's own text, font and fill, and its own colour for the
// markings drawn in it. Rows are inserted and removed here too.

#include "dialogs/calendar/planer_eintrag_frame.h"
#include "dialogs/calendar/planer_gruppen.h"

#include <memory>

class QLineEdit;
class TKalPlaZeile;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;

class TFraKalPlaZeile : public TPlanerEintragFrame {
    Q_OBJECT
public:
    // The most rows the layout page accepts.
    static constexpr int32_t MaxZeilen = 30;

    explicit TFraKalPlaZeile(QWidget* Parent = nullptr);
    ~TFraKalPlaZeile() override;

    // After the host set what the rows show: the content caption and list
    // for the calendar type, loaded from Zeile; writes and raises nothing.
    void ChangeKalPlanerInh(const TKalPlaZeile& Zeile);
    // The row count was changed on the layout page.
    void UpdateZeilen(int32_t Zeilen) { UpdateAnzahl(Zeilen); }
    TKalPlaZeile* AktKPZeile() const { return FAktKPZeile; }

    TIntInput*& IIKPZeile = IINummer;
    TImgButton*& BtnKPZeileInsert = BtnInsert;
    TImgButton*& BtnKPZeileRemove = BtnRemove;
    TMyCheckBox* CBKPHatInhalt;
    TDataComboBox* CBKPZeInhalt;
    TLumGroupBox* GBKPAltZeKopf;
    QLineEdit* EdtKPAltZeKText;
    std::unique_ptr<TSchriftGruppe> KPAltZeKFont;
    TMyCheckBox* CBKPAltZeKFuellen;
    TLumPanel* PnKPAltZeKFuellung;
    TFuellKnopf KPAltZeKFuellung;
    TLumGroupBox* GBKPZeile;
    TMyCheckBox* CBKPZeFuellen;
    TLumColorBox* CBKPZeFuellFarbe;
    // The cells' font; its group is never shown.
    std::unique_ptr<TSchriftGruppe> KPZellFont;

    TOnPlanerAnzahl OnZeilen;

protected:
    int32_t Anzahl() const override;
    void Einfuegen(int32_t Index) override;
    void Entfernen(int32_t Index) override;
    void ZeigeEintrag(int32_t Index) override;
    void AnzahlGeaendert(int32_t Anzahl) override;

private:
    void ZeigeInhalt(const TKalPlaZeile& Zeile);

    TKalPlaZeile* FAktKPZeile = nullptr;
};
