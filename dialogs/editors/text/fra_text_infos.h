#pragma once

// The page that sets how a text is laid out: its direction (straight,
// turned, vertical, rotated, on a circle, along a path, filling or
// distorted to the form), circle and path settings, the alignment in the
// newer or the older model, and what replaces a line break when the text
// fills a form. It edits the text frame of the object in place.

#include "platform/vcl/vcl_object.h"
#include "text/text_info.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class TDataComboBox;
class TFloatInput;
class TImgSpeedBtn;
class TLumCheckPanel;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

// A set of text directions, bit n for direction n.
class TTextRichtungen {
public:
    constexpr TTextRichtungen() = default;
    constexpr TTextRichtungen(std::initializer_list<TTextRichtung> Richtungen)
    {
        for (TTextRichtung r : Richtungen)
            FBits = uint16_t(FBits | Bit(r));
    }
    static constexpr TTextRichtungen FromBits(uint16_t Bits)
    {
        TTextRichtungen result;
        result.FBits = Bits;
        return result;
    }
    constexpr uint16_t Bits() const { return FBits; }
    constexpr bool Contains(TTextRichtung Richtung) const { return (FBits & Bit(Richtung)) != 0; }

private:
    static constexpr uint16_t Bit(TTextRichtung Richtung) { return uint16_t(1u << Richtung); }
    uint16_t FBits = 0;
};

// Asks the host for the hint over a disabled direction button.
using TGetDisabledTextEvent = std::function<void(TObject* Sender, QWidget* Control, QString& Text)>;

class TFraTextInfos : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraTextInfos(QWidget* Parent = nullptr);

    // Loads the page for Info, which it then edits in place. The five basic
    // directions are always offered; Erlaubt adds the optional ones
    // (circle, path, form filling, distortion).
    void SetInfos(TTextInfo& Info, TTextRichtungen Erlaubt);
    // The form of the object changed: circle, path and form filling are
    // offered exactly when not in DoDisable.
    void FormChanged(TTextRichtungen DoDisable);
    // The object's current text, which decides the single-line directions.
    void TextChanged(const QString& Text);
    void ChangeEnabled(bool Value);

    TTextInfo* Info() const { return FInfo; }
    const QString& Text() const { return FText; }
    // The path list's entry as drawn: "%d" holds the number of curve points.
    QString TextPfadItemText(int Index) const;

    TNotifyEvent OnChange;
    TNotifyEvent OnChangeInput;
    TNotifyEvent OnTextAusrChanged;
    TGetDisabledTextEvent OnGetDisabledText;

    TLumGroupBox* GBRichtung = nullptr;
    TMyRadioButton* RBRichtNormal;
    TMyRadioButton* RBRichtNachUnten;
    TMyRadioButton* RBRichtNachOben;
    TMyRadioButton* RBRichtSenkrecht;
    TMyRadioButton* RBRichtGedreht;
    TLumPanel* PnGedreht;
    TFloatInput* FIGedreht;
    TMyRadioButton* RBRichtKreisfoermig;
    TMyRadioButton* RBRichtGeschwungen;
    TMyRadioButton* RBRichtFormFuellung;
    TMyRadioButton* RBRichtDeformieren;

    QStackedWidget* PCTextRichtung;
    QWidget* TSLeer;
    QWidget* TSKreisfoermig;
    QWidget* TSGeschwungen;
    QWidget* TSTextFuellung;
    TLumGroupBox* GBKreisfoermig;
    TMyRadioButton* RBHalbOben;
    TMyRadioButton* RBHalbUnten;
    TMyRadioButton* RBVollkreis;
    TLumPanel* PnVollkreis;
    TFloatInput* FIVonWinkel;
    TFloatInput* FIBisWinkel;
    TLumGroupBox* GBTextVerlauf;
    TMyRadioButton* RBNormal;
    TMyRadioButton* RBUmgekehrt;
    TLumGroupBox* GBGeschwungen;
    TDataComboBox* CBTextPfadTyp;
    TMyCheckBox* CBRotateChars;
    TLumCheckPanel* CPTextFuellung;
    QLineEdit* EdtLFChars = nullptr;
    TImgSpeedBtn* BtnSonderzeichen;

    QTabWidget* PCAusrichtung;
    QWidget* TSNeueAusricht;
    QWidget* TSAlteAusricht;
    TLumGroupBox* GBNAusrichtung;
    TDataComboBox* CBNHorzAusrichtung;
    QLabel* LbNVertAusrichtung;
    TDataComboBox* CBNVertAusrichtung;
    TFloatInput* FIZeilenhoehe;
    TMyCheckBox* CBVarCharWidth;
    TMyCheckBox* CBTextFill;
    TMyCheckBox* CBAddDescent;
    TLumGroupBox* GBAAusrichtung;
    TDataComboBox* CBAHorzAusrichtung;
    QLabel* LbVertAusrichtung;
    TDataComboBox* CBAVertAusrichtung;
    TLumGroupBox* GBLangerText;
    TMyRadioButton* RBAbschneiden;
    TMyRadioButton* RBUmbrechen;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateRichtung();
    void CreateRichtungPages();
    void CreateAusrichtung();
    // Stacks the visible direction buttons from the top.
    void ArrangeRichtungen();
    // The direction that each radio of the group stands for.
    TTextRichtung RichtungOf(const TMyRadioButton* Radio) const;
    TMyRadioButton* RadioOf(TTextRichtung Richtung) const;

    void RichtungClick(TMyRadioButton* Radio);
    void KreisTextArtClick(TKreisTextArt Art);
    void PCAusrichtungChange();
    void VertAusrichtungChange(TDataComboBox* Box);
    void TextAusrChanged();
    void EdtLFCharsChange();
    void BtnSonderzeichenClick();
    void ShowDisabledHint(QWidget* Control);

    // Enables and shows what depends on the direction, the path kind and
    // the text repetition.
    void UpdateControls();
    // Senkrecht and Geschwungen only for a text on one line.
    void UpdateSingleLine();
    // Runs Apply on the info and raises OnChange, unless loading.
    void Edit(const std::function<void(TTextInfo&)>& Apply);

    TTextInfo* FInfo = nullptr;
    QString FText;
    bool FChanging = false;
};
