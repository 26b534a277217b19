/*
 * Tests the colour-scheme dialog through its public controls against a TColorScheme. Schemes are
 * compared as the byte streams that Write produces, so any changed colour or flag shows up; Monat
 * narrows this to one month. The fixture switches the scheme and both head-cell flags on before
 * SetInfos, so the head-cell controls start enabled. Most tests then click a control and check the
 * scheme, the enabling across the month frames and Changed. Messages are answered ahead with
 * AnswerMessage, and modal runs of Execute are scripted with WhenModal.
 */
#include "dialogs/calendar/dlg_farbschema.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/color_scheme.h"
#include "controls/color_stuff.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "dialogs/calendar/fra_fs_farben.h"
#include "dialogs/calendar/kalender_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;
using Farbschema::TColorScheme;

namespace {

QByteArray Bytes(const TColorScheme& Schema)
{
    return Written([&](TWriter& W) { Schema.Write(W); });
}

// M is one-based, as MonthColors is called with 1 to 12 in these tests.
QByteArray Monat(const TColorScheme& Schema, int M)
{
    return Written([&](TWriter& W) { Schema.MonthColors(M).Write(W); });
}

struct DlgFarbschemaTest : ::testing::Test {
    DlgFarbschemaTest()
    {
        // Set before SetInfos, so the dialog takes these flags over when it loads the scheme.
        Schema.SetUseScheme(true);
        Schema.SetUseKopfZFill(true);
        Schema.SetUseKopfZText(true);
        Dialog.SetInfos(Schema);
    }

