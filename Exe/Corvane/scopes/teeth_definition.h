#pragma once
/// The teeth-test scope's definition (TDNBOARD, register/board_records.h) as the test makes it:
/// one channel per tested sensor, in the bit order of the status's sensor set, each with its
/// title, its curve colour index (0..19) and the raw range 0..0xFFFF. UI thread.

#include "register/board_records.h"

#include <QString>
#include <cstdint>

namespace TeethScopeSpan {
/// The span T as the editor shows it ("in 100 milliseconds"); a screen holds 10 x T samples.
inline constexpr int Default = 50;
inline constexpr int Minimum = 2;
inline constexpr int Maximum = 500;
inline constexpr int DefaultMarks = 11;
}  // namespace TeethScopeSpan

/// A new definition named name, with one channel for each sensor set in sensors (bits 0-4).
[[nodiscard]] TDNBOARD MakeTeethDefinition(const QString& name, uint16_t sensors);
[[nodiscard]] inline int TeethChannelCount(const TDNBOARD& definition) {
    return static_cast<int>(definition.channelTitles.size());
}
