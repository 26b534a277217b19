#pragma once

#include "platform/vcl/format.h"

#include <QString>

#include <cstdint>

// The class library's text-to-number conversions. Integers: optional
// leading blanks, an optional sign, decimal digits or hexadecimal after "$"
// or "0x"; the value must fit 32 bits.
bool TryStrToInt(const QString& text, int32_t& value);
int32_t StrToIntDef(const QString& text, int32_t defaultValue);

// Floats in the given settings' decimal separator (no thousands groups),
// with an optional exponent; surrounding blanks are allowed.
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings);
bool TryStrToFloat(const QString& text, double& value);
