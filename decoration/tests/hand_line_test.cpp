/*
 * Tests the hand-drawn line decoration and the jittered-point helpers it is checked alongside.
 * THandLine is treated as a two-field record, a float delta followed by an integer segment count,
 * written through TWriter and read back through TReader; a rejected read must leave both fields as
 * they were. The jitter helpers are checked for how they split a length into pieces and where they
 * place joints and control points, with three points added per segment after a shared start point.
 * The last two tests render through the shared probe and read pixel alpha to tell straight strokes
 * from wobbling ones.
 */
#include "decoration/hand_line.h"

#include "base/filer.h"
#include "decoration/jittered_lines.h"
#include "decoration/tests/render_probe.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Serializes Line into a memory stream and returns its bytes; the inner scope ends the writer's
// life before Memory and Size are taken, so the record is complete when it is copied out.
QByteArray Bytes(const THandLine& Line)
{
    TMemoryStream Stream;
    {
        TWriter Writer(Stream);
        Line.Write(Writer);
    }
    return QByteArray(static_cast<const char*>(Stream.Memory()), int(Stream.Size()));
}

// Pins the exact byte layout of a line with delta 10 and 10 segments, then reads the same bytes
// into a line built with other values to show that Read replaces both fields.
TEST(HandLine, RecordIsDeltaThenSegments)
{
    const THandLine Line(10.0f, 10);
    const QByteArray Expected = QByteArray::fromHex("0500000000000000A00240020A");
    EXPECT_EQ(Bytes(Line).toHex(' '), Expected.toHex(' '));

    THandLine Other(2.5f, 3);
    TMemoryStream Stream;
    // Reading from the fixed bytes rather than from Bytes(Line) keeps the read check independent
    // of Write.
    Stream.WriteBuffer(Expected.constData(), Expected.size());
    Stream.SetPosition(0);
    TReader Reader(Stream);
    Other.Read(Reader);
    EXPECT_EQ(Other.Delta(), 10.0f);
    EXPECT_EQ(Other.Segments(), 10);
}

// Each case writes a delta and a segment count in the record's own order. Read must throw
// EReadError and leave the line's 2.5 and 3 untouched, so nothing is stored from a rejected
// record. Counts of 31 and above, 0 and negatives fail while 10 is accepted elsewhere; infinite,
// NaN, 100 and -1 deltas fail.
TEST(HandLine, DamagedSegmentsOrDeltaAreAReadError)
{
    const double Inf = std::numeric_limits<double>::infinity();
    const struct {
        double Delta;
        int32_t Segments;
    } Cases[] = {
        {10, 2147483647}, {10, 20000000}, {10, 31}, {10, 0}, {10, -5},
        {Inf, 10}, {std::numeric_limits<double>::quiet_NaN(), 10}, {100, 10}, {-1, 10},
    };
    for (const auto& C : Cases) {
        // Labels each failure with the case's values, since the loop otherwise gives no hint which
        // case failed.
        SCOPED_TRACE(testing::Message() << C.Delta << " " << C.Segments);
        TMemoryStream Stream;
        {
            TWriter Writer(Stream);
            Writer.WriteFloat(C.Delta);
            Writer.WriteInteger(C.Segments);
        }
        Stream.SetPosition(0);
        TReader Reader(Stream);
        THandLine Line(2.5f, 3);
        EXPECT_THROW(Line.Read(Reader), EReadError);
        EXPECT_EQ(Line.Delta(), 2.5f);
        EXPECT_EQ(Line.Segments(), 3);
    }
}

// Counts calls to the protected Changed hook so the setter test can see how many notifications
// were raised.
class CountingHandLine : public THandLine {
public:
    using THandLine::THandLine;
    int Changes = 0;

protected:
    void Changed() override { ++Changes; }
};

