#pragma once
/// The teeth-test scope's channels as the scopes' recorder reads items: channel i is the item of
/// id i, whose raw value is its sensor's level (58982, 0.9 of the range, when on; 0 when off) and
/// whose text is "ON" or "OFF". The scope sets the levels before each sample. UI thread only.

#include "scopes/scope_items.h"

#include <QStringList>
#include <cstdint>

class TeethScopeItems final : public ScopeItems {
public:
    static constexpr uint16_t kLevelOn = 58982;

    void SetTitles(const QStringList& titles) { m_titles = titles; }
    /// Bit i is the level of channel i.
    void SetLevels(uint32_t levels) { m_levels = levels; }
    /// The name under which channel i is found.
    [[nodiscard]] static std::string NameOf(int channel);

    [[nodiscard]] std::optional<uint32_t> FindByName(const std::string& name) const override;
    [[nodiscard]] bool Exists(uint32_t id) const override {
        return id < static_cast<uint32_t>(m_titles.size());
    }
    [[nodiscard]] bool IsShown(uint32_t id) const override { return Exists(id); }
    [[nodiscard]] bool IsAvailable(uint32_t id) const override { return Exists(id); }
    [[nodiscard]] std::optional<uint16_t> RawValue(uint32_t id) const override;
    [[nodiscard]] std::string Name(uint32_t id) const override { return NameOf(static_cast<int>(id)); }
    [[nodiscard]] QString NameText(uint32_t id, int language) const override;
    [[nodiscard]] RawLimits Limits(uint32_t /*id*/) const override { return {}; }
    [[nodiscard]] QString DisplayText(uint32_t id, uint16_t raw) const override;

private:
    QStringList m_titles;
    uint32_t m_levels = 0;
};
