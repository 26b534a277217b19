#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_flaeche.h"
#include "document/feld_gruppe.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "pictures/ext_clipboard.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/messages.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QToolBar>
#include <QUrl>

namespace {

// The main window after its start-up, with objects on the page shown.
struct FrmMainCheckTest : FrmMainFormTest {
    bool An(const char* Name) const
    {
        auto* action = Form->findChild<QAction*>(QString::fromLatin1(Name));
        EXPECT_NE(action, nullptr) << Name;
        return action && action->isEnabled();
    }
    // The index of a tab whose page is not the one shown (the calendar
    // pages of a flip calendar share one page: the title page); 0 when
    // there is none.
    int32_t AndereSeite() const
    {
        for (int tab = 0; tab < Form->TCPreview->count(); ++tab) {
            const int32_t index = Form->TCPreview->tabData(tab).toInt();
            if (Form->LayoutKalender()->GetSeiteVonIndex(index) != GetAktSeite())
                return index;
        }
        return 0;
    }
};

const std::vector<const char*> AuswahlAktionen = {
    "AcEditCut",        "AcEditCopy",        "AcEditDelete",       "AcEditDuplicate",   "AcEditClone",
    "AcEditClipCopy",   "AcPosBereichLeft",  "AcPosBlattHoehe",    "AcAnzeigeFeld",     "AcAnordnenVorne",
    "AcAnordnen1Hinten"};
const std::vector<const char*> AusrichtAktionen = {"AcGruppeHLeft", "AcGruppeVCentered", "AcGruppeHSame",
                                                   "ACGruppeBreite", "AcGruppeHoehe"};

}  // namespace

// The selection-bound commands are off with nothing selected, on for one object, and the alignment
// commands need two or more selected.
TEST_F(FrmMainCheckTest, TheCommandsFollowTheSelection)
{
    // These hooks give the area kind a property dialog and stub text editors, so the commands that
    // depend on them have a target without opening anything.
    MainHooks().FeldDialoge[ftFlaeche].Oeffnen = [](TFrmMain&, int32_t) { return true; };
    MainHooks().TextPfadBearbeiten = [](TFrmMain&) {};
    MainHooks().TextRechteckBearbeiten = [](TFrmMain&) {};
    TFeldBasis* a = Lege(100, 100);
    TFeldBasis* b = Lege(700, 100);
    TFeldBasis* c = Lege(100, 500);

    // No selection: the selection commands are off, pasting follows the
    // copy buffer.
    Form->CheckItems();
    for (const char* name : AuswahlAktionen)
        EXPECT_FALSE(An(name)) << name;
    EXPECT_FALSE(An("AcEditPaste"));
    EXPECT_FALSE(An("AcFelderEigenschaft"));
    EXPECT_FALSE(An("AcGruppeGruppiert"));
    Waehle(a);
    // Copying and then clearing the selection leaves a filled copy buffer with nothing selected.
    // Paste turns on, cut stays off.
    EditHelper->EditCopy();
    EditHelper->ClearSelBuffer();
    Form->CheckItems();
    EXPECT_TRUE(An("AcEditPaste"));
    EXPECT_FALSE(An("AcEditCut"));

    // One object with a property dialog.
    Waehle(a);
    EXPECT_TRUE(An("AcFelderEigenschaft"));
    for (const char* name : AuswahlAktionen)
        EXPECT_TRUE(An(name)) << name;
    for (const char* name : AusrichtAktionen)
        EXPECT_FALSE(An(name)) << name;

    // One selected group.
    EditHelper->ClearSelBuffer();
    // The group is made from a and b; c stays outside it for the two-object case below.
    TFeldGruppe* gruppe = TFeldGruppe::Create({a, b});
    ASSERT_NE(gruppe, nullptr);
    Waehle(gruppe);
    EXPECT_EQ(AktFeld, gruppe);
    EXPECT_FALSE(An("AcFelderEigenschaft"));
    EXPECT_FALSE(An("AcEditTextPath"));
    EXPECT_FALSE(An("AcEditTextRect"));
    EXPECT_TRUE(An("AcGruppeGruppiert"));
    // AcGruppeGruppiert is enabled and checked while a single group is selected.
    EXPECT_TRUE(Form->AcGruppeGruppiert->isChecked());

    // Two objects, the group current.
    Waehle(c);
    // Passing false adds the group to the selection containing c instead of replacing it, and the
    // group becomes current.
    Waehle(gruppe, false);
    EXPECT_EQ(EditHelper->SelCount(), 2);
    EXPECT_EQ(AktFeld, gruppe);
    EXPECT_TRUE(An("AcGruppeGruppiert"));
    // With more than the group selected the command stays enabled but unchecked.
    EXPECT_FALSE(Form->AcGruppeGruppiert->isChecked());
    for (const char* name : AusrichtAktionen)
        EXPECT_TRUE(An(name)) << name;
}

