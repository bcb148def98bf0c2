#pragma once
/// MapImage: a map as one word image. With L lines and C columns it holds 9 + L + C + L x C
/// 16-bit words: the byte length, L, C, the interpolation flags, a machine word, the value types
/// of the two scales, two machine words, the line scale (L words), the column scale (C words) and
/// the cells line by line. Positions are (column, line): column -1 is the line scale, line -1 the
/// column scale, (-1, -1) and everything beyond the counts lie outside the map.
///
/// Here: the layout, the scale order rules and the check every image from outside passes.
/// Pure functions, any thread.

#include "dataitems/word_image.h"

#include <cstdint>
#include <optional>

namespace MapImage {
using Words = WordImage::Words;

/// The fixed words before the scales.
namespace Word {
inline constexpr size_t Length = 0;
inline constexpr size_t Lines = 1;
inline constexpr size_t Columns = 2;
inline constexpr size_t Flags = 3;
inline constexpr size_t Machine4 = 4;
inline constexpr size_t LineType = 5;
inline constexpr size_t ColumnType = 6;
inline constexpr size_t Machine7 = 7;
inline constexpr size_t Machine8 = 8;
inline constexpr size_t FirstScale = 9;
}  // namespace Word

/// Word 3: how the machine evaluates the map between and beyond the breakpoints.
namespace MapInterpolationFlags {
inline constexpr uint16_t LineTruncated = 0x01;
inline constexpr uint16_t ColumnTruncated = 0x02;
inline constexpr uint16_t LineMajorated = 0x04;
inline constexpr uint16_t ColumnMajorated = 0x08;
inline constexpr uint16_t LineProlonged = 0x10;
inline constexpr uint16_t ColumnProlonged = 0x20;
inline constexpr uint16_t Hysteresis = 0x40;
/// Hysteresis may be chosen for this map; carried over from the machine's image.
inline constexpr uint16_t HysteresisAllowed = 0x80;
/// A line scale in these modes need not grow (a column scale likewise).
inline constexpr uint16_t LineStairs = LineTruncated | LineMajorated;
inline constexpr uint16_t ColumnStairs = ColumnTruncated | ColumnMajorated;
inline constexpr uint16_t HysteresisBits = Hysteresis | HysteresisAllowed;
}  // namespace MapInterpolationFlags

/// The smallest image that is a map: the header alone is refused (at most 17 bytes).
inline constexpr uint32_t kHeaderBytes = 18;
inline constexpr uint32_t kMaxBytes = WordImage::kMaxLength;

/// 9 + L + C + L x C, in 64 bits: crafted counts would wrap 32.
[[nodiscard]] uint64_t WordCountOf(uint64_t lines, uint64_t columns);
[[nodiscard]] uint64_t ByteLengthOf(uint64_t lines, uint64_t columns);

/// The counts of an image, 0 when it is too short to hold them.
[[nodiscard]] int Lines(const Words& image);
[[nodiscard]] int Columns(const Words& image);
[[nodiscard]] uint16_t Flags(const Words& image);
/// The word index of a position, -1 outside the map (or beyond the image's words).
[[nodiscard]] int IndexOf(const Words& image, int column, int line);
/// Where a word lies: the line of a line-scale word (-1 for none) and so on.
struct Place {
    enum class Part { Outside, LineScale, ColumnScale, Cell } part = Part::Outside;
    int column = -1;
    int line = -1;
};
[[nodiscard]] Place PlaceOf(const Words& image, int index);

/// Each entry of the line scale is below the next (one entry always grows).
[[nodiscard]] bool LineScaleGrows(const Words& image);
[[nodiscard]] bool ColumnScaleGrows(const Words& image);
/// The scales grow where the interpolation mode of word 3 needs it.
[[nodiscard]] bool ScalesGrowAsRequired(const Words& image);

/// The answers of Check.
enum class Verdict : int { NotAMap = -1, ScalesNotGrowing = 0, Good = 1 };

/// What the check takes from the item the image is for.
struct Receiver {
    int lineScaleType = 0;
    int columnScaleType = 0;
    /// The valid current image, or null when the item holds none.
    const Words* current = nullptr;
    /// The counts must stay those of the current image (size lock on, MSI 0, a valid image).
    bool keepSize = false;
};

/// Checks an image of byteLength bytes and repairs its words 3 to 8 in place: words 5 and 6
/// take the item's scale types; with a current image its machine words 4, 7 and 8 and its
/// hysteresis choice carry over. The image's own vector must hold byteLength / 2 words.
[[nodiscard]] Verdict Check(Words& image, uint64_t byteLength, const Receiver& receiver);
}  // namespace MapImage
