#pragma once
/// What a scope reads of its machine's data items, by data id. The machine side implements it
/// (scopes/machine_scope_items.h); tests hand a table of items. UI thread only.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

/// A data item's raw limits.
struct RawLimits {
    int32_t low = 0;
    int32_t high = 0xFFFF;
};

class ScopeItems {
public:
    virtual ~ScopeItems() = default;
    /// The data id of the item of that name, nothing when the machine has none.
    [[nodiscard]] virtual std::optional<uint32_t> FindByName(const std::string& name) const = 0;
    [[nodiscard]] virtual bool Exists(uint32_t id) const = 0;
    /// The item's show flag.
    [[nodiscard]] virtual bool IsShown(uint32_t id) const = 0;
    /// Whether the item can be shown by a gauge at all (displayable on this machine).
    [[nodiscard]] virtual bool IsAvailable(uint32_t id) const = 0;
    /// The raw value; nothing when the item is gone or its value is not valid now.
    [[nodiscard]] virtual std::optional<uint16_t> RawValue(uint32_t id) const = 0;
    /// The item's name (Windows-1252), as the history files carry it.
    [[nodiscard]] virtual std::string Name(uint32_t id) const = 0;
    /// The item's name text in a language, the default title of a channel.
    [[nodiscard]] virtual QString NameText(uint32_t id, int language) const = 0;
    [[nodiscard]] virtual RawLimits Limits(uint32_t id) const = 0;
    /// The item's display text of a raw value, in its own format (first cell).
    [[nodiscard]] virtual QString DisplayText(uint32_t id, uint16_t raw) const = 0;
};
