/*
 * Tests the day-picture chain of the calendar. TDlgBild adds or edits a TTagBildInfo in a
 * TFeldKalender's picture list, and reports through Geaendert whether the picture data changed.
 * For a new picture it first runs the picture source dialog and then the picture info dialog.
 * TFraKalBilder lists the pictures with a name, date and preview, and opens the dialog to change
 * them. WhenModal registers the action for each dialog as it shows, and AnswerMessage answers
 * message boxes. The tests cover the order of the new-picture dialogs, one picture per day, and
 * that a picture edit is kept when the dialog is discarded.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/feld_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/tag_notizen.h"
#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar/dlg_bild.h"
#include "dialogs/calendar/fra_kal_bilder.h"
#include "dialogs/calendar/tag_listen_frame.h"
#include "dialogs/objects/dlg_bild_info.h"
#include "dialogs/objects/fra_bild.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "pictures/bild_infos.h"
#include "pictures/tests/chain_test_helpers.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// With MitBild, the entry gets a 20 by 10 two-colour PNG as in-memory picture data; without it,
// the entry has no picture.
std::unique_ptr<TTagBildInfo> TagBild(TDateTime Datum, const QString& Name, bool MitBild)
{
    auto bild = std::make_unique<TTagBildInfo>();
    bild->SetDatum(Datum);
    bild->SetName(Name);
    if (MitBild) {
        TMemoryStream stream;
        const QByteArray bytes =
            chain_tests::Encoded(chain_tests::TwoColours(20, 10, 0xFF00FF00, 0xFF0000FF), "PNG");
        stream.Write(bytes.constData(), bytes.size());
        bild->BildInfo().SetMemImage(stream);
    }
    return bild;
}

// White inside and a grey outline of one pixel.
void ErwarteLeer(QWidget* Box)
{
    // The empty preview has a grey outline at the edges and white inside, from (1, 1) to the
    // centre.
    const QImage bild = Box->grab().toImage();
    EXPECT_EQ(bild.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(bild.pixel(bild.width() - 1, bild.height() / 2), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(bild.pixel(bild.width() / 2, bild.height() / 2), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel(1, 1), qRgb(255, 255, 255));
}

struct TagBilderTest : ::testing::Test {
    ~TagBilderTest() override
    {
        // Both dialogs are single instances and are freed after each test so they do not carry
        // state into the next one.
        TDlgBild::FreeInstance();
        TDlgBildInfo::FreeInstance();
    }
    bool Run(TTagBildInfo* Bild, TDateTime Datum, std::function<void(TDlgBild&)> Act, bool& Geaendert)
    {
        WhenModal<TDlgBild>(std::move(Act));
        return TDlgBild::Execute(*Feld, Bild, Datum, Geaendert);
    }

    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    // Ten days ahead, so no picture date here lies in the past.
    const TDateTime Tag = Date() + 10;
};

TEST_F(TagBilderTest, NewChoosesThePictureFirstAndACancelledChoiceLeavesAnEmptyPreview)
{
    Feld->TagInhaltInfos().Items(tiBild).SetAnzeigen(false);
    std::vector<QString> folge;
    // The hooks are nested so that each is registered only once the dialog before it has shown.
    // The recorded order is source, then picture info, then the day-picture dialog, with each
    // discarded choice leading on to the next.
    WhenModal<TDlgBildQuelle>([&folge, this](TDlgBildQuelle& Quelle) {
        folge.push_back(QStringLiteral("Quelle"));
        WhenModal<TDlgBildInfo>([&folge, this](TDlgBildInfo& Dialog) {
            folge.push_back(QStringLiteral("Bild"));
            WhenModal<TDlgBild>([&folge, this](TDlgBild& Dialog) {
                folge.push_back(Dialog.windowTitle());
                EXPECT_EQ(Dialog.DTPBildDatum->DateTime(), Tag);
                // The picture choice was discarded, so the preview is empty.
                ErwarteLeer(Dialog.PBBild);
                Dialog.EdtBildName->setText(QStringLiteral("Geburtstag"));
                Dialog.BtnBildOK->click();
            });
            Dialog.BtnVerwerfen->click();
        });
        Quelle.BtnVerwerfen->click();
    });
    // Set to true first, so the false after Execute shows the dialog wrote it.
    bool geaendert = true;
    EXPECT_TRUE(TDlgBild::Execute(*Feld, nullptr, Tag, geaendert));
    EXPECT_FALSE(geaendert);
    EXPECT_EQ(folge, (std::vector<QString>{QStringLiteral("Quelle"), QStringLiteral("Bild"), QStringLiteral("Neues Bild:")}));
    ASSERT_EQ(Feld->Bilder().Count(), 1);
    EXPECT_EQ(Feld->Bilder().FindBild(Tag)->Name(), QStringLiteral("Geburtstag"));
    // Adding a picture switches on the picture display in the day contents.
    EXPECT_TRUE(Feld->TagInhaltInfos().Items(tiBild).Anzeigen());
}

TEST_F(TagBilderTest, ASecondPictureOnADayIsRefusedAndAnEditDoesNotSwitchPicturesOn)
{
    TTagBildInfo* erstes = Feld->Bilder().AddBild(TagBild(Tag, QStringLiteral("Erstes"), true));
    TTagBildInfo* zweites = Feld->Bilder().AddBild(TagBild(Tag + 2, QStringLiteral("Zweites"), true));
    Feld->TagInhaltInfos().Items(tiBild).SetAnzeigen(false);
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    bool geaendert = false;
    EXPECT_FALSE(Run(
        zweites, 0,
        [&meldung, this](TDlgBild& Dialog) {
            EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Bild bearbeiten:"));
            Dialog.DTPBildDatum->SetDateTime(Tag);
            meldung = AnswerMessage(1);
            Dialog.BtnBildOK->click();
            // The refusal keeps the dialog open; only Cancel closes it, and Execute then returns
            // false.
            EXPECT_TRUE(Dialog.isVisible());
            Dialog.BtnBildCancel->click();
        },
        geaendert));
    ASSERT_TRUE(meldung);
    EXPECT_TRUE(meldung->Text.startsWith(QStringLiteral("Pro Tag kann nur ein Bild angegeben werden!")))
        << meldung->Text.toStdString();
    // The message names the date that already has a picture.
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("(%1) gibt es bereits ein Bild.").arg(DateToStr(Tag))));
    EXPECT_EQ(zweites->Datum(), Tag + 2);

    EXPECT_TRUE(Run(
        erstes, 0,
        [](TDlgBild& Dialog) {
            Dialog.EdtBildName->setText(QString());
            Dialog.BtnBildOK->click();
        },
        geaendert));
    EXPECT_EQ(erstes->Name(), QString());
    // An empty name is accepted when editing, and editing does not switch on the picture display.
    EXPECT_FALSE(Feld->TagInhaltInfos().Items(tiBild).Anzeigen());
}

TEST_F(TagBilderTest, ThePageListsPicksAndKeepsAPictureChangedBeforeDiscarding)
{
    TTagBildInfo* bild = Feld->Bilder().AddBild(TagBild(Tag, QStringLiteral("Ostern"), true));
    Feld->Bilder().AddBild(TagBild(Tag + 1, QString(), false));
    TFraKalBilder seite;
    int meldungen = 0;
    seite.OnChanged = [&meldungen](TObject*) { ++meldungen; };
    seite.show();
    seite.SetInfos(Feld.get());
    ASSERT_EQ(seite.LBListe->count(), 2);
    EXPECT_EQ(seite.LBListe->item(0)->text(), DateToStr(Tag) + QStringLiteral(": Ostern"));
    // An entry without a name shows only its date.
    EXPECT_EQ(seite.LBListe->item(1)->text(), DateToStr(Tag + 1));
    seite.LBListe->setCurrentRow(1);
    EXPECT_EQ(seite.TxtName->Caption(), QString());
    ErwarteLeer(seite.PBVorschau);
    seite.LBListe->setCurrentRow(0);
    EXPECT_EQ(seite.TxtName->Caption(), QStringLiteral("Ostern"));
    EXPECT_EQ(seite.TxtDatum->Caption(), DateToStr(Tag));
    // With picture data, the pixel inside the outline is not grey, so a picture is drawn there.
    EXPECT_NE(seite.PBVorschau->grab().toImage().pixel(1, 1), qRgb(0x80, 0x80, 0x80));

    // Only the picture changes; the dialog is then discarded.
    ASSERT_FALSE(bild->BildInfo().Vignette());
    WhenModal<TDlgBild>([](TDlgBild& Dialog) {
        WhenModal<TDlgBildInfo>([](TDlgBildInfo& Info) {
            Info.FraBild->CBVignette->click();
            Info.BtnUebernehmen->click();
        });
        // The picture edit toggles the vignette and applies it inside the info dialog; afterwards
        // the name is changed and the dialog is discarded.
        Dialog.BtnBildEdit->Click();
        Dialog.EdtBildName->setText(QStringLiteral("verworfen"));
        Dialog.BtnBildCancel->click();
    });
    seite.BtnAendern->click();
    // The applied picture change survives the discard, while the new name does not; one notice is
    // sent and the pick is kept.
    EXPECT_TRUE(bild->BildInfo().Vignette());
    EXPECT_EQ(bild->Name(), QStringLiteral("Ostern"));
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(seite.Gewaehlt(), bild);

    auto ja = AnswerMessage(1);
    seite.BtnLoeschen->click();
    // The confirmed deletion removes the picked picture, clears the pick, disables the change
    // button and sends the second notice.
    EXPECT_TRUE(ja->Text.startsWith(QStringLiteral("Soll das markierte Bild"))) << ja->Text.toStdString();
    EXPECT_EQ(Feld->Bilder().Count(), 1);
    EXPECT_EQ(seite.Gewaehlt(), nullptr);
    EXPECT_FALSE(seite.BtnAendern->isEnabled());
    EXPECT_EQ(meldungen, 2);
}

}  // namespace
