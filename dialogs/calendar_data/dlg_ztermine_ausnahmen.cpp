/*
 * Lets the user set how a recurring appointment moves: for each ticked weekday, a shift of -6 to 6
 * days, and for dates ticked in a list, the date each one moves to. Execute builds the dialog,
 * Laden loads a copy into FInfo, and changes of weekday boxes or shifts run NeuBerechnen.
 * NeuBerechnen stores the list's ticks in the copy and rebuilds the list. The rows hold pointers
 * to TAusgZTTag objects kept in FObjekte, so rows are always cleared before the objects. FSetting
 * is true while the code itself changes inputs, so the handlers wired to those inputs return early
 * or skip the rebuild. Uebernehmen hands the copy back to the caller's Info.
 */
#include "dialogs/calendar_data/dlg_ztermine_ausnahmen.h"

#include "calendar_data/datum_texte.h"
#include "calendar_data/layout_feiertage.h"
#include "controls/app_help.h"
#include "controls/date_time_picker.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/format.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>

namespace {

// Help context id handed to SetWidgetHelpContext for this dialog.
constexpr int32_t AusnahmenHelpContext = 2420;

QString WoTagText(int WoTag, int32_t Tage)
{
    // The blank run after "um" leaves room for the day input, which is laid over the label at x
    // 20. For example, day 4 with 3 days gives the target (4 + 3) % 7 = 0.
    return Format(QStringLiteral("um            Tage: %s"), {TDlgZTermineAusnahmen::ZielText(WoTag, Tage)});
}

}  // namespace

TDlgZTermineAusnahmen::TDlgZTermineAusnahmen(QWidget* Parent)
    : TForm(Parent), FAusgTermine(std::make_unique<QStandardItemModel>())
{
    setWindowTitle(QStringLiteral("Ausnahmen festlegen:"));
    SetWidgetHelpContext(this, AusnahmenHelpContext);
    TxtTermin = new QLabel(this);
    TxtTermin->setGeometry(10, 10, 540, 18);
    TxtZeitraum = new QLabel(this);
    TxtZeitraum->setGeometry(10, 30, 540, 18);
    auto* kopf = new QLabel(QStringLiteral("Termin verschiebt sich, wenn er ...."), this);
    kopf->setGeometry(10, 56, 300, 18);

    GBWochentage = new TLumGroupBox(this);
    GBWochentage->SetCaption(QStringLiteral("... auf einen dieser Wochentage fällt:"));
    GBWochentage->setGeometry(10, 78, 540, 190);
    const char* const tage[7] = {"Montag:", "Dienstag:", "Mittwoch:", "Donnerstag:", "Freitag:", "Samstag:",
                                 "Sonntag:"};
    for (int i = 0; i < 7; ++i) {
        const auto n = size_t(i);
        // Rows are 23 pixels apart; each row's panel holds its label and day input, so enabling
        // the panel enables both.
        const int y = 22 + 23 * i;
        CBWoTag[n] = new QCheckBox(QString::fromUtf8(tage[i]), GBWochentage);
        CBWoTag[n]->setGeometry(10, y, 110, 20);
        PnWoTag[n] = new TLumPanel(GBWochentage);
        PnWoTag[n]->SetBevelOuter(bvNone);
        PnWoTag[n]->setGeometry(125, y - 2, 400, 24);
        LbWoTag[n] = new QLabel(WoTagText(i, 0), PnWoTag[n]);
        LbWoTag[n]->setGeometry(0, 4, 400, 18);
        IIWoTag[n] = new TIntInput(PnWoTag[n]);
        // A shift stays within -6 to 6 days.
        IIWoTag[n]->SetMin(-6);
        IIWoTag[n]->SetMax(6);
        IIWoTag[n]->SetAutoRange(true);
        IIWoTag[n]->setGeometry(20, 1, 44, 22);
        // i is captured by value, so each row's handlers know their weekday.
        connect(CBWoTag[n], &QCheckBox::toggled, this, [this, i] { WoTagClick(i); });
        IIWoTag[n]->OnChangeValue = [this, i](TObject*) { WoTageChange(i); };
    }

    auto* liste = new QLabel(QStringLiteral("... auf einen der markierten Termine fällt:"), this);
    liste->setGeometry(10, 274, 400, 18);
    CLBAusgTermine = new QListView(this);
    CLBAusgTermine->setObjectName(QStringLiteral("CLBAusgTermine"));
    CLBAusgTermine->setGeometry(10, 294, 300, 220);
    CLBAusgTermine->setModel(FAusgTermine.get());
    CLBAusgTermine->setEditTriggers(QAbstractItemView::NoEditTriggers);

    GBAltTermin = new TLumGroupBox(this);
    GBAltTermin->SetCaption(QStringLiteral("Der ausgewählte Termin ..."));
    GBAltTermin->setGeometry(320, 294, 230, 110);
    LbAltAm = new QLabel(GBAltTermin);
    LbAltAm->setGeometry(10, 24, 215, 18);
    LbAltAuf = new QLabel(GBAltTermin);
    LbAltAuf->setGeometry(10, 46, 215, 18);
    DTPAltTermin = new TDateTimePicker(GBAltTermin);
    DTPAltTermin->setGeometry(10, 72, 100, 22);
    BtnAltTermin = DatumButton(GBAltTermin, DTPAltTermin);
    BtnAltTermin->move(112, 72);
    // Shown only while a list row is current.
    GBAltTermin->setVisible(false);

    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(10, 524, 90, 27));
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("&Hilfe"));
    BtnOK = AddButton(this, QStringLiteral("&Übernehmen"), QRect(350, 524, 95, 27));
    BtnOK->SetModalResult(mrYes);
    BtnOK->SetDefault(true);
    BtnCancel = AddButton(this, QStringLiteral("&Verwerfen"), QRect(455, 524, 95, 27));
    BtnCancel->SetModalResult(mrNo);
    BtnCancel->SetCancel(true);
    setFixedSize(560, 562);

    // The current row, a row's tick and the chosen new date each have their own handler.
    connect(CLBAusgTermine->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { AuswahlGeaendert(); });
    connect(FAusgTermine.get(), &QStandardItemModel::itemChanged, this,
            [this](QStandardItem* Item) { ItemGeaendert(Item); });
    DTPAltTermin->OnChange = [this](TObject*) { AltTerminChange(); };
}

