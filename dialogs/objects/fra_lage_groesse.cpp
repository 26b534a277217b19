/*
 * Builds the position and size frame and keeps its controls in step while the user edits them.
 * Update loads everything from the bound TFeldBasis while FUpdating is held, and GetInfos, GetLage
 * and GetGroesse write the controls back into a given object, turning millimetres into tenths by
 * multiplying by 10. In between, the handlers mostly adjust neighbouring controls and raise the
 * frame's events; the fixing box and the area list are the two that write to the bound object
 * themselves. ReadBereich caches the area's rectangles and sizes. The anchoring change, the
 * automatic size and the position ranges all read that cache, so ReadBereich has to run before any
 * of them.
 */
#include "dialogs/objects/fra_lage_groesse.h"

#include "dialogs/common/range_message.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/objects/frame_loading.h"
#include "document/feld_basis.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "platform/vcl/string_list.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int32_t LageGroesseHelpContext = 2;
// The label text Bind uses when it is given an empty text.
const QString AbstandStandard = QStringLiteral("Abstand des Textes zum Rand:");

// Every number input of the frame steps by 1. Its out-of-range entries go to a handler built on
// Message, the one range message that all the inputs share.
TFloatInput* Input(QWidget* Parent, TExtDialog* Message, double Min, double Max, int Precision, QRect Rect)
{
    auto* input = new TFloatInput(Parent);
    input->setGeometry(Rect);
    input->SetPrecision(Precision);
    input->SetIncrement(1);
    input->SetMin(Min);
    input->SetMax(Max);
    input->OnRangeError = RangeErrorHandler(Message);
    return input;
}

// Each item carries its enum value as the item's object. Update selects an item with SetValue of
// that value and GetLage reads it back with Value, so the order of the entries does not matter.
template <class T>
void FillAnchoring(TDataComboBox* Box, const std::vector<std::pair<QString, T>>& Texte)
{
    for (const auto& [text, wert] : Texte)
        Box->Items().AddObject(text, intptr_t(wert));
}

}  // namespace

