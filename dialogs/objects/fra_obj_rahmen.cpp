/*
 * Builds the frame object's page control with four kind pages (line, picture, symbol, pattern) and
 * a nested page control for the three symbol kinds, and wires each control to the bound
 * TFeldRahmen. SetInfos binds the object and, under the FUpdating guard, selects the kind's page
 * and fills the pages. Control handlers go through Write, which does nothing while loading or
 * unbound, and then through Changed, which notifies OnRahmenChanged. Switching the kind page
 * stores the kind, reports that page's help topic and lets the optional inner-fill frame follow.
 */
#include "dialogs/objects/fra_obj_rahmen.h"

#include "dialogs/common/range_message.h"
#include "base/environment.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/gp_muster_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/rahmen_form.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/fra_innere_fuellung.h"
#include "dialogs/objects/fra_rahmen_linien.h"
#include "dialogs/objects/frame_loading.h"
#include "objects/feld_rahmen.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/vcl/math_utils.h"

#include <QVBoxLayout>

namespace {

// The help topics of the kind pages, by page.
constexpr std::array<int32_t, 4> KindHelp = {86, 106, 171, 180};

}  // namespace

TFraObjRahmen::TFraObjRahmen(QWidget* Parent) : QWidget(Parent)
{
    resize(470, 480);
    // Created first because the page builders below hand MsgRangeError.get() to their inputs.
    MsgRangeError = CreateMsgRangeError(this);
    MsgGrafikFehler = std::make_unique<TExtDialog>(this);
    MsgGrafikFehler->DialogType = mtWarning;
    MsgGrafikFehler->Title = QStringLiteral("Symbol auswählen:");
    MsgGrafikFehler->Position = poActiveCenter;
    MsgGrafikFehler->SetBtnSystem(BtnSet({mbOK}));

    PCRahmen = new TMyPageControl(this);
    PCRahmen->setGeometry(0, 0, 470, 480);
    // Creates a tab sheet and attaches it to the given page control; pages appear in the order of
    // these calls.
    const auto seite = [](TMyPageControl* Control, const QString& Caption) {
        auto* sheet = new TMyTabSheet;
        sheet->SetCaption(Caption);
        sheet->SetPageControl(Control);
        return sheet;
    };
    // The page index doubles as the kind: SetInfos selects page RahmenType() and PageChange stores
    // TRahmenType(index), so this order must follow the kind values.
    TSRaLinien = seite(PCRahmen, QStringLiteral("Linien-Rahmen"));
    TSRaBild = seite(PCRahmen, QStringLiteral("Bilder-Rahmen"));
    TSSymbol = seite(PCRahmen, QStringLiteral("Symbol-Rahmen"));
    TSRaMuster = seite(PCRahmen, QStringLiteral("Muster-Rahmen"));
    // The symbol kinds get their own page control inside the symbol page, with its own change
    // handler.
    PCSymbole = new TMyPageControl(TSSymbol);
    PCSymbole->setGeometry(4, 4, 456, 200);
    TSZeichen = seite(PCSymbole, QStringLiteral("Zeichen"));
    TSGrafiken = seite(PCSymbole, QStringLiteral("Grafiken"));
    TSShapes = seite(PCSymbole, QStringLiteral("Shapes"));

    BuildLinienPage();
    BuildBildPage();
    BuildSymbolPage();
    BuildMusterPage();
    PCRahmen->OnChange = [this](TObject*) { PageChange(); };
    PCSymbole->OnChange = [this](TObject*) { SymbolPageChange(); };
    ScaleFrameToDPI(this);
}

TFraObjRahmen::~TFraObjRahmen() = default;

