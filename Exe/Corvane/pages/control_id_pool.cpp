// The pool of dialog-control ids.
#include "pages/control_id_pool.h"

ControlIdPool::ControlIdPool() : m_slots(kLastId - kFirstId + 1, kNone) {}

int ControlIdPool::Allocate() {
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (m_slots[slot] != kNone) continue;
        m_slots[slot] = static_cast<int>(slot) + kFirstId;
        ++m_taken;
        return m_slots[slot];
    }
    return kNone;
}

void ControlIdPool::Release(int id) {
    if (id < kFirstId || id > kLastId) return;
    int& slot = m_slots[static_cast<std::size_t>(id - kFirstId)];
    if (slot == kNone) return;
    slot = kNone;
    --m_taken;
}

bool ControlIdPool::IsTaken(int id) const {
    return id >= kFirstId && id <= kLastId && m_slots[static_cast<std::size_t>(id - kFirstId)] != kNone;
}
