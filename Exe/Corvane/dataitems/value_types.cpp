/*
 * Holds the raw ranges, keywords and keyboard step tables of the value types, and applies one step
 * to a raw value. StepAdd and StepMultiply look up their step through IndexOf, compute in 64 bits
 * and hold the result to the caller's limits, except where a FLAG wraps. RangeOf is not consulted
 * on the way, so a BOOL stays at 0 or 1 only if the caller passes those limits. Rows and keywords
 * are found by type number, so their order must match the type constants.
 */
#include "dataitems/value_types.h"

#include "support/angles.h"

#include <algorithm>

namespace ValueType {
namespace {

using Row = std::array<int32_t, kLevelCount>;

// Symmetric(1, 10, 100) gives -100, -10, -1, 0, 1, 10, 100, the order of levels -3 to +3.
constexpr Row Symmetric(int32_t one, int32_t two, int32_t three) {
    return {-three, -two, -one, 0, one, two, three};
}
constexpr Row kDecimalSteps = Symmetric(1, 10, 100);
constexpr Row kPhaseSteps = Symmetric(10, 100, 1000);  // hundredths of a degree
constexpr Row kBoolSteps = Symmetric(1, 1, 1);
constexpr Row kBinarySteps = Symmetric(1, 16, 256);

constexpr std::array<Row, Count> kAdditiveRows = {
    kDecimalSteps, kDecimalSteps, kPhaseSteps,  kBoolSteps,   kBinarySteps,  // UNSIGN .. FLAG
    kBinarySteps,  kBinarySteps,  kBinarySteps, kBinarySteps, kBinarySteps, kBinarySteps,
    kBinarySteps,  kBinarySteps,  kBinarySteps, kBinarySteps, kBinarySteps, kBinarySteps,
    kBinarySteps,  kBinarySteps,  kBinarySteps, kBinarySteps,  // COEFF_0 .. COEFF_F
    kBinarySteps,                                              // DLTREL
};

// 0.9, 0.99, 0.999, 1, 1.001, 1.01, 1.1 times 65,536,000; every type has the same row.
constexpr std::array<uint32_t, kLevelCount> kFactors = {58982400, 64880640, 65470464, 65536000,
                                                        65601536, 66191360, 72089600};

template <typename T, typename RowOf>
constexpr std::array<T, Count * kLevelCount> Flatten(RowOf rowOf) {
    std::array<T, Count * kLevelCount> table{};
    for (size_t type = 0; type < Count; ++type)
        for (size_t level = 0; level < kLevelCount; ++level)
            table[type * kLevelCount + level] = static_cast<T>(rowOf(type)[level]);
    return table;
}

constexpr std::string_view kKeywords[Count] = {
    "UNSIGN",  "SIGN",    "PHASE",   "BOOL",    "FLAG",    "COEFF_0", "COEFF_1", "COEFF_2",
    "COEFF_3", "COEFF_4", "COEFF_5", "COEFF_6", "COEFF_7", "COEFF_8", "COEFF_9", "COEFF_A",
    "COEFF_B", "COEFF_C", "COEFF_D", "COEFF_E", "COEFF_F", "DLTREL",
};

constexpr int32_t kRawMaximum = 0xFFFF;
constexpr int32_t kRawModulo = 0x10000;

// The table index of a type and level; both are held to their ranges.
size_t IndexOf(int type, int level) {
    // PHASE (2) at level 1 gives 2 × 7 + 1 + 3 = 18, where the additive table holds 10.
    return static_cast<size_t>(std::clamp(type, 0, Count - 1) * kLevelCount +
                               std::clamp(level, kLowestLevel, kHighestLevel) - kLowestLevel);
}
int32_t Limit(int64_t raw, Limits limits) {
    return static_cast<int32_t>(std::clamp<int64_t>(raw, limits.minimum, limits.maximum));
}

constexpr std::array<Range, Count> RangeRows() {
    std::array<Range, Count> rows{};
    for (Range& row : rows) row = Range{0, kRawMaximum};
    rows[Bool] = Range{0, 1};
    return rows;
}

}  // namespace

const std::array<Range, Count> ValueTypeRangeTable = RangeRows();
const std::array<int32_t, Count* kLevelCount> AdditiveStepTable =
    Flatten<int32_t>([](size_t type) { return kAdditiveRows[type]; });
const std::array<uint32_t, Count* kLevelCount> MultiplicativeStepTable =
    Flatten<uint32_t>([](size_t) { return kFactors; });

// A type out of range is taken as the nearest one, whereas Keyword answers an empty view for it.
Range RangeOf(int type) {
    return ValueTypeRangeTable[static_cast<size_t>(std::clamp(type, 0, Count - 1))];
}

std::string_view Keyword(int type) {
    return type >= 0 && type < Count ? kKeywords[type] : std::string_view();
}

std::optional<int> FromKeyword(std::string_view keyword) {
    for (int type = 0; type < Count; ++type)
        if (kKeywords[type] == keyword) return type;
    return std::nullopt;
}

int32_t AdditiveStep(int type, int level) {
    return AdditiveStepTable[IndexOf(type, level)];
}

uint32_t MultiplicativeFactor(int type, int level) {
    return MultiplicativeStepTable[IndexOf(type, level)];
}

int32_t StepAdd(int32_t raw, int type, int level, Limits limits) {
    const int32_t step = AdditiveStep(type, level);
    if (type == Phase) {
        // The signed 64-bit sum can fall below zero, where the phase stops at raw 0. Past the end
        // of the cycle it stops at 65535; a phase does not wrap.
        const int64_t angle =
            int64_t{CycleFractionToAngle(static_cast<uint16_t>(std::clamp(raw, 0, kRawMaximum)))} + step;
        int64_t stepped = kRawMaximum;
        if (angle < 0)
            stepped = 0;
        else if (angle < kCycleHundredths)
            stepped = angle * kRawModulo / kCycleHundredths;
        return Limit(stepped, limits);
    }
    const int64_t sum = int64_t{raw} + step;
    // The second modulo lifts negative remainders: 0 - 256 gives 65280, and 65535 + 1 gives 0. A
    // FLAG with narrower limits is clamped like the other types.
    if (type == Flag && limits.minimum == 0 && limits.maximum == kRawMaximum)
        return static_cast<int32_t>(((sum % kRawModulo) + kRawModulo) % kRawModulo);
    return Limit(sum, limits);
}

int32_t StepMultiply(int32_t raw, int type, int level, Limits limits) {
    if (type == Phase || type == Bool || type == Flag) return StepAdd(raw, type, level, limits);
    constexpr uint64_t kHalf = 0x8000;
    // The factor carries 1000 × 65536, so p is the product in 1/65536 units. Raw 5 at level 3: 5 ×
    // 72089600 / 1000 = 360448, which is 5 × 65536 + 32768; bit 0x8000 is set, so 5.5 becomes 6.
    // At level 1 the same raw stays 5. A negative raw counts as 0.
    const uint64_t p = static_cast<uint64_t>(std::max(raw, 0)) * MultiplicativeFactor(type, level) / 1000;
    const uint64_t stepped = p / kRawModulo + ((p & kHalf) != 0 ? 1 : 0);
    return Limit(static_cast<int64_t>(stepped), limits);
}

}  // namespace ValueType
