/*
 * Tests the colour pages of the fill editor: the distribution list and how its items are drawn,
 * then the confetti and squares pattern pages. Each fixture test puts a pattern into a TFillInfo
 * and hands it to Run. Run queues a callback that works on the shown dialog and then clicks OK or
 * Cancel. The test checks the dialog's working pattern (FPatternKonfetti, FPatternQuadrate) while
 * the dialog is open, and the pattern stored in the fill once it has closed. Enter types a value
 * into an input the way a user would.
 */
#include "dialogs/editors/fill/color_pages.h"

#include "editors_test_util.h"

#include "base/color_names.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "controls/tests/mouse_util.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_konfetti.h"
#include "decoration/pattern_quadrate.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_color_list.h"
#include "dialogs/editors/fill/random_lists.h"
#include "dialogs/editors/list_grid.h"
#include "drawing/gp_colors.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cstdlib>
#include <functional>

using dialog_test::WhenModal;

namespace {

// The text goes straight into the edit, and the Return key with "\r" then commits it, so the tests
// can read the working pattern right after the call.
void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setText(Text);
    zk::testing::SendKey(Input->Edit(), Qt::Key_Return, QStringLiteral("\r"));
}

// Looks the page up among the dialog's children; EXPECT_NE reports a missing page before the
// reference is formed.
template <class T>
T& Page(TDlgFuellung& Dialog)
{
    T* page = Dialog.findChild<T*>();
    EXPECT_NE(page, nullptr);
    return *page;
}

class ColorPagesTest : public ::testing::Test {
protected:
    // Frees the shared dialog, so the next test builds a new one and no page state carries over.
    void TearDown() override { TDlgFuellung::FreeInstance(); }
    // WhenModal registers the callback before Execute opens the dialog. The callback does Act and
    // then closes the dialog with OK or Cancel, so Execute returns the dialog's result.
    bool Run(TFillInfo& Fill, const std::function<void(TDlgFuellung&)>& Act, bool Confirm = true)
    {
        // Act and Confirm are captured by value because the callback only runs later, while
        // Execute is blocked in the dialog.
        WhenModal<TDlgFuellung>([Act, Confirm](TDlgFuellung& Dialog) {
            Act(Dialog);
            (Confirm ? Dialog.BtnOK : Dialog.BtnCancel)->Click();
        });
        return TDlgFuellung::Execute(Fill, nullptr);
    }
};

// Checks the list for a depth of 24 and then draws every item into its own image.
TEST(DistributionList, EvenIsGreyAndEveryBlendRunsFromWhiteToBlack)
{
    TDataComboBox box;
    FillDistributionList(box, 24);
    // Trace for 24: entry 0, the 23 kinds from 2 to 24, and 27, which makes 25 entries; there is
    // no kind 1.
    ASSERT_EQ(box.Items().Count(), 25);
    std::vector<int32_t> data;
    for (int i = 0; i < box.Items().Count(); ++i) {
        data.push_back(box.Values(i));
        EXPECT_EQ(box.Items().Get(i), QStringLiteral("X"));
    }
    std::vector<int32_t> expected{0};
    for (int kind = 2; kind <= 24; ++kind)
        expected.push_back(kind);
    expected.push_back(27);
    EXPECT_EQ(data, expected);

    for (int32_t kind : data) {
        // The red fill would survive anywhere the item drawing leaves untouched, so the white at
        // (0, 12) shows that the edge was painted with the brush.
        QImage item(90, 24, QImage::Format_ARGB32);
        item.fill(Qt::red);
        {
            QPainter painter(&item);
            painter.setBrush(Qt::white);
            DrawDistributionItem(painter, kind, item.rect());
        }
        // The border of the item keeps the brush, the inside shows the blend.
        EXPECT_EQ(item.pixel(0, 12), qRgb(255, 255, 255)) << kind;
        int lightest = 0, darkest = 255;
        bool grey = true;
        // The scan skips one row at the top and bottom and two columns at each side, so only the
        // inside of the item is read.
        for (int y = 1; y < 23; ++y)
            for (int x = 2; x < 88; ++x) {
                const int v = qGray(item.pixel(x, y));
                lightest = std::max(lightest, v);
                darkest = std::min(darkest, v);
                grey &= item.pixel(x, y) == QColor(Qt::gray).rgb();
            }
        // Kind 0 must fill every inner pixel with exactly Qt::gray.
        if (kind == 0) {
            EXPECT_TRUE(grey);
        } else {
            // Ring-like blends of a flat item end before they reach black.
            EXPECT_GT(lightest, 200) << kind;
            EXPECT_LT(darkest, 200) << kind;
        }
    }
}

