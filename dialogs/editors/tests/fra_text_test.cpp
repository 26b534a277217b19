/*
 * Tests for the TFraText editing frame wired to a TFraSchrift and a TFraTextInfos that belong to
 * the fixture. Load hands the frame a text object, both companion frames and a prompt. Typed keys
 * go straight into the object, while OnChange and the companion's text update wait for Timer1. The
 * tests check loading, that delayed notice, where the notice goes when another object loads or the
 * typed one is freed, the soft-hyphen key and button, style buttons that switch an object to its
 * own font, and inserting a symbol through the symbol dialog.
 */
#include "dialogs/editors/text/fra_text.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/char_list_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "objects/feld_form.h"
#include "text/font_info.h"
#include "text/text_info.h"
#include "testing/test_env.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using dialog_test::WhenModal;

// Answers Yes to the font question once it shows, after the chooser closed.
void TakeTheNewFont()
{
    // Polls with zero-delay shots on the test context: if no TExtDlgWindow is the active modal
    // widget yet, it schedules itself again. Once the dialog appears, the first button is clicked.
    QTimer::singleShot(0, zk::testing::TestContext(), [] {
        auto* question = qobject_cast<TExtDlgWindow*>(QApplication::activeModalWidget());
        if (!question) {
            TakeTheNewFont();
            return;
        }
        question->Buttons[0]->click();
    });
}

class FraTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InitTextInfo();
        InitLayoutBasis();
        InitFelderBasis();
    }
    static void TearDownTestSuite()
    {
        DoneFelderBasis();
        DoneLayoutBasis();
        DoneTextInfo();
    }

    FraTextTest()
    {
        Feld.DefinedFontInfo().SetName(QStringLiteral("Liberation Sans"));
        Frame.OnChange = [this](TObject*) { ++Changes; };
    }
    // Frees the symbol dialog's shared instance so no test leaves it behind for the next.
    ~FraTextTest() override { TDlgSonderzeichen::FreeInstance(); }

    // The last argument is the prompt shown in the empty memo.
    void Load(TFeldTextBasis& Object) { Frame.SetInfos(Object, &Schrift, &Infos, QStringLiteral("Hier tippen")); }

    void Type(Qt::Key Key, const QString& Text, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, Key, Modifiers, Text);
        // The key is sent straight to the memo, as a user keystroke would arrive, and is handled
        // synchronously.
        QApplication::sendEvent(Frame.MmText, &press);
    }

    // Lets the pending notice fire now instead of after its delay.
    void FireTimer()
    {
        // A notice must be pending. Restarting the timer with zero delay and pumping events at
        // most 100 times fires it without waiting the full interval.
        ASSERT_TRUE(Frame.Timer1->isActive());
        Frame.Timer1->start(0);
        for (int i = 0; i < 100 && Frame.Timer1->isActive(); ++i)
            QApplication::processEvents();
    }

    // Members are destroyed in reverse order, so Frame goes first, before the font frame, the info
    // frame and the object it was given.
    TFeldForm Feld{nullptr, nullptr, 0.0f, 0.0f};
    TFraSchrift Schrift;
    TTextInfo TextInfo;
    TFraTextInfos Infos;
    TFraText Frame;
    int Changes = 0;
};

TEST_F(FraTextTest, LoadingShowsTextPromptAlignmentAndFont)
{
    Feld.SetText(QStringLiteral("eins\r\nzwei"));
    Feld.TextInfo().SetAlignmentH(StringAlignmentFar);
    Load(Feld);
    // Loading shows CR LF as a plain LF in the memo, but the object keeps CR LF. Horizontal
    // alignment Far is shown as right-justified.
    EXPECT_EQ(Frame.MmText->toPlainText(), QStringLiteral("eins\nzwei"));
    EXPECT_EQ(Frame.MmText->Prompt(), QStringLiteral("Hier tippen"));
    EXPECT_EQ(Frame.MmText->Alignment(), taRightJustify);
    EXPECT_EQ(Frame.FontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(Frame.BtnFSFett->isEnabled());
    EXPECT_TRUE(Frame.BtnFSKursiv->isEnabled());
    EXPECT_FALSE(Frame.BtnFSFett->Down());
    EXPECT_TRUE(Frame.BtnFSUnterstrichen->isHidden());
    // Loading notifies nothing.
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Feld.Text(), QStringLiteral("eins\r\nzwei"));
}

TEST_F(FraTextTest, QuickKeystrokesStoreEachAndNotifyOnceAfterTheLast)
{
    Load(Feld);
    // The info frame gets its own TextInfo so that its Text() shows what the delayed notice passed
    // on.
    Infos.SetInfos(TextInfo, TTextRichtungen());
    // The notice waits 500 ms after the last keystroke.
    EXPECT_EQ(Frame.Timer1->interval(), 500);
    const QString typed = QStringLiteral("Hallo");
    for (int i = 0; i < typed.size(); ++i) {
        Type(Qt::Key_A, typed.mid(i, 1));
        // Each keystroke is stored in the object at once, one letter at a time.
        EXPECT_EQ(Feld.Text(), typed.left(i + 1));
    }
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(Infos.Text().isEmpty());
    FireTimer();
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Infos.Text(), typed);

    // Return is stored as CR LF and marks the object's text as multi-line.
    Type(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Feld.Text(), QStringLiteral("Hallo\r\n"));
    EXPECT_TRUE(Feld.TextInfo().MultiLines());
}

