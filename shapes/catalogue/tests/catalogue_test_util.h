#pragma once

#include "shapes/ext_polygon.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace catalogue_test {

// The Single nearest a written decimal, read locale-free and correctly rounded.
inline float Single(const std::string& Decimal)
{
    float value = 0;
    const auto result = std::from_chars(Decimal.data(), Decimal.data() + Decimal.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << Decimal;
    return value;
}

// A part's points in order: start, control points, end.
inline std::vector<TGPPointF> PartPoints(const TGPPolyBasisPart& Part)
{
    if (const auto* b4 = dynamic_cast<const TGPPolyBezier4Part*>(&Part))
        return {Part.Ps(), b4->SP1(), b4->SP2(), Part.Pe()};
    if (const auto* b3 = dynamic_cast<const TGPPolyBezier3Part*>(&Part))
        return {Part.Ps(), b3->SP(), Part.Pe()};
    return {Part.Ps(), Part.Pe()};
}

}  // namespace catalogue_test
