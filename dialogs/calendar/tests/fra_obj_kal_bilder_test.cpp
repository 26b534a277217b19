/*
 * Tests the frame that lists the month rows of a calendar-pictures object, where each row shows
 * one graphic or picture slot of the bound TFeldKalBilder. The fixture binds a fresh object with
 * the current month set to March 2021. It records every month the frame passes to the editor's
 * month hook and counts the frame's change notices, so each test can check that binding stays
 * silent while each edit notifies once. Grafik fills slots and Name and Bild read them back.
 * Dateien puts real files on the clipboard for the paste tests.
 */
#include "dialogs/calendar/fra_obj_kal_bilder.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/program_identity.h"
#include "calendar/kal_bilder.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "controls/panels.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/objects/dlg_feld_bild.h"
#include "dialogs/objects/fra_dlg_buttons.h"
#include "document/edit_helper.h"
#include "objects/feld_bild.h"
#include "objects/feld_grafik.h"
#include "objects/feld_kinds.h"
#include "pictures/bild_infos.h"
#include "pictures/tests/chain_test_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// A calendar-pictures object without area and its page, with the main
// window at March 2021 and the month hook recording.
class FraObjKalBilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Object kinds are set up before any object is made; TearDown undoes this last, after
        // every object is gone.
        InitObjectKinds();
        // The shown month starts as March 2021, so with no offset the shown row is index 2.
        AktJahr = 2021;
        AktMonat = 3;
        // Every month the frame sets for its page is recorded here in call order.
        EditorHooks().AktMonatSetzen = [this](int32_t Monat) { Gesetzt.push_back(Monat); };
        Feld = std::make_unique<TFeldKalBilder>(nullptr, nullptr, 0, 0);
        Frame = std::make_unique<TFraObjKalBilder>();
        // Counts change notices; binding must leave this at zero.
        Frame->OnChanged = [this](TObject*) { ++Meldungen; };
    }
    void TearDown() override
    {
        // The frame is released before the object it was bound to, and the hook is cleared so no
        // later test calls into this fixture.
        Frame.reset();
        Feld.reset();
        EditorHooks().AktMonatSetzen = nullptr;
        // The paste tests leave their data on the clipboard; clearing it keeps that data from
        // reaching the next test.
        QGuiApplication::clipboard()->clear();
        DoneObjectKinds();
    }
    // Loads the frame from Feld; the two other arguments stay null in these tests.
    void Binden() { Frame->SetInfos(Feld.get(), nullptr, nullptr); }
    // A graphic named Name into slot Index.
    void Grafik(int Index, const QString& Name)
    {
        auto grafik = std::make_unique<TFeldGrafik>(nullptr, nullptr, 0, 0);
        grafik->SetDatei(Name);
        // The slot takes ownership of the graphic.
        Feld->SetBilder(Index, std::move(grafik));
    }
    QString Name(int Index) const
    {
        // Empty for an empty slot or for one holding something other than a graphic.
        const auto* grafik = dynamic_cast<const TFeldGrafik*>(Feld->Bilder(Index));
        return grafik ? grafik->Datei() : QString();
    }
    // Bold marks the row of the shown month.
    bool Fett(int Row) const { return Frame->LbMonat->Labels(Row)->Font.bold(); }
    // Picture files in the temporary folder, put on the clipboard as
    // copied files; Lesbar false writes bytes that are no picture.
    QStringList Dateien(const std::vector<std::pair<QString, bool>>& Namen)
    {
        QList<QUrl> urls;
        QStringList pfade;
        for (const auto& [name, lesbar] : Namen) {
            const QString pfad = Ordner.filePath(name);
            QFile datei(pfad);
            EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
            // Readable files hold a small two-colour PNG; the others hold only text bytes, so
            // reading them as a picture fails.
            datei.write(lesbar ? chain_tests::Encoded(chain_tests::TwoColours(8, 4, 0xFFFF0000, 0xFF0000FF), "PNG")
                               : QByteArray("kein Bild"));
            urls << QUrl::fromLocalFile(pfad);
            pfade << pfad;
        }
        auto daten = std::make_unique<QMimeData>();
        daten->setUrls(urls);
        // The clipboard takes ownership of the mime data, hence release.
        QGuiApplication::clipboard()->setMimeData(daten.release());
        return pfade;
    }
    // Null when the slot is empty or holds a graphic rather than a picture.
    const TFeldBild* Bild(int Index) const { return dynamic_cast<const TFeldBild*>(Feld->Bilder(Index)); }

    // Holds the written files and is removed with the fixture.
    QTemporaryDir Ordner;
    std::unique_ptr<TFeldKalBilder> Feld;
    std::unique_ptr<TFraObjKalBilder> Frame;
    std::vector<int32_t> Gesetzt;
    int Meldungen = 0;
};

