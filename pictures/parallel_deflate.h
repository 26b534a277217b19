#pragma once

// Compresses large blocks on all cores into one ordinary zlib stream that
// any inflater reads: the block is cut into pieces that are deflated side
// by side, each primed with the 32 KB before it, all but the last ending on
// a byte boundary, then joined under one zlib header and one checksum.

#include <cstdint>
#include <cstdlib>
#include <memory>

struct TFreeBlock {
    void operator()(char* p) const { std::free(p); }
};

struct TDeflated {
    std::unique_ptr<char, TFreeBlock> Data;  // allocated with malloc
    int64_t Size = 0;
};

// The zlib stream of Size bytes at zlib's default level; small blocks are
// compressed in one piece. Raises nothing: a null Data means zlib failed
// or memory ran out.
TDeflated ParallelDeflate(const char* Data, int64_t Size);
