/*
 * Keeps a curve's own colour for its live value when the contrast with the box suffices, and
 * otherwise picks the palette entry nearest to its half shade, or black.
 */
#include "scopes/live_text_colour.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBlackIndex = 0;

/// The relative luminance of an sRGB colour given as 0x00BBGGRR.
double Luminance(CkColour colour) {
    const auto linear = [](unsigned component) {
        const double c = component / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
           0.0722 * linear((colour >> 16) & 0xFF);
}

// Shifting the whole word pushes each component's lowest bit into its neighbour's top bit, and the
// mask removes it. Yellow, 0x00FFFF, becomes 0x007F7F.
CkColour HalfShade(CkColour colour) {
    return (colour >> 1) & 0x7F7F7F;
}

}  // namespace

double LiveTextColour::Contrast(CkColour a, CkColour b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Taking the larger and the smaller luminance makes the order of the arguments irrelevant, and
    // the added 0.05 keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<int> LiveTextColour::PaletteIndexFor(CkColour curve, CkColour box) {
    if (Contrast(curve, box) >= kLeastContrast) return std::nullopt;
    const int shade = CkNearestIndex(HalfShade(curve));
    // Tests the palette's actual colour and not the computed shade, since the nearest entry may be
    // lighter.
    return Contrast(CkPaletteColour(shade), box) >= kLeastContrast ? shade : kBlackIndex;
}
