/*
 * Tests the tab controls: page controls with check boxes on their tabs, tab rows that scroll by
 * LeftTab and the mouse wheel, tab heights set by an image list, per-tab hints, and the helper
 * that switches child controls. The check-page fixture builds two sheets. The second allows a
 * grayed state and holds an edit plus a panel with an edit inside, so tests can see how a tab's
 * box state reaches the sheet's contents. Click and Wheel send synthetic events straight to a
 * widget, and a parent that counts wheel turns shows whether a wheel event was passed up.
 */
#include "base/basics_forms.h"
#include "controls/lum_panel.h"
#include "controls/my_img_list.h"
#include "controls/my_tab_ctrls.h"

#include "mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

using zk::testing::Press;
using zk::testing::Release;

namespace {

// Press then release at one point, as a single click.
void Click(QWidget* Widget, QPoint Pos)
{
    Press(Widget, Pos);
    Release(Widget, Pos);
}

void Wheel(QWidget* Widget, QPoint Pos, int Delta)
{
    // Delta is the vertical angle, one notch being 120. The tests use -120 to move the row on by
    // one tab and 120 to move it back.
    QWheelEvent event(QPointF(Pos), Widget->mapToGlobal(QPointF(Pos)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Widget, &event);
}

// A parent that records the wheel turns it gets.
class WheelCatcher : public QWidget {
public:
    int Turns = 0;

protected:
    void wheelEvent(QWheelEvent* Event) override
    {
        ++Turns;
        // Accepting marks the event handled here.
        Event->accept();
    }
};

class CheckPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pages = std::make_unique<TCheckPageControl>();
        Pages->resize(400, 200);
        First = new TCheckTabSheet;
        First->SetCaption(QStringLiteral("Linienfüllung"));
        First->SetPageControl(Pages.get());
        Second = new TCheckTabSheet;
        // The spaces round this caption are trimmed from the tab text.
        Second->SetCaption(QStringLiteral(" Inverse Füllung "));
        Second->SetPageControl(Pages.get());
        Second->SetAllowGrayed(true);
        Edit = new QLineEdit(Second);
        Panel = new TLumPanel(Second);
        Inner = new QLineEdit(Panel);
        // Applies the sheet's current, unchecked state to the children just added, so they start
        // disabled.
        Second->UpdateChildren();
        Pages->show();
        QApplication::processEvents();
    }
    // Tests may switch style services off; restoring them here still happens when an assertion
    // ends a test early.
    void TearDown() override { SetStyleServicesEnabled(true); }
    TCheckTabBar* Bar() const { return static_cast<TCheckTabBar*>(Pages->TabBar()); }

    std::unique_ptr<TCheckPageControl> Pages;
    TCheckTabSheet* First = nullptr;
    TCheckTabSheet* Second = nullptr;
    QLineEdit* Edit = nullptr;
    TLumPanel* Panel = nullptr;
    QLineEdit* Inner = nullptr;
};

TEST_F(CheckPagesTest, BoxClicksCycleAndSwitchTheSheet)
{
    // The tab text carries five leading spaces, room for the box, before the trimmed caption.
    EXPECT_EQ(Pages->tabText(1), QStringLiteral("     Inverse Füllung"));
    EXPECT_FALSE(Edit->isEnabled());
    EXPECT_FALSE(Panel->Enabled());
    int clicks = 0;
    Second->OnClickCheck = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Second);
        ++clicks;
    };
    const QRect box = Bar()->CheckBoxRectOf(1);
    ASSERT_EQ(box.size(), QSize(14, 14));
    EXPECT_TRUE(Bar()->tabRect(1).contains(box));
    struct Step {
        TCheckBoxState State;
        bool Enabled;
    };
    // With AllowGrayed, each click steps unchecked, grayed, checked and back to unchecked, and
    // only the checked state enables the contents. Clicking the box never changes the current
    // page, which stays 0.
    for (const Step& step : {Step{cbGrayed, false}, Step{cbChecked, true}, Step{cbUnchecked, false}}) {
        Click(Bar(), box.center());
        EXPECT_EQ(Second->CheckBoxState(), step.State);
        EXPECT_EQ(Pages->currentIndex(), 0);
        EXPECT_EQ(Edit->isEnabled(), step.Enabled);
        // The panel is switched itself; its contents are its own business.
        EXPECT_EQ(Panel->Enabled(), step.Enabled);
        EXPECT_EQ(Inner->isEnabled(), step.Enabled);
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(Pages->GetTabSheet(1), Second);

    // Without AllowGrayed a click checks at once; the setter switches too.
    Click(Bar(), Bar()->CheckBoxRectOf(0).center());
    EXPECT_TRUE(First->Checked());
    Second->SetChecked(true);
    EXPECT_TRUE(Edit->isEnabled());
    // A hidden box takes no clicks.
    Second->SetShowCheckbox(false);
    EXPECT_TRUE(Bar()->CheckBoxRectOf(1).isEmpty());
}