TDlgZTermineAusnahmen::~TDlgZTermineAusnahmen()
{
    // The rows point at the objects: the rows go first.
    FAusgTermine->clear();
}

bool TDlgZTermineAusnahmen::Execute(TZTerminInfo& Info)
{
    TDlgZTermineAusnahmen form;
    form.Laden(Info);
    if (form.ShowModal() != mrYes)
        return false;
    form.Uebernehmen(Info);
    return true;
}

QString TDlgZTermineAusnahmen::ZielText(int WoTag, int32_t Tage)
{
    // No shift gives an empty text.
    if (Tage == 0)
        return QString();
    // The double modulo keeps negative shifts in 0 to 6; for example day 1 with -3 gives -2 % 7 =
    // -2, then (-2 + 7) % 7 = 5.
    const int ziel = ((WoTag + Tage) % 7 + 7) % 7;
    return (Tage < 0 ? QStringLiteral("<-- ") : QStringLiteral("--> ")) + WochentagnameDeutsch(ziel, false);
}

void TDlgZTermineAusnahmen::Laden(const TZTerminInfo& Info)
{
    FInfo = std::make_unique<TZTerminInfo>(Info.Gruppe(), Info);
    FSetting = true;
    TxtTermin->setText(FInfo->Text() + QStringLiteral(", ") + FInfo->TerminArtText());
    TxtZeitraum->setText(FInfo->ZeitraumText());
    // Only these rules can fall on any weekday.
    const TZTerminArt art = FInfo->Art();
    GBWochentage->SetEnabled(art == wtaAlleXTage || art == wtaAlleXMonate || art == wtaJedenXTag);
    for (int i = 0; i < 7; ++i) {
        const auto n = size_t(i);
        CBWoTag[n]->setChecked(FInfo->GetAusgWoTag(i));
        // SetValue may call WoTageChange, which returns under FSetting, so the label is set
        // directly on the next line.
        IIWoTag[n]->SetValue(FInfo->GetAusgWoTage(i));
        LbWoTag[n]->setText(WoTagText(i, FInfo->GetAusgWoTage(i)));
        SchalteWoTag(i);
    }
    FuelleListe();
    FSetting = false;
}

void TDlgZTermineAusnahmen::SchalteWoTag(int WoTag)
{
    const auto n = size_t(WoTag);
    // A row's shift can only be edited when the weekday group is enabled and that day is ticked.
    PnWoTag[n]->SetEnabled(GBWochentage->Enabled() && CBWoTag[n]->isChecked());
}

