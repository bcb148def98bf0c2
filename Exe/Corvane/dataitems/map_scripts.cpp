// CCorvDatMab: the map requests of the action libraries (editor, axes, the open editor's image).
#include "dataitems/map_item.h"
#include "dataitems/map_windows.h"
#include "dataitems/value_buffer.h"

namespace {
constexpr size_t kEditInputBytes = 8;

int32_t ReadI32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<int32_t>(
        static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
        (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24));
}
}  // namespace

int32_t CCorvDatMab::ScriptEditModal(ValueBuffer& buffer) {
    if (!IsValid()) return Script::NotAcceptable;
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    const auto bytes = Script::BytesOf(buffer);
    if (bytes.size() != kEditInputBytes) return Script::WrongShape;
    const int32_t lineScaleId = ReadI32(bytes, 0);
    const int32_t columnScaleId = ReadI32(bytes, 4);
    Script::Consume(buffer);
    // The item may be gone when the editor returns: only the caller's buffer is used after it.
    const int validated = EditModal(lineScaleId, columnScaleId);
    Script::AnswerInteger(buffer, validated);
    return Script::Done;
}

int32_t CCorvDatMab::ScriptGetAxisId(ValueBuffer& buffer, bool lineScale) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerInteger(buffer, lineScale ? m_xAxisId : m_yAxisId);
    return Script::Done;
}

int32_t CCorvDatMab::ScriptSetAxisId(ValueBuffer& buffer, bool lineScale) {
    const std::optional<int32_t> id = Script::IntegerOf(buffer);
    if (!id) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // System variables belong to the machine register: no library rebinds a map to one.
    if (*id >= 0 && (static_cast<uint32_t>(*id) >> 16) == static_cast<uint32_t>(Origin::Sys))
        return Script::NoObject;
    Script::Consume(buffer);
    if (lineScale)
        SetXAxisId(*id);
    else
        SetYAxisId(*id);
    return Script::Done;
}

int32_t CCorvDatMab::ScriptGetXAxisId(ValueBuffer& buffer) {
    return ScriptGetAxisId(buffer, true);
}

int32_t CCorvDatMab::ScriptSetXAxisId(ValueBuffer& buffer) {
    return ScriptSetAxisId(buffer, true);
}

int32_t CCorvDatMab::ScriptGetYAxisId(ValueBuffer& buffer) {
    return ScriptGetAxisId(buffer, false);
}

int32_t CCorvDatMab::ScriptSetYAxisId(ValueBuffer& buffer) {
    return ScriptSetAxisId(buffer, false);
}

int32_t CCorvDatMab::ScriptIsEditorOpen(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerInteger(buffer, m_editor != nullptr ? 1 : 0);
    return Script::Done;
}

int32_t CCorvDatMab::ScriptGetEditorImage(ValueBuffer& buffer) {
    if (!Script::IsNull(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (m_editor == nullptr) return Script::NotAcceptable;
    const Words image = m_editor->WorkingImage();
    Script::AnswerBytes(buffer, WordImage::ToBytes(image, image.size() * 2));
    return Script::Done;
}

int32_t CCorvDatMab::ScriptGetEditorLineScaleId(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (m_editor == nullptr) return Script::NotAcceptable;
    Script::AnswerInteger(buffer, m_editor->LineScaleId());
    return Script::Done;
}

int32_t CCorvDatMab::ScriptGetEditorColumnScaleId(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (m_editor == nullptr) return Script::NotAcceptable;
    Script::AnswerInteger(buffer, m_editor->ColumnScaleId());
    return Script::Done;
}
