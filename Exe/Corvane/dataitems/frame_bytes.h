#pragma once
/// Little-endian words in the data bytes of a MachineRequestFrame, and the bounded view of the
/// bytes a received frame really carries (its length, at most the eight data bytes).

#include "Interfaces/WcDriver.h"
#include "Platform/ByteReader.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace FrameBytes {
inline constexpr uint16_t kMaxLength = 8;
/// Data frames carry identifier bit 18; remote frames also the remote bit.
inline constexpr uint16_t kDataFrame = WC_FLAG_ID_BIT18;
inline constexpr uint16_t kRemoteFrame = WC_FLAG_ID_BIT18 | WC_FLAG_REMOTE;

inline void PutU16(MachineRequestFrame& frame, size_t offset, uint16_t value) {
    frame.data[offset] = static_cast<uint8_t>(value & 0xFF);
    frame.data[offset + 1] = static_cast<uint8_t>(value >> 8);
}
inline void PutU32(MachineRequestFrame& frame, size_t offset, uint32_t value) {
    PutU16(frame, offset, static_cast<uint16_t>(value & 0xFFFF));
    PutU16(frame, offset + 2, static_cast<uint16_t>(value >> 16));
}
/// The data bytes the frame's length announces, never more than the eight it has.
inline std::span<const uint8_t> Data(const MachineRequestFrame& frame) {
    return {frame.data, std::min<size_t>(frame.length, kMaxLength)};
}
inline ByteReader Reader(const MachineRequestFrame& frame) {
    return ByteReader(Data(frame));
}
}  // namespace FrameBytes