    TColorScheme Schema;
    TDlgFarbschema Dialog;
};

TEST_F(DlgFarbschemaTest, TheHeadsFillFlagSwitchesOnlyTheHeadsFillInEveryMonth)
{
    // OK starts disabled because nothing has changed yet.
    ASSERT_FALSE(Dialog.BtnOK->isEnabled());
    ASSERT_TRUE(Dialog.FMonFrame[0]->FraKopfZellen->BtnFuellung->isEnabled());
    // The text colour and day-cell fill states of one month are recorded, to prove the click
    // leaves them alone in every month.
    const bool textVorher = Dialog.FMonFrame[5]->FraKopfZellen->CBTextColor->Enabled();
    const bool tagVorher = Dialog.FMonFrame[5]->FraTagZelleNo->BtnFuellung->isEnabled();
    Dialog.CBKopfFill->click();
    EXPECT_FALSE(Schema.UseKopfZFill());
    // All twelve frames must follow the one flag.
    for (const TFraFS_MonthColors* monat : Dialog.FMonFrame) {
        EXPECT_FALSE(monat->FraKopfZellen->BtnFuellung->isEnabled());
        EXPECT_FALSE(monat->FraKopfZellen->PBFuellung->isEnabled());
        EXPECT_EQ(monat->FraKopfZellen->CBTextColor->Enabled(), textVorher);
        EXPECT_EQ(monat->FraTagZelleNo->BtnFuellung->isEnabled(), tagVorher);
    }
    EXPECT_TRUE(Dialog.Changed());
    EXPECT_TRUE(Dialog.BtnOK->isEnabled());
}

TEST_F(DlgFarbschemaTest, SwitchingTheSchemeOffKeepsColoursAndFlags)
{
    const QByteArray vorher = Bytes(Schema);
    Dialog.CBUseSchema->click();
    EXPECT_FALSE(Schema.UseScheme());
    EXPECT_FALSE(Dialog.PnMonthInfos->isEnabled());
    EXPECT_FALSE(Dialog.PnHeader->isEnabled());
    EXPECT_FALSE(Dialog.BtnDefault->isEnabled());
    Dialog.CBUseSchema->click();
    // Identical bytes after switching off and on show that switching off keeps every colour and
    // flag.
    EXPECT_EQ(Bytes(Schema), vorher);
    EXPECT_TRUE(Dialog.FMonFrame[3]->FraKopfZellen->BtnFuellung->isEnabled());
    // A fill whose flag the fixture left off stays disabled after the scheme is switched back on.
    EXPECT_FALSE(Dialog.FMonFrame[3]->FraLeereZelle->BtnFuellung->isEnabled());
}

TEST_F(DlgFarbschemaTest, JunesDefaultsChangeJuneAlone)
{
    // Puts one known text colour in every month, so a reset shows in June and January can be
    // compared byte for byte.
    for (int m = 1; m <= 12; ++m)
        Schema.MonthColors(m).KopfZellen().SetTextColor(0xFF010203);
    const QByteArray januar = Monat(Schema, 1);
    // The buttons are zero-based, so index 5 resets MonthColors(6), June.
    Dialog.BtnMonat[5]->click();
    EXPECT_NE(Schema.MonthColors(6).KopfZellen().TextColor(), 0xFF010203u);
    EXPECT_EQ(Monat(Schema, 1), januar);
    // The frames still point into the same scheme objects, so the defaults were written in place.
    EXPECT_EQ(Dialog.FMonFrame[0]->MonthColors(), &Schema.MonthColors(1));
    EXPECT_EQ(Dialog.FMonFrame[5]->FraKopfZellen->ColorInfo(), &Schema.MonthColors(6).KopfZellen());
    EXPECT_TRUE(Dialog.Changed());
}

TEST_F(DlgFarbschemaTest, TheGridScrollsByWholeMonthsAndRowsAndShowsOnlyWholeCells)
{
    constexpr int Breite = TFraFS_MonthColors::Breite;
    constexpr int Hoehe = TFraFS_MonthColors::ZeilenHoehe;
    Dialog.show();
    QApplication::processEvents();
    // Both preconditions ensure that scrolling actually hides cells in each direction.
    ASSERT_GT(Dialog.PnMonthInfos->width(), Dialog.PnMonate->parentWidget()->width()) << "the months need scrolling";
    ASSERT_GT(Dialog.PnHeader->height(), Dialog.PnHeader->parentWidget()->height()) << "the rows need scrolling";
    // A month or row is shown exactly when its cell lies wholly in view.
    const auto pruefe = [&](const QString& Fall) {
        const QWidget* monate = Dialog.PnMonate;
        EXPECT_EQ(monate->x() % Breite, 0) << Fall.toStdString();
        for (int m = 0; m < 12; ++m) {
            const int links = monate->x() + m * Breite;
            // A month is visible exactly when its left edge x + m * Breite is at least 0 and its
            // right edge is within the viewport width.
            const bool ganz = links >= 0 && links + Breite <= monate->parentWidget()->width();
            EXPECT_EQ(!Dialog.BtnMonat[size_t(m)]->isHidden(), ganz) << Fall.toStdString() << " month " << m;
            EXPECT_EQ(!Dialog.FMonFrame[size_t(m)]->isHidden(), ganz) << Fall.toStdString() << " month " << m;
        }
        const QWidget* kopf = Dialog.PnHeader;
        const auto zellen = Dialog.FMonFrame[0]->findChildren<TFraFS_ColorInfo*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(zellen.size(), qsizetype(Dialog.CBFill.size()));
        EXPECT_EQ(kopf->y() % Hoehe, 0) << Fall.toStdString();
        for (size_t r = 0; r < Dialog.CBFill.size(); ++r) {
            const int oben = kopf->y() + int(r) * Hoehe;
            const bool ganz = oben >= 0 && oben + Hoehe <= kopf->parentWidget()->height();
            EXPECT_EQ(!Dialog.CBFill[r]->isHidden(), ganz) << Fall.toStdString() << " row " << r;
            EXPECT_EQ(!Dialog.CBText[r]->isHidden(), ganz) << Fall.toStdString() << " row " << r;
            EXPECT_EQ(!zellen.at(qsizetype(r))->isHidden(), ganz) << Fall.toStdString() << " cell of row " << r;
        }
    };
    pruefe(QStringLiteral("start"));
    EXPECT_FALSE(Dialog.BtnMonat[0]->isHidden());
    EXPECT_FALSE(Dialog.CBFill[0]->isHidden());
    // Between two cells, and at the bars' ends, where the last month and
    // row must be reachable.
    for (const int wert : {Breite / 2 + 7, 2 * Breite + 20}) {
        Dialog.SBHorz->setValue(wert);
        // Kept one below the maximum so this case tests an in-between position rather than the
        // end.
        Dialog.SBVert->setValue(std::min(wert, Dialog.SBVert->maximum() - 1));
        pruefe(QStringLiteral("at %1").arg(wert));
    }
    // At both maxima the last month and the last row must be fully reachable and shown.
    Dialog.SBHorz->setValue(Dialog.SBHorz->maximum());
    Dialog.SBVert->setValue(Dialog.SBVert->maximum());
    pruefe(QStringLiteral("end"));
    EXPECT_FALSE(Dialog.BtnMonat[11]->isHidden());
    EXPECT_FALSE(Dialog.CBMonatText->isHidden());
    Dialog.hide();
}

TEST_F(DlgFarbschemaTest, ATextColourGoesIntoTheCell)
{
    // FMonFrame index 2 shows MonthColors(3), so the colour must land in month 3's name cell.
    TFraFS_ColorInfo* zelle = Dialog.FMonFrame[2]->FraMonatsname;
    zelle->CBTextColor->SetGPColor(0x80FF0000);
    // OnChanged is raised by the test after SetGPColor; the check is that the handler writes into
    // the scheme.
    zelle->CBTextColor->OnChanged(zelle->CBTextColor);
    EXPECT_EQ(Schema.MonthColors(3).MonatsName().TextColor(), 0x80FF0000u);
    EXPECT_TRUE(Dialog.Changed());
}

TEST_F(DlgFarbschemaTest, ExportAndImportGoThroughTheFile)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("schema.zkzk"));
    // Answers the next message with 1 and records its title and text for the checks below.
    const auto export_ = AnswerMessage(1);
    Dialog.Exportieren(datei);
    EXPECT_EQ(export_->Title, QStringLiteral("Exportieren des Farbschemas ..."));
    // Exporting does not count as a change.
    EXPECT_FALSE(Dialog.Changed());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must start with the bytes the writer produces for this marker string and the two
    // integers.
    const QByteArray kopf = Written([](TWriter& W) {
        W.WriteString(QStringLiteral("@@@ZKZK@@@"));
        W.WriteInteger(1);
        W.WriteInteger(24);
    });
    EXPECT_TRUE(f.readAll().startsWith(kopf));

    const QByteArray exportiert = Bytes(Schema);
    // Changed and reloaded, so the import has something to overwrite.
    Schema.MonthColors(4).Komplett().SetTextColor(0xFF445566);
    Dialog.SetInfos(Schema);
    const auto import_ = AnswerMessage(1);
    Dialog.Importieren(datei);
    EXPECT_EQ(import_->Title, QStringLiteral("Importieren eines Farbschemas ..."));
    // The import restores the exported scheme exactly and marks the dialog changed.
    EXPECT_EQ(Bytes(Schema), exportiert);
    EXPECT_TRUE(Dialog.Changed());
}

