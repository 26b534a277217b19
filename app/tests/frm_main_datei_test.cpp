/*
 * Tests of the main window's file, undo, print, clone, folder, new, close, view, help and update
 * commands. The fixture starts the window and routes every message dialog through
 * OnDialogAusfuehren, which records title and lines in Dialoge and answers with Antwort. TearDown
 * clears the selection, the changed flag, layout name and file, and the calendar before destroying
 * the window. Its own Lege places a finished area object in any area and layer. AndereSeite
 * returns -100 when every tab shows the current page, and tests that need a second page skip on
 * that value.
 */
#include "app/tests/frm_main_fixture.h"

#include "dialogs/common/dlg_klonen.h"
#include "dialogs/common/dlg_select_directory.h"
#include "dialogs/common/qdv_viewer.h"
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "base/zkw_options.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/termin_gruppen.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_flaeche.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/undo_redo.h"
#include "output/print/drucke_kalender.h"
#include "output/printer/lum_printers.h"
#include "platform/vcl/modal_result.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {

struct FrmMainDateiTest : FrmMainTest {
    std::unique_ptr<TFrmMain> Form;
    // The answer given to every message dialog.
    int32_t Antwort = mrYes;

    void SetUp() override
    {
        FrmMainTest::SetUp();
        Form = Starte();
        ASSERT_TRUE(Form->WasVisible());
        // Each dialog is logged with its title and lines, then answered with Antwort, so a test
        // sets Antwort before the step that asks.
        OnDialogAusfuehren = [this](TExtDialog& Dialog) {
            Dialoge.push_back({Dialog.Title, Dialog.Info.ToQStringList()});
            return Antwort;
        };
        // Emptying the log after start-up leaves only the dialogs of the test itself.
        Dialoge.clear();
    }
    void TearDown() override
    {
        if (EditHelper)
            EditHelper->ClearSelBuffer();
        LayoutGeaendert = false;
        AktLayoutName.clear();
        AktLayoutFile.clear();
        // The calendar is cleared while the window still exists, before Form is reset.
        Form->LayoutKalender()->Clear();
        Form.reset();
        FrmMainTest::TearDown();
    }

    TFeldBasis* Lege(float X, float Y, TLayoutBereich* Bereich, TLayer* Layer, float W = 500, float H = 200)
    {
        // The object is sized, marked as not new and its change ended before the layer takes
        // ownership; the returned pointer stays owned by the layer.
        auto feld = std::make_unique<TFeldFlaeche>(Bereich, nullptr, X, Y);
        feld->SetWidth(W);
        feld->SetHeight(H);
        feld->SetIstNeu(false);
        feld->EndChanging();
        return Layer->AddFeld(std::move(feld), nullptr);
    }
    // A tab index whose page is not the one shown; -100 when none.
    int32_t AndereSeite() const
    {
        for (int tab = 0; tab < Form->TCPreview->count(); ++tab) {
            const int32_t index = Form->TCPreview->tabData(tab).toInt();
            if (Form->LayoutKalender()->GetSeiteVonIndex(index) != GetAktSeite())
                return index;
        }
        // Callers compare against -100 to skip page tests.
        return -100;
    }
};

}  // namespace

