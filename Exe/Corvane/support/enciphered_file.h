#pragma once
/// Enciphered files: read whole and deciphered whole, or enciphered whole and written atomically.
/// A file of fewer than 8 bytes is never deciphered and counts as missing or damaged.

#include "support/cipher_key.h"
#include "support/whole_file.h"

/// The deciphered bytes, or nothing: a read error (shown when report is set), fewer than 8
/// bytes, or no valid key (both silent: the caller decides what a damaged file means).
std::optional<ByteBuffer> ReadEncipheredFile(const QString& path, bool report,
                                             const CipherKey* key = ProgramCipherKey());
/// Enciphers a copy of bytes (at least 8) and writes it as WriteWholeFile does.
bool WriteEncipheredFile(const QString& path, std::span<const uint8_t> bytes, bool report,
                         const CipherKey* key = ProgramCipherKey(), int attribute = FileAttribute::Keep);
