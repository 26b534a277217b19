/*
 * Builds the Christmas star page of the fill editor and keeps it in step with the dialog's star
 * pattern. Each of the three star kinds gets its own sheet on the dialog's star page control. A
 * sheet has maximum inputs for points, size, rotation and sharpness, a panel with the matching
 * minimum inputs, and a fill box and a line box. A second page control on this page switches the
 * pattern between the fixed repeat and random placement, whose settings sit on its second sheet.
 * Each handler reaches the pattern through Stars() and writes into it, mostly followed by
 * Verteilen to place the stars anew. LoadControls reads the whole pattern back into the controls.
 */
#include "dialogs/editors/fill/shape_pages.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "controls/data_combo_box.h"
#include "controls/expand_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/pattern_fill.h"
#include "decoration/pattern_xmas.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_verteilung.h"
#include "dialogs/editors/fill/random_lists.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>

namespace {

// Returns the new sheet so the caller can keep it; SetPageControl is what puts it among Control's
// pages.
TMyTabSheet* AddSheet(TMyPageControl* Control, const QString& Name, const QString& Caption)
{
    auto* sheet = new TMyTabSheet(Control);
    sheet->setObjectName(Name);
    sheet->SetCaption(Caption);
    sheet->SetPageControl(Control);
    return sheet;
}

}  // namespace

