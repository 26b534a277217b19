/*
 * Checks TMyUpDown, a spin control, through its public setters and callbacks: range and wrap
 * handling, the OnChanging and OnChangingEx callbacks with their direction argument, the text link
 * to an associated QLineEdit with thousands grouping, arrow keys and button clicks, orientation,
 * and which associates it refuses. Each test gets a fresh fixture: a parent QWidget holding a line
 * edit at (10,10), 80x22 in size, and an up-down. Both children are owned by that parent through
 * Qt parenting, so the unique_ptr frees them. The tests drive the control directly and send events
 * synchronously, with no window shown.
 */
#include "controls/my_up_down.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <vector>

namespace {

class MyUpDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Form owns Edit and UpDown as Qt children, so the raw pointers are non-owning and are
        // freed with Form at teardown.
        Form = std::make_unique<QWidget>();
        Edit = new QLineEdit(Form.get());
        // This geometry puts the edit's right edge at x = 10 + 80 - 1 = 89, which the association
        // test compares with the up-down's position.
        Edit->setGeometry(10, 10, 80, 22);
        UpDown = new TMyUpDown(Form.get());
    }
    std::unique_ptr<QWidget> Form;
    QLineEdit* Edit = nullptr;
    TMyUpDown* UpDown = nullptr;
};

TEST_F(MyUpDownTest, RangeIsKeptAsSetAndClicksWrap)
{
    // An inverted range is stored as given, with no swapping or clamping, as the two accessors
    // confirm.
    UpDown->SetMin(10);
    UpDown->SetMax(5);
    EXPECT_EQ(UpDown->Min(), 10);
    EXPECT_EQ(UpDown->Max(), 5);

    UpDown->SetMin(0);
    UpDown->SetMax(10);
    // At Max with wrap off, ClickUp leaves the position. After SetWrap(true) the same click goes
    // to Min (10 -> 0), and ClickDown from Min goes back to Max.
    UpDown->SetPosition(10);
    UpDown->ClickUp();
    EXPECT_EQ(UpDown->Position(), 10) << "no wrap: stays at Max";
    UpDown->SetWrap(true);
    UpDown->ClickUp();
    EXPECT_EQ(UpDown->Position(), 0);
    UpDown->ClickDown();
    EXPECT_EQ(UpDown->Position(), 10);
    // CheckValue clamps into [Min, Max] even with wrap on: -3 becomes 0 and 11 becomes 10.
    EXPECT_EQ(UpDown->CheckValue(-3), 0);
    EXPECT_EQ(UpDown->CheckValue(11), 10);
}

TEST_F(MyUpDownTest, ChangingExTellsTheDirection)
{
    UpDown->SetMin(0);
    UpDown->SetMax(10);
    UpDown->SetPosition(5);
    struct Seen {
        int32_t Value;
        TUpDownDirection Direction;
    };
    std::vector<Seen> seen;
    int changings = 0;
    // Counting plain OnChanging beside OnChangingEx shows that both fire once per attempted
    // change, five times in all.
    UpDown->OnChanging = [&](TObject*, bool&) { ++changings; };
    UpDown->OnChangingEx = [&](TObject*, bool& allow, int32_t value, TUpDownDirection direction) {
        seen.push_back({value, direction});
        // Only the value 7 is refused, so all five attempts above go through.
        allow = value != 7;
    };
    UpDown->ClickUp();
    UpDown->ClickDown();
    UpDown->SetPosition(12);
    UpDown->SetPosition(-1);
    UpDown->SetPosition(3);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(changings, 5);
    // Clicks report updUp and updDown. A SetPosition beyond either bound (12, -1) reaches the
    // handler unclamped with updNone, and a later in-range value above the current one reports
    // updUp.
    const Seen expected[] = {{6, updUp}, {5, updDown}, {12, updNone}, {-1, updNone}, {3, updUp}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].Value, expected[i].Value) << i;
        EXPECT_EQ(seen[i].Direction, expected[i].Direction) << i;
    }
    // A refused change leaves the position.
    UpDown->SetPosition(6);
    // From 6 the click proposes 7, which the handler refuses, so Position stays 6.
    UpDown->ClickUp();
    EXPECT_EQ(UpDown->Position(), 6);
}

