/*
 * Builds and drives the vignette settings of one bound picture. Each control's handler writes its
 * value into the bound TBildInfos and then calls Changed, which may invalidate the faded picture
 * and always reports OnChanged. SetInfos loads the controls under a lock on FUpdating. Every
 * handler checks that flag, so loading writes nothing back. Number inputs write on every step but
 * put off the invalidation through Timer1. UpdateEnabling keeps the panels' enabled state in step
 * with the vignette box, the colour choice and the selected shape.
 */
#include "dialogs/objects/fra_bild.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "drawing/blend_info.h"
#include "drawing/my_graphics.h"
#include "pictures/bild_infos.h"

#include <QImage>
#include <QPainter>
#include <QTimer>

#include <array>
#include <cmath>

namespace {

// Milliseconds that Timer1 waits after the last spin step before the picture is invalidated. Each
// further step restarts the wait.
constexpr int32_t TimerInterval = 500;
// The two single-colour kinds lead the display order and are no fade.
constexpr int ErsteVerlaufsform = 2;

// The shapes whose fades use the widths: squares, rectangles, circle,
// ellipse, rounded rectangle and oval.
bool NutztBreiten(TBlendFillType Verlauf) { return Verlauf >= bfSquareM && Verlauf <= bfOval; }

// Adds a caption, a 0 to 100 input and a trailing percent sign in one row. The labels sit 4 pixels
// lower so they line up with the 22-pixel-high input, and an out-of-range entry is reported
// through Message. With an empty caption and a LabelWidth of 0, the input starts at X.
TIntInput* ProzentInput(QWidget* Parent, const QString& Caption, int X, int Y, int LabelWidth, TExtDialog* Message)
{
    AddLabel(Parent, Caption, X, Y + 4);
    auto* input = new TIntInput(Parent);
    input->setGeometry(X + LabelWidth, Y, 60, 22);
    input->SetMin(0);
    input->SetMax(100);
    input->SetShowScrollbar(false);
    input->OnRangeError = RangeErrorHandler(Message);
    AddLabel(Parent, QStringLiteral("%"), X + LabelWidth + 64, Y + 4);
    return input;
}

// The sample of each shape, made at its first drawing and kept for the run.
QImage& Muster(TBlendFillType Verlauf, QSize Size)
{
    // One image per shape, indexed by the enum value, made when first needed and kept for the life
    // of the program.
    static std::array<QImage, BlendFillTypeCount> muster;
    QImage& bild = muster[Verlauf];
    // The image is drawn once, at the size of the first request with a non-empty Size. Later calls
    // return that image whatever Size they pass. If the first call has an empty Size, a null image
    // comes back, and DrawVerlaufItem skips it.
    if (bild.isNull() && !Size.isEmpty()) {
        bild = QImage(Size, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter painter(&bild);
        TMyGraphics graphics(&painter, false, true);
        // Draws the shape's fade between the two given colours across the whole sample.
        BlendFillRect(graphics, TGPRectF{0, 0, float(Size.width()), float(Size.height())}, 0xFFFFFFFF, 0xFF808080,
                      Verlauf, false, 0, 0);
    }
    return bild;
}

}  // namespace

TFraBild::TFraBild(QWidget* Parent) : QWidget(Parent)
{
    resize(430, 300);
    MsgRangeError = CreateMsgRangeError(this);
    // The timer repeats, so Timer1Timer stops it itself after one firing.
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerInterval);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    AddLabel(this, QStringLiteral("Bild auswählen / ändern mit :"), 8, 10);
    BtnBild = AddButton(this, QStringLiteral("Bild-Infos"), QRect(200, 4, 120, 26));
    CBVignette = AddCheckBox(this, QStringLiteral("Vignette:"), QRect(8, 38, 120, 22));

