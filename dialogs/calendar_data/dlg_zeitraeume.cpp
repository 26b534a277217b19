/*
 * Base dialog for entries that run from a begin to an end. Each entry has a text, a person, a
 * second choice supplied by a subclass, an optional colour and hatch, and all-day and open-end
 * flags. The constructor builds the info panel and wires the inputs to Annahme, which enables
 * "Übernehmen", and to InnenSchalten, which enables the inner inputs. For TDatenDialog,
 * FelderZeigen fills the inputs from an entry and EingabenPruefen checks them and stores the span
 * in FBeginn/FEnde. FelderUebernehmen writes the span from FBeginn/FEnde, so a passing
 * EingabenPruefen must come before it. AlteTermineBerechnen keeps the button that deletes past
 * entries in step with the group, the edit mode, a loaded print file and the lock.
 */
#include "dialogs/calendar_data/dlg_zeitraeume.h"

#include "base/basics_forms.h"
#include "calendar_data/personen.h"
#include "calendar_data/zeitraum_eintrag.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/date_time_picker.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/gp_controls.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/calendar_data/dlg_personen.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/string_list.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace {

// Inputs start at x = 10 + 80 = 90, to the right of the labels.
constexpr int LabelBreite = 80;

TDateTimePicker* Picker(QWidget* Parent, TDateTimeKind Kind, const QRect& Rect)
{
    auto* picker = new TDateTimePicker(Parent);
    picker->SetKind(Kind);
    picker->setGeometry(Rect);
    return picker;
}

// csDropDownList allows no free text, so the value is always one of the items or none.
TDataComboBox* Auswahl(QWidget* Parent, const QRect& Rect)
{
    auto* combo = new TDataComboBox(Parent);
    combo->SetStyle(csDropDownList);
    combo->setGeometry(Rect);
    return combo;
}

// An unchecked cast: Info must be a TZeitraumEintrag or null, and null stays null.
const TZeitraumEintrag* Eintrag(const TObject* Info)
{
    return static_cast<const TZeitraumEintrag*>(Info);
}

TZeitraumEintrag* Eintrag(TObject* Info)
{
    return static_cast<TZeitraumEintrag*>(Info);
}

// The combo's data is the value ItemValue gave the item when it was added, turned back into the
// object's pointer.
TObject* Gewaehlt(const TDataComboBox* Combo)
{
    return reinterpret_cast<TObject*>(Combo->Data());
}

// A null item gives -1, which selects nothing.
void Waehle(TDataComboBox* Combo, const TObject* Item)
{
    Combo->SetData(Item ? ItemValue(Item) : -1);
}

// Refills the combo and selects the item with the id chosen before (0:
// none), when it is still there. Ids, not addresses: a dialog that changed
// the items may have freed the chosen one.
template <class TId>
void NeuFuellen(TDataComboBox* Combo, const TStringList& Items, TId Id, int32_t VorherID)
{
    Combo->Items().Clear();
    const TObject* wieder = nullptr;
    for (int i = 0; i < Items.Count(); ++i) {
        Combo->Items().AddObject(Items[i], ItemValue(Items.Objects(i)));
        // VorherID 0 never matches, so nothing is selected; if two items had the same id, the
        // later one would win.
        if (VorherID != 0 && Id(Items.Objects(i)) == VorherID)
            wieder = Items.Objects(i);
    }
    Waehle(Combo, wieder);
}

// Only valid for objects of the persons list that FuellePersonen loads.
int32_t PersonID(const TObject* Person)
{
    return static_cast<const TPersonInfo*>(Person)->IntID();
}

// TDateTime counts days with the time of day as fraction; floor keeps the day, for example
// 45000.75 gives 45000 and Uhrzeit gives 0.75, which is 18:00.
double Tag(TDateTime Wert)
{
    return std::floor(Wert);
}

double Uhrzeit(TDateTime Wert)
{
    return Wert - std::floor(Wert);
}

}  // namespace

