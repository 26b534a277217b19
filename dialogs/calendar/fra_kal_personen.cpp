/*
 * Implements the shared template behind the persons page and the resources page of a calendar
 * field, plus its two explicit instantiations. The constructor builds a label, a list view over a
 * QStandardItemModel and a TFraKalFeldLage. InitFrame wires that FeldLage's callbacks to the
 * field's unit counts and to the picked entry. SetInfos stores the field and, through the virtual
 * ObjektInfos, its list of entries. ShowInfos refills the model with FillListBox, and each row
 * carries a pointer to its entry in Qt::UserRole. Picking a row shows that entry's unit rectangle;
 * toggling a row's check writes the entry's Anzeigen. FUpdating guards both signal handlers
 * against loads.
 */
#include "dialogs/calendar/fra_kal_personen.h"

#include "calendar/feld_kalender.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>

template <class TInfo, class TInfos>
TFraKalAnzeigen<TInfo, TInfos>::TFraKalAnzeigen(const QString& Beschriftung, QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(470, 320);
    LbListe = new QLabel(Beschriftung, this);
    LbListe->move(8, 8);
    Liste = new QStandardItemModel(this);
    CLBListe = new QListView(this);
    CLBListe->setModel(Liste);
    // Rows cannot be edited as text; only their check state is toggled.
    CLBListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CLBListe->setGeometry(8, 28, 180, 284);
    // currentChanged fires for keyboard moves as well as clicks. Loads are ignored through
    // FUpdating.
    QObject::connect(CLBListe->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& Current) {
                         if (!FUpdating && Current.isValid())
                             ZeileClick(Current.row());
                     });
    // itemChanged carries the check toggles. A change made while FUpdating is set writes nothing.
    QObject::connect(Liste, &QStandardItemModel::itemChanged, this, [this](QStandardItem* Item) {
        if (!FUpdating)
            ZeileClickCheck(Item->row());
    });
    FraKalFeldLage = new TFraKalFeldLage(this);
    FraKalFeldLage->setGeometry(196, 8, 266, 304);
}

template <class TInfo, class TInfos>
void TFraKalAnzeigen<TInfo, TInfos>::InitFrame(TKalFeldTabType ParentTabType)
{
    FParentTabType = ParentTabType;
    FraKalFeldLage->InitFrame(ParentTabType, QStringLiteral("Tagesfeld"));
    // The unit counts belong to the field and are shared by all entries. OnEinhChanged lets the
    // owner refresh whatever depends on them.
    FraKalFeldLage->OnChanged = [this](TObject*, int32_t Spalten, int32_t Zeilen) {
        if (!FFeldKalender)
            return;
        FFeldKalender->SetHorzEinheiten(Spalten);
        FFeldKalender->SetVertEinheiten(Zeilen);
        if (OnEinhChanged)
            OnEinhChanged(this);
    };
    // A new rectangle applies only to the picked entry; with no entry picked it is dropped.
    FraKalFeldLage->OnLageChanged = [this](TObject*, const TRect& Lage) {
        if (!FAktInfo)
            return;
        FAktInfo->SetZelle(Lage);
        DoChanged();
    };
    FraKalFeldLage->OnGetGroesse = [this](TObject*, float& Breite, float& Hoehe) {
        if (!FFeldKalender)
            return;
        Breite = FFeldKalender->ZellenBreite();
        Hoehe = FFeldKalender->ZellenHoehe();
    };
    FraKalFeldLage->OnGetKomplett = [this](TObject*, TRect& Komplett) {
        if (!FFeldKalender)
            return;
        // The rectangle of the complete cell content is copied field by field into a TRect.
        const TZellBereich& zelle = FFeldKalender->TagInhaltInfos().Items(tiKomplett).Zelle();
        Komplett = {zelle.Left, zelle.Top, zelle.Right, zelle.Bottom};
    };
}

