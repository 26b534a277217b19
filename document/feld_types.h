#pragma once

// The kinds of layout objects and the small enumerations of their geometry.
// Ordinals are what layout files store.

#include <QString>

#include <cstdint>
#include <initializer_list>

enum TFeldType : uint8_t {
    ftKeins,
    ftGruppe,
    ftText,
    ftSammel,
    ftBild,
    ftFlaeche,
    ftForm,
    ftLinie,
    ftGrafik,
    ftObjekt,
    ftDynRahmen,
    ftKalender,
    ftKalBilder,
    ftTuerchen,
    ftTabelle,
    ftStrichCode,
    ftWochenKal,
    ftNotizen,
    ftMengenText,
    ftShape,
    ftGrafikText,
    ftCLP_GHS,
    ft2DBarcode,
    ftVarText,
    ftNWKTabelle,
    ftNWKTonnen,
    ftPassepartout,
};
constexpr int32_t FeldTypeCount = ftPassepartout + 1;

// A set of object kinds; kind k is bit k.
class TFeldTypes {
public:
    constexpr TFeldTypes() = default;
    constexpr TFeldTypes(std::initializer_list<TFeldType> Types)
    {
        for (const TFeldType t : Types)
            Include(t);
    }
    constexpr bool Contains(TFeldType t) const { return (FBits & Bit(t)) != 0; }
    constexpr void Include(TFeldType t) { FBits |= Bit(t); }
    constexpr void Exclude(TFeldType t) { FBits &= ~Bit(t); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr bool operator==(const TFeldTypes&) const = default;

private:
    static constexpr uint32_t Bit(TFeldType t) { return uint32_t(1) << t; }
    uint32_t FBits = 0;
};

// A set of area types (0..7); type t is bit t.
class TBereichTypen {
public:
    constexpr TBereichTypen() = default;
    constexpr TBereichTypen(std::initializer_list<uint8_t> Types)
    {
        for (const uint8_t t : Types)
            FBits |= Bit(t);
    }
    constexpr bool Contains(uint8_t t) const { return t < 8 && (FBits & Bit(t)) != 0; }

private:
    static constexpr uint8_t Bit(uint8_t t) { return t < 8 ? uint8_t(1u << t) : 0; }
    uint8_t FBits = 0;
};

// The type tag of a kind in the object list of layout files.
constexpr uint16_t FeldTypeTag(TFeldType Kind) { return uint16_t(0xFEFF + Kind); }
// The kind of a type tag; false for a tag outside the kinds.
constexpr bool FeldTypeOfTag(int32_t Tag, TFeldType& Kind)
{
    const int64_t ordinal = int64_t(Tag) - FeldTypeTag(ftKeins);
    if (ordinal < 0 || ordinal >= FeldTypeCount)
        return false;
    Kind = TFeldType(ordinal);
    return true;
}

// The kind's display name and its images in the 16 and 22 pixel lists.
QString FeldTypeName(TFeldType Kind);
int32_t FeldTypeImg16(TFeldType Kind);
int32_t FeldTypeImg22(TFeldType Kind);
// The kind has a fill of its own.
bool FeldTypeCanBeFilled(TFeldType Kind);

enum TRelXPos : uint8_t { rxpAbsolut, rxpRahmenLinks, rxpRahmenMitte, rxpRahmenRechts };
enum TRelYpos : uint8_t { rypAbsolut, rypRahmenOben, rypRahmenMitte, rypRahmenUnten };
constexpr int32_t RelPosCount = 4;

// The handles, clockwise from the top left.
enum TMarkPos : uint8_t {
    mpNone,
    mpTopLeft,
    mpTopMiddle,
    mpTopRight,
    mpMiddleRight,
    mpBottomRight,
    mpBottomMiddle,
    mpBottomLeft,
    mpMiddleLeft,
};

enum TSnapHPos : uint8_t { shpLeft, shpCenter, shpRight };
enum TSnapVPos : uint8_t { svpTop, svpCenter, svpBottom };
constexpr int32_t SnapPosCount = 3;

// The points of an object that may touch a guide line, row by row.
enum TTouchPos : uint8_t {
    tpNone,
    tpTopLeft,
    tpTopCenter,
    tpTopRight,
    tpMiddleLeft,
    tpMiddleCenter,
    tpMiddleRight,
    tpBottomLeft,
    tpBottomCenter,
    tpBottomRight,
};

enum TSizeType : uint8_t { stLeft, stTop, stRight, stBottom };

class TSizeTypeSet {
public:
    constexpr TSizeTypeSet() = default;
    constexpr TSizeTypeSet(std::initializer_list<TSizeType> Types)
    {
        for (const TSizeType t : Types)
            FBits |= Bit(t);
    }
    constexpr bool Contains(TSizeType t) const { return (FBits & Bit(t)) != 0; }
    constexpr bool operator==(const TSizeTypeSet&) const = default;

private:
    static constexpr uint8_t Bit(TSizeType t) { return uint8_t(1u << t); }
    uint8_t FBits = 0;
};