// CheckSave asks only when the layout changed. Cancel, or yes with a failed save, returns false
// and keeps the changes. No returns true and clears the flag.
TEST_F(FrmMainDateiTest, CheckSaveAsksOnlyAboutChangesAndKeepsThemWhenCancelledOrNotSaved)
{
    LayoutGeaendert = false;
    EXPECT_TRUE(Form->CheckSave());
    EXPECT_TRUE(Dialoge.empty());

    LayoutGeaendert = true;
    Antwort = mrCancel;
    EXPECT_FALSE(Form->CheckSave());
    ASSERT_EQ(Anzahl(QStringLiteral("Änderungen speichern?")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen,
              QStringList{QStringLiteral("Möchten Sie die Änderungen in \"<ohne Namen>\" speichern?")});
    EXPECT_TRUE(LayoutGeaendert);

    // Yes, but the layout cannot be written.
    AktLayoutName = QStringLiteral("Jahr");
    AktLayoutFile = QStringLiteral("/gibt/es/nicht/Jahr");
    LayoutDateiVersion = NewestDateiVersion;
    Antwort = mrYes;
    // AnswerMessage(1) takes the error message of the failed save so its title can be checked.
    const auto fehler = dialog_test::AnswerMessage(1);
    EXPECT_FALSE(Form->CheckSave());
    EXPECT_EQ(fehler->Title, QStringLiteral("Fehler beim Speichern der Layout-Datei"));
    EXPECT_TRUE(LayoutGeaendert);
    // The path cannot exist, so no .zkl file appears there.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/gibt/es/nicht/Jahr.zkl")));

    Dialoge.clear();
    Antwort = mrNo;
    EXPECT_TRUE(Form->CheckSave());
    EXPECT_EQ(Dialoge.front().Zeilen.value(0), QStringLiteral("Möchten Sie die Änderungen in \"Jahr\" speichern?"));
    EXPECT_FALSE(LayoutGeaendert);
    EXPECT_TRUE(MainHooks().CheckSave);
}

TEST_F(FrmMainDateiTest, AHistoryEntryWithoutANameOnlyRebuildsTheMenu)
{
    LayoutGeaendert = true;
    // History entry 5 has no name here. The click asks nothing and leaves the changed flag as it
    // was.
    Form->HistoryItemClick(5);
    EXPECT_TRUE(Dialoge.empty());
    EXPECT_TRUE(LayoutGeaendert);
    ASSERT_TRUE(MainHooks().HistoryItemClick);
}

TEST_F(FrmMainDateiTest, UndoBringsADeletedObjectBackOnItsPageAndRedoDeletesItAgain)
{
    const int32_t andere = AndereSeite();
    if (andere == -100)
        GTEST_SKIP() << "the calendar shows one page only";
    auto* seite = dynamic_cast<TKalenderSeite*>(Form->LayoutKalender()->GetSeiteVonIndex(andere));
    ASSERT_TRUE(seite && seite->Layers() && seite->Layers()->AktLayer());
    TLayoutSeite* erste = AktSeite;
    TLayer* layer = seite->Layers()->AktLayer();
    TFeldBasis* feld = Lege(400, 300, seite->Bereich1(), layer);
    const int32_t id = feld->ID();
    // Making the object current also shows its page, which the next assertion relies on.
    Form->ChangeFeld(feld, true, false, false);
    ASSERT_EQ(AktSeite, seite);
    Form->AcEditDelete->trigger();
    EXPECT_EQ(layer->Count(), 0);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaFieldDeleted);

    // Back on the first page, undo shows the other one with the object.
    Form->ShowSeite(Form->TCPreview->tabData(0).toInt());
    ASSERT_EQ(AktSeite, erste);
    // Undo restores the object with its old ID on its own page, selects it alone and shows that
    // page's layers.
    Form->AcEditUndo->trigger();
    EXPECT_EQ(AktSeite, seite);
    ASSERT_EQ(layer->Count(), 1);
    ASSERT_TRUE(AktFeld);
    EXPECT_EQ(AktFeld->ID(), id);
    EXPECT_EQ(AktLayers, seite->Layers());
    EXPECT_EQ(EditHelper->SelCount(), 1);

    // Redo deletes it again and leaves nothing current or selected.
    Form->AcEditRedo->trigger();
    EXPECT_EQ(layer->Count(), 0);
    EXPECT_EQ(AktFeld, nullptr);
    EXPECT_EQ(EditHelper->SelCount(), 0);
}

TEST_F(FrmMainDateiTest, UndoOfALayerStepShowsTheLayersOfItsPage)
{
    const int32_t andere = AndereSeite();
    if (andere == -100)
        GTEST_SKIP() << "the calendar shows one page only";
    auto* seite = dynamic_cast<TKalenderSeite*>(Form->LayoutKalender()->GetSeiteVonIndex(andere));
    ASSERT_TRUE(seite && seite->Layers() && seite->Layers()->AktLayer());
    TLayer* layer = seite->Layers()->AktLayer();
    // The layer step is recorded before the rename, so undo brings back the old name and shows the
    // layers of that page.
    UndoRedo->AddUndoLayerChanged(QStringLiteral("umbenannt"), seite->SeitenID(), *layer, true);
    layer->SetName(QStringLiteral("Neu"));
    ASSERT_NE(AktLayers, seite->Layers());
    Form->AcEditUndo->trigger();
    EXPECT_EQ(AktLayers, seite->Layers());
    EXPECT_NE(layer->Name(), QStringLiteral("Neu"));
}

