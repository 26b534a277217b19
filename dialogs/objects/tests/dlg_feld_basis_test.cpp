/*
 * Drives the area-object dialog through its modal run. WhenModal registers an action for the next
 * time the dialog shows, and Execute opens the dialog on the fixture's object and blocks until it
 * closes. Afterwards the tests check the object, LayoutGeaendert and the undo steps. The cases
 * cover assign, accept and discard, the close box's question, a range error, reopening on the last
 * page and position, the corner buttons, and repainting without automatic update.
 */
#include "dialogs/objects/dlg_feld_flaeche.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/environment.h"
#include "controls/image_buttons.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "document/layout_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>

#include <cstring>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// Several rounds let events posted while handling other events, such as focus changes and
// repaints, run too.
void ProcessEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct DlgFeldBasisTest : FlaecheFixture {
    // FreeInstance drops the dialog instance so the next test starts fresh. DlgAutoUpdate is
    // restored because one test turns it off.
    void TearDown() override
    {
        TDlgFeldFlaeche::FreeInstance();
        DlgAutoUpdate = true;
        FlaecheFixture::TearDown();
    }
    // Runs the dialog on the object; Act runs while it shows.
    bool Oeffne(std::function<void(TDlgFeldFlaeche&)> Act, int32_t PageIndex = 0, TLayoutWindow* Preview = nullptr)
    {
        // The action has to be registered before Execute, because Execute does not return until
        // the dialog closes.
        WhenModal<TDlgFeldFlaeche>(std::move(Act));
        return TDlgFeldFlaeche::Execute(*Feld, Preview, PageIndex);
    }
    // The object of the newest undo step.
    const TFeldBasis* SchrittFeld() const
    {
        // Assumes at least one undo step exists and that the newest one is a TUndoField.
        return static_cast<const TUndoField*>(UndoRedo->UndoItem(UndoRedo->UndoCount() - 1))->Feld();
    }
};

// x: the horizontal position in mm is entered; z, u, v: "Zuweisen",
// "Übernehmen", "Verwerfen".
struct TFall {
    // Schritte is read letter by letter. Ergebnis is Execute's return value, PosX is the object's
    // position afterwards, and Undo lists the texts of the undo steps in order.
    const char* Name;
    bool Neu;
    const char* Schritte;
    bool Ergebnis;
    float PosX;
    QStringList Undo;
    float SchrittPosX;  // the position the newest step holds
};

TEST_F(DlgFeldBasisTest, AssignAcceptAndDiscardLeaveTheObjectAndTheUndoStepsAsTheUserChose)
{
    // Each case starts from position 200, shown as 20 mm. In "new, assign, change, accept", the
    // assign keeps 200 and records "neu", and the change to 30 mm is stored as 300. Accepting then
    // records "geändert", whose step holds the assigned 200.
    const std::vector<TFall> faelle = {
        {"change, assign, change, discard", false, "xzxv", false, 300, {}, 0},
        {"new, assign, discard", true, "zv", false, 200, {"neu"}, 200},
        {"change, accept", false, "xu", true, 300, {"geändert"}, 200},
        {"new, accept unchanged", true, "u", true, 200, {"neu"}, 200},
        {"new, assign, change, accept", true, "zxu", true, 300, {"neu", "geändert"}, 200},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        UndoRedo->Clear();
        Feld->SetPosX(200);
        Feld->SetIstNeu(fall.Neu);
        LayoutGeaendert = false;
        const bool ergebnis = Oeffne([&](TDlgFeldFlaeche& Dialog) {
            TFraDlgButtons* knoepfe = Dialog.FraDlgButtons;
            // Accept is enabled from the start only for a new object.
            EXPECT_EQ(knoepfe->BtnUebernehmen->isEnabled(), fall.Neu);
            // The input starts at 20, the position 200 shown in mm. Each 'x' adds 10 mm, so one
            // step ends at 300.
            double x = 20;
            for (const char* s = fall.Schritte; *s; ++s) {
                switch (*s) {
                case 'x':
                    x += 10;
                    Change(Dialog.FraLageGroesse->FIPosX, x);
                    EXPECT_TRUE(knoepfe->BtnUebernehmen->isEnabled());
                    break;
                case 'z':
                    knoepfe->BtnZuweisen->Click();
                    // After an assign there is nothing left to accept, and the object is no longer
                    // new.
                    EXPECT_FALSE(knoepfe->BtnUebernehmen->isEnabled());
                    EXPECT_FALSE(Feld->IstNeu());
                    break;
                case 'u':
                    knoepfe->BtnUebernehmen->Click();
                    break;
                case 'v':
                    knoepfe->BtnVerwerfen->Click();
                    break;
                }
            }
        });
        EXPECT_EQ(ergebnis, fall.Ergebnis);
        EXPECT_FLOAT_EQ(Feld->PosX(), fall.PosX);
        EXPECT_FALSE(Feld->IstNeu());
        // The layout counts as changed after an accept, and also after an assign that was later
        // discarded.
        EXPECT_EQ(LayoutGeaendert, fall.Ergebnis || std::strchr(fall.Schritte, 'z'));
        QStringList schritte;
        for (int i = 0; i < UndoRedo->UndoCount(); ++i)
            schritte << UndoRedo->UndoItem(i)->Text();
        EXPECT_EQ(schritte, fall.Undo);
        if (!fall.Undo.isEmpty()) {
            EXPECT_FLOAT_EQ(SchrittFeld()->PosX(), fall.SchrittPosX);
        }
    }
}

