/*
 * Resolves TColor values to plain RGB. A system colour is looked up by its low byte and read from
 * the running application's palette when that index has a palette role; otherwise it comes from a
 * fixed table of 31 light-theme values. Every other colour passes through unchanged. ColorToQColor
 * builds an opaque QColor from the resolved value.
 */
#include "platform/vcl/colors.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace {

// Usual light-theme values of the system colours, used without a palette
// and for the indexes that have no palette role.
constexpr std::array<TColor, 31> DefaultSystemColors = {
    RGBColor(200, 200, 200), RGBColor(0, 0, 0),       RGBColor(153, 180, 209),
    RGBColor(191, 205, 219), RGBColor(240, 240, 240), RGBColor(255, 255, 255),
    RGBColor(100, 100, 100), RGBColor(0, 0, 0),       RGBColor(0, 0, 0),
    RGBColor(0, 0, 0),       RGBColor(180, 180, 180), RGBColor(244, 247, 252),
    RGBColor(171, 171, 171), RGBColor(0, 120, 215),   RGBColor(255, 255, 255),
    RGBColor(240, 240, 240), RGBColor(160, 160, 160), RGBColor(109, 109, 109),
    RGBColor(0, 0, 0),       RGBColor(0, 0, 0),       RGBColor(255, 255, 255),
    RGBColor(105, 105, 105), RGBColor(227, 227, 227), RGBColor(0, 0, 0),
    RGBColor(255, 255, 225), RGBColor(0, 0, 0),       RGBColor(0, 102, 204),
    RGBColor(185, 209, 234), RGBColor(215, 228, 242), RGBColor(0, 120, 215),
    RGBColor(240, 240, 240),
};

// Several indexes share a role, for example 4, 15 and 30 all read Button; an index with no case
// returns nullopt and uses the table instead.
std::optional<QPalette::ColorRole> PaletteRole(int index)
{
    switch (index) {
    case 4: case 15: case 30: return QPalette::Button;
    case 5: return QPalette::Base;
    case 7: case 8: return QPalette::WindowText;
    case 13: case 29: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Mid;
    case 17: return QPalette::WindowText;  // of the disabled group
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    case 26: return QPalette::Link;
    default: return std::nullopt;
    }
}

}  // namespace

TColor ColorToRGB(TColor color)
{
    if (!IsSystemColor(color))
        return color;
    // Only the low byte selects the entry, for example a low byte of 0x0F gives index 15.
    const int index = color & 0xFF;
    // Indexes from 31 upward have no table entry and resolve to black.
    if (index >= static_cast<int>(DefaultSystemColors.size()))
        return clBlack;
    const auto role = PaletteRole(index);
    // Without a QGuiApplication there is no palette to read, so the table values are used even for
    // indexes that have a role.
    if (role && qGuiApp) {
        // Only index 17 is read from the disabled group; every other role is read from the active
        // group.
        const QColor c = QGuiApplication::palette().color(index == 17 ? QPalette::Disabled
                                                                      : QPalette::Active, *role);
        return RGBColor(c.red(), c.green(), c.blue());
    }
    return DefaultSystemColors[index];
}

QColor ColorToQColor(TColor color)
{
    const TColor c = ColorToRGB(color);
    // The three-argument QColor constructor sets alpha to 255, so the result is always opaque.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