TEST_F(FrmMainCheckTest, ACalendarWithoutFormatHidesThePageAndItsCommands)
{
    Form->CheckFormatItems();
    EXPECT_FALSE(Form->LWPreview->isHidden());
    EXPECT_TRUE(An("AcFelderText"));
    EXPECT_TRUE(An("AcDateiSpeichern"));
    EXPECT_TRUE(An("AcLayoutBereich1"));
    // Format kfUnbekannt with -1 leaves the calendar without a page format. CheckFormatItems then
    // hides the preview and disables every listed command.
    Form->LayoutKalender()->SetFormat(kfUnbekannt, -1);
    Form->CheckFormatItems();
    EXPECT_TRUE(Form->LWPreview->isHidden());
    for (const char* name : {"AcFelderText", "AcFelderKalender", "AcFelderWochenKal", "AcFelderEigenschaft",
                             "AcDateiSpeichern", "AcDateiSpeichernUnter", "AcDateiDrucken", "AcDateiMengenDruck",
                             "AcLayoutBereich1", "AcLayoutBereich2"})
        EXPECT_FALSE(An(name)) << name;
}

TEST_F(FrmMainCheckTest, ChangeFeldTogglesMakesCurrentAndSwitchesPages)
{
    int dialoge = 0;
    int eingeklappt = 0;
    // The hook checks that the properties panel was collapsed before each dialog opens, and that
    // the dialog is asked for page -1.
    MainHooks().FeldDialoge[ftFlaeche].Oeffnen = [&](TFrmMain&, int32_t Seite) {
        EXPECT_EQ(eingeklappt, dialoge + 1);
        EXPECT_EQ(Seite, -1);
        ++dialoge;
        return true;
    };
    MainHooks().EigenschaftenEinklappen = [&] { ++eingeklappt; };
    TFeldBasis* a = Lege(100, 100);
    TFeldBasis* b = Lege(700, 100);
    Waehle(a);
    Waehle(b, false);
    ASSERT_EQ(AktFeld, b);

    // The current object again with a cleared selection: nothing changes
    // unless it is to be edited.
    Form->ChangeFeld(b, true, true, false);
    EXPECT_EQ(EditHelper->SelCount(), 2);
    EXPECT_EQ(AktFeld, b);
    EXPECT_EQ(dialoge, 0);
    // The same call with editing requested opens the property dialog once and still keeps both
    // objects selected.
    Form->ChangeFeld(b, true, true, true);
    EXPECT_EQ(EditHelper->SelCount(), 2);
    EXPECT_EQ(dialoge, 1);

    // A selected object without clearing leaves the selection; the first
    // remaining one becomes current.
    Form->ChangeFeld(b, false, true, false);
    EXPECT_EQ(EditHelper->SelCount(), 1);
    EXPECT_FALSE(b->Selected());
    EXPECT_EQ(AktFeld, a);
    // A null object leaves the current one unchanged.
    Form->ChangeFeld(nullptr, true, true, true);
    EXPECT_EQ(AktFeld, a);

    // An object on another page: its tab is selected and its page shown.
    const int32_t andere = AndereSeite();
    ASSERT_NE(andere, 0);
    TKalenderSeite* seite = Form->LayoutKalender()->GetSeiteVonIndex(andere);
    // The object is placed in the area and current layer of the other page, not of the page on
    // show.
    TFeldBasis* fern = Lege(100, 100, 500, 200, seite->Bereich1(), seite->Layers()->AktLayer());
    Form->ChangeFeld(fern, true, true, false);
    EXPECT_EQ(AktFeld, fern);
    EXPECT_EQ(GetAktSeite(), seite);
    // Each tab's data holds a page index, so this confirms the tab of the object's page was
    // selected.
    EXPECT_EQ(Form->TCPreview->tabData(Form->TCPreview->currentIndex()).toInt(), andere);
    EXPECT_EQ(Form->AktBereich1(), seite->Bereich1());
    EXPECT_TRUE(fern->Selected());
}

