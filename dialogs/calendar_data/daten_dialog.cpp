/*
 * A modal list dialog for calendar data entries, with a list on the left, an edit panel on the
 * right and optional parts for an appointment group, copy and paste, and deleting old entries.
 * Ausfuehren prepares the dialog through Init, shows it, and writes the list only if FChanged was
 * set. The dialog alternates between browsing and editing; SetEditing switches which controls are
 * usable. FAktInfo is the entry shown, FNeuesItem owns a new entry until OK hands it over, and
 * FKopie owns a copied entry. FFuellen is set while the list or combo is refilled, so their change
 * handlers ignore the programmatic changes. The free functions at the end build and couple
 * edit-panel controls.
 */
#include "dialogs/calendar_data/daten_dialog.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/termin_gruppen.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/date_time_picker.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/daten_sperre.h"
#include "dialogs/calendar_data/dlg_datum_monat.h"
#include "dialogs/calendar_data/meldungen.h"
#include "dialogs/calendar_data/dlg_termin_gruppen.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/string_list.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The shared controls around the edit panel.
constexpr int Rand = 8;
// Pixel sizes. ListenBreite is the width shared by the list and the button rows below it;
// GruppenHoehe is the height of the group bar.
constexpr int ListenBreite = 250;
constexpr int KnopfHoehe = 27;
constexpr int KnopfBreite = 80;
constexpr int GruppenHoehe = 32;
// The entry a list row stands for.
constexpr int ObjektRole = Qt::UserRole + 20;

// Every button starts at the standard size; SetzeGroesse later places most of them.
TImgButton* Button(QWidget* Parent, const QString& Caption)
{
    auto* button = new TImgButton(Parent);
    button->SetCaption(Caption);
    button->resize(KnopfBreite, KnopfHoehe);
    return button;
}

}  // namespace

