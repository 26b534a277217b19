#pragma once

// Outline coordinates held exactly. Listed coordinates are decimals of
// three places; the forms of a family are images of each other under the
// symmetries of the unit square. Holding a coordinate as integer thousandths
// and mapping it in integers makes a mirrored form an exact image: the image
// of 0.159 under x -> 1 - x is the Single nearest 0.841, whereas 1.0f - 0.159f
// is not. A coordinate may add or take away a quarter-arc handle length,
// which the mirror turns round; the sum is rounded to Single once.

#include "platform/gdiplus/gp_types.h"
#include "shapes/poly_parts.h"

#include <cstdint>
#include <vector>

class TGPExtPolygon;

struct TExactCoord {
    int32_t Milli = 0;      // the decimal part, in thousandths
    int8_t HandleSign = 0;  // -1, 0 or +1 times Handle
    float Handle = 0;       // a handle length held as a Single constant

    float ToSingle() const;
    friend bool operator==(const TExactCoord&, const TExactCoord&) = default;
};

struct TExactPoint {
    TExactCoord X;
    TExactCoord Y;

    TGPPointF ToSingle() const { return {X.ToSingle(), Y.ToSingle()}; }
    friend bool operator==(const TExactPoint&, const TExactPoint&) = default;
};

// A point of two three-place decimals, given in thousandths.
constexpr TExactPoint Milli(int32_t X, int32_t Y)
{
    return {{X, 0, 0}, {Y, 0, 0}};
}

// A decimal plus (Sign +1) or minus (Sign -1) a handle length.
constexpr TExactCoord WithHandle(int32_t MilliValue, int8_t Sign, float Handle)
{
    return {MilliValue, Sign, Handle};
}

// The eight symmetries of the unit square (y grows downwards).
enum class TSquareSymmetry : uint8_t {
    Identity,
    QuarterTurnCW,   // (1 - y, x)
    HalfTurn,        // (1 - x, 1 - y)
    QuarterTurnCCW,  // (y, 1 - x)
    MirrorX,         // (1 - x, y), about x = 0.5
    MirrorY,         // (x, 1 - y), about y = 0.5
    Diagonal,        // (y, x)
    AntiDiagonal,    // (1 - y, 1 - x)
};

// 1 - c, exactly.
TExactCoord Complement(const TExactCoord& C);
TExactPoint MapPoint(TSquareSymmetry Symmetry, const TExactPoint& P);

// One part of an outline; a line uses only Ps and Pe.
struct TExactPart {
    TGPPolyPartType Kind = pptLine;
    TExactPoint Ps;
    TExactPoint S1;
    TExactPoint S2;
    TExactPoint Pe;

    friend bool operator==(const TExactPart&, const TExactPart&) = default;
};

using TExactParts = std::vector<TExactPart>;

TExactPart ExactLine(const TExactPoint& Ps, const TExactPoint& Pe);
TExactPart ExactCurve(const TExactPoint& Ps, const TExactPoint& S1, const TExactPoint& S2, const TExactPoint& Pe);

// The part run the other way: ends and control points exchanged.
TExactPart Reversed(const TExactPart& Part);
TExactPart MapPart(TSquareSymmetry Symmetry, const TExactPart& Part);

// Part k of the result is part (k + Shift) mod n of Base, mapped; every part
// keeps its direction. A rotation keeps the outline's sense of turn.
TExactParts MappedParts(const TExactParts& Base, TSquareSymmetry Symmetry, int Shift);
// Part k of the result is part (Shift - k) mod n of Base, mapped and run
// backwards. With a mirror this keeps the outline's sense of turn.
TExactParts MappedPartsBackwards(const TExactParts& Base, TSquareSymmetry Symmetry, int Shift);

// Converts every coordinate once to Single and appends the parts in order.
void AppendParts(TGPExtPolygon& Outline, const TExactParts& Parts);