void TFraObjRahmen::BuildLinienPage()
{
    auto* layout = new QVBoxLayout(TSRaLinien);
    layout->setContentsMargins(2, 2, 2, 2);
    FraRahmenLinien = new TFraRahmenLinien(TSRaLinien);
    layout->addWidget(FraRahmenLinien);
    // Each entry pairs the shown text with its form value, stored as the item's object, so the
    // combo's index and the form value are kept separately.
    const std::pair<const char*, TFormTyp> formen[] = {
        {"Rechteck", ftRechteck},
        {"Abgerundetes Rechteck", ftRoundRect},
        {"Abgeflachtes Rechteck (Achteck)", ftAchteck},
        {"Kissen (Seiten mit. Aus-/Einbuchtungen)", ftKissen},
        {"Zylinder (2D)", ftZylinder},
        {"Oval", ftOval},
        {"Ellipse", ftEllipse},
        {"Sechseck, liegend", ftSechseckH},
        {"Sechseck, stehend", ftSechseckV}};
    for (const auto& [text, form] : formen)
        FraRahmenLinien->CBRahmenTyp->Items().AddObject(QString::fromUtf8(text), form);
    FraRahmenLinien->OnChange = [this](TObject*) { Changed(); };
    // Range errors of the line frame's inputs are shown through this frame's shared range message.
    FraRahmenLinien->SetOnRangeError(RangeErrorHandler(MsgRangeError.get()));
}

void TFraObjRahmen::BuildBildPage()
{
    TLumGroupBox* darstellung = AddGroup(TSRaBild, QStringLiteral("Darstellung:"), QRect(8, 8, 440, 120));
    RBFlach = AddRadio(darstellung, QStringLiteral("flach"), QRect(16, 24, 120, 20));
    RBErhoben = AddRadio(darstellung, QStringLiteral("erhoben"), QRect(16, 48, 120, 20));
    RBVertieft = AddRadio(darstellung, QStringLiteral("vertieft"), QRect(16, 72, 120, 20));
    AddLabel(darstellung, QStringLiteral("Rahmen-Breite:"), 200, 28);
    // Width input from 0 to 99 mm in steps of 0.1 with one decimal; out-of-range entries show
    // MsgRangeError.
    FIBRaBreite = AddFloatInput(darstellung, QRect(310, 24, 80, 24), 0.0, 99.0, 0.1, 1, MsgRangeError.get());
    AddLabel(darstellung, QStringLiteral("mm"), 396, 28);
    const std::pair<TMyRadioButton*, TRBRahmenType> arten[] = {
        {RBFlach, brtFlach}, {RBErhoben, brtErhoben}, {RBVertieft, brtVertieft}};
    // Each radio button captures its own kind; only the button that became checked writes, so the
    // unchecking of the others writes nothing.
    for (const auto& [knopf, art] : arten)
        knopf->OnClick = [this, knopf, art](TObject*) {
            if (knopf->Checked())
                Write([&] { FFeld->SetBilderRahmenType(art); });
        };
    FIBRaBreite->OnChangeValue = [this](TObject*) {
        // Stored in tenths of a millimetre, rounded: 2.5 mm becomes 25.
        Write([&] { FFeld->SetBilderRahmenBreite(Round(FIBRaBreite->Value() * 10)); });
    };

    TLumGroupBox* fuellung =
        AddGroup(TSRaBild, QStringLiteral("Füllung des Rahmens:"), QRect(8, 136, 440, 120));
    RBKeine = AddRadio(fuellung, QStringLiteral("Keine"), QRect(16, 24, 120, 20));
    RBFarbe = AddRadio(fuellung, QStringLiteral("Farbe:"), QRect(16, 54, 100, 20));
    CBBRaFarbe = AddColorBox(fuellung, QRect(120, 52, 120, 24));
    RBMuster = AddRadio(fuellung, QStringLiteral("Muster:"), QRect(16, 86, 100, 20));
    MBBRaMuster = new TGPMusterBox(fuellung);
    MBBRaMuster->setGeometry(120, 82, 300, 26);
    // All three fill buttons share one handler, which acts only for the button that became
    // checked.
    for (TMyRadioButton* knopf : {RBKeine, RBFarbe, RBMuster})
        knopf->OnClick = [this, knopf](TObject*) {
            if (knopf->Checked())
                BildFuellungClick();
        };
    CBBRaFarbe->OnChanged = [this](TObject*) {
        Write([&] { FFeld->SetBilderRahmenFarbe(CBBRaFarbe->InnerColor()); });
    };
    MBBRaMuster->OnChange = [this](TObject*) { Write([&] { FFeld->SetBilderRahmenName(MBBRaMuster->Text()); }); };
}

