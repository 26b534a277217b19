/*
 * Builds the filter panel: a check list of appointments on the left and the conditions on the
 * right. Every change of a condition control calls Neu, which reruns FillListBox with the stored
 * store and group; FillListBox reads the controls through Filter, hands the matching rows to the
 * list model and raises FOnChange. A tick in the list goes to the model, whose OnAngehakt raises
 * FOnChange without refilling. Schalten enables each date picker, button and duration panel only
 * when the condition panel and its own box are both on.
 */
#include "dialogs/calendar_data/fra_termin_filter.h"

#include "calendar_data/etermine.h"
#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/dlg_datum_monat.h"
#include "dialogs/calendar_data/termin_liste_model.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>

#include <cmath>

namespace {

QCheckBox* Box(QWidget* Parent, const QString& Caption, const QRect& Rect)
{
    auto* box = new QCheckBox(Caption, Parent);
    box->setGeometry(Rect);
    return box;
}

// The input sits at X on the panel's only row with its unit label to its right; only the input is
// returned, and the label belongs to Parent.
TIntInput* Zahl(QWidget* Parent, int32_t Max, int32_t Wert, int X, const QString& Einheit)
{
    auto* input = new TIntInput(Parent);
    input->SetMin(0);
    input->SetMax(Max);
    input->SetValue(Wert);
    input->setGeometry(X, 0, 46, 22);
    auto* label = new QLabel(Einheit, Parent);
    label->move(X + 48, 3);
    label->adjustSize();
    return input;
}

// Days run 0 to 100, hours 0 to 23 and minutes 0 to 59; days start at TageWert, which is 0 for the
// lower bound and 1 for the upper bound.
QWidget* Dauer(QWidget* Parent, int Y, TIntInput*& Tage, TIntInput*& Stunden, TIntInput*& Minuten, int32_t TageWert)
{
    auto* panel = new QWidget(Parent);
    panel->setGeometry(24, Y, 330, 24);
    Tage = Zahl(panel, 100, TageWert, 0, QStringLiteral("Tage"));
    Stunden = Zahl(panel, 23, 0, 100, QStringLiteral("Stunden"));
    Minuten = Zahl(panel, 59, 0, 210, QStringLiteral("Minuten"));
    return panel;
}

// Example: 1 day, 2 hours and 30 minutes give 1440 + 120 + 30 = 1590.
int64_t Minuten(const TIntInput* Tage, const TIntInput* Stunden, const TIntInput* Minuten)
{
    return int64_t(Tage->Value()) * 1440 + int64_t(Stunden->Value()) * 60 + Minuten->Value();
}

}  // namespace

