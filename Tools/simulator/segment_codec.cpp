#include "Tools/simulator/segment_codec.h"

#include <algorithm>

#include "Tools/simulator/can_frame.h"

namespace corvsim {
namespace {

struct SegmentShape {
    size_t offsetBytes;  // 2 or 4
    size_t maxData;      // data bytes per segment
    size_t step;         // data bytes must come in multiples of this
};

SegmentShape ShapeOf(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::WordImage:
            return {2, 6, 2};
        case ObjectKind::EntryList:
            return {2, 4, 4};
        case ObjectKind::Text:
        case ObjectKind::ByteArray:
            return {4, 4, 1};
        default:
            return {2, 6, 1};
    }
}

uint16_t AddBytes(uint16_t sum, std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes) sum = static_cast<uint16_t>(sum + b);
    return sum;
}

}  // namespace

std::vector<Payload> ReadPayloads(ObjectKind kind, std::span<const uint8_t> value) {
    std::vector<Payload> out;
    if (kind == ObjectKind::Command) {
        Payload p(value.begin(), value.end());
        p.resize(4, 0);
        out.push_back(p);
        return out;
    }
    const SegmentShape shape = ShapeOf(kind);
    const bool byteList = kind == ObjectKind::ByteList || kind == ObjectKind::Parameter;
    uint16_t sum = 0;
    for (size_t offset = 0; offset < value.size(); offset += shape.maxData) {
        Payload p;
        if (shape.offsetBytes == 4) {
            PutLong(p, static_cast<uint32_t>(offset));
        } else {
            PutWord(p, static_cast<uint16_t>(offset));
        }
        const size_t n = std::min(shape.maxData, value.size() - offset);
        p.insert(p.end(), value.begin() + static_cast<std::ptrdiff_t>(offset),
                 value.begin() + static_cast<std::ptrdiff_t>(offset + n));
        // A byte list's sum leaves out the offset's high byte.
        sum = AddBytes(sum, byteList ? std::span<const uint8_t>(p).first(1) : std::span<const uint8_t>(p));
        if (byteList) sum = AddBytes(sum, std::span<const uint8_t>(p).subspan(2));
        out.push_back(std::move(p));
    }
    Payload closing;
    PutWord(closing, sum);
    out.push_back(closing);
    return out;
}

size_t WriteAssembler::OffsetBytes() const { return ShapeOf(m_kind).offsetBytes; }

WriteAssembler::Outcome WriteAssembler::Take(std::span<const uint8_t> payload) {
    if (payload.size() == 2) {
        m_theirSum = static_cast<uint16_t>(payload[0] | payload[1] << 8);
        return Outcome::Finished;
    }
    const SegmentShape shape = ShapeOf(m_kind);
    if (payload.size() <= shape.offsetBytes) return Outcome::Malformed;
    const size_t dataBytes = payload.size() - shape.offsetBytes;
    if (dataBytes > shape.maxData || dataBytes % shape.step != 0) return Outcome::Malformed;
    size_t offset = payload[0] | payload[1] << 8;
    if (shape.offsetBytes == 4) offset |= static_cast<size_t>(payload[2]) << 16 | static_cast<size_t>(payload[3]) << 24;
    if (offset != m_bytes.size()) {
        if (m_resumeAsked) return Outcome::Ignored;
        m_resumeAsked = true;
        return Outcome::Gap;
    }
    m_resumeAsked = false;
    m_sum = AddBytes(m_sum, payload);
    m_bytes.insert(m_bytes.end(), payload.begin() + static_cast<std::ptrdiff_t>(shape.offsetBytes), payload.end());
    return Outcome::Taken;
}

Payload WriteAssembler::ResumeFrame() const {
    Payload p;
    PutWord(p, m_sum);
    if (OffsetBytes() == 4) {
        PutLong(p, static_cast<uint32_t>(m_bytes.size()));
    } else {
        PutWord(p, static_cast<uint16_t>(m_bytes.size()));
    }
    return p;
}

}  // namespace corvsim
