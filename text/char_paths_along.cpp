// A text laid along a path: each character's reference point walks along
// the flattened path at its string-layout distance from its neighbour;
// where its outline (widened by the width of "|") would touch the one
// placed before it, it moves on in steps of 0.1 until it is free.

#include "text/char_paths.h"

#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "drawing/my_graphics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCollisionStep = 0.1f;
constexpr double kDegPerRad = 57.29577951308232;

bool BlankOnly(const QString& Text)
{
    return std::all_of(Text.begin(), Text.end(), [](QChar C) { return C.unicode() <= ' '; });
}

// The flattened path with the path length at each of its points. The walk
// keeps the segment that holds the present distance and moves to the
// neighbouring one when the distance leaves it.
class TPathWalk {
public:
    explicit TPathWalk(const TGPGraphicsPath& Path)
    {
        TGPGraphicsPath Flat(Path);
        Flat.Flatten(nullptr, 0.01f);
        FPoints = Flat.Points();
        double Sum = 0;
        FLengths.push_back(0);
        for (size_t I = 1; I < FPoints.size(); ++I) {
            Sum += PointFDistance(FPoints[I - 1], FPoints[I]);
            FLengths.push_back(Sum);
        }
    }

    bool Usable() const { return FPoints.size() >= 2; }
    double Total() const { return FLengths.back(); }
    int LastSegment() const { return int(FPoints.size()) - 2; }
    int Segment() const { return FSeg; }
    void SetSegment(int Value) { FSeg = Value; }

