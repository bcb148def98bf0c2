#pragma once
/// The 22 value types of numeric items: how a raw 16-bit machine value is read, its raw range,
/// and the step tables of the keyboard edits (additive and multiplicative steps of levels -3 to
/// +3). Buffers, lists and maps step their cells with the same functions as variables.
/// Pure functions, any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ValueType {
inline constexpr int Unsign = 0;
inline constexpr int Sign = 1;
inline constexpr int Phase = 2;  ///< a 16-bit fraction of the 720-degree cycle
inline constexpr int Bool = 3;
inline constexpr int Flag = 4;
inline constexpr int Coeff0 = 5;  ///< COEFF_0 to COEFF_F: 5 to 20, raw / 2^(16-k)
inline constexpr int CoeffF = 20;
inline constexpr int Dltrel = 21;
inline constexpr int Count = 22;

inline constexpr int kLowestLevel = -3;
inline constexpr int kHighestLevel = 3;
inline constexpr int kLevelCount = kHighestLevel - kLowestLevel + 1;

struct Range {
    int32_t minimum;
    int32_t maximum;
};

/// {minimum, maximum} of the raw value, by type.
extern const std::array<Range, Count> ValueTypeRangeTable;
/// The keyboard steps, indexed by type × 7 + level + 3: additive steps (symmetric, level 0 is 0)
/// and factors times 65,536,000 (the same row for every type). The editors read them as they are.
extern const std::array<int32_t, Count * kLevelCount> AdditiveStepTable;
extern const std::array<uint32_t, Count * kLevelCount> MultiplicativeStepTable;
/// {0, 65535} for every type but BOOL, {0, 1}.
Range RangeOf(int type);
/// The register keyword: "UNSIGN", "SIGN", "PHASE", "BOOL", "FLAG", "COEFF_0".."COEFF_F",
/// "DLTREL"; empty outside 0 to 21.
std::string_view Keyword(int type);
std::optional<int> FromKeyword(std::string_view keyword);

/// The step of a level (-3 to +3) of a type; level 0 is 0.
int32_t AdditiveStep(int type, int level);
/// The factor of a level times 65,536,000 (0.9, 0.99, 0.999, 1, 1.001, 1.01, 1.1).
uint32_t MultiplicativeFactor(int type, int level);

/// The limits a stepped raw value stays within.
struct Limits {
    int32_t minimum = 0;
    int32_t maximum = 0xFFFF;
};
/// raw plus the level's step, limited. PHASE steps its angle (hundredths of a degree); a FLAG
/// whose limits are the whole range wraps round. Levels outside -3..+3 count as the nearest.
int32_t StepAdd(int32_t raw, int type, int level, Limits limits);
/// raw times the level's factor, rounded half up, limited; PHASE, BOOL and FLAG step additively.
int32_t StepMultiply(int32_t raw, int type, int level, Limits limits);
}  // namespace ValueType