TDlgZeitraeume::TDlgZeitraeume(QWidget* Parent, const QString& Caption, int32_t HelpContext,
                               const QString& ArtLabel)
    : TDatenDialog(Parent, TTeile{true, true, true, true})
{
    setWindowTitle(Caption);
    SetWidgetHelpContext(this, HelpContext);
    PnInfo->setObjectName(QStringLiteral("PnBelegung"));
    BtnCopy->setToolTip(
        QStringLiteral("Übernimmt die angezeigten Informationen\nzum Kopieren in eine andere Termingruppe."));
    BtnPaste->setToolTip(
        QStringLiteral("Erzeugt mit den kopierten Informationen\neinen neuen Eintrag in der aktuellen Termingruppe."));
    // Reuses the base's BtnDeleteOld under a new name and caption, and drops its tooltip.
    BtnAlteLoeschen = BtnDeleteOld;
    BtnAlteLoeschen->SetCaption(QStringLiteral("Abgelaufene Termine löschen"));
    BtnAlteLoeschen->setToolTip(QString());
    BtnAlteLoeschen->OnClick = [this](TObject*) { BtnAlteLoeschenClick(); };

    // Two lines a row: date and time, the text below.
    LBListe->SetItemHeight(ScaleToDPI(34));
    // Rows are drawn by ZeichneZeile; the 34-pixel height, scaled to the screen, fits two lines of
    // text.
    LBListe->OnDrawItem = [this](TMyListBox* Liste, int Index, const QRect& Rect, TOwnerDrawState State) {
        ZeichneZeile(Liste, Index, Rect, State);
    };

    // Column of all inputs; the buttons and time pickers are placed at fixed offsets from it.
    const int x = 10 + LabelBreite;
    AddLabel(PnInfo, QStringLiteral("Text:"), 10, 13);
    EdtText = new QLineEdit(PnInfo);
    EdtText->setGeometry(x, 10, 350, 22);
    AddLabel(PnInfo, QStringLiteral("Beginn:"), 10, 45);
    DTPBeginnDate = Picker(PnInfo, dtkDate, QRect(x, 42, 110, 24));
    BtnBeginnDate = DatumButton(PnInfo, DTPBeginnDate);
    BtnBeginnDate->move(x + 114, 43);
    DTPBeginnTime = Picker(PnInfo, dtkTime, QRect(x + 142, 42, 70, 24));
    CBGanztaegig = new QCheckBox(QStringLiteral("ganztägig"), PnInfo);
    CBGanztaegig->setGeometry(x + 222, 44, 120, 20);
    AddLabel(PnInfo, QStringLiteral("Ende:"), 10, 77);
    DTPEndeDate = Picker(PnInfo, dtkDate, QRect(x, 74, 110, 24));
    BtnEndeDate = DatumButton(PnInfo, DTPEndeDate);
    BtnEndeDate->move(x + 114, 75);
    DTPEndeTime = Picker(PnInfo, dtkTime, QRect(x + 142, 74, 70, 24));
    CBEndeOffen = new QCheckBox(QStringLiteral("\"offen\""), PnInfo);
    CBEndeOffen->setGeometry(x + 222, 76, 120, 20);
    AddLabel(PnInfo, ArtLabel, 10, 111);
    CBArt = Auswahl(PnInfo, QRect(x, 108, 250, 24));
    BtnVerwArt = AddButton(PnInfo, QStringLiteral("..."), QRect(x + 256, 108, 28, 24));
    AddLabel(PnInfo, QStringLiteral("Person:"), 10, 143);
    CBPerson = Auswahl(PnInfo, QRect(x, 140, 250, 24));
    BtnVerwPersonen = AddButton(PnInfo, QStringLiteral("..."), QRect(x + 256, 140, 28, 24));
    CBVerwFarbe = new QCheckBox(QStringLiteral("verwende:"), PnInfo);
    CBVerwFarbe->setGeometry(10, 176, 90, 20);
    AddLabel(PnInfo, QStringLiteral("Farbe:"), 104, 178);
    CBFarbe = NeueFarbBox(PnInfo);
    CBFarbe->setGeometry(160, 174, 120, 24);
    CBVerwMuster = new QCheckBox(QStringLiteral("verwende:"), PnInfo);
    CBVerwMuster->setGeometry(10, 208, 90, 20);
    AddLabel(PnInfo, QStringLiteral("Muster:"), 104, 210);
    HSBMuster = new TGPHatchStyleBox(PnInfo);
    HSBMuster->setGeometry(160, 206, 160, 24);
    SetzeGroesse(460, 240);

    // The two %s get the end, then the begin, in that order, from EingabenPruefen.
    MsgZeitFehler = NeueMeldung(this, QStringLiteral("Falscher Zeitraum!"), mtError,
                                {"Das Ende (%s) muss nach", "dem Beginn (%s) liegen!"});
    DlgInVergangenheit = NeueFrage(this, QStringLiteral("Warnung!"),
                                   {"Der Beginn des Termins liegt in der Vergangenheit!", "", "Trotzdem übernehmen?"});
    DlgInVergangenheit->DialogType = mtWarning;
    DlgTermineLoeschen = NeueFrage(this, QStringLiteral("Termine löschen?"),
                                   {"Sollen alle in der Vergangenheit liegende Termine gelöscht werden?"});

    // Text and both choices decide whether "Übernehmen" is enabled, so each change of them
    // re-checks it.
    connect(EdtText, &QLineEdit::textChanged, this, [this] { Annahme(); });
    CBArt->OnChange = [this](TObject*) { Annahme(); };
    CBPerson->OnChange = [this](TObject*) { Annahme(); };
    // These three boxes enable or disable the colour, hatch and time inputs.
    for (QCheckBox* box : {CBGanztaegig, CBVerwFarbe, CBVerwMuster})
        connect(box, &QCheckBox::toggled, this, [this] { InnenSchalten(); });
    // The hatch preview is drawn in the chosen colour.
    CBFarbe->OnChanged = [this](TObject*) { HSBMuster->SetForeground(CBFarbe->GPColor()); };
    DTPBeginnDate->OnExit = [this](TObject*) { DTPBeginnDateExit(); };
    BtnVerwArt->OnClick = [this](TObject*) { BtnVerwArtClick(); };
    BtnVerwPersonen->OnClick = [this](TObject*) { BtnVerwPersonenClick(); };
}

