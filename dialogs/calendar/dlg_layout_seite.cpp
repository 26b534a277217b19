/*
 * Builds and runs the page layout dialog, which sets the split between a page's two areas, its
 * background fill and its font. The constructor lays out the controls and wires the two percentage
 * inputs so that each change sets the other to the rest of 100 and refreshes the millimetre
 * labels. Execute takes the one kept form, loads the page with SetInfos and, on a Yes result,
 * writes back with GetInfos; otherwise Verwerfen drops the fill's working copy. FUpdating guards
 * the inputs while values are set in code.
 */
#include "dialogs/calendar/dlg_layout_seite.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "document/document_state.h"
#include "platform/vcl/math_utils.h"
#include "text/font_info.h"

#include <QCheckBox>
#include <QLabel>

namespace {

constexpr int ClientWidth = 520;
constexpr int ClientHeight = 520;
// The pictures of the area-border button for pages split by height or by width.
constexpr int BildHoeheTeilen = 334;
constexpr int BildBreiteTeilen = 335;

// Holds the one form across calls; FreeInstance destroys it, and the next Instance call builds a
// new one.
std::unique_ptr<TDlgLayoutSeite> KeptForm;

TIntInput* Prozent(QWidget* Parent, TExtDialog* Message, int Y)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(170, Y, 56, 22);
    input->SetMin(0);
    input->SetMax(100);
    input->SetAutoRange(false);
    // Range errors of the input go to the given message dialog.
    input->OnRangeError = RangeErrorHandler(Message);
    return input;
}

}  // namespace

TDlgLayoutSeite::TDlgLayoutSeite(QWidget* Parent) : TForm(Parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    MsgRangeError = CreateMsgRangeError(this);

    CPBereiche = new TLumCheckPanel(this);
    CPBereiche->SetCaption(QStringLiteral("Bereichgrößen wie angegeben:"));
    CPBereiche->setGeometry(8, 8, ClientWidth - 16, 92);
    FLbBereich1 = AddLabel(CPBereiche, QStringLiteral("Höhe Bereich 1:"), 12, 34);
    AddLabel(CPBereiche, QStringLiteral("in % = "), 120, 34);
    IIProzHoehe1 = Prozent(CPBereiche, MsgRangeError.get(), 30);
    TxtHoehe1 = new TInfoLabel(CPBereiche);
    TxtHoehe1->setGeometry(236, 30, 90, 22);
    FLbBereich2 = AddLabel(CPBereiche, QStringLiteral("Höhe Bereich 2:"), 12, 64);
    AddLabel(CPBereiche, QStringLiteral("in % = "), 120, 64);
    IIProzHoehe2 = Prozent(CPBereiche, MsgRangeError.get(), 60);
    TxtHoehe2 = new TInfoLabel(CPBereiche);
    TxtHoehe2->setGeometry(236, 60, 90, 22);
    BtnSeitenMitte = new TImgButton(CPBereiche);
    BtnSeitenMitte->SetCaption(QStringLiteral("Bereichsgrenze\nauf Seitenmitte"));
    BtnSeitenMitte->SetWordWrap(true);
    BtnSeitenMitte->setGeometry(340, 28, 150, 54);

    // The two shares always add up to 100; the page is written on "Übernehmen" only.
    const auto anteil = [this](TIntInput* Geaendert, TIntInput* Anderer) {
        // Setting the other input fires its own handler; FUpdating stops that handler from writing
        // back into this one.
        if (FUpdating)
            return;
        FUpdating = true;
        // E.g. 70 in one input sets 30 in the other.
        Anderer->SetValue(100 - Geaendert->Value());
        FUpdating = false;
        ShowMillimeter();
    };
    IIProzHoehe1->OnChangeValue = [this, anteil](TObject*) { anteil(IIProzHoehe1, IIProzHoehe2); };
    IIProzHoehe2->OnChangeValue = [this, anteil](TObject*) { anteil(IIProzHoehe2, IIProzHoehe1); };
    BtnSeitenMitte->OnClick = [this](TObject*) {
        // Both values are set under FUpdating, so the labels are refreshed only once, afterwards.
        FUpdating = true;
        IIProzHoehe1->SetValue(50);
        IIProzHoehe2->SetValue(50);
        FUpdating = false;
        ShowMillimeter();
    };

    FraFuellung = new TFraFuellung3(this);
    FraFuellung->setGeometry(8, 106, ClientWidth - 16, 140);
    FraSchrift = new TFraSchrift(this);
    FraSchrift->setGeometry(8, 252, ClientWidth - 16, 190);
    CBAlleSeiten = new QCheckBox(QStringLiteral("Alle Angaben auch auf die anderen Seiten übertragen."), this);
    CBAlleSeiten->setGeometry(8, 450, ClientWidth - 16, 20);

    const int knopfOben = ClientHeight - 35;
    BtnUebernehmen = new TImgButton(this);
    BtnUebernehmen->SetKind(bkYes);
    BtnUebernehmen->SetCaption(QStringLiteral("&Übernehmen"));
    BtnUebernehmen->SetDefault(true);
    BtnUebernehmen->setGeometry(ClientWidth - 3 * 108, knopfOben, 100, 27);
    BtnUebernehmen->OnClick = [this](TObject*) {
        // The percentages are range-checked only while the area-sizes panel is checked.
        if (!CPBereiche->Checked() || InputsInRange({IIProzHoehe1, IIProzHoehe2}))
            SetModalResult(mrYes);
    };
    BtnVerwerfen = new TImgButton(this);
    BtnVerwerfen->SetKind(bkNo);
    BtnVerwerfen->SetCaption(QStringLiteral("&Verwerfen"));
    BtnVerwerfen->SetCancel(true);
    BtnVerwerfen->SetModalResult(mrNo);
    BtnVerwerfen->setGeometry(ClientWidth - 2 * 108, knopfOben, 100, 27);
    BtnHilfe = new TImgButton(this);
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("&Hilfe"));
    BtnHilfe->setGeometry(ClientWidth - 108, knopfOben, 100, 27);
    for (TIntInput* input : {IIProzHoehe1, IIProzHoehe2})
        input->SetCancelButton(BtnVerwerfen);
    setFixedSize(ClientWidth, ClientHeight);
}

