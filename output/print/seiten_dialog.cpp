/*
 * Builds and runs the two groups the print dialogs share: the period chooser and the scope chooser
 * with its page list. BaueZeitraum and BaueUmfang create and connect the widgets. ZeigeKalender
 * loads a calendar into them, and UpdateZeitraum works out the chosen start, refills the page list
 * and then has the subclass recount through UpdateBlaetter. FUpdating keeps handlers fired by code
 * changes from refilling or recounting again. ZeigeKalender must have set FKalenderLayout before
 * any handler or UpdateZeitraum runs, since they dereference it.
 */
#include "output/print/seiten_dialog.h"

#include "calendar/layout_kalender.h"
#include "calendar_data/datum_texte.h"
#include "controls/data_combo_box.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "output/print/dialog_bausteine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

TSeitenDialog::TSeitenDialog(QWidget* Parent) : TForm(Parent) {}

TSeitenDialog::~TSeitenDialog() = default;

TLumGroupBox* TSeitenDialog::BaueZeitraum(const QString& ZeitraumCaption)
{
    TLumGroupBox* gruppe = Gruppe(QStringLiteral("Kalenderzeitraum:"));
    auto* zeitraum = new QVBoxLayout(gruppe);
    auto* zeitraumGrid = new QGridLayout;
    TxtKalZeitraum = Info(zeitraumGrid, ZeitraumCaption);
    TxtKalSeiten = Info(zeitraumGrid, QStringLiteral("Kalenderseiten:"));
    zeitraum->addLayout(zeitraumGrid);
    auto* wahl = new QGridLayout;
    RBWieLayout = new TMyRadioButton;
    RBWieLayout->setText(QStringLiteral("Wie bei Layout angegeben:"));
    RBWieLayout->setChecked(true);
    wahl->addWidget(RBWieLayout, 0, 0);
    TxtDruZeitraum = InfoFeld();
    wahl->addWidget(TxtDruZeitraum, 0, 1);
    RBAndererStart = new TMyRadioButton;
    RBAndererStart->setText(QStringLiteral("Anderer Startmonat:"));
    wahl->addWidget(RBAndererStart, 1, 0);
    PnAndererStart = new QWidget;
    auto* start = new QHBoxLayout(PnAndererStart);
    CBAnfangMonat = new TMyComboBox;
    CBAnfangMonat->SetStyle(csOwnerDrawFixed);
    CBAnfangMonat->SetItemHeight(18);
    // Items 0 to 11 are the months 1 to 12, which is why ZeigeKalender subtracts 1 and
    // UpdateZeitraum adds 1.
    for (int monat = 1; monat <= 12; ++monat)
        CBAnfangMonat->Items().Add(MonatsnameDeutsch(monat, false));
    CBAnfangMonat->SetItemIndex(0);
    start->addWidget(CBAnfangMonat);
    IIAnfangJahr = new TIntInput;
    IIAnfangJahr->SetMin(99);
    IIAnfangJahr->SetMax(2099);
    IIAnfangJahr->SetValue(2000);
    start->addWidget(IIAnfangJahr);
    // The panel starts disabled to match the default choice "Wie bei Layout angegeben".
    PnAndererStart->setEnabled(false);
    wahl->addWidget(PnAndererStart, 1, 1);
    zeitraum->addLayout(wahl);

    connect(RBWieLayout, &QAbstractButton::clicked, this, [this] { RBWieLayoutClick(); });
    connect(RBAndererStart, &QAbstractButton::clicked, this, [this] { RBAndererStartClick(); });
    // Setting the month or year from code, as ZeigeKalender does, must not refill the list while
    // FUpdating is set; ZeigeKalender calls UpdateZeitraum itself once.
    connect(CBAnfangMonat, &QComboBox::currentIndexChanged, this, [this] {
        if (!FUpdating)
            UpdateZeitraum();
    });
    IIAnfangJahr->OnChangeValue = [this](TObject*) {
        if (!FUpdating)
            UpdateZeitraum();
    };
    return gruppe;
}

TLumGroupBox* TSeitenDialog::BaueUmfang(const QString& Caption, const QString& KomplettCaption,
                                        const QString& AnzahlCaption)
{
    TLumGroupBox* gruppe = Gruppe(Caption);
    auto* umfang = new QVBoxLayout(gruppe);
    RBKomplett = Radio(KomplettCaption, umfang);
    RBKomplett->setChecked(true);
    PnZusatzseiten = new QWidget;
    auto* zusatz = new QHBoxLayout(PnZusatzseiten);
    CBTitelseite = Check(QStringLiteral("Mit Titelseite"), zusatz);
    CBSonderseite = Check(QStringLiteral("Mit Sonderseite"), zusatz);
    umfang->addWidget(PnZusatzseiten);
    RBAuswahl = Radio(QStringLiteral("Nur die markierten Seiten:"), umfang);
    LVSeiten = new QListWidget;
    LVSeiten->setEnabled(false);
    umfang->addWidget(LVSeiten);
    auto* anzahl = new QGridLayout;
    TxtBlaetter = Info(anzahl, AnzahlCaption);
    umfang->addLayout(anzahl);

    connect(RBKomplett, &QAbstractButton::clicked, this, [this] { RBKomplettClick(); });
    connect(RBAuswahl, &QAbstractButton::clicked, this, [this] { RBAuswahlClick(); });
    // No FUpdating check is needed here: QAbstractButton::clicked is emitted only on user
    // activation or click(), not on setChecked.
    for (TMyCheckBox* box : {CBTitelseite, CBSonderseite})
        connect(box, &QAbstractButton::clicked, this, [this] { UpdateBlaetter(); });
    // itemChanged also fires when code changes items, as the refill in UpdateZeitraum does, so it
    // is guarded.
    connect(LVSeiten, &QListWidget::itemChanged, this, [this] {
        if (!FUpdating)
            UpdateBlaetter();
    });
    return gruppe;
}

