// The buffer shapes and replies that every family of ACTIONDLL requests shares.
#include "machine/action_requests.h"

#include "Platform/Text.h"

#include <cstring>

namespace {
constexpr int32_t kPairSize = 2 * sizeof(int32_t);
}  // namespace

namespace ActionShape {

bool IsEmpty(const ValueBuffer& buffer) {
    return buffer.size == 0 && buffer.data == nullptr;
}

bool IsEmptyOrInt(const ValueBuffer& buffer) {
    return (buffer.size == 0 || buffer.size == VALUEBUFFER_INT) && buffer.data == nullptr;
}

bool IsInt(const ValueBuffer& buffer) {
    return buffer.size == VALUEBUFFER_INT && buffer.data != nullptr;
}

bool IsBlock(const ValueBuffer& buffer) {
    return buffer.size > 0 && buffer.data != nullptr;
}

bool IsPair(const ValueBuffer& buffer) {
    return buffer.size == kPairSize && buffer.data != nullptr;
}

int32_t IntOf(const ValueBuffer& buffer) {
    int32_t value = 0;
    std::memcpy(&value, buffer.data, sizeof value);
    return value;
}

int32_t PairAt(const ValueBuffer& buffer, int index) {
    int32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(buffer.data) + index * sizeof value, sizeof value);
    return value;
}

std::optional<std::string_view> TextOf(const ValueBuffer& buffer) {
    const auto* bytes = static_cast<const char*>(buffer.data);
    if (!IsBlock(buffer) || bytes[buffer.size - 1] != 0) return std::nullopt;
    return std::string_view(bytes, static_cast<size_t>(buffer.size - 1));
}

}  // namespace ActionShape

namespace ActionReply {

int32_t Integer(ValueBuffer& buffer, int32_t value) {
    auto* block = static_cast<int32_t*>(CorvValueAlloc(sizeof value));
    std::memcpy(block, &value, sizeof value);
    buffer.data = block;
    buffer.size = VALUEBUFFER_INT;
    return ACT_DONE;
}

int32_t NarrowText(ValueBuffer& buffer, std::string_view text) {
    auto* block = static_cast<char*>(CorvValueAlloc(text.size() + 1));
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = 0;
    buffer.data = block;
    buffer.size = static_cast<int32_t>(text.size() + 1);
    return ACT_DONE;
}

int32_t Text(ValueBuffer& buffer, const QString& text) {
    return NarrowText(buffer, ToCp1252(text));
}

int32_t Path(ValueBuffer& buffer, const QString& path) {
    return NarrowText(buffer, ToLocalPath(path));
}

int32_t Bytes(ValueBuffer& buffer, std::span<const uint8_t> bytes) {
    void* block = CorvValueAlloc(bytes.size());
    if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
    buffer.data = block;
    buffer.size = static_cast<int32_t>(bytes.size());
    return ACT_DONE;
}

void ConsumeInput(ValueBuffer& buffer) {
    if (buffer.data != nullptr) CorvValueFree(buffer.data);
    // The block is gone: a pointer left behind could only be freed twice.
    buffer.data = nullptr;
    buffer.size = 0;
}

}  // namespace ActionReply
