#include "text/path_walk.h"

#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_region.h"

#include <cmath>

namespace {

constexpr double kCollisionStep = 0.1;
constexpr double kDegPerRad = 57.29577951308232;

// The flattened path with the path length at each of its points. The walk
// keeps the segment that holds the present distance and moves to the
// neighbouring one when the distance leaves it.
class TPathWalk {
public:
    TPathWalk(const TGPGraphicsPath& Path, float Flatness)
    {
        TGPGraphicsPath Flat(Path);
        Flat.Flatten(nullptr, Flatness);
        FPoints = Flat.Points();
        double Sum = 0;
        FLengths.push_back(0);
        for (size_t I = 1; I < FPoints.size(); ++I) {
            Sum += PointFDistance(FPoints[I - 1], FPoints[I]);
            FLengths.push_back(Sum);
        }
    }

    bool Usable() const { return FPoints.size() >= 2 && std::isfinite(Total()); }
    double Total() const { return FLengths.back(); }
    int LastSegment() const { return int(FPoints.size()) - 2; }
    int Segment() const { return FSeg; }
    void SetSegment(int Value) { FSeg = Value; }

    // The point at distance T and the turn of the character there; false
    // when T lies beyond either end of the path.
    bool Locate(double T, bool Forward, bool RotateChars, TGPPointF& P, float& Angle)
    {
        if (!(T >= 0 && T <= Total()))
            return false;
        while (FSeg < LastSegment() && T > FLengths[size_t(FSeg) + 1])
            ++FSeg;
        while (FSeg > 0 && T < FLengths[size_t(FSeg)])
            --FSeg;
        // A segment without length has no direction: take the next one in
        // walking direction, which begins or ends at the same point.
        if (Forward) {
            while (FSeg < LastSegment() && Empty(FSeg))
                ++FSeg;
        } else {
            while (FSeg > 0 && Empty(FSeg))
                --FSeg;
        }
        const TGPPointF& A = FPoints[size_t(FSeg)];
        const TGPPointF& B = FPoints[size_t(FSeg) + 1];
        const double Len = FLengths[size_t(FSeg) + 1] - FLengths[size_t(FSeg)];
        if (Len <= 0) {
            P = B;
        } else {
            const double F = (T - FLengths[size_t(FSeg)]) / Len;
            P = {float(A.X + F * (double(B.X) - A.X)), float(A.Y + F * (double(B.Y) - A.Y))};
        }
        Angle = RotateChars ? float(-(PointFAngle(A, B) * kDegPerRad)) : 0.0f;
        return true;
    }

private:
    bool Empty(int Seg) const { return FLengths[size_t(Seg) + 1] == FLengths[size_t(Seg)]; }

    std::vector<TGPPointF> FPoints;
    std::vector<double> FLengths;
    int FSeg = 0;
};

class TAlongPath {
public:
    TAlongPath(TPathWalk& Walk, bool RotateChars, const TAlongPathText& Text)
        : FWalk(Walk), FRotateChars(RotateChars), FText(Text), FCount(int(Text.CenterX.size())),
          FPlaced(Text.CenterX.size(), false)
    {
        FOccupied.MakeEmpty();
    }

    std::vector<bool> Result() { return std::move(FPlaced); }

    void SetOccupied(const TGPRegion* Region)
    {
        FOccupied.MakeEmpty();
        if (Region)
            FOccupied.Union(Region);
    }

    // Places character K at distance T or, where it would overlap the
    // occupied region, further on; the occupied region becomes its own.
    // False when it runs off the path.
    bool Place(int K, double& T, bool Forward)
    {
        for (;;) {
            TGPPointF P;
            float Angle = 0;
            if (!FWalk.Locate(T, Forward, FRotateChars, P, Angle))
                return false;
            std::unique_ptr<TGPRegion> Region = FText.Candidate(K, P, Angle);
            if (!FOccupied.IsEmpty() && FText.Overlaps(FOccupied, *Region)) {
                T += Forward ? kCollisionStep : -kCollisionStep;
                continue;
            }
            SetOccupied(Region.get());
            FText.Place(K, P, Angle);
            FPlaced[size_t(K)] = true;
            return true;
        }
    }

    // From character From on, T being From's distance; each next one
    // keeps its string-layout spacing from the place of the one before.
    void Forward(int From, double T)
    {
        for (int K = From; K < FCount; ++K) {
            if (!Place(K, T, true))
                break;
            if (K + 1 < FCount)
                T += Dist(K + 1);
        }
    }

    // Backwards, stopping where a character would reach before the start;
    // the last one of the text is not tested.
    void Backward(int From, double T)
    {
        for (int K = From; K >= 0; --K) {
            if (K < FCount - 1 && T - FText.BackHalf[size_t(K)] < 0)
                break;
            if (!Place(K, T, false))
                break;
            if (K > 0)
                T -= Dist(K);
        }
    }

    // The character under the line's middle.
    int Middle() const
    {
        const float HalfText = FText.TextWidth / 2;
        float H = FText.HalfWidth[0];
        for (int K = 1; K < FCount; ++K) {
            const float A = Dist(K);
            if (H + FText.HalfWidth[size_t(K) - 1] >= HalfText)
                return K - 1;
            if (H + A > HalfText)
                return K;
            H += A;
        }
        return 0;
    }

    void Centered()
    {
        const int M = Middle();
        // Its place puts the line's middle on the path's middle.
        double T = FWalk.Total() / 2 + (FText.CenterX[size_t(M)] - (FText.TextLeft + FText.TextWidth / 2));
        TGPPointF P;
        float Angle = 0;
        FWalk.SetSegment(0);
        FWalk.Locate(FWalk.Total() / 2, true, FRotateChars, P, Angle);
        if (!Place(M, T, true))
            return;
        const auto MiddleRegion = FOccupied.Clone();
        const int MiddleSegment = FWalk.Segment();
        if (M + 1 < FCount)
            Forward(M + 1, T + Dist(M + 1));
        if (M > 0) {
            FWalk.SetSegment(MiddleSegment);
            SetOccupied(MiddleRegion.get());
            Backward(M - 1, T - Dist(M));
        }
    }

private:
    // The string-layout distance of character K from the one before.
    float Dist(int K) const { return FText.CenterX[size_t(K)] - FText.CenterX[size_t(K) - 1]; }

    TPathWalk& FWalk;
    bool FRotateChars;
    const TAlongPathText& FText;
    int FCount;
    std::vector<bool> FPlaced;
    TGPRegion FOccupied;
};

}  // namespace

std::vector<bool> LayoutAlongPath(const TGPGraphicsPath& Path, float Flatness, TAlongPathLayout Layout,
                                  bool RotateChars, const TAlongPathText& Text)
{
    TPathWalk Walk(Path, Flatness);
    TAlongPath Along(Walk, RotateChars, Text);
    if (Text.CenterX.empty() || !Walk.Usable())
        return Along.Result();
    switch (Layout) {
    case TAlongPathLayout::Start:
        Walk.SetSegment(0);
        Along.SetOccupied(Text.StartObstacle);
        Along.Forward(0, Text.StartT);
        break;
    case TAlongPathLayout::End:
        Walk.SetSegment(Walk.LastSegment());
        Along.SetOccupied(Text.EndObstacle);
        Along.Backward(int(Text.CenterX.size()) - 1, Walk.Total() - Text.EndDistance);
        break;
    case TAlongPathLayout::Centered:
        Along.Centered();
        break;
    }
    return Along.Result();
}
