/*
 * Holds up to four font styles packed into one byte, with bit operations for membership, union and
 * difference.
 */
#pragma once

#include <cstdint>

// The class library's font styles. A set of them keeps style s in bit s.
enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle style) : FBits(Bit(style)) {}

    static constexpr TFontStyles FromBits(uint8_t bits)
    {
        TFontStyles styles;
        // Only the four style bits are kept, so sets built from stored bytes, or from the
        // complement in operator-, never carry stray bits.
        styles.FBits = bits & 0x0F;
        return styles;
    }
    constexpr uint8_t Bits() const { return FBits; }

    constexpr bool Contains(TFontStyle style) const { return (FBits & Bit(style)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr void Include(TFontStyle style) { FBits |= Bit(style); }
    constexpr void Exclude(TFontStyle style) { FBits &= static_cast<uint8_t>(~Bit(style)); }

    constexpr TFontStyles operator+(TFontStyles other) const { return FromBits(FBits | other.FBits); }
    constexpr TFontStyles operator-(TFontStyles other) const { return FromBits(FBits & ~other.FBits); }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    // fsBold is bit 0 (value 1) and fsStrikeOut is bit 3 (value 8).
    static constexpr uint8_t Bit(TFontStyle style) { return static_cast<uint8_t>(1u << style); }

    uint8_t FBits = 0;
};
