#include "Dll/Communication/frame_lines.h"

#include <optional>

namespace corvlink {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr size_t kIdDigits = 8;
constexpr size_t kTimeStampChars = 4;
constexpr uint16_t kMaxLength = 8;
constexpr uint32_t kStationMask = 0x3FF;
constexpr size_t kLineHeadChars = 1 + kIdDigits + 1 + 1;  // letter, identifier, length, CR

std::optional<uint32_t> HexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    return std::nullopt;
}

std::optional<uint32_t> HexNumber(std::span<const char> digits) {
    uint32_t value = 0;
    for (char c : digits) {
        auto d = HexValue(c);
        if (!d) return std::nullopt;
        value = value << 4 | *d;
    }
    return value;
}

uint16_t ClampedLength(const MachineRequestFrame& frame) {
    return frame.length > kMaxLength ? kMaxLength : frame.length;
}

}  // namespace

uint32_t FrameIdentifier(const MachineRequestFrame& frame) {
    return static_cast<uint32_t>(frame.station & kStationMask) << 19 |
           static_cast<uint32_t>(frame.flags & WC_FLAG_ID_BIT18) << 17 |
           static_cast<uint32_t>(frame.type & 3) << 16 | frame.object;
}

bool FrameEncodable(const MachineRequestFrame& frame) {
    const uint16_t digit = (frame.flags & WC_FLAG_REMOTE) ? (frame.length & 0xFF) : frame.length;
    return digit <= kMaxLength;
}

size_t FrameLineSize(const MachineRequestFrame& frame) {
    if (frame.flags & WC_FLAG_REMOTE) return kLineHeadChars;
    return kLineHeadChars + 2 * size_t{ClampedLength(frame)};
}

size_t EncodeFrameLine(const MachineRequestFrame& frame, std::span<char, kMaxFrameLineBytes> out) {
    const bool remote = (frame.flags & WC_FLAG_REMOTE) != 0;
    size_t n = 0;
    out[n++] = remote ? 'R' : 'T';
    const uint32_t id = FrameIdentifier(frame);
    for (int shift = 28; shift >= 0; shift -= 4) out[n++] = kHexDigits[(id >> shift) & 0xF];
    if (remote) {
        // A remote frame's length is the request code; the adapter takes one digit.
        out[n++] = static_cast<char>('0' + (frame.length & 0xFF));
    } else {
        const uint16_t length = ClampedLength(frame);
        out[n++] = static_cast<char>('0' + length);
        for (uint16_t i = 0; i < length; ++i) {
            out[n++] = kHexDigits[frame.data[i] >> 4];
            out[n++] = kHexDigits[frame.data[i] & 0xF];
        }
    }
    out[n++] = kCR;
    return n;
}

bool DecodeFrameLine(std::span<const char> line, MachineRequestFrame& frame) {
    if (line.empty() || (line[0] != 'T' && line[0] != 'R')) return false;
    const bool remote = line[0] == 'R';
    if (line.size() < 1 + kIdDigits + 1) return false;
    auto id = HexNumber(line.subspan(1, kIdDigits));
    if (!id) return false;
    const char lengthDigit = line[1 + kIdDigits];
    if (lengthDigit < '0' || lengthDigit > '8') return false;
    const uint16_t length = static_cast<uint16_t>(lengthDigit - '0');
    const size_t body = 1 + kIdDigits + 1 + (remote ? 0 : 2 * size_t{length});
    if (line.size() != body && line.size() != body + kTimeStampChars) return false;

    uint8_t bytes[kMaxLength] = {};
    if (!remote) {
        for (uint16_t i = 0; i < length; ++i) {
            auto b = HexNumber(line.subspan(1 + kIdDigits + 1 + 2 * size_t{i}, 2));
            if (!b) return false;
            bytes[i] = static_cast<uint8_t>(*b);
        }
    }

    frame.station = static_cast<uint16_t>((*id >> 19) & kStationMask);
    frame.flags = static_cast<uint16_t>(((*id >> 17) & WC_FLAG_ID_BIT18) | (remote ? WC_FLAG_REMOTE : 0));
    frame.type = static_cast<uint16_t>((*id >> 16) & 3);
    frame.object = static_cast<uint16_t>(*id & 0xFFFF);
    frame.length = length;
    for (uint16_t i = 0; i < length && !remote; ++i) frame.data[i] = bytes[i];
    return true;
}

}  // namespace corvlink
