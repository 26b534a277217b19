/*
 * Reads stored sizes and margins, raising the filer's read error for values outside plus or minus
 * MaxLayoutLength; sizes may not be negative.
 */
#include "document/layout_lengths.h"

#include "base/filer.h"

float ReadLayoutLength(TReader& Reader) { return float(ReadFloatInRange(Reader, 0, MaxLayoutLength)); }

float ReadLayoutMargin(TReader& Reader)
{
    return float(ReadFloatInRange(Reader, -MaxLayoutLength, MaxLayoutLength));
}

float ReadOldLayoutMargin(TReader& Reader)
{
    const int32_t value = Reader.ReadInteger();
    if (value < -MaxLayoutLength || value > MaxLayoutLength)
        RaiseReadError();
    return float(value);
}
