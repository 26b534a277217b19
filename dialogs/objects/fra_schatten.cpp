/*
 * Edits a TFeldSchatten through a kind list, a width in millimetres, four direction buttons, a
 * hard-shadow box and one colour box per effect. Each handler writes straight into the bound
 * shadow and calls Changed, but skips while SetInfos loads or when nothing is bound. EnableGroups
 * ties the groups to the kind index in the combo, so only the chosen effect's settings can be
 * edited.
 */
#include "dialogs/objects/fra_schatten.h"

#include "dialogs/common/range_message.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/feld_schatten.h"
#include "dialogs/editors/dlg_image_lists.h"
#include "dialogs/objects/frame_loading.h"

#include <QLabel>

namespace {

constexpr int32_t SchattenHelpContext = 255;

// Creates a captioned group box at fixed design coordinates.
TLumGroupBox* Gruppe(QWidget* Parent, const QString& Caption, QRect Rect)
{
    auto* gruppe = new TLumGroupBox(Parent);
    gruppe->SetCaption(Caption);
    gruppe->setGeometry(Rect);
    return gruppe;
}

// A colour box whose button opens the colour dialog with its opacity bar.
TLumColorBox* FarbBox(QWidget* Parent, int X, int Y)
{
    AddLabel(Parent, QStringLiteral("Farbe:"), X, Y + 4);
    auto* box = new TLumColorBox(Parent);
    box->setGeometry(X + 50, Y, 110, 24);
    // Changed reports whatever Execute returns, and Color and Alpha go in and out by reference.
    box->OnBtnClick = [](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha);
    };
    return box;
}

}  // namespace

TFraSchatten::TFraSchatten(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, SchattenHelpContext);
    resize(440, 300);
    MsgRangeError = CreateMsgRangeError(this);

    // The kind list sits on the group's caption line, outside the group,
    // so that it stays usable when the group is switched off.
    GBSchattenArt = Gruppe(this, QString(60, QLatin1Char(' ')), QRect(8, 8, 424, 270));
    // The label is a child of the group and greys out with it; the group's OnChange handler turns
    // it back on.
    LbArt = AddLabel(GBSchattenArt, QStringLiteral("Art:"), 10, 0);
    CBSchattenArt = new TDataComboBox(this);
    CBSchattenArt->SetStyle(csDropDownList);
    CBSchattenArt->setGeometry(50, 4, 250, 22);
    const char* const arten[] = {"Kein Schatten oder sonstiger Effekt", "Schatten", "Glüh-Effekt",
                                 "Farbverlauf zu Transparent "};
    // The item index doubles as the kind: SetInfos selects by Info->Art(), and the handlers cast
    // ItemIndex to TSchattenArt, so this order must follow that enum.
    for (int i = 0; i < 4; ++i)
        CBSchattenArt->Items().AddObject(QString::fromUtf8(arten[i]), i);

    AddLabel(GBSchattenArt, QStringLiteral("Breite:"), 12, 34);
    FIBreite = new TFloatInput(GBSchattenArt);
    FIBreite->setGeometry(80, 30, 80, 22);
    FIBreite->SetPrecision(1);
    FIBreite->SetIncrement(0.1);
    // The width runs from 0.2 to 50 mm and is stored times ten, so 1.5 mm becomes 15.
    FIBreite->SetMin(0.2);
    FIBreite->SetMax(50);
    FIBreite->SetShowScrollbar(false);
    FIBreite->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    AddLabel(GBSchattenArt, QStringLiteral("mm"), 164, 34);

    GBSchatten = Gruppe(GBSchattenArt, QStringLiteral("Schatten:"), QRect(8, 62, 408, 86));
    AddLabel(GBSchatten, QStringLiteral("Richtung:"), 10, 26);
    // Each button's image index is its direction value, and SetInfos compares EnabledIndex with
    // Richtung to find the button to press.
    TCustomImageList* bilder = DlgImageList(TImageList::ILSchatten22, 4);
    const std::array<std::pair<TImgSpeedBtn**, std::pair<const char*, TGPShadowDirection>>, 4> richtungen = {{
        {&BtnSchattenUR, {"Schatten unten-rechts", sdBottomRight}},
        {&BtnSchattenUL, {"Schatten unten-links", sdBottomLeft}},
        {&BtnSchattenOL, {"Schatten oben-links", sdTopLeft}},
        {&BtnSchattenOR, {"Schatten oben-rechts", sdTopRight}},
    }};
    // The buttons are 28 wide and 30 apart, at x 80, 110, 140 and 170.
    int left = 80;
    for (const auto& [knopf, art] : richtungen) {
        *knopf = new TImgSpeedBtn(GBSchatten);
        (*knopf)->SetGroupIndex(1);
        (*knopf)->SetEnabledImages(bilder);
        (*knopf)->SetEnabledIndex(art.second);
        (*knopf)->setToolTip(QString::fromUtf8(art.first));
        (*knopf)->setGeometry(left, 20, 28, 28);
        // Captured by value, because the array is local to the constructor.
        const TGPShadowDirection richtung = art.second;
        (*knopf)->OnClick = [this, richtung](TObject*) {
            if (FChanging || !FInfo)
                return;
            FInfo->SetRichtung(richtung);
            Changed();
        };
        left += 30;
    }
    CBSchattenFarbe = FarbBox(GBSchatten, 10, 54);
    CBHarterSchatten = new TMultilineCheckBox(GBSchatten);
    CBHarterSchatten->setText(QStringLiteral("Harter\nSchatten"));
    CBHarterSchatten->setGeometry(260, 20, 120, 36);

    GBGluehen = Gruppe(GBSchattenArt, QStringLiteral("Glüheffekt:"), QRect(8, 154, 408, 52));
    CBGluehFarbe = FarbBox(GBGluehen, 10, 20);
    GBVerlauf = Gruppe(GBSchattenArt, QStringLiteral("Farbverlauf zu Transparent:"), QRect(8, 210, 408, 52));
    CBVerlaufFarbe = FarbBox(GBVerlauf, 10, 20);

    CBSchattenArt->OnChange = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        // The group enabling is updated before Changed, so the owner sees the frame in its new
        // state.
        FInfo->SetArt(TSchattenArt(CBSchattenArt->ItemIndex()));
        EnableGroups();
        Changed();
    };
    // Switching the whole group on would switch all three kinds on.
    GBSchattenArt->OnChange = [this](TObject*) {
        // There is no FChanging check here, because this handler only restores the enabling and
        // writes nothing.
        EnableGroups();
        LbArt->setEnabled(true);
    };
    FIBreite->OnChangeValue = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        // Stored in tenths of a millimetre.
        FInfo->SetBreite(float(FIBreite->Value() * 10));
        Changed();
    };
    CBSchattenFarbe->OnChanged = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        FInfo->SetSchattenFarbe(CBSchattenFarbe->GPColor());
        Changed();
    };
    CBGluehFarbe->OnChanged = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        FInfo->SetGluehFarbe(CBGluehFarbe->GPColor());
        Changed();
    };
    CBVerlaufFarbe->OnChanged = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        FInfo->SetVerlaufFarbe(CBVerlaufFarbe->GPColor());
        Changed();
    };
    CBHarterSchatten->OnClick = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        FInfo->SetHarterSchatten(CBHarterSchatten->isChecked());
        Changed();
    };
}

