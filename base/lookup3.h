#pragma once

#include <cstddef>
#include <cstdint>

// Bob Jenkins' lookup3 hash of Length bytes, the little-endian variant
// ("hashlittle"), byte by byte so that it needs no alignment.
uint32_t hashlittle(const void* Key, size_t Length, uint32_t InitVal);
