#pragma once
/// Packing a readable source into an enciphered program file, and back.
///   table:      a 32-bit little-endian version word goes in front (the tables beside the program)
///   terminated: a zero byte ends the content (the web-site address)
/// Content shorter than one cipher block is padded with zero bytes, which every reader skips.

#include "support/cipher_key.h"
#include "support/whole_file.h"

#include <optional>

struct PackOptions {
    std::optional<int32_t> version;  ///< write this version word first
    bool terminated = false;
};

/// The plain bytes of a packed file, before enciphering.
ByteBuffer PackPlain(std::span<const uint8_t> source, const PackOptions& options);
/// The packed and enciphered file.
ByteBuffer Pack(std::span<const uint8_t> source, const PackOptions& options, const CipherKey& key);
