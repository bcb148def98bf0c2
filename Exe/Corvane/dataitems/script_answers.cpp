// Script answers shared by several item kinds (see script_answers.h).
#include "dataitems/script_answers.h"

#include <variant>

namespace Script {

int32_t AnswerNoTransfer(ValueBuffer& buffer) {
    if (!IsEmpty(buffer)) return WrongShape;
    AnswerInteger(buffer, -1);
    return Done;
}

int32_t AnswerRecordBytes(const CCorvDatDat& item, ValueBuffer& buffer) {
    if (!IsEmpty(buffer)) return WrongShape;
    if (!item.IsLevel3Reached()) return LevelTooLow;
    const ValueRecord record = item.GetValueRecord();
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr) return NotNow;
    AnswerBytes(buffer, *bytes);
    return Done;
}

int32_t TakeRecordBytes(const CCorvDatDat& item, ValueBuffer& buffer,
                        const std::function<RecordResult(std::span<const uint8_t>)>& take) {
    const auto bytes = BytesOf(buffer);
    if (bytes.empty()) return WrongShape;
    if (!item.IsLevel2Reached() || !item.IsLevel3Reached()) return LevelTooLow;
    if (take(bytes) == RecordResult::Refused) return NotAcceptable;
    Consume(buffer);
    return Done;
}

}  // namespace Script
