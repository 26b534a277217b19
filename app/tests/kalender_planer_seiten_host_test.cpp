/*
 * Checks the family planner options of a calendar page bound to a calendar drawn in the main
 * window. A column count change is one undo step and keeps the titles of existing columns. Fewer
 * columns drop the last ones, and undo brings back the old columns with their settings. SetUp
 * routes the page's change notice to an undo step against Kopie and logs every reported column
 * count in Spalten. FamilienPlaner draws and prepares a three-column planner, then binds it.
 * SpeichernUndOeffnen saves, reopens and deletes the layout file. A further test shows which
 * empty-field fills of the 5 x 5 design the file keeps.
 */
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "calendar/fam_planer_infos.h"
#include "calendar/feld_kalender.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QFile>

#include <vector>

namespace {

// The option pages of a calendar object drawn in the main window, hosted
// as the properties panel hosts them: each notice is one undo step against
// the panel's copy of the object, which then takes the object's values.
struct PlanerSeitenHostTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        MainHooks().FeldDialoge[ftKalender].Oeffnen = [](TFrmMain&, int32_t) { return true; };
        // Records the step against Kopie's old values, then moves Kopie to the new ones so each
        // change is one step from the last.
        Lage.OnChanged = [this](TObject*) {
            UndoRedo->AddUndoChanged(QStringLiteral("(Angezeigte Infos geändert)"), *Kopie, true);
            Kopie->CopyValues(*Feld);
            Feld->Invalidate();
        };
        // Keeps every column count the page reports, in order, so a test can check one report per
        // change.
        Lage.OnSpalten = [this](TObject*, int32_t Anzahl) { Spalten.push_back(Anzahl); };
    }
    void TearDown() override
    {
        MainHooks().FeldDialoge[ftKalender].Oeffnen = nullptr;
        Kopie.reset();
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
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
        Lage.SetInfos(Kalender);
    }
    // A family planner of three columns named after their number.
    TFeldKalender* FamilienPlaner()
    {
        TFeldKalender* kalender = Zeichne(300, 300);
        // Returns null when drawing did not produce a calendar, so callers can assert on it.
        if (!kalender)
            return nullptr;
        // The type is set before the columns, and each column title is its number, "1" to "3", so
        // moved or lost columns show in Texte.
        kalender->SetKalenderType(ktFamPlaner);
        TFamPlanerInfos& fp = kalender->FamPlaInfos();
        fp.SetCount(3);
        for (int32_t i = 0; i < 3; ++i)
            fp.Spalte(i).SetUebText(QString::number(i + 1));
        // Binding comes last so Kopie clones the finished three-column planner.
        Binde(kalender);
        return kalender;
    }
    void Spaltenzahl(int32_t Anzahl)
    {
        // The value is set and the change handler is then called directly, as a user edit would
        // end.
        Lage.IIFPSpalten->SetValue(Anzahl);
        Lage.IIFPSpalten->OnChangeValue(Lage.IIFPSpalten);
    }
    // Saves the layout and opens it again; the object of that id after.
    TFeldKalender* SpeichernUndOeffnen(int32_t Id)
    {
        AktLayoutName = QStringLiteral("Planer");
        AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Planer");
        LayoutDateiVersion = NewestDateiVersion;
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning
        // void; the file is removed before the lookup, and the result is null if no object has
        // that ID.
        EXPECT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
        const QString datei = AktLayoutFile + QStringLiteral(".zkl");
        EXPECT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
        QFile::remove(datei);
        return dynamic_cast<TFeldKalender*>(GetFelder()->Find(Id));
    }
    static std::vector<QString> Texte(const TFeldKalender& Kalender)
    {
        std::vector<QString> texte;
        for (int32_t i = 0; i < Kalender.FamPlaInfos().Count(); ++i)
            texte.push_back(Kalender.FamPlaInfos().Spalte(i).UebText());
        return texte;
    }

    TFraObjKalender Lage;
    TFeldKalender* Feld = nullptr;
    std::unique_ptr<TFeldBasis> Kopie;
    std::vector<int32_t> Spalten;
};

TEST_F(PlanerSeitenHostTest, MoreColumnsAreOneUndoStepThatSurvivesSavingAndFewerDeleteTheLastOnes)
{
    TFeldKalender* kalender = FamilienPlaner();
    ASSERT_TRUE(kalender);
    const int32_t id = kalender->ID();
    EXPECT_EQ(Lage.IIFPSpalten->Value(), 3);
    const int undo = UndoRedo->UndoCount();

    // Going from 3 to 5 keeps "1" to "3", adds two empty titles, reports 5 once and records one
    // step.
    Spaltenzahl(5);
    EXPECT_EQ(Texte(*kalender), (std::vector<QString>{"1", "2", "3", "", ""}));
    EXPECT_EQ(Spalten, std::vector<int32_t>{5});
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);

    TFeldKalender* gelesen = SpeichernUndOeffnen(id);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(Texte(*gelesen), (std::vector<QString>{"1", "2", "3", "", ""}));

    // Rebinding to the reopened object; going from 5 to 2 keeps the first two titles and reports 2
    // after 5.
    Binde(gelesen);
    Spaltenzahl(2);
    EXPECT_EQ(Texte(*gelesen), (std::vector<QString>{"1", "2"}));
    EXPECT_EQ(Spalten, (std::vector<int32_t>{5, 2}));
}

TEST_F(PlanerSeitenHostTest, UndoGivesBackTheThreeColumnsWithTheirSettings)
{
    TFeldKalender* kalender = FamilienPlaner();
    ASSERT_TRUE(kalender);
    const int32_t id = kalender->ID();
    // Changed on the object directly, then copied into Kopie so the undo step's earlier state
    // includes the group setting of the third column.
    kalender->FamPlaInfos().Spalte(2).SetVerwGruppe(true);
    Kopie->CopyValues(*kalender);
    Spaltenzahl(5);
    // Undo of the change to 5 columns gives back three columns, and the third still has its group
    // setting.
    Form->AcEditUndo->trigger();
    auto* zurueck = dynamic_cast<TFeldKalender*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(Texte(*zurueck), (std::vector<QString>{"1", "2", "3"}));
    EXPECT_TRUE(zurueck->FamPlaInfos().Spalte(2).VerwGruppe());
}

// The layout file keeps the empty-field fills B to E of the 5 x 5 design;
// A and F to M live only while the program runs.
TEST_F(PlanerSeitenHostTest, OnlyTheEmptyFieldFillsBToEAreSaved)
{
    TFeldKalender* kalender = Zeichne(300, 300);
    ASSERT_TRUE(kalender);
    const int32_t id = kalender->ID();
    kalender->SetKalenderType(ktDesign);
    kalender->SetDesignart(daBlock_5x5);
    // Every empty-field fill is switched off before saving.
    for (int32_t i = 0; i < DK5x5Felder; ++i)
        kalender->DK5x5EmptyFill(i).SetDoFill(false);
    TFeldKalender* gelesen = SpeichernUndOeffnen(id);
    ASSERT_TRUE(gelesen);
    // After reopening, only indexes 1 to 4 (B to E) read the saved false; all others read true.
    // For example i = 0 (A) gives 0 < 1 and expects true, i = 3 (D) expects false, i = 5 (F) gives
    // 5 > 4 and expects true. The letter labels a failing index.
    for (int32_t i = 0; i < DK5x5Felder; ++i)
        EXPECT_EQ(gelesen->DK5x5EmptyFill(i).DoFill(), i < 1 || i > 4) << char('A' + i);
}

}  // namespace
