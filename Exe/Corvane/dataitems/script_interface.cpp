// CCorvDatDat: the script operations every kind shares. Each takes one ValueBuffer and answers
// 0 to 5; a refusal leaves the item and the input untouched.
#include "Platform/ByteReader.h"
#include "Platform/Text.h"
#include "dataitems/data_item.h"
#include "dataitems/value_buffer.h"

#include <algorithm>

using namespace ItemState;

namespace {
constexpr uint32_t kLowestShownDataId = 0x4000;
constexpr int32_t kNoHalf = 0xFFFF;
constexpr size_t kMarkRecordSize = 8;

int Half(int32_t word) {
    return word == kNoHalf ? -1 : word;
}

// Column and row of the (column << 16) | row inputs, 0xFFFF standing for -1.
std::pair<int, int> CellOf(int32_t packed) {
    const auto bits = static_cast<uint32_t>(packed);
    return {Half(static_cast<int32_t>(bits >> 16)), Half(static_cast<int32_t>(bits & 0xFFFF))};
}

QString TextOf(std::string_view narrow) {
    return FromCp1252(narrow);
}

// A part selector: empty means the full text; an integer must be -1, 0 or 1.
std::optional<int> PartOf(const ValueBuffer& buffer, int32_t& result) {
    if (Script::IsEmpty(buffer)) return TextPart::Full;
    const auto part = Script::IntegerOf(buffer);
    if (!part) {
        result = Script::WrongShape;
        return std::nullopt;
    }
    if (*part < TextPart::Prefix || *part > TextPart::Text) {
        result = Script::NotNow;
        return std::nullopt;
    }
    return *part;
}
}  // namespace

// ---- Cells and raw values ----

int32_t CCorvDatDat::ScriptGetCellText(ValueBuffer& buffer) {
    const auto packed = Script::IntegerOf(buffer);
    if (!packed) return Script::WrongShape;
    const auto [column, row] = CellOf(*packed);
    Script::AnswerText(buffer, ToCp1252(FormatCell(column, row)));
    return Script::Done;
}

int32_t CCorvDatDat::ScriptFormatRawValue(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    return IsLevel3Reached() ? Script::NoObject : Script::LevelTooLow;
}

int32_t CCorvDatDat::ScriptRefreshDisplay(ValueBuffer& buffer) {
    return Script::IsEmpty(buffer) ? Script::NoObject : Script::WrongShape;
}

int32_t CCorvDatDat::ScriptGetValueType(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, -1);
    return Script::Done;
}

// ---- Texts ----

int32_t CCorvDatDat::ScriptGetText(ValueBuffer& buffer, TextKind kind) const {
    int32_t result = Script::Done;
    const auto part = PartOf(buffer, result);
    if (!part) return result;
    const QString text =
        kind == TextKind::Title ? GetTitleText(m_languageIndex, *part) : GetHelpText(m_languageIndex, *part);
    Script::AnswerText(buffer, ToCp1252(text));
    return Script::Done;
}

