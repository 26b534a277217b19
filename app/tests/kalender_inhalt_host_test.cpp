/*
 * Checks the cell content page and the holiday marking page of a calendar object drawn in the main
 * window. Hiding the date and switching the holiday separator to a line break make two undo steps,
 * and a change of unit count makes a third step of its own. SetUp sets the frames up for the day
 * cell and the holiday marking, then routes their notices through Melde. Melde records a step
 * against Kopie and refreshes it. A unit change also calls UpdateEinheiten, so the marking page
 * shows the new counts. Binde must come before any change so Kopie holds the starting state.
 */
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "calendar/feld_kalender.h"
#include "calendar/zell_infos.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QFile>
#include <QStandardItemModel>

namespace {

// The cell content page and the holiday marking page of a calendar object
// drawn in the main window, hosted as the properties panel hosts them:
// each notice is one undo step against the panel's copy of the object, a
// unit change also shows the new counts on the other page of the cell.
struct KalenderInhaltHostTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        MainHooks().FeldDialoge[ftKalender].Oeffnen = [](TFrmMain&, int32_t) { return true; };
        // Both frames are set up once before Binde gives them an object: the content page for the
        // day cell, the marking page for holidays with "Tagesfeld" as its text.
        Inhalt.InitFrame(kfttTagesfeld, nullptr);
        Ferien.InitFrame(kfttFerien, QStringLiteral("Tagesfeld"));
        Inhalt.OnChanged = [this](TObject*) { Melde(QStringLiteral("(Angezeigte Infos geändert)")); };
        // A unit change is its own step label; afterwards the marking page is told to reread the
        // counts, which is how it comes to show the new column count.
        Inhalt.OnEinhChanged = [this](TObject*) {
            Melde(QStringLiteral("(Tagesfeld-Einheiten geändert)"));
            Ferien.UpdateEinheiten();
        };
    }
    void TearDown() override
    {
        MainHooks().FeldDialoge[ftKalender].Oeffnen = nullptr;
        Kopie.reset();
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }
    void Melde(const QString& Text)
    {
        // The step is recorded against the values Kopie held before, then Kopie takes the current
        // ones so the next step starts from this state.
        UndoRedo->AddUndoChanged(Text, *Kopie, true);
        Kopie->CopyValues(*Feld);
        Feld->Invalidate();
        LayoutGeaendert = true;
    }
    TFeldKalender* Zeichne(int X, int Y)
    {
        Form->SetNeuesFeld(ftKalender, crObjKalender);
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, X, Y);
        Form->LWPreviewLayoutMouseMove(ssLeft, X + 600, Y + 400);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, X + 600, Y + 400);
        return dynamic_cast<TFeldKalender*>(AktFeld);
    }
    void Binde(TFeldKalender* Kalender)
    {
        Feld = Kalender;
        Kopie = GetFelder()->CloneFeld(Kalender);
        Inhalt.SetInfos(Kalender);
        Ferien.SetInfos(Kalender);
    }
    // Returns the label of the undo item at the given index; index undo is the first step recorded
    // after binding.
    static QString Schritt(int Index) { return UndoRedo->UndoItem(Index)->Text(); }

    TFraKalFeldInhalt Inhalt;
    TFraKalFeldFerien Ferien;
    TFeldKalender* Feld = nullptr;
    std::unique_ptr<TFeldBasis> Kopie;
};

TEST_F(KalenderInhaltHostTest, AHiddenDateAndALineSeparatorAreTwoStepsThatSurviveSaving)
{
    TFeldKalender* kalender = Zeichne(300, 300);
    ASSERT_TRUE(kalender);
    const int32_t id = kalender->ID();
    // The date is shown on a new calendar, so hiding it is a visible change.
    ASSERT_TRUE(kalender->TagInhaltInfos().Items(tiDatum).Anzeigen());
    // Set on the object before binding, so both Kopie and the page start from "; " and the switch
    // to a line break can be seen.
    kalender->InfoTrenner().SetFeiertageTrenner(QStringLiteral("; "));
    const int undo = UndoRedo->UndoCount();
    LayoutGeaendert = false;
    Binde(kalender);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
    EXPECT_FALSE(LayoutGeaendert);

    // Unchecking the list row and reporting the click is one step; clicking the line-break radio
    // button is the second.
    Inhalt.Inhaltsliste->item(1)->setCheckState(Qt::Unchecked);
    Inhalt.CLBInhalteClick(LPFeiertag);
    Inhalt.RBTrennerCR->click();
    EXPECT_FALSE(kalender->TagInhaltInfos().Items(tiDatum).Anzeigen());
    // The line-break choice stores "\n\r" as the holiday separator.
    EXPECT_EQ(kalender->InfoTrenner().FeiertageTrenner(), QStringLiteral("\n\r"));
    ASSERT_EQ(UndoRedo->UndoCount(), undo + 2);
    EXPECT_EQ(Schritt(undo), QStringLiteral("(Angezeigte Infos geändert)"));
    EXPECT_EQ(Schritt(undo + 1), QStringLiteral("(Angezeigte Infos geändert)"));
    EXPECT_TRUE(LayoutGeaendert);

    // The unit counts are a step of their own and reach the marking page.
    Inhalt.FraKalFeldLage->IISpalten->SetValue(10);
    Inhalt.FraKalFeldLage->IISpalten->OnChangeValue(Inhalt.FraKalFeldLage->IISpalten);
    EXPECT_EQ(kalender->HorzEinheiten(), 10);
    ASSERT_EQ(UndoRedo->UndoCount(), undo + 3);
    EXPECT_EQ(Schritt(undo + 2), QStringLiteral("(Tagesfeld-Einheiten geändert)"));
    // The marking page shows 10 because the unit notice called UpdateEinheiten.
    EXPECT_EQ(Ferien.FraKalFeldLage->IISpalten->Value(), 10);

    AktLayoutName = QStringLiteral("Inhalte");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Inhalte");
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    // After reopening, the object is found by its ID, and the hidden date, separator and unit
    // count are read back from the file.
    auto* gelesen = dynamic_cast<TFeldKalender*>(GetFelder()->Find(id));
    ASSERT_TRUE(gelesen);
    EXPECT_FALSE(gelesen->TagInhaltInfos().Items(tiDatum).Anzeigen());
    EXPECT_EQ(gelesen->InfoTrenner().FeiertageTrenner(), QStringLiteral("\n\r"));
    EXPECT_EQ(gelesen->HorzEinheiten(), 10);
    QFile::remove(datei);
}

}  // namespace
