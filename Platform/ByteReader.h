#pragma once
/// The one bounds-checked reader for bytes that come from outside (files, frames, library
/// buffers). Every read checks the remaining length; a read past the end fails, sets the sticky
/// failed flag and yields 0 or an empty span, so a parser can read a record and test once.
/// Little-endian throughout. The reader does not own the bytes.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    ByteReader(const void* data, size_t size) : m_bytes(static_cast<const uint8_t*>(data), size) {}

    [[nodiscard]] size_t Position() const { return m_pos; }
    [[nodiscard]] size_t Size() const { return m_bytes.size(); }
    [[nodiscard]] size_t Remaining() const { return m_bytes.size() - m_pos; }
    [[nodiscard]] bool AtEnd() const { return m_pos >= m_bytes.size(); }
    [[nodiscard]] bool Failed() const { return m_failed; }
    [[nodiscard]] bool Ok() const { return !m_failed; }

    /// Moves to an absolute offset; beyond the end fails.
    bool Seek(size_t offset) {
        if (offset > m_bytes.size()) return Fail();
        m_pos = offset;
        return true;
    }
    bool Skip(size_t count) { return count <= Remaining() ? (m_pos += count, true) : Fail(); }

    uint8_t U8() { return Read<uint8_t>(); }
    uint16_t U16() { return Read<uint16_t>(); }
    uint32_t U32() { return Read<uint32_t>(); }
    uint64_t U64() { return Read<uint64_t>(); }
    int16_t I16() { return static_cast<int16_t>(Read<uint16_t>()); }
    int32_t I32() { return static_cast<int32_t>(Read<uint32_t>()); }
    float F32() { return Read<float>(); }
    double F64() { return Read<double>(); }

    /// The next count bytes, or an empty span (and failure) when fewer remain.
    std::span<const uint8_t> Bytes(size_t count) {
        if (count > Remaining()) {
            Fail();
            return {};
        }
        auto out = m_bytes.subspan(m_pos, count);
        m_pos += count;
        return out;
    }
    /// A field of fixed width holding a NUL-padded text; the text ends inside the field.
    std::string FixedText(size_t width) {
        auto field = Bytes(width);
        size_t n = 0;
        while (n < field.size() && field[n] != 0) ++n;
        return std::string(reinterpret_cast<const char*>(field.data()), n);
    }
    /// A NUL-terminated text; fails when no NUL comes before the end.
    std::optional<std::string> ZeroText() {
        for (size_t i = m_pos; i < m_bytes.size(); ++i) {
            if (m_bytes[i] == 0) {
                std::string s(reinterpret_cast<const char*>(m_bytes.data() + m_pos), i - m_pos);
                m_pos = i + 1;
                return s;
            }
        }
        Fail();
        return std::nullopt;
    }
    [[nodiscard]] std::span<const uint8_t> Rest() const { return m_bytes.subspan(m_pos); }

private:
    template <typename T>
    T Read() {
        if (sizeof(T) > Remaining()) {
            Fail();
            return T{};
        }
        T value;
        std::memcpy(&value, m_bytes.data() + m_pos, sizeof(T));  // the target is little-endian
        m_pos += sizeof(T);
        return value;
    }
    bool Fail() {
        m_failed = true;
        return false;
    }

    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
    bool m_failed = false;
};