    PnVignette = AddPanel(this, QRect(4, 62, 424, 234));
    IITransparenz = ProzentInput(PnVignette, QStringLiteral("Transparenz:"), 4, 2, 86, MsgRangeError.get());
    IIDeckung = ProzentInput(PnVignette, QStringLiteral("Deckung:"), 4, 30, 86, MsgRangeError.get());
    AddLabel(PnVignette, QStringLiteral("Ausblenden nach:"), 4, 62);
    RBWeiss = AddRadio(PnVignette, QStringLiteral("Weiß"), QRect(4, 80, 100, 20));
    RBSchwarz = AddRadio(PnVignette, QStringLiteral("Schwarz"), QRect(4, 100, 100, 20));
    RBFarbe = AddRadio(PnVignette, QStringLiteral("Farbe:"), QRect(4, 120, 64, 20));
    CBFarbe = AddColorBox(PnVignette, QRect(70, 118, 90, 24));
    RBHintergrund = AddRadio(PnVignette, QStringLiteral("Hintergrund"), QRect(4, 144, 120, 20));

    AddLabel(PnVignette, QStringLiteral("Vignetten-Form:"), 180, 2);
    CBVerlauf = new TDataComboBox(PnVignette);
    CBVerlauf->SetStyle(csOwnerDrawFixed);
    // Each 70-pixel item shows the shape's sample behind its name, and four items fit in the open
    // list.
    CBVerlauf->SetItemHeight(70);
    CBVerlauf->setMaxVisibleItems(4);
    CBVerlauf->setGeometry(180, 20, 236, 76);
    // The list starts at ErsteVerlaufsform in display order, so the two single-colour kinds never
    // appear. Each item stores its enum value, which SetValue and Value use, so item positions
    // need not match the enum.
    for (int i = ErsteVerlaufsform; i < BlendFillTypeCount; ++i) {
        const TBlendFillType verlauf = BlendFillDisplayOrder[i];
        CBVerlauf->Items().AddObject(QString::fromUtf8(BlendFillName(verlauf)), verlauf);
    }
    // The list starts on the first fade shape until SetInfos selects the picture's own.
    CBVerlauf->SetItemIndex(0);
    CBVerlauf->OnDrawItem = [this](TMyComboBox*, int Index, const QRect& Rect, TOwnerDrawState State) {
        DrawVerlaufItem(Index, Rect, State & odFocused);
    };

    GBVerlauf = new TLumGroupBox(PnVignette);
    GBVerlauf->SetCaption(QStringLiteral("Verlaufsbreite:"));
    GBVerlauf->setGeometry(176, 102, 244, 126);
    RBVerlGleich = AddRadio(GBVerlauf, QStringLiteral("Gleiche Breite:"), QRect(8, 22, 116, 20));
    PnVerlGleich = AddPanel(GBVerlauf, QRect(126, 18, 110, 26));
    IIVerlGleich = ProzentInput(PnVerlGleich, QString(), 0, 2, 0, MsgRangeError.get());
    RBVerlAnders = AddRadio(GBVerlauf, QStringLiteral("Breiten\nanders:"), QRect(8, 56, 84, 40));
    PnVerlAnders = AddPanel(GBVerlauf, QRect(94, 50, 146, 60));
    IIVerlHorz = ProzentInput(PnVerlAnders, QStringLiteral("Horizontal:"), 0, 2, 68, MsgRangeError.get());
    IIVerlVert = ProzentInput(PnVerlAnders, QStringLiteral("Vertikal:"), 0, 32, 68, MsgRangeError.get());
    // The width inputs show 100 percent until SetInfos loads the picture's values.
    for (TIntInput* input : {IIVerlGleich, IIVerlHorz, IIVerlVert})
        input->SetValue(100);

    BtnBild->OnClick = [this](TObject*) {
        // Only a confirmed source dialog changed the picture.
        if (FBildInfos && TDlgBildQuelle::Execute(*FBildInfos, FInCache, false))
            Changed(true);
    };
    CBVignette->OnClick = [this](TObject*) {
        // Nothing is written while loading or while no picture is bound. Otherwise the switch is
        // written, the panels are re-enabled and the faded picture is invalidated.
        if (FUpdating || !FBildInfos)
            return;
        FBildInfos->SetVignette(CBVignette->Checked());
        UpdateEnabling();
        Changed(true);
    };
    ConnectInput(IITransparenz, [](TBildInfos& Infos, int32_t Value) { Infos.SetTransparenz(uint8_t(Value)); });
    ConnectInput(IIDeckung, [](TBildInfos& Infos, int32_t Value) { Infos.SetDeckung(uint8_t(Value)); });
    ConnectInput(IIVerlGleich, [](TBildInfos& Infos, int32_t Value) { Infos.SetVerlGleich(float(Value) / 100); });
    ConnectInput(IIVerlHorz, [](TBildInfos& Infos, int32_t Value) { Infos.SetVerlHorz(float(Value) / 100); });
    ConnectInput(IIVerlVert, [](TBildInfos& Infos, int32_t Value) { Infos.SetVerlVert(float(Value) / 100); });
    IIVerlVert->OnClick = [this](TObject*) {
        ApplyInput(IIVerlVert, [](TBildInfos& Infos, int32_t Value) { Infos.SetVerlVert(float(Value) / 100); });
    };