TFraLageGroesse::TFraLageGroesse(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, LageGroesseHelpContext);
    resize(440, 330);
    // Placed by coordinates: the lowest controls end at the designed height.
    setMinimumHeight(height());
    // The message is owned by the frame, and the raw pointer to it is handed to every input built
    // below.
    MsgRangeError = CreateMsgRangeError(this);
    TExtDialog* message = MsgRangeError.get();

    GBLage = new QGroupBox(QStringLiteral(" Lage des Objektes: "), this);
    GBLage->setGeometry(8, 4, 424, 152);
    AddLabel(GBLage, QStringLiteral("Horiz. Position: "), 10, 26);
    FIPosX = Input(GBLage, message, 0, 300, 2, QRect(110, 22, 80, 22));
    AddLabel(GBLage, QStringLiteral("mm"), 194, 26);
    CBRelHPos = new TDataComboBox(GBLage);
    CBRelHPos->SetStyle(csDropDownList);
    CBRelHPos->setGeometry(222, 22, 194, 22);
    AddLabel(GBLage, QStringLiteral("Vert. Position: "), 10, 54);
    FIPosY = Input(GBLage, message, 0, 200, 2, QRect(110, 50, 80, 22));
    AddLabel(GBLage, QStringLiteral("mm"), 194, 54);
    CBRelVPos = new TDataComboBox(GBLage);
    CBRelVPos->SetStyle(csDropDownList);
    CBRelVPos->setGeometry(222, 50, 194, 22);
    FillAnchoring(CBRelHPos, RelXPosTexte());
    FillAnchoring(CBRelVPos, RelYPosTexte());
    AddLabel(GBLage, QStringLiteral("Übergeordneter Bereich:"), 10, 84);
    CBBereich = new TDataComboBox(GBLage);
    CBBereich->SetStyle(csDropDownList);
    CBBereich->setGeometry(166, 80, 250, 22);

    PnDrehung = AddPanel(GBLage, QRect(4, 110, 416, 34));
    AddLabel(PnDrehung, QStringLiteral("Drehung: "), 6, 9);
    FIDrehung = Input(PnDrehung, message, -180, 180, 1, QRect(106, 5, 70, 22));
    // The captions and angles of the six buttons. The last two use negative angles, which keeps
    // every angle within the rotation input's range of -180 to 180.
    const std::array<std::pair<TImgSpeedBtn**, std::pair<const char*, float>>, 6> winkel = {{
        {&BtnGrad000, {"0°", 0}},
        {&BtnGrad045, {"45°", 45}},
        {&BtnGrad090, {"90°", 90}},
        {&BtnGrad180, {"180°", 180}},
        {&BtnGrad270, {"-90°", -90}},
        {&BtnGrad315, {"-45°", -45}},
    }};
    // The buttons sit 38 pixels apart starting at x 184, that is at 184, 222, 260, 298, 336 and
    // 374; the last one ends at 410, inside the 416-pixel panel.
    int left = 184;
    for (const auto& [knopf, beschriftung] : winkel) {
        *knopf = new TImgSpeedBtn(PnDrehung);
        (*knopf)->SetCaption(QString::fromUtf8(beschriftung.first));
        (*knopf)->setGeometry(left, 5, 36, 22);
        // The angle is captured by value, so each button keeps its own angle.
        const float grad = beschriftung.second;
        (*knopf)->OnClick = [this, grad](TObject*) { DrehungClick(grad); };
        left += 38;
    }

    GBGroesse = new QGroupBox(QStringLiteral(" Größe des Objektes: "), this);
    GBGroesse->setGeometry(8, 160, 424, 130);
    PnBreite = AddPanel(GBGroesse, QRect(4, 18, 416, 32));
    AddLabel(PnBreite, QStringLiteral("Breite: "), 6, 8);
    RBAutoBreite = AddRadio(PnBreite, QStringLiteral("Automatisch"), QRect(106, 5, 110, 22));
    RBAutoBreite->setChecked(true);
    RBFesteBreite = AddRadio(PnBreite, QStringLiteral("Fest:"), QRect(220, 5, 60, 22));
    PnWidth = AddPanel(PnBreite, QRect(282, 3, 130, 26));
    FIWidth = Input(PnWidth, message, 1, 100, 2, QRect(0, 2, 80, 22));
    AddLabel(PnWidth, QStringLiteral("mm"), 84, 5);
    PnWidth->SetEnabled(false);
    PnHoehe = AddPanel(GBGroesse, QRect(4, 52, 416, 32));
    AddLabel(PnHoehe, QStringLiteral("Höhe:"), 6, 8);
    RBAutoHoehe = AddRadio(PnHoehe, QStringLiteral("Automatisch"), QRect(106, 5, 110, 22));
    RBAutoHoehe->setChecked(true);
    RBFesteHoehe = AddRadio(PnHoehe, QStringLiteral("Fest:"), QRect(220, 5, 60, 22));
    PnHeight = AddPanel(PnHoehe, QRect(282, 3, 130, 26));
    FIHeight = Input(PnHeight, message, 1, 100, 2, QRect(0, 2, 80, 22));
    AddLabel(PnHeight, QStringLiteral("mm"), 84, 5);
    PnHeight->SetEnabled(false);
    PnAbstand = AddPanel(GBGroesse, QRect(4, 88, 416, 32));
    LbAbstand = AddLabel(PnAbstand, AbstandStandard, 6, 8);
    FIAbstand = Input(PnAbstand, message, 0, 20, 2, QRect(282, 5, 80, 22));
    AddLabel(PnAbstand, QStringLiteral("mm"), 366, 8);

    CBFixiert = new TMyCheckBox(this);
    CBFixiert->setText(QStringLiteral("Fixiert (kann nicht mehr mit der Maus verschoben werden)"));
    CBFixiert->setGeometry(14, 298, 418, 22);

    CBRelHPos->OnChange = [this](TObject*) { RelHPosChange(); };
    CBRelVPos->OnChange = [this](TObject*) { RelVPosChange(); };
    CBBereich->OnChange = [this](TObject*) { BereichChange(); };
    FIPosX->OnChangeValue = [this](TObject*) { PosXChange(); };
    FIPosY->OnChangeValue = [this](TObject*) { PosYChange(); };
    FIWidth->OnChangeValue = [this](TObject*) { Groesse(); };
    FIHeight->OnChangeValue = [this](TObject*) { Groesse(); };
    // The rotation is passed on in degrees as entered. The distance is passed on in tenths, so 1.5
    // mm is sent as 15.
    FIDrehung->OnChangeValue = [this](TObject*) {
        if (!FUpdating && OnDrehungChanged)
            OnDrehungChanged(this, float(FIDrehung->Value()));
    };
    FIAbstand->OnChangeValue = [this](TObject*) {
        if (!FUpdating && OnAbstandChanged)
            OnAbstandChanged(this, float(FIAbstand->Value() * 10));
    };
    RBAutoBreite->OnClick = [this](TObject*) { AutoBreiteClick(); };
    RBAutoHoehe->OnClick = [this](TObject*) { AutoHoeheClick(); };
    RBFesteBreite->OnClick = [this](TObject*) { FesteBreiteClick(); };
    RBFesteHoehe->OnClick = [this](TObject*) { FesteHoeheClick(); };
    // The height input is open only while the height panel is enabled and a fixed height is
    // chosen; Update and FesteHoeheClick apply the same rule.
    PnHoehe->OnChange = [this](TObject*) {
        PnHeight->SetEnabled(PnHoehe->Enabled() && RBFesteHoehe->isChecked());
    };
    CBFixiert->OnClick = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetFixiert(CBFixiert->isChecked());
        if (OnChangeInput)
            OnChangeInput(this);
    };
    // Typed text raises OnChangeInput separately from the value events, and stays silent while the
    // frame loads.
    for (TFloatInput* input : {FIPosX, FIPosY, FIWidth, FIHeight, FIAbstand, FIDrehung})
        input->OnChangeText = [this](TObject*) {
            if (!FUpdating && OnChangeInput)
                OnChangeInput(this);
        };
}

