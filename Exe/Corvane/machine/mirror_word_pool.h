#pragma once
/// The document's pool of mirror-word indexes: 1024 indexes lent to one item for one multi-frame
/// exchange (the object number is 0x8000 + station × 1024 + index). Indexes are taken at the
/// head of a ring and given back at its tail, so an index that comes back is reused last and a
/// late frame cannot reach the item that holds it next. One index always stays in the ring.

#include <array>
#include <cstdint>
#include <optional>

class MirrorWordPool {
public:
    static constexpr uint16_t kSize = 1024;

    MirrorWordPool() {
        for (uint16_t i = 0; i < kSize; ++i) m_ring[i] = i;
    }
    /// The next free index, or nothing when the pool is empty.
    std::optional<uint16_t> Take() {
        if (Empty()) return std::nullopt;
        uint16_t index = m_ring[m_head];
        m_head = static_cast<uint16_t>((m_head + 1) % kSize);
        return index;
    }
    void GiveBack(uint16_t index) {
        m_ring[m_tail] = static_cast<uint16_t>(index % kSize);
        m_tail = static_cast<uint16_t>((m_tail + 1) % kSize);
    }
    [[nodiscard]] bool Empty() const { return (m_head + 1) % kSize == m_tail; }

private:
    std::array<uint16_t, kSize> m_ring{};
    uint16_t m_head = 0;
    uint16_t m_tail = 0;
};
