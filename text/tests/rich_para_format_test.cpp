/*
 * Tests the paragraph ruler widget linked to a rich edit. They cover scale ticks and snapping,
 * dragging the first-line, left and right markers, adding, moving, removing and retyping tab
 * stops, grey markers for paragraphs that disagree, default tab ticks, tab pictures, the guide
 * line, and width, offset and association. TChoosingRuler replaces the popup's interactive run
 * with triggering the actions named in Choose, so menu choices are scripted. The fixture sizes
 * both widgets, links them, paints once and caches the ruler rectangle's left, top and bottom.
 * Each drag or tab change repaints, so positions are read after the change.
 */
#include "text/rich_para_format.h"

#include "platform/vcl/math_utils.h"
#include "text/my_rich_edit.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

// Takes the menu's choice from the test instead of the user.
class TChoosingRuler : public TRichParaFormat {
public:
    using TRichParaFormat::TRichParaFormat;
    QStringList Choose;
    QPoint OpenedAt;

protected:
    // Records where the menu would open and triggers every action whose text is listed in Choose,
    // in menu order. No menu is shown.
    void ExecTabsPopup(const QPoint& Global) override
    {
        OpenedAt = Global;
        for (QAction* A : TabsPopup()->actions())
            if (Choose.contains(A->text()))
                A->trigger();
    }
};

int32_t Twips(int32_t Pixels)
{
    // At 96 pixels and 1440 twips per inch this is 15 twips per pixel, rounded: 76 pixels gives
    // 1140.
    return int32_t(Round(Pixels / 96.0 * 1440));
}

class RulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Edit.resize(500, 200);
        Edit.setPlainText(QStringLiteral("eins\nzwei"));
        Ruler.resize(520, 30);
        // The ruler is linked to the edit before painting, so the first paint reads the edit's
        // paragraph format.
        Ruler.SetAssociate(&Edit);
        Ruler.PaintRuler();
        L = Ruler.RulerRect().Left;
        T = Ruler.RulerRect().Top;
        B = Ruler.RulerRect().Bottom;
    }
    void Mouse(QEvent::Type Type, int X, int Y, Qt::MouseButton Button = Qt::LeftButton)
    {
        // Press and move report Button as held, but a release reports no buttons.
        QMouseEvent Event(Type, QPointF(X, Y), Ruler.mapToGlobal(QPointF(X, Y)), Button,
                          Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button), Qt::NoModifier);
        QApplication::sendEvent(&Ruler, &Event);
    }
    void Drag(QPoint From, std::initializer_list<QPoint> Path, Qt::MouseButton Button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, From.x(), From.y(), Button);
        QPoint Last = From;
        for (const QPoint& P : Path) {
            Mouse(QEvent::MouseMove, P.x(), P.y(), Button);
            Last = P;
        }
        Mouse(QEvent::MouseButtonRelease, Last.x(), Last.y(), Button);
        Ruler.PaintRuler();
    }
    void SetTabs(std::initializer_list<uint32_t> Entries)
    {
        // Only the tab-stop bit is in the mask, so other paragraph settings stay as they are.
        TParaFormat2 F;
        F.dwMask = PFM_TABSTOPS;
        F.cTabCount = int16_t(Entries.size());
        std::copy(Entries.begin(), Entries.end(), F.rgxTabs.begin());
        Edit.SetParaFormat(F);
        Ruler.PaintRuler();
    }
    std::vector<uint32_t> EditTabs()
    {
        const TParaFormat2 F = Edit.GetParaFormat();
        // Only the first cTabCount entries are valid.
        return std::vector<uint32_t>(F.rgxTabs.begin(), F.rgxTabs.begin() + F.cTabCount);
    }
    QColor Pixel(int X, int Y) const { return Ruler.Buffer().pixelColor(X, Y); }

    TMyRichEdit Edit;
    TChoosingRuler Ruler;
    int L = 0, T = 0, B = 0;
};

