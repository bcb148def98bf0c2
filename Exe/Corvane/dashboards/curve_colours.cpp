/*
 * Looks up one fixed colour table both ways, from index to colour and back by linear search.
 */
#include "dashboards/curve_colours.h"

#include <array>
#include <cstddef>

namespace {

// Red is the low byte: 0x0000FF is red, 0xFF0000 blue.
constexpr std::array<uint32_t, kCurveColourCount> kCurveColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0xFF0000,
    0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF, 0xF0CAA6, 0xC0DCC0, 0xA4A0A0, 0xF0FBFF,
};

}  // namespace

uint32_t GetDefaultCurveColor(int index) {
    return index >= 0 && index < kCurveColourCount ? kCurveColours[static_cast<std::size_t>(index)] : 0;
}

int CurveColourIndex(uint32_t colour) {
    for (int i = 0; i < kCurveColourCount; ++i) {
        if (kCurveColours[static_cast<std::size_t>(i)] == colour) return i;
    }
    // Index 0 is also black's own.
    return 0;
}
