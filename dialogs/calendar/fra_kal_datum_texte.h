#pragma once

// The calendar object's pages of its date texts outside the day fields:
// the day number, the weekday names, the week numbers and the month
// names. Each page edits the text's alignment and direction and a font
// whose name, style, size and colour each either follow the object's font
// or are set here; three pages add the text's format, the weekday page
// colours and styles of its own for Saturday and Sunday.

#include "dialogs/calendar/kalender_frame.h"

#include <memory>
#include <vector>

class TDataComboBox;
class TFeldKalender;
class TFontInfo;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;
class TTextInfo;
struct TSchriftGruppe;

// Which date text a page edits.
enum TKalDatumText { kdtTagesdatum, kdtWochentage, kdtKalenderWochen, kdtMonatsnamen };

class TFraKalDatumText : public TKalenderFrame {
    Q_OBJECT
public:
    TFraKalDatumText(TKalDatumText Art, QWidget* Parent);
    ~TFraKalDatumText() override;

    void SetInfos(TFeldKalender* FeldKalender);
    TKalDatumText Art() const { return FArt; }

    // The format group; null on the week-number page.
    TLumGroupBox* GBFormat = nullptr;
    TDataComboBox* CoBFormat = nullptr;
    // Month names only.
    TLumPanel* PnMonatName = nullptr;
    TDataComboBox* CoBMonatName = nullptr;
    // Weekday and month names.
    TMyCheckBox* CBGrossBst = nullptr;

    TLumGroupBox* GBAusgabe;
    TLumGroupBox* GBAusrichtung;
    TDataComboBox* CoBHorzAusr;
    TDataComboBox* CoBVertAusr;
    TLumGroupBox* GBRichtung;
    TMyRadioButton* RBNormal;
    TMyRadioButton* RBNachUnten;
    TMyRadioButton* RBNachOben;
    std::unique_ptr<TSchriftGruppe> Schrift;

    // The weekday page's weekend colours and styles.
    TMyCheckBox* CBSFarbeSa = nullptr;
    TLumColorBox* CoBSFarbeSa = nullptr;
    TMyCheckBox* CBSFarbeSo = nullptr;
    TLumColorBox* CoBSFarbeSo = nullptr;
    TMyCheckBox* CBSStyleSa = nullptr;
    TDataComboBox* CoBSStyleSa = nullptr;
    TMyCheckBox* CBSStyleSo = nullptr;
    TDataComboBox* CoBSStyleSo = nullptr;

protected:
    void ShowInfos() override;

private:
    void ErzeugeFormat();
    void ErzeugeWochenende(QWidget* Parent, int Y);
    void VerbindeSchrift();
    void VerbindeWochenende();
    void MonatNameFreigabe();
    TFontInfo& Font() const;
    TTextInfo& Text() const;
    std::vector<TMyRadioButton*> Richtungen() const { return {RBNormal, RBNachUnten, RBNachOben}; }

    TKalDatumText FArt;
    TFeldKalender* FFeld = nullptr;
};

class TFraKalTagesdatum : public TFraKalDatumText {
    Q_OBJECT
public:
    explicit TFraKalTagesdatum(QWidget* Parent = nullptr) : TFraKalDatumText(kdtTagesdatum, Parent) {}
};

class TFraKalWochentage : public TFraKalDatumText {
    Q_OBJECT
public:
    explicit TFraKalWochentage(QWidget* Parent = nullptr) : TFraKalDatumText(kdtWochentage, Parent) {}
};

class TFraKalKalenderWochen : public TFraKalDatumText {
    Q_OBJECT
public:
    explicit TFraKalKalenderWochen(QWidget* Parent = nullptr) : TFraKalDatumText(kdtKalenderWochen, Parent) {}
};

class TFraKalMonatsnamen : public TFraKalDatumText {
    Q_OBJECT
public:
    explicit TFraKalMonatsnamen(QWidget* Parent = nullptr) : TFraKalDatumText(kdtMonatsnamen, Parent) {}
};
