/*
 * Tests the data combo box, the plain combo box and the list box. The combo boxes are filled with
 * items that carry an integer alongside their text. The tests check how values, data, NoData and
 * the OnSetValue and OnGetValue handlers pick or read the selection, how out-of-range indices
 * behave, how text is matched and how a disabled box is drawn. The list box fixture shows five
 * items with data 0 to 40 so that item rectangles are laid out. Its tests drive mouse moves,
 * clicks and keys to check auto-select, hot-light, the divider and the order of notifications.
 */
#include "base/obj_pool.h"
#include "controls/data_combo_box.h"
#include "controls/tests/mouse_util.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <vector>

using namespace zk::testing;

namespace {

// Three items of values 10, -1 and 30.
void Fill(TDataComboBox& Box)
{
    // The second item's value -1 is a real value, so a result of -1 elsewhere does not by itself
    // mean that nothing was found.
    Box.Items().AddObject(QStringLiteral("zehn"), 10);
    Box.Items().AddObject(QStringLiteral("minus eins"), -1);
    Box.Items().AddObject(QStringLiteral("dreißig"), 30);
}

TEST(DataComboBox, ValuesDataAndNoData)
{
    struct Case {
        const char* Name;
        std::function<void(TDataComboBox&)> Act;
        int ExpectedIndex;
        intptr_t ExpectedData;
    };
    // Each case starts from a fresh box filled by Fill, so no selection or handler carries over
    // from one case to the next.
    const Case cases[] = {
        {"Value -1 selects its item", [](TDataComboBox& b) { b.SetValue(-1); }, 1, -1},
        {"unknown Data without NoData selects nothing", [](TDataComboBox& b) { b.SetData(77); }, -1, 0},
        {"unknown Data with NoData selects its item",
         [](TDataComboBox& b) {
             // With NoData 30, the unknown data 77 falls back to the item whose data is 30.
             b.SetNoData(30);
             b.SetData(77);
         },
         2, 30},
        {"OnSetValue matching nothing keeps the selection",
         [](TDataComboBox& b) {
             b.SetItemIndex(0);
             // A handler that never sets match leaves item 0 selected instead of clearing the
             // selection.
             b.OnSetValue = [](QWidget*, intptr_t, int32_t, bool&) {};
             b.SetValue(30);
         },
         0, 10},
        {"OnSetValue picks the first match",
         [](TDataComboBox& b) {
             // For value 3 only data 30 satisfies 3 * 10 = 30, so the third item is chosen.
             b.OnSetValue = [](QWidget*, intptr_t data, int32_t value, bool& match) { match = data == value * 10; };
             b.SetValue(3);
         },
         2, 30},
    };
    for (const Case& c : cases) {
        TDataComboBox box;
        Fill(box);
        c.Act(box);
        EXPECT_EQ(box.ItemIndex(), c.ExpectedIndex) << c.Name;
        EXPECT_EQ(box.Data(), c.ExpectedData) << c.Name;
    }
}

TEST(DataComboBox, ValueReadsAndItemErrors)
{
    TDataComboBox box;
    Fill(box);
    EXPECT_EQ(box.Values(1), -1);
    // An index past the end also reads -1, the same as the value stored at index 1.
    EXPECT_EQ(box.Values(5), -1);
    box.SetItemIndex(1);
    EXPECT_EQ(box.Value(), -1);
    box.SetValues(2, 31);
    EXPECT_EQ(box.Values(2), 31);
    // Writing a value at index 7, past the three items, must not throw.
    box.SetValues(7, 1);

    int calls = 0;
    box.OnGetValue = [&](QWidget*, intptr_t data, int32_t& value) {
        ++calls;
        value = static_cast<int32_t>(data) * 2;
    };
    box.SetItemIndex(-1);
    // With no item selected, Value is 0 and OnGetValue is not called.
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(calls, 0);
    box.SetNoData(30);
    // Once NoData is 30, the handler receives data 30 and doubles it to 60.
    EXPECT_EQ(box.Value(), 60);
    EXPECT_EQ(calls, 1);

    try {
        box.Items().GetObject(5);
        FAIL() << "no list error";
    } catch (const EListError& e) {
        // The list error carries the bad index in its German message.
        EXPECT_EQ(e.Message(), QStringLiteral("Listenindex außerhalb des gültigen Bereichs (5)"));
    }
    EXPECT_THROW(box.Items().Insert(9, QStringLiteral("x")), EOutOfResources);

    // DeleteItem(-1) still removes one of the three items, while index 12345 removes none.
    box.DeleteItem(-1);
    EXPECT_EQ(box.Items().Count(), 2);
    box.DeleteItem(12345);
    EXPECT_EQ(box.Items().Count(), 2);
}

// A pool element whose only content is the name the pool lists it by.
struct Named : TObject {
    explicit Named(QString N) : Name(std::move(N)) {}
    QString Name;
};

TEST(DataComboBox, FillsFromAnOwningList)
{
    TObjPool<Named> pool([](Named* item) { return item->Name; }, true, false);
    Named* a = pool[pool.Add(std::make_unique<Named>(QStringLiteral("A")))];
    Named* b = pool[pool.Add(std::make_unique<Named>(QStringLiteral("B")))];
    TDataComboBox box;
    // b becomes the selection; the third argument is passed as a null Named pointer.
    box.FillStrings(pool, b, static_cast<Named*>(nullptr));
    ASSERT_EQ(box.Items().Count(), 2);
    EXPECT_EQ(box.Items().Get(0), QStringLiteral("A"));
    EXPECT_EQ(box.Data(), ItemValue(b));
    // Refilling with no selection keeps b selected, and each item's data is its element's
    // ItemValue.
    box.FillStrings(pool, static_cast<Named*>(nullptr), static_cast<Named*>(nullptr));
    EXPECT_EQ(box.Data(), ItemValue(b));
    EXPECT_EQ(box.Items().GetObject(0), ItemValue(a));
}

TEST(MyComboBox, TextRules)
{
    TMyComboBox editable;
    editable.Items().Add(QStringLiteral("Eins"));
    // Text matching ignores case, so "eins" selects "Eins".
    editable.SetText(QStringLiteral("eins"));
    EXPECT_EQ(editable.ItemIndex(), 0);
    // An editable box keeps a text that matches no item, both in Text and in its line edit, and
    // clears the selection.
    editable.SetText(QStringLiteral("Fremd"));
    EXPECT_EQ(editable.ItemIndex(), -1);
    EXPECT_EQ(editable.Text(), QStringLiteral("Fremd"));
    EXPECT_EQ(editable.lineEdit()->text(), QStringLiteral("Fremd"));

    TMyComboBox list;
    list.SetStyle(csDropDownList);
    list.Items().Add(QStringLiteral("Eins"));
    list.SetItemIndex(0);
    // A drop-down list cannot hold foreign text: the selection is cleared and Text is empty.
    list.SetText(QStringLiteral("Fremd"));
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Text(), QString());

