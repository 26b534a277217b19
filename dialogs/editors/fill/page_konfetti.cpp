/*
 * Builds the confetti and squares pages of the fill editor and edits the dialog's confetti
 * pattern. Each confetti control stores its value into the pattern and then runs one rebuilding
 * step. Amount, distribution and inversion go through place, which ends with Verteilen. Colour
 * settings go through recolour or the colour-list access, which end with Faerben. Size limits end
 * with NeueGroessen. The colour-mode radio buttons decide which of the three colour panels is
 * enabled, and LoadControls copies the pattern back into every control.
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
#include "decoration/pattern_konfetti.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_color_list.h"
#include "dialogs/editors/fill/random_lists.h"

// Each page goes into the dialog's sheet for its pattern type and is registered as that type's
// loader.
void CreateColorPages(TDlgFuellung& Dialog)
{
    auto* konfetti = new TPageKonfetti(Dialog, Dialog.PatternPage(ptKonfetti));
    Dialog.SetPatternLoader(ptKonfetti, [konfetti](TDlgFuellung&) { konfetti->Load(); });
    auto* quadrate = new TPageQuadrate(Dialog, Dialog.PatternPage(ptQuadrate));
    Dialog.SetPatternLoader(ptQuadrate, [quadrate](TDlgFuellung&) { quadrate->Load(); });
}

TPageKonfetti::TPageKonfetti(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    // Wraps a store so that Store runs first and Verteilen then redistributes the confetti using
    // the new setting.
    const auto place = [this](const std::function<void()>& Store) {
        Store();
        Konfetti()->Verteilen();
    };
    AddLabel(this, QStringLiteral("Menge:"), 8, 12);
    // The amount is limited to 10 through 1,000,000, changing in steps of 100.
    IIKonfMenge = AddCountInput(this, QStringLiteral("IIKonfMenge"), QRect(90, 8, 90, 22), 10, 1000000,
                                [this, place](int32_t Value) {
                                    place([this, Value] { Konfetti()->SetBlaettchenMenge(Value); });
                                });
    IIKonfMenge->SetIncrement(100);
    IIKonfMenge->SetValue(1000000);
    AddLabel(this, QStringLiteral("Verteilung:"), 8, 44);
    CBKonfVerteilung = new TDataComboBox(this);
    CBKonfVerteilung->setObjectName(QStringLiteral("CBKonfVerteilung"));
    CBKonfVerteilung->setGeometry(90, 38, 90, 28);
    FillDistributionList(*CBKonfVerteilung, 24);
    CBKonfVerteilung->OnChange = [this, place](TObject*) {
        // An index below 0 means no entry is chosen, and then nothing is stored. Otherwise the
        // item's data value is cast to the blend fill type.
        if (CBKonfVerteilung->ItemIndex() >= 0)
            Changed([&] {
                place([this] { Konfetti()->SetVerteilMuster(TBlendFillType(CBKonfVerteilung->Value())); });
            });
    };
    CBKonfInvertieren = AddFlagBox(this, QStringLiteral("CBKonfInvertieren"), QStringLiteral("Invertieren"),
                                   QRect(190, 42, 100, 20), [this, place](bool Value) {
                                       place([this, Value] { Konfetti()->SetVerteilInverse(Value); });
                                   });
    BtnKonfVerteilen = AddButton(this, QStringLiteral("Neu verteilen"), QRect(8, 74, 130, 26));
    BtnKonfVerteilen->setObjectName(QStringLiteral("BtnKonfVerteilen"));
    // Redistributes with the current settings, changing none of them.
    BtnKonfVerteilen->OnClick = [this](TObject*) { Changed([this] { Konfetti()->Verteilen(); }); };
    // This flag only stores its value and triggers neither Verteilen nor Faerben.
    CBKonfVollstaendig = AddFlagBox(this, QStringLiteral("CBKonfVollstaendig"),
                                    QStringLiteral("Vollständige Konfetti"), QRect(8, 108, 200, 20),
                                    [this](bool Value) { Konfetti()->SetVollstaendig(Value); });

    auto* sizes = new TLumGroupBox(this);
    sizes->setGeometry(4, 136, 290, 100);
    sizes->SetCaption(QStringLiteral("Größen:"));
    AddLabel(sizes, QStringLiteral("Mind.:"), 8, 28);
    FIKonfMinGroesse = AddValueInput(sizes, QStringLiteral("FIKonfMinGroesse"), QRect(60, 24, 70, 22), 0.5, 10,
                                     TValueUnit::MM, [this](float Value) {
                                         Konfetti()->SetMinGroesse(Value);
                                         // Keeps the two limits ordered. Raising the minimum to 3
                                         // makes 3 the maximum input's lower bound, so the maximum
                                         // cannot fall below the minimum. New sizes are then drawn
                                         // and the button state is updated.
                                         FIKonfMaxGroesse->SetMin(FIKonfMinGroesse->Value());
                                         Konfetti()->NeueGroessen();
                                         EnableGroessen();
                                     });
    FIKonfMinGroesse->SetPrecision(2);
    AddLabel(sizes, QStringLiteral("mm"), 134, 28);
    AddLabel(sizes, QStringLiteral("Max.:"), 8, 58);
    FIKonfMaxGroesse = AddValueInput(sizes, QStringLiteral("FIKonfMaxGroesse"), QRect(60, 54, 70, 22), 0.5, 10,
                                     TValueUnit::MM, [this](float Value) {
                                         Konfetti()->SetMaxGroesse(Value);
                                         // Mirrors the minimum's handler: lowering the maximum to
                                         // 2 caps the minimum input at 2.
                                         FIKonfMinGroesse->SetMax(FIKonfMaxGroesse->Value());
                                         Konfetti()->NeueGroessen();
                                         EnableGroessen();
                                     });
    FIKonfMaxGroesse->SetPrecision(2);
    AddLabel(sizes, QStringLiteral("mm"), 134, 58);
    BtnKonfGroessen = AddButton(sizes, QStringLiteral("Größen ändern"), QRect(164, 38, 118, 26));
    BtnKonfGroessen->setObjectName(QStringLiteral("BtnKonfGroessen"));
    BtnKonfGroessen->OnClick = [this](TObject*) { Changed([this] { Konfetti()->NeueGroessen(); }); };

    auto* colors = new TLumGroupBox(this);
    colors->setGeometry(300, 4, 530, 282);
    colors->SetCaption(QStringLiteral("Farben:"));
    // Wraps a colour store so the confetti are recoloured right after, without being
    // redistributed.
    const auto recolour = [this](const std::function<void()>& Store) {
        Store();
        Konfetti()->Faerben();
    };
    // Each radio button acts only when it becomes checked. It then stores its colour mode,
    // recolours, and enables the matching panel.
    const auto radio = [this, colors, recolour](const char* Name, const QString& Caption, int Y,
                                                TPatternKonfettiFarben Farben) {
        TMyRadioButton* button = AddRadio(colors, Caption, QRect(8, Y, 110, 20));
        button->setObjectName(QLatin1String(Name));
        button->OnClick = [this, button, recolour, Farben](TObject*) {
            if (!button->Checked())
                return;
            Changed([&] {
                recolour([this, Farben] { Konfetti()->SetFarben(Farben); });
                EnablePanels();
            });
        };
        return button;
    };
    // The radio buttons map to pkfEinfarbig, pkfAuswahl and pkfZufaellig, in that order.
    RBKonfEinfarbig = radio("RBKonfEinfarbig", QStringLiteral("Einfarbig:"), 26, pkfEinfarbig);
    RBKonfMehrfarbig = radio("RBKonfMehrfarbig", QStringLiteral("Mehrfarbig:"), 62, pkfAuswahl);
    RBKonfZufaellig = radio("RBKonfZufaellig", QStringLiteral("Zufällig:"), 160, pkfZufaellig);

    PnKonfEinfarbig = AddPanel(colors, QRect(120, 20, 200, 32));
    PnKonfEinfarbig->setObjectName(QStringLiteral("PnKonfEinfarbig"));
    CBEinfarbig = AddPatternColorBox(PnKonfEinfarbig, QStringLiteral("CBEinfarbig"), QRect(4, 4, 120, 24),
                                     [this, recolour](ARGB Value) {
                                         recolour([this, Value] { Konfetti()->SetFarbeFest(Value); });
                                     });
    PnKonfMehrfarbig = AddPanel(colors, QRect(120, 56, 404, 92));
    PnKonfMehrfarbig->setObjectName(QStringLiteral("PnKonfMehrfarbig"));
    // Every edit of the colour list through this access, whether set, add, insert, delete or move,
    // is followed at once by Faerben.
    TColorListAccess access;
    access.Colors = [this]() -> const TGPColors& { return Konfetti()->FarbenListe(); };
    access.SetColors = [this](const TGPColors& Value) {
        Konfetti()->SetFarbenListe(Value);
        Konfetti()->Faerben();
    };
    access.Add = [this](ARGB Color) {
        Konfetti()->FarbeAdd(Color);
        Konfetti()->Faerben();
    };
    access.Insert = [this](ARGB Color, int Index) {
        Konfetti()->FarbeInsert(Color, Index);
        Konfetti()->Faerben();
    };
    access.Delete = [this](int Index) {
        Konfetti()->FarbeDelete(Index);
        Konfetti()->Faerben();
    };
    access.Move = [this](int FromIndex, int ToIndex) {
        Konfetti()->FarbeMove(FromIndex, ToIndex);
        Konfetti()->Faerben();
    };
    // Range hands the list frame the range currently chosen in the random-colour drop-down.
    access.Range = [this] { return TRandomColorRange(CBKonfZufaellig->Value()); };
    // InUse reports whether the multi-colour panel is enabled, which EnablePanels allows only in
    // mode pkfAuswahl.
    access.InUse = [this] { return PnKonfMehrfarbig->Enabled(); };
    KonfFarben = new TFraColorList(*this, PnKonfMehrfarbig,
                                   TColorListNames{QStringLiteral("CBKonfMFFarbe"), QStringLiteral("DGKonfFarben"),
                                                   QStringLiteral("BtnMULColorInsert"),
                                                   QStringLiteral("BtnMULColorAppend"),
                                                   QStringLiteral("BtnKonfFarbeDelete")},
                                   std::move(access));
    KonfFarben->move(4, 4);
    KonfFarben->resize(396, 84);
    PnKonfZufaellig = AddPanel(colors, QRect(120, 154, 404, 64));
    PnKonfZufaellig->setObjectName(QStringLiteral("PnKonfZufaellig"));
    CBKonfZufaellig = new TDataComboBox(PnKonfZufaellig);
    CBKonfZufaellig->setObjectName(QStringLiteral("CBKonfZufaellig"));
    CBKonfZufaellig->setGeometry(4, 4, 300, 24);
    FillColorRangeList(*CBKonfZufaellig);
    // The same rule as the distribution list applies: with no entry chosen, nothing is stored.
    CBKonfZufaellig->OnChange = [this, recolour](TObject*) {
        if (CBKonfZufaellig->ItemIndex() >= 0)
            Changed([&] {
                recolour([this] { Konfetti()->SetFarbenZufall(TRandomColorRange(CBKonfZufaellig->Value())); });
            });
    };
    CBKonfGraustufen = AddFlagBox(PnKonfZufaellig, QStringLiteral("CBKonfGraustufen"), QStringLiteral("Graustufen"),
                                  QRect(4, 36, 200, 20), [this, recolour](bool Value) {
                                      recolour([this, Value] { Konfetti()->SetFarbenGrau(Value); });
                                  });
    CBKonfGraustufen->setToolTip(QStringLiteral("Es sind auch Graustufen erlaubt."));
    BtnKonfFarben = AddButton(colors, QStringLiteral("Farben ändern"), QRect(8, 240, 130, 26));
    BtnKonfFarben->setObjectName(QStringLiteral("BtnKonfFarben"));
    // Recolours with the current settings, changing none of them.
    BtnKonfFarben->OnClick = [this](TObject*) { Changed([this] { Konfetti()->Faerben(); }); };
}

// Is null when the dialog holds no confetti pattern, and Bound then reports false.
TPatternKonfetti* TPageKonfetti::Konfetti() const { return Dialog().FPatternKonfetti.get(); }

bool TPageKonfetti::Bound() const { return Konfetti() != nullptr; }

// Reads the mode from the pattern and enables exactly one of the three panels. "Farben ändern" is
// disabled only in single-colour mode. The list frame then re-evaluates its delete button, since
// InUse may have just changed.
void TPageKonfetti::EnablePanels()
{
    const TPatternKonfettiFarben farben = Konfetti()->Farben();
    PnKonfEinfarbig->SetEnabled(farben == pkfEinfarbig);
    PnKonfMehrfarbig->SetEnabled(farben == pkfAuswahl);
    PnKonfZufaellig->SetEnabled(farben == pkfZufaellig);
    BtnKonfFarben->setEnabled(farben != pkfEinfarbig);
    KonfFarben->EnableDelete();
}

// The button is enabled only when the limits differ, so a minimum and maximum of both 1.00 mm
// disable it.
void TPageKonfetti::EnableGroessen()
{
    BtnKonfGroessen->setEnabled(FIKonfMinGroesse->Value() != FIKonfMaxGroesse->Value());
}

// The page must be bound, because the pattern is dereferenced without a check.
void TPageKonfetti::LoadControls()
{
    const TPatternKonfetti& konfetti = *Konfetti();
    IIKonfMenge->SetValue(konfetti.BlaettchenMenge());
    CBKonfVerteilung->SetData(konfetti.VerteilMuster());
    CBKonfInvertieren->SetChecked(konfetti.VerteilInverse());
    const double minimum = ShownValue(TValueUnit::MM, konfetti.MinGroesse());
    const double maximum = ShownValue(TValueUnit::MM, konfetti.MaxGroesse());
    // The bounds follow each other: open them before the values go in.
    FIKonfMinGroesse->SetMax(10);
    FIKonfMaxGroesse->SetMin(0.5);
    // Suppose the previous load left the minimum input capped at 2 and this pattern's minimum is
    // 3. Widening the caps to 0.5 through 10 first lets 3 go in; the tight caps follow from the
    // new pair.
    FIKonfMinGroesse->SetValue(minimum);
    FIKonfMaxGroesse->SetValue(maximum);
    FIKonfMinGroesse->SetMax(maximum);
    FIKonfMaxGroesse->SetMin(minimum);
    EnableGroessen();
    (konfetti.Farben() == pkfEinfarbig    ? RBKonfEinfarbig
     : konfetti.Farben() == pkfAuswahl ? RBKonfMehrfarbig
                                       : RBKonfZufaellig)
        ->setChecked(true);
    // EnablePanels reads the mode from the pattern, so the panels agree with the radio button
    // checked above.
    EnablePanels();
    CBEinfarbig->SetGPColor(konfetti.FarbeFest());
    CBKonfZufaellig->SetData(konfetti.FarbenZufall());
    CBKonfGraustufen->SetChecked(konfetti.FarbenGrau());
    // The list frame reloads its grid through access.Colors, which reads the pattern's colour
    // list.
    KonfFarben->Load();
    CBKonfVollstaendig->SetChecked(konfetti.Vollstaendig());
}
