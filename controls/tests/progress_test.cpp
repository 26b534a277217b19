/*
 * Tests the progress helpers: a global ProgressLine driven by InitLine, OneStep and RemoveLine,
 * which either moves the active TExtProgressBar or paints a two-pixel red line across a target
 * widget, and TExtProgressBar itself. The fixture calls InitProgress before each test and
 * DoneProgress after it, clearing ActiveProgressBar first, since the bars are locals of the tests.
 * Row grabs a widget and returns the colours of one pixel row, and RedCount counts pure red
 * pixels, which is how painted progress is measured.
 */
#include "base/basics_forms.h"
#include "controls/progress.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include <vector>

namespace {

// A plain target whose background is a known colour.
class Target : public QWidget {
public:
    Target() { resize(200, 50); }

protected:
    // Fills with a fixed colour that the line must read back and later restore.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(10, 20, 30)); }
};

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override { InitProgress(); }
    void TearDown() override
    {
        ActiveProgressBar = nullptr;
        DoneProgress();
    }
    // The colours of row Y (0 or 1) of the target as shown.
    static std::vector<QColor> Row(QWidget& W, int Y)
    {
        const QImage image = W.grab().toImage();
        std::vector<QColor> row;
        for (int x = 0; x < image.width(); ++x)
            row.push_back(image.pixelColor(x, Y));
        return row;
    }
    static int RedCount(const std::vector<QColor>& Row)
    {
        int n = 0;
        for (const QColor& c : Row)
            n += c == QColor(Qt::red);
        return n;
    }
};

TEST_F(ProgressTest, CountedLineMovesTheBarOncePerPercent)
{
    TExtProgressBar bar;
    ActiveProgressBar = &bar;
    ProgressLine->InitLine(1000, true, false);
    int changes = 0;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&] { ++changes; });
    // Events posted before a step are let through only when the percentage moves.
    int delivered = 0;
    int processed = 0;
    QObject receiver;
    for (int i = 0; i < 1000; ++i) {
        // Posts one queued call before each step and checks whether that step let it run.
        QMetaObject::invokeMethod(&receiver, [&] { ++delivered; }, Qt::QueuedConnection);
        const int before = delivered;
        ProgressLine->OneStep();
        processed += delivered > before;
    }
    // 1000 steps move the percentage 100 times, and the bar changes and the event queue is served
    // exactly on those steps; a step past the end changes nothing and the absolute position stays
    // at 1000.
    EXPECT_EQ(changes, 100);
    EXPECT_EQ(processed, 100);
    EXPECT_EQ(bar.Position(), 100);
    ProgressLine->OneStep();
    EXPECT_EQ(changes, 100);
    EXPECT_EQ(ProgressLine->AbsPos(), 1000);

    std::vector<int> rel;
    ProgressLine->InitLine(3, true, false);
    for (int i = 0; i < 3; ++i) {
        ProgressLine->OneStep();
        rel.push_back(ProgressLine->RelPos());
    }
    // Percentages are rounded: 1/3 gives 33 and 2/3 gives 67.
    EXPECT_EQ(rel, (std::vector<int>{33, 67, 100}));

    // A maximum of 0 is raised to 1, so a single step reaches 100 percent.
    ProgressLine->InitLine(0, true, false);
    EXPECT_EQ(ProgressLine->Max(), 1);
    ProgressLine->OneStep();
    EXPECT_EQ(ProgressLine->RelPos(), 100);

    ProgressLine->RemoveLine();
    // Removing the line resets the bar to 0 and turns its marquee off.
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_FALSE(bar.Marquee());
}

TEST_F(ProgressTest, CountedLineIsPaintedAlongTheTarget)
{
    Target target;
    target.show();
    // The line takes the target's background as its old colour.
    ProgressLine->InitLine(10, &target, false);
    EXPECT_EQ(ProgressLine->OldColor(), QColor(10, 20, 30));
    for (int i = 0; i < 5; ++i)
        ProgressLine->OneStep();
    // Five of ten steps paint the left half, x 0 to 99 of 200, in the top two pixel rows; row 2
    // keeps the background.
    for (int y : {0, 1}) {
        const std::vector<QColor> row = Row(target, y);
        EXPECT_EQ(row[0], QColor(Qt::red));
        EXPECT_EQ(row[99], QColor(Qt::red));
        EXPECT_EQ(row[100], QColor(10, 20, 30));
        EXPECT_EQ(row[199], QColor(10, 20, 30));
    }
    EXPECT_EQ(Row(target, 2)[0], QColor(10, 20, 30));
    ProgressLine->RemoveLine();
    // Removing the line repaints the old colour and detaches the target.
    EXPECT_EQ(RedCount(Row(target, 0)), 0);
    EXPECT_EQ(ProgressLine->Target(), nullptr);
}

