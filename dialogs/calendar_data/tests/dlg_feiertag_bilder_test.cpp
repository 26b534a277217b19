/*
 * Tests the dialog that keeps pictures and symbols for holidays in the shared FeierBilder list.
 * Each fixture starts a fresh picture list, opens the dialog over the holiday environment built
 * for 2027, and can add a symbol picture straight to the list with SymbolFuer before FillList
 * shows it. The tests press the dialog's buttons and check which days the day box offers, which
 * controls are enabled, what the list and preview show, and that loading a print file blocks
 * editing. The dialog is freed before DoneFeierBilder, so it is gone before the list it shows is
 * torn down.
 */
#include "dialogs/calendar_data/dlg_feiertag_bilder.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "base/filer.h"
#include "calendar/feier_bilder.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "calendar_data/kalender_dateien.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "platform/gdiplus/tests/metafile_bytes.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// A small red symbol.
QByteArray Symbol()
{
    // Builds the metafile record by record, and Finish returns the complete bytes. The same bytes
    // serve as a stored symbol and as the valid file loaded in ASymbolMustBeAMetafile.
    metafile_bytes::TEmf e;
    e.Record(39, {1, 0, 0x0000FF, 0});
    e.Record(37, {1});
    e.Record(43, {-1, -1, 201, 101});
    return e.Finish();
}

class FeiertagBilderTest : public ::testing::Test {
protected:
    // Members such as the holiday environment and the temporary folder are built before this body
    // runs, so the holidays already exist when the dialog opens.
    FeiertagBilderTest()
    {
        InitFeierBilder();
        Dialog = std::make_unique<TDlgFeiertagBilder>();
        Dialog->Oeffnen();
    }
    ~FeiertagBilderTest() override
    {
        Dialog.reset();
        DoneFeierBilder();
    }

    // Looks up the German holiday on Tag.Monat and returns it as given, so a test that needs it
    // checks it against null.
    TFeiertagInfo* Feiertag(uint16_t Tag, uint16_t Monat) const { return Feiertage->GetFeiertag(st_DE, Tag, Monat); }
    // A symbol picture of the holiday, as the dialog would store it.
    TFeierBild* SymbolFuer(const TFeiertagInfo* Info)
    {
        // The picture gets the holiday, the symbol flag and the metafile, then passes to
        // FeierBilder, and the pointer that the list keeps is returned.
        auto bild = std::make_unique<TFeierBild>();
        bild->SetFeiertag(Info);
        bild->SetSymbol(true);
        TMemoryStream bytes;
        bytes.WriteBytes(Symbol());
        bild->SetEMFImage(&bytes);
        return FeierBilder->Add(std::move(bild));
    }
    bool TagAngeboten(const TFeiertagInfo* Info) const
    {
        // True when the day box holds an item whose object is this holiday, for example false for
        // New Year once New Year already has a picture.
        return Dialog->CBFeiertag->Items().IndexOfObject(ItemValue(static_cast<const TObject*>(Info))) >= 0;
    }
    QString Datei(const QString& Name, const QByteArray& Inhalt)
    {
        // Writes the bytes into the test's temporary folder and returns the full path; a failed
        // open is recorded as a test failure.
        const QString datei = FOrdner.filePath(Name);
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt);
        return datei;
    }

    TFeiertagUmgebung FUmgebung{2027};
    QTemporaryDir FOrdner;
    std::unique_ptr<TDlgFeiertagBilder> Dialog;
};

TEST_F(FeiertagBilderTest, ANewPictureOffersTheDaysWithoutOneEditingOffersItsOwn)
{
    TFeiertagInfo* neujahr = Feiertag(1, 1);
    TFeiertagInfo* weihnachten = Feiertag(25, 12);
    ASSERT_NE(neujahr, nullptr);
    TFeierBild* bild = SymbolFuer(neujahr);
    Dialog->FillList();
    ASSERT_EQ(Dialog->LBListe->count(), 1);
    // For a new picture, the box leaves out New Year, which already has one, and offers Christmas.
    // Nothing is selected, neither kind is checked and OK stays disabled.
    Dialog->BtnNeu->click();
    EXPECT_FALSE(TagAngeboten(neujahr));
    EXPECT_TRUE(TagAngeboten(weihnachten));
    EXPECT_EQ(Dialog->CBFeiertag->ItemIndex(), -1);
    EXPECT_FALSE(Dialog->RBBild->isChecked() || Dialog->RBSymbol->isChecked());
    EXPECT_FALSE(Dialog->BtnOK->isEnabled());
    Dialog->BtnCancel->click();

    // Editing the existing picture offers its own day again and preselects it along with the
    // symbol kind. A symbol enables the file button but not the picture editor.
    Dialog->ShowInfo(bild);
    Dialog->BtnAendern->click();
    EXPECT_TRUE(TagAngeboten(neujahr));
    EXPECT_EQ(static_cast<TFeiertagInfo*>(reinterpret_cast<TObject*>(Dialog->CBFeiertag->Data())), neujahr);
    EXPECT_TRUE(Dialog->RBSymbol->isChecked());
    EXPECT_TRUE(Dialog->BtnFileOpen->isEnabled());
    EXPECT_FALSE(Dialog->BtnEditBild->isEnabled());
    EXPECT_TRUE(Dialog->BtnOK->isEnabled());
}

