/*
 * Tests the special-character dialog TDlgSonderzeichen and the rule for when a font-list entry
 * repeats its name. RunDialog registers an action with WhenModal and calls Execute with a font
 * name, the initial character 'x', symbol mode and whether the font may change. It returns the
 * result code together with the name and character as Execute left them. AnswerFontQuestion
 * answers a second modal window that appears after the chooser has closed. The fixture frees the
 * shared dialog instance before and after each test.
 */
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "dialogs/editors/text/font_list_item.h"
#include "drawing/gp_font_info.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/char_list_box.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "text/my_rich_edit.h"
#include "testing/test_env.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using dialog_test::WhenModal;

// Answers the font question with button Number once it shows, after the
// chooser has closed; the answer's count tells whether it showed.
void AnswerFontQuestion(int Number, std::shared_ptr<int> Shown)
{
    // A zero-delay singleShot runs on a later pass of the event loop. While no TExtDlgWindow is
    // the active modal widget, it schedules itself again, polling until the question shows.
    QTimer::singleShot(0, zk::testing::TestContext(), [Number, Shown] {
        auto* window = qobject_cast<TExtDlgWindow*>(QApplication::activeModalWidget());
        if (!window) {
            AnswerFontQuestion(Number, Shown);
            return;
        }
        // The count rises before the click, so a caller can check that the question showed exactly
        // once.
        ++*Shown;
        // Number counts buttons from 1, Buttons from 0.
        window->Buttons[size_t(Number - 1)]->click();
    });
}

struct TRun {
    int Result = 0;
    QString Fontname;
    QChar Ch;
};

TRun RunDialog(const QString& Fontname, bool Symbole, bool CanFontChange, std::function<void(TDlgSonderzeichen&)> Act)
{
    // Ch starts as 'x', so a test can tell whether Execute wrote a character.
    TRun run{0, Fontname, QChar(u'x')};
    WhenModal<TDlgSonderzeichen>(std::move(Act));
    // Execute writes the chosen font and character back into run.Fontname and run.Ch.
    run.Result = TDlgSonderzeichen::Execute(run.Fontname, run.Ch, Symbole, CanFontChange);
    return run;
}

class DlgSonderzeichenTest : public ::testing::Test {
protected:
    void SetUp() override { TDlgSonderzeichen::FreeInstance(); }
    void TearDown() override { TDlgSonderzeichen::FreeInstance(); }
};

TEST_F(DlgSonderzeichenTest, FixedFontListsOnlyItsClassAndAsksNothing)
{
    const TRun run = RunDialog(QStringLiteral("Liberation Sans"), false, false, [](TDlgSonderzeichen& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Sonderzeichen einfügen:"));
        // With CanFontChange false, neither the name box nor the class group can be used.
        EXPECT_FALSE(Dialog.CBFontname->isEnabled());
        EXPECT_FALSE(Dialog.GBFontFamilies->isEnabled());
        const TFontFamily own = GetFontFamily(QStringLiteral("Liberation Sans"));
        // Only the class of the fixed font is checked, and each listed entry carries that class as
        // its value.
        for (int family = ffDontCare; family <= ffSymbol; ++family)
            EXPECT_EQ(Dialog.ClassCheckBox(TFontFamily(family))->Checked(), family == own) << family;
        for (int i = 0; i < Dialog.CBFontname->Items().Count(); ++i)
            EXPECT_EQ(int(Dialog.CBFontname->Values(i)), int(own));
        Dialog.CharListBox1->SetSelChar(QChar(0xE4));
        Dialog.BtnInsert->click();
    });
    // Insert gives result 1 and returns the selected character in the unchanged font.
    EXPECT_EQ(run.Result, 1);
    EXPECT_EQ(run.Ch, QChar(0xE4));
    EXPECT_EQ(run.Fontname, QStringLiteral("Liberation Sans"));
}

TEST_F(DlgSonderzeichenTest, SymbolModeOffersWingdingsAndAsksToTakeIt)
{
    struct TCase {
        int Button;
        int Result;
        const char* Fontname;
    };
    // Button 2 declines the question, leaving result 1 and the original font. Button 1 takes the
    // offered font, giving result 6 and Wingdings.
    for (const TCase& c : {TCase{2, 1, "Liberation Sans"}, TCase{1, 6, "Wingdings"}}) {
        auto shown = std::make_shared<int>(0);
        const TRun run = RunDialog(QStringLiteral("Liberation Sans"), true, true, [shown, c](TDlgSonderzeichen& Dialog) {
            EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Symbol einfügen:"));
            // Symbol mode preselects Wingdings, shows it in the character list and limits the
            // classes to symbol.
            EXPECT_EQ(Dialog.Fontname(), QStringLiteral("Wingdings"));
            EXPECT_EQ(Dialog.CharListBox1->Fontname(), QStringLiteral("Wingdings"));
            for (int family = ffDontCare; family <= ffSymbol; ++family)
                EXPECT_EQ(Dialog.FontFamilies().Contains(TFontFamily(family)), family == ffSymbol) << family;
            EXPECT_FALSE(Dialog.GBFontFamilies->isEnabled());
            EXPECT_FALSE(Dialog.BtnAllFamilies->isEnabled());
            EXPECT_TRUE(Dialog.CBFontname->isEnabled());
            Dialog.CharListBox1->SetSelChar(QChar(0x4A));
            // Armed before the insert click, because the question only shows once the chooser has
            // closed.
            AnswerFontQuestion(c.Button, shown);
            Dialog.BtnInsert->click();
        });
        EXPECT_EQ(*shown, 1);
        EXPECT_EQ(run.Result, c.Result);
        EXPECT_EQ(run.Fontname, QString::fromUtf8(c.Fontname));
        EXPECT_EQ(run.Ch, QChar(0x4A));
    }
}

