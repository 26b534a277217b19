/*
 * Tests the name-days dialog against a per-test data folder; it is a single instance that Execute
 * reuses across runs. Names go straight into the store with a day, a month and an index that gives
 * their order within that day, and are read back per day through FillStrings. The dialog's month
 * box, SelectDate and day input pick the day whose names it lists. The checks cover refusing
 * double and empty names, the February day limit, moving names and keeping that order, and when
 * the store file is written, including while print data is loaded.
 */
#include "dialogs/calendar_data/dlg_namenstage.h"

#include "base/filer.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/namenstage.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/tests/termin_dialog_test_hilfen.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;
using termin_dialog_test::Setze;

namespace {

class NamenstageDialogTest : public ::testing::Test {
protected:
    NamenstageDialogTest() : FOrdner(QStringLiteral("namenstage_dialog")) { InitNamenstage(); }
    ~NamenstageDialogTest() override
    {
        // The instance outlives each Execute, so it is freed before the store is dropped.
        TDlgNamenstage::FreeInstance();
        DoneNamenstage();
    }

    // Adds a shown name; Index is its place among the names of its day.
    static void Name(const QString& Text, uint16_t Tag, uint16_t Monat, int32_t Index)
    {
        auto name = std::make_unique<TNamenstag>();
        name->SetName(Text);
        name->SetTag(Tag);
        name->SetMonat(Monat);
        name->SetIndex(Index);
        name->SetAnzeigen(true);
        Namenstage->Add(std::move(name));
    }
    // The names of one day, in store order.
    static QStringList Namen(uint16_t Tag, uint16_t Monat)
    {
        TStringList namen;
        Namenstage->FillStrings(namen, Tag, Monat);
        return namen.ToQStringList();
    }
    static QStringList Zeilen(const TDlgNamenstage& Dialog)
    {
        QStringList zeilen;
        for (int i = 0; i < Dialog.LBListe->count(); ++i)
            zeilen << Dialog.LBListe->item(i)->text();
        return zeilen;
    }
    // The month is set and applied through SelectDate before the day, so the day input already has
    // that month's limit.
    static void Datum(TDlgNamenstage& Dialog, int32_t Tag, int32_t Monat)
    {
        Dialog.CBMonat->SetValue(Monat);
        Dialog.SelectDate();
        Setze(Dialog.IITag, Tag);
    }

