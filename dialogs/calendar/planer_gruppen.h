#pragma once

// The groups of controls the option pages repeat: a size choice with its
// two inputs, a separator line's own thickness and colour, a font with its
// four use flags, a fill button with its preview, the background fill by
// kind of day and a minimum distance. Each group builds its controls and
// knows its own enabling; connecting them to fields is the page's job.

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QWidget;
class TDataComboBox;
class TFloatInput;
class TFontInfo;
class TFontStyles;
class TFuellungsVorschau;
class TImgSpeedBtn;
class TIntInput;
class TLumCheckPanel;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

// "wie übrige", relative in whole percent (1 to 20), fixed in mm (1 to 99).
struct TGroesseGruppe {
    // Captions: the group, then the three choices.
    TGroesseGruppe(QWidget* Parent, QRect Rect, const std::array<QString, 4>& Captions);
    void SetCaptions(const std::array<QString, 4>& Captions);
    // Each input only with its own choice and while the group is enabled.
    void Freigabe();
    std::vector<TMyRadioButton*> Radios() const { return {Gleich, Relativ, Fest}; }

    TLumGroupBox* Box;
    TMyRadioButton* Gleich;
    TMyRadioButton* Relativ;
    TMyRadioButton* Fest;
    TIntInput* IIRelativ;
    TFloatInput* FIFest;
};

// "Liniendicke:" 0.1 to 5 mm with its "mm" label, "Linienfarbe:".
struct TLinienGruppe {
    TLinienGruppe(QWidget* Parent, QRect Rect, const QString& Caption);
    void Freigabe();

    TLumGroupBox* Box;
    TMyCheckBox* VwDicke;
    TFloatInput* Dicke;
    QLabel* LbMM;
    TMyCheckBox* VwFarbe;
    TLumColorBox* Farbe;
};

// "Art:", "Schnitt:", "Größe:" (4 to 72 points), "Farbe:", each value
// control enabled by its use flag. With FreieNamen the name box also takes
// and shows a typed family that is not installed.
struct TSchriftGruppe {
    TSchriftGruppe(QWidget* Parent, QRect Rect, bool FreieNamen = false);
    void Zeige(const TFontInfo& Font);
    void Freigabe();

    TLumGroupBox* Box;
    TMyCheckBox* UseName;
    TMyCheckBox* UseStyle;
    TMyCheckBox* UseSize;
    TMyCheckBox* UseColor;
    TDataComboBox* Name;
    TDataComboBox* Style;
    TFloatInput* Size;
    TLumColorBox* Color;
};

// A fill's preview with its edit button beside it.
struct TFuellKnopf {
    TImgSpeedBtn* Btn = nullptr;
    TFuellungsVorschau* Box = nullptr;
};
TFuellKnopf ErzeugeFuellKnopf(QWidget* Parent, int X, int Y);

// The background by kind of day: as the day cell, one fill always, or a
// fill per kind of day ("Normal:", "Samstag:", "Sonntag:", "Feiertag:").
struct TTagFuellGruppe {
    TTagFuellGruppe(QWidget* Parent, QRect Rect, const QString& Caption);
    // The single fill only with its choice, the day kinds' group only with
    // theirs, each day kind's fill with its box; all only while checked.
    void Freigabe();
    void TagFreigabe();
    std::vector<TMyRadioButton*> Radios() const { return {WieTagesfeld, Immer, WieAngegeben}; }

    TLumCheckPanel* Panel;
    TMyRadioButton* WieTagesfeld;
    TMyRadioButton* Immer;
    TMyRadioButton* WieAngegeben;
    TLumPanel* PnImmer;
    TFuellKnopf FImmer;
    TLumGroupBox* GBWieAngegeben;
    std::array<TMyCheckBox*, 4> Tage;
    std::array<TLumPanel*, 4> PnTage;
    std::array<TFuellKnopf, 4> FTage;
};

// "relativ:" in whole percent of Bezug (0 to 25), "fest:" in mm (0 to 100).
struct TAbstandGruppe {
    TAbstandGruppe(QWidget* Parent, QRect Rect, const QString& Caption, const QString& Bezug);
    void Freigabe();
    std::vector<TMyRadioButton*> Radios() const { return {Abs, Rel}; }

    TLumGroupBox* Box;
    TMyRadioButton* Rel;
    TMyRadioButton* Abs;
    TLumPanel* PnProz;
    TLumPanel* PnFest;
    TIntInput* IIProz;
    TFloatInput* FIFest;
};

// Builders of the option pages.
TIntInput* AddIntInput(QWidget* Parent, QRect Rect, int32_t Min, int32_t Max);
TLumGroupBox* AddGroupBox(QWidget* Parent, const QString& Caption, QRect Rect);
TLumCheckPanel* AddCheckPanel(QWidget* Parent, const QString& Caption, QRect Rect);

// A combo of the installed TrueType families.
TDataComboBox* SchriftNamenCombo(QWidget* Parent, QRect Rect);
TDataComboBox* SchriftStilCombo(QWidget* Parent, QRect Rect);
// Shows Family (as typed text in an editable name box when it is not
// listed; Name may be null), refills the style box with its styles and
// selects Stil.
void ZeigeSchrift(TDataComboBox* Name, TDataComboBox* Style, const QString& Family, TFontStyles Stil);

// The alignment combos: "Links", "Mitte", "Rechts" or "Oben", "Mitte",
// "Unten", carrying near, centre, far.
TDataComboBox* AusrichtungsCombo(QWidget* Parent, QRect Rect, bool Horizontal);
