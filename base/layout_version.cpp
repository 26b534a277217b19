/*
 * Holds the two version globals, both starting at the newest form.
 */
#include "base/layout_version.h"

int32_t LayoutVersion = NewestLayoutVersion;
int32_t DateiVersion = NewestDateiVersion;
