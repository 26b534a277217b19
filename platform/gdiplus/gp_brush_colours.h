#pragma once

// Colour helpers the brushes share.

#include "platform/gdiplus/gp_types.h"

// Straight colours mixed by f (0 gives a, 1 gives b); with gamma the colour
// channels mix in linear light.
ARGB MixColours(ARGB a, ARGB b, double f, bool gamma);

// A position on a repeating axis of period 1 after the wrap mode; flipping
// runs every other period backwards.
double WrapPosition(double t, bool flip);
