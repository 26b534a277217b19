/*
 * Tests the rich-edit font dialog against a TMyRichEdit holding "abcd efgh" and a fixed
 * TStringList of font names. The fixture's Run selects a range, registers the test's action with
 * WhenModal, and calls Execute with the selection's attributes, its text and the font list. When
 * the dialog is accepted, Run applies NewStyles under NewStylesMask to the selection. Each test
 * then reads the per-character results back through StyleAt or SelAttributes. TearDown frees the
 * dialog's shared instance after every test.
 */
#include "dialogs/editors/text/dlg_rich_edit_font.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "platform/vcl/string_list.h"
#include "text/my_rich_edit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTextCursor>

#include <functional>

using dialog_test::WhenModal;

namespace {

class DlgRichEditFontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fonts.Add(QStringLiteral("Liberation Serif"));
        Fonts.Add(QStringLiteral("Liberation Sans"));
        // Enough names before and after it that "Arial" can be scrolled to the top.
        for (int i = 0; i < 30; ++i) {
            // Each pass adds one name of each prefix, padded to two digits: i = 3 gives "Abc 03"
            // and "Xyz 03", sixty filler names in all.
            Fonts.Add(QStringLiteral("Abc %1").arg(i, 2, 10, QLatin1Char('0')));
            Fonts.Add(QStringLiteral("Xyz %1").arg(i, 2, 10, QLatin1Char('0')));
        }
        Fonts.Add(QStringLiteral("Arial"));
        Fonts.Add(QStringLiteral("Arial Black"));
        Fonts.Add(QStringLiteral("DejaVu Sans"));
        Edit.setPlainText(QStringLiteral("abcd efgh"));
        // Every character starts as DejaVu Sans at size 12, so a test that changes part of the
        // text makes a mixed selection against this baseline.
        Select(0, 9);
        Edit.SelAttributes().SetName(QStringLiteral("DejaVu Sans"));
        Edit.SelAttributes().SetSize(12);
    }
    void TearDown() override { TDlgRichEditFont::FreeInstance(); }

    void Select(int From, int To)
    {
        // The anchor stays at From and the position moves to To, so the selection covers
        // characters From to To-1. From == To gives an empty selection at that point.
        QTextCursor cursor = Edit.textCursor();
        cursor.setPosition(From);
        cursor.setPosition(To, QTextCursor::KeepAnchor);
        Edit.setTextCursor(cursor);
    }
    // Runs the dialog on the selection From..To and, when accepted, gives
    // the selection the styles as the rich-text page does.
    bool Run(int From, int To, std::function<void(TDlgRichEditFont&)> Act)
    {
        Select(From, To);
        // The action is registered before Execute so that it is in place when the modal dialog
        // appears.
        WhenModal<TDlgRichEditFont>(std::move(Act));
        const bool ok = TDlgRichEditFont::Execute(Edit.SelAttributes(), Edit.SelText(), Fonts);
        // Only an accepted dialog changes the edit. A cancelled run returns false and leaves every
        // character as it was.
        if (ok)
            Edit.SelAttributes().ChangeStyle(TDlgRichEditFont::Instance().NewStyles(),
                                             TDlgRichEditFont::Instance().NewStylesMask());
        return ok;
    }
    // Reads the style by selecting the range, so it also moves the edit's selection.
    TREFontStyles StyleAt(int From, int To)
    {
        Select(From, To);
        return Edit.SelAttributes().Style();
    }

    // The names the dialog offers; Verdana is deliberately not among them.
    TStringList Fonts;
    TMyRichEdit Edit;
};

TEST_F(DlgRichEditFontTest, FacesAreOnePerCodeSortedByCode)
{
    // DejaVu Sans must offer at least two faces, the first with code 0 and the codes strictly
    // rising, which also rules out two faces with one code.
    const std::vector<TFontFace> faces = FontFaces(QStringLiteral("DejaVu Sans"));
    ASSERT_GE(faces.size(), 2u);
    EXPECT_EQ(faces[0].Code, 0);
    for (size_t i = 1; i < faces.size(); ++i)
        EXPECT_LT(faces[i - 1].Code, faces[i].Code);
    // A mapped name has the faces of the family it maps to.
    EXPECT_FALSE(FontFaces(QStringLiteral("Arial")).empty());
}

