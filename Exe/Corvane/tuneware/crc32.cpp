#include "tuneware/crc32.h"

#include <array>

namespace {

constexpr uint32_t kPolynomial = 0xEDB88320u;
constexpr uint32_t kInitial = 0xFFFFFFFFu;
constexpr size_t kFieldSize = 4;

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? kPolynomial ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kTable = MakeTable();

uint32_t Update(uint32_t crc, uint8_t byte) {
    return kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = kInitial;
    for (uint8_t b : bytes) crc = Update(crc, b);
    return crc ^ kInitial;
}

uint32_t Crc32WithoutField(std::span<const uint8_t> bytes, size_t fieldOffset) {
    uint32_t crc = kInitial;
    for (size_t i = 0; i < bytes.size(); ++i)
        crc = Update(crc, i >= fieldOffset && i < fieldOffset + kFieldSize ? 0 : bytes[i]);
    return crc ^ kInitial;
}