TEST_F(DlgFeldBasisTest, TheCloseBoxAsksBeforeChangesAreLostAndNoKeepsTheDialogOpen)
{
    std::shared_ptr<dialog_test::TShownMessage> frage;
    bool offen = false;
    const bool ergebnis = Oeffne([&](TDlgFeldFlaeche& Dialog) {
        Change(Dialog.FraLageGroesse->FIPosX, 35);
        // Arranges the answer to the question that close() raises. The dialog must still be
        // visible afterwards, and the discard then closes it with the object unchanged.
        frage = AnswerMessage(2);
        Dialog.close();
        offen = Dialog.isVisible();
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_FALSE(ergebnis);
    EXPECT_TRUE(offen);
    EXPECT_EQ(frage->Title, QStringLiteral("Verwerfen?"));
    EXPECT_EQ(frage->Text.trimmed(), QStringLiteral("Möchten Sie die Änderungen wirklich verwerfen?"));
    EXPECT_FLOAT_EQ(Feld->PosX(), 200);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

TEST_F(DlgFeldBasisTest, AnInvalidValueInTheFocusedInputKeepsTheDialogOpenWithTheRangeMessage)
{
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    bool offen = false;
    // Page 2 is the position-and-size page. The value 999 lies outside the input's range of -210
    // to 210.
    const bool ergebnis = Oeffne(
        [&](TDlgFeldFlaeche& Dialog) {
            TFloatInput* x = Dialog.FraLageGroesse->FIPosX;
            x->Edit()->setFocus();
            ProcessEvents();
            x->Edit()->selectAll();
            zk::testing::TypeText(x->Edit(), QStringLiteral("999"));
            Dialog.FraDlgButtons->BtnUebernehmen->Click();
            offen = Dialog.isVisible();
            meldung = AnswerMessage(1);
            // After the message: the user goes back to the old value and
            // discards.
            QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.FraDlgButtons->BtnVerwerfen->Click(); });
        },
        2);
    EXPECT_FALSE(ergebnis);
    EXPECT_TRUE(offen);
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_EQ(meldung->Text.trimmed(), QStringLiteral("Der eingegebene Wert muss\nzwischen -210,00 und 210,00 liegen!"));
    EXPECT_FLOAT_EQ(Feld->PosX(), 200);
}

TEST_F(DlgFeldBasisTest, TheDialogReopensOnItsLastPageWhereItWasClosed)
{
    // The first run switches to page 3 through the tab popup, moves the dialog and closes it. The
    // second run uses PageIndex -1 and expects that page and position back.
    Oeffne([](TDlgFeldFlaeche& Dialog) {
        // The tab popup lists the pages.
        const QList<QAction*> seiten = Dialog.PMTabSheets->actions();
        ASSERT_EQ(seiten.size(), 4);
        EXPECT_EQ(seiten[3]->text(), QStringLiteral("Einrastpunkt"));
        seiten[3]->trigger();
        Dialog.move(150, 120);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    int seite = -1;
    QPoint ort;
    Oeffne(
        [&](TDlgFeldFlaeche& Dialog) {
            seite = Dialog.PageControl1->currentIndex();
            ort = Dialog.pos();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        -1);
    EXPECT_EQ(seite, 3);
    EXPECT_EQ(ort, QPoint(150, 120));
    // The captions and image indexes of the page list, in page order.
    const std::vector<TDlgSeite> erwartet = {{QStringLiteral("Rahmen + Füllung"), 269},
                                             {QStringLiteral("Objektschatten"), 274},
                                             {QStringLiteral("Lage + Größe der Fläche"), 267},
                                             {QStringLiteral("Einrastpunkt"), 266}};
    const std::vector<TDlgSeite>& seitenListe = TDlgFeldFlaeche::PageList();
    ASSERT_EQ(seitenListe.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(seitenListe[i].Caption, erwartet[i].Caption);
        EXPECT_EQ(seitenListe[i].ImageIndex, erwartet[i].ImageIndex);
    }
}

TEST_F(DlgFeldBasisTest, TheCornerButtonsPutTheDialogIntoTheCornersOfItsScreensWorkArea)
{
    QRect bereich;
    QRect oben;
    QRect unten;
    Oeffne([&](TDlgFeldFlaeche& Dialog) {
        bereich = Dialog.screen()->availableGeometry();
        Dialog.FraDlgButtons->BtnTopLeft->Click();
        oben = Dialog.frameGeometry();
        // The bottom-right button must line the frame's bottom-right corner up with the work
        // area's, just as the top-left button does for the top-left corner.
        Dialog.FraDlgButtons->BtnButtonRight->Click();
        unten = Dialog.frameGeometry();
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_EQ(oben.topLeft(), bereich.topLeft());
    EXPECT_EQ(unten.bottomRight(), bereich.bottomRight());
}

TEST_F(DlgFeldBasisTest, WithoutAutomaticUpdateOnlyPreviewAndResetRepaintThePageView)
{
    // With automatic update off, only the preview window's paint counter shows when the page view
    // is redrawn.
    DlgAutoUpdate = false;
    TLayoutWindow fenster;
    fenster.SetShowRuler(false);
    fenster.SetShowScrollBars(false);
    fenster.resize(300, 200);
    fenster.ArrangeControls();
    fenster.show();
    ProcessEvents();
    int paints = 0;
    fenster.OnPaint = [&](TObject*) { ++paints; };
    struct {
        bool VorschauAnfangs, VorschauGeaendert, VorschauNachReset;
        int NachAenderung, NachVorschau, NachReset;
        double XNachReset;
    } gesehen{};
    Oeffne(
        [&](TDlgFeldFlaeche& Dialog) {
            TFraDlgButtons* knoepfe = Dialog.FraDlgButtons;
            ProcessEvents();
            // The counter is reset once the opening paints have settled.
            paints = 0;
            gesehen.VorschauAnfangs = knoepfe->BtnVorschau->isEnabled();
            Change(Dialog.FraLageGroesse->FIPosX, 30);
            ProcessEvents();
            gesehen.NachAenderung = paints;
            gesehen.VorschauGeaendert = knoepfe->BtnVorschau->isEnabled();
            knoepfe->BtnVorschau->Click();
            ProcessEvents();
            gesehen.NachVorschau = paints;
            knoepfe->BtnReset->Click();
            ProcessEvents();
            gesehen.NachReset = paints;
            gesehen.VorschauNachReset = knoepfe->BtnVorschau->isEnabled();
            gesehen.XNachReset = Dialog.FraLageGroesse->FIPosX->Value();
            knoepfe->BtnVerwerfen->Click();
        },
        0, &fenster);
    // A change alone paints nothing but enables Preview. Preview paints once. Reset paints again,
    // disables Preview and puts the input back to 20. The object keeps 200 after the discard.
    EXPECT_FALSE(gesehen.VorschauAnfangs);
    EXPECT_EQ(gesehen.NachAenderung, 0);
    EXPECT_TRUE(gesehen.VorschauGeaendert);
    EXPECT_EQ(gesehen.NachVorschau, 1);
    EXPECT_EQ(gesehen.NachReset, 2);
    EXPECT_FALSE(gesehen.VorschauNachReset);
    EXPECT_DOUBLE_EQ(gesehen.XNachReset, 20);
    EXPECT_FLOAT_EQ(Feld->PosX(), 200);
}

}  // namespace
