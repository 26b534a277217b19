/*
 * Tests the frame that edits a calendar text object: how it shows and stores month and week
 * offsets, the content entries of variable texts, holiday abbreviations, separator and fill
 * settings, and the per-month texts with their edit dialog. Each test sets the main window's date
 * with SetzeDatum, fills the fixture's text object, and then calls Binden, because the frame reads
 * the object and the layout when it is bound. Results are checked in the object's getters, in the
 * widgets, in the month and page hook calls the fixture records, and in the count of change
 * notices. Loading alone is expected to raise no notice.
 */
#include "dialogs/editors/text/fra_obj_text.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/program_identity.h"
#include "calendar/kal_text.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "calendar_data/layout_feiertage.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/panels.h"
#include "controls/prompt_editing.h"
#include "controls/tests/key_util.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_font_info.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/editors/text/dlg_monats_text.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_text_infos.h"

#include <QAction>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// A calendar text object of a month calendar with the main window at
// February 2021, the frame bound to it and the month and page hooks
// recording.
class FraObjTextTest : public ::testing::Test {
protected:
    // Saves the main window's year, month and week so the destructor can put them back, since
    // SetzeDatum writes those values directly; every test starts from a month layout at week 5 of
    // February 2021.
    FraObjTextTest()
    {
        FJahr = AktJahr;
        FMonat = AktMonat;
        FWoche = AktWoche;
        SetzeDatum(2021, 2, 5);
        Kalender->SetSeitenZeitraum(sz1Monat);
        // The hooks append to Gesetzt and Zurueck instead of moving a main window, so tests can
        // read which months and pages the frame asked for, in call order.
        EditorHooks().AktMonatSetzen = [this](int32_t Monat) { Gesetzt.push_back(Monat); };
        EditorHooks().AktSeiteSetzen = [this](const TAktSeite& Seite) { Zurueck.push_back(Seite); };
        Frame.OnTextChanged = [this](TObject*) { ++Meldungen; };
    }
    // The hook lambdas capture this, so they are cleared before the fixture is gone; the saved
    // date is then restored for later tests.
    ~FraObjTextTest() override
    {
        EditorHooks().AktMonatSetzen = nullptr;
        EditorHooks().AktSeiteSetzen = nullptr;
        AktJahr = FJahr;
        AktMonat = FMonat;
        AktWoche = FWoche;
    }

    static void SetzeDatum(uint16_t Jahr, uint16_t Monat, uint16_t Woche)
    {
        AktJahr = Jahr;
        AktMonat = Monat;
        AktWoche = Woche;
    }

    // Binds with the fixture's info frame and null for the other helpers; binding again reloads
    // the controls from Ziel.
    void Binden(TFeldText& Ziel) { Frame.SetInfos(Ziel, nullptr, &TextInfos, nullptr); }
    void Binden() { Binden(*Feld); }

    // The user picks the content entry of Wert.
    void WaehleInhalt(TVarText Wert)
    {
        // Selects by item data rather than position, then emits activated itself, because
        // setCurrentIndex does not emit activated, the signal a user's choice raises.
        Frame.CBVarInhalt->setCurrentIndex(Frame.CBVarInhalt->findData(int(Wert)));
        emit Frame.CBVarInhalt->activated(Frame.CBVarInhalt->currentIndex());
    }

    // Serialises the text object, so a test can compare the bytes before and after binding to show
    // that nothing was written.
    QByteArray Record() const
    {
        return Written([this](TWriter& w) { Feld->_Write(w); });
    }

    TStandInPrinter Drucker;
    // The layout whose page period and holiday choice the frame reads when bound.
    std::unique_ptr<TLayoutKalender> Kalender = NeuerKalender();
    // Kept in a unique_ptr so a test can free the object while the frame is bound to it.
    std::unique_ptr<TFeldText> Feld = std::make_unique<TFeldText>(nullptr, nullptr, 0.0f, 0.0f);
    TFraTextInfos TextInfos;
    // Declared after the text object and the info frame, so it is destroyed before them.
    TFraObjText Frame;
    std::vector<int32_t> Gesetzt;
    std::vector<TAktSeite> Zurueck;
    // Counts OnTextChanged calls.
    int Meldungen = 0;

private:
    uint16_t FJahr = 0;
    uint16_t FMonat = 0;
    uint16_t FWoche = 0;
};

