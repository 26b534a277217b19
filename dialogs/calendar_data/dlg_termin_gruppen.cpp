/*
 * Edits the appointment groups in a QStandardItemModel. Each item holds the group pointer in
 * Qt::UserRole (null for a group added in this run), the last accepted caption, and a lower-case
 * sort key. Renames stay in the model and removed groups collect in FDelGruppen. Nothing touches
 * the real groups until Execute calls Anwenden after OK. There Anwenden moves references off
 * removed groups, renames and adds groups, deletes the removed ones and writes the file. FUpdating
 * stops LVGruppenEdited from reacting to the model's own changes, and FGesperrt disables editing
 * when the data is locked.
 */
#include "dialogs/calendar_data/dlg_termin_gruppen.h"

#include "calendar/layout_kalender.h"
#include "calendar_data/etermine.h"
#include "calendar_data/festtage.h"
#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/termin_arten.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/urlaub.h"
#include "calendar_data/wtermine.h"
#include "calendar_data/ztermine.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/daten_sperre.h"
#include "dialogs/calendar_data/meldungen.h"

#include <QListView>
#include <QStandardItemModel>

namespace {

constexpr int32_t TerminGruppenHelpContext = 2415;
// The caption last accepted, given back when an edit is refused.
constexpr int CaptionRole = Qt::UserRole + 1;
// The caption in lower case: the list is sorted without regard to case.
constexpr int SortRole = Qt::UserRole + 2;

// A null item and an item for a new, unsaved group both give null.
TTerminGruppe* GruppeVon(const QStandardItem* Item)
{
    return Item ? static_cast<TTerminGruppe*>(Item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Every list whose entries belong to groups; bookings too, although the
// groups' design forgot them: none may keep pointing at a freed group.
template <class F>
void FuerJedeGruppenListe(F&& Aktion)
{
    // Removal and counting both go through this one list of lists, so they always cover the same
    // data.
    Aktion(Urlaube);
    Aktion(Festtage);
    Aktion(Personen);
    Aktion(PersZeitplaene);
    Aktion(Ressourcen);
    Aktion(TerminArten);
    Aktion(ETermine);
    Aktion(WTermine);
    Aktion(ZTermine);
    Aktion(ResBelegungen);
}

// Adds up the uses in every loaded list through CountGruppe's out parameter. A null group gives 0,
// and lists that are not loaded are skipped.
int32_t Verwendungen(const TTerminGruppe* Gruppe)
{
    int32_t anzahl = 0;
    if (Gruppe)
        FuerJedeGruppenListe([&](const auto& Liste) {
            if (Liste)
                Liste->CountGruppe(Gruppe, anzahl);
        });
    return anzahl;
}

}  // namespace

TDlgTerminGruppen::TDlgTerminGruppen(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Verwaltung der Termingruppen:"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(340, 300);
    SetWidgetHelpContext(this, TerminGruppenHelpContext);

    Gruppen = new QStandardItemModel(this);
    // Sorting by the lower-case role puts "alpha", "Beta" and "gamma" in that order.
    Gruppen->setSortRole(SortRole);
    LVGruppen = new QListView(this);
    LVGruppen->setObjectName(QStringLiteral("LVGruppen"));
    LVGruppen->setGeometry(8, 8, 220, 284);
    LVGruppen->setModel(Gruppen);
    LVGruppen->setSelectionMode(QAbstractItemView::SingleSelection);
    LVGruppen->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);

    BtnNeu = AddButton(this, QStringLiteral("Neue Gruppe"), QRect(236, 8, 96, 27));
    BtnAendern = AddButton(this, QStringLiteral("Ändern"), QRect(236, 40, 96, 27));
    BtnLoeschen = AddButton(this, QStringLiteral("Entfernen"), QRect(236, 72, 96, 27));
    BtnUebernehmen = AddButton(this, QStringLiteral("Übernehmen"), QRect(236, 201, 96, 27));
    BtnUebernehmen->SetDefault(true);
    BtnVerwerfen = AddButton(this, QStringLiteral("Verwerfen"), QRect(236, 233, 96, 27));
    BtnVerwerfen->SetCancel(true);
    BtnHilfe = AddButton(this, QStringLiteral("Hilfe"), QRect(236, 265, 96, 27));
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("Hilfe"));