    kalender_test::TDatenOrdner FOrdner;
};

TEST_F(NamenstageDialogTest, OneDialogStartsOnTheFirstOfJanuaryEveryTime)
{
    Name(QStringLiteral("Maria"), 1, 1, 0);
    Name(QStringLiteral("Anna"), 26, 7, 0);
    TDlgNamenstage* erster = nullptr;
    // Two runs: the callback records the first run's dialog and checks that the second run gets
    // the same one, reset to the first of January.
    for (int lauf = 0; lauf < 2; ++lauf) {
        WhenModal<TDlgNamenstage>([&](TDlgNamenstage& Dialog) {
            if (!erster)
                erster = &Dialog;
            EXPECT_EQ(&Dialog, erster);
            EXPECT_EQ(Dialog.IITag->Value(), 1);
            EXPECT_EQ(Dialog.CBMonat->currentText(), QStringLiteral("Januar"));
            EXPECT_EQ(Zeilen(Dialog), QStringList({"Maria"}));
            Datum(Dialog, 26, 7);
            EXPECT_EQ(Zeilen(Dialog), QStringList({"Anna"}));
            Dialog.BtnSchliessen->click();
        });
        // Closing without a change makes Execute return false, and no file is written.
        EXPECT_FALSE(TDlgNamenstage::Execute());
    }
    EXPECT_EQ(&TDlgNamenstage::Instance(), erster);
    EXPECT_FALSE(QFileInfo::exists(Namenstage->DateiPfad()));
}

TEST_F(NamenstageDialogTest, ADoubleOrEmptyNameIsRefused)
{
    Name(QStringLiteral("anna"), 26, 7, 0);
    Name(QStringLiteral("Joachim"), 26, 7, 1);
    TDlgNamenstage& dialog = TDlgNamenstage::Instance();
    dialog.Oeffnen();
    dialog.Init();
    Datum(dialog, 26, 7);
    dialog.BtnNeu->click();
    EXPECT_TRUE(dialog.CBAnzeigen->isChecked());
    EXPECT_FALSE(dialog.CBWeiblich->isChecked());
    // Outer spaces are dropped and case is ignored, so this matches the existing lowercase name
    // and is refused; the editor stays open.
    dialog.EdtName->setText(QStringLiteral(" Anna "));
    auto doppelt = AnswerMessage(1);
    dialog.BtnOK->click();
    EXPECT_EQ(doppelt->Text, QStringLiteral("Den Namen \n\"Anna\" \ngibt es an diesem Datum schon!\n\n"
                                            "Ändern Sie den Namen oder\nKlicken Sie auf \"Verwerfen\".\n"));
    EXPECT_TRUE(dialog.Editing());
    // A name of spaces only counts as empty and is refused too.
    dialog.EdtName->setText(QStringLiteral("   "));
    auto leer = AnswerMessage(1);
    dialog.BtnOK->click();
    EXPECT_EQ(leer->Text, QStringLiteral("Das Feld \"Name\" darf nicht leer sein!\n"));
    EXPECT_TRUE(dialog.Editing());
    dialog.EdtName->setText(QStringLiteral("Anne"));
    dialog.CBWeiblich->setChecked(true);
    // The new name is appended after the day's existing names, both in the list and in the store.
    dialog.BtnOK->click();
    EXPECT_EQ(Zeilen(dialog), QStringList({"anna", "Joachim", "Anne"}));
    EXPECT_EQ(Namen(26, 7), QStringList({"anna", "Joachim", "Anne"}));

    // Renaming a name to itself in another case is no double; the list
    // shows the new text at once.
    dialog.LBListe->setCurrentRow(0);
    dialog.BtnAendern->click();
    dialog.EdtName->setText(QStringLiteral("Anna"));
    dialog.BtnOK->click();
    EXPECT_FALSE(dialog.Editing());
    EXPECT_EQ(Zeilen(dialog), QStringList({"Anna", "Joachim", "Anne"}));
    EXPECT_TRUE(dialog.Changed());
}

TEST_F(NamenstageDialogTest, FebruaryLimitsTheDayTo28)
{
    TDlgNamenstage& dialog = TDlgNamenstage::Instance();
    dialog.Oeffnen();
    dialog.Init();
    // The day is set before the month, so switching to February pulls 31 down to the new maximum
    // of 28, and Tag() reports the clamped day.
    Setze(dialog.IITag, 31);
    dialog.CBMonat->SetValue(2);
    dialog.SelectDate();
    EXPECT_EQ(dialog.IITag->Max(), 28);
    EXPECT_EQ(dialog.IITag->Value(), 28);
    EXPECT_EQ(dialog.Tag(), 28);
    EXPECT_EQ(dialog.Monat(), 2);
}

TEST_F(NamenstageDialogTest, AMovedOrderIsKeptAcrossDaysAndWrittenAtClose)
{
    // Three names on one day in index order, and one name on another day.
    for (int i = 0; i < 3; ++i)
        Name(QStringList({"Anna", "Joachim", "Christiane"})[i], 26, 7, i);
    Name(QStringLiteral("Maria"), 1, 1, 0);
    WhenModal<TDlgNamenstage>([](TDlgNamenstage& Dialog) {
        Datum(Dialog, 26, 7);
        Dialog.LBListe->setCurrentRow(2);
        // On the last row only the upward moves are enabled. After moving to the top, the row
        // stays current and the upward moves are disabled.
        EXPECT_FALSE(Dialog.BtnMoveDown->isEnabled() || Dialog.BtnMoveBottom->isEnabled());
        EXPECT_TRUE(Dialog.BtnMoveTop->isEnabled() && Dialog.BtnMoveUp->isEnabled());
        Dialog.BtnMoveTop->click();
        EXPECT_EQ(Zeilen(Dialog), QStringList({"Christiane", "Anna", "Joachim"}));
        EXPECT_EQ(Dialog.LBListe->currentRow(), 0);
        EXPECT_FALSE(Dialog.BtnMoveTop->isEnabled());
        // Moving down and then up returns to the same order.
        Dialog.BtnMoveDown->click();
        Dialog.BtnMoveUp->click();
        EXPECT_EQ(Zeilen(Dialog), QStringList({"Christiane", "Anna", "Joachim"}));
        // Leaving the day and coming back keeps the moved order.
        Datum(Dialog, 1, 1);
        EXPECT_EQ(Zeilen(Dialog), QStringList({"Maria"}));
        Datum(Dialog, 26, 7);
        EXPECT_EQ(Zeilen(Dialog), QStringList({"Christiane", "Anna", "Joachim"}));
        Dialog.LBListe->setCurrentRow(0);
        // Moving the first name to the bottom restores the starting order, which is what gets
        // written.
        Dialog.BtnMoveBottom->click();
        Dialog.BtnSchliessen->click();
    });
    EXPECT_TRUE(TDlgNamenstage::Execute());
    ASSERT_TRUE(QFileInfo::exists(Namenstage->DateiPfad()));
    ASSERT_TRUE(Namenstage->Read());
    EXPECT_EQ(Namen(26, 7), QStringList({"Anna", "Joachim", "Christiane"}));
    TStringList namen;
    Namenstage->FillStrings(namen, 26, 7);
    // The indexes in the file are renumbered from 0 in list order.
    for (int i = 0; i < namen.Count(); ++i)
        EXPECT_EQ(static_cast<TNamenstag*>(namen.Objects(i))->Index(), i);
}

TEST_F(NamenstageDialogTest, APrintFilesDataDoesNotLockTheNameDays)
{
    // Calendar print data is written to a memory stream and read back, so a print file counts as
    // loaded.
    InitTerminGruppen();
    TMemoryStream druck;
    {
        TWriter writer(druck, 1024);
        WriteKalenderDatenPrint(writer);
    }
    druck.SetPosition(0);
    TReader reader(druck, 1024);
    ASSERT_TRUE(ReadKalenderDatenPrint(reader));
    ASSERT_TRUE(DruckdateiGeladen());
    Name(QStringLiteral("Anna"), 1, 1, 0);
    Name(QStringLiteral("Bernd"), 1, 1, 1);
    WhenModal<TDlgNamenstage>([](TDlgNamenstage& Dialog) {
        // Although print data is loaded, new, change, delete and the moves all still work.
        for (TImgButton* button : {Dialog.BtnNeu})
            EXPECT_TRUE(button->isEnabled());
        Dialog.LBListe->setCurrentRow(1);
        EXPECT_TRUE(Dialog.BtnAendern->isEnabled() && Dialog.BtnLoeschen->isEnabled());
        // The two names swap, a third is appended, and the name now in row 1, the original first,
        // is deleted. That leaves the original second name and the new one.
        Dialog.BtnMoveUp->click();
        Dialog.BtnNeu->click();
        Dialog.EdtName->setText(QStringLiteral("Clara"));
        Dialog.BtnOK->click();
        Dialog.LBListe->setCurrentRow(1);
        auto frage = AnswerMessage(1);
        Dialog.BtnLoeschen->click();
        EXPECT_EQ(frage->Text, QStringLiteral("Soll der Name \"Anna\" wirklich gelöscht werden?\n"));
        Dialog.BtnSchliessen->click();
    });
    EXPECT_TRUE(TDlgNamenstage::Execute());
    DoneTerminGruppen();
    // The store file is written under its fixed name in the data folder and then re-read.
    ASSERT_TRUE(QFileInfo::exists(DatenVerzeichnis + QStringLiteral("Namenstage.zkd4")));
    ASSERT_TRUE(Namenstage->Read());
    EXPECT_EQ(Namen(1, 1), QStringList({"Bernd", "Clara"}));
}

}  // namespace
