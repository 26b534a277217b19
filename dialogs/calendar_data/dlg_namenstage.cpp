/*
 * Shows the names of one day of the store Namenstage. The date panel picks the day, the list holds
 * that day's names, the edit panel changes one, and the order buttons move rows within the list.
 * Moves stay in the list only, with FMoved set, until ApplyOrder writes the row positions back as
 * the store's indexes. That happens before the day changes, before a delete, whenever the list is
 * refilled, and after a run. One dialog is kept in a function-static pointer: Instance makes it,
 * FreeInstance destroys it, and Execute resets it to 1 January before each run. FDatumSetzen marks
 * inputs being set by code, so their change handlers do nothing meanwhile.
 */
#include "dialogs/calendar_data/dlg_namenstage.h"

#include "calendar_data/namenstage.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/string_list.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int32_t NamenstageHelpContext = 2409;
constexpr int Rand = 8;
constexpr int ZeilenHoehe = 31;
constexpr int InfoHoehe = 96;

// The pointer is a function-local static, so the dialog is only built on the first Instance call
// and lives until FreeInstance.
std::unique_ptr<TDlgNamenstage>& Kept()
{
    static std::unique_ptr<TDlgNamenstage> dialog;
    return dialog;
}

// The cast is unchecked, so every list object must be a TNamenstag. A null Info stays null, which
// FelderZeigen relies on.
TNamenstag* Namenstag(TObject* Info)
{
    return static_cast<TNamenstag*>(Info);
}

const TNamenstag* Namenstag(const TObject* Info)
{
    return static_cast<const TNamenstag*>(Info);
}

// The order buttons stand 31 px apart (Y 24, 55, 86, 117), each 27 px high, inside the 152 px high
// PnIndex.
TImgButton* MoveButton(QWidget* Parent, const QString& Caption, const QString& Hint, int Y)
{
    TImgButton* button = AddButton(Parent, Caption, QRect(8, Y, 200, 27));
    button->setToolTip(Hint);
    return button;
}

}  // namespace

