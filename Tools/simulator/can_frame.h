/*
 * Packs station, request flag, object type and object number into a 29-bit identifier and takes
 * them apart again. Frames are built through Data and Remote, read through the accessors, and the
 * byte builders at the end produce payloads in the same little-endian order that Word and Long
 * read.
 */
#pragma once
/// One extended CAN frame as the simulated bus carries it.
/// Identifier = station << 19 | request << 18 | type << 16 | object; words are little-endian.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace corvsim {

/// Object types: the origin of a data id (data id = type << 16 | number).
enum class ObjectType : uint8_t { Sys = 0, Usr = 1, Fnc = 2, Grp = 3 };

constexpr uint16_t kAllMachines = 11;  // station that addresses every machine

struct CanFrame {
    uint32_t id = 0;
    bool remote = false;
    uint8_t length = 0;
    std::array<uint8_t, 8> data{};

    [[nodiscard]] uint16_t Station() const { return static_cast<uint16_t>((id >> 19) & 0x3FF); }
    [[nodiscard]] bool Request() const { return (id >> 18) & 1; }
    [[nodiscard]] ObjectType Type() const { return static_cast<ObjectType>((id >> 16) & 3); }
    [[nodiscard]] uint16_t Object() const { return static_cast<uint16_t>(id & 0xFFFF); }
    // Leaves out station and request flag, so the same object has the same data id on different
    // machines.
    [[nodiscard]] uint32_t DataId() const { return static_cast<uint32_t>(Type()) << 16 | Object(); }
    // The length may exceed 8 in a remote frame, so the view is cut to the array.
    [[nodiscard]] std::span<const uint8_t> Bytes() const { return {data.data(), std::min<size_t>(length, 8)}; }

    /// Word i (bytes 2i, 2i+1), 0 beyond the length.
    [[nodiscard]] uint16_t Word(size_t i) const {
        // A word needs both its bytes inside the length: with length 3, word 0 is read and word 1
        // gives 0.
        if (2 * i + 1 >= length) return 0;
        return static_cast<uint16_t>(data[2 * i] | data[2 * i + 1] << 8);
    }
    [[nodiscard]] uint32_t Long(size_t byteOffset) const {
        if (byteOffset + 3 >= length) return 0;
        return static_cast<uint32_t>(data[byteOffset] | data[byteOffset + 1] << 8 | data[byteOffset + 2] << 16 |
                                     static_cast<uint32_t>(data[byteOffset + 3]) << 24);
    }

    // Station 11, request, type Usr, object 0x10 gives 0x580000 | 0x40000 | 0x10000 | 0x10 =
    // 0x5D0010. Station bits above the tenth are dropped so that they cannot leave the 29 bits.
    static uint32_t MakeId(uint16_t station, bool request, ObjectType type, uint16_t object) {
        return static_cast<uint32_t>(station & 0x3FF) << 19 | static_cast<uint32_t>(request) << 18 |
               static_cast<uint32_t>(type) << 16 | object;
    }
    /// A data frame from the given bytes (at most 8 are kept).
    static CanFrame Data(uint16_t station, ObjectType type, uint16_t object, std::span<const uint8_t> bytes,
                         bool request = false) {
        CanFrame f;
        f.id = MakeId(station, request, type, object);
        f.length = static_cast<uint8_t>(std::min<size_t>(bytes.size(), 8));
        std::copy_n(bytes.begin(), f.length, f.data.begin());
        return f;
    }
    static CanFrame Data(uint16_t station, ObjectType type, uint16_t object, std::initializer_list<uint8_t> bytes,
                         bool request = false) {
        return Data(station, type, object, std::span<const uint8_t>(bytes.begin(), bytes.size()), request);
    }
    // Carries no data; the code travels in the length field and is stored uncut. The request flag
    // is always set.
    static CanFrame Remote(uint16_t station, ObjectType type, uint16_t object, uint8_t code) {
        CanFrame f;
        f.id = MakeId(station, true, type, object);
        f.remote = true;
        f.length = code;
        return f;
    }
    // Bytes beyond the length are ignored, so leftovers there do not make two frames differ.
    bool operator==(const CanFrame& other) const {
        return id == other.id && remote == other.remote && length == other.length &&
               std::equal(data.begin(), data.begin() + std::min<size_t>(length, 8), other.data.begin());
    }
};

/// Little-endian byte builders for frame payloads and images.
inline void PutWord(std::vector<uint8_t>& out, uint16_t w) {
    out.push_back(static_cast<uint8_t>(w));
    out.push_back(static_cast<uint8_t>(w >> 8));
}
// Low word first: 0x12345678 is appended as 78 56 34 12.
inline void PutLong(std::vector<uint8_t>& out, uint32_t v) {
    PutWord(out, static_cast<uint16_t>(v));
    PutWord(out, static_cast<uint16_t>(v >> 16));
}
inline std::vector<uint8_t> Words(std::initializer_list<uint16_t> words) {
    std::vector<uint8_t> out;
    for (uint16_t w : words) PutWord(out, w);
    return out;
}

}  // namespace corvsim
