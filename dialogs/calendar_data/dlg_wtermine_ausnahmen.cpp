/*
 * Lets the user choose when a recurring appointment is left out: on ticked weekdays, before, on or
 * after a holiday, in school holidays or vacation categories, or on dates ticked in a list.
 * Execute builds the dialog, Laden loads a copy of the appointment into FInfo and fills the boxes,
 * and each box toggle runs BoxClick. BoxClick writes every box into the copy, stores the list's
 * ticks as excluded dates and rebuilds the list. FSetting is true while Laden runs, so the toggles
 * caused by loading do not rebuild the list; it is filled once at the end. Only Uebernehmen,
 * called after "Übernehmen", writes the copy back into the caller's Info.
 */
#include "dialogs/calendar_data/dlg_wtermine_ausnahmen.h"

#include "calendar_data/layout_feiertage.h"
#include "calendar_data/wtermine.h"
#include "controls/app_help.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>

namespace {

// Help context id handed to SetWidgetHelpContext for this dialog.
constexpr int32_t AusnahmenHelpContext = 2417;

// Makes a check box 20 pixels high at X, Y with width Breite; Parent owns it through Qt's parent
// chain.
QCheckBox* Box(QWidget* Parent, const QString& Caption, int X, int Y, int Breite)
{
    auto* box = new QCheckBox(Caption, Parent);
    box->setGeometry(X, Y, Breite, 20);
    return box;
}

}  // namespace

TDlgWTermineAusnahmen::TDlgWTermineAusnahmen(QWidget* Parent)
    : TForm(Parent), FAusgTermine(std::make_unique<QStandardItemModel>())
{
    setWindowTitle(QStringLiteral("Ausnahmen festlegen:"));
    SetWidgetHelpContext(this, AusnahmenHelpContext);
    TxtTermin = new QLabel(this);
    TxtTermin->setGeometry(10, 10, 540, 18);
    TxtZeitraum = new QLabel(this);
    TxtZeitraum->setGeometry(10, 30, 540, 18);
    auto* kopf = new QLabel(QStringLiteral("Termin fällt aus, wenn er ...."), this);
    kopf->setGeometry(10, 56, 300, 18);

    GBWochentage = new TLumGroupBox(this);
    GBWochentage->SetCaption(QStringLiteral("... auf einen dieser Wochentage fällt:"));
    GBWochentage->setGeometry(10, 78, 260, 118);
    const char* const tage[7] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    // Box i, captioned tage[i], is read and written as weekday i of the copy. Indices 0 to 3 form
    // the left column and 4 to 6 the right one, 22 pixels apart; for example i = 5 gives x 135, y
    // 22 + 1 * 22 = 44.
    for (int i = 0; i < 7; ++i)
        CBWoTag[size_t(i)] =
            Box(GBWochentage, QString::fromUtf8(tage[i]), i < 4 ? 10 : 135, 22 + (i % 4) * 22, 115);

    auto* feiertage = new TLumPanel(this);
    feiertage->SetBevelOuter(bvNone);
    feiertage->setGeometry(10, 200, 260, 74);
    CBVorFT = Box(feiertage, QStringLiteral("... vor einem Feiertag liegt"), 8, 2, 250);
    CBAnFT = Box(feiertage, QStringLiteral("... auf einen Feiertag fällt"), 8, 26, 250);
    CBNachFT = Box(feiertage, QStringLiteral("... nach einem Feiertag liegt"), 8, 50, 250);

    GBZeitraeume = new TLumGroupBox(this);
    GBZeitraeume->SetCaption(QStringLiteral("... in einen der folgenden Zeiträume fällt:"));
    GBZeitraeume->setGeometry(280, 78, 270, 196);
    CBFerien = Box(GBZeitraeume, QStringLiteral("Schulferien (Deutschland)"), 10, 22, 158);
    const char* const urlaube[UKategorieAnzahl] = {"Schulferien (Allgemein)", "Sonstige Ferien", "Urlaub1",
                                                   "Urlaub2",     "Urlaub3",     "Urlaub4",
                                                   "Sonstiges 1", "Sonstiges 2", "Sonstiges 3",
                                                   "Sonstiges 4"};
    // The first six categories sit in the left column below CBFerien, starting at y 44. The rest
    // start at the top of the right column; for example i = 7 gives x 172, y 22 + 22 * 1 = 44,
    // width 94.
    for (int i = 0; i < UKategorieAnzahl; ++i) {
        const bool links = i < 6;
        CBUrlaub[size_t(i)] = Box(GBZeitraeume, QString::fromUtf8(urlaube[i]), links ? 10 : 172,
                                  links ? 44 + 22 * i : 22 + 22 * (i - 6), links ? 158 : 94);
    }

    auto* liste = new QLabel(QStringLiteral("... auf einen der markierten Termine fällt:"), this);
    liste->setGeometry(10, 282, 400, 18);
    CLBAusgTermine = new QListView(this);
    CLBAusgTermine->setObjectName(QStringLiteral("CLBAusgTermine"));
    CLBAusgTermine->setGeometry(10, 302, 540, 180);
    // The model belongs to FAusgTermine, not to the view, so it outlives the view's use of it.
    CLBAusgTermine->setModel(FAusgTermine.get());
    CLBAusgTermine->setEditTriggers(QAbstractItemView::NoEditTriggers);

    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(10, 492, 90, 27));
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("&Hilfe"));
    BtnOK = AddButton(this, QStringLiteral("&Übernehmen"), QRect(350, 492, 95, 27));
    // Execute only takes the changes over when ShowModal returns mrYes; the cancel button's mrNo
    // leaves Info as it was.
    BtnOK->SetModalResult(mrYes);
    BtnOK->SetDefault(true);
    BtnCancel = AddButton(this, QStringLiteral("&Verwerfen"), QRect(455, 492, 95, 27));
    BtnCancel->SetModalResult(mrNo);
    BtnCancel->SetCancel(true);
    setFixedSize(560, 530);

    // Every box is wired the same way, because BoxClick copies the state of all boxes, not only
    // the one that changed.
    std::vector<QCheckBox*> boxen(CBWoTag.begin(), CBWoTag.end());
    boxen.insert(boxen.end(), {CBVorFT, CBAnFT, CBNachFT, CBFerien});
    boxen.insert(boxen.end(), CBUrlaub.begin(), CBUrlaub.end());
    for (QCheckBox* box : boxen)
        connect(box, &QCheckBox::toggled, this, [this] { BoxClick(); });
}

