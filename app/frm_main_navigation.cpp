// The main window's calendar navigation: the month, year and week shown,
// which decide what the calendar objects paint and which page is shown.

#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "base/program_identity.h"
#include "calendar/layout_kalender.h"
#include "calendar/layout_vorlagen.h"
#include "calendar_data/datum.h"
#include "document/layout_window.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

namespace {

// The week input, which tells after each step of its buttons or arrow
// keys which way it stepped.
class TWochenEingabe : public QSpinBox {
public:
    // Gestuft receives true for a step up and false for a step down.
    TWochenEingabe(QWidget* Parent, std::function<void(bool Hoch)> Gestuft)
        : QSpinBox(Parent), FGestuft(std::move(Gestuft))
    {
    }
    // The step's own valueChanged is blocked, so the change handler does not run for it. The
    // callback then handles the step exactly once and knows its direction, which valueChanged
    // alone cannot tell. Typed values still emit valueChanged.
    void stepBy(int Steps) override
    {
        {
            const QSignalBlocker blocker(this);
            QSpinBox::stepBy(Steps);
        }
        FGestuft(Steps > 0);
    }

private:
    std::function<void(bool)> FGestuft;
};

// Formats a date with a two-digit day and month and a four-digit year, separated by dots.
QString KurzDatum(TDateTime Datum)
{
    uint16_t jahr = 0;
    uint16_t monat = 0;
    uint16_t tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    return QDate(jahr, monat, tag).toString(QStringLiteral("dd.MM.yyyy"));
}

// True only when the current layout is of type ltLayoutJS or ltLayoutFR, and false without a
// layout. For these layouts GeheZuMonat pulls a month past the calendar's end back one year, and
// CheckMonatButtons may stop the step buttons at the ends.
bool JahrUeberschreitend(const TLayoutKalender& Kalender)
{
    const TLayoutVorlage* vorlage = Kalender.AktLayout();
    return vorlage && (vorlage->LayoutType() == ltLayoutJS || vorlage->LayoutType() == ltLayoutFR);
}

// Sets a spin box without emitting valueChanged, so updates made by code do not re-enter the
// handlers connected in NavigationEinrichten.
void Setze(QSpinBox& Eingabe, int32_t Wert)
{
    const QSignalBlocker blocker(Eingabe);
    Eingabe.setValue(Wert);
}

}  // namespace