// Minimum and maximum are both 20 at the start, so the button for the sizes begins disabled.
TEST_F(ColorPagesTest, ConfettiSizesFollowEachOther)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternKonfetti konfetti;
    konfetti.SetBlaettchenMenge(100);
    konfetti.SetMinGroesse(20);
    konfetti.SetMaxGroesse(20);
    fill.SetPattern(&konfetti);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageKonfetti& page = Page<TPageKonfetti>(Dialog);
        TPatternKonfetti& working = *Dialog.FPatternKonfetti;
        EXPECT_FALSE(page.BtnKonfGroessen->isEnabled());
        // A 5 typed into the field is stored as 50, so the field shows a tenth of the pattern's
        // size. That entry also lowers the upper limit of the minimum field to 5.
        Enter(page.FIKonfMaxGroesse, QStringLiteral("5"));
        EXPECT_FLOAT_EQ(working.MaxGroesse(), 50);
        EXPECT_TRUE(page.BtnKonfGroessen->isEnabled());
        EXPECT_DOUBLE_EQ(page.FIKonfMinGroesse->Max(), 5);
        // Every leaf is resized into the new range of 20 to 50 at once.
        for (int i = 0; i < working.BlaettchenMenge(); ++i) {
            EXPECT_GE(working.Blatt(i)->Size(), 20);
            EXPECT_LE(working.Blatt(i)->Size(), 50);
        }
        // The answer to the message is set up before the entry that raises it; the returned record
        // then holds the title that was shown.
        const auto shown = dialog_test::AnswerMessage(1);
        // A 6 lies above the minimum's limit of 5, so the entry is refused and the minimum stays
        // at 20.
        Enter(page.FIKonfMinGroesse, QStringLiteral("6"));
        EXPECT_EQ(shown->Title, QStringLiteral("Fehlerhafter Wert!"));
        EXPECT_FLOAT_EQ(working.MinGroesse(), 20);
        // Once the bounds are equal again the sizes button switches off, and on OK the stored
        // minimum becomes 50.
        Enter(page.FIKonfMinGroesse, QStringLiteral("5"));
        EXPECT_FALSE(page.BtnKonfGroessen->isEnabled());
    }));
    EXPECT_FLOAT_EQ(static_cast<TPatternKonfetti*>(fill.Pattern())->MinGroesse(), 50);
}

// Three chosen colours: the multi-colour panel is on, the random panel is off, and the first
// colour is current.
TEST_F(ColorPagesTest, ConfettiColourListKeepsOneColourAndMovesByDragging)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternKonfetti konfetti;
    konfetti.SetBlaettchenMenge(50);
    konfetti.SetFarben(pkfAuswahl);
    konfetti.SetFarbenListe({0xFF110000, 0xFF002200, 0xFF000033});
    fill.SetPattern(&konfetti);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageKonfetti& page = Page<TPageKonfetti>(Dialog);
        TPatternKonfetti& working = *Dialog.FPatternKonfetti;
        TFraColorList& list = *page.KonfFarben;
        EXPECT_TRUE(page.PnKonfMehrfarbig->Enabled());
        EXPECT_FALSE(page.PnKonfZufaellig->Enabled());
        EXPECT_EQ(list.Grid->ColCount(), 3);
        EXPECT_EQ(list.CBAktuell->GPColor(), 0xFF110000u);

        QWidget* view = list.Grid->viewport();
        const QPoint third = list.Grid->CellRect(2, 0).center();
        const QPoint first = list.Grid->CellRect(0, 0).center();
        // A drag from the third cell to the first puts the third colour in front and shifts the
        // other two right. The moved colour becomes the current column 0.
        zk::testing::Press(view, third);
        zk::testing::Move(view, first, Qt::LeftButton);
        zk::testing::Release(view, first);
        EXPECT_EQ(working.FarbenListe(), (TGPColors{0xFF000033, 0xFF110000, 0xFF002200}));
        EXPECT_EQ(list.Grid->Col(), 0);
        // After the move every leaf still has a colour that is not zero.
        for (int i = 0; i < working.BlaettchenMenge(); ++i)
            EXPECT_NE(working.Blatt(i)->Color(), 0u);

        // Deleting twice leaves one colour. The delete button then turns off, and clicking it
        // removes nothing.
        list.DeleteColor();
        list.DeleteColor();
        EXPECT_EQ(working.FarbenListe().size(), 1u);
        EXPECT_FALSE(list.BtnDelete->isEnabled());
        list.BtnDelete->Click();
        EXPECT_EQ(working.FarbenListe().size(), 1u);

        // The colour dialog's answer is queued before Append opens it. The colour is appended at
        // the end and becomes current, column 1.
        editors_test::AnswerColorDialog(0x80445566);
        list.BtnAppend->Click();
        EXPECT_EQ(working.FarbenListe().back(), 0x80445566u);
        EXPECT_EQ(list.Grid->Col(), 1);
        EXPECT_TRUE(list.BtnDelete->isEnabled());
    }));
    EXPECT_EQ(static_cast<TPatternKonfetti*>(fill.Pattern())->FarbenListe().size(), 2u);
}

