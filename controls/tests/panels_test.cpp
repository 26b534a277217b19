/*
 * Exercises TPanels, a framed list of fixed-height rows with a vertical scroll bar, and the
 * per-row template controls placed on it. The fixture shows a 300 by 255 list with 34-pixel rows
 * and a 2-pixel frame, and the geometry tests derive row rectangles, scroll limits and hit indices
 * from those numbers. The selection tests drive OnChangeIndex and OnMouseDown with synthetic
 * presses. Template controls (labels, buttons, images, paint boxes) are created as children of the
 * list before SetCount, after which the tests check that each row gets its own info record or
 * widget. The last two tests cover TTabbedLabel and TabbedTextOut alone.
 */
#include "controls/panels.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <set>

namespace {

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        List = std::make_unique<TPanels>();
        List->resize(300, 255);
        List->show();
        QApplication::processEvents();
        // With 34-pixel rows inside the 2-pixel frame, the 255-pixel height holds (255 - 4) / 34 =
        // 7 full rows, the figure the tests below rely on.
        List->SetPanelsHeight(34);
        List->SetFramed(true);
        List->SetFrameWidth(2);
    }
    // Read from the widget so the expected rectangles need not hard-code the bar's width.
    int BarWidth() const { return List->VertScrollBar()->width(); }
    bool BarShown() const { return !List->VertScrollBar()->isHidden(); }
    std::unique_ptr<TPanels> List;
};

TEST_F(PanelsTest, RowGeometryAndScrollBar)
{
    EXPECT_EQ(List->PanelsVisible(), 7);
    List->SetCount(12);
    ASSERT_TRUE(BarShown());
    // Twelve rows with seven visible: the bar appears and its page equals the visible row count.
    EXPECT_EQ(List->VertScrollBar()->PageSize(), 7);
    // Row 0 starts inside the 2-pixel frame at (2, 2) and ends at 2 + 34 = 36; its right edge
    // stops where the bar begins.
    EXPECT_EQ(List->GetPanelBounds(0), (TRect{2, 2, 300 - BarWidth() - 4, 36}));
    EXPECT_EQ(List->VertScrollBar()->geometry(), QRect(300 - BarWidth() - 4, 2, BarWidth(), 7 * 34));

    // Scrolling past the end clamps the top row to 12 - 7 = 5, and scrolling back clamps it to 0.
    List->ScrollBy(100);
    EXPECT_EQ(List->TopPanel(), 5);
    List->ScrollBy(-100);
    EXPECT_EQ(List->TopPanel(), 0);
    // Showing the last row scrolls just far enough that row 11 is the bottom visible one, so the
    // top is 11 - 7 + 1 = 5.
    List->ShowPanel(11);
    EXPECT_EQ(List->TopPanel(), 5);
    // y = 41 lies in the second visible slot, so with top row 5 the hit index is 6; x = 1 is
    // inside the frame, which hits no row.
    EXPECT_EQ(List->IndexAt(10, 2 + 34 + 5), 6);
    EXPECT_EQ(List->IndexAt(1, 10), -1);

    // Shrinking to five rows hides the bar, resets the top and lets rows widen to 300 - 4; the
    // sixth slot, at y = 177, is past the last row and returns -1.
    List->SetCount(5);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(List->TopPanel(), 0);
    EXPECT_EQ(List->GetPanelBounds(0).Right, 300 - 4);
    EXPECT_EQ(List->IndexAt(10, 2 + 5 * 34 + 5), -1);
}

