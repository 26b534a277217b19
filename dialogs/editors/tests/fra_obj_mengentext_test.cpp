/*
 * Tests the page that edits a TFeldMengenText's formatted text in a rich edit with tool buttons, a
 * size box and a vertical-alignment box. The fixture gives the field an inner width of 846 and
 * shows the frame as the active window. It flushes events before binding the field, so focus and
 * layout behave as they would for a user. Keystrokes store the edit's formatted text into the
 * field at once, while OnTextChanged, counted in Notices, waits for Timer1. The special-character
 * and font dialogs report at once. TearDown frees both shared dialogs between tests.
 */
#include "dialogs/editors/text/fra_obj_mengentext.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/char_list_box.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_scroll_box.h"
#include "controls/my_button_controls.h"
#include "controls/tests/key_util.h"
#include "controls/tests/mouse_util.h"
#include "dialogs/editors/tests/editors_test_util.h"
#include "dialogs/editors/text/dlg_rich_edit_font.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "objects/feld_mengen_text.h"
#include "text/my_rich_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>

using dialog_test::WhenModal;

namespace {

void ProcessEvents()
{
    // Several passes, so events posted while handling earlier events are handled as well.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class FraObjMengentextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetInnerWidth(Feld, 846);
        Frame.OnTextChanged = [this](TObject*) { ++Notices; };
        Frame.show();
        QApplication::setActiveWindow(&Frame);
        ProcessEvents();
        Frame.SetInfos(Feld);
    }
    void TearDown() override
    {
        TDlgRichEditFont::FreeInstance();
        TDlgSonderzeichen::FreeInstance();
    }

    static void SetInnerWidth(TFeldMengenText& Object, float Width)
    {
        Object.SetOrgRect(TGPRectF(0, 0, 1000, 500));
        // The rectangle is measured at width 1000 and then widened by its margin, the difference
        // between width and InnerWidth, so the inner width comes out as Width; the assert checks
        // this.
        Object.SetOrgRect(TGPRectF(0, 0, Width + 1000 - Object.InnerWidth(), 500));
        ASSERT_FLOAT_EQ(Object.InnerWidth(), Width);
    }
    // A click of the user: a toggle changes its state first.
    static void Click(TImgSpeedBtn* Button)
    {
        zk::testing::Press(Button, Button->rect().center());
        zk::testing::Release(Button, Button->rect().center());
    }
    // Text typed into the edit, one key after the other.
    void Type(const QString& Text) { zk::testing::TypeText(Frame.REText, Text); }
    void Select(int From, int To)
    {
        QTextCursor cursor = Frame.REText->textCursor();
        cursor.setPosition(From);
        cursor.setPosition(To, QTextCursor::KeepAnchor);
        Frame.REText->setTextCursor(cursor);
    }
    // A text loaded as the object's, the frame bound to it again.
    void Load(const QString& Text)
    {
        TMyRichEdit edit;
        edit.setPlainText(Text);
        Feld.SetMengenText(edit.FormatedText());
        Frame.SetInfos(Feld);
    }

    // Declared before Frame, so it is destroyed after the frame that is bound to it.
    TFeldMengenText Feld{nullptr, nullptr, 0, 0};
    TFraObjMengentext Frame;
    int Notices = 0;
};

TEST_F(FraObjMengentextTest, KeystrokesAreStoredAtOnceAndReportedOnceAfterThePause)
{
    Frame.REText->setFocus();
    for (const QChar c : QStringLiteral("Hallo")) {
        Type(QString(c));
        // The object holds what the edit shows after every key.
        EXPECT_EQ(Feld.MengenText(), Frame.REText->FormatedText());
    }
    EXPECT_TRUE(Feld.MengenText().contains("Hallo"));
    EXPECT_EQ(Notices, 0);
    EXPECT_TRUE(Frame.Timer1->isActive());
    EXPECT_EQ(Frame.Timer1->interval(), 500);
    // Calling the handler directly stands for the pause running out; it sends one notice and stops
    // the timer.
    Frame.Timer1Timer();
    EXPECT_EQ(Notices, 1);
    EXPECT_FALSE(Frame.Timer1->isActive());

    // A notice still pending goes out before the page shows another object.
    Type(QStringLiteral("!"));
    TFeldMengenText other(nullptr, nullptr, 0, 0);
    // Binding another object sends the pending notice first, making 2. The new object keeps its
    // default text.
    Frame.SetInfos(other);
    EXPECT_EQ(Notices, 2);
    EXPECT_TRUE(Feld.MengenText().contains("Hallo!"));
    EXPECT_EQ(other.MengenText(), DefaultMengenText);
}

