// Data dialog descriptors: the listed items, which may become current, and the walks among them.
#include "machine/dialog_descriptor.h"

#include "machine/access_levels.h"
#include "machine/supervision_object.h"

#include <algorithm>

namespace {
// Item kinds as the items report them.
constexpr int kVariable = 0;
constexpr int kBuffer = 1;
constexpr int kMap = 2;
constexpr int kMemoryContents = 9;
constexpr int kConfiguration = 15;
constexpr int kListOfValues = 17;
}  // namespace

CCorvDlgDlg::CCorvDlgDlg(int id, std::string name, int supervisionId, SupervisionHost& host)
    : m_id(id), m_name(std::move(name)), m_supervisionId(supervisionId), m_host(host) {}

bool CCorvDlgDlg::CanUseLevel(int n) const {
    const CCorvSupSup* supervision = m_host.FindSup(m_supervisionId);
    if (supervision == nullptr) return false;
    const bool supervisionPasses = n == 1   ? supervision->IsLevelAOk()
                                   : n == 2 ? supervision->IsLevelBOk()
                                            : supervision->IsLevelCOk();
    return supervisionPasses && m_access.Passes(n - 1, m_host);
}

bool CCorvDlgDlg::HasItem(uint32_t dataId) const {
    return std::find(m_items.begin(), m_items.end(), dataId) != m_items.end();
}

bool CCorvDlgDlg::AddItem(uint32_t dataId) {
    if (HasItem(dataId)) return false;
    m_items.push_back(dataId);
    return true;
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

bool CCorvDlgDlg::HasShownItem() const {
    return std::any_of(m_items.begin(), m_items.end(), [&](uint32_t id) { return m_host.IsItemShown(id); });
}

bool CCorvDlgDlg::ItemsOfKinds(std::initializer_list<int> kinds, size_t maxItems) const {
    if (m_items.size() > maxItems) return false;
    return std::all_of(m_items.begin(), m_items.end(), [&](uint32_t id) {
        const std::optional<int> kind = m_host.KindOfItem(id);
        return kind && std::find(kinds.begin(), kinds.end(), *kind) != kinds.end();
    });
}

bool CCorvDlgDlg::IsSelectable(int index) const {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return false;
    return m_host.IsItemSelectable(m_items[static_cast<size_t>(index)]);
}

void CCorvDlgDlg::ResetCurrent() {
    if (!CanUseLevel(2)) {
        m_current = -1;
        return;
    }
    // A reset comes with every state change of a listed item, not only with a new level: the item
    // the user chose stays current while it may be, or the next keypad step would change another.
    // A current item the list took by itself gives way to the first, as the items become valid.
    if (!m_chosen || !m_enabled || !IsSelectable(m_current)) FindSelectableItemFrom(0);
}

int CCorvDlgDlg::Current() {
    if (m_current >= 0) return IsSelectable(m_current) ? m_current : FindSelectableItemFrom(m_current);
    if (CanUseLevel(2)) return FindSelectableItemFrom(0);
    return -1;
}

int CCorvDlgDlg::Choose(int index) {
    m_chosen = true;
    return m_current = index;
}

int CCorvDlgDlg::SelectNextItem() {
    if (m_current < 0) return -1;
    for (int index = m_current + 1; index < static_cast<int>(m_items.size()); ++index) {
        if (IsSelectable(index)) return Choose(index);
    }
    return -1;
}

int CCorvDlgDlg::SelectPreviousItem() {
    if (m_current < 0) return -1;
    for (int index = m_current - 1; index >= 0; --index) {
        if (IsSelectable(index)) return Choose(index);
    }
    return -1;
}

int CCorvDlgDlg::SelectFirstItem() {
    if (m_current < 0) return -1;
    m_current = -1;
    for (int index = 0; index < static_cast<int>(m_items.size()); ++index) {
        if (IsSelectable(index)) return Choose(index);
    }
    return -1;
}

int CCorvDlgDlg::SelectLastItem() {
    if (m_current < 0) return -1;
    m_current = -1;
    for (int index = static_cast<int>(m_items.size()) - 1; index >= 0; --index) {
        if (IsSelectable(index)) return Choose(index);
    }
    return -1;
}

int CCorvDlgDlg::SelectItem(int index) {
    if (m_current < 0) return -1;
    if (IsSelectable(index)) return Choose(index);
    if (index == m_current) return FindSelectableItemFrom(index);
    return m_current;
}

int CCorvDlgDlg::FindSelectableItemFrom(int start) {
    m_current = -1;
    m_chosen = false;
    const int count = static_cast<int>(m_items.size());
    if (!m_enabled || count == 0) return -1;
    start = std::clamp(start, 0, count);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (IsSelectable(index)) return m_current = index;
    }
    return -1;
}

bool CCorvDlgVar::IsConsistent() const {
    return ItemsOfKinds({kVariable}, Items().size());
}

bool CCorvDlgBuf::IsConsistent() const {
    return ItemsOfKinds({kBuffer, kConfiguration, kMap, kListOfValues, kMemoryContents}, 1);
}

bool CCorvDlgMap::IsConsistent() const {
    return ItemsOfKinds({kMap}, 1);
}

bool CCorvDlgLov::IsConsistent() const {
    return ItemsOfKinds({kListOfValues}, 1);
}

std::unique_ptr<CCorvDlgDlg> MakeDialog(int kind, int id, std::string name, int supervisionId,
                                        SupervisionHost& host) {
    switch (kind) {
        case DialogKind::Variables:
            return std::make_unique<CCorvDlgVar>(id, std::move(name), supervisionId, host);
        case DialogKind::Buffers:
            return std::make_unique<CCorvDlgBuf>(id, std::move(name), supervisionId, host);
        case DialogKind::Maps:
            return std::make_unique<CCorvDlgMap>(id, std::move(name), supervisionId, host);
        case DialogKind::Status:
            return std::make_unique<CCorvDlgSta>(id, std::move(name), supervisionId, host);
        case DialogKind::ListsOfValues:
            return std::make_unique<CCorvDlgLov>(id, std::move(name), supervisionId, host);
        default:
            return nullptr;
    }
}
