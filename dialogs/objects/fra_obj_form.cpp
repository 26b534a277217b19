/*
 * Builds the form page of a field object's dialog: a combo box of form kinds above a stack of
 * pages, each holding the settings of one group of kinds (simple, polygon, cross, parallelogram,
 * board, diagonal stripe, cushion). SetInfos loads a TFeldForm into every control while FUpdating
 * is set, then calls ApplyFormTyp to pick the page. After that, every control handler sends its
 * write through Edit. Edit drops the write while loading or while no field is bound; otherwise it
 * applies the change, resets the text layout if asked, and raises OnFormChanged. ApplyFormTyp also
 * sets the help context, locks or frees the height in the position/size frame, and tells the text
 * frame which text directions are allowed.
 */
#include "dialogs/objects/fra_obj_form.h"

#include "dialogs/common/range_message.h"
#include "controls/form_builders.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_buchtung.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_polygon_infos.h"
#include "dialogs/objects/fra_rundungen.h"
#include "drawing/gp_shared.h"
#include "drawing/shape_params.h"
#include "objects/feld_form.h"

#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStackedWidget>

#include <algorithm>
#include <array>

namespace {

constexpr int32_t FormHelpContext = 114;
constexpr int32_t EinfachHelpContext = 18;
// The line style box lists indexes 0 to 4; each index is cast to DashStyle both when drawn and
// when stored.
constexpr int DashStyleCount = 5;
// Circle, curved path and filling the form.
constexpr uint16_t StreifenVerbot = 0x20 | 0x40 | 0x80;

// addWidget reparents the page into the stack, so the stack owns it.
QWidget* AddPage(QStackedWidget* Stack)
{
    auto* page = new QWidget;
    Stack->addWidget(page);
    return page;
}

}  // namespace

TFraObjForm::TFraObjForm(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, FormHelpContext);
    resize(470, 196);
    // This must come before the page builders, because they hand MsgRangeError.get() to every
    // input they create.
    MsgRangeError = CreateMsgRangeError(this);
    AddLabel(this, QStringLiteral("Art der Form:"), 8, 10);
    CBFormType = new TDataComboBox(this);
    CBFormType->SetStyle(csDropDownList);
    CBFormType->setGeometry(100, 6, 300, 22);
    TFormTypList arten;
    TFeldForm::FillFormTypList(arten);
    for (const auto& [text, art] : arten)
        CBFormType->Items().AddObject(text, art);

    PCFormArt = new QStackedWidget(this);
    PCFormArt->setGeometry(4, 36, 462, 158);
    CreateSimply();
    TSPolygon = AddPage(PCFormArt);
    FraPolygonInfos = new TFraPolygonInfos(TSPolygon);
    CreateKreuz();
    CreateParalell();
    CreateRahmen();
    CreateStreifen();
    TSKissen = AddPage(PCFormArt);
    FraBuchtung = new TFraBuchtung(TSKissen);
    ScaleFrameToDPI(this);

    const TInputRangeError range = RangeErrorHandler(MsgRangeError.get());
    // The three float inputs get the same handler that AddPercentInput gives the percent inputs.
    for (TCustomInput* input : std::initializer_list<TCustomInput*>{FIKrFest, FIRahmenBreite, FITLDicke})
        input->OnRangeError = range;
    FraRundungen->SetOnRangeError(range);
    FraPolygonInfos->SetOnRangeError(range);
    FraBuchtung->SetOnRangeError(range);
    // Handlers are connected last, so the default values set while building (30 mm, 100 %) do not
    // pass through Edit.
    ConnectHandlers();
}

TFraObjForm::~TFraObjForm() = default;

// The minimum is 0 and the step 1. Handlers that use these inputs clamp the value again with
// std::min.
TIntInput* TFraObjForm::AddPercentInput(QWidget* Parent, const QRect& Geometry, int32_t Max)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Geometry);
    input->SetMin(0);
    input->SetMax(Max);
    input->SetIncrement(1);
    input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    return input;
}

void TFraObjForm::CreateSimply()
{
    TSSimply = AddPage(PCFormArt);
    FraRundungen = new TFraRundungen(TSSimply);
    PnGleichseitig = AddPanel(TSSimply, QRect(0, 96, 384, 26));
    CBGleichseitig = AddCheckBox(PnGleichseitig, QStringLiteral("Alle Seiten sind gleich lang"), QRect(8, 3, 300, 20));
    PnAlteForm = AddPanel(TSSimply, QRect(0, 122, 384, 26));
    CBAlteForm =
        AddCheckBox(PnAlteForm, QStringLiteral("Alte Form (wie in Vorgängerversion) ausgeben"), QRect(8, 3, 360, 20));
}

