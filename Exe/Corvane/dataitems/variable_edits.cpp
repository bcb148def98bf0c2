// CCorvDatVar: the edits of the pages (steps, factors, offsets) and the script operations.
// An edit changes only the item; marking it for writing is the caller's next step.
#include "Platform/ByteReader.h"
#include "Platform/Text.h"
#include "dataitems/display_formats.h"
#include "dataitems/script_answers.h"
#include "dataitems/value_buffer.h"
#include "dataitems/variable_item.h"
#include "support/angles.h"

#include <algorithm>
#include <cmath>

using namespace ItemState;

namespace {
constexpr double kIntegerTolerance = 0.000001;
/// Far beyond any raw value, yet safe to convert to an integer.
constexpr double kProductLimit = 1e12;
constexpr int32_t kRawMaximum = 0xFFFF;
constexpr int64_t kRawModulo = 0x10000;
constexpr int64_t kMidpoint = 32768;
constexpr int kChangeFlagRecordSize = 12;
constexpr int kPlainRecordSize = 8;

// A binary product within a millionth of an integer is that integer (1.15 × 100 is 115, not
// 114); any other one is truncated toward zero.
int64_t Integral(double product) {
    // The clamp also catches an infinite product, which has no integer to convert to. NaN would
    // pass through it, so the edits refuse factors and offsets that are not finite before they get
    // here.
    product = std::clamp(product, -kProductLimit, kProductLimit);
    const double nearest = std::round(product);
    if (std::fabs(product - nearest) < kIntegerTolerance) return static_cast<int64_t>(nearest);
    return static_cast<int64_t>(std::trunc(product));
}

// The raw value that a factor leaves in place, by the item's own display format.
int64_t ZeroPoint(int code) {
    switch (code) {
        case DisplayFormat::Sign:
        case DisplayFormat::Phase:
        case DisplayFormat::Dltrel:
        case DisplayFormat::Tempsc:
        case DisplayFormat::Cosig0 + 1:
            return kMidpoint;
        case DisplayFormat::Tempec:
            return 273;
        default:
            break;
    }
    if (code >= DisplayFormat::Desig0 && code <= DisplayFormat::Desig5) return kMidpoint;
    // The zero point halves with each index: Cosig0 + 2 gives 16384 and Cosig0 + 4 gives 4096.
    // Index 1 is handled in the switch.
    if (code >= DisplayFormat::Cosig0 + 2 && code <= DisplayFormat::CosigF)
        return int64_t{1} << (16 - (code - DisplayFormat::Cosig0));
    return 0;
}

// Display units to raw units, by the decimals of the display format in force.
double OffsetScale(int code) {
    // With Decim0 + 2, an offset of 1.5 is 150 raw units. Formats not named here count one for
    // one.
    switch (code) {
        case DisplayFormat::Decim0 + 1:
        case DisplayFormat::Desig0 + 1:
            return 10;
        case DisplayFormat::Decim0 + 2:
        case DisplayFormat::Desig0 + 2:
        case DisplayFormat::DurationAngle:
            return 100;
        case DisplayFormat::Decim0 + 3:
        case DisplayFormat::Desig0 + 3:
            return 1000;
        case DisplayFormat::Decim0 + 4:
        case DisplayFormat::Desig0 + 4:
            return 10000;
        case DisplayFormat::Decim5:
        case DisplayFormat::Desig5:
            return 100000;
        default:
            return 1;
    }
}

uint32_t AngleOf(int32_t raw) {
    return CycleFractionToAngle(static_cast<uint16_t>(std::clamp(raw, 0, kRawMaximum)));
}

int64_t RawOfAngle(int64_t angle) {
    // Angles outside the cycle stop at its ends instead of wrapping round.
    if (angle < 0) return 0;
    if (angle >= kCycleHundredths) return kRawMaximum;
    return AngleToCycleFraction(static_cast<uint32_t>(angle));
}
}  // namespace

// ---- Edits ----

