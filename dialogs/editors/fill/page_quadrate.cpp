/*
 * Edits the dialog's squares pattern: grid counts and spacing, alignment with margins, rotation
 * with its pattern and random option, and colours. The colour mode follows the active sheet of
 * PCQuadFarben. PCQuadFarbenChange maps the sheet to a mode and copies that sheet's first colour
 * into Farbe1, which the single-colour box and the blend's first colour share. Alignment changes
 * enable or disable the margin inputs through EnableAbstaende. LoadControls copies the pattern
 * into every control and selects the sheet of its colour mode.
 */
#include "dialogs/editors/fill/color_pages.h"

#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/pattern_quadrate.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_color_list.h"
#include "dialogs/editors/fill/random_lists.h"
#include "platform/vcl/math_utils.h"

#include <QLabel>

namespace {

// Builds a drop-down list whose items carry their own index as data. The alignment handlers cast
// the item index straight to TRectAlign, so the text order must follow that enum.
TDataComboBox* AddAlignCombo(QWidget* Parent, const QString& Name, const QRect& Geometry,
                             std::initializer_list<const char*> Texts)
{
    auto* box = new TDataComboBox(Parent);
    box->setObjectName(Name);
    box->setGeometry(Geometry);
    box->SetStyle(csDropDownList);
    int index = 0;
    for (const char* text : Texts)
        box->Items().AddObject(QString::fromUtf8(text), index++);
    return box;
}

// Creates a tab sheet, gives it a name and caption, and attaches it to the page control.
TMyTabSheet* AddSheet(TMyPageControl* Control, const QString& Name, const QString& Caption)
{
    auto* sheet = new TMyTabSheet(Control);
    sheet->setObjectName(Name);
    sheet->SetCaption(Caption);
    sheet->SetPageControl(Control);
    return sheet;
}

}  // namespace