TFraLageGroesse::~TFraLageGroesse() = default;

// adjustSize makes the label follow the length of its text. With a null object, Update returns at
// once and the controls keep their values.
void TFraLageGroesse::Bind(TFeldBasis* Feld, const QString& AbstandText)
{
    FFeld = Feld;
    LbAbstand->setText(AbstandText.isEmpty() ? AbstandStandard : AbstandText);
    LbAbstand->adjustSize();
    Update();
}

// The visibility of the distance panel is left as an earlier call set it.
void TFraLageGroesse::SetFeld(TFeldBasis* Feld, const QString& AbstandText, bool OnlyAbsolute)
{
    Bind(Feld, AbstandText);
    for (TMyRadioButton* button : {RBAutoBreite, RBFesteBreite, RBAutoHoehe, RBFesteHoehe})
        button->setEnabled(!OnlyAbsolute);
}

// All four size buttons are enabled again, because an earlier call with OnlyAbsolute may have left
// them disabled.
void TFraLageGroesse::SetFeld(TFeldBasis* Feld, bool ShowAbstand)
{
    PnAbstand->setVisible(ShowAbstand);
    Bind(Feld, QString());
    for (TMyRadioButton* button : {RBAutoBreite, RBFesteBreite, RBAutoHoehe, RBFesteHoehe})
        button->setEnabled(true);
}

// A null area leaves the cached rectangles and ranges unchanged. The size maxima follow the sheet,
// in millimetres, only when the area has a page; otherwise they keep their earlier values, which
// is 100 after construction.
void TFraLageGroesse::ReadBereich(const TLayoutBereich* Bereich)
{
    if (!Bereich)
        return;
    FBRect = Bereich->BereichRect();
    FIRect = Bereich->GetOrgInnerRect();
    FBereichBreite = Bereich->Breite();
    FBereichHoehe = Bereich->Hoehe();
    if (Bereich->Seite()) {
        FIWidth->SetMax(Bereich->BlattBreite() / 10.0);
        FIHeight->SetMax(Bereich->BlattHoehe() / 10.0);
    }
    SetXRange();
    SetYRange();
}

void TFraLageGroesse::SetXRange()
{
    // With frame-centre anchoring the position may go half the area's size in either direction,
    // otherwise the full size. For example, an area 2100 tenths wide allows ±105 mm at the centre
    // and ±210 mm otherwise. This reads FOldRelXPos, so that must already hold the new anchoring.
    const double max = FBereichBreite / (FOldRelXPos == rxpRahmenMitte ? 20.0 : 10.0);
    FIPosX->SetMin(-max);
    FIPosX->SetMax(max);
}

void TFraLageGroesse::SetYRange()
{
    const double max = FBereichHoehe / (FOldRelYPos == rypRahmenMitte ? 20.0 : 10.0);
    FIPosY->SetMin(-max);
    FIPosY->SetMax(max);
}

void TFraLageGroesse::AutoGroesse()
{
    // Both sizes come from the cached inner rectangle, in tenths. For example, 1800 by 1200 with
    // the height panel disabled gives 1200 for both, shown as 120 mm. Only inputs whose automatic
    // button is checked are changed.
    FAutoWidth = FIRect.Width;
    FAutoHeight = FIRect.Height;
    // With equal sides both take the shorter side.
    if (!PnHoehe->Enabled()) {
        FAutoWidth = std::min(FAutoWidth, FAutoHeight);
        FAutoHeight = FAutoWidth;
    }
    if (RBAutoBreite->isChecked())
        FIWidth->SetValue(FAutoWidth / 10.0);
    if (RBAutoHoehe->isChecked())
        FIHeight->SetValue(FAutoHeight / 10.0);
}

