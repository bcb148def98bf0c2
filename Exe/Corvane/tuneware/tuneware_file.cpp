#include "tuneware/tuneware_file.h"

#include <cstring>

#include "Platform/ByteReader.h"
#include "support/cipher.h"
#include "tuneware/crc32.h"

namespace {

constexpr char kMagic[8] = {'C', 'O', 'R', 'V', 'T', 'W', 'R', '\0'};
constexpr size_t kHeaderSize = 24;
constexpr size_t kLengthOffset = 12;
constexpr size_t kCrcOffset = 20;
constexpr size_t kTagSize = 4;

constexpr char kDomain[] = "DOMN";
constexpr char kPossessor[] = "POSS";
constexpr char kRegister[] = "REGI";
constexpr char kSystem[] = "BOOT";
constexpr char kApplication[] = "APPL";
constexpr char kData[] = "DATA";

void PutU32(ByteBuffer& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void SetU32(ByteBuffer& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
void PutBlock(ByteBuffer& out, const char* tag, std::span<const uint8_t> bytes) {
    out.insert(out.end(), tag, tag + kTagSize);
    PutU32(out, static_cast<uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}
std::span<const uint8_t> BytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

/// The next block, which must carry tag; nothing when it does not or its length overruns.
std::optional<std::span<const uint8_t>> TakeBlock(ByteReader& reader, const char* tag) {
    const auto head = reader.Bytes(kTagSize);
    if (head.size() != kTagSize || std::memcmp(head.data(), tag, kTagSize) != 0) return std::nullopt;
    const uint32_t length = reader.U32();
    if (reader.Failed() || length > reader.Remaining()) return std::nullopt;
    return reader.Bytes(length);
}

bool NextTagIs(const ByteReader& reader, const char* tag) {
    const auto rest = reader.Rest();
    return rest.size() >= kTagSize && std::memcmp(rest.data(), tag, kTagSize) == 0;
}

}  // namespace

ByteBuffer TuneWareFile::Serialize() const {
    ByteBuffer out(kMagic, kMagic + sizeof kMagic);
    PutU32(out, version);
    PutU32(out, 0);  // length, below
    PutU32(out, securityWord);
    PutU32(out, 0);  // CRC, below
    PutBlock(out, kDomain, BytesOf(domain));
    PutBlock(out, kPossessor, BytesOf(possessor));
    PutBlock(out, kRegister, BytesOf(registerText));
    for (const auto& image : systemImages) PutBlock(out, kSystem, image);
    PutBlock(out, kApplication, applicationImage);
    PutBlock(out, kData, dataImage);
    SetU32(out, kLengthOffset, static_cast<uint32_t>(out.size()));
    SetU32(out, kCrcOffset, Crc32WithoutField(out, kCrcOffset));
    return out;
}

std::optional<TuneWareFile> TuneWareFile::Parse(std::span<const uint8_t> bytes, PackageFault& fault) {
    ByteReader reader(bytes);
    const auto magic = reader.Bytes(sizeof kMagic);
    if (magic.size() != sizeof kMagic || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) {
        fault = PackageFault::NotAPackage;
        return std::nullopt;
    }
    TuneWareFile file;
    file.version = reader.U32();
    const uint32_t length = reader.U32();
    file.securityWord = reader.U32();
    const uint32_t crc = reader.U32();
    if (reader.Failed() || length > bytes.size()) {
        fault = PackageFault::Truncated;
        return std::nullopt;
    }
    if (length < kHeaderSize || length != bytes.size() || Crc32WithoutField(bytes, kCrcOffset) != crc) {
        fault = PackageFault::Damaged;
        return std::nullopt;
    }
    if (file.version != kVersion) {
        fault = PackageFault::Version;
        return std::nullopt;
    }
    const auto text = [](std::span<const uint8_t> b) { return std::string(b.begin(), b.end()); };
    fault = PackageFault::Damaged;
    const auto domain = TakeBlock(reader, kDomain);
    const auto possessor = domain ? TakeBlock(reader, kPossessor) : std::nullopt;
    const auto registerText = possessor ? TakeBlock(reader, kRegister) : std::nullopt;
    if (!registerText) return std::nullopt;
    file.domain = text(*domain);
    file.possessor = text(*possessor);
    file.registerText = text(*registerText);
    while (NextTagIs(reader, kSystem)) {
        const auto image = TakeBlock(reader, kSystem);
        if (!image) return std::nullopt;
        file.systemImages.emplace_back(image->begin(), image->end());
    }
    const auto application = TakeBlock(reader, kApplication);
    const auto data = application ? TakeBlock(reader, kData) : std::nullopt;
    if (!data || !reader.AtEnd()) return std::nullopt;
    file.applicationImage.assign(application->begin(), application->end());
    file.dataImage.assign(data->begin(), data->end());
    fault = PackageFault::None;
    return file;
}

std::optional<ByteBuffer> TuneWareFile::Encipher() const {
    ByteBuffer bytes = Serialize();
    if (!EncipherBuffer(bytes)) return std::nullopt;
    return bytes;
}

std::optional<TuneWareFile> TuneWareFile::Decipher(ByteBuffer bytes, PackageFault& fault) {
    if (!DecipherBuffer(bytes)) {
        fault = PackageFault::NotAPackage;
        return std::nullopt;
    }
    return Parse(bytes, fault);
}