TEST_F(DlgSonderzeichenTest, CancelReturnsNothing)
{
    const TRun run = RunDialog(QStringLiteral("Liberation Sans"), false, true, [](TDlgSonderzeichen& Dialog) {
        Dialog.CharListBox1->SetSelChar(QChar(0x41));
        Dialog.BtnClose->click();
    });
    // Close gives result 2 and leaves the character at its initial 'x'.
    EXPECT_EQ(run.Result, 2);
    EXPECT_EQ(run.Ch, QChar(u'x'));
}

TEST_F(DlgSonderzeichenTest, DoubleClickInsertsAndAllClassesLeaveUnknownOut)
{
    const TRun run = RunDialog(QStringLiteral("Liberation Serif"), false, true, [](TDlgSonderzeichen& Dialog) {
        EXPECT_TRUE(Dialog.BtnAllFamilies->isEnabled());
        // All classes checks Roman through Symbol but leaves the don't-care class unchecked.
        Dialog.BtnAllFamilies->click();
        EXPECT_FALSE(Dialog.CBDontCare->Checked());
        for (int family = ffRoman; family <= ffSymbol; ++family)
            EXPECT_TRUE(Dialog.ClassCheckBox(TFontFamily(family))->Checked()) << family;
        // Unchecking Swiss removes that class and drops Liberation Sans from the names.
        Dialog.CBSwiss->click();
        EXPECT_FALSE(Dialog.FontFamilies().Contains(ffSwiss));
        EXPECT_EQ(Dialog.CBFontname->Items().IndexOf(QStringLiteral("Liberation Sans")), -1);
        Dialog.CharListBox1->SetSelChar(QChar(0x42));
        // A double-click on the character list inserts the selected character, giving the same
        // result as Insert.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Dialog.CharListBox1, &dbl);
    });
    EXPECT_EQ(run.Result, 1);
    EXPECT_EQ(run.Ch, QChar(0x42));
}

TEST_F(DlgSonderzeichenTest, RichEditGetsTheCharacterInTheDialogsFont)
{
    TMyRichEdit edit;
    edit.setPlainText(QStringLiteral("ab"));
    QTextCursor cursor = edit.textCursor();
    // The caret sits between "a" and "b" with no selection, which is where the character goes.
    cursor.setPosition(1);
    edit.setTextCursor(cursor);
    edit.SelAttributes().SetName(QStringLiteral("Liberation Sans"));
    WhenModal<TDlgSonderzeichen>([](TDlgSonderzeichen& Dialog) {
        EXPECT_TRUE(Dialog.CBFontname->isEnabled());
        const int serif = Dialog.CBFontname->Items().IndexOf(QStringLiteral("Liberation Sans Narrow"));
        ASSERT_GE(serif, 0);
        Dialog.CBFontname->SetItemIndex(serif);
        emit Dialog.CBFontname->activated(serif);
        Dialog.CharListBox1->SetSelChar(QChar(0xE4));
        Dialog.BtnInsert->click();
    });
    // This overload inserts into the edit itself, so "ä" lands between "a" and "b".
    EXPECT_EQ(TDlgSonderzeichen::Execute(edit, false), 1);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("aäb"));
    cursor = edit.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // The inserted character carries the font picked in the dialog, not the one at the caret.
    EXPECT_EQ(edit.SelAttributes().Name(), QStringLiteral("Liberation Sans Narrow"));
}

TEST(FontListEntry, TheSpecialCharacterListNamesASampleThatRisesAboveItsEntry)
{
    // An entry's text rectangle 60 pixels down the list.
    const TGPRectF text{22, 60, 276, 26};
    // Oben is the top of the measured sample and Family its class; Eintrag and Liste are the
    // expected answers for the two modes.
    struct TFall {
        float Oben;
        int Family;
        bool Eintrag;
        bool Liste;
    };
    const std::vector<TFall> faelle = {
        {61, ffSwiss, false, false},       // inside its entry
        {58, ffSwiss, false, false},       // 2 pixels above: still read
        {57.5f, ffSwiss, true, false},     // more than 2 above the entry, far below the list's top
        {-51, ffSwiss, true, true},        // more than 50 above the list
        {61, ffScript, true, true},        // hard to read whatever its place
        {61, ffDecorative, true, true},
    };
    for (const TFall& f : faelle) {
        // Only the top and the class vary. With the entry's text at 60, a top of 58 lies exactly 2
        // above and keeps no name, while 57.5 lies 2.5 above and repeats it over the entry.
        const TGPRectF gemessen{22, f.Oben, 100, 12};
        EXPECT_EQ(NameWiederholen(TNamenZusatz::UeberEintrag, gemessen, text, f.Family), f.Eintrag) << f.Oben;
        EXPECT_EQ(NameWiederholen(TNamenZusatz::UeberListe, gemessen, text, f.Family), f.Liste) << f.Oben;
    }
}

}  // namespace
