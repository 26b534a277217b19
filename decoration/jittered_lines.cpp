/*
 * Builds the control points for hand-drawn lines. A length is split into segments of random length
 * that still add up to the whole, and each segment becomes one cubic Bezier whose inner control
 * points swing sideways. The lists start with Start and add three points per segment, the layout
 * DrawBeziers and AddBeziers take.
 */
#include "decoration/jittered_lines.h"

#include "platform/vcl/random.h"

#include <algorithm>
#include <utility>

namespace {

// Up to Amount, negative one time in four.
float LengthJitter(float Amount)
{
    float E = Amount * float(RandomFloat());
    if (RandomFloat() < 0.25)
        E = -E;
    return E;
}

// Sideways deviations that swing to alternating sides.
class TSideJitter {
public:
    // Starts on a random side and flips after every value, so consecutive control points fall on
    // opposite sides.
    explicit TSideJitter(float Delta) : FDelta(Delta), FNegative(RandomFloat() < 0.5) {}
    float Next()
    {
        float J = FDelta * float(RandomFloat());
        if (FNegative)
            J = -J;
        FNegative = !FNegative;
        return J;
    }

private:
    float FDelta;
    bool FNegative;
};

void Finish(std::vector<TGPPointF>& Points, bool Reverse)
{
    if (Reverse)
        std::reverse(Points.begin(), Points.end());
}

}  // namespace

void SplitJitteredLengths(float Length, int32_t Count, std::vector<float>& Lengths)
{
    Lengths.clear();
    if (Count < 1)
        return;
    const float Mean = Length / float(Count);
    Lengths.assign(size_t(Count), Mean);
    // For Length 100 and Count 4, each part starts at 25 and moves by at most 6.25.
    const float Amount = 0.25f * Mean;
    if (Count == 1)
        return;
    if (Count == 2) {
        const float E = LengthJitter(Amount);
        Lengths[0] += E;
        Lengths[1] -= E;
        return;
    }
    // Each E is added to one part and taken from another, so the sum stays Length; with an odd
    // Count, the last pass hits the middle part twice and cancels out.
    for (int32_t I = 0; I <= Count / 2; ++I) {
        const float E = LengthJitter(Amount);
        Lengths[size_t(I)] += E;
        Lengths[size_t(Count - 1 - I)] -= E;
    }
    // Random swaps mix the order, so longer and shorter parts are not mirrored around the middle.
    for (int32_t K = 0; K <= Count; ++K) {
        const int32_t A = Random(Count);
        const int32_t B = Random(Count);
        if (A != B)
            std::swap(Lengths[size_t(A)], Lengths[size_t(B)]);
    }
}

void JitteredHLinePoints(const TGPPointF& Start, float Length, float Delta, int32_t Segments,
                         std::vector<TGPPointF>& Points, bool Reverse)
{
    TSideJitter Jitter(Delta);
    std::vector<float> Lengths;
    // At least one segment, so the list always has four or more points.
    SplitJitteredLengths(Length, std::max(Segments, 1), Lengths);
    Points.assign(1, Start);
    TGPPointF P = Start;
    for (float L : Lengths) {
        const TGPPointF E{P.X + L, P.Y};
        const float R = float(RandomFloat());
        // With R = 0.5 and L = 20, C1 lies 7.5 along the segment.
        const TGPPointF C1{P.X + 0.25f * L * (1 + R), P.Y + Jitter.Next()};
        const TGPPointF C2{C1.X + 0.5f * (E.X - C1.X), P.Y + Jitter.Next()};
        Points.insert(Points.end(), {C1, C2, E});
        P = E;
    }
    Finish(Points, Reverse);
}

void JitteredVLinePoints(const TGPPointF& Start, float Length, float Delta, int32_t Segments,
                         std::vector<TGPPointF>& Points, bool Reverse)
{
    TSideJitter Jitter(Delta);
    std::vector<float> Lengths;
    SplitJitteredLengths(Length, std::max(Segments, 1), Lengths);
    Points.assign(1, Start);
    TGPPointF P = Start;
    for (float L : Lengths) {
        const TGPPointF E{P.X, P.Y + L};
        const float J = Jitter.Next();
        const float R = float(RandomFloat());
        const TGPPointF C1{P.X + J, P.Y + 0.25f * L * (1 + R)};
        const TGPPointF C2{C1.X + Jitter.Next(), P.Y + 0.5f * (E.Y - C1.Y)};
        Points.insert(Points.end(), {C1, C2, E});
        P = E;
    }
    Finish(Points, Reverse);
}
