/*
 * Edits the recurring appointments of one group by filling in the hooks of TDlgTermineRegel. The
 * hooks reach the WTermine store, create and copy TWTerminInfo entries, move values between an
 * entry and the working copy FWTEdit, and show the extra time-of-day fields. The added widgets
 * write into FWTEdit only while FZeigen is false, so loading an entry into them is not taken as an
 * edit. EingabenPruefen adds checks on the start and end times. A separate button, usable only
 * while not editing, reads an older exchange file into the group.
 */
#include "dialogs/calendar_data/dlg_termine_wieder.h"

#include "base/basics_folders.h"
#include "calendar_data/wtermine.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/date_edit.h"
#include "controls/date_time_picker.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/calendar_data/dlg_wtermine_ausnahmen.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/math_utils.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>

#include <cmath>

namespace {

constexpr int32_t WTermineHelpContext = 2416;

// The cast does no type check, so every TObject passed in must be a TWTerminInfo, like the entries
// NeuerEintrag and KopieEintrag create.
TWTerminInfo* Termin(TObject* Info)
{
    return static_cast<TWTerminInfo*>(Info);
}

const TWTerminInfo* Termin(const TObject* Info)
{
    return static_cast<const TWTerminInfo*>(Info);
}

// The time of day of a picker's value, as a fraction of the day.
TDateTime Tageszeit(TDateTime Wert)
{
    // The whole part of the value is the day and the fraction is the time, so 45000.75 gives 0.75,
    // which is 18:00. std::floor keeps the result in [0, 1) for negative values too.
    return Wert - std::floor(Wert);
}

// The time of day in whole minutes, as the pickers show it.
int64_t Minuten(TDateTime Zeit)
{
    // 0.75 * 1440 rounds to 1080 minutes. The modulo turns a fraction so near 1 that it rounds to
    // 1440 into 0, the same as midnight.
    return Round(Tageszeit(Zeit) * 24 * 60) % (24 * 60);
}

}  // namespace