uint16_t CCorvDatVar::EditStatus() const {
    if ((m_state & Valid) == 0) return ItemStatus::NotValidYet;
    return ChangeStatus(true);
}

bool CCorvDatVar::StepsReversed() const {
    return HasReciprocalDisplay() && m_host.RichnessAsLambda();
}

// First step of the edit methods. statusChanged must be carried on to FinishEdit, which needs it
// for its notification. When the level is not reached the value stays untouched, and the status is
// announced here because FinishEdit will not run.
bool CCorvDatVar::BeginEdit(bool& statusChanged) {
    if (!IsLevel3Reached()) {
        SetStatusWord(ItemStatus::LevelTooLow);
        NotifyStatus();
        return false;
    }
    statusChanged = SetStatusWord(EditStatus());
    return true;
}

// Last step of the edit methods. The 64-bit parameter lets an oversized result reach the clamp
// intact. With limits 0 to 100 and a value of 100, a step up is clamped back to 100 and takes the
// unchanged path: false is answered and the state flags stay as they are.
bool CCorvDatVar::FinishEdit(int64_t value, bool statusChanged) {
    const auto n = static_cast<int32_t>(std::clamp<int64_t>(value, m_rawMin, m_rawMax));
    if (n == m_value) {
        NotifyValue(false);
        NotifyStatus();
        return false;
    }
    m_value = n;
    m_received = n;
    // Value, flags and range are set before the notifications below, so a receiver that reads the
    // item in response finds the new state.
    m_state = (m_state & ~FromMachine) | SetLocally | ValueChanged | DisplayStale;
    m_changed = true;  // an edit not yet stored in the TuneWare
    m_changedRange = GetRange();
    NotifyValue(true);
    NotifyStatusChange(statusChanged);
    RefreshPageValue();
    if (!m_axisRefreshed) NotifyAxisUsers(true);
    return true;
}

bool CCorvDatVar::StepValueAdd(int level) {
    bool statusChanged = false;
    if (!BeginEdit(statusChanged)) return false;
    // On a reciprocal display a larger raw value shows as a smaller one. Level +2 therefore
    // becomes -2, and the shown value moves the way the user asked.
    if (StepsReversed() && m_valueType != ValueType::Phase) level = -level;
    return FinishEdit(ValueType::StepAdd(m_value, m_valueType, level, Limits()), statusChanged);
}

bool CCorvDatVar::StepValueMultiply(int level) {
    bool statusChanged = false;
    if (!BeginEdit(statusChanged)) return false;
    if (StepsReversed() && m_valueType != ValueType::Phase) level = -level;
    return FinishEdit(ValueType::StepMultiply(m_value, m_valueType, level, Limits()), statusChanged);
}

bool CCorvDatVar::ApplyFactor(double factor) {
    bool statusChanged = false;
    if (!BeginEdit(statusChanged)) return false;
    if (m_valueType == ValueType::Bool || m_valueType == ValueType::Flag) return false;
    if (HasBoundFormatter(GetDisplayFormat()) || !std::isfinite(factor)) return false;
    int64_t n = 0;
    if (StepsReversed()) {
        // A reciprocal display divides; a factor 0 would have no meaning there.
        if (factor == 0.0) return false;
        // Doubling the shown value halves the raw one: 1000 / 2 = 500.
        n = Integral(m_value / factor);
    } else {
        const int64_t z = ZeroPoint(m_displayFormat);
        // Both branches scale the distance from the zero point. With z = 32768 and factor 2, raw
        // 32868 becomes 32968 and raw 32668 becomes 32568; raw 32768 stays.
        const double product = m_value < z
                                   ? static_cast<double>(z) - factor * static_cast<double>(z - m_value)
                                   : factor * static_cast<double>(m_value - z) + static_cast<double>(z);
        n = Integral(product);
        if (m_valueType == ValueType::Phase) {
            // Phases stay on the 0.1-degree grid.
            n = RawOfAngle(AngleOf(static_cast<int32_t>(std::clamp<int64_t>(n, 0, kRawMaximum))));
        }
    }
    return FinishEdit(n, statusChanged);
}