    // Replacing a text keeps the selection.
    list.Items().Add(QStringLiteral("Zwei"));
    list.SetItemIndex(1);
    list.Items().Put(0, QStringLiteral("Neu"));
    EXPECT_EQ(list.ItemIndex(), 1);
}

TEST(MyComboBox, TypedPrefixSearchInListStyles)
{
    TDataComboBox box;
    for (const char* text : {"Apfel", "Banane", "Birne"})
        box.Items().Add(QString::fromUtf8(text));
    int changes = 0;
    box.OnChange = [&](TObject*) { ++changes; };
    // Typed keys build up a prefix: "b" selects Banane and then "bi" selects Birne, with one
    // OnChange for each.
    for (const char* key : {"b", "i"}) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(key));
        QApplication::sendEvent(&box, &event);
    }
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(changes, 2);
}

TEST(MyComboBox, DisabledBoxDrawsGreyText)
{
    TDataComboBox box;
    // A large bold font gives the text enough pixels for the grey count to rise clearly.
    QFont big = box.font();
    big.setPointSize(20);
    big.setBold(true);
    box.setFont(big);
    box.resize(200, 40);
    box.Items().Add(QStringLiteral("WWW"));
    box.SetItemIndex(0);
    const QColor grey = ColorToQColor(clGrayText);
    const auto count = [&](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == grey;
        return n;
    };
    const int enabled = count(box.grab().toImage());
    box.setEnabled(false);
    // Disabling draws the text in clGrayText, adding more than 20 such pixels.
    EXPECT_GT(count(box.grab().toImage()), enabled + 20);
}

// ---- TMyListBox ---------------------------------------------------------------

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            List.AddItem(QStringLiteral("Eintrag %1").arg(i), i * 10);
        // The height gives five rows of 16 pixels plus 10, and processing events lays the items
        // out before their rectangles are read.
        List.resize(200, 5 * 16 + 10);
        List.show();
        QApplication::processEvents();
    }
    // The centre of an item's visible rectangle, in viewport coordinates, used as the target of
    // mouse events.
    QPoint ItemPoint(int Index) const { return List.visualItemRect(List.item(Index)).center(); }
    TMyListBox List;
};