    // Pairs each mode button with the mode it writes.
    const std::array<std::pair<TMyRadioButton*, TVignetteModus>, 4> modi = {{
        {RBWeiss, vmWeiss}, {RBSchwarz, vmSchwarz}, {RBFarbe, vmFarbe}, {RBHintergrund, vmHintergrund}}};
    for (const auto& [knopf, modus] : modi)
        knopf->OnClick = [this, knopf = knopf, modus = modus](TObject*) {
            // Checking Checked() lets only the button that is now on write its mode. Mode and
            // colour changes call Changed(false), which leaves the faded picture valid.
            if (FUpdating || !FBildInfos || !knopf->Checked())
                return;
            FBildInfos->SetVignetteModus(modus);
            UpdateEnabling();
            Changed(false);
        };
    CBFarbe->OnBtnClick = ColorDialogClick();
    CBFarbe->OnChanged = [this](TObject*) {
        if (FUpdating || !FBildInfos)
            return;
        FBildInfos->SetVignetteFarbe(CBFarbe->GPColor());
        Changed(false);
    };
    CBVerlauf->OnChange = [this](TObject*) {
        // A negative item index means nothing is selected, so Value would have no shape to give.
        if (FUpdating || !FBildInfos || CBVerlauf->ItemIndex() < 0)
            return;
        FBildInfos->SetVerlauf(TBlendFillType(CBVerlauf->Value()));
        UpdateEnabling();
        Changed(true);
    };
    for (TMyRadioButton* knopf : {RBVerlGleich, RBVerlAnders})
        knopf->OnClick = [this, knopf](TObject*) {
            if (FUpdating || !FBildInfos || !knopf->Checked())
                return;
            // Both buttons share this handler. RBVerlAnders on means separate horizontal and
            // vertical widths; RBVerlGleich on means one width for every side.
            FBildInfos->SetVerlAnders(knopf == RBVerlAnders);
            UpdateEnabling();
            Changed(true);
        };
    // Sets the first enabled state from the defaults above, before any picture is bound.
    UpdateEnabling();
}

TFraBild::~TFraBild() = default;

void TFraBild::ConnectInput(TIntInput* Input, TApply Apply)
{
    // Each change of value writes at once and restarts the delay, through ApplyInput.
    Input->OnChangeValue = [this, Input, Apply](TObject*) { ApplyInput(Input, Apply); };
    // When the change is finished, the pending delay is dropped and the picture is invalidated at
    // once, so the timer does not invalidate it a second time.
    Input->OnAfterChanging = [this, Input, Apply](TObject*) {
        if (FUpdating || !FBildInfos)
            return;
        Timer1->stop();
        Apply(*FBildInfos, Input->Value());
        Changed(true);
    };
    // A text edit is only forwarded to OnTextChanged. The value itself is written by the two
    // events above.
    Input->OnChangeText = [this](TObject*) {
        if (!FUpdating && OnTextChanged)
            OnTextChanged(this);
    };
}

void TFraBild::ApplyInput(TIntInput* Input, TApply Apply)
{
    if (FUpdating || !FBildInfos)
        return;
    // Stopping and then starting restarts the full interval. Steps 200 ms apart keep pushing the
    // invalidation back, so it comes 500 ms after the last step.
    Timer1->stop();
    Apply(*FBildInfos, Input->Value());
    Timer1->start();
}

void TFraBild::Timer1Timer()
{
    // The timer is stopped first because it repeats.
    Timer1->stop();
    Changed(true);
}

void TFraBild::StopTimer() { Timer1->stop(); }

