/*
 * Tests a label that fills a printf-style format from values, and a scrolling text box. The label
 * shows the raw format until values arrive and reports a bad or missing argument in its caption.
 * The box fits its label to the viewport and shows only the scroll bars the text needs. It
 * measures the text again only when the text changes.
 */
#include "controls/format_label.h"
#include "controls/text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

namespace {

TEST(FormatLabelTest, ShowsTheFormatUntilValuesFillIt)
{
    TFormatLabel label;
    label.SetFormat(QStringLiteral("%d Tage"));
    EXPECT_EQ(label.Caption(), QStringLiteral("%d Tage"));
    label.Values({5});
    EXPECT_EQ(label.Caption(), QStringLiteral("5 Tage"));
    label.Values({QStringLiteral("fünf")});
    // A string for %d and an empty list each give an error message as the caption.
    EXPECT_EQ(label.Caption(), QStringLiteral("Format '%d Tage' ungültig oder nicht kompatibel mit Argument"));
    label.Values({});
    EXPECT_EQ(label.Caption(), QStringLiteral("Kein Argument für Format '%d Tage'"));
    // A new format drops the old values and is shown raw again.
    label.SetFormat(QStringLiteral("Ebene %s"));
    EXPECT_EQ(label.Caption(), QStringLiteral("Ebene %s"));
}

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box.resize(185, 80);
        Box.show();
        // Showing the box and processing events gives the viewport its real size before anything
        // is measured.
        QApplication::processEvents();
    }
    static QString Lines(int count)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("Zeile %1").arg(i);
        return lines.join(u'\n');
    }
    TTextBox Box;
};

TEST_F(TextBoxTest, ScrollsVerticallyOnlyWhenTheTextIsTaller)
{
    Box.SetText(Lines(3));
    QApplication::processEvents();
    EXPECT_FALSE(Box.verticalScrollBar()->isVisible());
    EXPECT_FALSE(Box.horizontalScrollBar()->isVisible());
    EXPECT_EQ(Box.TextLabel()->x(), 2);
    // The label sits 2 pixels in from the left and is 4 pixels narrower than the viewport.
    EXPECT_EQ(Box.TextLabel()->width(), Box.viewport()->width() - 4);

    Box.SetText(Lines(30));
    QApplication::processEvents();
    EXPECT_TRUE(Box.verticalScrollBar()->isVisible());
    EXPECT_FALSE(Box.horizontalScrollBar()->isVisible());
    EXPECT_GT(Box.TextLabel()->height(), 30 * QFontMetrics(Box.TextLabel()->font()).lineSpacing() - 5);
    // Once the vertical bar appears, the label is sized again for the narrower viewport, so no
    // horizontal bar is needed.
    EXPECT_EQ(Box.TextLabel()->width(), Box.viewport()->width() - 4) << "measured for the narrower viewport";
}

TEST_F(TextBoxTest, SameTextIsNotMeasuredAgain)
{
    Box.SetText(Lines(3));
    const int height = Box.TextLabel()->height();
    QFont big = Box.TextLabel()->font();
    big.setPointSize(big.pointSize() * 3);
    Box.TextLabel()->setFont(big);
    // With the font tripled, the same text keeps the old height, so SetText skips measuring
    // unchanged text; one more character forces a new measurement in the larger font.
    Box.SetText(Lines(3));
    EXPECT_EQ(Box.TextLabel()->height(), height);
    Box.SetText(Lines(3) + QStringLiteral("!"));
    EXPECT_GT(Box.TextLabel()->height(), height);
}

}  // namespace
