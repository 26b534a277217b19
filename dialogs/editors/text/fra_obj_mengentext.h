#pragma once

// The page on which the formatted text of a rich-text object is written:
// a rich edit as wide as the object's inner width, growing with its text
// inside a scroll box, a tab ruler above it, a toolbar for the character
// and paragraph format, special characters and symbols, and the vertical
// placement of the text in the object. It writes into the object directly;
// typing is reported half a second after the last keystroke.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

class QComboBox;
class QTimer;
class TDataComboBox;
class TFeldMengenText;
class TImgSpeedBtn;
class TLumScrollBox;
class TMyRichEdit;
class TRichParaFormat;

class TFraObjMengentext : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjMengentext(QWidget* Parent = nullptr);
    ~TFraObjMengentext() override;

    // Loads the page for Feld, which it then edits. A notice still pending
    // for the previous object is delivered first.
    void SetInfos(TFeldMengenText& Feld);
    TFeldMengenText* Feld() const { return FFeld; }

    // The host's filling guard: while it is set, changes of the edit are
    // not taken (the host is loading its pages).
    bool Changing() const { return FChanging; }
    void SetChanging(bool Value) { FChanging = Value; }

    // Fits the edit to the object's inner width, after the host changed
    // the object's size; the posted form runs once the host's current
    // work is done.
    void UpdateWidth();
    void PostUpdateWidth();
    // The posted message of that update.
    static constexpr int WM_UPDATEWIDTH = 0x87D6;

    // The host repaints and records the change.
    TNotifyEvent OnTextChanged;
    // The pause after typing is over: the notice goes out.
    void Timer1Timer();

    TImgSpeedBtn* TBFett;
    TImgSpeedBtn* TBKursiv;
    TImgSpeedBtn* TBUnterstr;
    TImgSpeedBtn* TBFarbe;
    TImgSpeedBtn* TBHgFarbe;
    TImgSpeedBtn* TBSchrift;
    TDataComboBox* CBSize;
    TImgSpeedBtn* TBSonderzeichen;
    TImgSpeedBtn* TBSymbol;
    TImgSpeedBtn* TBLinks;
    TImgSpeedBtn* TBZentriert;
    TImgSpeedBtn* TBRechts;
    TImgSpeedBtn* TBBlock;
    TImgSpeedBtn* TBBullet;
    TImgSpeedBtn* TBNummern;
    TRichParaFormat* RPFText;
    TLumScrollBox* SBMengenText;
    TMyRichEdit* REText;
    QComboBox* CBVertAusrichtung;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    void CreateToolbar();
    void RETextChange();
    void RETextSelectionChange();
    void UpdateCharButtons();
    void UpdateParaButtons();
    void KeepCaretInView();
    // The edit as high as its text, at least the minimum.
    void FitHeight(int32_t TextHeight);
    // The same after a change of the width, which lays the text out anew.
    void FitToText();
    void StyleClick(TImgSpeedBtn* Button);
    void TBFarbeClick();
    void TBHgFarbeClick();
    void TBSchriftClick();
    void SonderzeichenClick(bool Symbole);
    void ApplySize(const QString& Text);
    void AlignmentClick(TImgSpeedBtn* Button);
    void NumberingClick(TImgSpeedBtn* Button);
    void CBVertAusrichtungChange();
    // After a dialog changed the text: store it and report it at once.
    void TextChangedNow();

    TFeldMengenText* FFeld = nullptr;
    bool FUpdating = false;
    bool FChanging = false;
    // The size box was typed in since the buttons last showed the size.
    bool FSizeEdited = false;
};
