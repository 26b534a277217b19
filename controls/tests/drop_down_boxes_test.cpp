/*
 * Tests for three drop-down style controls, driven through their own calls, the key and mouse
 * helpers, and off-screen grabs. The check combo box is tested for the text it builds from the
 * checked items and for its OnGetText override. It is also tested for the rule that OnChange fires
 * once on closing rather than on each toggle. The character grid is tested for its fixed size,
 * wrapping cursor keys, hit testing and painted buffer. The expand box is tested for its open and
 * closed captions and for the area it leaves its owner to draw.
 */
#include "controls/char_list_box.h"
#include "controls/combo_check_box.h"
#include "controls/expand_box.h"
#include "controls/glyph_button.h"

#include "controls/tests/key_util.h"
#include "controls/tests/mouse_util.h"
#include "drawing/symbol_fonts.h"

#include <QCursor>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using namespace zk::testing;

TEST(ComboCheckBoxTest, TextOfTheCheckedItems)
{
    TComboCheckBox box;
    box.AddItem(QStringLiteral("Bayern"), true);
    box.AddItem(QStringLiteral("Berlin"));
    box.AddItem(QStringLiteral("Hessen"), true);
    // A handler that leaves Text alone keeps the captions of the checked items, joined in list
    // order with a comma and a space.
    box.OnGetText = [](TComboCheckBox*, QString&) {};
    EXPECT_EQ(box.Text(), QStringLiteral("Bayern, Hessen"));
    // Whatever the handler writes replaces the built text.
    box.OnGetText = [](TComboCheckBox*, QString& Text) { Text = QStringLiteral("2 Länder"); };
    EXPECT_EQ(box.Text(), QStringLiteral("2 Länder"));
}

TEST(ComboCheckBoxTest, ChangesWhileOpenFireOnClosing)
{
    TComboCheckBox box;
    box.AddItem(QStringLiteral("Bayern"));
    box.AddItem(QStringLiteral("Hessen"));
    int changes = 0;
    box.OnChange = [&](TObject*) { ++changes; };
    // The button caption is a code in the symbol font: "6" while closed, "r" while open, and "b"
    // once an item is checked while open.
    EXPECT_EQ(box.Button()->Caption(), QStringLiteral("6"));

    box.Click();
    EXPECT_TRUE(box.DroppedDown());
    EXPECT_TRUE(box.FrmCheckBox()->isVisible());
    EXPECT_EQ(box.Button()->Caption(), QStringLiteral("r"));
    box.Items()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(box.Button()->Caption(), QStringLiteral("b"));
    box.Items()->item(0)->setCheckState(Qt::Unchecked);
    // Toggles made while the list is open fire nothing, even when the item ends as it began; the
    // closing Click reports them as one change.
    EXPECT_EQ(changes, 0);
    box.Click();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(box.DroppedDown());
    EXPECT_FALSE(box.FrmCheckBox()->isVisible());
    EXPECT_EQ(box.Button()->Caption(), QStringLiteral("6"));

    // Disabling closes an open list, with OnChange only after a change.
    box.Click();
    box.SetEnabled(false);
    EXPECT_FALSE(box.DroppedDown());
    EXPECT_EQ(changes, 1);
    box.SetEnabled(true);
    box.Click();
    box.Items()->item(1)->setCheckState(Qt::Checked);
    box.SetEnabled(false);
    EXPECT_EQ(changes, 2);
    // A disabled box does not open.
    box.Click();
    EXPECT_FALSE(box.DroppedDown());
}

