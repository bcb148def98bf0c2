// Whole-file reading and writing joined with the cipher.
#include "support/enciphered_file.h"

#include "support/cipher.h"

std::optional<ByteBuffer> ReadEncipheredFile(const QString& path, bool report, const CipherKey* key) {
    auto bytes = ReadWholeFile(path, report);
    if (!bytes || key == nullptr || !DecipherBuffer(*bytes, *key)) return std::nullopt;
    return bytes;
}

bool WriteEncipheredFile(const QString& path, std::span<const uint8_t> bytes, bool report,
                         const CipherKey* key, int attribute) {
    if (key == nullptr) return false;
    ByteBuffer copy(bytes.begin(), bytes.end());
    if (!EncipherBuffer(copy, *key)) return false;
    return WriteWholeFile(path, copy, report, attribute);
}
