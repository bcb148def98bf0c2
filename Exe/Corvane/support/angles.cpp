// Phase conversions in 64-bit arithmetic: x × 72000 does not fit 32 bits.
#include "support/angles.h"

namespace {
constexpr uint64_t kFractionRange = 65536;
constexpr uint64_t kStep = 10;
}  // namespace

uint32_t CycleFractionToAngle(uint16_t x) {
    const uint64_t q = uint64_t{x} * kCycleHundredths / kFractionRange;
    return static_cast<uint32_t>((q + kStep / 2) / kStep * kStep);
}

uint32_t AngleToCycleFraction(uint32_t a) {
    return static_cast<uint32_t>(uint64_t{a} * kFractionRange / kCycleHundredths);
}