void TFraObjForm::CreateKreuz()
{
    TSKreuz = AddPage(PCFormArt);
    AddLabel(TSKreuz, QStringLiteral("Einbuchtung:"), 8, 8);
    RBKrRelativ = AddRadio(TSKreuz, QStringLiteral("Relativ:"), QRect(24, 32, 90, 20));
    RBKrRelativ->setChecked(true);
    PnKrRelativ = AddPanel(TSKreuz, QRect(116, 28, 300, 28));
    // A maximum of 45 matches the std::min(..., 45) clamp in the handler and in ApplyFormTyp.
    IIKrRelativ = AddPercentInput(PnKrRelativ, QRect(0, 2, 60, 22), 45);
    AddLabel(PnKrRelativ, QStringLiteral("% der kürzeren Seite"), 66, 6);
    RBKrFest = AddRadio(TSKreuz, QStringLiteral("Fest:"), QRect(24, 64, 90, 20));
    PnKrFest = AddPanel(TSKreuz, QRect(116, 60, 300, 28));
    FIKrFest = AddFloatInput(PnKrFest, QRect(0, 2, 70, 22), 0, 30, 1, 1, MsgRangeError.get());
    FIKrFest->SetValue(30);
    AddLabel(PnKrFest, QStringLiteral("mm"), 76, 6);
}

void TFraObjForm::CreateParalell()
{
    TSParalell = AddPage(PCFormArt);
    LbBasisseite = AddLabel(TSParalell, QString(), 8, 8);
    LbBasisLaenge = AddLabel(TSParalell, QString(), 8, 36);
    IIRelBasis = AddPercentInput(TSParalell, QRect(34, 32, 60, 22), 100);
    IIRelBasis->SetValue(100);
    GBDrehung = AddGroup(TSParalell, QStringLiteral("Drehung:"), QRect(8, 66, 380, 50));
    RBDeg0 = AddRadio(GBDrehung, QStringLiteral("Keine"), QRect(12, 22, 80, 20));
    RBDeg90 = AddRadio(GBDrehung, QStringLiteral("90° "), QRect(100, 22, 80, 20));
    RBDeg180 = AddRadio(GBDrehung, QStringLiteral("180°"), QRect(188, 22, 80, 20));
    RBDeg270 = AddRadio(GBDrehung, QStringLiteral("-90°"), QRect(276, 22, 80, 20));
}

