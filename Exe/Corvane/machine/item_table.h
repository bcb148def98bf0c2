#pragma once
/// The data items of one machine: owned in creation order (the order of the polling walk), found
/// by data id (origin << 16 | object number) and by name. The TuneWare's loading adds them; closing
/// the TuneWare deletes them all at once. UI thread only.
///
/// Every received frame looks its item up, so the ids of the bus origins (object numbers under
/// eight origins) are found through one table per origin indexed by object number; the table
/// grows to the highest object number loaded. Any other id falls back to a hash.

#include "dataitems/data_item.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ItemTable {
public:
    /// Adds an item; false (and the item is dropped) when its id or its name is taken.
    bool Add(std::unique_ptr<CCorvDatDat> item);
    [[nodiscard]] CCorvDatDat* Find(uint32_t dataId) const;
    [[nodiscard]] std::optional<uint32_t> IdOf(std::string_view name) const;
    [[nodiscard]] CCorvDatDat* FindByName(std::string_view name) const;
    /// The position of an item in the creation order.
    [[nodiscard]] std::optional<size_t> IndexOf(uint32_t dataId) const;

    [[nodiscard]] size_t Size() const { return m_items.size(); }
    [[nodiscard]] bool Empty() const { return m_items.empty(); }
    /// The item at a position of the creation order.
    [[nodiscard]] CCorvDatDat& At(size_t index) const { return *m_items[index]; }

    /// Every item in creation order. fn may not add or delete items.
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& item : m_items) fn(*item);
    }
    /// The first item for which test holds, in creation order; null when none.
    template <typename Test>
    [[nodiscard]] CCorvDatDat* FindIf(Test&& test) const {
        for (const auto& item : m_items) {
            if (test(*item)) return item.get();
        }
        return nullptr;
    }

    void Clear();

private:
    static constexpr uint32_t kOriginShift = 16;
    static constexpr uint32_t kObjectMask = 0xFFFF;
    static constexpr size_t kDenseOrigins = 8;
    /// An object number with no item in its origin's table.
    static constexpr uint32_t kNoIndex = 0xFFFFFFFFu;

    [[nodiscard]] std::optional<size_t> Lookup(uint32_t dataId) const;

    std::vector<std::unique_ptr<CCorvDatDat>> m_items;
    /// Positions in m_items by origin, then object number.
    std::array<std::vector<uint32_t>, kDenseOrigins> m_byObject;
    std::unordered_map<uint32_t, size_t> m_byOtherId;
    std::map<std::string, uint32_t, std::less<>> m_byName;
};