// Setting a value equal to the current one must not call Changed, while each real change calls it
// once, so two changes give a count of 2. Assign then copies both fields into a plain THandLine.
TEST(HandLine, SettersReportOnlyRealChangesAndAssignCopies)
{
    CountingHandLine Line(10.0f, 10);
    Line.SetDelta(10.0f);
    Line.SetSegments(10);
    EXPECT_EQ(Line.Changes, 0);
    Line.SetDelta(4.0f);
    Line.SetSegments(3);
    EXPECT_EQ(Line.Changes, 2);
    THandLine Copy(1.0f, 1);
    Copy.Assign(Line);
    EXPECT_EQ(Copy.Delta(), 4.0f);
    EXPECT_EQ(Copy.Segments(), 3);
}

// For every count, twenty runs of the random split must give exactly Count pieces summing to 100
// within 1e-3, each within half the mean of the mean: for Count 4 every piece lies in 12.5..37.5.
// With two pieces the deviations mirror each other and stay within 12.5 of 50.
TEST(JitteredLines, LengthsAddUpAndStayNearTheMean)
{
    for (int Count : {1, 2, 3, 4, 7, 10}) {
        for (int Run = 0; Run < 20; ++Run) {
            std::vector<float> Lengths;
            SplitJitteredLengths(100.0f, Count, Lengths);
            ASSERT_EQ(int(Lengths.size()), Count);
            EXPECT_NEAR(std::accumulate(Lengths.begin(), Lengths.end(), 0.0f), 100.0f, 1e-3f);
            const float Mean = 100.0f / float(Count);
            for (float L : Lengths)
                EXPECT_LE(std::fabs(L - Mean), 0.5f * Mean + 1e-4f) << Count;
            if (Count == 2) {
                EXPECT_FLOAT_EQ(Lengths[0] - 50.0f, 50.0f - Lengths[1]);
                EXPECT_LE(std::fabs(Lengths[0] - 50.0f), 12.5f);
            }
        }
    }
    // A count of zero clears the output vector, even one that already held a value.
    std::vector<float> None{1.0f};
    SplitJitteredLengths(100.0f, 0, None);
    EXPECT_TRUE(None.empty());
}

// Every third point from index 3 is a joint: on the base line, strictly advancing, with the last
// at Start plus the 300 length. The points after each joint stay closer to the base line than the
// 10-unit delta.
TEST(JitteredLines, JointsLieOnTheLineAndTheLastPointIsTheEnd)
{
    const TGPPointF Start{12.5f, 40.0f};
    for (int Segments : {1, 2, 5, 10}) {
        std::vector<TGPPointF> H, V;
        JitteredHLinePoints(Start, 300.0f, 10.0f, Segments, H, false);
        JitteredVLinePoints(Start, 300.0f, 10.0f, Segments, V, false);
        // One start point plus three per segment: 31 points for 10 segments.
        ASSERT_EQ(int(H.size()), 1 + 3 * Segments);
        ASSERT_EQ(int(V.size()), 1 + 3 * Segments);
        EXPECT_EQ(H[0], Start);
        EXPECT_EQ(V[0], Start);
        for (size_t I = 3; I < H.size(); I += 3) {
            EXPECT_EQ(H[I].Y, Start.Y);
            EXPECT_GT(H[I].X, H[I - 3].X);
            EXPECT_EQ(V[I].X, Start.X);
            EXPECT_GT(V[I].Y, V[I - 3].Y);
        }
        EXPECT_NEAR(H.back().X, Start.X + 300.0f, 1e-3f);
        EXPECT_NEAR(V.back().Y, Start.Y + 300.0f, 1e-3f);
        for (size_t I = 1; I < H.size(); I += 3) {
            EXPECT_LT(std::fabs(H[I].Y - Start.Y), 10.0f);
            EXPECT_LT(std::fabs(H[I + 1].Y - Start.Y), 10.0f);
            EXPECT_LT(std::fabs(V[I].X - Start.X), 10.0f);
        }
    }
}

