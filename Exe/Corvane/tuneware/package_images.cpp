#include "tuneware/package_images.h"

#include "Platform/ByteReader.h"
#include "tuneware/crc32.h"

namespace {

constexpr uint16_t kHeaderOne = 1;
constexpr size_t kLengthOffset = 2;
constexpr size_t kOneOffset = 26;
constexpr size_t kCrcOffset = 28;
constexpr size_t kApplicationMinimum = 128;
constexpr size_t kRecordHead = 8;  // id, form, length
constexpr uint32_t kHighWord = 0xFFFF0000u;
constexpr uint32_t kLowWord = 0xFFFFu;
constexpr uint32_t kNeededMinorMask = 0xFF00u;

struct Tag {
    ImageKind kind;
    char first, second;
};
constexpr Tag kTags[] = {
    {ImageKind::System, 'S', 'Y'}, {ImageKind::Application, 'A', 'P'}, {ImageKind::Data, 'D', 'A'}};

const Tag& TagOf(ImageKind kind) {
    for (const auto& t : kTags)
        if (t.kind == kind) return t;
    return kTags[0];
}

void SetU16(ByteBuffer& out, size_t at, uint16_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void SetU32(ByteBuffer& out, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::span<const uint8_t> image, ImageKind kind) {
    if (image.size() < kSize) return std::nullopt;
    const Tag& tag = TagOf(kind);
    ByteReader r(image);
    if (r.U8() != static_cast<uint8_t>(tag.first) || r.U8() != static_cast<uint8_t>(tag.second))
        return std::nullopt;
    ImageHeader h;
    h.kind = kind;
    h.length = r.U32();
    h.wordA = r.U32();
    h.wordB = r.U32();
    h.wordC = r.U32();
    h.wordD = r.U32();
    h.wordE = r.U32();
    const uint16_t one = r.U16();
    const uint32_t crc = r.U32();
    if (r.Failed() || one != kHeaderOne || h.length != image.size()) return std::nullopt;
    if (Crc32WithoutField(image, kCrcOffset) != crc) return std::nullopt;
    return h;
}

void ImageHeader::WriteInto(ByteBuffer& image) const {
    if (image.size() < kSize) image.resize(kSize);
    const Tag& tag = TagOf(kind);
    image[0] = static_cast<uint8_t>(tag.first);
    image[1] = static_cast<uint8_t>(tag.second);
    SetU32(image, kLengthOffset, static_cast<uint32_t>(image.size()));
    SetU32(image, 6, wordA);
    SetU32(image, 10, wordB);
    SetU32(image, 14, wordC);
    SetU32(image, 18, wordD);
    SetU32(image, 22, wordE);
    SetU16(image, kOneOffset, kHeaderOne);
    SetU32(image, kCrcOffset, 0);
    SetU32(image, kCrcOffset, Crc32WithoutField(image, kCrcOffset));
}

bool SystemImageFits(std::span<const uint8_t> image, uint32_t hardware, uint32_t systemSoftware) {
    const auto h = ImageHeader::Read(image, ImageKind::System);
    return h && h->wordA == hardware && h->wordB == systemSoftware;
}

bool ApplicationImageFits(std::span<const uint8_t> image, uint32_t systemSoftware, uint32_t firmware,
                          uint32_t software, uint32_t group) {
    if (image.size() < kApplicationMinimum) return false;
    const auto h = ImageHeader::Read(image, ImageKind::Application);
    if (!h) return false;
    const uint32_t needed = h->wordB;
    if ((needed & kHighWord) != (systemSoftware & kHighWord)) return false;
    if ((systemSoftware & kLowWord) < (needed & kNeededMinorMask)) return false;
    return h->wordC == firmware && h->wordE == group && h->wordD == software;
}

bool DataImageIdentityFits(std::span<const uint8_t> image, uint32_t firmware, uint32_t software,
                           uint32_t group) {
    const auto h = ImageHeader::Read(image, ImageKind::Data);
    if (!h || h->wordA != firmware || h->wordC != group) return false;
    return (software >> 8) == (h->wordB >> 8) && software >= h->wordB;
}

std::optional<ApplicationDataImage> ApplicationDataImage::Parse(std::span<const uint8_t> image) {
    const auto h = ImageHeader::Read(image, ImageKind::Data);
    if (!h) return std::nullopt;
    ApplicationDataImage data;
    data.firmware = h->wordA;
    data.software = h->wordB;
    data.group = h->wordC;
    ByteReader r(image);
    r.Seek(ImageHeader::kSize);
    bool first = true;
    uint32_t last = 0;
    for (uint32_t n = 0; n < h->wordD; ++n) {
        const uint32_t id = r.U32();
        DataRecord record;
        record.form = r.U16();
        const uint16_t length = r.U16();
        const auto bytes = r.Bytes(length);
        if (r.Failed() || (!first && id <= last)) return std::nullopt;
        if (record.form != DataRecord::Raw && record.form != DataRecord::WordImage) return std::nullopt;
        record.bytes.assign(bytes.begin(), bytes.end());
        data.records.emplace_hint(data.records.end(), id, std::move(record));
        first = false;
        last = id;
    }
    if (!r.AtEnd()) return std::nullopt;
    return data;
}

size_t ApplicationDataImage::BuiltLength() const {
    size_t length = ImageHeader::kSize;
    for (const auto& [id, record] : records) length += kRecordHead + record.bytes.size();
    return length;
}

ByteBuffer ApplicationDataImage::Build() const {
    ByteBuffer image(ImageHeader::kSize);
    image.reserve(BuiltLength());
    for (const auto& [id, record] : records) {
        for (size_t i = 0; i < 4; ++i) image.push_back(static_cast<uint8_t>(id >> (8 * i)));
        image.push_back(static_cast<uint8_t>(record.form));
        image.push_back(static_cast<uint8_t>(record.form >> 8));
        const auto length = static_cast<uint16_t>(record.bytes.size());
        image.push_back(static_cast<uint8_t>(length));
        image.push_back(static_cast<uint8_t>(length >> 8));
        image.insert(image.end(), record.bytes.begin(), record.bytes.end());
    }
    ImageHeader h;
    h.kind = ImageKind::Data;
    h.wordA = firmware;
    h.wordB = software;
    h.wordC = group;
    h.wordD = static_cast<uint32_t>(records.size());
    h.WriteInto(image);
    return image;
}

const DataRecord* ApplicationDataImage::Find(uint32_t dataId) const {
    const auto it = records.find(dataId);
    return it == records.end() ? nullptr : &it->second;
}
