#pragma once
/// Phase values: 16-bit fractions of the 720-degree engine cycle, shown in hundredths of a degree.

#include <cstdint>

/// Hundredths of a degree in the cycle of 720 degrees.
inline constexpr uint32_t kCycleHundredths = 72000;

/// x (0 to 65535) to hundredths of a degree, 0 to 72000 in steps of 10: 32768 gives 36000,
/// 65535 gives 72000 (the nearest step, a remainder of 5 rounding up).
uint32_t CycleFractionToAngle(uint16_t x);
/// a (0 to 72000) to the cycle fraction, rounded down; 72000 gives 65536, one past the range.
uint32_t AngleToCycleFraction(uint32_t a);
