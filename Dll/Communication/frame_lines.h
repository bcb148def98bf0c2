#pragma once
/// Turning frames into the adapter's "T" and "R" lines and back.
/// Only 29-bit identifiers travel: identifier = station << 19 | (flags & 2) << 17 | type << 16 | object.
/// Pure functions; no state, any thread.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Dll/Communication/adapter_protocol.h"
#include "Interfaces/WcDriver.h"

namespace corvlink {

[[nodiscard]] uint32_t FrameIdentifier(const MachineRequestFrame& frame);

/// Whether the frame has a line at all: its length digit must be "0" to "8". A data frame's length
/// is its byte count; a remote frame's is its request code, of which the line carries the low byte.
[[nodiscard]] bool FrameEncodable(const MachineRequestFrame& frame);

/// The characters of a frame's line, CR included: 11 for a remote frame, 11 + 2 x length otherwise.
/// Only for frames that FrameEncodable accepts; a larger data length is cut to 8.
[[nodiscard]] size_t FrameLineSize(const MachineRequestFrame& frame);

/// Writes the line (upper-case digits, CR last) into out, which holds kMaxFrameLineBytes;
/// returns the characters written. Only for frames that FrameEncodable accepts.
size_t EncodeFrameLine(const MachineRequestFrame& frame, std::span<char, kMaxFrameLineBytes> out);

/// Reads one received line (without its CR). A valid "T" line fills station, object, type, flags,
/// length and the first `length` data bytes; a valid "R" line the same but no data. Anything else
/// (other letters, bad digits, a length above 8, a CR in the wrong place) returns false and leaves
/// the frame as it was. Either form may carry a 4-character time stamp before the CR.
[[nodiscard]] bool DecodeFrameLine(std::span<const char> line, MachineRequestFrame& frame);

}  // namespace corvlink
