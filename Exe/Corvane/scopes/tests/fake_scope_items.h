/*
 * Lets a test stand in for a machine's data with a map it can change at will. Add hands out an id,
 * the index operator then reaches the item to alter its value or flags, and a scope reading
 * through the ScopeItems interface sees the change at its next call.
 */
#pragma once
// A table of data items as a scope reads them.

#include "scopes/scope_items.h"

#include <map>

struct FakeItem {
    std::string name;
    bool shown = true;
    bool available = true;
    std::optional<uint16_t> raw = 0;  ///< nothing: the value is not valid now
    RawLimits limits;
};

class FakeScopeItems final : public ScopeItems {
public:
    std::map<uint32_t, FakeItem> items;

    uint32_t Add(FakeItem item) {
        // Ids run on from the table's size: 0x10000, then 0x10001. They stay unique only while no
        // item is erased from the public map.
        const uint32_t id = 0x10000 + static_cast<uint32_t>(items.size());
        items[id] = std::move(item);
        return id;
    }
    FakeItem& operator[](uint32_t id) { return items.at(id); }

    // The map is walked in id order, so of two items with the same name the one added first is
    // found.
    std::optional<uint32_t> FindByName(const std::string& name) const override {
        for (const auto& [id, item] : items) {
            if (item.name == name) {
                return id;
            }
        }
        return std::nullopt;
    }
    bool Exists(uint32_t id) const override { return items.count(id) != 0; }
    // An unknown id throws std::out_of_range here, as in the other lookups through at(); Exists
    // and RawValue accept one.
    bool IsShown(uint32_t id) const override { return items.at(id).shown; }
    bool IsAvailable(uint32_t id) const override { return items.at(id).available; }
    std::optional<uint16_t> RawValue(uint32_t id) const override {
        const auto it = items.find(id);
        return it == items.end() ? std::nullopt : it->second.raw;
    }
    std::string Name(uint32_t id) const override { return items.at(id).name; }
    QString NameText(uint32_t id, int language) const override {
        // The language number is put in the text, so a test can see which language was asked for:
        // RPM in language 2 reads "RPM [2]".
        return QString::fromStdString(items.at(id).name) + QStringLiteral(" [%1]").arg(language);
    }
    RawLimits Limits(uint32_t id) const override { return items.at(id).limits; }
    QString DisplayText(uint32_t, uint16_t raw) const override { return QString::number(raw); }
};
