/*
 * Tests for the graphic and OLE-object field dialogs, each opened modally on a field that lies in
 * a test layout with one area. SeitenFixture sets up the undo manager, the field list, the layout
 * and the area, and it clears the clipboard both before and after each test, so the paste button
 * depends only on what a test places there. NeuesFeld builds a field of the given type with a
 * fixed size, inside the area or outside it. Each test acts inside the dialog through WhenModal
 * and then checks the field's bytes, flags and undo steps.
 */
#include "dialogs/objects/dlg_feld_grafik.h"
#include "dialogs/objects/dlg_feld_objekt.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/objects/fra_obj_grafik.h"
#include "dialogs/objects/fra_obj_objekt.h"
#include "document/document_state.h"
#include "base/layout_version.h"
#include "document/felder.h"
#include "document/tests/test_document.h"
#include "document/undo_redo.h"
#include "objects/feld_grafik.h"
#include "objects/feld_objekt.h"
#include "objects/tests/old_records.h"
#include "pictures/ext_clipboard.h"
#include "testing/test_env.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using dialog_test::WhenModal;

namespace {

// A test layout with one area and the undo manager.
struct SeitenFixture : ::testing::Test {
    void SetUp() override
    {
        // The undo manager must exist before any dialog runs, because the tests count its steps.
        InitUndoRedo();
        SetFelder(&Felder);
        Layout.SetBreite(2970);
        Layout.SetHoehe(2100);
        Bereich = Layout.GetBereich(0);
        // The area the fields lie in; fields built without it lose the area-bound pages.
        Bereich->SetValues(2100, 1400, 0, 0);
        QApplication::clipboard()->clear();
        // Reset so that a test can tell whether its own accept marked the layout as changed.
        LayoutGeaendert = false;
    }
    void TearDown() override
    {
        // Both dialogs are shared instances; freeing them keeps state from passing between tests.
        TDlgFeldGrafik::FreeInstance();
        TDlgFeldObjekt::FreeInstance();
        QApplication::clipboard()->clear();
        SetFelder(nullptr);
        DoneUndoRedo();
        LayoutGeaendert = false;
    }
    template <class TFeld>
    std::unique_ptr<TFeld> NeuesFeld(bool MitBereich)
    {
        // With MitBereich false the field has no area, which hides the shadow and position pages.
        auto feld = std::make_unique<TFeld>(MitBereich ? Bereich : nullptr, nullptr, 0, 0);
        feld->SetLayer(nullptr);
        feld->SetWidth(500);
        feld->SetHeight(300);
        // An object of the layout; a test of a new one says so.
        feld->SetIstNeu(false);
        return feld;
    }