template <class TInfo, class TInfos>
void TFraKalAnzeigen<TInfo, TInfos>::SetInfos(TFeldKalender* FeldKalender)
{
    OffeneTextMeldung();
    FFeldKalender = FeldKalender;
    // With no field, FInfos is nullptr and ShowInfos leaves the list empty.
    FInfos = FeldKalender ? &ObjektInfos() : nullptr;
    FAktInfo = nullptr;
    InfosGesetzt();
}

template <class TInfo, class TInfos>
void TFraKalAnzeigen<TInfo, TInfos>::ShowInfos()
{
    // No row is picked after a reload, so FeldLage is disabled at the end until a row is clicked.
    FAktInfo = nullptr;
    Liste->clear();
    if (FInfos) {
        TLayoutKalender* layout = GetLayoutKalender();
        FInfos->FillListBox(*Liste, layout ? layout->TerminGruppe() : nullptr);
        // Each row that FillListBox added is made read-only afterwards.
        for (int row = 0; row < Liste->rowCount(); ++row)
            Liste->item(row)->setEditable(false);
    }
    UpdateEinheiten();
    FraKalFeldLage->SetEnabled(false);
}

template <class TInfo, class TInfos>
void TFraKalAnzeigen<TInfo, TInfos>::UpdateEinheiten()
{
    if (FFeldKalender)
        FraKalFeldLage->UpdateInfos(FFeldKalender->HorzEinheiten(), FFeldKalender->VertEinheiten(), false);
}

template <class TInfo, class TInfos>
TInfo* TFraKalAnzeigen<TInfo, TInfos>::ZeilenInfo(int Row) const
{
    QStandardItem* zeile = Liste->item(Row);
    // The row's UserRole holds a void* to its entry, which is cast back to TInfo. A row with no
    // item yields nullptr.
    return zeile ? static_cast<TInfo*>(zeile->data(Qt::UserRole).template value<void*>()) : nullptr;
}

template <class TInfo, class TInfos>
void TFraKalAnzeigen<TInfo, TInfos>::ZeileClick(int Row)
{
    TInfo* info = ZeilenInfo(Row);
    if (!info)
        return;
    FAktInfo = info;
    FraKalFeldLage->SetEinhSelected(info->Zelle());
    // FeldLage is editable only for checked rows, so an entry that is not drawn cannot be moved.
    FraKalFeldLage->SetEnabled(Liste->item(Row)->checkState() == Qt::Checked);
}

template <class TInfo, class TInfos>
void TFraKalAnzeigen<TInfo, TInfos>::ZeileClickCheck(int Row)
{
    // The toggled row is made current under OhneMeldung, and then ZeileClick is called directly,
    // so the pick happens exactly once.
    OhneMeldung([&] { CLBListe->setCurrentIndex(Liste->index(Row, 0)); });
    ZeileClick(Row);
    if (!FAktInfo)
        return;
    // After ZeileClick, FAktInfo is the entry of Row, which receives the new check state.
    FAktInfo->SetAnzeigen(Liste->item(Row)->checkState() == Qt::Checked);
    DoChanged();
}

template class TFraKalAnzeigen<TTagPersonInfo, TTagPersonenInfos>;
template class TFraKalAnzeigen<TTagResInfo, TTagResInfos>;

TFraKalPersonen::TFraKalPersonen(QWidget* Parent) : TFraKalAnzeigen(QStringLiteral("Personen:"), Parent)
{
    Label7 = LbListe;
    CLBPersonen = CLBListe;
}

TFraKalPersonen::~TFraKalPersonen() = default;

TTagPersonenInfos& TFraKalPersonen::ObjektInfos() const { return FFeldKalender->TagPersonenInfos(); }

TFraKalRessourcen::TFraKalRessourcen(QWidget* Parent) : TFraKalAnzeigen(QStringLiteral("Ressourcen:"), Parent)
{
    Label8 = LbListe;
    CLBRessourcen = CLBListe;
}

TFraKalRessourcen::~TFraKalRessourcen() = default;

TTagResInfos& TFraKalRessourcen::ObjektInfos() const { return FFeldKalender->TagResInfos(); }