void TFraObjForm::CreateRahmen()
{
    TSRahmen = AddPage(PCFormArt);
    AddLabel(TSRahmen, QStringLiteral("Rahmenbreite:"), 8, 8);
    // The value is in mm with 0.1 steps. The field stores it times 10, e.g. 2.5 mm becomes 25.
    FIRahmenBreite = AddFloatInput(TSRahmen, QRect(100, 4, 70, 22), 0, 30, 0.1, 1, MsgRangeError.get());
    AddLabel(TSRahmen, QStringLiteral("mm"), 176, 8);
    GBRahmenFuellung = AddGroup(TSRahmen, QStringLiteral("Rahmenfüllung:"), QRect(4, 30, 220, 124));
    RBRaAuto = AddRadio(GBRahmenFuellung, QStringLiteral("Automatisch"), QRect(10, 20, 200, 20));
    RBRaAuto->setChecked(true);
    RBRaAngabe = AddRadio(GBRahmenFuellung, QStringLiteral("wie angegeben:"), QRect(10, 42, 200, 20));
    PnRaAngabe = AddPanel(GBRahmenFuellung, QRect(20, 64, 196, 56));
    AddLabel(PnRaAngabe, QStringLiteral("Helle Seite:"), 0, 4);
    CBRahmenHell = AddColorBox(PnRaAngabe, QRect(96, 0, 90, 24));
    AddLabel(PnRaAngabe, QStringLiteral("Dunkle Seite:"), 0, 32);
    CBRahmenDunkel = AddColorBox(PnRaAngabe, QRect(96, 28, 90, 24));
    // The board's sides are opaque.
    for (TLumColorBox* box : {CBRahmenHell, CBRahmenDunkel})
        box->OnBtnClick = [](TObject*, TColor& Color, uint8_t&, bool& Changed) {
            // Changed takes the dialog's result, so the box updates only when the colour dialog is
            // accepted.
            Changed = TDlgColors::Execute(Color, false);
        };

    CPTafelLinien = new TLumCheckPanel(TSRahmen);
    CPTafelLinien->SetCaption(QStringLiteral("Linien:"));
    CPTafelLinien->setGeometry(232, 30, 226, 124);
    AddLabel(CPTafelLinien, QStringLiteral("Dicke: "), 10, 28);
    FITLDicke = AddFloatInput(CPTafelLinien, QRect(60, 24, 70, 22), 0.1, 10, 0.1, 1, MsgRangeError.get());
    AddLabel(CPTafelLinien, QStringLiteral("mm"), 136, 28);
    AddLabel(CPTafelLinien, QStringLiteral("Farbe:"), 10, 58);
    CBTLFarbe = AddColorBox(CPTafelLinien, QRect(60, 54, 90, 24));
    AddLabel(CPTafelLinien, QStringLiteral("Stil:"), 10, 90);
    CBTLStil = new TDataComboBox(CPTafelLinien);
    CBTLStil->SetStyle(csOwnerDrawFixed);
    CBTLStil->setGeometry(60, 86, 150, 22);
    // Each item is shown as the style's number and carries that number as its data.
    for (int32_t i = 0; i < DashStyleCount; ++i)
        CBTLStil->Items().AddObject(QString::number(i), i);
    // The samples are black while the box is enabled, grey otherwise.
    CBTLStil->OnDrawItem = [](TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState) {
        // A negative index means there is no item to draw. Qt's right and bottom are inclusive, so
        // +1 gives the exclusive TRect edge, e.g. a rect 150 wide has right() 149 and becomes 150.
        if (Index >= 0)
            DrawDashStyleSample(*Control->Canvas(), DashStyle(Index),
                                TRect{Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1},
                                Control->isEnabled());
    };
}

void TFraObjForm::CreateStreifen()
{
    TSStreifen = AddPage(PCFormArt);
    AddLabel(TSStreifen, QStringLiteral("Streifenhöhe von"), 8, 8);
    IIDStrHoehe = AddPercentInput(TSStreifen, QRect(120, 4, 60, 22), 100);
    AddLabel(TSStreifen, QStringLiteral("% der kleinsten Seitenlänge."), 186, 8);
    GBDStrPosition = AddGroup(TSStreifen, QStringLiteral("Position:"), QRect(8, 36, 300, 76));
    RBDStrObenLinks = AddRadio(GBDStrPosition, QStringLiteral("Oben-links"), QRect(12, 22, 130, 20));
    RBDStrObenRechts = AddRadio(GBDStrPosition, QStringLiteral("Oben-rechts"), QRect(150, 22, 130, 20));
    RBDStrUntenLinks = AddRadio(GBDStrPosition, QStringLiteral("Unten-links"), QRect(12, 46, 130, 20));
    RBDStrUntenRechts = AddRadio(GBDStrPosition, QStringLiteral("Unten-rechts"), QRect(150, 46, 130, 20));
}

// Callers pass false for fill mode, colour and line style, so those changes skip ResetTextChars
// but still raise OnFormChanged.
void TFraObjForm::Edit(const std::function<void()>& Action, bool Relayout)
{
    if (FUpdating || !FFeld)
        return;
    Action();
    if (Relayout)
        FFeld->ResetTextChars();
    if (OnFormChanged)
        OnFormChanged(this);
}