TFraZKWTerminFilter::TFraZKWTerminFilter(QWidget* Parent) : QWidget(Parent)
{
    setFixedSize(740, 330);
    // The caption shows %s until SetAktion replaces it.
    LbAusgewTermine = new QLabel(QStringLiteral("Nur die ausgewählten Termine %s:"), this);
    LbAusgewTermine->setGeometry(0, 0, 350, 18);
    LBTermine = new QListView(this);
    LBTermine->setObjectName(QStringLiteral("LBTermine"));
    LBTermine->setUniformItemSizes(true);
    FListe = new TTerminListModel(LBTermine);
    LBTermine->setModel(FListe);
    LBTermine->setGeometry(0, 20, 350, 310);

    RBAlleTermine = new QRadioButton(QStringLiteral("Alle Termine"), this);
    RBAlleTermine->setGeometry(362, 0, 370, 20);
    RBAlleTermine->setChecked(true);
    RBNurTermine = new QRadioButton(QStringLiteral("Nur Termine, die folgende Bedingungen erfüllen:"), this);
    RBNurTermine->setGeometry(362, 22, 370, 20);
    PnNurTermine = new QWidget(this);
    PnNurTermine->setGeometry(362, 44, 378, 286);
    // The panel starts disabled because "Alle Termine" is checked; Schalten reads this enabled
    // state, so it must be set first.
    PnNurTermine->setEnabled(false);

    CBKeineAlten = Box(PnNurTermine, QStringLiteral("Keine Termine in der Vergangenheit"), QRect(8, 0, 300, 20));
    // Ticked from the start, but it only counts once "Nur Termine" is chosen.
    CBKeineAlten->setChecked(true);
    CBNurAbDemDatum = Box(PnNurTermine, QStringLiteral("Nur Termine ab dem"), QRect(8, 24, 170, 20));
    DTPAbDemDatum = new TDateTimePicker(PnNurTermine);
    DTPAbDemDatum->setGeometry(180, 22, 110, 24);
    DTPAbDemDatum->SetDateTime(Date());
    BtnAbDemDatum = new TImgButton(PnNurTermine);
    BtnAbDemDatum->SetCaption(QStringLiteral("..."));
    BtnAbDemDatum->setGeometry(292, 23, 22, 22);
    CBNurBisZumDatum = Box(PnNurTermine, QStringLiteral("Nur Termine bis zum"), QRect(8, 50, 170, 20));
    DTPBisZumDatum = new TDateTimePicker(PnNurTermine);
    DTPBisZumDatum->setGeometry(180, 48, 110, 24);
    DTPBisZumDatum->SetDateTime(Date());
    BtnBisZumDatum = new TImgButton(PnNurTermine);
    BtnBisZumDatum->SetCaption(QStringLiteral("..."));
    BtnBisZumDatum->setGeometry(292, 49, 22, 22);
    CBNurGanztaegig = Box(PnNurTermine, QStringLiteral("Nur ganztägige Termine"), QRect(8, 80, 300, 20));
    CBNichtGanztaegig = Box(PnNurTermine, QStringLiteral("Keine ganztägigen Termine"), QRect(8, 102, 300, 20));
    CBNurDauerAb = Box(PnNurTermine, QStringLiteral("Nur Termine ab einer Dauer von"), QRect(8, 132, 300, 20));
    PnDauerAb = Dauer(PnNurTermine, 154, IIDauerAbT, IIDauerAbS, IIDauerAbM, 0);
    CBNurDauerBis = Box(PnNurTermine, QStringLiteral("Nur Termine bis zu einer Dauer von"), QRect(8, 186, 300, 20));
    PnDauerBis = Dauer(PnNurTermine, 208, IIDauerBisT, IIDauerBisS, IIDauerBisM, 1);

    // The panel's state is set before Schalten because Schalten reads it.
    connect(RBAlleTermine, &QRadioButton::clicked, this, [this] {
        PnNurTermine->setEnabled(false);
        Schalten();
        Neu();
    });
    connect(RBNurTermine, &QRadioButton::clicked, this, [this] {
        PnNurTermine->setEnabled(true);
        Schalten();
        Neu();
    });
    // Both boxes set the lower date bound, so at most one stays ticked.
    connect(CBKeineAlten, &QCheckBox::clicked, this, [this] {
        if (CBKeineAlten->isChecked())
            CBNurAbDemDatum->setChecked(false);
        Schalten();
        Neu();
    });
    connect(CBNurAbDemDatum, &QCheckBox::clicked, this, [this] {
        if (CBNurAbDemDatum->isChecked())
            CBKeineAlten->setChecked(false);
        Schalten();
        Neu();
    });
    // Both all-day boxes ticked would let no appointment pass, so ticking one clears the other.
    connect(CBNurGanztaegig, &QCheckBox::clicked, this, [this] {
        if (CBNurGanztaegig->isChecked())
            CBNichtGanztaegig->setChecked(false);
        Neu();
    });
    connect(CBNichtGanztaegig, &QCheckBox::clicked, this, [this] {
        if (CBNichtGanztaegig->isChecked())
            CBNurGanztaegig->setChecked(false);
        Neu();
    });
    // Boxes with no partner only switch their controls and refilter.
    for (QCheckBox* box : {CBNurBisZumDatum, CBNurDauerAb, CBNurDauerBis})
        connect(box, &QCheckBox::clicked, this, [this] {
            Schalten();
            Neu();
        });
    for (TDateTimePicker* picker : {DTPAbDemDatum, DTPBisZumDatum})
        picker->OnChange = [this](TObject*) { Neu(); };
    // The list is refilled only when a date was chosen in the month pop-up.
    BtnAbDemDatum->OnClick = [this](TObject*) {
        if (TDlgDatumMonat::Execute(DTPAbDemDatum))
            Neu();
    };
    BtnBisZumDatum->OnClick = [this](TObject*) {
        if (TDlgDatumMonat::Execute(DTPBisZumDatum))
            Neu();
    };
    Zaehlwerk(IIDauerAbT, IIDauerAbS, IIDauerAbM);
    Zaehlwerk(IIDauerBisT, IIDauerBisS, IIDauerBisM);

    // A tick changes no filtered row, so the host is only told to check its button again.
    FListe->OnAngehakt = [this] {
        if (FOnChange)
            FOnChange(nullptr);
    };
    // The first call disables the pickers, buttons and duration panels, as the condition panel
    // starts disabled.
    Schalten();
}

// Every value change refilters. Hours and minutes wrap, and their wrap handler carries into the
// next larger unit, e.g. hours stepped up from 23 raise the days by one.
void TFraZKWTerminFilter::Zaehlwerk(TIntInput* Tage, TIntInput* Stunden, TIntInput* Minuten)
{
    for (TIntInput* input : {Tage, Stunden, Minuten})
        input->OnChangeValue = [this](TObject*) { Neu(); };
    auto weiter = [](TIntInput* Naechste, TIntInput* Eigene) {
        return [Naechste, Eigene](TObject*, int32_t NewValue) {
            // A value above the range carries up, one below it borrows down.
            if (NewValue > Eigene->Max())
                Naechste->ValueInc();
            else if (NewValue < Eigene->Min())
                Naechste->ValueDec();
        };
    };
    Stunden->SetWrap(true);
    Minuten->SetWrap(true);
    Minuten->OnWrap = weiter(Stunden, Minuten);
    Stunden->OnWrap = weiter(Tage, Stunden);
}

