#pragma once

// The two pages of a graphic-text object: its text, graphic font,
// character height and line spacing (with the graphic-font editor for a
// new or the chosen font), and a reduced text-formatting page (alignment,
// direction and the path of curved text). Both edit the object in place;
// the host keeps a copy for cancelling.

#include "document/feld_ende.h"
#include "platform/vcl/vcl_object.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QStackedWidget;
class QTimer;
class TDataComboBox;
class TFeldGrafikText;
class TFloatInput;
class TImgButton;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyComboBox;
class TMyRadioButton;
class TPromptMemo;
class TTextInfo;

class TFraTextFormatierung : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraTextFormatierung(QWidget* Parent = nullptr);

    // Loads the page for Info, which it then edits in place.
    void SetInfos(TTextInfo& Info);
    // "Senkrecht" and "Geschwungen" only for a text without a line break.
    void UpdateTextRichtungen(const QString& Text);

    TTextInfo* Info() const { return FInfo; }

    TNotifyEvent OnChangeFormat;
    TNotifyEvent OnChangeInput;
    TNotifyEvent OnTextAusrChanged;

    TLumGroupBox* GBAAusrichtung;
    TDataComboBox* CBHorzAusrichtung;
    QLabel* LbVertAusrichtung;
    TDataComboBox* CBVertAusrichtung;
    TLumGroupBox* GBRichtung;
    TMyRadioButton* RBRichtNormal;
    TMyRadioButton* RBRichtNachUnten;
    TMyRadioButton* RBRichtNachOben;
    TMyRadioButton* RBRichtSenkrecht;
    TMyRadioButton* RBRichtGedreht;
    TLumPanel* PnGedreht;
    TFloatInput* FIGedreht;
    TMyRadioButton* RBRichtKreisfoermig;
    TMyRadioButton* RBRichtGeschwungen;
    QStackedWidget* PCTextRichtung;
    QWidget* TSLeer;
    QWidget* TSKreisfoermig;
    QWidget* TSGeschwungen;
    TMyRadioButton* RBHalbOben;
    TMyRadioButton* RBHalbUnten;
    TMyRadioButton* RBVollkreis;
    TFloatInput* FIVonWinkel;
    TFloatInput* FIBisWinkel;
    TMyRadioButton* RBNormal;
    TMyRadioButton* RBUmgekehrt;
    TDataComboBox* CBTextPfadTyp;
    TMyCheckBox* CBRotateChars;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateAusrichtung();
    void CreateRichtung();
    void CreateRichtungPages();
    TMyRadioButton* RadioOf(int Richtung) const;
    // Enables and shows what depends on the direction.
    void UpdateControls();
    // Runs Apply on the info and raises OnChangeFormat, unless loading.
    void Edit(const std::function<void(TTextInfo&)>& Apply);
    void InputChanged();

    TTextInfo* FInfo = nullptr;
    bool FUpdating = false;
};

class TFraObjGrafikText : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjGrafikText(QWidget* Parent = nullptr);

    // Loads the page for Feld, which it then edits; TextFormatierung is the
    // host's formatting page, told the text after typing. A text notice
    // still pending for the previous object is delivered first.
    void SetInfos(TFeldGrafikText& Feld, TFraTextFormatierung* TextFormatierung);
    // The fonts of the pool in the font list.
    void FillSchriften();
    // Re-aligns the memo after an alignment change on the formatting page.
    void TextAusrChanged();

    TFeldGrafikText* Feld() const { return FFeld; }

    TNotifyEvent OnGrafikTextChanged;
    TNotifyEvent OnInputChanged;

    TPromptMemo* MmText;
    TDataComboBox* CBSchrift;
    TFloatInput* FIFontSize;
    TFloatInput* FILineSpace;
    TImgButton* BtnSchriftNew;
    TImgButton* BtnSchriftEdit;
    QTimer* Timer1;

private:
    void MmTextChange();
    void Timer1Timer();
    void Notify();
    void CBSchriftChange();
    void BtnSchriftEditClick();
    void BtnSchriftNewClick();
    void CBSchriftDrawItem(TMyComboBox* Control, int Index, const QRect& Rect, uint16_t State);
    void UpdateSchriftEdit();
    void FeldEnde(const TFeldBasis* Feld);

    TFeldGrafikText* FFeld = nullptr;
    TFraTextFormatierung* FFraTextFormatierung = nullptr;
    bool FUpdating = false;
    // A notice pending for an object that ends is dropped with it.
    TFeldEndeWaechter FFeldEnde{[this](const TFeldBasis* Feld) { FeldEnde(Feld); }};
};
