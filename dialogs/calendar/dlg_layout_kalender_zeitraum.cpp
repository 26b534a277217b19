/*
 * Handles the period and page-template parts of the calendar layout dialog. It builds the list of
 * period kinds, keeps the start and duration pages and the shown date range in step with the
 * chosen period, and fills and relabels the template list. Before closing, it checks whether a
 * template with fewer pages drops pages. NBAnfang, the start year and the range label are shared
 * by both NBZeitraum pages and are moved to whichever page is shown.
 */
#include "dialogs/calendar/dlg_layout_kalender.h"

#include "calendar/layout_kalender.h"
#include "calendar/layout_vorlagen.h"
#include "calendar_data/datum.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/info_label.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/date_time.h"

#include <QDate>
#include <QStackedWidget>

namespace {

// Week periods lie in the enum range szHWoche to sz9Wochen; every other value is handled as a
// month period.
bool IstWochenZeitraum(TSeitenZeitraum Zeitraum) { return Zeitraum >= szHWoche && Zeitraum <= sz9Wochen; }

QDate AlsQDate(TDateTime Datum)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    return QDate(jahr, monat, tag);
}

// The x position of the start controls on the two period pages.
constexpr int AnfangXKlapp = 182;
constexpr int AnfangXHeft = 170;

}  // namespace

// --- period

void TDlgLayoutKalender::FillZeitraeume()
{
    // Half weeks are offered only for a book calendar, so another kind coming in with szHWoche
    // falls back to one week.
    if (FKalenderArt != kaBuchKalender && FSeitenZeitraum == szHWoche)
        FSeitenZeitraum = sz1Woche;
    CBZeitraum->clear();
    const auto add = [this](TSeitenZeitraum Zeitraum) {
        CBZeitraum->Items().AddObject(SeitenZeitraumName(Zeitraum), Zeitraum);
    };
    // List order is month periods when allowed, then the half week for a book calendar, then one
    // to nine weeks.
    if (FAuchMonate)
        for (int z = sz1Jahr; z <= sz1Monat; ++z)
            add(TSeitenZeitraum(z));
    if (FKalenderArt == kaBuchKalender)
        add(szHWoche);
    for (int z = sz1Woche; z <= sz9Wochen; ++z)
        add(TSeitenZeitraum(z));
    CBZeitraum->SetValue(FSeitenZeitraum);
}

void TDlgLayoutKalender::UpdateAnfangSeite()
{
    const bool wochen = IstWochenZeitraum(FSeitenZeitraum);
    RBSonstAnfang->setText(wochen ? QStringLiteral("mit der") : QStringLiteral("mit dem"));
    // On NBZeitraum page 1 the start page is left alone, since that page always shows the month
    // start.
    if (NBZeitraum->currentIndex() == 0)
        NBAnfang->setCurrentIndex(wochen ? 1 : 0);
    NBDauer->setCurrentIndex(wochen ? 1 : 0);
}

void TDlgLayoutKalender::ZeitraumGeaendert()
{
    if (FFuellen)
        return;
    ShowZeitraum();
    FDateChanged = true;
}

void TDlgLayoutKalender::ShowZeitraum()
{
    const int jahr = IIAnfangJahr->Value();
    QDate start;
    QDate ende;
    // Weeks are counted only on NBZeitraum page 0; page 1 always works in months.
    if (IstWochenZeitraum(FSeitenZeitraum) && NBZeitraum->currentIndex() == 0) {
        if (RBJahresanfang->Checked()) {
            const QDate neujahr(jahr, 1, 1);
            // dayOfWeek runs from 1 for Monday to 7 for Sunday, so the start is the Monday of the
            // week holding 1 January; a Thursday (4) moves it back 3 days into the previous
            // December.
            start = neujahr.addDays(1 - neujahr.dayOfWeek());
        } else {
            start = AlsQDate(MontagDerKW(IIAnfangWoche->Value(), uint16_t(jahr)));
        }
        // The end is exclusive: two weeks from a Monday give the Monday 14 days later, and the
        // label shows the day before it.
        ende = start.addDays(7 * qint64(IIWochen->Value()));
    } else {
        start = QDate(jahr, RBJahresanfang->Checked() ? 1 : CBAnfangMonat->currentIndex() + 1, 1);
        // E.g. start month 3 with 12 months gives the first of month 3 in the next year, shown as
        // the last day of month 2.
        ende = start.addMonths(IIMonate->Value());
    }
    const QString format = ShortDateFormat();
    TxtZeitraum->SetCaption(start.toString(format) + QStringLiteral(" - ") + ende.addDays(-1).toString(format));
}

