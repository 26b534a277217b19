#include "platform/gdiplus/gp_hatch.h"

namespace {

constexpr uint8_t Ror(uint8_t bits, int n)
{
    n &= 7;
    return uint8_t((bits >> n) | (bits << ((8 - n) & 7)));
}

constexpr uint8_t Rol(uint8_t bits, int n) { return Ror(bits, 8 - (n & 7)); }

// A line falling to the right (\): the row bits move right by one a row.
constexpr THatchPattern Downward(uint8_t first)
{
    THatchPattern p{};
    for (int y = 0; y < 8; ++y)
        p[size_t(y)] = Ror(first, y);
    return p;
}

// A line rising to the right (/): the row bits move left by one a row.
constexpr THatchPattern Upward(uint8_t first)
{
    THatchPattern p{};
    for (int y = 0; y < 8; ++y)
        p[size_t(y)] = Rol(first, y);
    return p;
}

constexpr THatchPattern Inverse(const THatchPattern& q)
{
    THatchPattern p{};
    for (size_t y = 0; y < 8; ++y)
        p[y] = uint8_t(~q[y]);
    return p;
}

constexpr THatchPattern Uniform(uint8_t row) { return {row, row, row, row, row, row, row, row}; }

// Each style drawn after what its name describes, densities of the percent
// styles as close to the named share of 64 pixels as a regular grid allows.
constexpr THatchPattern P05 = {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00};  //  4 of 64
constexpr THatchPattern P10 = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};  //  8
constexpr THatchPattern P20 = {0xAA, 0x00, 0x44, 0x00, 0xAA, 0x00, 0x44, 0x00};  // 12
constexpr THatchPattern P25 = {0xAA, 0x00, 0x55, 0x00, 0xAA, 0x00, 0x55, 0x00};  // 16
constexpr THatchPattern P30 = {0xAA, 0x44, 0x55, 0x00, 0xAA, 0x44, 0x55, 0x00};  // 20
constexpr THatchPattern P40 = {0xAA, 0x44, 0x55, 0x11, 0xAA, 0x44, 0x55, 0x11};  // 24

constexpr std::array<THatchPattern, HatchStyleTotal> Patterns = {{
    /* Horizontal */ {0xFF, 0, 0, 0, 0, 0, 0, 0},
    /* Vertical */ Uniform(0x80),
    /* ForwardDiagonal */ Downward(0x80),
    /* BackwardDiagonal */ Upward(0x01),
    /* Cross */ {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
    /* DiagonalCross */ {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    /* 05Percent */ P05,
    /* 10Percent */ P10,
    /* 20Percent */ P20,
    /* 25Percent */ P25,
    /* 30Percent */ P30,
    /* 40Percent */ P40,
    /* 50Percent */ {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    /* 60Percent */ Inverse(P40),
    /* 70Percent */ Inverse(P30),
    /* 75Percent */ Inverse(P25),
    /* 80Percent */ Inverse(P20),
    /* 90Percent */ Inverse(P10),
    /* LightDownwardDiagonal: thin, every 4 pixels */ Downward(0x88),
    /* LightUpwardDiagonal */ Upward(0x11),
    /* DarkDownwardDiagonal: 2 pixels wide, every 4 */ Downward(0xCC),
    /* DarkUpwardDiagonal */ Upward(0x33),
    /* WideDownwardDiagonal: 3 pixels wide, every 8 */ Downward(0xE0),
    /* WideUpwardDiagonal */ Upward(0x07),
    /* LightVertical */ Uniform(0x88),
    /* LightHorizontal */ {0xFF, 0, 0, 0, 0xFF, 0, 0, 0},
    /* NarrowVertical */ Uniform(0xAA),
    /* NarrowHorizontal */ {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0},
    /* DarkVertical */ Uniform(0xCC),
    /* DarkHorizontal */ {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0},
    /* DashedDownwardDiagonal */ {0x88, 0x44, 0x22, 0x11, 0, 0, 0, 0},
    /* DashedUpwardDiagonal */ {0x11, 0x22, 0x44, 0x88, 0, 0, 0, 0},
    /* DashedHorizontal */ {0xF0, 0, 0, 0, 0x0F, 0, 0, 0},
    /* DashedVertical */ {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08},
    /* SmallConfetti: single scattered dots */ {0x80, 0x04, 0x20, 0x01, 0x08, 0x40, 0x02, 0x10},
    /* LargeConfetti: scattered 2 x 2 dots */ {0xC0, 0xC6, 0x06, 0x30, 0x33, 0x03, 0x18, 0x18},
    /* ZigZag */ {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18},
    /* Wave */ {0x70, 0x88, 0x07, 0, 0, 0, 0, 0},
    /* DiagonalBrick */ {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81},
    /* HorizontalBrick */ {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},
    /* Weave */ {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51},
    /* Plaid */ {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0},
    /* Divot */ {0x00, 0x20, 0x10, 0x20, 0x00, 0x01, 0x02, 0x01},
    /* DottedGrid */ {0xAA, 0, 0x80, 0, 0x80, 0, 0x80, 0},
    /* DottedDiamond */ {0x81, 0, 0x24, 0, 0x18, 0, 0x42, 0},
    /* Shingle */ {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01},
    /* Trellis */ {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99},
    /* Sphere: a ball with a highlight */ {0x38, 0x7C, 0xDE, 0xFE, 0xFE, 0x7C, 0x38, 0x00},
    /* SmallGrid: every 4 pixels */ {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    /* SmallCheckerBoard: 2 x 2 squares */ {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33},
    /* LargeCheckerBoard: 4 x 4 squares */ {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},
    /* OutlinedDiamond */ {0x10, 0x28, 0x44, 0x82, 0x44, 0x28, 0x10, 0x00},
    /* SolidDiamond */ {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00},
}};

}  // namespace

const THatchPattern& HatchPattern(HatchStyle style)
{
    static constexpr THatchPattern None{};
    return IsHatchStyle(style) ? Patterns[size_t(style)] : None;
}

bool HatchIsForePixel(HatchStyle style, int x, int y)
{
    const uint8_t row = HatchPattern(style)[size_t(y & 7)];
    return (row & (0x80 >> (x & 7))) != 0;
}

QImage HatchTile(HatchStyle style, ARGB foreColor, ARGB backColor)
{
    if (!IsHatchStyle(style))
        return QImage();
    QImage tile(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y) {
        auto* line = reinterpret_cast<quint32*>(tile.scanLine(y));
        for (int x = 0; x < 8; ++x)
            line[x] = HatchIsForePixel(style, x, y) ? foreColor : backColor;
    }
    return tile;
}
