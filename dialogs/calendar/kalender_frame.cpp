/*
 * Implements the shared machinery of the calendar property pages: loading under the FUpdating
 * flag, a deferred notice for text inputs, and helpers that bind controls to setters. Each binding
 * helper installs a handler that returns while FUpdating is set and otherwise calls its setter and
 * then DoChanged, which forwards to OnChanged. Text edits are stored at once but notify only when
 * the one-shot Timer1 fires or OffeneTextMeldung flushes it. TFuellungsVorschau paints the fill
 * its Fuellung callback returns and turns a left double click into OnDblClick.
 */
#include "dialogs/calendar/kalender_frame.h"

#include "dialogs/calendar/planer_gruppen.h"

#include "dialogs/common/range_message.h"
#include "base/layout_fonts.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/objects/frame_loading.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// VerbindeText restarts the timer on every keystroke, so only a pause this long sends the notice.
constexpr int TextMeldungMs = 500;

}  // namespace

TKalenderFrame::TKalenderFrame(QWidget* Parent) : QWidget(Parent)
{
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(TextMeldungMs);
    // The timeout is the only place a finished pause in typing reaches the host.
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        DoChanged();
    });
    MsgRangeError = CreateMsgRangeError(this);
}

TKalenderFrame::~TKalenderFrame() = default;

void TKalenderFrame::InfosGesetzt()
{
    // A hidden page only marks itself; showEvent runs Laden later because FMustUpdate is set.
    if (isVisible())
        Laden();
    else
        FMustUpdate = true;
}

void TKalenderFrame::Laden()
{
    {
        // The lock holds FUpdating while ShowInfos sets the controls, so the handlers that raises
        // return without writing; FMustUpdate is cleared only after ShowInfos returns normally.
        TLadeSperre sperre(FUpdating);
        ShowInfos();
    }
    FMustUpdate = false;
}

void TKalenderFrame::OffeneTextMeldung()
{
    // Only a running timer means a notice is still owed; an elapsed or never-started one is not
    // sent twice.
    if (!Timer1->isActive())
        return;
    Timer1->stop();
    DoChanged();
}

void TKalenderFrame::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}

void TKalenderFrame::OhneMeldung(const std::function<void()>& Zeigen)
{
    // The previous value is restored rather than cleared, so a call nested inside Laden or another
    // OhneMeldung keeps the outer loading state; the catch restores it when Zeigen throws as well.
    const bool warLadend = FUpdating;
    FUpdating = true;
    try {
        Zeigen();
    } catch (...) {
        FUpdating = warLadend;
        throw;
    }
    FUpdating = warLadend;
}

void TKalenderFrame::Aendere(const std::function<void()>& Schreiben)
{
    // While loading, control changes come from ShowInfos itself and must neither write back nor
    // notify.
    if (FUpdating)
        return;
    Schreiben();
    DoChanged();
}

void TKalenderFrame::VerbindeZahl(TIntInput* Input, std::function<void(int32_t)> Setzen)
{
    // With AutoRange off an out-of-range entry goes to OnRangeError and the shared message instead
    // of being stored.
    Input->SetAutoRange(false);
    Input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    Input->OnChangeValue = [this, Input, Setzen](TObject*) { Aendere([&] { Setzen(Input->Value()); }); };
}

void TKalenderFrame::VerbindeLaenge(TFloatInput* Input, std::function<void(float)> Setzen)
{
    Input->SetAutoRange(false);
    Input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    Input->OnChangeValue = [this, Input, Setzen](TObject*) {
        // Example: 2.5 mm shown is stored as 25 tenths; LaengeAnzeige divides by 10 to show it
        // again.
        Aendere([&] { Setzen(float(Input->Value() * 10)); });
    };
}

void TKalenderFrame::VerbindeAnteil(TIntInput* Input, std::function<void(float)> Setzen)
{
    Input->SetAutoRange(false);
    Input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    Input->OnChangeValue = [this, Input, Setzen](TObject*) {
        // Example: 40 shown is stored as 0.4; AnteilAnzeige multiplies by 100 and rounds to show
        // 40 again.
        Aendere([&] { Setzen(float(Input->Value()) / 100.0f); });
    };
}

