#pragma once

#include <cstdint>

// The class library's integer point, size and rectangle. A rectangle is
// given by its edges; Right and Bottom lie just outside it.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;

    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(int32_t x, int32_t y) { return {x, y}; }
constexpr TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return {left, top, right, bottom};
}
constexpr TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return {left, top, left + width, top + height};
}

// The side of its parent a control is docked to.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// Horizontal text alignment and vertical text layout.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
// taLeftJustify or taRightJustify.
using TLeftRight = TAlignment;
enum TTextLayout { tlTop, tlCenter, tlBottom };

// A control's frame: none or a single (sunken) border.
enum TBorderStyle { bsNone, bsSingle };
