#pragma once
/// The colour a value is written in on its box, so that it can be read there: the value boxes of
/// the gauges (bars, LED graphs, meters, annunciators) and the live values in a scope's legend.
/// A text keeps its own colour where that reads on the box. Where it does not, it takes the half
/// shade of its own hue towards the side that reads (darker on a light box, lighter on a dark
/// one), and black or white where even that does not read. The box keeps its colour.
/// Header-only: the chart and gauge libraries and the program's scopes share it.
/// Pure functions of their arguments; any thread.

#include "Interfaces/Chartkit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ck {

/// The least contrast a text needs on its box (the ratio of the lighter colour's relative
/// luminance to the darker one's, each plus 0.05; 1 for equal colours, 21 for black on white):
/// that of small text, since values stand in a few pixels, where thin strokes look lighter.
inline constexpr double kLeastContrast = 4.5;

inline constexpr int kBlackIndex = 0;
inline constexpr int kWhiteIndex = 15;

/// The relative luminance of an sRGB colour given as 0x00BBGGRR.
inline double Luminance(CkColour colour) {
    const auto linear = [](unsigned component) {
        const double c = component / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
           0.0722 * linear((colour >> 16) & 0xFF);
}

inline double Contrast(CkColour a, CkColour b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The palette index to write a text of this colour in, on a box of that colour; none when the
/// text's own colour reads there.
inline std::optional<int> ReadableTextIndex(CkColour text, CkColour box) {
    if (Contrast(text, box) >= kLeastContrast) return std::nullopt;
    const bool lightBox = Contrast(kCkBlack, box) >= Contrast(kCkWhite, box);
    const CkColour darker = (text >> 1) & 0x7F7F7F;
    const CkColour lighter = darker + 0x808080;
    const int shade = CkNearestIndex(lightBox ? darker : lighter);
    if (Contrast(CkPaletteColour(shade), box) >= kLeastContrast) return shade;
    return lightBox ? kBlackIndex : kWhiteIndex;
}

/// The colour to write a text of this colour in, on a box of that colour.
inline CkColour ReadableTextColour(CkColour text, CkColour box) {
    const std::optional<int> index = ReadableTextIndex(text, box);
    return index ? CkPaletteColour(*index) : text;
}

}  // namespace ck