TEST_F(RulerTest, ScaleTicksEvery2Point5MillimetresAndCentimetreNumbers)
{
    ASSERT_EQ(L, 6);
    EXPECT_EQ(Ruler.RulerRect().Width(), Edit.ClientWidth());
    const auto& Raster = Ruler.Raster();
    ASSERT_GT(Raster.size(), 13u);
    for (size_t I = 0; I < 13; ++I)
        EXPECT_EQ(Raster[I], L + Round(I * 96 / 10.16)) << I;
    const auto Dark = [&](int X, int Y) { return qGray(Pixel(X, Y).rgb()) < 128; };
    for (size_t I = 1; I < 13; ++I) {
        const int X = Raster[I];
        int Column = 0;
        for (int Y = T; Y < B; ++Y)
            Column += Dark(X, Y);
        // Ticks stay within rows 5 to 10 of the scale; digits reach beyond.
        int Beyond = 0;
        for (int Dx = -4; Dx <= 4; ++Dx)
            for (const int Row : {1, 2, 3, 4, 11, 12, 13, 14})
                Beyond += Dark(X + Dx, T + Row);
        // Within each centimetre, the quarter ticks are 2 pixels tall and the half tick 6 pixels.
        // Each full centimetre carries a number that reaches outside those rows.
        switch (I % 4) {
        case 1:
        case 3: EXPECT_EQ(Column, 2) << I; EXPECT_EQ(Beyond, 0) << I; break;
        case 2: EXPECT_EQ(Column, 6) << I; EXPECT_EQ(Beyond, 0) << I; break;
        default: EXPECT_GT(Beyond, 0) << "a number at " << I; break;
        }
    }
    // Raster[1] is L+9 (Round 9.45) and Raster[2] is L+19 (Round 18.9), so their midpoint is L+14.
    // L+4 is nearer L than L+9. Positions before L or past the scale snap to its ends.
    EXPECT_EQ(Ruler.Snap(L + 13), Raster[1]);
    EXPECT_EQ(Ruler.Snap(L + 14), Raster[2]) << "halfway goes right";
    EXPECT_EQ(Ruler.Snap(L + 4), Raster[0]);
    EXPECT_EQ(Ruler.Snap(-3), L);
    EXPECT_EQ(Ruler.Snap(100000), Raster.back());
}

TEST_F(RulerTest, FirstLineMarkerStopsHalfAnInchBeforeTheRightMarker)
{
    const int Right = Ruler.PosRight();
    ASSERT_EQ(Right, L + Edit.ClientWidth());
    const int Allowed = Ruler.Snap(Right - 100);
    // The drag starts at the first-line marker just above the scale. The first move is accepted
    // and snapped, while later moves nearer the right marker are refused, so the marker stays at
    // Allowed.
    Drag(QPoint(L, T - 2), {QPoint(Right - 100, 5), QPoint(Right - 30, 5), QPoint(Right - 10, 5)});
    EXPECT_EQ(Ruler.PosFirst(), Allowed);
    const TParaFormat2 F = Edit.GetParaFormat();
    EXPECT_EQ(F.dxStartIndent, Twips(Allowed - L));
    // The start indent grows by the move while dxOffset shrinks by the same amount, so the
    // remaining lines keep an indent of 0.
    EXPECT_EQ(F.dxStartIndent + F.dxOffset, 0) << "the following lines stay";
}

TEST_F(RulerTest, LeftBoxMovesBothLeftMarkers)
{
    Edit.Paragraph().SetLeftIndent(24);
    Ruler.PaintRuler();
    ASSERT_EQ(Ruler.PosFirst(), L);
    ASSERT_EQ(Ruler.PosLeft(), L + 24);
    // The box just below the scale drags the first-line and left markers together. dxOffset stays
    // 360 twips, the 24-pixel gap set above.
    Drag(QPoint(L + 24, B + 3), {QPoint(L + 62, B + 3)});
    const int Moved = Ruler.PosLeft() - (L + 24);
    EXPECT_GT(Moved, 30);
    EXPECT_EQ(Ruler.PosFirst(), L + Moved);
    const TParaFormat2 F = Edit.GetParaFormat();
    EXPECT_EQ(F.dxStartIndent, Twips(Moved));
    EXPECT_EQ(F.dxOffset, 360);
}

TEST_F(RulerTest, RightMarkerKeepsHalfAnInchAndStopsAtTheScaleEnd)
{
    const int Right = Ruler.PosRight();
    Drag(QPoint(Right, B - 2), {QPoint(Right - 60, B - 2), QPoint(L + 30, B - 2)});
    // The second move to L+30 is refused, so the marker stays at the snapped first position. The
    // right indent is the twip distance from the scale end.
    const int Stopped = Ruler.Snap(Right - 60);
    EXPECT_EQ(Ruler.PosRight(), Stopped);
    EXPECT_EQ(Edit.GetParaFormat().dxRightIndent, Twips(Edit.ClientWidth() + L - Stopped));
    // Dragging past the scale end gives a right indent of 0.
    Drag(QPoint(Stopped, B - 2), {QPoint(Right + 40, B - 2)});
    EXPECT_EQ(Edit.GetParaFormat().dxRightIndent, 0);
}

