/*
 * Exercises the repeat-pattern base through TTestSquares, a subclass whose elements are 20-unit
 * squares and whose DrawElement only records centres, so the grid layout can be read back as
 * numbers. The PatternBasic fixture creates the shared empty pattern and registers the class as
 * the reader and copier for ptFlower. That registration lets TPatternBasic::Load and Clone produce
 * it, and TearDown undoes both in reverse order. Record and LoadFrom wrap writing and reading, so
 * tests can compare bytes and count how many bytes the reader took.
 */
#include "decoration/pattern_basic.h"

#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <vector>

namespace {

// A repeated square of Size, recording where it was asked to paint.
class TTestSquares : public TPatternRepeat {
public:
    static constexpr float Size = 20;

    // Uses the same kind the fixture registers, so a written record of this class loads back as
    // this class.
    TTestSquares() : TPatternRepeat(ptFlower, true) {}
    explicit TTestSquares(TReader& Reader) : TTestSquares() { Read(Reader); }
    // Copies only from another TTestSquares; any other source leaves the defaults in place. The
    // fixture's copier goes through here.
    explicit TTestSquares(const TPatternBasic& Source) : TTestSquares()
    {
        if (dynamic_cast<const TTestSquares*>(&Source))
            Assign(Source);
    }

    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path) override
    {
        Path.AddRectangle(MakeRectF(Center.X - Size / 2, Center.Y - Size / 2, Size, Size));
    }
    void DrawElement(TMyGraphics&, TGPGraphicsPath&, const TGPPointF& Center) override { Centers.push_back(Center); }
    // With the default gap of 0 the grid step equals this width, which is why the centres 10, 30,
    // 50 in GridCentres come 20 apart.
    TGPRectF ElementBounds() const override { return MakeRectF(0, 0, Size, Size); }

    std::vector<TGPPointF> Centers;
};

// Registers the test kind for one test.
class PatternBasic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shared empty pattern must exist before any test compares against it; TearDown
        // unregisters first, then releases it.
        InitEmptyPattern();
        RegisterPatternKind(
            ptFlower, [](TReader& r) { return MakePattern<TTestSquares>(r); },
            [](const TPatternBasic& s) { return MakePattern<TTestSquares>(s); });
    }
    void TearDown() override
    {
        UnregisterPatternKind(ptFlower);
        DoneEmptyPattern();
    }

    static std::vector<float> RowXs(const std::vector<TGPPointF>& Centers, float Y)
    {
        std::vector<float> xs;
        for (const TGPPointF& c : Centers)
            if (c.Y == Y)
                xs.push_back(c.X);
        return xs;
    }
};

QByteArray Record(const TPatternBasic& Pattern)
{
    return Written([&](TWriter& w) { Pattern.Write(w); });
}

TPatternPtr LoadFrom(const QByteArray& Data, int64_t* Consumed = nullptr)
{
    TPatternPtr pattern;
    // The count of bytes the reader consumed lets tests show that trailing bytes stay unread.
    const int64_t n = ReadFrom(Data, [&](TReader& r) { pattern = TPatternBasic::Load(r); });
    if (Consumed)
        *Consumed = n;
    return pattern;
}

}  // namespace

TEST_F(PatternBasic, EmptyPatternAndUnknownKinds)
{
    EXPECT_EQ(Record(*EmptyPattern), Bytes({2, 0}));
    // Cloning the empty pattern hands back the shared instance itself, not a copy.
    EXPECT_EQ(EmptyPattern->Clone().get(), EmptyPattern);
    EXPECT_FALSE(EmptyPattern->CanPatternFill());
    struct Case {
        QByteArray Data;
        int64_t Consumed;
    };
    // Kind 0, kinds without a reader, and 256 (kind 0 in its low byte);
    // the True after the number stays unread.
    for (const Case& c : {Case{Bytes({2, 0, 9}), 2}, Case{Bytes({2, 5, 9}), 2}, Case{Bytes({2, 16, 9}), 2},
                          Case{Bytes({3, 0, 1, 9}), 3}}) {
        int64_t consumed = 0;
        EXPECT_EQ(LoadFrom(c.Data, &consumed).get(), EmptyPattern);
        EXPECT_EQ(consumed, c.Consumed);
    }
}

TEST_F(PatternBasic, RepeatRecordReadsBackAndClonesDeeply)
{
    TTestSquares squares;
    squares.SetOffsetX(1.5f);
    squares.SetOffsetY(-2);
    squares.SetDeltaX(3);
    squares.SetDeltaY(4.25f);
    squares.SetStagger(true);
    const QByteArray record = Record(squares);
    EXPECT_EQ(record.left(3), Bytes({2, 1, 9}));
    EXPECT_EQ(record.right(1), Bytes({9}));

    int64_t consumed = 0;
    // The extra byte after the record must be left alone, so consumption stops at the record's own
    // length.
    TPatternPtr back = LoadFrom(record + Bytes({8}), &consumed);
    EXPECT_EQ(consumed, record.size());
    ASSERT_NE(dynamic_cast<TTestSquares*>(back.get()), nullptr);
    // Writing the loaded object again reproduces every byte, so the offsets, gaps and stagger all
    // survived the trip.
    EXPECT_EQ(Record(*back), record);

    TPatternPtr clone = squares.Clone();
    EXPECT_NE(clone.get(), &squares);
    EXPECT_EQ(Record(*clone), record);
}

