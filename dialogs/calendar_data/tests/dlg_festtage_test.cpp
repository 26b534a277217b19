/*
 * Tests the festivals dialog on a group of its own made by the fixture, with a fixed clock and a
 * per-test data folder. Entries are created through the dialog or placed in the store by Neu.
 * Picture dialogs are answered through nested WhenModal callbacks, and questions through
 * AnswerMessage. The checks cover a new entry's defaults, how the date and year options limit each
 * other, picture handling and its preview, the file written after a modal run, and importing the
 * older file format into the shown group.
 */
#include "dialogs/calendar_data/dlg_festtage.h"

#include "calendar_data/festtage.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/tests/termin_dialog_test_hilfen.h"
#include "dialogs/objects/dlg_bild_info.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "pictures/bild_infos.h"
#include "platform/vcl/clock.h"
#include "platform/vcl/streams.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;
using termin_dialog_test::D;
using termin_dialog_test::Setze;
using namespace kalender_test;

namespace {

// A festival record of an older festivals file (version 2).
QByteArray AltesItem(const QByteArray& Name, int8_t Monat, int8_t Tag)
{
    // Concatenates the encoded fields of one record. The leading byte and the two flags are fixed;
    // only the name, month and day vary.
    return Int8(5) + Bool(true) + Bool(true) + Str(Name) + Bool(false) + Int8(Monat) + Int8(Tag);
}

std::unique_ptr<TBildInfos> EinBild()
{
    // An 8×6 red image, saved as PNG into a memory stream and handed to a new picture set.
    QImage bild(8, 6, QImage::Format_ARGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    TMemoryStream stream;
    stream.Write(png.constData(), png.size());
    auto infos = std::make_unique<TBildInfos>();
    infos->SetMemImage(stream);
    return infos;
}

// The festivals of a group of their own, the clock on 10 June 2030.
class FesttageDialogTest : public ::testing::Test {
protected:
    FesttageDialogTest() : FOrdner(QStringLiteral("festtage_dialog"))
    {
        // Puts the clock half a day into the fixed day, so a new entry's default date is that day.
        FixNow(D(10, 6, 2030) + 0.5);
        InitTerminGruppen();
        InitFesttage();
        Familie = TerminGruppen->AddGruppe(QStringLiteral("Familie"));
    }
    ~FesttageDialogTest() override
    {
        // The picture-info dialog instance is freed first; then the stores are dropped in reverse
        // order of their creation.
        TDlgBildInfo::FreeInstance();
        DoneFesttage();
        DoneTerminGruppen();
        FixNow(0);
    }

    // Adds a festival with the given day and month to the fixture's group and returns the store's
    // pointer to it.
    TFesttagInfo* Neu(const QString& Text, uint16_t Tag, uint16_t Monat)
    {
        auto info = std::make_unique<TFesttagInfo>(Familie);
        info->SetText(Text);
        info->SetTag(Tag);
        info->SetMonat(Monat);
        return Festtage->AddInfo(std::move(info));
    }

    TDatenOrdner FOrdner;
    TTerminGruppe* Familie = nullptr;
};

TEST_F(FesttageDialogTest, ANewFestivalStartsTodayAndItsDateStaysInTheMonth)
{
    TDlgFesttage dialog;
    dialog.Init(Familie);
    dialog.BtnNeu->click();
    // A new entry takes its day, month and year from the fixed clock.
    EXPECT_EQ(dialog.IITag->Value(), 10);
    EXPECT_EQ(dialog.IIMonat->Value(), 6);
    EXPECT_EQ(dialog.IIJahr->Value(), 2030);
    dialog.EdtText->setText(QStringLiteral("Geburts"));
    // The break button inserts a break mark at the cursor. Name shows the text without the mark,
    // while Text keeps it.
    dialog.BtnMainBreak->click();
    dialog.EdtText->insert(QStringLiteral("tag Oma"));
    EXPECT_EQ(dialog.TxtName->text(), QStringLiteral("Geburtstag Oma"));
    // Day 31, then February: the day input's maximum drops to 28 for that year, and the day is
    // pulled down to it.
    Setze(dialog.IITag, 31);
    Setze(dialog.IIMonat, 2);
    EXPECT_EQ(dialog.IITag->Max(), 28);
    EXPECT_EQ(dialog.IITag->Value(), 28);
    dialog.BtnOK->click();
    ASSERT_EQ(Festtage->Count(), 1);
    const TFesttagInfo* info = Festtage->GetItem(0);
    EXPECT_EQ(info->Name(), QStringLiteral("Geburtstag Oma"));
    EXPECT_EQ(info->Text(), QString::fromUtf8("Geburts¦tag Oma"));
    EXPECT_EQ(info->Gruppe(), Familie);
    EXPECT_EQ(info->Tag(), 28);
    EXPECT_EQ(info->Monat(), 2);
}

TEST_F(FesttageDialogTest, OnceAndNthTimeExcludeEachOtherInsideTheYear)
{
    TDlgFesttage dialog;
    dialog.Init(Familie);
    dialog.BtnNeu->click();
    // The year input is enabled only while the year is used.
    EXPECT_FALSE(dialog.IIJahr->isEnabled());
    dialog.CBVerwJahr->click();
    EXPECT_TRUE(dialog.IIJahr->isEnabled());
    Setze(dialog.IIJahr, 1990);
    // Nth-time and once exclude each other: ticking one disables the other, and unticking it
    // enables the other again.
    dialog.CBXMal->click();
    EXPECT_FALSE(dialog.CBEinmalig->isEnabled());
    dialog.CBXMal->click();
    EXPECT_TRUE(dialog.CBEinmalig->isEnabled());
    dialog.CBEinmalig->click();
    EXPECT_FALSE(dialog.CBXMal->isEnabled());
    dialog.EdtText->setText(QStringLiteral("Hochzeit"));
    dialog.BtnOK->click();
    const TFesttagInfo* info = Festtage->GetItem(0);
    EXPECT_TRUE(info->VerwJahr() && info->Einmalig());
    EXPECT_FALSE(info->XMal());
    EXPECT_EQ(info->Jahr(), 1990);
    // After OK the dialog is back to browsing, and the year input is disabled again.
    EXPECT_FALSE(dialog.IIJahr->isEnabled()) << "browsing";
}

TEST_F(FesttageDialogTest, TickingThePictureOnANewEntryAsksForOneAndCancelLeavesNone)
{
    TDlgFesttage dialog;
    dialog.Init(Familie);
    dialog.BtnNeu->click();
    bool gefragt = false;
    // Ticking the picture box on the new entry opens the picture source dialog. Its nested
    // callback discards a picture-info dialog if one opens; then the source dialog is discarded.
    WhenModal<TDlgBildQuelle>([&](TDlgBildQuelle& Quelle) {
        gefragt = true;
        WhenModal<TDlgBildInfo>([](TDlgBildInfo& Info) { Info.BtnVerwerfen->click(); });
        Quelle.BtnVerwerfen->click();
    });
    dialog.CPBild->CheckBox()->click();
    EXPECT_TRUE(gefragt);
    const auto* info = static_cast<const TFesttagInfo*>(dialog.AktInfo());
    // No picture is attached, so New is the only enabled picture button.
    EXPECT_FALSE(info->BildInfos);
    EXPECT_TRUE(dialog.BtnBildNew->isEnabled());
    EXPECT_FALSE(dialog.BtnBildEdit->isEnabled() || dialog.BtnBildDel->isEnabled());
    // Without a picture the preview is white in a grey frame.
    const QImage vorschau = dialog.PBBild->grab().toImage();
    EXPECT_EQ(QColor(vorschau.pixel(vorschau.width() / 2, vorschau.height() / 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(vorschau.pixel(0, vorschau.height() / 2)), QColor(Qt::gray));
}

TEST_F(FesttageDialogTest, ARemovedPictureStaysRemovedAfterDiscardAndIsWritten)
{
    TFesttagInfo* oma = Neu(QStringLiteral("Oma"), 3, 5);
    oma->BildInfos = EinBild();
    oma->SetVerwBild(true);
    // Dates are computed first, so the count of zero afterwards shows that the dialog reset them.
    PTTermine->BerechneTermine(Familie, 2030, 2030);
    ASSERT_GT(PTTermine->Count(), 0);
    WhenModal<TDlgFesttage>([](TDlgFesttage& Dialog) {
        Dialog.LBListe->setCurrentRow(0);
        Dialog.BtnAendern->click();
        EXPECT_TRUE(Dialog.BtnBildEdit->isEnabled());
        EXPECT_FALSE(Dialog.BtnBildNew->isEnabled());
        auto frage = AnswerMessage(1);
        // The removal is confirmed with the first button, after which New becomes enabled.
        Dialog.BtnBildDel->click();
        EXPECT_EQ(frage->Title, QStringLiteral("Bild entfernen?"));
        EXPECT_EQ(frage->Text, QStringLiteral("Möchten Sie das Bild wirklich entfernen?\n"));
        EXPECT_TRUE(Dialog.BtnBildNew->isEnabled());
        // Discarding the edit leaves the picture removed; the dialog is then closed.
        Dialog.BtnCancel->click();
        Dialog.BtnSchliessen->click();
    });
    // Execute returns true after the change, and a re-read of the written file shows no picture.
    EXPECT_TRUE(TDlgFesttage::Execute(Familie));
    EXPECT_FALSE(oma->BildInfos);
    EXPECT_EQ(PTTermine->Count(), 0) << "the computed dates are reset";
    ASSERT_TRUE(QFileInfo::exists(Festtage->DateiPfad()));
    ASSERT_TRUE(Festtage->Read());
    ASSERT_EQ(Festtage->Count(), 1);
    EXPECT_FALSE(Festtage->GetItem(0)->BildInfos);
}

TEST_F(FesttageDialogTest, AnOlderFileImportsIntoTheShownGroupOrNotAtAll)
{
    Neu(QStringLiteral("Vorher"), 1, 1);
    const QString datei = DatenVerzeichnis + QStringLiteral("alt.dzkft");
    // Header text and two bytes, followed by two old records.
    const QByteArray ganz = Str("@DZKFT@") + Int8(2) + Int8(2) + AltesItem("Zoe", 12, 1) + AltesItem("Anna", 3, 5);
    TDlgFesttage dialog;
    dialog.Init(Familie);

    // The file cut short by two bytes fails. The message names the file, nothing is added and the
    // dialog stays unchanged.
    SchreibeDatei(datei, ganz.left(ganz.size() - 2));
    auto meldung = AnswerMessage(1);
    dialog.AltImportieren(datei);
    EXPECT_EQ(meldung->Text, QStringLiteral("Beim Lesen der Datei \"") + datei +
                                 QStringLiteral("\" ist ein Fehler aufgetreten!\nEs wurden keine Daten importiert.\n"));
    EXPECT_EQ(Festtage->Count(), 1);
    EXPECT_FALSE(dialog.Changed());

    SchreibeDatei(datei, ganz);
    // The whole file adds both records, all into the shown group, and the list shows them at once.
    dialog.AltImportieren(datei);
    ASSERT_EQ(Festtage->Count(), 3);
    EXPECT_EQ(dialog.LBListe->count(), 3);
    for (int i = 0; i < Festtage->Count(); ++i)
        EXPECT_EQ(Festtage->GetItem(i)->Gruppe(), Familie);
    EXPECT_TRUE(dialog.Changed());
}

}  // namespace
