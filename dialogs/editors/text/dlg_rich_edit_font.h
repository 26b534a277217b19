#pragma once

// The character format of a rich edit's selection: typeface, face, size
// and five effects. A value mixed over the selection shows empty (an
// effect greyed) and stays as it is in each character unless the user
// sets it. The preview renders the selected text, or a sample, as rich
// text. One form serves the whole run.

#include "controls/forms.h"
#include "text/rich_edit.h"

#include <QString>

#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QPainter;
class TGPStringFormat;
class TImgButton;
class TIntInput;
class TMyCheckBox;
class TStringList;

// A face of a typeface: its own name and its code, 1 for italic plus 2
// for a weight above normal.
struct TFontFace {
    QString Name;
    int Code = 0;
};
// The faces a typeface offers, one per code, sorted by code.
std::vector<TFontFace> FontFaces(const QString& Family);

class TDlgRichEditFont : public TForm {
    Q_OBJECT
public:
    explicit TDlgRichEditFont(QWidget* Parent = nullptr);
    ~TDlgRichEditFont() override;

    // Shows the format of TextAttributes with Text as preview and Fonts as
    // the typefaces. On "Übernehmen" name and size are written into
    // TextAttributes, NewStyles and NewStylesMask hold the styles to give
    // the selection, and the answer is true.
    static bool Execute(TTextAttributes2& TextAttributes, const QString& Text, const TStringList& Fonts);
    static TDlgRichEditFont& Instance();
    static void FreeInstance();

    // The styles for the selection after acceptance, and which of them are
    // determined: a style mixed over the selection and left alone by the
    // user is not, and each character keeps it.
    TREFontStyles NewStyles() const { return FNewStyles; }
    TREFontStyles NewStylesMask() const { return FNewStylesMask; }

    // The text the preview shows: the selected text, or the typeface's
    // name above a sample line.
    QString VorschauText() const;
    void PaintVorschau(QPainter& Canvas, const QRect& Client);
    void DrawTypefaceItem(QPainter& Canvas, const QString& Name, const QRect& Rect, const QColor& TextColor);

    QLineEdit* EdtArt;
    QListWidget* LBArt;
    QLineEdit* EdtSchnitt;
    QListWidget* LBSchnitt;
    TIntInput* IIGrad;
    QListWidget* LBGrad;
    TMyCheckBox* CBUnderline;
    TMyCheckBox* CBDotted;
    TMyCheckBox* CBStrikeOut;
    TMyCheckBox* CBSuperScript;
    TMyCheckBox* CBSubScript;
    QWidget* PBVorschau;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;

private:
    struct TEffect {
        TMyCheckBox* Box;
        TREFontStyle Style;
        // The effect the box excludes, or null.
        TMyCheckBox* Other;
    };

    void CreateEffects();
    void Load(TTextAttributes2& TextAttributes);
    void Apply(TTextAttributes2& TextAttributes);
    void FillFaces(const QString& Family);
    void SelectFace(bool Bold, bool Italic);
    // The code of the selected face, -1 for none.
    int SelectedFaceCode() const;
    void LBArtClick();
    void EdtArtChange();
    void LBSchnittClick();
    void LBGradClick();
    void IIGradChange();
    void EffectClick(const TEffect& Effect);
    void UpdateTypeface();
    void SetPreviewStyle(TREFontStyles Mask, TREFontStyles Value);
    static void ShowEffect(TMyCheckBox* Box, bool Consistent, bool Set);

    std::vector<TEffect> FEffects;
    QString FText;
    TREFontStyles FNewStyles = 0;
    TREFontStyles FNewStylesMask = 0;
    TREFontStyles FConsistentStyles = 0;
    std::unique_ptr<TGPStringFormat> FStringFormat;
};