void TFraZKWTerminFilter::Schalten()
{
    const bool bedingungen = PnNurTermine->isEnabled();
    DTPAbDemDatum->setEnabled(bedingungen && CBNurAbDemDatum->isChecked());
    BtnAbDemDatum->setEnabled(bedingungen && CBNurAbDemDatum->isChecked());
    DTPBisZumDatum->setEnabled(bedingungen && CBNurBisZumDatum->isChecked());
    BtnBisZumDatum->setEnabled(bedingungen && CBNurBisZumDatum->isChecked());
    PnDauerAb->setEnabled(bedingungen && CBNurDauerAb->isChecked());
    PnDauerBis->setEnabled(bedingungen && CBNurDauerBis->isChecked());
}

void TFraZKWTerminFilter::SetAktion(const QString& Aktion)
{
    LbAusgewTermine->setText(QStringLiteral("Nur die ausgewählten Termine %1:").arg(Aktion));
}

// With "Alle Termine" chosen the filter stays as default-constructed.
TTerminFilter TFraZKWTerminFilter::Filter() const
{
    TTerminFilter filter;
    if (!RBNurTermine->isChecked())
        return filter;
    const QCheckBox* boxen[] = {CBKeineAlten,    CBNurAbDemDatum,   CBNurBisZumDatum, CBNurGanztaegig,
                                CBNichtGanztaegig, CBNurDauerAb, CBNurDauerBis};
    // Aktiv needs at least one ticked box; "Nur Termine" with every box clear lists everything, as
    // FilterPasst then lets each appointment pass.
    filter.Aktiv = std::any_of(std::begin(boxen), std::end(boxen), [](const QCheckBox* B) { return B->isChecked(); });
    // "Keine alten" wins over "ab dem Datum"; today's midnight keeps all of today's appointments,
    // even those already over.
    if (CBKeineAlten->isChecked())
        filter.Von = Date();
    else if (CBNurAbDemDatum->isChecked())
        filter.Von = std::floor(DTPAbDemDatum->DateTime());
    if (CBNurBisZumDatum->isChecked())
        filter.Bis = std::floor(DTPBisZumDatum->DateTime()) + 1;
    else
        filter.Bis = EncodeDate(2999, 12, 31);
    // Unticked duration boxes leave the minute bounds at their defaults.
    if (CBNurDauerAb->isChecked())
        filter.MinMinuten = Minuten(IIDauerAbT, IIDauerAbS, IIDauerAbM);
    if (CBNurDauerBis->isChecked())
        filter.MaxMinuten = Minuten(IIDauerBisT, IIDauerBisS, IIDauerBisM);
    filter.NurGanztaegig = CBNurGanztaegig->isChecked();
    filter.NichtGanztaegig = CBNichtGanztaegig->isChecked();
    return filter;
}

// A null argument keeps the store or group from before; with no store yet the list comes out
// empty. Rows are the appointments whose group pointer equals FGruppe and that pass the filter, in
// store order.
void TFraZKWTerminFilter::FillListBox(TETermine* Termine, TTerminGruppe* Gruppe)
{
    if (Termine)
        FTermine = Termine;
    if (Gruppe)
        FGruppe = Gruppe;
    const TTerminFilter filter = Filter();
    std::vector<TETerminInfo*> zeilen;
    for (int i = 0; FTermine && i < FTermine->Count(); ++i) {
        TETerminInfo* info = FTermine->GetInfo(i);
        if (info->Gruppe() == FGruppe && FilterPasst(filter, *info))
            zeilen.push_back(info);
    }
    FListe->Setzen(std::move(zeilen));
    LBTermine->setToolTip(QString());
    // Raised after each refill so the host rechecks its confirm button.
    if (FOnChange)
        FOnChange(nullptr);
}

bool TFraZKWTerminFilter::EinerGewaehlt() const
{
    for (int i = 0; i < Anzahl(); ++i)
        if (Angehakt(i))
            return true;
    return false;
}

int TFraZKWTerminFilter::Anzahl() const
{
    return FListe->rowCount();
}

TETerminInfo* TFraZKWTerminFilter::Termin(int Zeile) const
{
    return FListe->Termin(Zeile);
}

bool TFraZKWTerminFilter::Angehakt(int Zeile) const
{
    const TETerminInfo* info = Termin(Zeile);
    // A row outside the model yields no appointment and counts as not ticked.
    return info && info->Selected();
}