TEST_F(ListBoxTest, AutoSelectSelectsTheLeadingRun)
{
    List.SetHotLight(true);
    List.SetAutoSelect(true);
    // AutoSelect and HotLight exclude each other, and AutoSelect turns MultiSelect on.
    EXPECT_FALSE(List.HotLight());
    EXPECT_TRUE(List.MultiSelect());
    int autoSelects = 0;
    List.OnAutoSelect = [&](TObject*) { ++autoSelects; };

    // Moving over item 3 selects items 0 to 3 without setting a current item and fires
    // OnAutoSelect; moving over it again fires nothing.
    Move(List.viewport(), ItemPoint(3));
    EXPECT_EQ(autoSelects, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(List.item(i)->isSelected(), i <= 3) << i;
    EXPECT_EQ(List.ItemIndex(), -1);
    Move(List.viewport(), ItemPoint(3));
    EXPECT_EQ(autoSelects, 1);

    // Turning HotLight back on switches AutoSelect off, and the hot item then follows the mouse.
    List.SetHotLight(true);
    EXPECT_FALSE(List.AutoSelect());
    Move(List.viewport(), ItemPoint(2));
    EXPECT_EQ(List.HotLightIndex(), 2);
}

TEST_F(ListBoxTest, DividerIsADoubleRuleBetweenTwoItems)
{
    List.SetDividerIndex(2);
    const QImage image = List.viewport()->grab().toImage();
    const QRect item2 = List.visualItemRect(List.item(2));
    const QRect item3 = List.visualItemRect(List.item(3));
    const QColor gray = ColorToQColor(clGray);
    // The gray rule starts two pixels in on item 2's bottom line and continues on item 3's second
    // line as far as its right edge.
    EXPECT_EQ(image.pixelColor(item2.left() + 2, item2.bottom()), gray);
    EXPECT_NE(image.pixelColor(item2.left() + 1, item2.bottom()), gray);
    EXPECT_EQ(image.pixelColor(item3.left() + 2, item3.top() + 1), gray);
    EXPECT_EQ(image.pixelColor(item3.right(), item3.top() + 1), gray);

    // The last item has nothing below it, so a divider index of 4 draws no rule.
    List.SetDividerIndex(4);
    const QImage none = List.viewport()->grab().toImage();
    const QRect item4 = List.visualItemRect(List.item(4));
    EXPECT_NE(none.pixelColor(item4.left() + 2, item4.bottom()), gray);
    EXPECT_NE(none.pixelColor(item4.left() + 2, item4.top() + 1), gray);
}

TEST_F(ListBoxTest, KeysAndClicksNotifyInOrder)
{
    std::vector<QString> events;
    List.OnChanged = [&](TObject*) { events.push_back(QStringLiteral("changed")); };
    List.OnSelected = [&](TObject*) { events.push_back(QStringLiteral("selected")); };
    List.OnClick = [&](TObject*) { events.push_back(QStringLiteral("click")); };
    List.setFocus();
    List.SetItemIndex(0);
    events.clear();

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&List, &down);
    // The key press only changes the selection; OnSelected follows on the key release.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("changed")}));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&List, &up);
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("changed"), QStringLiteral("selected")}));
    EXPECT_EQ(List.ItemIndex(), 1);

    events.clear();
    Press(List.viewport(), ItemPoint(3));
    Release(List.viewport(), ItemPoint(3));
    // A click notifies changed, selected and click in that order, and item 3's value is its data,
    // 30.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("changed"), QStringLiteral("selected"),
                                            QStringLiteral("click")}));
    EXPECT_EQ(List.Value(), 30);
}

TEST_F(ListBoxTest, MatchDataAndText)
{
    List.item(0)->setText(QStringLiteral("Großer Wagen"));
    List.item(1)->setText(QStringLiteral("Wagenrad"));
    // For "wagen" item 1 is returned even though item 0 also contains the word, while "ßer" is
    // found inside item 0; an empty text matches the first item.
    EXPECT_EQ(List.MatchIndex(QStringLiteral("wagen")), 1);
    EXPECT_EQ(List.MatchIndex(QStringLiteral("ßer")), 0);
    EXPECT_EQ(List.MatchIndex(QString()), 0);
    EXPECT_EQ(List.MatchIndex(QStringLiteral("nichts")), -1);

    // Data 40 selects item 4, whose data is 4 * 10.
    List.SetData(40);
    EXPECT_EQ(List.ItemIndex(), 4);
    // SetText ignores case, and Text returns the item's own spelling.
    List.SetText(QStringLiteral("wagenrad"));
    EXPECT_EQ(List.ItemIndex(), 1);
    EXPECT_EQ(List.Text(), QStringLiteral("Wagenrad"));
    // An empty text clears the selection, and Data then reads 0.
    List.SetText(QString());
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_EQ(List.Data(), 0);
    EXPECT_EQ(List.Values(9), -1);
}

}  // namespace
