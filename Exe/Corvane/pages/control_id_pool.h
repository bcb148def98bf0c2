#pragma once
/// The dialog-control ids of the open pages: 28,672 ids from 4096 to 32767, one per list control,
/// per list header and per grid scroll bar. The tab view owns the pool; its controls take ids and
/// give them back when they go. An exhausted pool gives -1, and what asked works without the id.
/// UI thread only.

#include <cstddef>
#include <vector>

class ControlIdPool {
public:
    static constexpr int kFirstId = 4096;
    static constexpr int kLastId = 32767;
    static constexpr int kNone = -1;

    ControlIdPool();
    /// The lowest free id, now taken; -1 when every id is taken.
    int AllocateControlId();
    /// Frees an id; ids outside 4096..32767 are ignored.
    void ReleaseControlId(int id);
    [[nodiscard]] bool IsTaken(int id) const;
    [[nodiscard]] int TakenCount() const { return m_taken; }

private:
    std::vector<int> m_slots;      ///< the id of a taken slot, -1 for a free one
    std::size_t m_lowestFree = 0;  ///< no slot below it is free
    int m_taken = 0;
};