TEST_F(PanelsTest, ItemsAndAutoAllocatedBlocks)
{
    int a = 0;
    int b = 0;
    EXPECT_EQ(List->Add(&a), &a);
    EXPECT_EQ(List->Add(&b), &b);
    EXPECT_EQ(List->IndexOf(&b), 1);
    EXPECT_EQ(List->Infos(7), &b); // clamped
    EXPECT_TRUE(List->SelectItem(&b));
    EXPECT_EQ(List->PanelIndex(), 1);
    // Selecting a null item reports failure.
    EXPECT_FALSE(List->SelectItem(nullptr));

    // Once an auto-allocation size is set, adding a null item makes the list allocate a
    // zero-filled block of that many bytes and store it as the item.
    List->SetAutoAllocSize(16);
    auto* block = static_cast<unsigned char*>(List->Add(nullptr));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(List->Infos(2), block);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(block[i], 0);
    // A negative size is stored as 0.
    List->SetAutoAllocSize(-3);
    EXPECT_EQ(List->AutoAllocSize(), 0);
}

TEST_F(PanelsTest, ClicksSelectOnlyOnceARowIsSelected)
{
    using namespace zk::testing;
    List->SetCount(12);
    int mouseDowns = 0;
    List->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++mouseDowns; };
    bool allow = false;
    int asked = 0;
    // Counts every request to change the selected row; only the first one, from SetPanelIndex, may
    // come without a click, and allow decides whether the change goes through.
    List->OnChangeIndex = [&](TPanels*, int32_t, bool Clicked, bool& Allowed) {
        ++asked;
        EXPECT_TRUE(Clicked || asked == 1);
        Allowed = allow;
    };
    // A point in row 3: 2 + 3 * 34 + 10 = 114, with the top row at 0.
    const QPoint row3(10, 2 + 3 * 34 + 10);

    // While no row is selected a click only records LastClick and reaches OnMouseDown; it neither
    // asks OnChangeIndex nor selects.
    Press(List.get(), row3);
    Release(List.get(), row3);
    EXPECT_EQ(List->LastClick(), 3);
    EXPECT_EQ(mouseDowns, 1);
    EXPECT_EQ(List->PanelIndex(), -1);
    EXPECT_EQ(asked, 0);

    allow = true;
    List->SetPanelIndex(1);
    ASSERT_EQ(List->PanelIndex(), 1);
    allow = false;
    // Once a row is selected, a press on another row asks OnChangeIndex instead of firing
    // OnMouseDown: a refusal keeps row 1, a consent moves to row 3, and mouseDowns stays at 1
    // through both.
    Press(List.get(), row3);
    EXPECT_EQ(List->PanelIndex(), 1);
    allow = true;
    Press(List.get(), row3);
    EXPECT_EQ(List->PanelIndex(), 3);
    EXPECT_EQ(mouseDowns, 1);
    EXPECT_EQ(asked, 3);
    // A click inside the selected row reaches the mouse-down event.
    Press(List.get(), row3);
    EXPECT_EQ(mouseDowns, 2);
}

TEST_F(PanelsTest, InactiveRowsPaintEtchedLabels)
{
    // The caption is eight solid block glyphs, so the text rectangle is mostly ink and the ink
    // colour can be sampled per row.
    auto* label = new TMultiLabel(List.get());
    label->SetTransparent(true);
    label->setFont(QFont("DejaVu Sans", 14));
    label->SetCaption(QString(8, QChar(0x2588)));
    label->SetAutoSize(false);
    label->setGeometry(4, 4, 250, 26);
    label->SetVisible(true);
    List->SetCount(3);
    ASSERT_EQ(label->Count(), 3);
    // Attaching rows hides the template itself; each row draws its own copy.
    EXPECT_TRUE(label->isHidden());
    List->SetPanelIndex(0);

    const QImage shot = List->grab().toImage();
    // Collects the distinct RGB values, alpha masked off, inside one row's text rectangle in the
    // grabbed image.
    const auto colours = [&](int Row) {
        std::set<QRgb> found;
        const QRect r = label->Labels(Row)->TextRect;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                found.insert(shot.pixel(x, y) & 0xFFFFFF);
        return found;
    };
    const QRgb text = ColorToQColor(clWindowText).rgb() & 0xFFFFFF;
    const QRgb shadow = ColorToQColor(clBtnShadow).rgb() & 0xFFFFFF;
    const QRgb light = ColorToQColor(clBtnHighlight).rgb() & 0xFFFFFF;
    // The selected row 0 draws in window-text colour; the unselected row 1 draws in the
    // button-shadow colour instead.
    EXPECT_TRUE(colours(0).count(text));
    EXPECT_FALSE(colours(0).count(shadow));
    EXPECT_FALSE(colours(1).count(text));
    EXPECT_TRUE(colours(1).count(shadow));
    // The highlight copy shows beside the shadow text, lighter than the row.
    const int face = qGray(ColorToQColor(clBtnFace).rgb());
    bool lighter = false;
    for (QRgb c : colours(1))
        lighter = lighter || (qGray(c) > face && qGray(c) <= qGray(light));
    EXPECT_TRUE(lighter);
}

