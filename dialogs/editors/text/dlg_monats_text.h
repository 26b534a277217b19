#pragma once

// The dialog in which the text a calendar text object shows for one month
// is written and given its own font, font effects and text format, or
// lets each follow the object. It edits the object directly and restores
// all of it when the user discards.

#include "controls/forms.h"

#include <QString>

#include <cstdint>
#include <memory>

class QTabWidget;
class QTimer;
class TFeldText;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraTextInfos;
class TImgButton;
class TImgSpeedBtn;
class TFontInfo;
class TMyRadioButton;
class TPreviewBase;
class TPromptMemo;
struct TMonatsText;

class TDlgMonatsText : public TForm {
    Q_OBJECT
public:
    explicit TDlgMonatsText(QWidget* Parent = nullptr);
    ~TDlgMonatsText() override;

    // Edits month Monat (0..11) of FeldText; true when the user took the
    // changes, else the object is as before.
    static bool Execute(TFeldText& FeldText, int32_t Monat, TPreviewBase* Preview);
    static TDlgMonatsText& Instance();
    static void FreeInstance();

    TMonatsText* MonatsText() const { return FMonatsText; }
    // The family the memo shows the text in.
    const QString& MemoFontName() const { return FFontName; }

    QTabWidget* PCMonatsText;
    TPromptMemo* MmFixText;
    TImgSpeedBtn* BtnFSSchrift;
    TImgSpeedBtn* BtnFSNormal;
    TImgSpeedBtn* BtnFSFett;
    TImgSpeedBtn* BtnFSKursiv;
    TImgSpeedBtn* BtnFSUnterstrichen;
    TImgSpeedBtn* BtnFSDurchgestrichen;
    TImgSpeedBtn* BtnFSSonderzeichen;
    TImgSpeedBtn* BtnFSSymbole;
    TImgSpeedBtn* BtnFSBereichSchrift;
    TFraTextInfos* FraTextInfos;
    TMyRadioButton* RBTInfoParent;
    TMyRadioButton* RBTInfoDefined;
    TFraSchriftEffekte* FraSchriftEffekte;
    TMyRadioButton* RBSInfoParent;
    TMyRadioButton* RBSInfoDefined;
    TFraSchrift* FraSchrift;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    QTimer* Timer1;

private:
    void Load();
    void Refresh();
    void BtnFSSchriftClick();
    void StyleClick(TImgSpeedBtn* Button);
    void BtnFSNormalClick();
    void SonderzeichenClick(bool Symbole);
    void BtnFSBereichSchriftClick();
    void ReloadFraSchrift();
    void UpdateStyleButtons();
    void UpdateMemoFont();
    // The font the month's text uses: the object's or its own.
    const TFontInfo& MonatsFont() const;

    TFeldText* FOrgFeld = nullptr;
    std::unique_ptr<TFeldText> FOldFeld;
    int32_t FMonat = 0;
    TMonatsText* FMonatsText = nullptr;
    bool FUpdating = false;
    TPreviewBase* FPreview = nullptr;
    QString FFontName;
};
