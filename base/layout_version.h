#pragma once

#include <cstdint>

// The layout version of the data being read. The readers of layout files,
// print files and pasted clipboard data set it before they read their
// records; the record readers compare against it to pick the record form.
// Writers always write the newest form.
constexpr int32_t NewestLayoutVersion = 37;
extern int32_t LayoutVersion;