void TDlgZeitraeume::ZeichneZeile(TMyListBox* Liste, int Index, const QRect& Rect, TOwnerDrawState State)
{
    QPainter& canvas = *Liste->Canvas();
    // The background is filled with the brush the list set up for this row's state, before
    // anything is drawn on it.
    canvas.fillRect(Rect, canvas.brush());
    const TZeitraumEintrag* info = Eintrag(ListenObjekt(Index));
    // A row without an entry keeps just the background.
    if (!info)
        return;
    QString datum, zeit;
    ZeitraumListSpalten(info->Zeitraum(), datum, zeit);
    // Past entries are drawn in the disabled text colour, but a selected row keeps the selected
    // colour so it stays readable.
    if (ZeitraumVorbei(info->Zeitraum(), Now()) && !(State & odSelected))
        canvas.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    QRect r = Rect.adjusted(0, 1, 0, -1);
    canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, datum + zeit);
    // The second line starts one font height lower and is indented by the width of the date
    // column, so the text stands under the time.
    r.setLeft(r.left() + canvas.fontMetrics().horizontalAdvance(datum));
    r.setTop(r.top() + canvas.fontMetrics().height());
    canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, info->Text());
}

QString TDlgZeitraeume::EintragName(const TObject* Info) const
{
    return Eintrag(Info)->Text();
}

QLineEdit* TDlgZeitraeume::NameEdit() const
{
    return EdtText;
}

// After the entries, both choices are refilled from the group, each keeping its chosen item by id.
void TDlgZeitraeume::FuelleListe(TStringList& Strings)
{
    FuelleEintraege(Strings);
    ArtenFuellen(GewaehlteArt());
    FuellePersonen(GewaehltePerson());
}

// The new group may or may not have past entries, so the delete button is computed again.
void TDlgZeitraeume::GruppeGewechselt()
{
    FillList();
    AlteTermineBerechnen();
}

// 0 when nothing is chosen, the value NeuFuellen treats as none.
int32_t TDlgZeitraeume::GewaehlteArt() const
{
    const TObject* art = Gewaehlt(CBArt);
    return art ? ArtID(art) : 0;
}

int32_t TDlgZeitraeume::GewaehltePerson() const
{
    const TObject* person = Gewaehlt(CBPerson);
    return person ? PersonID(person) : 0;
}

void TDlgZeitraeume::ArtenFuellen(int32_t VorherID)
{
    TStringList arten;
    FuelleArten(arten);
    // ArtID is a virtual member, hence the lambda; persons use the free function PersonID.
    NeuFuellen(CBArt, arten, [this](const TObject* Art) { return ArtID(Art); }, VorherID);
}

void TDlgZeitraeume::FuellePersonen(int32_t VorherID)
{
    TStringList personen;
    Personen->FuelleListe(personen, FAktGruppe);
    NeuFuellen(CBPerson, personen, PersonID, VorherID);
}

