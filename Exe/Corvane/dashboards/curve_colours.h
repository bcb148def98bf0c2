#pragma once
/// The 20 curve colours in which scope channels, LED segments and teeth-test channels are drawn,
/// chosen by index.

#include <cstdint>

inline constexpr int kCurveColourCount = 20;

/// The colour (0x00BBGGRR) of a curve index; black outside 0..19.
[[nodiscard]] uint32_t GetDefaultCurveColor(int index);
/// The first index that holds the colour, 0 when none does.
[[nodiscard]] int CurveColourIndex(uint32_t colour);