TEST_F(CheckPagesTest, WithoutStyleServicesClicksSelect)
{
    SetStyleServicesEnabled(false);
    const QRect box = Bar()->CheckBoxRectOf(1);
    // Without style services, a click at the box position selects the tab instead and leaves the
    // box unchecked. The text keeps its leading spaces.
    Click(Bar(), box.center());
    EXPECT_EQ(Pages->currentIndex(), 1);
    EXPECT_EQ(Second->CheckBoxState(), cbUnchecked);
    EXPECT_TRUE(Pages->tabText(1).startsWith(QStringLiteral("     ")));
}

TEST(TabControls, ImagesSetTheTabHeight)
{
    TLumTabControl tabs;
    tabs.addTab(QStringLiteral("Kalender"));
    tabs.addTab(QStringLiteral("Titelblatt"));
    tabs.resize(300, 40);
    const int automatic = tabs.tabRect(0).height();
    TMyImageList images;
    // An image list, even an empty one, fixes the tab height at 30; removing it restores the
    // automatic height.
    tabs.SetImages(&images);
    EXPECT_EQ(tabs.TabHeight(), 30);
    EXPECT_EQ(tabs.tabRect(0).height(), 30);
    tabs.SetImages(nullptr);
    EXPECT_EQ(tabs.TabHeight(), 0);
    EXPECT_EQ(tabs.tabRect(0).height(), automatic);
}

// A tab added after the pictures were set gets the same room as one that
// was there before, so that its name is not cut.
TEST(TabControls, TabsAddedAfterThePicturesHaveTheirRoom)
{
    TMyImageList images;
    QImage bild(22, 22, QImage::Format_ARGB32);
    bild.fill(Qt::red);
    images.AddImage(bild);
    TLumTabControl vorher;
    vorher.setExpanding(false);
    vorher.addTab(QStringLiteral("Polygone/Sterne"));
    vorher.SetImages(&images);
    TLumTabControl nachher;
    nachher.setExpanding(false);
    nachher.SetImages(&images);
    nachher.addTab(QStringLiteral("Polygone/Sterne"));
    // Tabs are not stretched, so the compared width is what the tab needs for its name and icon,
    // in either order of setting.
    EXPECT_EQ(nachher.tabRect(0).width(), vorher.tabRect(0).width());
    EXPECT_FALSE(nachher.tabIcon(0).isNull());
    vorher.SetImages(nullptr);
    nachher.SetImages(nullptr);
}

TEST(TabControls, LeftTabScrollsAnOverflowingRow)
{
    TLumTabControl tabs;
    for (int i = 0; i < 10; ++i)
        tabs.addTab(QStringLiteral("Registerkarte %1").arg(i));
    tabs.resize(250, 30);
    tabs.show();
    QApplication::processEvents();
    ASSERT_TRUE(tabs.RowOverflows());
    EXPECT_EQ(tabs.LeftTab(), 0);
    // LeftTab is the first tab shown in the scrolled row, and a negative request is raised to 0.
    tabs.SetLeftTab(2);
    EXPECT_EQ(tabs.LeftTab(), 2);
    tabs.SetLeftTab(-5);
    EXPECT_EQ(tabs.LeftTab(), 0);

    // The wheel over the row moves one tab and never changes the tab.
    Wheel(&tabs, tabs.tabRect(0).center(), -120);
    EXPECT_EQ(tabs.LeftTab(), 1);
    Wheel(&tabs, tabs.tabRect(1).center(), 120);
    EXPECT_EQ(tabs.LeftTab(), 0);
    EXPECT_EQ(tabs.currentIndex(), 0);

    // In multi-line mode there is no scrolled row, so LeftTab reports -1.
    tabs.SetMultiLine(true);
    EXPECT_EQ(tabs.LeftTab(), -1);
}

TEST(TabControls, WheelOverThePagesStopsThere)
{
    WheelCatcher parent;
    parent.resize(260, 200);
    auto* pages = new TMyPageControl(&parent);
    pages->resize(250, 200);
    std::vector<TMyTabSheet*> sheets;
    for (int i = 0; i < 10; ++i) {
        auto* sheet = new TMyTabSheet;
        sheet->SetCaption(QStringLiteral("Seite Nummer %1").arg(i));
        sheet->SetPageControl(pages);
        sheets.push_back(sheet);
    }
    parent.show();
    QApplication::processEvents();
    ASSERT_TRUE(pages->TabBar()->RowOverflows());
    // A wheel turn over a page neither scrolls the tab row nor reaches the parent.
    Wheel(sheets[0], QPoint(50, 100), -120);
    EXPECT_EQ(pages->LeftTab(), 0);
    EXPECT_EQ(parent.Turns, 0);
    // Over the tab bar the wheel scrolls one tab and keeps the current page, and the turn is not
    // passed on either.
    Wheel(pages->TabBar(), pages->TabBar()->tabRect(0).center(), -120);
    EXPECT_EQ(pages->LeftTab(), 1);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(parent.Turns, 0);

    // The T-th visible tab shows the T-th page with a visible tab.
    sheets[1]->SetTabVisible(false);
    // With page 1's tab hidden, visible tab 1 belongs to page 2.
    EXPECT_EQ(pages->TabSheetOfVisibleTab(1), sheets[2]);
}

