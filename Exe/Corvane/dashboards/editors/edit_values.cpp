/*
 * Steps, snaps and limits the raw numbers behind the editors' value rows, and turns hysteresis and
 * list entries into text or back. StepEditValue ends in ClampEditValue, which starts with
 * SnapEditValue, so a stepped value takes the same path as one that is only clamped. PHASE values
 * are raw 16-bit fractions of a cycle and go through an angle; other types are plain signed
 * integers. No state is kept between calls.
 */
#include "dashboards/editors/edit_values.h"

#include "dataitems/value_types.h"
#include "support/angles.h"

#include <algorithm>

namespace {
constexpr int32_t kRawTop = 0xFFFF;
}  // namespace

int32_t SnapEditValue(const EditScale& scale, int32_t raw) {
    if (scale.valueType != ValueType::Phase) return raw;
    // Clamped before the cast, since a 16-bit cast wraps: -1 would become 65535 and 65536 would
    // become 0, each at the opposite end of the cycle.
    const auto word = static_cast<uint16_t>(std::clamp(raw, 0, kRawTop));
    return static_cast<int32_t>(AngleToCycleFraction(CycleFractionToAngle(word)));
}

int32_t ClampEditValue(const EditScale& scale, int32_t raw) {
    const int32_t snapped = SnapEditValue(scale, raw);
    // The limits come after the snap and have the last word, so a PHASE result equal to a limit
    // may lie off the grid. If lower is above upper, upper wins; std::clamp would be undefined
    // there.
    return std::min(std::max(snapped, scale.lower), scale.upper);
}

int32_t StepEditValue(const EditScale& scale, int stepIndex, int32_t raw) {
    int32_t stepped = raw;
    if (scale.valueType == ValueType::Phase) {
        const auto word = static_cast<uint16_t>(std::clamp(raw, 0, kRawTop));
        // Added as signed 64-bit, so a downward step from a small angle shows up as a negative
        // number for the test below instead of wrapping.
        const int64_t angle = static_cast<int64_t>(CycleFractionToAngle(word)) +
                              ValueType::AdditiveStep(ValueType::Phase, stepIndex);
        if (angle < 0) {
            stepped = 0;
        } else if (angle >= kCycleHundredths) {
            stepped = kRawTop;
        } else {
            // Scales the angle back to a raw fraction: half of kCycleHundredths gives 32768. The
            // product needs 64 bits, as it passes 32 bits from an angle of 65536 on. The two tests
            // above keep the angle within 0 and kCycleHundredths - 1, so the quotient stays at
            // 65535 or less.
            stepped = static_cast<int32_t>(static_cast<uint64_t>(angle) * 65536u / kCycleHundredths);
        }
    } else {
        stepped = raw + ValueType::AdditiveStep(scale.valueType, stepIndex);
    }
    // The division above drops its remainder, so a PHASE result passes through the snap again
    // before the limits apply.
    return ClampEditValue(scale, stepped);
}

// Expects a step that is not negative; the direction comes from up alone. The room left is tested
// before the sum or difference is narrowed to 16 bits: 9950 up by 100 exceeds 9900 and gives
// 10000, and 50 down by 100 gives 0.
uint16_t StepHysteresis(uint16_t value, int step, bool up) {
    if (up)
        return value > kHysteresisMaximum - step ? kHysteresisMaximum : static_cast<uint16_t>(value + step);
    return value < step ? 0 : static_cast<uint16_t>(value - step);
}

QString HysteresisText(uint16_t value) {
    // The remainder is padded to two digits with zeros: 1205 reads "12.05", where an unpadded 5
    // would read "12.5".
    return QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
}

int ParseListNumber(const QString& text) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    // The base is given outright, so a leading zero does not mean octal: "010" reads 10, while
    // "0x1F" loses its prefix and reads 31. A number too large for int fails the conversion and
    // gives 0, which a caller cannot tell from a real 0.
    const int value = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                          ? trimmed.mid(2).toInt(&ok, 16)
                          : trimmed.toInt(&ok, 10);
    return ok ? value : 0;
}
