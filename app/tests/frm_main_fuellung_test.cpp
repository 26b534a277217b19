/*
 * Edits area fills through the fill editor that opens from an object's or area's dialog, and
 * checks undo, the changed-layout flag and a save-and-reopen round trip. Bearbeite queues two
 * nested modal handlers: the object dialog's handler queues the editor's handler, then presses the
 * fill button that opens the editor, and finally presses a dialog button. The first test covers a
 * flower pattern, the second deleting a tartan band behind a yes or no question, and the third the
 * fill of area 1, which opens from the window's area command instead of an object dialog. A change
 * should count only when both the editor and the dialog are confirmed.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "app/tests/frm_main_form_fixture.h"

#include "controls/gp_controls.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_stripes.h"
#include "decoration/tests/stream_fixture.h"
#include "decoration/pattern_flower.h"
#include "decoration/pattern_tartan.h"
#include "dialogs/common/dlg_bereich_layout.h"
#include "dialogs/editors/fill/bereich_fill_frame.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_fuellung.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/editors/fill/fra_fuellung_tartan.h"
#include "dialogs/editors/fill/motif_pages.h"
#include "dialogs/objects/dlg_feld_flaeche.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/undo_redo.h"

#include <QCoreApplication>
#include <QFile>

#include <functional>

using dialog_test::WhenModal;

namespace {

// The main window with an area whose pattern fill is edited in the fill
// editor that its dialog's "Rahmen + Füllung" page opens.
struct FrmMainFuellungTest : FrmMainFormTest {
    void TearDown() override
    {
        // The fill editor is kept as one instance between openings, so it is freed before the
        // window is torn down.
        TDlgFuellung::FreeInstance();
        FrmMainFormTest::TearDown();
    }

    // The area's dialog on "Rahmen + Füllung", the fill editor opened from
    // the fill panel, Edit run in it, then the editor's and the dialog's
    // buttons.
    void Bearbeite(TFeldBasis* Feld, std::function<void(TDlgFuellung&)> Edit, bool EditorOK, bool DialogOK)
    {
        // The object must be chosen first, because DoEigenschaften opens the dialog of the current
        // choice.
        Waehle(Feld);
        WhenModal<TDlgFeldFlaeche>([Edit, EditorOK, DialogOK](TDlgFeldFlaeche& Dialog) {
            // The dialog is expected to open on its first page, the one holding the fill panel.
            EXPECT_EQ(Dialog.PageControl1->currentIndex(), 0);
            // Queued before the fill button is pressed, because the editor opens modally inside
            // that click.
            WhenModal<TDlgFuellung>([Edit, EditorOK](TDlgFuellung& Editor) {
                Edit(Editor);
                (EditorOK ? Editor.BtnOK : Editor.BtnCancel)->Click();
            });
            Dialog.FraRahmenFuellung->FraFuellung->BtnFuellungClick();
            (DialogOK ? Dialog.FraDlgButtons->BtnUebernehmen : Dialog.FraDlgButtons->BtnVerwerfen)->Click();
        });
        // Opening the properties here runs the whole queued chain before the call returns.
        Form->DoEigenschaften(0);
    }
    QString LetzterSchritt() const
    {
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
    // Saves the layout and opens it again.
    void SpeichereUndOeffne(const QString& Name)
    {
        AktLayoutName = Name;
        AktLayoutFile = Wurzel() + QStringLiteral("Layouts/") + Name;
        LayoutDateiVersion = NewestDateiVersion;
        EXPECT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
        const QString datei = AktLayoutFile + QStringLiteral(".zkl");
        EXPECT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
        QFile::remove(datei);
    }
    // The area object read last.
    const TFeldFlaeche& Gelesen() const
    {
        // Reads the object list's last entry, which only works while the edited area is the last
        // object after reopening; dynamic_cast on a reference throws when it is not an area.
        return dynamic_cast<const TFeldFlaeche&>(*GetFelder()->Items(GetFelder()->Count() - 1));
    }
    static TFeldFlaeche& Flaeche(TFeldBasis* Feld) { return dynamic_cast<TFeldFlaeche&>(*Feld); }
};

void Eingabe(TFloatInput* Input, double Value)
{
    // The change handler is called after setting the value, as a user's entry would trigger it.
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

TEST_F(FrmMainFuellungTest, AFlowerChosenInTheEditorIsOneUndoStepAndSurvivesSavingAndOpening)
{
    TFeldBasis* feld = Lege(1000, 500);
    const auto setzeBlumen = [](TDlgFuellung& Editor) {
        Editor.PCFuellung->SetActivePage(Editor.TSMusterFuellung);
        Editor.PCMuster->SetActivePage(Editor.PatternPage(ptFlower));
        // The test expects an entry of 20 to be stored as radius 100, five times the value
        // entered.
        Eingabe(Editor.findChild<TPageBlumen*>()->FIFlowerRadius, 20);
    };

    // Discarding in the editor leaves the fill untouched.
    const int undo = UndoRedo->UndoCount();
    // Both the editor and the dialog discard, so the area keeps a pattern that is not a flower and
    // no step is added.
    Bearbeite(feld, setzeBlumen, false, false);
    EXPECT_EQ(dynamic_cast<TPatternFlower*>(Flaeche(feld).InnerFill().Pattern()), nullptr);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);

    Bearbeite(feld, setzeBlumen, true, true);
    auto* blume = dynamic_cast<TPatternFlower*>(Flaeche(feld).InnerFill().Pattern());
    ASSERT_NE(blume, nullptr);
    EXPECT_FLOAT_EQ(blume->Radius(), 100);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    // Acceptance must also set the changed-layout flag.
    EXPECT_TRUE(LayoutGeaendert);

    SpeichereUndOeffne(QStringLiteral("Blumen"));
    const TFeldFlaeche& gelesen = Gelesen();
    const auto* gelesenBlume = dynamic_cast<const TPatternFlower*>(gelesen.InnerFill().Pattern());
    ASSERT_NE(gelesenBlume, nullptr);
    // The radius must survive writing and reading the layout file.
    EXPECT_FLOAT_EQ(gelesenBlume->Radius(), 100);
}

TEST_F(FrmMainFuellungTest, DeletingATartanBandIsKeptByTheAreaOnlyAfterYes)
{
    TFeldBasis* feld = Lege(1000, 500);
    {
        TPatternTartan tartan;
        // Removes whatever bands a new tartan starts with, so the area gets exactly three bands in
        // a known order.
        while (tartan.Count() > 0)
            tartan.DeleteBand(0);
        for (ARGB farbe : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu})
            tartan.AddBand(std::make_unique<TPatternTartanBand>(farbe));
        Flaeche(feld).InnerFill().SetPattern(&tartan);
    }
    const auto loescheMitte = [](int Antwort) {
        return [Antwort](TDlgFuellung& Editor) {
            // The editor must open directly on the tartan page, since the area already holds a
            // tartan.
            ASSERT_EQ(Editor.PCMuster->ActivePage(), Editor.PatternPage(ptTartan));
            // Queues the answer to the confirmation that the delete button asks for: 1 deletes, 2
            // keeps.
            dialog_test::AnswerMessage(Antwort);
            Editor.FTartanFrames[1]->BtnDelete->Click();
            // Posted events and deferred deletes are flushed, so that a removed band's tab is gone
            // before the tabs are counted.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QStringList reiter;
            for (const TMyTabSheet* sheet : Editor.FTartanSheets)
                reiter << sheet->Caption();
            // After a yes two tabs remain, after a no three; either way the first tab keeps its
            // label.
            EXPECT_EQ(reiter.size(), Antwort == 1 ? 2 : 3);
            EXPECT_EQ(reiter.front(), QStringLiteral("Band 1"));
        };
    };
    const auto baender = [&] { return dynamic_cast<TPatternTartan*>(Flaeche(feld).InnerFill().Pattern()); };

    // "Nein" changes nothing.
    Bearbeite(feld, loescheMitte(2), true, true);
    ASSERT_NE(baender(), nullptr);
    EXPECT_EQ(baender()->Count(), 3);

    const int undo = UndoRedo->UndoCount();
    Bearbeite(feld, loescheMitte(1), true, true);
    ASSERT_EQ(baender()->Count(), 2);
    // With the middle band deleted, the former third band now sits at index 1.
    EXPECT_EQ(baender()->GetBand(1)->Color(), 0xFF0000FFu);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));

    SpeichereUndOeffne(QStringLiteral("Tartan"));
    const TFeldFlaeche& gelesen = Gelesen();
    const auto* gelesenTartan = dynamic_cast<const TPatternTartan*>(gelesen.InnerFill().Pattern());
    ASSERT_NE(gelesenTartan, nullptr);
    ASSERT_EQ(gelesenTartan->Count(), 2);
    EXPECT_EQ(gelesenTartan->GetBand(0)->Color(), 0xFFFF0000u);
    // Reopening keeps the two remaining bands in their order.
    EXPECT_EQ(gelesenTartan->GetBand(1)->Color(), 0xFF0000FFu);
}

// The area command of area 1: the fill panel's editor, "Streifen" over a
// hatched background.
TEST_F(FrmMainFuellungTest, AreaOneTakesStripesOverAHatchOnlyWhenBothDialogsAreConfirmed)
{
    TLayoutBereich* bereich = Form->AktBereich1();
    ASSERT_NE(bereich, nullptr);
    ASSERT_TRUE(Form->AcLayoutBereich1->isEnabled());
    // Serialises area 1's fill to bytes, so two states can be compared whole.
    const auto flaeche = [bereich] { return Written([&](TWriter& W) { bereich->Fuellung().Write(W); }); };
    const auto streifen = [](TDlgFuellung& Editor) {
        Editor.PCMuster->SetActivePage(Editor.PatternPage(ptStripes));
        TFraFuellung* hintergrund = Editor.FraBGFuellung;
        hintergrund->RBSchraffur->click();
        hintergrund->CBSchraffur->SetValue(HatchStyle(5));
        // The activated signal is emitted by hand so that the hatch combo box's handler takes the
        // new style.
        emit hintergrund->CBSchraffur->activated(hintergrund->CBSchraffur->currentIndex());
    };
    // Bearbeite with the area dialog of area 1 instead of an object's.
    const auto bearbeite = [&](bool EditorOK, bool DialogOK, int& Aenderungen) {
        WhenModal<TDlgBereichLayout>([=, &Aenderungen](TDlgBereichLayout& Dialog) {
            auto* panel = dynamic_cast<TFraBereichFuellung*>(Dialog.FraFuellung());
            ASSERT_NE(panel, nullptr);
            TFraFuellung3* frame = panel->Frame();
            // The frame's own change handler is kept and called after counting, so the dialog
            // still reacts to changes.
            const TNotifyEvent weiter = frame->OnChange;
            frame->OnChange = [&Aenderungen, weiter](TObject* Sender) {
                ++Aenderungen;
                if (weiter)
                    weiter(Sender);
            };
            // The fill check box is switched on first, and the count is reset after it, so only
            // the editor's change is counted.
            if (!frame->CPFuellung->Checked())
                frame->CPFuellung->CheckBox()->click();
            Aenderungen = 0;
            WhenModal<TDlgFuellung>([=](TDlgFuellung& Editor) {
                streifen(Editor);
                (EditorOK ? Editor.BtnOK : Editor.BtnCancel)->Click();
            });
            // Opens the queued editor; its result reaches the frame's change handler only on OK.
            frame->BtnFuellungClick();
            (DialogOK ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->click();
        });
        Form->AcLayoutBereich1->trigger();
        // The dialog is kept for the run; the next call counts afresh.
        TDlgBereichLayout::FreeInstance();
    };

    int aenderungen = -1;
    // Editor cancelled, dialog accepted: no change reaches the frame and the fill does not become
    // stripes.
    bearbeite(false, true, aenderungen);
    EXPECT_EQ(aenderungen, 0);
    EXPECT_NE(bereich->Fuellung().Pattern()->PatternType(), ptStripes);
    // Snapshot of the fill, used to prove that a discarded dialog leaves it byte for byte
    // unchanged.
    const QByteArray vorher = flaeche();

    bearbeite(true, false, aenderungen);
    // Editor OK but dialog discarded: the frame sees one change, yet the area's fill stays as in
    // the snapshot.
    EXPECT_EQ(aenderungen, 1);
    EXPECT_EQ(flaeche(), vorher);

    const int undo = UndoRedo->UndoCount();
    // Cleared so that the flag checked below can only have been set by this confirmed edit.
    LayoutGeaendert = false;
    bearbeite(true, true, aenderungen);
    const auto pruefe = [](const TFillInfo& Fill) {
        EXPECT_EQ(Fill.Pattern()->PatternType(), ptStripes);
        EXPECT_EQ(Fill.FillBG()->FillType(), ftHatched);
        EXPECT_EQ(static_cast<const TFillHatch*>(Fill.FillBG())->HatchInfo().GetHatchStyle(), HatchStyle(5));
    };
    pruefe(bereich->Fuellung());
    // Only the run in which both dialogs were confirmed adds one undo step.
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_TRUE(LayoutGeaendert);

    SpeichereUndOeffne(QStringLiteral("Bereich"));
    // Area 1 is fetched again from the window after reopening instead of through the pointer held
    // from before.
    pruefe(Form->AktBereich1()->Fuellung());
}

}  // namespace