TDlgTermineWieder::TDlgTermineWieder(QWidget* Parent)
    : TDlgTermineRegel(Parent, TMasse{30, 34, 0, 1}), FWTEdit(std::make_unique<TWTerminInfo>())
{
    setWindowTitle(QStringLiteral("Verwaltung der Wiederkehrenden Termine"));
    SetWidgetHelpContext(this, WTermineHelpContext);
    PnInfo->setObjectName(QStringLiteral("PnWTermine"));
    BtnOK->setObjectName(QStringLiteral("BtnWTOK"));
    BtnCancel->setObjectName(QStringLiteral("BtnWTCancel"));

    // All five time widgets share the row ZeileY gives and are offset by hand within it.
    const int y = ZeileY();
    CBWTGanztaegig = new QCheckBox(QStringLiteral("Ganztägig"), PnInfo);
    CBWTGanztaegig->setGeometry(10, y + 2, 100, 20);
    LbBeginn = new QLabel(QStringLiteral("Beginn:"), PnInfo);
    LbBeginn->setGeometry(120, y + 4, 48, 18);
    DTPWTBeginn = new TDateTimePicker(PnInfo);
    DTPWTBeginn->SetKind(dtkTime);
    DTPWTBeginn->setGeometry(170, y, 70, 22);
    LbEnde = new QLabel(QStringLiteral("Ende:"), PnInfo);
    LbEnde->setGeometry(255, y + 4, 38, 18);
    DTPWTEnde = new TDateTimePicker(PnInfo);
    DTPWTEnde->SetKind(dtkTime);
    DTPWTEnde->setGeometry(295, y, 70, 22);
    CBWTEndeOffen = new QCheckBox(QStringLiteral("\"offen\""), PnInfo);
    CBWTEndeOffen->setGeometry(380, y + 2, 80, 20);

    BtnImport2 = new TImgButton(this);
    BtnImport2->SetCaption(QStringLiteral("Termine von Version 2 importieren ..."));
    // Sits under the list, in the row and at the height of BtnSchliessen.
    BtnImport2->setGeometry(LBListe->x(), BtnSchliessen->y(), LBListe->width(), BtnSchliessen->height());

    MsgZeitraum = NeueMeldung(this, QStringLiteral("Falscher Zeitraum!"), mtError,
                              {"Das Ende (%s) muss nach", "dem Beginn (%s) liegen!"});
    DlgNaechsterTag = NeueFrage(this, QStringLiteral("Bestätigung?"),
                                {"Der Termin endet am nächsten Tag.", "", "Ist dies korrekt?"});
    DlgNaechsterTag->SetBtnDefault(1);
    MsgImportFehler = NeueMeldung(this, QStringLiteral("Fehler beim Lesen!"), mtWarning,
                                  {"Beim Lesen der Datei \"%s\" ist ein Fehler aufgetreten!", "",
                                   "Es wurden keine Daten importiert."});

    // Schalten runs again so the time widgets follow the flag. It is skipped while FZeigen is set,
    // because ZusatzZeigen also sets this box.
    connect(CBWTGanztaegig, &QCheckBox::toggled, this, [this](bool An) {
        if (FZeigen)
            return;
        FWTEdit->SetGanztaegig(An);
        Schalten();
    });
    // Only the time of day is stored. Whatever date part the picker carries is dropped.
    DTPWTBeginn->OnChange = [this](TObject*) {
        if (!FZeigen)
            FWTEdit->SetBeginn(Tageszeit(DTPWTBeginn->DateTime()));
    };
    DTPWTEnde->OnChange = [this](TObject*) {
        if (!FZeigen)
            FWTEdit->SetEnde(Tageszeit(DTPWTEnde->DateTime()));
    };
    connect(CBWTEndeOffen, &QCheckBox::toggled, this, [this](bool An) {
        if (!FZeigen)
            FWTEdit->SetEndeOffen(An);
    });
    BtnImport2->OnClick = [this](TObject*) { BtnImport2Click(); };
}

TDlgTermineWieder::~TDlgTermineWieder() = default;

// The result is true however the dialog ends.
bool TDlgTermineWieder::Execute(TTerminGruppe* AktGruppe)
{
    TDlgTermineWieder form;
    form.Ausfuehren(AktGruppe);
    return true;
}

TKalenderListe* TDlgTermineWieder::Liste() const
{
    return WTermine.get();
}

void TDlgTermineWieder::FuelleListe(TStringList& Strings)
{
    WTermine->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgTermineWieder::NeuerEintrag()
{
    return std::make_unique<TWTerminInfo>(FAktGruppe);
}

std::unique_ptr<TObject> TDlgTermineWieder::KopieEintrag(const TObject& Quelle)
{
    return std::make_unique<TWTerminInfo>(FAktGruppe, *Termin(&Quelle));
}

void TDlgTermineWieder::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // Ownership passes from the unique_ptr to WTermine. The pointer is released first and then
    // wrapped again as the derived type.
    WTermine->AddInfo(std::unique_ptr<TWTerminInfo>(Termin(Info.release())));
}

void TDlgTermineWieder::EintragLoeschen(TObject* Info)
{
    WTermine->DeleteInfo(Termin(Info));
}

QString TDlgTermineWieder::EintragName(const TObject* Info) const
{
    return Termin(Info)->Text();
}

void TDlgTermineWieder::NachUebernehmen()
{
    // An edited text may belong elsewhere in the text order.
    WTermine->Sort();
}

void TDlgTermineWieder::NachSchreiben()
{
    // Written entries make the occurrences computed earlier stale.
    WTermine->ResetBerechnung();
}

TTerminRegelInfo& TDlgTermineWieder::Kopie()
{
    return *FWTEdit;
}

