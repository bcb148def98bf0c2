#pragma once
/// CRC-32 as the package formats use it: reflected polynomial 0xEDB88320, initial value and final
/// XOR 0xFFFFFFFF. A format's own CRC field counts as zero while its CRC is computed.

#include <cstddef>
#include <cstdint>
#include <span>

uint32_t Crc32(std::span<const uint8_t> bytes);
/// The CRC of bytes with the four bytes at fieldOffset taken as zero.
uint32_t Crc32WithoutField(std::span<const uint8_t> bytes, size_t fieldOffset);