TEST_F(FeiertagBilderTest, ASymbolMustBeAMetafile)
{
    Dialog->BtnNeu->click();
    Dialog->CBFeiertag->SetItemIndex(0);
    // The handler is called by hand after setting the index so the dialog reacts as it would to a
    // user's choice of day.
    Dialog->CBFeiertag->OnChange(Dialog->CBFeiertag);
    // The file chooser fills its folder tree before it shows, and that lets
    // timers run: it is cancelled whenever it is the modal window, and
    // counted, since only the user's click may open it.
    int gezeigt = 0;
    QTimer abbruch;
    abbruch.setInterval(10);
    QObject::connect(&abbruch, &QTimer::timeout, [&gezeigt] {
        QDialog* wahl = &TDlgOpenFile::Instance();
        if (QApplication::activeModalWidget() == wahl) {
            ++gezeigt;
            wahl->reject();
        }
    });
    abbruch.start();
    // Clicking the symbol option opens the file chooser once; the timer cancels it, so no image is
    // loaded and OK stays disabled.
    Dialog->RBSymbol->click();
    EXPECT_TRUE(Dialog->RBSymbol->isChecked());
    EXPECT_FALSE(Dialog->BtnOK->isEnabled());

    // A file named .emf that holds plain text is refused: there is no current image and OK stays
    // disabled.
    Dialog->SymbolLaden(Datei(QStringLiteral("text.emf"), "kein Metafile"));
    EXPECT_EQ(Dialog->AktImage(), nullptr);
    EXPECT_FALSE(Dialog->BtnOK->isEnabled());

    Dialog->SymbolLaden(Datei(QStringLiteral("rot.emf"), Symbol()));
    ASSERT_NE(Dialog->AktImage(), nullptr);
    ASSERT_TRUE(Dialog->BtnOK->isEnabled());
    TFeiertagInfo* tag = static_cast<TFeiertagInfo*>(reinterpret_cast<TObject*>(Dialog->CBFeiertag->Data()));
    // OK stores one symbol picture for the chosen day, lists it and marks the dialog changed;
    // gezeigt staying 1 shows that SymbolLaden never opened the chooser itself.
    Dialog->BtnOK->click();
    ASSERT_EQ(FeierBilder->Count(), 1);
    EXPECT_EQ(FeierBilder->Items(0).Feiertag(), tag);
    EXPECT_TRUE(FeierBilder->Items(0).Symbol());
    EXPECT_NE(FeierBilder->Items(0).Image(), nullptr);
    EXPECT_EQ(Dialog->LBListe->count(), 1);
    EXPECT_TRUE(Dialog->Changed());
    EXPECT_EQ(gezeigt, 1);
}

TEST_F(FeiertagBilderTest, EachTabRemembersItsPicture)
{
    TFeierBild* bild = SymbolFuer(Feiertag(25, 12));
    Dialog->FillList();
    Dialog->LBListe->setCurrentRow(0);
    ASSERT_EQ(Dialog->AktInfo(), bild);
    // Tab 1 holds the special days, which have no pictures here, so there is no current entry.
    // Going back to tab 0 restores the row selected before.
    Dialog->TCFeiertage->setCurrentIndex(1);
    EXPECT_TRUE(Dialog->Sondertage());
    EXPECT_EQ(Dialog->AktInfo(), nullptr);
    EXPECT_EQ(Dialog->LBListe->count(), 0);
    Dialog->TCFeiertage->setCurrentIndex(0);
    EXPECT_EQ(Dialog->AktInfo(), bild);
    EXPECT_EQ(Dialog->LBListe->count(), 1);
}

TEST_F(FeiertagBilderTest, DeletingTheOnlyPictureEmptiesListAndPreview)
{
    SymbolFuer(Feiertag(25, 12));
    Dialog->FillList();
    Dialog->LBListe->setCurrentRow(0);
    // The answer to the coming question is set up before the click, so the modal message does not
    // block, and its text is kept in frage.
    const auto frage = AnswerMessage(1);
    Dialog->BtnLoeschen->click();
    EXPECT_TRUE(frage->Text.contains(QStringLiteral("Soll das Symbol zum Feiertag"))) << frage->Text.toStdString();
    EXPECT_EQ(FeierBilder->Count(), 0);
    EXPECT_EQ(Dialog->LBListe->count(), 0);
    EXPECT_TRUE(Dialog->Changed());
    // After the delete the preview is blank: the pixel in its middle has the plain background
    // colour 240, 240, 240.
    const QImage vorschau = Dialog->PBImage->grab().toImage();
    EXPECT_EQ(vorschau.pixelColor(vorschau.width() / 2, vorschau.height() / 2), QColor(240, 240, 240));
}

TEST_F(FeiertagBilderTest, APrintFileLocksEveryChange)
{
    SymbolFuer(Feiertag(25, 12));
    // The lists take a print file's data.
    TMemoryStream druck;
    {
        // The writer lives in its own block, so it is finished before the stream is rewound and
        // the print data is read back into the lists.
        TWriter writer(druck, 1024);
        WriteKalenderDatenPrint(writer);
    }
    druck.SetPosition(0);
    TReader reader(druck, 1024);
    ASSERT_TRUE(ReadKalenderDatenPrint(reader));
    ASSERT_TRUE(DruckdateiGeladen());
    // Reopening makes the dialog take the print-file state: an entry can still be selected, but
    // New, Change and Delete are all disabled.
    Dialog->Oeffnen();
    Dialog->LBListe->setCurrentRow(0);
    EXPECT_NE(Dialog->AktInfo(), nullptr);
    EXPECT_FALSE(Dialog->BtnNeu->isEnabled());
    EXPECT_FALSE(Dialog->BtnAendern->isEnabled());
    EXPECT_FALSE(Dialog->BtnLoeschen->isEnabled());
}

}  // namespace