TEST_F(PatternBasic, NonFiniteOffsetsAndGapsBeyondTheEditorAreReadErrors)
{
    const std::function<void(TTestSquares&)> damages[] = {
        [](TTestSquares& p) { p.SetOffsetX(std::numeric_limits<float>::quiet_NaN()); },
        [](TTestSquares& p) { p.SetOffsetY(-std::numeric_limits<float>::infinity()); },
        [](TTestSquares& p) { p.SetDeltaX(100.5f); },
        [](TTestSquares& p) { p.SetDeltaY(-1e30f); },
    };
    for (size_t k = 0; k < std::size(damages); ++k) {
        TTestSquares squares;
        damages[k](squares);
        EXPECT_THROW(LoadFrom(Record(squares)), EReadError) << k;
    }
}

TEST_F(PatternBasic, GridCentres)
{
    const TGPRectF rect = MakeRectF(0, 0, 100, 30);
    TTestSquares plain;
    plain.ForEachCenter(rect, [&](const TGPPointF& c) { plain.Centers.push_back(c); });
    // The rect is 100 by 30. The column at 110 still reaches x 100 and the row at 30 overlaps y
    // 20..30, so 6 columns by 2 rows give 12 centres.
    EXPECT_EQ(RowXs(plain.Centers, 10), (std::vector<float>{10, 30, 50, 70, 90, 110}));
    EXPECT_EQ(RowXs(plain.Centers, 30), (std::vector<float>{10, 30, 50, 70, 90, 110}));
    EXPECT_EQ(plain.Centers.size(), 12u);

    TTestSquares stagger;
    stagger.SetStagger(true);
    stagger.ForEachCenter(rect, [&](const TGPPointF& c) { stagger.Centers.push_back(c); });
    // Staggering doubles the horizontal step to 40 and shifts alternate rows by 20, which is why
    // the second row starts at -10.
    EXPECT_EQ(RowXs(stagger.Centers, 10), (std::vector<float>{10, 50, 90}));
    EXPECT_EQ(RowXs(stagger.Centers, 30), (std::vector<float>{-10, 30, 70, 110}));

    TTestSquares shifted;
    shifted.SetOffsetX(5);
    shifted.ForEachCenter(rect, [&](const TGPPointF& c) { shifted.Centers.push_back(c); });
    EXPECT_EQ(RowXs(shifted.Centers, 10).front(), 15);
    TTestSquares left;
    left.SetOffsetX(-5);
    left.ForEachCenter(rect, [&](const TGPPointF& c) { left.Centers.push_back(c); });
    EXPECT_EQ(RowXs(left.Centers, 10).front(), 5);
}

TEST_F(PatternBasic, StepsOfZeroOrLessPaintNothing)
{
    // A gap of -20 cancels the 20-unit width for a step of 0. The literal -19.9999999f rounds to
    // -20 in float, so it too is a zero step.
    for (const float delta : {-20.0f, -25.0f, -19.9999999f}) {
        TTestSquares squares;
        squares.SetDeltaX(delta);
        squares.ForEachCenter(MakeRectF(0, 0, 100, 100), [&](const TGPPointF& c) { squares.Centers.push_back(c); });
        EXPECT_TRUE(squares.Centers.empty()) << delta;
    }
    TTestSquares tiny;
    // Gaps of -19.999 leave a positive step near 0.001, which over 1000 units would mean about a
    // million centres per row; the test expects none at all.
    tiny.SetDeltaY(-19.999f);
    tiny.SetDeltaX(-19.999f);
    tiny.ForEachCenter(MakeRectF(0, 0, 1000, 1000), [&](const TGPPointF& c) { tiny.Centers.push_back(c); });
    EXPECT_TRUE(tiny.Centers.empty());
}

TEST_F(PatternBasic, MaskModeLeavesOverlapsOut)
{
    TTestSquares squares;
    squares.SetDeltaX(-10);  // neighbours overlap by half
    // The gap of 100 leaves only the row at y 10, whose squares end at y 20, so y 25 stays empty.
    squares.SetDeltaY(100);
    TFillBlending red(0xFFFF0000);
    auto bitmap = Render(40, 30, [&](TMyGraphics& g) { squares.Draw(g, MakeRectF(0, 0, 40, 30), red); });
    // Squares at 10, 20, 30 ... : 0..5 covered once, 5..15 twice.
    EXPECT_COLOUR(PixelAt(*bitmap, 2, 10), 0xFFFF0000, 2);
    EXPECT_EQ(AlphaAt(*bitmap, 15, 10), 0);
    EXPECT_EQ(AlphaAt(*bitmap, 2, 25), 0);
}
