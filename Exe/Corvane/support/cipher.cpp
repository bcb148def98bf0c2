// XTEA on little-endian blocks, with the overlapping tail block.
#include "support/cipher.h"

#include <cstring>

namespace {
constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kCycles = 32;
constexpr uint32_t kDecipherStart = kDelta * kCycles;  // 0xC6EF3720
constexpr size_t kBlock = 8;

uint32_t LoadWord(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void StoreWord(uint8_t* p, uint32_t w) {
    p[0] = static_cast<uint8_t>(w);
    p[1] = static_cast<uint8_t>(w >> 8);
    p[2] = static_cast<uint8_t>(w >> 16);
    p[3] = static_cast<uint8_t>(w >> 24);
}

template <void (*Step)(uint32_t&, uint32_t&, const CipherKey&)>
void OnBlock(uint8_t* block, const CipherKey& key) {
    uint32_t y = LoadWord(block);
    uint32_t z = LoadWord(block + 4);
    Step(y, z, key);
    StoreWord(block, y);
    StoreWord(block + 4, z);
}
}  // namespace

void XteaEncipherBlock(uint32_t& y, uint32_t& z, const CipherKey& key) {
    uint32_t sum = 0;
    for (int i = 0; i < kCycles; ++i) {
        y += (((z << 4) ^ (z >> 5)) + z) ^ (sum + key.Word(sum & 3));
        sum += kDelta;
        z += (((y << 4) ^ (y >> 5)) + y) ^ (sum + key.Word((sum >> 11) & 3));
    }
}

void XteaDecipherBlock(uint32_t& y, uint32_t& z, const CipherKey& key) {
    uint32_t sum = kDecipherStart;
    for (int i = 0; i < kCycles; ++i) {
        z -= (((y << 4) ^ (y >> 5)) + y) ^ (sum + key.Word((sum >> 11) & 3));
        sum -= kDelta;
        y -= (((z << 4) ^ (z >> 5)) + z) ^ (sum + key.Word(sum & 3));
    }
}

bool EncipherBuffer(std::span<uint8_t> buffer, const CipherKey& key) {
    const size_t length = buffer.size();
    if (length < kBlock) return false;
    if (length % kBlock != 0) OnBlock<XteaEncipherBlock>(buffer.data() + length - kBlock, key);
    for (size_t offset = 0; offset + kBlock <= length; offset += kBlock)
        OnBlock<XteaEncipherBlock>(buffer.data() + offset, key);
    return true;
}

bool DecipherBuffer(std::span<uint8_t> buffer, const CipherKey& key) {
    const size_t length = buffer.size();
    if (length < kBlock) return false;
    for (size_t offset = 0; offset + kBlock <= length; offset += kBlock)
        OnBlock<XteaDecipherBlock>(buffer.data() + offset, key);
    if (length % kBlock != 0) OnBlock<XteaDecipherBlock>(buffer.data() + length - kBlock, key);
    return true;
}

bool EncipherBuffer(std::span<uint8_t> buffer) {
    const CipherKey* key = ProgramCipherKey();
    return key != nullptr && EncipherBuffer(buffer, *key);
}

bool DecipherBuffer(std::span<uint8_t> buffer) {
    const CipherKey* key = ProgramCipherKey();
    return key != nullptr && DecipherBuffer(buffer, *key);
}