TEST_F(FraObjMengentextTest, ChangesWhileTheHostFillsItsPagesAreNotTaken)
{
    const QByteArray before = Feld.MengenText();
    // While the host is changing, typing neither stores into the field nor starts the timer.
    Frame.SetChanging(true);
    Type(QStringLiteral("x"));
    EXPECT_EQ(Feld.MengenText(), before);
    EXPECT_FALSE(Frame.Timer1->isActive());
    Frame.SetChanging(false);
    Type(QStringLiteral("y"));
    EXPECT_NE(Feld.MengenText(), before);
}

TEST_F(FraObjMengentextTest, TheSizeBoxTakesTwoDigitsAndAppliesOnEnterOrWhenLeftAfterTyping)
{
    Load(QStringLiteral("abcd efgh"));
    QLineEdit* box = Frame.CBSize->lineEdit();
    Select(0, 9);
    Frame.CBSize->setFocus();
    box->selectAll();
    // The box takes only digits, at most two: the x and the third digit are dropped, leaving 12.
    zk::testing::TypeText(Frame.CBSize, QStringLiteral("1x23"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    // Enter applies 12 to the selection made before the box got focus.
    zk::testing::SendKey(Frame.CBSize, Qt::Key_Return);
    Select(0, 9);
    EXPECT_EQ(Frame.REText->SelAttributes().Size(), 12);
    // The edit has the focus again.
    EXPECT_TRUE(Frame.REText->hasFocus());

    // An emptied box gives the default size when left.
    Frame.CBSize->setFocus();
    box->selectAll();
    // Backspace over the selected text empties the box; leaving the box after this edit gives size
    // 8.
    zk::testing::SendKey(Frame.CBSize, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(box->text().isEmpty());
    Frame.REText->setFocus();
    ProcessEvents();
    Select(0, 9);
    EXPECT_EQ(Frame.REText->SelAttributes().Size(), 8);
}

TEST_F(FraObjMengentextTest, LeavingTheUntouchedEmptySizeBoxKeepsMixedSizes)
{
    Load(QStringLiteral("abcd efgh"));
    Select(5, 9);
    // The second word's size before any change, kept to show it is untouched.
    const int32_t size = Frame.REText->SelAttributes().Size();
    Select(0, 4);
    Frame.REText->SelAttributes().SetSize(20);
    Select(0, 9);
    QLineEdit* box = Frame.CBSize->lineEdit();
    // With sizes 20 and another size mixed, the box is empty. Entering and leaving it without
    // typing must not write that empty value.
    EXPECT_TRUE(box->text().isEmpty());
    Frame.CBSize->setFocus();
    ProcessEvents();
    Frame.REText->setFocus();
    ProcessEvents();
    Select(0, 4);
    EXPECT_EQ(Frame.REText->SelAttributes().Size(), 20);
    Select(5, 9);
    EXPECT_EQ(Frame.REText->SelAttributes().Size(), size);
}

TEST_F(FraObjMengentextTest, TheButtonsShowOnlyWhatIsUniformAndFettMakesAllBold)
{
    Load(QStringLiteral("abcd efgh\nzweiter"));
    Select(0, 4);
    // The first word is bold and the second italic, so a selection of both is uniform in neither,
    // and both buttons are up.
    Frame.REText->SelAttributes().SetStyle(REStyle(rfsBold));
    Select(5, 9);
    Frame.REText->SelAttributes().SetStyle(REStyle(rfsItalic));
    Select(0, 9);
    EXPECT_FALSE(Frame.TBFett->Down());
    EXPECT_FALSE(Frame.TBKursiv->Down());
    // Fett over the mixed selection makes all of it bold and keeps each word's other styles.
    Click(Frame.TBFett);
    EXPECT_TRUE(Frame.TBFett->Down());
    Select(0, 4);
    EXPECT_EQ(Frame.REText->SelAttributes().Style(), REStyle(rfsBold));
    // The italic of the second word stays.
    Select(5, 9);
    EXPECT_EQ(Frame.REText->SelAttributes().Style(), REStyle(rfsBold) | REStyle(rfsItalic));
    EXPECT_TRUE(Frame.TBKursiv->Down());

    // Paragraphs of different alignment put every alignment button up.
    Select(0, 0);
    // Only the first paragraph is centred; 0..12 reaches into the second line, so the selected
    // paragraphs differ.
    Click(Frame.TBZentriert);
    EXPECT_EQ(Frame.REText->Paragraph().Alignment(), paaCenter);
    Select(0, 12);
    for (TImgSpeedBtn* button : {Frame.TBLinks, Frame.TBZentriert, Frame.TBRechts, Frame.TBBlock})
        EXPECT_FALSE(button->Down()) << button->toolTip().toStdString();
    Select(0, 1);
    EXPECT_TRUE(Frame.TBZentriert->Down());

    // Numbering and its button.
    Click(Frame.TBNummern);
    EXPECT_EQ(Frame.REText->Paragraph().Numbering(), nusNumbers);
    Click(Frame.TBNummern);
    EXPECT_EQ(Frame.REText->Paragraph().Numbering(), nusNone);
}

TEST_F(FraObjMengentextTest, LightTextIsEditedOnDarkGrey)
{
    Load(QStringLiteral("weiß"));
    Select(0, 4);
    // With white text selected, the edit's base turns 0x555555. After a change to 0x0000C0, the
    // base is white again.
    Frame.REText->SelAttributes().SetColor(clWhite);
    Select(1, 3);
    EXPECT_EQ(Frame.REText->palette().color(QPalette::Base), QColor(0x55, 0x55, 0x55));
    Select(0, 4);
    Frame.REText->SelAttributes().SetColor(0x0000C0);
    Select(0, 1);
    EXPECT_EQ(Frame.REText->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(FraObjMengentextTest, TheColourButtonsAskTheColourDialogForTheSelection)
{
    Load(QStringLiteral("abcd"));
    Select(0, 4);
    // The dialog answers 0xFFFFFFFF, which gives clWhite and the dark base. The change is stored
    // at once but only reported after the pause.
    auto shown = editors_test::AnswerColorDialog(0xFFFFFFFF);
    Frame.TBFarbe->Click();
    EXPECT_EQ(*shown, 1);
    EXPECT_EQ(Frame.REText->SelAttributes().Color(), clWhite);
    EXPECT_EQ(Frame.REText->palette().color(QPalette::Base), QColor(0x55, 0x55, 0x55));
    // The change is stored and reported after the pause.
    EXPECT_EQ(Feld.MengenText(), Frame.REText->FormatedText());
    EXPECT_TRUE(Frame.Timer1->isActive());

    // 0xFFFFFF00 is yellow in ARGB; as a background it reads back as TColor 0x00FFFF, with red and
    // blue bytes in the other order.
    editors_test::AnswerColorDialog(0xFFFFFF00);
    Frame.TBHgFarbe->Click();
    EXPECT_EQ(Frame.REText->SelAttributes().BkColor(), TColor(0x00FFFF));
    // A cancelled dialog changes nothing.
    editors_test::AnswerColorDialog(std::nullopt);
    // The text stays white from the first answer.
    Frame.TBFarbe->Click();
    EXPECT_EQ(Frame.REText->SelAttributes().Color(), clWhite);
}

TEST_F(FraObjMengentextTest, ASpecialCharacterIsStoredAndReportedAtOnce)
{
    Load(QStringLiteral("ab"));
    Select(1, 1);
    WhenModal<TDlgSonderzeichen>([](TDlgSonderzeichen& Dialog) {
        // Inserts the character at the caret between a and b.
        Dialog.CharListBox1->SetSelChar(QChar(0xC4));
        Dialog.BtnInsert->click();
    });
    Frame.TBSonderzeichen->Click();
    EXPECT_EQ(Frame.REText->toPlainText(), QStringLiteral("aÄb"));
    EXPECT_EQ(Feld.MengenText(), Frame.REText->FormatedText());
    // Unlike typing, the insertion is reported at once and leaves no timer running.
    EXPECT_EQ(Notices, 1);
    EXPECT_FALSE(Frame.Timer1->isActive());
}

TEST_F(FraObjMengentextTest, TheEditIsAsWideAsTheInnerWidthInWholeMillimetres)
{
    TMyRichEdit reference;
    // The width is compared with a separate edit set to 85 and to 84. The frame matches 85 only,
    // so the inner width of 846 gives 85 whole millimetres.
    reference.ChangeClientWidth(85);
    EXPECT_EQ(Frame.REText->ClientWidth(), reference.ClientWidth());
    reference.ChangeClientWidth(84);
    EXPECT_NE(Frame.REText->ClientWidth(), reference.ClientWidth());

    // After the host changed the object's size it posts the update.
    const int32_t before = Frame.REText->ClientWidth();
    SetInnerWidth(Feld, 1200);
    // The update is only posted: the width stays until events are handled, then matches 120 for
    // the inner width of 1200.
    Frame.PostUpdateWidth();
    EXPECT_EQ(Frame.REText->ClientWidth(), before);
    ProcessEvents();
    reference.ChangeClientWidth(120);
    EXPECT_EQ(Frame.REText->ClientWidth(), reference.ClientWidth());
}

TEST_F(FraObjMengentextTest, TheEditGrowsWithItsTextAndTheCaretStaysInView)
{
    // The starting height; 40 Returns must grow the edit past 400.
    EXPECT_EQ(Frame.REText->height(), 132);
    Frame.REText->setFocus();
    for (int i = 0; i < 40; ++i)
        zk::testing::SendKey(Frame.REText, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_GT(Frame.REText->height(), 400);
    // The caret at the end is inside the visible part of the box.
    const QRect caret = Frame.REText->cursorRect();
    // The caret's centre is mapped from the edit's viewport into the scroll box's viewport. It
    // must lie in the visible rectangle, which shows the box scrolled to the caret.
    const QPoint inBox = Frame.REText->viewport()->mapTo(Frame.SBMengenText->viewport(), caret.center());
    EXPECT_TRUE(Frame.SBMengenText->viewport()->rect().contains(inBox)) << inBox.y();
}

TEST_F(FraObjMengentextTest, TheVerticalAlignmentAndTheFontDialogReportAtOnce)
{
    Frame.CBVertAusrichtung->setCurrentIndex(2);
    // Index 2 of the vertical box stores StringAlignmentFar and reports at once.
    emit Frame.CBVertAusrichtung->activated(2);
    EXPECT_EQ(Feld.AlignmentV(), StringAlignmentFar);
    EXPECT_EQ(Notices, 1);

    Load(QStringLiteral("abcd"));
    Select(0, 4);
    WhenModal<TDlgRichEditFont>([](TDlgRichEditFont& Dialog) {
        // Strike-out applied through the dialog puts \strike into the field's formatted text and
        // reports at once, with no timer left running.
        Dialog.CBStrikeOut->click();
        Dialog.BtnUebernehmen->Click();
    });
    Frame.TBSchrift->Click();
    EXPECT_EQ(Notices, 2);
    EXPECT_FALSE(Frame.Timer1->isActive());
    EXPECT_TRUE(Feld.MengenText().contains("\\strike"));
}

}  // namespace
