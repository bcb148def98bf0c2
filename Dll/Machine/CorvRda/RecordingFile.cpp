#include "RecordingFile.h"

#include "Platform/ByteReader.h"

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutText(std::vector<uint8_t>& out, const std::string& text) {
    const size_t n = std::min(text.size(), kMaxHeaderText);
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    out.push_back(0);
}

bool ReadText(ByteReader& reader, std::string& text) {
    auto read = reader.ZeroText();
    if (!read || read->size() > kMaxHeaderText) return false;
    text = std::move(*read);
    return true;
}

}  // namespace

std::vector<uint8_t> BuildRecordingImage(const RecordingHeader& header, std::span<const uint8_t> records) {
    std::vector<uint8_t> out;
    size_t names = 0;
    for (const auto& name : header.names) names += name.size() + 1;
    out.reserve(17 + 3 * kMaxHeaderText + names + records.size());
    PutU16(out, kRecordingVersion);
    PutText(out, header.domain);
    PutText(out, header.possessor);
    PutText(out, header.user);
    PutU16(out, header.periodMs);
    const auto start = static_cast<uint64_t>(header.start);
    for (int b = 0; b < 8; ++b) out.push_back(static_cast<uint8_t>(start >> (8 * b)));
    PutU16(out, static_cast<uint16_t>(header.names.size()));
    for (const auto& name : header.names) {
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
    }
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

ParsedRecording ParseRecording(std::span<const uint8_t> image, bool withItems) {
    ParsedRecording parsed;
    ByteReader reader(image);
    const uint16_t version = reader.U16();
    if (reader.Failed()) return parsed;
    if (version != kRecordingVersion) {
        parsed.check = RecordingCheck::UnknownVersion;
        return parsed;
    }
    RecordingHeader& h = parsed.header;
    if (!ReadText(reader, h.domain) || !ReadText(reader, h.possessor) || !ReadText(reader, h.user))
        return parsed;
    h.periodMs = reader.U16();
    h.start = static_cast<int64_t>(reader.U64());
    if (reader.Failed() || h.periodMs == 0) return parsed;
    if (withItems) {
        const uint16_t count = reader.U16();
        if (reader.Failed() || count == 0 || count > kMaxRecordedItems) return parsed;
        for (uint16_t i = 0; i < count; ++i) {
            auto name = reader.ZeroText();
            if (!name) return parsed;
            h.names.push_back(std::move(*name));
        }
    }
    parsed.dataOffset = reader.Position();
    parsed.check = RecordingCheck::Ok;
    return parsed;
}
