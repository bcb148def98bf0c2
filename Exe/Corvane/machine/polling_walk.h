#pragma once
/// The order in which the machine tick visits its data items so that each can send its next
/// request and expire what it awaits. Every item is visited in circular order, a slice of the list
/// per tick, so that each comes round at least every kSweepTicks ticks (100 ms); an item that has
/// something under way (a request to send, an answer awaited, a transfer, a filter to step) is
/// "busy" and is visited at every tick, in list order from where the last tick stopped, until a
/// visit finds it idle. The machine marks an item busy as soon as it hands it a frame or a request,
/// so that it does not wait for the slice. An idle item has nothing to do at a visit: skipping it
/// keeps the tick short when thousands of items are online.
///
/// When the driver refuses a frame the tick ends there; the next tick resumes with the following
/// busy item, and the refused one sends again at its next turn. An item refused again at that turn
/// goes first at the tick after: a driver that takes one frame fewer per tick than the busy items
/// want would otherwise refuse the same items at every tick while the others go on. Plain value
/// object; the machine owns one. UI thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

class PollingWalk {
public:
    /// Ticks over which the slices cover the whole list.
    static constexpr size_t kSweepTicks = 20;

    enum class Visit {
        Idle,     ///< nothing under way: the item leaves the busy set
        Busy,     ///< visited, still something under way
        Refused,  ///< the driver refused a frame: the tick ends
    };

    /// The items were deleted (or first counted): every item is idle and the cursors start again.
    void Reset(size_t count);
    /// Items were added at the end: those already busy stay so.
    void Resize(size_t count);
    /// The item at index has work: visit it at every tick until it is idle.
    void MarkBusy(size_t index);
    [[nodiscard]] bool IsBusy(size_t index) const;

    /// One tick's visits; visit(index) answers what the visit found. True when the tick's visits
    /// all ran, false when one was refused.
    template <typename VisitFn>
    bool Run(VisitFn&& visit);

private:
    void SetBusy(size_t index, bool busy);
    void SetRefused(size_t index, bool refused);
    [[nodiscard]] bool WasRefused(size_t index) const {
        return index < m_count && (m_refused[index / kWordBits] & Bit(index)) != 0;
    }
    [[nodiscard]] size_t NextBusy(size_t from) const;
    [[nodiscard]] uint64_t Bit(size_t index) const { return uint64_t{1} << (index % kWordBits); }

    static constexpr size_t kWordBits = 64;
    std::vector<uint64_t> m_busy;
    std::vector<uint64_t> m_refused;  ///< refused at their last visit of the busy round
    size_t m_count = 0;
    size_t m_busyCount = 0;
    size_t m_sweepCursor = 0;
    size_t m_busyCursor = 0;
};

// At every visit of the walk and every frame delivered: defined here, so that they cost no call.
inline bool PollingWalk::IsBusy(size_t index) const {
    return index < m_count && (m_busy[index / kWordBits] & Bit(index)) != 0;
}

inline void PollingWalk::SetBusy(size_t index, bool busy) {
    if (index >= m_count || IsBusy(index) == busy) return;
    m_busy[index / kWordBits] ^= Bit(index);
    if (busy) {
        ++m_busyCount;
    } else {
        --m_busyCount;
    }
}

inline void PollingWalk::SetRefused(size_t index, bool refused) {
    if (index >= m_count) return;
    if (refused) {
        m_refused[index / kWordBits] |= Bit(index);
    } else {
        m_refused[index / kWordBits] &= ~Bit(index);
    }
}

inline void PollingWalk::MarkBusy(size_t index) {
    SetBusy(index, true);
}

template <typename VisitFn>
bool PollingWalk::Run(VisitFn&& visit) {
    if (m_count == 0) return true;
    // The slice: every item comes round, busy or not.
    const size_t slice = (m_count + kSweepTicks - 1) / kSweepTicks;
    for (size_t n = 0; n < slice; ++n) {
        const size_t index = m_sweepCursor;
        m_sweepCursor = (m_sweepCursor + 1) % m_count;
        if (IsBusy(index)) continue;  // visited below
        const Visit result = visit(index);
        if (result == Visit::Refused) {
            SetBusy(index, true);
            return false;
        }
        SetBusy(index, result == Visit::Busy);
    }
    // The busy items, in list order from where the last tick stopped, each once.
    const size_t busy = m_busyCount;
    size_t index = NextBusy(m_busyCursor);
    for (size_t n = 0; n < busy && index < m_count; ++n) {
        const size_t next = NextBusy(index + 1 < m_count ? index + 1 : 0);
        m_busyCursor = index + 1 < m_count ? index + 1 : 0;
        const Visit result = visit(index);
        if (result == Visit::Refused) {
            if (WasRefused(index)) m_busyCursor = index;
            SetRefused(index, !WasRefused(index));
            return false;
        }
        SetRefused(index, false);
        if (result == Visit::Idle) SetBusy(index, false);
        if (next == index) break;
        index = next;
    }
    return true;
}