TEST_F(PanelsTest, RowButtonsFollowTheVisibleRows)
{
    // The list hides this template and shows one clone per visible row, placed at the template's
    // position plus the 2-pixel frame.
    auto* tmpl = new TMultiSpeedBtn(List.get());
    tmpl->setGeometry(100, 5, 24, 24);
    tmpl->SetCaption("x");
    std::vector<int32_t> clicked;
    // Each clone's Tag holds the row it currently stands for, which the click handler records.
    tmpl->OnClick = [&](TObject* Sender) { clicked.push_back(static_cast<TMultiSpeedBtn*>(Sender)->Tag()); };
    List->SetCount(12);
    EXPECT_TRUE(tmpl->isHidden());

    std::vector<TMultiSpeedBtn*> shown = tmpl->ShownButtons();
    ASSERT_EQ(shown.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(shown[size_t(i)]->Tag(), i);
        // Clone i sits at x = 100 + 2 and y = 2 + i * 34 + 5, keeping the template's offset inside
        // its row.
        EXPECT_EQ(shown[size_t(i)]->geometry(), QRect(102, 2 + i * 34 + 5, 24, 24));
    }
    // Scrolling reuses the same seven widgets and only renumbers their tags, so the vectors
    // compare equal.
    List->ScrollBy(1);
    const std::vector<TMultiSpeedBtn*> scrolled = tmpl->ShownButtons();
    ASSERT_EQ(scrolled, shown);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(scrolled[size_t(i)]->Tag(), i + 1);

    // Other rows' buttons are disabled while a row is selected.
    List->SetPanelIndex(3);
    EXPECT_TRUE(scrolled[2]->isEnabled()); // row 3
    EXPECT_FALSE(scrolled[0]->isEnabled());

    // Per-row data lives in Buttons(n); UpdateButtons copies it to the clone showing that row,
    // here scrolled[3] for row 4 with the top at 1.
    tmpl->Buttons(4)->Caption = "vier";
    tmpl->UpdateButtons();
    EXPECT_EQ(scrolled[3]->Caption(), "vier");
    scrolled[3]->Click();
    EXPECT_EQ(clicked, std::vector<int32_t>{4});

    // Emptying the list drops all row data and clones and clears the selection; the clones are
    // deleted later, so deferred deletions are flushed before only the template is expected to
    // remain.
    List->SetCount(0);
    EXPECT_EQ(tmpl->Count(), 0);
    EXPECT_TRUE(tmpl->ShownButtons().empty());
    EXPECT_EQ(List->PanelIndex(), -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(List->findChildren<TMultiSpeedBtn*>().size() == 1u);
}

TEST_F(PanelsTest, TemplateInfosFollowTheRows)
{
    auto* label = new TMultiLabel(List.get());
    label->SetCaption("Monat");
    auto* image = new TMultiImage(List.get());
    auto* box = new TMultiPaintBox(List.get());
    auto* button = new TMultiBitBtn(List.get());
    // Each template kind gets one info record per row from SetCount.
    List->SetCount(4);
    EXPECT_EQ(label->Count(), 4);
    EXPECT_EQ(image->Count(), 4);
    EXPECT_EQ(box->Count(), 4);
    EXPECT_EQ(button->Count(), 4);
    EXPECT_FALSE(image->Images(0)->Visible); // the template was hidden
    EXPECT_FALSE(label->Labels(0)->Visible);

    label->Labels(1)->Caption = "eigen";
    // The new template caption reaches row 0, which still held the old template caption, but
    // leaves row 1's own caption alone.
    label->SetCaption("Jan");
    EXPECT_EQ(label->Labels(0)->Caption, "Jan");
    EXPECT_EQ(label->Labels(1)->Caption, "eigen");
    EXPECT_EQ(label->Labels(99)->Caption, "Jan"); // clamped

    // Visible and Enabled set on the template are copied into each row's record.
    label->SetVisible(true);
    EXPECT_TRUE(label->Labels(2)->Visible);
    label->SetEnabled(false);
    EXPECT_FALSE(label->Labels(3)->Enabled);

    // Shrinking the row count trims the records of each template.
    List->SetCount(2);
    EXPECT_EQ(label->Count(), 2);
    EXPECT_EQ(box->Count(), 2);
}

TEST_F(PanelsTest, PaintBoxesGetTheirRowsAndState)
{
    auto* box = new TMultiPaintBox(List.get());
    box->setGeometry(10, 4, 20, 20);
    std::vector<std::pair<int32_t, bool>> painted;
    TRect first;
    // Records each call's row and selected flag and the rectangle of the first call; the canvas
    // must be available during the callback.
    box->OnPaint = [&](TPanels* Sender, int32_t Index, bool Selected, TRect R) {
        EXPECT_NE(Sender->Canvas(), nullptr);
        if (painted.empty())
            first = R;
        painted.emplace_back(Index, Selected);
    };
    List->SetCount(3);
    List->SetPanelIndex(2);
    painted.clear();
    // Grabbing repaints, calling OnPaint once per row in order, with only row 2 flagged as
    // selected.
    List->grab();
    EXPECT_EQ(painted, (std::vector<std::pair<int32_t, bool>>{{0, false}, {1, false}, {2, true}}));
    // Row 0's rectangle is the template's (10, 4, 20 by 20) shifted by the frame to run from (12,
    // 6) to (32, 26).
    EXPECT_EQ(first, (TRect{12, 6, 32, 26}));
}

TEST(TabbedLabelTest, TabStopsKeepOnlyGrowingPositions)
{
    TTabbedLabel label;
    EXPECT_TRUE(label.AutoSize());
    // Stops are parsed from a semicolon list and one not greater than the previous is dropped, so
    // 50 after 100 goes; the stored string is rebuilt with a trailing semicolon, and setting stops
    // turns AutoSize off.
    label.SetTabStops("100;50;200");
    EXPECT_EQ(label.TabStops(), "100;200;");
    EXPECT_EQ(label.TabPositions(), (std::vector<int32_t>{100, 200}));
    EXPECT_FALSE(label.AutoSize());
    // Turning AutoSize back on clears all tab stops.
    label.SetAutoSize(true);
    EXPECT_TRUE(label.TabStops().isEmpty());
    EXPECT_TRUE(label.TabPositions().empty());
}

TEST(TabbedLabelTest, TextStartsAtTheTabPosition)
{
    QImage image(300, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(QFont("DejaVu Sans", 12));
        p.setPen(Qt::black);
        // A tab followed by a block glyph with stops at 100 and 200: the glyph must start at the
        // first stop, so columns 0 to 98 stay white and ink shows from x = 100.
        TabbedTextOut(p, QPoint(0, 0), QString("\t") + QChar(0x2588), {100, 200});
    }
    const auto darkIn = [&](int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 30; ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_FALSE(darkIn(0, 99));
    EXPECT_TRUE(darkIn(100, 115));
}

} // namespace