// NextFeld and PrevFeld step through the current layer in order and wrap from the last object to
// the first and back.
TEST_F(FrmMainCheckTest, NextAndPrevFeldWrapInTheCurrentLayer)
{
    Lege(100, 100);
    Lege(700, 100);
    TLayer* layer = GetAktLayer();
    ASSERT_EQ(layer->Count(), 2);
    TFeldBasis* erstes = layer->GetFeld(0);
    TFeldBasis* letztes = layer->GetFeld(1);
    // With no current object, the first NextFeld starts at index 0.
    AktFeld = nullptr;
    Form->NextFeld();
    EXPECT_EQ(AktFeld, erstes);
    Form->NextFeld();
    EXPECT_EQ(AktFeld, letztes);
    Form->NextFeld();
    EXPECT_EQ(AktFeld, erstes);
    Form->PrevFeld();
    EXPECT_EQ(AktFeld, letztes);
    // Stepping keeps exactly one object selected, the one made current.
    EXPECT_EQ(EditHelper->SelCount(), 1);
}

// The status line shows position and size in tenths with a decimal comma. Position 125/300 reads
// "12,5 / 30,0" and size 500×200 reads "50,0 × 20,0".
TEST_F(FrmMainCheckTest, TheStatusAreaDescribesTheSelection)
{
    TFeldBasis* a = Lege(0, 0, 500, 200);
    a->SetAbsPosX(125);
    a->SetAbsPosY(300);
    Form->ShowFeldInfos();
    // Without a selection, page 0 of NBAuswahl is shown, the position text is empty and its label
    // disabled.
    EXPECT_EQ(Form->NBAuswahl->currentIndex(), 0);
    EXPECT_TRUE(Form->TxtFeldPosition->text().isEmpty());
    EXPECT_FALSE(Form->LbFeldPosition->isEnabled());

    Waehle(a);
    EXPECT_EQ(Form->TxtFeldPosition->text(), QStringLiteral("12,5 / 30,0"));
    EXPECT_EQ(Form->TxtFeldGroesse->text(), QStringLiteral("50,0 × 20,0"));
    EXPECT_EQ(Form->TxtFeldArt->text(), a->FeldName());
    EXPECT_EQ(Form->TxtFeldBereich->text(), a->Bereich()->Name());
    EXPECT_TRUE(Form->LbFeldGroesse->isEnabled());

    Waehle(Lege(700, 100), false);
    // With two objects, page 1 shows a list, and the group title carries the count.
    EXPECT_EQ(Form->NBAuswahl->currentIndex(), 1);
    EXPECT_EQ(Form->GBAktAuswahl->title(), QStringLiteral("2 Felder ausgewählt:"));
    EXPECT_GT(Form->LBAktAuswahl->count(), 0);

    // The selection page does not make the status area take the page's room.
    const auto* leiste = Form->findChild<QToolBar*>(QStringLiteral("TBStatus"));
    ASSERT_NE(leiste, nullptr);
    // The status toolbar must stay at most five line spacings high, even while the taller
    // selection page is shown.
    EXPECT_LE(leiste->sizeHint().height(), 5 * Form->fontMetrics().lineSpacing());
}