// Only DoppelklickAendern is given; every other part keeps its default.
TDlgNamenstage::TDlgNamenstage(QWidget* Parent) : TDatenDialog(Parent, TTeile{.DoppelklickAendern = false})
{
    setWindowTitle(QStringLiteral("Verwaltung der Namenstage:"));
    SetWidgetHelpContext(this, NamenstageHelpContext);
    LBListe->setObjectName(QStringLiteral("LBNamenstage"));
    LBListe->SetStyle(lbStandard);

    PnDatum = AddPanel(this, QRect());
    PnDatum->setObjectName(QStringLiteral("PnDatum"));
    AddLabel(PnDatum, QStringLiteral("Namenstage am"), 0, 6);
    IITag = new TIntInput(PnDatum);
    // The day accepts 1 to 31 here; SetzeTagesMaximum narrows the top for the chosen month.
    IITag->SetMin(1);
    IITag->SetMax(31);
    IITag->SetShowScrollbar(false);
    IITag->SetAutoRange(true);
    IITag->setGeometry(100, 2, 50, 22);
    AddLabel(PnDatum, QStringLiteral("."), 154, 6);
    CBMonat = new TDataComboBox(PnDatum);
    CBMonat->SetStyle(csDropDownList);
    CBMonat->setGeometry(162, 1, 140, 24);
    // Each month name carries its number as item object, January 1 to December 12. SelectDate
    // reads it back through Value() and clamps it to that range.
    int monat = 1;
    for (const char* name : {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                             "Oktober", "November", "Dezember"})
        CBMonat->Items().AddObject(QString::fromUtf8(name), monat++);

    AddLabel(PnInfo, QStringLiteral("Vorname:"), 10, 14);
    EdtName = new QLineEdit(PnInfo);
    EdtName->setGeometry(90, 10, 220, 22);
    CBWeiblich = new QCheckBox(QStringLiteral("Weiblicher Vorname"), PnInfo);
    CBWeiblich->setGeometry(90, 40, 220, 20);
    CBAnzeigen = new QCheckBox(QStringLiteral("Anzeigen"), PnInfo);
    CBAnzeigen->setGeometry(90, 64, 220, 20);

    PnIndex = AddPanel(this, QRect());
    PnIndex->setObjectName(QStringLiteral("PnIndex"));
    AddLabel(PnIndex, QStringLiteral("Reihenfolge ändern:"), 8, 4);
    BtnMoveTop = MoveButton(PnIndex, QStringLiteral("An den Anfang verschieben"),
                            QStringLiteral("Verschiebt den markierten Vornamen\nan den Anfang der Liste"), 24);
    BtnMoveUp = MoveButton(PnIndex, QStringLiteral("Eine Position höher"),
                           QStringLiteral("Verschiebt den markierten Vornamen\num eine Position höher"), 55);
    BtnMoveDown = MoveButton(PnIndex, QStringLiteral("Eine Position tiefer"),
                             QStringLiteral("Verschiebt den markierten Vornamen\num eine Position tiefer"), 86);
    BtnMoveBottom = MoveButton(PnIndex, QStringLiteral("An das Ende verschieben"),
                               QStringLiteral("Verschiebt den markierten Vornamen\nan das Ende der Liste"), 117);

    // The date stands above the list; the edit panel is small, the order
    // buttons stand below it.
    constexpr int PanelBreite = 330;
    SetzeGroesse(PanelBreite, 280);
    // Every part of the base layout moves down by ZeilenHoehe + Rand = 39 px to free the top row
    // for PnDatum, and the fixed height grows by the same 39 px.
    for (QWidget* w : std::initializer_list<QWidget*>{LBListe, BtnNeu, BtnAendern, BtnLoeschen, PnInfo, BtnSchliessen,
                                                      BtnHilfe})
        w->move(w->x(), w->y() + ZeilenHoehe + Rand);
    PnDatum->setGeometry(Rand, Rand, width() - 2 * Rand, ZeilenHoehe);
    // PnInfo keeps InfoHoehe = 96 px for the inputs, with OK and Cancel at y 100 and 12 px of room
    // below them.
    PnInfo->resize(PanelBreite, InfoHoehe + BtnOK->height() + 12);
    BtnOK->move(BtnOK->x(), InfoHoehe + 4);
    BtnCancel->move(BtnCancel->x(), InfoHoehe + 4);
    PnIndex->setGeometry(PnInfo->x(), PnInfo->y() + PnInfo->height() + Rand, PanelBreite, 152);
    setFixedSize(width(), height() + ZeilenHoehe + Rand);

    DlgLoeschen = NeueFrage(this, QStringLiteral("Löschen?"), {"Soll der Name \"%s\" wirklich gelöscht werden?"});
    DlgNameDoppelt = NeueMeldung(this, QString(), mtWarning,
                                 {"Den Namen ", "\"%s\" ", "gibt es an diesem Datum schon!", "",
                                  "Ändern Sie den Namen oder", "Klicken Sie auf \"Verwerfen\"."});

    // Both date inputs lead to SelectDate, which ignores them while FDatumSetzen or FEditing is
    // set.
    IITag->OnChangeValue = [this](TObject*) { SelectDate(); };
    CBMonat->OnChange = [this](TObject*) { SelectDate(); };
    connect(LBListe, &QListWidget::itemSelectionChanged, this, [this] { MoveButtonsSchalten(); });
    BtnMoveTop->OnClick = [this](TObject*) { AcMoveTopExecute(); };
    BtnMoveUp->OnClick = [this](TObject*) { AcMoveUpExecute(); };
    BtnMoveDown->OnClick = [this](TObject*) { AcMoveDownExecute(); };
    BtnMoveBottom->OnClick = [this](TObject*) { AcMoveBottomExecute(); };
}

TDlgNamenstage::~TDlgNamenstage() = default;

TDlgNamenstage& TDlgNamenstage::Instance()
{
    if (!Kept())
        Kept() = std::make_unique<TDlgNamenstage>();
    return *Kept();
}