TFraSchatten::~TFraSchatten() = default;

void TFraSchatten::SetInfos(TFeldSchatten* Info)
{
    // Stored before the null check: with null, the handlers return early and the controls keep
    // their last values.
    FInfo = Info;
    if (!Info)
        return;
    TLadeSperre sperre(FChanging);
    CBSchattenArt->SetItemIndex(Info->Art());
    // Runs right after the kind is set, because it reads the combo, not the shadow.
    EnableGroups();
    FIBreite->SetValue(Info->Breite() / 10.0);
    CBSchattenFarbe->SetGPColor(Info->SchattenFarbe());
    CBGluehFarbe->SetGPColor(Info->GluehFarbe());
    CBVerlaufFarbe->SetGPColor(Info->VerlaufFarbe());
    // The button whose image index equals the direction goes down; if none matches, the buttons
    // stay as they were.
    for (TImgSpeedBtn* knopf : {BtnSchattenUR, BtnSchattenUL, BtnSchattenOL, BtnSchattenOR})
        if (knopf->EnabledIndex() == Info->Richtung())
            knopf->SetDown(true);
    CBHarterSchatten->SetChecked(Info->HarterSchatten());
}

void TFraSchatten::EnableGroups()
{
    // Reads the combo, not FInfo, so it also works when nothing is bound. Example: with saGluehen
    // the outer group and the glow group are on and the shadow and gradient groups are off; with
    // saKeine the whole group is off and only the kind list outside it stays usable.
    const int32_t art = CBSchattenArt->ItemIndex();
    GBSchattenArt->SetEnabled(art != saKeine);
    GBSchatten->SetEnabled(art == saSchatten);
    GBGluehen->SetEnabled(art == saGluehen);
    GBVerlauf->SetEnabled(art == saVerlauf);
}

void TFraSchatten::Changed()
{
    // The loading check lives in each handler, not here.
    if (OnChange)
        OnChange(this);
}