// Which optional parts exist depends on the FTeile flags. SetzeGroesse and the handlers test the
// group panel, copy and delete-old pointers to tell whether a part was built.
TDatenDialog::TDatenDialog(QWidget* Parent, const TTeile& Teile) : TForm(Parent), FTeile(Teile)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (FTeile.Gruppen) {
        PnGruppe = new TLumPanel(this);
        PnGruppe->setObjectName(QStringLiteral("PnGruppe"));
        PnGruppe->SetBevelOuter(bvNone);
        auto* label = new QLabel(QStringLiteral("Termingruppe:"), PnGruppe);
        label->setGeometry(0, 6, 90, 20);
        CBGruppen = new TDataComboBox(PnGruppe);
        CBGruppen->SetStyle(csDropDownList);
        CBGruppen->setGeometry(92, 3, 220, 24);
        BtnGruppenVerwaltung = Button(PnGruppe, QStringLiteral("Gruppen-Verwaltung ..."));
        BtnGruppenVerwaltung->setGeometry(320, 2, 150, KnopfHoehe);
        CBGruppen->OnChange = [this](TObject*) { CBGruppenChange(); };
        BtnGruppenVerwaltung->OnClick = [this](TObject*) { BtnGruppenVerwaltungClick(); };
    }
    LBListe = new TMyListBox(this);
    LBListe->setObjectName(QStringLiteral("LBListe"));
    LBListe->SetStyle(lbOwnerDrawFixed);
    LBListe->SetItemHeight(ScaleToDPI(18));
    // Rows of past entries are drawn in the disabled text colour unless selected. Long texts are
    // elided at the right to fit the row.
    LBListe->OnDrawItem = [this](TMyListBox* Liste, int Index, const QRect& Rect, TOwnerDrawState State) {
        QPainter& canvas = *Liste->Canvas();
        canvas.fillRect(Rect, canvas.brush());
        const QRect text = Rect.adjusted(2, 0, -2, 0);
        if (EintragVergangen(ListenObjekt(Index)) && !(State & odSelected))
            canvas.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        canvas.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                        canvas.fontMetrics().elidedText(Liste->ItemText(Index), Qt::ElideRight, text.width()));
    };
    // The selection, not the current row: a list that takes the focus gets
    // a current row without the user choosing an entry.
    connect(LBListe, &QListWidget::itemSelectionChanged, this, [this] {
        // Ignores selection changes caused by refilling or by SelectInList.
        if (!FFuellen)
            LBListeClick();
    });
    connect(LBListe, &QListWidget::itemDoubleClicked, this, [this] { LBListeDblClick(); });

    BtnNeu = Button(this, QStringLiteral("Neu"));
    BtnAendern = Button(this, QStringLiteral("Ändern"));
    BtnLoeschen = Button(this, QStringLiteral("Löschen"));
    if (FTeile.Kopieren) {
        BtnCopy = Button(this, QStringLiteral("Kopieren"));
        BtnCopy->setToolTip(
            QStringLiteral("Übernimmt die angezeigten Informationen\nzum Kopieren zu einer anderen Termingruppe."));
        BtnPaste = Button(this, QStringLiteral("Einfügen"));
        BtnPaste->setToolTip(
            QStringLiteral("Erzeugt mit den kopierten Informationen\neinen neuen Eintrag in der aktuellen "
                           "Termingruppe."));
        BtnCopy->OnClick = [this](TObject*) { BtnCopyClick(); };
        BtnPaste->OnClick = [this](TObject*) { BtnPasteClick(); };
    }
    if (FTeile.AlteLoeschen) {
        BtnDeleteOld = Button(this, QStringLiteral("Alte Einträge löschen"));
        BtnDeleteOld->setToolTip(
            QStringLiteral("Löscht alle Einträge der angezeigten Liste,\ndie vor dem aktuellen Datum liegen."));
        BtnDeleteOld->OnClick = [this](TObject*) { BtnDeleteOldClick(); };
    }
    BtnSchliessen = Button(this, QStringLiteral("Schließen"));
    // Closing returns mrOk. Whether data is written depends only on FChanged.
    BtnSchliessen->SetModalResult(mrOk);
    BtnHilfe = Button(this, QStringLiteral("Hilfe"));
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("Hilfe"));

    PnInfo = new TLumPanel(this);
    PnInfo->setObjectName(QStringLiteral("PnInfo"));
    PnInfo->SetBevelOuter(bvLowered);
    BtnOK = Button(PnInfo, QStringLiteral("&Übernehmen"));
    BtnOK->SetDefault(true);
    BtnCancel = Button(PnInfo, QStringLiteral("&Verwerfen"));
    BtnCancel->SetCancel(true);
    // The edit panel stays disabled until SetEditing(true).
    PnInfo->SetEnabled(false);

    BtnNeu->OnClick = [this](TObject*) { BtnNeuClick(); };
    BtnAendern->OnClick = [this](TObject*) { BtnAendernClick(); };
    BtnLoeschen->OnClick = [this](TObject*) { BtnLoeschenClick(); };
    BtnOK->OnClick = [this](TObject*) { BtnOKClick(); };
    BtnCancel->OnClick = [this](TObject*) { BtnCancelClick(); };

    MsgNameLeer =
        NeueMeldung(this, QStringLiteral("Fehler!"), mtInformation, {"Das Feld \"Name\" darf nicht leer sein!"});
    DlgLoeschen = NeueFrage(this, QStringLiteral("Löschen?"),
                            {"Soll der markierte Eintrag", "\"%s\"", "wirklich gelöscht werden?"});
    MsgRangeError = CreateMsgRangeError(this);
    DlgDeleteOld = NeueFrage(this, QStringLiteral("Alte Einträge löschen?"),
                             {"Sollen alle Einträge der angezeigten Liste,", "die vor dem aktuellen Datum liegen,",
                              "wirklich gelöscht werden?"});
    // Default layout; the size can be set again with the size the edit panel needs.
    SetzeGroesse(360, 300);
}

TDatenDialog::~TDatenDialog() = default;