// For each calendar kind, the caption, two-line hint, image index and icon of AcAnzeigeMarkT are
// checked after UpdateCaptions.
TEST_F(FrmMainCheckTest, TheCaptionsFollowTheCalendarKind)
{
    struct TFall {
        TKalenderArt Art;
        QString Caption;
        QString Hint;
        int32_t Bild;
    };
    for (const TFall& fall :
         {TFall{kaHeftKalender, QStringLiteral("&Blattgrenze"), QStringLiteral("Blattgrenze bei\nHeftkalendern anzeigen"),
                306},
          TFall{kaBuchKalender, QStringLiteral("&Knicklinie"), QStringLiteral("Knicklinie bei\nBuchkalendern anzeigen"),
                238}}) {
        Form->LayoutKalender()->SetKalenderArt(fall.Art);
        Form->UpdateCaptions();
        EXPECT_EQ(Form->AcAnzeigeMarkT->text(), fall.Caption);
        EXPECT_EQ(Form->AcAnzeigeMarkT->toolTip(), fall.Hint);
        EXPECT_EQ(Form->AcAnzeigeMarkT->property("ImageIndex").toInt(), fall.Bild);
        EXPECT_FALSE(Form->AcAnzeigeMarkT->icon().isNull());
    }
    EXPECT_EQ(Form->AcPosBereich1->text(), QStringLiteral("zum Bereich &1 verschieben"));
    EXPECT_EQ(Form->AcPosBereich2->toolTip(), QStringLiteral("zum Bereich 2 verschieben"));
    EXPECT_TRUE(Form->TBLayout->isEnabled());
}

// WM_SEITEZEIGEN carries the page as an integer. Sending the page already shown changes nothing,
// and another page switches the layers and grid but not the selected tab.
TEST_F(FrmMainCheckTest, ThePageMessageSwitchesThePageButNotTheTab)
{
    TKalenderSeite* gezeigt = GetAktSeite();
    ASSERT_NE(gezeigt, nullptr);
    const int tab = Form->TCPreview->currentIndex();
    TLayers* ebenen = AktLayers;
    // The pointer is converted to TLayoutBasisSeite before reinterpret_cast, so the integer holds
    // the base-class address the message is built around.
    TMessageEvent gleich(WM_SEITEZEIGEN, reinterpret_cast<intptr_t>(static_cast<TLayoutBasisSeite*>(gezeigt)));
    QCoreApplication::sendEvent(Form.get(), &gleich);
    EXPECT_EQ(GetAktSeite(), gezeigt);
    EXPECT_EQ(AktLayers, ebenen);

    TKalenderSeite* andere = Form->LayoutKalender()->GetSeiteVonIndex(AndereSeite());
    ASSERT_NE(andere, nullptr);
    TMessageEvent wechsel(WM_SEITEZEIGEN, reinterpret_cast<intptr_t>(static_cast<TLayoutBasisSeite*>(andere)));
    QCoreApplication::sendEvent(Form.get(), &wechsel);
    EXPECT_EQ(GetAktSeite(), andere);
    EXPECT_EQ(AktLayers, andere->Layers());
    EXPECT_EQ(AktGitter, andere->Gitter());
    EXPECT_EQ(Form->TCPreview->currentIndex(), tab);
}

// While a text path is being edited, a tab change is taken back and the page stays. Once editing
// ends, the same change goes through.
TEST_F(FrmMainCheckTest, ThePageTabsStayWhileATextEditorIsOpen)
{
    const int tab = Form->TCPreview->currentIndex();
    TKalenderSeite* gezeigt = GetAktSeite();
    // The other tab is 1 or 0, so the calendar is expected to have at least two tabs.
    const int anderer = tab == 0 ? 1 : 0;
    TextPathEditing = true;
    Form->TCPreview->setCurrentIndex(anderer);
    EXPECT_EQ(Form->TCPreview->currentIndex(), tab);
    EXPECT_EQ(GetAktSeite(), gezeigt);
    TextPathEditing = false;
    Form->TCPreview->setCurrentIndex(anderer);
    EXPECT_EQ(Form->TCPreview->currentIndex(), anderer);
    EXPECT_EQ(GetAktSeite(), Form->LayoutKalender()->GetSeiteVonIndex(Form->TCPreview->tabData(anderer).toInt()));
}

