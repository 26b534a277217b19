/*
 * Tests the rich-text page and the gradient colour dialog against objects drawn with the mouse in
 * the main window fixture. Each test draws its object by a simulated drag, and the fixture swaps
 * the property-dialog hooks of the drawn kinds so that no dialog opens. Text notices from the page
 * reach Melde, which records one undo step from the held copy and then brings the copy up to date.
 * The first test types, bolds a word, and checks undo, redo and a save-and-reopen round trip; the
 * second runs the dialog once rejected and once accepted, and counts painted pixels.
 */
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "controls/tests/mouse_util.h"
#include "decoration/tests/render_probe.h"
#include "dialogs/editors/fill/dlg_farben_muster.h"
#include "dialogs/editors/text/fra_obj_mengentext.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_rahmen.h"
#include "objects/rahmen_muster.h"
#include "text/my_rich_edit.h"

#include <QAction>
#include <QFile>
#include <QTextCursor>

#include <functional>
#include <map>

namespace {

// The rich-text page bound to a rich-text object drawn in the main window,
// hosted as the properties panel hosts it: each notice is one undo step
// against the panel's copy of the object. And the gradient colour dialog
// on the strip of a frame object drawn there.
struct MengentextHostTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        // A fixed page size and zoom keep the drag coordinates in Zeichne landing on the page the
        // same way in every run.
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        for (const TFeldType typ : Typen) {
            // The hooks in place are saved in Vorige so that TearDown can put them back, since
            // MainHooks outlives this fixture.
            Vorige[typ] = MainHooks().FeldDialoge[typ].Oeffnen;
            MainHooks().FeldDialoge[typ].Oeffnen = [](TFrmMain&, int32_t) { return true; };
        }
        // Every text change the page reports becomes one undo step through Melde.
        Page.OnTextChanged = [this](TObject*) { Melde(QStringLiteral("(Text geändert)")); };
    }
    void TearDown() override
    {
        for (const TFeldType typ : Typen)
            MainHooks().FeldDialoge[typ].Oeffnen = Vorige[typ];
        Kopie.reset();
        SetScreenCursorNumber(crDefault);
        // The drawn objects are not kept: the next start asks nothing.
        LayoutGeaendert = false;
        FrmMainFormTest::TearDown();
    }
    void Melde(const QString& Text)
    {
        // The order matters: the undo step is recorded from Kopie while it still holds the state
        // before the change, and only then is Kopie updated. Swapping the two lines would record
        // the new state, so undo would change nothing.
        UndoRedo->AddUndoChanged(Text, *Kopie, true);
        Kopie->CopyValues(*Feld);
        Feld->Invalidate();
        LayoutGeaendert = true;
    }
    TFeldBasis* Zeichne(TFeldType Typ, int32_t Cursor, int X, int Y)
    {
        // SetNeuesFeld must come first, so that the mouse-down starts drawing a new object of Typ
        // instead of selecting one.
        Form->SetNeuesFeld(Typ, Cursor);
        // A drag from (X, Y) to (X+600, Y+400); after the mouse-up, the new object is the current
        // one, and AktFeld returns it.
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, X, Y);
        Form->LWPreviewLayoutMouseMove(ssLeft, X + 600, Y + 400);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, X + 600, Y + 400);
        return AktFeld;
    }
    void Binde(TFeldMengenText* Mengentext)
    {
        Feld = Mengentext;
        // The clone is the page's reference state that Melde records undo steps against; it starts
        // equal to the object.
        Kopie = GetFelder()->CloneFeld(Mengentext);
        Page.SetInfos(*Mengentext);
    }
    void Select(int From, int To)
    {
        QTextCursor cursor = Page.REText->textCursor();
        // setPosition sets the anchor, and KeepAnchor then extends the selection to To; in "Hallo
        // Welt", (6, 10) selects "Welt".
        cursor.setPosition(From);
        cursor.setPosition(To, QTextCursor::KeepAnchor);
        Page.REText->setTextCursor(cursor);
    }
    static QString Schritt(int Index) { return UndoRedo->UndoItem(Index)->Text(); }
    // Reddish pixels of the frame painted into a bitmap.
    static int RotePixel(TFeldRahmen& Rahmen)
    {
        const auto bitmap =
            Render(400, 300, [&](TMyGraphics& g) { Rahmen.PaintRahmen(g, TGPRectF(0, 0, 400, 300)); });
        int rot = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const ARGB c = PixelAt(*bitmap, x, y);
                // Counts a pixel when its top byte (alpha) and next byte (red) are above 200 and
                // its two low bytes (green, blue) are below 80.
                rot += (c >> 24) > 200 && ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80;
            }
        return rot;
    }

    // The kinds drawn here open no property dialog.
    static constexpr TFeldType Typen[] = {ftMengenText, ftDynRahmen};
    std::map<TFeldType, std::function<bool(TFrmMain&, int32_t)>> Vorige;
    TFraObjMengentext Page;
    TFeldMengenText* Feld = nullptr;
    std::unique_ptr<TFeldBasis> Kopie;
};

