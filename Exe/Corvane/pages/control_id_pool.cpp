// The pool of dialog-control ids.
#include "pages/control_id_pool.h"

#include <algorithm>

ControlIdPool::ControlIdPool() : m_slots(kLastId - kFirstId + 1, kNone) {}

int ControlIdPool::AllocateControlId() {
    for (std::size_t slot = m_lowestFree; slot < m_slots.size(); ++slot) {
        if (m_slots[slot] != kNone) continue;
        m_slots[slot] = static_cast<int>(slot) + kFirstId;
        m_lowestFree = slot + 1;
        ++m_taken;
        return m_slots[slot];
    }
    m_lowestFree = m_slots.size();
    return kNone;
}

void ControlIdPool::ReleaseControlId(int id) {
    if (id < kFirstId || id > kLastId) return;
    int& slot = m_slots[static_cast<std::size_t>(id - kFirstId)];
    if (slot == kNone) return;
    slot = kNone;
    m_lowestFree = std::min(m_lowestFree, static_cast<std::size_t>(id - kFirstId));
    --m_taken;
}

bool ControlIdPool::IsTaken(int id) const {
    return id >= kFirstId && id <= kLastId && m_slots[static_cast<std::size_t>(id - kFirstId)] != kNone;
}