// What is on the clipboard decides which paste commands are on: an image, a list of files, or the
// application's own object format.
TEST_F(FrmMainCheckTest, TheClipboardEnablesThePasteCommands)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QImage bild(4, 4, QImage::Format_ARGB32);
    bild.fill(Qt::red);
    clipboard->setImage(bild);
    // Processing events lets the window react to the clipboard change before the actions are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(An("AcEditPasteBild"));
    EXPECT_FALSE(An("AcEditPasteBilder"));
    EXPECT_FALSE(An("AcEditClipPaste"));

    // QClipboard takes ownership of the mime data passed to setMimeData, so it is not deleted
    // here.
    auto* dateien = new QMimeData;
    // Two file URLs turn on the command that pastes several pictures, in addition to the
    // single-picture one.
    dateien->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.jpg"))});
    clipboard->setMimeData(dateien);
    QCoreApplication::processEvents();
    EXPECT_TRUE(An("AcEditPasteBild"));
    EXPECT_TRUE(An("AcEditPasteBilder"));

    TMemoryStream daten;
    const char bytes[] = "Feld";
    // Only the four letters are written, without the terminating zero of the literal.
    daten.Write(bytes, 4);
    TExtClipboard().SetMemoryStream(ZkwFieldFormat(), daten);
    QCoreApplication::processEvents();
    EXPECT_TRUE(An("AcEditClipPaste"));
    // Once the clipboard holds the object format, picture paste is off again.
    EXPECT_FALSE(An("AcEditPasteBild"));
    // The clipboard is emptied so later tests do not inherit its contents.
    clipboard->clear();
}

