#pragma once
/// The two rings between the caller's thread and the device threads. Each has one producer and
/// one consumer; an index is written only by its own side and published with release order, so
/// the other side sees a whole line or none of it.
///
/// SendRing: encoded frame lines from WC_Write (producer) to the writer thread (consumer).
/// ReceiveRing: received traffic lines from the reader thread (producer) to WC_Read (consumer).
/// A full ring keeps what it holds and refuses the new line whole.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

#include "Dll/Communication/adapter_protocol.h"

namespace corvlink {

template <size_t Capacity>
class LineRing {
    static_assert((Capacity & (Capacity - 1)) == 0, "the indexes wrap by masking");

public:
    /// Bytes that a push may still take; one byte always stays free, so equal indexes mean empty.
    [[nodiscard]] size_t FreeBytes() const {
        const size_t used = (m_write.load(std::memory_order_relaxed) -
                             m_read.load(std::memory_order_acquire)) & kMask;
        return Capacity - used;
    }
    [[nodiscard]] bool Empty() const {
        return m_read.load(std::memory_order_relaxed) == m_write.load(std::memory_order_acquire);
    }

    /// Producer: copies the whole line, then publishes it at once. False (nothing stored) when
    /// the line would not leave one byte free.
    bool Push(std::span<const char> line) {
        if (line.size() >= FreeBytes()) return false;
        size_t w = m_write.load(std::memory_order_relaxed);
        for (char c : line) {
            m_bytes[w] = c;
            w = (w + 1) & kMask;
        }
        m_write.store(w, std::memory_order_release);
        return true;
    }

    /// Consumer: the next byte, or false when the ring is empty.
    bool Pop(char& c) {
        const size_t r = m_read.load(std::memory_order_relaxed);
        if (r == m_write.load(std::memory_order_acquire)) return false;
        c = m_bytes[r];
        m_read.store((r + 1) & kMask, std::memory_order_release);
        return true;
    }

    /// Only while neither side runs (closing).
    void Reset() {
        m_read.store(0, std::memory_order_relaxed);
        m_write.store(0, std::memory_order_relaxed);
    }

private:
    static constexpr size_t kMask = Capacity - 1;
    std::array<char, Capacity> m_bytes{};
    std::atomic<size_t> m_write{0};
    std::atomic<size_t> m_read{0};
};

using SendRing = LineRing<kSendRingBytes>;
using ReceiveRing = LineRing<kReceiveRingBytes>;

}  // namespace corvlink