void TSeitenDialog::ZeigeKalender(TLayoutKalender& Kalender)
{
    // The same calendar keeps its marks and start choice between openings; only a different one is
    // reset.
    if (&Kalender != FKalenderLayout) {
        // The marks of another calendar's list mean nothing here.
        FSelected.clear();
        LVSeiten->clear();
        FKalenderLayout = &Kalender;
        RBWieLayout->setChecked(true);
        CBAnfangMonat->SetItemIndex(Kalender.StartMonat() - 1);
        IIAnfangJahr->SetValue(Kalender.StartJahr());
    }
    // Only month-based flip calendars come out from another start month;
    // the other kinds would list pages that do not come out.
    const bool andererStart = Kalender.KalenderArt() == kaKlappKalender && Kalender.BasisIstMonat();
    // setChecked emits no clicked signal, so the enabled and visible states below are set directly
    // instead of through the click handlers.
    if (!andererStart)
        RBWieLayout->setChecked(true);
    RBWieLayout->setEnabled(andererStart);
    RBAndererStart->setEnabled(andererStart);
    PnAndererStart->setVisible(andererStart);
    PnAndererStart->setEnabled(RBAndererStart->isChecked());
    TxtDruZeitraum->setEnabled(!RBAndererStart->isChecked());
    ZeigeGanz(*TxtKalZeitraum, Kalender.GetZeitraum());
    TxtKalSeiten->SetValue(Kalender.KalenderSeiten());
    UpdateZeitraum();
    // Booklet calendars never offer title or special pages, and the extras are only offered while
    // the whole calendar is chosen.
    PnZusatzseiten->setEnabled(Kalender.KalenderArt() != kaHeftKalender && RBKomplett->isChecked());
    LVSeiten->setEnabled(RBAuswahl->isChecked());
    UpdateZusatzseiten();
}

void TSeitenDialog::MerkeAuswahl()
{
    FSelected = MarkierteSeiten();
    FKomplett = RBKomplett->isChecked();
}

void TSeitenDialog::SchreibeDruckbereich()
{
    // Uses the start and end from the last UpdateZeitraum, so that must have run after any change
    // of the period controls.
    SetzeDruckbereich(*FKalenderLayout, RBAndererStart->isChecked(), FSMonat, FSJahr, FEMonat, FEJahr);
}

// The global scope selects the free function of the same name rather than this member.
QList<int32_t> TSeitenDialog::MarkierteSeiten() const { return ::MarkierteSeiten(*LVSeiten); }

void TSeitenDialog::UpdateZeitraum()
{
    TLayoutKalender& kalender = *FKalenderLayout;
    if (RBAndererStart->isChecked()) {
        FSMonat = CBAnfangMonat->ItemIndex() + 1;
        FSJahr = IIAnfangJahr->Value();
        ZeigeGanz(*TxtDruZeitraum, AndererZeitraum(kalender, FSMonat, FSJahr, FEMonat, FEJahr));
    } else {
        ZeigeGanz(*TxtDruZeitraum, kalender.GetZeitraum());
        FSMonat = kalender.StartMonat();
        FSJahr = kalender.StartJahr();
    }
    // FUpdating is saved and restored rather than cleared. A call made under FUpdating therefore
    // stays guarded, and only an unguarded call recounts. The marks are read before the refill so
    // FuelleDruckSeiten can carry them over.
    const bool updating = FUpdating;
    FUpdating = true;
    FSelected = MarkierteSeiten();
    kalender.FuelleDruckSeiten(*LVSeiten, FSelected, uint16_t(FSMonat), uint16_t(FSJahr));
    FUpdating = updating;
    if (!FUpdating)
        UpdateBlaetter();
}

void TSeitenDialog::UpdateZusatzseiten()
{
    // Each box needs both the enabled panel and the layout having that page.
    const bool an = PnZusatzseiten->isEnabled();
    CBTitelseite->setEnabled(an && FKalenderLayout->HatTitelseite());
    CBSonderseite->setEnabled(an && FKalenderLayout->HatSonderseite());
}

void TSeitenDialog::RBKomplettClick()
{
    // Unlike ZeigeKalender, no RBKomplett check is needed here, since it has just been chosen.
    PnZusatzseiten->setEnabled(FKalenderLayout->KalenderArt() != kaHeftKalender);
    UpdateZusatzseiten();
    LVSeiten->setEnabled(false);
    UpdateBlaetter();
}

void TSeitenDialog::RBAuswahlClick()
{
    PnZusatzseiten->setEnabled(false);
    UpdateZusatzseiten();
    LVSeiten->setEnabled(true);
    UpdateBlaetter();
}

void TSeitenDialog::RBWieLayoutClick()
{
    TxtDruZeitraum->setEnabled(true);
    PnAndererStart->setEnabled(false);
    // The choice's enabled states are switched even while updating; only the refill is held back.
    if (!FUpdating)
        UpdateZeitraum();
}

void TSeitenDialog::RBAndererStartClick()
{
    TxtDruZeitraum->setEnabled(false);
    PnAndererStart->setEnabled(true);
    if (!FUpdating)
        UpdateZeitraum();
}