TEST_F(DlgRichEditFontTest, AMixOfBoldAndRegularShowsNoFaceAndKeepsEachCharactersBold)
{
    Select(0, 4);
    // Bolding only "abcd" makes the whole range 0..9 mixed in boldness.
    Edit.SelAttributes().SetStyle(REStyle(rfsBold));
    EXPECT_TRUE(Run(0, 9, [](TDlgRichEditFont& Dialog) {
        // With mixed boldness no face is shown, so the edit is empty and no row is current. Name
        // and size, common to all nine characters, are still shown.
        EXPECT_TRUE(Dialog.EdtSchnitt->text().isEmpty());
        EXPECT_EQ(Dialog.LBSchnitt->currentRow(), -1);
        EXPECT_EQ(Dialog.EdtArt->text(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(Dialog.IIGrad->Value(), 12);
        // Underlining all of it is a choice of its own.
        Dialog.CBUnderline->click();
        Dialog.BtnUebernehmen->Click();
    }));
    // The underline reaches every character while the bold of "abcd" stays, because only the
    // underline bit was decided.
    EXPECT_EQ(StyleAt(0, 4), REStyle(rfsBold) | REStyle(rfsUnderline));
    EXPECT_EQ(StyleAt(5, 9), REStyle(rfsUnderline));

    // A face chosen sets it for all.
    EXPECT_TRUE(Run(0, 9, [](TDlgRichEditFont& Dialog) {
        EXPECT_TRUE(Dialog.EdtSchnitt->text().isEmpty());
        // Picking row 0 fills the face edit. Applying it sets the style for all nine characters:
        // the bold of "abcd" goes, and the underline set in the run before stays.
        Dialog.LBSchnitt->setCurrentRow(0);
        EXPECT_FALSE(Dialog.EdtSchnitt->text().isEmpty());
        Dialog.BtnUebernehmen->Click();
    }));
    EXPECT_EQ(StyleAt(0, 4), REStyle(rfsUnderline));
}

TEST_F(DlgRichEditFontTest, ATypefaceTheSystemMapsCanBeKept)
{
    Select(0, 9);
    // Verdana is not in Fonts, yet the dialog shows it as the current row of LBArt and lets it be
    // applied unchanged.
    Edit.SelAttributes().SetName(QStringLiteral("Verdana"));
    EXPECT_TRUE(Run(0, 9, [](TDlgRichEditFont& Dialog) {
        ASSERT_GE(Dialog.LBArt->currentRow(), 0);
        EXPECT_EQ(Dialog.LBArt->currentItem()->text(), QStringLiteral("Verdana"));
        EXPECT_TRUE(Dialog.BtnUebernehmen->isEnabled());
        EXPECT_GT(Dialog.LBSchnitt->count(), 0);
        EXPECT_FALSE(Dialog.EdtSchnitt->text().isEmpty());
        Dialog.BtnUebernehmen->Click();
    }));
    EXPECT_EQ(Edit.SelAttributes().Name(), QStringLiteral("Verdana"));
}

TEST_F(DlgRichEditFontTest, MixedSizesLeaveTheSizeEmptyAndAreKept)
{
    Select(0, 4);
    // Size 20 on "abcd" against 12 elsewhere gives a mixed size.
    Edit.SelAttributes().SetSize(20);
    EXPECT_TRUE(Run(0, 9, [](TDlgRichEditFont& Dialog) {
        EXPECT_TRUE(Dialog.IIGrad->Text().isEmpty());
        EXPECT_EQ(Dialog.LBGrad->currentRow(), -1);
        Dialog.BtnUebernehmen->Click();
    }));
    Select(0, 4);
    // Applying without touching the size keeps each part's own size, 20 and 12.
    EXPECT_EQ(Edit.SelAttributes().Size(), 20);
    Select(5, 9);
    EXPECT_EQ(Edit.SelAttributes().Size(), 12);

    // A size from the list goes into the input and to all characters.
    EXPECT_TRUE(Run(0, 9, [](TDlgRichEditFont& Dialog) {
        // findItems must find an exact "36" in the size list, since [0] is taken without a check.
        Dialog.LBGrad->setCurrentRow(Dialog.LBGrad->row(Dialog.LBGrad->findItems(QStringLiteral("36"), Qt::MatchExactly)[0]));
        EXPECT_EQ(Dialog.IIGrad->Value(), 36);
        Dialog.BtnUebernehmen->Click();
    }));
    Select(0, 9);
    EXPECT_EQ(Edit.SelAttributes().Size(), 36);
}

TEST_F(DlgRichEditFontTest, TypingTheStartOfANameScrollsToItWithoutChoosingIt)
{
    // Run returns false here because the dialog is closed with BtnVerwerfen.
    EXPECT_FALSE(Run(0, 9, [](TDlgRichEditFont& Dialog) {
        Dialog.EdtArt->selectAll();
        // selectAll first, so the typed "Ari" replaces the current name rather than adding to it.
        zk::testing::TypeText(Dialog.EdtArt, QStringLiteral("Ari"));
        EXPECT_EQ(Dialog.LBArt->currentRow(), -1);
        // The item at the list's top-left corner is Arial, so the list scrolled to it. No row
        // became current and applying is not allowed.
        EXPECT_EQ(Dialog.LBArt->indexAt(QPoint(2, 2)).data().toString(), QStringLiteral("Arial"));
        EXPECT_FALSE(Dialog.BtnUebernehmen->isEnabled());
        // The whole name, in any case, chooses it.
        zk::testing::TypeText(Dialog.EdtArt, QStringLiteral("AL"));
        EXPECT_EQ(Dialog.LBArt->currentItem()->text(), QStringLiteral("Arial"));
        EXPECT_TRUE(Dialog.BtnUebernehmen->isEnabled());
        Dialog.BtnVerwerfen->Click();
    }));
    Select(0, 9);
    // The run was cancelled, so the name set in SetUp is unchanged.
    EXPECT_EQ(Edit.SelAttributes().Name(), QStringLiteral("DejaVu Sans"));
}

TEST_F(DlgRichEditFontTest, AGreyedEffectIsLeftInEachCharacter)
{
    Select(0, 4);
    // Strike-out on "abcd" only makes that effect mixed.
    Edit.SelAttributes().SetStyle(REStyle(rfsStrikeOut));
    EXPECT_TRUE(Run(0, 9, [](TDlgRichEditFont& Dialog) {
        // A mixed effect shows as the partial state, and an effect no character has shows as
        // unchecked.
        EXPECT_EQ(Dialog.CBStrikeOut->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(Dialog.CBUnderline->checkState(), Qt::Unchecked);
        Dialog.BtnUebernehmen->Click();
    }));
    // Applying without touching the box leaves strike-out only where it was.
    EXPECT_EQ(StyleAt(0, 4), REStyle(rfsStrikeOut));
    EXPECT_EQ(StyleAt(5, 9), 0);

    // A click decides it for all; the box then has two states.
    EXPECT_TRUE(Run(0, 9, [](TDlgRichEditFont& Dialog) {
        // After one click the box does not return to the partial state: the three clicks go
        // checked, unchecked, checked.
        Dialog.CBStrikeOut->click();
        EXPECT_EQ(Dialog.CBStrikeOut->checkState(), Qt::Checked);
        Dialog.CBStrikeOut->click();
        Dialog.CBStrikeOut->click();
        EXPECT_EQ(Dialog.CBStrikeOut->checkState(), Qt::Checked);
        Dialog.BtnUebernehmen->Click();
    }));
    // The checked box is now decided for all, so "efgh" gains strike-out too.
    EXPECT_EQ(StyleAt(5, 9), REStyle(rfsStrikeOut));
}

TEST_F(DlgRichEditFontTest, CheckingAnEffectUnchecksTheOneItExcludes)
{
    // Box and Other point to two check boxes of the dialog; Name only labels a failed check.
    struct TFall {
        const char* Name;
        TMyCheckBox* TDlgRichEditFont::*Box;
        TMyCheckBox* TDlgRichEditFont::*Other;
    };
    // Each case checks Other first and then Box, and expects Box to clear Other. The pairs,
    // super/subscript and underline/dotted, are tried in both orders.
    const TFall faelle[] = {
        {"hoch", &TDlgRichEditFont::CBSuperScript, &TDlgRichEditFont::CBSubScript},
        {"tief", &TDlgRichEditFont::CBSubScript, &TDlgRichEditFont::CBSuperScript},
        {"normal", &TDlgRichEditFont::CBUnderline, &TDlgRichEditFont::CBDotted},
        {"punktiert", &TDlgRichEditFont::CBDotted, &TDlgRichEditFont::CBUnderline},
    };
    for (const TFall& fall : faelle) {
        // Run's result is not checked, since each case cancels.
        Run(0, 9, [&fall](TDlgRichEditFont& Dialog) {
            (Dialog.*fall.Other)->click();
            ASSERT_TRUE((Dialog.*fall.Other)->isChecked()) << fall.Name;
            (Dialog.*fall.Box)->click();
            EXPECT_TRUE((Dialog.*fall.Box)->isChecked()) << fall.Name;
            EXPECT_FALSE((Dialog.*fall.Other)->isChecked()) << fall.Name;
            Dialog.BtnVerwerfen->Click();
        });
    }
}

TEST_F(DlgRichEditFontTest, AnEmptySelectionPreviewsTheNameAndTheSample)
{
    // An empty selection at position 2 previews the font name followed by a fixed sample line.
    Run(2, 2, [](TDlgRichEditFont& Dialog) {
        EXPECT_EQ(Dialog.VorschauText(),
                  QStringLiteral("DejaVu Sans\nABCD abcd ÄÖÜ äöüß 01234567890"));
        Dialog.BtnVerwerfen->Click();
    });
    Run(0, 4, [](TDlgRichEditFont& Dialog) {
        // A non-empty selection previews its own text.
        EXPECT_EQ(Dialog.VorschauText(), QStringLiteral("abcd"));
        // The preview draws dark text in the middle of its white box.
        QImage image(200, 100, QImage::Format_ARGB32);
        // Filled red first, so any red pixel left was not painted by PaintVorschau. The pixel at
        // (100, 5) must be white background.
        image.fill(Qt::red);
        QPainter painter(&image);
        Dialog.PaintVorschau(painter, image.rect());
        painter.end();
        EXPECT_EQ(image.pixel(100, 5), 0xFFFFFFFFu);
        int dark = 0;
        // Counts pixels with a gray level below 100 in the band y = 30..69; more than 20 means
        // text was drawn there.
        for (int x = 0; x < 200; ++x)
            for (int y = 30; y < 70; ++y)
                dark += qGray(image.pixel(x, y)) < 100;
        EXPECT_GT(dark, 20);
        Dialog.BtnVerwerfen->Click();
    });
}

}  // namespace