TEST_F(RulerTest, TabStopsDraggedOffTheStripOrOntoAnotherAreRemoved)
{
    // Both stops on scale ticks: 76 and 151 pixels from the left.
    const uint32_t A = PackTab(1140, tjLeft, tfNone), C = PackTab(2265, tjRight, tfDotted);
    struct TCase {
        QPoint To;
        std::vector<uint32_t> Left;
    };
    const int Strip = Ruler.TabRect().Top + 2;
    // Dropping below the strip removes the dragged stop A, and dropping onto C also removes A. A
    // drop at 113 pixels moves A to 1695 twips. Moving past C to 170 pixels lists C first, since
    // entries are ordered by position.
    const TCase Cases[] = {
        {QPoint(L + 76, 60), {C}},
        {QPoint(L + 151, Strip), {C}},
        {QPoint(L + 113, Strip), {PackTab(1695, tjLeft, tfNone), C}},
        {QPoint(L + 170, Strip), {C, PackTab(2550, tjLeft, tfNone)}},
    };
    for (const TCase& Case : Cases) {
        SetTabs({A, C});
        ASSERT_EQ(Ruler.TabInfos().size(), 2u);
        ASSERT_EQ(Ruler.TabInfos()[0].Pos, L + 76);
        Drag(QPoint(L + 76, Strip), {Case.To});
        EXPECT_EQ(EditTabs(), Case.Left) << Case.To.x() << "," << Case.To.y();
    }
}

TEST_F(RulerTest, ClicksIntoTheStripAddStops)
{
    const int Strip = Ruler.TabRect().Top + 3;
    Ruler.Choose = {QStringLiteral("Tabstop &rechts"), QStringLiteral("Füllzeichen: &Punkte")};
    // L+114 snaps to tick 12, which is Round(113.4) = L+113. The menu opens 5 pixels right of that
    // and 2 below the strip. The two choices send a right, dotted stop immediately.
    Mouse(QEvent::MouseButtonPress, L + 114, Strip, Qt::RightButton);
    EXPECT_EQ(Ruler.DownObj(), doNone) << "nothing is dragged";
    EXPECT_EQ(Ruler.TabsPopup()->objectName(), QStringLiteral("RichParaFormatTabPopup"));
    EXPECT_EQ(Ruler.OpenedAt, Ruler.mapToGlobal(QPoint(L + 113 + 5, Ruler.TabRect().Bottom + 2)));
    // The expected value is packed by hand, so the bit layout is checked independently of PackTab.
    const uint32_t Right = (uint32_t(tfDotted) << 28) | (uint32_t(tjRight) << 24) | uint32_t(Twips(113));
    EXPECT_EQ(EditTabs(), std::vector<uint32_t>{Right}) << "sent at once";
    Mouse(QEvent::MouseButtonRelease, L + 114, Strip, Qt::RightButton);

    // A left click adds a stop of the kind chosen last; mouse up sends it.
    Ruler.PaintRuler();
    Mouse(QEvent::MouseButtonPress, L + 190, Strip);
    // A left press alone sends nothing. The release adds a stop of the last chosen kind, right and
    // dotted.
    EXPECT_EQ(EditTabs().size(), 1u);
    Mouse(QEvent::MouseButtonRelease, L + 190, Strip);
    const int32_t X = Ruler.Snap(L + 190) - L;
    EXPECT_EQ(EditTabs(), (std::vector<uint32_t>{Right, (1u << 28) | (2u << 24) | uint32_t(Twips(X))}));

    // The menu on a stop changes that stop.
    Ruler.PaintRuler();
    Ruler.Choose = {QStringLiteral("Tabstop &dezimal")};
    // A right click on the existing stop at 113 changes only its kind. The dotted filler and the
    // count of two stay.
    Mouse(QEvent::MouseButtonPress, L + 113, Strip, Qt::RightButton);
    EXPECT_EQ(TabJustify(EditTabs()[0]), tjDecimal);
    EXPECT_EQ(TabFiller(EditTabs()[0]), tfDotted);
    EXPECT_EQ(EditTabs().size(), 2u);
}

TEST_F(RulerTest, MiddleClickCyclesTheKind)
{
    SetTabs({PackTab(1140, tjLeft, tfDashed)});
    const int Strip = Ruler.TabRect().Top + 2;
    const TTabJustify Expected[] = {tjCenter, tjRight, tjDecimal, tjLeft};
    for (const TTabJustify J : Expected) {
        // A middle click without moving cycles left, center, right, decimal and back to left,
        // keeping the dashed filler.
        Drag(QPoint(L + 76, Strip), {}, Qt::MiddleButton);
        EXPECT_EQ(EditTabs(), std::vector<uint32_t>{PackTab(1140, J, tfDashed)});
    }
}

