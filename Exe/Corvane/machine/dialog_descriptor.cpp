// Data dialog descriptors: the listed items and the current one.
#include "machine/dialog_descriptor.h"

#include <algorithm>

CCorvDlgDlg::CCorvDlgDlg(int id, std::string name, int kind, int supervisionId, SupervisionHost& host)
    : m_id(id), m_name(std::move(name)), m_kind(kind), m_supervisionId(supervisionId), m_host(host) {}

bool CCorvDlgDlg::HasItem(uint32_t dataId) const {
    return std::find(m_items.begin(), m_items.end(), dataId) != m_items.end();
}

void CCorvDlgDlg::InsertItem(size_t position, uint32_t dataId) {
    if (HasItem(dataId)) return;
    position = std::min(position, m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(position), dataId);
    if (m_current >= static_cast<int>(position)) ++m_current;
}

bool CCorvDlgDlg::RemoveItem(uint32_t dataId) {
    auto it = std::find(m_items.begin(), m_items.end(), dataId);
    if (it == m_items.end()) return false;
    const auto index = static_cast<int>(it - m_items.begin());
    m_items.erase(it);
    if (m_current == index) {
        m_current = -1;
    } else if (m_current > index) {
        --m_current;
    }
    return true;
}

bool CCorvDlgDlg::ShowsAnyItem() const {
    return std::any_of(m_items.begin(), m_items.end(), [&](uint32_t id) { return m_host.IsItemShown(id); });
}

void CCorvDlgDlg::Refresh() {
    if (!CanUseLevel1()) {
        m_current = -1;
        return;
    }
    if (m_current >= 0 && m_host.IsItemShown(m_items.at(static_cast<size_t>(m_current)))) return;
    m_current = -1;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_host.IsItemShown(m_items[i])) {
            m_current = static_cast<int>(i);
            return;
        }
    }
}
