/*
 * Tests the hint texts and the hint window. The shared text pool replaces "#identifiers" with
 * stored texts and turns "~" into line breaks. The hint window waits before a first hint, waits
 * only briefly before the hints that follow, and hides each hint after a hide pause. The window's
 * timer runs in a show or a hide mode, and TimerExpired is called directly in place of waiting. A
 * foreground test and a cursor check stop hints when the program is not in front or the cursor
 * leaves its windows. A last case measures how far a cursor image reaches below its hot spot.
 */
#include "controls/my_hint_window.h"
#include "controls/texte.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

TEST(TextPoolTest, IdentifiersAndLineBreaks)
{
    InitTexte();
    TextPool->AddText(QStringLiteral("#zwei"), QStringLiteral("Zwei~Zeilen"));
    TextPool->AddText(QStringLiteral("#eins"), QStringLiteral("Eins"));
    struct TCase {
        const char* Hint;
        const char* Shown;
    };
    const TCase cases[] = {{"#unbekannt", "<\?\?\?>"},      {"#eins", "Eins"},   {"#zwei", "Zwei\rZeilen"},
                           {"Zeile1~Zeile2", "Zeile1\rZeile2"}, {"", ""}, {"a#b", "a#b"}};
    for (const TCase& c : cases) {
        QString hint = QString::fromLatin1(c.Hint);
        TextPool->ShowHint(hint);
        EXPECT_EQ(hint, QString::fromLatin1(c.Shown)) << c.Hint;
    }
    // InitTexte sets the hint colour, a hide pause of 12500 ms and a tooltip background that
    // matches the colour.
    EXPECT_EQ(ApplicationHintColor, TColor(0xE0FFFF));
    EXPECT_EQ(ApplicationHintHidePause, 12500);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 224));
    DoneTexte();
    // DoneTexte sets the hide pause back to 2500.
    EXPECT_EQ(ApplicationHintHidePause, 2500);
}

// A shown window to hint for, the program in the foreground.
struct THintFixture : ::testing::Test {
    THintFixture()
    {
        InitTexte();
        // The hint window asks this lambda whether the program is in front, so tests can switch
        // Foreground.
        SetForegroundTest([this] { return Foreground; });
        Window.setGeometry(100, 100, 300, 200);
        A = new QWidget(&Window);
        A->setGeometry(0, 0, 100, 100);
        B = new QWidget(&Window);
        // A covers the window's left 100 pixels and B the next 100.
        B->setGeometry(100, 0, 100, 100);
        Window.show();
        // The window starts at (100, 100), so the cursor at (150, 150) lies over A.
        QCursor::setPos(150, 150);
        Hint = std::make_unique<TMyHintWindow>();
    }
    ~THintFixture() override
    {
        // The hint window is destroyed before the foreground test and the text pool it uses are
        // removed.
        Hint.reset();
        SetForegroundTest(nullptr);
        DoneTexte();
    }

    bool Foreground = true;
    QWidget Window;
    QWidget* A;
    QWidget* B;
    std::unique_ptr<TMyHintWindow> Hint;
};

