// The data items of one machine, by creation order, id and name.
#include "machine/item_table.h"

bool ItemTable::Add(std::unique_ptr<CCorvDatDat> item) {
    if (!item || m_byId.count(item->DataId()) != 0 || m_byName.count(item->Name()) != 0) return false;
    m_byId.emplace(item->DataId(), m_items.size());
    m_byName.emplace(item->Name(), item->DataId());
    m_items.push_back(std::move(item));
    return true;
}

CCorvDatDat* ItemTable::Find(uint32_t dataId) const {
    auto it = m_byId.find(dataId);
    return it == m_byId.end() ? nullptr : m_items[it->second].get();
}

std::optional<size_t> ItemTable::IndexOf(uint32_t dataId) const {
    auto it = m_byId.find(dataId);
    if (it == m_byId.end()) return std::nullopt;
    return it->second;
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
    m_byId.clear();
    m_items.clear();
}