// Lays out everything around an edit panel of PanelBreite × PanelHoehe. For 360 × 300 with no
// group bar and one button row: the list is 250 × 269 at (8, 8), the three buttons are 80 wide at
// x 8, 92 and 176, and the panel is at (266, 8) with height 339. Help and Close sit at x 546 and
// 462, and the dialog becomes fixed at 634 × 390.
void TDatenDialog::SetzeGroesse(int PanelBreite, int PanelHoehe)
{
    const int oben = Rand + (PnGruppe ? GruppenHoehe + Rand : 0);
    const int knopfZeilen = 1 + (BtnCopy ? 1 : 0) + (BtnDeleteOld ? 1 : 0);
    // Each extra button row takes 31 pixels from the list, but the list keeps at least 120.
    const int listenHoehe = std::max(PanelHoehe - knopfZeilen * (KnopfHoehe + 4), 120);
    LBListe->setGeometry(Rand, oben, ListenBreite, listenHoehe);
    int y = oben + listenHoehe + 4;
    const int breite = (ListenBreite - 8) / 3;
    BtnNeu->setGeometry(Rand, y, breite, KnopfHoehe);
    BtnAendern->setGeometry(Rand + breite + 4, y, breite, KnopfHoehe);
    BtnLoeschen->setGeometry(Rand + 2 * (breite + 4), y, breite, KnopfHoehe);
    if (BtnCopy) {
        y += KnopfHoehe + 4;
        BtnCopy->setGeometry(Rand, y, (ListenBreite - 4) / 2, KnopfHoehe);
        BtnPaste->setGeometry(Rand + (ListenBreite + 4) / 2, y, (ListenBreite - 4) / 2, KnopfHoehe);
    }
    if (BtnDeleteOld) {
        y += KnopfHoehe + 4;
        BtnDeleteOld->setGeometry(Rand, y, ListenBreite, KnopfHoehe);
    }
    const int links = 2 * Rand + ListenBreite;
    PnInfo->setGeometry(links, oben, PanelBreite, PanelHoehe + KnopfHoehe + 12);
    // The panel's two buttons side by side at its right edge, each wide
    // enough for "&Übernehmen" in a Linux face.
    const int panelKnopf = KnopfBreite + 8;
    BtnCancel->setGeometry(PanelBreite - panelKnopf - 4, PanelHoehe + 4, panelKnopf, KnopfHoehe);
    BtnOK->setGeometry(BtnCancel->x() - panelKnopf - 4, PanelHoehe + 4, panelKnopf, KnopfHoehe);
    // The bottom buttons sit below whichever is taller: the panel with its buttons, or the list
    // with its button rows.
    const int unten = oben + std::max(PanelHoehe + KnopfHoehe + 12, y + KnopfHoehe - oben) + Rand;
    const int gesamtBreite = links + PanelBreite + Rand;
    BtnHilfe->setGeometry(gesamtBreite - Rand - KnopfBreite, unten, KnopfBreite, KnopfHoehe);
    BtnSchliessen->setGeometry(gesamtBreite - 2 * (Rand + KnopfBreite) + 4, unten, KnopfBreite, KnopfHoehe);
    if (PnGruppe)
        PnGruppe->setGeometry(Rand, Rand, gesamtBreite - 2 * Rand, GruppenHoehe);
    setFixedSize(gesamtBreite, unten + KnopfHoehe + Rand);
}

bool TDatenDialog::Gesperrt() const
{
    return DatenGesperrt({Liste()});
}

// Resets the dialog for one run. A null group falls back to the standard group. The list is filled
// before the info is cleared and browsing starts, so that no stale entry stays shown.
void TDatenDialog::Init(TTerminGruppe* Gruppe)
{
    // The panel's text edits; the edits inside number inputs, pickers and
    // combos are not texts.
    for (QLineEdit* edit : PnInfo->findChildren<QLineEdit*>()) {
        QWidget* eltern = edit->parentWidget();
        if (!qobject_cast<QAbstractSpinBox*>(eltern) && !qobject_cast<QComboBox*>(eltern)
            && !dynamic_cast<TCustomInput*>(eltern))
            edit->installEventFilter(this);
    }
    if (FTeile.Gruppen) {
        FAktGruppe = Gruppe ? Gruppe : TerminGruppen->Standard();
        FuelleGruppen();
    }
    FChanged = false;
    FillList();
    ShowInfo(nullptr);
    SetEditing(false);
}

