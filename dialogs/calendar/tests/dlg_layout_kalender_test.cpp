/*
 * Tests the calendar layout dialog against a TLayoutKalender in A4 landscape and one listed
 * printer, "Laser", whose driver offers only A4 and A3 sheets. Eingabe, Waehle and Klick set a
 * control and then call its handler, if one is set, as a user's input would. AnswerMessage answers
 * the next message box from a zero-interval timer, and Zeige queues the test's Act before running
 * Execute with the new flag and Zeitraum. The tests cover accepting, discarding, a new calendar's
 * unknown format, hover previews, bleed, area heights, booklets, the paper list, pages per sheet,
 * week periods, half weeks and template changes.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/layout_kalender.h"
#include "calendar/layout_vorlagen.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/dlg_layout_kalender.h"
#include "document/document_state.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTimer>
#include <QStackedWidget>

#include <functional>
#include <memory>

using dialog_test::WhenModal;

namespace {

// A printer that offers the sheets A4 and A3 only.
class TA4A3Driver : public TImagePrinterDriver {
public:
    TA4A3Driver() : TImagePrinterDriver(100) {}
    QList<QPageSize> SupportedPageSizes() const override
    {
        return {QPageSize(QPageSize::A4), QPageSize(QPageSize::A3)};
    }
    // Without custom sizes, A4 and A3 are all the sheets this driver offers.
    bool SupportsCustomPageSizes() const override { return false; }
};

void Eingabe(TIntInput* Input, int32_t Wert)
{
    Input->SetValue(Wert);
    // The handler is fired only when one is set, mirroring what the control does on user input.
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

void Waehle(TDataComboBox* Box, int32_t Wert)
{
    Box->SetValue(Wert);
    if (Box->OnChange)
        Box->OnChange(Box);
}

void Klick(TMyRadioButton* Button)
{
    Button->setChecked(true);
    if (Button->OnClick)
        Button->OnClick(Button);
}

// Answers the next message dialog, whenever it opens, with its button
// Number (from 1) and records what it showed.
std::shared_ptr<dialog_test::TShownMessage> AnswerMessage(int Number)
{
    auto shown = std::make_shared<dialog_test::TShownMessage>();
    // The timer has no parent and deletes itself once it has answered.
    auto* timer = new QTimer;
    timer->setInterval(0);
    // The timer fires on each pass of the event loop and does nothing until a TExtDlgWindow is the
    // active modal widget, so it can be armed before the message opens.
    QObject::connect(timer, &QTimer::timeout, [timer, shown, Number] {
        auto* window = qobject_cast<TExtDlgWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        timer->stop();
        timer->deleteLater();
        shown->Title = window->windowTitle();
        shown->Text = window->Dialog()->Text();
        // Number counts from 1, so answer 1 clicks Buttons.at(0).
        window->Buttons.at(size_t(Number - 1))->click();
    });
    timer->start();
    // The shared record is filled only once the message has been answered and stays empty until
    // then.
    return shown;
}

// Returns the text colour as "#rrggbb", for example "#ff0000" for red.
QString Farbe(const QWidget* Widget) { return Widget->palette().color(QPalette::WindowText).name(); }

struct DlgLayoutKalenderTest : ::testing::Test {
    DlgLayoutKalenderTest()
    {
        // The printer list is built on demand with a single entry, "Laser", which is also the
        // default.
        SetSystemDrucker([] {
            std::vector<TListedPrinterSystem::TEntry> entries;
            entries.push_back({QStringLiteral("Laser"), [] {
                                   return std::unique_ptr<TPrinterDriver>(std::make_unique<TA4A3Driver>());
                               }});
            return std::make_unique<TListedPrinterSystem>(std::move(entries), QStringLiteral("Laser"));
        });
        // With the PDF-file printer off, only Laser's A4 and A3 count as available sheets, as the
        // paper-list test expects.
        SetPdfDateiDrucker(false);
        // LayoutGeaendert is a shared flag, so every test starts it at false.
        LayoutGeaendert = false;
    }
    // The printer system is removed again after each test.
    ~DlgLayoutKalenderTest() override { SetSystemDrucker(nullptr); }

    // Runs the dialog on the calendar with Act as the user; the dialog's
    // result.
    bool Zeige(bool Neu, std::function<void(TDlgLayoutKalender&)> Act)
    {
        WhenModal<TDlgLayoutKalender>(std::move(Act));
        // Execute writes into Zeitraum, which tests read even after discarding.
        return TDlgLayoutKalender::Execute(Kalender, Neu, Zeitraum);
    }

    // Formats are stored in tenths of a millimetre and shown in millimetres, as the size tests
    // read them.
    TLayoutKalender Kalender{nullptr, kfDIN_A4_Querformat};
    bool Zeitraum = false;
};

TEST_F(DlgLayoutKalenderTest, AcceptingWritesTheAreaShareAndMarksTheLayoutWithoutAnUndoStep)
{
    const bool ok = Zeige(false, [](TDlgLayoutKalender& Dlg) {
        Eingabe(Dlg.IIProzHoehe1, 30);
        // The second area takes the rest: 100 − 30 = 70.
        EXPECT_EQ(Dlg.IIProzHoehe2->Value(), 70);
        Dlg.BtnUebernehmen->click();
    });
    EXPECT_TRUE(ok);
    // The 30 percent entered is stored as the fraction 0.3.
    EXPECT_FLOAT_EQ(Kalender.ProzHoehe1(), 0.3f);
    EXPECT_TRUE(LayoutGeaendert);
    // The period was not touched, so Zeitraum stays false.
    EXPECT_FALSE(Zeitraum);
}

TEST_F(DlgLayoutKalenderTest, DiscardingLeavesTheCalendarAsItWas)
{
    Kalender.SetKalenderArt(kaKlappKalender);
    Kalender.SetAnschnitte(true);
    const bool ok = Zeige(false, [](TDlgLayoutKalender& Dlg) {
        Waehle(Dlg.CBKalenderFormat, kfDIN_A3_Hochformat);
        Klick(Dlg.RBUebersicht);
        Dlg.CPAnschnitte->CheckBox()->click();
        Waehle(Dlg.CBZeitraum, sz1Woche);
        Dlg.BtnVerwerfen->click();
    });
    EXPECT_FALSE(ok);
    // Changing the period sets Zeitraum even though the dialog was discarded.
    EXPECT_TRUE(Zeitraum);
    EXPECT_EQ(Kalender.KalenderFormat(), kfDIN_A4_Querformat);
    EXPECT_EQ(Kalender.KalenderArt(), kaKlappKalender);
    EXPECT_TRUE(Kalender.Anschnitte());
    EXPECT_EQ(Kalender.SeitenZeitraum(), sz1Monat);
    EXPECT_FALSE(LayoutGeaendert);
}

TEST_F(DlgLayoutKalenderTest, ANewCalendarStartsUnknownAndDiscardingKeepsTheOpenOne)
{
    Kalender.SetSeitenZeitraum(sz2Monate);
    Kalender.SetKalenderArt(kaUebersicht);
    Kalender.ChangeAktLayout(LayoutVorlagen->GetVorlage(ltLayout12), true);
    const int32_t seiten = Kalender.KalenderSeiten();
    const bool ok = Zeige(true, [](TDlgLayoutKalender& Dlg) {
        // A new calendar shows no format, blank sizes and a disabled accept button until a format
        // is chosen.
        EXPECT_EQ(Dlg.CBKalenderFormat->Value(), kfUnbekannt);
        EXPECT_TRUE(Dlg.IIBreite->Text().isEmpty());
        EXPECT_TRUE(Dlg.IIHoehe->Text().isEmpty());
        EXPECT_FALSE(Dlg.BtnUebernehmen->isEnabled());
        EXPECT_EQ(Dlg.TxtSeitenProBlatt->toolTip(), QStringLiteral("Es muss ein Kalenderformat ausgewählt werden!"));
        // Hovering an entry previews its size; closing the list without a
        // choice shows the chosen format again.
        const int a3 = Dlg.CBKalenderFormat->Items().IndexOfObject(kfDIN_A3_Hochformat);
        // Highlighting A3 portrait previews 297 × 420 mm without choosing it.
        emit Dlg.CBKalenderFormat->highlighted(a3);
        EXPECT_EQ(Dlg.IIBreite->Value(), 297);
        EXPECT_EQ(Dlg.IIHoehe->Value(), 420);
        Dlg.CBKalenderFormat->showPopup();
        Dlg.CBKalenderFormat->hidePopup();
        EXPECT_TRUE(Dlg.IIBreite->Text().isEmpty());
        // After the preview, the chosen format is still kfUnbekannt.
        EXPECT_EQ(Dlg.KalenderFormat(), kfUnbekannt);
        Dlg.BtnVerwerfen->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Kalender.KalenderFormat(), kfDIN_A4_Querformat);
    EXPECT_EQ(Kalender.KalenderArt(), kaUebersicht);
    EXPECT_EQ(Kalender.SeitenZeitraum(), sz2Monate);
    EXPECT_EQ(Kalender.AktLayout(), LayoutVorlagen->GetVorlage(ltLayout12));
    EXPECT_EQ(Kalender.KalenderSeiten(), seiten);
}

TEST_F(DlgLayoutKalenderTest, TheFontListShowsTheLayoutsFontAlsoWhereTheMachineLacksIt)
{
    struct TFall {
        bool Neu;
        QString Erwartet;
    };
    // A new calendar starts with the preview's Arial; an open one shows its
    // own font. Neither is installed under these names here.
    for (const TFall& fall : {TFall{false, QStringLiteral("Times New Roman")}, TFall{true, QStringLiteral("Arial")}}) {
        Kalender.FontInfo().SetName(QStringLiteral("Times New Roman"));
        const bool ok = Zeige(fall.Neu, [&](TDlgLayoutKalender& Dlg) {
            EXPECT_EQ(Dlg.CBFontName->Text(), fall.Erwartet) << fall.Neu;
            EXPECT_EQ(Dlg.CBFontName->Items().IndexOf(fall.Erwartet), Dlg.CBFontName->currentIndex());
            EXPECT_GT(Dlg.CBFontStyle->count(), 0);
            // A format must be chosen before accepting, since a new calendar starts without one.
            Waehle(Dlg.CBKalenderFormat, kfDIN_A4_Querformat);
            Dlg.BtnUebernehmen->click();
        });
        EXPECT_TRUE(ok);
        // Accepting stores the shown font name, so the new calendar takes Arial in place of Times
        // New Roman.
        EXPECT_EQ(Kalender.FontInfo().Name(), fall.Erwartet) << fall.Neu;
    }
}

TEST_F(DlgLayoutKalenderTest, HoveringDoesNotLoseAnEnteredSize)
{
    // A custom format of 5000 × 7000 tenths shows as 500 × 700 mm.
    Kalender.SetFormat(kfSonder, 5000, 7000, -1);
    Zeige(false, [](TDlgLayoutKalender& Dlg) {
        EXPECT_EQ(Dlg.IIBreite->Value(), 500);
        emit Dlg.CBKalenderFormat->highlighted(Dlg.CBKalenderFormat->Items().IndexOfObject(kfDIN_A1_Querformat));
        // Hovering A1 landscape previews 841 mm; closing the list restores the entered 500 and
        // leaves the stored 5000 × 7000 untouched.
        EXPECT_EQ(Dlg.IIBreite->Value(), 841);
        Dlg.CBKalenderFormat->showPopup();
        Dlg.CBKalenderFormat->hidePopup();
        EXPECT_EQ(Dlg.IIBreite->Value(), 500);
        EXPECT_EQ(Dlg.IIHoehe->Value(), 700);
        EXPECT_EQ(Dlg.FormatBreite(), 5000);
        EXPECT_EQ(Dlg.FormatHoehe(), 7000);
        Dlg.BtnVerwerfen->click();
    });
}

TEST_F(DlgLayoutKalenderTest, AddedBleedWidensTheShownAndStoredSizeOfDINA1ToA4Only)
{
    Kalender.SetAddAnschnitte(false);
    const bool ok = Zeige(false, [](TDlgLayoutKalender& Dlg) {
        // No printer here offers a sheet, so the check takes every size.
        if (Dlg.CBOnlyAvailSheetSize->Checked())
            Dlg.CBOnlyAvailSheetSize->click();
        Dlg.CPAnschnitte->CheckBox()->click();
        // This enters 3 mm of bleed on every side.
        for (TIntInput* input : {Dlg.IILinks, Dlg.IIRechts, Dlg.IIOben, Dlg.IIUnten})
            Eingabe(input, 3);
        Waehle(Dlg.CBKalenderFormat, kfDIN_A4_Hochformat);
        // The add-bleed option shows for A4 and, once checked, widens 210 × 297 mm by 2 × 3 mm to
        // 216 × 303, stored as 2160 × 3030.
        EXPECT_FALSE(Dlg.CBAddAnschnitte->isHidden());
        Dlg.CBAddAnschnitte->click();
        EXPECT_EQ(Dlg.IIBreite->Value(), 216);
        EXPECT_EQ(Dlg.IIHoehe->Value(), 303);
        EXPECT_EQ(Dlg.FormatBreite(), 2160);
        EXPECT_EQ(Dlg.FormatHoehe(), 3030);
        Waehle(Dlg.CBKalenderFormat, kfDIN_A5_Hochformat);
        // For A5 the option is hidden and the plain 148 × 210 mm shows.
        EXPECT_TRUE(Dlg.CBAddAnschnitte->isHidden());
        EXPECT_EQ(Dlg.IIBreite->Value(), 148);
        EXPECT_EQ(Dlg.IIHoehe->Value(), 210);
        // Back at A4, the checked option applies again, as the stored size after accepting
        // confirms.
        Waehle(Dlg.CBKalenderFormat, kfDIN_A4_Hochformat);
        Dlg.BtnUebernehmen->click();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(Kalender.KalenderFormat(), kfDIN_A4_Hochformat);
    EXPECT_FLOAT_EQ(Kalender.Breite(), 2160);
    EXPECT_FLOAT_EQ(Kalender.Hoehe(), 3030);
    EXPECT_TRUE(Kalender.AddAnschnitte());
}

TEST_F(DlgLayoutKalenderTest, AreaSizesLeaveOutTheBleedInTheLocalesNotation)
{
    Kalender.SetAddAnschnitte(false);
    Zeige(false, [](TDlgLayoutKalender& Dlg) {
        // The 5 mm of bleed at top and bottom is not added to the format, so its height stays 2100
        // tenths.
        Dlg.CPAnschnitte->CheckBox()->click();
        Eingabe(Dlg.IIOben, 5);
        Eingabe(Dlg.IIUnten, 5);
        Eingabe(Dlg.IIProzHoehe1, 30);
        EXPECT_EQ(Dlg.FormatHoehe(), 2100);
        // The areas share 210 − 2 × 5 = 200 mm, so 30 % gives 60 mm and the rest 140 mm, both
        // written with a decimal comma.
        EXPECT_EQ(Dlg.TxtHoehe1->Caption(), QStringLiteral("60,0 mm"));
        EXPECT_EQ(Dlg.TxtHoehe2->Caption(), QStringLiteral("140,0 mm"));
        Dlg.BtnVerwerfen->click();
    });
}

TEST_F(DlgLayoutKalenderTest, ABookletAsksForEqualAreas)
{
    std::shared_ptr<dialog_test::TShownMessage> frage;
    const bool ok = Zeige(false, [&frage](TDlgLayoutKalender& Dlg) {
        Klick(Dlg.RBHeftKalender);
        Eingabe(Dlg.IIProzHoehe1, 60);
        // The answerer is armed before accepting because the question opens from the accept
        // button; button 1 makes the areas equal.
        frage = AnswerMessage(1);
        Dlg.BtnUebernehmen->click();
    });
    ASSERT_TRUE(ok);
    ASSERT_TRUE(frage);
    EXPECT_EQ(frage->Title, QStringLiteral("Bereichshöhen bei einem Heftkalender"));
    EXPECT_EQ(Kalender.KalenderArt(), kaHeftKalender);
    // After that answer, the 60 percent entered becomes 0.5.
    EXPECT_FLOAT_EQ(Kalender.ProzHoehe1(), 0.5f);
}

TEST_F(DlgLayoutKalenderTest, ThePaperListFollowsThePrinterChoice)
{
    Zeige(false, [](TDlgLayoutKalender& Dlg) {
        Dlg.CBOnlyAvailSheetSize->setChecked(false);
        // Unrestricted, the list has 18 entries with ssUnknown first; restricted, only the
        // printer's A4 and A3 follow ssUnknown.
        ASSERT_EQ(Dlg.CBDruckformat->count(), 18);
        EXPECT_EQ(Dlg.CBDruckformat->Values(0), ssUnknown);
        Dlg.CBOnlyAvailSheetSize->setChecked(true);
        ASSERT_EQ(Dlg.CBDruckformat->count(), 3);
        EXPECT_EQ(Dlg.CBDruckformat->Values(0), ssUnknown);
        EXPECT_EQ(Dlg.CBDruckformat->Values(1), ssDIN_A4);
        EXPECT_EQ(Dlg.CBDruckformat->Values(2), ssDIN_A3);
        Dlg.BtnVerwerfen->click();
    });
}

TEST_F(DlgLayoutKalenderTest, APageOfTwoSheetsFitsOnlyTheOverviewAndTheFlipCalendar)
{
    Zeige(false, [](TDlgLayoutKalender& Dlg) {
        Waehle(Dlg.CBKalenderFormat, kfDIN_A3_Hochformat);
        // An A3 portrait page is printed on A4 sheets, so each sheet holds half a page.
        Waehle(Dlg.CBDruckformat, ssDIN_A4);
        const struct {
            TMyRadioButton* Art;
            bool Passt;
        } faelle[] = {{Dlg.RBUebersicht, true},
                      {Dlg.RBKlappkalender, true},
                      {Dlg.RBHeftKalender, false},
                      {Dlg.RBBuchKalender, false}};
        for (const auto& fall : faelle) {
            Klick(fall.Art);
            SCOPED_TRACE(fall.Art->text().toStdString());
            // The overview and the flip calendar accept the half page; the booklet and the book
            // calendar flag a format error, show a red "?" with an explaining tooltip, and disable
            // the cut-mark panel.
            EXPECT_EQ(Dlg.FormatError(), !fall.Passt);
            EXPECT_EQ(Dlg.BtnUebernehmen->isEnabled(), fall.Passt);
            if (fall.Passt) {
                EXPECT_EQ(Dlg.TxtSeitenProBlatt->Caption(), QStringLiteral("½"));
            } else {
                EXPECT_EQ(Dlg.TxtSeitenProBlatt->Caption(), QStringLiteral("?"));
                EXPECT_EQ(Farbe(Dlg.TxtSeitenProBlatt), QStringLiteral("#ff0000"));
                EXPECT_EQ(Dlg.TxtSeitenProBlatt->toolTip(),
                          QStringLiteral("Das ausgew. Papierformat ist zu klein\nfür die gewählte Kalenderart!"));
                EXPECT_FALSE(Dlg.PnSchnittmarken->isEnabled());
            }
        }
        Dlg.BtnVerwerfen->click();
    });
}

TEST_F(DlgLayoutKalenderTest, AnOversizedPageHasNoAutomaticSheet)
{
    // For a 1189 × 1189 mm custom page no sheet format is found: the text shows in red and
    // accepting is disabled.
    Kalender.SetFormat(kfSonder, 11890, 11890, -1);
    Zeige(false, [](TDlgLayoutKalender& Dlg) {
        EXPECT_EQ(Dlg.TxtAktBlattformat->Caption(), QStringLiteral("Kann nicht ermittelt werden!"));
        EXPECT_EQ(Farbe(Dlg.TxtAktBlattformat), QStringLiteral("#ff0000"));
        EXPECT_FALSE(Dlg.BtnUebernehmen->isEnabled());
        Dlg.BtnVerwerfen->click();
    });
}

TEST_F(DlgLayoutKalenderTest, AWeekPeriodFromTheYearsStartBeginsOnTheMondayOfItsISOWeek)
{
    const struct {
        int32_t Jahr;
        const char* Text;
    } faelle[] = {{2021, "28.12.2020 - 02.01.2022"}, {2018, "01.01.2018 - 06.01.2019"}};
    Zeige(false, [&faelle](TDlgLayoutKalender& Dlg) {
        // After a week period is chosen, the other-start option reads "mit der".
        Waehle(Dlg.CBZeitraum, sz1Woche);
        Klick(Dlg.RBJahresanfang);
        // 53 weeks span 371 days, so the end falls 370 days after the start.
        Eingabe(Dlg.IIWochen, 53);
        EXPECT_EQ(Dlg.RBSonstAnfang->text(), QStringLiteral("mit der"));
        // 1 January 2021 is a Friday, so the period starts on Monday 28.12.2020 and ends
        // 02.01.2022; 1 January 2018 is itself a Monday, giving 01.01.2018 to 06.01.2019.
        for (const auto& fall : faelle) {
            Eingabe(Dlg.IIAnfangJahr, fall.Jahr);
            EXPECT_EQ(Dlg.TxtZeitraum->Caption(), QString::fromUtf8(fall.Text));
        }
        Dlg.BtnVerwerfen->click();
    });
    EXPECT_TRUE(Zeitraum);
}

TEST_F(DlgLayoutKalenderTest, HalfWeeksAreOfferedToTheBookCalendarOnly)
{
    Kalender.SetSeitenZeitraum(szHWoche);
    Zeige(false, [](TDlgLayoutKalender& Dlg) {
        // A stored half-week period shows as one week, because the half week is not among the 13
        // entries offered.
        EXPECT_EQ(Dlg.CBZeitraum->Value(), sz1Woche);
        EXPECT_EQ(Dlg.CBZeitraum->Items().IndexOfObject(szHWoche), -1);
        EXPECT_EQ(Dlg.CBZeitraum->count(), 13);
        Waehle(Dlg.CBKalenderFormat, kfDIN_A4_Hochformat);
        Klick(Dlg.RBBuchKalender);
        // Only with A4 portrait and the book calendar does the half week appear.
        EXPECT_NE(Dlg.CBZeitraum->Items().IndexOfObject(szHWoche), -1);
        Dlg.BtnVerwerfen->click();
    });
}

// The user picks template Neu and answers the page-count question with
// Antwort (0: no question expected).
struct VorlagenFall {
    TLayoutType Alt;
    TLayoutType Neu;
    int Antwort;
    // Weniger is the page reduction the question must name: 8 when going from ltLayout12 to
    // ltLayout4.
    int Weniger;
};

struct DlgLayoutKalenderVorlagen : DlgLayoutKalenderTest {
    // This Waehle hides the free Waehle: it makes Alt both the selected and the active layout,
    // picks Neu in the page-layout list by its template pointer, and accepts, with Execute's
    // result going to Ok.
    std::shared_ptr<dialog_test::TShownMessage> Waehle(TLayoutType Alt, TLayoutType Neu, int Antwort, bool& Ok)
    {
        Kalender.SetSelLayout(LayoutVorlagen->GetVorlage(Alt));
        Kalender.ChangeAktLayout(LayoutVorlagen->GetVorlage(Alt), true);
        std::shared_ptr<dialog_test::TShownMessage> frage;
        Ok = Zeige(false, [&](TDlgLayoutKalender& Dlg) {
            EXPECT_TRUE(Dlg.CBSeitenLayout->isEnabled());
            Dlg.CBSeitenLayout->SetData(reinterpret_cast<intptr_t>(LayoutVorlagen->GetVorlage(Neu)));
            Dlg.CBSeitenLayout->OnChange(Dlg.CBSeitenLayout);
            // The answerer is armed only for cases that expect the question.
            if (Antwort)
                frage = AnswerMessage(Antwort);
            Dlg.BtnUebernehmen->click();
            // Answer 3 leaves the dialog open, so the case then discards it and Ok is false.
            if (Antwort == 3) {
                EXPECT_TRUE(Dlg.isVisible());
                Dlg.BtnVerwerfen->click();
            }
        });
        return frage;
    }
};

TEST_F(DlgLayoutKalenderVorlagen, FewerDesignsAskWhatBecomesOfTheDroppedPages)
{
    const VorlagenFall faelle[] = {
        {ltLayout12, ltLayout4, 1, 8}, {ltLayout12, ltLayout4, 2, 8}, {ltLayout12, ltLayout4, 3, 8},
        {ltLayout2, ltLayout4, 0, 0},  {ltLayoutJS, ltLayoutQ, 2, 8},
    };
    for (const VorlagenFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.Alt << " -> " << fall.Neu << " answer " << fall.Antwort);
        bool ok = false;
        const auto frage = Waehle(fall.Alt, fall.Neu, fall.Antwort, ok);
        if (fall.Antwort) {
            // Going from ltLayout2 to ltLayout4 asks nothing, answers 1 and 2 accept Neu, and
            // answer 3 keeps Alt active.
            ASSERT_TRUE(frage);
            EXPECT_TRUE(frage->Text.contains(QStringLiteral("um %1 Seiten verringert.").arg(fall.Weniger)));
        }
        EXPECT_EQ(ok, fall.Antwort != 3);
        const TLayoutType aktiv = fall.Antwort == 3 ? fall.Alt : fall.Neu;
        EXPECT_EQ(Kalender.AktLayout()->LayoutType(), aktiv);
    }
}

TEST_F(DlgLayoutKalenderVorlagen, TheOverviewUsesTheFirstTemplateAndKeepsTheChosenOne)
{
    Kalender.SetSelLayout(LayoutVorlagen->GetVorlage(ltLayout12));
    Kalender.ChangeAktLayout(LayoutVorlagen->GetVorlage(ltLayout12), true);
    const bool ok = Zeige(false, [](TDlgLayoutKalender& Dlg) {
        // The overview forces the first entry, "Alle Seiten gleich", and locks the list.
        Klick(Dlg.RBUebersicht);
        EXPECT_FALSE(Dlg.CBSeitenLayout->isEnabled());
        EXPECT_EQ(Dlg.CBSeitenLayout->currentIndex(), 0);
        EXPECT_EQ(Dlg.CBSeitenLayout->currentText(), QStringLiteral("Alle Seiten gleich"));
        // The returned record is not needed here; button 2 answers the question raised on accept.
        AnswerMessage(2);
        Dlg.BtnUebernehmen->click();
    });
    ASSERT_TRUE(ok);
    // The overview becomes active with ltLayout1, while the chosen ltLayout12 is kept as the
    // selection.
    EXPECT_EQ(Kalender.AktLayout()->LayoutType(), ltLayout1);
    EXPECT_EQ(Kalender.SelLayout()->LayoutType(), ltLayout12);
}

}  // namespace