// Builds the navigation once. It puts the month and week boxes into a stacked widget at the month
// box's place in its toolbar, adds the four step buttons, swaps the week input for TWochenEingabe,
// connects the handlers and registers three navigation hooks. The Set methods below use the
// swapped input, so this must run first.
void TFrmMain::NavigationEinrichten()
{
    auto* leiste = qobject_cast<QToolBar*>(GBAktMonat->parentWidget());
    QAction* monatEintrag = nullptr;
    // Finds the toolbar action for the month box so that the stacked widget is inserted right
    // before it. If none matches, inserting before a null action appends at the end.
    if (leiste)
        for (QAction* eintrag : leiste->actions())
            if (leiste->widgetForAction(eintrag) == GBAktMonat)
                monatEintrag = eintrag;
    NBAktDatum = new QStackedWidget(leiste);
    NBAktDatum->setObjectName(QStringLiteral("NBAktDatum"));
    if (leiste)
        leiste->insertWidget(monatEintrag, NBAktDatum);
    // Page 0 is the month view and page 1 the week view; InitAktDatum switches between them by
    // these numbers.
    NBAktDatum->addWidget(GBAktMonat);
    NBAktDatum->addWidget(GBAktWoche);
    GBAktMonat->setTitle(QStringLiteral("Angezeigter Monat:"));
    GBAktWoche->setTitle(QStringLiteral("Angezeigte Woche:"));

    auto* monat = static_cast<QBoxLayout*>(GBAktMonat->layout());
    const auto knopf = [this](const char* Name, const QString& Text, const QString& Hinweis) {
        auto* button = new QPushButton(Text, GBAktMonat);
        button->setObjectName(QString::fromLatin1(Name));
        button->setToolTip(Hinweis);
        // As narrow as its sign, so that the navigation bar keeps room.
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(Text) + 16);
        return button;
    };
    BtnMonKalAnfang = knopf("BtnMonKalAnfang", QStringLiteral("|<"), QStringLiteral("Zeigt den Kalenderanfang"));
    BtnMonateDec = knopf("BtnMonateDec", QStringLiteral("<"), QStringLiteral("Vormonat der\naktuellen Seite"));
    BtnMonateInc = knopf("BtnMonateInc", QStringLiteral(">"), QStringLiteral("Folgemonat der\naktuellen Seite"));
    BtnMonKalEnde = knopf("BtnMonKalEnde", QStringLiteral(">|"), QStringLiteral("Zeigt das Kalenderende"));
    // Order in the month box: |< and < first, then the existing widgets, then > and >|.
    monat->insertWidget(0, BtnMonKalAnfang);
    monat->insertWidget(1, BtnMonateDec);
    monat->addWidget(BtnMonateInc);
    monat->addWidget(BtnMonKalEnde);
    // 0 and 13 lie one beyond the months. UDAktMonatClick wraps them to December of the previous
    // year and January of the next.
    UDAktMonat->setRange(0, 13);
    // With keyboard tracking off, valueChanged fires only once typing is finished, not for each
    // digit.
    UDAktMonat->setKeyboardTracking(false);
    IIAktJahr->setRange(2000, 2099);
    IIAktJahr->setKeyboardTracking(false);

    // The week input that reports its steps takes the place of the plain one.
    auto* woche = static_cast<QBoxLayout*>(GBAktWoche->layout());
    TxtAktZeitraum = new QLabel(GBAktWoche);
    TxtAktZeitraum->setObjectName(QStringLiteral("TxtAktZeitraum"));
    auto* eingabe = new TWochenEingabe(GBAktWoche, [this](bool Hoch) { IIAktWocheBtnClick(Hoch); });
    eingabe->setObjectName(QStringLiteral("IIAktWoche"));
    eingabe->setKeyboardTracking(false);
    // Range is 0 to weeks plus one. Both ends are wrap points that IIAktWocheBtnClick turns into
    // the previous or next year.
    eingabe->setRange(0, WochenImJahr(AktJahr) + 1);
    eingabe->setValue(AktWoche);
    // The layout hands the plain input's item back to its caller.
    const std::unique_ptr<QLayoutItem> altesFeld(woche->replaceWidget(IIAktWoche, eingabe));
    // Only the widget is deleted here; the unique_ptr frees just the layout item.
    delete IIAktWoche;
    IIAktWoche = eingabe;
    woche->insertWidget(0, TxtAktZeitraum);

    // The handlers read the widget values themselves, so the signal arguments are not passed on.
    connect(UDAktMonat, &QSpinBox::valueChanged, this, [this] { UDAktMonatClick(); });
    connect(CBAktMonat, &QComboBox::activated, this, [this] { CBAktMonatChange(); });
    connect(IIAktJahr, &QSpinBox::valueChanged, this, [this] { IIAktJahrChangeValue(); });
    connect(IIAktWoche, &QSpinBox::valueChanged, this, [this] { IIAktWocheChangeValue(); });
    connect(BtnMonKalAnfang, &QPushButton::clicked, this, &TFrmMain::BtnMonKalAnfangClick);
    connect(BtnMonateDec, &QPushButton::clicked, this, &TFrmMain::BtnMonateDecClick);
    connect(BtnMonateInc, &QPushButton::clicked, this, &TFrmMain::BtnMonateIncClick);
    connect(BtnMonHeute, &QPushButton::clicked, this, &TFrmMain::BtnMonHeuteClick);
    connect(BtnMonKalEnde, &QPushButton::clicked, this, &TFrmMain::BtnMonKalEndeClick);

    TMainHooks& hooks = MainHooks();
    // As a hook, GeheZuMonat always re-applies the current AktMonat and AktJahr.
    hooks.GeheZuMonat = [](TFrmMain& Form) { Form.GeheZuMonat(AktMonat, AktJahr); };
    hooks.CheckMonatButtons = [](TFrmMain& Form) { Form.CheckMonatButtons(); };
    hooks.InitAktDatum = [](TFrmMain& Form) { Form.InitAktDatum(); };
}

