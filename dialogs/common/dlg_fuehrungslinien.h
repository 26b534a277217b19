#pragma once

// The guide lines of the current page, edited live: every change shows
// in the layout window at once. Cancelling restores every line, colour
// and option from the copy taken when the dialog opened; confirming
// records that copy as one undo step.

#include "controls/forms.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TExtDialog;
class TFloatInput;
class TFuehrungslinie;
class TFuehrungslinien;
class TImgButton;
class TLayoutBereich;
class TLumColorBox;

class TDlgFuehrungslinien : public TForm {
    Q_OBJECT
public:
    explicit TDlgFuehrungslinien(QWidget* Parent = nullptr);
    ~TDlgFuehrungslinien() override;

    // The lines of the page SeitenID; a new line without a selected one
    // goes through the centre of AktBereich (null: of the lines' outer
    // rectangle). Whether the changes were taken (Yes).
    static bool Execute(TFuehrungslinien& FLinien, int32_t SeitenID, const TLayoutBereich* AktBereich);

    // Fills the form from the lines being edited.
    void Init(TFuehrungslinien& FLinien, const TLayoutBereich* AktBereich);
    bool Changed() const { return FChanged; }
    // The line editing mode: only the selected line's group is enabled.
    bool LineEditing() const;
    TFuehrungslinie* AktLinie() const { return FAktLinie; }

    void BtnLinieNeuClick();
    void BtnLinieBearbClick();
    void BtnLinieLoeschenClick();
    void BtnLineYesClick();
    void BtnLineNoClick();
    void BtnVerwerfenClick();

    QGroupBox* GBAllgemein;
    QCheckBox* CBSichtbar;
    TLumColorBox* CBFarbe;
    TLumColorBox* CBAktFarbe;
    TLumColorBox* CBBerFarbe;
    TFloatInput* FIFangDelta;
    QCheckBox* CBEinfangen;
    QCheckBox* CBObjRastPunkt;
    QLabel* LbLinien;
    QListWidget* LBLinien;
    TImgButton* BtnLinieNeu;
    TImgButton* BtnLinieBearb;
    TImgButton* BtnLinieLoeschen;
    QGroupBox* GBLinie;
    QLineEdit* TxtBezeichnung;
    TFloatInput* FIDrehPosX;
    TFloatInput* FIDrehPosY;
    TFloatInput* FIDrehung;
    QLineEdit* TxtStartX;
    QLineEdit* TxtStartY;
    QLineEdit* TxtEndeX;
    QLineEdit* TxtEndeY;
    QCheckBox* CBLinieSichtbar;
    QCheckBox* CBLinieEinfangen;
    TImgButton* BtnHorizontal;
    TImgButton* BtnVertikal;
    TImgButton* BtnLineYes;
    TImgButton* BtnLineNo;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> DlgLoeschen;
    std::unique_ptr<TExtDialog> DlgVerwerfen;
    std::unique_ptr<TExtDialog> MsgRangeError;

    // Escape and the close box leave only outside the line editing mode.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void GeneralChanged(bool Repaint);
    void FillList();
    void SelectInList(const TFuehrungslinie* Linie);
    void ShowLine(TFuehrungslinie* Linie);
    void ShowLinePosition();
    void SetEditMode(bool Editing);
    void LineChanged();
    void Repaint() const;

    TFuehrungslinien* FAktFLinien = nullptr;
    std::unique_ptr<TFuehrungslinien> FOldFLinien;
    TFuehrungslinie* FAktLinie = nullptr;
    // The line before the current edit; for a new line the ID of the line
    // that was selected before it (0 for none).
    std::unique_ptr<TFuehrungslinie> FOldLinie;
    int32_t FOldLinieID = 0;
    const TLayoutBereich* FAktBereich = nullptr;
    bool FNeueLinie = false;
    bool FChanged = false;
    bool FLineChanged = false;
    bool FUpdating = false;
    bool FLineUpdating = false;
};
