/*
 * Recognises the shapes of a script buffer, reads values out of it and writes answers back. Block
 * reads go through BytesOf, which turns a missing block or a size of zero or less into an empty
 * span. The answer functions free the old block through Consume before they allocate a new one, so
 * the input must be read first.
 */
#include "dataitems/value_buffer.h"

#include <cstring>

namespace Script {

bool IsEmpty(const ValueBuffer& buffer) {
    return (buffer.size == 0 || buffer.size == VALUEBUFFER_INT) && buffer.data == nullptr;
}

bool IsNull(const ValueBuffer& buffer) {
    return buffer.size == 0 && buffer.data == nullptr;
}

std::optional<int32_t> IntegerOf(const ValueBuffer& buffer) {
    if (buffer.size != VALUEBUFFER_INT || buffer.data == nullptr) return std::nullopt;
    int32_t value = 0;
    // memcpy puts no alignment demand on the untyped block.
    std::memcpy(&value, buffer.data, sizeof value);
    return value;
}

std::span<const uint8_t> BytesOf(const ValueBuffer& buffer) {
    if (buffer.size <= 0 || buffer.data == nullptr) return {};
    return {static_cast<const uint8_t*>(buffer.data), static_cast<size_t>(buffer.size)};
}

bool IsText(const ValueBuffer& buffer) {
    auto bytes = BytesOf(buffer);
    return !bytes.empty() && bytes.back() == 0;
}

// The pieces are views into the block and end with it, so use them before Consume. The bytes 'A',
// NUL, NUL give "A" and an empty piece.
std::vector<std::string_view> SplitTextList(const ValueBuffer& buffer) {
    std::vector<std::string_view> pieces;
    if (!IsText(buffer)) return pieces;
    auto bytes = BytesOf(buffer);
    const char* text = reinterpret_cast<const char*>(bytes.data());
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            pieces.emplace_back(text + start, i - start);
            start = i + 1;
        }
    }
    return pieces;
}

void Consume(ValueBuffer& buffer) {
    if (buffer.data != nullptr) CorvValueFree(buffer.data);
    buffer.data = nullptr;
    buffer.size = 0;
}

void AnswerInteger(ValueBuffer& buffer, int32_t value) {
    Consume(buffer);
    buffer.data = CorvValueAlloc(sizeof value);
    std::memcpy(buffer.data, &value, sizeof value);
    buffer.size = VALUEBUFFER_INT;
}

// The span must not lie in the buffer's own block, which is freed before the copy. An empty span
// leaves the buffer at size 0 with no data.
void AnswerBytes(ValueBuffer& buffer, std::span<const uint8_t> bytes) {
    Consume(buffer);
    if (bytes.empty()) return;
    buffer.data = CorvValueAlloc(bytes.size());
    std::memcpy(buffer.data, bytes.data(), bytes.size());
    buffer.size = static_cast<int32_t>(bytes.size());
}

void AnswerText(ValueBuffer& buffer, std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // Even an empty text yields one byte, so IsText holds for the answer.
    bytes.push_back(0);
    AnswerBytes(buffer, bytes);
}

void AnswerTextList(ValueBuffer& buffer, const std::vector<std::string>& texts) {
    std::vector<uint8_t> bytes;
    for (const std::string& text : texts) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    AnswerBytes(buffer, bytes);
}

}  // namespace Script