void TDlgZTermineAusnahmen::WoTagClick(int WoTag)
{
    if (!FInfo)
        return;
    FInfo->SetAusgWoTag(WoTag, CBWoTag[size_t(WoTag)]->isChecked());
    SchalteWoTag(WoTag);
    // During Laden the flag goes into the copy, but the list is built once at the end.
    if (!FSetting)
        NeuBerechnen();
}

void TDlgZTermineAusnahmen::WoTageChange(int WoTag)
{
    if (!FInfo || FSetting)
        return;
    const int32_t tage = IIWoTag[size_t(WoTag)]->Value();
    FInfo->SetAusgWoTage(WoTag, tage);
    LbWoTag[size_t(WoTag)]->setText(WoTagText(WoTag, tage));
    NeuBerechnen();
}

// The ticks go into the copy before the list is rebuilt from the changed rules.
void TDlgZTermineAusnahmen::NeuBerechnen()
{
    FInfo->SetzteAusgTermine(*FAusgTermine);
    FuelleListe();
}

void TDlgZTermineAusnahmen::FuelleListe()
{
    // The old FSetting value is restored at the end, so a call from Laden leaves it true.
    const bool setting = FSetting;
    FSetting = true;
    // Rows go before the objects they point at.
    FAusgTermine->clear();
    FObjekte.clear();
    FInfo->FuelleAusgTermine(FeierStaat, FeierOEinh, *FAusgTermine, FBerechTermine, FObjekte);
    // Row pointers from before the refill are gone, so the selection is reset and the date group
    // is hidden.
    CLBAusgTermine->setCurrentIndex(QModelIndex());
    CLBAusgTermine->clearSelection();
    GBAltTermin->setVisible(false);
    FSetting = setting;
}

int TDlgZTermineAusnahmen::AktZeile() const
{
    const QModelIndex index = CLBAusgTermine->currentIndex();
    // -1 when no row is current.
    return index.isValid() ? index.row() : -1;
}

TAusgZTTag* TDlgZTermineAusnahmen::ListenTag(int Zeile) const
{
    const QStandardItem* item = FAusgTermine->item(Zeile);
    // item returns null for -1 or any row out of range; otherwise the pointer stored under
    // Qt::UserRole is returned.
    return item ? static_cast<TAusgZTTag*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TDlgZTermineAusnahmen::AuswahlGeaendert()
{
    if (FSetting)
        return;
    const int zeile = AktZeile();
    const TAusgZTTag* tag = ListenTag(zeile);
    if (!tag) {
        GBAltTermin->setVisible(false);
        return;
    }
    // Setting the picker would run AltTerminChange; FSetting makes it return.
    FSetting = true;
    LbAltAm->setText(Format(QStringLiteral("... am %s, den %s  verschiebt "),
                            {WochentagnameDeutsch(tag->WoTag(), false), DateToStr(tag->Date())}));
    LbAltAuf->setText(Format(QStringLiteral("sich auf %s, den:"), {WochentagnameDeutsch(tag->AltWoTag(), false)}));
    DTPAltTermin->SetDateTime(tag->AltTag());
    FSetting = false;
    GBAltTermin->setVisible(true);
    // The new date can be edited only while the row is ticked.
    GBAltTermin->SetEnabled(FAusgTermine->item(zeile)->checkState() == Qt::Checked);
}

void TDlgZTermineAusnahmen::ItemGeaendert(QStandardItem* Item)
{
    // Only the current row's tick affects the date group; ticks changed by the code itself are
    // ignored.
    if (FSetting || Item->row() != AktZeile())
        return;
    GBAltTermin->SetEnabled(Item->checkState() == Qt::Checked);
}

void TDlgZTermineAusnahmen::AltTerminChange()
{
    const int zeile = AktZeile();
    TAusgZTTag* tag = ListenTag(zeile);
    if (FSetting || !tag)
        return;
    // The chosen date goes straight into the row's object.
    tag->SetAltTag(DTPAltTermin->DateTime());
    // setText on the row emits itemChanged; FSetting makes ItemGeaendert return.
    FSetting = true;
    LbAltAuf->setText(Format(QStringLiteral("sich auf %s, den:"), {WochentagnameDeutsch(tag->AltWoTag(), false)}));
    FAusgTermine->item(zeile)->setText(tag->GetListBoxText());
    FSetting = false;
}

void TDlgZTermineAusnahmen::Uebernehmen(TZTerminInfo& Info)
{
    // Ticking a row does not store its tick here, so the ticks go into the copy before Info takes
    // it.
    FInfo->SetzteAusgTermine(*FAusgTermine);
    Info.Assign(*FInfo);
}