bool CCorvDatVar::ApplyOffset(double offset) {
    bool statusChanged = false;
    if (!BeginEdit(statusChanged)) return false;
    // The types above FLAG, COEFF_0 to DLTREL, take no offset, although ApplyFactor accepts them.
    if (m_valueType > ValueType::Flag || HasBoundFormatter(GetDisplayFormat()) || !std::isfinite(offset))
        return false;
    int64_t n = 0;
    if (m_valueType == ValueType::Phase) {
        // The offset is in degrees, so 0.5 adds 50 hundredths. The sum is a double, so a negative
        // offset can take it below zero, where RawOfAngle answers 0.
        n = RawOfAngle(Integral(AngleOf(m_value) + offset * 100));
    } else if (StepsReversed()) {
        // Subtracted because the display runs against the raw value: an offset of 0.1 lowers raw
        // by 100.
        n = Integral(m_value - offset * 1000);
    } else {
        // Only the scaled offset is truncated: at one decimal 0.19 is 1.9 and adds 1, and -0.19
        // takes 1 away.
        n = m_value + Integral(offset * OffsetScale(GetDisplayFormat()));
        // A full-range flag wraps, so 65535 + 2 gives 1. With narrower limits FinishEdit clamps
        // the sum instead.
        if (m_valueType == ValueType::Flag && m_rawMin == 0 && m_rawMax == kRawMaximum)
            n = ((n % kRawModulo) + kRawModulo) % kRawModulo;
    }
    return FinishEdit(n, statusChanged);
}

// ---- Script ----

int32_t CCorvDatVar::ScriptGetValue(ValueBuffer& buffer) {
    // Only an empty buffer is accepted, so the answer cannot replace a block that the caller
    // passed in.
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerInteger(buffer, m_value);
    return Script::Done;
}

int32_t CCorvDatVar::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // Answers 4, the byte size of the integer that ScriptGetValue gives.
    Script::AnswerInteger(buffer, static_cast<int32_t>(sizeof(int32_t)));
    return Script::Done;
}

int32_t CCorvDatVar::ScriptSetValue(ValueBuffer& buffer) {
    const auto value = Script::IntegerOf(buffer);
    if (!value) return Script::WrongShape;
    // Setting needs both levels, while reading needs only level 3. A refusal here or above leaves
    // the input unconsumed, still in the caller's buffer.
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    ValueRecord record = *value;
    // Only a real change is marked. An unchanged or refused record still ends with Done and a
    // consumed input.
    MarkLibraryChange(SetValueRecord(record) == RecordResult::Changed);
    Script::Consume(buffer);
    return Script::Done;
}

int32_t CCorvDatVar::ScriptGetTransferPosition(ValueBuffer& buffer) {
    return Script::AnswerNoTransfer(buffer);
}

int32_t CCorvDatVar::ScriptFormatRawValue(ValueBuffer& buffer) {
    ByteReader input(Script::BytesOf(buffer));
    // Row and column take 2 bytes each and raw takes 4, which makes 8; the optional change flag
    // adds 4 more.
    if (input.Size() != kPlainRecordSize && input.Size() != kChangeFlagRecordSize) return Script::WrongShape;
    const auto half = [](uint16_t v) { return v == 0xFFFF ? -1 : static_cast<int>(v); };
    const int row = half(input.U16());
    const int column = half(input.U16());
    const int32_t raw = input.I32();
    const bool change = input.Size() == kChangeFlagRecordSize && input.I32() != 0;
    const int code = GetDisplayFormat();
    // A change may be negative, so only the plain value is clamped to the raw limits.
    const QString text = change ? FormatDelta(raw, code, column, row)
                                : FormatValue(std::clamp(raw, m_rawMin, m_rawMax), code, column, row);
    // The input fields were copied out above; this call frees the block they came from.
    Script::AnswerText(buffer, ToCp1252(text));
    return Script::Done;
}