TEST_F(FraTextTest, PendingNoticeGoesToTheObjectThatWasTyped)
{
    TFeldForm other(nullptr, nullptr, 0.0f, 0.0f);
    other.SetText(QStringLiteral("anderes"));
    Load(Feld);
    Type(Qt::Key_X, QStringLiteral("x"));
    // Loading another object first delivers the pending notice for the typed one. The count is 1,
    // the info frame gets "x", the timer stops, and the new object's text is untouched.
    Load(other);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Infos.Text(), QStringLiteral("x"));
    EXPECT_FALSE(Frame.Timer1->isActive());
    EXPECT_EQ(other.Text(), QStringLiteral("anderes"));
}

TEST_F(FraTextTest, ANoticePendingForAnObjectThatEndsIsDroppedWithIt)
{
    auto typed = std::make_unique<TFeldForm>(nullptr, nullptr, 0.0f, 0.0f);
    auto fremd = std::make_unique<TFeldForm>(nullptr, nullptr, 0.0f, 0.0f);
    TFeldForm other(nullptr, nullptr, 0.0f, 0.0f);
    Load(*typed);
    Type(Qt::Key_X, QStringLiteral("x"));
    ASSERT_TRUE(Frame.Timer1->isActive());
    // Freeing an object that was not typed into leaves the notice pending.
    fremd.reset();
    EXPECT_TRUE(Frame.Timer1->isActive()) << "another object's end leaves the notice";
    // An undo step frees the object while the notice waits.
    typed.reset();
    EXPECT_FALSE(Frame.Timer1->isActive());
    Load(other);
    EXPECT_EQ(Changes, 0) << "nothing was told of the freed object";
    Type(Qt::Key_Y, QStringLiteral("y"));
    FireTimer();
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(other.Text(), QStringLiteral("y"));
}

TEST_F(FraTextTest, CtrlMinusAndTheButtonInsertTheSoftHyphen)
{
    Load(Feld);
    Type(Qt::Key_A, QStringLiteral("a"));
    // Ctrl+Minus and the soft-hyphen button each insert "¦", while a plain minus inserts "-",
    // which gives "a¦¦-".
    Type(Qt::Key_Minus, QStringLiteral("-"), Qt::ControlModifier);
    Frame.BtnTrennstelle->Click();
    Type(Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(Feld.Text(), QStringLiteral("a¦¦-"));
}

TEST_F(FraTextTest, StyleButtonSwitchesToTheOwnFont)
{
    // The object starts on the parent font, and the font frame is loaded with the object's own and
    // parent fonts and a dialog title.
    Feld.SetUseParentFont(true);
    Load(Feld);
    Schrift.SetInfos(Feld.DefinedFontInfo(), Feld.ParentFontInfo(), true, QString(), QStringLiteral("Titel"));
    ASSERT_TRUE(Schrift.RBFontParent->Checked());
    // The button's down state is set before Click, as a press would leave it.
    Frame.BtnFSFett->SetDown(true);
    Frame.BtnFSFett->Click();
    // The first style press switches the object to its own font with bold set, checks the font
    // frame's own-font radio, keeps the dialog title, and notifies once.
    EXPECT_FALSE(Feld.UseParentFont());
    EXPECT_TRUE(Feld.DefinedFontInfo().Bold());
    EXPECT_TRUE(Schrift.RBFontDefined->Checked());
    EXPECT_EQ(Schrift.DlgTitle(), QStringLiteral("Titel"));
    EXPECT_TRUE(Frame.BtnFSFett->Down());
    EXPECT_EQ(Changes, 1);

    Frame.BtnFSKursiv->SetDown(true);
    Frame.BtnFSKursiv->Click();
    EXPECT_TRUE(Feld.DefinedFontInfo().Bold() && Feld.DefinedFontInfo().Italic());

    // The range-font button returns the object to the parent font. Three clicks gave three
    // notifications.
    Frame.BtnFSBereichSchrift->Click();
    EXPECT_TRUE(Feld.UseParentFont());
    EXPECT_TRUE(Schrift.RBFontParent->Checked());
    EXPECT_EQ(Changes, 3);
}

TEST_F(FraTextTest, NormalClearsTheStylesButKeepsBoldWithoutARegularFace)
{
    Feld.SetUseParentFont(false);
    Feld.DefinedFontInfo().SetStyle(TFontStyles::FromBits(0x0F));
    Load(Feld);
    // As for a family that offers no regular face.
    Frame.BtnFSFett->setEnabled(false);
    Frame.BtnFSNormal->Click();
    EXPECT_TRUE(Feld.DefinedFontInfo().Bold());
    EXPECT_FALSE(Feld.DefinedFontInfo().Italic() || Feld.DefinedFontInfo().Underline()
                 || Feld.DefinedFontInfo().StrikeOut());
    Frame.BtnFSNormal->Click();
    EXPECT_FALSE(Feld.DefinedFontInfo().Bold());
}

TEST_F(FraTextTest, SymbolTakenInItsFontSwitchesTheObjectToIt)
{
    Feld.SetUseParentFont(true);
    Load(Feld);
    // WhenModal runs the callback once the symbol dialog is modal. The callback picks a character,
    // arms the answer to the font question, and inserts.
    WhenModal<TDlgSonderzeichen>([](TDlgSonderzeichen& Dialog) {
        Dialog.CharListBox1->SetSelChar(QChar(0x4A));
        TakeTheNewFont();
        Dialog.BtnInsert->click();
    });
    Frame.BtnFSSymbole->Click();
    EXPECT_EQ(Feld.Text(), QStringLiteral("J"));
    // Taking the symbol in its font switches the object from the parent font to its own font,
    // named after the symbol font.
    EXPECT_FALSE(Feld.UseParentFont());
    EXPECT_EQ(Feld.DefinedFontInfo().Name(), QStringLiteral("Wingdings"));
    EXPECT_TRUE(Schrift.RBFontDefined->Checked());
    // Only "at least one" is checked, since the font switch and the text insert may each notify.
    EXPECT_GE(Changes, 1);
}

}  // namespace