TEST_F(FraObjKalBilderTest, TheRowOfTheShownMonthIsBoldOnTopAndTheOffsetMovesIt)
{
    // With offset 0, March is row 2 and is scrolled to the top of the list; row captions are
    // two-digit month numbers.
    Binden();
    EXPECT_EQ(Frame->ShowIndex(), 2);
    EXPECT_TRUE(Fett(2));
    EXPECT_FALSE(Fett(0));
    EXPECT_EQ(Frame->PnMonate->TopPanel(), 2);
    EXPECT_EQ(Frame->LbMonat->Labels(2)->Caption, QStringLiteral("03:"));
    EXPECT_EQ(Frame->LbMonat->Labels(0)->Hint, QStringLiteral("März 2021"));
    EXPECT_EQ(Meldungen, 0);

    // Offset 2 makes March's page show May, row 4; binding again recomputes this without a notice.
    Feld->SetMonOffset(2);
    Binden();
    EXPECT_EQ(Frame->ShowIndex(), 4);
    EXPECT_EQ(Frame->TxtEntspricht->text(), QStringLiteral("Mai 2021"));
    EXPECT_EQ(Meldungen, 0);

    // Offset 23 from March reaches February two years on.
    Frame->IIOffset->SetValue(23);
    // Calling the change handler acts as the user's edit and gives the single notice counted
    // below.
    Frame->IIOffset->OnChangeValue(Frame->IIOffset);
    EXPECT_EQ(Feld->MonOffset(), 23);
    EXPECT_EQ(Frame->TxtEntspricht->text(), QStringLiteral("Februar 2023"));
    EXPECT_EQ(Meldungen, 1);
    // Changing the offset here leaves the bold row where binding put it.
    EXPECT_EQ(Frame->ShowIndex(), 4);
}

TEST_F(FraObjKalBilderTest, EveryMonthRowInViewShowsItsNumberAndItsPicture)
{
    Grafik(2, QStringLiteral("maerz.wmf"));
    Binden();
    // Grabs the list as drawn; each row in view must have ink inside its caption rectangle.
    const QImage bild = Frame->PnMonate->grab().toImage();
    const int oben = Frame->PnMonate->TopPanel();
    for (int zeile = oben; zeile < oben + Frame->PnMonate->PanelsVisible(); ++zeile)
        EXPECT_GT(dialog_test::DarkPixels(bild, Frame->LbMonat->Labels(zeile)->TextRect), 0) << zeile;
    // March's picture, named in ink beyond the frame an empty row's field has too.
    ASSERT_EQ(oben, 2);
    EXPECT_GT(dialog_test::DarkPixels(bild, Frame->TxtName->Labels(2)->TextRect),
              dialog_test::DarkPixels(bild, Frame->TxtName->Labels(3)->TextRect) + 20);
}

