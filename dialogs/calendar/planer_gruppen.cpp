/*
 * Builds the control groups that the calendar option pages repeat, and sets their enabling. Each
 * group constructor creates a group box or check panel under Parent and places its children at
 * fixed pixel positions inside it. It uses the builder helpers, some of which are at the end of
 * the file, and the local Laenge for one-decimal float inputs. Each Freigabe sets a value
 * control's enabled state from its container's state and its own check box or radio, so a page
 * calls it after loading values and whenever a flag changes. TSchriftGruppe::Zeige calls Freigabe
 * itself after loading a TFontInfo.
 */
#include "dialogs/calendar/planer_gruppen.h"

#include "base/layout_fonts.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/font_name_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/kalender_frame.h"
#include "drawing/gp_font_info.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/font_styles.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QLabel>

namespace {

// Every millimetre and point-size field of the groups goes through here: one decimal shown,
// stepping by Schritt, limited to Min..Max. For example, the line thickness uses 0.1 to 5 in steps
// of 0.1.
TFloatInput* Laenge(QWidget* Parent, QRect Rect, double Min, double Max, double Schritt)
{
    auto* input = new TFloatInput(Parent);
    input->setGeometry(Rect);
    input->SetPrecision(1);
    input->SetIncrement(Schritt);
    input->SetMin(Min);
    input->SetMax(Max);
    return input;
}

}  // namespace

// Captions[0] titles the box, and Captions[1] to [3] label Gleich, Relativ and Fest in that order.
TGroesseGruppe::TGroesseGruppe(QWidget* Parent, QRect Rect, const std::array<QString, 4>& Captions)
{
    Box = AddGroupBox(Parent, Captions[0], Rect);
    Gleich = AddRadio(Box, Captions[1], QRect(10, 20, 220, 20));
    Relativ = AddRadio(Box, Captions[2], QRect(10, 44, 170, 20));
    Fest = AddRadio(Box, Captions[3], QRect(10, 70, 170, 20));
    // The inputs sit 2 pixels above their radios (42 against 44, 68 against 70), so the 22-pixel
    // inputs centre on the 20-pixel radio rows.
    IIRelativ = AddIntInput(Box, QRect(184, 42, 60, 22), 1, 20);
    FIFest = Laenge(Box, QRect(184, 68, 60, 22), 1, 99, 1);
}

// Relabels in the constructor's caption order; geometry, checks and input values are left as they
// are.
void TGroesseGruppe::SetCaptions(const std::array<QString, 4>& Captions)
{
    Box->SetCaption(Captions[0]);
    Gleich->setText(Captions[1]);
    Relativ->setText(Captions[2]);
    Fest->setText(Captions[3]);
}

void TGroesseGruppe::Freigabe()
{
    // Gleich has no input of its own, so only the two inputs are switched. With the box disabled
    // both stay off, whichever radio is checked.
    IIRelativ->setEnabled(Box->Enabled() && Relativ->isChecked());
    FIFest->setEnabled(Box->Enabled() && Fest->isChecked());
}

TLinienGruppe::TLinienGruppe(QWidget* Parent, QRect Rect, const QString& Caption)
{
    Box = AddGroupBox(Parent, Caption, Rect);
    VwDicke = AddCheckBox(Box, QStringLiteral("Liniendicke:"), QRect(10, 22, 110, 20));
    Dicke = Laenge(Box, QRect(124, 20, 60, 22), 0.1, 5, 0.1);
    // The unit label belongs to the thickness and is switched together with Dicke in Freigabe.
    LbMM = AddLabel(Box, QStringLiteral("mm"), 190, 24);
    VwFarbe = AddCheckBox(Box, QStringLiteral("Linienfarbe:"), QRect(10, 50, 110, 20));
    Farbe = AddColorBox(Box, QRect(124, 48, 110, 24));
}

void TLinienGruppe::Freigabe()
{
    Dicke->setEnabled(Box->Enabled() && VwDicke->isChecked());
    LbMM->setEnabled(Box->Enabled() && VwDicke->isChecked());
    Farbe->setEnabled(Box->Enabled() && VwFarbe->isChecked());
}

TSchriftGruppe::TSchriftGruppe(QWidget* Parent, QRect Rect, bool FreieNamen)
{
    Box = AddGroupBox(Parent, QStringLiteral("Schrift:"), Rect);
    UseName = AddCheckBox(Box, QStringLiteral("Art:"), QRect(10, 22, 80, 20));
    UseStyle = AddCheckBox(Box, QStringLiteral("Schnitt:"), QRect(10, 48, 80, 20));
    UseSize = AddCheckBox(Box, QStringLiteral("Größe:"), QRect(10, 74, 80, 20));
    UseColor = AddCheckBox(Box, QStringLiteral("Farbe:"), QRect(10, 100, 80, 20));
    // Both combos start as the drop-down list made by SchriftStilCombo; the name combo is also
    // filled with the font names.
    Name = SchriftNamenCombo(Box, QRect(94, 20, 200, 22));
    // An editable drop-down replaces the list style, so a family name can be typed rather than
    // only picked.
    if (FreieNamen)
        Name->SetStyle(csDropDown);
    Style = SchriftStilCombo(Box, QRect(94, 46, 200, 22));
    Size = Laenge(Box, QRect(94, 72, 60, 22), 4, 72, 1);
    Color = AddColorBox(Box, QRect(94, 98, 110, 24));
}

