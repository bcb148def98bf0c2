/*
 * Answers the recorder from two stored pieces, the title list and a word of level bits. The length
 * of the title list decides which ids exist, and an id beyond it yields no value and an empty
 * title.
 */
#include "scopes/teeth_scope_items.h"

#include "Platform/StringTable.h"
#include "scopes/teeth_texts.h"

namespace {
constexpr const char* kNamePrefix = "TEETH_SENSOR_";
}  // namespace

std::string TeethScopeItems::NameOf(int channel) {
    return kNamePrefix + std::to_string(channel);
}

std::optional<uint32_t> TeethScopeItems::FindByName(const std::string& name) const {
    for (int i = 0; i < m_titles.size(); ++i) {
        if (NameOf(i) == name) return static_cast<uint32_t>(i);
    }
    return std::nullopt;
}

std::optional<uint16_t> TeethScopeItems::RawValue(uint32_t id) const {
    if (!Exists(id)) return std::nullopt;
    // With levels 0b10, id 1 gives kLevelOn and id 0 gives 0.
    return (m_levels & (1u << id)) != 0 ? kLevelOn : 0;
}

QString TeethScopeItems::NameText(uint32_t id, int /*language*/) const {
    return Exists(id) ? m_titles[static_cast<qsizetype>(id)] : QString();
}

QString TeethScopeItems::DisplayText(uint32_t /*id*/, uint16_t raw) const {
    return LoadResString(raw != 0 ? TeethText::LevelOn : TeethText::LevelOff);
}
