/*
 * Builds the holiday page and writes its edits back to the holiday entries of whichever source is
 * bound. The page holds an 11-row checkable list, a colour option and a nested position frame
 * (FraKalFeldLage). SetInfos points the page at the calendar object's lists or the week calendar's
 * lists, then calls Laden. ShowInfos copies each row's shown flag into its check mark and picks
 * the last current row again. Picking a row makes it FFerienInfo, which the colour controls and
 * the position frame then write to, and ticking a row also picks it. Handlers skip their work
 * while FUpdating is set.
 */
#include "dialogs/calendar/fra_kal_feld_ferien.h"

#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/urlaub.h"
#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>

namespace {

// Captions in row order; a caption's index is the row that ZeilenInfo maps to an entry, so the
// array must hold exactly Zeilen texts.
const char* const Zeilentexte[TFraKalFeldFerien::Zeilen] = {
    "Schulferien (Deutschl.)", "Schulferien", "sonstige Ferien", "Urlaub 1",    "Urlaub 2",    "Urlaub 3",
    "Urlaub 4",                "Sonstiges 1", "Sonstiges 2",     "Sonstiges 3", "Sonstiges 4",
};

// Copies the four edges one by one; TZellBereich and TRect are built from the same Left, Top,
// Right and Bottom values.
TRect AlsRect(const TZellBereich& Zelle) { return {Zelle.Left, Zelle.Top, Zelle.Right, Zelle.Bottom}; }

}  // namespace

TFraKalFeldFerien::TFraKalFeldFerien(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(470, 320);
    LbFerien = new QLabel(QStringLiteral("Ferien / Urlaube:"), this);
    LbFerien->move(8, 8);
    Zeilenliste = new QStandardItemModel(this);
    for (const char* text : Zeilentexte) {
        auto* zeile = new QStandardItem(QString::fromUtf8(text));
        zeile->setCheckable(true);
        zeile->setEditable(false);
        Zeilenliste->appendRow(zeile);
    }
    CLBTagFerien = new QListView(this);
    CLBTagFerien->setModel(Zeilenliste);
    CLBTagFerien->setGeometry(8, 28, 180, 210);
    connect(CLBTagFerien->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Current) {
                // Moving the current row only loads that row into the controls; an invalid index,
                // as after the model is emptied, is ignored.
                if (!FUpdating && Current.isValid())
                    CLBTagFerienClick(Current.row());
            });
    // itemChanged also fires when a check mark is toggled, and CLBTagFerienClickCheck then stores
    // the row's shown flag.
    connect(Zeilenliste, &QStandardItemModel::itemChanged, this, [this](QStandardItem* Item) {
        if (!FUpdating)
            CLBTagFerienClickCheck(Item->row());
    });

    PnTagFerien = new TLumPanel(this);
    PnTagFerien->SetBevelOuter(bvNone);
    PnTagFerien->setGeometry(8, 244, 180, 64);
    CBFerienFarbe = new TMyCheckBox(PnTagFerien);
    CBFerienFarbe->SetCaption(QStringLiteral("Andere Farbe:"));
    CBFerienFarbe->setGeometry(0, 4, 170, 20);
    CBxFerienFarbe = new TLumColorBox(PnTagFerien);
    CBxFerienFarbe->setGeometry(0, 30, 110, 24);
    CBxFerienFarbe->SetEnabled(false);
    // The colour goes straight into the current entry; before any row has been picked there is no
    // entry and the colour is dropped.
    VerbindeFarbe(CBxFerienFarbe, [this](ARGB Farbe) {
        if (FFerienInfo)
            FFerienInfo->SetFarbe(Farbe);
    });
    // The checkbox both enables the colour picker and stores the own-colour flag, so the two
    // always agree.
    CBFerienFarbe->OnClick = [this](TObject*) {
        if (FUpdating || !FFerienInfo)
            return;
        CBxFerienFarbe->SetEnabled(CBFerienFarbe->isChecked());
        FFerienInfo->SetFarbeEigen(CBFerienFarbe->isChecked());
        DoChanged();
    };

    FraKalFeldLage = new TFraKalFeldLage(this);
    FraKalFeldLage->setGeometry(196, 8, 266, 304);
}

TFraKalFeldFerien::~TFraKalFeldFerien() = default;

void TFraKalFeldFerien::InitFrame(TKalFeldTabType ParentTabType, const QString& Feldname)
{
    FParentTabType = ParentTabType;
    FraKalFeldLage->InitFrame(ParentTabType, Feldname);
    FraKalFeldLage->OnChanged = [this](TObject*, int32_t Spalten, int32_t Zeilen) {
        EinheitenGeaendert(Spalten, Zeilen);
    };
    FraKalFeldLage->OnLageChanged = [this](TObject*, const TRect& Lage) {
        if (!FFerienInfo)
            return;
        FFerienInfo->SetZelle(Lage);
        DoChanged();
    };
    // The upper and lower holiday tabs of a week calendar measure its current upper or lower field
    // (true selects the upper one). Every other case uses the calendar object's cell size. With
    // neither source bound, Breite and Hoehe keep the caller's values.
    FraKalFeldLage->OnGetGroesse = [this](TObject*, float& Breite, float& Hoehe) {
        if ((FParentTabType == kfttFerienOben || FParentTabType == kfttFerienUnten) && FFeldWochenKal)
            FFeldWochenKal->GetAktFeldGroesse(FParentTabType == kfttFerienOben, Breite, Hoehe);
        else if (FFeldKalender) {
            Breite = FFeldKalender->ZellenBreite();
            Hoehe = FFeldKalender->ZellenHoehe();
        }
    };
    FraKalFeldLage->OnGetKomplett = [this](TObject*, TRect& Komplett) {
        if (FFeldKalender)
            Komplett = AlsRect(FFeldKalender->TagInhaltInfos().Items(tiKomplett).Zelle());
        else if (FZellInhalte)
            Komplett = AlsRect(FZellInhalte->InhaltInfos().Items(wkiKomplett).Zelle());
    };
}