TEST_F(FrmMainDateiTest, UndoOfAStepWithoutDispatchOnlyEmptiesTheSelection)
{
    TFeldBasis* feld = Lege(400, 300, Form->AktBereich1(), GetAktLayer());
    // A multi-object change step is recorded. Its undo keeps the object but empties the selection
    // and clears the current object.
    UndoRedo->AddUndoFields(QStringLiteral("mehrere"), {feld}, true);
    Form->ChangeFeld(feld, true, false, false);
    ASSERT_EQ(UndoRedo->GetUndoAction(), uaFieldsChanged);
    Form->AcEditUndo->trigger();
    EXPECT_EQ(AktFeld, nullptr);
    EXPECT_EQ(EditHelper->SelCount(), 0);
    EXPECT_EQ(GetAktLayer()->Count(), 1);
}

TEST_F(FrmMainDateiTest, ThePrinterDropDownKeepsItsLineAndSetUpEntry)
{
    ASSERT_TRUE(Form->PMDrucken);
    // An extra entry with data 3 is put before the separator to see how FillDruckerMenu rebuilds
    // the menu around it.
    auto* fremd = new QAction(QStringLiteral("Drucken auf Alt"), Form->PMDrucken);
    fremd->setData(3);
    Form->PMDrucken->insertAction(Form->MIDruLine, fremd);
    Form->FillDruckerMenu();
    const QList<QAction*> eintraege = Form->PMDrucken->actions();
    int andere = 0;
    for (QAction* eintrag : eintraege)
        andere += eintrag->text().startsWith(QStringLiteral("Drucken auf "));
    // Only printers other than the current one are offered.
    EXPECT_EQ(andere, std::max(0, int(Printer().Printers().Count()) - 1));
    EXPECT_TRUE(eintraege.contains(Form->MIDruLine));
    EXPECT_TRUE(eintraege.contains(Form->MIDruEinrichten));
    EXPECT_EQ(Form->MIDruEinrichten->text(), QStringLiteral("Drucker &auswählen/einrichten..."));
    EXPECT_EQ(Form->TBDateiDrucken->menu(), Form->PMDrucken);
}

TEST_F(FrmMainDateiTest, BackSidesArePrintedOnlyOnYes)
{
    Antwort = mrYes;
    ASSERT_TRUE(OnDruckeRueckseiten);
    EXPECT_FALSE(OnDruckeRueckseiten(true));
    ASSERT_EQ(Anzahl(QStringLiteral("Bestätigung!")), 1);
    EXPECT_TRUE(
        Dialoge.back().Zeilen.value(7).startsWith(QStringLiteral("Die Blätter müssen um 180° gedreht werden,")));
    Antwort = mrCancel;
    EXPECT_TRUE(Form->DruckeRueckseiten(false));
    EXPECT_TRUE(Dialoge.back().Zeilen.value(7).startsWith(QStringLiteral("Die Blätter müssen so eingelegt werden,")));
    EXPECT_EQ(Dialoge.back().Zeilen.value(9), QStringLiteral("Soll der Druck nun fortgesetzt werden?"));
}