void TFrmMain::SetAktJahr(int32_t Jahr)
{
    // Only AktJahr and the week maximum change here; callers set the year input themselves with
    // Setze.
    AktJahr = uint16_t(Jahr);
    // One above the year's weeks: the up button reaches it on its way to
    // week 1 of the next year.
    IIAktWoche->setMaximum(WochenImJahr(AktJahr) + 1);
}

void TFrmMain::SetAktMonat(int32_t Monat)
{
    // The week and its year are those of the first of the month: 1 January
    // 2021 lies in week 53 of 2020. Where weeks name the pages, AktJahr is
    // the week's year; where months do, it stays the month's.
    const TKW woche = IsoWoche(EncodeDate(AktJahr, uint16_t(Monat), 1));
    AktWoche = woche.Woche;
    AktMonat = uint16_t(Monat);
    // Only a week-based calendar moves the year input to the week's year. A month-based one keeps
    // AktJahr even when the week belongs to the year before.
    if (FLayoutKalender && !FLayoutKalender->BasisIstMonat()) {
        SetAktJahr(woche.Jahr);
        Setze(*IIAktJahr, woche.Jahr);
        Setze(*IIAktWoche, woche.Woche);
    }
    Setze(*UDAktMonat, Monat);
    // The month list starts at index 0, hence Monat - 1.
    CBAktMonat->setCurrentIndex(Monat - 1);
}

void TFrmMain::SetAktWoche(int32_t Woche)
{
    // The month is derived from the week within AktJahr; the year itself is left unchanged.
    AktMonat = uint16_t(MonatDerKW(Woche, AktJahr));
    AktWoche = uint16_t(Woche);
    Setze(*IIAktWoche, Woche);
}

// Takes all three values as given and sets their inputs without emitting any change signal.
void TFrmMain::SetAktZeitraum(int32_t Woche, int32_t Monat, int32_t Jahr)
{
    SetAktJahr(Jahr);
    Setze(*IIAktJahr, Jahr);
    AktWoche = uint16_t(Woche);
    Setze(*IIAktWoche, Woche);
    AktMonat = uint16_t(Monat);
    Setze(*UDAktMonat, Monat);
    CBAktMonat->setCurrentIndex(Monat - 1);
}

// The central jump: it updates the year and month with their inputs, rechecks the step buttons and
// redraws. For ltLayoutJS and ltLayoutFR, a month whose first day lies after the calendar's end
// date is taken from the year before. For example, with an end in month 2 of year N+1, month 3 of
// N+1 becomes month 3 of N.
void TFrmMain::GeheZuMonat(int32_t Monat, int32_t Jahr)
{
    if (FLayoutKalender && JahrUeberschreitend(*FLayoutKalender) &&
        EncodeDate(Jahr, Monat, 1) > FLayoutKalender->EndeDate())
        --Jahr;
    // The year input is set first. For a week-based calendar, SetAktMonat may then replace it with
    // the week's year.
    Setze(*IIAktJahr, Jahr);
    SetAktJahr(Jahr);
    SetAktMonat(Monat);
    CheckMonatButtons();
    LWPreview->LayoutUpdate();
    if (MainHooks().InspektorInfosAktualisieren)
        MainHooks().InspektorInfosAktualisieren(*this);
}

// Tests the first day of the shown period: the Monday of the shown week for week-based calendars,
// else the first of the shown month. Both ends are inclusive. The result is true without a
// calendar and false when the month and year form no valid date.
bool TFrmMain::AktDatumImKalender() const
{
    if (!FLayoutKalender)
        return true;
    const TLayoutKalender& k = *FLayoutKalender;
    TDateTime beginn = 0;
    if (!k.BasisIstMonat())
        beginn = MontagDerKW(AktWoche, AktJahr);
    else if (!TryEncodeDate(AktJahr, AktMonat, 1, beginn))
        return false;
    return beginn >= k.StartDate() && beginn <= k.EndeDate();
}