TEST_F(FraObjTextTest, TheMonthOffsetShowsTheMonthTheObjectShows)
{
    struct Fall {
        uint16_t Monat;
        int32_t Offset;
        const char* Text;
    };
    // February 2021 + 2 is April 2021; January 2021 + 23 is December 2022 (12 months to January
    // 2022, then 11 more); March 2021 − 12 is March 2020.
    for (const Fall& f : {Fall{2, 2, "April 2021"}, Fall{1, 23, "Dezember 2022"}, Fall{3, -12, "März 2020"}}) {
        SetzeDatum(2021, f.Monat, 5);
        // Reset before each binding so every case starts from offset 0 and not from the last
        // case's value.
        Feld->SetMonOffset(0);
        Binden();
        Frame.IIMonOffset->SetValue(f.Offset);
        // Calls the change handler directly after SetValue, as an edit by the user would.
        Frame.IIMonOffset->OnChangeValue(Frame.IIMonOffset);
        EXPECT_EQ(Frame.TxtMonEntspricht->text(), QString::fromUtf8(f.Text)) << f.Offset;
        EXPECT_EQ(Feld->MonOffset(), f.Offset);
    }
}

TEST_F(FraObjTextTest, AnOffsetOutsideItsRangeShowsTheRangeMessageAndIsNotTaken)
{
    SetzeDatum(2021, 1, 5);
    Feld->SetMonOffset(23);
    Binden();
    QLineEdit* edit = Frame.IIMonOffset->Edit();
    edit->setFocus();
    edit->selectAll();
    // Queues the answer before typing, since the range message is modal and would otherwise block
    // the test.
    auto meldung = AnswerMessage(1);
    // The carriage return commits the typed 24, one above the loaded 23.
    zk::testing::TypeText(edit, QStringLiteral("24\r"));
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_EQ(Feld->MonOffset(), 23);
    EXPECT_EQ(Frame.TxtMonEntspricht->text(), QStringLiteral("Dezember 2022"));
}

TEST_F(FraObjTextTest, TheWeekLabelShowsTheIsoWeekTheObjectShows)
{
    // A week layout counts from the main window's week.
    Kalender->SetSeitenZeitraum(sz1Woche);
    // Week 10 plus the offset of 2 gives week 12.
    SetzeDatum(2024, 3, 10);
    Feld->SetKWoOffset(2);
    Binden();
    EXPECT_EQ(Frame.TxtWoEntspricht->text(), QStringLiteral("12. KW 2024"));
    EXPECT_EQ(Frame.AktWoche(), 12);

    // A month layout from the week of the first: 1.1.2025 lies in the week
    // of Monday 30.12.2024, which is week 1 of 2025.
    Kalender->SetSeitenZeitraum(sz1Monat);
    SetzeDatum(2025, 1, 1);
    Feld->SetKWoOffset(0);
    Binden();
    EXPECT_EQ(Frame.TxtWoEntspricht->text(), QStringLiteral("1. KW 2025"));
}