// Flags are set first, then the values. ZeigeSchrift refills the style combo for Font.Name(), so
// the offered styles match the shown family. Freigabe runs last so the enabling follows the check
// boxes just set.
void TSchriftGruppe::Zeige(const TFontInfo& Font)
{
    UseName->setChecked(Font.UseName());
    UseStyle->setChecked(Font.UseStyle());
    UseSize->setChecked(Font.UseSize());
    UseColor->setChecked(Font.UseColor());
    ZeigeSchrift(Name, Style, Font.Name(), Font.Style());
    Size->SetValue(Font.Size());
    Color->SetGPColor(Font.Color());
    Freigabe();
}

void TSchriftGruppe::Freigabe()
{
    Name->setEnabled(Box->Enabled() && UseName->isChecked());
    Style->setEnabled(Box->Enabled() && UseStyle->isChecked());
    Size->setEnabled(Box->Enabled() && UseSize->isChecked());
    Color->setEnabled(Box->Enabled() && UseColor->isChecked());
}

// The 60x22 preview sits at (X, Y) and the 22x22 button at X + 64, 4 pixels to its right. The pair
// spans 86 pixels, which fits the 100-pixel panels this file places it in.
TFuellKnopf ErzeugeFuellKnopf(QWidget* Parent, int X, int Y)
{
    TFuellKnopf knopf;
    knopf.Box = new TFuellungsVorschau(Parent);
    knopf.Box->setGeometry(X, Y, 60, 22);
    knopf.Btn = AddPictureButton(Parent, bkEdit, QStringLiteral("Füllung bearbeiten"), QRect(X + 64, Y, 22, 22));
    return knopf;
}

TTagFuellGruppe::TTagFuellGruppe(QWidget* Parent, QRect Rect, const QString& Caption)
{
    Panel = AddCheckPanel(Parent, Caption, Rect);
    WieTagesfeld = AddRadio(Panel, QStringLiteral("... wie Tagesfeld"), QRect(10, 22, 200, 20));
    Immer = AddRadio(Panel, QStringLiteral("... mit dieser Füllung:"), QRect(10, 46, 180, 20));
    // Wrapping the single fill in its own panel lets one SetEnabled switch its preview and button
    // together.
    PnImmer = AddPanel(Panel, QRect(194, 44, 100, 24));
    FImmer = ErzeugeFuellKnopf(PnImmer, 0, 0);
    WieAngegeben = AddRadio(Panel, QStringLiteral("... wie angegeben:"), QRect(10, 70, 180, 20));
    GBWieAngegeben = AddGroupBox(Panel, QString(), QRect(28, 92, 300, 132));
    const std::array<QString, 4> tage = {QStringLiteral("Normal:"), QStringLiteral("Samstag:"),
                                         QStringLiteral("Sonntag:"), QStringLiteral("Feiertag:")};
    for (size_t i = 0; i < tage.size(); ++i) {
        // Rows are 28 pixels apart from 14: y is 14, 42, 70 and 98 for Normal to Feiertag. Each
        // check box sits 2 pixels lower to centre on its 24-pixel panel.
        const int y = 14 + int(i) * 28;
        Tage[i] = AddCheckBox(GBWieAngegeben, tage[i], QRect(10, y + 2, 100, 20));
        PnTage[i] = AddPanel(GBWieAngegeben, QRect(120, y, 100, 24));
        FTage[i] = ErzeugeFuellKnopf(PnTage[i], 0, 0);
    }
    // A change reported by the inner box re-evaluates only the per-day panels; the outer radios
    // are handled by Freigabe.
    GBWieAngegeben->OnChange = [this](TObject*) { TagFreigabe(); };
}

void TTagFuellGruppe::Freigabe()
{
    // The group counts as on only while its panel is both checked and enabled. Otherwise the
    // single fill and the per-day box are both disabled.
    const bool an = Panel->Checked() && Panel->Enabled();
    PnImmer->SetEnabled(an && Immer->isChecked());
    GBWieAngegeben->SetEnabled(an && WieAngegeben->isChecked());
    // Must follow the SetEnabled of GBWieAngegeben, because TagFreigabe reads that box's enabled
    // state. A disabled box therefore disables all four day panels.
    TagFreigabe();
}

