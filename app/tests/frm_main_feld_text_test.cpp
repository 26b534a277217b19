/*
 * Drives the main window through four text object kinds (barcode, notes, rich text and graphic
 * text), each described as data in a table of cases built once. Each case supplies a factory for
 * the object, a handler queued through WhenModal that changes one setting in the kind's modal
 * dialog and presses a button, and a predicate that recognises the changed value. The first test
 * opens an existing object by a synthetic double click, discards and then accepts the change, and
 * checks the undo list and a save-and-reopen round trip. The second test draws a new object with
 * the kind's menu command and expects one "neu" step. Handlers are queued before the mouse events
 * that open the dialog, because the dialog runs modally inside those events.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/text/fra_obj_grafik_text.h"
#include "dialogs/objects/dlg_feld_grafik_text.h"
#include "dialogs/objects/dlg_feld_mengen_text.h"
#include "dialogs/objects/dlg_feld_notizen.h"
#include "dialogs/objects/dlg_feld_strichcode.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_notiz.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_notizen.h"
#include "objects/feld_strichcode.h"
#include "text/text_info.h"

#include <QAction>
#include <QFile>

#include <cmath>
#include <functional>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// The main window with the dialogs of the text kinds; the whole A4
// landscape sheet in view.
struct FrmMainFeldTextTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        // When the base setup fails fatally, the window may not exist, so the preview is not
        // touched.
        if (HasFatalFailure())
            return;
        // Sizes the preview's page and zooms out so that the drag points used in Zeichne fall on
        // the sheet.
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
    }
    void TearDown() override
    {
        // Restores the default screen cursor so that whatever cursor a test's commands left does
        // not carry into the next test.
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }
    // An object drawn from (300, 300) to (900, 700) after the command.
    void Zeichne(QAction* Befehl)
    {
        // The command arms the drawing tool, and the press, move and release in window coordinates
        // then drag out the new object's outline.
        Befehl->trigger();
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 300, 300);
        Form->LWPreviewLayoutMouseMove(ssLeft, 900, 700);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, 900, 700);
    }
    // The object laid settled on the current layer.
    TFeldBasis* LegeFeld(std::unique_ptr<TFeldBasis> Feld)
    {
        Feld->SetWidth(1200);
        Feld->SetHeight(400);
        // Marking the object as not new and ending its change makes it count as an existing
        // object, so its dialog edits it instead of placing it.
        Feld->SetIstNeu(false);
        Feld->EndChanging();
        // The layer takes ownership, and the returned raw pointer stays valid while the object is
        // on the layer.
        return GetAktLayer()->AddFeld(std::move(Feld), nullptr);
    }
    // A double click on the object: the first click chooses, the second opens.
    void Doppelklick(const TFeldBasis& Feld)
    {
        const TGPRectF& r = Feld.WinRect();
        // The centre is truncated to whole pixels; for example, X 100 and Width 50 give x = 125.
        const int x = int(r.X + r.Width / 2);
        const int y = int(r.Y + r.Height / 2);
        Form->LWPreviewLayoutMouseMove(0, x, y);
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, x, y);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, x, y);
        // The double-click event alone does not open the dialog; the press and release flagged
        // ssDouble that follow it carry the second click.
        Form->LWPreviewLayoutDblClick();
        Form->LWPreviewLayoutMouseDown(mbLeft, TShiftState(ssLeft | ssDouble), x, y);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, x, y);
    }
    // Saved as Name and opened again (the file then removed): the object
    // of the ID read.
    const TFeldBasis* GespeichertUndGelesen(const QString& Name, uint32_t ID)
    {
        // Points the current layout at a file under the root folder's Layouts directory and writes
        // it in the newest file version.
        AktLayoutName = Name;
        AktLayoutFile = Wurzel() + QStringLiteral("Layouts/") + Name;
        LayoutDateiVersion = NewestDateiVersion;
        EXPECT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
        const QString datei = AktLayoutFile + QStringLiteral(".zkl");
        // Opening the saved file rebuilds the object list, so the returned object is a freshly
        // read one found by its preserved ID; it is null when no object of that ID was read.
        EXPECT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
        QFile::remove(datei);
        return GetFelder()->Find(ID);
    }
    QString LetzterSchritt() const
    {
        // Returns the label of the newest undo step, or an empty string when the undo list is
        // empty.
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
};

// One kind: its new object, the dialog it opens, the change made on a
// page and how the stored value reads.
struct TArtFall {
    const char* Name;
    TFeldType Art;
    // A pointer to the TFrmMain member that holds the kind's menu command; it is applied to the
    // live window with ->*.
    QAction* TFrmMain::*Befehl;
    std::function<std::unique_ptr<TFeldBasis>(TLayoutBereich*)> Neu;
    // Queues the dialog's change; Button 0 accepts, 1 discards, 2 tries
    // the close box first and answers "Nein".
    std::function<void(int Knopf)> Aendere;
    // True once the object holds the value that Aendere enters; it must be false on a fresh object
    // for the discard check to mean anything.
    std::function<bool(const TFeldBasis&)> Gespeichert;
};

void Druecke(TDlgFeldBasis& Dialog, int Knopf, bool& OffenNachFrage)
{
    // Close box path: the queued answer 2 goes to the question that close() raises, the dialog
    // should still be open afterwards, and the Verwerfen button below then closes it. Buttons 1
    // and 2 therefore both end with Verwerfen.
    if (Knopf == 2) {
        const auto frage = AnswerMessage(2);
        Dialog.close();
        // Records whether the question that kept the dialog open was the discard question, judged
        // by its title.
        OffenNachFrage = Dialog.isVisible() && frage->Title == QStringLiteral("Verwerfen?");
    }
    (Knopf == 0 ? Dialog.FraDlgButtons->BtnUebernehmen : Dialog.FraDlgButtons->BtnVerwerfen)->Click();
}

// A namespace global, because the case lambdas are built once and capture nothing from the
// fixture; each use resets it first.
bool OffenNachFrage = false;

const std::vector<TArtFall>& Faelle()
{
    static const std::vector<TArtFall> faelle = {
        {"barcode", ftStrichCode, &TFrmMain::AcFelderStrichcode,
         [](TLayoutBereich* B) { return std::make_unique<TFeldStrichcode>(B, nullptr, 1000, 500); },
         [](int Knopf) {
             WhenModal<TDlgFeldStrichcode>([Knopf](TDlgFeldStrichcode& Dialog) {
                 Dialog.CBBarcodeType->SetItemIndex(6);
                 Dialog.CBBarcodeType->OnChange(Dialog.CBBarcodeType);
                 Druecke(Dialog, Knopf, OffenNachFrage);
             });
         },
         [](const TFeldBasis& F) { return static_cast<const TFeldStrichcode&>(F).BarcodeType() == bt128B; }},
        {"notes", ftNotizen, &TFrmMain::AcFelderNotizen,
         [](TLayoutBereich* B) { return std::make_unique<TFeldNotizen>(B, nullptr, 1000, 500); },
         [](int Knopf) {
             WhenModal<TDlgFeldNotizen>([Knopf](TDlgFeldNotizen& Dialog) {
                 TFraObjNotiz* notiz = Dialog.FraObjNotiz;
                 notiz->RBLageLinks->click();
                 notiz->RBUebRelativ->click();
                 // The test expects 15 to be stored as a relative value of 0.15, one hundredth of
                 // the entry.
                 notiz->IIUebRelativ->SetValue(15);
                 notiz->IIUebRelativ->OnChangeValue(notiz->IIUebRelativ);
                 Druecke(Dialog, Knopf, OffenNachFrage);
             });
         },
         [](const TFeldBasis& F) {
             const auto& notizen = static_cast<const TFeldNotizen&>(F);
             return notizen.UeberSchriftLage() == ulLinks && !notizen.FesteGroesse() &&
                    std::abs(notizen.Relativ() - 0.15f) < 1e-6f;
         }},
        {"rich text", ftMengenText, &TFrmMain::AcFelderMengentext,
         [](TLayoutBereich* B) { return std::make_unique<TFeldMengenText>(B, nullptr, 1000, 500); },
         [](int Knopf) {
             WhenModal<TDlgFeldMengenText>([Knopf](TDlgFeldMengenText& Dialog) {
                 // The test expects an entry of 5 to be stored as Abstand 50, ten times the value
                 // entered.
                 Change(Dialog.FraLageGroesse->FIAbstand, 5);
                 Druecke(Dialog, Knopf, OffenNachFrage);
             });
         },
         [](const TFeldBasis& F) { return std::abs(F.Abstand() - 50) < 1e-3f; }},
        {"graphic text", ftGrafikText, &TFrmMain::AcFelderGrafikText,
         [](TLayoutBereich* B) { return std::make_unique<TFeldGrafikText>(B, nullptr, 1000, 500); },
         [](int Knopf) {
             WhenModal<TDlgFeldGrafikText>([Knopf](TDlgFeldGrafikText& Dialog) {
                 TDataComboBox* horz = Dialog.FraTextFormatierung->CBHorzAusrichtung;
                 // Setting the value does not run the dialog's handler on its own here, so
                 // OnChange is called by hand, as the other cases do.
                 horz->SetValue(StringAlignmentFar);
                 horz->OnChange(horz);
                 Druecke(Dialog, Knopf, OffenNachFrage);
             });
         },
         [](const TFeldBasis& F) {
             return static_cast<const TFeldGrafikText&>(F).TextInfo().AlignmentH() == StringAlignmentFar;
         }},
    };
    return faelle;
}

TEST_F(FrmMainFeldTextTest, EachTextKindOpensByDoubleClickAndKeepsAnAcceptedChangeInUndoAndFile)
{
    for (const TArtFall& fall : Faelle()) {
        SCOPED_TRACE(fall.Name);
        // Both the dialog opener and its pages must be registered for the kind, or the double
        // click would open nothing.
        EXPECT_TRUE(MainHooks().FeldDialoge[fall.Art].Oeffnen);
        EXPECT_TRUE(MainHooks().FeldDialoge[fall.Art].Seiten);
        TFeldBasis* feld = LegeFeld(fall.Neu(Form->AktBereich1()));
        const uint32_t id = feld->ID();

        // The close box asks after the change; discarding leaves object
        // and undo list as they were.
        int undo = UndoRedo->UndoCount();
        OffenNachFrage = false;
        // The handler is queued before the double click, because the dialog opens modally inside
        // the mouse events.
        fall.Aendere(2);
        Doppelklick(*feld);
        EXPECT_TRUE(OffenNachFrage);
        // Discarding after the question must leave the stored value and the undo count untouched.
        EXPECT_FALSE(fall.Gespeichert(*feld));
        EXPECT_EQ(UndoRedo->UndoCount(), undo);

        // Accepting the same change on the same object adds exactly one step, labelled "geändert".
        fall.Aendere(0);
        Doppelklick(*feld);
        EXPECT_TRUE(fall.Gespeichert(*feld));
        EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
        EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));

        // The case name doubles as the file name, so each kind writes and removes its own file.
        const TFeldBasis* gelesen = GespeichertUndGelesen(QString::fromLatin1(fall.Name), id);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->FeldType(), fall.Art);
        EXPECT_TRUE(fall.Gespeichert(*gelesen));
    }
}

TEST_F(FrmMainFeldTextTest, ANewlyPlacedObjectOfEachTextKindIsAcceptedAsOneNewStep)
{
    for (const TArtFall& fall : Faelle()) {
        SCOPED_TRACE(fall.Name);
        const int undo = UndoRedo->UndoCount();
        // Queued before drawing, since releasing the mouse opens the new object's dialog modally.
        fall.Aendere(0);
        // Selects the kind's command on the live window through the member pointer.
        Zeichne(Form.get()->*fall.Befehl);
        ASSERT_TRUE(AktFeld && AktFeld->FeldType() == fall.Art);
        EXPECT_TRUE(fall.Gespeichert(*AktFeld));
        EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
        // A newly placed object counts as a single "neu" step that includes the dialog's change,
        // not as "neu" followed by "geändert".
        EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));
    }
}

}  // namespace
