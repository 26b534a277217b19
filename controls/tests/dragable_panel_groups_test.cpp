/*
 * Tests the group of collapsible panels that stack between a fixed first and last panel. The
 * fixture shows the group, adds two panels between them and records each panel reported as
 * dragged. The tests cover the stacking order and heights, drag-and-drop reordering, which panel
 * opens when another collapses, deletion through the header button, mouse and key handling in the
 * header, header geometry and painting, and the parent rules for panels.
 */
#include "controls/dragable_panel_groups.h"
#include "controls/std_images.h"
#include "controls/tests/event_exceptions.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <memory>

namespace {

using namespace zk::testing;

QWidget* Frame(int Height)
{
    // A plain 200-wide content widget whose height sets the content height of its panel.
    auto* frame = new QWidget;
    frame->resize(200, Height);
    return frame;
}

class PanelGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Group = std::make_unique<TDragablePanelGroup>();
        Group->resize(200, 600);
        // The group is shown and laid out before Init so the panels get real sizes.
        Group->show();
        QApplication::processEvents();
        Group->Init(Frame(50), "Quelle", Frame(60), "Ausgabe");
        F = Group->FirstPanel();
        L = Group->LastPanel();
        // Added panels go between the first and last panel, and the last one added is the expanded
        // one.
        A = Group->AddPanel(Frame(70));
        B = Group->AddPanel(Frame(80));
        Group->OnPanelDraged = [this](TDragablePanelGroup*, TDragablePanel* P) { Draged.push_back(P); };
    }
    std::vector<TDragablePanel*> Order() const
    {
        std::vector<TDragablePanel*> result;
        for (int i = 0; i < Group->Count(); ++i)
            result.push_back(Group->Panels(i));
        return result;
    }
    std::unique_ptr<TDragablePanelGroup> Group;
    TDragablePanel* F = nullptr;
    TDragablePanel* L = nullptr;
    TDragablePanel* A = nullptr;
    TDragablePanel* B = nullptr;
    std::vector<TDragablePanel*> Draged;
};

TEST_F(PanelGroupTest, PanelsStackInListOrderWithOneExpanded)
{
    EXPECT_EQ(Order(), (std::vector<TDragablePanel*>{F, A, B, L}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Group->Panels(i)->PanelIndex(), i);
        EXPECT_EQ(Group->Panels(i)->Collapsed(), i != 2) << i;
    }
    // An expanded panel is its content height plus the 28-pixel header. A collapsed one is 34.
    EXPECT_EQ(B->height(), 80 + 28);
    EXPECT_EQ(F->height(), 34);
    EXPECT_EQ(A->y(), F->y() + F->height());
    EXPECT_EQ(L->y(), B->y() + B->height());
    EXPECT_EQ(B->Surface()->geometry(), QRect(0, 28, B->width(), 80));
    EXPECT_TRUE(F->Surface()->isHidden());
    EXPECT_EQ(F->Caption(), "Quelle");
    EXPECT_FALSE(F->Dragable());
    EXPECT_FALSE(L->CanDelete());
}

TEST_F(PanelGroupTest, DraggingReordersBeforeTheTarget)
{
    // The first argument is the drop target and the second the dragged panel. Nothing can be
    // dropped before the first panel, and the group itself is not a draggable source.
    EXPECT_FALSE(Group->PanelDragOver(F, A));
    EXPECT_FALSE(Group->PanelDragOver(L, Group.get()));
    ASSERT_TRUE(Group->PanelDragOver(L, A));
    Group->PanelDragDrop(L, A);
    // Dropping A on L moves A just before L, and OnPanelDraged reports A once after EndDrag.
    Group->PanelEndDrag(A);
    EXPECT_EQ(Order(), (std::vector<TDragablePanel*>{F, B, A, L}));
    EXPECT_EQ(A->PanelIndex(), 2);
    EXPECT_EQ(Draged, std::vector<TDragablePanel*>{A});
}

TEST_F(PanelGroupTest, CollapsingOpensTheLastPanel)
{
    // Collapsing L is refused while no other panel is open.
    L->Expand();
    L->Collapse();
    EXPECT_FALSE(L->Collapsed());
    B->Expand();
    EXPECT_TRUE(L->Collapsed());
    // Collapsing the open B reopens L and makes it current.
    B->Collapse();
    EXPECT_TRUE(B->Collapsed());
    EXPECT_FALSE(L->Collapsed());
    EXPECT_EQ(Group->CurrentPanel(), L);
}

TEST_F(PanelGroupTest, DeletingThroughTheHeaderButton)
{
    int asked = 0;
    Group->OnPanelCanDeleted = [&](TDragablePanelGroup*, TDragablePanel*, bool&) { ++asked; };
    B->CalcHeaderRects();
    const QPoint button(B->ButtonRect().Left + 5, B->ButtonRect().Top + 5);
    // Pressing the delete button marks it pressed. Releasing asks OnPanelCanDeleted, and since the
    // handler leaves Allowed unset, nothing is deleted.
    Press(B, button);
    EXPECT_EQ(B->ButtonState(), THeaderState::hsPressed);
    Release(B, button);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Group->Count(), 4);

    Group->OnPanelCanDeleted = [](TDragablePanelGroup*, TDragablePanel*, bool& Allowed) { Allowed = true; };
    int seen = 0;
    // OnPanelDelete runs while the panel is still counted.
    Group->OnPanelDelete = [&](TDragablePanelGroup* G, TDragablePanel* P) {
        EXPECT_EQ(P, B);
        EXPECT_EQ(G->Count(), 4);
        ++seen;
    };
    Press(B, button);
    Release(B, button);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(Order(), (std::vector<TDragablePanel*>{F, A, L}));
    // After B goes, the first panel is the one expanded and the indexes close up.
    EXPECT_FALSE(F->Collapsed());
    EXPECT_EQ(L->PanelIndex(), 2);
    // Runs pending deferred deletions before Clear, so the removed panel is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Clear removes only the added panels and keeps the first and last.
    Group->Clear();
    EXPECT_EQ(Order(), (std::vector<TDragablePanel*>{F, L}));
}