    MsgDoppelterName = NeueMeldung(this, QStringLiteral("Doppelte Bezeichnung"), mtInformation,
                                   {"Eine Gruppe mit der Bezeichnung \"%s\"", "gibt es bereits!", "",
                                    "Die Gruppen-Bezeichnungen müssen eindeutig sein."});
    // The first %s is the usage hint built in BtnLoeschenClick and may be empty.
    DlgLoeschen = NeueFrage(this, QStringLiteral("Gruppe entfernen?"),
                            {"%sSoll die Gruppe \"%s\" wirklich entfernt werden?"});
    DlgVerwerfen = NeueFrage(this, QStringLiteral("Verwerfen ... ?"), {"Sollen alle Änderungen verworfen werden?"});
    MsgNichtSchreibbar = NeueMeldung(this, QStringLiteral("Fehler!"), mtInformation,
                                     {"Die Änderungen können nicht übernommen werden:", "%s", "",
                                      "Es wurde nichts geändert."});

    BtnNeu->OnClick = [this](TObject*) { BtnNeuClick(); };
    BtnAendern->OnClick = [this](TObject*) { BtnAendernClick(); };
    BtnLoeschen->OnClick = [this](TObject*) { BtnLoeschenClick(); };
    BtnUebernehmen->OnClick = [this](TObject*) { BtnUebernehmenClick(); };
    BtnVerwerfen->OnClick = [this](TObject*) { BtnVerwerfenClick(); };
    connect(Gruppen, &QStandardItemModel::itemChanged, this, &TDlgTerminGruppen::LVGruppenEdited);
    // Keeps FAktGruppe and the button states in step with the selection, including when the
    // selection is cleared.
    connect(LVGruppen->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        FAktGruppe = GruppeVon(AktItem());
        UpdateButtons();
    });
}

TDlgTerminGruppen::~TDlgTerminGruppen() = default;

// Cancel gives back the group passed in. OK applies the changes only when something changed and
// then returns the group selected at that point.
TTerminGruppe* TDlgTerminGruppen::Execute(TTerminGruppe* Gruppe)
{
    TDlgTerminGruppen form;
    form.Init(Gruppe);
    if (form.ShowModal() != mrOk)
        return Gruppe;
    if (form.Changed())
        form.Anwenden();
    return form.AktGruppe();
}

void TDlgTerminGruppen::Init(TTerminGruppe* Gruppe)
{
    // setData emits itemChanged; FUpdating keeps those calls from being taken for user edits.
    FUpdating = true;
    TerminGruppen->FillListView(*Gruppen);
    for (int i = 0; i < Gruppen->rowCount(); ++i) {
        QStandardItem* item = Gruppen->item(i);
        item->setData(item->text(), CaptionRole);
        item->setData(item->text().toLower(), SortRole);
    }
    FUpdating = false;
    FAktGruppe = Gruppe;
    // When Gruppe is not in the list, for example the standard group, nothing is selected and
    // FAktGruppe becomes null.
    for (int i = 0; i < Gruppen->rowCount(); ++i)
        if (Gruppe && GruppeVon(Gruppen->item(i)) == Gruppe)
            LVGruppen->setCurrentIndex(Gruppen->index(i, 0));
    FAktGruppe = GruppeVon(AktItem());
    // Locked data leaves the dialog read-only: no new groups, no renaming or removal, no OK.
    FGesperrt = DatenGesperrt({TerminGruppen.get()});
    BtnNeu->setEnabled(!FGesperrt);
    BtnUebernehmen->setEnabled(!FGesperrt);
    UpdateButtons();
    FChanged = false;
    ZeigeLeseWarnungen(this, {TerminGruppen.get()});
}

QStandardItem* TDlgTerminGruppen::AktItem() const
{
    // With single selection the first selected index is the only one.
    const QModelIndexList rows = LVGruppen->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? nullptr : Gruppen->itemFromIndex(rows.first());
}

void TDlgTerminGruppen::UpdateButtons()
{
    const bool auswahl = AktItem() && !FGesperrt;
    BtnAendern->setEnabled(auswahl);
    BtnLoeschen->setEnabled(auswahl);
}

