#pragma once

#include "platform/vcl/format.h"

// The number formats of the user's locale, taken when the date and time
// edits build their formats; numbers in edits and grid cells use them.
const TFormatSettings& EditFormatSettings();