// Returns whether any entry was added, changed or deleted. The list is written only in that case,
// after NachLauf.
bool TDatenDialog::Ausfuehren(TTerminGruppe* Gruppe)
{
    Init(Gruppe);
    ZeigeLeseWarnungen(this, {Liste()});
    ShowModal();
    NachLauf();
    if (FChanged) {
        Liste()->Write();
        NachSchreiben();
    }
    return FChanged;
}

// Refills the group combo and selects FAktGruppe. FFuellen keeps CBGruppenChange from treating
// this as a user choice.
void TDatenDialog::FuelleGruppen()
{
    TStringList gruppen;
    TerminGruppen->FillStrings(gruppen, false);
    FFuellen = true;
    CBGruppen->Items().Clear();
    for (int i = 0; i < gruppen.Count(); ++i)
        CBGruppen->Items().AddObject(gruppen[i], ItemValue(gruppen.Objects(i)));
    CBGruppen->SetData(ItemValue(static_cast<TObject*>(FAktGruppe)));
    FFuellen = false;
}

// Returns nullptr for any index outside the list, including -1 from AuswahlZeile when nothing is
// selected.
TObject* TDatenDialog::ListenObjekt(int Index) const
{
    return Index >= 0 && Index < LBListe->Count()
               ? static_cast<TObject*>(LBListe->item(Index)->data(ObjektRole).value<void*>())
               : nullptr;
}

int TDatenDialog::AuswahlZeile() const
{
    const QList<QListWidgetItem*> auswahl = LBListe->selectedItems();
    return auswahl.isEmpty() ? -1 : LBListe->row(auswahl.first());
}

// Selects the row holding Info; with several matches the last one wins. A null or absent Info
// gives row -1, which leaves nothing current. FFuellen keeps the selection handler quiet.
void TDatenDialog::SelectInList(const TObject* Info)
{
    FFuellen = true;
    int zeile = -1;
    for (int i = 0; i < LBListe->Count() && Info; ++i)
        if (ListenObjekt(i) == Info)
            zeile = i;
    LBListe->clearSelection();
    LBListe->setCurrentRow(zeile);
    FFuellen = false;
}

// Rebuilds the list and selects FAktInfo again if it is still present. Otherwise the selection is
// empty and ShowInfo gets nullptr.
void TDatenDialog::FillList()
{
    TStringList eintraege;
    FuelleListe(eintraege);
    FFuellen = true;
    LBListe->clear();
    for (int i = 0; i < eintraege.Count(); ++i) {
        const int zeile = LBListe->AddItem(eintraege[i], ItemValue(eintraege.Objects(i)));
        LBListe->item(zeile)->setData(ObjektRole, QVariant::fromValue<void*>(eintraege.Objects(i)));
    }
    FFuellen = false;
    SelectInList(FAktInfo);
    ShowInfo(ListenObjekt(AuswahlZeile()));
}

// Shows Info in the panel and enables Change, Delete and Copy only for an entry while the data is
// not locked.
void TDatenDialog::ShowInfo(TObject* Info)
{
    FAktInfo = Info;
    FelderZeigen(Info);
    const bool frei = Info && !Gesperrt();
    BtnAendern->setEnabled(frei);
    BtnLoeschen->setEnabled(frei && Loeschbar(Info));
    if (BtnCopy)
        BtnCopy->setEnabled(frei);
}

// While editing, everything that could leave or switch the entry is disabled. Group management is
// also blocked while a print file is loaded. Paste needs a copied entry.
void TDatenDialog::SetEditing(bool Editing)
{
    FEditing = Editing;
    const bool gesperrt = Gesperrt();
    const bool eintrag = FAktInfo != nullptr;
    BtnSchliessen->setEnabled(!Editing);
    LBListe->setEnabled(!Editing);
    if (PnGruppe) {
        PnGruppe->SetEnabled(!Editing);
        BtnGruppenVerwaltung->setEnabled(!Editing && !DruckdateiGeladen());
    }
    BtnNeu->setEnabled(!Editing && !gesperrt);
    if (BtnDeleteOld)
        BtnDeleteOld->setEnabled(!Editing && !gesperrt);
    BtnAendern->setEnabled(!Editing && eintrag && !gesperrt);
    BtnLoeschen->setEnabled(!Editing && eintrag && !gesperrt && Loeschbar(FAktInfo));
    if (BtnCopy) {
        BtnCopy->setEnabled(!Editing && eintrag && !gesperrt);
        BtnPaste->setEnabled(!Editing && FKopie && !gesperrt);
    }
    PnInfo->SetEnabled(Editing);
}