// With one segment the first control point lands in 25..50, a quarter to half of 100, and the
// second sits halfway from it to the end: for P[1].X = 40 that is 70.
TEST(JitteredLines, OneSegmentHasItsControlPointsAtTheGivenPlaces)
{
    for (int Run = 0; Run < 20; ++Run) {
        std::vector<TGPPointF> P;
        JitteredHLinePoints({0, 0}, 100.0f, 5.0f, 1, P, false);
        ASSERT_EQ(P.size(), 4u);
        EXPECT_GE(P[1].X, 25.0f);
        EXPECT_LE(P[1].X, 50.0f);
        EXPECT_FLOAT_EQ(P[2].X, P[1].X + 0.5f * (100.0f - P[1].X));
        // Successive control points swing to opposite sides.
        EXPECT_LE(P[1].Y * P[2].Y, 0.0f);
        EXPECT_EQ(P[3], (TGPPointF{100.0f, 0}));
    }
}

// Reverse lists the points from the end back to the start: for a 50-long vertical line at (5, 5)
// the first point has y 55 and the last is the start. Two calls with equal arguments must differ
// because the jitter is random, and a segment count of 0 still yields one four-point run ending at
// the end point.
TEST(JitteredLines, ReverseRunsBackToTheStartAndNoTwoLinesAreAlike)
{
    std::vector<TGPPointF> Back;
    JitteredVLinePoints({5, 5}, 50.0f, 3.0f, 4, Back, true);
    EXPECT_EQ(Back.back(), (TGPPointF{5, 5}));
    EXPECT_NEAR(Back.front().Y, 55.0f, 1e-4f);

    std::vector<TGPPointF> First, Second;
    JitteredHLinePoints({0, 0}, 200.0f, 10.0f, 10, First, false);
    JitteredHLinePoints({0, 0}, 200.0f, 10.0f, 10, Second, false);
    EXPECT_NE(First, Second);

    std::vector<TGPPointF> Single;
    JitteredHLinePoints({0, 0}, 80.0f, 3.0f, 0, Single, false);
    EXPECT_EQ(Single.size(), 4u);
    EXPECT_EQ(Single.back(), (TGPPointF{80.0f, 0}));
}

// A delta of 0 gives straight strokes: the 2-wide horizontal line is solid at y 20 and empty 4
// pixels above and below, the vertical line likewise at x 20, and the rectangle from 40 to 100
// paints its four sides but not its centre at (70, 70).
TEST(HandLine, DeltaZeroDrawsStraightLines)
{
    const THandLine Line(0.0f, 10);
    TGPPen Pen(0xFF000000, 2);
    auto Bitmap = Render(120, 120, [&](TMyGraphics& G) {
        Line.DrawHLine(G, &Pen, {10, 20}, 100);
        Line.DrawVLine(G, &Pen, {20, 30}, 80);
        Line.DrawRectangle(G, &Pen, TGPRectF{40, 40, 60, 60});
    });
    for (int X : {15, 50, 105}) {
        EXPECT_GT(AlphaAt(*Bitmap, X, 20), 200) << X;
        EXPECT_EQ(AlphaAt(*Bitmap, X, 16), 0) << X;
        EXPECT_EQ(AlphaAt(*Bitmap, X, 24), 0) << X;
    }
    EXPECT_GT(AlphaAt(*Bitmap, 20, 60), 200);
    EXPECT_EQ(AlphaAt(*Bitmap, 16, 60), 0);
    for (const auto& [X, Y] : {std::pair{70, 40}, std::pair{100, 70}, std::pair{70, 100}, std::pair{40, 70}})
        EXPECT_GT(AlphaAt(*Bitmap, X, Y), 200) << X << "," << Y;
    EXPECT_EQ(AlphaAt(*Bitmap, 70, 70), 0);
}

// With delta 8 and 4 segments some painted pixel lies more than one pixel off y 30, which a
// straight 1-wide line along y 30 would not produce.
TEST(HandLine, WobblingLinesLeaveTheStraightLine)
{
    const THandLine Line(8.0f, 4);
    TGPPen Pen(0xFF000000, 1);
    auto Bitmap = Render(220, 60, [&](TMyGraphics& G) { Line.DrawHLine(G, &Pen, {10, 30}, 200); });
    int OffLine = 0;
    for (int X = 10; X < 210; ++X)
        for (int Y = 0; Y < 60; ++Y)
            if (std::abs(Y - 30) > 1 && AlphaAt(*Bitmap, X, Y) > 0)
                ++OffLine;
    EXPECT_GT(OffLine, 0);
}

}  // namespace
