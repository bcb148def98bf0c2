#pragma once
/// HostValue owns the block of one ValueBuffer that crosses to or from the program. Blocks are
/// allocated and freed only with CorvValueAlloc / CorvValueFree. The library's rule: a value it
/// sends passes to the program when the request answers 0 (Handover), and is freed otherwise;
/// a reply the program fills belongs to the library and is freed once read.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Interfaces/ActionLibrary.h"

class HostValue {
public:
    HostValue() = default;
    ~HostValue() { Free(); }
    HostValue(HostValue&& other) noexcept : m_buffer(other.m_buffer) { other.m_buffer = {0, nullptr}; }
    HostValue& operator=(HostValue&& other) noexcept {
        if (this != &other) {
            Free();
            m_buffer = other.m_buffer;
            other.m_buffer = {0, nullptr};
        }
        return *this;
    }
    HostValue(const HostValue&) = delete;
    HostValue& operator=(const HostValue&) = delete;

    /// {-1, new int}.
    static HostValue Int(int32_t value) {
        HostValue v;
        auto* p = static_cast<int32_t*>(CorvValueAlloc(sizeof(int32_t)));
        *p = value;
        v.m_buffer = {VALUEBUFFER_INT, p};
        return v;
    }
    /// {n, copy of the bytes}; an empty span gives the empty block.
    static HostValue Bytes(std::span<const uint8_t> bytes) {
        HostValue v;
        if (bytes.empty()) return v;
        void* p = CorvValueAlloc(bytes.size());
        std::memcpy(p, bytes.data(), bytes.size());
        v.m_buffer = {static_cast<int32_t>(bytes.size()), p};
        return v;
    }
    /// Narrow text with its NUL counted in the size.
    static HostValue Text(std::string_view narrow) {
        HostValue v;
        auto* p = static_cast<char*>(CorvValueAlloc(narrow.size() + 1));
        std::memcpy(p, narrow.data(), narrow.size());
        p[narrow.size()] = 0;
        v.m_buffer = {static_cast<int32_t>(narrow.size() + 1), p};
        return v;
    }

    [[nodiscard]] ValueBuffer* Buffer() { return &m_buffer; }
    [[nodiscard]] int32_t Size() const { return m_buffer.size; }
    [[nodiscard]] const void* Data() const { return m_buffer.data; }

    /// The program took the block: forget it without freeing.
    void Handover() { m_buffer = {0, nullptr}; }
    /// Shortens the announced size of a byte block (the allocation stays as it is).
    void SetSize(int32_t size) { m_buffer.size = size; }

    /// An integer reply: size -1 and a pointer.
    [[nodiscard]] std::optional<int32_t> AsInt() const {
        if (m_buffer.size != VALUEBUFFER_INT || !m_buffer.data) return std::nullopt;
        int32_t value;
        std::memcpy(&value, m_buffer.data, sizeof value);
        return value;
    }
    /// A text reply: size above 0, a pointer, and a NUL as last byte.
    [[nodiscard]] std::optional<std::string> AsText() const {
        if (m_buffer.size <= 0 || !m_buffer.data) return std::nullopt;
        const auto* bytes = static_cast<const char*>(m_buffer.data);
        if (bytes[m_buffer.size - 1] != 0) return std::nullopt;
        return std::string(bytes);
    }
    /// A byte block reply: size 0 or more and a pointer (an empty list is size 0 with a pointer).
    [[nodiscard]] std::optional<std::vector<uint8_t>> AsBlock() const {
        if (m_buffer.size < 0 || !m_buffer.data) return std::nullopt;
        const auto* bytes = static_cast<const uint8_t*>(m_buffer.data);
        return std::vector<uint8_t>(bytes, bytes + m_buffer.size);
    }

private:
    void Free() {
        if (m_buffer.data) CorvValueFree(m_buffer.data);
        m_buffer = {0, nullptr};
    }
    ValueBuffer m_buffer{0, nullptr};
};