// Fills the working copy from the chosen entry. The widgets then edit only the copy until
// KopieSchreiben copies it back.
void TDlgTermineWieder::KopieLaden(const TObject& Info)
{
    FWTEdit->Assign(*Termin(&Info));
}

void TDlgTermineWieder::KopieSchreiben(TObject* Info)
{
    Termin(Info)->Assign(*FWTEdit);
}

bool TDlgTermineWieder::AusnahmenAusfuehren()
{
    return TDlgWTermineAusnahmen::Execute(*FWTEdit);
}

// With a null Info the boxes are cleared and both pickers show 0, which is midnight.
void TDlgTermineWieder::ZusatzZeigen(const TObject* Info)
{
    const TWTerminInfo* info = Termin(Info);
    CBWTGanztaegig->setChecked(info && info->Ganztaegig());
    DTPWTBeginn->SetDateTime(info ? info->Beginn() : 0);
    DTPWTEnde->SetDateTime(info ? info->Ende() : 0);
    CBWTEndeOffen->setChecked(info && info->EndeOffen());
}

void TDlgTermineWieder::Schalten()
{
    TDlgTermineRegel::Schalten();
    // The times only mean something for an appointment that is not all-day, and only while
    // editing.
    const bool zeiten = FEditing && !CBWTGanztaegig->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LbBeginn, DTPWTBeginn, LbEnde, DTPWTEnde, CBWTEndeOffen})
        w->setEnabled(zeiten);
}

void TDlgTermineWieder::SetEditing(bool Editing)
{
    TDlgTermineRegel::SetEditing(Editing);
    // Importing replaces the list shown, so it is offered only outside editing and only when
    // Gesperrt is false.
    BtnImport2->setEnabled(!Editing && !Gesperrt());
}

bool TDlgTermineWieder::EingabenPruefen()
{
    if (!TDlgTermineRegel::EingabenPruefen())
        return false;
    // All-day appointments skip the time checks entirely.
    if (FWTEdit->Ganztaegig())
        return true;
    // Equal times are refused even with an open end.
    const int64_t beginn = Minuten(FWTEdit->Beginn());
    const int64_t ende = Minuten(FWTEdit->Ende());
    if (beginn == ende) {
        // The end time goes first because the message text names the end before the start.
        MsgZeitraum->ExecuteParams(
            {TimeToEditText(FWTEdit->Ende(), false, ntClear), TimeToEditText(FWTEdit->Beginn(), false, ntClear)});
        DTPWTEnde->setFocus();
        return false;
    }
    // Start 22:00 and end 06:00 give 1320 > 360, so the user is asked to confirm an end on the
    // next day. An end of 00:00 gives 0 and is accepted without asking. Answering anything but yes
    // leaves the edit open, with focus on the end.
    if (beginn > ende && ende != 0 && DlgNaechsterTag->Execute() != mrYes) {
        DTPWTEnde->setFocus();
        return false;
    }
    return true;
}

void TDlgTermineWieder::BtnImport2Click()
{
    // The same guard as the button's enabled state. It is repeated because this method is public
    // and can be called directly.
    if (FEditing || Gesperrt())
        return;
    QFileDialog dialog(this, QStringLiteral("Wiederkehrende Termine ..."), DatenVerzeichnis,
                       QStringLiteral("Termin-Dateien (*.dzkwt)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("dzkwt"));
    // A cancelled dialog, or one that returns no file, changes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Importieren(dialog.selectedFiles().constFirst());
}

void TDlgTermineWieder::Importieren(const QString& Datei)
{
    // On a failed read the group is left as it was and only the message is shown.
    if (!WTermine->Import(Datei, FAktGruppe)) {
        MsgImportFehler->ExecuteParams({Datei});
        return;
    }
    // The selection is dropped before the list is built anew from the store. The changed flag then
    // has the group written after the dialog.
    FAktInfo = nullptr;
    FillList();
    SetChangedFlag();
}