QWidget* TDatenDialog::ErstesEdit() const
{
    return NameEdit();
}

void TDatenDialog::FokusAufErstesEdit()
{
    if (QWidget* edit = ErstesEdit())
        edit->setFocus();
}

// Without an override copying yields nothing, so FKopie stays empty and Paste stays disabled.
// Likewise Loeschbar allows deleting any entry, EintragAlt makes delete-old remove nothing, and
// EintragVergangen greys no rows.
std::unique_ptr<TObject> TDatenDialog::KopieEintrag(const TObject&)
{
    return nullptr;
}

bool TDatenDialog::Loeschbar(const TObject*) const
{
    return true;
}

bool TDatenDialog::EintragAlt(const TObject*) const
{
    return false;
}

bool TDatenDialog::EintragVergangen(const TObject*) const
{
    return false;
}

void TDatenDialog::GruppeGewechselt()
{
    FillList();
}

// The new entry is owned by FNeuesItem and edited before it is in the list. OK hands it over and
// Cancel discards it.
void TDatenDialog::BtnNeuClick()
{
    if (FEditing || Gesperrt())
        return;
    FNeuInfo = true;
    FNeuesItem = NeuerEintrag();
    ShowInfo(FNeuesItem.get());
    SetEditing(true);
    FokusAufErstesEdit();
}

// Edits the shown entry in place; FNeuInfo false stops OK from adding it a second time.
void TDatenDialog::BtnAendernClick()
{
    if (FEditing || Gesperrt())
        return;
    FNeuInfo = false;
    if (FAktInfo) {
        SetEditing(true);
        FokusAufErstesEdit();
    }
}

void TDatenDialog::LBListeDblClick()
{
    if (FTeile.DoppelklickAendern && BtnAendern->isEnabled())
        BtnAendernClick();
}

void TDatenDialog::LBListeClick()
{
    ShowInfo(ListenObjekt(AuswahlZeile()));
}

// A name made only of spaces counts as empty: "  " is rejected, the message is shown and the focus
// returns to the name.
bool TDatenDialog::EingabenPruefen()
{
    if (!NameEdit()->text().trimmed().isEmpty())
        return true;
    MsgNameLeer->Execute();
    NameEdit()->setFocus();
    return false;
}

// Writes the fields into FAktInfo, which for a new entry is FNeuesItem's object. Ownership then
// moves to EintragHinzufuegen. FAktInfo still holds the object's address, so FillList can select
// the saved entry.
void TDatenDialog::BtnOKClick()
{
    if (!FEditing || !FAktInfo || !EingabenPruefen())
        return;
    FelderUebernehmen(FAktInfo);
    if (FNeuInfo) {
        EintragHinzufuegen(std::move(FNeuesItem));
        FNeuInfo = false;
    }
    NachUebernehmen();
    FChanged = true;
    FillList();
    SetEditing(false);
}

void TDatenDialog::BtnCancelClick()
{
    if (!FEditing)
        return;
    // A new entry is dropped entirely. For a change the fields are shown again from the list
    // selection, so the unsaved edits disappear.
    if (FNeuInfo) {
        FAktInfo = nullptr;
        FNeuesItem.reset();
        FNeuInfo = false;
    }
    SetEditing(false);
    LBListeClick();
}