void TFraLageGroesse::FillBereiche()
{
    // FFeld must be set here; Update calls this only after checking it. When the area has no page
    // the list stays empty.
    CBBereich->Items().Clear();
    TLayoutBereich* bereich = FFeld->Bereich();
    TStringList bereiche;
    if (bereich && bereich->Seite())
        bereich->Seite()->FillBereiche(bereiche);
    bereiche.Sort();
    for (int i = 0; i < bereiche.Count(); ++i)
        CBBereich->Items().AddObject(bereiche[i], ItemValue(static_cast<TLayoutBereich*>(bereiche.Objects(i))));
    // The list is disabled when there is at most one area to choose. The selection is then set to
    // the item whose data is the object's current area.
    CBBereich->setEnabled(bereiche.Count() > 1);
    CBBereich->SetData(ItemValue(bereich));
}

void TFraLageGroesse::Update()
{
    if (!FFeld)
        return;
    // The lock covers every setter below, so the handlers that these calls trigger do not run
    // their side effects.
    TLadeSperre sperre(FUpdating);
    // The anchoring is read before ReadBereich because SetXRange and SetYRange use it, which puts
    // the position ranges in place before the positions are set.
    FOldRelXPos = FFeld->RelXPos();
    FOldRelYPos = FFeld->RelYPos();
    ReadBereich(FFeld->Bereich());
    RBAutoBreite->setChecked(FFeld->AutoWidth());
    RBFesteBreite->setChecked(!FFeld->AutoWidth());
    RBAutoHoehe->setChecked(FFeld->AutoHeight());
    RBFesteHoehe->setChecked(!FFeld->AutoHeight());
    PnWidth->SetEnabled(!FFeld->AutoWidth());
    // As with the height panel handler, fixed height opens its input only while the height panel
    // is enabled.
    PnHeight->SetEnabled(!FFeld->AutoHeight() && PnHoehe->Enabled());
    FillBereiche();
    FIPosX->SetValue(FFeld->PosX() / 10.0);
    FIPosY->SetValue(FFeld->PosY() / 10.0);
    FIWidth->SetValue(FFeld->Width() / 10.0);
    FIHeight->SetValue(FFeld->Height() / 10.0);
    CBRelHPos->SetValue(FOldRelXPos);
    CBRelVPos->SetValue(FOldRelYPos);
    FIAbstand->SetValue(FFeld->Abstand() / 10.0);
    FIDrehung->SetValue(FFeld->FldAngle());
    PnDrehung->SetEnabled(FFeld->CanRotate());
    CBFixiert->setChecked(FFeld->Fixiert());
}

void TFraLageGroesse::GetInfos(TFeldBasis& Feld) const
{
    GetLage(Feld);
    GetGroesse(Feld);
    // The distance is written in tenths, multiplying by 10 as elsewhere in the frame.
    Feld.SetAbstand(float(FIAbstand->Value() * 10));
    Feld.SetFldAngle(float(FIDrehung->Value()));
    Feld.SetFixiert(CBFixiert->isChecked());
}

void TFraLageGroesse::GetGroesse(TFeldBasis& Feld) const
{
    // Width and height are written even when they are automatic, for example 12.5 mm as 125.
    Feld.SetWidth(float(FIWidth->Value() * 10));
    Feld.SetHeight(float(FIHeight->Value() * 10));
    Feld.SetAutoWidth(RBAutoBreite->isChecked());
    Feld.SetAutoHeight(RBAutoHoehe->isChecked());
}

void TFraLageGroesse::GetLage(TFeldBasis& Feld) const
{
    Feld.SetRelXPos(TRelXPos(CBRelHPos->Value()));
    Feld.SetRelYPos(TRelYpos(CBRelVPos->Value()));
    Feld.SetPosX(float(FIPosX->Value() * 10));
    Feld.SetPosY(float(FIPosY->Value() * 10));
}

void TFraLageGroesse::Groesse()
{
    if (!FUpdating && OnGroesseChanged)
        OnGroesseChanged(this);
}

void TFraLageGroesse::Lage()
{
    if (!FUpdating && OnLageChanged)
        OnLageChanged(this);
}