TEST_F(MyUpDownTest, AssociatedEditShowsAndReadsThePosition)
{
    UpDown->SetMax(100000);
    // Associating writes the current position 0 into the edit and moves the up-down flush to its
    // right: x = 89 + 1 = 90.
    UpDown->SetAssociate(Edit);
    ASSERT_EQ(UpDown->Associate(), Edit);
    EXPECT_EQ(Edit->text(), QStringLiteral("0"));
    EXPECT_EQ(UpDown->x(), Edit->geometry().right() + 1);
    UpDown->SetPosition(12345);
    // Grouping with a dot appears without any SetThousands call, so it is on from the start.
    EXPECT_EQ(Edit->text(), QStringLiteral("12.345"));
    EXPECT_EQ(UpDown->Position(), 12345);
    // Typing into the edit updates Position. The number is read past grouping dots and a trailing
    // " %".
    Edit->setText(QStringLiteral("2.000 %"));
    EXPECT_EQ(UpDown->Position(), 2000);
    Edit->setText(QStringLiteral("kein"));
    EXPECT_EQ(UpDown->Position(), 12345) << "a text without number keeps the position";

    // With grouping off, plain digits are still read back into the position.
    UpDown->SetThousands(false);
    Edit->setText(QStringLiteral("77"));
    EXPECT_EQ(UpDown->Position(), 77);

    // udLeft moves the up-down so that its right edge touches the edit's left edge.
    UpDown->SetAlignButton(udLeft);
    EXPECT_EQ(UpDown->geometry().right() + 1, Edit->x());
}

TEST_F(MyUpDownTest, ArrowsAndKeysStepAndReport)
{
    UpDown->SetMin(0);
    UpDown->SetMax(20);
    // Each step, from a button or a key, moves by 5 within 0..20.
    UpDown->SetIncrement(5);
    UpDown->SetAssociate(Edit);
    std::vector<TUDBtnType> clicks;
    int changes = 0;
    // OnClick reports btNext for a step up and btPrev for a step down, whether it comes from a
    // button or from a key sent to the associated edit.
    UpDown->OnClick = [&](TObject*, TUDBtnType button) { clicks.push_back(button); };
    UpDown->OnChange = [&](TObject*) { ++changes; };

    UpDown->UpButton()->click();
    EXPECT_EQ(UpDown->Position(), 5);
    // Key_Up sent to the associated edit steps the up-down, so the edit's keys reach the control
    // while ArrowKeys is on.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(Edit, &up);
    EXPECT_EQ(Edit->text(), QStringLiteral("10"));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(Edit, &down);
    EXPECT_EQ(UpDown->Position(), 5);
    EXPECT_EQ(clicks, (std::vector<TUDBtnType>{btNext, btNext, btPrev}));
    EXPECT_EQ(changes, 3);

    // With ArrowKeys off, the same Up key leaves the position at 5.
    UpDown->SetArrowKeys(false);
    QApplication::sendEvent(Edit, &up);
    EXPECT_EQ(UpDown->Position(), 5);
    // The first down click reaches 0 and the second is stopped at Min. Because changes only rises
    // to 4, OnChange does not fire when the position stays the same.
    UpDown->DownButton()->click();
    UpDown->DownButton()->click();
    EXPECT_EQ(UpDown->Position(), 0) << "stops at Min";
    EXPECT_EQ(changes, 4);
}

TEST_F(MyUpDownTest, OrientationSwapsWidthAndHeight)
{
    const QSize size = UpDown->size();
    // The vertical default is half again as tall as it is wide, with integer division; for
    // example, 16 wide gives 24 high.
    EXPECT_EQ(size.height(), size.width() + size.width() / 2);
    // Horizontal orientation swaps the width and height and turns the arrows sideways. Setting the
    // same orientation again must not swap them back.
    UpDown->SetOrientation(udHorizontal);
    EXPECT_EQ(UpDown->size(), size.transposed());
    EXPECT_EQ(UpDown->UpButton()->arrowType(), Qt::RightArrow);
    UpDown->SetOrientation(udHorizontal);
    EXPECT_EQ(UpDown->size(), size.transposed());
}

TEST_F(MyUpDownTest, RefusedAssociates)
{
    // The foreign edit has another parent and the tree view is not a line edit. Refusing either
    // one also drops the earlier association with Edit.
    QWidget elsewhere;
    auto* foreign = new QLineEdit(&elsewhere);
    auto* tree = new QTreeView(Form.get());
    UpDown->SetAssociate(Edit);
    for (QWidget* candidate : {static_cast<QWidget*>(foreign), static_cast<QWidget*>(tree)}) {
        UpDown->SetAssociate(candidate);
        EXPECT_EQ(UpDown->Associate(), nullptr);
    }
    UpDown->SetAssociate(Edit);
    // Deleting the associated edit clears the link, and later position changes work with no edit
    // to write into.
    delete Edit;
    EXPECT_EQ(UpDown->Associate(), nullptr);
    UpDown->SetPosition(3);
    EXPECT_EQ(UpDown->Position(), 3);
}

}  // namespace
