/*
 * Keeps an array of crank angles parallel to the map's words, so that a cell can be read and
 * edited as a duration or as an angle. The speed in the cell's line scale ties the two together.
 * Rebuilding the map, editing a duration or changing a speed derives angles from durations; an
 * edit in angle display goes the other way and ends in StoreAngle, which writes the duration first
 * and the angle only once that write has succeeded. The angles are kept current in duration
 * display too.
 */
#include "dataitems/injection_map.h"

#include "Platform/StringTable.h"
#include "dataitems/display_formats.h"
#include "dataitems/map_edits.h"

#include <algorithm>

using Part = MapImage::Place::Part;

namespace {
constexpr uint64_t kMinuteOfDurations = 60000000;
constexpr uint64_t kTurn = 36000;
/// An angle beyond which every duration exceeds a raw word at any speed.
constexpr uint64_t kMaxAngle = kTurn * 0x10000;
constexpr uint64_t kHalf = 0x8000;
constexpr int kFraction = 16;
constexpr uint32_t kUnitFactor = 1000u << kFraction;

// n x M / 1000 with the rounding of the 16.16 factors.
uint64_t Scaled(uint64_t value, uint32_t factor) {
    // Bit 15 of the product is the half, so halves round up: 3 with factor 1500 << 16 gives
    // 294912, which is 4.5 in 16.16, and the result is 5.
    const uint64_t p = value * factor / 1000;
    return (p >> kFraction) + ((p & kHalf) != 0 ? 1 : 0);
}
}  // namespace

namespace InjectionAngle {
uint64_t RevolutionOf(uint64_t speed) {
    return kMinuteOfDurations / (speed == 0 ? 1 : speed);
}

uint64_t DurationOf(uint64_t angle, uint64_t revolution) {
    return angle * revolution / kTurn;
}

uint64_t AngleOf(uint64_t duration, uint64_t revolution) {
    // With a revolution of 0 the division would fail, and no angle could ever reach a positive
    // duration.
    if (revolution == 0) return 0;
    // Both divisions truncate, so the first estimate can fall short. At speed 7000 a revolution is
    // 8571; duration 100 gives angle 420, which lasts only 99, and the loop moves on to 421.
    uint64_t angle = duration * kTurn / revolution;
    while (DurationOf(angle, revolution) < duration) ++angle;
    return angle;
}
}  // namespace InjectionAngle

using InjectionAngle::DurationOf;

CCorvDatMai::CCorvDatMai(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatMab(host, dataId, std::move(name)) {}

QString CCorvDatMai::CornerText() const {
    return LoadResString(AngleDisplay() ? MapText::InjectionAngle : MapText::InjectionTime);
}

int32_t CCorvDatMai::GetWord(int column, int line) {
    const int32_t raw = CCorvDatMab::GetWord(column, line);
    // Negative coordinates and negative raw values pass through unchanged, so "no value" is not
    // replaced by an angle.
    if (raw < 0 || column < 0 || line < 0 || !AngleDisplay()) return raw;
    const int index = MapImage::IndexOf(m_image, column, line);
    if (index < 0 || static_cast<size_t>(index) >= m_angles.size()) return raw;
    // Angles are stored unsigned up to kMaxAngle, 2359296000, which is above INT32_MAX; without
    // the cap the cast could turn a large angle into a negative "no value".
    return static_cast<int32_t>(std::min<uint32_t>(m_angles[static_cast<size_t>(index)], INT32_MAX));
}

int CCorvDatMai::GetWordFormat(int column, int line) const {
    const int format = CCorvDatMab::GetWordFormat(column, line);
    const bool cell = column >= 0 && line >= 0 && format != -1;
    // The angle is in hundredths of a degree, so 1800 reads as 18.00. A cell without a format
    // stays blank, and a library function's code is kept.
    if (cell && AngleDisplay() && GetDisplayFormat() < DisplayFormat::FirstFunction)
        return DisplayFormat::Hundredths;
    return format;
}

void CCorvDatMai::OnInjectionDisplayChanged(int /*setting*/) {
    // Nothing is recomputed here, because both forms of each cell are already stored; only what is
    // shown changes.
    NotifyValue(true);
    RefreshPageValue();
    Refresh3DView();
}

double CCorvDatMai::AngleAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_angles.size() ? m_angles[static_cast<size_t>(index)]
                                                                      : 0.0;
}

uint64_t CCorvDatMai::RevolutionOfLine(int line) const {
    return InjectionAngle::RevolutionOf(ImageWord(static_cast<int>(MapImage::Word::FirstScale) + line));
}

