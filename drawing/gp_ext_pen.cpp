/*
 * Maps each extended dash style to a fixed row of dash lengths and applies it to the underlying
 * GDI+ pen. TGPExtPen keeps the style and the inverse flag. Either setter reruns UpdateDashPattern
 * only when its value changes, and that method chooses between a solid style and a custom pattern
 * with the matching offset.
 */
#include "drawing/gp_ext_pen.h"

#include <array>

const TExtDashPattern& ExtDashPattern(TExtDashStyle Style)
{
    // Rows are indexed by the TExtDashStyle ordinal, so their order must follow the enum, with the
    // empty row 0 for edsSolid. Each inverse swaps every dash with the gap after it, as {2, 1}
    // becomes {1, 2}.
    static const std::array<TExtDashPattern, ExtDashStyleCount> patterns = {{
        {{}, {}, 0},
        {{1, 1}, {1, 1}, 1},
        {{2, 1}, {1, 2}, 1},
        {{2, 2}, {2, 2}, 2},
        {{2, 3}, {3, 2}, 3},
        {{3, 1}, {1, 3}, 1},
        {{3, 2}, {2, 3}, 2},
        {{3, 3}, {3, 3}, 3},
        {{2, 1, 1, 1}, {1, 2, 1, 1}, 1},
        {{2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, 1},
        {{3, 1, 1, 1}, {1, 3, 1, 1}, 1},
        {{3, 1, 1, 1, 1, 1}, {1, 3, 1, 1, 1, 1}, 1},
        // The long dashes start their inverse ten dashes on.
        {{5, 5}, {5, 5}, 50},
        {{10, 10}, {10, 10}, 100},
        {{15, 15}, {15, 15}, 150},
        {{20, 20}, {20, 20}, 200},
        {{25, 25}, {25, 25}, 250},
    }};
    // An ordinal beyond the table falls back to the empty solid row instead of reading past the
    // array.
    const size_t index = size_t(Style) < patterns.size() ? size_t(Style) : 0;
    return patterns[index];
}

TExtDashStyle DashStyleOf(int32_t Value)
{
    // Negative numbers and numbers from ExtDashStyleCount on become edsSolid, so file data cannot
    // produce an enum value outside the table.
    return Value >= 0 && Value < ExtDashStyleCount ? TExtDashStyle(Value) : edsSolid;
}

TGPExtPen::TGPExtPen(uint32_t color, float width) : TGPPen(color, width) {}

void TGPExtPen::SetExtDashStyle(TExtDashStyle dashStyle)
{
    if (dashStyle == FExtDashStyle)
        return;
    FExtDashStyle = dashStyle;
    UpdateDashPattern();
}

void TGPExtPen::SetInverseDash(bool Value)
{
    if (Value == FInverseDash)
        return;
    FInverseDash = Value;
    UpdateDashPattern();
}

void TGPExtPen::UpdateDashPattern()
{
    // A solid style uses GDI+'s own solid dash, because its row has no pattern to set.
    if (FExtDashStyle == edsSolid) {
        SetDashStyle(DashStyleSolid);
        return;
    }
    SetDashStyle(DashStyleCustom);
    const TExtDashPattern& pattern = ExtDashPattern(FExtDashStyle);
    if (!FInverseDash) {
        SetDashPattern(pattern.Normal.data(), int(pattern.Normal.size()));
        // The normal pattern resets the offset, so an offset left by an earlier inverse pattern
        // does not shift it.
        SetDashOffset(0);
    } else {
        SetDashOffset(pattern.InverseOffset);
        SetDashPattern(pattern.Inverse.data(), int(pattern.Inverse.size()));
    }
}
