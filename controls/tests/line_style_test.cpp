/*
 * Tests the line style record and the box that edits it. The record tests write a style to a
 * memory stream and read it back, and check the bytes, the values that survive the round trip and
 * the read errors on bad input. A test also checks that drawing strokes the path and that pens
 * take the style's values. The box tests drive a shown box by simulated clicks and count how often
 * its change handler fires.
 */
#include "base/basics_forms.h"
#include "base/filer.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/line_style.h"
#include "controls/spin_controls.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include "mouse_util.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComboBox>

using zk::testing::Move;
using zk::testing::Press;
using zk::testing::Release;

namespace {

// The writer sits in its own block, so it is destroyed, and anything it still holds reaches the
// stream, before the bytes are copied out.
QByteArray Written(const TLineStyle& Style)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        Style.Write(writer);
    }
    return stream.Bytes();
}

TLineStyle ReadBack(const QByteArray& Bytes)
{
    TMemoryStream stream;
    stream.Write(Bytes.constData(), Bytes.size());
    // Writing leaves the position at the end, so the reader would see nothing without this seek.
    stream.Seek(0, TSeekOrigin::soBeginning);
    TReader reader(stream);
    return TLineStyle(reader);
}

TEST(LineStyle, RecordMatchesTheFixture)
{
    const TLineStyle style(0xFF000000, 1.0f, edsSolid, true);
    EXPECT_EQ(Written(style).toHex(' '), QByteArray("09 13 00 00 00 ff 00 00 00 00 05 00 00 00 00 00 00 00 80 ff 3f 02 00"));
    const TLineStyle back = ReadBack(Written(style));
    EXPECT_TRUE(back.Used());
    EXPECT_EQ(back.Color(), 0xFF000000u);
    EXPECT_EQ(back.Width(), 1.0f);
    EXPECT_EQ(back.Style(), edsSolid);
}

TEST(LineStyle, ValuesRoundTripAndUnknownStylesReadSolid)
{
    struct Case {
        ARGB Color;
        float Width;
        TExtDashStyle Style;
        QByteArray ColorBytes;
    };
    const Case cases[] = {
        {0x00000000, 2.5f, edsDash3Dot, "02 00"},
        {0x7F123456, 1.0f, edsDashLong25, "04 56 34 12 7f"},
        {0x80000000, 50.0f, edsDot, "13 00 00 00 80 00 00 00 00"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = Written(TLineStyle(c.Color, c.Width, c.Style, false));
        // The count of spaces plus one is the number of expected colour bytes, e.g. "02 00" has
        // one space, so two bytes are compared after the leading byte.
        EXPECT_EQ(bytes.mid(1, c.ColorBytes.count(' ') + 1).toHex(' '), c.ColorBytes) << c.Color;
        const TLineStyle back = ReadBack(bytes);
        EXPECT_FALSE(back.Used());
        EXPECT_EQ(back.Color(), c.Color);
        EXPECT_EQ(back.Width(), c.Width);
        EXPECT_EQ(back.Style(), c.Style);
    }

    // The colour in any integer form keeps its low 32 bits; style 200 is solid.
    QByteArray bytes = QByteArray::fromHex("09 02 05");
    // Takes bytes out of a record written with width 3 and puts them between a hand-made prefix
    // and a hand-made style value.
    bytes += Written(TLineStyle(0, 3.0f, edsSolid, true)).mid(3, 11);
    bytes += QByteArray::fromHex("02 c8");
    const TLineStyle odd = ReadBack(bytes);
    EXPECT_EQ(odd.Color(), 5u);
    EXPECT_EQ(odd.Width(), 3.0f);
    EXPECT_EQ(odd.Style(), edsSolid);
}

TEST(LineStyle, DamagedRecordsRaiseTheReadError)
{
    const QByteArray good = Written(TLineStyle(0xFF000000, 1.0f, edsSolid, true));
    const QByteArray damaged[] = {
        good.left(10),                                  // cut after the colour
        QByteArray::fromHex("06 01 41") + good.mid(1),  // a string where the flag belongs
    };
    for (const QByteArray& bytes : damaged)
        EXPECT_THROW(ReadBack(bytes), EReadError) << bytes.toHex(' ').constData();
    // Widths the program never stores.
    for (const double width : {-1.0, 1e6}) {
        TMemoryStream stream;
        {
            TWriter writer(stream);
            writer.WriteBoolean(true);
            writer.WriteInteger(0);
            writer.WriteFloat(width);
            writer.WriteInteger(0);
        }
        EXPECT_THROW(ReadBack(stream.Bytes()), EReadError) << width;
    }
}

// The style is marked unused, yet the red line still appears, while a pixel 10 above the 4-wide
// stroke at y 20 stays white.
TEST(LineStyle, DrawStrokesAlsoWhenNotUsed)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TMyGraphics graphics(&painter, false, true);
        TGPGraphicsPath path;
        path.AddLine(5.0f, 20.0f, 35.0f, 20.0f);
        const TLineStyle style(0xFFFF0000, 4, edsSolid, false);
        style.Draw(graphics, path);
    }
    EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 10), QColor(255, 255, 255));

    const TLineStyle dashed(0xFF00FF00, 2, edsDash23, true);
    // Both the new pen and a pen given to SetPen take the style's colour, width and dash style.
    const auto pen = dashed.CreatePen();
    EXPECT_EQ(pen->GetColor(), 0xFF00FF00u);
    EXPECT_EQ(pen->GetWidth(), 2.0f);
    EXPECT_EQ(pen->ExtDashStyle(), edsDash23);
    TGPExtPen other;
    TLineStyle(0xFF0000FF, 7, edsDot, true).SetPen(other);
    EXPECT_EQ(other.GetColor(), 0xFF0000FFu);
    EXPECT_EQ(other.GetWidth(), 7.0f);
    EXPECT_EQ(other.ExtDashStyle(), edsDot);
}