    // The point at distance T and the turn of the character there; false
    // when T lies beyond either end of the path.
    bool Locate(double T, bool Forward, bool RotateChars, TGPPointF& P, float& Angle)
    {
        if (T < 0 || T > Total())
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

}  // namespace

void TGPTextCharPaths::BuildPathText(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const QString& Text,
                                     const TGPFontFamily* Family, float Size, int Style, bool RotateChars,
                                     TAlignment Alignment)
{
    if (BlankOnly(Text))
        return;
    TGPStringFormat* Format = GPFormatTypographic.get();
    Format->SetAlignment(StringAlignmentNear);
    Format->SetLineAlignment(StringAlignmentCenter);

    TGPGraphicsPath TextPath;
    TextPath.AddString(Text, -1, Family, Style, Size, TGPPointF{0, 0}, Format);
    TGPRectF TextBox;
    TextPath.GetBounds(TextBox);
    TGPGraphicsPath Bar;
    Bar.AddString(QStringLiteral("|"), -1, Family, Style, Size, TGPPointF{0, 0}, Format);
    TGPRectF BarBox;
    Bar.GetBounds(BarBox);
    const float LineH = std::max(BarBox.Height, TextBox.Height);

    TGPGraphicsPathIterator Sections(&TextPath);
    TGPGraphicsPath Section;
    while (Sections.NextMarker(&Section) > 0) {
        TGPRectF Box;
        Section.GetBounds(Box);
        FChars.push_back(std::make_unique<TGPTextCharInfo>(Section, TGPRectF{Box.X, BarBox.Y, Box.Width, LineH}));
    }
    const int N = Count();
    if (N == 0)
        return;

    // The string layout, before anything moves.
    const size_t Slots = size_t(N);
    std::vector<float> CenterX(Slots), Half(Slots), BoxWidth(Slots);
    std::vector<TGPPointF> Centers(Slots);
    std::vector<TGPGraphicsPath> Widened;
    TGPPen Pen(0xFF000000, BarBox.Width);
    Pen.SetLineJoin(LineJoinRound);
    for (int K = 0; K < N; ++K) {
        const TGPTextCharInfo& Char = *FChars[size_t(K)];
        CenterX[size_t(K)] = Char.Center().X;
        Centers[size_t(K)] = Char.Center();
        Half[size_t(K)] = Char.HalfWidth();
        BoxWidth[size_t(K)] = Char.CharRect().Width;
        Widened.emplace_back(Char.CharPath());
        Widened.back().Widen(&Pen, nullptr, 0.25f);
    }
    const float TextLeft = FChars.front()->CharRect().X;
    const float TextWidth = TextLen();

    TPathWalk Walk(Path);
    std::vector<bool> Placed(size_t(N), false);
    auto Keep = [&]() {
        std::vector<std::unique_ptr<TGPTextCharInfo>> Kept;
        for (int K = 0; K < N; ++K)
            if (Placed[size_t(K)])
                Kept.push_back(std::move(FChars[size_t(K)]));
        FChars = std::move(Kept);
    };
    if (!Walk.Usable()) {
        Keep();
        return;
    }

    // Places character K at distance T or, where it would touch Occupied,
    // further on; Occupied becomes its widened outline. False when it runs
    // off the path.
    TGPRegion Occupied;
    Occupied.MakeEmpty();
    auto Place = [&](int K, double& T, bool Forward) {
        const size_t I = size_t(K);
        for (;;) {
            TGPPointF P;
            float Angle = 0;
            if (!Walk.Locate(T, Forward, RotateChars, P, Angle))
                return false;
            TGPGraphicsPath Candidate(Widened[I]);
            Translate(Candidate, P.X - Centers[I].X, P.Y - Centers[I].Y);
            if (Angle != 0)
                RotateAt(Candidate, -Angle, P);
            TGPRegion Region(&Candidate);
            if (!Occupied.IsEmpty() && RegionsOverlap(Graphics, Occupied, Region)) {
                T += Forward ? kCollisionStep : -kCollisionStep;
                continue;
            }
            Occupied.MakeEmpty();
            Occupied.Union(&Region);
            FChars[I]->MoveAndRotate(P, Angle);
            Placed[I] = true;
            return true;
        }
    };
    // From character From on, T being From's distance; each next one
    // keeps its string-layout spacing from the place of the one before.
    auto PlaceForward = [&](int From, double T) {
        for (int K = From; K < N; ++K) {
            if (!Place(K, T, true))
                break;
            if (K + 1 < N)
                T += CenterX[size_t(K) + 1] - CenterX[size_t(K)];
        }
    };
    // Backwards, stopping where a character would reach before the start;
    // the last one of the text is not tested.
    auto PlaceBackward = [&](int From, double T) {
        for (int K = From; K >= 0; --K) {
            if (K < N - 1 && T - BoxWidth[size_t(K)] / 2 < 0)
                break;
            if (!Place(K, T, false))
                break;
            if (K > 0)
                T -= CenterX[size_t(K)] - CenterX[size_t(K) - 1];
        }
    };

    switch (Alignment) {
    case taLeftJustify:
        Walk.SetSegment(0);
        PlaceForward(0, Half[0]);
        break;
    case taRightJustify:
        Walk.SetSegment(Walk.LastSegment());
        PlaceBackward(N - 1, Walk.Total() - (BoxWidth[size_t(N) - 1] - Half[size_t(N) - 1]));
        break;
    case taCenter: {
        // The character under the text's middle.
        const float HalfText = TextWidth / 2;
        int M = 0;
        float H = Half[0];
        for (int K = 1; K < N; ++K) {
            const float A = CenterX[size_t(K)] - CenterX[size_t(K) - 1];
            if (H + Half[size_t(K) - 1] >= HalfText) {
                M = K - 1;
                break;
            }
            if (H + A > HalfText) {
                M = K;
                break;
            }
            H += A;
        }
        // Its place puts the text's middle on the path's middle.
        double T = Walk.Total() / 2 + (CenterX[size_t(M)] - (TextLeft + HalfText));
        TGPPointF P;
        float Angle = 0;
        Walk.SetSegment(0);
        Walk.Locate(Walk.Total() / 2, true, RotateChars, P, Angle);
        if (!Place(M, T, true))
            break;
        const auto MiddleRegion = Occupied.Clone();
        const int MiddleSegment = Walk.Segment();
        if (M + 1 < N)
            PlaceForward(M + 1, T + (CenterX[size_t(M) + 1] - CenterX[size_t(M)]));
        if (M > 0) {
            Walk.SetSegment(MiddleSegment);
            Occupied.MakeEmpty();
            Occupied.Union(MiddleRegion.get());
            PlaceBackward(M - 1, T - (CenterX[size_t(M)] - CenterX[size_t(M) - 1]));
        }
        break;
    }
    }
    Keep();
}