void TDlgNamenstage::FreeInstance()
{
    Kept().reset();
}

bool TDlgNamenstage::Execute()
{
    TDlgNamenstage& dialog = Instance();
    dialog.Oeffnen();
    return dialog.Ausfuehren();
}

void TDlgNamenstage::Oeffnen()
{
    // FDatumSetzen is held while the inputs are set, so their handlers do not refill the list or
    // apply an order mid-reset.
    FDatumSetzen = true;
    IITag->SetValue(1);
    CBMonat->SetValue(1);
    FDatumSetzen = false;
    FTag = 1;
    FMonat = 1;
    FMoved = false;
    FAktInfo = nullptr;
    SetzeTagesMaximum(IITag, FMonat);
}

bool TDlgNamenstage::Gesperrt() const
{
    // Only a file that could not be read whole locks them.
    return Namenstage->Stand() == TListenStand::lsUnvollstaendig;
}

void TDlgNamenstage::SetEditing(bool Editing)
{
    TDatenDialog::SetEditing(Editing);
    // While an entry is edited, neither the day nor the order can change under it.
    PnDatum->SetEnabled(!Editing);
    PnIndex->SetEnabled(!Editing);
    MoveButtonsSchalten();
}

void TDlgNamenstage::SelectDate()
{
    if (FDatumSetzen || FEditing)
        return;
    // The moved order belongs to the day still in FTag and FMonat, so it is stored before those
    // change. FuelleListe would otherwise read the new day.
    ApplyOrder();
    FMonat = uint16_t(std::clamp(CBMonat->Value(), 1, 12));
    SetzeTagesMaximum(IITag, FMonat);
    // If the month's maximum falls below the shown day, the day drops to the maximum. FDatumSetzen
    // keeps that change from calling SelectDate again.
    if (IITag->Value() > IITag->Max()) {
        FDatumSetzen = true;
        IITag->SetValue(IITag->Max());
        FDatumSetzen = false;
    }
    FTag = uint16_t(std::clamp(IITag->Value(), 1, IITag->Max()));
    // Clearing FAktInfo and showing nothing leaves no entry of the old day selected in the new
    // list.
    FAktInfo = nullptr;
    FillList();
    ShowInfo(nullptr);
    MoveButtonsSchalten();
    FMoved = false;
}

void TDlgNamenstage::ApplyOrder()
{
    if (!FMoved)
        return;
    // Row i becomes index i; SortIndex then puts the store in that order and FChanged records the
    // change.
    for (int i = 0; i < LBListe->Count(); ++i)
        Namenstag(ListenObjekt(i))->SetIndex(i);
    Namenstage->SortIndex();
    FChanged = true;
    FMoved = false;
}

int TDlgNamenstage::Auswahl() const
{
    const QList<QListWidgetItem*> auswahl = LBListe->selectedItems();
    // Only the first selected row counts; -1 means nothing is selected.
    return auswahl.isEmpty() ? -1 : LBListe->row(auswahl.first());
}

void TDlgNamenstage::MoveButtonsSchalten()
{
    // While editing, zeile is -1, so all four buttons go off. With three rows, row 0 allows only
    // down and bottom, row 2 only top and up, and a single row allows none.
    const int zeile = FEditing ? -1 : Auswahl();
    const bool oben = zeile > 0;
    const bool unten = zeile >= 0 && zeile < LBListe->Count() - 1;
    BtnMoveTop->setEnabled(oben);
    BtnMoveUp->setEnabled(oben);
    BtnMoveDown->setEnabled(unten);
    BtnMoveBottom->setEnabled(unten);
}

void TDlgNamenstage::Verschiebe(int Ziel)
{
    const int zeile = Auswahl();
    // A target outside the list, the row itself, or no selection leaves the list as it is.
    if (FEditing || zeile < 0 || Ziel < 0 || Ziel >= LBListe->Count() || Ziel == zeile)
        return;
    QListWidgetItem* item = LBListe->takeItem(zeile);
    LBListe->insertItem(Ziel, item);
    // The moved item is selected again at its new row, so repeated clicks keep moving the same
    // name.
    LBListe->clearSelection();
    LBListe->setCurrentRow(Ziel);
    FMoved = true;
    MoveButtonsSchalten();
}

