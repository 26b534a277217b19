#include "platform/vcl/random.h"

#include <chrono>
#include <mutex>

namespace {

// Painting draws random colours on the UI thread and the zoom thread at
// once: each draw advances the state under the lock, so that no two draws
// see the same state.
std::mutex StateLock;
uint32_t State = 0;

uint32_t NextState()
{
    const std::lock_guard<std::mutex> lock(StateLock);
    State = State * 134775813u + 1u;
    return State;
}

}  // namespace

void Randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const std::lock_guard<std::mutex> lock(StateLock);
    State = static_cast<uint32_t>(now ^ (now >> 32));
}

uint32_t RandSeed()
{
    const std::lock_guard<std::mutex> lock(StateLock);
    return State;
}

void SetRandSeed(uint32_t seed)
{
    const std::lock_guard<std::mutex> lock(StateLock);
    State = seed;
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