TPageWeihnachten::TPageWeihnachten(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    // The star kinds' page control of the dialog takes the left, the
    // distribution the right of the page.
    Dialog.PCWeihnachten->setObjectName(QStringLiteral("PCWeihnachtssterne"));
    Dialog.PCWeihnachten->setGeometry(4, 4, 520, 292);
    // The page itself starts at x 528, just right of the star page control, which ends at 4 + 520
    // = 524.
    setGeometry(528, 0, 310, 300);
    // The prefixes go into the object names of each kind's controls, e.g. "IIAbgrSpitzenMax".
    // Their index is the TPatternWeihSternTyp that XmasStarPage(typ) and TypeInfo use, so the
    // order must stay the same in all three.
    const char* prefixes[] = {"Weih", "Abgr", "Konk"};
    for (int typ = 0; typ < 3; ++typ)
        BuildKindPage(typ, Dialog.XmasStarPage(typ), QLatin1String(prefixes[typ]));
    // Set only after all three kind pages exist.
    Dialog.PCWeihnachten->OnChange = [this](TObject*) { PCWeihnachtssterneChange(); };

    PCWeihVerteilung = new TMyPageControl(this);
    PCWeihVerteilung->setObjectName(QStringLiteral("PCWeihVerteilung"));
    PCWeihVerteilung->setGeometry(0, 4, 306, 292);
    TSWeihFesteVerteilung = AddSheet(PCWeihVerteilung, QStringLiteral("TSWeihFesteVerteilung"),
                                     QStringLiteral("Feste Verteilung"));
    TSWeihZufVerteilung = AddSheet(PCWeihVerteilung, QStringLiteral("TSWeihZufVerteilung"),
                                   QStringLiteral("Zufällige Verteilung"));
    // The frame gets Stars as a getter, so it reaches whatever pattern is bound when it acts, not
    // the one bound now.
    Verteilung = new TFraVerteilung(*this, TSWeihFesteVerteilung, QStringLiteral("Weih"), [this] { return Stars(); });
    Verteilung->move(4, 4);

    // Passes Changed a step that first runs Store and then calls Verteilen, so every random
    // setting is followed by a fresh placement.
    const auto redistribute = [this](const std::function<void()>& Store) {
        Changed([this, Store] {
            Store();
            Stars()->Verteilen();
        });
    };
    AddLabel(TSWeihZufVerteilung, QStringLiteral("Anzahl Sterne:"), 8, 12);
    IIWeihAnzahl = new TIntInput(TSWeihZufVerteilung);
    IIWeihAnzahl->setObjectName(QStringLiteral("IIWeihAnzahl"));
    IIWeihAnzahl->setGeometry(120, 8, 70, 22);
    // Star count from 10 to 200 in steps of 10, starting at 200; entries outside go to the range
    // error handler.
    IIWeihAnzahl->SetMin(10);
    IIWeihAnzahl->SetMax(200);
    IIWeihAnzahl->SetIncrement(10);
    IIWeihAnzahl->SetValue(200);
    IIWeihAnzahl->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    IIWeihAnzahl->OnChangeValue = [this, redistribute](TObject*) {
        redistribute([this] { Stars()->SetAnzahlSterne(IIWeihAnzahl->Value()); });
    };
    AddLabel(TSWeihZufVerteilung, QStringLiteral("Verteilung:"), 8, 42);
    CBWeihVerteilung = new TDataComboBox(TSWeihZufVerteilung);
    CBWeihVerteilung->setObjectName(QStringLiteral("CBWeihVerteilung"));
    CBWeihVerteilung->setGeometry(120, 38, 90, 24);
    FillDistributionList(*CBWeihVerteilung, 20);
    CBWeihVerteilung->OnChange = [this, redistribute](TObject*) {
        // An ItemIndex below 0 means no item is chosen, so nothing is stored.
        if (CBWeihVerteilung->ItemIndex() >= 0)
            redistribute([this] { Stars()->SetVerteilMuster(TBlendFillType(CBWeihVerteilung->Value())); });
    };
    // Unlike the inputs above, this flag's callback stores and calls Verteilen itself, without
    // going through redistribute.
    CBWeihInvertieren = AddFlagBox(TSWeihZufVerteilung, QStringLiteral("CBWeihInvertieren"),
                                   QStringLiteral("Invertieren"), QRect(216, 40, 84, 20), [this](bool Value) {
                                       Stars()->SetVerteilInverse(Value);
                                       Stars()->Verteilen();
                                   });
    auto* kinds = new TLumGroupBox(TSWeihZufVerteilung);
    kinds->setGeometry(4, 72, 294, 110);
    kinds->SetCaption(QStringLiteral("Sternarten:"));
    // Puts one kind checkbox in the group at x 8, with rows 26 pixels apart (24, 50, 76); all
    // three share KindBoxClick.
    const auto kindBox = [this, kinds](const char* Name, const QString& Caption, int Y) {
        TMyCheckBox* box = AddCheckBox(kinds, Caption, QRect(8, Y, 200, 20));
        box->setObjectName(QLatin1String(Name));
        box->OnClick = [this](TObject*) { KindBoxClick(); };
        return box;
    };
    CBWeihnachts = kindBox("CBWeihnachts", QStringLiteral("Weihnachts."), 24);
    CBAbgerundet = kindBox("CBAbgerundet", QStringLiteral("abgerundete"), 50);
    CBKonkav = kindBox("CBKonkav", QStringLiteral("konkave"), 76);
    CBWeihVollstaendig = AddFlagBox(TSWeihZufVerteilung, QStringLiteral("CBWeihVollstaendig"),
                                    QStringLiteral("Vollständige Sterne"), QRect(8, 190, 200, 20), [this](bool Value) {
                                        Stars()->SetVollstaendig(Value);
                                        Stars()->Verteilen();
                                    });
    PCWeihVerteilung->OnChange = [this](TObject*) { PCWeihVerteilungChange(); };
}

// Null while the dialog holds no star pattern, which is what Bound tests.
TPatternXmasStar* TPageWeihnachten::Stars() const { return Dialog().FPatternXmasStar.get(); }

bool TPageWeihnachten::Bound() const { return Stars() != nullptr; }

