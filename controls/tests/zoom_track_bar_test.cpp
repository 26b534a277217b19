/*
 * Tests TZoomTrackBar, a slider with text labels beneath it. It checks which scroll codes and
 * positions its OnScroll handler receives from code, keys and a drag, and where the labels are
 * drawn. It also checks that hidden or empty labels leave no ink, how tick marks change the
 * slider's thickness and edge, and how disabled labels are coloured. The fixture records every
 * OnScroll call and can answer with its own position. The label tests read columns of pixels from
 * a grab of the widget below the slider's bottom edge.
 */
#include "controls/zoom_track_bar.h"
#include "platform/vcl/colors.h"

#include "key_util.h"
#include "mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <vector>

using zk::testing::Move;
using zk::testing::Press;
using zk::testing::Release;
using zk::testing::SendKey;

namespace {

struct Scroll {
    TScrollCode Code;
    int32_t Pos;
    // The defaulted comparison lets whole recorded sequences be compared with EXPECT_EQ.
    bool operator==(const Scroll&) const = default;
};

class ZoomTrackBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Bar.SetBevelOuter(bvNone);
        Bar.resize(300, 60);
        Bar.OnScroll = [this](TObject* Sender, TScrollCode Code, int32_t& Pos) {
            EXPECT_EQ(Sender, &Bar);
            Scrolls.push_back({Code, Pos});
            // A non-negative Answer replaces the position the handler was given, to see whether
            // the bar takes it.
            if (Answer >= 0)
                Pos = Answer;
        };
    }

    // The columns holding text pixels below the slider, as runs [first, last].
    std::vector<std::pair<int, int>> LabelRuns()
    {
        const QImage image = Bar.grab().toImage();
        const int top = Bar.TrackBar()->geometry().bottom() + 1;
        // The bottom-left pixel stands for the background; a column counts as inked when any pixel
        // below the slider differs from it.
        const QColor background = image.pixelColor(0, image.height() - 1);
        std::vector<std::pair<int, int>> runs;
        // Starting the gap above 3 makes the first inked column open a run; a run then bridges
        // gaps of up to 3 blank columns, so the letters of one label form one run. For example
        // inked columns 10, 11 and 15 give one run [10, 15], while a fourth blank column before 15
        // would start a new one.
        int gap = 99;
        for (int x = 0; x < image.width(); ++x) {
            bool inked = false;
            for (int y = top; y < image.height() && !inked; ++y)
                inked = image.pixelColor(x, y) != background;
            if (inked) {
                if (gap > 3)
                    runs.push_back({x, x});
                runs.back().second = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        return runs;
    }

    TZoomTrackBar Bar;
    std::vector<Scroll> Scrolls;
    int32_t Answer = -1;
};

TEST_F(ZoomTrackBarTest, PositionFromCodeAsksTheHandler)
{
    // Setting the position the bar already has reports nothing.
    Bar.SetPosition(0);
    EXPECT_TRUE(Scrolls.empty());
    Bar.SetPosition(150);
    // 150 is clamped to the maximum of 100 before the handler sees it, and a position set by code
    // reports only scEndScroll.
    EXPECT_EQ(Scrolls, (std::vector<Scroll>{{scEndScroll, 100}}));
    Scrolls.clear();
    Answer = 60;
    Bar.SetPosition(30);
    EXPECT_EQ(Scrolls, (std::vector<Scroll>{{scEndScroll, 30}}));
    // The handler was told 30 but answered 60, and both the bar and its slider take the answer.
    EXPECT_EQ(Bar.Position(), 60);
    EXPECT_EQ(Bar.TrackBar()->value(), 60);
}

TEST_F(ZoomTrackBarTest, UserScrollingReportsCodesAndIgnoresTheAnswer)
{
    Bar.show();
    QSlider* slider = Bar.TrackBar();
    // An Answer of 0 is set to show that positions coming from the user are not replaced.
    Answer = 0;
    slider->setFocus();
    SendKey(slider, Qt::Key_Right);
    EXPECT_EQ(Scrolls, (std::vector<Scroll>{{scLineDown, 10}, {scEndScroll, 10}}));
    EXPECT_EQ(Bar.Position(), 10);
    Scrolls.clear();
    SendKey(slider, Qt::Key_PageUp);
    SendKey(slider, Qt::Key_End);
    // Qt's PageUp raises the value by a page, here from 10 to 30, and is reported as scPageDown;
    // End goes to the maximum as scBottom. Each step is followed by its own scEndScroll.
    EXPECT_EQ(Scrolls, (std::vector<Scroll>{{scPageDown, 30}, {scEndScroll, 30}, {scBottom, 100}, {scEndScroll, 100}}));

    // A drag of the thumb: track codes, then the end at the release.
    Scrolls.clear();
    Bar.SetPosition(0);
    // SetPosition itself reports a scroll, so the list is cleared again before the drag.
    Scrolls.clear();
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    option.tickPosition = slider->tickPosition();
    option.rect = slider->rect();
    // The handle's centre comes from the style with an option filled as the slider would fill it,
    // so the press lands on the thumb.
    const QPoint start = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    Press(slider, start);
    Move(slider, start + QPoint(60, 0), Qt::LeftButton);
    Move(slider, start + QPoint(120, 0), Qt::LeftButton);
    Release(slider, start + QPoint(120, 0));
    ASSERT_GE(Scrolls.size(), 3u);
    // Every recorded code but the last two must be scTrack.
    for (size_t i = 0; i + 2 < Scrolls.size(); ++i)
        EXPECT_EQ(Scrolls[i].Code, scTrack) << i;
    EXPECT_EQ(Scrolls[Scrolls.size() - 2].Code, scPosition);
    EXPECT_EQ(Scrolls.back().Code, scEndScroll);
    EXPECT_GT(Scrolls.back().Pos, 0);
    EXPECT_EQ(Bar.Position(), Scrolls.back().Pos);
}

TEST_F(ZoomTrackBarTest, LabelsStandUnderTheirValues)
{
    const std::vector<std::pair<int, int>> runs = LabelRuns();
    // Six runs, one per label; the loop checks only the inner four because the first and last
    // labels are shifted to stay inside the widget.
    ASSERT_EQ(runs.size(), 6u);
    // Inner labels are centred on their value's pixel; the ends stay inside.
    for (int k = 1; k < 5; ++k) {
        const int centre = (runs[static_cast<size_t>(k)].first + runs[static_cast<size_t>(k)].second) / 2;
        // A label's centre may lie up to 2 pixels from the pixel of its value.
        EXPECT_NEAR(centre, Bar.ValuePixel(k * 20), 2) << k;
    }
    EXPECT_GE(runs.front().first, 0);
    EXPECT_LE(runs.back().second, Bar.width() - 1);

    Bar.SetLabelsVisible(false);
    EXPECT_TRUE(LabelRuns().empty());
}

TEST_F(ZoomTrackBarTest, EmptyTextsLeaveTicksUnlabelled)
{
    Bar.SetMin(100);
    Bar.SetMax(400);
    // From 100 to 400 with a frequency of 50 there are seven ticks; only the four non-empty texts
    // make runs, and the inner two belong to 200 and 300.
    Bar.SetFrequency(50);
    TStringList labels;
    for (const char* text : {"100", "", "200", "", "300", "", "400"})
        labels.Add(QString::fromUtf8(text));
    Bar.SetLabels(labels);
    const std::vector<std::pair<int, int>> runs = LabelRuns();
    ASSERT_EQ(runs.size(), 4u);
    for (int k = 1; k < 3; ++k) {
        const int centre = (runs[static_cast<size_t>(k)].first + runs[static_cast<size_t>(k)].second) / 2;
        EXPECT_NEAR(centre, Bar.ValuePixel(100 + k * 100), 2) << k;
    }
}

TEST_F(ZoomTrackBarTest, LayoutThicknessFollowsTheTickMarks)
{
    struct Case {
        TTrackBarOrientation Orientation;
        TTickMark Marks;
        int Margin;
        bool AtStart;
    };
    // Margin is what the tick marks add to the 20-pixel thumb across the slider; AtStart tells
    // whether the slider then touches the top or left edge, otherwise it ends at the bottom or
    // right edge.
    const Case cases[] = {
        {trHorizontal, tmBottomRight, 7, true}, {trHorizontal, tmTopLeft, 10, false}, {trHorizontal, tmBoth, 15, true},
        {trVertical, tmBottomRight, 9, true},   {trVertical, tmTopLeft, 12, false},   {trVertical, tmBoth, 15, true},
    };
    Bar.resize(200, 200);
    QStyleOptionSlider option;
    option.initFrom(Bar.TrackBar());
    const int thumb = Bar.TrackBar()->style()->pixelMetric(QStyle::PM_SliderControlThickness, &option, Bar.TrackBar());
    Bar.SetThumbLength(thumb);
    // Setting the style's own thumb thickness reads back unchanged before the fixed 20 is used.
    EXPECT_EQ(Bar.ThumbLength(), thumb);
    Bar.SetThumbLength(20);
    for (const Case& c : cases) {
        Bar.SetOrientation(c.Orientation);
        Bar.SetTickMarks(c.Marks);
        const QRect g = Bar.TrackBar()->geometry();
        const bool horizontal = c.Orientation == trHorizontal;
        // For example a horizontal bar with ticks at the top is 20 + 10 = 30 pixels high and ends
        // at row 199.
        EXPECT_EQ(horizontal ? g.height() : g.width(), 20 + c.Margin) << c.Orientation << c.Marks;
        EXPECT_EQ(horizontal ? g.width() : g.height(), 200);
        if (c.AtStart)
            EXPECT_EQ(horizontal ? g.top() : g.left(), 0);
        else
            EXPECT_EQ(horizontal ? g.bottom() : g.right(), 199);
    }
}

TEST_F(ZoomTrackBarTest, DisabledLabelsAreEngraved)
{
    Bar.SetEnabled(false);
    EXPECT_FALSE(Bar.TrackBar()->isEnabled());
    const QImage image = Bar.grab().toImage();
    const int top = Bar.TrackBar()->geometry().bottom() + 1;
    int shadow = 0;
    int highlight = 0;
    for (int y = top; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Counts the pixels below the slider in the button shadow and highlight colours; more
            // than ten of each shows the labels use both colours rather than a single grey.
            shadow += image.pixelColor(x, y) == ColorToQColor(clBtnShadow);
            highlight += image.pixelColor(x, y) == ColorToQColor(clBtnHighlight);
        }
    EXPECT_GT(shadow, 10);
    EXPECT_GT(highlight, 10);
}

}  // namespace
