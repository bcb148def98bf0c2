// The data items of one machine, by creation order, id and name.
#include "machine/item_table.h"

bool ItemTable::Add(std::unique_ptr<CCorvDatDat> item) {
    if (!item || Lookup(item->DataId()) || m_byName.count(item->Name()) != 0) return false;
    const uint32_t dataId = item->DataId();
    const size_t origin = dataId >> kOriginShift;
    if (origin < kDenseOrigins) {
        std::vector<uint32_t>& table = m_byObject[origin];
        const size_t object = dataId & kObjectMask;
        if (object >= table.size()) table.resize(object + 1, kNoIndex);
        table[object] = static_cast<uint32_t>(m_items.size());
    } else {
        m_byOtherId.emplace(dataId, m_items.size());
    }
    m_byName.emplace(item->Name(), dataId);
    m_items.push_back(std::move(item));
    return true;
}

std::optional<size_t> ItemTable::Lookup(uint32_t dataId) const {
    const size_t origin = dataId >> kOriginShift;
    if (origin < kDenseOrigins) {
        const std::vector<uint32_t>& table = m_byObject[origin];
        const size_t object = dataId & kObjectMask;
        if (object >= table.size() || table[object] == kNoIndex) return std::nullopt;
        return table[object];
    }
    auto it = m_byOtherId.find(dataId);
    if (it == m_byOtherId.end()) return std::nullopt;
    return it->second;
}

CCorvDatDat* ItemTable::Find(uint32_t dataId) const {
    const std::optional<size_t> index = Lookup(dataId);
    return index ? m_items[*index].get() : nullptr;
}

std::optional<size_t> ItemTable::IndexOf(uint32_t dataId) const {
    return Lookup(dataId);
}

std::optional<uint32_t> ItemTable::IdOf(std::string_view name) const {
    auto it = m_byName.find(name);
    if (it == m_byName.end()) return std::nullopt;
    return it->second;
}

CCorvDatDat* ItemTable::FindByName(std::string_view name) const {
    const std::optional<uint32_t> id = IdOf(name);
    return id ? Find(*id) : nullptr;
}

void ItemTable::Clear() {
    // Maps first: an item's destructor may still look another one up.
    m_byName.clear();
    for (std::vector<uint32_t>& table : m_byObject) table.clear();
    m_byOtherId.clear();
    m_items.clear();
}