// Single colour at the start, so the colour button is off until the random mode is picked.
TEST_F(ColorPagesTest, RandomConfettiColoursStayInTheirRange)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternKonfetti konfetti;
    konfetti.SetBlaettchenMenge(300);
    konfetti.SetFarben(pkfEinfarbig);
    konfetti.SetFarbenGrau(false);
    fill.SetPattern(&konfetti);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageKonfetti& page = Page<TPageKonfetti>(Dialog);
        TPatternKonfetti& working = *Dialog.FPatternKonfetti;
        EXPECT_FALSE(page.BtnKonfFarben->isEnabled());
        // The combo is set first, so the radio click already switches the mode; ChooseCurrent then
        // commits the chosen range.
        page.CBKonfZufaellig->SetData(rcrVeryDark);
        page.RBKonfZufaellig->click();
        EXPECT_EQ(working.Farben(), pkfZufaellig);
        editors_test::ChooseCurrent(page.CBKonfZufaellig);
        EXPECT_EQ(working.FarbenZufall(), rcrVeryDark);
        EXPECT_TRUE(page.BtnKonfFarben->isEnabled());
        EXPECT_FALSE(page.PnKonfEinfarbig->Enabled());
        for (int i = 0; i < working.BlaettchenMenge(); ++i) {
            const TColor color = ARGBToColor(working.Blatt(i)->Color());
            EXPECT_LE(ColorBrightness(color), 64);
            // A TColor keeps red in the lowest byte, green in the next and blue in the third, as
            // the shifts read it.
            const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
            // Every pair of channels must differ by more than 32, so no leaf comes out grey.
            EXPECT_GT(std::abs(r - g), 32);
            EXPECT_GT(std::abs(r - b), 32);
            EXPECT_GT(std::abs(g - b), 32);
        }
    }));
}

// The distance field is on while the squares are aligned near the edge.
TEST_F(ColorPagesTest, CentredSquaresHaveNoEdgeDistance)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternQuadrate quadrate;
    quadrate.SetHAlign(raNear);
    quadrate.SetHAbstand(40);
    quadrate.SetDrehZufall(false);
    fill.SetPattern(&quadrate);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageQuadrate& page = Page<TPageQuadrate>(Dialog);
        EXPECT_TRUE(page.FIQuadHAbstand->isEnabled());
        EXPECT_FALSE(page.BtnQuadDrehen->isEnabled());
        // Centring turns off the distance field and its label. The field still shows 4 and the
        // pattern keeps 40, again in tenths.
        page.CBQuadHAusrichtung->SetItemIndex(raCenter);
        editors_test::ChooseCurrent(page.CBQuadHAusrichtung);
        EXPECT_EQ(Dialog.FPatternQuadrate->HAlign(), raCenter);
        EXPECT_FALSE(page.FIQuadHAbstand->isEnabled());
        EXPECT_FALSE(page.LbQuadHAbstand->isEnabled());
        EXPECT_DOUBLE_EQ(page.FIQuadHAbstand->Value(), 4);
        EXPECT_FLOAT_EQ(Dialog.FPatternQuadrate->HAbstand(), 40);
        // Switching random rotation on enables the rotation button.
        page.CBQuadDrehZufall->click();
        EXPECT_TRUE(page.BtnQuadDrehen->isEnabled());
        EXPECT_TRUE(Dialog.FPatternQuadrate->DrehZufall());
    }));
    EXPECT_EQ(static_cast<TPatternQuadrate*>(fill.Pattern())->HAlign(), raCenter);
}

// A blend over the whole area opens on the blend page, with "per square" unchecked.
TEST_F(ColorPagesTest, ABlendOverTheAreaOpensOnItsPageUnchanged)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternQuadrate quadrate;
    quadrate.SetFarbe1(0x80102030);
    quadrate.SetFarbe2(0xFF405060);
    quadrate.SetFarbVerlauf(bfCircular);
    quadrate.SetFarben(pqfVerlaufF);
    fill.SetPattern(&quadrate);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageQuadrate& page = Page<TPageQuadrate>(Dialog);
        EXPECT_EQ(page.PCQuadFarben->ActivePage(), page.TSQuadVerlauf);
        EXPECT_FALSE(page.CBQuadJeQuadrat->Checked());
        EXPECT_EQ(page.CBQuadFarbVerlauf->BlendFill(), bfCircular);
        // The alpha comes from the top byte of Farbe1, 0x80102030, and the opaque Farbe2 leaves it
        // unchanged.
        EXPECT_EQ(page.CBQuadFarbVerlauf->Alpha1(), 0x80);
    }));
    const auto& stored = *static_cast<TPatternQuadrate*>(fill.Pattern());
    EXPECT_EQ(stored.Farben(), pqfVerlaufF);
    EXPECT_EQ(stored.Farbe1(), 0x80102030u);
    EXPECT_EQ(stored.Farbe2(), 0xFF405060u);
    EXPECT_EQ(stored.FarbVerlauf(), bfCircular);

    // The page chosen sets the colour mode.
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageQuadrate& page = Page<TPageQuadrate>(Dialog);
        page.CBQuadJeQuadrat->click();
        EXPECT_EQ(Dialog.FPatternQuadrate->Farben(), pqfVerlaufQ);
        page.PCQuadFarben->SetActivePage(page.TSQuadZufaellig);
        EXPECT_EQ(Dialog.FPatternQuadrate->Farben(), pqfZufaellig);
    }));
    EXPECT_EQ(static_cast<TPatternQuadrate*>(fill.Pattern())->Farben(), pqfZufaellig);
}

}  // namespace
