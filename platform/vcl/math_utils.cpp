/*
 * Turns doubles into 64-bit integers by rounding or truncating, refusing values with no such
 * integer, and scales 32-bit integers through a 64-bit product.
 */
#include "platform/vcl/math_utils.h"

#include "platform/vcl/exceptions.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// An integral double as a 64-bit integer; NaN and values outside
// -2^63 .. 2^63 - 1 have no such integer.
int64_t IntegralToInt64(double integral)
{
    constexpr double Two63 = 9223372036854775808.0;
    // Written negated so that NaN, for which every comparison is false, also fails; 2^63 is exact
    // as a double.
    if (!(integral >= -Two63 && integral < Two63))
        throw EInvalidOp(QString::fromUtf8(vcl_messages::SInvalidOp));
    return static_cast<int64_t>(integral);
}

}  // namespace

int64_t Round(double value)
{
    return IntegralToInt64(std::nearbyint(value));
}

int64_t Trunc(double value)
{
    return IntegralToInt64(std::trunc(value));
}

int32_t MulDiv(int32_t value, int32_t numerator, int32_t denominator)
{
    if (denominator == 0)
        return -1;
    const int64_t product = static_cast<int64_t>(value) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const uint64_t p = static_cast<uint64_t>(product < 0 ? -product : product);
    const uint64_t d = static_cast<uint64_t>(std::llabs(denominator));
    // Adding half the divisor rounds magnitudes half up: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7
    // gives -4 once the sign is restored.
    const uint64_t q = (p + d / 2) / d;
    if (q > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return -1;
    return negative ? -static_cast<int32_t>(q) : static_cast<int32_t>(q);
}
