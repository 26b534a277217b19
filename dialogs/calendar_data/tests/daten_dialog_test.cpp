/*
 * Tests the generic data dialog through TDlgArten, a small subclass that edits appointment kinds
 * with a name edit and a colour box. The fixture writes two groups and two kinds to the files of a
 * data folder. The cases check which buttons are enabled while browsing, editing or locked, and
 * how a copied entry is pasted into another group. They also cover discarding an entry, refusing a
 * blank name, closing and writing the file, and look-only use for print data and unreadable files.
 * The rest cover a group removed in the groups dialog, the Ctrl+Minus break point, and the period
 * pickers.
 */
#include "dialogs/calendar_data/daten_dialog.h"
#include "dialogs/calendar_data/dlg_termin_gruppen.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/filer.h"
#include "calendar_data/termin_arten.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/tests/key_util.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// A data dialog over the appointment kinds: a name and a colour per kind.
class TDlgArten : public TDatenDialog {
    Q_OBJECT
public:
    TDlgArten() : TDatenDialog(nullptr, TTeile{true, true, false, true})
    {
        // Both fields lie on PnInfo, whose enabled state the button test compares with Editing().
        EdtName = new QLineEdit(PnInfo);
        EdtName->setGeometry(10, 10, 200, 22);
        CBFarbe = NeueFarbBox(PnInfo);
        CBFarbe->setGeometry(10, 40, 120, 24);
    }
    QLineEdit* EdtName;
    TLumColorBox* CBFarbe;

protected:
    // The overrides below cast the dialog's TObject entries to TTerminArt, the type that
    // NeuerEintrag and KopieEintrag create and that TerminArten holds.
    TKalenderListe* Liste() const override { return TerminArten.get(); }
    void FuelleListe(TStringList& Strings) override { TerminArten->FuelleListe(Strings, FAktGruppe); }
    // New and copied kinds belong to the group shown at that moment (FAktGruppe). The paste test
    // relies on this for a copy taken while another group was shown.
    std::unique_ptr<TObject> NeuerEintrag() override { return std::make_unique<TTerminArt>(FAktGruppe); }
    std::unique_ptr<TObject> KopieEintrag(const TObject& Quelle) override
    {
        return std::make_unique<TTerminArt>(FAktGruppe, static_cast<const TTerminArt&>(Quelle));
    }
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override
    {
        // Ownership moves from the unique_ptr<TObject> to the list as a TTerminArt. The pointer is
        // released before it is wrapped again, so it is never owned twice.
        TerminArten->AddInfo(std::unique_ptr<TTerminArt>(static_cast<TTerminArt*>(Info.release())));
    }
    void EintragLoeschen(TObject* Info) override { TerminArten->DelInfo(static_cast<TTerminArt*>(Info)); }
    QString EintragName(const TObject* Info) const override { return static_cast<const TTerminArt*>(Info)->Name(); }
    void NachUebernehmen() override { TerminArten->SortNamen(); }
    void FelderZeigen(const TObject* Info) override
    {
        const auto* art = static_cast<const TTerminArt*>(Info);
        // A null entry clears the fields and resets the colour to 0.
        EdtName->setText(art ? art->Name() : QString());
        CBFarbe->SetGPColor(art ? art->Farbe() : 0);
    }
    void FelderUebernehmen(TObject* Info) override
    {
        auto* art = static_cast<TTerminArt*>(Info);
        // The name is stored trimmed.
        art->SetName(EdtName->text().trimmed());
        art->SetFarbe(CBFarbe->GPColor());
    }
    QLineEdit* NameEdit() const override { return EdtName; }
};

// The kinds "Besprechung" and "Reise" of the group "Arbeit", and the empty
// group "Büro", in the data folder's file.
class DatenDialogTest : public ::testing::Test {
protected:
    DatenDialogTest() : FOrdner(QStringLiteral("daten_dialog"))
    {
        // Groups and kinds are written to the folder's files so that Read can restore this state.
        // Reise is added before Besprechung, yet the dialog lists them by name.
        InitTerminGruppen();
        InitTerminArten();
        Arbeit = TerminGruppen->AddGruppe(QStringLiteral("Arbeit"));
        Buero = TerminGruppen->AddGruppe(QStringLiteral("Büro"));
        for (const char* name : {"Reise", "Besprechung"}) {
            auto art = std::make_unique<TTerminArt>(Arbeit);
            art->SetName(QString::fromUtf8(name));
            TerminArten->AddInfo(std::move(art));
        }
        TerminGruppen->Write();
        TerminArten->Write();
    }
    ~DatenDialogTest() override
    {
        // Kinds are released before the groups they refer to.
        DoneTerminArten();
        DoneTerminGruppen();
    }