TEST_F(FraObjTextTest, LoadingAYearTextChecksOnlyTheYearAndChangesNothing)
{
    // Sets fields that a year text does not show, including both recurring options at once, which
    // the frame otherwise keeps exclusive; the byte compare proves that binding leaves them as
    // they are.
    Feld->SetTextType(ttVar);
    Feld->SetVarText(vtJahr);
    Feld->SetFeierTrenner(QStringLiteral(" • "));
    Feld->SetTermWTermine(true);
    Feld->SetTermWTEinzeln(true);
    Feld->SetTermWTNeueZ(true);
    Feld->SetLNFuellBreite(1.234f);
    const QByteArray vorher = Record();
    Binden();
    EXPECT_EQ(Meldungen, 0);
    EXPECT_EQ(Record(), vorher);
    // Page 1 of PCText holds the variable texts.
    EXPECT_EQ(Frame.PCText->currentIndex(), 1);
    EXPECT_FALSE(Frame.CBMonat->Checked());
    EXPECT_TRUE(Frame.CBJahr->Checked());
    // Year is the only checked part, so its box is disabled and cannot be unchecked.
    EXPECT_FALSE(Frame.CBJahr->isEnabled());
    EXPECT_FALSE(Frame.PnMonat->isEnabled());
    EXPECT_TRUE(Frame.PnJahr->isEnabled());
    // Page 0 belongs to vtMonatJahr and also serves the year alone.
    EXPECT_EQ(Frame.PCVarTextInhalt->currentIndex(), 0);
    EXPECT_EQ(Feld->VarText(), vtJahr);

    // Checking the month again gives month and year.
    Frame.CBMonat->SetChecked(true);
    // With the month back on, month and year is stored and one notice follows.
    EXPECT_EQ(Feld->VarText(), vtMonatJahr);
    EXPECT_TRUE(Frame.CBJahr->isEnabled());
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(FraObjTextTest, EachContentEntrySelectsItsPageDateGroupAndTextDirection)
{
    struct Fall {
        TVarText Wert;
        bool Datum;
        bool Richtung;
    };
    Feld->SetTextType(ttVar);
    Feld->SetVarText(vtMonatJahr);
    Binden();
    // Datum says whether the date format group moves onto the entry's page; Richtung says whether
    // the info frame's direction group stays enabled.
    for (const Fall& f : {Fall{vtMonatJahr, false, true}, Fall{vtKWoche, false, true}, Fall{vtFeiertag, true, true},
                          Fall{vtLandName, false, true}, Fall{vtFerien, true, false}, Fall{vtTermine, true, false},
                          Fall{vtZTermine, true, false}, Fall{vtVariable, false, true},
                          Fall{vtSZeichen, true, false}}) {
        WaehleInhalt(f.Wert);
        QWidget* seite = Frame.PCVarTextInhalt->currentWidget();
        EXPECT_EQ(int(Feld->VarText()), int(f.Wert));
        // Pages follow the enum order, so the page index is the value minus vtMonatJahr.
        EXPECT_EQ(Frame.PCVarTextInhalt->currentIndex(), f.Wert - vtMonatJahr);
        EXPECT_EQ(!Frame.GBDatumFormat->isHidden() && Frame.GBDatumFormat->parentWidget() == seite, f.Datum)
            << int(f.Wert);
        EXPECT_EQ(TextInfos.GBRichtung->Enabled(), f.Richtung) << int(f.Wert);
        // The colour scheme box sits on the vtVariable page for that entry and on page 0 for every
        // other entry.
        QWidget* farbschema = Frame.PCVarTextInhalt->widget(f.Wert == vtVariable ? vtVariable - vtMonatJahr : 0);
        EXPECT_EQ(Frame.CBFarbschema->parentWidget(), farbschema) << int(f.Wert);
    }
    // There is one notice per choice, nine in all, including the first choice, which repeats the
    // loaded vtMonatJahr.
    EXPECT_EQ(Meldungen, 9);

    // The other tabs offer every direction again; the month texts carry the
    // colour scheme box and the offset.
    Frame.PCText->setCurrentIndex(ttMon);
    EXPECT_TRUE(TextInfos.GBRichtung->Enabled());
    EXPECT_EQ(Frame.CBFarbschema->parentWidget(), Frame.TSMonText);
    EXPECT_EQ(Frame.PnMonOffset->parentWidget(), Frame.TSMonText);
    EXPECT_EQ(Feld->TextType(), ttMon);
}

TEST_F(FraObjTextTest, TheHolidayAbbreviationEntryFollowsTheLayoutsHolidayChoice)
{
    struct Fall {
        const char* Name;
        TStaat Staat;
        bool Region;
        TStaat Zweiter;
        const char* Eintrag;
        const char* LandName;
        const char* LandAbk;
    };
    // A filled second slot gives the generic countries entry even when the first slot has a region
    // set, as the last case shows; Eintrag is the content entry's text, and LandName and LandAbk
    // are the sample name and abbreviation.
    const Fall faelle[] = {
        {"Schweiz mit Kanton", st_CH, true, st_XY, "Feiertage: Kürzel der Kantone", "Kanton", "XX"},
        {"Österreich mit Land", st_AT, true, st_XY, "Feiertage: Kürzel der Bundesländer", "Bundesland", "Abk."},
        {"Deutschland mit Land", st_DE, true, st_XY, "Feiertage: Kürzel der Bundesländer", "Bundesland", "XX"},
        {"Deutschland ganz", st_DE, false, st_XY, "Feiertage: Kürzel der Länder/Staaten", "Land", "XX"},
        {"zwei Staaten", st_CH, true, st_AT, "Feiertage: Kürzel der Länder/Staaten", "Land", "XX"},
    };
    // The holiday choice is read at binding, so each case rebinds after changing both state slots.
    TLayoutFeiertage& wahl = Kalender->Feiertage();
    for (const Fall& f : faelle) {
        wahl.SetAnzStaat(0, f.Staat);
        wahl.SetNurOrgEinh(0, f.Region);
        wahl.SetAnzStaat(1, f.Zweiter);
        wahl.SetNurOrgEinh(1, false);
        Binden();
        const int idx = Frame.CBVarInhalt->findData(int(vtLandName));
        EXPECT_EQ(Frame.CBVarInhalt->itemText(idx), QString::fromUtf8(f.Eintrag)) << f.Name;
        EXPECT_EQ(Frame.LandName(), QString::fromUtf8(f.LandName)) << f.Name;
        EXPECT_EQ(Frame.LandAbk(), QString::fromUtf8(f.LandAbk)) << f.Name;
    }
}

TEST_F(FraObjTextTest, TheAbbreviationSamplesShowTheOrangeSquareWhileFillsShow)
{
    // With the fill on, the leading XX of each sample gives way to an icon: an orange square
    // centred in a transparent 16 by 16 pixmap.
    Feld->SetLNFuellung(true);
    Binden();
    EXPECT_EQ(Frame.CBLNText->itemText(tlnNameAbk), QStringLiteral(" = Land (XX)"));
    EXPECT_EQ(Frame.CBLNText->itemText(tlnAbkName), QStringLiteral(" = XX (Land)"));
    EXPECT_EQ(Frame.CBLNText->itemText(tlnNurAbk), QStringLiteral(" = XX"));
    EXPECT_EQ(Frame.CBLNText->itemText(tlnNurName), QStringLiteral(" = Land"));
    const QImage muster = Frame.CBLNText->itemIcon(0).pixmap(16, 16).toImage();
    EXPECT_EQ(muster.pixelColor(7, 7), QColor(255, 128, 0));
    EXPECT_EQ(muster.pixelColor(0, 0).alpha(), 0);

    // Turning the fill off stores that setting and brings the XX back, with no icon.
    Frame.CPLNFuellung->SetChecked(false);
    EXPECT_FALSE(Feld->LNFuellung());
    EXPECT_EQ(Frame.CBLNText->itemText(tlnNurName), QStringLiteral("XX = Land"));
    EXPECT_TRUE(Frame.CBLNText->itemIcon(0).isNull());
}

TEST_F(FraObjTextTest, FillWidthAndOutlineAreStoredInTheObjectsUnits)
{
    Binden();
    // A shown width of 150 is stored as 1.5, a factor of 100; the outline's 0.5 is stored as 5.0,
    // a factor of 10. Each change notifies once.
    dialog_test::Change(Frame.FILNFuellBreite, 150);
    dialog_test::Change(Frame.FILNFuellRDicke, 0.5);
    EXPECT_FLOAT_EQ(Feld->LNFuellBreite(), 1.5f);
    EXPECT_FLOAT_EQ(Feld->LNFuellRDicke(), 5.0f);
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(FraObjTextTest, TypingStoresEachKeyAndNotifiesOnceAfterAPause)
{
    Binden();
    Frame.PCText->setCurrentIndex(ttFix);
    Frame.MmFixText->setFocus();
    // Each key goes into the object at once, but the notice waits for Timer1, which fires after a
    // 500 ms pause.
    zk::testing::TypeText(Frame.MmFixText, QStringLiteral("Hallo"));
    EXPECT_EQ(Feld->Text(), QStringLiteral("Hallo"));
    EXPECT_EQ(Meldungen, 0);
    EXPECT_TRUE(Frame.Timer1->isActive());
    EXPECT_EQ(Frame.Timer1->interval(), 500);

    // Loading another object first delivers the pending notice.
    TFeldText anderes(nullptr, nullptr, 0.0f, 0.0f);
    // Binding another object delivers the pending notice first, so the notice still concerns the
    // old object.
    Binden(anderes);
    EXPECT_EQ(Meldungen, 1);
    EXPECT_FALSE(Frame.Timer1->isActive());
}

TEST_F(FraObjTextTest, ANoticePendingForAnObjectThatEndsIsDroppedWithIt)
{
    TFeldText anderes(nullptr, nullptr, 0.0f, 0.0f);
    Binden();
    Frame.PCText->setCurrentIndex(ttFix);
    Frame.MmFixText->setFocus();
    zk::testing::TypeText(Frame.MmFixText, QStringLiteral("x"));
    ASSERT_TRUE(Frame.Timer1->isActive());
    // An undo step frees the object while the notice waits.
    Feld.reset();
    EXPECT_FALSE(Frame.Timer1->isActive());
    Binden(anderes);
    EXPECT_EQ(Meldungen, 0) << "nothing was told of the freed object";
}

TEST_F(FraObjTextTest, TheSeparatorShowsBlanksAsMarksAndStoresBlanks)
{
    // The mark that the edit shows in place of each blank.
    const QChar marke(0x02FD);
    Feld->SetFeierTrenner(QStringLiteral(" • "));
    Binden();
    EXPECT_EQ(Frame.EdtFeierTrenner->text(), QString(marke) + QStringLiteral("•") + marke);
    EXPECT_EQ(Frame.LbTrennerCH->text(), QString(QStringLiteral("(˽ = Leerz.)")));

    Frame.EdtFeierTrenner->setFocus();
    Frame.EdtFeierTrenner->end(false);
    // Typing at the end shows the blank as a mark but stores it as a blank; each key notifies at
    // once, two notices in all.
    zk::testing::TypeText(Frame.EdtFeierTrenner, QStringLiteral("- "));
    EXPECT_EQ(Frame.EdtFeierTrenner->text(), QString(marke) + QStringLiteral("•") + marke + u'-' + marke);
    EXPECT_EQ(Feld->FeierTrenner(), QStringLiteral(" • - "));
    EXPECT_EQ(Meldungen, 2);
    // At most five characters.
    zk::testing::TypeText(Frame.EdtFeierTrenner, QStringLiteral("x"));
    EXPECT_EQ(Feld->FeierTrenner(), QStringLiteral(" • - "));
}

TEST_F(FraObjTextTest, APlaceholderReplacesTheSelectionAndTheListShowsTheShownValues)
{
    SetzeDatum(2021, 2, 5);
    Feld->SetTextType(ttVar);
    Feld->SetVarText(vtVariable);
    Feld->SetVarTextText(QStringLiteral("Jahr XX!"));
    Binden();
    EXPECT_EQ(Frame.CBVarEinfuegen->currentIndex(), -1);
    EXPECT_EQ(Frame.CBVarEinfuegen->placeholderText(), QStringLiteral("[Wählen Sie hier die Info aus]"));
    // The list entries quote values of the bound date, here 2021 and its Roman form.
    EXPECT_EQ(Frame.VarEinfuegenText(10), QStringLiteral("Jahreszahl (\"2021\")"));
    EXPECT_EQ(Frame.VarEinfuegenText(11), QStringLiteral("röm. Jahreszahl (\"MMXXI\")"));
    EXPECT_EQ(Frame.VarEinfuegenText(15), QStringLiteral("Arbeitstage, Samstag ist arbeitsfrei"));

    QTextCursor cursor = Frame.MmVarText->textCursor();
    // Positions 5 to 7 select the XX of "Jahr XX!".
    cursor.setPosition(5);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    Frame.MmVarText->setTextCursor(cursor);
    emit Frame.CBVarEinfuegen->activated(10);
    EXPECT_EQ(Frame.MmVarText->toPlainText(), QStringLiteral("Jahr {J}!"));
    EXPECT_EQ(Feld->VarTextText(), QStringLiteral("Jahr {J}!"));
    // The list returns to no selection and shows its placeholder again.
    EXPECT_EQ(Frame.CBVarEinfuegen->currentIndex(), -1);
}

TEST_F(FraObjTextTest, GroupsKeepOneBoxChecked)
{
    Feld->SetFeierTage(true);
    Feld->SetSonderTage(false);
    Feld->SetFestTage(false);
    Binden();
    // Only holidays are checked, so that box is disabled.
    EXPECT_FALSE(Frame.CBFeiertage->isEnabled());
    // Once two boxes are checked both are free; unchecking one disables the remaining one again.
    Frame.CBSondertage->SetChecked(true);
    EXPECT_TRUE(Frame.CBFeiertage->isEnabled());
    Frame.CBFeiertage->SetChecked(false);
    EXPECT_FALSE(Frame.CBSondertage->isEnabled());
    EXPECT_FALSE(Feld->FeierTage());
    EXPECT_TRUE(Feld->SonderTage());

    // The two recurring options exclude each other.
    Frame.CBTermWTermine->SetChecked(true);
    Frame.CBTermWTEinzeln->SetChecked(true);
    // Checking the new-line option clears the single option, in the box and in the object.
    Frame.CBTermWTNeueZeile->SetChecked(true);
    EXPECT_FALSE(Frame.CBTermWTEinzeln->Checked());
    EXPECT_FALSE(Feld->TermWTEinzeln());
    EXPECT_TRUE(Feld->TermWTNeueZ());
}

TEST_F(FraObjTextTest, TheMonthTabSetsTheMainWindowsMonthAndOtherTabsRestoreIt)
{
    Feld->SetMonOffset(2);
    Binden();
    EXPECT_TRUE(Gesetzt.empty());
    // Row 0 is January; with an offset of 2 the main window must show November (1 − 2 wraps to 11)
    // for the object to show January.
    Frame.SetMonatDerZeile(0);
    ASSERT_EQ(Gesetzt.size(), 1u);
    EXPECT_EQ(Gesetzt.back(), 11);

    // Opening the month tab selects the loaded row and sets the main window's month again.
    Frame.PCText->setCurrentIndex(ttMon);
    // The loaded row: February + 2 = April, shown on the February page.
    EXPECT_EQ(Frame.ShowIndex(), 3);
    EXPECT_EQ(Gesetzt.back(), 2);
    // The page the frame was bound on comes back whole, its week included.
    Frame.PCText->setCurrentIndex(ttFix);
    // The restored page holds the fixture's week 5, month 2 and year 2021.
    EXPECT_EQ(Zurueck, (std::vector<TAktSeite>{{5, 2, 2021}}));
    EXPECT_EQ(Feld->TextType(), ttFix);
    EXPECT_EQ(Meldungen, 2);
}

// ---- Month texts

std::unique_ptr<TMonatsText> MonatsText(const QString& Text)
{
    // Only the text is set; the other fields keep TMonatsText's defaults.
    auto text = std::make_unique<TMonatsText>();
    text->mtText = Text;
    return text;
}

QString Text(const TFeldText& Feld, int Monat)
{
    const PMonatsText text = Feld.GetMonatsText(Monat);
    // A month without a text reads as "-", which keeps it apart from an empty text.
    return text ? text->mtText : QStringLiteral("-");
}

TEST_F(FraObjTextTest, MonthRowsFollowTheOffsetAndSetTheMainWindowsMonth)
{
    Feld->SetTextType(ttMon);
    Feld->SetMonOffset(2);
    Binden();
    // Clicking row 0 with an offset of 2 sets November (11), selects row 0 and notifies once.
    Frame.PnMonatsTexteClick(0);
    ASSERT_EQ(Gesetzt.size(), 1u);
    EXPECT_EQ(Gesetzt.back(), 11);
    EXPECT_EQ(Frame.ShowIndex(), 0);
    EXPECT_EQ(Meldungen, 1);

    SetzeDatum(2021, 12, 50);
    // December with an offset of −1 shows November, index 10, and only its label is bold.
    Feld->SetMonOffset(-1);
    Binden();
    EXPECT_EQ(Frame.ShowIndex(), 10);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Frame.LbMonat->Labels(i)->Font.bold(), i == 10) << i;
    EXPECT_EQ(Frame.LbMonat->Labels(10)->Caption, QStringLiteral("November:"));
}

TEST_F(FraObjTextTest, EveryMonthRowInViewShowsItsNameAndItsText)
{
    Feld->SetTextType(ttMon);
    Feld->SetMonatsText(2, MonatsText(QStringLiteral("Frühling")));
    Binden();
    const QImage bild = Frame.PnMonatsTexte->grab().toImage();
    const int oben = Frame.PnMonatsTexte->TopPanel();
    // The month label of every row in view has ink.
    for (int zeile = oben; zeile < oben + Frame.PnMonatsTexte->PanelsVisible(); ++zeile)
        EXPECT_GT(dialog_test::DarkPixels(bild, Frame.LbMonat->Labels(zeile)->TextRect), 0) << zeile;
    // March's text, in ink beyond the frame an empty row's field has too.
    ASSERT_LE(oben, 2);
    // Picks an empty row in view: row 3 when the view starts at March, otherwise the top row,
    // which then lies before March and holds no text.
    const int leer = oben == 2 ? 3 : oben;
    EXPECT_GT(dialog_test::DarkPixels(bild, Frame.TxtText->Labels(2)->TextRect),
              dialog_test::DarkPixels(bild, Frame.TxtText->Labels(leer)->TextRect) + 20);
}

TEST_F(FraObjTextTest, MovingAndExchangingMonthTexts)
{
    for (int i = 0; i < 12; ++i)
        Feld->SetMonatsText(i, MonatsText(QString::number(i + 1)));
    SetzeDatum(2021, 3, 10);
    Binden();
    ASSERT_EQ(Frame.ShowIndex(), 2);
    // Moves March's text "3" to row 9; rows 3 to 9 shift up by one, so April's "4" lands in row 2.
    Frame.Verschieben(9);
    const std::vector<const char*> verschoben = {"1", "2", "4", "5", "6", "7", "8", "9", "10", "3", "11", "12"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Text(*Feld, i), QString::fromLatin1(verschoben[size_t(i)])) << i;
    EXPECT_EQ(Frame.TxtText->Labels(9)->Caption, QStringLiteral("3"));
    // The selection stays on row 2, which now holds "4".
    EXPECT_EQ(Frame.ShowIndex(), 2);

    // Exchanges row 2 ("4") with row 11 ("12"); the other rows keep their texts.
    Frame.Tauschen(11);
    EXPECT_EQ(Text(*Feld, 2), QStringLiteral("12"));
    EXPECT_EQ(Text(*Feld, 11), QStringLiteral("4"));
    EXPECT_EQ(Text(*Feld, 9), QStringLiteral("3"));
    EXPECT_EQ(Text(*Feld, 0), QStringLiteral("1"));
    // There is one notice per operation.
    EXPECT_EQ(Meldungen, 2);

    emit Frame.PMMonate->aboutToShow();
    for (int i = 0; i < 12; ++i) {
        // Both menus offer every month except the selected one.
        EXPECT_EQ(Frame.FPMMoveSubs[size_t(i)]->isEnabled(), i != 2) << i;
        EXPECT_EQ(Frame.FPMExchSubs[size_t(i)]->isEnabled(), i != 2) << i;
    }
    // Entries are numbered from 1, and the object names use two digits.
    EXPECT_EQ(Frame.FPMMoveSubs[9]->text(), QStringLiteral("10: Oktober"));
    EXPECT_EQ(Frame.FPMExchSubs[0]->objectName(), QStringLiteral("PMTauschen01"));
}

TEST_F(FraObjTextTest, DeletingAMonthTextAsksWithTheMonthsName)
{
    Feld->SetMonatsText(2, MonatsText(QStringLiteral("Frühling")));
    Binden();
    // The delete button is enabled only for rows that hold a text.
    EXPECT_TRUE(Frame.BtnLoeschen->Buttons(2)->Enabled);
    EXPECT_FALSE(Frame.BtnLoeschen->Buttons(3)->Enabled);

    // Answer 2 declines, so the text and the selection stay; answer 1 then deletes.
    auto frage = AnswerMessage(2);
    Frame.BtnLoeschenClick(2);
    EXPECT_TRUE(frage->Text.contains(QStringLiteral("März"))) << frage->Text.toStdString();
    EXPECT_EQ(Text(*Feld, 2), QStringLiteral("Frühling"));
    EXPECT_EQ(Frame.ShowIndex(), 2);

    AnswerMessage(1);
    Frame.BtnLoeschenClick(2);
    EXPECT_EQ(Feld->GetMonatsText(2), nullptr);
    EXPECT_FALSE(Frame.BtnLoeschen->Buttons(2)->Enabled);
    EXPECT_EQ(Frame.TxtText->Labels(2)->Caption, QString());
}

// The month-text dialog opened from a row's change button.
class DlgMonatsTextTest : public FraObjTextTest {
protected:
    // Frees the dialog's shared instance so the next test starts with a new one; within a test the
    // instance lasts, which is how it remembers its last tab.
    ~DlgMonatsTextTest() override { TDlgMonatsText::FreeInstance(); }

    bool Aendern(int Row, std::function<void(TDlgMonatsText&)> Act, bool Uebernehmen)
    {
        // The handler runs once the dialog opens modally; it applies Act and closes the dialog
        // with the chosen button.
        WhenModal<TDlgMonatsText>([Act, Uebernehmen](TDlgMonatsText& Dialog) {
            Act(Dialog);
            (Uebernehmen ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->Click();
        });
        const int vorher = Meldungen;
        Frame.BtnAendernClick(Row);
        // True only if the edit raised at least two notices.
        return Meldungen > vorher + 1;
    }
};

TEST_F(DlgMonatsTextTest, ANewMonthFollowsTheObjectAndCancelRestoresEveryMonth)
{
    Feld->SetMonatsText(0, MonatsText(QStringLiteral("Januar")));
    Binden();
    const QByteArray vorher = Record();
    const bool gemeldet = Aendern(
        4,
        [this](TDlgMonatsText& Dialog) {
            // A new month text starts as Arial 10 black, following the object's font and infos.
            const TMonatsText* text = Dialog.MonatsText();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(Dialog.PCMonatsText->tabText(0), QStringLiteral("Text für Mai"));
            EXPECT_EQ(text->mtFontInfo->Name(), QStringLiteral("Arial"));
            EXPECT_FLOAT_EQ(text->mtFontInfo->Size(), 10.0f);
            EXPECT_EQ(text->mtFontInfo->Color(), ARGB(0xFF000000));
            EXPECT_TRUE(Dialog.RBTInfoParent->isChecked());
            EXPECT_TRUE(Dialog.RBSInfoParent->isChecked());
            EXPECT_TRUE(Dialog.FraSchrift->UseParentFont());
            EXPECT_FALSE(Dialog.FraTextInfos->isEnabled());
            EXPECT_FALSE(Dialog.FraSchriftEffekte->isEnabled());
            EXPECT_EQ(Dialog.FraSchrift->RBFontParent->text(), QStringLiteral("Wie Textfeld"));
            EXPECT_EQ(Dialog.FraSchrift->RBFontDefined->text(), QStringLiteral("Übernehme Textfeld-Schrift"));
            Dialog.PCMonatsText->setCurrentIndex(2);
            Dialog.MmFixText->setPlainText(QStringLiteral("Mai"));
            // Deletes January from the object while the dialog is open, so the discard below must
            // bring it back.
            Feld->SetMonatsText(0, nullptr);
            Dialog.RBSInfoDefined->SetChecked(true);
            EXPECT_TRUE(Dialog.FraSchriftEffekte->isEnabled());
        },
        false);
    EXPECT_FALSE(gemeldet);
    EXPECT_EQ(Feld->GetMonatsText(4), nullptr);
    EXPECT_EQ(Text(*Feld, 0), QStringLiteral("Januar"));
    // Byte equality shows that discarding restores every month, not just the edited one.
    EXPECT_EQ(Record(), vorher);

    // Taken, the text stays and the row shows it; the dialog opens on the
    // tab shown last.
    Aendern(
        4,
        [](TDlgMonatsText& Dialog) {
            EXPECT_EQ(Dialog.PCMonatsText->currentIndex(), 2);
            Dialog.MmFixText->setPlainText(QStringLiteral("Mai"));
        },
        true);
    EXPECT_EQ(Text(*Feld, 4), QStringLiteral("Mai"));
    EXPECT_EQ(Frame.TxtText->Labels(4)->Caption, QStringLiteral("Mai"));
}

// An installed family of the symbol class; empty when there is none.
QString SymbolFamilie()
{
    // Returns the first installed TrueType family whose class is ffSymbol.
    const TStringList& names = TrueTypeFontNames();
    for (int i = 0; i < names.Count(); ++i) {
        TFontInfo font;
        font.SetName(names[i]);
        if (font.FontClass() == ffSymbol)
            return names[i];
    }
    return QString();
}

TEST_F(DlgMonatsTextTest, BoldGivesTheMonthItsOwnFontAndTheMemoShowsSymbolFonts)
{
    // Without an installed symbol font the memo keeps Arial for any font.
    const QString symbol = SymbolFamilie();
    // With no symbol family installed, the object uses Liberation Serif and the memo is expected
    // to show Arial.
    const QString objektFont = symbol.isEmpty() ? QStringLiteral("Liberation Serif") : symbol;
    Feld->SetUseParentFont(false);
    Feld->DefinedFontInfo().SetName(objektFont);
    Binden();
    Aendern(
        1,
        [this, symbol](TDlgMonatsText& Dialog) {
            EXPECT_EQ(Dialog.MemoFontName(), symbol.isEmpty() ? QStringLiteral("Arial") : symbol);
            // Pressing bold gives the month its own font, Arial 10 bold, and the memo switches to
            // that font.
            Dialog.BtnFSFett->SetDown(true);
            Dialog.BtnFSFett->Click();
            const TMonatsText* text = Dialog.MonatsText();
            EXPECT_FALSE(text->mtUseParentFont);
            EXPECT_EQ(text->mtFontInfo->Name(), QStringLiteral("Arial"));
            EXPECT_FLOAT_EQ(text->mtFontInfo->Size(), 10.0f);
            EXPECT_TRUE(text->mtFontInfo->Bold());
            EXPECT_EQ(Dialog.MemoFontName(), QStringLiteral("Arial"));
            EXPECT_FALSE(Dialog.FraSchrift->UseParentFont());
        },
        true);
    // The object's own font keeps its name and is not made bold.
    EXPECT_EQ(Feld->TextFont().Name(), objektFont);
    EXPECT_FALSE(Feld->TextFont().Bold());
    EXPECT_TRUE(Feld->GetMonatsText(1)->mtFontInfo->Bold());
}

}  // namespace