void TKalenderFrame::VerbindeCheckBox(TMyCheckBox* Box, std::function<void(bool)> Setzen,
                                      std::initializer_list<QWidget*> Abhaengige)
{
    // The list is copied into a vector because the handler outlives the initializer list's backing
    // array.
    std::vector<QWidget*> abhaengige(Abhaengige);
    Box->OnClick = [this, Box, Setzen, abhaengige](TObject*) {
        // FUpdating is tested here rather than through Aendere because the dependants must be
        // enabled between storing and notifying.
        if (FUpdating)
            return;
        Setzen(Box->isChecked());
        // The program's panels keep a state of their own beside Qt's.
        for (QWidget* control : abhaengige) {
            control->setEnabled(Box->isChecked());
            SetControlEnabled(control, Box->isChecked());
        }
        DoChanged();
    };
}

void TKalenderFrame::VerbindeCheckPanel(TLumCheckPanel* Panel, std::function<void(bool)> Setzen)
{
    Panel->OnChecked = [this, Panel, Setzen](TObject*) { Aendere([&] { Setzen(Panel->Checked()); }); };
}

void TKalenderFrame::VerbindeRadioGruppe(std::vector<TMyRadioButton*> Gruppe, std::function<void(int32_t)> Setzen,
                                         std::function<void()> Freigabe)
{
    // Each button captures its own index, so the order of Gruppe must match the field's ordinals.
    for (size_t i = 0; i < Gruppe.size(); ++i) {
        TMyRadioButton* knopf = Gruppe[i];
        const auto ordinal = int32_t(i);
        knopf->OnClick = [this, knopf, ordinal, Setzen, Freigabe](TObject*) {
            // Buttons that are not checked return, so only the chosen button stores its ordinal.
            if (FUpdating || !knopf->isChecked())
                return;
            Setzen(ordinal);
            if (Freigabe)
                Freigabe();
            DoChanged();
        };
    }
}

void TKalenderFrame::VerbindeCombo(TDataComboBox* Combo, std::function<void(int32_t)> Setzen)
{
    Combo->OnChange = [this, Combo, Setzen](TObject*) { Aendere([&] { Setzen(Combo->Value()); }); };
}

void TKalenderFrame::VerbindeFarbe(TLumColorBox* Box, std::function<void(ARGB)> Setzen)
{
    // Changed tells the box whether the colour dialog was confirmed.
    Box->OnBtnClick = [](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha);
    };
    Box->OnChanged = [this, Box, Setzen](TObject*) { Aendere([&] { Setzen(Box->GPColor()); }); };
}

void TKalenderFrame::VerbindeFuellung(TImgSpeedBtn* Button, QWidget* Vorschau, std::function<TFillInfo*()> Fuellung)
{
    Button->OnClick = [this, Vorschau, Fuellung](TObject*) {
        TFillInfo* fill = Fuellung();
        // The dialog edits the fill in place; a null fill, a running load or a cancelled dialog
        // repaints nothing and sends no notice.
        if (FUpdating || !fill || !TDlgFuellung::Execute(*fill, nullptr))
            return;
        Vorschau->update();
        DoChanged();
    };
    // Only a TFuellungsVorschau receives the fill getter and the double click; any other widget is
    // only repainted.
    if (auto* vorschau = qobject_cast<TFuellungsVorschau*>(Vorschau)) {
        vorschau->Fuellung = Fuellung;
        // The button's handler is looked up at the time of the double click, so a later
        // reassignment of OnClick is used too.
        vorschau->OnDblClick = [Button] {
            if (Button->OnClick)
                Button->OnClick(Button);
        };
    }
}

void TKalenderFrame::VerbindeText(QLineEdit* Edit, std::function<void(const QString&)> Setzen)
{
    connect(Edit, &QLineEdit::textChanged, this, [this, Setzen](const QString& Text) {
        if (FUpdating)
            return;
        // Stop and start restart the wait, so a burst of keystrokes yields one notice.
        Timer1->stop();
        Setzen(Text);
        Timer1->start();
    });
}