void TPageWeihnachten::BuildKindPage(int Typ, QWidget* Sheet, const QString& Prefix)
{
    TXmasKindControls& kind = Kinds[size_t(Typ)];
    // Looks up the kind's type info on each call, so the handlers reach the info of the pattern
    // bound at that moment.
    const auto settings = [this, Typ]() -> TPatternXmasStarTypeInfo& {
        return Stars()->TypeInfo(TPatternWeihSternTyp(Typ));
    };
    // The panel holding the minimum inputs, right of the maximum column at x 100; EnableMinima
    // switches it as a whole.
    kind.PnMax = AddPanel(Sheet, QRect(184, 24, 90, 126));
    kind.PnMax->setObjectName(QStringLiteral("Pn%1Max").arg(Prefix));
    AddLabel(Sheet, QStringLiteral("=max / min:"), 100, 6);
    // A maximum change redistributes only under random placement; a minimum change always does
    // (see KindChanged).
    const auto maxChanged = [this](const std::function<void()>& Store) { KindChanged(Store, false); };
    const auto minChanged = [this](const std::function<void()>& Store) { KindChanged(Store, true); };
    // Puts the caption label 4 pixels below Y and returns the rectangle for the maximum input at x
    // 100.
    const auto row = [&](const QString& Caption, int Y) {
        AddLabel(Sheet, Caption, 8, Y + 4);
        return QRect(100, Y, 70, 22);
    };
    const auto intPair = [&](const QString& What, const QString& Caption, int Y, int32_t Min, int32_t Max,
                             std::function<void(int32_t)> SetMax, std::function<void(int32_t)> SetMin,
                             TIntInput*& MaxInput, TIntInput*& MinInput) {
        const QRect at = row(Caption, Y);
        // The [&] capture of Value holds because KindChanged runs Store before it returns.
        MaxInput = AddCountInput(Sheet, QStringLiteral("II%1%2Max").arg(Prefix, What), at, Min, Max,
                                 [maxChanged, SetMax](int32_t Value) { maxChanged([&] { SetMax(Value); }); });
        // The panel's top is at 24, so Y - 24 puts the minimum input on the maximum's row: for
        // Spitzen, Y 28 gives 4 in the panel, 28 on the sheet.
        MinInput = AddCountInput(kind.PnMax, QStringLiteral("II%1%2Min").arg(Prefix, What),
                                 QRect(8, Y - 24, 70, 22), Min, Max,
                                 [minChanged, SetMin](int32_t Value) { minChanged([&] { SetMin(Value); }); });
    };
    const auto floatPair = [&](const QString& What, const QString& Caption, int Y, double Min, double Max,
                               TValueUnit Unit, std::function<void(float)> SetMax, std::function<void(float)> SetMin,
                               TFloatInput*& MaxInput, TFloatInput*& MinInput) {
        const QRect at = row(Caption, Y);
        MaxInput = AddValueInput(Sheet, QStringLiteral("FI%1%2Max").arg(Prefix, What), at, Min, Max, Unit,
                                 [maxChanged, SetMax](float Value) { maxChanged([&] { SetMax(Value); }); });
        MinInput = AddValueInput(kind.PnMax, QStringLiteral("FI%1%2Min").arg(Prefix, What), QRect(8, Y - 24, 70, 22),
                                 Min, Max, Unit,
                                 [minChanged, SetMin](float Value) { minChanged([&] { SetMin(Value); }); });
    };
    // Points from 3 to 40.
    intPair(
        QStringLiteral("Spitzen"), QStringLiteral("Spitzen:"), 28, 3, 40,
        [settings](int32_t Value) { settings().SetSpitzenMax(Value); },
        [settings](int32_t Value) { settings().SetSpitzenMin(Value); }, kind.SpitzenMax, kind.SpitzenMin);
    // Size from 0 to 500, in millimetres.
    floatPair(
        QStringLiteral("Groesse"), QStringLiteral("Größe:"), 58, 0, 500, TValueUnit::MM,
        [settings](float Value) { settings().SetSizeMax(Value); },
        [settings](float Value) { settings().SetSizeMin(Value); }, kind.GroesseMax, kind.GroesseMin);
    kind.GroesseMin->SetAutoRange(true);
    // Rotation from -180 to 180.
    floatPair(
        QStringLiteral("Drehung"), QStringLiteral("Drehung:"), 88, -180, 180, TValueUnit::Plain,
        [settings](float Value) { settings().SetAngleMax(Value); },
        [settings](float Value) { settings().SetAngleMin(Value); }, kind.DrehungMax, kind.DrehungMin);
    // Sharpness is entered as a whole number from 0 to 99 and stored as float.
    intPair(
        QStringLiteral("Schaerfe"), QStringLiteral("Schärfe:"), 118, 0, 99,
        [settings](int32_t Value) { settings().SetSharpMax(float(Value)); },
        [settings](int32_t Value) { settings().SetSharpMin(float(Value)); }, kind.SchaerfeMax, kind.SchaerfeMin);

    // Only the rounded kind gets the rounding input; for the other kinds IIAbgrAbrundung is not
    // set here.
    if (Typ == pwtAbgerundet) {
        AddLabel(Sheet, QStringLiteral("Abrundung:"), 8, 166);
        IIAbgrAbrundung = new TIntInput(Sheet);
        IIAbgrAbrundung->setObjectName(QStringLiteral("IIAbgrAbrundung"));
        IIAbgrAbrundung->setGeometry(100, 162, 70, 22);
        IIAbgrAbrundung->SetMin(0);
        IIAbgrAbrundung->SetMax(99);
        IIAbgrAbrundung->OnRangeError = RangeErrorHandler(MsgRangeError.get());
        // The rounding of random stars is given them when they are placed.
        IIAbgrAbrundung->OnChangeValue = [this](TObject*) {
            // The Loading guard keeps LoadControls' SetValue from writing the value back.
            if (Loading() || !Bound())
                return;
            // The input is in percent: 25 is stored as 0.25. Verteilen is not called; under the
            // fixed repeat the page is only refreshed.
            Stars()->Abgr().SetAbrundung(float(IIAbgrAbrundung->Value()) / 100);
            if (Stars()->DoRepeat())
                TFillEditorPage::Refresh();
        };
    }

    auto* colors = new TLumGroupBox(Sheet);
    colors->setGeometry(284, 4, 226, 100);
    colors->SetCaption(QStringLiteral("Farben:"));
    AddLabel(colors, QStringLiteral("Füllung:"), 8, 30);
    AddLabel(colors, QStringLiteral("Umrahmung:"), 8, 60);
    // The getter gives null while no pattern is bound. CentreBlendSpec wires the box's centre and
    // reverse options to this kind's type info.
    kind.EBFill = AddFillBox(colors, QStringLiteral("EB%1Fill").arg(Prefix), QRect(90, 26, 128, 25),
                             [this, settings]() -> TPatternFill* { return Bound() ? &settings().Fill() : nullptr; },
                             CentreBlendSpec([settings]() -> TPatternFill& { return settings().Fill(); },
                                             [settings] { return settings().BlendCenter(); },
                                             [settings](bool Value) { settings().SetBlendCenter(Value); },
                                             [settings] { return settings().BlendReverse(); },
                                             [settings](bool Value) { settings().SetBlendReverse(Value); }));
    kind.LSBLine = AddLineBox(colors, QStringLiteral("LSB%1Line").arg(Prefix), QRect(90, 56, 128, 25),
                              [this, settings]() -> TLineStyle* { return Bound() ? &settings().Line() : nullptr; });
}

