#pragma once

#include "base/filer.h"

#include <cstdint>

// The largest value a stored place in a day cell may hold: a cell grid has
// at most 35 units a side, and the family planner's cell places read alike.
constexpr int32_t MaxZellEinheit = 35;

// One stored cell unit; outside 0..MaxZellEinheit it is a damaged record.
inline int32_t LiesZellEinheit(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > MaxZellEinheit)
        RaiseReadError();
    return wert;
}
