#include "dataitems/segmented_transfer.h"

#include "dataitems/frame_bytes.h"

#include <algorithm>

namespace {
constexpr uint16_t kChecksumLength = 2;

uint32_t ReadOffset(ByteReader& reader, uint8_t width) {
    return width == 4 ? reader.U32() : reader.U16();
}
}  // namespace

uint16_t ByteSum(std::span<const uint8_t> bytes) {
    uint16_t sum = 0;
    for (uint8_t b : bytes) sum = static_cast<uint16_t>(sum + b);
    return sum;
}

uint16_t SegmentedTransfer::SegmentSum(uint32_t offset, std::span<const uint8_t> payload) const {
    uint16_t sum = ByteSum(payload);
    for (uint8_t i = 0; i < m_rule.offsetBytesSummed; ++i)
        sum = static_cast<uint16_t>(sum + ((offset >> (8 * i)) & 0xFF));
    return sum;
}

// ---- Sending ----

void SegmentedTransfer::StartSending(std::vector<uint8_t> bytes) {
    m_bytes = std::move(bytes);
    m_position = 0;
    m_checksum = 0;
}

size_t SegmentedTransfer::NextPayload() const {
    if (AllSent()) return 0;
    return std::min<size_t>(m_rule.maxPayloadBytes, m_bytes.size() - m_position);
}

void SegmentedTransfer::FillSegment(MachineRequestFrame& frame) const {
    const size_t payload = NextPayload();
    std::fill(std::begin(frame.data), std::end(frame.data), uint8_t{0});
    if (m_rule.offsetBytes == 4)
        FrameBytes::PutU32(frame, 0, m_position);
    else
        FrameBytes::PutU16(frame, 0, static_cast<uint16_t>(m_position));
    std::copy_n(m_bytes.begin() + m_position, payload, frame.data + m_rule.offsetBytes);
    frame.length = static_cast<uint16_t>(m_rule.offsetBytes + payload);
}

void SegmentedTransfer::CommitSegment() {
    const size_t payload = NextPayload();
    m_checksum = static_cast<uint16_t>(
        m_checksum + SegmentSum(m_position, std::span<const uint8_t>(m_bytes).subspan(m_position, payload)));
    m_position += static_cast<uint32_t>(payload);
}

void SegmentedTransfer::FillChecksum(MachineRequestFrame& frame) const {
    std::fill(std::begin(frame.data), std::end(frame.data), uint8_t{0});
    FrameBytes::PutU16(frame, 0, m_checksum);
    frame.length = kChecksumLength;
}

bool SegmentedTransfer::IsResumePoint(const MachineRequestFrame& frame) const {
    return frame.length == kChecksumLength + m_rule.offsetBytes;
}

bool SegmentedTransfer::Resume(const MachineRequestFrame& frame) {
    if (!IsResumePoint(frame)) return false;
    ByteReader reader = FrameBytes::Reader(frame);
    const uint16_t checksum = reader.U16();
    const uint32_t offset = ReadOffset(reader, m_rule.offsetBytes);
    if (reader.Failed() || offset > m_position || offset % m_rule.unitBytes != 0) return false;
    m_checksum = checksum;
    m_position = offset;
    return true;
}

// ---- Receiving ----

void SegmentedTransfer::StartReceiving() {
    m_bytes.clear();
    m_position = 0;
    m_checksum = 0;
}

SegmentedTransfer::Take SegmentedTransfer::TakeSegment(const MachineRequestFrame& frame) {
    if (frame.length <= m_rule.offsetBytes || frame.length > FrameBytes::kMaxLength) return Take::BadLength;
    const size_t payload = frame.length - m_rule.offsetBytes;
    if (payload > m_rule.maxPayloadBytes || payload % m_rule.unitBytes != 0) return Take::BadLength;
    ByteReader reader = FrameBytes::Reader(frame);
    const uint32_t offset = ReadOffset(reader, m_rule.offsetBytes);
    if (offset != m_position || m_position + payload > m_rule.maxBytes) return Take::WrongOffset;
    const auto bytes = reader.Bytes(payload);
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    m_checksum = static_cast<uint16_t>(m_checksum + SegmentSum(offset, bytes));
    m_position += static_cast<uint32_t>(payload);
    return Take::Appended;
}

// ---- Both ----

bool SegmentedTransfer::ChecksumMatches(const MachineRequestFrame& frame) const {
    if (frame.length != kChecksumLength) return false;
    ByteReader reader = FrameBytes::Reader(frame);
    return reader.U16() == m_checksum;
}

void SegmentedTransfer::Clear() {
    m_bytes.clear();
    m_position = 0;
    m_checksum = 0;
}