void CCorvDatMai::RecomputeCell(int index, int line) {
    if (static_cast<size_t>(index) >= m_angles.size()) m_angles.resize(m_image.size());
    m_angles[static_cast<size_t>(index)] =
        static_cast<uint32_t>(InjectionAngle::AngleOf(ImageWord(index), RevolutionOfLine(line)));
}

void CCorvDatMai::RecomputeDerived() {
    // The plain copy gives the scale words their raw values; the loop then replaces just the cells
    // with angles.
    m_angles.assign(m_image.begin(), m_image.end());
    const int lines = MapImage::Lines(m_image);
    const int columns = MapImage::Columns(m_image);
    for (int line = 0; line < lines; ++line) {
        for (int column = 0; column < columns; ++column) {
            const int index = MapImage::IndexOf(m_image, column, line);
            if (index >= 0) RecomputeCell(index, line);
        }
    }
}

void CCorvDatMai::TakeScaleWord(int index, const MapImage::Place& place) {
    // A column-scale word needs no more than this copy, since angles depend on the line's speed
    // alone.
    if (static_cast<size_t>(index) < m_angles.size()) m_angles[static_cast<size_t>(index)] = ImageWord(index);
    if (place.part != Part::LineScale) return;
    // A new speed changes no duration, only the angles of its line.
    const int columns = MapImage::Columns(m_image);
    for (int column = 0; column < columns; ++column) {
        const int cell = MapImage::IndexOf(m_image, column, place.line);
        if (cell >= 0) RecomputeCell(cell, place.line);
    }
    // The range spans the whole line: its cells' words are the same, but the angles shown for them
    // are not.
    m_changedRange = CellRange{0, place.line, columns - 1, place.line};
    RefreshPageCells();
    Refresh3DView();
}

bool CCorvDatMai::StoreAngle(int index, uint64_t angle, int32_t minimum, int32_t maximum) {
    const MapImage::Place place = MapImage::PlaceOf(m_image, index);
    const uint64_t revolution = RevolutionOfLine(place.line);
    // The cap also keeps the result within the 32 bits of an m_angles entry.
    angle = std::min(angle, kMaxAngle);
    // The smallest angle of the duration reached.
    while (angle > 0 && DurationOf(angle - 1, revolution) == DurationOf(angle, revolution)) --angle;
    const uint64_t duration = DurationOf(angle, revolution);
    const auto limited = static_cast<uint64_t>(
        std::clamp<int64_t>(static_cast<int64_t>(std::min<uint64_t>(duration, INT64_MAX)), minimum, maximum));
    // A refused write leaves the old angle in place, so it still matches the old duration.
    if (!SetWord(index, static_cast<int64_t>(limited))) return false;
    // When the limits changed the duration, the requested angle no longer fits it and is derived
    // again from the limited value.
    if (limited != duration && revolution != 0) angle = limited * kTurn / revolution;
    m_angles.resize(std::max(m_angles.size(), m_image.size()));
    m_angles[static_cast<size_t>(index)] = static_cast<uint32_t>(angle);
    return true;
}

bool CCorvDatMai::Step(int index, int type, int32_t minimum, int32_t maximum, int level, bool multiply) {
    const MapImage::Place place = MapImage::PlaceOf(m_image, index);
    if (place.part == Part::Outside) return false;
    const int32_t raw = ImageWord(index);
    const ValueType::Limits limits{minimum, maximum};
    // Scale words are stepped as plain raw values in both displays; TakeScaleWord then brings the
    // angles into line with the new word.
    if (place.part != Part::Cell) {
        const int32_t stepped = multiply ? ValueType::StepMultiply(raw, type, level, limits)
                                         : ValueType::StepAdd(raw, type, level, limits);
        if (!SetWord(index, stepped)) return false;
        TakeScaleWord(index, place);
        return true;
    }
    const uint32_t factor = ValueType::MultiplicativeFactor(type, level);
    const int32_t step = ValueType::AdditiveStep(type, level);
    if (!AngleDisplay()) {
        const int64_t stepped =
            multiply ? static_cast<int64_t>(Scaled(static_cast<uint64_t>(raw), factor)) : int64_t{raw} + step;
        if (!SetWord(index, std::clamp<int64_t>(stepped, minimum, maximum))) return false;
        RecomputeCell(index, place.line);
        return true;
    }
    // The edit moves the angle; the duration must move with it by at least one unit.
    const uint64_t revolution = RevolutionOfLine(place.line);
    const auto duration = static_cast<uint64_t>(raw);
    const auto angle = static_cast<uint64_t>(AngleAt(index));
    // Several neighbouring angles can share one whole duration, so a small move might leave the
    // word as it was. This goes down until the duration is below the old one, or stops at 0.
    const auto lower = [&](uint64_t a) {
        while (a > 0 && DurationOf(a, revolution) >= duration) --a;
        return a;
    };
    // The upward counterpart. At speed 3000, duration 1000 is angle 1800; a step of 1 gives 1801,
    // which still lasts 1000, so the angle goes on to 1802 and the duration becomes 1001.
    const auto raise = [&](uint64_t a) {
        while (a < kMaxAngle && duration >= DurationOf(a, revolution)) ++a;
        return a;
    };
    uint64_t moved = 0;
    if (multiply) {
        // A factor of exactly one must stop here, because raise would otherwise push the unchanged
        // angle up to the next duration. An angle of 0 has nothing to multiply.
        if (factor == kUnitFactor || angle == 0) return false;
        moved = Scaled(angle, factor);
        moved = factor < kUnitFactor ? lower(moved) : raise(moved);
    } else {
        if (step == 0) return false;
        if (step < 0) {
            const auto down = static_cast<uint64_t>(-int64_t{step});
            // Comparing before subtracting keeps the unsigned difference from wrapping; a step as
            // large as the angle or larger ends at 0.
            moved = down < angle ? lower(angle - down) : 0;
        } else {
            moved = raise(angle + static_cast<uint64_t>(step));
        }
    }
    return StoreAngle(index, moved, minimum, maximum);
}

