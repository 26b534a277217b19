#pragma once

// Picks one character of a font from a grid; the fonts offered are
// narrowed to font classes. One form serves the whole run.

#include "controls/forms.h"
#include "drawing/gp_font_info.h"

#include <QString>

#include <array>
#include <memory>

class QPainter;
class TCharListBox;
class TDataComboBox;
class TExtDialog;
class TGPStringFormat;
class TImgButton;
class TLumGroupBox;
class TMyCheckBox;
class TMyRichEdit;

class TDlgSonderzeichen : public TForm {
    Q_OBJECT
public:
    explicit TDlgSonderzeichen(QWidget* Parent = nullptr);
    ~TDlgSonderzeichen() override;

    // The modal result: 2 nothing chosen; 1 Ch in Fontname; 6 Ch in the
    // font the dialog showed, then in Fontname, after the user agreed to
    // take it.
    static int Execute(QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange);
    // Replaces the selection of RichEdit by the chosen character in the
    // chosen font; the modal result.
    static int Execute(TMyRichEdit& RichEdit, bool Symbole);
    // The form of the run, made on first use.
    static TDlgSonderzeichen& Instance();
    static void FreeInstance();

    TFontFamilies FontFamilies() const { return FFontFamilies; }
    const QString& Fontname() const { return FFontname; }
    TMyCheckBox* ClassCheckBox(TFontFamily Family) const { return FClassBoxes[Family]; }
    void DrawFontItem(QPainter& Canvas, int Index, const QRect& Rect);

    TLumGroupBox* GBFontFamilies;
    TMyCheckBox* CBDontCare;
    TMyCheckBox* CBRoman;
    TMyCheckBox* CBSwiss;
    TMyCheckBox* CBModern;
    TMyCheckBox* CBScript;
    TMyCheckBox* CBDecorative;
    TMyCheckBox* CBSymbol;
    TDataComboBox* CBFontname;
    TImgButton* BtnAllFamilies;
    TCharListBox* CharListBox1;
    TImgButton* BtnInsert;
    TImgButton* BtnClose;
    TImgButton* BtnHelp;
    std::unique_ptr<TExtDialog> DlgFontChanged;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Sets up for Fontname and shows modally; the modal result.
    int ShowFor(const QString& Fontname, bool Symbole, bool CanFontChange);
    void ClassClick(TFontFamily Family);
    void BtnAllFamiliesClick();
    void FillFontNames();
    void FontnameChange();

    TFontFamilies FFontFamilies;
    QString FFontname;
    std::unique_ptr<TGPStringFormat> FStringFormat;
    std::array<TMyCheckBox*, 7> FClassBoxes{};
    int FHelpTopic = 0;
};