void TTagFuellGruppe::TagFreigabe()
{
    // A day's fill panel is enabled only while the per-day box is enabled and that day's check box
    // is checked.
    for (size_t i = 0; i < Tage.size(); ++i)
        PnTage[i]->SetEnabled(GBWieAngegeben->Enabled() && Tage[i]->isChecked());
}

TDataComboBox* AusrichtungsCombo(QWidget* Parent, QRect Rect, bool Horizontal)
{
    auto* combo = new TDataComboBox(Parent);
    // A drop-down list, so only the three entries can be chosen.
    combo->SetStyle(csDropDownList);
    combo->setGeometry(Rect);
    const std::array<QString, 3> texte = Horizontal ? std::array<QString, 3>{QStringLiteral("Links"), QStringLiteral("Mitte"),
                                                                            QStringLiteral("Rechts")}
                                                    : std::array<QString, 3>{QStringLiteral("Oben"), QStringLiteral("Mitte"),
                                                                            QStringLiteral("Unten")};
    // Texts and values pair by index: Links and Oben carry StringAlignmentNear, Mitte always
    // StringAlignmentCenter, Rechts and Unten StringAlignmentFar.
    const std::array<StringAlignment, 3> werte = {StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar};
    for (size_t i = 0; i < texte.size(); ++i)
        combo->Items().AddObject(texte[i], werte[i]);
    return combo;
}

TAbstandGruppe::TAbstandGruppe(QWidget* Parent, QRect Rect, const QString& Caption, const QString& Bezug)
{
    Box = AddGroupBox(Parent, Caption, Rect);
    Rel = AddRadio(Box, QStringLiteral("relativ:"), QRect(10, 22, 80, 20));
    PnProz = AddPanel(Box, QRect(94, 20, 260, 24));
    IIProz = AddIntInput(PnProz, QRect(0, 0, 60, 22), 0, 25);
    // The reference label sits 66 pixels right inside the panel, so it is enabled and disabled
    // with the percent input.
    AddLabel(PnProz, Bezug, 66, 4);
    Abs = AddRadio(Box, QStringLiteral("fest:"), QRect(10, 48, 80, 20));
    PnFest = AddPanel(Box, QRect(94, 46, 260, 24));
    FIFest = Laenge(PnFest, QRect(0, 0, 60, 22), 0, 100, 1);
    AddLabel(PnFest, QStringLiteral("mm"), 66, 4);
}

void TAbstandGruppe::Freigabe()
{
    // Unlike the other groups, this ignores Box's enabled state and follows only the two radios.
    PnProz->SetEnabled(Rel->isChecked());
    PnFest->SetEnabled(Abs->isChecked());
}

TDataComboBox* SchriftNamenCombo(QWidget* Parent, QRect Rect)
{
    // The same drop-down list as a style combo, then filled with font names through
    // FillFontNameBox.
    auto* combo = SchriftStilCombo(Parent, Rect);
    FillFontNameBox(*combo);
    return combo;
}

TDataComboBox* SchriftStilCombo(QWidget* Parent, QRect Rect)
{
    auto* combo = new TDataComboBox(Parent);
    combo->SetStyle(csDropDownList);
    combo->setGeometry(Rect);
    return combo;
}

void ZeigeSchrift(TDataComboBox* Name, TDataComboBox* Style, const QString& Family, TFontStyles Stil)
{
    // With Name null only the style combo is refreshed.
    if (Name)
        SelectFontName(*Name, Family);
    TStringList stile;
    FillFontStyles(Family, stile);
    // Cleared first, so styles of a previously shown family do not remain. Each style's object
    // from FillFontStyles travels along as the item data.
    Style->Items().Clear();
    for (int i = 0; i < stile.Count(); ++i)
        Style->Items().AddObject(stile[i], reinterpret_cast<intptr_t>(stile.Objects(i)));
    // Picks the entry matching Stil's bits among the styles just loaded.
    SelectDataComboFontStyle(*Style, Stil.Bits());
}

// Creates the integer input, positions it and limits it to Min..Max.
TIntInput* AddIntInput(QWidget* Parent, QRect Rect, int32_t Min, int32_t Max)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Rect);
    input->SetMin(Min);
    input->SetMax(Max);
    return input;
}

TLumGroupBox* AddGroupBox(QWidget* Parent, const QString& Caption, QRect Rect)
{
    auto* box = new TLumGroupBox(Parent);
    box->SetCaption(Caption);
    box->setGeometry(Rect);
    return box;
}

TLumCheckPanel* AddCheckPanel(QWidget* Parent, const QString& Caption, QRect Rect)
{
    auto* panel = new TLumCheckPanel(Parent);
    panel->SetCaption(Caption);
    panel->setGeometry(Rect);
    return panel;
}