void TKalenderFrame::VerbindeSchrift(TSchriftGruppe& Gruppe, std::function<TFontInfo*()> Font, bool StilBehalten)
{
    // Each Use box enables only its own control.
    VerbindeCheckBox(Gruppe.UseName, [Font](bool Wert) { Font()->SetUseName(Wert); }, {Gruppe.Name});
    VerbindeCheckBox(Gruppe.UseStyle, [Font](bool Wert) { Font()->SetUseStyle(Wert); }, {Gruppe.Style});
    VerbindeCheckBox(Gruppe.UseSize, [Font](bool Wert) { Font()->SetUseSize(Wert); }, {Gruppe.Size});
    VerbindeCheckBox(Gruppe.UseColor, [Font](bool Wert) { Font()->SetUseColor(Wert); }, {Gruppe.Color});
    // Gruppe is captured by reference, so the group must outlive the handlers installed on it.
    Gruppe.Name->OnChange = [this, &Gruppe, Font, StilBehalten](TObject*) {
        Aendere([&] {
            const QString name = Gruppe.Name->currentText();
            Font()->SetName(name);
            if (StilBehalten) {
                // The style box's own OnChange writes nothing under OhneMeldung, so the kept style
                // survives; the return leaves only the inner lambda, and Aendere still notifies.
                OhneMeldung([&] { ZeigeSchrift(nullptr, Gruppe.Style, name, Font()->Style()); });
                return;
            }
            int32_t stil = 0;
            OhneMeldung([&] { stil = SchriftWechseln(Gruppe.Style, name); });
            // The box's handler was muted while it was refilled, so the style it ended on is
            // stored here explicitly.
            Font()->SetStyle(TFontStyles::FromBits(uint8_t(stil)));
        });
    };
    Gruppe.Style->OnChange = [this, &Gruppe, Font](TObject*) {
        Aendere([&] { Font()->SetStyle(TFontStyles::FromBits(uint8_t(DataComboFontStyle(*Gruppe.Style)))); });
    };
    // Points as entered.
    Gruppe.Size->SetAutoRange(false);
    Gruppe.Size->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    Gruppe.Size->OnChangeValue = [this, &Gruppe, Font](TObject*) {
        Aendere([&] { Font()->SetSize(float(Gruppe.Size->Value())); });
    };
    VerbindeFarbe(Gruppe.Color, [Font](ARGB Farbe) { Font()->SetColor(Farbe); });
    // Toggling the group box only recomputes the enabling; it writes nothing and sends no notice.
    Gruppe.Box->OnChange = [&Gruppe](TObject*) { Gruppe.Freigabe(); };
}

// Rounding instead of truncating matters: 0.29 as float is slightly below 0.29, times 100 gives
// 28.99…, which truncates to 28 but rounds to 29.
int32_t TKalenderFrame::AnteilAnzeige(float Anteil) { return int32_t(Round(double(Anteil) * 100.0)); }

void TKalenderFrame::ZeigeRadio(const std::vector<TMyRadioButton*>& Gruppe, int32_t Ordinal)
{
    // An ordinal outside the group checks no button and leaves the group as it was.
    if (Ordinal >= 0 && size_t(Ordinal) < Gruppe.size())
        Gruppe[size_t(Ordinal)]->setChecked(true);
}

int32_t TKalenderFrame::SchriftWechseln(TDataComboBox* StilBox, const QString& Name)
{
    // The style shown before the refill is remembered so it can be sought among the new family's
    // styles.
    const int32_t gemerkt = DataComboFontStyle(*StilBox);
    TStringList stile;
    FillFontStyles(Name, stile);
    StilBox->Items().Clear();
    for (int i = 0; i < stile.Count(); ++i)
        StilBox->Items().AddObject(stile[i], reinterpret_cast<intptr_t>(stile.Objects(i)));
    return SelectDataComboFontStyle(*StilBox, gemerkt);
}

void TKalenderFrame::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // Completes a load that InfosGesetzt deferred while the page was hidden.
    if (isVisible() && FMustUpdate)
        Laden();
}

TFuellungsVorschau::TFuellungsVorschau(QWidget* Parent) : QWidget(Parent) {}

void TFuellungsVorschau::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // Without a getter FillPaintBox receives a null fill.
    TFillInfo::FillPaintBox(Fuellung ? Fuellung() : nullptr, canvas, rect());
}

void TFuellungsVorschau::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // Only the left button acts as the button's click.
    if (Event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}