TEST_F(THintFixture, TimingOfFirstAndFollowingHints)
{
    EXPECT_EQ(Hint->HintPause(), 500);
    EXPECT_EQ(Hint->HintShortPause(), 50);
    // The window's hide pause is five times the 12500 that InitTexte set.
    EXPECT_EQ(Hint->HintHidePause(), 12500 * 5);

    // A first hint only starts the 500 ms show wait, and clNone gives the application's hint
    // colour.
    Hint->ShowHint(A, QStringLiteral("Erster~Teil"), clNone);
    EXPECT_TRUE(Hint->Timer()->isActive());
    EXPECT_EQ(Hint->Timer()->interval(), 500);
    EXPECT_EQ(Hint->TimerMode(), tmShow);
    EXPECT_EQ(Hint->HintColor(), TColor(0xE0FFFF));
    EXPECT_FALSE(Hint->isVisible());

    // The same control again does not start the wait anew.
    Hint->Timer()->start(123);
    Hint->ShowHint(A, QStringLiteral("anders"), clRed);
    EXPECT_EQ(Hint->Timer()->interval(), 123);
    // The same control again keeps both the running wait and the first text.
    EXPECT_EQ(Hint->HintText(), QStringLiteral("Erster~Teil"));

    Hint->TimerExpired();
    // When the show wait ends, the hint appears and the timer switches to the hide pause.
    EXPECT_TRUE(Hint->isVisible());
    EXPECT_TRUE(Hint->HintActive());
    EXPECT_EQ(Hint->TimerMode(), tmHide);
    EXPECT_EQ(Hint->Timer()->interval(), 12500 * 5);
    EXPECT_EQ(Hint->pos().x(), QCursor::pos().x());
    // The hint is placed at the cursor's x and below the cursor.
    EXPECT_GT(Hint->pos().y(), QCursor::pos().y());
    // The cursor rectangle is A's area in global coordinates.
    EXPECT_EQ(Hint->HintCursorRect().Left, A->mapToGlobal(QPoint(0, 0)).x());

    // Another control while a hint is active: after the short pause.
    Hint->ShowHint(B, QStringLiteral("Zweiter"), clRed);
    EXPECT_FALSE(Hint->isVisible());
    EXPECT_TRUE(Hint->HintActive());
    EXPECT_EQ(Hint->Timer()->interval(), 50);
    EXPECT_EQ(Hint->HintColor(), clRed);
    Hint->TimerExpired();
    EXPECT_TRUE(Hint->isVisible());

    // With a short pause of 0 at once.
    Hint->SetHintShortPause(0);
    // With a short pause of 0, the next hint shows at once and goes straight to hide mode.
    Hint->ShowHint(A, QStringLiteral("Dritter"), clNone);
    EXPECT_TRUE(Hint->isVisible());
    EXPECT_EQ(Hint->HintControl(), A);
    EXPECT_EQ(Hint->TimerMode(), tmHide);

    // In hide mode the expired timer hides the hint, and Cancel also forgets the control and stops
    // the timer.
    Hint->TimerExpired();
    EXPECT_FALSE(Hint->isVisible());
    Hint->Cancel();
    EXPECT_EQ(Hint->HintControl(), nullptr);
    EXPECT_FALSE(Hint->Timer()->isActive());
}

TEST_F(THintFixture, NothingShowsOutsideTheForeground)
{
    // Outside the foreground the show wait ends without a hint, and no hint counts as active.
    Foreground = false;
    Hint->ShowHint(A, QStringLiteral("Text"), clNone);
    Hint->TimerExpired();
    EXPECT_FALSE(Hint->isVisible());
    EXPECT_FALSE(Hint->HintActive());
}

TEST_F(THintFixture, TheWatcherCancelsOutsideTheProgramsWindows)
{
    Hint->ShowHint(A, QStringLiteral("Text"), clNone);
    // While the cursor stays over the program's window, the check keeps the hint's control.
    Hint->CheckCursor();
    EXPECT_EQ(Hint->HintControl(), A);
    QCursor::setPos(1000, 900);
    // No top-level window lies under (1000, 900), so the next check sees the cursor outside the
    // program.
    ASSERT_EQ(QApplication::topLevelAt(QCursor::pos()), nullptr);
    Hint->CheckCursor();
    EXPECT_EQ(Hint->HintControl(), nullptr);
    EXPECT_FALSE(Hint->Timer()->isActive());
}

TEST(HintCursorTest, VisibleHeightBelowTheHotSpot)
{
    // The standard arrow cursor reaches 20 pixels below its hot spot.
    EXPECT_EQ(CursorHeightBelowHotSpot(QCursor(Qt::ArrowCursor)), 20);
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Draws opaque pixels at x 10 for y 4 to 16, which is 13 rows.
    for (int y = 4; y < 17; ++y)
        image.setPixel(10, y, 0xFF000000);
    // From a hot spot at row 4, all 13 rows count. From row 10, rows 10 to 16 count, which is 7.
    EXPECT_EQ(CursorHeightBelowHotSpot(QCursor(QPixmap::fromImage(image), 10, 4)), 13);
    EXPECT_EQ(CursorHeightBelowHotSpot(QCursor(QPixmap::fromImage(image), 10, 10)), 7);
}

}  // namespace