TDlgWTermineAusnahmen::~TDlgWTermineAusnahmen() = default;

// The dialog lives on the stack for this one call; Info changes only on mrYes.
bool TDlgWTermineAusnahmen::Execute(TWTerminInfo& Info)
{
    TDlgWTermineAusnahmen form;
    form.Laden(Info);
    if (form.ShowModal() != mrYes)
        return false;
    form.Uebernehmen(Info);
    return true;
}

void TDlgWTermineAusnahmen::Laden(const TWTerminInfo& Info)
{
    // The copy belongs to Info's group, so all edits stay on FInfo until Uebernehmen.
    FInfo = std::make_unique<TWTerminInfo>(Info.Gruppe(), Info);
    FSetting = true;
    TxtTermin->setText(FInfo->Text() + QStringLiteral(", ") + FInfo->TerminArtText());
    TxtZeitraum->setText(FInfo->ZeitraumText());
    // Only these rules can fall on any weekday.
    const TWTerminArt art = FInfo->Art();
    GBWochentage->SetEnabled(art == wtaAlleXTage || art == wtaAlleXMonate || art == wtaJedenXTag);
    for (int i = 0; i < 7; ++i)
        CBWoTag[size_t(i)]->setChecked(FInfo->GetAusgWoTag(i));
    CBVorFT->setChecked(FInfo->AusgVorFT());
    CBAnFT->setChecked(FInfo->AusgAnFT());
    CBNachFT->setChecked(FInfo->AusgNachFT());
    CBFerien->setChecked(FInfo->AusgFerien());
    for (int i = 0; i < UKategorieAnzahl; ++i)
        CBUrlaub[size_t(i)]->setChecked(FInfo->GetAusgUrlaub(static_cast<TUKategorie>(i)));
    // Called once all boxes are set, so the list reflects the loaded flags.
    FuelleListe();
    FSetting = false;
}

void TDlgWTermineAusnahmen::FuelleListe()
{
    // The copy fills the model with its candidate dates, using the holiday settings FeierStaat and
    // FeierOEinh.
    FInfo->FuelleAusgTermine(FeierStaat, FeierOEinh, *FAusgTermine);
}

void TDlgWTermineAusnahmen::BoxClick()
{
    // Before Laden there is no copy, so toggles from building the dialog are ignored.
    if (!FInfo)
        return;
    for (int i = 0; i < 7; ++i)
        FInfo->SetAusgWoTag(i, CBWoTag[size_t(i)]->isChecked());
    FInfo->SetAusgVorFT(CBVorFT->isChecked());
    FInfo->SetAusgAnFT(CBAnFT->isChecked());
    FInfo->SetAusgNachFT(CBNachFT->isChecked());
    FInfo->SetAusgFerien(CBFerien->isChecked());
    for (int i = 0; i < UKategorieAnzahl; ++i)
        FInfo->SetAusgUrlaub(static_cast<TUKategorie>(i), CBUrlaub[size_t(i)]->isChecked());
    // While Laden runs, the list is not rebuilt and its ticks are not stored.
    if (FSetting)
        return;
    // The ticks of the current list go into the copy before the list is rebuilt from the changed
    // flags.
    FInfo->SetzteAusgTermine(*FAusgTermine);
    FuelleListe();
}

// Ticking a list row runs no handler here, so the ticks are stored once more before Info takes the
// copy.
void TDlgWTermineAusnahmen::Uebernehmen(TWTerminInfo& Info)
{
    FInfo->SetzteAusgTermine(*FAusgTermine);
    Info.Assign(*FInfo);
}
