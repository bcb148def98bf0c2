#include "dataitems/numeric_item.h"

#include "Platform/Text.h"
#include "dataitems/display_formats.h"
#include "dataitems/value_buffer.h"

#include <QStringList>
#include <algorithm>

using namespace ItemState;

namespace {
constexpr uint32_t kLoadStepMask = LoadFlag::LoadSteps;
constexpr uint32_t kAfterType = LoadFlag::ValueType;
constexpr uint32_t kAfterMinimum = kAfterType | LoadFlag::Minimum;

constexpr uint32_t kFilterValueLimit = 10000;
constexpr uint32_t kFilterWindowLimit = 1000;

// TuneWare check states (the answers of GetStateFlags).
namespace CheckState {
constexpr uint32_t Good = 0x80000000;
constexpr uint32_t GoodChoiceFree = 0x40000000;
constexpr uint32_t Damaged = 0x20000000;
constexpr uint32_t DamagedOutOfReach = 0x10000000;
constexpr uint32_t ScalesNotGrowing = 0x08000000;
constexpr uint32_t ScalesNotGrowingOutOfReach = 0x04000000;
constexpr uint32_t MissingReference = 0x02000000;
constexpr uint32_t MissingReferenceOutOfReach = 0x01000000;
}  // namespace CheckState
constexpr int kScaleSource = 1;
constexpr int kReferenceSource = 2;
constexpr uint32_t kEqualsReference = 0x10000000;

// Answers of the alarm, limit and range queries.
constexpr int kAlarmInitial = 1;
constexpr int kAlarmDamaged = 2;
constexpr int kAlarmDiffersFromMachine = 16;
constexpr int kAlarmDiffersLocally = 32;
constexpr int kRangeWhole = 0x8000;
constexpr int kRangeReferenceMissing = 8;
constexpr int kLimitMalformed = 2;
constexpr int kLimitNone = 1;

uint32_t LoadState(uint32_t flags) {
    return flags & kLoadStepMask;
}
}  // namespace

void CCorvDatNum::SetValueType(int type) {
    if (type < 0 || type >= ValueType::Count) return;
    m_valueType = type;
    m_displayFormat = type;
    const auto range = ValueType::RangeOf(type);
    m_rawMin = range.minimum;
    m_rawMax = range.maximum;
    if (LoadState(m_loadFlags) == 0) m_loadFlags |= LoadFlag::ValueType;
}

void CCorvDatNum::SetMinimum(int32_t value) {
    const auto range = ValueType::RangeOf(m_valueType);
    m_rawMin = std::clamp(value, range.minimum, range.maximum);
    if (m_rawMax >= m_rawMin && LoadState(m_loadFlags) == kAfterType) m_loadFlags |= LoadFlag::Minimum;
}

void CCorvDatNum::SetMaximum(int32_t value) {
    const auto range = ValueType::RangeOf(m_valueType);
    m_rawMax = std::clamp(value, range.minimum, range.maximum);
    if (m_rawMax >= m_rawMin && LoadState(m_loadFlags) == kAfterMinimum) m_loadFlags |= LoadFlag::Maximum;
}

void CCorvDatNum::SetFilter(uint32_t value) {
    value = std::min(value, kFilterValueLimit);
    if ((m_loadFlags & LoadFlag::Filter) != 0 && value != m_filterValue) m_changeFlags |= ChangeFlag::Filter;
    m_loadFlags |= LoadFlag::Filter;
    m_filterValue = value;
    m_filterLength = value * kFilterWindowLimit / kFilterValueLimit;
}

// ---- Texts ----

bool CCorvDatNum::HasBoundFormatter(int code) const {
    if (code < DisplayFormat::FirstFunction) return false;
    const auto functions = m_host.DisplayFunctions();
    const auto index = static_cast<size_t>(code - DisplayFormat::FirstFunction);
    return index < functions.size() && functions[index].Kind() >= 0;
}

std::string CCorvDatNum::FormatDurationWithoutSpeed(int32_t raw, int /*column*/, int /*row*/, bool change) {
    return change ? DisplayFormat::DurationDelta(raw, std::nullopt)
                  : DisplayFormat::Duration(raw, std::nullopt);
}