bool CCorvDatMai::StepAddWord(int index, int type, int32_t minimum, int32_t maximum, int level) {
    return Step(index, type, minimum, maximum, level, false);
}

bool CCorvDatMai::StepMultiplyWord(int index, int type, int32_t minimum, int32_t maximum, int level) {
    return Step(index, type, minimum, maximum, level, true);
}

bool CCorvDatMai::FactorWord(int index, int /*type*/, int32_t minimum, int32_t maximum, double factor) {
    const MapImage::Place place = MapImage::PlaceOf(m_image, index);
    // Unlike the steps, factors and offsets apply to cells only; scale words are refused.
    if (place.part != Part::Cell) return false;
    const double duration = ImageWord(index);
    if (!AngleDisplay()) {
        const std::optional<int64_t> result =
            MapArithmetic::LimitedTruncate(duration * factor, minimum, maximum);
        if (!result || !SetWord(index, *result)) return false;
        RecomputeCell(index, place.line);
        return true;
    }
    // With a factor of 1.0 the direction flag would be false, and the cell would be lowered by a
    // unit instead of staying put.
    if (factor == 1.0) return false;
    const double angle = AngleAt(index);
    return OffsetOrFactorAngle(index, factor * angle, factor > 1.0, minimum, maximum);
}

bool CCorvDatMai::OffsetWord(int index, int /*type*/, int32_t minimum, int32_t maximum, double offset) {
    const MapImage::Place place = MapImage::PlaceOf(m_image, index);
    if (place.part != Part::Cell) return false;
    const double duration = ImageWord(index);
    if (!AngleDisplay()) {
        // One unit of offset is 1000 duration units here but 100 angle units, one degree, below:
        // 0.5 adds 500 to the duration or 0.50 degrees to the angle.
        const std::optional<int64_t> result =
            MapArithmetic::LimitedTruncate(duration + 1000.0 * offset, minimum, maximum);
        if (!result || !SetWord(index, *result)) return false;
        RecomputeCell(index, place.line);
        return true;
    }
    if (offset == 0.0) return false;
    const double angle = AngleAt(index);
    return OffsetOrFactorAngle(index, angle + 100.0 * offset, offset > 0.0, minimum, maximum);
}

bool CCorvDatMai::OffsetOrFactorAngle(int index, double target, bool raise, int32_t minimum,
                                      int32_t maximum) {
    const MapImage::Place place = MapImage::PlaceOf(m_image, index);
    const uint64_t revolution = RevolutionOfLine(place.line);
    const uint64_t duration = ImageWord(index);
    // A negative angle counts as 0; no cap but the item's limits on the duration.
    const std::optional<int64_t> truncated =
        MapArithmetic::Truncate(std::clamp(target, 0.0, static_cast<double>(kMaxAngle)));
    if (!truncated) return false;
    auto angle = static_cast<uint64_t>(*truncated);
    // The direction comes from the caller, not from comparing angles: truncation can bring a
    // slightly raised target back to the old angle, and the loop must still leave the old duration
    // upwards.
    if (raise) {
        while (angle < kMaxAngle && DurationOf(angle, revolution) <= duration) ++angle;
    } else {
        while (angle > 0 && DurationOf(angle, revolution) >= duration) --angle;
    }
    return StoreAngle(index, angle, minimum, maximum);
}