void TFraObjRahmen::BildFuellungClick()
{
    CBBRaFarbe->setEnabled(RBFarbe->Checked());
    MBBRaMuster->setEnabled(RBMuster->Checked());
    // The colour choice is stored as fueVerlauf, and FillBild maps fueVerlauf back to RBFarbe;
    // anything that is neither colour nor pattern is stored as fueKeine.
    const TFuellung fuellung = RBFarbe->Checked() ? fueVerlauf : RBMuster->Checked() ? fueMuster : fueKeine;
    Write([&] { FFeld->SetBilderRahmenFuellung(fuellung); });
}

void TFraObjRahmen::SetInfos(TFeldRahmen* Feld, TFraInnereFuellung* InnereFuellung)
{
    TLadeSperre sperre(FUpdating);
    FFeld = Feld;
    FInnereFuellung = InnereFuellung;
    if (!Feld)
        return;
    // rtSchmuck has no page of its own, so the page control keeps its current page for that kind.
    if (Feld->RahmenType() != rtSchmuck)
        PCRahmen->setCurrentIndex(Feld->RahmenType());
    FraRahmenLinien->SetInfos(&Feld->LinienInfos());
    // Rebinds the pattern grid to this object's strips and selects the first one.
    ZeigeMuster(0);
    FillBild();
    FillSymbole();
}

void TFraObjRahmen::FillBild()
{
    const TRBRahmenType art = FFeld->BilderRahmenType();
    RBFlach->SetChecked(art == brtFlach);
    RBErhoben->SetChecked(art == brtErhoben);
    RBVertieft->SetChecked(art == brtVertieft);
    // Tenths back to millimetres: 25 shows as 2.5.
    FIBRaBreite->SetValue(FFeld->BilderRahmenBreite() / 10.0);
    const TFuellung fuellung = FFeld->BilderRahmenFuellung();
    // Every fill other than fueVerlauf and fueMuster shows as "Keine".
    RBKeine->SetChecked(fuellung != fueVerlauf && fuellung != fueMuster);
    RBFarbe->SetChecked(fuellung == fueVerlauf);
    RBMuster->SetChecked(fuellung == fueMuster);
    CBBRaFarbe->SetInnerColor(FFeld->BilderRahmenFarbe());
    // The box is always loaded as fully opaque, and only InnerColor is written back.
    CBBRaFarbe->SetInnerAlpha(255);
    // The texture list is reloaded from the pattern path on each load, before the stored name is
    // looked up in it.
    MBBRaMuster->SetPath(PatternTexturePath);
    MBBRaMuster->Reload();
    // A texture the library lacks stays stored; the box then shows none.
    MBBRaMuster->SetText(FFeld->BilderRahmenName());
    if (MBBRaMuster->Text() != FFeld->BilderRahmenName())
        MBBRaMuster->ClearSelection();
    CBBRaFarbe->setEnabled(RBFarbe->Checked());
    MBBRaMuster->setEnabled(RBMuster->Checked());
}

void TFraObjRahmen::PageChange()
{
    // Only the four kind pages have help topics; any other index does nothing.
    const int32_t seite = PCRahmen->currentIndex();
    if (seite < 0 || seite >= int32_t(KindHelp.size()))
        return;
    if (OnHelpContext)
        OnHelpContext(this, KindHelp[size_t(seite)]);
    if (!FFeld)
        return;
    // Showing the object's page while loading is no change of it.
    if (!FUpdating)
        FFeld->SetRahmenType(TRahmenType(seite));
    // The inner-fill frame is refreshed even while loading, so it follows the page SetInfos
    // selects.
    if (FInnereFuellung) {
        FInnereFuellung->SetCBFuellInnen();
        FInnereFuellung->PnBildChange();
    }
    // Changed itself stays silent while FUpdating is set, so a page switch during loading reports
    // nothing.
    Changed();
}

void TFraObjRahmen::Write(const std::function<void()>& Action)
{
    // Skips both the action and the report while loading or unbound, so filling controls never
    // writes back into the object.
    if (FUpdating || !FFeld)
        return;
    Action();
    Changed();
}

void TFraObjRahmen::Changed()
{
    // Checked again here because PageChange and the pattern grid call Changed directly, not
    // through Write.
    if (!FUpdating && OnRahmenChanged)
        OnRahmenChanged(this);
}