TEST_F(ProgressTest, EndlessSegmentRunsAndWraps)
{
    Target target;
    target.show();
    // An endless line: a red segment that grows 4 pixels per step to 40 wide and then runs along
    // the target.
    ProgressLine->InitLine(&target, false);
    ProgressLine->OneStep();
    EXPECT_EQ(ProgressLine->SegmentEnd(), 4);
    for (int i = 1; i < 10; ++i)
        ProgressLine->OneStep();
    EXPECT_EQ(RedCount(Row(target, 0)), 40);
    // Run until the end has wrapped past the right edge.
    while (ProgressLine->SegmentEnd() >= ProgressLine->SegmentStart())
        ProgressLine->OneStep();
    const std::vector<QColor> row = Row(target, 1);
    // After wrapping, the segment is split across both edges and still 40 pixels long, and it
    // keeps that length on each later step.
    EXPECT_EQ(RedCount(row), 40);
    EXPECT_EQ(row[0], QColor(Qt::red));
    EXPECT_EQ(row[199], QColor(Qt::red));
    for (int i = 0; i < 15; ++i) {
        ProgressLine->OneStep();
        EXPECT_EQ(RedCount(Row(target, 0)), 40) << i;
    }
}

TEST(ExtProgressBar, RangeAndPositionErrors)
{
    // Built with false, the bar checks a 0 to 65535 range and throws for 70000 with the German
    // message; 65535 is accepted once Max allows it.
    TExtProgressBar old(nullptr, false);
    try {
        old.SetPosition(70000);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Wert muss zwischen 0 und 65535 liegen"));
    }
    old.SetMax(65535);
    old.SetPosition(65535);
    EXPECT_EQ(old.Position(), 65535);

    TExtProgressBar bar;
    // The default bar clamps an out-of-range position to its maximum of 100.
    bar.SetPosition(70000);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetMax(20);
    try {
        // A minimum above the maximum throws EInvalidOperation and leaves both limits as they
        // were.
        bar.SetMin(50);
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Eigenschaft TExtProgressBar außerhalb des zulässigen Bereichs"));
    }
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 20);
}

TEST(ExtProgressBar, ClassicMarqueeRunsOnce)
{
    // With style services off the bar runs its own tick-driven marquee; setting it again does not
    // restart it, and one tick moves the block to -25.
    SetStyleServicesEnabled(false);
    {
        TExtProgressBar bar;
        bar.resize(102, 20);
        bar.SetMarquee(true);
        EXPECT_TRUE(bar.MarqueeRunning());
        const int pos = bar.MarqueePos();
        bar.SetMarquee(true);
        EXPECT_EQ(bar.MarqueePos(), pos);
        bar.MarqueeTick();
        EXPECT_EQ(bar.MarqueePos(), -25);
        for (int i = 0; i < 30; ++i)
            bar.MarqueeTick();
        // After 31 ticks the green block covers x = 6 but not x = 41 of the 102-pixel bar.
        const QImage image = bar.grab().toImage();
        EXPECT_EQ(image.pixelColor(1 + 5, 10), ColorToQColor(clGreen));
        EXPECT_EQ(image.pixelColor(1 + 40, 10), ColorToQColor(clBtnFace));
        bar.SetMarquee(false);
        EXPECT_FALSE(bar.MarqueeRunning());
    }
    // Re-enabled before the styled case below.
    SetStyleServicesEnabled(true);

    TExtProgressBar styled;
    // A styled bar uses QProgressBar's busy mode, maximum 0, instead of its own ticks, and turning
    // the marquee off restores maximum 100.
    styled.SetMarquee(true);
    EXPECT_FALSE(styled.MarqueeRunning());
    EXPECT_EQ(styled.maximum(), 0);
    styled.SetMarquee(false);
    EXPECT_EQ(styled.maximum(), 100);
}

}  // namespace