TDlgLayoutSeite::~TDlgLayoutSeite() = default;

TDlgLayoutSeite* TDlgLayoutSeite::Instance()
{
    if (!KeptForm)
        KeptForm = std::make_unique<TDlgLayoutSeite>();
    return KeptForm.get();
}

void TDlgLayoutSeite::FreeInstance() { KeptForm.reset(); }

bool TDlgLayoutSeite::Execute(TKalenderSeite& Seite, bool HatFuellung, bool& AlleSeiten)
{
    // The same form serves every call, so SetInfos reloads the title, labels, values, fill, font
    // and checkbox that a previous page set.
    TDlgLayoutSeite* form = Instance();
    form->SetInfos(Seite, HatFuellung);
    CenterFormOnMainForm(*form);
    const bool yes = form->ShowModal() == mrYes;
    if (yes) {
        form->GetInfos(Seite);
        // Read here, before the next SetInfos clears it.
        AlleSeiten = form->CBAlleSeiten->isChecked();
        LayoutGeaendert = true;
    } else {
        // On any other result the page is not touched; only the fill copy is dropped.
        form->Verwerfen();
    }
    return yes;
}

void TDlgLayoutSeite::SetInfos(TKalenderSeite& Seite, bool HatFuellung)
{
    setWindowTitle(QStringLiteral("Layout der Seite: ") + Seite.Name());
    // A page with no calendar is handled as not a book.
    const bool buch = Seite.Kalender() && Seite.Kalender()->KalenderArt() == kaBuchKalender;
    FLbBereich1->setText(buch ? QStringLiteral("Breite Bereich 1:") : QStringLiteral("Höhe Bereich 1:"));
    FLbBereich2->setText(buch ? QStringLiteral("Breite Bereich 2:") : QStringLiteral("Höhe Bereich 2:"));
    FLbBereich1->adjustSize();
    FLbBereich2->adjustSize();
    BtnSeitenMitte->SetEnabledIndex(buch ? BildBreiteTeilen : BildHoeheTeilen);
    // A book's areas lie side by side: they split the printed width.
    FHoehe = int32_t(Round(buch ? Seite.DruckBreite() : Seite.DruckHoehe()));

    // FUpdating keeps the inputs' handlers from reacting while both are set; ShowMillimeter then
    // runs once.
    FUpdating = true;
    CPBereiche->SetChecked(Seite.ProzSeite());
    // E.g. 0.25 gives 25 and 75.
    const int32_t prozent = int32_t(Round(double(Seite.ProzHoehe1()) * 100.0));
    IIProzHoehe1->SetValue(prozent);
    IIProzHoehe2->SetValue(100 - prozent);
    FUpdating = false;
    ShowMillimeter();

    FraFuellung->SetEnabled(HatFuellung);
    FraFuellung->CPFuellung->SetCaption(QStringLiteral(" Hintergrund-Füllung: "));
    // The frame gets a clone, so the page's fill changes only through GetInfos.
    FraFuellung->SetFillInfo(Seite.Fuellung().Clone(), true, nullptr);

    FraSchrift->RBFontParent->setText(QStringLiteral("wie Kalender"));
    FraSchrift->BtnBereich->SetCaption(QStringLiteral("Übernehme Kalender-Schrift"));
    // A fresh copy on each load; GetInfos writes it into the page.
    FFontInfo = std::make_unique<TFontInfo>(Seite.FontInfo());
    FraSchrift->SetInfos(*FFontInfo, Seite.ParentFontInfo(), Seite.UseParentFont(), QString(),
                         QStringLiteral("Schrift der Seite auswählen:"));
    // Unchecked on each load, since the kept form would otherwise show the last choice.
    CBAlleSeiten->setChecked(false);
}

void TDlgLayoutSeite::GetInfos(TKalenderSeite& Seite)
{
    Seite.SetProzSeite(CPBereiche->Checked());
    Seite.SetProzHoehe1(float(IIProzHoehe1->Value()) / 100.0f);
    FraFuellung->GetFillInfo(Seite);
    Seite.SetFontInfo(*FFontInfo);
    Seite.SetUseParentFont(FraSchrift->UseParentFont());
}

void TDlgLayoutSeite::Verwerfen() { FraFuellung->FreeFillInfo(); }

void TDlgLayoutSeite::ShowMillimeter()
{
    // FHoehe is in tenths of a millimetre, so length times percent over 1000 gives whole
    // millimetres, truncated: 2970 at 50 gives 148 mm, not 148.5.
    TxtHoehe1->SetCaption(QStringLiteral("%1 mm").arg(FHoehe * IIProzHoehe1->Value() / 1000));
    TxtHoehe2->SetCaption(QStringLiteral("%1 mm").arg(FHoehe * IIProzHoehe2->Value() / 1000));
}