// For example, under the fixed repeat (DoRepeat true) a maximum change is stored without a new
// placement, while a minimum change is placed anew.
void TPageWeihnachten::KindChanged(const std::function<void()>& Store, bool Always)
{
    Store();
    if (Always || !Stars()->DoRepeat())
        Stars()->Verteilen();
}

void TPageWeihnachten::EnableMinima()
{
    // All three panels follow DoRepeat: enabled only for random placement.
    for (const TXmasKindControls& kind : Kinds)
        kind.PnMax->setEnabled(!Stars()->DoRepeat());
}

void TPageWeihnachten::PCWeihVerteilungChange()
{
    Changed([this] {
        // DoRepeat is true exactly when the fixed sheet is the active one.
        Stars()->SetDoRepeat(PCWeihVerteilung->ActivePage() == TSWeihFesteVerteilung);
        EnableMinima();
    });
}

void TPageWeihnachten::PCWeihnachtssterneChange()
{
    if (Loading() || !Bound())
        return;
    // Compares the active sheet with each kind's sheet and stores the kind it matches.
    for (int typ = 0; typ < 3; ++typ)
        if (Dialog().PCWeihnachten->ActivePage() == Dialog().XmasStarPage(typ))
            Stars()->SetSternTyp(TPatternWeihSternTyp(typ));
    if (Stars()->DoRepeat())
        TFillEditorPage::Refresh();
}

