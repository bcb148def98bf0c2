// Linear interpolation of map lines and columns. Built without fused multiply-add, so that a
// value lands on the same side of an integer on every processor.
#include "dataitems/map_image.h"
#include "dataitems/value_types.h"
#include "pages/map_editor_model.h"

#include <algorithm>
#include <cmath>

namespace MapInterpolation {
namespace {
constexpr double kRawMaximum = 65535.0;
constexpr uint64_t kCycle = 72000;
constexpr uint64_t kFraction = 16;

// A PHASE value on the tenth-of-a-degree grid of the 720-degree cycle.
uint16_t SnapPhase(uint64_t v) {
    const uint64_t t = (v * kCycle) >> kFraction;
    const uint64_t q = t / 10 + (t % 10 >= 5 ? 1 : 0);
    return static_cast<uint16_t>(std::min<uint64_t>(q * 10 * 65536 / kCycle, 0xFFFF));
}
}  // namespace

void Fill(WordImage::Words& image, bool lines, int first, int last, int from, int to, int type,
          int32_t minimum, int32_t maximum) {
    const int lineCount = MapImage::Lines(image);
    const int columnCount = MapImage::Columns(image);
    const int count = lines ? lineCount : columnCount;
    const size_t scaleStart = MapImage::Word::FirstScale + (lines ? 0 : static_cast<size_t>(lineCount));
    const auto scale = [&](int i) { return static_cast<double>(image[scaleStart + static_cast<size_t>(i)]); };
    const auto cellIndex = [&](int along, int across) {
        return lines ? MapImage::IndexOf(image, across, along) : MapImage::IndexOf(image, along, across);
    };
    const auto cell = [&](int along, int across) {
        return static_cast<double>(image[static_cast<size_t>(cellIndex(along, across))]);
    };

    // The two reference lines: around the cursor, or the two before it at the end, or the two
    // after it at the start.
    int a = 0;
    int b = 0;
    const bool before = first == 0;
    if (first > 0 && last < count - 1) {
        a = first - 1;
        b = last + 1;
    } else if (first > 0) {
        a = first - 2;
        b = first - 1;
    } else {
        a = last + 1;
        b = last + 2;
    }
    const double width = scale(b) - scale(a);
    for (int k = first; k <= last; ++k) {
        for (int j = from; j <= to; ++j) {
            double v = 0;
            if (!before) {
                const double r = (scale(k) - scale(a)) / width;
                v = cell(a, j) + (cell(b, j) - cell(a, j)) * r;
            } else {
                const double r = (scale(b) - scale(k)) / width;
                v = cell(b, j) - (cell(b, j) - cell(a, j)) * r;
            }
            uint16_t word = 0;
            if (v >= kRawMaximum)
                word = 0xFFFF;
            else if (v > 0)
                word = static_cast<uint16_t>(std::trunc(v));
            if (type == ValueType::Phase) word = SnapPhase(word);
            word = static_cast<uint16_t>(std::clamp<int32_t>(word, minimum, maximum));
            image[static_cast<size_t>(cellIndex(k, j))] = word;
        }
    }
}
}  // namespace MapInterpolation