    static int Anzahl(const TTerminGruppe* Gruppe)
    {
        int32_t anzahl = 0;
        TerminArten->CountGruppe(Gruppe, anzahl);
        return anzahl;
    }
    static QStringList Zeilen(const TDatenDialog& Dialog)
    {
        QStringList zeilen;
        for (int i = 0; i < Dialog.LBListe->count(); ++i)
            zeilen << Dialog.LBListe->item(i)->text();
        return zeilen;
    }
    static void WaehleGruppe(TDatenDialog& Dialog, TTerminGruppe* Gruppe)
    {
        // The group is chosen through the combo's data, and then the change handler is run as a
        // user's choice would run it.
        Dialog.CBGruppen->SetData(ItemValue(static_cast<TObject*>(Gruppe)));
        Dialog.CBGruppenChange();
    }
    QByteArray Datei() const { return kalender_test::LeseDatei(TerminArten->DateiPfad()); }
    // File contents and modification time together show whether the dialog wrote the file.
    QDateTime Zeit() const { return QFileInfo(TerminArten->DateiPfad()).lastModified(); }
    // The kinds list stands for a file it could not read whole, holding
    // the kind read before the damage.
    void Unlesbar()
    {
        // Bytes that do not parse leave the list marked as incomplete. The kind added afterwards
        // gives the locked dialog an entry to look at.
        zk::testing::WriteFileBytes(TerminArten->DateiPfad(), QByteArray("kaputt"));
        TerminArten->Read();
        ASSERT_EQ(TerminArten->Stand(), TListenStand::lsUnvollstaendig);
        auto art = std::make_unique<TTerminArt>(Arbeit);
        art->SetName(QStringLiteral("Besprechung"));
        TerminArten->AddInfo(std::move(art));
    }

    kalender_test::TDatenOrdner FOrdner;
    TTerminGruppe* Arbeit = nullptr;
    TTerminGruppe* Buero = nullptr;
};