TEST_F(RulerTest, DisagreeingParagraphsGreyTheirMarkers)
{
    const QColor Grey = ColorToQColor(clGrayText);
    Edit.setTextCursor(QTextCursor(Edit.document()->begin()));
    // Only the first paragraph gets first indent 48. Selecting both paragraphs then makes them
    // disagree, so that marker turns grey.
    Edit.Paragraph().SetFirstIndent(48);
    Ruler.PaintRuler();
    const int First = Ruler.PosFirst();
    EXPECT_EQ(First, L + 48);
    EXPECT_NE(Pixel(First - 4, T - 2), Grey);
    Edit.selectAll();
    Ruler.PaintRuler();
    EXPECT_EQ(Pixel(First - 4, T - 2), Grey);
    EXPECT_NE(Pixel(Ruler.PosRight() - 4, B - 2), Grey) << "the right indents agree";
}

TEST_F(RulerTest, DefaultTabTicksFollowTheLastStop)
{
    // The stop at 1000 twips is about 66.7 pixels. Default ticks continue at the next half-inch
    // marks, 96 and 144. With no stops they start at 48.
    SetTabs({PackTab(1000, tjLeft, tfNone)});
    const auto& Ticks = Ruler.DefaultTicks();
    ASSERT_GE(Ticks.size(), 2u);
    EXPECT_EQ(Ticks[0], L + 96);
    EXPECT_EQ(Ticks[1], L + 144);
    EXPECT_LT(Ticks.back(), Ruler.PosRight());
    EXPECT_EQ(Pixel(L + 96, Ruler.TabRect().Top), ColorToQColor(clBtnShadow));
    SetTabs({});
    EXPECT_EQ(Ruler.DefaultTicks().front(), L + 48);
}

TEST_F(RulerTest, TabPicturesAreAndedIntoTheStrip)
{
    SetTabs({PackTab(1140, tjCenter, tfNone)});
    // The picture is 8x6 pixels and placed 3 pixels left of the stop at L+76.
    const int X = L + 76 - 3, Y = Ruler.TabRect().Top;
    // White leaves the strip's colour, black stays.
    const QColor Strip = ColorToQColor(clBtnFace);
    for (int Row = 0; Row < 6; ++Row)
        for (int Col = 0; Col < 8; ++Col) {
            // Black picture pixels stay black and white ones show the strip colour, as an AND of
            // picture and strip would give.
            const bool Black = TabPicture(tjCenter).pixelColor(Col, Row) == QColor(Qt::black);
            EXPECT_EQ(Pixel(X + Col, Y + Row), Black ? QColor(Qt::black) : Strip) << Col << "," << Row;
        }
    EXPECT_EQ(TabPicture(tjDecimal).pixelColor(6, 1), QColor(Qt::black));
    EXPECT_EQ(TabPicture(tjLeft).pixelColor(0, 5), QColor(Qt::white));
    EXPECT_EQ(TabPicture(tjRight).pixelColor(0, 5), QColor(Qt::black));
}

TEST_F(RulerTest, GuideLineFollowsTheDrag)
{
    Mouse(QEvent::MouseButtonPress, L, T - 2);
    ASSERT_NE(Ruler.GuideLine(), nullptr);
    EXPECT_TRUE(Ruler.GuideLine()->isVisibleTo(Edit.viewport()));
    EXPECT_EQ(Ruler.GuideLine()->parentWidget(), Edit.viewport());
    Mouse(QEvent::MouseButtonRelease, L, T - 2);
    EXPECT_FALSE(Ruler.GuideLine()->isVisibleTo(Edit.viewport()));
}

TEST_F(RulerTest, WidthOffsetAndAssociation)
{
    Ruler.SetTextWidth(300);
    // TextWidth is 12 pixels more than the given width, 300 becoming 312. With a 200-pixel ruler
    // the offset is clamped to 312 - 200 = 112, and to 0 below zero.
    EXPECT_EQ(Ruler.TextWidth(), 312);
    Ruler.resize(200, 30);
    Ruler.SetOffset(1000);
    EXPECT_EQ(Ruler.Offset(), 112);
    Ruler.SetOffset(-5);
    EXPECT_EQ(Ruler.Offset(), 0);
    Edit.ChangeClientWidth(50);
    EXPECT_EQ(Ruler.TextWidth(), Edit.ClientWidth() + 12);

    TRichParaFormat Alone;
    Alone.resize(200, 30);
    // A ruler with no associated edit paints grey and lists no tabs.
    Alone.PaintRuler();
    EXPECT_EQ(Alone.Buffer().pixelColor(10, 8), ColorToQColor(clGrayText));
    EXPECT_TRUE(Alone.TabInfos().empty());
    {
        TMyRichEdit Gone;
        // The link is mutual: the edit points back to the ruler, and destroying the edit at the
        // end of the block clears Associate.
        Alone.SetAssociate(&Gone);
        EXPECT_EQ(Gone.RichParaFormat(), &Alone);
    }
    EXPECT_EQ(Alone.Associate(), nullptr);
}

}  // namespace
