#pragma once

#include <cstdint>

// How a border line lies on the outline of what it borders, and so how far
// the fill reaches under it: to the middle of the line, under the whole
// line, or up to the line's inner edge. Streams store the ordinal.
enum TLineAlignment : uint8_t { laCenter, laInner, laOuter };