void TFraObjForm::ConnectHandlers()
{
    // ApplyFormTyp sets its own FUpdating guard, so the controls it refreshes do not write back.
    // Relayout and notification run after it returns.
    CBFormType->OnChange = [this](TObject*) { Edit([this] { ApplyFormTyp(); }, true); };
    CBAlteForm->OnClick = [this](TObject*) {
        Edit([this] { FFeld->RahmenForm().SetAlt6EckForm(CBAlteForm->Checked()); }, true);
    };
    CBGleichseitig->OnClick = [this](TObject*) {
        Edit(
            [this] {
                // When the sides become equal, height is copied from width and the height input is
                // locked. Unchecking only frees it again.
                const bool gleich = CBGleichseitig->Checked();
                FFeld->SetGleichseitig(gleich);
                SetHeightEnabled(!gleich);
                if (gleich)
                    FFeld->SetHeight(FFeld->Width());
            },
            true);
    };
    // The sub-frames have already written their own values, so only relayout and notification
    // remain.
    const auto relayout = [this](TObject*) { Edit([] {}, true); };
    FraRundungen->OnChange = relayout;
    FraPolygonInfos->OnChange = relayout;
    FraBuchtung->OnChange = relayout;

    for (TMyRadioButton* knopf : {RBKrRelativ, RBKrFest})
        knopf->OnClick = [this](TObject*) {
            // Only the panel of the checked mode stays enabled.
            PnKrRelativ->SetEnabled(RBKrRelativ->Checked());
            PnKrFest->SetEnabled(RBKrFest->Checked());
            Edit([this] { FFeld->RahmenForm().FormInfos().SetRelativ(RBKrRelativ->Checked()); }, true);
        };
    IIKrRelativ->OnChangeValue = [this](TObject*) {
        // The clamp keeps the stored value within 45 even if the input holds more.
        Edit([this] { FFeld->RahmenForm().FormInfos().SetRelValue(std::min(IIKrRelativ->Value(), 45)); }, true);
    };
    FIKrFest->OnChangeValue = [this](TObject*) {
        // mm times 10 goes into RundungA, e.g. 3 mm gives 30; SetInfos divides by 10 again.
        Edit([this] { FFeld->RahmenForm().Rundungen().SetRundungA(float(FIKrFest->Value() * 10)); }, true);
    };
    IIRelBasis->OnChangeValue = [this](TObject*) {
        Edit([this] { FFeld->RahmenForm().FormInfos().SetRelValue(std::min(IIRelBasis->Value(), 100)); }, true);
    };
    // The radio labelled -90° stores 270.
    const std::array<std::pair<TMyRadioButton*, float>, 4> drehungen = {
        {{RBDeg0, 0}, {RBDeg90, 90}, {RBDeg180, 180}, {RBDeg270, 270}}};
    for (const auto& [knopf, winkel] : drehungen)
        knopf->OnClick = [this, knopf = knopf, winkel = winkel](TObject*) {
            // Only the radio that is now checked writes its angle.
            if (knopf->Checked())
                Edit([this, winkel] { FFeld->RahmenForm().FormInfos().SetDrehung(winkel); }, true);
        };

    FIRahmenBreite->OnChangeValue = [this](TObject*) {
        Edit([this] { FFeld->SetRahmenBreite(float(FIRahmenBreite->Value() * 10)); }, true);
    };
    for (TMyRadioButton* knopf : {RBRaAuto, RBRaAngabe})
        knopf->OnClick = [this, knopf](TObject*) {
            // The radio that has just been unchecked does nothing, so each switch writes once.
            if (!knopf->Checked())
                return;
            PnRaAngabe->SetEnabled(RBRaAngabe->Checked());
            Edit([this] { FFeld->SetRahmenAuto(RBRaAuto->Checked()); }, false);
        };
    CBRahmenHell->OnChanged = [this](TObject*) {
        Edit([this] { FFeld->SetRahmenHell(CBRahmenHell->InnerColor()); }, false);
    };
    CBRahmenDunkel->OnChanged = [this](TObject*) {
        Edit([this] { FFeld->SetRahmenDunkel(CBRahmenDunkel->InnerColor()); }, false);
    };
    CPTafelLinien->OnChecked = [this](TObject*) {
        Edit([this] { FFeld->SetTafelLinien(CPTafelLinien->Checked()); }, true);
    };
    FITLDicke->OnChangeValue = [this](TObject*) {
        Edit([this] { FFeld->SetTLDicke(float(FITLDicke->Value() * 10)); }, true);
    };
    CBTLFarbe->OnChanged = [this](TObject*) { Edit([this] { FFeld->SetTLFarbe(CBTLFarbe->GPColor()); }, false); };
    CBTLStil->OnChange = [this](TObject*) {
        Edit([this] { FFeld->SetTLStil(DashStyle(CBTLStil->ItemIndex())); }, false);
    };

    IIDStrHoehe->OnChangeValue = [this](TObject*) {
        // Strip height is clamped to 100 per cent before it is stored.
        Edit([this] { FFeld->SetDStrHoehe(std::min(IIDStrHoehe->Value(), 100)); }, true);
    };
    const std::array<std::pair<TMyRadioButton*, TFormDStrPos>, 4> lagen = {{{RBDStrObenLinks, fdspObenLinks},
                                                                             {RBDStrObenRechts, fdspObenRechts},
                                                                             {RBDStrUntenLinks, fdspUntenLinks},
                                                                             {RBDStrUntenRechts, fdspUntenRechts}}};
    for (const auto& [knopf, lage] : lagen)
        knopf->OnClick = [this, knopf = knopf, lage = lage](TObject*) {
            if (knopf->Checked())
                Edit([this, lage] { FFeld->SetDStrPosition(lage); }, true);
        };
}