TEST(CharListBoxTest, SizeKeysAndClicks)
{
    TCharListBox box;
    // The size is fixed by the grid and ignores resize: 32 columns of 20 pixels and 7 rows of 25
    // hold codes 32 to 255, plus a 12-pixel margin on each side, giving 24 + 640 = 664 by 24 + 175
    // = 199.
    EXPECT_EQ(box.size(), QSize(664, 199));
    box.resize(300, 100);
    EXPECT_EQ(box.size(), QSize(664, 199));

    struct TCase {
        int From;
        int Key;
        int To;
    };
    // Up and Down move by one row of 32 codes and wrap between the first and last rows (40 up
    // gives 232, 240 down gives 48); Left and Right wrap between 32 and 255; a selection outside
    // the grid, such as 0, goes to 32 on either vertical key.
    const TCase cases[] = {{40, Qt::Key_Up, 232},    {240, Qt::Key_Down, 48}, {32, Qt::Key_Left, 255},
                           {255, Qt::Key_Right, 32}, {0, Qt::Key_Up, 32},     {0, Qt::Key_Down, 32},
                           {100, Qt::Key_Left, 99},  {100, Qt::Key_Down, 132}};
    for (const TCase& c : cases) {
        box.SetSelChar(QChar(char16_t(c.From)));
        SendKey(&box, c.Key);
        EXPECT_EQ(box.SelChar().unicode(), c.To) << c.From << " " << c.Key;
    }

    // A press at (75, 40) hits column (75 - 12) / 20 = 3 and row (40 - 12) / 25 = 1, so code 32 +
    // 32 + 3 = 67; presses right of the last column or below the last row keep that selection.
    Press(&box, QPoint(75, 40));
    EXPECT_EQ(box.SelChar().unicode(), 67);
    Press(&box, QPoint(660, 40));
    EXPECT_EQ(box.SelChar().unicode(), 67);
    Press(&box, QPoint(75, 195));
    EXPECT_EQ(box.SelChar().unicode(), 67);

    // The grid: white cells between grey lines, the selected character
    // magnified on its highlight.
    box.grab();
    // grab renders the widget, so Buffer holds the painted grid read below.
    const QImage& buffer = box.Buffer();
    // x = 32 is the line between columns 0 and 1; (37, 164) lies 5 and 2 pixels inside the cell at
    // column 1, row 6.
    EXPECT_EQ(buffer.pixel(12 + 20, 100) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(buffer.pixel(12 + 25, 12 + 25 * 6 + 2) & 0xFFFFFF, 0xFFFFFFu);
}

// A symbol font that is not installed shows its codes as the layout draws
// them: the code of "J" in "Wingdings" is a face, not the letter that the
// free face draws for it.
TEST(CharListBoxTest, MissingSymbolFontShowsTheMappedPictures)
{
    // Renders a fresh box in the given font and cuts out the 20 by 25 cell of C, found from its
    // code less 32 in a 32-column grid; for "J", code 74 gives index 42, which is column 10, row
    // 1.
    const auto cellOf = [](const QString& Font, QChar C) {
        TCharListBox box;
        box.SetFontname(Font);
        box.grab();
        const int index = C.unicode() - 32;
        return box.Buffer().copy(12 + (index % 32) * 20, 12 + (index / 32) * 25, 20, 25);
    };
    const QChar j(u'J');
    EXPECT_NE(cellOf(QStringLiteral("Wingdings"), j), cellOf(QString::fromLatin1(FreierSymbolFont), j));
    const QChar blank(u' ');
    // The blank cell matches in both fonts, so the difference above comes from the glyph and not
    // from the grid around it.
    EXPECT_EQ(cellOf(QStringLiteral("Wingdings"), blank), cellOf(QString::fromLatin1(FreierSymbolFont), blank));
}

TEST(ExpandBoxTest, OpenAndClose)
{
    TExpandBox box;
    box.resize(200, 25);
    int opened = 0;
    box.OnOpen = [&](QWidget*) { ++opened; };
    QRect drawn;
    box.OnDraw = [&](QWidget*, QPainter&, const QRect& Rect) { drawn = Rect; };
    // The caption is "7" while closed and "r" while open; clicking the button toggles, and OnOpen
    // counts only openings.
    EXPECT_EQ(box.Button()->Caption(), QStringLiteral("7"));
    box.Button()->Click();
    EXPECT_EQ(box.Button()->Caption(), QStringLiteral("r"));
    EXPECT_TRUE(box.Opened());
    box.Button()->Click();
    EXPECT_EQ(box.Button()->Caption(), QStringLiteral("7"));
    EXPECT_EQ(opened, 1);

    // Opening by a click on the box itself also fires OnOpen, and Close shuts it again and
    // restores the closed caption.
    box.Click();
    QCursor::setPos(box.mapToGlobal(QPoint(500, 500)));
    box.Close();
    EXPECT_FALSE(box.Opened());
    EXPECT_EQ(box.Button()->Caption(), QStringLiteral("7"));
    EXPECT_EQ(opened, 2);

    box.grab();
    EXPECT_FALSE(drawn.isEmpty());
    // OnDraw gets a non-empty rectangle ending at least 2 pixels left of the button, so owner
    // painting stays clear of it.
    EXPECT_LE(drawn.right(), box.Button()->x() - 2);
}

}  // namespace
