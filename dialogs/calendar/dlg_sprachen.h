#pragma once

// The dialog "Sprachen ...": in which languages the calendar writes month
// and weekday names, over how many lines and with which separator. It edits
// copies of both records and hands them back only on "Übernehmen".

#include "calendar_data/sprachen.h"
#include "controls/forms.h"

#include <array>

class QLineEdit;
class TDataComboBox;
class TImgButton;
class TIntInput;

class TDlgSprachen : public TForm {
    Q_OBJECT
public:
    explicit TDlgSprachen(QWidget* Parent = nullptr);
    ~TDlgSprachen() override;

    // True when the user accepted; then both records hold the choice.
    static bool Execute(TSprachenInfo& MonSprachen, TSprachenInfo& TagSprachen);

    // Fills the controls from both records.
    void SetInfos(const TSprachenInfo& MonSprachen, const TSprachenInfo& TagSprachen);
    const TSprachenInfo& MonSprachen() const { return FMonSprachen; }
    const TSprachenInfo& TagSprachen() const { return FTagSprachen; }

    // The previews' texts: the current month and today's weekday.
    QString MonatsVorschau() const;
    QString WochentagsVorschau() const;

    std::array<TDataComboBox*, 8> CBMonSprache;
    TIntInput* IIMonSprZeilen;
    QLineEdit* EdtMonSprTrenner;
    QWidget* PBMonSprachen;
    std::array<TDataComboBox*, 8> CBTagSprache;
    TIntInput* IITagSprZeilen;
    QLineEdit* EdtTagSprTrenner;
    QWidget* PBTagSprachen;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* ImgButton1;

private:
    // One of the two twin groups and the record it edits.
    struct TGruppe {
        TSprachenInfo* Info;
        std::array<TDataComboBox*, 8>* Sprachen;
        TIntInput* Zeilen;
        QLineEdit* Trenner;
        QWidget* Vorschau;
    };

    void Gruppe(QWidget* Parent, TGruppe& G, bool Monate);
    void Zeigen(const TGruppe& G);
    void SpracheChange(const TGruppe& G, int Slot);

    TSprachenInfo FMonSprachen;
    TSprachenInfo FTagSprachen;
    TGruppe FMonGruppe;
    TGruppe FTagGruppe;
    bool FUpdating = false;
};
