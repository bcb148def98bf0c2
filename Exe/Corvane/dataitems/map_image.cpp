/*
 * Computes sizes and positions inside a map's word image and decides whether an image from
 * elsewhere may replace the current one. IndexOf and PlaceOf are inverse lookups, and both first
 * require that the vector holds the words its counts announce. Check tests the shape, then
 * overwrites the words the receiver decides, and judges scale growth last, on the merged flags. No
 * state is kept between calls.
 */
#include "dataitems/map_image.h"

#include "dataitems/value_types.h"

namespace MapImage {
namespace {
// Neighbours are compared strictly, so two equal entries fail, while a count of 0 or 1 passes
// without a comparison. The caller must ensure that first + count words exist.
bool Grows(const Words& image, size_t first, size_t count) {
    for (size_t i = 1; i < count; ++i)
        if (image[first + i - 1] >= image[first + i]) return false;
    return true;
}

// The image holds all the words its counts announce.
bool HoldsItsCounts(const Words& image) {
    // Word 2 must exist before the counts are read. Surplus words at the end are tolerated here,
    // whereas Check demands the exact length.
    if (image.size() <= Word::Columns) return false;
    return image.size() >= WordCountOf(image[Word::Lines], image[Word::Columns]);
}
}  // namespace

uint64_t WordCountOf(uint64_t lines, uint64_t columns) {
    // 2 lines and 3 columns give 9 + 2 + 3 + 6 = 20 words, so 40 bytes.
    return Word::FirstScale + lines + columns + lines * columns;
}

uint64_t ByteLengthOf(uint64_t lines, uint64_t columns) {
    return 2 * WordCountOf(lines, columns);
}

int Lines(const Words& image) {
    return image.size() > Word::Lines ? image[Word::Lines] : 0;
}

int Columns(const Words& image) {
    return image.size() > Word::Columns ? image[Word::Columns] : 0;
}

uint16_t Flags(const Words& image) {
    return image.size() > Word::Flags ? image[Word::Flags] : 0;
}

int IndexOf(const Words& image, int column, int line) {
    if (!HoldsItsCounts(image)) return -1;
    const int lines = Lines(image);
    const int columns = Columns(image);
    const int first = static_cast<int>(Word::FirstScale);
    if (column == -1 && line >= 0 && line < lines) return first + line;
    if (line == -1 && column >= 0 && column < columns) return first + lines + column;
    if (column >= 0 && column < columns && line >= 0 && line < lines)
        return first + lines + columns + line * columns + column;
    return -1;
}

Place PlaceOf(const Words& image, int index) {
    if (!HoldsItsCounts(image) || index < static_cast<int>(Word::FirstScale)) return {};
    const int lines = Lines(image);
    const int columns = Columns(image);
    // Each section's length is taken off in turn. For word 18 of a 2-line, 3-column map the offset
    // goes 9, 7, 4, and 4 % 3 and 4 / 3 give cell (1, 1).
    int offset = index - static_cast<int>(Word::FirstScale);
    if (offset < lines) return {Place::Part::LineScale, -1, offset};
    offset -= lines;
    if (offset < columns) return {Place::Part::ColumnScale, offset, -1};
    offset -= columns;
    if (columns == 0 || offset >= lines * columns) return {};
    return {Place::Part::Cell, offset % columns, offset / columns};
}

bool LineScaleGrows(const Words& image) {
    if (!HoldsItsCounts(image)) return false;
    return Grows(image, Word::FirstScale, image[Word::Lines]);
}

bool ColumnScaleGrows(const Words& image) {
    if (!HoldsItsCounts(image)) return false;
    return Grows(image, Word::FirstScale + image[Word::Lines], image[Word::Columns]);
}

bool ScalesGrowAsRequired(const Words& image) {
    const uint16_t flags = Flags(image);
    if ((flags & MapInterpolationFlags::LineStairs) == 0 && !LineScaleGrows(image)) return false;
    if ((flags & MapInterpolationFlags::ColumnStairs) == 0 && !ColumnScaleGrows(image)) return false;
    return true;
}

Verdict Check(Words& image, uint64_t byteLength, const Receiver& receiver) {
    // Once these length tests pass, the vector has at least nine words, so the header reads below
    // stay inside it.
    if (byteLength % 2 != 0 || byteLength < kHeaderBytes || image.size() * 2 != byteLength ||
        image[Word::Length] != byteLength)
        return Verdict::NotAMap;
    const uint16_t lines = image[Word::Lines];
    const uint16_t columns = image[Word::Columns];
    if (byteLength != ByteLengthOf(lines, columns)) return Verdict::NotAMap;
    if (receiver.keepSize && receiver.current != nullptr &&
        (lines != Lines(*receiver.current) || columns != Columns(*receiver.current)))
        return Verdict::NotAMap;
    if (image[Word::LineType] >= ValueType::Count || image[Word::ColumnType] >= ValueType::Count ||
        lines == 0 || columns == 0)
        return Verdict::NotAMap;

    // From here on the caller's image is modified, even when the verdict is ScalesNotGrowing.
    image[Word::LineType] = static_cast<uint16_t>(receiver.lineScaleType);
    image[Word::ColumnType] = static_cast<uint16_t>(receiver.columnScaleType);
    if (const Words* current = receiver.current; current != nullptr && current->size() > Word::Machine8) {
        image[Word::Machine4] = (*current)[Word::Machine4];
        image[Word::Machine7] = (*current)[Word::Machine7];
        image[Word::Machine8] = (*current)[Word::Machine8];
        // A new image cannot switch hysteresis on or off: that is the machine's choice.
        const uint16_t held = (*current)[Word::Flags];
        uint16_t& flags = image[Word::Flags];
        // Held 0x40 alone replaces the whole flag word and so drops the stairs bits. Held 0x80
        // keeps the image's own 0x40. Otherwise both bits go: 0x41 becomes 0x01.
        if ((held & MapInterpolationFlags::HysteresisBits) == MapInterpolationFlags::Hysteresis)
            flags = MapInterpolationFlags::Hysteresis;
        else if ((held & MapInterpolationFlags::HysteresisAllowed) != 0)
            flags = static_cast<uint16_t>(flags | MapInterpolationFlags::HysteresisAllowed);
        else
            flags = static_cast<uint16_t>(flags & ~MapInterpolationFlags::HysteresisBits);
    }
    // The merged flags count: if they became plain 0x40, no stairs mode excuses either scale any
    // more.
    return ScalesGrowAsRequired(image) ? Verdict::Good : Verdict::ScalesNotGrowing;
}
}  // namespace MapImage
