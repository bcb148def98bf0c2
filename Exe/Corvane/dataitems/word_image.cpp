#include "dataitems/word_image.h"

#include <algorithm>

namespace WordImage {

Words FromBytes(std::span<const uint8_t> bytes) {
    Words words(bytes.size() / 2);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return words;
}

std::vector<uint8_t> ToBytes(const Words& words, size_t length) {
    std::vector<uint8_t> bytes;
    length = std::min(length, words.size() * 2);
    bytes.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const uint16_t word = words[i / 2];
        bytes.push_back(static_cast<uint8_t>(i % 2 == 0 ? word & 0xFF : word >> 8));
    }
    return bytes;
}

std::vector<uint8_t> ToBytes(const Words& words) {
    return ToBytes(words, LengthOf(words));
}

uint16_t LengthOf(const Words& words) {
    return words.empty() ? 0 : words[0];
}

bool IsWellFormed(std::span<const uint8_t> bytes) {
    const size_t size = bytes.size();
    if (size < kMinLength || size > kMaxLength || size % 2 != 0) return false;
    return static_cast<size_t>(bytes[0] | (bytes[1] << 8)) == size;
}
}  // namespace WordImage