    TRegisteredTestLayout Layout;
    TFelder Felder{nullptr};
    TLayoutBereich* Bereich = nullptr;
};

using DlgFeldGrafikTest = SeitenFixture;

TEST_F(DlgFeldGrafikTest, AGraphicWithoutMetafileAndNoneToPasteAsksForTheFileFirst)
{
    auto feld = NeuesFeld<TFeldGrafik>(true);
    // A new graphic with no metafile and an empty clipboard makes Execute open the file chooser
    // before the dialog itself.
    feld->SetIstNeu(true);
    QString titel;
    // Runs inside the file chooser's modal loop. It arms the handler that discards the graphic
    // dialog and then closes the chooser, so the graphic dialog still opens.
    QTimer::singleShot(0, zk::testing::TestContext(), [&] {
        QWidget* datei = QApplication::activeModalWidget();
        ASSERT_TRUE(dynamic_cast<TDlgOpenFile*>(datei));
        titel = datei->windowTitle();
        WhenModal<TDlgFeldGrafik>([](TDlgFeldGrafik& Dialog) { Dialog.FraDlgButtons->BtnVerwerfen->Click(); });
        datei->close();
    });
    EXPECT_FALSE(TDlgFeldGrafik::Execute(*feld, nullptr, 0));
    EXPECT_EQ(titel, QStringLiteral("Grafik auswählen ..."));
    // Nothing was chosen and the dialog was discarded, so the field stays without a graphic.
    EXPECT_FALSE(feld->HasGraphic());
}

TEST_F(DlgFeldGrafikTest, AMetafileCopiedAsAFileEnablesPastingWhichLoadsIt)
{
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("zeichnung.emf"));
    // The dialog copies the file's bytes into the field as they are, so any bytes will do.
    const QByteArray bytes("EMF-Bytes zum Laden");
    {
        QFile datei(name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(bytes);
    }
    auto feld = NeuesFeld<TFeldGrafik>(true);
    feld->SetGrafik(QByteArray("alt"));
    bool vorher = true;
    bool nachher = false;
    const bool ergebnis = [&] {
        WhenModal<TDlgFeldGrafik>([&](TDlgFeldGrafik& Dialog) {
            // The clipboard was cleared in SetUp, so pasting starts disabled.
            vorher = Dialog.FraObjGrafik->BtnZwischenablage->isEnabled();
            auto daten = std::make_unique<QMimeData>();
            daten->setUrls({QUrl::fromLocalFile(name)});
            // A file URL on the clipboard enables the paste button while the dialog is open; the
            // clipboard takes ownership of the data.
            QApplication::clipboard()->setMimeData(daten.release());
            nachher = Dialog.FraObjGrafik->BtnZwischenablage->isEnabled();
            Dialog.FraObjGrafik->BtnZwischenablage->Click();
            Dialog.FraObjGrafik->RBStretch->click();
            Dialog.FraDlgButtons->BtnUebernehmen->Click();
        });
        return TDlgFeldGrafik::Execute(*feld, nullptr, 0);
    }();
    EXPECT_TRUE(ergebnis);
    EXPECT_FALSE(vorher);
    EXPECT_TRUE(nachher);
    EXPECT_EQ(feld->Grafik(), bytes);
    // The field keeps the file's name without its folder.
    EXPECT_EQ(feld->Datei(), QStringLiteral("zeichnung.emf"));
    EXPECT_TRUE(feld->Stretch());
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(UndoRedo->UndoItem(0)->Text(), QStringLiteral("geändert"));
}

TEST_F(DlgFeldGrafikTest, WithoutAreaTheShadowAndPositionPagesAreHiddenAndTheSnapPointStays)
{
    auto mitBereich = NeuesFeld<TFeldGrafik>(true);
    mitBereich->SetGrafik(QByteArray("g"));
    WhenModal<TDlgFeldGrafik>([](TDlgFeldGrafik& Dialog) { Dialog.FraDlgButtons->BtnVerwerfen->Click(); });
    // The first opening has an area and starts on page 3. The second opening, with no area, is
    // checked to be on page 0.
    TDlgFeldGrafik::Execute(*mitBereich, nullptr, 3);

    auto ohneBereich = NeuesFeld<TFeldGrafik>(false);
    ohneBereich->SetGrafik(QByteArray("g"));
    int seite = -1;
    QList<bool> tabs;
    bool vorschau = true;
    WhenModal<TDlgFeldGrafik>([&](TDlgFeldGrafik& Dialog) {
        seite = Dialog.PageControl1->currentIndex();
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
            tabs << Dialog.PageControl1->Pages(i)->TabVisible();
        vorschau = Dialog.FraDlgButtons->BtnVorschau->isVisible();
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    QWidget eltern;
    EXPECT_FALSE(TDlgFeldGrafik::Execute(*ohneBereich, nullptr, &eltern));
    EXPECT_EQ(seite, 0);
    // Of the five pages, the third and fourth (shadow and position) are hidden, while the last,
    // the snap point, stays.
    EXPECT_EQ(tabs, QList<bool>({true, true, false, false, true}));
    EXPECT_FALSE(vorschau);
}

using DlgFeldObjektTest = SeitenFixture;

TEST_F(DlgFeldObjektTest, TheServerButtonsStayOffAndRemovingIsUndoneByDiscarding)
{
    auto feld = NeuesFeld<TFeldObjekt>(true);
    // Bytes of an OLE container built by the old-record helper, which the field must give back
    // unchanged.
    const QByteArray bytes = OleContainer(true, 20, 'x');
    feld->SetOLEObject(bytes);
    QString titel;
    bool hinweis = false;
    WhenModal<TDlgFeldObjekt>([&](TDlgFeldObjekt& Dialog) {
        TFraObjObjekt* frame = Dialog.FraObjObjekt;
        titel = Dialog.windowTitle();
        hinweis = frame->LbHinweis->isVisible();
        // The edit, file and clipboard buttons stay disabled, and only removing works.
        EXPECT_FALSE(frame->BtnBearbeiten->isEnabled());
        EXPECT_FALSE(frame->BtnDatei->isEnabled());
        EXPECT_FALSE(frame->BtnZwischenablage->isEnabled());
        ASSERT_TRUE(frame->BtnLoeschen->isEnabled());
        // Removing clears the field at once, which is why the close box below has to undo it.
        frame->BtnLoeschen->Click();
        EXPECT_FALSE(frame->BtnLoeschen->isEnabled());
        EXPECT_FALSE(feld->HasObject());
        // The close box asks nothing.
        Dialog.close();
    });
    EXPECT_FALSE(TDlgFeldObjekt::Execute(*feld, nullptr, 0));
    EXPECT_EQ(titel, QStringLiteral("Informationen zum Objekt (OLE): "));
    EXPECT_TRUE(hinweis);
    // Closing counts as discarding: the removed bytes come back and no undo step is recorded.
    EXPECT_EQ(feld->OLEObject(), bytes);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

TEST_F(DlgFeldObjektTest, StretchingAndAcceptingRecordsOneStepAndKeepsTheBytes)
{
    auto feld = NeuesFeld<TFeldObjekt>(true);
    const QByteArray bytes = OleContainer(false, 8, 'y');
    feld->SetOLEObject(bytes);
    WhenModal<TDlgFeldObjekt>([](TDlgFeldObjekt& Dialog) {
        Dialog.FraObjObjekt->RBStretch->click();
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    EXPECT_TRUE(TDlgFeldObjekt::Execute(*feld, nullptr, 0));
    EXPECT_TRUE(feld->Stretch());
    EXPECT_EQ(feld->OLEObject(), bytes);
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(UndoRedo->UndoItem(0)->Text(), QStringLiteral("geändert"));
    // Accepting marks the layout as changed in addition to recording the step.
    EXPECT_TRUE(LayoutGeaendert);
}

// An object of an old layout, read from its record and the container
// behind the object list, keeps exactly its bytes when its removal is
// discarded.
TEST_F(DlgFeldObjektTest, AnObjectReadFromAnOldLayoutKeepsItsBytesWhenRemovingIsDiscarded)
{
    const QByteArray bytes = OleContainer(true, 12, 'k');
    TMemoryStream stream;
    // The stream holds a list count of 1, then one old-format object record, then the container
    // bytes that follow the list.
    stream.WriteBytes(Written([](TWriter& w) { w.WriteInteger(1); }) + ObjektV21(true) + bytes);
    stream.SetPosition(0);
    TFelder felder(nullptr);
    {
        // Both reads run under layout version 21, the version the record was written for.
        const TLayoutVersionScope scope(21, 21);
        {
            // The reader lives in its own block, so it is gone before the container behind the
            // list is read from the same stream.
            TReader reader(stream);
            felder._Read(reader);
        }
        felder._ReadExtended(stream);
    }
    ASSERT_EQ(felder.Count(), 1);
    auto& feld = dynamic_cast<TFeldObjekt&>(*felder.Items(0));
    ASSERT_EQ(feld.OLEObject(), bytes);
    bool hinweis = false;
    bool gestreckt = false;
    WhenModal<TDlgFeldObjekt>([&](TDlgFeldObjekt& Dialog) {
        TFraObjObjekt* frame = Dialog.FraObjObjekt;
        hinweis = frame->LbHinweis->isVisible();
        // The record read from the old layout sets the object to stretched.
        gestreckt = frame->RBStretch->isChecked();
        EXPECT_FALSE(frame->BtnBearbeiten->isEnabled());
        EXPECT_FALSE(frame->BtnDatei->isEnabled());
        EXPECT_FALSE(frame->BtnZwischenablage->isEnabled());
        frame->BtnLoeschen->Click();
        // Removing empties the field while the dialog is still open.
        EXPECT_TRUE(feld.OLEObject().isEmpty());
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_FALSE(TDlgFeldObjekt::Execute(feld, nullptr, 0));
    EXPECT_TRUE(hinweis);
    EXPECT_TRUE(gestreckt);
    // Discarding restores exactly the bytes read from the stream.
    EXPECT_EQ(feld.OLEObject(), bytes);
}

}  // namespace
