#pragma once

#include <cstdint>

// The program-wide pseudo-random generator of the UI thread.

// Seeds the generator from the clock.
void Randomize();
// Seeds it with a fixed value (tests).
void SetRandSeed(uint32_t seed);
// A number 0 <= n < range; 0 when range is 0 or less.
int32_t Random(int32_t range);
// A number 0 <= x < 1.
double RandomFloat();