// Each test gets a shown 200 by 25 box holding a used, solid, width 10 black style, and Changes
// counts every OnChanged call.
class LineStyleBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box.resize(200, 25);
        Box.show();
        Box.SetInfos(TLineStyle(0xFF000000, 10, edsSolid, true));
        Box.OnChanged = [this](TObject*) { ++Changes; };
    }

    // Picks an entry of the style list in its opened list.
    void Choose(int Index)
    {
        TDataComboBox* combo = Box.ComboBox();
        // The row is clicked in the opened list; moving first puts the pointer on the row as a
        // real click would, and the pending events are then processed so the choice takes effect
        // before the test checks it.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QPoint p = view->visualRect(view->model()->index(Index, 0)).center();
        Move(view->viewport(), p);
        Press(view->viewport(), p);
        Release(view->viewport(), p);
        QApplication::processEvents();
    }

    void ClickSpinner(bool Up)
    {
        // Presses and releases the centre of the up or down button of the width spinner.
        TSpinBtn* button = Up ? Box.UpDownFloat()->BtnUp() : Box.UpDownFloat()->BtnDown();
        const QPoint centre = button->rect().center();
        Press(button, centre);
        Release(button, centre);
    }

    TLineStyleBox Box;
    int Changes = 0;
};

TEST_F(LineStyleBoxTest, ListHoldsNoneAndTheSeventeenStyles)
{
    TDataComboBox* combo = Box.ComboBox();
    ASSERT_EQ(combo->count(), 18);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(combo->Values(i), i - 1);
    EXPECT_EQ(Box.height(), 25);
    // The list is the box width less 38 pixels, here 162.
    EXPECT_EQ(combo->width(), 200 - 25 - 13);
    // The colour button sits at the box width less its height, 200 - 25 = 175.
    EXPECT_EQ(Box.ColorBtn()->x(), 175);
    EXPECT_EQ(Box.ColorBtn()->EnabledIndex(), 18);
}

TEST_F(LineStyleBoxTest, ChoosingNoneAndAStyle)
{
    Box.SetInfos(0xFF00FF00, 20, edsDot);
    // Choosing "none" fires once and disables width and colour, but keeps the previous style,
    // width and colour.
    Choose(0);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Box.LineUsed());
    EXPECT_FALSE(Box.UpDownFloat()->isEnabled());
    EXPECT_FALSE(Box.ColorBtn()->isEnabled());
    EXPECT_EQ(Box.LineStyle(), edsDot);
    EXPECT_EQ(Box.LineWidth(), 20.0f);
    EXPECT_EQ(Box.LineColor(), 0xFF00FF00u);

    // Entry 5 holds value 4, which is edsDash23.
    Choose(5);
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(Box.LineUsed());
    EXPECT_EQ(Box.LineStyle(), edsDash23);
    EXPECT_TRUE(Box.UpDownFloat()->isEnabled());
    EXPECT_TRUE(Box.ColorBtn()->isEnabled());
    TLineStyle out(0, 0, edsSolid, false);
    Box.GetInfos(out);
    EXPECT_TRUE(out.Used());
    EXPECT_EQ(out.Style(), edsDash23);
    EXPECT_EQ(out.Width(), 20.0f);
    EXPECT_EQ(out.Color(), 0xFF00FF00u);
}

