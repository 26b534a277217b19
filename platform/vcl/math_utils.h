#pragma once

#include <cstdint>

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0,
// 1.5 -> 2, 2.5 -> 2, -0.5 -> 0), as the class library rounds. NaN, infinity
// and results beyond the 64-bit range raise EInvalidOp.
int64_t Round(double value);

// Drops the fraction (towards zero); raises EInvalidOp like Round.
int64_t Trunc(double value);

// value * numerator / denominator with a 64-bit intermediate, rounded half
// away from zero; -1 when the denominator is 0 or the result overflows.
int32_t MulDiv(int32_t value, int32_t numerator, int32_t denominator);