TPageQuadrate::TPageQuadrate(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    AddLabel(this, QStringLiteral("Spalten:"), 8, 10);
    // Columns and rows are limited to 2 through 500 each.
    IIQuadSpalten = AddCountInput(this, QStringLiteral("IIQuadSpalten"), QRect(130, 6, 70, 22), 2, 500,
                                  [this](int32_t Value) { Quadrate()->SetSpalten(Value); });
    AddLabel(this, QStringLiteral("Reihen:"), 8, 36);
    IIQuadReihen = AddCountInput(this, QStringLiteral("IIQuadReihen"), QRect(130, 32, 70, 22), 2, 500,
                                 [this](int32_t Value) { Quadrate()->SetReihen(Value); });
    IIQuadReihen->SetValue(500);
    AddLabel(this, QStringLiteral("Größe:"), 8, 62);
    // Square size is limited to 1 through 50 millimetres; spacing and margins to 0 through 50.
    FIQuadGroesse = AddValueInput(this, QStringLiteral("FIQuadGroesse"), QRect(130, 58, 70, 22), 1, 50,
                                  TValueUnit::MM, [this](float Value) { Quadrate()->SetGroesse(Value); });
    AddLabel(this, QStringLiteral("Zwischenraum:"), 8, 88);
    FIQuadZwischen = AddValueInput(this, QStringLiteral("FIQuadZwischen"), QRect(130, 84, 70, 22), 0, 50,
                                   TValueUnit::MM, [this](float Value) { Quadrate()->SetZwischenraum(Value); });
    AddLabel(this, QStringLiteral("Horz. Ausrichtung:"), 8, 118);
    CBQuadHAusrichtung = AddAlignCombo(this, QStringLiteral("CBQuadHAusrichtung"), QRect(130, 114, 150, 24),
                                       {"am linken Rand", "zentriert", "am rechten Rand"});
    // Stores the horizontal alignment, then enables or disables the margin inputs to match.
    CBQuadHAusrichtung->OnChange = [this](TObject*) {
        Changed([this] {
            Quadrate()->SetHAlign(TRectAlign(CBQuadHAusrichtung->ItemIndex()));
            EnableAbstaende();
        });
    };
    LbQuadHAbstand = AddLabel(this, QStringLiteral("Abstand vom Rand:"), 8, 146);
    FIQuadHAbstand = AddValueInput(this, QStringLiteral("FIQuadHAbstand"), QRect(130, 142, 70, 22), 0, 50,
                                   TValueUnit::MM, [this](float Value) { Quadrate()->SetHAbstand(Value); });
    AddLabel(this, QStringLiteral("Vert. Ausrichtung: "), 8, 176);
    CBQuadVAusrichtung = AddAlignCombo(this, QStringLiteral("CBQuadVAusrichtung"), QRect(130, 172, 150, 24),
                                       {"am oberen Rand", "zentriert", "am unteren Rand"});
    CBQuadVAusrichtung->OnChange = [this](TObject*) {
        Changed([this] {
            Quadrate()->SetVAlign(TRectAlign(CBQuadVAusrichtung->ItemIndex()));
            EnableAbstaende();
        });
    };
    LbQuadVAbstand = AddLabel(this, QStringLiteral("Abstand vom Rand:"), 8, 204);
    FIQuadVAbstand = AddValueInput(this, QStringLiteral("FIQuadVAbstand"), QRect(130, 200, 70, 22), 0, 50,
                                   TValueUnit::MM, [this](float Value) { Quadrate()->SetVAbstand(Value); });

    auto* turn = new TLumGroupBox(this);
    turn->setGeometry(290, 4, 220, 160);
    turn->SetCaption(QStringLiteral("Drehung:"));
    AddLabel(turn, QStringLiteral("Max.:"), 8, 28);
    // Takes whole degrees from -360 through 360 and stores them as float. LoadControls rounds the
    // stored value back to an integer.
    IIQuadDrehung = AddCountInput(turn, QStringLiteral("IIQuadDrehung"), QRect(100, 24, 70, 22), -360, 360,
                                  [this](int32_t Value) { Quadrate()->SetDrehung(float(Value)); });
    AddLabel(turn, QStringLiteral("Drehmuster:"), 8, 60);
    CBQuadDrehVerlauf = new TDataComboBox(turn);
    CBQuadDrehVerlauf->setObjectName(QStringLiteral("CBQuadDrehVerlauf"));
    CBQuadDrehVerlauf->setGeometry(100, 54, 90, 28);
    FillDistributionList(*CBQuadDrehVerlauf, 24);
    CBQuadDrehVerlauf->OnChange = [this](TObject*) {
        // An index below 0 means no rotation pattern is chosen, and then nothing is stored.
        if (CBQuadDrehVerlauf->ItemIndex() >= 0)
            Changed([this] { Quadrate()->SetDrehVerlauf(TBlendFillType(CBQuadDrehVerlauf->Value())); });
    };
    CBQuadDrehInverse = AddFlagBox(turn, QStringLiteral("CBQuadDrehInverse"), QStringLiteral("Invertieren"),
                                   QRect(8, 90, 200, 20), [this](bool Value) { Quadrate()->SetDrehInverse(Value); });
    CBQuadDrehZufall = AddFlagBox(turn, QStringLiteral("CBQuadDrehZufall"), QStringLiteral("Zufällig"),
                                  QRect(8, 118, 90, 20), [this](bool Value) {
                                      Quadrate()->SetDrehZufall(Value);
                                      // The "drehen" button is enabled only while random rotation
                                      // is on. LoadControls keeps the same pairing.
                                      BtnQuadDrehen->setEnabled(Value);
                                  });
    BtnQuadDrehen = AddButton(turn, QStringLiteral("drehen"), QRect(100, 114, 90, 26));
    BtnQuadDrehen->setObjectName(QStringLiteral("BtnQuadDrehen"));
    // Calls Drehen with the current settings, changing none of them.
    BtnQuadDrehen->OnClick = [this](TObject*) { Changed([this] { Quadrate()->Drehen(); }); };

    PCQuadFarben = new TMyPageControl(this);
    PCQuadFarben->setObjectName(QStringLiteral("PCQuadFarben"));
    PCQuadFarben->setGeometry(516, 4, 316, 282);
    // Four sheets, one per colour mode. PCQuadFarbenChange and LoadControls identify them by
    // pointer, not by position.
    TSQuadEinfarbig = AddSheet(PCQuadFarben, QStringLiteral("TSQuadEinfarbig"), QStringLiteral("Einfarbig"));
    TSQuadMehrfarbig = AddSheet(PCQuadFarben, QStringLiteral("TSQuadMehrfarbig"), QStringLiteral("Mehrfarbig"));
    TSQuadZufaellig = AddSheet(PCQuadFarben, QStringLiteral("TSQuadZufaellig"), QStringLiteral("Zufällige Farben"));
    TSQuadVerlauf = AddSheet(PCQuadFarben, QStringLiteral("TSQuadVerlauf"), QStringLiteral("Farbverlauf"));

    // Writes Farbe1 only. The single-colour mode itself is set when this sheet becomes active.
    CBQuadFarbe = AddPatternColorBox(TSQuadEinfarbig, QStringLiteral("CBQuadFarbe"), QRect(8, 8, 140, 24),
                                     [this](ARGB Value) { Quadrate()->SetFarbe1(Value); });

    TColorListAccess access;
    access.Colors = [this]() -> const TGPColors& { return Quadrate()->FarbenListe(); };
    access.SetColors = [this](const TGPColors& Value) {
        Quadrate()->SetFarbenListe(Value);
        Quadrate()->Faerben();
    };
    // Unlike SetColors, which recolours at once, adding, inserting, deleting and moving only edit
    // the list. The squares change colour when "ändern" calls Faerben.
    access.Add = [this](ARGB Color) { Quadrate()->FarbeAdd(Color); };
    access.Insert = [this](ARGB Color, int Index) { Quadrate()->FarbeInsert(Color, Index); };
    access.Delete = [this](int Index) { Quadrate()->FarbeDelete(Index); };
    access.Move = [this](int FromIndex, int ToIndex) { Quadrate()->FarbeMove(FromIndex, ToIndex); };
    // Range hands the list frame the range chosen on the random-colours sheet.
    access.Range = [this] { return TRandomColorRange(CBQuadZFFarben->Value()); };
    QuadFarben = new TFraColorList(*this, TSQuadMehrfarbig,
                                   TColorListNames{QStringLiteral("CBQuadMFFarbe"), QStringLiteral("DGQuadFarben"),
                                                   QStringLiteral("BtnQuadMFInsert"), QStringLiteral("BtnQuadMFAppend"),
                                                   QStringLiteral("BtnQuadMFDelete")},
                                   std::move(access));
    QuadFarben->move(8, 8);
    BtnQuadMFFaerben = AddButton(TSQuadMehrfarbig, QStringLiteral("ändern"), QRect(8, 100, 100, 26));
    BtnQuadMFFaerben->setObjectName(QStringLiteral("BtnQuadMFFaerben"));
    BtnQuadMFFaerben->OnClick = [this](TObject*) { Changed([this] { Quadrate()->Faerben(); }); };

    CBQuadZFFarben = new TDataComboBox(TSQuadZufaellig);
    CBQuadZFFarben->setObjectName(QStringLiteral("CBQuadZFFarben"));
    CBQuadZFFarben->setGeometry(8, 8, 290, 24);
    FillColorRangeList(*CBQuadZFFarben);
    CBQuadZFFarben->OnChange = [this](TObject*) {
        if (CBQuadZFFarben->ItemIndex() >= 0)
            Changed([this] { Quadrate()->SetFarbenZufall(TRandomColorRange(CBQuadZFFarben->Value())); });
    };
    CBQuadZFGraustufen = AddFlagBox(TSQuadZufaellig, QStringLiteral("CBQuadZFGraustufen"),
                                    QStringLiteral("Graustufen erlauben"), QRect(8, 40, 200, 20),
                                    [this](bool Value) { Quadrate()->SetFarbenGrau(Value); });
    CBQuadZFGraustufen->setToolTip(QStringLiteral("Es sind auch Graustufen erlaubt."));
    BtnQuadZFFaerben = AddButton(TSQuadZufaellig, QStringLiteral("Farben ändern"), QRect(8, 70, 130, 26));
    BtnQuadZFFaerben->setObjectName(QStringLiteral("BtnQuadZFFaerben"));
    BtnQuadZFFaerben->OnClick = [this](TObject*) { Changed([this] { Quadrate()->Faerben(); }); };

    CBQuadFarbVerlauf = new TColorBlend(TSQuadVerlauf);
    CBQuadFarbVerlauf->setObjectName(QStringLiteral("CBQuadFarbVerlauf"));
    CBQuadFarbVerlauf->setGeometry(8, 8, 290, 120);
    CBQuadFarbVerlauf->SetBtnWidths(85);
    // Both colour boxes of the blend open a colour dialog.
    CBQuadFarbVerlauf->OnColorBox1Click = ColorDialogClick();
    CBQuadFarbVerlauf->OnColorBox2Click = ColorDialogClick();
    // Every change of the blend goes through BlendChanged, which stores both colours and the blend
    // fill.
    CBQuadFarbVerlauf->OnChange = [this](TObject*) { BlendChanged(); };
    CBQuadJeQuadrat = AddFlagBox(TSQuadVerlauf, QStringLiteral("CBQuadJeQuadrat"), QStringLiteral("je Quadrat"),
                                 QRect(8, 136, 200, 20), [this](bool Value) {
                                     // Checked selects pqfVerlaufQ and unchecked selects
                                     // pqfVerlaufF, as PCQuadFarbenChange does for this sheet.
                                     Quadrate()->SetFarben(Value ? pqfVerlaufQ : pqfVerlaufF);
                                 });
    // Changing the sheet changes the pattern's colour mode.
    PCQuadFarben->OnChange = [this](TObject*) { PCQuadFarbenChange(); };
}