void TFraObjForm::SetInfos(TFeldForm* Feld, TFraTextInfos* FraTextInfos, TFraLageGroesse* FraLageGroesse)
{
    // FUpdating stays true until SetInfos returns, so every SetChecked and SetValue below that
    // fires a handler is dropped in Edit.
    QScopedValueRollback sperre(FUpdating, true);
    FFeld = Feld;
    FFraTextInfos = FraTextInfos;
    FFraLageGroesse = FraLageGroesse;
    TRahmenForm& form = Feld->RahmenForm();
    CBFormType->SetData(form.Form());
    CBGleichseitig->SetChecked(Feld->Gleichseitig());
    CBAlteForm->SetChecked(form.Alt6EckForm());
    SetHeightEnabled(!Feld->Gleichseitig());
    // The flag says whether the rounding frame works in rounded-rectangle mode.
    FraRundungen->SetInfos(&form.Rundungen(), form.Form() == ftRoundRect);
    FraPolygonInfos->SetInfos(&form.FormInfos(), form.Form());
    FraBuchtung->SetInfos(&form.Buchtungen(), false, false);
    // Stored tenths shown as mm, e.g. 25 shows as 2.5.
    FIKrFest->SetValue(form.Rundungen().RundungA() / 10.0);
    FIRahmenBreite->SetValue(Feld->RahmenBreite() / 10.0);
    (Feld->RahmenAuto() ? RBRaAuto : RBRaAngabe)->setChecked(true);
    PnRaAngabe->SetEnabled(!Feld->RahmenAuto());
    CBRahmenHell->SetInnerColor(Feld->RahmenHell());
    CBRahmenDunkel->SetInnerColor(Feld->RahmenDunkel());
    (form.FormInfos().Relativ() ? RBKrRelativ : RBKrFest)->setChecked(true);
    IIDStrHoehe->SetValue(Feld->DStrHoehe());
    const std::array<TMyRadioButton*, FormDStrPosCount> lagen = {RBDStrObenLinks, RBDStrObenRechts, RBDStrUntenLinks,
                                                                 RBDStrUntenRechts};
    // DStrPosition indexes the radios in the same order as the TFormDStrPos pairs in
    // ConnectHandlers.
    lagen[Feld->DStrPosition()]->setChecked(true);
    PnKrRelativ->SetEnabled(RBKrRelativ->Checked());
    PnKrFest->SetEnabled(RBKrFest->Checked());
    // This runs after the common values are loaded. It writes back the same kind that was just
    // selected at the combo box, then fills the inputs of that kind's page from FormInfos.
    ApplyFormTyp();
    CPTafelLinien->SetChecked(Feld->TafelLinien());
    FITLDicke->SetValue(Feld->TLDicke() / 10.0);
    CBTLFarbe->SetGPColor(Feld->TLFarbe());
    CBTLStil->SetItemIndex(int(Feld->TLStil()));
}

void TFraObjForm::SetHeightEnabled(bool Value)
{
    // Without a position/size frame there is no height to lock.
    if (FFraLageGroesse)
        FFraLageGroesse->PnHoehe->SetEnabled(Value);
}

// Snaps any angle to a quarter turn, e.g. 100 selects 90°, -100 selects -90°, -150 selects 180°,
// and 350 or 400 select none.
void TFraObjForm::ShowDrehung(float Drehung)
{
    TMyRadioButton* knopf = RBDeg0;
    if (Drehung > 45 && Drehung <= 135)
        knopf = RBDeg90;
    else if ((Drehung > 135 && Drehung <= 225) || (Drehung >= -180 && Drehung < -135))
        knopf = RBDeg180;
    else if ((Drehung > 225 && Drehung <= 315) || (Drehung >= -135 && Drehung < -45))
        knopf = RBDeg270;
    knopf->setChecked(true);
}