void TDatenDialog::BtnLoeschenClick()
{
    if (FEditing || !FAktInfo || Gesperrt() || !Loeschbar(FAktInfo))
        return;
    if (DlgLoeschen->ExecuteParams({EintragName(FAktInfo)}) != mrYes)
        return;
    // FAktInfo is cleared before deleting, so the refill below never looks for the deleted entry.
    TObject* info = FAktInfo;
    FAktInfo = nullptr;
    EintragLoeschen(info);
    FChanged = true;
    FillList();
    ShowInfo(nullptr);
}

void TDatenDialog::BtnCopyClick()
{
    if (!FAktInfo || FEditing || Gesperrt())
        return;
    // The copy lives on in FKopie, across group changes; each paste copies it again, so one copy
    // can be pasted several times.
    FKopie = KopieEintrag(*FAktInfo);
    BtnPaste->setEnabled(FKopie != nullptr);
}

void TDatenDialog::BtnPasteClick()
{
    if (!FKopie || FEditing || Gesperrt())
        return;
    FNeuInfo = true;
    FNeuesItem = KopieEintrag(*FKopie);
    ShowInfo(FNeuesItem.get());
    SetEditing(true);
    FokusAufErstesEdit();
}

void TDatenDialog::CBGruppenChange()
{
    if (FFuellen || !CBGruppen)
        return;
    // A row without a group keeps the current group, but the list is still refilled.
    if (auto* gruppe = static_cast<TTerminGruppe*>(reinterpret_cast<TObject*>(CBGruppen->Data())))
        FAktGruppe = gruppe;
    GruppeGewechselt();
}

void TDatenDialog::BtnGruppenVerwaltungClick()
{
    if (FEditing || DruckdateiGeladen())
        return;
    // The id outlives the group: a group removed there falls back to the
    // standard group.
    const int32_t id = FAktGruppe ? FAktGruppe->IntID() : 0;
    TTerminGruppe* gewaehlt = TDlgTerminGruppen::Execute(FAktGruppe);
    // A null result from the dialog (for example when it is cancelled) looks up the group again by
    // the saved id.
    FAktGruppe = gewaehlt ? gewaehlt : TerminGruppen->GetGruppe(id);
    FuelleGruppen();
    GruppeGewechselt();
}

void TDatenDialog::BtnDeleteOldClick()
{
    if (FEditing || Gesperrt() || DlgDeleteOld->Execute() != mrYes)
        return;
    bool geloescht = false;
    // EintragLoeschen does not touch the list widget, so the row indices stay valid during the
    // loop. The list is rebuilt once at the end.
    for (int i = 0; i < LBListe->Count(); ++i) {
        TObject* info = ListenObjekt(i);
        if (!info || !EintragAlt(info))
            continue;
        if (info == FAktInfo)
            FAktInfo = nullptr;
        EintragLoeschen(info);
        FChanged = true;
        geloescht = true;
    }
    if (geloescht)
        FillList();
}

void TDatenDialog::keyPressEvent(QKeyEvent* Event)
{
    // Escape discards an edit; while browsing it does nothing.
    if (Event->key() == Qt::Key_Escape && !(Event->modifiers() & ~Qt::KeypadModifier)) {
        if (FEditing)
            BtnCancel->click();
        return;
    }
    TForm::keyPressEvent(Event);
}

// In the panel's text edits, Ctrl+Minus inserts the same character as the preferred break button
// of TrennstelleButton. Read-only edits pass the key on.
bool TDatenDialog::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(Event);
        if (taste->key() == Qt::Key_Minus && (taste->modifiers() & Qt::ControlModifier)) {
            if (auto* edit = qobject_cast<QLineEdit*>(Watched); edit && !edit->isReadOnly()) {
                edit->insert(QString(QChar(0x00A6)));
                return true;
            }
        }
    }
    return TForm::eventFilter(Watched, Event);
}

// The dialog cannot be closed while an edit is open; the user must accept or discard it first.
void TDatenDialog::closeEvent(QCloseEvent* Event)
{
    if (FEditing) {
        Event->ignore();
        return;
    }
    TForm::closeEvent(Event);
}

TLumColorBox* NeueFarbBox(QWidget* Parent)
{
    auto* box = new TLumColorBox(Parent);
    // Changed reports whether the colour dialog was accepted, with Color and Alpha updated by it.
    box->OnBtnClick = [](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha);
    };
    return box;
}