int32_t CCorvDatDat::ScriptGetAllTexts(ValueBuffer& buffer, TextKind kind) const {
    int32_t result = Script::Done;
    const auto part = PartOf(buffer, result);
    if (!part) return result;
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(m_texts.LanguageCount(kind)));
    for (int language = 0; language < m_texts.LanguageCount(kind); ++language)
        texts.push_back(ToCp1252(m_texts.Get(kind, language, *part)));
    Script::AnswerTextList(buffer, texts);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptSetText(ValueBuffer& buffer, TextKind kind, int part) {
    if (Script::BytesOf(buffer).empty()) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (!m_textsEditable) return Script::NotNow;
    if (!Script::IsText(buffer)) return Script::NotAcceptable;
    const QString text = TextOf(Script::SplitTextList(buffer).front());
    if (kind == TextKind::Title)
        SetTitleText(text, m_languageIndex, part);
    else
        SetHelpText(text, m_languageIndex, part);
    Script::Consume(buffer);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptSetAllTexts(ValueBuffer& buffer, TextKind kind, int part) {
    if (Script::BytesOf(buffer).empty()) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (!m_textsEditable) return Script::NotNow;
    if (!Script::IsText(buffer)) return Script::NotAcceptable;
    const auto pieces = Script::SplitTextList(buffer);
    const int count = std::min(static_cast<int>(pieces.size()), m_texts.LanguageCount(kind));
    for (int language = 0; language < count; ++language) {
        const QString text = TextOf(pieces[static_cast<size_t>(language)]);
        if (kind == TextKind::Title)
            SetTitleText(text, language, part);
        else
            SetHelpText(text, language, part);
    }
    Script::Consume(buffer);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptGetTitleText(ValueBuffer& buffer) {
    return ScriptGetText(buffer, TextKind::Title);
}
int32_t CCorvDatDat::ScriptGetHelpText(ValueBuffer& buffer) {
    return ScriptGetText(buffer, TextKind::Help);
}
int32_t CCorvDatDat::ScriptSetTitleText(ValueBuffer& buffer) {
    return ScriptSetText(buffer, TextKind::Title, TextPart::Text);
}
int32_t CCorvDatDat::ScriptSetHelpText(ValueBuffer& buffer) {
    return ScriptSetText(buffer, TextKind::Help, TextPart::Text);
}
int32_t CCorvDatDat::ScriptGetAllTitleTexts(ValueBuffer& buffer) {
    return ScriptGetAllTexts(buffer, TextKind::Title);
}
int32_t CCorvDatDat::ScriptGetAllHelpTexts(ValueBuffer& buffer) {
    return ScriptGetAllTexts(buffer, TextKind::Help);
}
int32_t CCorvDatDat::ScriptSetAllTitleTexts(ValueBuffer& buffer) {
    return ScriptSetAllTexts(buffer, TextKind::Title, TextPart::Text);
}
int32_t CCorvDatDat::ScriptSetAllHelpTexts(ValueBuffer& buffer) {
    return ScriptSetAllTexts(buffer, TextKind::Help, TextPart::Text);
}
int32_t CCorvDatDat::ScriptSetTitlePrefix(ValueBuffer& buffer) {
    return ScriptSetText(buffer, TextKind::Title, TextPart::Prefix);
}
int32_t CCorvDatDat::ScriptSetHelpPrefix(ValueBuffer& buffer) {
    return ScriptSetText(buffer, TextKind::Help, TextPart::Prefix);
}
int32_t CCorvDatDat::ScriptSetAllTitlePrefixes(ValueBuffer& buffer) {
    return ScriptSetAllTexts(buffer, TextKind::Title, TextPart::Prefix);
}
int32_t CCorvDatDat::ScriptSetAllHelpPrefixes(ValueBuffer& buffer) {
    return ScriptSetAllTexts(buffer, TextKind::Help, TextPart::Prefix);
}

// ---- Plain helpers ----

int32_t CCorvDatDat::ScriptGetName(ValueBuffer& buffer) const {
    if (!Script::IsNull(buffer)) return Script::WrongShape;
    Script::AnswerText(buffer, m_name);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptIsValueValid(ValueBuffer& buffer) const {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, IsValid() ? 1 : 0);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptSetMark(ValueBuffer& buffer) {
    std::optional<int32_t> value = Script::IntegerOf(buffer);
    int flag = 0;
    if (!value) {
        ByteReader record(Script::BytesOf(buffer));
        if (record.Size() != kMarkRecordSize) return Script::WrongShape;
        value = record.I32();
        flag = record.I32();
    }
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    const auto origin = GetOrigin();
    if (origin == Origin::Sys || !IsExchanged()) return Script::NoObject;
    if (!IsValid()) return Script::NotNow;
    const uint32_t before = m_state;
    if (*value != 0)
        m_state |= Mark;
    else
        m_state &= ~Mark;
    Script::Consume(buffer);
    if (m_state != before) OnValueChanged(flag);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptAnswerLevel(ValueBuffer& buffer, bool reached) const {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, reached ? 1 : 0);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptIsLevel1Reached(ValueBuffer& buffer) const {
    return ScriptAnswerLevel(buffer, IsLevel1Reached());
}
int32_t CCorvDatDat::ScriptIsLevel2Reached(ValueBuffer& buffer) const {
    return ScriptAnswerLevel(buffer, IsLevel2Reached());
}
int32_t CCorvDatDat::ScriptIsLevel3Reached(ValueBuffer& buffer) const {
    return ScriptAnswerLevel(buffer, IsLevel3Reached());
}

int32_t CCorvDatDat::ScriptSetShown(ValueBuffer& buffer) {
    const auto value = Script::IntegerOf(buffer);
    if (!value) return Script::WrongShape;
    if (m_dataId < kLowestShownDataId) return Script::NoObject;
    Script::Consume(buffer);
    SetShown(*value != 0);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptGetStatusText(ValueBuffer& buffer) const {
    if (!Script::IsNull(buffer)) return Script::WrongShape;
    Script::AnswerText(buffer, ToCp1252(m_host.DataStatusText(m_lastStatus)));
    return Script::Done;
}

int32_t CCorvDatDat::ScriptSetStatusWordValue(ValueBuffer& buffer) {
    const auto value = Script::IntegerOf(buffer);
    if (!value) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::Consume(buffer);
    NotifyStatusChange(SetStatusWord(static_cast<uint16_t>(*value & 0xFFFF)));
    return Script::Done;
}

int32_t CCorvDatDat::ScriptSetAlarmEnable(ValueBuffer& buffer) {
    const auto value = Script::IntegerOf(buffer);
    if (!value) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (*value != 0)
        m_state = (m_state | SetLocally) & ~FromMachine;
    else
        m_state &= ~SetLocally;
    Script::Consume(buffer);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptSetUserFlag(ValueBuffer& buffer) {
    const auto value = Script::IntegerOf(buffer);
    if (!value) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::Consume(buffer);
    SetUserFlag(*value != 0 ? 1 : 0);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptGetUserFlag(ValueBuffer& buffer) const {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerInteger(buffer, m_userFlag);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptGetCurrentCell(ValueBuffer& buffer) const {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    auto half = [](int v) {
        return v < 0 || v > kNoHalf ? static_cast<uint32_t>(kNoHalf) : static_cast<uint32_t>(v);
    };
    Script::AnswerInteger(buffer, static_cast<int32_t>(half(m_currentColumn) << 16 | half(m_currentRow)));
    return Script::Done;
}

int32_t CCorvDatDat::ScriptSetReadMode(ValueBuffer& buffer) {
    const auto mode = Script::IntegerOf(buffer);
    if (!mode) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (*mode < RequestMode::Write || *mode > RequestMode::Read4) return Script::NotNow;
    // Mirror exchanges know only a single read and a write.
    if (m_mirrorFlag && *mode != RequestMode::Read1 && *mode != RequestMode::Write) return Script::NotNow;
    Script::Consume(buffer);
    RequestRead(*mode);
    return Script::Done;
}

// ---- Fault texts ----

int32_t CCorvDatDat::ScriptGetFaultText(ValueBuffer& buffer) const {
    int index = -1;
    if (!Script::IsEmpty(buffer)) {
        const auto value = Script::IntegerOf(buffer);
        if (!value) return Script::WrongShape;
        if (*value < -1 || *value >= kFaultTextCount) return Script::NotNow;
        index = *value;
    }
    if (index >= 0) {
        Script::AnswerText(buffer, ToCp1252(GetFaultText(index)));
        return Script::Done;
    }
    std::vector<std::string> texts;
    texts.reserve(kFaultTextCount);
    for (int state = 0; state < kFaultTextCount; ++state) texts.push_back(ToCp1252(GetFaultText(state)));
    Script::AnswerTextList(buffer, texts);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptSetFaultTexts(ValueBuffer& buffer) {
    if (Script::BytesOf(buffer).empty()) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (!m_textsEditable) return Script::NotNow;
    const auto pieces = Script::SplitTextList(buffer);
    if (pieces.size() != static_cast<size_t>(kFaultTextCount)) return Script::NotAcceptable;
    for (int state = 0; state < kFaultTextCount; ++state)
        SetFaultText(state, TextOf(pieces[static_cast<size_t>(state)]));
    Script::Consume(buffer);
    return Script::Done;
}

int32_t CCorvDatDat::ScriptResetFaultTexts(ValueBuffer& buffer) {
    int index = -1;
    if (!Script::IsEmpty(buffer)) {
        const auto value = Script::IntegerOf(buffer);
        if (!value) return Script::WrongShape;
        index = *value;
    }
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (!m_textsEditable || index < -1 || index >= kFaultTextCount) return Script::NotNow;
    const bool inputLoss = UsesInputLossTexts();
    for (int state = 0; state < kFaultTextCount; ++state)
        if (index == -1 || index == state) SetFaultText(state, ItemTexts::DefaultFault(state, inputLoss));
    Script::Consume(buffer);
    return Script::Done;
}