TEST_F(PanelGroupTest, HeaderClicksToggleAndKeysWork)
{
    F->CalcHeaderRects();
    // A click on the chevron expands F and collapses the open B.
    Press(F, QPoint(8, 10)); // the chevron, left of the caption
    EXPECT_EQ(F->HeaderState(), THeaderState::hsPressed);
    Release(F, QPoint(8, 10));
    EXPECT_FALSE(F->Collapsed());
    EXPECT_TRUE(B->Collapsed());
    // A click on the caption of an undraggable panel does nothing.
    Press(L, QPoint(60, 10));
    Release(L, QPoint(60, 10));
    EXPECT_TRUE(L->Collapsed());

    // Right expands a panel and Left collapses it. As with a collapse by click, L reopens.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(A, &right);
    EXPECT_FALSE(A->Collapsed());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(A, &left);
    EXPECT_TRUE(A->Collapsed());
    EXPECT_FALSE(L->Collapsed());
}

TEST_F(PanelGroupTest, HeightRules)
{
    // The collapsed height follows the header: 32 + 6 = 38, just as 28 + 6 = 34.
    Group->SetHeaderHeight(32);
    EXPECT_EQ(F->height(), 38);
    EXPECT_EQ(B->height(), 80 + 32);
    EXPECT_EQ(L->y(), B->y() + B->height());
    Group->SetHeaderHeight(28);

    // SetHeight does nothing on a collapsed panel. On an open one it cannot go below header plus
    // content, so 20 becomes 108, while 150 is kept across collapse and expand.
    F->SetHeight(100);
    EXPECT_EQ(F->height(), 34);
    B->SetHeight(20);
    EXPECT_EQ(B->height(), 108);
    B->SetHeight(150);
    EXPECT_EQ(B->height(), 150);
    EXPECT_EQ(L->y(), B->y() + 150);
    B->Collapse();
    B->Expand();
    EXPECT_EQ(B->height(), 150);
}

TEST_F(PanelGroupTest, HeaderRectanglesAndDeleteButton)
{
    ASSERT_EQ(B->width(), 200);
    B->CalcHeaderRects();
    // For a width of 200 the delete button spans 170 to 196, the caption 24 to 166 and the chevron
    // glyph 4 to 20.
    EXPECT_EQ(B->ButtonRect(), (TRect{170, 1, 196, 27}));
    EXPECT_EQ(B->TextRect(), (TRect{24, 0, 166, 27}));
    EXPECT_EQ(B->GlyphRect(), (TRect{4, 5, 20, 21}));

    const QImage shot = B->grab().toImage();
    QImage picture(22, 22, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        // Image 12 is drawn as the reference. Only fully opaque pixels are compared, at the 172,3
        // offset inside the button, since semi-transparent ones blend with the gradient. More than
        // 20 are required so the check cannot pass on an almost empty image.
        DMStdImages->StdImages22.Draw(p, 0, 0, 12, true);
    }
    int opaque = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) {
                ++opaque;
                EXPECT_EQ(shot.pixel(172 + x, 3 + y), picture.pixel(x, y)) << x << "," << y;
            }
    EXPECT_GT(opaque, 20);

    F->CalcHeaderRects();
    // Without a delete button the caption reaches 176, and the button area keeps the header
    // gradient.
    EXPECT_EQ(F->TextRect(), (TRect{24, 0, 176, 27}));
    EXPECT_EQ(F->ButtonRect(), (TRect{}));
    const QImage first = F->grab().toImage();
    // Without a button the header keeps its gradient there.
    EXPECT_EQ(first.pixel(183, 14), first.pixel(120, 14));
}

TEST_F(PanelGroupTest, OnlyPanelsGoIntoAGroup)
{
    // Clears any earlier pending exception so the next read belongs to this insert.
    TakeEventException();
    auto* label = new QLabel(Group->Content());
    EXPECT_EQ(TakeEventException(), "Nur CategoryPanels können in eine CategoryPanelGroup eingefügt werden");
    delete label;

    QWidget plain;
    // Moving a panel out of a group raises an exception, and putting it back into Content raises
    // none.
    A->setParent(&plain);
    EXPECT_EQ(TakeEventException(), "Dem CategoryPanel muss eine CategoryPanelGroup übergeordnet sein");
    A->setParent(Group->Content());
    EXPECT_TRUE(TakeEventException().isEmpty());

    // Controls put into a panel land on its surface.
    auto* inner = new QLabel(B);
    EXPECT_EQ(inner->parentWidget(), B->Surface());
}

} // namespace