TEST(TabControls, TabHintsBelongToTheirTab)
{
    TLumTabControl tabs;
    tabs.addTab(QStringLiteral("Feiertage"));
    tabs.addTab(QStringLiteral("Sondertage"));
    tabs.resize(300, 30);
    tabs.show();
    QApplication::processEvents();
    QString text;
    QRect area;
    // Without an OnGetTabHint handler there is no hint, and LastHintTab holds -2.
    EXPECT_FALSE(tabs.TabHint(tabs.tabRect(0).center(), text, area));
    EXPECT_EQ(tabs.LastHintTab(), -2);
    tabs.OnGetTabHint = [](TLumTabControl*, int32_t Index, QString& Hint) {
        Hint = Index == 0 ? QStringLiteral("Feiertage") : QStringLiteral("Sondertage");
    };
    ASSERT_TRUE(tabs.TabHint(tabs.tabRect(0).center(), text, area));
    EXPECT_EQ(text, QStringLiteral("Feiertage"));
    // The hint area is the whole tab rectangle.
    EXPECT_EQ(area, tabs.tabRect(0));
    EXPECT_EQ(tabs.LastHintTab(), 0);

    const QPoint pos = tabs.tabRect(0).center();
    QHelpEvent help(QEvent::ToolTip, pos, tabs.mapToGlobal(pos));
    QApplication::sendEvent(&tabs, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Feiertage"));
    QToolTip::hideText();

    // No hint right of the tabs, none over the scroll buttons.
    EXPECT_EQ(tabs.HintTabAt(QPoint(295, 10)), -1);
    for (int i = 0; i < 10; ++i)
        tabs.addTab(QStringLiteral("Noch eine Karte %1").arg(i));
    QApplication::processEvents();
    ASSERT_TRUE(tabs.RowOverflows());
    EXPECT_EQ(tabs.HintTabAt(QPoint(tabs.width() - 20, 10)), -1);
}

TEST(TabControls, ChildrenEnabledStopsAtPanels)
{
    QWidget container;
    auto* plain = new QWidget(&container);
    auto* edit = new QLineEdit(plain);
    auto* panel = new TLumPanel(&container);
    auto* inPanel = new QLineEdit(panel);
    auto* group = new TLumGroupBox(&container);
    // Plain widgets are disabled all the way down. A panel or group box instead gets its own
    // Enabled set and stays enabled for Qt, which leaves its contents to it.
    SetChildrenEnabled(&container, false);
    EXPECT_FALSE(plain->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(panel->Enabled());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_FALSE(group->Enabled());
    (void)inPanel;
    SetChildrenEnabled(&container, true);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(panel->Enabled());
}

}  // namespace

// Every tab of a row that has room shows its whole name, whichever tab is
// the current one, also in a font whose widths are not whole pixels.
TEST(TabControls, EveryNameIsWholeWhenTheRowHasRoom)
{
    // Whole and fractional point sizes alike must leave every name unelided.
    for (const qreal punkte : {9.0, 8.7, 9.3, 10.55}) {
        QWidget fenster;
        auto* tabs = new TLumTabControl(&fenster);
        QFont schrift = tabs->font();
        schrift.setPointSizeF(punkte);
        tabs->setFont(schrift);
        for (const char* name : {"Kalenderseite(n)", "Titelseite", "Sonderseite"})
            tabs->addTab(QString::fromUtf8(name));
        tabs->setGeometry(0, 0, 800, 30);
        fenster.resize(800, 100);
        fenster.show();
        QApplication::processEvents();
        for (int aktuell = 0; aktuell < tabs->count(); ++aktuell) {
            tabs->setCurrentIndex(aktuell);
            for (int i = 0; i < tabs->count(); ++i) {
                QRect icon;
                QRect text;
                // TabContentRects splits the tab into icon and text areas. The name must fit its
                // text area without elision, whichever tab is current.
                tabs->TabContentRects(i, tabs->tabRect(i), icon, text);
                const QString name = tabs->tabText(i);
                EXPECT_EQ(tabs->fontMetrics().elidedText(name, Qt::ElideRight, text.width()), name)
                    << punkte << " pt, current tab " << aktuell;
            }
        }
    }
}
