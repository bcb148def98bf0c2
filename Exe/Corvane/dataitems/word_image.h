#pragma once
/// The word image of a multi-value item (buffers, configurations, lists of values, maps): 16-bit
/// little-endian words, word 0 the image's length in bytes counting itself (even, 2 to 65520),
/// then the data words. Conversions between images and the bytes that records, files and
/// transfers carry. Pure functions, any thread.

#include <cstdint>
#include <span>
#include <vector>

namespace WordImage {
using Words = std::vector<uint16_t>;

inline constexpr uint32_t kMinLength = 2;
inline constexpr uint32_t kMaxLength = 65520;
/// The image of an item that has no value yet: its length word alone.
inline const Words kEmpty{static_cast<uint16_t>(kMinLength)};

/// The words of some bytes, two to a word, low byte first; a last odd byte is dropped.
Words FromBytes(std::span<const uint8_t> bytes);
/// The first length bytes of the words (fewer when the words are shorter).
std::vector<uint8_t> ToBytes(const Words& words, size_t length);
/// The bytes of the whole image: word 0 of them.
std::vector<uint8_t> ToBytes(const Words& words);
/// Word 0, or 0 for no words.
uint16_t LengthOf(const Words& words);
/// Even, 2 to 65520 bytes, and equal to its own word 0.
bool IsWellFormed(std::span<const uint8_t> bytes);
}  // namespace WordImage
