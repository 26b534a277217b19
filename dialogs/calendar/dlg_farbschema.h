#pragma once

// The dialog "Farbschema verwalten:": the twelve months' colours of the
// calendar's colour scheme with the flags of what they replace, their
// defaults, and the exchange of a scheme as a file. It edits the scheme in
// place and takes everything back from a copy unless the user accepts.
// The form is kept for the rest of the run.

#include "controls/forms.h"

#include <array>
#include <memory>

namespace Farbschema {
class TColorScheme;
}  // namespace Farbschema

class QScrollBar;
class TExtDialog;
class TFraFS_MonthColors;
class TImgButton;
class TMyCheckBox;

class TDlgFarbschema : public TForm {
    Q_OBJECT
public:
    explicit TDlgFarbschema(QWidget* Parent = nullptr);
    ~TDlgFarbschema() override;

    // True when the user took the changes over.
    static bool Execute(Farbschema::TColorScheme& ColorScheme);
    // The kept form, made on first use.
    static TDlgFarbschema* Instance();
    static void FreeInstance();

    // Binds the dialog to the scheme and shows it; nothing is marked changed.
    void SetInfos(Farbschema::TColorScheme& ColorScheme);
    bool Changed() const { return FChanged; }

    void BtnImportClick();
    void BtnExportClick();
    // Reads, respectively writes, the file as the two buttons do after
    // their file choice.
    void Importieren(const QString& Datei);
    void Exportieren(const QString& Datei);

    TMyCheckBox* CBUseSchema;
    // The rows' use boxes, in the order whole month, the four day kinds,
    // empty cells, heads, month names.
    std::array<TMyCheckBox*, 8> CBFill{};
    std::array<TMyCheckBox*, 8> CBText{};
    TMyCheckBox*& CBKomplFill = CBFill[0];
    TMyCheckBox*& CBKomplText = CBText[0];
    TMyCheckBox*& CBTagNoFill = CBFill[1];
    TMyCheckBox*& CBTagNoText = CBText[1];
    TMyCheckBox*& CBTagSaFill = CBFill[2];
    TMyCheckBox*& CBTagSaText = CBText[2];
    TMyCheckBox*& CBTagSoFill = CBFill[3];
    TMyCheckBox*& CBTagSoText = CBText[3];
    TMyCheckBox*& CBTagFeFill = CBFill[4];
    TMyCheckBox*& CBTagFeText = CBText[4];
    TMyCheckBox*& CBLeereFill = CBFill[5];
    TMyCheckBox*& CBLeereText = CBText[5];
    TMyCheckBox*& CBKopfFill = CBFill[6];
    TMyCheckBox*& CBKopfText = CBText[6];
    TMyCheckBox*& CBMonatFill = CBFill[7];
    TMyCheckBox*& CBMonatText = CBText[7];
    QWidget* PnHeader;
    QWidget* PnMonate;
    QWidget* PnMonthInfos;
    QWidget* PnMonatsKnoepfe;
    // January first.
    std::array<TFraFS_MonthColors*, 12> FMonFrame{};
    std::array<TImgButton*, 12> BtnMonat{};
    TImgButton* BtnDefault;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* BtnHilfe;
    TImgButton* BtnImport;
    TImgButton* BtnExport;
    QScrollBar* SBHorz;
    QScrollBar* SBVert;
    std::unique_ptr<TExtDialog> DlgVerwerfen;
    std::unique_ptr<TExtDialog> MsgImportOK;
    std::unique_ptr<TExtDialog> MsgImportFehler;
    std::unique_ptr<TExtDialog> MsgExportOK;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void Fuellen();
    void SchemaAnAus(bool An);
    // Passes the row's stored flags to all twelve months.
    void ZeileFreigeben(int Zeile);
    void SetChanged();
    // Whether the pending changes may go: none, or the user agrees.
    bool DarfVerwerfen();
    void Scrollen();

    Farbschema::TColorScheme* FAktSchema = nullptr;
    std::unique_ptr<Farbschema::TColorScheme> FOldSchema;
    bool FChanged = false;
    QWidget* FBereich;
    QWidget* FKopfClip;
    QWidget* FMonateClip;
    QWidget* FGitterClip;
    QWidget* FKnopfClip;
};