TEST_F(FrmMainDateiTest, CloningBeyondTheAreaReportsTheCopiesMade)
{
    TLayoutBereich* bereich = Form->AktBereich1();
    TFeldBasis* feld = Lege(100, 100, bereich, GetAktLayer(), 500, 200);
    Form->ChangeFeld(feld, true, false, false);
    const int vorher = GetAktLayer()->Count();
    // Twenty horizontal copies 1 apart from x 100, each 500 wide, are set up to run past the area.
    // Fewer are made and the notice reports that count.
    dialog_test::WhenModal<TDlgKlonen>([](TDlgKlonen& Dialog) {
        Dialog.IIKopien->SetValue(20);
        Dialog.RBHorizontal->setChecked(true);
        Dialog.FIAbstand->SetValue(1);
        Dialog.BtnOK->click();
    });
    Form->AcEditClone->trigger();
    const int gemacht = GetAktLayer()->Count() - vorher;
    ASSERT_GT(gemacht, 0);
    ASSERT_LT(gemacht, 20);
    ASSERT_EQ(Anzahl(QStringLiteral("Hinweis zum Klonen:")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen.value(0), QStringLiteral("Es wurden nur %1 Kopien erstellt,").arg(gemacht));
    // The dialog instance is freed so later tests get a new one.
    TDlgKlonen::FreeInstance();
}

// Moving the standard folder onto itself or into its own Layouts folder is refused and moves
// nothing. A new folder receives the layouts and pictures and gets Daten and Grafik folders.
// Layout, data and current file paths follow, and ExportPath stays.
TEST_F(FrmMainDateiTest, TheStandardFolderMovesWithItsFilesButNeverIntoItself)
{
    QTemporaryDir ziel;
    const QString alt = RootPath;
    ASSERT_TRUE(QDir(alt + QStringLiteral("Layouts")).exists());
    QFile layout(LayoutPath + QStringLiteral("Jahr.zkl"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.close();
    QFile bild(PicturePath + QStringLiteral("Foto.png"));
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.close();
    AktLayoutName = QStringLiteral("Jahr");
    AktLayoutFile = LayoutPath + QStringLiteral("Jahr");
    // ExportPath is kept to show that the move does not change it.
    const QString export_ = ExportPath;

    // Onto itself, and into its own layouts folder: refused.
    for (const QString& wohin : {alt, alt + QStringLiteral("Layouts/")}) {
        SCOPED_TRACE(wohin.toStdString());
        Dialoge.clear();
        dialog_test::WhenModal<TDlgSelectDirectory>([wohin](TDlgSelectDirectory& Dialog) {
            Dialog.EdtVerzeichnis->setText(wohin);
            Dialog.BtnOK->click();
        });
        Form->MIStdVerzVerschiebenClick();
        ASSERT_EQ(Anzahl(QStringLiteral("Hinweis!")), 1);
        EXPECT_EQ(Dialoge.back().Zeilen.value(3), QStringLiteral("Es werden keine Dateien verschoben!"));
        EXPECT_EQ(RootPath, alt);
        EXPECT_TRUE(QFile::exists(layout.fileName()));
    }

    const QString neu = ziel.path() + QStringLiteral("/Zeitkorb/");
    QDir().mkpath(neu);
    Dialoge.clear();
    dialog_test::WhenModal<TDlgSelectDirectory>([neu](TDlgSelectDirectory& Dialog) {
        Dialog.EdtVerzeichnis->setText(neu);
        Dialog.BtnOK->click();
    });
    Form->MIStdVerzVerschiebenClick();
    EXPECT_EQ(RootPath, neu);
    EXPECT_TRUE(QFile::exists(neu + QStringLiteral("Layouts/Jahr.zkl")));
    EXPECT_TRUE(QFile::exists(neu + QStringLiteral("Bilder/Foto.png")));
    EXPECT_TRUE(QDir(neu + QStringLiteral("Daten")).exists());
    EXPECT_TRUE(QDir(neu + QStringLiteral("Grafik")).exists());
    EXPECT_FALSE(QFile::exists(alt + QStringLiteral("Layouts/Jahr.zkl")));
    EXPECT_EQ(LayoutPath, neu + QStringLiteral("Layouts/"));
    EXPECT_EQ(DatenVerzeichnis, neu + QStringLiteral("Daten/"));
    EXPECT_EQ(AktLayoutFile, neu + QStringLiteral("Layouts/Jahr"));
    EXPECT_EQ(ExportPath, export_);
    ASSERT_EQ(Anzahl(QStringLiteral("Standard-Verzeichnis verschieben ...")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen.value(1),
              QStringLiteral("Standard-Verzeichnis \"%1\" ist beendet.").arg(neu));
    // Put back for the next test.
    RootPath = alt;
}

// New asks about changes first: cancel stops before the whole-calendar dialog. No opens it, and a
// confirmed dialog leaves an empty, unnamed layout with no undo steps.
TEST_F(FrmMainDateiTest, NewAsksAboutChangesAndStartsTheWholeCalendarDialog)
{
    // Without the whole-calendar dialog the command is off.
    Form->AcDateiNeuExecute();
    EXPECT_TRUE(Dialoge.empty());

    int geoeffnet = 0;
    bool bestaetigen = true;
    // The hook counts calls, clears Zeitraum and sets A4 portrait only when bestaetigen is true.
    MainHooks().LayoutKalenderDialog = [&](TLayoutKalender& Kalender, bool, bool& Zeitraum) {
        ++geoeffnet;
        Zeitraum = false;
        if (bestaetigen)
            Kalender.SetFormat(kfDIN_A4_Hochformat, -1);
        return bestaetigen;
    };
    TFeldBasis* feld = Lege(400, 300, Form->AktBereich1(), GetAktLayer());
    Form->ChangeFeld(feld, true, false, false);
    LayoutGeaendert = true;
    Antwort = mrCancel;
    Form->AcDateiNeuExecute();
    EXPECT_EQ(geoeffnet, 0);
    EXPECT_EQ(GetAktLayer()->Count(), 1);
    EXPECT_TRUE(LayoutGeaendert);

    Antwort = mrNo;
    AktLayoutName = QStringLiteral("Alt");
    Form->AcDateiNeuExecute();
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(Form->LayoutKalender()->KalenderFormat(), kfDIN_A4_Hochformat);
    EXPECT_TRUE(AktLayoutName.isEmpty());
    EXPECT_EQ(AktFeld, nullptr);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
    EXPECT_FALSE(LayoutGeaendert);
    ASSERT_TRUE(GetAktLayer());
    EXPECT_EQ(GetAktLayer()->Count(), 0);

    // Cancelled without the start's fallback: nothing changes.
    bestaetigen = false;
    // A3 is set beforehand so a cancelled dialog can be seen to leave the format untouched.
    Form->LayoutKalender()->SetFormat(kfDIN_A3_Hochformat, -1);
    Form->AcDateiNeuExecute();
    EXPECT_EQ(geoeffnet, 2);
    EXPECT_EQ(Form->LayoutKalender()->KalenderFormat(), kfDIN_A3_Hochformat);
}

TEST_F(FrmMainDateiTest, ClosingIsRefusedWhenTheChangesAreKeptOrATextPathIsEdited)
{
    // A cancelled save question keeps the window open.
    LayoutGeaendert = true;
    Antwort = mrCancel;
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());

    // A text path being edited locks the window until its editor hides.
    LayoutGeaendert = false;
    // SperreBedienung(true) refuses closing and disables the toolbar and properties panel until it
    // is called with false.
    Form->SperreBedienung(true);
    EXPECT_FALSE(Form->close());
    EXPECT_FALSE(Form->TBLayout->isEnabled());
    EXPECT_FALSE(Form->PnEigenschaften->isEnabled());
    Form->SperreBedienung(false);
    EXPECT_TRUE(Form->TBLayout->isEnabled());
    EXPECT_TRUE(Form->close());
}

TEST_F(FrmMainDateiTest, UpdateLayoutShowsTheViewEntriesOfTheCalendarKind)
{
    struct TFall {
        TKalenderArt Art;
        bool Anschnitte;
        bool MarkT;
        bool Heftung;
        bool KomplSeite;
    };
    // For each calendar kind and trim setting, UpdateLayout decides which view entries are visible
    // and whether the full-page menu entry is enabled.
    for (const TFall& fall : {TFall{kaKlappKalender, false, false, true, false},
                              TFall{kaHeftKalender, true, true, false, true},
                              TFall{kaBuchKalender, false, true, false, false}}) {
        SCOPED_TRACE(int(fall.Art));
        Form->LayoutKalender()->SetKalenderArt(fall.Art);
        Form->LayoutKalender()->SetAnschnitte(fall.Anschnitte);
        Form->UpdateLayout();
        EXPECT_EQ(Form->AcAnzeigeMarkT->isVisible(), fall.MarkT);
        EXPECT_EQ(Form->AcAnzeigeHeftung->isVisible(), fall.Heftung);
        EXPECT_EQ(Form->AcAnzeigeAnschnitte->isVisible(), fall.Anschnitte);
        EXPECT_EQ(Form->MIDateiKomplSeite->isEnabled(), fall.KomplSeite);
        EXPECT_EQ(Form->AcPosBereich1->property("ImageIndex").toInt(), fall.Art == kaBuchKalender ? 340 : 329);
        EXPECT_EQ(AktTerminGruppe, Form->LayoutKalender()->TerminGruppe());
    }
    // The kind is set back to kaKlappKalender for the tests that follow.
    Form->LayoutKalender()->SetKalenderArt(kaKlappKalender);
}

TEST_F(FrmMainDateiTest, TheTextPathModeLocksTheWindowUntilItsEditorHides)
{
    TFeldBasis* feld = Lege(400, 300, Form->AktBereich1(), GetAktLayer());
    Form->ChangeFeld(feld, true, false, false);
    int gezeigt = 0;
    MainHooks().TextPfadBearbeiten = [&](TFrmMain&) { ++gezeigt; };
    int knoepfe = 0;
    // The hook is called on the mouse press in text path mode and offers neither an add nor a
    // remove button.
    MainHooks().TextPfadKnoepfe = [&](bool& Hinzu, bool& Weg) {
        ++knoepfe;
        Hinzu = Weg = false;
    };
    // The object is taken as one whose path can be edited.
    Form->AcEditTextPath->setEnabled(true);
    Form->AcEditTextPath->trigger();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(TextPathEditing);
    EXPECT_TRUE(Form->AcEditTextPath->isChecked());
    EXPECT_TRUE(Form->BedienungGesperrt());
    EXPECT_FALSE(Form->PnEigenschaften->isEnabled());
    // Presses go to the object's path editing: no rubber band, no selection change.
    Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 100, 100);
    Form->LWPreviewLayoutMouseUp(mbLeft, 0, 100, 100);
    EXPECT_EQ(knoepfe, 1);
    EXPECT_EQ(AktFeld, feld);
    // The page tabs stay where they are meanwhile.
    EXPECT_TRUE(Form->TCPreviewChanging());

    // EndEditTextPath unchecks the command and unlocks the window.
    Form->EndEditTextPath();
    EXPECT_FALSE(TextPathEditing);
    EXPECT_FALSE(Form->AcEditTextPath->isChecked());
    EXPECT_FALSE(Form->BedienungGesperrt());
    EXPECT_TRUE(Form->PnEigenschaften->isEnabled());
}

TEST_F(FrmMainDateiTest, HelpWithoutItsViewerNamesWhereItWasLookedFor)
{
    ASSERT_TRUE(QDV_Viewer);
    if (!QDV_Viewer->NoViewer())
        GTEST_SKIP() << "the help document is installed";
    Form->MIHilfeInhalt->trigger();
    ASSERT_EQ(Anzahl(QStringLiteral("Hilfe anzeigen ...")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen.value(2), QStringLiteral("\"%1\"").arg(QDV_Viewer->ViewerPath()));
}

TEST_F(FrmMainDateiTest, TheUpdateSearchSaysWhenThereIsNoNewVersion)
{
    // The update search is off after start and is enabled by hand.
    EXPECT_FALSE(Form->MIUpdSearch->isEnabled());
    int gestartet = 0;
    // With no new version found, a notice says so and UpdateStarten is never called.
    MainHooks().NeueVersionSuchen = [](int32_t, int32_t) { return false; };
    MainHooks().UpdateStarten = [&] { return ++gestartet > 0; };
    Form->MIUpdSearch->setEnabled(true);
    Form->MIUpdSearch->trigger();
    ASSERT_EQ(Anzahl(QStringLiteral("Nach Update suchen ...")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen.value(0), QStringLiteral("Es wurde kein neues Update gefunden."));
    EXPECT_EQ(gestartet, 0);
}