// The grey state can only be set by code. A click that would cycle into it is turned into checked:
// unchecked → click → partially → checked. So the user toggles only between checked and unchecked.
QCheckBox* GrauerHaken(QWidget* Parent, const QString& Caption, const QRect& Rect)
{
    auto* box = new QCheckBox(Caption, Parent);
    box->setTristate(true);
    box->setGeometry(Rect);
    QObject::connect(box, &QCheckBox::clicked, box, [box] {
        if (box->checkState() == Qt::PartiallyChecked)
            box->setCheckState(Qt::Checked);
    });
    return box;
}

// Also clears a grey state left by code.
void SetzeHaken(QCheckBox* Box, bool Wert)
{
    Box->setCheckState(Wert ? Qt::Checked : Qt::Unchecked);
}

// February always has 28 days here, and any month outside 1–12 gets 31: MonatsTage(2) is 28,
// MonatsTage(13) is 31.
int32_t MonatsTage(int32_t Monat)
{
    static constexpr int32_t Tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Monat >= 1 && Monat <= 12 ? Tage[Monat - 1] : 31;
}

void SetzeTagesMaximum(TIntInput* Tag, int32_t Monat)
{
    Tag->SetMax(MonatsTage(Monat));
}

// The button inserts its character at the edit's cursor and gives the focus back to the edit so
// that typing can go on.
TImgButton* TrennstelleButton(QWidget* Parent, QLineEdit* Edit, bool Bevorzugt)
{
    const QChar zeichen = Bevorzugt ? QChar(0x00A6) : QChar(0x00AC);
    auto* button = new TImgButton(Parent);
    button->SetCaption(QString(zeichen));
    button->setToolTip(Bevorzugt ? QStringLiteral("Fügt eine mögliche \"bevorzugte\" Trennstelle\nan die "
                                                  "Einfügeposition ein.")
                                 : QStringLiteral("Fügt eine mögliche Trennstelle\nan die Einfügeposition ein."));
    button->resize(22, 22);
    button->OnClick = [Edit, zeichen](TObject*) {
        Edit->insert(QString(zeichen));
        Edit->setFocus();
    };
    return button;
}

TImgButton* DatumButton(QWidget* Parent, TDateTimePicker* Picker)
{
    auto* button = new TImgButton(Parent);
    button->SetCaption(QStringLiteral("..."));
    button->resize(22, 22);
    button->OnClick = [Picker](TObject*) { TDlgDatumMonat::Execute(Picker); };
    return button;
}

// Compares whole days only, since trunc drops the time part. If the first day moves past the last,
// the last is set to the first's date without time: first 10.5 and last 9.9 make the last 10.0.
void ErsterTagGeaendert(TDateTimePicker* Erster, TDateTimePicker* Letzter)
{
    const double erster = std::trunc(Erster->DateTime());
    if (std::trunc(Letzter->DateTime()) < erster)
        Letzter->SetDateTime(erster);
}

// The mirror of ErsterTagGeaendert: a last day moved before the first pulls the first back to the
// last's date.
void LetzterTagGeaendert(TDateTimePicker* Erster, TDateTimePicker* Letzter)
{
    const double letzter = std::trunc(Letzter->DateTime());
    if (std::trunc(Erster->DateTime()) > letzter)
        Erster->SetDateTime(letzter);
}

// Gives "start - end" from the bounds that BruttoStart and BruttoEnde return. With Brutto set,
// FeiertageBerechneDatum runs for both dates first.
QString ZeitraumText(TStaat Staat, TOrgEinheit OrgEinh, TDateTime Start, TDateTime Ende, bool Brutto)
{
    if (Brutto) {
        FeiertageBerechneDatum(Start, false);
        FeiertageBerechneDatum(Ende, false);
    }
    return DateToStr(BruttoStart(Staat, OrgEinh, Start, Brutto)) + QStringLiteral(" - ")
           + DateToStr(BruttoEnde(Staat, OrgEinh, Ende, Brutto));
}
