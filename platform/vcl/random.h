#pragma once

#include <cstdint>

// The program-wide pseudo-random generator: a 32-bit state advanced as
// state * 134775813 + 1 (mod 2^32). Random pictures effects depend on this
// exact sequence, and a few of them set the state themselves, so the state
// is readable and settable. Any thread may draw: every draw advances the
// state under a lock, so draws from two threads at once each take a state
// of their own and together run through the same sequence.

// Seeds the generator from the high-resolution clock (done at start-up).
void Randomize();
// The state of the generator.
uint32_t RandSeed();
// Sets the state; the next draw advances from it.
void SetRandSeed(uint32_t seed);
// Advances the state; a number 0 <= n < range: the high 32 bits of
// range * state. 0 when range is 0 or less.
int32_t Random(int32_t range);
// Advances the state; the new state / 2^32, so 0 <= x < 1.
double RandomFloat();