TEST_F(DatenDialogTest, ButtonStatesFollowEditingEntryCopyAndLock)
{
    struct Case {
        const char* Name;
        bool Gesperrt;
        std::function<void(TDlgArten&)> Schritte;
        // Neu, Ändern, Löschen, Kopieren, Einfügen, Schließen, list, panel,
        // group administration
        std::array<bool, 9> An;
    };
    // Editing disables everything but the panel. A locked list leaves only closing, the list and
    // the group administration enabled. Paste is enabled only after a copy.
    const Case cases[] = {
        {"browsing without entry", false, [](TDlgArten&) {}, {1, 0, 0, 0, 0, 1, 1, 0, 1}},
        {"browsing an entry", false, [](TDlgArten& d) { d.LBListe->setCurrentRow(0); }, {1, 1, 1, 1, 0, 1, 1, 0, 1}},
        {"browsing after a copy", false,
         [](TDlgArten& d) {
             d.LBListe->setCurrentRow(0);
             d.BtnCopyClick();
         },
         {1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {"editing an entry", false,
         [](TDlgArten& d) {
             d.LBListe->setCurrentRow(0);
             d.BtnCopyClick();
             d.BtnAendernClick();
         },
         {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"editing a new entry", false, [](TDlgArten& d) { d.BtnNeuClick(); }, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"locked without entry", true, [](TDlgArten&) {}, {0, 0, 0, 0, 0, 1, 1, 0, 1}},
        {"locked, an entry and nothing starts", true,
         [](TDlgArten& d) {
             d.LBListe->setCurrentRow(0);
             d.BtnCopyClick();
             d.BtnNeuClick();
             d.BtnAendernClick();
             d.LBListeDblClick();
         },
         {0, 0, 0, 0, 0, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case rereads the kinds, so the incomplete state left by a locked case does not
        // carry over.
        TerminArten->Read();
        if (c.Gesperrt)
            Unlesbar();
        TDlgArten dialog;
        dialog.Init(Arbeit);
        c.Schritte(dialog);
        const std::array<bool, 9> an{dialog.BtnNeu->isEnabled(),        dialog.BtnAendern->isEnabled(),
                                     dialog.BtnLoeschen->isEnabled(),   dialog.BtnCopy->isEnabled(),
                                     dialog.BtnPaste->isEnabled(),      dialog.BtnSchliessen->isEnabled(),
                                     dialog.LBListe->isEnabled(),       dialog.PnInfo->Enabled(),
                                     dialog.BtnGruppenVerwaltung->isEnabled()};
        EXPECT_EQ(an, c.An);
        // The panel's enabled state and the editing flag must agree.
        EXPECT_EQ(dialog.Editing(), c.An[7]);
    }
}

TEST_F(DatenDialogTest, APastedCopyReachesTheOtherGroupOnlyAtUebernehmen)
{
    TDlgArten dialog;
    dialog.Init(Arbeit);
    // Listed by name, not in the order the fixture added them.
    EXPECT_EQ(Zeilen(dialog), QStringList({"Besprechung", "Reise"}));
    dialog.LBListe->setCurrentRow(1);
    // The colour set in the box before Ändern is kept in the entry at OK, as the copy's colour
    // checked later shows.
    dialog.CBFarbe->SetGPColor(0xFF123456);
    dialog.BtnAendernClick();
    dialog.BtnOKClick();
    dialog.BtnCopyClick();
    // The copy outlives group changes.
    WaehleGruppe(dialog, Buero);
    WaehleGruppe(dialog, Arbeit);
    WaehleGruppe(dialog, Buero);
    // Büro holds no kinds yet.
    EXPECT_TRUE(Zeilen(dialog).isEmpty());
    ASSERT_TRUE(dialog.BtnPaste->isEnabled());
    dialog.BtnPasteClick();
    EXPECT_TRUE(dialog.Editing());
    EXPECT_EQ(dialog.EdtName->text(), QStringLiteral("Reise"));
    // Pasting only opens an edit of the copy; the list file gains nothing until OK.
    EXPECT_EQ(Anzahl(Buero), 0);
    dialog.BtnOKClick();
    EXPECT_EQ(Anzahl(Buero), 1);
    // The original stays in Arbeit: pasting copies rather than moves.
    EXPECT_EQ(Anzahl(Arbeit), 2);
    EXPECT_EQ(Zeilen(dialog), QStringList({"Reise"}));
    const auto* kopie = static_cast<const TTerminArt*>(dialog.AktInfo());
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->Gruppe(), Buero);
    EXPECT_EQ(kopie->Farbe(), 0xFF123456u);
    EXPECT_TRUE(dialog.Changed());
}

TEST_F(DatenDialogTest, VerwerfenFreesTheNewEntryAndShowsTheSelectionAgain)
{
    TDlgArten dialog;
    dialog.Init(Arbeit);
    dialog.LBListe->setCurrentRow(1);
    TObject* reise = dialog.AktInfo();
    dialog.BtnNeuClick();
    dialog.EdtName->setText(QStringLiteral("Urlaub"));
    EXPECT_TRUE(dialog.NeuInfo());
    // Cancel drops the unsaved new entry and shows the former selection Reise again.
    dialog.BtnCancelClick();
    EXPECT_FALSE(dialog.Editing());
    EXPECT_EQ(Anzahl(Arbeit), 2);
    EXPECT_EQ(dialog.AktInfo(), reise);
    EXPECT_EQ(dialog.EdtName->text(), QStringLiteral("Reise"));
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(DatenDialogTest, ABlankNameIsRefusedAndEditingGoesOn)
{
    TDlgArten dialog;
    dialog.Init(Arbeit);
    dialog.BtnNeuClick();
    dialog.EdtName->setText(QStringLiteral("   "));
    // Answers the next message box with 1 and records what it showed.
    const auto shown = AnswerMessage(1);
    dialog.BtnOK->click();
    EXPECT_EQ(shown->Title, QStringLiteral("Fehler!"));
    EXPECT_EQ(shown->Text, QStringLiteral("Das Feld \"Name\" darf nicht leer sein!\n"));
    EXPECT_TRUE(dialog.Editing());
    EXPECT_EQ(Anzahl(Arbeit), 2);
}

// Closing is refused while an entry is edited; Escape discards the edit
// and does nothing while browsing. The file is written once, at the end.
TEST_F(DatenDialogTest, ClosingWaitsForTheEditAndTheFileIsWrittenOnce)
{
    bool offenBeimBearbeiten = false;
    bool offenNachEscape = false;
    WhenModal<TDlgArten>([&](TDlgArten& Dialog) {
        Dialog.BtnNeuClick();
        // close() while editing must leave the dialog open.
        Dialog.close();
        offenBeimBearbeiten = Dialog.isVisible();
        EXPECT_FALSE(Dialog.BtnSchliessen->isEnabled());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&Dialog, &escape);
        EXPECT_FALSE(Dialog.Editing());
        // A second Escape while browsing must not close the dialog either.
        QApplication::sendEvent(&Dialog, &escape);
        offenNachEscape = Dialog.isVisible();
        Dialog.BtnNeuClick();
        Dialog.EdtName->setText(QStringLiteral("Anruf"));
        Dialog.BtnOK->click();
        Dialog.BtnSchliessen->click();
    });
    TDlgArten dialog;
    // Ausfuehren returns true after a kind was added; the look-only test expects false when
    // nothing changed.
    EXPECT_TRUE(dialog.Ausfuehren(Arbeit));
    EXPECT_TRUE(offenBeimBearbeiten);
    EXPECT_TRUE(offenNachEscape);
    // Reading the file back shows that the new kind Anruf was written.
    ASSERT_TRUE(TerminArten->Read());
    EXPECT_EQ(Anzahl(Arbeit), 3);
}

TEST_F(DatenDialogTest, PrintFileDataAndUnreadableFilesAllowLookingOnly)
{
    struct Case {
        const char* Name;
        std::function<void()> Sperren;
        bool Warnung;
    };
    const Case cases[] = {
        {"a print file's data",
         [] {
             // A print file's data are written to memory and read back, which puts the lists into
             // the print-file state.
             TMemoryStream druck;
             {
                 TWriter writer(druck, 1024);
                 WriteKalenderDatenPrint(writer);
             }
             druck.SetPosition(0);
             TReader reader(druck, 1024);
             ASSERT_TRUE(ReadKalenderDatenPrint(reader));
             ASSERT_TRUE(DruckdateiGeladen());
         },
         false},
        {"an unreadable file", [this] { Unlesbar(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case ended by rereading the lists, so the group is fetched again before the
        // lists are written.
        Arbeit = TerminGruppen->GetGruppe(1);
        TerminArten->Write();
        c.Sperren();
        const QByteArray vorher = Datei();
        const QDateTime zeit = Zeit();
        // The lists read again stand for new groups.
        Arbeit = TerminGruppen->GetGruppe(1);
        const auto ansehen = [](TDlgArten& Dialog) {
            Dialog.LBListe->setCurrentRow(0);
            EXPECT_FALSE(Dialog.EdtName->text().isEmpty()) << "entries can be looked at";
            for (TImgButton* button : {Dialog.BtnNeu, Dialog.BtnAendern, Dialog.BtnLoeschen, Dialog.BtnCopy,
                                       Dialog.BtnPaste})
                EXPECT_FALSE(button->isEnabled()) << button->Caption().toStdString();
            // Clicking these anyway must neither start editing nor delete anything.
            Dialog.BtnNeuClick();
            Dialog.BtnLoeschenClick();
            EXPECT_FALSE(Dialog.Editing());
            Dialog.BtnSchliessen->click();
        };
        QStringList warnung;
        // For an unreadable file a warning comes first. The dialog's handler is registered from
        // within the warning's handler, and the warning is then closed.
        if (c.Warnung)
            WhenModal<TExtDlgWindow>([&](TExtDlgWindow& Window) {
                warnung << Window.windowTitle() << Window.Dialog()->Text();
                WhenModal<TDlgArten>(ansehen);
                Window.Buttons.front()->click();
            });
        else
            WhenModal<TDlgArten>(ansehen);
        TDlgArten dialog;
        // The bytes and the time of the file must be unchanged: looking never writes.
        EXPECT_FALSE(dialog.Ausfuehren(Arbeit));
        EXPECT_EQ(Datei(), vorher);
        EXPECT_EQ(Zeit(), zeit);
        if (c.Warnung) {
            ASSERT_EQ(warnung.size(), 2);
            EXPECT_EQ(warnung[0], QStringLiteral("Warnung!"));
            EXPECT_TRUE(warnung[1].startsWith(QStringLiteral("Beim Lesen der Terminarten")))
                << warnung[1].toStdString();
        }
        // Back to the data folder's lists.
        TerminGruppen->Read();
        TerminArten->Read();
    }
}

// The group shown, removed in the groups dialog, gives way to the standard
// group; the kinds it held are listed there.
TEST_F(DatenDialogTest, AGroupRemovedThroughTheGroupsDialogFallsBackToTheStandardGroup)
{
    TDlgArten dialog;
    dialog.Init(Arbeit);
    // Selects Arbeit, confirms its deletion with answer 1 and applies the change.
    WhenModal<TDlgTerminGruppen>([](TDlgTerminGruppen& Gruppen) {
        for (int i = 0; i < Gruppen.Gruppen->rowCount(); ++i)
            if (Gruppen.Gruppen->item(i)->text() == QStringLiteral("Arbeit"))
                Gruppen.LVGruppen->setCurrentIndex(Gruppen.Gruppen->index(i, 0));
        AnswerMessage(1);
        Gruppen.BtnLoeschen->click();
        Gruppen.BtnUebernehmen->click();
    });
    dialog.BtnGruppenVerwaltung->click();
    TTerminGruppe* standard = TerminGruppen->Standard();
    EXPECT_EQ(dialog.AktGruppe(), standard);
    // The combo now holds the standard group and Büro only.
    EXPECT_EQ(dialog.CBGruppen->Text(), QStringLiteral("(Standard)"));
    EXPECT_EQ(dialog.CBGruppen->Items().Count(), 2);
    EXPECT_EQ(Zeilen(dialog), QStringList({"Besprechung", "Reise"}));
}

}  // namespace

#include "daten_dialog_test.moc"

namespace {

TEST_F(DatenDialogTest, CtrlAndMinusInATextEditInsertThePreferredBreakPoint)
{
    TDlgArten dialog;
    dialog.Init(Arbeit);
    dialog.BtnNeuClick();
    dialog.EdtName->setText(QStringLiteral("Festtag"));
    // With the cursor between "Fest" and "tag", Ctrl+Minus inserts the break-point character
    // there. The cursor moves past it, so the plain minus that follows lands after it.
    dialog.EdtName->setCursorPosition(4);
    zk::testing::SendKey(dialog.EdtName, Qt::Key_Minus, QStringLiteral("-"), Qt::ControlModifier);
    EXPECT_EQ(dialog.EdtName->text(), QString::fromUtf8("Fest¦tag"));
    zk::testing::SendKey(dialog.EdtName, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(dialog.EdtName->text(), QString::fromUtf8("Fest¦-tag")) << "a minus alone stays a minus";
}

TEST(DatenDialogZeitraumTest, ThePeriodsDaysStayInOrder)
{
    struct TFall {
        const char* Name;
        int Erster, Letzter;  // days of June 2030
        bool ErsterGeaendert;
        int ErsterDanach, LetzterDanach;
    };
    // The picker that changed wins. Moving the first day past the last pulls the last along, and
    // moving the last before the first pulls the first back; days already in order stay as they
    // are. First 20 and last 10 with the first changed leaves both on the 20th.
    const TFall faelle[] = {
        {"first day moved past the last", 20, 10, true, 20, 20},
        {"first day moved before the last", 5, 10, true, 5, 10},
        {"last day moved before the first", 10, 5, false, 5, 5},
        {"last day moved past the first", 10, 15, false, 10, 15},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TDateTimePicker erster, letzter;
        erster.SetDateTime(EncodeDate(2030, 6, uint16_t(fall.Erster)));
        letzter.SetDateTime(EncodeDate(2030, 6, uint16_t(fall.Letzter)));
        if (fall.ErsterGeaendert)
            ErsterTagGeaendert(&erster, &letzter);
        else
            LetzterTagGeaendert(&erster, &letzter);
        EXPECT_EQ(erster.DateTime(), EncodeDate(2030, 6, uint16_t(fall.ErsterDanach)));
        EXPECT_EQ(letzter.DateTime(), EncodeDate(2030, 6, uint16_t(fall.LetzterDanach)));
    }
}

}  // namespace
