#pragma once
/// The arithmetic of the editors' value rows: raw display values stepped and kept inside the
/// limits of the item they belong to, PHASE values on the 0.1-degree grid of the cycle, and the
/// alarm hysteresis in hundredths of a percent. Pure functions, any thread.

#include <QString>
#include <cstdint>

/// The item a row's raw values belong to: its raw limits and value type (Part of the item's
/// register declaration). An editor without an item uses no scale.
struct EditScale {
    int32_t lower = 0;
    int32_t upper = 0;
    int valueType = 0;
};

/// The coarse, medium and fine arrows of a row step by these indexes (up positive, down negative).
inline constexpr int kCoarseStep = 3;
inline constexpr int kMediumStep = 2;
inline constexpr int kFineStep = 1;

/// A PHASE value snapped to the 0.1-degree grid; other types unchanged.
[[nodiscard]] int32_t SnapEditValue(const EditScale& scale, int32_t raw);
/// The value snapped and kept within [lower, upper] (compared as signed numbers).
[[nodiscard]] int32_t ClampEditValue(const EditScale& scale, int32_t raw);
/// raw plus the step of index -3..+3 of the scale's type, then clamped. A PHASE value steps its
/// angle (0.1, 1 or 10 degrees): below 0 degrees gives raw 0, 720 degrees or more raw 65535.
[[nodiscard]] int32_t StepEditValue(const EditScale& scale, int stepIndex, int32_t raw);

/// The hysteresis is kept in hundredths of a percent, 0 to 10000.
inline constexpr uint16_t kHysteresisMaximum = 10000;
/// The coarse, medium and fine steps of the hysteresis row.
inline constexpr int kHysteresisSteps[] = {100, 10, 1};
/// value plus (up) or minus (down) step, kept within 0..10000.
[[nodiscard]] uint16_t StepHysteresis(uint16_t value, int step, bool up);
/// 1234 reads "12.34".
[[nodiscard]] QString HysteresisText(uint16_t value);

/// The number a count list shows: decimal, or hexadecimal after "0x"; 0 when it is no number.
[[nodiscard]] int ParseListNumber(const QString& text);
