#pragma once

// A pen with the program's extended dash styles: dashes of several
// lengths, dash-dot runs and long dashes, each also inverted (dashes and
// gaps swapped). The style becomes a custom GDI+ dash pattern whenever the
// style or the inverse flag changes. Files store the style's ordinal.

#include "platform/gdiplus/gp_pen.h"

#include <cstdint>
#include <vector>

enum TExtDashStyle : uint8_t {
    edsSolid,
    edsDot,
    edsDash21,
    edsDash22,
    edsDash23,
    edsDash31,
    edsDash32,
    edsDash33,
    edsDash2Dot,
    edsDash2DotDot,
    edsDash3Dot,
    edsDash3DotDot,
    edsDashLong5,
    edsDashLong10,
    edsDashLong15,
    edsDashLong20,
    edsDashLong25,
};

constexpr int ExtDashStyleCount = 17;

// An ordinal read from a file; unknown numbers give edsSolid.
TExtDashStyle DashStyleOf(int32_t Value);

// The dash pattern of a style in pen widths (dash, gap, ...), its inverse
// and the dash offset the inverse starts at; empty for edsSolid.
struct TExtDashPattern {
    std::vector<float> Normal;
    std::vector<float> Inverse;
    float InverseOffset = 0;
};
const TExtDashPattern& ExtDashPattern(TExtDashStyle Style);

class TGPExtPen : public TGPPen {
public:
    explicit TGPExtPen(uint32_t color = 0xFF000000, float width = 1.0f);

    TExtDashStyle ExtDashStyle() const { return FExtDashStyle; }
    // Rebuilds the pattern only when the value differs.
    void SetExtDashStyle(TExtDashStyle dashStyle);
    bool InverseDash() const { return FInverseDash; }
    void SetInverseDash(bool Value);

private:
    void UpdateDashPattern();

    TExtDashStyle FExtDashStyle = edsSolid;
    bool FInverseDash = false;
};