void TFraBild::SetInfos(TBildInfos* BildInfos, bool InCache)
{
    // A repaint pending for the picture bound before is dropped before FBildInfos changes. This
    // way Timer1Timer never invalidates the new picture for an edit made to the old one.
    Timer1->stop();
    FBildInfos = BildInfos;
    FInCache = InCache;
    // With null the frame is unbound and the handlers do nothing, but the controls keep showing
    // the last loaded values.
    if (!BildInfos)
        return;
    // TLadeSperre is given FUpdating, which every handler checks, so setting the controls below
    // writes nothing back into the picture.
    TLadeSperre sperre(FUpdating);
    CBVignette->SetChecked(BildInfos->Vignette());
    IITransparenz->SetValue(BildInfos->Transparenz());
    IIDeckung->SetValue(BildInfos->Deckung());
    CBVerlauf->SetValue(BildInfos->Verlauf());
    switch (BildInfos->VignetteModus()) {
    case vmWeiss:
        RBWeiss->SetChecked(true);
        break;
    case vmSchwarz:
        RBSchwarz->SetChecked(true);
        break;
    case vmFarbe:
        RBFarbe->SetChecked(true);
        break;
    case vmHintergrund:
        RBHintergrund->SetChecked(true);
        break;
    }
    CBFarbe->SetGPColor(BildInfos->VignetteFarbe());
    (BildInfos->VerlAnders() ? RBVerlAnders : RBVerlGleich)->SetChecked(true);
    // Widths are stored as fractions and shown as percent, rounded to the nearest whole number. A
    // fraction just under 0.29 therefore shows 29 rather than being cut down to 28.
    IIVerlGleich->SetValue(int32_t(std::lround(BildInfos->VerlGleich() * 100)));
    IIVerlHorz->SetValue(int32_t(std::lround(BildInfos->VerlHorz() * 100)));
    IIVerlVert->SetValue(int32_t(std::lround(BildInfos->VerlVert() * 100)));
    UpdateEnabling();
}

void TFraBild::UpdateEnabling()
{
    // Qt's own enabling, so that an inner part switched off stays off when
    // an outer one is switched on again.
    const bool vignette = CBVignette->Checked();
    // With the vignette off, the whole panel is disabled, including the colour box, the shape list
    // and the width group inside it.
    PnVignette->setEnabled(vignette);
    // The colour box is on only when the vignette is on and the Farbe mode is chosen.
    CBFarbe->SetEnabled(vignette && RBFarbe->Checked());
    // The width group is on only when a shape is selected and NutztBreiten accepts it. Inside the
    // group, only the panel of the checked width choice is enabled.
    GBVerlauf->setEnabled(CBVerlauf->ItemIndex() >= 0 && NutztBreiten(TBlendFillType(CBVerlauf->Value())));
    PnVerlGleich->setEnabled(RBVerlGleich->Checked());
    PnVerlAnders->setEnabled(RBVerlAnders->Checked());
}

void TFraBild::Changed(bool Invalidate)
{
    // The picture is invalidated only when one is bound, while OnChanged fires in either case.
    if (Invalidate && FBildInfos)
        FBildInfos->Invalidate();
    if (OnChanged)
        OnChanged(this);
}

void TFraBild::DrawVerlaufItem(int Index, const QRect& Rect, bool Focused)
{
    QPainter* canvas = CBVerlauf->Canvas();
    // Reads the item's stored enum value. A value outside the enum range, or a missing canvas,
    // draws nothing.
    const int32_t verlauf = CBVerlauf->Values(Index);
    if (!canvas || verlauf < 0 || verlauf >= BlendFillTypeCount)
        return;
    // Fills white first, so the sample (drawn with transparency) and the text have a plain ground.
    canvas->fillRect(Rect, Qt::white);
    const QImage& muster = Muster(TBlendFillType(verlauf), Rect.size());
    if (!muster.isNull())
        canvas->drawImage(Rect.topLeft(), muster);
    // The focused item's name is drawn in red and the others in black, over the sample and with no
    // background box.
    canvas->setPen(Focused ? Qt::red : Qt::black);
    canvas->setBackgroundMode(Qt::TransparentMode);
    canvas->drawText(Rect, Qt::AlignCenter | Qt::TextSingleLine, CBVerlauf->itemText(Index));
}