// |< is disabled on the calendar's first month and >| on its last. For ltLayoutJS and ltLayoutFR
// layouts that do not span exactly 12 months, < and > stop at those ends too; otherwise they stay
// enabled past them.
void TFrmMain::CheckMonatButtons()
{
    if (!FLayoutKalender)
        return;
    const TLayoutKalender& k = *FLayoutKalender;
    const bool anfang = !(AktMonat == k.StartMonat() && AktJahr == k.StartJahr());
    const bool ende = !(AktMonat == k.EndeMonat() && AktJahr == k.EndeJahr());
    BtnMonKalAnfang->setEnabled(anfang);
    BtnMonKalEnde->setEnabled(ende);
    const bool begrenzt = JahrUeberschreitend(k) && k.ZeitraumMonate() != 12;
    BtnMonateDec->setEnabled(!begrenzt || anfang);
    BtnMonateInc->setEnabled(!begrenzt || ende);
}

void TFrmMain::ShowMonatSeite()
{
    if (!FLayoutKalender)
        return;
    // Selects the page for the shown month and marks the tab that carries its index, with
    // FTabsFilling raised during the switch. If no tab carries the index, the tab bar is left as
    // it is.
    const int32_t index = FLayoutKalender->GetSeitenIndex(AktMonat, AktJahr);
    SelectSeite(index);
    for (int tab = 0; tab < TCPreview->count(); ++tab) {
        if (TCPreview->tabData(tab).toInt() != index)
            continue;
        FTabsFilling = true;
        TCPreview->setCurrentIndex(tab);
        FTabsFilling = false;
        FOldTab = tab;
        break;
    }
}

void TFrmMain::ShowWochenZeitraum()
{
    const TDateTime montag = MontagDerKW(AktWoche, AktJahr);
    // Shows Monday to Sunday of the current week: the Monday plus six days.
    TxtAktZeitraum->setText(KurzDatum(montag) + QStringLiteral(" - ") + KurzDatum(montag + 6));
}

// Arrow steps past December (13) or before January (0) wrap to the other end and move the year by
// one. For example, 13 in year Y becomes month 1 of Y+1.
void TFrmMain::UDAktMonatClick()
{
    int32_t monat = UDAktMonat->value();
    if (monat > 12) {
        monat = 1;
        Setze(*UDAktMonat, monat);
        Setze(*IIAktJahr, IIAktJahr->value() + 1);
        SetAktJahr(IIAktJahr->value());
    } else if (monat == 0) {
        monat = 12;
        Setze(*UDAktMonat, monat);
        Setze(*IIAktJahr, IIAktJahr->value() - 1);
        SetAktJahr(IIAktJahr->value());
    }
    AktMonat = uint16_t(monat);
    CBAktMonat->setCurrentIndex(monat - 1);
    GeheZuMonat(AktMonat, AktJahr);
    ShowMonatSeite();
}

void TFrmMain::CBAktMonatChange()
{
    // The combo index is zero-based. After GeheZuMonat, the month spin box is set to the resulting
    // AktMonat.
    GeheZuMonat(CBAktMonat->currentIndex() + 1, AktJahr);
    Setze(*UDAktMonat, AktMonat);
    ShowMonatSeite();
}

void TFrmMain::IIAktJahrChangeValue()
{
    // Keeps the shown month and applies the new year.
    GeheZuMonat(AktMonat, IIAktJahr->value());
    LWPreview->LayoutUpdate();
}

void TFrmMain::IIAktWocheChangeValue()
{
    int32_t woche = IIAktWoche->value();
    // The maximum only leads on to the next year; typed, it is the last week.
    woche = std::clamp(woche, 1, WochenImJahr(AktJahr));
    if (woche != IIAktWoche->value())
        Setze(*IIAktWoche, woche);
    // The month follows the week, so month-based state stays in step with week navigation.
    AktWoche = uint16_t(woche);
    AktMonat = uint16_t(MonatDerKW(woche, AktJahr));
    ShowWochenZeitraum();
    LWPreview->LayoutUpdate();
}