// The base call runs first; the three calls after it read FEditing and the panel's enabled state.
void TDlgZeitraeume::SetEditing(bool Editing)
{
    TDatenDialog::SetEditing(Editing);
    AlteTermineBerechnen();
    InnenSchalten();
    Annahme();
}

void TDlgZeitraeume::AlteTermineBerechnen()
{
    // Without a current group, HatAlteTermine is not called and the flag is false.
    FAlteTermine = FAktGruppe && HatAlteTermine();
    // Disabled while editing, with a print file loaded or while locked; BtnAlteLoeschenClick
    // checks the same conditions again.
    BtnAlteLoeschen->setEnabled(FAlteTermine && !FEditing && !DruckdateiGeladen() && !Gesperrt());
}

// Colour and hatch need the panel enabled and their box ticked. Begin and end times and the open
// end are disabled for all-day entries.
void TDlgZeitraeume::InnenSchalten()
{
    const bool an = PnInfo->Enabled();
    CBFarbe->setEnabled(an && CBVerwFarbe->isChecked());
    HSBMuster->setEnabled(an && CBVerwMuster->isChecked());
    const bool zeiten = an && !CBGanztaegig->isChecked();
    DTPBeginnTime->setEnabled(zeiten);
    DTPEndeTime->setEnabled(zeiten);
    CBEndeOffen->setEnabled(zeiten);
}

void TDlgZeitraeume::Annahme()
{
    // A text of spaces only does not count, and ItemIndex -1 means a choice is missing.
    BtnOK->setEnabled(FEditing && !EdtText->text().trimmed().isEmpty() && CBArt->ItemIndex() >= 0
                      && CBPerson->ItemIndex() >= 0);
}

void TDlgZeitraeume::FelderZeigen(const TObject* Info)
{
    const TZeitraumEintrag* info = Eintrag(Info);
    // No entry: inputs are emptied, both dates are set to today and both times to 0, which is
    // midnight.
    if (!info) {
        EdtText->clear();
        CBArt->SetItemIndex(-1);
        CBPerson->SetItemIndex(-1);
        CBVerwFarbe->setChecked(false);
        CBVerwMuster->setChecked(false);
        CBFarbe->SetGPColor(0);
        HSBMuster->setCurrentIndex(-1);
        for (TDateTimePicker* datum : {DTPBeginnDate, DTPEndeDate})
            datum->SetDateTime(Date());
        for (TDateTimePicker* zeit : {DTPBeginnTime, DTPEndeTime})
            zeit->SetDateTime(0);
        CBGanztaegig->setChecked(false);
        CBEndeOffen->setChecked(false);
        Annahme();
        return;
    }
    EdtText->setText(info->Text());
    Waehle(CBArt, Art(*info));
    Waehle(CBPerson, info->Person());
    CBVerwFarbe->setChecked(info->VerwFarbe());
    CBFarbe->SetGPColor(info->Farbe());
    CBVerwMuster->setChecked(info->VerwMuster());
    HSBMuster->SetForeground(info->Farbe());
    HSBMuster->SetValue(HatchStyle(info->Muster()));
    // Each stored point in time is split into the day for the date picker and the fraction for the
    // time picker.
    DTPBeginnDate->SetDateTime(Tag(info->Beginn()));
    DTPBeginnTime->SetDateTime(Uhrzeit(info->Beginn()));
    DTPEndeDate->SetDateTime(Tag(info->Ende()));
    DTPEndeTime->SetDateTime(Uhrzeit(info->Ende()));
    CBGanztaegig->setChecked(info->Ganztaegig());
    CBEndeOffen->setChecked(info->EndeOffen());
    Annahme();
}

