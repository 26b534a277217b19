#pragma once

// The page layout dialog: how a calendar page is divided between its two
// areas, its background fill and its font. Fill and font are edited on
// copies that the page takes only on "Übernehmen"; the form is kept for
// the rest of the run.

#include "controls/forms.h"

#include <memory>

class QCheckBox;
class QLabel;
class TExtDialog;
class TFontInfo;
class TFraFuellung3;
class TFraSchrift;
class TImgButton;
class TInfoLabel;
class TIntInput;
class TKalenderSeite;
class TLumCheckPanel;

class TDlgLayoutSeite : public TForm {
    Q_OBJECT
public:
    explicit TDlgLayoutSeite(QWidget* Parent = nullptr);
    ~TDlgLayoutSeite() override;

    // True when the user took the values over; AlleSeiten then tells
    // whether they are to go to the other pages too. HatFuellung enables
    // the fill panel.
    static bool Execute(TKalenderSeite& Seite, bool HatFuellung, bool& AlleSeiten);
    // The kept form, made on first use.
    static TDlgLayoutSeite* Instance();
    static void FreeInstance();

    // Loads the page into the controls and the working copies.
    void SetInfos(TKalenderSeite& Seite, bool HatFuellung);
    // Writes the controls and the working copies into the page.
    void GetInfos(TKalenderSeite& Seite);
    // Drops the fill's working copy; the font's is renewed at the next load.
    void Verwerfen();

    TLumCheckPanel* CPBereiche;
    TIntInput* IIProzHoehe1;
    TInfoLabel* TxtHoehe1;
    TIntInput* IIProzHoehe2;
    TInfoLabel* TxtHoehe2;
    TImgButton* BtnSeitenMitte;
    TFraFuellung3* FraFuellung;
    TFraSchrift* FraSchrift;
    QCheckBox* CBAlleSeiten;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    void ShowMillimeter();

    QLabel* FLbBereich1;
    QLabel* FLbBereich2;
    // The page's printed length in tenths of a millimetre along which the
    // areas are split.
    int32_t FHoehe = 0;
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUpdating = false;
};