// Shift+arrow resizes by MoveSizeStep, 10 here. Every press until Shift is released shares one
// undo step, so two Left presses take 500 to 480 with a single new step.
TEST_F(FrmMainCheckTest, ShiftArrowResizesTheSelectionWithOneUndoStepPerSequence)
{
    ASSERT_NE(UndoRedo, nullptr);
    EXPECT_FLOAT_EQ(MoveSizeStep, 10);
    // The key events are sent with the form as the active window, and the test stops unless it is.
    QApplication::setActiveWindow(Form.get());
    ASSERT_EQ(QApplication::activeWindow(), Form.get());
    const auto taste = [&](QEvent::Type Typ, int Key, Qt::KeyboardModifiers Mods) {
        QKeyEvent ereignis(Typ, Key, Mods);
        QCoreApplication::sendEvent(Form.get(), &ereignis);
    };

    // Nothing selected: nothing happens.
    TFeldBasis* feld = Lege(100, 100, 500, 200);
    const int32_t schritte = UndoRedo->UndoCount();
    // With nothing selected, the key press changes neither width nor undo list.
    taste(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(feld->Width(), 500);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte);

    Waehle(feld);
    taste(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    taste(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(feld->Width(), 480);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);
    EXPECT_TRUE(DMZentral->KeySizeChange());
    EXPECT_EQ(Form->TxtFeldGroesse->text(), QStringLiteral("48,0 × 20,0"));
    // Releasing Shift ends the resize sequence, so the next press opens a second undo step and
    // shrinks 480 to 470.
    taste(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(DMZentral->KeySizeChange());
    taste(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(feld->Width(), 470);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 2);

    // Ctrl moves.
    const float x = feld->PosX();
    // Ctrl+Right moves the object by the same step of 10 and marks a position change.
    taste(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(feld->PosX(), x + 10);
    EXPECT_TRUE(DMZentral->KeyPosChange());
}

TEST_F(FrmMainCheckTest, TheObjectPopupShowsTheEntriesOfTheKind)
{
    MainHooks().FeldDialoge[ftFlaeche].Oeffnen = [](TFrmMain&, int32_t) { return true; };
    // With two dialog pages the properties submenu has three entries, and entry 2 carries page 1.
    MainHooks().FeldDialoge[ftFlaeche].Seiten = [](const TFeldBasis&) {
        return QStringList{QStringLiteral("Allgemein"), QStringLiteral("Füllung")};
    };
    TFeldBasis* flaeche = Lege(100, 100);
    Waehle(flaeche);
    Form->PMFeldPopup();
    EXPECT_TRUE(Form->PMEigenschaften->menuAction()->isVisible());
    ASSERT_EQ(Form->PMEigenschaften->actions().size(), 3);
    EXPECT_EQ(Form->PMEigenschaften->actions()[2]->data().toInt(), 1);
    EXPECT_FALSE(Form->PMTextLinks->isVisible());
    EXPECT_FALSE(Form->PMBildEigenschaften->isVisible());
    EXPECT_FALSE(Form->PMEinzeltermin->isVisible());

    // A calendar object: the note entries by the day cell under the mouse.
    const auto noop = [](TFrmMain&) {};
    MainHooks().EinzelterminHinzufuegen = noop;
    MainHooks().NotizHinzufuegen = noop;
    MainHooks().NotizBearbeiten = noop;
    // A zero date from ZellDatum means no day cell under the mouse, and all the note entries stay
    // hidden.
    TDateTime datum = 0;
    MainHooks().ZellDatum = [&](const TFeldBasis&, int32_t, int32_t) { return datum; };
    // An area posing as one: without the calendar's dialog, no
    // "Eigenschaften" entry.
    MainHooks().FeldDialoge[ftKalender] = TFeldDialogHooks();
    TFeldBasis* kalender = Lege(100, 500);
    kalender->SetFeldType(ftKalender);
    Waehle(kalender);
    Form->PMFeldPopup();
    EXPECT_FALSE(Form->PMEigenschaften->menuAction()->isVisible());
    for (QAction* eintrag : {Form->PMEinzeltermin, Form->PMNotizNeu, Form->PMNotizBearbeiten, Form->PMNotizLoeschen})
        EXPECT_FALSE(eintrag->isVisible());
    // With a date under the mouse, the popup stores it as ClickedCellDate. New-appointment and
    // new-note are shown and enabled, editing is shown but disabled, and deleting stays hidden.
    datum = EncodeDate(2026, 3, 1);
    Form->PMFeldPopup();
    EXPECT_EQ(Form->ClickedCellDate(), datum);
    EXPECT_TRUE(Form->PMEinzeltermin->isVisible() && Form->PMEinzeltermin->isEnabled());
    EXPECT_TRUE(Form->PMNotizNeu->isVisible() && Form->PMNotizNeu->isEnabled());
    EXPECT_TRUE(Form->PMNotizBearbeiten->isVisible());
    EXPECT_FALSE(Form->PMNotizBearbeiten->isEnabled());
    EXPECT_FALSE(Form->PMNotizLoeschen->isVisible());
}

TEST_F(FrmMainCheckTest, TheCursorFollowsTheHitAreaAndTheObjectsTurn)
{
    struct TFall {
        THitArea Bereich;
        int32_t Gerade;
        int32_t Gedreht;
    };
    // Each hit area maps to a cursor for an unturned and a turned object. On a turned object,
    // every edge and corner handle shows the hand; centre and rotate keep their cursors.
    const std::vector<TFall> faelle = {
        {haTLeft, crSizeNWSE, crHand}, {haBRight, crSizeNWSE, crHand}, {haTop, crSizeNS, crHand},
        {haBottom, crSizeNS, crHand},  {haTRight, crSizeNESW, crHand}, {haBLeft, crSizeNESW, crHand},
        {haLeft, crSizeWE, crHand},    {haRight, crSizeWE, crHand},    {haCenter, crSizeAll, crSizeAll},
        {haRotate, crRotate, crRotate},
    };
    TFeldBasis* feld = Lege(100, 100);
    AktFeld = feld;
    for (const bool gedreht : {false, true}) {
        // A rotation of 0.5 is enough for Rotated() to report true.
        feld->SetRotate(gedreht ? 0.5 : 0);
        ASSERT_EQ(feld->Rotated(), gedreht);
        for (const TFall& fall : faelle) {
            Form->SetHitArea(fall.Bereich);
            Form->UpdateHitCursor(false);
            EXPECT_EQ(ScreenCursorNumber(), gedreht ? fall.Gedreht : fall.Gerade) << fall.Bereich << gedreht;
        }
    }
    // A pressed button on a turned object's handle closes the hand; the
    // fixed area leaves an unturned object's cursor as it is.
    Form->SetHitArea(haLeft);
    // With the button pressed on a turned object's edge, the closed hand is shown.
    Form->UpdateHitCursor(true);
    EXPECT_EQ(ScreenCursorNumber(), crHandZu);
    feld->SetRotate(0);
    // haFixed on an unturned object leaves the cursor set before, here the closed hand.
    Form->SetHitArea(haFixed);
    Form->UpdateHitCursor(false);
    EXPECT_EQ(ScreenCursorNumber(), crHandZu);
    // No hit: the default cursor, unless the view is being dragged.
    SetScreenCursorNumber(crDrag);
    Form->SetHitArea(haNoHit);
    Form->UpdateHitCursor(false);
    EXPECT_EQ(ScreenCursorNumber(), crDrag);
    // With a field cursor set, no hit falls back to crDefault. The field cursor is reset
    // afterwards so other tests start clean.
    Form->SetFeldCursor(crSizeAll);
    Form->UpdateHitCursor(false);
    EXPECT_EQ(ScreenCursorNumber(), crDefault);
    Form->SetFeldCursor(crDefault);
}

TEST_F(FrmMainCheckTest, SelectHitFeldMakesTheHitObjectTheOnlyOne)
{
    TFeldBasis* a = Lege(100, 100);
    // b spans 1000–1500 by 100–400, so the point 1250/250 lies at its centre.
    TFeldBasis* b = Lege(1000, 100, 500, 300);
    Waehle(a);
    Form->SelectHitFeld(b, 1250, 250);
    EXPECT_EQ(AktFeld, b);
    EXPECT_EQ(EditHelper->SelCount(), 1);
    EXPECT_FALSE(a->Selected());
    EXPECT_TRUE(b->Selected());
    // The window stores the hit area that b reports for the clicked point.
    EXPECT_EQ(Form->HitArea(), b->HitArea(1250, 250));
    Form->SetFeldCursor(crDefault);
}

TEST_F(FrmMainCheckTest, HintsOverTheMainWindowGoToTheStatusLine)
{
    TFeldBasis* a = Lege(100, 100);
    Waehle(a);
    // The line break in a hint becomes a space in the status line.
    QStatusTipEvent tip(QStringLiteral("Erste Zeile\nzweite Zeile"));
    QCoreApplication::sendEvent(Form->TBLayout, &tip);
    EXPECT_EQ(StatusText, QStringLiteral("Erste Zeile zweite Zeile"));
    // An empty hint replaces the text, so the earlier hint does not stay.
    QStatusTipEvent leer{QString()};
    QCoreApplication::sendEvent(Form->TBLayout, &leer);
    EXPECT_NE(StatusText, QStringLiteral("Erste Zeile zweite Zeile"));
    // Hints of other windows are not the main window's.
    QWidget fremd;
    QStatusTipEvent anderswo(QStringLiteral("Fremd"));
    QCoreApplication::sendEvent(&fremd, &anderswo);
    EXPECT_NE(StatusText, QStringLiteral("Fremd"));
}
