// The busy set and the cursors of the polling walk.
#include "machine/polling_walk.h"

void PollingWalk::Reset(size_t count) {
    m_count = count;
    m_busy.assign((count + kWordBits - 1) / kWordBits, 0);
    m_refused.assign(m_busy.size(), 0);
    m_busyCount = 0;
    m_sweepCursor = 0;
    m_busyCursor = 0;
}

void PollingWalk::Resize(size_t count) {
    if (count < m_count) {
        Reset(count);
        return;
    }
    m_count = count;
    m_busy.resize((count + kWordBits - 1) / kWordBits, 0);
    m_refused.resize(m_busy.size(), 0);
}

size_t PollingWalk::NextBusy(size_t from) const {
    // From from to the end, then from the start: the first busy index, or m_count when none.
    if (m_busyCount == 0) return m_count;
    for (size_t pass = 0; pass < 2; ++pass) {
        const size_t begin = pass == 0 ? from : 0;
        const size_t end = pass == 0 ? m_count : from;
        for (size_t word = begin / kWordBits; word * kWordBits < end; ++word) {
            uint64_t bits = m_busy[word];
            if (word == begin / kWordBits) bits &= ~uint64_t{0} << (begin % kWordBits);
            if (bits == 0) continue;
            const size_t index = word * kWordBits + static_cast<size_t>(__builtin_ctzll(bits));
            if (index < end) return index;
            break;
        }
    }
    return m_count;
}