void TFraKalFeldFerien::SetInfos(TFeldKalender* FeldKalender)
{
    OffeneTextMeldung();
    FFeldKalender = FeldKalender;
    // A null FeldKalender nulls both lists, so ZeilenInfo returns null and ShowInfos returns at
    // once.
    FFerienInfos = FeldKalender ? &FeldKalender->TagFerienInfos() : nullptr;
    FSchulFerien = FeldKalender ? &FeldKalender->TagSchulFerien() : nullptr;
    Laden();
}

void TFraKalFeldFerien::SetInfos(TFeldWochenKal* FeldWochenKal, TZellInhalte* ZellInhalte)
{
    OffeneTextMeldung();
    FFeldWochenKal = FeldWochenKal;
    FZellInhalte = ZellInhalte;
    FFerienInfos = ZellInhalte ? &ZellInhalte->FerienInfos() : nullptr;
    FSchulFerien = ZellInhalte ? &ZellInhalte->SchulFerien() : nullptr;
    Laden();
}

TTagFerienInfo* TFraKalFeldFerien::ZeilenInfo(int Row) const
{
    if (!FFerienInfos || Row < 0 || Row >= Zeilen)
        return nullptr;
    // Row 0 is the school holidays entry, and row r is category r − 1. For example, row 4 ("Urlaub
    // 2") reads TUKategorie(3).
    return Row == 0 ? FSchulFerien : &FFerienInfos->GetItems(TUKategorie(Row - 1));
}

void TFraKalFeldFerien::ShowInfos()
{
    if (!FFerienInfos)
        return;
    // ZeilenInfo cannot return null in this loop, because the list was checked above and every row
    // is inside 0..Zeilen−1.
    for (int row = 0; row < Zeilen; ++row)
        Zeilenliste->item(row)->setCheckState(ZeilenInfo(row)->Anzeigen() ? Qt::Checked : Qt::Unchecked);
    CLBTagFerien->setCurrentIndex(Zeilenliste->index(FAktFerIndex, 0));
    // Setting the index alone may not reach CLBTagFerienClick, either because the index is
    // unchanged or because FUpdating is set, so the row is loaded directly.
    CLBTagFerienClick(FAktFerIndex);
    UpdateEinheiten();
}

void TFraKalFeldFerien::UpdateEinheiten()
{
    if (FFeldKalender)
        FraKalFeldLage->UpdateInfos(FFeldKalender->HorzEinheiten(), FFeldKalender->VertEinheiten(), false);
    else if (FZellInhalte)
        FraKalFeldLage->UpdateInfos(FZellInhalte->HorzEinheiten(), FZellInhalte->VertEinheiten(), false);
}

void TFraKalFeldFerien::CLBTagFerienClick(int Row)
{
    TTagFerienInfo* info = ZeilenInfo(Row);
    if (!info)
        return;
    FAktFerIndex = Row;
    FFerienInfo = info;
    // Showing the row writes nothing, whoever asked for it.
    OhneMeldung([&] {
        FraKalFeldLage->SetEinhSelected(info->Zelle());
        CBFerienFarbe->SetChecked(info->FarbeEigen());
        CBxFerienFarbe->SetGPColor(info->Farbe());
    });
    // Everything except the list follows the row's check mark; the colour picker also needs the
    // own-colour flag.
    const bool markiert = Zeilenliste->item(Row)->checkState() == Qt::Checked;
    PnTagFerien->SetEnabled(markiert);
    CBxFerienFarbe->SetEnabled(markiert && info->FarbeEigen());
    FraKalFeldLage->SetEnabled(markiert);
}

void TFraKalFeldFerien::CLBTagFerienClickCheck(int Row)
{
    // The ticked row is made current without a write, and CLBTagFerienClick then turns it into
    // FFerienInfo before its shown flag is stored.
    OhneMeldung([&] { CLBTagFerien->setCurrentIndex(Zeilenliste->index(Row, 0)); });
    CLBTagFerienClick(Row);
    if (!FFerienInfo)
        return;
    FFerienInfo->SetAnzeigen(Zeilenliste->item(Row)->checkState() == Qt::Checked);
    DoChanged();
}

void TFraKalFeldFerien::EinheitenGeaendert(int32_t Spalten, int32_t Zeilen)
{
    if (FFeldKalender) {
        FFeldKalender->SetHorzEinheiten(Spalten);
        FFeldKalender->SetVertEinheiten(Zeilen);
    } else if (FZellInhalte) {
        FZellInhalte->SetHorzEinheiten(Spalten);
        FZellInhalte->SetVertEinheiten(Zeilen);
    } else
        return;
    // The event fires only after a source has actually received the new counts.
    if (OnEinhChanged)
        OnEinhChanged(this);
}
