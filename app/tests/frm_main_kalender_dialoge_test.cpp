/*
 * Tests the main window with four calendar property dialogs: calendar, calendar pictures, week
 * calendar and calendar text. It checks which page each dialog opens on, when the page view
 * repaints, undo and redo, and that changes survive saving and reopening. It also covers new
 * objects, the close box, "Zuweisen" and the properties submenu. Faelle holds one TArtFall per
 * kind, and the first test runs through all of them; Oeffne queues a dialog handler that notes the
 * open page and whether the view repainted. Bytes compares objects by their written form. Every
 * WhenModal handler must be queued before the action that opens its dialog.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/kal_bilder.h"
#include "calendar/kal_text.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/prompt_editing.h"
#include "dialogs/calendar/dlg_feld_kal_bilder.h"
#include "dialogs/calendar/dlg_feld_kalender.h"
#include "dialogs/calendar/dlg_feld_text.h"
#include "dialogs/calendar/dlg_feld_wochen_kal.h"
#include "dialogs/calendar/fra_kal_koepfe.h"
#include "dialogs/calendar/fra_obj_kal_bilder.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "dialogs/calendar/fra_obj_wochen_kal.h"
#include "dialogs/editors/text/dlg_monats_text.h"
#include "dialogs/editors/text/fra_obj_text.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layout_window.h"
#include "document/preview.h"
#include "document/undo_redo.h"
#include "objects/feld_grafik.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTabWidget>

#include <functional>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// The object's written form, used to compare it before and after a dialog.
QByteArray Bytes(const TFeldBasis& Feld)
{
    TMemoryStream stream;
    {
        // The writer ends in its own block, so whatever it does when destroyed happens before the
        // bytes are taken.
        TWriter writer(stream);
        Feld._Write(writer);
    }
    return stream.Bytes();
}

// Counts the paint events of the page view.
class TMalZaehler : public QObject {
public:
    int Anzahl = 0;

protected:
    // Only counts; returning false lets every event, paints included, go on as usual.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++Anzahl;
        return false;
    }
};

// Events are handled; the paints counted so far are forgotten.
void Ruhe(TMalZaehler& Zaehler)
{
    // Two passes, so events posted while the first pass was handled are handled too.
    QApplication::processEvents();
    QApplication::processEvents();
    Zaehler.Anzahl = 0;
}

// Events are handled, and the page view painted if it was invalidated;
// whether it was painted since the last look.
bool Gemalt(TMalZaehler& Zaehler)
{
    QApplication::processEvents();
    QApplication::processEvents();
    // Any paint since the last Ruhe or Gemalt counts; the counter restarts so the next look starts
    // fresh.
    const bool gemalt = Zaehler.Anzahl > 0;
    Zaehler.Anzahl = 0;
    return gemalt;
}

// The main window at March with the four calendar dialogs; the whole A4
// landscape sheet in view and its paints counted.
struct FrmMainKalenderDialogeTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        // Nothing of the window is touched if the base setup already failed.
        if (HasFatalFailure())
            return;
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        // March, so each test can check that a dialog leaves the month unchanged.
        Form->SetAktMonat(3);
        // Paints of the page view itself reach the counter.
        Form->Preview()->Preview()->installEventFilter(&Maler);
        DlgAutoUpdate = true;
    }
    void TearDown() override
    {
        // The month text dialog is kept by whoever used it last.
        TDlgMonatsText::FreeInstance();
        // Restored because a test turns it off.
        DlgAutoUpdate = true;
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }
    // The object laid settled on the current layer.
    TFeldBasis* LegeFeld(std::unique_ptr<TFeldBasis> Feld)
    {
        Feld->SetWidth(1400);
        Feld->SetHeight(900);
        Feld->SetIstNeu(false);
        // Marked not new and settled before it is added, so opening its dialog edits an existing
        // object.
        Feld->EndChanging();
        return GetAktLayer()->AddFeld(std::move(Feld), nullptr);
    }
    // A double click on the object: the first click chooses, the second opens.
    void Doppelklick(const TFeldBasis& Feld)
    {
        // The click lands on the centre of the object's window rectangle.
        const TGPRectF& r = Feld.WinRect();
        const int x = int(r.X + r.Width / 2);
        const int y = int(r.Y + r.Height / 2);
        // Move, press and release choose the object; the double click and a second press with
        // ssDouble open its dialog, whose queued handler runs there.
        Form->LWPreviewLayoutMouseMove(0, x, y);
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, x, y);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, x, y);
        Form->LWPreviewLayoutDblClick();
        Form->LWPreviewLayoutMouseDown(mbLeft, TShiftState(ssLeft | ssDouble), x, y);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, x, y);
    }
    // A new object of kind Typ drawn with the mouse.
    void Zeichne(TFeldType Typ, int32_t Cursor)
    {
        Form->SetNeuesFeld(Typ, Cursor);
        // A drag from 300,300 to 1700,1200; the new object's dialog opens during this, so its
        // handler must be queued first.
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 300, 300);
        Form->LWPreviewLayoutMouseMove(ssLeft, 1700, 1200);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, 1700, 1200);
    }
    // The entries of the "Eigenschaften" submenu for Feld.
    QList<QAction*> Untermenue(TFeldBasis& Feld)
    {
        Waehle(&Feld);
        // Building the popup fills the submenu for the chosen object.
        Form->PMFeldPopup();
        QList<QAction*> eintraege = Form->PMEigenschaften->actions();
        // Only the page entries are left.
        eintraege.removeAll(Form->PMEigenschaftenZuletzt);
        return eintraege;
    }
    // The layout is saved in the newest version, reopened and its file removed; the object is
    // found again by its ID, which survives the file.
    const TFeldBasis* GespeichertUndGelesen(const QString& Name, uint32_t ID)
    {
        AktLayoutName = Name;
        AktLayoutFile = Wurzel() + QStringLiteral("Layouts/") + Name;
        LayoutDateiVersion = NewestDateiVersion;
        EXPECT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
        const QString datei = AktLayoutFile + QStringLiteral(".zkl");
        EXPECT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
        QFile::remove(datei);
        return GetFelder()->Find(ID);
    }
    QString LetzterSchritt() const
    {
        // Empty when there is no step to undo.
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }

    TMalZaehler Maler;
};

// What a dialog showed and did while it was open.
struct TOffen {
    // -1 until a dialog records the page it opened on.
    int32_t Seite = -1;
    bool Gemalt = false;
};

// One kind: its object, the position of the submenu entry that is then
// remembered with the page it opens, the change and how it reads back.
struct TArtFall {
    const char* Name;
    std::function<std::unique_ptr<TFeldBasis>(TLayoutBereich*)> Neu;
    // Index into the submenu entries handed to DoEigenschaften.
    int32_t Eintrag;
    // The page index the dialog is expected to open on, both from the submenu and after it is
    // remembered.
    int32_t Seite;
    // Queues the dialog: the change, then accept (or discard).
    std::function<void(TMalZaehler& Maler, TOffen& Offen, bool Annehmen)> Aendere;
    // Whether an object read back carries the change.
    std::function<bool(const TFeldBasis&)> Geaendert;
};

// Aenderung is captured by value because the handler runs later; Maler and Offen are captured by
// reference and must outlive the dialog.
template <class TDlg>
void Oeffne(std::function<void(TDlg&)> Aenderung, TMalZaehler& Maler, TOffen& Offen, bool Annehmen)
{
    WhenModal<TDlg>([Aenderung, &Maler, &Offen, Annehmen](TDlg& Dialog) {
        Offen.Seite = Dialog.PageControl1->currentIndex();
        // Paints from opening the dialog are forgotten, so only the change's repaint counts.
        Ruhe(Maler);
        Aenderung(Dialog);
        Offen.Gemalt = Gemalt(Maler);
        (Annehmen ? Dialog.FraDlgButtons->BtnUebernehmen : Dialog.FraDlgButtons->BtnVerwerfen)->Click();
    });
}

// Closes the dialog the way its button bar is pressed.
template <class TDlg>
void Schliesse()
{
    WhenModal<TDlg>([](TDlg& Dialog) { Dialog.FraDlgButtons->BtnVerwerfen->Click(); });
}

const std::vector<TArtFall>& Faelle()
{
    // Built once on first use.
    static const std::vector<TArtFall> faelle = {
        {"Kalender",
         [](TLayoutBereich* B) { return std::make_unique<TFeldKalender>(B, nullptr, 300, 300); },
         // Arrangement 0 lists "Spaltenköpfe" as its 15th page.
         14, TDlgFeldKalender::sSpaltenKoepfe,
         [](TMalZaehler& Maler, TOffen& Offen, bool Annehmen) {
             // One click turns the column headers off, which Geaendert checks.
             Oeffne<TDlgFeldKalender>(
                 [](TDlgFeldKalender& Dialog) { Dialog.FraKalSpaltenKoepfe->CBKopf->click(); }, Maler, Offen,
                 Annehmen);
         },
         [](const TFeldBasis& F) { return !static_cast<const TFeldKalender&>(F).SpKopf(); }},
        {"KalBilder",
         [](TLayoutBereich* B) {
             // Only slot 0 holds a graphic, so the move can be traced by its file name.
             auto feld = std::make_unique<TFeldKalBilder>(B, nullptr, 300, 300);
             auto grafik = std::make_unique<TFeldGrafik>(nullptr, nullptr, 0, 0);
             grafik->SetDatei(QStringLiteral("januar.wmf"));
             feld->SetBilder(0, std::move(grafik));
             return feld;
         },
         2, 2,
         [](TMalZaehler& Maler, TOffen& Offen, bool Annehmen) {
             Oeffne<TDlgFeldKalBilder>(
                 [](TDlgFeldKalBilder& Dialog) {
                     Dialog.PageControl1->setCurrentWidget(Dialog.TSMonate);
                     // From row 0 the graphic ends in slot 4, where Geaendert looks for it.
                     Dialog.FraObjKalBilder->ZeileZeigen(0);
                     Dialog.FraObjKalBilder->Verschieben(4);
                 },
                 Maler, Offen, Annehmen);
         },
         [](const TFeldBasis& F) {
             const auto* grafik = dynamic_cast<const TFeldGrafik*>(static_cast<const TFeldKalBilder&>(F).Bilder(4));
             return grafik && grafik->Datei() == QStringLiteral("januar.wmf");
         }},
        {"WochenKal",
         [](TLayoutBereich* B) { return std::make_unique<TFeldWochenKal>(B, nullptr, 300, 300); },
         // The hours; the lower date row's pages are hidden by default.
         TDlgFeldWochenKal::sUhrzeiten, TDlgFeldWochenKal::sUhrzeiten,
         [](TMalZaehler& Maler, TOffen& Offen, bool Annehmen) {
             Oeffne<TDlgFeldWochenKal>(
                 [](TDlgFeldWochenKal& Dialog) {
                     Dialog.PageControl1->setCurrentIndex(TDlgFeldWochenKal::sKalenderInfos);
                     TDataComboBox* liste = Dialog.FraObjWochenKal->CBDarstArt;
                     liste->SetValue(wktWocheVert);
                     // OnChange is called after SetValue so the dialog reacts as it does to a
                     // user's choice.
                     liste->OnChange(liste);
                 },
                 Maler, Offen, Annehmen);
         },
         [](const TFeldBasis& F) { return static_cast<const TFeldWochenKal&>(F).KalenderType() == wktWocheVert; }},
        {"KalText",
         [](TLayoutBereich* B) { return std::make_unique<TFeldText>(B, nullptr, 300, 300); },
         2, 2,
         [](TMalZaehler& Maler, TOffen& Offen, bool Annehmen) {
             Oeffne<TDlgFeldText>(
                 [](TDlgFeldText& Dialog) {
                     Dialog.PageControl1->setCurrentWidget(Dialog.TSTextInfos);
                     TFraObjText* seite = Dialog.FraObjText;
                     // Month 5's text is chosen, then its editor opens from BtnAendernClick; the
                     // editor's handler is queued in between, before the call that opens it.
                     seite->PCText->setCurrentIndex(ttMon);
                     seite->PnMonatsTexteClick(5);
                     WhenModal<TDlgMonatsText>([](TDlgMonatsText& Monat) {
                         Monat.MmFixText->setPlainText(QStringLiteral("Sommer"));
                         Monat.BtnUebernehmen->Click();
                     });
                     seite->BtnAendernClick(5);
                 },
                 Maler, Offen, Annehmen);
         },
         [](const TFeldBasis& F) {
             // A month without a text yields nothing, which counts as unchanged.
             const PMonatsText text = static_cast<const TFeldText&>(F).GetMonatsText(5);
             return text && text->mtText == QStringLiteral("Sommer");
         }},
    };
    return faelle;
}

TEST_F(FrmMainKalenderDialogeTest, EachCalendarKindOpensOnItsRememberedPageAndIsOneUndoStepThatSurvivesTheFile)
{
    for (const TArtFall& fall : Faelle()) {
        SCOPED_TRACE(fall.Name);
        // Opening the saved file of the kind before took the month back.
        Form->SetAktMonat(3);
        TFeldBasis* feld = LegeFeld(fall.Neu(Form->AktBereich1()));
        const uint32_t id = feld->ID();
        const QByteArray vorher = Bytes(*feld);

        // The submenu entry's page becomes the remembered one.
        Waehle(feld);
        TOffen offen;
        // The base dialog type catches the dialog of whichever kind is tested.
        WhenModal<TDlgFeldBasis>([&offen](TDlgFeldBasis& Dialog) {
            offen.Seite = Dialog.PageControl1->currentIndex();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        });
        // Opening from the entry makes its page the one remembered for the double click below.
        Form->DoEigenschaften(fall.Eintrag);
        EXPECT_EQ(offen.Seite, fall.Seite);

        // Changed and discarded: the object and the month are as before.
        offen = TOffen();
        fall.Aendere(Maler, offen, false);
        // The dialog queued just above opens here; with auto update on, the change alone must
        // repaint the view.
        Doppelklick(*feld);
        EXPECT_EQ(offen.Seite, fall.Seite);
        EXPECT_TRUE(offen.Gemalt);
        EXPECT_EQ(Bytes(*feld), vorher);
        EXPECT_EQ(AktMonat, 3);

        const int undo = UndoRedo->UndoCount();
        // Cleared so the flag can only come from accepting.
        LayoutGeaendert = false;
        offen = TOffen();
        fall.Aendere(Maler, offen, true);
        Doppelklick(*feld);
        EXPECT_TRUE(fall.Geaendert(*feld));
        EXPECT_EQ(AktMonat, 3);
        // The accepted change is exactly one undo step.
        ASSERT_EQ(UndoRedo->UndoCount(), undo + 1);
        EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
        EXPECT_TRUE(LayoutGeaendert);

        Form->AcEditUndo->trigger();
        // Looked up by ID rather than through feld, since undo may put another object in its
        // place.
        const TFeldBasis* zurueck = GetFelder()->Find(id);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(Bytes(*zurueck), vorher);
        // Redone so the saved file holds the change.
        Form->AcEditRedo->trigger();

        const TFeldBasis* gelesen = GespeichertUndGelesen(QString::fromLatin1(fall.Name), id);
        ASSERT_TRUE(gelesen);
        EXPECT_TRUE(fall.Geaendert(*gelesen));
    }
}

TEST_F(FrmMainKalenderDialogeTest, ANewCalendarIsAcceptedAtOnceAndACancelledOneIsGone)
{
    const int vorher = GetFelder()->Count();
    bool frei = false;
    // The new calendar's accept button is enabled before anything has been changed.
    WhenModal<TDlgFeldKalender>([&frei](TDlgFeldKalender& Dialog) {
        frei = Dialog.FraDlgButtons->BtnUebernehmen->isEnabled();
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Zeichne(ftKalender, crObjKalender);
    EXPECT_TRUE(frei);
    ASSERT_EQ(GetFelder()->Count(), vorher + 1);
    // A new object accepted at once is recorded as "neu".
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));

    const int undo = UndoRedo->UndoCount();
    // Discarding the dialog of a drawn object removes it: the count and undo steps stay the same
    // and no object is current.
    Schliesse<TDlgFeldKalBilder>();
    Zeichne(ftKalBilder, crObjKalBilder);
    EXPECT_EQ(GetFelder()->Count(), vorher + 1);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
    EXPECT_EQ(AktFeld, nullptr);
}

TEST_F(FrmMainKalenderDialogeTest, TheCloseBoxAsksAfterAChangeAndAssignedValuesOutliveADiscard)
{
    // The close box after a change asks; "Nein" keeps the dialog.
    bool offenNachFrage = false;
    QString frage;
    WhenModal<TDlgFeldText>([&](TDlgFeldText& Dialog) {
        Dialog.FraObjText->MmFixText->setPlainText(QStringLiteral("Kalender"));
        // The answer is queued before close() asks.
        const auto meldung = AnswerMessage(2);
        Dialog.close();
        frage = meldung->Title;
        offenNachFrage = Dialog.isVisible();
        // The dialog is still open after the answer, so it is accepted here.
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Zeichne(ftText, crObjText);
    EXPECT_EQ(frage, QStringLiteral("Verwerfen?"));
    EXPECT_TRUE(offenNachFrage);
    auto* text = dynamic_cast<TFeldText*>(AktFeld);
    ASSERT_TRUE(text);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));

    // "Zuweisen", a further change, discard: the assigned value stays.
    WhenModal<TDlgFeldText>([](TDlgFeldText& Dialog) {
        Dialog.FraObjText->MmFixText->setPlainText(QStringLiteral("Zugewiesen"));
        Dialog.FraDlgButtons->BtnZuweisen->Click();
        Dialog.FraObjText->MmFixText->setPlainText(QStringLiteral("Verworfen"));
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    // Opens the dialog of the chosen object, the text just drawn.
    Form->DoEigenschaften(-1);
    ASSERT_EQ(AktFeld, text);
    EXPECT_EQ(text->Text(), QStringLiteral("Zugewiesen"));

    // "Zuweisen" on a new object, then accept: a change, and it stays.
    const int vorher = GetFelder()->Count();
    // With "Zuweisen" pressed first, accepting is recorded as "geändert" below rather than "neu".
    WhenModal<TDlgFeldWochenKal>([](TDlgFeldWochenKal& Dialog) {
        Dialog.FraDlgButtons->BtnZuweisen->Click();
        TDataComboBox* liste = Dialog.FraObjWochenKal->CBDarstArt;
        liste->SetValue(wktWocheVert);
        liste->OnChange(liste);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Zeichne(ftWochenKal, crObjWochenKal);
    EXPECT_EQ(GetFelder()->Count(), vorher + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    // Accepted on month pages, the new week calendar turns them into weeks.
    EXPECT_EQ(Form->LayoutKalender()->SeitenZeitraum(), sz1Woche);
    EXPECT_EQ(Anzahl(QStringLiteral("Hinweis:")), 1);
}

TEST_F(FrmMainKalenderDialogeTest, TheSubmenuOffersThePagesOfTheChosenCalendarsArrangement)
{
    TFeldBasis* erster = LegeFeld(std::make_unique<TFeldKalender>(Form->AktBereich1(), nullptr, 0, 0));
    Waehle(erster);
    Schliesse<TDlgFeldKalender>();
    Form->DoEigenschaften(-1);

    auto zweiter = std::make_unique<TFeldKalender>(Form->AktBereich1(), nullptr, 1500, 0);
    // With this arrangement the submenu must list column headers and month names but not row
    // headers, as SeitenCaptions gives them.
    zweiter->SetKalenderType(ktMonatSpalte1);
    auto* spalte = static_cast<TFeldKalender*>(LegeFeld(std::move(zweiter)));
    const QList<QAction*> menue = Untermenue(*spalte);
    QStringList eintraege;
    for (const QAction* eintrag : menue)
        eintraege << eintrag->text();
    EXPECT_FALSE(eintraege.contains(QStringLiteral("Zeilenköpfe")));
    EXPECT_TRUE(eintraege.contains(QStringLiteral("Spaltenköpfe")));
    EXPECT_TRUE(eintraege.contains(QStringLiteral("Monatsnamen")));
    ASSERT_GE(eintraege.size(), 3);
    EXPECT_EQ(eintraege, TDlgFeldKalender::SeitenCaptions(*spalte));

    QString caption;
    WhenModal<TDlgFeldKalender>([&caption](TDlgFeldKalender& Dialog) {
        caption = Dialog.Pages[Dialog.PageControl1->currentIndex()]->Caption();
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    // The third entry opens the dialog on the page with the same caption.
    menue.at(2)->trigger();
    EXPECT_EQ(caption, eintraege[2]);
}

TEST_F(FrmMainKalenderDialogeTest, WithoutAutoUpdateOnlyPreviewResetAndClosingRepaintThePageView)
{
    DlgAutoUpdate = false;
    TFeldBasis* feld = LegeFeld(std::make_unique<TFeldKalender>(Form->AktBereich1(), nullptr, 300, 300));
    Waehle(feld);
    bool nachAenderung = true;
    bool nachVorschau = false;
    bool nachReset = false;
    bool vorschauFrei = false;
    // Earlier paints are forgotten; the page switch inside is cleared again below.
    Ruhe(Maler);
    WhenModal<TDlgFeldKalender>([&](TDlgFeldKalender& Dialog) {
        Dialog.PageControl1->setCurrentIndex(TDlgFeldKalender::sSpaltenKoepfe);
        Ruhe(Maler);
        Dialog.FraKalSpaltenKoepfe->CBKopf->click();
        // Without auto update the change alone must not repaint.
        nachAenderung = Gemalt(Maler);
        vorschauFrei = Dialog.FraDlgButtons->BtnVorschau->isEnabled();
        Dialog.FraDlgButtons->BtnVorschau->Click();
        nachVorschau = Gemalt(Maler);
        Dialog.FraDlgButtons->BtnReset->Click();
        nachReset = Gemalt(Maler);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    // The dialog opens here; closing it repaints, and the discarded change leaves the column
    // headers on.
    Form->DoEigenschaften(-1);
    EXPECT_FALSE(nachAenderung);
    EXPECT_TRUE(vorschauFrei);
    EXPECT_TRUE(nachVorschau);
    EXPECT_TRUE(nachReset);
    EXPECT_TRUE(Gemalt(Maler));
    EXPECT_TRUE(static_cast<TFeldKalender*>(feld)->SpKopf());
}

}  // namespace