TEST_F(MengentextHostTest, AWordMadeBoldIsOneStepThatSurvivesSavingAndIsUndoneByteForByte)
{
    auto* mengentext = dynamic_cast<TFeldMengenText*>(Zeichne(ftMengenText, crObjMengentext, 300, 300));
    ASSERT_TRUE(mengentext);
    const int32_t id = mengentext->ID();
    Binde(mengentext);
    Page.show();
    Page.REText->setFocus();
    zk::testing::TypeText(Page.REText, QStringLiteral("Hallo Welt"));
    // Calling the timer handler directly makes the page report the typed text now, so the test can
    // expect its notice as the latest undo step.
    Page.Timer1Timer();
    const int undo = UndoRedo->UndoCount();
    ASSERT_GE(undo, 1);
    EXPECT_EQ(Schritt(undo - 1), QStringLiteral("(Text geändert)"));
    const QByteArray vorher = mengentext->MengenText();
    EXPECT_FALSE(vorher.contains("\\b"));
    // Cleared so that the check after the bold click proves the click itself marked the layout as
    // changed.
    LayoutGeaendert = false;

    Select(6, 10);
    zk::testing::Press(Page.TBFett, Page.TBFett->rect().center());
    zk::testing::Release(Page.TBFett, Page.TBFett->rect().center());
    Page.Timer1Timer();
    // Bolding must add exactly one undo step, no more.
    ASSERT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(Schritt(undo), QStringLiteral("(Text geändert)"));
    EXPECT_TRUE(LayoutGeaendert);
    const QByteArray fett = mengentext->MengenText();
    EXPECT_TRUE(fett.contains("\\b")) << fett.constData();

    // Undo brings back the text as it was, byte for byte; redo the bold.
    Form->AcEditUndo->trigger();
    // The object is found again by its ID instead of through mengentext, so the check does not
    // rely on the old pointer after undo.
    auto* zurueck = dynamic_cast<TFeldMengenText*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->MengenText(), vorher);
    Form->AcEditRedo->trigger();
    auto* wieder = dynamic_cast<TFeldMengenText*>(GetFelder()->Find(id));
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->MengenText(), fett);

    AktLayoutName = QStringLiteral("Mengentext");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Mengentext");
    // Saving with the newest file version writes the current format, which LayoutOeffnen then
    // reads back.
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    // LayoutSpeichern adds the extension to AktLayoutFile, so the reopened file name is built the
    // same way here.
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    auto* gelesen = dynamic_cast<TFeldMengenText*>(GetFelder()->Find(id));
    ASSERT_TRUE(gelesen);
    TMyRichEdit edit;
    edit.SetFormatedText(gelesen->MengenText());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Hallo Welt"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // After the round trip, only "Welt" (positions 6 to 10) is bold, and "Hallo" (0 to 5) has no
    // style bits.
    EXPECT_EQ(edit.SelAttributes().Style(), REStyle(rfsBold));
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    EXPECT_EQ(edit.SelAttributes().Style(), 0);
    QFile::remove(datei);
}

TEST_F(MengentextHostTest, TheGradientDialogColoursTheStripOfAFrameOnlyWhenAccepted)
{
    auto* rahmen = dynamic_cast<TFeldRahmen*>(Zeichne(ftDynRahmen, crObjRahmen, 300, 300));
    ASSERT_TRUE(rahmen);
    // The strip settings read below exist only for the pattern frame type, so it is set before
    // GetInfo(0) is used.
    rahmen->SetRahmenType(rtMuster);
    TRMusterInfo& streifen = *rahmen->MusterInfos().GetInfo(0);
    const TGPColors farben{0xFFFF0000, 0xFF0000FF, 0xFFFFFF00};
    streifen.SetColors(farben);
    ASSERT_FALSE(streifen.Colored());
    // Colours are set but Colored is off, so the frame paints nothing that RotePixel counts.
    EXPECT_EQ(RotePixel(*rahmen), 0);

    // The same settings are made in both runs, so the only difference is which button closes the
    // dialog.
    const auto setze = [](TDlgFarbenMuster& Dialog, bool Ja) {
        EXPECT_EQ(Dialog.Colors().size(), 3u);
        Dialog.CBOszilierend->SetChecked(true);
        dialog_test::Change(Dialog.FIAbstand, 5);
        (Ja ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->Click();
    };
    // WhenModal answers the dialog once Execute shows it modally; the answer must be set up before
    // Execute blocks.
    dialog_test::WhenModal<TDlgFarbenMuster>([&](TDlgFarbenMuster& Dialog) { setze(Dialog, false); });
    EXPECT_FALSE(TDlgFarbenMuster::Execute(streifen));
    EXPECT_FALSE(streifen.Colored());
    // Rejecting leaves every value as it was, including the oscillation and spacing changed inside
    // the dialog.
    EXPECT_FLOAT_EQ(streifen.ColorWidth(), 100);
    EXPECT_EQ(RotePixel(*rahmen), 0);

    dialog_test::WhenModal<TDlgFarbenMuster>([&](TDlgFarbenMuster& Dialog) { setze(Dialog, true); });
    EXPECT_TRUE(TDlgFarbenMuster::Execute(streifen));
    EXPECT_TRUE(streifen.Colored());
    EXPECT_TRUE(streifen.Oszilated());
    // Accepting takes the spacing and the oscillation but keeps the three colours unchanged.
    EXPECT_FLOAT_EQ(streifen.ColorWidth(), 50);
    EXPECT_EQ(streifen.Colors(), farben);
    // The strip now runs through its colours.
    EXPECT_GT(RotePixel(*rahmen), 0);
}

}  // namespace