TEST_F(FraObjKalBilderTest, ShowingARowSetsTheMonthOfItsPage)
{
    Feld->SetMonOffset(2);
    Binden();
    // With offset 2, row 0 taken back by the offset wraps around the year, so the hook receives
    // month 11.
    Frame->ZeileZeigen(0);
    EXPECT_EQ(Gesetzt, std::vector<int32_t>{11});
    EXPECT_TRUE(Fett(0));
    EXPECT_FALSE(Fett(4));
    EXPECT_EQ(Meldungen, 1);
    // The shown row again changes nothing.
    Frame->ZeileZeigen(0);
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(FraObjKalBilderTest, MovingAndSwappingShiftTheSlotsAndTheMenuSparesTheShownRow)
{
    for (int i = 0; i < 6; ++i)
        Grafik(i, QStringLiteral("g%1.emf").arg(i + 1));
    // February makes row 1 the shown row, which the move and exchange menus must not offer.
    AktMonat = 2;
    Binden();
    ASSERT_EQ(Frame->ShowIndex(), 1);

    // The menu enables and captions its entries when it is about to show.
    emit Frame->PMMonate->aboutToShow();
    EXPECT_FALSE(Frame->FPMMoveSubs[1]->isEnabled());
    EXPECT_FALSE(Frame->FPMExchSubs[1]->isEnabled());
    EXPECT_TRUE(Frame->FPMMoveSubs[4]->isEnabled());
    EXPECT_EQ(Frame->FPMMoveSubs[4]->text(), QStringLiteral("05: Mai"));
    EXPECT_EQ(Frame->FPMMoveSubs[4]->objectName(), QStringLiteral("PMVerschieben05"));

    // Moving the shown row to position 5 puts g2 into slot 4 and shifts g3 to g5 up by one; the
    // shown row stays 1 and now holds g3.
    Frame->FPMMoveSubs[4]->trigger();
    EXPECT_EQ((QStringList{Name(1), Name(2), Name(3), Name(4)}),
              (QStringList{"g3.emf", "g4.emf", "g5.emf", "g2.emf"}));
    EXPECT_EQ(Frame->TxtName->Labels(1)->Caption, QStringLiteral("g3.emf"));
    EXPECT_EQ(Frame->ShowIndex(), 1);
    EXPECT_EQ(Meldungen, 1);

    // Exchanging swaps only the shown slot and slot 5; slot 0 is untouched, and each action
    // notifies once.
    Frame->FPMExchSubs[5]->trigger();
    EXPECT_EQ(Name(1), QStringLiteral("g6.emf"));
    EXPECT_EQ(Name(5), QStringLiteral("g3.emf"));
    EXPECT_EQ(Name(0), QStringLiteral("g1.emf"));
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(FraObjKalBilderTest, DraggingTheShownRowCarriesItAndOnlyOtherRowsOfThisListTakeIt)
{
    for (int i = 0; i < 6; ++i)
        Grafik(i, QStringLiteral("g%1.emf").arg(i + 1));
    Binden();
    Frame->show();
    TPanels* liste = Frame->PnMonate;
    // Scans down at x 20 for the first y that hits the row and aims 2 pixels below it, so the
    // point lies inside that row; a row out of view fails the test.
    const auto punkt = [liste](int Zeile) {
        for (int y = 0; y < liste->height(); ++y)
            if (liste->IndexAt(20, y) == Zeile)
                return QPoint(20, y + 2);
        ADD_FAILURE() << "row " << Zeile << " is out of view";
        return QPoint();
    };
    const auto maus = [&](QEvent::Type Art, int Zeile) {
        QMouseEvent ereignis(Art, punkt(Zeile), liste->mapToGlobal(punkt(Zeile)), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
        // Sent straight to the list, so no real mouse is needed.
        QApplication::sendEvent(liste, &ereignis);
    };
    ASSERT_EQ(Frame->ShowIndex(), 2);
    maus(QEvent::MouseButtonPress, 2);
    // Pressing on row 2 and moving onto row 5 with the button held.
    maus(QEvent::MouseMove, 5);
    const QDrag* zug = liste->findChild<QDrag*>();
    ASSERT_NE(zug, nullptr) << "moving off the pressed row starts a drag";
    const QMimeData* daten = zug->mimeData();
    ASSERT_EQ(daten->formats(), QStringList{QStringLiteral("application/x-zeitkorb-kalbild-zeile")});
    // The drag carries only the pressed row's index, as text.
    EXPECT_EQ(daten->data(daten->formats().front()), QByteArray("2"));

    QMimeData fremd;
    fremd.setText(QStringLiteral("2"));
    // Each case gives the drag's source, its data and the drop point, with the row DropZiel should
    // return, or -1 for a refused drop.
    const struct {
        const char* Fall;
        const QObject* Quelle;
        const QMimeData* Daten;
        QPoint At;
        int32_t Ziel;
    } faelle[] = {
        {"another row", liste, daten, punkt(5), 5},
        {"the shown row", liste, daten, punkt(2), -1},
        {"beside the rows", liste, daten, QPoint(-5, -5), -1},
        {"another widget's drag", Frame.get(), daten, punkt(5), -1},
        {"foreign data", liste, &fremd, punkt(5), -1},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Frame->DropZiel(fall.Quelle, fall.Daten, fall.At), fall.Ziel) << fall.Fall;
    EXPECT_EQ(Meldungen, 0) << "a drag let go nowhere changes nothing";
}

TEST_F(FraObjKalBilderTest, DeletingAGraphicAsksWithItsKindAndMonth)
{
    Grafik(0, QStringLiteral("weg.emf"));
    Binden();
    // Answer 2 turns the question down, so the graphic stays in its slot.
    auto frage = AnswerMessage(2);
    Frame->BtnLoeschenClick(0);
    EXPECT_EQ(frage->Title, QStringLiteral("Bestätigung?"));
    EXPECT_TRUE(frage->Text.contains(QStringLiteral("Soll die Grafik für den Monat Januar"))) << frage->Text.toStdString();
    EXPECT_EQ(Name(0), QStringLiteral("weg.emf"));

    // Answer 1 agrees: the slot empties, its caption clears, and a new graphic is offered again
    // while delete is not.
    AnswerMessage(1);
    Frame->BtnLoeschenClick(0);
    EXPECT_EQ(Feld->Bilder(0), nullptr);
    EXPECT_TRUE(Frame->TxtName->Labels(0)->Caption.isEmpty());
    EXPECT_TRUE(Frame->BtnNeuGrafik->Buttons(0)->Enabled);
    EXPECT_FALSE(Frame->BtnLoeschen->Buttons(0)->Enabled);
}

TEST_F(FraObjKalBilderTest, ACancelledNewPictureGivesTheSlotItsGraphicBack)
{
    Grafik(6, QStringLiteral("juli.emf"));
    Binden();
    // A slot holding a graphic offers a new picture but not a new graphic.
    EXPECT_TRUE(Frame->BtnNeuBild->Buttons(6)->Enabled);
    EXPECT_FALSE(Frame->BtnNeuGrafik->Buttons(6)->Enabled);
    // A new picture asks for its source first, then opens its dialog: the
    // source is cancelled, the dialog discarded and its question answered
    // with Yes.
    bool bildDialog = false;
    // Polls every 10 ms from inside the modal loops that BtnNeuBildClick runs, answering whichever
    // modal window is on top.
    QTimer schliessen;
    schliessen.setInterval(10);
    QObject::connect(&schliessen, &QTimer::timeout, [&bildDialog] {
        QWidget* fenster = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<TDlgFeldBild*>(fenster)) {
            bildDialog = true;
            dialog->FraDlgButtons->BtnVerwerfen->Click();
        } else if (auto* frage = qobject_cast<TExtDlgWindow*>(fenster)) {
            frage->Buttons.front()->click();
        } else if (fenster) {
            // Any other modal window is closed, which is how the source choice is cancelled.
            fenster->close();
        }
    });
    schliessen.start();
    Frame->BtnNeuBildClick(6);
    schliessen.stop();
    EXPECT_TRUE(bildDialog);
    // The graphic is back in slot 6 and shown again in its row.
    EXPECT_EQ(Name(6), QStringLiteral("juli.emf"));
    EXPECT_EQ(Frame->TxtName->Labels(6)->Caption, QStringLiteral("juli.emf"));
}

TEST_F(FraObjKalBilderTest, PastedFilesFillTheFreeMonthsAfterTheShownRow)
{
    // Slots 3 and 8 stay free; every other slot holds a graphic.
    for (int i = 0; i < 12; ++i)
        if (i != 3 && i != 8)
            Grafik(i, QStringLiteral("g%1.emf").arg(i + 1));
    Binden();
    // With several names the first copied one comes last.
    const QStringList pfade = Dateien({{"c.png", true}, {"a.png", true}, {"b.png", true}});
    // Re-reads the clipboard so the paste buttons reflect the new files.
    Frame->UpdateBtnPaste();
    EXPECT_TRUE(Frame->BtnPaste->Buttons(3)->Enabled);
    QStringList status;
    // Records the status window calls: its text with its step count, each step, and its end.
    OnShowStatusWindow = [&status](const QString& Text, int32_t Schritte) {
        status << QStringLiteral("%1 (%2)").arg(Text).arg(Schritte);
    };
    OnStepStatusWindow = [&status] { status << QStringLiteral("Schritt"); };
    OnHideStatusWindow = [&status] { status << QStringLiteral("Ende"); };
    // Answer 1 agrees to the question about the files.
    auto frage = AnswerMessage(1);
    // Pasting at row 3 takes the files as a, b, c: a fills slot 3, b the next free slot 8, and c
    // finds no free month, giving two pictures, two steps and two notices.
    Frame->BtnPasteClick(3);
    OnShowStatusWindow = nullptr;
    OnStepStatusWindow = nullptr;
    OnHideStatusWindow = nullptr;
    EXPECT_EQ(status, QStringList({QStringLiteral("2 Bilder aus Zwischenablage einfügen ... (2)"),
                                   QStringLiteral("Schritt"), QStringLiteral("Schritt"), QStringLiteral("Ende")}));
    // The question counts all three files and the one free month left after slot 3.
    EXPECT_TRUE(frage->Text.contains(QStringLiteral("zu 3 Bilddateien"))) << frage->Text.toStdString();
    EXPECT_TRUE(frage->Text.contains(QStringLiteral("übrigen 1 freien Monate")));
    ASSERT_NE(Bild(3), nullptr);
    ASSERT_NE(Bild(8), nullptr);
    EXPECT_EQ(Bild(3)->BildInfos().Datei(), QStringLiteral("a.png"));
    EXPECT_EQ(Bild(8)->BildInfos().Datei(), QStringLiteral("b.png"));
    EXPECT_EQ(Meldungen, 2);
    // Slots with a picture take no paste.
    EXPECT_FALSE(Frame->BtnPaste->Buttons(3)->Enabled);
    // A slot holding a graphic still takes a pasted file.
    EXPECT_TRUE(Frame->BtnPaste->Buttons(0)->Enabled);
}

TEST_F(FraObjKalBilderTest, AnUnreadableFileEndsThePasteAndKeepsWhatCameBefore)
{
    Binden();
    // The files are taken as eins.png then zwei.png, and the second is not a picture.
    Dateien({{"zwei.png", false}, {"eins.png", true}});
    // Yes to both files, then the message about the second.
    std::shared_ptr<dialog_test::TShownMessage> fehler;
    // The question comes first; the answer to the next message, the error, is armed with 1 before
    // the question is accepted.
    WhenModal<TExtDlgWindow>([&fehler](TExtDlgWindow& Frage) {
        fehler = AnswerMessage(1);
        Frage.Buttons.front()->click();
    });
    // Pasting at row 2: eins.png fills slot 2, zwei.png fails, so slot 3 stays empty and only one
    // notice is given.
    Frame->BtnPasteClick(2);
    ASSERT_TRUE(fehler);
    ASSERT_NE(Bild(2), nullptr);
    EXPECT_EQ(Bild(2)->BildInfos().Datei(), QStringLiteral("eins.png"));
    EXPECT_EQ(Feld->Bilder(3), nullptr);
    EXPECT_EQ(fehler->Title, QStringLiteral("Fehler beim Einfügen!"));
    EXPECT_TRUE(fehler->Text.contains(QStringLiteral("zwei.png")));
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(FraObjKalBilderTest, ABitmapOnTheClipboardReplacesAGraphicWithoutAsking)
{
    Grafik(0, QStringLiteral("alt.emf"));
    Binden();
    // Before the bitmap is on the clipboard, the graphic slot offers no paste.
    EXPECT_FALSE(Frame->BtnPaste->Buttons(0)->Enabled);
    auto daten = std::make_unique<QMimeData>();
    daten->setImageData(chain_tests::TwoColours(8, 4, 0xFFFF0000, 0xFF0000FF));
    QGuiApplication::clipboard()->setMimeData(daten.release());
    Frame->UpdateBtnPaste();
    // With a bitmap on the clipboard, every slot, whether empty or holding a graphic, takes a
    // paste.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Frame->BtnPaste->Buttons(i)->Enabled) << i;
    // No answer is armed, so the graphic is replaced without a question; the slot then holds a
    // picture and takes no further paste.
    Frame->BtnPasteClick(0);
    ASSERT_NE(Bild(0), nullptr);
    EXPECT_TRUE(Bild(0)->HasImage());
    EXPECT_FALSE(Frame->BtnPaste->Buttons(0)->Enabled);
}

}  // namespace