void TDlgLayoutKalender::NBZeitraumPageChanged(int Seite)
{
    QWidget* ziel = NBZeitraum->widget(Seite);
    for (QWidget* control : {static_cast<QWidget*>(NBAnfang), static_cast<QWidget*>(IIAnfangJahr),
                             static_cast<QWidget*>(TxtZeitraum)}) {
        // A widget has one parent and setParent hides it, so each shared control is moved to the
        // new page and shown again.
        control->setParent(ziel);
        control->show();
    }
    // Page 0 follows the period kind and enables the month only for a start other than the year
    // start; page 1 always starts by month.
    if (Seite == 0) {
        NBAnfang->move(AnfangXKlapp, NBAnfang->y());
        NBAnfang->setCurrentIndex(IstWochenZeitraum(FSeitenZeitraum) ? 1 : 0);
        CBAnfangMonat->setEnabled(RBSonstAnfang->Checked());
    } else {
        NBAnfang->move(AnfangXHeft, NBAnfang->y());
        NBAnfang->setCurrentIndex(0);
        CBAnfangMonat->setEnabled(true);
    }
}

// --- page template

void TDlgLayoutKalender::FillSeitenLayouts()
{
    if (!LayoutVorlagen)
        return;
    TStringList vorlagen;
    LayoutVorlagen->FillStrings(vorlagen, FKalenderArt != kaBuchKalender);
    CBSeitenLayout->clear();
    for (int i = 0; i < vorlagen.Count(); ++i)
        CBSeitenLayout->Items().AddObject(vorlagen.Get(i), reinterpret_cast<intptr_t>(vorlagen.Objects(i)));
    CBSeitenLayout->SetData(
        reinterpret_cast<intptr_t>(FKalenderArt == kaBuchKalender ? FLayoutSeiten : FLayoutMonate));
}

void TDlgLayoutKalender::UpdateSeitenLayout()
{
    // With no templates listed there is no first entry to relabel.
    if (CBSeitenLayout->count() == 0)
        return;
    const bool monate = FSeitenZeitraum >= sz6Monate && FSeitenZeitraum <= sz1Monat;
    // Month periods of kaKlappKalender or kaHeftKalender select the month template and a book
    // calendar the page template; in the other cases the list is locked to entry 0.
    if ((FKalenderArt == kaKlappKalender || FKalenderArt == kaHeftKalender) && monate) {
        CBSeitenLayout->setEnabled(true);
        CBSeitenLayout->Items().Put(0, QStringLiteral("Alle Monate gleich"));
        CBSeitenLayout->SetData(reinterpret_cast<intptr_t>(FLayoutMonate));
    } else if (FKalenderArt == kaBuchKalender) {
        CBSeitenLayout->setEnabled(true);
        CBSeitenLayout->Items().Put(0, QStringLiteral("Alle Seiten gleich"));
        CBSeitenLayout->SetData(reinterpret_cast<intptr_t>(FLayoutSeiten));
    } else {
        CBSeitenLayout->setEnabled(false);
        CBSeitenLayout->Items().Put(0, QStringLiteral("Alle Seiten gleich"));
        CBSeitenLayout->setCurrentIndex(0);
    }
}

void TDlgLayoutKalender::BtnUebernehmenClick()
{
    // The form closes as soon as it has a result, so the question about
    // dropped pages comes first; cancelling it keeps the dialog open.
    auto* neu = reinterpret_cast<TLayoutVorlage*>(CBSeitenLayout->Data());
    if (neu && neu != FAktiveVorlage) {
        // ltLayoutJS and ltLayoutFR templates count one page per period month, while other
        // templates bring their own count. E.g. 12 old pages and a 6-page template ask about 6
        // pages; answer 1 clears FDelUnused, answer 2 sets it, and anything else returns without a
        // result.
        const bool proMonat = neu->LayoutType() == ltLayoutJS || neu->LayoutType() == ltLayoutFR;
        const int32_t neueSeiten = proMonat ? IIMonate->Value() : neu->Layouts();
        if (neueSeiten < FAlteSeiten) {
            switch (DlgWeinigerSeiten->ExecuteParams({FAlteSeiten - neueSeiten})) {
            case 1: FDelUnused = false; break;
            case 2: FDelUnused = true; break;
            default: return;
            }
        }
    }
    SetModalResult(mrYes);
}
