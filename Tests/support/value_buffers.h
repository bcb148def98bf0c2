#pragma once
// A ValueBuffer for the tests that speak to the program as an action library does: it is filled
// as a library fills one, owns its block and frees it at the end. Test code only.

#include "Interfaces/ActionLibrary.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

/// A ValueBuffer that frees what it holds.
struct Buffer {
    ValueBuffer b{0, nullptr};
    Buffer() = default;
    static Buffer Int(int32_t value) {
        Buffer buffer;
        auto* p = static_cast<int32_t*>(CorvValueAlloc(sizeof value));
        *p = value;
        buffer.b = {VALUEBUFFER_INT, p};
        return buffer;
    }
    static Buffer Bytes(const std::vector<uint8_t>& bytes) {
        Buffer buffer;
        void* p = CorvValueAlloc(bytes.size());
        std::memcpy(p, bytes.data(), bytes.size());
        buffer.b = {static_cast<int32_t>(bytes.size()), p};
        return buffer;
    }
    static Buffer Text(const std::string& text) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return Bytes(bytes);
    }
    static Buffer Pair(int32_t a, int32_t b) {
        std::vector<uint8_t> bytes(8);
        std::memcpy(bytes.data(), &a, 4);
        std::memcpy(bytes.data() + 4, &b, 4);
        return Bytes(bytes);
    }
    Buffer(Buffer&& other) noexcept : b(other.b) { other.b = {0, nullptr}; }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { CorvValueFree(b.data); }
    /// The program took the block.
    void Forget() { b = {0, nullptr}; }
    /// The integer of an integer buffer or the first four bytes of a block; else 0.
    [[nodiscard]] int32_t Int() const {
        int32_t v = 0;
        const bool holdsOne = b.size == VALUEBUFFER_INT || b.size >= static_cast<int32_t>(sizeof v);
        if (holdsOne && b.data != nullptr) std::memcpy(&v, b.data, sizeof v);
        return v;
    }
    [[nodiscard]] std::string Text() const {
        return b.size > 0 ? std::string(static_cast<const char*>(b.data), static_cast<size_t>(b.size)) : "";
    }
    [[nodiscard]] std::vector<uint8_t> Bytes() const {
        const auto* p = static_cast<const uint8_t*>(b.data);
        return b.size > 0 ? std::vector<uint8_t>(p, p + b.size) : std::vector<uint8_t>{};
    }
};
