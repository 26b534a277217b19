/*
 * Maps exact outline parts through the square's symmetries and turns them into Single-precision
 * polygon parts. Part builders feed MapPart, which maps every point through MapPoint. MapPoint in
 * turn builds each symmetry out of Complement and by swapping coordinates. MappedParts and
 * MappedPartsBackwards re-index whole outlines, and AppendParts converts a list of parts to Single
 * only at the end.
 */
#include "shapes/catalogue/exact_coords.h"

#include "shapes/ext_polygon.h"

#include <memory>

float TExactCoord::ToSingle() const
{
    // The sum is formed in double so that rounding to Single happens only once.
    return static_cast<float>(double(Milli) / 1000 + double(HandleSign) * double(Handle));
}

TExactCoord Complement(const TExactCoord& C)
{
    // 1 - (m/1000 + s*h) equals (1000 - m)/1000 - s*h, so 159 becomes 841 and the handle's sign
    // flips.
    return {1000 - C.Milli, static_cast<int8_t>(-C.HandleSign), C.Handle};
}

TExactPoint MapPoint(TSquareSymmetry Symmetry, const TExactPoint& P)
{
    switch (Symmetry) {
    case TSquareSymmetry::Identity:
        return P;
    case TSquareSymmetry::QuarterTurnCW:
        return {Complement(P.Y), P.X};
    case TSquareSymmetry::HalfTurn:
        return {Complement(P.X), Complement(P.Y)};
    case TSquareSymmetry::QuarterTurnCCW:
        return {P.Y, Complement(P.X)};
    case TSquareSymmetry::MirrorX:
        return {Complement(P.X), P.Y};
    case TSquareSymmetry::MirrorY:
        return {P.X, Complement(P.Y)};
    case TSquareSymmetry::Diagonal:
        return {P.Y, P.X};
    case TSquareSymmetry::AntiDiagonal:
        return {Complement(P.Y), Complement(P.X)};
    }
    // This is reached only for a value outside the eight listed symmetries, which is left
    // unmapped.
    return P;
}

TExactPart ExactLine(const TExactPoint& Ps, const TExactPoint& Pe)
{
    return {pptLine, Ps, {}, {}, Pe};
}

TExactPart ExactCurve(const TExactPoint& Ps, const TExactPoint& S1, const TExactPoint& S2, const TExactPoint& Pe)
{
    return {pptBezier4, Ps, S1, S2, Pe};
}

TExactPart Reversed(const TExactPart& Part)
{
    return {Part.Kind, Part.Pe, Part.S2, Part.S1, Part.Ps};
}

TExactPart MapPart(TSquareSymmetry Symmetry, const TExactPart& Part)
{
    // A line maps only its ends and keeps S1 and S2 at their defaults, so it still compares equal
    // to an ExactLine built from the mapped ends.
    if (Part.Kind == pptLine)
        return ExactLine(MapPoint(Symmetry, Part.Ps), MapPoint(Symmetry, Part.Pe));
    return {Part.Kind, MapPoint(Symmetry, Part.Ps), MapPoint(Symmetry, Part.S1), MapPoint(Symmetry, Part.S2),
            MapPoint(Symmetry, Part.Pe)};
}

namespace {

size_t Wrapped(int Index, size_t Count)
{
    const int n = static_cast<int>(Count);
    // Adding n keeps a negative Index in range: -1 with Count 14 gives 13. Both callers call this
    // only while Base is non-empty.
    return static_cast<size_t>(((Index % n) + n) % n);
}

}  // namespace

TExactParts MappedParts(const TExactParts& Base, TSquareSymmetry Symmetry, int Shift)
{
    TExactParts result;
    result.reserve(Base.size());
    for (size_t k = 0; k < Base.size(); ++k)
        result.push_back(MapPart(Symmetry, Base[Wrapped(static_cast<int>(k) + Shift, Base.size())]));
    return result;
}

TExactParts MappedPartsBackwards(const TExactParts& Base, TSquareSymmetry Symmetry, int Shift)
{
    TExactParts result;
    result.reserve(Base.size());
    for (size_t k = 0; k < Base.size(); ++k)
        result.push_back(Reversed(MapPart(Symmetry, Base[Wrapped(Shift - static_cast<int>(k), Base.size())])));
    return result;
}

void AppendParts(TGPExtPolygon& Outline, const TExactParts& Parts)
{
    for (const TExactPart& part : Parts) {
        if (part.Kind == pptLine)
            Outline.Add(std::make_unique<TGPPolyLinePart>(part.Ps.ToSingle(), part.Pe.ToSingle(), &Outline));
        else
            Outline.Add(std::make_unique<TGPPolyBezier4Part>(part.Ps.ToSingle(), part.S1.ToSingle(),
                                                             part.S2.ToSingle(), part.Pe.ToSingle(), &Outline));
    }
}