TEST_F(DlgFarbschemaTest, AFileThatIsNoSchemeOrCannotBeOpenedIsReported)
{
    QTemporaryDir ordner;
    const QString falsch = ordner.filePath(QStringLiteral("falsch.zkzk"));
    QFile f(falsch);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file whose marker differs from the exported one.
    f.write(Written([](TWriter& W) { W.WriteString(QStringLiteral("@@@ZKZK@@")); }));
    f.close();
    const QByteArray vorher = Bytes(Schema);
    // A wrong file and a missing file must each give the same error title, name the file, and
    // leave the scheme and Changed untouched.
    for (const QString& datei : {falsch, ordner.filePath(QStringLiteral("fehlt.zkzk"))}) {
        const auto meldung = AnswerMessage(1);
        Dialog.Importieren(datei);
        EXPECT_EQ(meldung->Title, QStringLiteral("Fehler beim Importieren!"));
        EXPECT_TRUE(meldung->Text.contains(datei)) << meldung->Text.toStdString();
        EXPECT_EQ(Bytes(Schema), vorher);
        EXPECT_FALSE(Dialog.Changed());
    }
}

TEST_F(DlgFarbschemaTest, ImportWithPendingChangesAsksFirst)
{
    Dialog.CBKopfText->click();
    const QByteArray geaendert = Bytes(Schema);
    // Answer 2 to the discard question leaves the pending change in place, as the unchanged bytes
    // and Changed show.
    const auto frage = AnswerMessage(2);
    Dialog.BtnImportClick();
    EXPECT_EQ(frage->Title, QStringLiteral("Verwerfen?"));
    EXPECT_EQ(Bytes(Schema), geaendert);
    EXPECT_TRUE(Dialog.Changed());
}

TEST(DlgFarbschema, CancelAfterAllDefaultsRestoresTheSchemeExactly)
{
    TColorScheme schema;
    schema.SetUseScheme(true);
    schema.SetUseTagesFill(Farbschema::ftSonntag, true);
    schema.MonthColors(7).LeereZellen().FillInfo().SetBGColor(0xFF204060);
    const QByteArray vorher = Bytes(schema);
    // Resetting all months and then cancelling must restore the scheme byte for byte, so Execute
    // returns false with the original bytes.
    WhenModal<TDlgFarbschema>([](TDlgFarbschema& D) {
        D.BtnDefault->click();
        dialog_test::AnswerMessage(1);
        D.BtnCancel->click();
    });
    EXPECT_FALSE(TDlgFarbschema::Execute(schema));
    EXPECT_EQ(Bytes(schema), vorher);

    // Switching off and on, then changing June's holiday text colour and pressing OK must return
    // true and keep the change.
    WhenModal<TDlgFarbschema>([](TDlgFarbschema& D) {
        D.CBUseSchema->click();
        D.CBUseSchema->click();
        TFraFS_ColorInfo* feiertag = D.FMonFrame[5]->FraTagZelleFe;
        feiertag->CBTextColor->SetGPColor(0xFF00FF00);
        feiertag->CBTextColor->OnChanged(feiertag->CBTextColor);
        D.BtnOK->click();
    });
    EXPECT_TRUE(TDlgFarbschema::Execute(schema));
    EXPECT_EQ(schema.MonthColors(6).TagesZellen(Farbschema::ftFeiertag).TextColor(), 0xFF00FF00u);
    EXPECT_TRUE(schema.UseScheme());
    // Releases the dialog instance used by Execute.
    TDlgFarbschema::FreeInstance();
}

}  // namespace
