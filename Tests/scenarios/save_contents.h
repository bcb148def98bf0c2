#pragma once
/// The two contents of the killed-save scenario: large enough that a save takes a while, and
/// different in every block, so that a file mixed of both, or cut short, shows.

#include "support/whole_file.h"

#include <cstddef>

enum SaveVersion { SaveOld = 0, SaveNew = 1 };

inline constexpr size_t kSaveLength = 4u << 20;

inline ByteBuffer SaveContent(SaveVersion version) {
    ByteBuffer bytes(kSaveLength);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>((i >> 12) * 7 + i + version * 101);
    return bytes;
}
