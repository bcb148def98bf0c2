#pragma once
/// The colour in which a scope writes a channel's live value. The value sits in a white box of
/// the legend and is written in its curve's colour, so that it shows whose value it is. A light
/// curve colour (white, yellow, lime, cyan, the pale greys) cannot be read there: its value is
/// written in the darker half shade of the same hue instead, or in black where even that does
/// not read. The curve itself keeps its colour. Plain values; any thread.

#include "Interfaces/Chartkit.h"

#include <optional>

namespace LiveTextColour {

/// The least contrast a text needs on its box (the ratio of the lighter colour's relative
/// luminance to the darker one's, each plus 0.05; 1 for equal colours, 21 for black on white):
/// that of small text, since the values stand in a few pixels, where thin strokes look lighter.
inline constexpr double kLeastContrast = 4.5;

[[nodiscard]] double Contrast(CkColour a, CkColour b);

/// The palette index to write the value of a curve of this colour in, on a box of that colour;
/// none when the curve's own colour reads there.
[[nodiscard]] std::optional<int> PaletteIndexFor(CkColour curve, CkColour box);

}  // namespace LiveTextColour