// Is null when the dialog holds no squares pattern, and Bound then reports false.
TPatternQuadrate* TPageQuadrate::Quadrate() const { return Dialog().FPatternQuadrate.get(); }

bool TPageQuadrate::Bound() const { return Quadrate() != nullptr; }

void TPageQuadrate::EnableAbstaende()
{
    // The margin label and input are enabled for left or right (top or bottom) alignment and
    // disabled for centred alignment, one axis at a time.
    const bool h = CBQuadHAusrichtung->ItemIndex() != raCenter;
    LbQuadHAbstand->setEnabled(h);
    FIQuadHAbstand->setEnabled(h);
    const bool v = CBQuadVAusrichtung->ItemIndex() != raCenter;
    LbQuadVAbstand->setEnabled(v);
    FIQuadVAbstand->setEnabled(v);
}

// Maps the active sheet to a colour mode. The single-colour and blend sheets both write Farbe1, so
// entering either sheet first copies its own first colour in. That way the mode never uses the
// other sheet's colour.
void TPageQuadrate::PCQuadFarbenChange()
{
    Changed([this] {
        TPatternQuadrate& quadrate = *Quadrate();
        const TMyTabSheet* page = PCQuadFarben->ActivePage();
        if (page == TSQuadEinfarbig) {
            quadrate.SetFarbe1(CBQuadFarbe->GPColor());
            quadrate.SetFarben(pqfEinfarbig);
        } else if (page == TSQuadMehrfarbig) {
            quadrate.SetFarben(pqfAuswahl);
        } else if (page == TSQuadZufaellig) {
            quadrate.SetFarben(pqfZufaellig);
        } else if (page == TSQuadVerlauf) {
            // MakeARGB places the alpha in the top byte, so alpha 128 with pure red gives
            // 0x80FF0000.
            quadrate.SetFarbe1(MakeARGB(CBQuadFarbVerlauf->Alpha1(), CBQuadFarbVerlauf->Color1()));
            quadrate.SetFarben(CBQuadJeQuadrat->Checked() ? pqfVerlaufQ : pqfVerlaufF);
        }
    });
}

