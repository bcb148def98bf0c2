#pragma once
/// A software image for the packages the tests build: its header words at the start, the rest
/// filled with 0x5A.

#include "tuneware/package_images.h"

#include <array>
#include <cstdint>

namespace packagetest {

inline ByteBuffer Image(ImageKind kind, size_t size, std::array<uint32_t, 5> words) {
    ByteBuffer image(size, 0x5A);
    ImageHeader header;
    header.kind = kind;
    header.wordA = words[0];
    header.wordB = words[1];
    header.wordC = words[2];
    header.wordD = words[3];
    header.wordE = words[4];
    header.WriteInto(image);
    return image;
}

}  // namespace packagetest
