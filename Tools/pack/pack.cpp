// Packing and enciphering a source.
#include "pack.h"

#include "support/cipher.h"

namespace {
constexpr size_t kBlock = 8;
}

ByteBuffer PackPlain(std::span<const uint8_t> source, const PackOptions& options) {
    ByteBuffer out;
    if (options.version) {
        const auto v = static_cast<uint32_t>(*options.version);
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
    }
    out.insert(out.end(), source.begin(), source.end());
    if (options.terminated) out.push_back(0);
    if (out.size() < kBlock) out.resize(kBlock, 0);
    return out;
}

ByteBuffer Pack(std::span<const uint8_t> source, const PackOptions& options, const CipherKey& key) {
    ByteBuffer out = PackPlain(source, options);
    EncipherBuffer(out, key);
    return out;
}
