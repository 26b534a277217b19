/*
 * Hashes bytes in 12-byte blocks, each added to three state words and mixed, then adds the
 * zero-padded tail and finalises; c is the result.
 */
#include "base/lookup3.h"

namespace {

constexpr uint32_t Rot(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

void Mix(uint32_t& a, uint32_t& b, uint32_t& c)
{
    a -= c; a ^= Rot(c, 4);  c += b;
    b -= a; b ^= Rot(a, 6);  a += c;
    c -= b; c ^= Rot(b, 8);  b += a;
    a -= c; a ^= Rot(c, 16); c += b;
    b -= a; b ^= Rot(a, 19); a += c;
    c -= b; c ^= Rot(b, 4);  b += a;
}

void Final(uint32_t& a, uint32_t& b, uint32_t& c)
{
    c ^= b; c -= Rot(b, 14);
    a ^= c; a -= Rot(c, 11);
    b ^= a; b -= Rot(a, 25);
    c ^= b; c -= Rot(b, 16);
    a ^= c; a -= Rot(c, 4);
    b ^= a; b -= Rot(a, 14);
    c ^= b; c -= Rot(b, 24);
}

// Assembles up to four bytes little-endian, so bytes 01 02 give 0x0201 on any host.
uint32_t Word(const uint8_t* k, size_t n)
{
    uint32_t w = 0;
    for (size_t i = 0; i < n; ++i)
        w |= uint32_t(k[i]) << (8 * i);
    return w;
}

}  // namespace

uint32_t hashlittle(const void* Key, size_t Length, uint32_t InitVal)
{
    uint32_t a = 0xDEADBEEFu + uint32_t(Length) + InitVal;
    uint32_t b = a;
    uint32_t c = a;
    const auto* k = static_cast<const uint8_t*>(Key);
    while (Length > 12) {
        a += Word(k, 4);
        b += Word(k + 4, 4);
        c += Word(k + 8, 4);
        Mix(a, b, c);
        Length -= 12;
        k += 12;
    }
    // Only an empty key gets here with nothing left: the loop runs while more than 12 bytes
    // remain, so a 24-byte key still ends with a full 12-byte tail through Final.
    if (Length == 0)
        return c;
    // The last 1 to 12 bytes, zero-padded.
    a += Word(k, Length < 4 ? Length : 4);
    if (Length > 4)
        b += Word(k + 4, Length < 8 ? Length - 4 : 4);
    if (Length > 8)
        c += Word(k + 8, Length - 8);
    Final(a, b, c);
    return c;
}