// Runs after a button or arrow step has already changed the value. A step down to 0 goes to the
// last week of the previous year, and a step up to the maximum goes to week 1 of the next. For
// example, in a 52-week year, stepping up from 52 gives 53, which becomes week 1 of the following
// year.
void TFrmMain::IIAktWocheBtnClick(bool Hoch)
{
    if (!Hoch && IIAktWoche->value() == 0) {
        Setze(*IIAktJahr, IIAktJahr->value() - 1);
        SetAktJahr(IIAktJahr->value());
        // WochenImJahr is read after SetAktJahr, so it counts the weeks of the previous year.
        Setze(*IIAktWoche, WochenImJahr(AktJahr));
    } else if (Hoch && IIAktWoche->value() == IIAktWoche->maximum()) {
        Setze(*IIAktWoche, 1);
        Setze(*IIAktJahr, IIAktJahr->value() + 1);
        SetAktJahr(IIAktJahr->value());
    }
    IIAktWocheChangeValue();
}

void TFrmMain::BtnMonKalAnfangClick()
{
    if (!FLayoutKalender)
        return;
    GeheZuMonat(FLayoutKalender->StartMonat(), FLayoutKalender->StartJahr());
    ShowMonatSeite();
}

void TFrmMain::BtnMonateDecClick()
{
    if (!FLayoutKalender)
        return;
    uint16_t monat = AktMonat;
    uint16_t jahr = AktJahr;
    // OffsetAktDatum moves the local month and year one step back (true) or forward (false);
    // GeheZuMonat then applies the result.
    FLayoutKalender->OffsetAktDatum(monat, jahr, true);
    GeheZuMonat(monat, jahr);
    ShowMonatSeite();
}

void TFrmMain::BtnMonateIncClick()
{
    if (!FLayoutKalender)
        return;
    uint16_t monat = AktMonat;
    uint16_t jahr = AktJahr;
    FLayoutKalender->OffsetAktDatum(monat, jahr, false);
    GeheZuMonat(monat, jahr);
    ShowMonatSeite();
}

void TFrmMain::BtnMonHeuteClick()
{
    // Jumps to today's month without checking whether it lies inside the calendar.
    const QDate heute = QDate::currentDate();
    GeheZuMonat(heute.month(), heute.year());
    ShowMonatSeite();
}

void TFrmMain::BtnMonKalEndeClick()
{
    if (!FLayoutKalender)
        return;
    uint16_t monat = 0;
    uint16_t jahr = 0;
    // The end button goes to the month where the last page starts, which need not be the
    // calendar's last month.
    FLayoutKalender->GetStartOfLastPage(monat, jahr);
    GeheZuMonat(monat, jahr);
    ShowMonatSeite();
}

// Resets navigation to the calendar's start and picks the month or week view. One year input
// serves both views, so it is moved into the visible box. Month-based calendars start at January
// of the start year, or at the start month for ltLayoutFR; week-based ones start at the start
// week.
void TFrmMain::InitAktDatum()
{
    if (!FLayoutKalender)
        return;
    TLayoutKalender& k = *FLayoutKalender;
    SetAktJahr(k.StartJahr());
    Setze(*IIAktJahr, AktJahr);
    if (k.BasisIstMonat()) {
        NBAktDatum->setCurrentIndex(0);
        if (IIAktJahr->parentWidget() != GBAktMonat)
            static_cast<QBoxLayout*>(GBAktMonat->layout())->insertWidget(4, IIAktJahr);
        const TLayoutVorlage* vorlage = k.AktLayout();
        SetAktMonat(vorlage && vorlage->LayoutType() == ltLayoutFR ? k.StartMonat() : 1);
        GeheZuMonat(AktMonat, AktJahr);
    } else {
        NBAktDatum->setCurrentIndex(1);
        if (IIAktJahr->parentWidget() != GBAktWoche)
            GBAktWoche->layout()->addWidget(IIAktJahr);
        SetAktWoche(k.StartWoche());
        ShowWochenZeitraum();
    }
}
