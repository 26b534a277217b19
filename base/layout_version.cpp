#include "base/layout_version.h"

int32_t LayoutVersion = NewestLayoutVersion;