void TFraObjForm::ApplyFormTyp()
{
    // Showing the values must not write them back.
    QScopedValueRollback sperre(FUpdating, true);
    // The combo box's data is taken as the new kind and written to the form before the page is set
    // up.
    const auto art = TFormTyp(CBFormType->Data());
    TRahmenForm& form = FFeld->RahmenForm();
    form.SetForm(art);
    TPolygonInfos& infos = form.FormInfos();
    const bool gleich = FFeld->Gleichseitig();
    switch (art) {
    case ftRoundRect:
    case ftAchteck:
        PCFormArt->setCurrentWidget(TSSimply);
        FraRundungen->show();
        // The flag switches the rounding frame between rounded-rectangle and octagon mode.
        FraRundungen->ChangeTyp(art == ftRoundRect);
        PnAlteForm->hide();
        FHelpContext = art == ftRoundRect ? 21 : 14;
        // Only the simple kinds honour equal sides. The other kinds free the height, except the
        // diagonal stripe, which leaves it as it was.
        SetHeightEnabled(!gleich);
        break;
    case ftRechteck:
    case ftOval:
    case ftEllipse:
    case ftRaute:
    case ftSechseckH:
    case ftSechseckV:
        PCFormArt->setCurrentWidget(TSSimply);
        FraRundungen->hide();
        // The old-form option is shown only for the two hexagon kinds.
        PnAlteForm->setVisible(art == ftSechseckH || art == ftSechseckV);
        FHelpContext = EinfachHelpContext;
        SetHeightEnabled(!gleich);
        break;
    case ftPolygon:
    case ftStern:
    case ftSternPoly:
    case ftSternAbger:
    case ftSternKonkav:
    case ftStern3D:
    case ftSternWeihn:
        PCFormArt->setCurrentWidget(TSPolygon);
        FraPolygonInfos->ChangeTyp(art);
        switch (art) {
        case ftPolygon: FHelpContext = 32; break;
        case ftStern: FHelpContext = 36; break;
        case ftSternPoly: FHelpContext = 33; break;
        case ftSternAbger: FHelpContext = 201; break;
        case ftSternKonkav: FHelpContext = 203; break;
        case ftSternWeihn: FHelpContext = 205; break;
        default: break;
        }
        SetHeightEnabled(true);
        break;
    case ftKreuz1:
    case ftKreuz2:
    case ftKreuz3:
        PCFormArt->setCurrentWidget(TSKreuz);
        // Clamped to 45 to match the input's maximum.
        IIKrRelativ->SetValue(std::min(infos.RelValue(), 45));
        FHelpContext = art == ftKreuz1 ? 28 : art == ftKreuz2 ? 29 : 27;
        SetHeightEnabled(true);
        break;
    case ftParallel:
    case ftTrapez:
        PCFormArt->setCurrentWidget(TSParalell);
        if (art == ftParallel) {
            LbBasisseite->setText(QStringLiteral("Die Basisseite hat eine Länge"));
            // The run of spaces leaves room for IIRelBasis, which sits over this label.
            LbBasisLaenge->setText(QStringLiteral("von                      % der entsprechenden Feldseite."));
        } else {
            LbBasisseite->setText(QStringLiteral("Die der Basisseite gegenüberliegende Seite hat eine Länge"));
            LbBasisLaenge->setText(QStringLiteral("von                      % der Basisseite."));
        }
        // The two kinds use texts of different lengths, so each label is resized to fit its text.
        LbBasisseite->adjustSize();
        LbBasisLaenge->adjustSize();
        ShowDrehung(infos.Drehung());
        IIRelBasis->SetValue(infos.RelValue());
        FHelpContext = art == ftParallel ? 30 : 39;
        SetHeightEnabled(true);
        break;
    case ftErhTafel:
    case ftVertTafel:
        PCFormArt->setCurrentWidget(TSRahmen);
        FHelpContext = art == ftErhTafel ? 37 : 38;
        SetHeightEnabled(true);
        break;
    case ftDiagStreifen:
        PCFormArt->setCurrentWidget(TSStreifen);
        FHelpContext = 39;
        break;
    case ftKissen:
    case ftZylinder:
        PCFormArt->setCurrentWidget(TSKissen);
        SetHeightEnabled(true);
        break;
    default:
        FHelpContext = EinfachHelpContext;
        break;
    }
    // The help context is reported after every kind change, including the first load from
    // SetInfos.
    if (OnHelpContext)
        OnHelpContext(this, FHelpContext);
    if (FFraTextInfos)
        FFraTextInfos->FormChanged(TTextRichtungen::FromBits(art == ftDiagStreifen ? StreifenVerbot : 0));
}