void TDlgNamenstage::AcMoveTopExecute()
{
    Verschiebe(0);
}

void TDlgNamenstage::AcMoveUpExecute()
{
    // With row 0 or no selection the target is -1 or -2, which Verschiebe rejects.
    Verschiebe(Auswahl() - 1);
}

void TDlgNamenstage::AcMoveDownExecute()
{
    const int zeile = Auswahl();
    // No selection maps to -1 rather than 0, so nothing moves.
    Verschiebe(zeile < 0 ? -1 : zeile + 1);
}

void TDlgNamenstage::AcMoveBottomExecute()
{
    Verschiebe(LBListe->Count() - 1);
}

TKalenderListe* TDlgNamenstage::Liste() const
{
    return Namenstage.get();
}

void TDlgNamenstage::FuelleListe(TStringList& Strings)
{
    // A moved order is kept before the day is read back from the store.
    ApplyOrder();
    Namenstage->FillStrings(Strings, FTag, FMonat);
}

std::unique_ptr<TObject> TDlgNamenstage::NeuerEintrag()
{
    // A new name belongs to the shown day and takes index Count, so it orders after every listed
    // name. It starts out shown.
    auto name = std::make_unique<TNamenstag>();
    name->SetTag(FTag);
    name->SetMonat(FMonat);
    name->SetIndex(LBListe->Count());
    name->SetAnzeigen(true);
    return name;
}

void TDlgNamenstage::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // Ownership passes to the store. The object must be one made by NeuerEintrag.
    Namenstage->Add(std::unique_ptr<TNamenstag>(Namenstag(Info.release())));
}

void TDlgNamenstage::EintragLoeschen(TObject* Info)
{
    // The order of the remaining rows is stored while the deleted row still matches its list
    // position.
    ApplyOrder();
    Namenstage->Delete(Namenstag(Info));
}

QString TDlgNamenstage::EintragName(const TObject* Info) const
{
    return Namenstag(Info)->Name();
}

void TDlgNamenstage::NachLauf()
{
    // A move made just before the dialog closes is kept too.
    ApplyOrder();
}

void TDlgNamenstage::FelderZeigen(const TObject* Info)
{
    const TNamenstag* name = Namenstag(Info);
    // With a null Info all three fields clear.
    EdtName->setText(name ? name->Name() : QString());
    CBWeiblich->setChecked(name && name->Weiblich());
    CBAnzeigen->setChecked(name && name->Anzeigen());
}

void TDlgNamenstage::FelderUebernehmen(TObject* Info)
{
    TNamenstag* name = Namenstag(Info);
    // The name is stored trimmed, the same way EingabenPruefen compares it.
    name->SetName(EdtName->text().trimmed());
    name->SetWeiblich(CBWeiblich->isChecked());
    name->SetAnzeigen(CBAnzeigen->isChecked());
}

QLineEdit* TDlgNamenstage::NameEdit() const
{
    return EdtName;
}

bool TDlgNamenstage::EingabenPruefen()
{
    // An empty name would print as nothing between two separators.
    if (!TDatenDialog::EingabenPruefen())
        return false;
    const QString name = EdtName->text().trimmed();
    // A changed entry may keep its own name; a new entry, not yet in the list, is compared with
    // every row.
    const TObject* selbst = FNeuInfo ? nullptr : FAktInfo;
    for (int i = 0; i < LBListe->Count(); ++i) {
        const TObject* info = ListenObjekt(i);
        // The comparison ignores case, so "anna" is refused on a day that lists "Anna". Only the
        // shown day's names are compared.
        if (info != selbst && Namenstag(info)->Name().compare(name, Qt::CaseInsensitive) == 0) {
            DlgNameDoppelt->ExecuteParams({name});
            EdtName->setFocus();
            return false;
        }
    }
    return true;
}
