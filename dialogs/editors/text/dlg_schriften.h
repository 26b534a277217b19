#pragma once

// The program's font chooser: the list of font names narrowed to font
// classes, each name written in its own face beside its class picture,
// samples of the family's four styles side by side, a style the family
// lacks that cannot be accepted, and a preview of a free sample text at
// the chosen size. One form serves the whole run, so the shown classes
// carry over from one call to the next.

#include "controls/forms.h"
#include "drawing/gp_font_info.h"

#include <QString>

#include <memory>

class QLabel;
class QPainter;
class QScrollArea;
class TDataComboBox;
class TFloatInput;
class TGPFontFamily;
class TGPStringFormat;
class TImgButton;
class TLumColorBox;
class TLumGroupBox;
class TMyCheckBox;
class TMyFormTextAttributes;
class TMyRadioButton;
class TPromptEdit;

class TDlgSchriften : public TForm {
    Q_OBJECT
public:
    explicit TDlgSchriften(QWidget* Parent = nullptr);
    ~TDlgSchriften() override;

    // Shows the chooser for FontInfo with Text as sample; on "Übernehmen"
    // writes the choice into FontInfo (the style replaced whole) and
    // answers true, otherwise changes nothing.
    static bool Execute(const QString& DlgTitle, TGPFontInfo& FontInfo, const QString& Text);
    // The same for the attributes of a selection, whose values may be mixed:
    // only what is determined after the choice is written.
    static bool Execute(const QString& DlgTitle, TMyFormTextAttributes& TextAttributes, const QString& Text);
    // The form of the run, made on first use.
    static TDlgSchriften& Instance();
    static void FreeInstance();

    // The state the chooser shows.
    const QString& FamilyName() const { return FFamilyName; }
    TFontFamilies FontFamilies() const { return FFontFamilies; }
    bool WrongStyle() const { return FWrongStyle; }
    const QString& VorschauText() const { return FVorschauText; }
    float VorschauSize() const { return FVorschauSize; }
    int VorschauStyle() const { return FVorschauStyle; }
    // The check box of a class.
    TMyCheckBox* ClassCheckBox(TFontFamily Family) const { return FClassBoxes[Family]; }

    // Shows Name's styles, samples and preview, as a choice in the list does.
    void SelectFamily(const QString& Name);
    // Paints the parts of the form into Canvas, as their paint boxes do.
    void PaintStyleSample(QPainter& Canvas, const QRect& Client, int Style);
    void PaintPreview(QPainter& Canvas, const QRect& Client);
    void DrawFontItem(QPainter& Canvas, int Index, const QRect& Rect);

    QLabel* LbFontname;
    TDataComboBox* CBFontname;
    TLumGroupBox* GBFontFamilies;
    TMyCheckBox* CBDontCare;
    TMyCheckBox* CBRoman;
    TMyCheckBox* CBSwiss;
    TMyCheckBox* CBModern;
    TMyCheckBox* CBScript;
    TMyCheckBox* CBDecorative;
    TMyCheckBox* CBSymbol;
    TImgButton* BtnAllFamilies;
    TMyRadioButton* RBNormal;
    TMyRadioButton* RBKursiv;
    TMyRadioButton* RBFett;
    TMyRadioButton* RBFettKursiv;
    TLumGroupBox* GBNormal;
    TLumGroupBox* GBKursiv;
    TLumGroupBox* GBFett;
    TLumGroupBox* GBFettKursiv;
    QScrollArea* SCNormal;
    QScrollArea* SCKursiv;
    QScrollArea* SCFett;
    QScrollArea* SCFettKursiv;
    QWidget* PBNormal;
    QWidget* PbKursiv;
    QWidget* PBFett;
    QWidget* PBFettKursiv;
    TFloatInput* FIFontSize;
    TLumColorBox* CBFontColor;
    TLumGroupBox* GBVorschau;
    QScrollArea* SCVorschau;
    QWidget* PBVorschau;
    TPromptEdit* PEVorschau;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* ImgButton1;

private:
    void CreateClassGroup();
    void CreateStyleRows();
    void CreatePreview();
    void Prepare(const QString& DlgTitle);

    bool ShowChooser(const QString& Name, const QString& Text);
    void ShowFamilyClasses();
    void FillFontList();
    void UpdateStyleCheck();
    void SizePreview();
    void ClassClick(TFontFamily Family);
    void BtnAllFamiliesClick();
    // The GDI+ style of the checked button; -1 for none.
    int CheckedStyle() const;
    void CheckStyle(int Style);
    bool HasStyle(int Style) const;

    QString FFamilyName;
    TFontFamilies FFontFamilies;
    std::unique_ptr<TGPFontFamily> FFontFamily;
    bool FStyleRegular = false;
    bool FStyleItalic = false;
    bool FStyleBold = false;
    bool FStyleBoldItalic = false;
    bool FWrongStyle = false;
    std::unique_ptr<TGPStringFormat> FStringFormat;
    QString FVorschauText;
    float FVorschauSize = 10;
    int FVorschauStyle = 0;
    TMyCheckBox* FClassBoxes[ffSymbol + 1] = {};
};