TEST_F(LineStyleBoxTest, SpinnerStepsTheWidthInMillimetres)
{
    // The spinner shows the width divided by 10 and steps by 0.1, so 2 shows 0.2 and a down click
    // gives 0.1, i.e. width 1.
    Box.SetLineWidth(2);
    ClickSpinner(false);
    EXPECT_EQ(Box.LineWidth(), 1.0f);
    EXPECT_EQ(Changes, 1);
    Box.SetLineWidth(49);
    ClickSpinner(true);
    EXPECT_EQ(Box.LineWidth(), 50.0f);
    EXPECT_EQ(Changes, 2);

    // A spinner value giving the stored width fires nothing.
    Box.SetLineWidth(20);
    // Position 1.9 stepped up gives 2.0, which is width 20, the stored value, so OnChanged does
    // not fire.
    Box.UpDownFloat()->SetPosition(1.9);
    ClickSpinner(true);
    EXPECT_EQ(Box.LineWidth(), 20.0f);
    EXPECT_EQ(Changes, 2);
}

TEST_F(LineStyleBoxTest, SettersAndSetInfosFireNothing)
{
    Box.SetLineColor(0xFFFF0000);
    Box.SetLineWidth(30);
    Box.SetLineStyle(edsDash31);
    Box.SetLineUsed(false);
    EXPECT_EQ(Changes, 0);
    // Marking the line unused selects entry 0 and disables the colour button.
    EXPECT_EQ(Box.ComboBox()->ItemIndex(), 0);
    EXPECT_FALSE(Box.ColorBtn()->isEnabled());
    // Width 30 shows as 3.0.
    EXPECT_DOUBLE_EQ(Box.UpDownFloat()->Position(), 3.0);
    Box.SetInfos(TLineStyle(0xFF0000FF, 5, edsDash33, true));
    EXPECT_EQ(Box.ComboBox()->Value(), int32_t(edsDash33));
    EXPECT_TRUE(Box.UpDownFloat()->isEnabled());
    EXPECT_EQ(Changes, 0);
}

TEST_F(LineStyleBoxTest, ColourButtonAsksTheOwner)
{
    const auto click = [this] {
        const QPoint centre = Box.ColorBtn()->rect().center();
        Press(Box.ColorBtn(), centre);
        Release(Box.ColorBtn(), centre);
    };
    Box.SetLineColor(0x80102030);
    click();  // no handler: nothing
    EXPECT_EQ(Changes, 0);

    TColor asked = 0;
    uint8_t askedAlpha = 0;
    bool answer = false;
    // The handler gets the colour with red in the low byte and alpha apart: ARGB 0x80102030
    // arrives as 0x302010 and 0x80. Its answer is applied, and OnChanged fires, only when it sets
    // Changed, so 0x00FF0000 with alpha 0x40 becomes 0x400000FF.
    Box.OnBtnClick = [&](TObject* Sender, TColor& Color, uint8_t& Alpha, bool& Changed) {
        EXPECT_EQ(Sender, &Box);
        asked = Color;
        askedAlpha = Alpha;
        EXPECT_FALSE(Changed);
        Color = 0x00FF0000;  // blue
        Alpha = 0x40;
        Changed = answer;
    };
    click();
    EXPECT_EQ(asked, TColor(0x302010));
    EXPECT_EQ(askedAlpha, 0x80);
    EXPECT_EQ(Box.LineColor(), 0x80102030u);
    EXPECT_EQ(Changes, 0);
    answer = true;
    click();
    EXPECT_EQ(Box.LineColor(), 0x400000FFu);
    EXPECT_EQ(Changes, 1);
}

TEST_F(LineStyleBoxTest, ClosedBoxShowsLightLinesOnBlackAndTheWidth)
{
    TDataComboBox* combo = Box.ComboBox();
    Box.SetLineWidth(25);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    // The pixel just inside the top left of the edit field shows the background drawn behind the
    // line.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    struct Case {
        ARGB Color;
        QColor Background;
    };
    // Grey C1 gets a black background and grey C0 a white one.
    for (const Case& c : {Case{0xFFC1C1C1, QColor(0, 0, 0)}, Case{0xFFC0C0C0, QColor(255, 255, 255)}}) {
        Box.SetLineColor(c.Color);
        const QImage image = combo->grab().toImage();
        EXPECT_EQ(image.pixelColor(field.left() + 1, field.top() + 1), c.Background) << c.Color;
    }
}

}  // namespace