std::string CCorvDatNum::FormatText(int32_t raw, int code, int column, int row, bool change) {
    if (raw < 0) return change ? DisplayFormat::Delta(raw, code) : DisplayFormat::Value(raw, code);
    if (code >= DisplayFormat::FirstFunction) {
        const auto functions = m_host.DisplayFunctions();
        const auto index = static_cast<size_t>(code - DisplayFormat::FirstFunction);
        const DisplayFunctionEntry* entry = index < functions.size() ? &functions[index] : nullptr;
        const int kind = entry != nullptr ? entry->Kind() : -1;
        // An AFF function knows no change form: the change is shown as a signed number.
        if (entry != nullptr && !(change && kind == 0)) {
            if (auto text = CallDisplayFunction(*entry, m_host.Slot(), DataId(), raw, change)) return *text;
        }
        return change ? DisplayFormat::SignedChange(raw) : DisplayFormat::Hexadecimal(raw);
    }
    if (code == DisplayFormat::DurationAngle) {
        const int32_t linkedId = GetLinkedItemId();
        const CCorvDatDat* linked =
            linkedId >= 0 ? m_host.FindItem(static_cast<uint32_t>(linkedId)) : nullptr;
        if (linked == nullptr || linked->GetKind() != ItemKind::Variable)
            return FormatDurationWithoutSpeed(raw, column, row, change);
        std::optional<uint32_t> speed;
        const ValueRecord record = linked->GetValueRecord();
        if (const auto* s = std::get_if<int32_t>(&record); s != nullptr && *s > 0)
            speed = static_cast<uint32_t>(*s);
        return change ? DisplayFormat::DurationDelta(raw, speed) : DisplayFormat::Duration(raw, speed);
    }
    return change ? DisplayFormat::Delta(raw, code) : DisplayFormat::Value(raw, code);
}

QString CCorvDatNum::FormatValue(int32_t raw, int code, int column, int row) {
    SetCurrentCell(column, row);
    return FromCp1252(FormatText(raw, code, column, row, false));
}

QString CCorvDatNum::FormatDelta(int32_t raw, int code, int column, int row) {
    SetCurrentCell(column, row);
    return FromCp1252(FormatText(raw, code, column, row, true));
}

QString CCorvDatNum::ExtractCellText(const QString& text, int column, int row) {
    static const QString kBlanks = QStringLiteral("        ");
    SetCurrentCell(column, row);
    const int columns = m_shown ? m_columns : -1;
    const int rows = m_shown ? m_rows : -1;
    if (column >= columns || row >= rows) return kBlanks;
    if (column < 0 || row < 0 || (columns == 1 && rows == 1)) return text;
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (row >= lines.size()) return {};
    const QStringList fields = lines[row].split(QLatin1Char('\t'));
    return column < fields.size() ? fields[column] : QString();
}

// ---- Reference value and check queries ----

uint32_t CCorvDatNum::GetCompareState() const {
    uint32_t state = m_state & Worth;
    if ((m_state & Valid) != 0 && EqualsReference()) state |= kEqualsReference;
    return state;
}

bool CCorvDatNum::DiffersFromReference() const {
    return m_sav != 0 && (m_state & (Error | Initial)) == 0 && !EqualsReference();
}

uint32_t CCorvDatNum::GetStateFlags() {
    m_state &= ~AlarmBits;
    m_changed = false;
    const int source = RangeQuerySource();
    const bool reached = IsLevel3Reached();
    if (source == kWholeValueSource) {
        const bool choiceFree =
            m_host.MachineNumber() < 8 || (m_attributes.eme != 0 && m_attributes.rce != 0);
        return reached && choiceFree ? CheckState::GoodChoiceFree : CheckState::Good;
    }
    if (source == kScaleSource)
        return reached ? CheckState::ScalesNotGrowing : CheckState::ScalesNotGrowingOutOfReach;
    if (source == kReferenceSource)
        return reached ? CheckState::MissingReference : CheckState::MissingReferenceOutOfReach;
    return reached ? CheckState::Damaged : CheckState::DamagedOutOfReach;
}

int CCorvDatNum::GetAlarmState() {
    if (m_sav == 0) return 0;
    if ((m_state & Initial) != 0) return kAlarmInitial;
    if ((m_state & Error) != 0) return kAlarmDamaged;
    if (EqualsReference()) return 0;
    return (m_state & FromMachine) != 0 ? kAlarmDiffersFromMachine : kAlarmDiffersLocally;
}

int CCorvDatNum::IsStateValid(bool restore) {
    return restore ? RestoreReferenceValue() : 1;
}

int CCorvDatNum::GetLimitState() {
    switch (LoadReferenceValue()) {
        case 0:
            return kLimitMalformed;
        case kWholeValueSource:
            return kRangeWhole;
        default:
            return kLimitNone;
    }
}

int CCorvDatNum::GetRangeState() {
    const int source = RangeQuerySource();
    if (source == kReferenceSource) return kRangeReferenceMissing;
    if (source == kWholeValueSource) return kRangeWhole;
    return source;
}

// ---- Script ----

int32_t CCorvDatNum::ScriptGetValueType(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, m_valueType);
    return Script::Done;
}

int32_t CCorvDatNum::ScriptRefreshDisplay(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    RefreshDisplay();
    return Script::Done;
}