void TDlgTerminGruppen::Sortiere()
{
    FUpdating = true;
    Gruppen->sort(0);
    FUpdating = false;
}

// Compares with the last accepted captions, ignoring case, so "Urlaub" and "urlaub" count as the
// same name; Ausser excludes the item being edited.
bool TDlgTerminGruppen::NameVergeben(const QString& Name, const QStandardItem* Ausser) const
{
    for (int i = 0; i < Gruppen->rowCount(); ++i) {
        const QStandardItem* item = Gruppen->item(i);
        if (item != Ausser && item->data(CaptionRole).toString().compare(Name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// If "Neue Gruppe" and "neue gruppe (2)" exist, this returns "Neue Gruppe (3)".
QString TDlgTerminGruppen::ErsterFreierName() const
{
    QString name = QStringLiteral("Neue Gruppe");
    for (int n = 2; NameVergeben(name, nullptr); ++n)
        name = QStringLiteral("Neue Gruppe (%1)").arg(n);
    return name;
}

void TDlgTerminGruppen::BtnNeuClick()
{
    if (FGesperrt)
        return;
    const QString name = ErsterFreierName();
    auto* item = new QStandardItem(name);
    // The null pointer marks the item as a group that Anwenden must create.
    item->setData(QVariant::fromValue<void*>(nullptr), Qt::UserRole);
    item->setData(name, CaptionRole);
    item->setData(name.toLower(), SortRole);
    FUpdating = true;
    Gruppen->appendRow(item);
    FUpdating = false;
    Sortiere();
    // The item pointer survives the sort, and its index is fetched again after it.
    LVGruppen->setCurrentIndex(item->index());
    LVGruppen->edit(item->index());
    FChanged = true;
}

void TDlgTerminGruppen::BtnAendernClick()
{
    if (QStandardItem* item = AktItem())
        LVGruppen->edit(item->index());
}

// itemChanged also fires for data-role changes; comparing the text with the stored caption lets
// those pass through unchanged.
void TDlgTerminGruppen::LVGruppenEdited(QStandardItem* Item)
{
    if (FUpdating)
        return;
    const QString neu = Item->text();
    const QString alt = Item->data(CaptionRole).toString();
    if (neu == alt)
        return;
    const bool doppelt = NameVergeben(neu, Item);
    // An empty or duplicate name reverts to the last accepted caption. Only a duplicate gets a
    // message; an empty name is undone silently.
    if (neu.trimmed().isEmpty() || doppelt) {
        FUpdating = true;
        Item->setText(alt);
        FUpdating = false;
        if (doppelt)
            MsgDoppelterName->ExecuteParams({neu});
        return;
    }
    FUpdating = true;
    // The new name becomes the reference for later duplicate checks and for the sort.
    Item->setData(neu, CaptionRole);
    Item->setData(neu.toLower(), SortRole);
    FUpdating = false;
    FChanged = true;
    Sortiere();
}

void TDlgTerminGruppen::BtnLoeschenClick()
{
    QStandardItem* item = AktItem();
    if (!item || FGesperrt)
        return;
    TTerminGruppe* gruppe = GruppeVon(item);
    const int32_t anzahl = Verwendungen(gruppe);
    QString hinweis;
    // The hint names the standard group, which takes over the removed group's entries in Anwenden.
    if (anzahl > 0)
        hinweis = QStringLiteral("Hinweis: Diese Gruppe wird noch %1 mal bei\nTerminen, Urlaube, Festtagen etc. "
                                 "verwendet.\n\nWird diese Gruppe entfernt, so werden alle Verweise\ndarauf auf die "
                                 "Gruppe \"%2\" geändert!\n\n")
                      .arg(anzahl)
                      .arg(TerminGruppen->Standard()->Name());
    if (DlgLoeschen->ExecuteParams({hinweis, item->text()}) != mrYes)
        return;
    // A group added in this run exists only as an item, so removing the row is enough.
    if (gruppe)
        FDelGruppen.push_back(gruppe);
    Gruppen->removeRow(item->row());
    // No neighbour takes over the selection.
    LVGruppen->selectionModel()->clear();
    FChanged = true;
}

bool TDlgTerminGruppen::AlleSchreibbar()
{
    // Besides the groups' own file, each list that still holds entries of a removed group is
    // written when the change is applied, so each must be writable.
    std::vector<const TKalenderListe*> listen{TerminGruppen.get()};
    for (const TTerminGruppe* gruppe : FDelGruppen)
        FuerJedeGruppenListe([&](const auto& Liste) {
            int32_t anzahl = 0;
            if (Liste)
                Liste->CountGruppe(gruppe, anzahl);
            if (anzahl > 0)
                listen.push_back(Liste.get());
        });
    for (const TKalenderListe* liste : listen) {
        // Only lists read without trouble from their own file may be written; print-file data and
        // lists with read errors stop the whole apply.
        if (liste->Stand() == TListenStand::lsDatei)
            continue;
        const TKalenderDatei& datei = liste->Datei();
        const QString grund =
            liste->Stand() == TListenStand::lsDruckdatei
                ? QStringLiteral("Die Daten %1 stammen aus einer Druckdatei;\n\"%2\" wird nicht geschrieben.")
                : QStringLiteral("Beim Lesen %1 trat ein Fehler auf;\n\"%2\" wird nicht überschrieben.");
        MsgNichtSchreibbar->ExecuteParams({grund.arg(QString::fromUtf8(datei.WarnText1), liste->DateiPfad())});
        return false;
    }
    return true;
}

void TDlgTerminGruppen::BtnUebernehmenClick()
{
    // Each removal writes the lists it touches: a refusal half-way would
    // leave the lists and the groups apart.
    if (FGesperrt || (FChanged && !AlleSchreibbar()))
        return;
    done(mrOk);
}

void TDlgTerminGruppen::BtnVerwerfenClick()
{
    // Without changes the dialog closes without asking.
    if (FChanged && DlgVerwerfen->Execute() != mrYes)
        return;
    done(mrCancel);
}

void TDlgTerminGruppen::Anwenden()
{
    TTerminGruppe* standard = TerminGruppen->Standard();
    // References move off the removed groups first: each list's entries, the layout's group and
    // the program's current group all go to the standard group.
    for (const TTerminGruppe* gruppe : FDelGruppen) {
        FuerJedeGruppenListe([&](const auto& Liste) {
            if (Liste)
                Liste->DeleteGruppe(gruppe);
        });
        if (TLayoutKalender* kalender = GetLayoutKalender(); kalender && kalender->TerminGruppe() == gruppe)
            kalender->SetTerminGruppe(standard);
        if (AktTerminGruppe == gruppe)
            AktTerminGruppe = standard;
    }
    // The names first, then the new groups: a new group is inserted by the
    // name order, and it takes its id while the removed groups still hold
    // theirs, so that nothing that kept a removed id finds it again.
    for (int i = 0; i < Gruppen->rowCount(); ++i)
        if (TTerminGruppe* gruppe = GruppeVon(Gruppen->item(i)))
            gruppe->SetName(Gruppen->item(i)->text());
    // The renamed groups are put back in name order before the new groups are inserted into it.
    TerminGruppen->SortNamen();
    for (int i = 0; i < Gruppen->rowCount(); ++i) {
        QStandardItem* item = Gruppen->item(i);
        if (!GruppeVon(item))
            item->setData(QVariant::fromValue<void*>(TerminGruppen->AddGruppe(item->text())), Qt::UserRole);
    }
    // Computed dates hold the group they were computed for, so they are reset whenever a group
    // goes away.
    if (!FDelGruppen.empty()) {
        // Computed dates keep the group they were computed for.
        if (WTermine)
            WTermine->ResetBerechnung();
        if (ZTermine)
            ZTermine->ResetBerechnung();
        if (PTTermine)
            PTTermine->Reset();
    }
    // The groups are deleted only after every reference has been moved off them.
    for (TTerminGruppe* gruppe : FDelGruppen)
        TerminGruppen->DelGruppe(gruppe);
    FDelGruppen.clear();
    TerminGruppen->Write();
    // With no selection, FAktGruppe keeps what the selection handler last set.
    if (QStandardItem* item = AktItem())
        FAktGruppe = GruppeVon(item);
}