// The checks run in order: text, then days, then full times only for entries that are not all-day,
// then the question about a past begin. The first failure focuses its input and returns false.
bool TDlgZeitraeume::EingabenPruefen()
{
    if (EdtText->text().trimmed().isEmpty()) {
        MsgNameLeer->Execute();
        EdtText->setFocus();
        return false;
    }
    const TDateTime beginnTag = Tag(DTPBeginnDate->DateTime());
    const TDateTime endeTag = Tag(DTPEndeDate->DateTime());
    // Equal days pass here; for example a begin on the 10th and an end on the 9th is refused.
    if (endeTag < beginnTag) {
        MsgZeitFehler->ExecuteParams({FormatDateTime(QStringLiteral("ddddd"), endeTag),
                                      FormatDateTime(QStringLiteral("ddddd"), beginnTag)});
        DTPEndeDate->setFocus();
        return false;
    }
    // The time pickers' values are added even for all-day entries, whose time pickers are
    // disabled.
    const TDateTime beginn = beginnTag + Uhrzeit(DTPBeginnTime->DateTime());
    const TDateTime ende = endeTag + Uhrzeit(DTPEndeTime->DateTime());
    // Begin 10:00 and end 10:00 on the same day are refused, but all-day entries skip this check,
    // so they may end when they begin.
    if (!CBGanztaegig->isChecked() && beginn >= ende) {
        MsgZeitFehler->ExecuteParams({FormatDateTime(QStringLiteral("ddddd t"), ende),
                                      FormatDateTime(QStringLiteral("ddddd t"), beginn)});
        DTPEndeTime->setFocus();
        return false;
    }
    // A past begin is asked about, not refused; only "yes" lets it pass.
    if (beginn < Now() && DlgInVergangenheit->Execute() != mrYes) {
        DTPBeginnDate->setFocus();
        return false;
    }
    // Kept for FelderUebernehmen, which writes these values, not the pickers'.
    FBeginn = beginn;
    FEnde = ende;
    return true;
}

void TDlgZeitraeume::FelderUebernehmen(TObject* Info)
{
    TZeitraumEintrag* info = Eintrag(Info);
    info->SetText(EdtText->text());
    SetArt(*info, Gewaehlt(CBArt));
    // The combo holds person objects from FuellePersonen, so the data is cast back to TPersonInfo.
    info->SetPerson(static_cast<TPersonInfo*>(Gewaehlt(CBPerson)));
    info->SetVerwFarbe(CBVerwFarbe->isChecked());
    info->SetFarbe(CBFarbe->GPColor());
    info->SetVerwMuster(CBVerwMuster->isChecked());
    info->SetMuster(uint8_t(HSBMuster->Value()));
    info->SetBeginn(FBeginn);
    info->SetEnde(FEnde);
    info->SetGanztaegig(CBGanztaegig->isChecked());
    info->SetEndeOffen(CBEndeOffen->isChecked());
}

void TDlgZeitraeume::NachUebernehmen()
{
    // A changed begin or text moves the entry in the list order.
    Sortieren();
}

void TDlgZeitraeume::BtnLoeschenClick()
{
    // Deleting may remove the last past entry, so the delete button is recomputed.
    TDatenDialog::BtnLoeschenClick();
    AlteTermineBerechnen();
}

void TDlgZeitraeume::BtnAlteLoeschenClick()
{
    // The button's own conditions are checked again before the question is asked.
    if (FEditing || !FAlteTermine || DruckdateiGeladen() || Gesperrt() || DlgTermineLoeschen->Execute() != mrYes)
        return;
    LoescheAlteTermine();
    // The shown entry may be among the deleted ones, so it is dropped before the list is refilled
    // and the fields are cleared.
    FAktInfo = nullptr;
    FillList();
    ShowInfo(nullptr);
    AlteTermineBerechnen();
    SetChangedFlag();
}

void TDlgZeitraeume::DTPBeginnDateExit()
{
    // Only the end date moves to the begin date; the end time stays, for example begin 12.03. and
    // end 10.03. 09:30 give an end of 12.03. 09:30.
    if (Tag(DTPEndeDate->DateTime()) < Tag(DTPBeginnDate->DateTime()))
        DTPEndeDate->SetDateTime(Tag(DTPBeginnDate->DateTime()) + Uhrzeit(DTPEndeDate->DateTime()));
}

void TDlgZeitraeume::BtnVerwArtClick()
{
    // The id, not the object, is kept, since the dialog may free the items; the combo is refilled
    // only when ArtenVerwalten reports a change.
    const int32_t vorher = GewaehlteArt();
    if (!ArtenVerwalten())
        return;
    ArtenFuellen(vorher);
    Annahme();
}

void TDlgZeitraeume::BtnVerwPersonenClick()
{
    const int32_t vorher = GewaehltePerson();
    // Same as BtnVerwArtClick, with the persons dialog of the current group.
    if (!TDlgPersonen::Execute(FAktGruppe))
        return;
    FuellePersonen(vorher);
    Annahme();
}