// The object stays where it is on the page: its place is worked out from
// the old anchoring and given again from the new one.
void TFraLageGroesse::RelHPosChange()
{
    // With automatic width the inner rectangle's width stands in for the object's width. The old
    // anchoring and offset give the left edge, and that edge is then expressed from the new
    // anchoring. FOldRelXPos changes before SetXRange and SetValue, so the new offset is checked
    // against the new range. Changing the anchoring switches the object to a fixed width.
    if (FUpdating)
        return;
    const auto neu = TRelXPos(CBRelHPos->Value());
    const float w = RBAutoBreite->isChecked() ? FIRect.Width : float(FIWidth->Value() * 10);
    const float links = RelToAbsX(FOldRelXPos, float(FIPosX->Value() * 10), w, FBRect, FIRect);
    const float x = AbsToRelX(neu, links, w, FBRect, FIRect);
    FOldRelXPos = neu;
    SetXRange();
    FIPosX->SetValue(x / 10.0);
    RBFesteBreite->setChecked(true);
    Lage();
}

void TFraLageGroesse::RelVPosChange()
{
    // This is the vertical counterpart: the top edge is kept, the range follows the new anchoring,
    // and the height becomes fixed.
    if (FUpdating)
        return;
    const auto neu = TRelYpos(CBRelVPos->Value());
    const float h = RBAutoHoehe->isChecked() ? FIRect.Height : float(FIHeight->Value() * 10);
    const float oben = RelToAbsY(FOldRelYPos, float(FIPosY->Value() * 10), h, FBRect, FIRect);
    const float y = AbsToRelY(neu, oben, h, FBRect, FIRect);
    FOldRelYPos = neu;
    SetYRange();
    FIPosY->SetValue(y / 10.0);
    RBFesteHoehe->setChecked(true);
    Lage();
}

void TFraLageGroesse::PosXChange()
{
    if (FUpdating)
        return;
    // A non-zero offset cannot go with automatic width, which AutoBreiteClick sets up as centre
    // anchoring with offset 0. Any other offset therefore switches to a fixed width, while 0 keeps
    // the width automatic.
    if (RBAutoBreite->isChecked() && FIPosX->Value() != 0)
        RBFesteBreite->setChecked(true);
    Lage();
}

void TFraLageGroesse::PosYChange()
{
    if (FUpdating)
        return;
    if (RBAutoHoehe->isChecked() && FIPosY->Value() != 0)
        RBFesteHoehe->setChecked(true);
    Lage();
}

void TFraLageGroesse::AutoBreiteClick()
{
    if (FUpdating)
        return;
    // Automatic width means centre anchoring, offset 0, a range of half the area's width, and the
    // area's inner width as the width.
    CBRelHPos->SetValue(rxpRahmenMitte);
    FOldRelXPos = rxpRahmenMitte;
    SetXRange();
    FIPosX->SetValue(0);
    AutoGroesse();
    PnWidth->SetEnabled(false);
    // While the height panel is disabled, height follows width, so height turns automatic too;
    // FesteBreiteClick likewise makes it fixed.
    if (!PnHoehe->Enabled())
        RBAutoHoehe->setChecked(true);
    Groesse();
}

void TFraLageGroesse::AutoHoeheClick()
{
    if (FUpdating)
        return;
    // Unlike the width case, automatic height leaves the width buttons alone.
    CBRelVPos->SetValue(rypRahmenMitte);
    FOldRelYPos = rypRahmenMitte;
    SetYRange();
    FIPosY->SetValue(0);
    AutoGroesse();
    PnHeight->SetEnabled(false);
    Groesse();
}

void TFraLageGroesse::FesteBreiteClick()
{
    if (FUpdating)
        return;
    PnWidth->SetEnabled(true);
    if (!PnHoehe->Enabled())
        RBFesteHoehe->setChecked(true);
    Groesse();
}

void TFraLageGroesse::FesteHoeheClick()
{
    if (FUpdating)
        return;
    PnHeight->SetEnabled(PnHoehe->Enabled());
    Groesse();
}

void TFraLageGroesse::DrehungClick(float Winkel)
{
    if (FUpdating)
        return;
    // The input takes the angle and the event receives it as an argument, so the event does not
    // wait on the input's own handler.
    FIDrehung->SetValue(Winkel);
    if (OnDrehungChanged)
        OnDrehungChanged(this, Winkel);
}

void TFraLageGroesse::BereichChange()
{
    if (FUpdating || !FFeld)
        return;
    // The data is the area pointer that FillBereiche stored for the item; an item without an area
    // is ignored.
    auto* bereich = reinterpret_cast<TLayoutBereich*>(CBBereich->Data());
    if (!bereich)
        return;
    // The new area is written to the bound object at once, and ReadBereich reads it back from the
    // object.
    FFeld->SetBereich(bereich);
    // The new area's rectangles and ranges hold from now on.
    ReadBereich(FFeld->Bereich());
    AutoGroesse();
    if (OnBereichChanged)
        OnBereichChanged(FFeld->Bereich());
}
