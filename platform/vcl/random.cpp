#include "platform/vcl/random.h"

#include <atomic>
#include <chrono>

namespace {

std::atomic<uint32_t> State{0};

uint32_t NextState()
{
    const uint32_t next = State.load(std::memory_order_relaxed) * 134775813u + 1u;
    State.store(next, std::memory_order_relaxed);
    return next;
}

}  // namespace

void Randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    State.store(static_cast<uint32_t>(now ^ (now >> 32)), std::memory_order_relaxed);
}

uint32_t RandSeed()
{
    return State.load(std::memory_order_relaxed);
}

void SetRandSeed(uint32_t seed)
{
    State.store(seed, std::memory_order_relaxed);
}

int32_t Random(int32_t range)
{
    const uint32_t state = NextState();
    if (range <= 0)
        return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(static_cast<uint32_t>(range)) * state) >> 32);
}

double RandomFloat()
{
    return NextState() / 4294967296.0;
}