void TPageQuadrate::BlendChanged()
{
    // Stores nothing while the dialog's FUpdating flag is set, so loading the blend controls does
    // not write back into the pattern.
    if (Dialog().FUpdating)
        return;
    Changed([this] {
        TPatternQuadrate& quadrate = *Quadrate();
        // Stores both colours and the blend fill but leaves the colour mode as it is.
        quadrate.SetFarbe1(MakeARGB(CBQuadFarbVerlauf->Alpha1(), CBQuadFarbVerlauf->Color1()));
        quadrate.SetFarbe2(MakeARGB(CBQuadFarbVerlauf->Alpha2(), CBQuadFarbVerlauf->Color2()));
        quadrate.SetFarbVerlauf(CBQuadFarbVerlauf->BlendFill());
    });
}

// The page must be bound, because the pattern is dereferenced without a check.
void TPageQuadrate::LoadControls()
{
    const TPatternQuadrate& quadrate = *Quadrate();
    FIQuadGroesse->SetValue(ShownValue(TValueUnit::MM, quadrate.Groesse()));
    FIQuadZwischen->SetValue(ShownValue(TValueUnit::MM, quadrate.Zwischenraum()));
    IIQuadSpalten->SetValue(quadrate.Spalten());
    IIQuadReihen->SetValue(quadrate.Reihen());
    FIQuadHAbstand->SetValue(ShownValue(TValueUnit::MM, quadrate.HAbstand()));
    FIQuadVAbstand->SetValue(ShownValue(TValueUnit::MM, quadrate.VAbstand()));
    IIQuadDrehung->SetValue(int32_t(Round(quadrate.Drehung())));
    // The alignment values serve directly as item indices, in line with the order AddAlignCombo
    // created.
    CBQuadHAusrichtung->SetItemIndex(quadrate.HAlign());
    CBQuadVAusrichtung->SetItemIndex(quadrate.VAlign());
    CBQuadDrehZufall->SetChecked(quadrate.DrehZufall());
    CBQuadDrehVerlauf->SetData(quadrate.DrehVerlauf());
    CBQuadDrehInverse->SetChecked(quadrate.DrehInverse());
    // Both blend modes select the blend sheet; the "je Quadrat" box records which of the two it
    // is.
    switch (quadrate.Farben()) {
        case pqfEinfarbig: PCQuadFarben->SetActivePage(TSQuadEinfarbig); break;
        case pqfAuswahl: PCQuadFarben->SetActivePage(TSQuadMehrfarbig); break;
        case pqfZufaellig: PCQuadFarben->SetActivePage(TSQuadZufaellig); break;
        case pqfVerlaufQ:
        case pqfVerlaufF:
            PCQuadFarben->SetActivePage(TSQuadVerlauf);
            CBQuadJeQuadrat->SetChecked(quadrate.Farben() == pqfVerlaufQ);
            break;
    }
    // Farbe1 fills both the single-colour box and the blend's first colour, since the pattern
    // keeps one shared first colour.
    CBQuadFarbe->SetGPColor(quadrate.Farbe1());
    QuadFarben->Load();
    CBQuadZFFarben->SetData(quadrate.FarbenZufall());
    CBQuadZFGraustufen->SetChecked(quadrate.FarbenGrau());
    CBQuadFarbVerlauf->SetColor1(ARGBToColor(quadrate.Farbe1()));
    // The alpha is the top byte of the ARGB value, so 0x80FF0000 shifted right by 24 gives 128.
    CBQuadFarbVerlauf->SetAlpha1(uint8_t(quadrate.Farbe1() >> 24));
    CBQuadFarbVerlauf->SetColor2(ARGBToColor(quadrate.Farbe2()));
    CBQuadFarbVerlauf->SetAlpha2(uint8_t(quadrate.Farbe2() >> 24));
    CBQuadFarbVerlauf->SetBlendFill(quadrate.FarbVerlauf());
    // Matches the button to the loaded random flag, as that flag's store does.
    BtnQuadDrehen->setEnabled(quadrate.DrehZufall());
    // Runs after both alignments are loaded, so the margin inputs match them.
    EnableAbstaende();
}
