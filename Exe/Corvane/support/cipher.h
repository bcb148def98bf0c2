#pragma once
/// The block cipher of every enciphered file: XTEA with 32 cycles on 8-byte blocks whose two
/// words are little-endian. A buffer of any length from 8 bytes is enciphered in place; when the
/// length is not a multiple of 8, the last 8 bytes are enciphered first as one block that
/// overlaps the last whole block, then the whole blocks from the start. Deciphering runs the
/// exact inverse. Step order, byte order and the overlap are part of every enciphered format.

#include "support/cipher_key.h"

#include <cstdint>
#include <span>

/// One block, as the published algorithm states it.
void XteaEncipherBlock(uint32_t& y, uint32_t& z, const CipherKey& key);
void XteaDecipherBlock(uint32_t& y, uint32_t& z, const CipherKey& key);

/// In place; false (and the buffer untouched) when it is shorter than one block.
bool EncipherBuffer(std::span<uint8_t> buffer, const CipherKey& key);
bool DecipherBuffer(std::span<uint8_t> buffer, const CipherKey& key);

/// The same with the program's key; false also when the program has no valid key.
bool EncipherBuffer(std::span<uint8_t> buffer);
bool DecipherBuffer(std::span<uint8_t> buffer);
