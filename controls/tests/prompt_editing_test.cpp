/*
 * Tests TPromptEdit and TPromptMemo, editors that paint a grey prompt while they are empty and,
 * unless told otherwise, unfocused. Prompt visibility is checked both through PromptShows and by
 * counting pixels of exactly (128, 128, 128) in a grab, and TypeKey sends a key press and release
 * straight to a widget. The fixture puts the edit beside a second line edit in an active window so
 * focus can be moved away and back. Other tests cover elision of a long prompt, OnSelChanged
 * firing once per key or mouse-button release, and the memo's wrapping, line access and
 * WantReturns.
 */
#include "controls/prompt_editing.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <memory>

namespace {

// Pixels in the grey of the prompt (anti-aliased italic text has a few
// pixels of exactly clGray).
int GreyPixels(QWidget* widget, int fromY = 0)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = fromY; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(128, 128, 128))
                ++count;
    return count;
}

void TypeKey(QWidget* widget, int key, const QString& text = QString())
{
    // Sent synchronously, so the widget has handled both events when this returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

class PromptEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window = std::make_unique<QWidget>();
        Window->resize(300, 200);
        Edit = new TPromptEdit(Window.get());
        Edit->setGeometry(10, 10, 200, 24);
        Other = new QLineEdit(Window.get());
        Other->setGeometry(10, 50, 100, 24);
        Edit->SetPrompt(QStringLiteral("Text hier eingeben"));
        Window->show();
        Window->activateWindow();
        QApplication::processEvents();
    }
    std::unique_ptr<QWidget> Window;
    TPromptEdit* Edit = nullptr;
    QLineEdit* Other = nullptr;
};

TEST_F(PromptEditTest, PromptShowsWhileEmptyAndUnfocused)
{
    Other->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Edit->PromptShows());
    EXPECT_GT(GreyPixels(Edit), 0);

    Edit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Edit->hasFocus());
    EXPECT_FALSE(Edit->PromptShows());
    EXPECT_EQ(GreyPixels(Edit), 0);

    // PromptFocused keeps the prompt visible while the edit has focus, as long as it is empty.
    Edit->SetPromptFocused(true);
    EXPECT_TRUE(Edit->PromptShows());
    EXPECT_GT(GreyPixels(Edit), 0);

    TypeKey(Edit, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(Edit->text(), QStringLiteral("a"));
    EXPECT_FALSE(Edit->PromptShows());
    EXPECT_EQ(GreyPixels(Edit), 0);
    // Deleting the only character brings the prompt back.
    TypeKey(Edit, Qt::Key_Backspace);
    EXPECT_TRUE(Edit->PromptShows());
    EXPECT_GT(GreyPixels(Edit), 0);
}

TEST_F(PromptEditTest, LongPromptEndsInAnEllipsis)
{
    Other->setFocus();
    // A short prompt is painted as is; a long one is cut to fit and ends in an ellipsis character.
    EXPECT_EQ(Edit->PaintedPrompt(), Edit->Prompt());
    Edit->SetPrompt(QStringLiteral("Ein sehr langer Hinweis, der nicht in das schmale Eingabefeld passt"));
    const QString painted = Edit->PaintedPrompt();
    EXPECT_TRUE(painted.endsWith(QChar(0x2026))) << painted.toStdString();
    EXPECT_LT(painted.size(), Edit->Prompt().size());
}

TEST_F(PromptEditTest, SelChangedOncePerKeyOrButtonRelease)
{
    Edit->setText(QStringLiteral("abc"));
    Edit->setFocus();
    int changes = 0;
    Edit->OnSelChanged = [&](TObject* sender) {
        EXPECT_EQ(sender, static_cast<TObject*>(Edit));
        ++changes;
    };
    // Each arrow key counts once; a mouse press alone does not, but its release does.
    TypeKey(Edit, Qt::Key_Left);
    TypeKey(Edit, Qt::Key_Right);
    EXPECT_EQ(changes, 2);
    zk::testing::Press(Edit, QPoint(20, 12));
    EXPECT_EQ(changes, 2);
    zk::testing::Release(Edit, QPoint(20, 12));
    EXPECT_EQ(changes, 3);
}

TEST(PromptMemoTest, PromptWrapsAndFollowsTheText)
{
    QWidget window;
    window.resize(300, 200);
    auto* memo = new TPromptMemo(&window);
    memo->setGeometry(0, 0, 120, 150);
    // Red text, so that grey pixels can only be the prompt's.
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, Qt::red);
    memo->setPalette(palette);
    auto* other = new QLineEdit(&window);
    other->setGeometry(150, 0, 100, 24);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    other->setFocus();
    memo->SetPrompt(QStringLiteral("Ein langer Hinweis, der im Memo über mehrere Zeilen umbricht"));
    EXPECT_TRUE(memo->PromptShows());
    // Grey pixels also below the first line: the prompt wrapped.
    EXPECT_GT(GreyPixels(memo->viewport(), 25), 0);

    int selChanges = 0;
    memo->OnSelChanged = [&](TObject*) { ++selChanges; };
    // Setting lines hides the prompt, and the lines read back unchanged.
    memo->SetLines({QStringLiteral("eins"), QStringLiteral("zwei")});
    EXPECT_FALSE(memo->PromptShows());
    EXPECT_EQ(GreyPixels(memo->viewport()), 0);
    EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    TypeKey(memo, Qt::Key_Up);
    EXPECT_EQ(selChanges, 1);

    // With WantReturns off, Return adds no line; with it on, Return at the end adds a third.
    memo->SetWantReturns(false);
    memo->moveCursor(QTextCursor::End);
    TypeKey(memo, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(memo->Lines().size(), 2);
    memo->SetWantReturns(true);
    TypeKey(memo, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(memo->Lines().size(), 3);
}

}  // namespace
