#pragma once

// The font page of a text-bearing thing: its parent's font or its own,
// the own one edited in place (name, face, size, colour, underline,
// strike-out or the whole font through the font chooser), a copy of the
// parent's font on request, and a preview. The host copies the chosen
// use-parent flag back; the own font needs no copying.

#include "platform/vcl/vcl_object.h"
#include "text/font_info.h"

#include <QString>
#include <QWidget>

class QPainter;
class TDataComboBox;
class TFloatInput;
class TImgButton;
class TImgSpeedBtn;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

class TFraSchrift : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraSchrift(QWidget* Parent = nullptr);

    // Loads the page: DefinedFont is the thing's own font, which the page
    // edits directly; ParentFont is only read. An empty DlgTitle keeps the
    // previous title.
    void SetInfos(TFontInfo& DefinedFont, const TFontInfo& ParentFont, bool UseParentFont, const QString& Text,
                  const QString& DlgTitle);
    // The parent's font changed while the page is open.
    void UpdateParentFont(const TFontInfo& FontInfo);
    // Shows FontInfo's values in the controls and the preview.
    void ShowFontInfo(const TFontInfo& FontInfo);

    bool UseParentFont() const { return FUseParentFont; }
    const TFontInfo& AktFontInfo() const { return FAktFontInfo; }
    const QString& DlgTitle() const { return FDlgTitle; }
    const QString& Text() const { return FText; }

    // The preview as the paint box draws it.
    void PBVorschauPaint(QPainter& Canvas, const QRect& Client);

    TNotifyEvent OnChange;
    TNotifyEvent OnChangeInput;

    TLumGroupBox* GBSchrift;
    TMyRadioButton* RBFontParent;
    TMyRadioButton* RBFontDefined;
    TImgButton* BtnBereich;
    TLumPanel* PnFontInfos;
    TDataComboBox* CBFontName;
    TDataComboBox* CBFontStyle;
    TFloatInput* FIFontSize;
    TLumColorBox* CBFontColor;
    TImgSpeedBtn* BtnSchrift;
    TMyCheckBox* CBUnderline;
    TMyCheckBox* CBStrikeOut;
    QWidget* PBVorschau;

private:
    void CBFontNameChange();
    void CBFontStyleChange();
    void FIFontSizeChange();
    void CBFontColorChange();
    void CBLineChange(TMyCheckBox* Box);
    void RBFontClick(bool UseParent);
    void BtnBereichClick();
    void BtnSchriftClick();
    void SetDetailsEnabled(bool Value);
    void Changed();

    TFontInfo* FDefinedFont = nullptr;
    const TFontInfo* FParentFont = nullptr;
    bool FUseParentFont = false;
    TFontInfo FAktFontInfo;
    bool FChanging = false;
    QString FText;
    QString FDlgTitle;
};