void TPageWeihnachten::KindBoxClick()
{
    // Also skipped while the dialog sets controls itself (FUpdating).
    if (Dialog().FUpdating || Loading() || !Bound())
        return;
    // Runs over the three boxes before their states are read, so the stored kinds are the ones it
    // leaves checked.
    KeepOneChecked({CBWeihnachts, CBAbgerundet, CBKonkav});
    Changed([this] {
        // The argument order is rounded, concave, Christmas, which is not the order of the boxes.
        Stars()->SetSternArten(CBAbgerundet->Checked(), CBKonkav->Checked(), CBWeihnachts->Checked());
        Stars()->Verteilen();
    });
}

void TPageWeihnachten::LoadControls()
{
    // Dereferences Stars(), so it needs a bound pattern.
    const TPatternXmasStar& stars = *Stars();
    for (int typ = 0; typ < 3; ++typ) {
        const TPatternXmasStarTypeInfo& info = stars.TypeInfo(TPatternWeihSternTyp(typ));
        const TXmasKindControls& kind = Kinds[size_t(typ)];
        kind.SpitzenMax->SetValue(info.SpitzenMax());
        kind.SpitzenMin->SetValue(info.SpitzenMin());
        // Sizes are turned into the shown unit with ShownValue; the other values are shown as
        // stored.
        kind.GroesseMax->SetValue(ShownValue(TValueUnit::MM, info.SizeMax()));
        kind.GroesseMin->SetValue(ShownValue(TValueUnit::MM, info.SizeMin()));
        kind.DrehungMax->SetValue(info.AngleMax());
        kind.DrehungMin->SetValue(info.AngleMin());
        // Sharpness is rounded to the whole numbers its input takes.
        kind.SchaerfeMax->SetValue(int32_t(Round(info.SharpMax())));
        kind.SchaerfeMin->SetValue(int32_t(Round(info.SharpMin())));
        kind.LSBLine->SetInfos(info.Line());
        kind.EBFill->update();
    }
    // The reverse of the handler: 0.25 is shown as 25.
    IIAbgrAbrundung->SetValue(int32_t(Round(stars.Abgr().Abrundung() * 100)));
    Dialog().PCWeihnachten->SetActivePage(Dialog().XmasStarPage(stars.SternTyp()));
    PCWeihVerteilung->SetActivePage(stars.DoRepeat() ? TSWeihFesteVerteilung : TSWeihZufVerteilung);
    EnableMinima();
    Verteilung->Load(stars);
    IIWeihAnzahl->SetValue(stars.AnzahlSterne());
    // Clears all three boxes first, so only the kinds listed in SternArten end up checked. Any
    // kind other than Christmas or rounded checks the concave box.
    for (TMyCheckBox* box : {CBWeihnachts, CBAbgerundet, CBKonkav})
        box->SetChecked(false);
    for (TPatternWeihSternTyp typ : stars.SternArten())
        (typ == pwtWeihnachts ? CBWeihnachts : typ == pwtAbgerundet ? CBAbgerundet : CBKonkav)->SetChecked(true);
    CBWeihVerteilung->SetData(stars.VerteilMuster());
    CBWeihInvertieren->SetChecked(stars.VerteilInverse());
    CBWeihVollstaendig->SetChecked(stars.Vollstaendig());
    // Applies the same rule as after a click once the loaded states are in.
    KeepOneChecked({CBWeihnachts, CBAbgerundet, CBKonkav});
}
